/*
 * Tests the number speller: cardinals in the masculine nominative, with gender and in the oblique
 * cases, choice of plural form, digit-by-digit names, ordinals and their inflection, decimals,
 * signed readings, counts with nouns and fractions. Most groups are value-parameterized suites
 * whose case struct holds the input, the expected text and a stream operator, so a failure prints
 * the number under test. Several tests call two entry points that must agree: a function returning
 * a string and its word-list or piece-list twin joined back. The expected texts show that past
 * MAX_SPELLED_NUMBER, which the cases put at 999 999 999 999 999 999, a number is read as one name
 * per digit.
 */
#include "kelpir/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelpir {
namespace {

// 10^12, used to build scale cases such as 5 * kTrillion and 3 * kTrillion without long literals.
constexpr std::uint64_t kTrillion = 1'000'000'000'000ULL;
// 2^64 − 1, the largest std::uint64_t; it is above MAX_SPELLED_NUMBER, so its expected readings
// name all twenty digits.
constexpr std::uint64_t kLargestU64 = 18'446'744'073'709'551'615ULL;

// ---------------------------------------------------------------------------
// Cardinals

struct CardinalCase {
    std::uint64_t n;
    std::string_view expected;
    // Printing the number alone is enough to identify a case in gtest failure output.
    friend std::ostream& operator<<(std::ostream& os, const CardinalCase& c) { return os << c.n; }
};

class CardinalWordsTest : public testing::TestWithParam<CardinalCase> {};

TEST_P(CardinalWordsTest, SpellsMasculineNominative) {
    // Both the string result and the joined word list are compared with one expectation, so the
    // two spelling paths cannot drift apart.
    EXPECT_EQ(cardinal_words(GetParam().n), GetParam().expected);
    EXPECT_EQ(join_words(cardinal_word_list(GetParam().n)), GetParam().expected);
}

// Covers the teens, tens, hundreds with irregular forms (200 "двісті", 500 "п'ятсот"), the
// feminine thousand (21000 "двадцять одна тисяча", 22000 "дві тисячі", 5000 "п'ять тисяч") and
// each larger scale noun. A lone 1000 reads "тисяча" with no numeral, while 1000000 keeps "один
// мільйон". MAX_SPELLED_NUMBER + 1 = 10^18 is "один" followed by eighteen "нуль".
INSTANTIATE_TEST_SUITE_P(
    Numbers, CardinalWordsTest,
    testing::Values(
        CardinalCase{0, "нуль"}, CardinalCase{1, "один"}, CardinalCase{9, "дев'ять"},
        CardinalCase{10, "десять"}, CardinalCase{11, "одинадцять"},
        CardinalCase{12, "дванадцять"}, CardinalCase{13, "тринадцять"},
        CardinalCase{14, "чотирнадцять"}, CardinalCase{15, "п'ятнадцять"},
        CardinalCase{16, "шістнадцять"}, CardinalCase{17, "сімнадцять"},
        CardinalCase{18, "вісімнадцять"}, CardinalCase{19, "дев'ятнадцять"},
        CardinalCase{20, "двадцять"}, CardinalCase{21, "двадцять один"},
        CardinalCase{40, "сорок"}, CardinalCase{90, "дев'яносто"},
        CardinalCase{100, "сто"}, CardinalCase{110, "сто десять"},
        CardinalCase{200, "двісті"}, CardinalCase{305, "триста п'ять"},
        CardinalCase{500, "п'ятсот"}, CardinalCase{999, "дев'ятсот дев'яносто дев'ять"},
        CardinalCase{1000, "тисяча"}, CardinalCase{1001, "тисяча один"},
        CardinalCase{2000, "дві тисячі"}, CardinalCase{2024, "дві тисячі двадцять чотири"},
        CardinalCase{5000, "п'ять тисяч"}, CardinalCase{11000, "одинадцять тисяч"},
        CardinalCase{21000, "двадцять одна тисяча"},
        CardinalCase{22000, "двадцять дві тисячі"}, CardinalCase{100000, "сто тисяч"},
        CardinalCase{1000000, "один мільйон"}, CardinalCase{2000000000, "два мільярди"},
        CardinalCase{5 * kTrillion, "п'ять трильйонів"},
        CardinalCase{1'000'000'000'000'000ULL, "один квадрильйон"},
        CardinalCase{MAX_SPELLED_NUMBER,
                     "дев'ятсот дев'яносто дев'ять квадрильйонів дев'ятсот дев'яносто дев'ять "
                     "трильйонів дев'ятсот дев'яносто дев'ять мільярдів дев'ятсот дев'яносто "
                     "дев'ять мільйонів дев'ятсот дев'яносто дев'ять тисяч дев'ятсот дев'яносто "
                     "дев'ять"},
        // Above the largest spelled number every digit is named.
        CardinalCase{MAX_SPELLED_NUMBER + 1,
                     "один нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль "
                     "нуль нуль нуль нуль"},
        CardinalCase{kLargestU64,
                     "один вісім чотири чотири шість сім чотири чотири нуль сім три сім нуль "
                     "дев'ять п'ять п'ять один шість один п'ять"}));

struct GenderCase {
    std::uint64_t n;
    Gender gender;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const GenderCase& c) {
        // Printed as the number and the gender's name, for example "1 f".
        return os << c.n << ' ' << name_of(c.gender);
    }
};

class CardinalGenderTest : public testing::TestWithParam<GenderCase> {};

// Gender reaches only the final word: 1'000'001 feminine keeps "один мільйон" and ends in "одна",
// and 2000 masculine still reads "дві тисячі" because тисяча sets that word's form.
TEST_P(CardinalGenderTest, ChangesOnlyTheLastWord) {
    EXPECT_EQ(cardinal_gender(GetParam().n, GetParam().gender), GetParam().expected);
}

// MAX_SPELLED_NUMBER + 3 = 10^18 + 2 is read digit by digit, yet the gender still changes the last
// digit name, giving "дві" rather than "два".
INSTANTIATE_TEST_SUITE_P(
    Numbers, CardinalGenderTest,
    testing::Values(GenderCase{1, Gender::f, "одна"}, GenderCase{2, Gender::f, "дві"},
                    GenderCase{1, Gender::n, "одне"}, GenderCase{2, Gender::n, "два"},
                    GenderCase{1, Gender::m, "один"}, GenderCase{12, Gender::f, "дванадцять"},
                    GenderCase{1000, Gender::f, "тисяча"},
                    GenderCase{2000, Gender::m, "дві тисячі"},
                    GenderCase{21, Gender::n, "двадцять одне"},
                    GenderCase{1'000'001, Gender::f, "один мільйон одна"},
                    GenderCase{MAX_SPELLED_NUMBER + 3, Gender::f,
                               "один нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль "
                               "нуль нуль нуль нуль нуль дві"}));

TEST(GenderFromLetter, ReadsTableLetters) {
    // The letters f and n select their genders; any other string, including "x" and the empty
    // string, falls back to masculine.
    EXPECT_EQ(gender_from_letter("f"), Gender::f);
    EXPECT_EQ(gender_from_letter("n"), Gender::n);
    EXPECT_EQ(gender_from_letter("m"), Gender::m);
    EXPECT_EQ(gender_from_letter("x"), Gender::m);
    EXPECT_EQ(gender_from_letter(""), Gender::m);
}

struct InCaseCase {
    std::uint64_t n;
    GrammaticalCase grammatical_case;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const InCaseCase& c) {
        return os << c.n << ' ' << name_of(c.grammatical_case);
    }
};

