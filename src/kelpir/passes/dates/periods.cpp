// Periods that name years without a day or month: a span of two years after з, із or від, a
// season with its year, and a decade after a phrase of position.
//
//   "з 1990 по 1995 рр."  -> "з тисяча дев'ятсот дев'яностого до тисяча дев'ятсот дев'яносто
//                             п'ятого року"
//   "з 2014 по 2016 рік"  -> "з дві тисячі чотирнадцятого по дві тисячі шістнадцятий рік"
//   "весна 2020"          -> "весна дві тисячі двадцятого року"
//   "наприкінці 2000-х"   -> "наприкінці двотисячних"
//
// The span is read by the dates pass too, before its year forms could read "2016 рік" alone.

#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The words that open a span ("з", "від") and close it ("до", "по"), from the table.
const LazyPattern YEAR_SPAN_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", span_words_pattern({SpanRole::from, SpanRole::since}),
               R"()\s+(\d{4})\s+()", span_words_pattern({SpanRole::to, SpanRole::until}),
               R"()\s+(\d{4})\s*(роки|року|рік|рр?\.?)?(?![\dА-Яа-яЄєІіЇїҐґ]))");
}};

// A season before a year, the season words from the table as written there, in lower case; a
// decade ("літо 1990-х") is no year.
const LazyPattern SEASON_YEAR_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", build_alternation(governing_words(ContextReading::season)),
               R"()\s+(\d{3,4})(?![\dА-Яа-яЄєІіЇїҐґ]|-[А-Яа-яЄєІіЇїҐґ]))");
}};

// A decade after a noun of a part of a period ("на початку", "у середині", "наприкінці"): the
// table's nouns of the reading "period", perhaps after its words of a span's time ("на", "у").
const LazyPattern DECADE_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:(?:)", span_words_pattern({SpanRole::on, SpanRole::in}), R"()\s+)?)",
               governing_words_pattern(ContextReading::period), R"()\s+(\d{4})-х(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// "з 1500 до 2000" with no year noun after it is a rise of an amount ("зросла з 1500 до 2000
// осіб"), unless a noun of a period stands right before it ("у період з 1990 до 1995"): a noun
// whose ordinal after it is its genitive, as the table says of "період" and "роки".
bool is_amount_span(const MatchGroups& m, std::string_view preceding) {
    if (m.has(6) || span_role(lowercase_text(m.text(4))) != SpanRole::to) return false;
    const std::string word = last_word_lowercase(preceding);
    return !(span_role(word) == SpanRole::none && governed_case(word, ContextReading::ordinal) == Case::genitive);
}

}  // namespace

// The years are read in the order written. "по ... рік" keeps its accusative ("по дві тисячі
// шістнадцятий рік"); every other span ends "до ... року".
std::string read_year_span(std::string text) {
    PrecedingText preceding;
    return replace_all(YEAR_SPAN_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        if (is_amount_span(m, preceding.before(m, 2))) return std::string(m.text(0));
        const std::string first = date_ordinal(m.text(3), OrdinalForm::gen);
        if (m.text(6) == "рік") {
            const bool accusative = span_role(lowercase_text(m.text(4))) == SpanRole::until;
            return cat(m.text(1), m.text(2), " ", first, " ", m.text(4), " ",
                       date_ordinal(m.text(5), accusative ? OrdinalForm::nom_m : OrdinalForm::gen),
                       accusative ? " рік" : " року");
        }
        return cat(m.text(1), m.text(2), " ", first, " до ", date_ordinal(m.text(5), OrdinalForm::gen), " року",
                   year_abbreviation_stop(m));
    });
}

std::string read_season_year(std::string text) {
    return replace_all(SEASON_YEAR_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), " ", date_ordinal(m.text(3), OrdinalForm::gen), " року");
    });
}

std::string read_decade(std::string text) {
    return replace_all(DECADE_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (leading_u64(m.text(3)) == 2000) return cat(m.text(1), m.text(2), " двотисячних");
        return cat(m.text(1), m.text(2), " ", date_ordinal(m.text(3), OrdinalForm::pl));
    });
}

namespace {

// "1990-х": a digit, a hyphen and "х".
bool has_decade_ending(std::string_view text) {
    for (std::size_t i = text.find('-'); i != std::string_view::npos; i = text.find('-', i + 1)) {
        if (i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9' && text.substr(i + 1).starts_with("х")) return true;
    }
    return false;
}

}  // namespace

// Each rule runs only where the word its pattern begins with stands before a number.
std::string normalize_periods(std::string text) {
    // The gates test the text as it came, before any rule rewrote it.
    const bool span = precedes_spaced_digit(text, governing_word_pieces(ContextReading::span_from)) && contains_any_text(text, {"по", "до"});
    const bool season = governing_word_before_number(text, ContextReading::season);
    const bool decade = has_decade_ending(text);
    if (span) text = read_year_span(std::move(text));
    if (season) text = read_season_year(std::move(text));
    if (decade) text = read_decade(std::move(text));
    return text;
}

}  // namespace kelpir
