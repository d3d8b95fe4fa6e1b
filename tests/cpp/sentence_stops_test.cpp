// Whether an abbreviation's stop also ends the sentence, through the whole normalizer: the rows
// of sentence_stops.tsv.

#include <gtest/gtest.h>

#include "case_files.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

class SentenceStops : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(SentenceStops, KeepTheStopOnlyWhereTheSentenceEnds) {
    EXPECT_EQ(normalize_default(GetParam().input()), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, SentenceStops, ::testing::ValuesIn(testing_cases::load_cases("sentence_stops.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