class CardinalInCaseTest : public testing::TestWithParam<InCaseCase> {};

// Unlike gender, a grammatical case changes every word. For 1234 in the prepositional the result
// is "тисячі двохстах тридцяти чотирьох", and the word-list variant must join to the same text.
TEST_P(CardinalInCaseTest, InflectsEveryWord) {
    EXPECT_EQ(cardinal_in_case(GetParam().n, GetParam().grammatical_case), GetParam().expected);
    EXPECT_EQ(join_words(cardinal_in_case_word_list(GetParam().n, GetParam().grammatical_case)),
              GetParam().expected);
}

// 21000 instrumental gives "двадцятьма однією тисячею": the "одна" before тисяча takes feminine
// instrumental agreement while "двадцять" declines on its own. 1000 dative is the bare noun
// "тисячі", matching the nominative "тисяча" with no numeral.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CardinalInCaseTest,
    testing::Values(
        InCaseCase{1, GrammaticalCase::genitive, "одного"},
        InCaseCase{0, GrammaticalCase::instrumental, "нулем"},
        InCaseCase{40, GrammaticalCase::instrumental, "сорока"},
        InCaseCase{200, GrammaticalCase::dative, "двомстам"},
        InCaseCase{1000, GrammaticalCase::dative, "тисячі"},
        InCaseCase{2000, GrammaticalCase::genitive, "двох тисяч"},
        InCaseCase{21000, GrammaticalCase::instrumental, "двадцятьма однією тисячею"},
        InCaseCase{1234, GrammaticalCase::prepositional, "тисячі двохстах тридцяти чотирьох"},
        InCaseCase{1000000, GrammaticalCase::prepositional, "одному мільйоні"},
        InCaseCase{2000000000, GrammaticalCase::genitive, "двох мільярдів"},
        // The nouns of the largest scales decline like мільйон and мільярд.
        InCaseCase{3 * kTrillion, GrammaticalCase::dative, "трьом трильйонам"},
        InCaseCase{kTrillion, GrammaticalCase::genitive, "одного трильйона"},
        InCaseCase{5'000'000'000'000'000ULL, GrammaticalCase::instrumental,
                   "п'ятьма квадрильйонами"},
        InCaseCase{2'000'000'000'000'000ULL, GrammaticalCase::prepositional,
                   "двох квадрильйонах"}));

