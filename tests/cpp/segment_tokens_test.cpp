/*
 * Runs the token segmenter on each row of tokens.tsv and, through expect_segments, compares the
 * token texts with the row's expected list and checks their offsets against its input.
 */
#include "drobnyk/tokens.h"

#include <gtest/gtest.h>

#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class TokenCases : public ::testing::TestWithParam<kelpir::testing_cases::CaseLine> {};

TEST_P(TokenCases, GiveExpectedTokens) {
    expect_segments(GetParam(), segment_tokens(GetParam().input()));
}

INSTANTIATE_TEST_SUITE_P(File, TokenCases, ::testing::ValuesIn(kelpir::testing_cases::load_cases("tokens.tsv")),
                         kelpir::testing_cases::case_name);

}  // namespace
}  // namespace drobnyk::testing
