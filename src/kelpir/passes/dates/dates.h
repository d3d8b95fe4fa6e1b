// Dates, durations, years and the periods and scripture references that name them, read aloud.
//
//   normalize_dates("станом на 01.01.2024", ...)  -> "станом на перше січня дві тисячі двадцять
//                                                    четвертого року"
//   normalize_dates("у 2022 р. Наступного дня")   -> "у дві тисячі двадцять другому році. Наступного
//                                                    дня"
//   normalize_periods("на початку 1990-х")        -> "на початку тисяча дев'ятсот дев'яностих"
//   normalize_scripture_references("Іван 3:16")   -> "Іван розділ три, вірш шістнадцять"
//
// `normalize_dates` is one fixed list of rules (frame.cpp says the order): durations, ISO week
// and ordinal dates and date-times, date ranges, numeric dates, dates with month words, year
// spans and year forms. Each rule is one pattern applied over the output of the rule before it;
// a match a rule cannot read stays exactly as written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/grammar/month_names.h"
#include "kelpir/numbers.h"
#include "kelpir/re.h"
#include "kelpir/readings/date_pieces.h"

namespace kelpir {

// The four options of one call of the dates pass, read-only for its rules.
struct DateOptions {
    DateStyle date_style = DateStyle::formal;
    bool validate_dates = true;
    RangeStyle range_style = RangeStyle::compact;
    NumericDateOrder numeric_date_order = NumericDateOrder::day_month_year;
};

// ---- Month words and the numeric-date readers (frame.cpp) -----------------------------------

// One group: each lowercase stem with an optional nominative, genitive or locative ending.
extern const std::string_view DATE_MONTH_FORMS;
// What may follow the year of a date or a range of dates and is said once, in the "року" of the
// reading: "року", "р.", or the plural "рр." (a range is often marked so), which the
// abbreviations have written "роки" by now; optional, no group.
extern const std::string_view DATE_YEAR_WORD;

// Full stops removed, then lowercased: "Січ." -> "січ".
std::string month_key(std::string_view word);
// A stem or genitive gives the genitive ("лист" -> "листопада"); any other word its key.
std::string month_genitive(std::string_view word);
// A stem, nominative or genitive gives the nominative ("ЛЮТОГО" -> "лютий").
std::string month_nominative(std::string_view word);
// The genitive of the month whose number, 1 to 12, the digits start with ("03" -> "березня").
std::string_view month_genitive_of(std::string_view month);
// The ordinal of the number the digits of a day or a year start with ("05" -> "п'ятого").
std::string date_ordinal(std::string_view digits, OrdinalForm form);

// "{day} {month genitive} {year genitive} року" from the written digit groups; a two-digit year
// is 2000-2049 or 1950-1999. None for a month outside 1-12, a year beyond 32 bits or, when the
// dates are validated, a day the month does not have. Without a form the day follows the date
// style: `nom_n` when formal, `gen` when spoken.
std::optional<std::string> format_numeric_date(const DateOptions& options, std::string_view day,
                                               std::string_view month, std::string_view year,
                                               std::optional<OrdinalForm> form);

// A slashed date: under month_day_year the month is first; otherwise the day is first unless
// only the second number can be a day ("12/25/2024").
std::optional<std::string> resolve_slashed_date_order(const DateOptions& options, std::string_view first,
                                                      std::string_view second, std::string_view year,
                                                      std::optional<OrdinalForm> form);

// ---- What the rules share (frame.cpp) -------------------------------------------------------

// The form of a date's day in `governed`, the one case of the words around it: the neuter
// ordinal, whose accusative is its nominative ("на п'яте березня").
OrdinalForm day_form(Case governed);

// The day in the case the words around the date ask for (the table of governing words, through
// `resolve_case`): the accusative after "на" (also "станом на") and "по": "на п'яте березня",
// "по тридцять перше грудня"; the genitive after від, до, з, після, напередодні, "не пізніше" ...:
// "Від дванадцятого березня"; the instrumental after "перед". None after any other word.
std::optional<OrdinalForm> day_form_after_preposition(std::string_view preceding,
                                                      std::string_view following = {});

// "." when the match ends with the abbreviation "р." whose full stop also ends the sentence
// (`stop_ends_sentence`).
std::string_view year_abbreviation_stop(const MatchGroups& m);

// A day and a month written with digits that can be a date: a month of 1 to 12 and a day it has
// in `year` (by default a leap year, so that "29.02" is one).
inline constexpr int kAnyLeapYear = 2024;
bool is_day_and_month(std::string_view day, std::string_view month, int year = kAnyLeapYear);
// The second day and month after the first, within a year that may turn at its end ("28.12" to
// "03.01").
bool in_calendar_order(std::string_view first_day, std::string_view first_month, std::string_view second_day,
                       std::string_view second_month);

// What the two ends of a date range are: bare days before one month ("п'ятого", "сьомого"), or
// dates that name their months.
enum class RangeEnds : std::uint8_t { days, dates };

// The ends of a date range: under compact joined by a dash, "{}–{}" between days and "{} – {}"
// between dates ("{} до {}" after з, із, від); under from_to joined as every range of whole
// phrases is (`span_join`): "період від {} до {}" after в, у, на; "{} до {}" after з,
// із, від (their own "від" is not doubled); "{}–{}" after до, близько and the other words of the
// genitive; "від {} до {}" otherwise.
std::string join_date_range(const DateOptions& options, std::string_view preceding, std::string_view first,
                            std::string_view second, RangeEnds ends = RangeEnds::dates);

// What the rules of the pass cannot match without, found by one scan of the text's digit runs
// and a few word tests, so that a rule runs only where it can match. Replacements bring in no
// digits, so what the input lacks no later rule can meet (signs.cpp).
struct DateSigns {
    bool duration = false;           // "P" or "p" right before a digit or "T"
    bool week_date = false;          // four digits, "-W"
    bool year_hyphen = false;        // four digits, "-", a digit
    bool numeric_date = false;       // digits, one of . / -, digits, one of . / -, a digit
    bool dashed_date = false;        // digits, "-", digits, "-", a digit
    bool dotted_date = false;        // digits, ".", digits, ".", a digit
    bool slashed_date = false;       // digits, "/", digits, "/", a digit
    bool colon = false;
    bool dash = false;               // hyphen, minus sign, en dash or em dash
    bool day_month = false;          // one or two digits, white space, a month stem
    bool month_year = false;         // a month word, or what ends one, white space, a digit
    bool dotted_month_year = false;  // two digits, ".", four digits
    bool date_preposition = false;   // a word that governs a date's day (від, до, на), space, a digit
    bool before_span_word = false;   // up to four digits, white space, a word that closes a span
    bool span = false;               // that, and a word that opens one (з, від), space, a digit
    bool year_preposition = false;   // a preposition of a year ("у", "з", ...), white space, a digit
    bool year_abbreviation = false;  // three or four digits, "р." or "рік" after them; fewer, "р." and the era
    bool year_noun = false;          // three or four digits, white space, "ро" or "рі" (роках too)
    bool year_suffix = false;        // three or four digits, a dash, a letter
    bool counted_years = false;      // one or two digits, "р." and no era after them
};
DateSigns date_signs_of(std::string_view text);

// ---- The rules of the dates pass, in the order it runs them ---------------------------------

// durations.cpp: "P1Y2M10DT2H30M" -> "один рік два місяці десять днів дві години тридцять хвилин".
std::string read_iso_duration(std::string text);
// durations.cpp: "за 1:23,45" -> "за одну хвилину двадцять три цілих і сорок п'ять сотих секунди".
std::string read_race_times(std::string text);
// durations.cpp: "3:45 хв" -> "три хвилини сорок п'ять секунд", "0:30 с" -> "тридцять секунд".
std::string read_minute_second_durations(std::string text);

// race_results.cpp: "показав 10.12 на стометрівці" -> "показав 10,12 с на стометрівці": a result
// in sport, seconds and hundredths, not a day and a month.
bool may_hold_race_result(std::string_view text);
std::string read_race_results(std::string text);

// iso_forms.cpp: week dates, days of the year and date-times.
std::string read_week_date(std::string text);
std::string read_ordinal_date(std::string text);
std::string read_date_time(std::string text, const DateOptions& options);
// "чотирнадцять годин тридцять хвилин"; zero minutes and seconds are not said.
std::string clock_words(std::uint64_t hours, std::uint64_t minutes, bool has_seconds, std::uint64_t seconds);

// date_ranges.cpp: ranges of days with month words.
std::string read_day_month_range(std::string text, const DateOptions& options);
std::string read_day_range_with_year(std::string text, const DateOptions& options);
std::string read_day_range(std::string text, const DateOptions& options);
std::string read_worded_day_span(std::string text);
std::string read_day_span_to_date(std::string text);

// numeric_date_ranges.cpp: ranges of dates written with digits.
std::string read_dotted_date_range(std::string text, const DateOptions& options);
std::string read_iso_date_range(std::string text, const DateOptions& options);
// "12–14.05.2023", "12.01–25.01.2024": a day, or a day and a month, before a dotted date.
std::string read_day_range_before_date(std::string text, const DateOptions& options);
// "12.01.2024–25.01": a dotted date before a day and a month.
std::string read_date_range_to_day_month(std::string text, const DateOptions& options);

// numeric_dates.cpp: sub-items of legal texts ("пп. 14.1.54", "ст. 5.2.10") and codes of fields of
// study ("спеціальність 05.13.06") after `preceding` are numbers with dots, not dates; `listed`
// counts the members of a list walked back ("п.п. 14.1.54 та 14.1.55").
bool is_dotted_number_context(std::string_view preceding, int listed = 0);

// numeric_dates.cpp: dates written with digits only.
std::string read_preposition_dates(std::string text, const DateOptions& options);
std::string read_dashed_dates(std::string text, const DateOptions& options);
std::string read_dotted_short_dates(std::string text, const DateOptions& options);
std::string read_slashed_short_dates(std::string text, const DateOptions& options);
std::string read_year_first_dates(std::string text, const DateOptions& options);
std::string read_dotted_dates(std::string text, const DateOptions& options);
std::string read_slashed_dates(std::string text, const DateOptions& options);
std::string read_iso_dates(std::string text, const DateOptions& options);
std::string read_year_months(std::string text);
// "05.2011", "у 09.2015 року", "05.1987-05.2011": a month of two digits and a year, alone or two
// joined by a dash.
std::string read_dotted_month_years(std::string text, const DateOptions& options);

// A day and a month after the clock time of that day, in the genitive: "на 06:00 24.02" -> "на
// 06:00 двадцять четвертого лютого". Runs before the other readings of such a pair, which would
// read "01.03" in the nominative.
std::string read_dotted_day_months_after_time(std::string text);

// dotted_day_months.cpp: "з 15.06 по 20.06", "15.06–20.06", "15.06 о 10:00": a day and a month
// without a year.
std::string read_dotted_day_month_ranges(std::string text, const DateOptions& options);
std::string read_dotted_day_months(std::string text);
std::string read_dotted_day_months_before_time(std::string text, const DateOptions& options);

// month_words.cpp: a day with a month word, with or without a year, and a month with a year.
std::string read_worded_dates(std::string text);
std::string read_day_months(std::string text);
std::string read_month_years(std::string text);

// periods.cpp: "з 1990 по 1995 рр." -> "з тисяча дев'ятсот дев'яностого до тисяча дев'ятсот
// дев'яносто п'ятого року"; the dates pass runs it before the year forms.
std::string read_year_span(std::string text);

// year_forms.cpp: years marked by a preposition, a noun of "рік", "р." or an ending.
// `era_follows`: the era, after white space, starts `rest` ("до н. е.", "нашої ери"): a number
// of one or two digits before "р." and the era is a year ("у 63 р. до н. е."), which without
// it counts years ("15 р. тому").
bool era_follows(std::string_view rest);
std::string read_year_after_preposition(std::string text);
std::string read_plural_years(std::string text);
// "у 1991, 1994 та 1998 роках": every year of a list in the case of the one noun after it.
std::string read_year_lists(std::string text);
std::string read_year_with_noun(std::string text);
std::string read_year_ordinal_suffix(std::string text);
std::string read_year_abbreviation(std::string text);
std::string read_bracketed_year(std::string text);
std::string read_year_of_birth(std::string text);
// "Пацієнтці 45 р." -> "Пацієнтці 45 років": one or two digits before "р." with no era count years.
std::string read_counted_years(std::string text);

// ---- The passes -----------------------------------------------------------------------------

// roman_months.cpp: "4/III 1928 р." -> "4 березня 1928 р.", a Roman month made its word before
// the web addresses and the Roman numerals could take it ("12.IV.2001"); the dates pass reads the
// rest. `may_hold_roman_month_date`: a digit, a joint and I, V or X, what the rule needs.
bool may_hold_roman_month_date(std::string_view text);
std::string read_roman_month_dates(std::string text);

// weekdays.cpp: "пн–пт 9:00–18:00, сб — вихідний" -> "з понеділка по п'ятницю 9:00–18:00, субота —
// вихідний": the abbreviations of days where a schedule shows them, before the abbreviated
// adjectives could read "ср." as "середній"; no digit needed.
std::string read_weekday_abbreviations(std::string text);
// Whether `lowered` is a day of the week written whole, in any case: "п'ятницю", "неділя".
bool is_weekday_word(std::string_view lowered);

std::string normalize_dates(std::string text, DateStyle date_style, bool validate_dates, RangeStyle range_style,
                            NumericDateOrder numeric_date_order);

// periods.cpp: year spans, seasons with a year and decades after a phrase of position.
std::string read_season_year(std::string text);
std::string read_decade(std::string text);
std::string normalize_periods(std::string text);

// scripture.cpp: chapter and verse after one of twelve book names, alone or in parentheses.
std::string read_scripture_group(std::string text);
std::string read_scripture_reference(std::string text);
std::string normalize_scripture_references(std::string text);

}  // namespace kelpir
