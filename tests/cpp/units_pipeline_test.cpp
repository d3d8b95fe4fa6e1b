// Clock times, percentages, temperatures and dotted numbers as a whole call of the normalizer
// reads them: each at its step, behind its gate, with the colon style of the call.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "kelpir/core_options.h"
#include "kelpir/pipeline.h"
#include "case_files.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class UnitsThroughPipeline : public ::testing::TestWithParam<CaseLine> {};

TEST_P(UnitsThroughPipeline, GiveExpectedText) {
    const CaseLine& c = GetParam();
    const OptionResult<ColonStyle> style = parse_option<ColonStyle>(*c.cell("colon_style"));
    ASSERT_TRUE(std::holds_alternative<ColonStyle>(style)) << c.file << ":" << c.line;
    CoreOptions options = preset_options(Preset::default_preset);
    options.colon_style = std::get<ColonStyle>(style);
    EXPECT_EQ(run_pipeline(c.input(), options), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Table, UnitsThroughPipeline,
                         ::testing::ValuesIn(testing_cases::load_cases("units_pipeline.tsv")),
                         testing_cases::case_name);

// Numbers joined by a slash or a cross that are no fraction and no product, with the neighbours
// that stay one, under the default options.
class SlashPairsThroughPipeline : public ::testing::TestWithParam<CaseLine> {};

TEST_P(SlashPairsThroughPipeline, GiveExpectedText) {
    const std::string actual = normalize_default(GetParam().input());
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Table, SlashPairsThroughPipeline,
                         ::testing::ValuesIn(testing_cases::load_cases("slash_pairs.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