struct WordsCaseCase {
    std::uint64_t n;
    CaseTag tag;
    Gender gender;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const WordsCaseCase& c) {
        // Printed as the number, then the tag and gender names.
        return os << c.n << ' ' << name_of(c.tag) << ' ' << name_of(c.gender);
    }
};

class CardinalWordsCaseTest : public testing::TestWithParam<WordsCaseCase> {};

// Only the genitive tag declines the words: 2 feminine becomes "двох", while dat and instr leave
// the nominative with gender applied ("дві", "п'ять").
TEST_P(CardinalWordsCaseTest, OnlyGenitiveChangesTheCase) {
    const auto& c = GetParam();
    EXPECT_EQ(join_words(cardinal_words_case(c.n, c.tag, c.gender)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CardinalWordsCaseTest,
    testing::Values(WordsCaseCase{2, CaseTag::gen, Gender::f, "двох"},
                    WordsCaseCase{2, CaseTag::dat, Gender::f, "дві"},
                    WordsCaseCase{5, CaseTag::instr, Gender::m, "п'ять"},
                    WordsCaseCase{1, CaseTag::gen, Gender::f, "однієї"},
                    WordsCaseCase{21, CaseTag::gen, Gender::f, "двадцяти однієї"},
                    // "одного відра", never "одне відра".
                    WordsCaseCase{1, CaseTag::gen, Gender::n, "одного"},
                    WordsCaseCase{3 * kTrillion, CaseTag::gen, Gender::m, "трьох трильйонів"}));

// Builds 0 through 999, then 1, 2, 5 and 21 times each scale, and checks that each nominative word
// of each number has an entry in CARDINAL_CASE_FORMS. Missing entries are reported with the word
// and its number.
TEST(CardinalCaseForms, CoverEveryCardinalWord) {
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t n = 0; n < 1000; ++n) numbers.push_back(n);
    // The bound MAX_SPELLED_NUMBER / 1000 + 1 is 10^15, so scale takes 10^3, 10^6, 10^9, 10^12 and
    // 10^15 and stops when it reaches 10^18.
    for (std::uint64_t scale = 1000; scale <= MAX_SPELLED_NUMBER / 1000 + 1; scale *= 1000) {
        for (std::uint64_t g : {1, 2, 5, 21}) numbers.push_back(g * scale);
    }
    for (std::uint64_t n : numbers) {
        for (std::string_view word : cardinal_words_case(n, CaseTag::nom, Gender::m)) {
            EXPECT_NE(CARDINAL_CASE_FORMS.find(word), nullptr) << word << " of " << n;
        }
    }
    // "тисячний" is an ordinal form, so its absence shows that the table holds cardinal words
    // only.
    EXPECT_EQ(CARDINAL_CASE_FORMS.find("тисячний"), nullptr);
}

struct PluralCase {
    std::uint64_t n;
    PluralForm expected;
    friend std::ostream& operator<<(std::ostream& os, const PluralCase& c) { return os << c.n; }
};

class PluralFormTest : public testing::TestWithParam<PluralCase> {};

// From the cases: a last digit of 1 gives one and 2–4 gives few, except when the last two digits
// are 11–14 (11, 12, 14, 111, 112 are many); 0 and 5–9 give many. kLargestU64 ends in 15, so it is
// many.
TEST_P(PluralFormTest, ChoosesByLastDigits) {
    EXPECT_EQ(plural_form(GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PluralFormTest,
    testing::Values(PluralCase{0, PluralForm::many}, PluralCase{1, PluralForm::one},
                    PluralCase{2, PluralForm::few}, PluralCase{4, PluralForm::few},
                    PluralCase{5, PluralForm::many}, PluralCase{11, PluralForm::many},
                    PluralCase{12, PluralForm::many}, PluralCase{14, PluralForm::many},
                    PluralCase{21, PluralForm::one}, PluralCase{22, PluralForm::few},
                    PluralCase{101, PluralForm::one}, PluralCase{111, PluralForm::many},
                    PluralCase{112, PluralForm::many}, PluralCase{kLargestU64, PluralForm::many}));

struct TextCase {
    std::string_view input;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const TextCase& c) {
        return os << '"' << c.input << '"';
    }
};

class DigitWordsTest : public testing::TestWithParam<TextCase> {};

// Only ASCII 0–9 are named and everything else is skipped, so "12-3" yields three names and "abc"
// none; digit_name_list must give the same sequence.
TEST_P(DigitWordsTest, NamesAsciiDigitsOnly) {
    EXPECT_EQ(join_words(digit_words(GetParam().input)), GetParam().expected);
    EXPECT_EQ(join_words(digit_name_list(GetParam().input).pieces()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DigitWordsTest,
    testing::Values(TextCase{"", ""}, TextCase{"abc", ""}, TextCase{"0", "нуль"},
                    TextCase{"12-3", "один два три"},
                    TextCase{"4567890", "чотири п'ять шість сім вісім дев'ять нуль"},
                    // Arabic-Indic three and full-width one are not ASCII digits.
                    TextCase{"\u0663 \uFF11 9", "дев'ять"}));

// A long text has more names than a number has words: they move to the heap, in order.
TEST(DigitNameList, KeepsOrderPastTheInlineCapacity) {
    std::string digits;
    // Three hundred digits, ten names for each of thirty repeats.
    for (int i = 0; i < 30; ++i) digits += "0123456789";
    const TextPieces names = digit_name_list(digits);
    EXPECT_EQ(names.pieces().size(), digits.size());
    // This confirms the list has grown past its inline capacity, so the heap path is the one under
    // test. The checks below show that order survives the move and that byte_size equals the
    // length of the built string.
    EXPECT_GT(names.pieces().size(), TextPieces::inline_capacity);
    EXPECT_EQ(names.pieces().front(), "нуль");
    EXPECT_EQ(names.pieces().back(), "дев'ять");
    EXPECT_EQ(join_words(names.pieces()), join_words(digit_words(digits)));
    EXPECT_EQ(names.byte_size(), names.build().size());
}

// The module finds its decoded copy of a word by the view's address: a reading that hands out a
// view of its own (a literal in the code) would still read right there, only slower.
class CardinalVocabularyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(CardinalVocabularyTest, HoldsEveryViewTheWordListsHandOut) {
    const std::span<const std::string_view> vocabulary = cardinal_vocabulary();
    // Compares pointer and length, not content: an equal word held in some other buffer does not
    // count as known.
    const auto known = [&](std::string_view word) {
        for (const std::string_view entry : vocabulary) {
            if (entry.data() == word.data() && entry.size() == word.size()) return true;
        }
        return false;
    };
    const std::uint64_t n = GetParam();
    // The nominative list plus one list for each of the four oblique cases.
    std::vector<NumberWords> lists{cardinal_word_list(n)};
    for (const GrammaticalCase c : {GrammaticalCase::genitive, GrammaticalCase::dative, GrammaticalCase::instrumental,
                                    GrammaticalCase::prepositional}) {
        lists.push_back(cardinal_in_case_word_list(n, c));
    }
    for (const NumberWords& words : lists) {
        for (const std::string_view word : words) EXPECT_TRUE(known(word)) << word;
    }
    // Digit names for the decimal text of n, for example "21" gives the names of 2 and 1, must
    // also come from the vocabulary.
    const TextPieces names = digit_name_list(std::to_string(n));
    for (const std::string_view name : names.pieces()) EXPECT_TRUE(known(name)) << name;
}

// The values straddle each scale boundary, and kLargestU64 sits above MAX_SPELLED_NUMBER, where
// the word lists hold digit names.
INSTANTIATE_TEST_SUITE_P(Numbers, CardinalVocabularyTest,
                         testing::Values(0, 1, 2, 12, 21, 99, 101, 222, 1000, 1001, 2000, 21000, 22000, 111111,
                                         1'234'567, 2'000'002'001ULL, 3 * kTrillion, 999'999'999'999'999'999ULL,
                                         kLargestU64));

TEST(HundredsWords, SpellsUpToThreeWords) {
    // Zero gives no words at all, unlike cardinal_words(0), which gives "нуль".
    EXPECT_TRUE(hundreds_words(0).empty());
    EXPECT_EQ(join_words(hundreds_words(110)), "сто десять");
    EXPECT_EQ(join_words(hundreds_words(999)), "дев'ятсот дев'яносто дев'ять");
}

// ---------------------------------------------------------------------------
// Ordinals

struct OrdinalCase {
    std::uint64_t n;
    std::string_view form;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const OrdinalCase& c) {
        // Printed as the number and the form name string, for example "7 ins_pl".
        return os << c.n << ' ' << c.form;
    }
};

class OrdinalWordsTest : public testing::TestWithParam<OrdinalCase> {};

// The string overload is tried with every name. When parse_ordinal_form accepts the name, the enum
// overload and ordinal_pieces must give the same text. Names it rejects, such as "nom", "" and
// "Gen", exercise only the string overload.
TEST_P(OrdinalWordsTest, SpellsTheForm) {
    const auto& c = GetParam();
    EXPECT_EQ(ordinal_words(c.n, c.form), c.expected);
    if (const auto form = parse_ordinal_form(c.form)) {
        EXPECT_EQ(ordinal_words(c.n, *form), c.expected);
        EXPECT_EQ(ordinal_pieces(c.n, *form).build(), c.expected);
    }
}

// Apart from round scale numbers, only the last group turns ordinal: 1990 keeps "тисяча дев'ятсот"
// and ends "дев'яностий", 2001 keeps "дві тисячі". 1500000 keeps "один мільйон" and compounds the
// trailing round thousands into "п'ятисоттисячний". kLargestU64 is named digit by digit, with the
// final five made ordinal.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OrdinalWordsTest,
    testing::Values(
        OrdinalCase{0, "nom_m", "нульовий"}, OrdinalCase{1, "nom_f", "перша"},
        OrdinalCase{2, "gen_f", "другої"}, OrdinalCase{3, "nom_n", "третє"},
        OrdinalCase{4, "nom_m", "четвертий"}, OrdinalCase{7, "ins_pl", "сьомими"},
        OrdinalCase{11, "gen", "одинадцятого"}, OrdinalCase{19, "loc_f", "дев'ятнадцятій"},
        OrdinalCase{21, "nom_m", "двадцять перший"}, OrdinalCase{40, "gen", "сорокового"},
        OrdinalCase{90, "acc_f", "дев'яносту"}, OrdinalCase{100, "nom_m", "сотий"},
        OrdinalCase{100, "ins", "сотим"}, OrdinalCase{200, "loc_f", "двохсотій"},
        OrdinalCase{1000, "nom_m", "тисячний"}, OrdinalCase{1990, "nom_m",
                                                            "тисяча дев'ятсот дев'яностий"},
        OrdinalCase{1990, "gen", "тисяча дев'ятсот дев'яностого"},
        OrdinalCase{2000, "nom_m", "двохтисячний"}, OrdinalCase{2001, "nom_m",
                                                                "дві тисячі перший"},
        OrdinalCase{2024, "gen", "дві тисячі двадцять четвертого"},
        OrdinalCase{3000, "gen_f", "трьохтисячної"}, OrdinalCase{9000, "pl",
                                                                 "дев'ятитисячних"},
        // Every round number of a scale is one word, not "десять тисячний".
        OrdinalCase{10000, "nom_m", "десятитисячний"},
        OrdinalCase{11000, "nom_m", "одинадцятитисячний"},
        OrdinalCase{21000, "nom_m", "двадцятиоднотисячний"},
        OrdinalCase{25000, "nom_m", "двадцятип'ятитисячний"},
        OrdinalCase{40000, "nom_f", "сорокатисячна"},
        OrdinalCase{90000, "nom_m", "дев'яностотисячний"},
        OrdinalCase{100000, "nom_m", "стотисячний"},
        OrdinalCase{200000, "gen", "двохсоттисячного"},
        OrdinalCase{1000000, "nom_m", "мільйонний"},
        OrdinalCase{2000000, "nom_m", "двомільйонний"},
        OrdinalCase{3000000, "ins_f", "тримільйонною"},
        OrdinalCase{1500000, "nom_m", "один мільйон п'ятисоттисячний"},
        OrdinalCase{2001000, "nom_m", "два мільйони тисячний"},
        OrdinalCase{1000000000, "gen", "мільярдного"},
        OrdinalCase{5 * kTrillion, "nom_m", "п'ятитрильйонний"},
        OrdinalCase{1'000'000'000'000'000ULL, "nom_pl", "квадрильйонні"},
        OrdinalCase{MAX_SPELLED_NUMBER, "nom_m",
                    "дев'ятсот дев'яносто дев'ять квадрильйонів дев'ятсот дев'яносто дев'ять "
                    "трильйонів дев'ятсот дев'яносто дев'ять мільярдів дев'ятсот дев'яносто "
                    "дев'ять мільйонів дев'ятсот дев'яносто дев'ять тисяч дев'ятсот дев'яносто "
                    "дев'ятий"},
        OrdinalCase{kLargestU64, "nom_f",
                    "один вісім чотири чотири шість сім чотири чотири нуль сім три сім нуль "
                    "дев'ять п'ять п'ять один шість один п'ята"},
        // A name that is not one of the sixteen gives the dictionary form.
        OrdinalCase{21, "nom", "двадцять перший"}, OrdinalCase{3, "", "третій"},
        OrdinalCase{3, "Gen", "третій"}));

struct InflectCase {
    OrdinalForm form;
    std::string_view third;   // soft stem
    std::string_view first;   // hard stem
    friend std::ostream& operator<<(std::ostream& os, const InflectCase& c) {
        return os << name_of(c.form);
    }
};

class InflectOrdinalTest : public testing::TestWithParam<InflectCase> {};

// Starting from the masculine nominative, each form swaps the ending. The soft stem "третій" and
// the hard stem "перший" take different endings, while dat, prep and loc share one ending, and so
// do pl and loc_pl.
TEST_P(InflectOrdinalTest, SoftAndHardStems) {
    EXPECT_EQ(inflect_ordinal("третій", GetParam().form), GetParam().third);
    EXPECT_EQ(inflect_ordinal("перший", GetParam().form), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, InflectOrdinalTest,
    testing::Values(InflectCase{OrdinalForm::nom_m, "третій", "перший"},
                    InflectCase{OrdinalForm::nom_n, "третє", "перше"},
                    InflectCase{OrdinalForm::nom_f, "третя", "перша"},
                    InflectCase{OrdinalForm::nom_pl, "треті", "перші"},
                    InflectCase{OrdinalForm::gen, "третього", "першого"},
                    InflectCase{OrdinalForm::dat, "третьому", "першому"},
                    InflectCase{OrdinalForm::prep, "третьому", "першому"},
                    InflectCase{OrdinalForm::loc, "третьому", "першому"},
                    InflectCase{OrdinalForm::pl, "третіх", "перших"},
                    InflectCase{OrdinalForm::loc_pl, "третіх", "перших"},
                    InflectCase{OrdinalForm::acc_f, "третю", "першу"},
                    InflectCase{OrdinalForm::gen_f, "третьої", "першої"},
                    InflectCase{OrdinalForm::ins, "третім", "першим"},
                    InflectCase{OrdinalForm::ins_f, "третьою", "першою"},
                    InflectCase{OrdinalForm::ins_pl, "третіми", "першими"},
                    InflectCase{OrdinalForm::loc_f, "третій", "першій"}));

TEST(ParseNames, AcceptsExactlyTheCanonicalNames) {
    // Name i must parse to enum value i, so each name table must stay in the same order as its
    // enum.
    for (std::size_t i = 0; i < ORDINAL_FORM_NAMES.size(); ++i) {
        EXPECT_EQ(parse_ordinal_form(ORDINAL_FORM_NAMES[i]), static_cast<OrdinalForm>(i));
    }
    for (std::size_t i = 0; i < GRAMMATICAL_CASE_NAMES.size(); ++i) {
        EXPECT_EQ(parse_grammatical_case(GRAMMATICAL_CASE_NAMES[i]),
                  static_cast<GrammaticalCase>(i));
    }
    // Near misses are rejected: wrong capitals, surrounding spaces and full case names. "gen" is a
    // valid ordinal form name but not a grammatical case name.
    for (std::string_view bad : {"nom", "", "Gen", " gen", "gen ", "genitive"}) {
        EXPECT_EQ(parse_ordinal_form(bad), std::nullopt) << bad;
    }
    for (std::string_view bad : {"Genitive", "gen", "nom", "", " dative", "locative"}) {
        EXPECT_EQ(parse_grammatical_case(bad), std::nullopt) << bad;
    }
}

// ---------------------------------------------------------------------------
// Decimal, fraction and count readings

struct DecimalCase {
    std::string_view integer;
    std::string_view fraction;
    std::optional<std::string_view> expected;
    friend std::ostream& operator<<(std::ostream& os, const DecimalCase& c) {
        return os << '"' << c.integer << "\" \"" << c.fraction << '"';
    }
};

class DecimalWordsTest : public testing::TestWithParam<DecimalCase> {};

// Integer and fraction are digit strings, and both parts are read feminine. The fraction's length
// picks the denominator: one digit "десятих", two "сотих", up to six "мільйонних", and seven are
// rejected. "одна ціла" and "одна сота" stay singular, while other counts take the plural ("дві
// цілих"). Leading zeros are dropped ("007" reads "сім", "01" reads "одна сота").
TEST_P(DecimalWordsTest, ReadsFeminineParts) {
    const auto& c = GetParam();
    const auto words = decimal_words(c.integer, c.fraction);
    // The optional result is turned into an optional view so that a missing reading compares equal
    // to a nullopt expectation.
    EXPECT_EQ(words ? std::optional<std::string_view>(*words) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DecimalWordsTest,
    testing::Values(
        DecimalCase{"3", "5", "три цілих і п'ять десятих"},
        DecimalCase{"1", "25", "одна ціла і двадцять п'ять сотих"},
        DecimalCase{"21", "01", "двадцять одна ціла і одна сота"},
        DecimalCase{"0", "5", "нуль цілих і п'ять десятих"},
        DecimalCase{"2", "2", "дві цілих і дві десятих"},
        DecimalCase{"007", "5", "сім цілих і п'ять десятих"},
        DecimalCase{"1", "50", "одна ціла і п'ятдесят сотих"},
        DecimalCase{"1", "000", "одна ціла і нуль тисячних"},
        DecimalCase{"1", "0001", "одна ціла і одна десятитисячна"},
        DecimalCase{"1", "00021", "одна ціла і двадцять одна стотисячна"},
        DecimalCase{"1", "999999",
                    "одна ціла і дев'ятсот дев'яносто дев'ять тисяч дев'ятсот дев'яносто "
                    "дев'ять мільйонних"},
        DecimalCase{"1", "", std::nullopt}, DecimalCase{"1", "1234567", std::nullopt},
        DecimalCase{"", "5", std::nullopt}, DecimalCase{"-1", "5", std::nullopt},
        DecimalCase{"1", " 5", std::nullopt}, DecimalCase{"1 0", "5", std::nullopt},
        DecimalCase{"18446744073709551616", "5", std::nullopt}));

struct ReadNumberCase {
    std::string_view text;
    CaseTag tag;
    Gender gender;
    std::optional<std::string_view> expected;
    friend std::ostream& operator<<(std::ostream& os, const ReadNumberCase& c) {
        return os << '"' << c.text << "\" " << name_of(c.tag) << ' ' << name_of(c.gender);
    }
};

class ReadNumberTest : public testing::TestWithParam<ReadNumberCase> {};

TEST_P(ReadNumberTest, ReadsSignAndDecimals) {
    const auto& c = GetParam();
    // The sign is read as "мінус" or "плюс", and the Unicode minus, en dash and em dash all count
    // as minus. A comma or a point separates the fraction, and the tag declines numbers only in
    // the genitive. ",5" reads with "нуля цілих" in the genitive but is rejected in the
    // nominative. Trailing or repeated separators, two signs, letters, leading spaces, seven
    // fraction digits and values past 2^64 − 1 give nullopt.
    const auto words = read_number(c.text, c.tag, c.gender);
    EXPECT_EQ(words ? std::optional<std::string_view>(*words) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadNumberTest,
    testing::Values(
        ReadNumberCase{"-1", CaseTag::nom, Gender::f, "мінус одна"},
        ReadNumberCase{"21", CaseTag::gen, Gender::f, "двадцяти однієї"},
        ReadNumberCase{"+5", CaseTag::nom, Gender::m, "плюс п'ять"},
        ReadNumberCase{"\u22123", CaseTag::gen, Gender::m, "мінус трьох"},
        ReadNumberCase{"\u20135", CaseTag::nom, Gender::m, "мінус п'ять"},
        ReadNumberCase{"\u20147", CaseTag::nom, Gender::m, "мінус сім"},
        ReadNumberCase{"5", CaseTag::dat, Gender::m, "п'ять"},
        ReadNumberCase{"5", CaseTag::instr, Gender::m, "п'ять"},
        ReadNumberCase{"5", CaseTag::prep, Gender::m, "п'ять"},
        ReadNumberCase{"2,5", CaseTag::gen, Gender::m, "двох цілих і п'яти десятих"},
        ReadNumberCase{"1,1", CaseTag::gen, Gender::m, "однієї цілої і однієї десятої"},
        ReadNumberCase{"1.25", CaseTag::nom, Gender::m, "одна ціла і двадцять п'ять сотих"},
        ReadNumberCase{"-2,5", CaseTag::nom, Gender::m, "мінус дві цілих і п'ять десятих"},
        ReadNumberCase{",5", CaseTag::gen, Gender::m, "нуля цілих і п'яти десятих"},
        ReadNumberCase{",5", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"-", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"5,", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"5,", CaseTag::gen, Gender::m, std::nullopt},
        ReadNumberCase{"1,2,3", CaseTag::gen, Gender::m, std::nullopt},
        ReadNumberCase{"1.2.3", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"--5", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"5a", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{" 5", CaseTag::nom, Gender::m, std::nullopt},
        ReadNumberCase{"1,1234567", CaseTag::gen, Gender::m, std::nullopt},
        ReadNumberCase{"18446744073709551616", CaseTag::nom, Gender::m, std::nullopt}));

class IntegerTextWordsTest : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerTextWordsTest, FallsBackToDigits) {
    // An all-digit text is spelled as a cardinal; otherwise its ASCII digits are named one by one.
    // "12a3" names 1, 2 and 3, and the 25-digit value, too big for std::uint64_t, is named digit
    // by digit.
    EXPECT_EQ(integer_text_words(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, IntegerTextWordsTest,
    testing::Values(TextCase{"42", "сорок два"}, TextCase{"12a3", "один два три"},
                    TextCase{"", ""},
                    TextCase{"1000000000000000000000000",
                             "один нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль "
                             "нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль нуль"}));

TEST(DecimalOrDigitWords, ReadsLongFractionsDigitByDigit) {
    // A seven-digit fraction, which decimal_words rejects, is read instead as "кома" followed by
    // digit names, and an empty integer part is read as "нуль".
    EXPECT_EQ(decimal_or_digit_words("3", "5"), "три цілих і п'ять десятих");
    EXPECT_EQ(decimal_or_digit_words("3", "1415926"),
              "три кома один чотири один п'ять дев'ять два шість");
    EXPECT_EQ(decimal_or_digit_words("", "5"), "нуль кома п'ять");
}

struct CountCase {
    std::uint64_t n;
    std::string_view hours;
    std::string_view minutes;
    friend std::ostream& operator<<(std::ostream& os, const CountCase& c) { return os << c.n; }
};

class CountWordsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountWordsTest, FeminineCountAndNounForm) {
    // feminine_count_words takes the one, few and many noun forms and picks by plural_form: 1 and
    // 21 take the first, 2 and 22 the second, 0 and 12 the third. hours_words gives the same
    // pattern with година.
    EXPECT_EQ(hours_words(GetParam().n), GetParam().hours);
    EXPECT_EQ(feminine_count_words(GetParam().n, "хвилина", "хвилини", "хвилин"),
              GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CountWordsTest,
    testing::Values(CountCase{0, "нуль годин", "нуль хвилин"},
                    CountCase{1, "одна година", "одна хвилина"},
                    CountCase{2, "дві години", "дві хвилини"},
                    CountCase{12, "дванадцять годин", "дванадцять хвилин"},
                    CountCase{21, "двадцять одна година", "двадцять одна хвилина"},
                    CountCase{22, "двадцять дві години", "двадцять дві хвилини"}));

struct FractionCase {
    std::uint64_t numerator;
    std::uint64_t denominator;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const FractionCase& c) {
        return os << c.numerator << '/' << c.denominator;
    }
};

class FractionWordsTest : public testing::TestWithParam<FractionCase> {};

TEST_P(FractionWordsTest, FeminineNumeratorOrdinalDenominator) {
    // The numerator is a feminine cardinal and the denominator an ordinal: singular feminine after
    // one ("одна третя", "двадцять одна сота") and genitive plural otherwise ("дві п'ятих"). Round
    // scales compound, as in "двохтисячних" and "десятитисячна".
    EXPECT_EQ(fraction_words(GetParam().numerator, GetParam().denominator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FractionWordsTest,
    testing::Values(FractionCase{1, 3, "одна третя"}, FractionCase{2, 5, "дві п'ятих"},
                    FractionCase{3, 4, "три четвертих"},
                    FractionCase{21, 100, "двадцять одна сота"},
                    FractionCase{1, 2, "одна друга"}, FractionCase{1, 1000, "одна тисячна"},
                    FractionCase{2, 2000, "дві двохтисячних"},
                    FractionCase{1, 10000, "одна десятитисячна"},
                    FractionCase{3, 1000000, "три мільйонних"}));

}  // namespace
}  // namespace kelpir
