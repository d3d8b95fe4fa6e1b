// The dates pass: its month words, the two readers of a numeric date, what the rules share, and
// the order in which the rules run.
//
//   format_numeric_date(formal, "12", "03", "2024") -> "дванадцяте березня дві тисячі двадцять
//                                                      четвертого року"
//
// The order settles every overlap: durations and ISO forms before anything could take their
// digits apart, ranges before single dates, a date after a preposition before the same date
// without one, ISO dates before year-month pairs, dates with a day before month-year phrases,
// year spans before the year forms, and every date before the year forms.

#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/range_joins.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {


const std::string_view DATE_MONTH_FORMS =
    R"((?:січ(?:ень|ня|ні)?|лют(?:ий|ого|ому)?|бер(?:езень|езня|езні|ез)?|квіт(?:ень|ня|ні)?|)"
    R"(трав(?:ень|ня|ні)?|черв(?:ень|ня|ні)?|лип(?:ень|ня|ні)?|серп(?:ень|ня|ні)?|вер(?:есень|есня|есні|ес)?|)"
    R"(жовт(?:ень|ня|ні)?|лист(?:опад|опада|опаді|оп)?|груд(?:ень|ня|ні)?))";

const std::string_view DATE_YEAR_WORD = R"((?:\s+(?:року|роки)(?![А-Яа-яЄєІіЇїҐґ])|\s*рр?\.(?![а-яіїєґ]))?)";

namespace {

using MonthMap = std::unordered_map<std::string_view, std::string_view>;

// The abbreviations longer than a month's stem ("берез." beside "бер."), with the month's number.
struct LongMonthAbbreviation {
    std::string_view abbreviation;
    int month;
};
constexpr LongMonthAbbreviation kLongMonthAbbreviations[] = {{"берез", 3}, {"верес", 9}, {"листоп", 11}};

const Lazy<MonthMap> MONTH_TO_GENITIVE{[] {
    MonthMap map;
    for (const MonthWords& month : MONTHS) {
        map.emplace(month.stem, month.genitive);
        map.emplace(month.genitive, month.genitive);
    }
    for (const auto& [abbreviation, month] : kLongMonthAbbreviations) map.emplace(abbreviation, MONTHS[month - 1].genitive);
    return map;
}};

const Lazy<MonthMap> MONTH_TO_NOMINATIVE{[] {
    MonthMap map;
    for (const MonthWords& month : MONTHS) {
        map.emplace(month.stem, month.nominative);
        map.emplace(month.nominative, month.nominative);
        map.emplace(month.genitive, month.nominative);
    }
    for (const auto& [abbreviation, month] : kLongMonthAbbreviations) {
        map.emplace(abbreviation, MONTHS[month - 1].nominative);
    }
    return map;
}};

std::string looked_up(const MonthMap& map, std::string_view word) {
    std::string key = month_key(word);
    const auto found = map.find(key);
    return found == map.end() ? key : std::string(found->second);
}

OrdinalForm style_day_form(const DateOptions& options) {
    return options.date_style == DateStyle::formal ? OrdinalForm::nom_n : OrdinalForm::gen;
}

}  // namespace

std::string month_key(std::string_view word) {
    std::string without_stops;
    for (const char c : word) {
        if (c != '.') without_stops.push_back(c);
    }
    return lowercase_text(without_stops);
}

std::string month_genitive(std::string_view word) { return looked_up(*MONTH_TO_GENITIVE, word); }

std::string month_nominative(std::string_view word) { return looked_up(*MONTH_TO_NOMINATIVE, word); }

std::string_view month_genitive_of(std::string_view month) {
    return MONTHS[static_cast<std::size_t>(leading_i32(month) - 1)].genitive;
}

std::string date_ordinal(std::string_view digits, OrdinalForm form) { return ordinal_words(leading_u64(digits), form); }

std::optional<std::string> format_numeric_date(const DateOptions& options, std::string_view day,
                                               std::string_view month, std::string_view year,
                                               std::optional<OrdinalForm> form) {
    const std::int32_t d = leading_i32(day);
    const std::int32_t m = leading_i32(month);
    std::uint64_t y = leading_u64(year);
    // Two-digit years: 00-49 are of this century, 50-99 of the last.
    if (year.size() == 2) y = y < 50 ? 2000 + y : 1900 + y;
    if (m < 1 || m > 12 || y > 2147483647ULL) return std::nullopt;
    if (options.validate_dates && (d <= 0 || d > days_in_month(m, static_cast<int>(y)))) return std::nullopt;
    return cat(ordinal_words(leading_u64(day), form.value_or(style_day_form(options))), " ",
               MONTHS[static_cast<std::size_t>(m - 1)].genitive, " ", ordinal_words(y, OrdinalForm::gen), " року");
}

std::optional<std::string> resolve_slashed_date_order(const DateOptions& options, std::string_view first,
                                                      std::string_view second, std::string_view year,
                                                      std::optional<OrdinalForm> form) {
    if (options.numeric_date_order == NumericDateOrder::month_day_year) {
        return format_numeric_date(options, second, first, year, form);
    }
    const std::int32_t a = leading_i32(first);
    const std::int32_t b = leading_i32(second);
    if (a > 12 || b <= 12) return format_numeric_date(options, first, second, year, form);
    return format_numeric_date(options, second, first, year, form);
}

OrdinalForm day_form(Case governed) { return ordinal_form_for(governed, Gender::n); }

std::optional<OrdinalForm> day_form_after_preposition(std::string_view preceding, std::string_view following) {
    const auto governed = resolve_case(preceding, following, ContextReading::date);
    if (!governed) return std::nullopt;
    return day_form(*governed);
}

std::string_view year_abbreviation_stop(const MatchGroups& m) {
    return m.text(0).ends_with("р.") ? sentence_stop(m) : "";
}

