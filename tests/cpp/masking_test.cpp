#include "kelpir/masking/masking.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kelpir/pipeline.h"
#include "case_files.h"
#include "masking_phase.h"

namespace kelpir {
namespace {

constexpr std::string_view kOpenMark = "⟦";
constexpr std::string_view kCloseMark = "⟧";

// ---- The masking phase as the step table runs it ----------------------------------------------

using testing_masks::kLastMaskingStep;
using testing_masks::run_masking_phase;

void replace_every(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The working text with every placeholder shown as ⟦masked text⟧; later entries first, so that
// a span masked around an earlier one shows it nested.
std::string show_masked(std::string text, const ProtectedSpans& spans) {
    for (std::size_t i = spans.size(); i-- > 0;) {
        replace_every(text, spans[i].placeholder, cat(kOpenMark, spans[i].masked_text, kCloseMark));
    }
    return text;
}

std::string without_marks(std::string text) {
    replace_every(text, kOpenMark, "");
    replace_every(text, kCloseMark, "");
    return text;
}

// The outermost masked spans of an expected text, as they must come out of the pipeline.
std::vector<std::string> outer_spans(std::string_view shown) {
    std::vector<std::string> spans;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown.substr(i).starts_with(kOpenMark)) {
            if (depth++ == 0) start = i;
        } else if (shown.substr(i).starts_with(kCloseMark) && --depth == 0) {
            spans.push_back(without_marks(std::string(shown.substr(start, i + kCloseMark.size() - start))));
        }
    }
    return spans;
}

// ---- Cases from tests/cases/masking.tsv ---------------------------------------------------------

using testing_cases::CaseLine;

// The expected text is the working text after the masking steps, each masked span shown as ⟦text⟧.
class MaskingPhase : public ::testing::TestWithParam<CaseLine> {};

TEST_P(MaskingPhase, MasksExactlyTheInvalidAndTheVerbatim) {
    const CaseLine& c = GetParam();
    ProtectedSpans spans;
    const std::string masked = run_masking_phase(c.input(), CoreOptions{}, spans);
    EXPECT_EQ(show_masked(masked, spans), c.expected());
    EXPECT_EQ(restore_protected(masked, spans), without_marks(c.expected()));
}

TEST_P(MaskingPhase, MaskedSpansLeaveThePipelineVerbatim) {
    const std::string out = normalize_default(GetParam().input());
    for (const std::string& span : outer_spans(GetParam().expected())) {
        EXPECT_NE(out.find(span), std::string::npos) << span << " not in " << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MaskingPhase, ::testing::ValuesIn(testing_cases::load_cases("masking.tsv")),
                         testing_cases::case_name);

// ---- Options that decide which date rules run ---------------------------------------------------

CoreOptions dates_unchecked() {
    CoreOptions o;
    o.validate_dates = false;
    return o;
}
CoreOptions month_first() {
    CoreOptions o;
    o.numeric_date_order = NumericDateOrder::month_day_year;
    return o;
}
CoreOptions ambiguous_kept() {
    CoreOptions o;
    o.numeric_date_order = NumericDateOrder::preserve_ambiguous;
    return o;
}
CoreOptions ambiguous_kept_unchecked() {
    CoreOptions o = ambiguous_kept();
    o.validate_dates = false;
    return o;
}

struct OptionCase {
    CoreOptions (*options)();
    std::string input;
    std::string expected;

    friend void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.input; }
};

class DateOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(DateOptions, ChooseTheDateRules) {
    const OptionCase& c = GetParam();
    ProtectedSpans spans;
    const std::string masked = run_masking_phase(c.input, c.options(), spans);
    EXPECT_EQ(show_masked(masked, spans), c.expected);
    EXPECT_EQ(restore_protected(masked, spans), c.input);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateOptions,
    ::testing::Values(
        // Without validation no date rule runs; times, addresses and codes are still checked.
        OptionCase{dates_unchecked, "31.04.2024, 2024-02-30, 2021-W53, 2023-366",
                   "31.04.2024, 2024-02-30, 2021-W53, 2023-366"},
        OptionCase{dates_unchecked, "31.04.2024 о 25:00", "31.04.2024 о ⟦25:00⟧"},
        OptionCase{month_first, "12.13.2024 і 05.25.2024", "12.13.2024 і 05.25.2024"},
        OptionCase{month_first, "до 13.12.2024", "до ⟦13.12.2024⟧"},
        // Month first when only the first number can be a month; both could be: kept as written.
        OptionCase{ambiguous_kept, "05.25.2024 і 25.05.2024", "05.25.2024 і 25.05.2024"},
        OptionCase{ambiguous_kept, "05.06.2024 і 5/6/24", "⟦05.06.2024⟧ і ⟦5/6/24⟧"},
        OptionCase{ambiguous_kept_unchecked, "05.06.2024, 31.04.2024", "⟦05.06.2024⟧, 31.04.2024"},
        // A dimension is no date, whichever sign joins its sides.
        OptionCase{ambiguous_kept, "10.10.10x20, 10.10.10х20, 10.10.10×20", "10.10.10x20, 10.10.10х20, 10.10.10×20"},
        // Nor is a piece of a longer run of numbers: an address, a section, a range of days.
        OptionCase{ambiguous_kept_unchecked, "10.1.1.10, 1.2.10.3 і 01-05.06.2024",
                   "10.1.1.10, 1.2.10.3 і 01-05.06.2024"},
        OptionCase{ambiguous_kept_unchecked, "(5/6/24) і 5.6.24.", "(⟦5/6/24⟧) і ⟦5.6.24⟧."},
        OptionCase{ambiguous_kept, "Спеціальність 05.13.06", "Спеціальність 05.13.06"}));

// ---- Calendar helpers ---------------------------------------------------------------------------

struct MonthCase {
    int month;
    int year;
    int days;
};

class MonthLengths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthLengths, FollowTheGregorianCalendar) {
    EXPECT_EQ(days_in_month(GetParam().month, GetParam().year), GetParam().days)
        << GetParam().month << "/" << GetParam().year;
}

