#include <gtest/gtest.h>

#include "case_files.h"

#include <string>
#include <vector>

#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::RewriteCase;

// The working text with each placeholder shown as "<i>", so that cases read as text.
std::string show_placeholders(std::string text, const ProtectedSpans& spans) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::string& placeholder = spans[i].placeholder;
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), "<" + std::to_string(i) + ">");
        }
    }
    return text;
}

struct MaskingCase {
    const char* step;
    std::string (*mask)(std::string_view, ProtectedSpans&);
    std::string input;
    std::string expected;             // placeholders as <i>
    std::vector<std::string> masked;  // the entries, in order

    friend void PrintTo(const MaskingCase& c, std::ostream* os) { *os << c.step << "(" << c.input << ")"; }
};

class MaskingSteps : public ::testing::TestWithParam<MaskingCase> {};

TEST_P(MaskingSteps, MaskWhatTheyBalance) {
    const MaskingCase& c = GetParam();
    ProtectedSpans spans;
    const std::string out = c.mask(c.input, spans);
    EXPECT_EQ(show_placeholders(out, spans), c.expected);
    std::vector<std::string> masked;
    for (std::size_t i = 0; i < spans.size(); ++i) masked.push_back(spans[i].masked_text);
    EXPECT_EQ(masked, c.masked);
    EXPECT_EQ(restore_protected(out, spans), c.input);
}

constexpr auto formulas = protect_display_formulas;
constexpr auto brackets = protect_phonetic_brackets;
constexpr auto links = protect_link_targets;
constexpr auto signs = protect_ambiguous_currency_signs;

INSTANTIATE_TEST_SUITE_P(
    Table, MaskingSteps,
    ::testing::Values(
        MaskingCase{"formulas", formulas, "a {\\displaystyle x^{2}} b", "a <0> b", {"{\\displaystyle x^{2}}"}},
        // A brace after a backslash does not count.
        MaskingCase{"formulas", formulas, "{\\displaystyle \\{ x} y", "<0> y", {"{\\displaystyle \\{ x}"}},
        // The unbalanced second block ends the step: the third stays as written.
        MaskingCase{"formulas", formulas, "{\\displaystyle a} {\\displaystyle {b} {\\displaystyle c}",
                    "<0> {\\displaystyle {b} {\\displaystyle c}", {"{\\displaystyle a}"}},
        MaskingCase{"formulas", formulas, "без формул", "без формул", {}},
        // Only the span holding an IPA letter is masked.
        MaskingCase{"brackets", brackets, "[abc] і [ʃo]", "[abc] і <0>", {"[ʃo]"}},
        MaskingCase{"brackets", brackets, "[ᴀ] [ˈkʲiɪu]", "<0> <1>", {"[ᴀ]", "[ˈkʲiɪu]"}},
        // A line break inside a bracket ends the step for the rest of the text.
        MaskingCase{"brackets", brackets, "[ʃ] [a\nb] [ʒ]", "<0> [a\nb] [ʒ]", {"[ʃ]"}},
        MaskingCase{"brackets", brackets, "[ʃ", "[ʃ", {}},
        MaskingCase{"links", links, "[сайт](http://a.b/(c)) далі", "[сайт](<0>) далі", {"http://a.b/(c)"}},
        MaskingCase{"links", links, "[x]() і [y](a\\)b)", "[x](<0>) і [y](<1>)", {"", "a\\)b"}},
        MaskingCase{"links", links, "[x](a) [y](b\nc) [z](d)", "[x](<0>) [y](b\nc) [z](d)", {"a"}},
        MaskingCase{"links", links, "[x](a [y](b)", "[x](a [y](b)", {}},
        MaskingCase{"links", links, "кінець](", "кінець](", {}},
        // Every dollar sign before any yen sign.
        MaskingCase{"signs", signs, "¥5, $3 і $4", "<2>5, <0>3 і <1>4", {"$", "$", "¥"}}));

class RewriteSteps : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteSteps, GiveExpectedText) {
    EXPECT_EQ(GetParam().rewrite(GetParam().input), GetParam().expected) << GetParam().input;
}

constexpr auto greek = read_greek_letter_phrases;
constexpr auto headings = strip_heading_marks;

INSTANTIATE_TEST_SUITE_P(
    Table, RewriteSteps,
    ::testing::Values(
        RewriteCase{"greek", greek, "ρh крові", " ро аш крові"},
        RewriteCase{"greek", greek, "модель з α = 0,5", "модель з альфою, що дорівнює 0,5"},
        RewriteCase{"greek", greek, "З α = 1 і α = 2", "З альфою, що дорівнює 1 і альфа = 2"},
        RewriteCase{"greek", greek, "α=2", "α=2"},
        RewriteCase{"headings", headings, "== Історія ==", "Історія"},
        RewriteCase{"headings", headings, "  ===  Розділ 2 ===\r\nтекст\n", "Розділ 2\nтекст\n"},
        RewriteCase{"headings", headings, "====== шість ======", "шість"},
        RewriteCase{"headings", headings, "======= сім =======", "======= сім ======="},
        RewriteCase{"headings", headings, "== нерівно ===", "== нерівно ==="},
        RewriteCase{"headings", headings, "= один =", "= один ="},
        RewriteCase{"headings", headings, "======", "======"},
        RewriteCase{"headings", headings, "== ==", "== =="},
        RewriteCase{"headings", headings, "a == b", "a == b"}));

}  // namespace
}  // namespace kelpir
