// Date look-alikes that cannot be dates (a 31st of April, a month 13, a week 54, a day 366 of a
// common year) and, when the caller asks for it, numeric dates whose day and month cannot be
// told apart. A valid date stays for the date passes.
//
//   "до 31.04.2024"  ->  "до \uE000\uE100\uE001"      (April has 30 days; the space stays)
//   "Спеціальність 05.13.06"  ->  unchanged          (a code of a field of study)

#include <algorithm>
#include <array>

#include "kelpir/masking/masking.h"

namespace kelpir {

const LazyPattern WEEK_DATE_PATTERN{R"(\b(\d{4})-W(\d{2})(?:-(\d))?\b)", PatternCase::ascii_insensitive};
// Not a part of a longer hyphenated number ("067-1234-567").
const LazyPattern ORDINAL_DATE_PATTERN{R"((?<!\d[\-–])\b(\d{4})-(\d{3})\b(?![\-–]\d))"};

namespace {

// Group 1 the character in front (no digit or separator), groups 2 and 3 the two numbers, group
// 4 the year (two or four digits); each separator is ".", "/" or "-". A date must not run on
// into more digits or be the first side of a dimension such as 10.10.10x20.
const LazyPattern kNumericDate{
    R"((^|[^\d./-])(\d{1,2})[./-](\d{1,2})[./-](\d{2}|\d{4})(?!\d)(?![./-]\d)(?!x\d)(?!X\d)(?!х\d)(?!Х\d)(?!×\d))"};

const LazyPattern kIsoDate{R"(\b(\d{4})-(\d{2})-(\d{2})\b)"};

// Words after which a dotted number is the code of a field of study or a classifier entry.
constexpr std::array<std::string_view, 8> kSpecialtyCodeWords{
    "спеціальність", "спеціальністю", "спеціальностями", "спеціальностей", "спеціальності", "напряму", "код",
    "шифр"};

// How far back the specialty words are looked for: a window of fixed size keeps the test's cost
// the same wherever the date stands in a long text.
constexpr std::size_t kSpecialtyWindowBytes = 96;

struct DayAndMonth {
    int day;
    int month;
};

// The written order of the first two numbers. Under day-month-year a second number above 12 can
// only be a day when the date is written with slashes, the American way ("05/25/2024").
DayAndMonth read_day_and_month(int first, int second, NumericDateOrder order, std::string_view written) {
    if (order == NumericDateOrder::month_day_year) return {second, first};
    const bool second_is_day = first <= 12 && second >= 13;
    if (second_is_day && (order == NumericDateOrder::preserve_ambiguous || written.find('/') != std::string_view::npos)) {
        return {second, first};
    }
    return {first, second};
}

// A two-digit year is of this century below 50 and of the last one from 50 on.
int full_year(std::string_view written) {
    const int year = leading_i32(written);
    if (written.size() != 2) return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

bool is_date(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(month, year);
}

}  // namespace

// A date whose two first numbers could both be months. Like the numeric date above, it is no
// piece of a longer run of numbers and separators (an IPv4 address "10.1.1.10", a section
// "1.2.10.3", a range of days "01-05.06.2024"), nor the first side of a dimension ("10.10.10х20"
// with a Cyrillic х or the sign ×; the Latin x already fails the word boundary).
const LazyPattern AMBIGUOUS_DATE_PATTERN{
    R"((?<!\d[./-])\b(?:0?[1-9]|1[0-2])[./-](?:0?[1-9]|1[0-2])[./-](?:\d{2}|\d{4})\b(?![./-]\d)(?![хХ×]\d))"};

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// ISO years with 53 weeks begin on a Thursday, or on a Wednesday in a leap year.
bool has_week_53(int year) {
    if (year <= 0) return false;
    const int y = year - 1;
    const int new_year_weekday = (year + y / 4 - y / 100 + y / 400) % 7;  // 0 is Sunday
    return new_year_weekday == 4 || (new_year_weekday == 3 && is_leap_year(year));
}

int days_in_month(int month, int year) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return is_leap_year(year) ? 29 : 28;
        default: return 31;
    }
}

bool is_specialty_code_context(std::string_view before) {
    const std::size_t from = before.size() > kSpecialtyWindowBytes ? before.size() - kSpecialtyWindowBytes : 0;
    const std::string window = lowercase_text(before.substr(next_char_boundary(before, from)));
    const std::string_view ending = trim_white_space_end(window);
    // A thesis heading names the field before the code: "Дис. канд. техн. наук: 05.13.06".
    if (ending.ends_with("наук:") && ending.find("дис") != std::string_view::npos) return true;
    for (const std::string_view word : kSpecialtyCodeWords) {
        if (ending.ends_with(word)) return true;
    }
    return false;
}

