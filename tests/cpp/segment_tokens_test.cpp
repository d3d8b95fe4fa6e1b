#include "drobnyk/tokens.h"

#include <gtest/gtest.h>

#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class TokenCases : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(TokenCases, GiveExpectedTokens) {
    const SegmentCase& c = GetParam();
    const std::vector<Segment> tokens = segment_tokens(c.input);
    EXPECT_EQ(texts_of(tokens), c.expected) << "tokens.tsv line " << c.line << ": " << c.input;
    EXPECT_TRUE(offsets_hold(c.input, tokens));
}

INSTANTIATE_TEST_SUITE_P(File, TokenCases, ::testing::ValuesIn(read_segment_cases("tokens.tsv")));

}  // namespace
}  // namespace drobnyk::testing
