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

// ---- The table --------------------------------------------------------------------------------

TEST(StepTable, ListsTheSeventySevenStepsInOrder) {
    std::set<int> numbers;
    int previous = 0;
    for (const PipelineStep& step : pipeline_steps()) {
        EXPECT_FALSE(step.operation.empty()) << step.number;
        numbers.insert(step.number);
        // The no-digit branch repeats step 60 after step 64; every other row keeps the order.
        if (step.branch == StepBranch::number_block_no_digits) {
            EXPECT_EQ(step.number, 60);
            continue;
        }
        EXPECT_GE(step.number, previous) << step.operation;
        if (step.gate == as_above) {
            EXPECT_EQ(step.number, previous) << step.operation;
        }
        previous = step.number;
    }
    EXPECT_EQ(numbers.size(), 77u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 77);
}

TEST(StepTable, NumberBlockRowsAreTheirOwnBranch) {
    for (const PipelineStep& step : pipeline_steps()) {
        const bool in_block = step.number >= 40 && step.number <= 64;
        const bool block_branch = step.branch == StepBranch::number_block_digits ||
                                  step.branch == StepBranch::number_block_no_digits;
        EXPECT_EQ(in_block, block_branch) << step.number << " " << step.operation;
        EXPECT_EQ(step.branch == StepBranch::leftover_numbers, step.number == 71) << step.operation;
    }
}

// ---- Gates ------------------------------------------------------------------------------------

CoreOptions defaults() { return preset_options(Preset::default_preset); }
CoreOptions conservative() { return preset_options(Preset::conservative); }
CoreOptions dates_unchecked() {
    CoreOptions o;
    o.validate_dates = false;
    return o;
}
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
    const auto options = testing_cases::find_function(kOptionSets, c.cell("options"));
    if (options == nullptr) return ::testing::AssertionFailure() << "no option set named";
    bool open = false;
    for (const PipelineStep& step : pipeline_steps()) {
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(c.input(), options());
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

// ---- Branches ---------------------------------------------------------------------------------

std::vector<int> steps_run(std::string_view text, const CoreOptions& options = CoreOptions{}) {
    StepTrace trace;
    run_pipeline(text, options, trace);
    std::vector<int> numbers;
    for (const PipelineStep* step : trace) {
        if (numbers.empty() || numbers.back() != step->number) numbers.push_back(step->number);
    }
    return numbers;
}

bool ran(const std::vector<int>& numbers, int step) {
    return std::find(numbers.begin(), numbers.end(), step) != numbers.end();
}

TEST(Branches, TextWithoutDigitsSkipsTheDigitBranch) {
    const std::vector<int> numbers = steps_run("половина ½ і розділ IV");
    for (int step = 40; step <= 64; ++step) {
        if (step != 60) {
            EXPECT_FALSE(ran(numbers, step)) << step;
        }
    }
    EXPECT_TRUE(ran(numbers, 60));  // the no-digit branch, for the Roman numeral
    EXPECT_TRUE(ran(numbers, 65));
    EXPECT_TRUE(ran(numbers, 67));
    EXPECT_FALSE(ran(numbers, 71));
    EXPECT_FALSE(ran(steps_run("просто слова"), 60));
    EXPECT_TRUE(ran(steps_run("ХХ століття"), 60));
}

TEST(Branches, TextWithDigitsRunsTheWholeBlockOnce) {
    const std::vector<int> numbers = steps_run("число 2024");
    for (int step : {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 55, 58, 60, 64, 71}) {
        EXPECT_TRUE(ran(numbers, step)) << step;
    }
    StepTrace trace;
    run_pipeline("число 2024", CoreOptions{}, trace);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const PipelineStep* s) { return s->number == 60; }), 1);
}

// The clock time is the only number and is read at step 57: the branch still runs to its end, but
// the late steps that need a digit see none, though the text mentions money and holds "+".
TEST(Branches, DigitsReadInsideTheBlockSkipTheLateDigitSteps) {
    StepTrace trace;
    run_pipeline("о 10:30 + ≈ грн", CoreOptions{}, trace);
    std::vector<std::string_view> operations;
    std::vector<int> numbers;
    for (const PipelineStep* step : trace) {
        operations.push_back(step->operation);
        numbers.push_back(step->number);
    }
    for (int step : {57, 64, 67, 70}) EXPECT_TRUE(ran(numbers, step)) << step;
    for (int step : {65, 66, 71}) EXPECT_FALSE(ran(numbers, step)) << step;
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "read_plus_between_digits"), 0);
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "expand_symbols"), 1);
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

TEST(Calls, PresetsAndDefaultAgreeWithTheirOptions) {
    const std::string text = "  ціна $ ,  або ¥  ";
    EXPECT_EQ(normalize_default(text), run_pipeline(text, preset_options(Preset::default_preset)));
    for (Preset preset : {Preset::default_preset, Preset::tts_friendly, Preset::conservative, Preset::search_indexing}) {
        EXPECT_EQ(normalize_with_preset(text, preset), run_pipeline(text, preset_options(preset)));
    }
}

TEST(Calls, ThousandsOfMaskedSpansComeBackVerbatim) {
    std::string text;
    for (int i = 0; i < 8000; ++i) text += "[ʃ" + std::to_string(i) + "] ";
    std::string expected = text;
    expected.pop_back();
    EXPECT_EQ(normalize_default(text), expected);
}

TEST(Calls, LongBlankRunsBeforePunctuationAreRemovedToTheEnd) {
    for (const std::string& blanks : {std::string(100000, ' '), std::string(100000, '\t'), std::string(50000, ' ') + std::string(50000, '\t')}) {
        EXPECT_EQ(normalize_default("так" + blanks + "; ні" + blanks + "!"), "так; ні!");
    }
}

TEST(Calls, ConcurrentCallsAgree) {
    const std::string text = "== Заголовок ==\nФормула {\\displaystyle a , b} і [ʃ] .";
    const std::string expected = normalize_default(text);
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& result : results) {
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
    for (const std::string& text : {std::string("\xd1\x83 1 \xd1"), std::string("5 \xff кг"),
                                   std::string("\xed\xa0\x80 12:30"), std::string("1\xc0\xaf")}) {
        EXPECT_EQ(normalize_default(text), text);
        EXPECT_EQ(normalize_with_preset(text, Preset::tts_friendly), text);
    }
}

}  // namespace
}  // namespace kelpir
