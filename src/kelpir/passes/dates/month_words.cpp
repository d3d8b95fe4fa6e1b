// Dates with a month word: a day, a month and a year; a day and a month; a month and a year.
//
//   "5 березня 2024 р." -> "п'ятого березня дві тисячі двадцять четвертого року"
//   "на 5 березня"      -> "на п'яте березня"
//   "у березні 2024"    -> "у березні дві тисячі двадцять четвертого року"
//
// The day is genitive whatever the date style, except after "на" and "по", where it is the
// accusative ("на п'яте березня"). Capitalised month words are read only as genitives before a
// year, where they stand at the start of a sentence or in a heading.

#include "kelpir/grammar/month_names.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::uint64_t kLastDay = 31;

// The days listed before the day of a date, which share its month: "3, 10 та " of "3, 10 та 17
// березня", "1, 2, " of "1, 2, 3 травня". A comma is followed by white space ("1,5" is a
// decimal), and a single comma with no joining word may end a count ("було 5, 17 березня").
constexpr std::string_view kDayList{R"((?:(?:\d{1,2},\s+)*\d{1,2},?\s+(?:і|й|та)\s+|(?:\d{1,2},\s+){2,}))"};

// The day, with the day of the other calendar in brackets after it: "3 (16) березня".
constexpr std::string_view kDay{R"(\d{1,2}(?:\s*\(\d{1,2}\))?)"};

// The day's ordinal and, where the text gives one, the bracketed day's in the same form: "третього
// (шістнадцятого)".
std::string day_words(std::string_view day, OrdinalForm form) {
    std::string out = ordinal_words(leading_u64(day), form);
    if (const std::size_t open = day.find('('); open != std::string_view::npos) {
        out += cat(" (", ordinal_words(leading_u64(day.substr(open + 1)), form), ")");
    }
    return out;
}

// Whether the day and a bracketed day are days of a month.
bool days_of_month(std::string_view day) {
    const std::size_t open = day.find('(');
    const std::uint64_t first = leading_u64(day);
    const std::uint64_t second = open == std::string_view::npos ? first : leading_u64(day.substr(open + 1));
    return first >= 1 && first <= kLastDay && second >= 1 && second <= kLastDay;
}

// Groups: 1 the list of days before the date, 2 the day, 3 the month, 4 the year. A year written
// with its ending ("1977-го") takes the ending in (group 5): it says the case, and no "року" is
// said after it.
const LazyPattern WORDED_DATE_PATTERN{
    [] {
        return cat(R"(\b()", kDayList, R"()?()", kDay, R"()\s+()", DATE_MONTH_WORDS,
                   R"()\s+(\d{3,4})(?:\s+року(?![А-Яа-яЄєІіЇїҐґ])|\s*р\.(?![а-яіїєґ])|([-–—](?:ого|ому|го|му|й|м)(?![А-Яа-яЄєІіЇїҐґ])))?)");
    },
    PatternCase::ascii_insensitive};

// Groups: 1 the list of days before the date, 2 the day, 3 the month, 4 the full stop after it.
const LazyPattern DAY_MONTH_PATTERN{
    [] {
        return cat(R"(\b()", kDayList, R"()?()", kDay, R"()\s+()", DATE_MONTH_FORMS,
                   R"()(\.(?!\.))?(?!\s+\d{2,4})(?![А-Яа-яЄєІіЇїҐґ]))");
    },
    PatternCase::ascii_insensitive};

// Whether the month is written whole ("березня", "лютий"), not shortened ("берез", "лют").
bool whole_month_word(std::string_view written) {
    const std::string word = lowercase_text(written);
    for (const MonthWords& month : MONTHS) {
        if (word == month.nominative || word == month.genitive || word == month.locative) return true;
    }
    return false;
}

const LazyPattern MONTH_YEAR_PATTERN{
    [] {
        return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", DATE_MONTH_FORMS,
                   R"()\s+(\d{4})(?:\s+(?:року|р\.)(?![А-Яа-яЄєІіЇїҐґ])|([-–—](?:ого|ому|го|му|й|м)(?![А-Яа-яЄєІіЇїҐґ])))?(?!\d))");
    },
    PatternCase::ascii_insensitive};

bool is_month_genitive(std::string_view word) {
    for (const MonthWords& month : MONTHS) {
        if (word == month.genitive) return true;
    }
    return false;
}

bool is_month_locative(std::string_view word) {
    for (const MonthWords& month : MONTHS) {
        if (word == month.locative) return true;
    }
    return false;
}

}  // namespace

std::string read_worded_dates(std::string text) {
    PrecedingText preceding;
    return replace_all(WORDED_DATE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const OrdinalForm form = day_form_after_preposition(preceding.before(m)).value_or(OrdinalForm::gen);
        if (m.text(2).find('(') != std::string_view::npos && !days_of_month(m.text(2))) return std::string(m.text(0));
        return cat(ordinals_in_list(m.text(1), form, kLastDay).value_or(std::string(m.text(1))), day_words(m.text(2), form), " ",
                   month_genitive(m.text(3)), " ", ordinal_words(leading_u64(m.text(4)), OrdinalForm::gen),
                   m.has(5) ? "" : " року", year_abbreviation_stop(m));
    });
}

// Days 1 to 31 whatever the month; a nominative or locative month word stays as written.
std::string read_day_months(std::string text) {
    PrecedingText preceding;
    return replace_all(DAY_MONTH_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        if (!days_of_month(m.text(2))) return std::string(m.text(0));
        const OrdinalForm form = day_form_after_preposition(before).value_or(OrdinalForm::gen);
        // A shortened month's stop goes with it where the sentence goes on ("10 черв. о 9 год."); a
        // whole word's is the sentence's own, and so is the stop of a date that is a part of an
        // entry, after the stop of the part before ("Голос України. 2021. 3 берез. С. 4.").
        const bool own_stop = whole_month_word(m.text(3)) || trim_white_space_end(before).ends_with('.');
        const std::string_view stop = !m.has(4) ? "" : own_stop ? "." : sentence_stop(m);
        return cat(ordinals_in_list(m.text(1), form, kLastDay).value_or(std::string(m.text(1))),
                   day_words(m.text(2), form), " ", month_genitive(m.text(3)), stop);
    });
}

// A genitive or locative month stays as the phrase has it ("з травня", "у березні"); a stem or a
// nominative becomes the nominative ("бер 2024" -> "березень ...").
std::string read_month_years(std::string text) {
    return replace_all(MONTH_YEAR_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string word = lowercase_text(m.text(2));
        const std::string month = is_month_genitive(word) || is_month_locative(word) ? word : month_nominative(word);
        return cat(m.text(1), month, " ", ordinal_words(leading_u64(m.text(3)), OrdinalForm::gen),
                   m.has(4) ? "" : " року", year_abbreviation_stop(m));
    });
}

}  // namespace kelpir
