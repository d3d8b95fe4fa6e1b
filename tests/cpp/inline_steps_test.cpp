/*
 * Drives the inline masking and rewriting steps from table files. Each masking row names a step,
 * and the test checks three things: the masked text with placeholders shown as "<i>", the list of
 * masked pieces, and that restore_protected gives back the input exactly. Rewriting rows go
 * through expect_rule_case. A step is looked up by the name in its row, so a row naming an unknown
 * step fails rather than being skipped.
 */
#include <gtest/gtest.h>

#include "case_files.h"

#include <string>
#include <vector>

#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

// The working text with each placeholder shown as "<i>", so that cases read as text.
std::string show_placeholders(std::string text, const ProtectedSpans& spans) {
    // The index i follows the order of spans, so "<0>" marks the first span recorded; every
    // occurrence of a placeholder is replaced.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::string& placeholder = spans[i].placeholder;
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), "<" + std::to_string(i) + ">");
        }
    }
    return text;
}

using testing_cases::CaseLine;

// The masking steps that the rows of inline_masking_steps.tsv name.
const testing_cases::NamedFunction<std::string (*)(std::string_view, ProtectedSpans&)> kMaskingSteps[] = {
    {"formulas", protect_display_formulas},
    {"brackets", protect_phonetic_brackets},
    {"links", protect_link_targets},
    {"signs", protect_ambiguous_currency_signs},
};

class MaskingSteps : public ::testing::TestWithParam<CaseLine> {};

TEST_P(MaskingSteps, MaskWhatTheyBalance) {
    const CaseLine& c = GetParam();
    const auto mask = testing_cases::find_function(kMaskingSteps, c.cell("step"));
    // find_function gives null when the row's step name is not in kMaskingSteps.
    ASSERT_NE(mask, nullptr) << "no step named in " << c.file << ":" << c.line;
    ProtectedSpans spans;
    const std::string out = mask(c.input(), spans);
    // Cell 2 holds the masked text and cell 3 the masked pieces, which split_list turns into a
    // list to compare in order.
    EXPECT_EQ(show_placeholders(out, spans), c.expected(2));
    std::vector<std::string> masked;
    for (std::size_t i = 0; i < spans.size(); ++i) masked.push_back(spans[i].masked_text);
    EXPECT_EQ(masked, testing_cases::split_list(c.expected(3)));
    // Restoring must reproduce the input byte for byte, so masking can lose nothing.
    EXPECT_EQ(restore_protected(out, spans), c.input());
}

INSTANTIATE_TEST_SUITE_P(Table, MaskingSteps,
                         ::testing::ValuesIn(testing_cases::load_cases("inline_masking_steps.tsv")),
                         testing_cases::case_name);

// The rewriting steps that the rows of inline_steps.tsv name.
const testing_cases::NamedFunction<testing_cases::Rewrite> kRewriteSteps[] = {
    {"greek", read_greek_letter_phrases},
    {"headings", strip_heading_marks},
};

class RewriteSteps : public ::testing::TestWithParam<CaseLine> {};

TEST_P(RewriteSteps, GiveExpectedText) {
    // Looks up the row's named step in kRewriteSteps and compares its output with the expected
    // text.
    testing_cases::expect_rule_case(kRewriteSteps, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, RewriteSteps, ::testing::ValuesIn(testing_cases::load_cases("inline_steps.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
