#include "drobnyk/tokens.h"

#include <gtest/gtest.h>

#include "case_files.h"
#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class TokenCases : public ::testing::TestWithParam<kelpir::testing_cases::CaseLine> {};

TEST_P(TokenCases, GiveExpectedTokens) {
    const kelpir::testing_cases::CaseLine& c = GetParam();
    const std::vector<Segment> tokens = segment_tokens(c.input());
    EXPECT_EQ(texts_of(tokens), kelpir::testing_cases::split_list(c.expected()));
    EXPECT_TRUE(offsets_hold(c.input(), tokens));
}

INSTANTIATE_TEST_SUITE_P(File, TokenCases, ::testing::ValuesIn(kelpir::testing_cases::load_cases("tokens.tsv")),
                         kelpir::testing_cases::case_name);

}  // namespace
}  // namespace drobnyk::testing
