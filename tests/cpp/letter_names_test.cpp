// Spelling words letter by letter with Ukrainian letter names.
#include "kelpir/letter_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpir {
namespace {

// The input word and the letter names spell_letters must give for it, separated by spaces.
struct SpellCase {
    std::string_view word;
    std::string_view spoken;
};

class SpellLettersTest : public testing::TestWithParam<SpellCase> {};

TEST_P(SpellLettersTest, Names) { EXPECT_EQ(spell_letters(GetParam().word), GetParam().spoken); }

INSTANTIATE_TEST_SUITE_P(
    LetterNames, SpellLettersTest,
    testing::Values(SpellCase{"USB", "ю ес бі"}, SpellCase{"Wi-Fi", "дабл ю ай еф ай"},
                    SpellCase{"ЗСУ", "зе ес у"}, SpellCase{"зсу", "зе ес у"}, SpellCase{"ґ", "ґе"},
                    SpellCase{"A1B", "ей бі"}, SpellCase{"ёж", "же"}, SpellCase{"Qz", "к'ю зед"},
                    SpellCase{"ЄІЇҐ", "є і ї ґе"}, SpellCase{"єіїґ", "є і ї ґе"},
                    SpellCase{"ьЬй", "м'який знак м'який знак йот"},
                    SpellCase{"ЪЫЭъыэ", ""}, SpellCase{"123 -", ""}, SpellCase{"", ""},
                    SpellCase{"αβ", ""}),
    [](const testing::TestParamInfo<SpellCase>& info) { return "case_" + std::to_string(info.index); });

TEST(LetterNames, OnlyCapitalsHaveCyrillicNames) {
    // cyrillic_letter_name answers only for capitals; Ы and Ё have no name even as capitals.
    // latin_letter_name takes either case and gives nothing for a Cyrillic letter.
    EXPECT_EQ(cyrillic_letter_name(U'Щ'), "ща");
    EXPECT_EQ(cyrillic_letter_name(U'щ'), std::nullopt);
    EXPECT_EQ(cyrillic_letter_name(U'Ы'), std::nullopt);
    EXPECT_EQ(cyrillic_letter_name(U'Ё'), std::nullopt);
    EXPECT_EQ(cyrillic_letter_name(U'Q'), std::nullopt);
    EXPECT_EQ(latin_letter_name(U'w'), "дабл ю");
    EXPECT_EQ(latin_letter_name(U'W'), "дабл ю");
    EXPECT_EQ(latin_letter_name(U'Ж'), std::nullopt);
}

}  // namespace
}  // namespace kelpir
