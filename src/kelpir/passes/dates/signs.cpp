// The gates of the dates pass: one scan over the digit runs of the text tells which rules can
// match at all, so that a text with digits runs only the rules its numbers can feed.
//
//   "у 2022 р."  -> year_abbreviation, year_preposition; no numeric-date or month-word rule runs

#include <array>
#include <optional>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::array<std::string_view, 24> kMonthStems{
    "січ", "лют", "бер", "квіт", "трав", "черв", "лип", "серп", "вер", "жовт", "лист", "груд",
    "Січ", "Лют", "Бер", "Квіт", "Трав", "Черв", "Лип", "Серп", "Вер", "Жовт", "Лист", "Груд"};

bool starts_with_month_stem(std::string_view text) {
    for (const std::string_view stem : kMonthStems) {
        if (text.starts_with(stem)) return true;
    }
    return false;
}

std::size_t digits_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at;
}

bool is_date_separator(char c) { return c == '.' || c == '/' || c == '-'; }

// "12.03.2", "1/2/2", "05-03-2": a run, a separator, a run, a separator, a digit. The separator
// that both places hold, or 0 when they differ ("1.2/2", which only a date after a preposition
// may be), or none.
std::optional<char> separator_of_three_runs(std::string_view text, std::size_t end) {
    if (end + 1 >= text.size() || !is_date_separator(text[end]) || !is_ascii_digit(text[end + 1])) return std::nullopt;
    const std::size_t second_end = digits_end(text, end + 1);
    if (second_end + 1 >= text.size() || !is_date_separator(text[second_end]) || !is_ascii_digit(text[second_end + 1])) {
        return std::nullopt;
    }
    return text[end] == text[second_end] ? text[end] : '\0';
}

constexpr std::array<std::string_view, 21> kMonthWordEndings{
    "ень", "ня", "ні", "ий", "ого", "ому", "пад", "пада", "паді", "січ", "лют",
    "бер", "квіт", "трав", "черв", "лип", "серп", "вер", "жовт", "лист", "груд"};

// A four-digit run after white space and a word that a month form can end with.
bool follows_month_word(std::string_view text, std::size_t start) {
    const std::size_t word_end = skip_ascii_spaces_back(text, start);
    if (word_end == start) return false;
    const std::string_view before = text.substr(0, word_end);
    for (const std::string_view ending : kMonthWordEndings) {
        if (before.ends_with(ending)) return true;
    }
    return false;
}

// The words of the table that close a span of days: "по", "до", "на".
bool starts_with_span_end(std::string_view text) {
    for (const std::string_view word : governing_word_pieces(ContextReading::span_to)) {
        if (text.starts_with(word)) return true;
    }
    return false;
}

// What the digit run [start, end) can begin.
void note_digit_run(std::string_view text, std::size_t start, std::size_t end, DateSigns& s) {
    const std::size_t length = end - start;
    const std::string_view after = text.substr(end);
    if (const auto separator = separator_of_three_runs(text, end)) {
        s.numeric_date = true;
        s.dotted_date = s.dotted_date || *separator == '.';
        s.slashed_date = s.slashed_date || *separator == '/';
        s.dashed_date = s.dashed_date || *separator == '-';
    }
    if (length == 4 && after.size() >= 2 && after[0] == '-') {
        s.year_hyphen = s.year_hyphen || is_ascii_digit(after[1]);
        s.week_date = s.week_date || after[1] == 'W' || after[1] == 'w';
    }
    const std::size_t word = skip_ascii_spaces(text, end);
    const std::string_view next = text.substr(word);
    if (word > end && length <= 4) {
        s.before_span_word = s.before_span_word || starts_with_span_end(next);
    }
    if (length <= 2 && word > end) s.day_month = s.day_month || starts_with_month_stem(next);
    // The day of the other calendar in brackets: "3 (16) березня".
    if (length <= 2 && after.starts_with(")")) {
        s.day_month = s.day_month || starts_with_month_stem(text.substr(skip_ascii_spaces(text, end + 1)));
    }
    if (length == 4) s.month_year = s.month_year || follows_month_word(text, start);
    if (length == 2 && after.size() >= 5 && after[0] == '.') {
        s.dotted_month_year = s.dotted_month_year || digits_end(text, end + 1) - (end + 1) == 4;
    }
    if (length <= 2 && next.starts_with("р.")) {
        const bool era = era_follows(next.substr(std::string_view("р.").size()));
        s.year_abbreviation = s.year_abbreviation || era;
        s.counted_years = s.counted_years || !era;
    }
    if (length == 3 || length == 4) {
        s.year_abbreviation = s.year_abbreviation || next.starts_with("р.") || next.starts_with("рік");
        s.year_noun = s.year_noun || (word > end && (next.starts_with("ро") || next.starts_with("рі")));
        s.year_suffix = s.year_suffix || after.starts_with("-") || after.starts_with("–") || after.starts_with("—");
    }
}

// Hyphen-minus, or the minus sign, en dash and em dash (E2 88 92, E2 80 93, E2 80 94).
bool is_dash_at(std::string_view text, std::size_t i) {
    if (text[i] == '-') return true;
    if (static_cast<unsigned char>(text[i]) != 0xE2 || i + 2 >= text.size()) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    return (second == 0x80 && (third == 0x93 || third == 0x94)) || (second == 0x88 && third == 0x92);
}

bool is_duration_start(std::string_view text, std::size_t i) {
    if ((text[i] != 'P' && text[i] != 'p') || i + 1 >= text.size()) return false;
    const char next = text[i + 1];
    return is_ascii_digit(next) || next == 'T' || next == 't';
}

// The bytes the scan stops at: digits, ":", "-", "P", "p" and 0xE2, the lead byte of the minus
// sign and the dashes. Every other byte, most of all those of Cyrillic letters, is skipped in a
// tight loop.
constexpr std::array<bool, 256> kStopBytes = [] {
    std::array<bool, 256> stops{};
    for (char c = '0'; c <= '9'; ++c) stops[static_cast<unsigned char>(c)] = true;
    for (const char c : {':', '-', 'P', 'p'}) stops[static_cast<unsigned char>(c)] = true;
    stops[0xE2] = true;
    return stops;
}();

}  // namespace

DateSigns date_signs_of(std::string_view text) {
    DateSigns s;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        while (i < size && !kStopBytes[static_cast<unsigned char>(text[i])]) ++i;
        if (i == size) break;
        if (is_ascii_digit(text[i])) {
            const std::size_t end = digits_end(text, i);
            note_digit_run(text, i, end, s);
            i = end;
            continue;
        }
        s.colon = s.colon || text[i] == ':';
        s.dash = s.dash || is_dash_at(text, i);
        s.duration = s.duration || is_duration_start(text, i);
        ++i;
    }
    // The words of the table that open a span ("з", "від") and that govern a date's day.
    if (s.before_span_word) s.span = precedes_spaced_digit(text, governing_word_pieces(ContextReading::span_from));
    if (s.numeric_date) {
        s.date_preposition = precedes_spaced_digit(text, governing_word_pieces(ContextReading::date));
    }
    if (s.year_abbreviation || s.year_noun) {
        s.year_preposition = governing_word_before_number(text, ContextReading::ordinal);
    }
    return s;
}

}  // namespace kelpir
