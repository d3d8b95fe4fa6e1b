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

struct GateCase {
    int step;
    std::string_view operation;
    std::string text;
    CoreOptions (*options)();
    bool open;

    friend void PrintTo(const GateCase& c, std::ostream* os) {
        *os << c.step << " " << c.operation << " on \"" << c.text << "\"";
    }
};

// The gate's decision on this text; `as_above` rows take the decision of the row above.
bool gate_opens(const GateCase& c) {
    bool open = false;
    for (const PipelineStep& step : pipeline_steps()) {
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(c.text, c.options());
        if (step.number == c.step && step.operation == c.operation) return open;
    }
    ADD_FAILURE() << "no row " << c.step << " " << c.operation;
    return false;
}

class Gates : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gates, OpenOnlyForTheirTexts) { EXPECT_EQ(gate_opens(GetParam()), GetParam().open); }

INSTANTIATE_TEST_SUITE_P(
    Table, Gates,
    ::testing::Values(
        GateCase{1, "strip_reference_tails", "Текст.:12 далі", defaults, true},
        GateCase{1, "strip_reference_tails", "Текст. :12", defaults, false},
        GateCase{11, "normalize_scripture_references", "Ів 3:16", defaults, true},
        GateCase{21, "protect_invalid_numeric_dates", "31.02.2024", defaults, true},
        GateCase{21, "protect_invalid_ordinal_dates", "31.02.2024", dates_unchecked, false},
        GateCase{23, "dollar and yen signs", "$5", defaults, false},
        GateCase{23, "dollar and yen signs", "$5", ambiguous, true},
        GateCase{24, "protect_matches with the ambiguous-date pattern", "01.02.2024", ambiguous, true},
        GateCase{27, "correct_asr_vocabulary", "текст", ambiguous, true},
        GateCase{27, "correct_asr_vocabulary", "текст", defaults, false},
        GateCase{29, "replace_prefixed_currency_symbols", "JP¥ 5", defaults, true},
        GateCase{29, "replace_prefixed_currency_symbols", "5 €", defaults, false},
        GateCase{30, "heading lines", "== Історія ==", defaults, true},
        GateCase{30, "heading lines", "= Історія =", defaults, false},
        GateCase{31, "read_network_addresses", "10-20", defaults, true},
        GateCase{31, "read_network_addresses", "10.0.0.1", network_off, false},
        GateCase{32, "expand_page_references", "с. 5", defaults, true},
        GateCase{32, "expand_page_references", "с. п'ять", defaults, false},
        GateCase{33, "read_resolutions", "1080p", defaults, true},
        GateCase{33, "read_resolutions", "1080р", defaults, false},  // Cyrillic р
        GateCase{33, "read_resolution_quality", "1080p", conservative, false},
        GateCase{34, "repair_mixed_script_words", "Kиїв", defaults, true},
        GateCase{34, "repair_mixed_script_words", "Kиїв", conservative, false},
        GateCase{35, "read_web_addresses", "пишіть @автор", defaults, true},
        GateCase{35, "read_web_addresses", "#тег", defaults, true},
        GateCase{35, "read_web_addresses", "site.com", defaults, true},
        GateCase{35, "read_web_addresses", "сайт.укр", defaults, true},
        GateCase{35, "read_web_addresses", "Кінець. Початок", defaults, false},
        GateCase{36, "expand_quarters", "II кв.", defaults, true},
        GateCase{36, "expand_quarters", "у третьому кварталі", defaults, true},
        GateCase{36, "expand_quarters", "XIV", defaults, true},
        GateCase{36, "expand_quarters", "кварта", defaults, false},
        GateCase{37, "expand_address_abbreviations", "вул. Хрещатик", defaults, true},
        GateCase{39, "normalize_crypto_and_pairs", "1 ETH", defaults, true},
        GateCase{39, "normalize_crypto_and_pairs", "ETHER", defaults, false},
        GateCase{40, "normalize_currency", "USD 1,234.56", defaults, true},
        GateCase{40, "normalize_currency", "USD 1234.56", defaults, false},
        GateCase{51, "expand_temperatures", "5 K", defaults, true},
        GateCase{51, "expand_temperatures", "5 К", defaults, true},
        GateCase{51, "expand_temperatures", "5 \u212A", defaults, true},
        GateCase{51, "expand_temperatures", "3 рази", defaults, true},
        GateCase{51, "expand_temperatures", "5 кг", defaults, false},
        GateCase{53, "expand_percentages", "5 %", defaults, true},
        GateCase{54, "read_prepositional_scale_amounts", "5 тис.", defaults, true},
        GateCase{56, "expand_section_references", "розділ IV", defaults, true},
        GateCase{56, "expand_section_references", "розділ чотири", defaults, false},
        GateCase{57, "expand_clock_times", "о 10:30", defaults, true},
        GateCase{57, "expand_clock_times", "10—12", defaults, true},
        GateCase{59, "read_number_hyphen_compounds", "5-річний", defaults, true},
        GateCase{59, "read_number_hyphen_compounds", "10:30", defaults, false},
        GateCase{61, "expand_fractions", "1/2", defaults, true},
        GateCase{61, "expand_fractions", "⅞", defaults, true},
        GateCase{62, "normalize_scaled_currency", "5 млн $", defaults, true},
        GateCase{62, "normalize_scaled_currency", "5 млн", defaults, false},
        GateCase{65, "expand_fractions", "половина ½", defaults, true},
        GateCase{65, "expand_fractions", "1½", defaults, false},
        GateCase{66, "normalize_currency", "1 гривень", defaults, true},
        GateCase{66, "read_comma_amounts", "гривень", defaults, false},
        GateCase{68, "expand_acronym_matches", "ЗСУ", conservative, false},
        GateCase{69, "spell_acronyms", "ЗСУ", defaults, true},
        GateCase{70, "read_plus_between_digits", "2+2", defaults, true},
        GateCase{70, "read_plus_between_digits", "2+2", conservative, false},
        GateCase{70, "read_plus_between_digits", "а+б", defaults, false},
        GateCase{70, "expand_symbols", "5 °C", defaults, true},
        GateCase{70, "expand_symbols", "5 °C", conservative, false},
        GateCase{71, "expand_dotted_numbers", "1.2.3", defaults, true},
        GateCase{71, "read_decimals", "2,5", defaults, true},
        GateCase{71, "read_decimals", "25", defaults, false},
        // Every sign the rule reads as a minus opens its gate, the dashes included.
        GateCase{71, "read_leading_minus", "-3", defaults, true},
        GateCase{71, "read_leading_minus", "\u22123", defaults, true},
        GateCase{71, "read_leading_minus", "–3", defaults, true},
        GateCase{71, "read_leading_minus", "—3", defaults, true},
        GateCase{71, "read_leading_minus", "3", defaults, false},
        GateCase{72, "read_alphanumeric_tokens", "A4", defaults, true},
        GateCase{72, "read_alphanumeric_tokens", "A", defaults, false},
        GateCase{73, "read_latin_words", "Google", defaults, true},
        GateCase{73, "read_latin_words", "Google", conservative, false},
        GateCase{74, "transliterate_latin_text", "", conservative, false}));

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

// The option sets that the rows of pipeline_calls.tsv name.
const testing_cases::NamedFunction<CoreOptions (*)()> kOptionSets[] = {{"defaults", defaults}, {"ambiguous", ambiguous}};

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
