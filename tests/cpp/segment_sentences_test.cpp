#include "drobnyk/sentences.h"

#include <gtest/gtest.h>

#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

class SentenceCases : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SentenceCases, GiveExpectedSentences) {
    const SegmentCase& c = GetParam();
    const std::vector<Segment> sentences = segment_sentences(c.input);
    EXPECT_EQ(texts_of(sentences), c.expected) << "sentences.tsv line " << c.line << ": " << c.input;
    EXPECT_TRUE(offsets_hold(c.input, sentences));
}

INSTANTIATE_TEST_SUITE_P(File, SentenceCases, ::testing::ValuesIn(read_segment_cases("sentences.tsv")));

}  // namespace
}  // namespace drobnyk::testing
