/*
 * Tests the normalization driver from outside: which step gates open for which texts under named
 * option sets, what a step trace records, whole calls checked against case tables, odd and very
 * long texts, concurrent calls and invalid UTF-8. A table row names its option set, and the name
 * is looked up in kOptionSets, so each row picks its own CoreOptions. Traces come from the
 * three-argument run_pipeline and hold one entry for each step that changed the text. Several
 * tests call normalize_default from more than one thread at once and compare the results with a
 * single-threaded call.
 */
#include "kelpir/pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kelpir/text.h"
#include "case_files.h"

namespace kelpir {
namespace {

// ---- Gates ------------------------------------------------------------------------------------

CoreOptions defaults() { return preset_options(Preset::default_preset); }
CoreOptions conservative() { return preset_options(Preset::conservative); }
// Built from a default-constructed CoreOptions rather than from a preset, so only validate_dates
// is set by hand.
CoreOptions dates_unchecked() {
    CoreOptions o;
    o.validate_dates = false;
    return o;
}
// Also default-constructed, with both symbol and date policies set to keep ambiguous forms and
// input tolerance set to asr.
CoreOptions ambiguous() {
    CoreOptions o;
    o.currency_symbol_policy = CurrencySymbolPolicy::preserve_ambiguous;
    o.numeric_date_order = NumericDateOrder::preserve_ambiguous;
    o.input_tolerance = InputTolerance::asr;
    return o;
}
CoreOptions network_off() {
    CoreOptions o;
    o.normalize_network_addresses = false;
    return o;
}

// The option sets that the rows of the case files name.
const testing_cases::NamedFunction<CoreOptions (*)()> kOptionSets[] = {
    {"defaults", defaults},   {"conservative", conservative}, {"dates_unchecked", dates_unchecked},
    {"ambiguous", ambiguous}, {"network_off", network_off},
};

// The gate's decision on the row's text; `as_above` rows take the decision of the row above.
::testing::AssertionResult gate_opens(const testing_cases::CaseLine& c) {
    // A row naming no known option set fails here rather than being read with some fallback
    // options.
    const auto options = testing_cases::find_function(kOptionSets, c.cell("options"));
    if (options == nullptr) return ::testing::AssertionFailure() << "no option set named";
    // Starts shut, so an as_above step with no gated step before it counts as shut.
    bool open = false;
    for (const PipelineStep& step : pipeline_steps()) {
        // Each gate is asked about the row's own input, not about the text that earlier steps
        // would have produced; a null gate always opens.
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(c.input(), options());
        // A step is found by its number, written as decimal text, together with its operation
        // name; the walk stops at the first such step.
        if (std::to_string(step.number) == *c.cell("step") && step.operation == *c.cell("operation")) {
            if (open == (*c.cell("opens") == "yes")) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the gate " << (open ? "opens" : "stays shut");
        }
    }
    return ::testing::AssertionFailure() << "no row " << *c.cell("step") << " " << *c.cell("operation");
}

class Gates : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(Gates, OpenOnlyForTheirTexts) { EXPECT_TRUE(gate_opens(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Table, Gates, ::testing::ValuesIn(testing_cases::load_cases("pipeline_gates.tsv")),
                         testing_cases::case_name);

// ---- The trace ---------------------------------------------------------------------------------

std::string traced(std::string_view text, StepTrace& trace) { return run_pipeline(text, default_options(), trace); }

// Each step that changed the text, with the rule that did it; the steps that left it are absent.
TEST(Trace, RecordsTheStepsAndRulesThatChangedTheText) {
    StepTrace trace;
    // Only the counted-noun reading changes this text, so exactly one step is recorded.
    EXPECT_EQ(traced("понад 21 заявка", trace), "понад двадцять одну заявку");
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].step->operation, "read_over_counted_noun");
    EXPECT_EQ(trace[0].before, "понад 21 заявка");
    EXPECT_EQ(trace[0].after, "понад двадцять одну заявку");
    ASSERT_FALSE(trace[0].rules.empty());
    // The last rule of that step is checked, the one whose result is the step's final text.
    const RuleChange& rule = trace[0].rules.back();
    EXPECT_NE(rule.function.find("read_over_counted_noun"), std::string::npos) << rule.function;
    EXPECT_NE(rule.file.find("counted_nouns.cpp"), std::string::npos) << rule.file;
    EXPECT_EQ(rule.matched, "понад 21 заявка");
    EXPECT_EQ(rule.replacement, "понад двадцять одну заявку");

