// Numeric dates whose order is ambiguous, and dates that cannot exist: numeric dates with dots,
// ISO calendar dates, ISO week dates and ISO ordinal dates.
//
//   "29.02.2023" -> "calendar-invalid date (day does not exist in that month)" over 29.02.2023
//   "2024-W00"   -> "invalid ISO week date"
//
// A year and a two-digit number above 12 after a hyphen is a span of years ("сезон 2022-23",
// "1999-00"), not a month, and is left alone; a smaller second number cannot be a later year
// ("2024-13") and is still an invalid ISO date. Leap years follow the Gregorian rule throughout.

#include "kelpir/masking/masking.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kAmbiguousOrder = "ambiguous numeric date order (day/month or month/day)";
constexpr std::string_view kInvalidNumericDate = "invalid or ambiguous numeric date";
constexpr std::string_view kCalendarInvalid = "calendar-invalid date (day does not exist in that month)";
constexpr std::string_view kInvalidIsoDate = "invalid ISO date";
constexpr std::string_view kInvalidWeekDate = "invalid ISO week date";
constexpr std::string_view kInvalidOrdinalDate = "invalid ISO ordinal date";

// Two numbers from 1 to 12 and a two- or four-digit year, each separator ".", "/" or "-".
const LazyPattern kAmbiguousDateOrder{R"(\b(?:0?[1-9]|1[0-2])[./-](?:0?[1-9]|1[0-2])[./-](?:\d{2}|\d{4})\b)"};
// Day (group 2), month (group 3) and a three- or four-digit year (group 4), with dots.
const LazyPattern kNumericDate{R"((^|[^\d])(\d{1,2})\.(\d{1,2})\.(\d{3,4})(?![\d]))"};
// Year (group 2), month (group 3) and an optional day (group 4), with hyphens.
const LazyPattern kIsoDate{R"((^|[^\d])(\d{4})-(\d{1,2})(?:-(\d{1,2}))?(?!\d))"};

// "2022-23", "2010-15", "1999-00": two digits that are the end of a later year.
bool is_span_of_years(std::string_view year, std::string_view second) {
    if (second.size() != 2) return false;
    const int first_end = leading_i32(year) % 100;
    const int second_end = leading_i32(second);
    return second_end > first_end || second_end == (first_end + 1) % 100;
}

}  // namespace

void detect_ambiguous_date_order(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_ascii_digit(text)) return;
    for_each_match(kAmbiguousDateOrder, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kAmbiguousOrder, UncertaintyCategory::date, UncertaintySeverity::warning);
    });
}

void detect_invalid_numeric_dates(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ".")) return;
    for_each_match(kNumericDate, text, [&](const MatchGroups& m) {
        const int day = group_value(m, 2);
        const int month = group_value(m, 3);
        if (day < 1 || day > 31 || month < 1 || month > 12) {
            spans.push(m.start(2), m.end(4), kInvalidNumericDate, UncertaintyCategory::date,
                       UncertaintySeverity::error);
        } else if (month < 12 && day > days_in_month(month, group_value(m, 4))) {
            spans.push(m.start(2), m.end(4), kCalendarInvalid, UncertaintyCategory::invalid_date,
                       UncertaintySeverity::error);
        }
    });
}

void detect_invalid_iso_dates(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "-")) return;
    for_each_match(kIsoDate, text, [&](const MatchGroups& m) {
        const int year = group_value(m, 2);
        const int month = group_value(m, 3);
        bool invalid = month < 1 || month > 12;
        if (invalid && !m.has(4) && is_span_of_years(m.text(2), m.text(3))) return;
        if (!invalid && m.has(4)) {
            const int day = group_value(m, 4);
            invalid = day < 1 || day > days_in_month(month, year);
        }
        if (invalid) {
            spans.push(m.start(2), m.end(0), kInvalidIsoDate, UncertaintyCategory::invalid_date,
                       UncertaintySeverity::error);
        }
    });
}

void detect_invalid_iso_week_dates(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "-") || !contains_ascii_ci(text, "w")) return;
    for_each_match(WEEK_DATE_PATTERN, text, [&](const MatchGroups& m) {
        const int week = group_value(m, 2);
        bool invalid = week < 1 || week > 53;
        if (m.has(3)) {
            const int weekday = group_value(m, 3);
            invalid = invalid || weekday < 1 || weekday > 7;
        }
        invalid = invalid || (week == 53 && !has_week_53(group_value(m, 1)));
        if (invalid) {
            spans.push(m.start(0), m.end(0), kInvalidWeekDate, UncertaintyCategory::invalid_date,
                       UncertaintySeverity::error);
        }
    });
}

void detect_invalid_iso_ordinal_dates(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "-")) return;
    for_each_match(ORDINAL_DATE_PATTERN, text, [&](const MatchGroups& m) {
        const int day = group_value(m, 2);
        if (day < 1 || day > (is_leap_year(group_value(m, 1)) ? 366 : 365)) {
            spans.push(m.start(0), m.end(0), kInvalidOrdinalDate, UncertaintyCategory::invalid_date,
                       UncertaintySeverity::error);
        }
    });
}

}  // namespace kelpir
