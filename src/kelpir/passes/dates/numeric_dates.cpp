// Dates written with digits only: after a preposition, dashed, dotted, slashed, year-first, ISO,
// and year-month pairs.
//
//   "з 01.09.2024 р." -> "з першого вересня дві тисячі двадцять четвертого року"
//   "2024-03"         -> "березень дві тисячі двадцять четвертого року"
//
// A date after a preposition of the genitive takes the genitive day; after "на" and "по" the day
// is accusative ("станом на перше січня"); any other date's day follows the date style. Where a
// pattern takes a following "року" or "р.", the reading writes "року" in its place.

#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/range_joins.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The words of the table that govern a date's day ("від", "до", "на", "напередодні", "не пізніше").
const LazyPattern PREPOSITION_DATE_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", governing_words_pattern(ContextReading::date),
               R"()\s+(\d{1,2})[./-](\d{1,2})[./-](\d{2}|\d{4})\b(?:\s+(?:року|р\.))?)");
}};
const LazyPattern DASHED_DATE_PATTERN{R"(\b(\d{1,2})-(\d{1,2})-(\d{2}|\d{4})\b)"};
const LazyPattern DOTTED_SHORT_DATE_PATTERN{R"(\b(\d{1,2})\.(\d{1,2})\.(\d{2})\b(?:\s+(?:року|р\.))?)"};
const LazyPattern SLASHED_SHORT_DATE_PATTERN{R"(\b(\d{1,2})/(\d{1,2})/(\d{2})\b(?!/\d)(?:\s+(?:року|р\.))?)"};
const LazyPattern YEAR_FIRST_DATE_PATTERN{R"(\b(\d{4})/(\d{1,2})/(\d{1,2})\b(?!/\d)(?:\s+(?:року|р\.))?)"};
const LazyPattern DOTTED_DATE_PATTERN{R"(\b(\d{1,2})\.(\d{1,2})\.(\d{4})\b(?:\s+(?:року|р\.))?)"};
const LazyPattern SLASHED_DATE_PATTERN{R"(\b(\d{1,2})/(\d{1,2})/(\d{4})\b(?!/\d)(?:\s+(?:року|р\.))?)"};
const LazyPattern ISO_DATE_PATTERN{R"(\b(\d{4})-(\d{2})-(\d{2})\b)"};
const LazyPattern YEAR_MONTH_PATTERN{R"(\b(\d{4})-(0?[1-9]|1[0-2])(?!-?\d))"};

// A month of two digits (01-12) and a year from 1000 to 2099, not a part of a longer number
// ("14.03.2022", "1.05.2011"), and a second one after a dash: groups 1-2 the month and the year,
// 3-4 the second month and year. A following noun of "рік" or its abbreviation ("року", "р.", "роки", as
// the abbreviations pass writes "рр.") is taken in.
const LazyPattern DOTTED_MONTH_YEAR_PATTERN{
    R"((?<![\d.,A-Za-z])(0[1-9]|1[0-2])\.(1\d{3}|20\d{2})(?:\s*(?:-|−|–|—)\s*(0[1-9]|1[0-2])\.(1\d{3}|20\d{2}))?)"
    R"((?:\s*(?:року|роки|років|роках|рр?\.)(?![А-Яа-яЄєІіЇїҐґ]))?(?![\d.,]\d|\d))"};

// A year word after "2008-09" makes it a span of years, not a year and its month.
const LazyPattern kYearWordAhead{R"(^\s*(?:рр?\.?|роки|років|роках|року|рік|році)(?![А-Яа-яЄєІіЇїҐґ]))"};

}  // namespace

bool is_dotted_number_context(std::string_view preceding, int listed) {
    // Every word below is short ("підпунктами" the longest form): a longer last word, such as a run
    // of numbers with no space, is none of them and is not walked whole.
    const std::string word = short_last_word_lowercase(preceding, std::string_view("підпунктами").size());
    if (word == "п." || word == "пп." || word == "п.п." || word == "ст." || word == "§") return true;
    if (word.starts_with("пункт") || word.starts_with("підпункт")) return true;
    // The next of a list: "п.п. 14.1.54 та 14.1.55", "пп. 14.1.54, 14.1.55".
    if (listed < 3) {
        std::string_view rest = trim_white_space_end(preceding);
        if (word == "та" || word == "і" || word == "й" || word == "або" || word == "чи") {
            rest = trim_white_space_end(rest.substr(0, last_word_span(rest).first));
        } else if (rest.ends_with(',')) {
            rest = trim_white_space_end(rest.substr(0, rest.size() - 1));
        } else {
            return is_specialty_code_context(preceding);
        }
        std::size_t start = rest.size();
        std::size_t dots = 0;
        while (start > 0 && (is_ascii_digit(rest[start - 1]) || rest[start - 1] == '.')) {
            dots += rest[start - 1] == '.' ? 1 : 0;
            --start;
        }
        if (dots >= 2 && start < rest.size() && is_ascii_digit(rest[start]) &&
            is_dotted_number_context(rest.substr(0, start), listed + 1)) {
            return true;
        }
    }
    return is_specialty_code_context(preceding);
}

