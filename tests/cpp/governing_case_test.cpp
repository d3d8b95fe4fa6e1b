// The case a governing word asks of the number after it, through the whole normalizer with the
// default options, each row read under both range styles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "case_files.h"
#include "kelpir/core_options.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/pipeline.h"
#include "range_styles.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class GoverningCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(GoverningCases, NormalizeUnderBothStyles) {
    EXPECT_EQ(normalize_with_style(GetParam().cells[0], RangeStyle::compact), GetParam().expected(1));
    EXPECT_EQ(normalize_with_style(GetParam().cells[0], RangeStyle::from_to), GetParam().expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoverningCases,
                         ::testing::ValuesIn(testing_cases::load_cases("contextual_governing.tsv")),
                         testing_cases::case_name);

// One word, several senses: the reading that asks and the word before choose the row.
TEST(GovernedCase, TheSenseFollowsTheReadingAndTheCue) {
    EXPECT_EQ(governed_case("на", ContextReading::money), Case::accusative);
    EXPECT_EQ(governed_case("на", ContextReading::address), Case::locative);
    EXPECT_EQ(governed_case("з", ContextReading::ordinal), Case::genitive);
    EXPECT_EQ(governed_case("з", ContextReading::ordinal, "порівняно"), Case::instrumental);
    EXPECT_EQ(governed_case("по", ContextReading::number, {}, 21), Case::dative);
    EXPECT_EQ(governed_case("по", ContextReading::number, {}, 2), std::nullopt);
    EXPECT_EQ(governed_case("майже", ContextReading::number), std::nullopt);
}

// The words of the last readings are found like the first ones' (their slots once ended before
// them): "до" and "з" govern a weekday as they govern a number.
TEST(GoverningWordPieces, TheLastReadingsHaveTheirWords) {
    for (const ContextReading reading : {ContextReading::number, ContextReading::weekday}) {
        const auto pieces = governing_word_pieces(reading);
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), "до"), pieces.end());
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), "з"), pieces.end());
    }
}

}  // namespace
}  // namespace kelpir
