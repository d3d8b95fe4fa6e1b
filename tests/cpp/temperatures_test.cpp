/*
 * Runs `expand_temperatures` over each row of temperatures.tsv. The first cell is the input, the
 * expected text comes from the row, and `case_name` names each generated test.
 */
#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/passes/units/number_passes.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class TemperaturesCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(TemperaturesCases, ReadTemperaturesAndMedicalReadings) {
    EXPECT_EQ(expand_temperatures(GetParam().cells[0]), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, TemperaturesCases,
                         ::testing::ValuesIn(testing_cases::load_cases("temperatures.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
