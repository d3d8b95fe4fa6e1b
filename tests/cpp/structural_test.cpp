#include "kelpir/passes/structural.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "kelpir/pipeline.h"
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

// Through the whole normalizer: the two passes open every call, under the caller's quote_style.
struct PipelineCase {
    std::string input;
    std::array<std::string, 4> expected;  // under keep, guillemets, straight, strip

    friend void PrintTo(const PipelineCase& c, std::ostream* os) { *os << c.input; }
};

PipelineCase same_under_every_style(std::string input, std::string expected) {
    return {std::move(input), {expected, expected, expected, expected}};
}

class StructuralSteps : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(StructuralSteps, RunUnderEveryQuoteStyle) {
    const PipelineCase& c = GetParam();
    for (std::size_t style = 0; style < kQuoteStyles.size(); ++style) {
        CoreOptions options = preset_options(Preset::default_preset);
        options.quote_style = kQuoteStyles[style];
        EXPECT_EQ(run_pipeline(c.input, options), c.expected[style])
            << c.input << " under " << option_name(kQuoteStyles[style]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StructuralSteps,
    ::testing::Values(same_under_every_style("сім`я і м`ясо", "сім'я і м'ясо"),
                      same_under_every_style("м’ясо, п\u2032ять і м\u2018ята", "м'ясо, п'ять і м'ята"),
                      same_under_every_style("І\u0308жак и\u0306де", "Їжак йде"),
                      same_under_every_style("**жирний** і `код`", "жирний і код"),
                      same_under_every_style("так , ні ?", "так, ні?"),
                      same_under_every_style("слово\u00A0\u00A0слово", "слово слово"),
                      PipelineCase{"\"слово\"", {"\"слово\"", "»слово»", "\"слово\"", "слово"}},
                      PipelineCase{"„слово“", {"„слово“", "«слово«", "\"слово\"", "слово"}},
                      PipelineCase{"«слово»", {"«слово»", "«слово»", "\"слово\"", "слово"}},
                      PipelineCase{"слово\"слово", {"слово\"слово", "слово»слово", "слово\"слово", "слово слово"}}));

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
