// The case-file reader itself: its one set of escapes, and the faults it refuses.

#include "case_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelpir::testing_cases {
namespace {

TEST(CaseFileEscapes, StandForTheirCharacters) {
    EXPECT_EQ(unescape_cell(R"(a\tb\nc\\d)"), std::optional<std::string>("a\tb\nc\\d"));
    EXPECT_EQ(unescape_cell(R"(\u00A0\u0456)"), std::optional<std::string>("\u00A0\u0456"));
    EXPECT_EQ(unescape_cell(R"(\u{D}\u{1F600}x)"), std::optional<std::string>("\r\U0001F600x"));
    EXPECT_EQ(unescape_cell("без escapes"), std::optional<std::string>("без escapes"));
}

TEST(CaseFileEscapes, RefuseAnythingElse) {
    for (const char* cell : {R"(\d)", R"(\|)", R"(a\)", R"(\u12)", R"(\u12G4)", R"(\u{})", R"(\u{110000})", R"(\u{41)"}) {
        EXPECT_EQ(unescape_cell(cell), std::nullopt) << cell;
    }
}

// " | x" yields an empty first item because the separator sits at offset 0.
TEST(CaseFiles, ListCellsSplitAtTheSeparator) {
    EXPECT_EQ(split_list(""), std::vector<std::string>{});
    EXPECT_EQ(split_list("a | b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(split_list(" | x"), (std::vector<std::string>{"", "x"}));
}

TEST(CaseFiles, AMissingFileIsACaseThatFails) {
    const std::vector<CaseLine> cases = load_cases("no_such_file.tsv");
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_NE(cases[0].input().find("missing case file"), std::string::npos);
}

// This relies on dates_pipeline.tsv naming an "options" and an "expected" column, with "expected"
// third, and on its first case following a header or comment line.
TEST(CaseFiles, RowsKnowTheirColumnsAndLines) {
    const std::vector<CaseLine> cases = load_cases("dates_pipeline.tsv");
    ASSERT_FALSE(cases.empty());
    ASSERT_NE(cases[0].cell("options"), nullptr);
    EXPECT_EQ(*cases[0].cell("expected"), cases[0].expected(2));
    EXPECT_EQ(cases[0].cell("no such column"), nullptr);
    EXPECT_GT(cases[0].line, 1);
}

}  // namespace
}  // namespace kelpir::testing_cases