// A date right after a word (not after a sign, a stop or the start) is the time of what the word
// tells, in the genitive: "Угоду підписано 14.03.2022" -> "чотирнадцятого березня". After a word
// of the day of an event it is that day, unless it ends the sentence, which names the day
// ("Сьогодні 12.11.2025."). Between commas, after such a word or a verb, or with a comma after
// it, it is the time of the clause too ("Зустріч відбулася вчора, 12.11.2025, у Києві"); a label
// ("Дата: 12.11.2025"), a heading or a subject at the start, and a place's dateline ("Київ,
// 12.11.2025") name it in the nominative.
bool follows_word(std::string_view before, std::string_view after) {
    std::string_view text = before;
    const std::size_t end = text.find_last_not_of(" \t");
    const bool comma = end != std::string_view::npos && text[end] == ',';
    if (comma) text = text.substr(0, end);
    const auto [start, stop] = last_word_span(text);
    if (start == stop) return false;
    const std::string_view word = text.substr(start, stop - start);
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        if (!is_cyrillic_letter(c.code) && !is_apostrophe(c.code)) return false;
        i += c.length;
    }
    const std::string lowered = lowercase_text(word);
    const std::string_view rest = after.substr(after.find_first_not_of(" \t") == std::string_view::npos
                                                   ? after.size()
                                                   : after.find_first_not_of(" \t"));
    if (raises_cue(lowered, Cue::when)) {
        return comma || !(rest.empty() || rest.starts_with(".") || rest.starts_with("!") || rest.starts_with("?"));
    }
    if (comma) return rest.starts_with(",") || is_verb_form(lowered);
    return !keeps_nominative(lowered, ContextReading::date);
}

namespace {

std::string date_or_match(const MatchGroups& m, const std::optional<std::string>& date) {
    if (!date) return std::string(m.text(0));
    return cat(*date, year_abbreviation_stop(m));
}

// Dashed and dotted dates: the written order is day first unless the caller writes month first.
std::string read_numeric_date(std::string text, const LazyPattern& pattern, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(pattern, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        if (is_dotted_number_context(m.subject().substr(0, m.start(0)))) return std::string(m.text(0));
        auto form = day_form_after_preposition(before);
        if (!form && follows_word(before, m.subject().substr(m.end(0)))) form = OrdinalForm::gen;
        const bool month_first = options.numeric_date_order == NumericDateOrder::month_day_year;
        return date_or_match(m, month_first ? format_numeric_date(options, m.text(2), m.text(1), m.text(3), form)
                                            : format_numeric_date(options, m.text(1), m.text(2), m.text(3), form));
    });
}

std::string read_slashed_date(std::string text, const LazyPattern& pattern, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(pattern, std::move(text), [&](const MatchGroups& m) {
        const auto form = day_form_after_preposition(preceding.before(m));
        return date_or_match(m, resolve_slashed_date_order(options, m.text(1), m.text(2), m.text(3), form));
    });
}

}  // namespace

// The day in the case of the word before: genitive after від, до, з, після, accusative after
// "на" ("станом на").
std::string read_preposition_dates(std::string text, const DateOptions& options) {
    return replace_all(PREPOSITION_DATE_PATTERN, std::move(text), [&options](const MatchGroups& m) {
        const std::string_view preposition = m.text(2);
        const auto form = day_form_after_preposition(m.subject().substr(0, m.end(2)));
        if (!form) return std::string(m.text(0));
        std::optional<std::string> date;
        if (m.text(0).find('/') != std::string_view::npos) {
            date = resolve_slashed_date_order(options, m.text(3), m.text(4), m.text(5), form);
        } else if (options.numeric_date_order == NumericDateOrder::month_day_year) {
            date = format_numeric_date(options, m.text(4), m.text(3), m.text(5), form);
        } else {
            date = format_numeric_date(options, m.text(3), m.text(4), m.text(5), form);
        }
        if (!date) return std::string(m.text(0));
        return cat(m.text(1), preposition, " ", *date, year_abbreviation_stop(m));
    });
}

std::string read_dashed_dates(std::string text, const DateOptions& options) {
    return read_numeric_date(std::move(text), DASHED_DATE_PATTERN, options);
}

std::string read_dotted_short_dates(std::string text, const DateOptions& options) {
    return read_numeric_date(std::move(text), DOTTED_SHORT_DATE_PATTERN, options);
}

std::string read_slashed_short_dates(std::string text, const DateOptions& options) {
    return read_slashed_date(std::move(text), SLASHED_SHORT_DATE_PATTERN, options);
}

// "2024/3/5" is year, month, day whatever order the caller writes the other dates in.
std::string read_year_first_dates(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(YEAR_FIRST_DATE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const auto form = day_form_after_preposition(preceding.before(m));
        return date_or_match(m, format_numeric_date(options, m.text(3), m.text(2), m.text(1), form));
    });
}

