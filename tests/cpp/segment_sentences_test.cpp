#include "drobnyk/sentences.h"

#include <gtest/gtest.h>

#include "case_files.h"
#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class SentenceCases : public ::testing::TestWithParam<kelpir::testing_cases::CaseLine> {};

TEST_P(SentenceCases, GiveExpectedSentences) {
    const kelpir::testing_cases::CaseLine& c = GetParam();
    const std::vector<Segment> sentences = segment_sentences(c.input());
    EXPECT_EQ(texts_of(sentences), kelpir::testing_cases::split_list(c.expected()));
    EXPECT_TRUE(offsets_hold(c.input(), sentences));
}

INSTANTIATE_TEST_SUITE_P(File, SentenceCases, ::testing::ValuesIn(kelpir::testing_cases::load_cases("sentences.tsv")),
                         kelpir::testing_cases::case_name);

}  // namespace
}  // namespace drobnyk::testing
