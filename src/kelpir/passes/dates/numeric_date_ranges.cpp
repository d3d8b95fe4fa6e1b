// Ranges of dates written with digits: two dotted or ISO dates, and a day or a day and month
// joined by a dash to a dotted date, which gives the year to both ends. The dash is said under
// both styles, and a "р.", "рр." or "року" after the range is the "року" the reading says.
//
//   "01.03.2023-31.12.2023"  -> "перше березня дві тисячі двадцять третього року – тридцять перше
//                                грудня дві тисячі двадцять третього року"
//   "12–14.05.2023"          -> "дванадцяте–чотирнадцяте травня дві тисячі двадцять третього року"
//   "12.01–25.01.2024 р."    -> "дванадцяте–двадцять п'яте січня дві тисячі двадцять четвертого
//                                року"
//
// The day follows the date style (`nom_n` when formal), the words before the range, or the join
// of from_to ("від першого березня ... до ..."); both ends take the same form.

#include "kelpir/masking/masking.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/range_joins.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A year word written after a date ("р." or "року") before the dash of a range.
constexpr std::string_view kFirstYearWord = R"((?:\s+року|\s*р\.)?)";
constexpr std::string_view kRangeDash = R"(\s*(?:-|−|–|—)\s*)";

// Groups 1 to 3 the first date as written (two numbers and the year), 4 to 6 the second.
const LazyPattern DOTTED_DATE_RANGE_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\.(\d{1,2})\.(\d{4}))", kFirstYearWord, kRangeDash, R"((\d{1,2})\.(\d{1,2})\.(\d{4})\b)",
               DATE_YEAR_WORD);
}};

const LazyPattern ISO_DATE_RANGE_PATTERN{[] {
    return cat(R"(\b(\d{4})-(\d{2})-(\d{2}))", kRangeDash, R"((\d{4})-(\d{2})-(\d{2})\b)", DATE_YEAR_WORD);
}};

// A day, or a day and a month, before a dotted date: "12–14.05.2023", "12.01–25.01.2024",
// "03.10 – 11.12.2016". Groups: 1 the first day, 2 its month (optional), 3 to 5 the date.
const LazyPattern DAY_RANGE_BEFORE_DATE_PATTERN{[] {
    return cat(R"((?<![\w.,])(\d{1,2})(?:\.(\d{2}))?)", kRangeDash, R"((\d{1,2})\.(\d{1,2})\.(\d{4})\b)",
               DATE_YEAR_WORD);
}};

// A dotted date before a day and a month: "12.01.2024–25.01". Groups: 1 to 3 the date, 4 and 5
// the day and the month.
const LazyPattern DATE_BEFORE_DAY_MONTH_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\.(\d{1,2})\.(\d{4}))", kFirstYearWord, kRangeDash, R"((\d{1,2})\.(\d{2})(?!\d|[.,]\d))");
}};

// The days of a range of numeric dates: genitive where the join makes them so ("від першого
// березня ... до п'ятого березня ..."), else in the case of the word before, else as the date
// style says.
OrdinalForm numeric_range_day_form(const DateOptions& options, std::string_view preceding) {
    if (span_join(options.range_style, last_word_lowercase(preceding)).genitive) return OrdinalForm::gen;
    return day_form_after_preposition(preceding).value_or(options.date_style == DateStyle::formal ? OrdinalForm::nom_n
                                                                                                  : OrdinalForm::gen);
}

bool is_iso_date(std::int32_t year, std::int32_t month, std::int32_t day) {
    return day >= 1 && day <= days_in_month(month, year);
}

std::string iso_date_words(const MatchGroups& m, std::size_t first_group, OrdinalForm day_form) {
    return cat(date_ordinal(m.text(first_group + 2), day_form), " ", month_genitive_of(m.text(first_group + 1)), " ",
               date_ordinal(m.text(first_group), OrdinalForm::gen), " року");
}

std::string year_words(std::string_view year) { return cat(date_ordinal(year, OrdinalForm::gen), " року"); }

// The year of an end written without one: the other end's, but across the turn of a year
// ("28.12–03.01.2024") the one before or after it.
std::int32_t year_of_other_end(std::int32_t year, std::string_view first_month, std::string_view second_month,
                               bool first_is_bare) {
    if (leading_i32(first_month) != 12 || leading_i32(second_month) != 1) return year;
    return first_is_bare ? year - 1 : year + 1;
}

}  // namespace

