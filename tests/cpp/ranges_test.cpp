// The range passes over tables of cases, each row read under both range styles: through the pass
// itself, and through the whole normalizer with the default options and the range style set.

#include <gtest/gtest.h>

#include "case_files.h"
#include "range_styles.h"
#include "kelpir/core_options.h"
#include "kelpir/passes/ranges/ranges.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class RangeCases : public ::testing::TestWithParam<CaseLine> {};

// The pass is called directly on the row's first cell; expected(1) holds the compact reading and
// expected(2) the from-to reading.
TEST_P(RangeCases, ReadUnderBothStyles) {
    EXPECT_EQ(expand_ranges(GetParam().cells[0], RangeStyle::compact), GetParam().expected(1));
    EXPECT_EQ(expand_ranges(GetParam().cells[0], RangeStyle::from_to), GetParam().expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeCases, ::testing::ValuesIn(testing_cases::load_cases("ranges.tsv")),
                         testing_cases::case_name);

class ArticleRangeCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ArticleRangeCases, ReadUnderBothStyles) {
    EXPECT_EQ(expand_article_ranges(GetParam().cells[0], RangeStyle::compact), GetParam().expected(1));
    EXPECT_EQ(expand_article_ranges(GetParam().cells[0], RangeStyle::from_to), GetParam().expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArticleRangeCases,
                         ::testing::ValuesIn(testing_cases::load_cases("ranges_articles.tsv")),
                         testing_cases::case_name);

class RangePipelineCases : public ::testing::TestWithParam<CaseLine> {};

// Here the same rows go through the whole pipeline with the default preset and only range_style
// overridden, so the other passes act on the text too.
TEST_P(RangePipelineCases, NormalizeUnderBothStyles) {
    EXPECT_EQ(normalize_with_style(GetParam().cells[0], RangeStyle::compact), GetParam().expected(1));
    EXPECT_EQ(normalize_with_style(GetParam().cells[0], RangeStyle::from_to), GetParam().expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, RangePipelineCases,
                         ::testing::ValuesIn(testing_cases::load_cases("ranges_pipeline.tsv")),
                         testing_cases::case_name);

// Every preposition code, as the last word before the range sees it.
TEST(PrecedingPreposition, ReadsTheLastWordOnly) {
    // Only the last word of the text before the range counts, and a capital У still reads as in; a
    // "(" between the word and the range, the flag set, or empty text all give none.
    EXPECT_EQ(preceding_preposition("Перед У", " ", false), PrepositionCode::in);
    EXPECT_EQ(preceding_preposition("зросла на", " ", false), PrepositionCode::on);
    EXPECT_EQ(preceding_preposition("працює з", " ", false), PrepositionCode::since);
    EXPECT_EQ(preceding_preposition("до", "(", false), PrepositionCode::none);
    EXPECT_EQ(preceding_preposition("до", " ", true), PrepositionCode::none);
    EXPECT_EQ(preceding_preposition("", "", false), PrepositionCode::none);
}

TEST(JoinRangeEndpoints, JoinsAsTheWordInFrontAsks) {
    // Arguments are the style, the word in front, what separates it from the range, the two
    // endpoints and a flag. Compact joins with a dash and from_to writes від…до. The flag forces
    // від…до even under compact, while a word in front such as близько or із gives the dash join
    // even under from_to.
    EXPECT_EQ(join_range_endpoints(RangeStyle::compact, "", "", "п'ять", "десять", false), "п'ять–десять");
    EXPECT_EQ(join_range_endpoints(RangeStyle::from_to, "", "", "п'яти", "десяти", false), "від п'яти до десяти");
    EXPECT_EQ(join_range_endpoints(RangeStyle::compact, "", "", "п'яти", "десяти", true), "від п'яти до десяти");
    EXPECT_EQ(join_range_endpoints(RangeStyle::from_to, "близько", " ", "п'яти", "десяти", false), "п'яти–десяти");
    EXPECT_EQ(join_range_endpoints(RangeStyle::compact, "із", " ", "п'яти", "десяти", false), "п'яти–десяти");
}

}  // namespace
}  // namespace kelpir