namespace {

// The telephone words, and a bracketed code or the numbers before this one in a list.
const LazyPattern kPhoneWordBefore{[] {
    return cat(R"((?:^|[^А-Яа-яЄєІіЇїҐґ]))", PHONE_WORD, R"(\s*:?\s*(?:\(\d{2,5}\)\s*)?(?:)", LOCAL_PHONE_NUMBER,
               LOCAL_PHONE_JOINT, R"()*$)");
}};

// How far back `follows_phone_word` looks: a word, a code and a few numbers of a list.
constexpr std::size_t kPhoneWordWindow = 96;

// A city code in brackets, the way a national number starts: "(0322) ", "(04563) ".
bool ends_with_area_code(std::string_view before) {
    const std::string_view code = trim_white_space_end(before);
    if (!code.ends_with(')')) return false;
    const std::size_t open = code.rfind('(');
    if (open == std::string_view::npos) return false;
    const std::string_view digits = code.substr(open + 1, code.size() - open - 2);
    return digits.size() >= 3 && digits.size() <= 5 && digits.front() == '0' &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return is_ascii_digit(c); });
}

}  // namespace

bool follows_phone_word(std::string_view before) {
    if (ends_with_area_code(before)) return true;
    const std::size_t from = before.size() > kPhoneWordWindow ? before.size() - kPhoneWordWindow : 0;
    return matches_anywhere(kPhoneWordBefore, before.substr(next_char_boundary(before, from)));
}

namespace {

// A telephone number or a register number after "№" written in hyphenated groups ("тел.
// 21-40-46", "№ 21-40-4046") is no date: its readings take it whole.
bool is_number_code_context(std::string_view before) {
    const std::string_view trimmed = trim_white_space_end(before);
    return trimmed.ends_with("№") || follows_phone_word(before);
}

// Hyphenated groups of which neither of the first two can be a month ("21-40-4046") are no date
// in any order: a register number, which its reading takes group by group.
bool is_hyphenated_register_number(const MatchGroups& m) {
    const std::string_view written = m.text(0);
    return written.find('-') != std::string_view::npos && leading_i32(m.text(2)) > 12 && leading_i32(m.text(3)) > 12;
}

}  // namespace

std::string protect_invalid_numeric_dates(std::string text, NumericDateOrder order, ProtectedSpans& spans) {
    return replace_all(kNumericDate, std::move(text), [&spans, order](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(2));
        if (is_specialty_code_context(before) || is_number_code_context(before)) return std::string(m.text(0));
        if (is_hyphenated_register_number(m)) return std::string(m.text(0));
        const DayAndMonth date =
            read_day_and_month(leading_i32(m.text(2)), leading_i32(m.text(3)), order, m.text(0));
        if (is_date(full_year(m.text(4)), date.month, date.day)) return std::string(m.text(0));
        return keep_lead_and_protect_rest(m, spans);
    });
}

std::string protect_invalid_iso_dates(std::string text, ProtectedSpans& spans) {
    return replace_all(kIsoDate, std::move(text), [&spans](const MatchGroups& m) {
        if (is_date(leading_i32(m.text(1)), leading_i32(m.text(2)), leading_i32(m.text(3)))) {
            return std::string(m.text(0));
        }
        return spans.protect(m.text(0));
    });
}

std::string protect_invalid_week_dates(std::string text, ProtectedSpans& spans) {
    return replace_all(WEEK_DATE_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        const int year = leading_i32(m.text(1));
        const int week = leading_i32(m.text(2));
        const bool week_valid = week >= 1 && (week <= 52 || (week == 53 && has_week_53(year)));
        const bool weekday_valid = !m.has(3) || (leading_i32(m.text(3)) >= 1 && leading_i32(m.text(3)) <= 7);
        return week_valid && weekday_valid ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

std::string protect_invalid_ordinal_dates(std::string text, ProtectedSpans& spans) {
    return replace_all(ORDINAL_DATE_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        const int year = leading_i32(m.text(1));
        const int day = leading_i32(m.text(2));
        return day >= 1 && day <= (is_leap_year(year) ? 366 : 365) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

}  // namespace kelpir
