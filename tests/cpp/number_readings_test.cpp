/*
 * Checks the number passes of the units module against case tables of tab-separated rows and a few
 * inline strings. Scale abbreviations are read alone. The general readings run as one chain, so
 * each expected row reflects every rule before it. Rules that hand part of their match to later
 * rules are then tested one at a time to show what they leave behind.
 */
#include "kelpir/passes/units/number_readings.h"

#include <gtest/gtest.h>

#include "case_files.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class ScaleWords : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ScaleWords, ReadAbbreviatedScales) {
    // The false flag asks for every abbreviated amount to be read, unlike the prepositions-only
    // test below.
    const std::string actual = expand_scale_abbreviations(GetParam().cells[0], false);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleWords,
                         ::testing::ValuesIn(testing_cases::load_cases("scale_words.tsv")),
                         testing_cases::case_name);

TEST(ScaleWordsOnlyAfterPrepositions, LeaveTheOtherAmounts) {
    // With true, only the amount after "до" is spelled, in the genitive that preposition takes; "3
    // млрд" after "і" stays as written.
    EXPECT_EQ(expand_scale_abbreviations("до 5 млн і 3 млрд", true), "до п'яти мільйонів і 3 млрд");
}

// The general readings in the order the pipeline runs them.
std::string read_general_numbers(std::string_view text) {
    std::string out = read_comma_amounts(text);
    out = read_plus_between_digits(out);
    out = read_decimals(out);
    out = read_leading_minus(out);
    // Each step reads the previous step's output, so a table row's expected text depends on this
    // exact sequence; comma amounts are taken before decimals, and bare integers are read last.
    return read_remaining_integers(out);
}

class GeneralNumbers : public ::testing::TestWithParam<CaseLine> {};

TEST_P(GeneralNumbers, ReadWhatIsLeft) {
    const std::string actual = read_general_numbers(GetParam().cells[0]);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralNumbers,
                         ::testing::ValuesIn(testing_cases::load_cases("general_numbers.tsv")),
                         testing_cases::case_name);

// Rules that leave part of their match for the rules after them.
TEST(GeneralNumberRules, LeaveTheirDigitsToLaterRules) {
    // Each rule rewrites only its own part: the minus becomes a word while "5" stays digits, and
    // decimals touching letters on either side are left for other rules.
    EXPECT_EQ(read_leading_minus("-5"), "мінус 5");
    EXPECT_EQ(read_plus_between_digits("2+2"), "2 плюс 2");
    EXPECT_EQ(read_decimals("3.5a і a3.5"), "3.5a і a3.5");
    EXPECT_EQ(read_comma_amounts("1,50 грн"), "1,50 грн");
}

}  // namespace
}  // namespace kelpir