std::string read_dotted_dates(std::string text, const DateOptions& options) {
    return read_numeric_date(std::move(text), DOTTED_DATE_PATTERN, options);
}

std::string read_slashed_dates(std::string text, const DateOptions& options) {
    return read_slashed_date(std::move(text), SLASHED_DATE_PATTERN, options);
}

// The year of an ISO date is never pivoted; a bad month always, and a bad day when the dates
// are validated, leave the date as written.
std::string read_iso_dates(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(ISO_DATE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::int32_t month = leading_i32(m.text(2));
        if (month < 1 || month > 12) return std::string(m.text(0));
        if (options.validate_dates) {
            const std::int32_t day = leading_i32(m.text(3));
            if (day <= 0 || day > days_in_month(month, leading_i32(m.text(1)))) return std::string(m.text(0));
        }
        const OrdinalForm form = day_form_after_preposition(before).value_or(
            options.date_style == DateStyle::formal ? OrdinalForm::nom_n : OrdinalForm::gen);
        return cat(ordinal_words(leading_u64(m.text(3)), form), " ", MONTHS[static_cast<std::size_t>(month - 1)].genitive,
                   " ", ordinal_words(leading_u64(m.text(1)), OrdinalForm::gen), " року");
    });
}

namespace {


// "2024-02" inside "01.13.2024-02.13.2024", a range whose dates could not be read.
bool is_inside_longer_number(const MatchGroups& m) {
    const std::string_view before = m.subject().substr(0, m.start(0));
    const std::string_view after = m.subject().substr(m.end(0));
    const bool joined_before = before.size() >= 2 && (before.back() == '.' || before.back() == '/') &&
                               is_ascii_digit(before[before.size() - 2]);
    const bool joined_after = after.size() >= 2 && (after[0] == '.' || after[0] == '/') && is_ascii_digit(after[1]);
    return joined_before || joined_after;
}

// "№ 8441-1" is the number of a bill, not a month of the year 8441.
bool follows_number_sign(std::string_view preceding) {
    const std::string word = last_word_lowercase(preceding);
    return word.ends_with("№") || word.ends_with("#") || word == "номер";
}

// The month in `governed`; without a governing word, or in the accusative, its nominative.
std::string_view month_in_case(std::string_view month, std::optional<Case> governed) {
    const MonthWords& words = MONTHS[static_cast<std::size_t>(leading_i32(month) - 1)];
    switch (governed.value_or(Case::nominative)) {
        case Case::genitive: return words.genitive;
        case Case::dative: return words.dative;
        case Case::instrumental: return words.instrumental;
        case Case::locative: return words.locative;
        case Case::nominative:
        case Case::accusative: break;
    }
    return words.nominative;
}

std::string month_year_words(std::string_view month, std::string_view year, std::optional<Case> governed) {
    return cat(month_in_case(month, governed), " ", ordinal_words(leading_u64(year), OrdinalForm::gen), " року");
}

}  // namespace

// "2024-03" is a month; "2008-09 рр." and "сезон 2011-12" are spans of years, left to the range
// readings.
std::string read_year_months(std::string text) {
    PrecedingText preceding;
    return replace_all(YEAR_MONTH_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        if (is_inside_longer_number(m) || follows_number_sign(before) || first_match(kYearWordAhead, m.subject().substr(m.end(0))) ||
            last_word_lowercase(before).starts_with("сезон")) {
            return std::string(m.text(0));
        }
        return month_year_words(m.text(2), m.text(1), std::nullopt);
    });
}


// The month in the case the word before asks of a year ("у вересні", "з травня", "по травень");
// the ends of a range in the genitive where their join makes them so ("від травня ... до травня
// ..."). A unit, "%" or a counted noun after it keeps it a decimal, as do the numbered items of
// legal texts.
std::string read_dotted_month_years(std::string text, const DateOptions& options) {
    enum Group : std::size_t { kMonth = 1, kYear, kSecondMonth, kSecondYear };
    PrecedingText preceding;
    return replace_all(DOTTED_MONTH_YEAR_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string_view after = m.subject().substr(m.end(0));
        if (is_dotted_number_context(before) || amount_noun_follows(after)) return std::string(m.text(0));
        const bool range = m.has(kSecondMonth);
        std::optional<Case> governed = resolve_case(before, after, ContextReading::ordinal);
        if (range && span_join(options.range_style, last_word_lowercase(before)).genitive) {
            governed = Case::genitive;
        }
        const std::string first = month_year_words(m.text(kMonth), m.text(kYear), governed);
        if (!range) return cat(first, year_abbreviation_stop(m));
        const std::string second = month_year_words(m.text(kSecondMonth), m.text(kSecondYear), governed);
        return cat(join_date_range(options, before, first, second), year_abbreviation_stop(m));
    });
}

}  // namespace kelpir
