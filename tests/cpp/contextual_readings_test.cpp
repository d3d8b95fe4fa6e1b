/*
 * Tests contextual number readings in two ways. Rows of contextual_readings.tsv go through the
 * whole default pipeline. Rows of contextual_rules.tsv run only the rule named in their "rule"
 * column, which shows both what that rule reads and what it leaves for the rules after it.
 * read_in_number_noun_case is the one entry wrapped in a lambda, which turns the view into a
 * std::string.
 */
#include "kelpir/passes/contextual/contextual_readings.h"

#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class ContextualReadings : public ::testing::TestWithParam<CaseLine> {};

// expected() with no argument is column 1, so only the input and the first expected cell of each
// row count here.
TEST_P(ContextualReadings, ReadNumbersInTheirContext) {
    const std::string actual = normalize_default(GetParam().cells[0]);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, ContextualReadings,
                         ::testing::ValuesIn(testing_cases::load_cases("contextual_readings.tsv")),
                         testing_cases::case_name);

// What one rule reads by itself and what it leaves for the rules after it: the rules that the
// rows of contextual_rules.tsv name.
const testing_cases::NamedFunction<testing_cases::Rewrite> kRules[] = {
    {"over", read_over_number},
    {"from_genitive", read_from_number_genitive},
    {"more_or_less", read_more_less_than_number},
    {"preposition", read_preposition_number},
    {"adjective", read_in_number_adjective},
    {"noun_case", [](std::string_view t) { return read_in_number_noun_case(std::string(t)); }},
    {"counted_after_preposition", read_preposition_counted_noun},
    {"counted", read_counted_noun},
    {"grade", read_grade_ordinal},
    {"noun_ordinal", read_noun_ordinal},
    {"compound", read_number_hyphen_compounds},
};

// A row naming no entry of kRules fails its assertion with its file and line, so a new rule needs
// both an entry here and an exactly matching name in the table.
class SingleRules : public ::testing::TestWithParam<CaseLine> {};

TEST_P(SingleRules, ReadOrLeaveTheMatch) {
    testing_cases::expect_rule_case(kRules, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, SingleRules, ::testing::ValuesIn(testing_cases::load_cases("contextual_rules.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
