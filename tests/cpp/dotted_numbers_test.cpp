/*
 * Runs expand_dotted_numbers on the first cell of each row of dotted_numbers.tsv and compares the
 * result with that row's expected text, as one test per row named by case_name.
 */
#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/passes/units/number_passes.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class DottedNumbersCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(DottedNumbersCases, SayTheFullStopAsKrapka) {
    EXPECT_EQ(expand_dotted_numbers(GetParam().cells[0]), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, DottedNumbersCases,
                         ::testing::ValuesIn(testing_cases::load_cases("dotted_numbers.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
