// The dates pass, the periods and the scripture references, through the passes themselves and
// through the whole pipeline, under the date options each case names.
//
// The dates case files have three columns: the input, the options, the expected text. The options
// are words separated by spaces: formal or spoken, compact or from_to, day_month_year,
// month_day_year or preserve_ambiguous, and no_validation; any_style, any_range and any_order
// run the case under every value of that option, "all" under every value of all three, and "-"
// under the defaults (formal, compact, day_month_year, dates validated).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "case_files.h"
#include "kelpir/core_options.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::case_name;
using testing_cases::CaseLine;
using testing_cases::load_cases;

// Each vector holds the values a case runs under, and a case runs once per combination, so "all"
// gives 2 × 2 × 3 = 12 runs. Each field starts with one default value, which is what "-" leaves in
// place.
struct OptionSets {
    std::vector<DateStyle> styles{DateStyle::formal};
    std::vector<RangeStyle> ranges{RangeStyle::compact};
    std::vector<NumericDateOrder> orders{NumericDateOrder::day_month_year};
    // Validation is a single flag, not a set: no_validation turns it off for every run, and no
    // word runs a case both ways.
    bool validate = true;
};

// Nothing for a word that is none of the above, so a misspelt option fails its case.
std::optional<OptionSets> parse_option_words(const std::string& words) {
    OptionSets sets;
    std::istringstream stream(words);
    // Words apply left to right and a later word overwrites an earlier one for the same option:
    // "any_order day_month_year" ends with one order, while "day_month_year any_order" ends with
    // three.
    for (std::string word; stream >> word;) {
        if (word == "-") continue;
        // Kept as a flag so that "all" gets past the unknown-word check at the end of the chain
        // and then widens all three sets below.
        const bool all = word == "all";
        if (word == "formal") sets.styles = {DateStyle::formal};
        else if (word == "spoken") sets.styles = {DateStyle::spoken};
        else if (word == "compact") sets.ranges = {RangeStyle::compact};
        else if (word == "from_to") sets.ranges = {RangeStyle::from_to};
        else if (word == "day_month_year") sets.orders = {NumericDateOrder::day_month_year};
        else if (word == "month_day_year") sets.orders = {NumericDateOrder::month_day_year};
        else if (word == "preserve_ambiguous") sets.orders = {NumericDateOrder::preserve_ambiguous};
        else if (word == "no_validation") sets.validate = false;
        else if (word != "any_style" && word != "any_range" && word != "any_order" && !all) return std::nullopt;
        // These checks sit outside the else-if chain, so a word such as formal passes through them
        // with no effect.
        if (all || word == "any_style") sets.styles = {DateStyle::formal, DateStyle::spoken};
        if (all || word == "any_range") sets.ranges = {RangeStyle::compact, RangeStyle::from_to};
        if (all || word == "any_order") {
            sets.orders = {NumericDateOrder::day_month_year, NumericDateOrder::month_day_year,
                           NumericDateOrder::preserve_ambiguous};
        }
    }
    // An empty options cell, or "-" alone, returns the defaults unchanged.
    return sets;
}

using DateRunner = std::string (*)(std::string_view, const DateOptions&);

// Rejects a row that lacks exactly three cells, or that has an unknown option word, before
// anything runs. SCOPED_TRACE labels each run with the file, the line and the three option names,
// so a failure shows which combination broke.
void expect_under_each_option(const CaseLine& c, DateRunner run) {
    ASSERT_EQ(c.cells.size(), 3u) << c.file << ":" << c.line << " wants input, options, expected";
    const auto sets = parse_option_words(c.cells[1]);
    ASSERT_TRUE(sets) << c.file << ":" << c.line << " unknown option word in " << c.cells[1];
    for (const DateStyle style : sets->styles) {
        for (const RangeStyle range : sets->ranges) {
            for (const NumericDateOrder order : sets->orders) {
                SCOPED_TRACE(cat(c.file, ":", std::to_string(c.line), " ", option_name(style), " ",
                                 option_name(range), " ", option_name(order)));
                const std::string actual = run(c.cells[0], DateOptions{style, sets->validate, range, order});
                // Printed on aligned "got" and "expected" lines, so a long Ukrainian text can be
                // compared character by character.
                EXPECT_TRUE(actual == c.cells[2]) << "  got:      " << actual << "\n  expected: " << c.cells[2];
            }
        }
    }
}

// Calls the dates pass alone, passing the four DateOptions fields as separate arguments.
std::string run_dates_pass(std::string_view text, const DateOptions& o) {
    return normalize_dates(std::string(text), o.date_style, o.validate_dates, o.range_style, o.numeric_date_order);
}

