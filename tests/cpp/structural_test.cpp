/*
 * Checks the two structural passes, normalize_characters and normalize_spacing, against case files
 * and table rows, and checks drop_double_runs on its own. A pass returns an empty optional when
 * the text needs no change, so each check pairs the text it gives with whether it gave one at all.
 * Character normalization runs under all four quote styles, and their order in kQuoteStyles
 * decides which expected column or array slot each style reads. Spacing is also checked in its
 * owned form, after very long runs of blanks, and as part of the whole default pipeline.
 */
#include "kelpir/passes/structural.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "case_files.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Tests index the expected cells and PipelineCase::expected by position in this array, so
// reordering it would pair the styles with the wrong texts.
constexpr std::array<QuoteStyle, 4> kQuoteStyles{QuoteStyle::keep, QuoteStyle::guillemets, QuoteStyle::straight,
                                                 QuoteStyle::strip};

using testing_cases::case_name;
using testing_cases::CaseLine;
using testing_cases::load_cases;

// A pass gives the expected text, and gives nothing exactly when the text needs no change.
void expect_pass_result(const std::optional<std::string>& result, const std::string& input,
                        const std::string& expected) {
    // An empty result stands for the unchanged input, so value_or lets both kinds of result be
    // compared with the expected text.
    EXPECT_EQ(result.value_or(input), expected);
    EXPECT_EQ(result.has_value(), expected != input) << "a result exactly when the text changes";
}

class NormalizeCharacters : public ::testing::TestWithParam<CaseLine> {};

TEST_P(NormalizeCharacters, UnderEveryQuoteStyle) {
    const CaseLine& c = GetParam();
    // A row has either two cells or five: the input, then its expected text or texts.
    ASSERT_TRUE(c.cells.size() == 2 || c.cells.size() == 5) << c.file << ":" << c.line;
    for (std::size_t style = 0; style < kQuoteStyles.size(); ++style) {
        SCOPED_TRACE(cat(c.file, ":", std::to_string(c.line), " quote_style ", option_name(kQuoteStyles[style])));
        // Expected texts start at cell 1, so keep, at index 0, reads cell 1, and strip, at index
        // 3, reads cell 4.
        expect_pass_result(normalize_characters(c.cells[0], kQuoteStyles[style]), c.cells[0], c.expected(1 + style));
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
    // The owned form always returns text, changed or not, so it is compared directly.
    EXPECT_EQ(normalize_spacing_owned(c.cells[0]), c.cells[1]) << "the text handed over";
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeSpacing, ::testing::ValuesIn(load_cases("structural_spacing.tsv")),
                         case_name);

// Runs of blanks longer than a search window, with no punctuation after them, must not stop the
// scan before the spaces that do stand before punctuation further on.
struct LongRunCase {
    std::string input;
    std::string expected;

    friend void PrintTo(const LongRunCase& c, std::ostream* os) {
        *os << c.input.size() << " bytes ending in " << c.input.substr(c.input.find_last_of(" \t") + 1);
    }
};

// The same 100000 blanks open both the input and the expected text, so only the tail may change:
// "x , y" must come out as "x, y" after them.
LongRunCase after_blanks(char blank, std::string tail, std::string expected_tail) {
    const std::string run(100000, blank);
    return {run + tail, run + expected_tail};
}

class SpacingAfterLongRuns : public ::testing::TestWithParam<LongRunCase> {};

TEST_P(SpacingAfterLongRuns, StillReachTheEnd) {
    const LongRunCase& c = GetParam();
    EXPECT_EQ(normalize_spacing(c.input).value_or(c.input), c.expected);
    EXPECT_EQ(normalize_spacing_owned(c.input), c.expected);
}

// The last two rows put the run between words: there the whole run must vanish before the slash,
// and shrink to one space before the multiplication sign.
INSTANTIATE_TEST_SUITE_P(Table, SpacingAfterLongRuns,
                         ::testing::Values(after_blanks(' ', "x , y", "x, y"), after_blanks('\t', "a ; b", "a; b"),
                                           after_blanks(' ', "ціна .5", "ціна.5"),
                                           LongRunCase{"км" + std::string(100000, ' ') + "/ год", "км/год"},
                                           LongRunCase{"3" + std::string(100000, ' ') + "х 4 і 5 х 6",
                                                       "3 × 4 і 5 × 6"}));

// An empty input must give no result under every quote style, not only under the default one.
TEST(StructuralPasses, EmptyTextNeedsNoChange) {
    for (const QuoteStyle style : kQuoteStyles) EXPECT_FALSE(normalize_characters("", style).has_value());
    EXPECT_FALSE(normalize_spacing("").has_value());
}

// Through the whole normalizer: the two passes open every call, under the caller's quote_style.
// One backtick a line: two would enclose an inline code span, which the masking keeps verbatim.
struct PipelineCase {
    std::string input;
    std::array<std::string, 4> expected;  // under keep, guillemets, straight, strip

    friend void PrintTo(const PipelineCase& c, std::ostream* os) { *os << c.input; }
};

// Fills all four slots of expected with one text, for inputs that no quote style treats
// differently.
PipelineCase same_under_every_style(std::string input, std::string expected) {
    return {std::move(input), {expected, expected, expected, expected}};
}

class StructuralSteps : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(StructuralSteps, RunUnderEveryQuoteStyle) {
    const PipelineCase& c = GetParam();
    for (std::size_t style = 0; style < kQuoteStyles.size(); ++style) {
        // Everything but the quote style comes from the default preset, so each expected text is
        // the output of the whole default pipeline.
        CoreOptions options = preset_options(Preset::default_preset);
        options.quote_style = kQuoteStyles[style];
        EXPECT_EQ(run_pipeline(c.input, options), c.expected[style])
            << c.input << " under " << option_name(kQuoteStyles[style]);
    }
}

// The quote rows show strip dropping the marks, and leaving a space where a mark stood between two
// words.
INSTANTIATE_TEST_SUITE_P(
    Table, StructuralSteps,
    ::testing::Values(same_under_every_style("сім`я і м’ясо", "сім'я і м'ясо"),
                      same_under_every_style("м’ясо, п\u2032ять і м\u2018ята", "м'ясо, п'ять і м'ята"),
                      same_under_every_style("І\u0308жак и\u0306де", "Їжак йде"),
                      same_under_every_style("**жирний** і __курсив__", "жирний і курсив"),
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

// Only runs of exactly two markers are dropped: a single marker and runs of three or four stay,
// and in "**__**" with '_' only the middle pair goes.
INSTANTIATE_TEST_SUITE_P(Table, DropDoubleRuns,
                         ::testing::Values(DoubleRunCase{"**x** *y* ***", '*', "x *y* ***"},
                                           DoubleRunCase{"__", '_', ""}, DoubleRunCase{"a_b____c", '_', "a_b____c"},
                                           DoubleRunCase{"**__**", '_', "****"}, DoubleRunCase{"", '*', ""}));

}  // namespace
}  // namespace kelpir
