// The ordinals, quarters and page-reference passes over their case tables, and the same
// readings through a whole default normalization.

#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/core_options.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class OrdinalsCases : public ::testing::TestWithParam<CaseLine> {};

// Column 0 of each row in ordinals.tsv is the input, and expected() is the text expand_ordinals
// must give back.
TEST_P(OrdinalsCases, ReadInTheirForm) { EXPECT_EQ(expand_ordinals(GetParam().cells[0]), GetParam().expected()); }

INSTANTIATE_TEST_SUITE_P(Cases, OrdinalsCases, ::testing::ValuesIn(testing_cases::load_cases("ordinals.tsv")),
                         testing_cases::case_name);

class QuarterCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(QuarterCases, ReadInTheirCase) { EXPECT_EQ(expand_quarters(GetParam().cells[0]), GetParam().expected()); }

INSTANTIATE_TEST_SUITE_P(Cases, QuarterCases,
                         ::testing::ValuesIn(testing_cases::load_cases("ordinals_quarters.tsv")),
                         testing_cases::case_name);

class PageReferenceCases : public ::testing::TestWithParam<CaseLine> {};

// Each row carries two expected columns, read with the same input: column 1 under the compact
// style, column 2 under from_to.
TEST_P(PageReferenceCases, ReadUnderEachRangeStyle) {
    const std::string& input = GetParam().cells[0];
    EXPECT_EQ(expand_page_references(input, RangeStyle::compact), GetParam().expected(1)) << "compact";
    EXPECT_EQ(expand_page_references(input, RangeStyle::from_to), GetParam().expected(2)) << "from_to";
}

INSTANTIATE_TEST_SUITE_P(Cases, PageReferenceCases,
                         ::testing::ValuesIn(testing_cases::load_cases("ordinals_pages.tsv")),
                         testing_cases::case_name);

class OrdinalsThroughPipeline : public ::testing::TestWithParam<CaseLine> {};

TEST_P(OrdinalsThroughPipeline, GiveExpectedText) {
    // normalize_default runs the whole default pipeline, so these rows show ordinal readings after
    // every other pass has also run.
    EXPECT_EQ(normalize_default(GetParam().cells[0]), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinalsThroughPipeline,
                         ::testing::ValuesIn(testing_cases::load_cases("ordinals_normalize.tsv")),
                         testing_cases::case_name);

// A text of nothing but numerals, dashes and abbreviations must come back without a crash and,
// where nothing reads, unchanged.
TEST(OrdinalsEdges, EmptyAndUnreadableTextsStay) {
    EXPECT_EQ(expand_ordinals(""), "");
    EXPECT_EQ(expand_quarters(""), "");
    EXPECT_EQ(expand_page_references("", RangeStyle::compact), "");
    // "ст." and "-й" with no numeral before them, and bare "кв." abbreviations, must come back
    // byte for byte.
    EXPECT_EQ(expand_ordinals("MMMMM ст. — -й ст."), "MMMMM ст. — -й ст.");
    EXPECT_EQ(expand_quarters("кв. кв. квартал"), "кв. кв. квартал");
}

TEST(OrdinalsContext, WordsBeforeChooseTheCase) {
    // The word is lower-cased, and trailing spaces and opening brackets or quotes before it are
    // skipped.
    EXPECT_EQ(last_word_before("Прийшли У  "), "у");
    EXPECT_EQ(last_word_before("(«в "), "в");
    EXPECT_EQ(case_from_words_before("у "), Case::locative);
    // "з" chooses by what comes before it: after "порівняно" it gives the instrumental, otherwise
    // the genitive. "до майже" still gives the genitive of "до", and an empty text gives the
    // nominative.
    EXPECT_EQ(case_from_words_before("порівняно з "), Case::instrumental);
    EXPECT_EQ(case_from_words_before("відстань з "), Case::genitive);
    EXPECT_EQ(case_from_words_before("до майже "), Case::genitive);
    EXPECT_EQ(case_from_words_before(""), Case::nominative);
}

TEST(OrdinalsRoman, LookalikesReadOnlyWithACyrillicLetter) {
    // Look-alike numerals need at least one Cyrillic letter: the all-Latin "XIX" is refused here
    // though roman_numeral_value reads it, while the mixed "МСМXCІV" reads 1994. Four repeated І
    // in "ХІІІІ" are refused.
    EXPECT_EQ(parse_roman_lookalike("ХІХ"), 19u);
    EXPECT_EQ(parse_roman_lookalike("МСМXCІV"), 1994u);
    EXPECT_EQ(parse_roman_lookalike("XIX"), std::nullopt);
    EXPECT_EQ(parse_roman_lookalike("ХІІІІ"), std::nullopt);
    EXPECT_EQ(roman_numeral_value("XIX"), 19u);
}

}  // namespace
}  // namespace kelpir

namespace kelpir {
namespace {

// The cheap tests only skip rules: each must hold wherever the rule's pattern can match.
TEST(OrdinalsPrechecks, HoldWhereTheirRulesMatch) {
    // With false, a Latin numeral pressed against "ст." counts but a Cyrillic "ХІХ" before
    // "століття" does not; with true, the Cyrillic numeral counts even across a line break.
    EXPECT_TRUE(numeral_before_century_word("у XIVст.", false));
    EXPECT_TRUE(numeral_before_century_word("ХІХ \n століття", true));
    EXPECT_FALSE(numeral_before_century_word("ХІХ століття", false));
    EXPECT_FALSE(numeral_before_century_word("місто і стан", true));
    EXPECT_TRUE(spaced_numeral_ends_word("Миколи ІІ."));
    EXPECT_TRUE(spaced_numeral_ends_word("ІІІ ступінь"));
    EXPECT_FALSE(spaced_numeral_ends_word("Іван Іванович"));
    EXPECT_FALSE(spaced_numeral_ends_word("Сергій Миколайович"));
    EXPECT_TRUE(digit_before_dash("у 1990–х"));
    EXPECT_FALSE(digit_before_dash("5 -й"));
    // "кв" counts only when one of the listed endings follows it, so "кв." and "квартал" match but
    // "квітня" does not.
    EXPECT_TRUE(stem_followed_by("II кв.", "кв", {".", "артал"}));
    EXPECT_FALSE(stem_followed_by("квітня", "кв", {".", "артал"}));
}

}  // namespace
}  // namespace kelpir
