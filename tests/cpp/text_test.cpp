#include "kelpir/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_files.h"

namespace kelpir {
namespace {

std::string collapse(std::string_view t) { return collapse_spaces(t); }
std::string capitalize(std::string_view t) { return capitalize_first(t); }
std::string lowercase(std::string_view t) { return lowercase_text(t); }
std::string key(std::string_view t) { return abbreviation_key(t); }
std::string escape(std::string_view t) { return escape_regex_word(t); }
std::string last_word(std::string_view t) { return last_word_lowercase(t); }

// The helpers that the rows of text_functions.tsv name.
const testing_cases::NamedFunction<testing_cases::Rewrite> kFunctions[] = {
    {"collapse_spaces", collapse},        {"capitalize_first", capitalize},   {"lowercase_text", lowercase},
    {"abbreviation_key", key},            {"escape_regex_word", escape},      {"last_word_lowercase", last_word},
};

class TextFunctions : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(TextFunctions, GiveExpectedText) {
    testing_cases::expect_rule_case(kFunctions, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, TextFunctions, ::testing::ValuesIn(testing_cases::load_cases("text_functions.tsv")),
                         testing_cases::case_name);

TEST(TextPredicates, ContainsAnyChar) {
    EXPECT_FALSE(contains_any_char("", ".:-"));
    EXPECT_TRUE(contains_any_char("12:30", ".:-"));
    EXPECT_TRUE(contains_any_char("ціна ₴", "$₴"));
    // Sets compare whole characters: ц and ч share their first byte.
    EXPECT_FALSE(contains_any_char("ціна", "ч"));
    // Past sixteen bytes the text is passed over a block at a time: a member is found in a later
    // block and across the end of one, a character that only shares its first byte is not.
    const std::string words = "довгий текст без дробів, лише слова ";
    EXPECT_TRUE(contains_any_char(words + words + "⅓", "½⅓"));
    EXPECT_TRUE(contains_any_char(std::string(15, 'a') + "½", "½⅓"));
    EXPECT_FALSE(contains_any_char(words + "«" + words + "»", "½⅓"));
    EXPECT_TRUE(contains_any_char(words + words + "=", "°=<>~&#_²³№±≈≠≤≥×÷‰§₿•·"));
}

struct FindCase {
    std::string text;
    std::string_view piece;
    std::size_t from;
    std::size_t expected;
};

class FindText : public ::testing::TestWithParam<FindCase> {};

// Texts are scanned by the piece's rarest byte (the last of equally rare ones); a long one where
// that byte keeps turning up without the piece goes on with memmem from where the scan stopped:
// each gives the same place.
TEST_P(FindText, GivesTheFirstPlaceAtOrAfterFrom) {
    const FindCase& c = GetParam();
    EXPECT_EQ(find_text(c.text, c.piece, c.from), c.expected) << c.text.substr(0, 40);
    if (c.from <= c.text.size()) {
        EXPECT_EQ(contains_text(std::string_view(c.text).substr(c.from), c.piece), c.expected != std::string_view::npos);
    }
}

const std::string kLong = std::string(2000, 'a') + "ІІ";
// The last byte of "ba" is everywhere: memmem takes over a few dozen bytes in.
const std::string kRepeated = std::string(3000, 'a') + "ba" + std::string(20, 'a');
const std::string kEarly = std::string(40, 'a') + "b" + std::string(2000, 'a');
// The full stop of "т.д" is its rarest byte, here everywhere but before the piece.
const std::string kStops = std::string(3000, '.') + "т.д";
INSTANTIATE_TEST_SUITE_P(
    TextPredicates, FindText,
    ::testing::Values(FindCase{"розділ ІІІ", "І", 0, 13}, FindCase{"розділ ІІІ", "І", 14, 15},
                      FindCase{"розділ ІІІ", "ІІІ", 14, std::string_view::npos},
                      // "ц" shares the last byte of "І": only the whole piece counts.
                      FindCase{"ціна", "І", 0, std::string_view::npos}, FindCase{"abc", "c", 2, 2},
                      FindCase{"abc", "c", 3, std::string_view::npos}, FindCase{"abc", "", 3, 3},
                      FindCase{"abc", "", 4, std::string_view::npos}, FindCase{kLong, "ІІ", 0, 2000},
                      FindCase{kLong, "І", 2001, 2002}, FindCase{kLong, "ІІ", 2001, std::string_view::npos},
                      FindCase{kRepeated, "ba", 0, 3000}, FindCase{kRepeated, "aab", 0, 2998},
                      FindCase{kRepeated, "bab", 0, std::string_view::npos}, FindCase{kRepeated, "ba", 3001, std::string_view::npos},
                      FindCase{kEarly, "ba", 0, 40}, FindCase{kEarly, "aaba", 0, 38}, FindCase{kEarly, "ba", 41, std::string_view::npos},
                      // A rarer byte inside the piece: the piece around it is compared, up to the text's end.
                      FindCase{"і т.д", "т.д", 0, 3}, FindCase{"т.д т.д", "т.д", 1, 6},
                      FindCase{"слово т.", "т.д", 0, std::string_view::npos}, FindCase{"слово .д", "т.д", 0, std::string_view::npos},
                      FindCase{kStops, "т.д", 0, 3000}));

struct DigitNeighbourCase {
    std::string_view text;
    bool directly;  // precedes_digit({"до", "."})
    bool spaced;    // precedes_spaced_digit({"до", "."})
};

class PiecesBeforeDigits : public ::testing::TestWithParam<DigitNeighbourCase> {};

TEST_P(PiecesBeforeDigits, FindThePieceRightBeforeTheNumber) {
    const DigitNeighbourCase& c = GetParam();
    EXPECT_EQ(precedes_digit(c.text, {"до", "."}), c.directly) << c.text;
    EXPECT_EQ(precedes_spaced_digit(c.text, {"до", "."}), c.spaced) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    TextPredicates, PiecesBeforeDigits,
    ::testing::Values(DigitNeighbourCase{"до 5", false, true}, DigitNeighbourCase{"до\t\n 5", false, true},
                      DigitNeighbourCase{"до5", true, false}, DigitNeighbourCase{"версія 2.1", true, false},
                      DigitNeighbourCase{"до \u00A05", false, false}, DigitNeighbourCase{"від 5 до", false, false},
                      DigitNeighbourCase{"5", false, false}, DigitNeighbourCase{"", false, false},
                      DigitNeighbourCase{"пізніше. 5", false, true}));

struct WordBeforePeriodCase {
    std::string_view text;
    bool expected;  // precedes_period_as_word({"вул", "м"})
};

class WordsBeforePeriods : public ::testing::TestWithParam<WordBeforePeriodCase> {};

TEST_P(WordsBeforePeriods, FindTheWholeWordRightBeforeTheStop) {
    EXPECT_EQ(precedes_period_as_word(GetParam().text, {"вул", "м"}), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    TextPredicates, WordsBeforePeriods,
    ::testing::Values(WordBeforePeriodCase{"на вул. Шевченка", true}, WordBeforePeriodCase{"м.Київ", true},
                      WordBeforePeriodCase{"(м. Київ)", true}, WordBeforePeriodCase{"5м.", true},
                      WordBeforePeriodCase{"ім. Шевченка", false}, WordBeforePeriodCase{"одвул.", false},
                      WordBeforePeriodCase{"вул", false}, WordBeforePeriodCase{".", false},
                      WordBeforePeriodCase{"", false}));

TEST(TextPredicates, ContainsSymbolKnowsTheKelvinSign) {
    EXPECT_FALSE(contains_symbol("5 K"));
    EXPECT_TRUE(contains_symbol("5 \u212A"));
    EXPECT_TRUE(contains_symbol("№5"));
    EXPECT_FALSE(contains_symbol("просто текст"));
}

TEST(TextNumbers, LeadingParsers) {
    EXPECT_EQ(leading_i32("-"), 0);
    EXPECT_EQ(leading_i32("007x"), 7);
    EXPECT_EQ(leading_i32("2147483647"), 2147483647);
    EXPECT_EQ(leading_i32("2147483648"), 0);
    EXPECT_EQ(leading_i32("-2147483647"), -2147483647);
    EXPECT_EQ(leading_i32("-2147483648"), 0);
    EXPECT_EQ(leading_i32("+5"), 0);
    EXPECT_EQ(leading_u64("18446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(leading_u64("18446744073709551616"), 0U);
    EXPECT_EQ(leading_u64("00018446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(leading_u64(" 5"), 0U);
    EXPECT_EQ(leading_u64("12кг"), 12U);
    EXPECT_EQ(leading_u64("-1"), 0U);
    EXPECT_EQ(parse_u64("0018446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(parse_u64("18446744073709551616"), std::nullopt);
    EXPECT_EQ(parse_u64(""), std::nullopt);
    EXPECT_EQ(parse_u64("12кг"), std::nullopt);
}

TEST(TextWords, WordSpansKeepRunsWithALetter) {
    const std::string text = "п'ять--шість 7 -- ok";
    const auto spans = word_spans(text);
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(text.substr(spans[0].first, spans[0].second - spans[0].first), "п'ять--шість");
    EXPECT_EQ(text.substr(spans[1].first, spans[1].second - spans[1].first), "ok");
    EXPECT_TRUE(word_spans("").empty());
    EXPECT_TRUE(word_spans("-- ' 12").empty());
}

TEST(TextWords, BuildAlternationPutsLongestFirstAndKeepsOrderOfEqualLengths) {
    EXPECT_EQ(build_alternation({"м", "мм", "км"}), "мм|км|м");
    EXPECT_EQ(build_alternation({"a.b", "c"}), "a\\.b|c");
    EXPECT_EQ(build_alternation({}), "");
}

TEST(TextUtf8, DecodingNeverStallsOnBrokenBytes) {
    const std::string broken = "a\xC3\xE2\x82";
    std::size_t steps = 0;
    for (std::size_t i = 0; i < broken.size(); i += decode_utf8_at(broken, i).length) ++steps;
    EXPECT_EQ(steps, 4U);
    EXPECT_TRUE(is_valid_utf8("ґанок €𝄞"));
    EXPECT_FALSE(is_valid_utf8(broken));
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));      // an overlong form
}

TEST(TextUtf8, DecodingBackwardsFindsTheWholeCharacter) {
    const std::string text = "a𝄞ґ€";
    EXPECT_EQ(decode_utf8_before(text, 0), U'\0');
    EXPECT_EQ(decode_utf8_before(text, 1), U'a');
    EXPECT_EQ(decode_utf8_before(text, 5), U'𝄞');
    EXPECT_EQ(decode_utf8_before(text, 7), U'ґ');
    EXPECT_EQ(decode_utf8_before(text, text.size()), U'€');
}

}  // namespace
}  // namespace kelpir

namespace kelpir {
namespace {

// The sixteen-byte scan must find a digit in any lane of a block and in the tail after the blocks.
TEST(FindAsciiDigit, FindsTheFirstDigitFromAPosition) {
    const std::string letters(40, 'a');
    EXPECT_EQ(find_ascii_digit(letters), std::string_view::npos);
    EXPECT_EQ(find_ascii_digit("7"), 0U);
    EXPECT_EQ(find_ascii_digit(letters + "9"), 40U);
    EXPECT_EQ(find_ascii_digit(letters.substr(0, 15) + "3" + letters), 15U);
    EXPECT_EQ(find_ascii_digit("1" + letters + "2", 1), 41U);
    EXPECT_EQ(find_ascii_digit("до 5", 10), std::string_view::npos);
    EXPECT_EQ(find_ascii_digit("/:" + letters), std::string_view::npos);  // the bytes around the digits
}

}  // namespace
}  // namespace kelpir