INSTANTIATE_TEST_SUITE_P(Table, MonthLengths,
                         ::testing::Values(MonthCase{2, 2024, 29}, MonthCase{2, 2023, 28}, MonthCase{2, 1900, 28},
                                           MonthCase{2, 2000, 29}, MonthCase{2, 0, 29}, MonthCase{4, 2024, 30},
                                           MonthCase{11, 2024, 30}, MonthCase{12, 2024, 31},
                                           MonthCase{1, 2023, 31}));

struct ContextCase {
    std::string before;
    bool specialty;

    friend void PrintTo(const ContextCase& c, std::ostream* os) { *os << c.before; }
};

class SpecialtyContext : public ::testing::TestWithParam<ContextCase> {};

TEST_P(SpecialtyContext, ReadsOnlyTheEndOfTheText) {
    EXPECT_EQ(is_specialty_code_context(GetParam().before), GetParam().specialty);
}

const std::string kLongFiller(120, 'x');
const std::string kCyrillicFiller = "ї" + std::string(95, 'x');  // the window starts inside the ї

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialtyContext,
    ::testing::Values(ContextCase{"За спеціальністю ", true}, ContextCase{"СПЕЦІАЛЬНОСТІ\u00A0\u2003", true},
                      ContextCase{"штрихкод ", true},  // endings are compared as bytes
                      ContextCase{"Дис. канд. техн. наук: ", true}, ContextCase{"Доктор наук: ", false},
                      ContextCase{"код 1 і ", false}, ContextCase{"", false},
                      ContextCase{"дис" + kLongFiller + " наук:", false},
                      ContextCase{"код " + kLongFiller, false}, ContextCase{kCyrillicFiller + "шифр", true},
                      ContextCase{kCyrillicFiller, false}));

// ---- Gates of the masking rows ------------------------------------------------------------------

// Every option that opens a masking row, so that only the tests on the text can close one.
CoreOptions every_masking_row_enabled() {
    CoreOptions o;
    o.validate_dates = true;
    o.currency_symbol_policy = CurrencySymbolPolicy::preserve_ambiguous;
    o.numeric_date_order = NumericDateOrder::preserve_ambiguous;
    return o;
}

class ClosedGates : public ::testing::TestWithParam<std::string> {};