bool is_day_and_month(std::string_view day, std::string_view month, int year) {
    const int d = leading_i32(day);
    const int m = leading_i32(month);
    return m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(m, year);
}

bool in_calendar_order(std::string_view first_day, std::string_view first_month, std::string_view second_day,
                       std::string_view second_month) {
    const int first = leading_i32(first_month) * 100 + leading_i32(first_day);
    const int second = leading_i32(second_month) * 100 + leading_i32(second_day);
    return second > first || (leading_i32(first_month) == 12 && leading_i32(second_month) == 1);
}

std::string join_date_range(const DateOptions& options, std::string_view preceding, std::string_view first,
                            std::string_view second, RangeEnds ends) {
    const SpanJoin join = span_join(options.range_style, last_word_lowercase(preceding));
    // Under compact the dash stays, but for the "до" a word of the start ("з", "від") asks for:
    // two dates side by side would sound as one.
    if (options.range_style != RangeStyle::from_to && join.between != " до ") {
        return cat(first, ends == RangeEnds::days ? "–" : " – ", second);
    }
    return apply_join(join, first, second);
}

std::string normalize_dates(std::string text, DateStyle date_style, bool validate_dates, RangeStyle range_style,
                            NumericDateOrder numeric_date_order) {
    const DateOptions options{date_style, validate_dates, range_style, numeric_date_order};
    const DateSigns has = date_signs_of(text);
    // Durations, week dates, days of the year and date-times: their digits go first.
    if (has.duration) text = read_iso_duration(std::move(text));
    // Race times before the clock times could take their minutes for hours.
    if (has.colon) {
        text = read_race_times(std::move(text));
        text = read_minute_second_durations(std::move(text));
    }
    // A result in sport is no day and month, whichever rule below would take it ("показав 10.12
    // на стометрівці", "пробіг за 9.58").
    if (numeric_date_order == NumericDateOrder::day_month_year && has_dotted_pair(text) && may_hold_race_result(text)) {
        text = read_race_results(std::move(text));
    }
    if (has.week_date) text = read_week_date(std::move(text));
    if (has.year_hyphen) text = read_ordinal_date(std::move(text));
    if (has.dashed_date && has.colon) text = read_date_time(std::move(text), options);
    // Ranges before the single dates they are made of.
    if (has.day_month && has.dash) {
        text = read_day_month_range(std::move(text), options);
        text = read_day_range_with_year(std::move(text), options);
        text = read_day_range(std::move(text), options);
    }
    // "з 1 по 5 травня" before the day and month rules read "5 травня" alone.
    if (has.day_month && has.span) text = read_worded_day_span(std::move(text));
    if (has.dotted_date && has.dash) {
        text = read_dotted_date_range(std::move(text), options);
        // A day or a day and month before a date, or after one, where the caller writes the day
        // first.
        if (numeric_date_order != NumericDateOrder::month_day_year) {
            text = read_day_range_before_date(std::move(text), options);
            text = read_date_range_to_day_month(std::move(text), options);
        }
    }
    if (has.dashed_date) text = read_iso_date_range(std::move(text), options);
    // "з 12 по 15.05.2024": the bare first day before the date after "по" is read alone.
    if (has.dotted_date && has.span && numeric_date_order != NumericDateOrder::month_day_year) {
        text = read_day_span_to_date(std::move(text));
    }
    // Numeric dates, the one after a preposition first.
    if (has.date_preposition) text = read_preposition_dates(std::move(text), options);
    if (has.dashed_date) text = read_dashed_dates(std::move(text), options);
    if (has.dotted_date) text = read_dotted_short_dates(std::move(text), options);
    if (has.slashed_date) {
        text = read_slashed_short_dates(std::move(text), options);
        text = read_year_first_dates(std::move(text), options);
    }
    if (has.dotted_date) text = read_dotted_dates(std::move(text), options);
    if (has.slashed_date) text = read_slashed_dates(std::move(text), options);
    if (has.dashed_date) text = read_iso_dates(std::move(text), options);
    if (has.year_hyphen) text = read_year_months(std::move(text));
    if (has.dotted_month_year) text = read_dotted_month_years(std::move(text), options);
    // A day and a month without a year, once every date with a year has been read; only where the
    // caller writes the day first, since nothing else tells the two apart.
    if (numeric_date_order == NumericDateOrder::day_month_year && has_dotted_pair(text)) {
        if (has.dash) text = read_dotted_day_month_ranges(std::move(text), options);
        if (has.colon) text = read_dotted_day_months_after_time(std::move(text));
        text = read_dotted_day_months(std::move(text));
        if (has.colon || has_dotted_pair(text)) text = read_dotted_day_months_before_time(std::move(text), options);
    }
    // Month words: with a day and a year, with a day, then with a year.
    if (has.day_month) {
        text = read_worded_dates(std::move(text));
        text = read_day_months(std::move(text));
    }
    if (has.month_year) text = read_month_years(std::move(text));
    // A span of two years before the year forms, which would read its second year alone.
    if (has.span) text = read_year_span(std::move(text));
    if (has.year_preposition && has.year_abbreviation) text = read_year_after_preposition(std::move(text));
    text = read_year_lists(std::move(text));
    if (has.year_preposition) text = read_plural_years(std::move(text));
    if (has.year_noun) text = read_year_with_noun(std::move(text));
    if (has.year_suffix) text = read_year_ordinal_suffix(std::move(text));
    if (has.year_abbreviation) {
        text = read_year_of_birth(std::move(text));
        text = read_year_abbreviation(std::move(text));
    }
    if (has.counted_years) text = read_counted_years(std::move(text));
    return read_bracketed_year(std::move(text));
}

}  // namespace kelpir
