/*
 * Each row's first cell goes through expand_percentages alone, with no other pass, and the result
 * must equal the row's expected cell.
 */
#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/passes/units/number_passes.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class PercentagesCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(PercentagesCases, ReadNumberAndNoun) {
    EXPECT_EQ(expand_percentages(GetParam().cells[0]), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentagesCases,
                         ::testing::ValuesIn(testing_cases::load_cases("percentages.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
