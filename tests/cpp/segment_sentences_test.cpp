/*
 * Runs the sentence segmenter on each row of sentences.tsv and, through expect_segments, compares
 * the sentence texts with the row's expected list and checks their offsets against its input.
 */
#include "drobnyk/sentences.h"

#include <gtest/gtest.h>

#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class SentenceCases : public ::testing::TestWithParam<kelpir::testing_cases::CaseLine> {};

TEST_P(SentenceCases, GiveExpectedSentences) {
    expect_segments(GetParam(), segment_sentences(GetParam().input()));
}

INSTANTIATE_TEST_SUITE_P(File, SentenceCases, ::testing::ValuesIn(kelpir::testing_cases::load_cases("sentences.tsv")),
                         kelpir::testing_cases::case_name);

}  // namespace
}  // namespace drobnyk::testing