// A row that the text closes (no ".:" for the reference tails, no ASCII digit for the rules of
// times, offsets, addresses, coordinates and dates) only saves the scan: its rule, run anyway,
// finds nothing to change. The texts are look-alikes without an ASCII digit.
TEST_P(ClosedGates, SkipOnlyRulesThatWouldFindNothing) {
    const std::string& text = GetParam();
    const CoreOptions options = every_masking_row_enabled();
    bool open = false;
    for (const PipelineStep& step : pipeline_steps()) {
        if (step.number > kLastMaskingStep) break;
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(text, options);
        if (open) continue;
        ProtectedSpans spans;
        EXPECT_EQ(step.pass(std::string(text), StepContext{options, spans}), text) << step.number << " " << step.operation;
        EXPECT_TRUE(spans.empty()) << step.number << " " << step.operation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosedGates,
    ::testing::Values("кінець. :12 і кінець.: 12", "о ２５:００ і ٢٥:٦٠:٠٠, e і E+ і ١٫٥e",
                      "١٠:٠٠ UTC+١٥, UTC+١٤٠١, ١٢:٠٠ +١٤:٣٠, ٩:٠٠ Europe/Paris",
                      "ISBN XXXXXXXXXX, PT і P і PTS і PT.S і ٣٠٠.١.١.١ і [::١]:٧٠٠٠٠ і fe::/١٢٩",
                      "geo:٩١,٣٠ і lat=٩٥ lon=٣٠ і ٩١°N і Ⅻ°Ⅼ′N",
                      "٣١.٠٤.٢٠٢٤ і ٢٠٢٤-٠٢-٣٠ і ٢٠٢١-W٥٣ і ٢٠٢٣-٣٦٦ і ٠٥.٠٦.٢٠٢٤"));

// ---- Bad input ----------------------------------------------------------------------------------

// A text made only of masked spans and single spaces comes back whole, however many spans.
TEST(BadInput, TenThousandMaskedSpansRoundTrip) {
    std::string text;
    for (int i = 0; i < 2500; ++i) {
        text += cat("`", std::to_string(i), "` 25:", std::to_string(60 + i % 40), " 256.1.1.", std::to_string(i % 10),
                    " ISBN 978-0-306-40615-8 ");
    }
    text.pop_back();
    ProtectedSpans spans;
    run_masking_phase(text, CoreOptions{}, spans);
    EXPECT_EQ(spans.size(), 10000u);
    EXPECT_EQ(normalize_default(text), text);
}

// Markup that cannot be paired ends no scan: what follows it is still masked and comes back.
// (The fence's unpaired third backquote is ordinary text, which the spacing pass drops.)
TEST(BadInput, UnclosedFenceBeforeALongTextMasksEverythingAfterIt) {
    std::string tail;
    for (int i = 0; i < 20000; ++i) tail += "`x` 25:00 ";
    tail.pop_back();
    const std::string text = cat("```\n<!-- без кінця\n", tail);
    ProtectedSpans spans;
    const std::string masked = run_masking_phase(text, CoreOptions{}, spans);
    EXPECT_EQ(spans.size(), 40001u);  // the empty pair of backquotes that opens the fence, then two per repeat
    EXPECT_EQ(restore_protected(masked, spans), text);
    // "<" itself is read as a symbol: only what follows the comment's opening is masked.
    EXPECT_TRUE(normalize_default(text).ends_with(cat("!-- без кінця\n", tail)));
}

// Numbers longer than any field of the rules: nothing overflows, and a fraction too small for a
// double reads as zero, so the coordinate is in range.
struct MaskingCase {
    std::string input;
    std::string expected;  // masked spans shown as ⟦text⟧

    friend void PrintTo(const MaskingCase& c, std::ostream* os) { *os << c.input; }
};

class LongNumbers : public ::testing::TestWithParam<MaskingCase> {};

TEST_P(LongNumbers, AreReadWithinTheirFields) {
    ProtectedSpans spans;
    const std::string masked = run_masking_phase(GetParam().input, CoreOptions{}, spans);
    EXPECT_EQ(show_masked(masked, spans), GetParam().expected);
}

const std::string kZeros(400, '0');

INSTANTIATE_TEST_SUITE_P(
    Table, LongNumbers,
    ::testing::Values(MaskingCase{cat("geo:0.", kZeros, "1,30"), cat("geo:0.", kZeros, "1,30")},
                      MaskingCase{cat("lat=-0,", kZeros, "1 lon=30"), cat("lat=-0,", kZeros, "1 lon=30")},
                      MaskingCase{cat("geo:0.", kZeros, "1,181"), cat("⟦geo:0.", kZeros, "1,181⟧")},
                      MaskingCase{"184467440737095516160:00 і 99999999999999999999.1.1.1 і 123456789012345678901.2.2024",
                                  "184467440737095516160:00 і 99999999999999999999.1.1.1 і "
                                  "123456789012345678901.2.2024"}));

class PlaceholderCharacters : public ::testing::TestWithParam<std::string> {};

// Characters of the placeholder range already in the input are never taken for placeholders.
TEST_P(PlaceholderCharacters, ComeBackAsWritten) { EXPECT_EQ(normalize_default(GetParam()), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, PlaceholderCharacters,
                         ::testing::Values("\uE000\uE100\uE001 `x` 25:00", "`\uE000\uE100\uE001` о 25:00 \uE001",
                                           "ISBN 978-0-306-40615-8 \uE000\uE101\uE001 \uE000\uE100\uE001",
                                           "256.1.1.1\uE000\uE100\uE001 \uE000\uE100\uE001256.1.1.1",
                                           "<b>\uE000</b> 31.04.2024\uF8FF"));

}  // namespace
}  // namespace kelpir