std::string run_whole_pipeline(std::string_view text, const DateOptions& o) {
    // Starts from the default preset and overrides only the four date options, so every other pass
    // in the pipeline also runs with its defaults, and the expected text must allow for that.
    CoreOptions options = preset_options(Preset::default_preset);
    options.date_style = o.date_style;
    options.validate_dates = o.validate_dates;
    options.range_style = o.range_style;
    options.numeric_date_order = o.numeric_date_order;
    return run_pipeline(text, options);
}

class DatesPassCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(DatesPassCases, GiveExpectedText) { expect_under_each_option(GetParam(), run_dates_pass); }

std::vector<CaseLine> dates_pass_cases() {
    std::vector<CaseLine> cases;
    // Rows from all five files form one suite; pass_case_name keeps each file's stem in the test
    // name, so equal line numbers in different files do not clash.
    for (const char* file : {"dates_iso.tsv", "dates_ranges.tsv", "dates_numeric.tsv", "dates_month_words.tsv",
                             "dates_year_forms.tsv"}) {
        for (CaseLine& c : load_cases(file)) cases.push_back(std::move(c));
    }
    return cases;
}

std::string pass_case_name(const ::testing::TestParamInfo<CaseLine>& info) {
    std::string file = info.param.file.substr(0, info.param.file.find('.'));
    return file + "_line" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatesPassCases, ::testing::ValuesIn(dates_pass_cases()), pass_case_name);

class DatesPipelineCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(DatesPipelineCases, GiveExpectedText) { expect_under_each_option(GetParam(), run_whole_pipeline); }

// This suite reads a single file, so the shared case_name helper is enough.
INSTANTIATE_TEST_SUITE_P(Cases, DatesPipelineCases, ::testing::ValuesIn(load_cases("dates_pipeline.tsv")),
                         case_name);

// The two passes without options: input, expected.
using TextPass = std::string (*)(std::string_view);

// Rows for passes without options have two cells: the input and the expected text.
void expect_text(const CaseLine& c, TextPass pass) {
    ASSERT_EQ(c.cells.size(), 2u) << c.file << ":" << c.line << " wants input, expected";
    const std::string actual = pass(c.cells[0]);
    EXPECT_TRUE(actual == c.cells[1]) << "  got:      " << actual << "\n  expected: " << c.cells[1];
}

class PeriodCases : public ::testing::TestWithParam<CaseLine> {};

// A lambda without captures converts to the TextPass function pointer, and it adapts
// normalize_periods, which takes a std::string.
TEST_P(PeriodCases, GiveExpectedText) { expect_text(GetParam(), [](std::string_view t) { return normalize_periods(std::string(t)); }); }

INSTANTIATE_TEST_SUITE_P(Cases, PeriodCases, ::testing::ValuesIn(load_cases("dates_periods.tsv")), case_name);

class ScriptureCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ScriptureCases, GiveExpectedText) { expect_text(GetParam(), [](std::string_view t) { return normalize_scripture_references(std::string(t)); }); }

INSTANTIATE_TEST_SUITE_P(Cases, ScriptureCases, ::testing::ValuesIn(load_cases("dates_scripture.tsv")), case_name);

// ---- The shared readers ---------------------------------------------------------------------

constexpr DateOptions kFormal{};
// Each of these sets changes one field against its neighbours (the style, validation or the
// numeric order), so a test that uses one of them isolates that option.
constexpr DateOptions kSpoken{DateStyle::spoken, true, RangeStyle::compact, NumericDateOrder::day_month_year};
constexpr DateOptions kUnchecked{DateStyle::formal, false, RangeStyle::compact, NumericDateOrder::day_month_year};
constexpr DateOptions kMonthFirst{DateStyle::formal, true, RangeStyle::compact, NumericDateOrder::month_day_year};
constexpr DateOptions kAmbiguous{DateStyle::formal, true, RangeStyle::compact,
                                 NumericDateOrder::preserve_ambiguous};

// A two-digit year pivots between 49 and 50: "49" reads as 2049 and "50" as 1950, while "00" reads
// as 2000. The four-digit "0024" is not treated as two digits: it stays year 24.
TEST(FormatNumericDate, PivotsTwoDigitYears) {
    EXPECT_EQ(format_numeric_date(kFormal, "1", "1", "49", std::nullopt),
              "перше січня дві тисячі сорок дев'ятого року");
    EXPECT_EQ(format_numeric_date(kFormal, "1", "1", "50", std::nullopt),
              "перше січня тисяча дев'ятсот п'ятдесятого року");
    EXPECT_EQ(format_numeric_date(kFormal, "1", "1", "00", std::nullopt), "перше січня двохтисячного року");
    EXPECT_EQ(format_numeric_date(kFormal, "1", "1", "0024", std::nullopt), "перше січня двадцять четвертого року");
}