    // The trace is reused, so it is cleared first; a text with nothing to read leaves it empty.
    trace.clear();
    EXPECT_EQ(traced("просто слова", trace), "просто слова");
    EXPECT_TRUE(trace.empty());
}

// A step that masks a span says what it masked; the last step puts it back.
TEST(Trace, NamesTheSpansAStepMasked) {
    StepTrace trace;
    EXPECT_EQ(traced("код `x = 5` тут", trace), "код `x = 5` тут");
    // Two entries: the step that masked the code span, and the last step, which puts it back and
    // masks nothing.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].masked, std::vector<std::string>{"`x = 5`"});
    EXPECT_EQ(trace[0].after, "код " + placeholder_for(trace[0].first_masked) + " тут");
    EXPECT_TRUE(trace[1].masked.empty());
    EXPECT_EQ(trace[1].after, "код `x = 5` тут");
}

// Tracing changes no output, and a trace holds only its own thread's rules while other threads
// normalize untraced.
TEST(Trace, ChangesNothingAndStaysOnItsThread) {
    // For every row of the call table, tracing must not change the output.
    for (const testing_cases::CaseLine& c : testing_cases::load_cases("pipeline_calls.tsv")) {
        const auto options = testing_cases::find_function(kOptionSets, c.cell("options"));
        ASSERT_NE(options, nullptr);
        StepTrace trace;
        EXPECT_EQ(run_pipeline(c.input(), options(), trace), run_pipeline(c.input(), options())) << c.input();
    }
    // The other thread runs untraced with a different text while this thread traces its own runs.
    std::thread other([] {
        for (int i = 0; i < 50; ++i) normalize_default("Тиск 120/80 мм рт. ст.");
    });
    for (int i = 0; i < 50; ++i) {
        StepTrace trace;
        traced("понад 21 заявка", trace);
        // The traced text is expected to fire no rule from a file whose path holds "temperatures",
        // so any such rule could only have come from the other thread.
        for (const StepChange& change : trace) {
            for (const RuleChange& rule : change.rules) EXPECT_EQ(rule.file.find("temperatures"), std::string::npos);
        }
    }
    // Joining before the test returns is required: destroying a joinable std::thread terminates
    // the program.
    other.join();
}

// ---- Whole calls ----------------------------------------------------------------------------
// Texts the later passes leave alone, so that the driver's own work shows.

class Calls : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(Calls, GiveExpectedText) {
    const testing_cases::CaseLine& c = GetParam();
    const auto options = testing_cases::find_function(kOptionSets, c.cell("options"));
    ASSERT_NE(options, nullptr) << "no option set named in " << c.file << ":" << c.line;
    EXPECT_EQ(run_pipeline(c.input(), options()), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Table, Calls, ::testing::ValuesIn(testing_cases::load_cases("pipeline_calls.tsv")),
                         testing_cases::case_name);

// Odd texts, and texts long in one shape, come back read where there is something to read.
std::string repeated(std::string_view piece, int times) {
    // An empty piece or a count of zero or less gives an empty string.
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct OddText {
    std::string input;
    std::string expected;
};

class OddTexts : public ::testing::TestWithParam<OddText> {};

TEST_P(OddTexts, AreReadOrKept) { EXPECT_EQ(normalize_default(GetParam().input), GetParam().expected); }

// The NUL case appends '\0' to a std::string, because a literal converted through const char*
// would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, OddTexts,
    ::testing::Values(OddText{"$", "$"}, OddText{"₿", "біткоїн"}, OddText{"(грн)", "(грн)"},
                      OddText{"$$$ €€€ 12 $", "$$$ €€€ дванадцять доларів"},
                      OddText{std::string(1000, '-'), std::string(1000, '-')},
                      OddText{"x" + std::string(500, '1'), "ікс" + repeated(" один", 500)},
                      // A NUL byte stays where it stands.
                      OddText{std::string("ЗСУ") + '\0' + "ПДВ", std::string("Збройні сили України") + '\0' + "пе де ве"}));

// normalize_default must equal the default preset's options, and each named preset must equal
// run_pipeline with that preset's options.
TEST(Calls, PresetsAndDefaultAgreeWithTheirOptions) {
    const std::string text = "  ціна $ ,  або ¥  ";
    EXPECT_EQ(normalize_default(text), run_pipeline(text, preset_options(Preset::default_preset)));
    for (Preset preset : {Preset::default_preset, Preset::tts_friendly, Preset::conservative, Preset::search_indexing}) {
        EXPECT_EQ(normalize_with_preset(text, preset), run_pipeline(text, preset_options(preset)));
    }
}

TEST(Calls, ThousandsOfMaskedSpansComeBackVerbatim) {
    std::string text;
    // 8000 spans go past the 6144 entries whose placeholders take one marker, so longer
    // placeholders are exercised as well.
    for (int i = 0; i < 8000; ++i) text += "[ʃ" + std::to_string(i) + "] ";
    std::string expected = text;
    // The expected result is the input without its final trailing space.
    expected.pop_back();
    EXPECT_EQ(normalize_default(text), expected);
}

TEST(Calls, LongBlankRunsBeforePunctuationAreRemovedToTheEnd) {
    // Three run shapes are tried: spaces only, tabs only, and spaces followed by tabs.
    for (const std::string& blanks : {std::string(100000, ' '), std::string(100000, '\t'), std::string(50000, ' ') + std::string(50000, '\t')}) {
        EXPECT_EQ(normalize_default("так" + blanks + "; ні" + blanks + "!"), "так; ні!");
    }
}

TEST(Calls, ConcurrentCallsAgree) {
    const std::string text = "== Заголовок ==\nФормула {\\displaystyle a , b} і [ʃ] .";
    // The expected text comes from one single-threaded call before any thread starts.
    const std::string expected = normalize_default(text);
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& result : results) {
        // Each thread writes only its own slot in results and only reads text, so no two threads
        // write the same string.
        threads.emplace_back([&text, &result] {
            for (int i = 0; i < 50; ++i) result = normalize_default(text);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::string& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace kelpir

namespace kelpir {
namespace {

// The core is usable without the Python boundary, which guarantees UTF-8: bytes that are not
// valid UTF-8 come back unchanged instead of reaching the passes.
TEST(PipelineInput, InvalidUtf8ComesBackUnchanged) {
    // Each input mixes bytes that are not valid UTF-8 with digits or a time that would otherwise
    // be read, so an unchanged result shows that no pass touched it.
    for (const std::string& text : {std::string("\xd1\x83 1 \xd1"), std::string("5 \xff кг"),
                                   std::string("\xed\xa0\x80 12:30"), std::string("1\xc0\xaf")}) {
        EXPECT_EQ(normalize_default(text), text);
        EXPECT_EQ(normalize_with_preset(text, Preset::tts_friendly), text);
    }
}

}  // namespace
}  // namespace kelpir