// Both dates read as the numeric-date order says; under from_to the days are genitive and the
// word before the range chooses the join, as for the days with month words.
std::string read_dotted_date_range(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DOTTED_DATE_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const OrdinalForm form = numeric_range_day_form(options, before);
        const bool month_first = options.numeric_date_order == NumericDateOrder::month_day_year;
        const std::size_t day = month_first ? 2 : 1;
        const std::size_t month = month_first ? 1 : 2;
        const auto first = format_numeric_date(options, m.text(day), m.text(month), m.text(3), form);
        const auto second = format_numeric_date(options, m.text(day + 3), m.text(month + 3), m.text(6), form);
        if (!first || !second) return std::string(m.text(0));
        return cat(join_date_range(options, before, *first, *second), year_abbreviation_stop(m));
    });
}

std::string read_iso_date_range(std::string text, const DateOptions& options) {
    enum Group : std::size_t { kFirstYear = 1, kFirstMonth, kFirstDay, kSecondYear, kSecondMonth, kSecondDay };
    PrecedingText preceding;
    return replace_all(ISO_DATE_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::int32_t first_month = leading_i32(m.text(kFirstMonth));
        const std::int32_t second_month = leading_i32(m.text(kSecondMonth));
        if (first_month < 1 || first_month > 12 || second_month < 1 || second_month > 12) {
            return std::string(m.text(0));
        }
        if (options.validate_dates &&
            (!is_iso_date(leading_i32(m.text(kFirstYear)), first_month, leading_i32(m.text(kFirstDay))) ||
             !is_iso_date(leading_i32(m.text(kSecondYear)), second_month, leading_i32(m.text(kSecondDay))))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = numeric_range_day_form(options, before);
        return cat(join_date_range(options, before, iso_date_words(m, kFirstYear, form), iso_date_words(m, kSecondYear, form)),
                   year_abbreviation_stop(m));
    });
}

// The year of the date is the year of both ends; the first end names its month only where it
// differs: "дванадцяте–двадцять п'яте січня ... року", "третє жовтня – одинадцяте грудня ...
// року". Only where the caller writes the day first, and only a first end that comes before the
// date in the calendar (or in the December before it): "12–14.05.2023", not a score or a list
// number before a date.
std::string read_day_range_before_date(std::string text, const DateOptions& options) {
    enum Group : std::size_t { kFirstDay = 1, kFirstMonth, kDay, kMonth, kYear };
    PrecedingText preceding;
    return replace_all(DAY_RANGE_BEFORE_DATE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string_view first_month = m.has(kFirstMonth) ? m.text(kFirstMonth) : m.text(kMonth);
        const std::int32_t year = leading_i32(m.text(kYear));
        if (!is_day_and_month(m.text(kDay), m.text(kMonth), year) ||
            !is_day_and_month(m.text(kFirstDay), first_month, year_of_other_end(year, first_month, m.text(kMonth), true)) ||
            !in_calendar_order(m.text(kFirstDay), first_month, m.text(kDay), m.text(kMonth))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = numeric_range_day_form(options, before);
        const std::string first = date_ordinal(m.text(kFirstDay), form);
        const std::string second = date_ordinal(m.text(kDay), form);
        const std::string_view month = month_genitive_of(m.text(kMonth));
        const std::string year_phrase = year_words(m.text(kYear));
        if (leading_i32(first_month) == leading_i32(m.text(kMonth))) {
            return cat(join_date_range(options, before, first, second, RangeEnds::days), " ", month, " ", year_phrase,
                       year_abbreviation_stop(m));
        }
        return cat(join_date_range(options, before, cat(first, " ", month_genitive_of(first_month)),
                                   cat(second, " ", month, " ", year_phrase)),
                   year_abbreviation_stop(m));
    });
}

// "дванадцяте січня дві тисячі двадцять четвертого року – двадцять п'яте січня": the second end
// is the day and month of the same year, or of the January after it.
std::string read_date_range_to_day_month(std::string text, const DateOptions& options) {
    enum Group : std::size_t { kDay = 1, kMonth, kYear, kSecondDay, kSecondMonth };
    PrecedingText preceding;
    return replace_all(DATE_BEFORE_DAY_MONTH_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::int32_t year = leading_i32(m.text(kYear));
        if (!is_day_and_month(m.text(kDay), m.text(kMonth), year) ||
            !is_day_and_month(m.text(kSecondDay), m.text(kSecondMonth),
                            year_of_other_end(year, m.text(kMonth), m.text(kSecondMonth), false)) ||
            !in_calendar_order(m.text(kDay), m.text(kMonth), m.text(kSecondDay), m.text(kSecondMonth)) ||
            amount_noun_follows(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = numeric_range_day_form(options, before);
        return join_date_range(
            options, before,
            cat(date_ordinal(m.text(kDay), form), " ", month_genitive_of(m.text(kMonth)), " ", year_words(m.text(kYear))),
            cat(date_ordinal(m.text(kSecondDay), form), " ", month_genitive_of(m.text(kSecondMonth))));
    });
}

}  // namespace kelpir