TEST(FormatNumericDate, ChecksTheDayOnlyWhenAsked) {
    // Leap years follow the Gregorian rule: 29 February fails in 2023 and 1900 but passes in 2024
    // and 2000. Day 31 in April fails, and so does day 0.
    EXPECT_EQ(format_numeric_date(kFormal, "29", "2", "2023", std::nullopt), std::nullopt);
    EXPECT_EQ(format_numeric_date(kFormal, "29", "2", "1900", std::nullopt), std::nullopt);
    EXPECT_TRUE(format_numeric_date(kFormal, "29", "2", "2024", std::nullopt));
    EXPECT_TRUE(format_numeric_date(kFormal, "29", "2", "2000", std::nullopt));
    EXPECT_EQ(format_numeric_date(kFormal, "31", "4", "2024", std::nullopt), std::nullopt);
    EXPECT_EQ(format_numeric_date(kFormal, "0", "4", "2024", std::nullopt), std::nullopt);
    // With validation off the day is not checked against the month (31 February and day 0 both
    // pass), but the month is still checked: 13 and 0 give nothing.
    EXPECT_EQ(format_numeric_date(kUnchecked, "31", "2", "2024", std::nullopt),
              "тридцять перше лютого дві тисячі двадцять четвертого року");
    EXPECT_TRUE(format_numeric_date(kUnchecked, "0", "2", "2024", std::nullopt));
    EXPECT_EQ(format_numeric_date(kUnchecked, "1", "13", "2024", std::nullopt), std::nullopt);
    EXPECT_EQ(format_numeric_date(kUnchecked, "1", "0", "2024", std::nullopt), std::nullopt);
}

TEST(FormatNumericDate, DayFollowsTheStyleUnlessAFormIsGiven) {
    // The formal style gives the day as a nominative ordinal and the spoken style as a genitive
    // one, while an explicit OrdinalForm::gen overrides the formal style. The month "03" may carry
    // a leading zero.
    EXPECT_EQ(format_numeric_date(kFormal, "12", "03", "2024", std::nullopt),
              "дванадцяте березня дві тисячі двадцять четвертого року");
    EXPECT_EQ(format_numeric_date(kSpoken, "12", "03", "2024", std::nullopt),
              "дванадцятого березня дві тисячі двадцять четвертого року");
    EXPECT_EQ(format_numeric_date(kFormal, "1", "1", "2024", OrdinalForm::gen),
              "першого січня дві тисячі двадцять четвертого року");
}

// A number above 12 can only be the day, so 03/15 and 15/03 both resolve to 15 March under the
// day-first and preserve_ambiguous orders. When both numbers fit, those two orders read 03/04 as 3
// April and month-first reads it as 4 March. Month-first does not swap 15/03 around: it gives
// nothing.
TEST(ResolveSlashedDateOrder, TakesTheOnlyPossibleDay) {
    const auto date = [](const DateOptions& o, std::string_view a, std::string_view b) {
        // value_or turns a refusal into the string "none", so EXPECT_EQ can compare it like any
        // other result.
        return resolve_slashed_date_order(o, a, b, "2024", std::nullopt).value_or("none");
    };
    for (const DateOptions& o : {kFormal, kAmbiguous}) {
        EXPECT_EQ(date(o, "03", "15"), "п'ятнадцяте березня дві тисячі двадцять четвертого року");
        EXPECT_EQ(date(o, "15", "03"), "п'ятнадцяте березня дві тисячі двадцять четвертого року");
        EXPECT_EQ(date(o, "03", "04"), "третє квітня дві тисячі двадцять четвертого року");
    }
    EXPECT_EQ(date(kMonthFirst, "03", "04"), "четверте березня дві тисячі двадцять четвертого року");
    EXPECT_EQ(date(kMonthFirst, "15", "03"), "none");
}

TEST(MonthWords, GenitiveAndNominative) {
    // month_genitive maps an abbreviation, with or without a dot and in any case, to the lowercase
    // genitive, and lowercases a full genitive. Nominative and locative forms come back untouched.
    EXPECT_EQ(month_genitive("Січ."), "січня");
    EXPECT_EQ(month_genitive("січ"), "січня");
    EXPECT_EQ(month_genitive("Лютого"), "лютого");
    EXPECT_EQ(month_genitive("березень"), "березень");
    EXPECT_EQ(month_genitive("березні"), "березні");
    // month_nominative maps abbreviations and genitives to the nominative and leaves a locative as
    // given; the bare "лист" expands to the full month.
    EXPECT_EQ(month_nominative("груд."), "грудень");
    EXPECT_EQ(month_nominative("ЛЮТОГО"), "лютий");
    EXPECT_EQ(month_nominative("грудні"), "грудні");
    EXPECT_EQ(month_nominative("лист"), "листопад");
}

}  // namespace
}  // namespace kelpir
