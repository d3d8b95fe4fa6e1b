#include "kelpir/passes/structural.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::array<QuoteStyle, 4> kQuoteStyles{QuoteStyle::keep, QuoteStyle::guillemets, QuoteStyle::straight,
                                                 QuoteStyle::strip};

// Case files write invisible and look-alike characters as \uXXXX, a TAB as \t, a line break as \n.
std::string unescape(std::string_view cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out.push_back(cell[i]);
            continue;
        }
        const char kind = cell[++i];
        if (kind == 'u' && i + 4 < cell.size()) {
            append_utf8(out, static_cast<char32_t>(std::stoul(std::string(cell.substr(i + 1, 4)), nullptr, 16)));
            i += 4;
        } else {
            out.push_back(kind == 't' ? '\t' : kind == 'n' ? '\n' : kind);
        }
    }
    return out;
}

struct CaseLine {
    std::string file;
    int line = 0;
    std::vector<std::string> cells;  // the input, then one or more expected texts

    friend void PrintTo(const CaseLine& c, std::ostream* os) { *os << c.file << ":" << c.line << " " << c.cells[0]; }
};

std::vector<CaseLine> load_cases(const std::string& name) {
    std::ifstream file(std::string(MORVANE_CASES_DIR) + "/" + name);
    std::vector<CaseLine> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        CaseLine c{name, number, {}};
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            c.cells.push_back(unescape(std::string_view(line).substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

std::string case_name(const ::testing::TestParamInfo<CaseLine>& info) {
    return "line_" + std::to_string(info.param.line);
}

// A pass gives the expected text, and gives nothing exactly when the text needs no change.
void expect_pass_result(const std::optional<std::string>& result, const std::string& input,
                        const std::string& expected) {
    EXPECT_EQ(result.value_or(input), expected);
    EXPECT_EQ(result.has_value(), expected != input) << "a result exactly when the text changes";
}

class NormalizeCharacters : public ::testing::TestWithParam<CaseLine> {};

TEST_P(NormalizeCharacters, UnderEveryQuoteStyle) {
    const CaseLine& c = GetParam();
    ASSERT_TRUE(c.cells.size() == 2 || c.cells.size() == 5) << c.file << ":" << c.line;
    for (std::size_t style = 0; style < kQuoteStyles.size(); ++style) {
        SCOPED_TRACE(cat(c.file, ":", std::to_string(c.line), " quote_style ", option_name(kQuoteStyles[style])));
        const std::string& expected = c.cells.size() == 2 ? c.cells[1] : c.cells[1 + style];
        expect_pass_result(normalize_characters(c.cells[0], kQuoteStyles[style]), c.cells[0], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeCharacters, ::testing::ValuesIn(load_cases("structural_characters.tsv")),
                         case_name);

class NormalizeSpacing : public ::testing::TestWithParam<CaseLine> {};

TEST_P(NormalizeSpacing, GivesExpectedText) {
    const CaseLine& c = GetParam();
    ASSERT_EQ(c.cells.size(), 2u) << c.file << ":" << c.line;
    SCOPED_TRACE(cat(c.file, ":", std::to_string(c.line)));
    expect_pass_result(normalize_spacing(c.cells[0]), c.cells[0], c.cells[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeSpacing, ::testing::ValuesIn(load_cases("structural_spacing.tsv")),
                         case_name);

TEST(StructuralPasses, EmptyTextNeedsNoChange) {
    for (const QuoteStyle style : kQuoteStyles) EXPECT_FALSE(normalize_characters("", style).has_value());
    EXPECT_FALSE(normalize_spacing("").has_value());
}

struct DoubleRunCase {
    std::string input;
    char marker;
    std::string expected;

    friend void PrintTo(const DoubleRunCase& c, std::ostream* os) { *os << c.input << " without " << c.marker; }
};

class DropDoubleRuns : public ::testing::TestWithParam<DoubleRunCase> {};

TEST_P(DropDoubleRuns, KeepsRunsOfOtherLengths) {
    const DoubleRunCase& c = GetParam();
    EXPECT_EQ(drop_double_runs(c.input, c.marker), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DropDoubleRuns,
                         ::testing::Values(DoubleRunCase{"**x** *y* ***", '*', "x *y* ***"},
                                           DoubleRunCase{"__", '_', ""}, DoubleRunCase{"a_b____c", '_', "a_b____c"},
                                           DoubleRunCase{"**__**", '_', "****"}, DoubleRunCase{"", '*', ""}));

}  // namespace
}  // namespace kelpir
