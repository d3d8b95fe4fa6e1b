// The words around a number that decide how it is read, so that the number is no guess:
//
//   "7 жовтня", "3 шт.", "58 осіб", "5 тис."  a month, a piece, a counted noun, a scale word after it
//   "1999 р.", "2019 року"                    a year word after it
//   "№ 58", "ст. 5", "статті 9", "3) ..."     the number sign, a section or address noun before it,
//                                             or the start of a line with ")" after the number
//   "23 січня 1981"                           a month word before it: the year of a date
//   "від 16 до 30", "у межах 5"               a preposition whose case the context readings know
//   "2022-23", "1952–1956", "2016/17"         a range, a season or a fraction
//   "2008-го", "ЗНО-2017"                     a case ending or a name joined to it by a hyphen
//
// The preposition test is `governs_number`: the one place that says which word before a number
// gives it its case, drawing on the tables of the context readings.

#include <algorithm>
#include <span>
#include <unordered_set>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/grammar/month_names.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/position_nouns.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

// Every form of every noun that the counted-noun, noun-case, unit, currency and scale tables
// hold, lowercased: the readings know how to agree a number with any of them.
const Lazy<std::unordered_set<std::string>> KNOWN_NOUN_FORMS{[] {
    std::unordered_set<std::string> forms;
    for (const CountedNoun& noun : *COUNTED_NOUN_TABLE) {
        for (const std::string_view form : {noun.key, noun.one, noun.few, noun.many}) forms.insert(lowercase_text(form));
    }
    for (const LexiconPair& row : *NOUN_CASE_TABLE) forms.insert(lowercase_text(row.first));
    for (const UnitForms& unit : *UNIT_TABLE) {
        for (const std::string_view form : {unit.one, unit.few, unit.many, unit.decimal}) forms.insert(lowercase_text(form));
    }
    for (const CurrencyRecord& currency : *CURRENCY_TABLE) {
        for (const std::string_view form : {currency.main_one, currency.main_few, currency.main_many, currency.sub_one,
                                            currency.sub_few, currency.sub_many}) {
            if (!form.empty()) forms.insert(lowercase_text(form));
        }
    }
    for (const auto& [key, scale] : *SCALE_WORDS) {
        forms.insert(std::string(key));
        for (const std::string_view form : {scale.one, scale.few, scale.many, scale.decimal}) forms.insert(lowercase_text(form));
    }
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) forms.insert(std::string(abbreviation.word));
    forms.erase("");
    return forms;
}};


// The year nouns, and the abbreviations "р." and "рр." (with their full stop).
constexpr std::string_view kYearWords[] = {"рік", "року", "році", "роком", "роки", "років", "роках", "роками"};
constexpr std::string_view kYearAbbreviations[] = {"р", "рр"};

// The noun the percentage reading writes for "%", which a number before it agrees with.
constexpr std::string_view kPercentWords[] = {"відсоток", "відсотки", "відсотків", "відсотка"};

// What a number is counted in though no table reads it: pieces and units ("3 шт.", "5 од.").
constexpr std::string_view kCountAbbreviations[] = {"шт", "од"};

// The currency signs, for "5 $" and "5 €".
const Lazy<std::vector<std::string_view>> CURRENCY_SIGNS{[] {
    std::vector<std::string_view> signs;
    for (const CurrencyRecord& currency : *CURRENCY_TABLE) {
        if (!currency.symbol.empty()) signs.push_back(currency.symbol);
    }
    return signs;
}};

// More than the longest compound preposition and the blanks after it.
constexpr std::size_t kLookBehindBytes = 64;

// The last `size` bytes of the text, from a character boundary on.
std::string_view tail_of(std::string_view text, std::size_t size) {
    return text.size() <= size ? text : text.substr(next_char_boundary(text, text.size() - size));
}

// Letters in the longest unit written with a power after it ("мкм2").
constexpr int kLongestExponentUnit = 4;

// Letters in "табл", "розд".
constexpr int kLongestSectionAbbreviation = 4;

bool is_gap(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; }


bool is_one_of(std::string_view word, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The offset after the blanks (spaces, tabs, no-break spaces) from `at` on.
std::size_t skip_gap(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const DecodedChar d = decode_utf8_at(text, at);
        if (!is_gap(d.code)) break;
        at += d.length;
    }
    return at;
}

// The offset before the blanks that end at `at`.
std::size_t skip_gap_back(std::string_view text, std::size_t at) {
    while (at > 0) {
        const std::size_t start = previous_char_start(text, at);
        if (!is_gap(decode_utf8_at(text, start).code)) break;
        at = start;
    }
    return at;
}

// The word (letters and apostrophes) that starts at `at`, or an empty view.
std::string_view word_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size()) {
        const DecodedChar d = decode_utf8_at(text, end);
        if (!is_letter(d.code) && !(end > at && is_apostrophe(d.code))) break;
        end += d.length;
    }
    return text.substr(at, end - at);
}

bool is_month_after(std::string_view word, bool dotted) {
    for (const MonthWords& month : MONTHS) {
        if (word == month.genitive || (dotted && word == month.stem)) return true;
    }
    return false;
}

// A word after which the normalizer reads a number in a case of its own (the table of governing
// words), or the quantifier "понад" of the over-number reading.
bool is_governing_word(std::string_view lowered) {
    return governed_case(lowered, ContextReading::number).has_value() || lowered == "понад";
}

// "3) доходи": the number of an item in a list, at the start of its line (`line_start` is where
// the blanks before the number begin).
bool is_list_item_number(std::string_view text, std::size_t line_start, std::size_t number_start) {
    if (line_start > 0 && text[line_start - 1] != '\n' && text[line_start - 1] != '\r') return false;
    std::size_t after = number_start;
    while (after < text.size() && is_ascii_digit(static_cast<unsigned char>(text[after]))) ++after;
    return after < text.size() && text[after] == ')';
}

// "64 242": one space and a group of three digits, read with the number before it.
bool thousands_group_after(std::string_view text, std::size_t end) {
    if (end + 4 > text.size() || text[end] != ' ') return false;
    for (std::size_t i = end + 1; i < end + 4; ++i) {
        if (!is_ascii_digit(static_cast<unsigned char>(text[i]))) return false;
    }
    return end + 4 == text.size() || !is_ascii_digit(static_cast<unsigned char>(text[end + 4]));
}

}  // namespace

bool governs_number(std::string_view before) {
    // Only the end of the text can hold the words; the text before a number can be long.
    before = tail_of(before, kLookBehindBytes);
    const auto [start, end] = last_word_span(before);
    if (start == end) return false;
    // Only blanks may stand between the word and the number: "до, 5" has no preposition.
    if (skip_gap(before, end) != before.size()) return false;
    if (is_governing_word(lowercase_text(before.substr(start, end - start)))) return true;
    return resolve_case(before, {}, ContextReading::number).has_value();
}

bool is_function_word(std::string_view lowered) {
    return is_governing_word(lowered) || is_listed_function_word(lowered);
}

bool named_before_number(std::string_view text, std::size_t number_start) {
    const std::size_t end = skip_gap_back(text, number_start);
    if (is_list_item_number(text, end, number_start)) return true;
    if (end == 0) return false;
    const std::string_view before = text.substr(0, end);
    if (before.ends_with("№")) return true;
    if (end < number_start && is_letter(decode_utf8_before(text, end))) {
        const std::string_view window = tail_of(before, kLookBehindBytes);
        const auto [word_start, word_end] = last_word_span(window);
        if (word_end != window.size()) return false;
        // "статті 9", and the year of a date: "23 січня 1981".
        const std::string word = lowercase_text(window.substr(word_start));
        return is_labelled_noun_form(word) || is_month_after(word, false);
    }
    if (!before.ends_with(".")) return false;
    // "8 трав. 2016": the year of a date whose month is shortened.
    const std::string_view stem_window = tail_of(before.substr(0, end - 1), kLookBehindBytes);
    const auto [stem_start, stem_end] = last_word_span(stem_window);
    if (stem_end == stem_window.size() && is_month_stem(lowercase_text(stem_window.substr(stem_start)))) return true;
    // The abbreviations are short: a longer run of letters is some other word.
    std::size_t start = end - 1;
    for (int letters = 0; start > 0 && is_cyrillic_letter(decode_utf8_before(text, start)); ++letters) {
        if (letters == kLongestSectionAbbreviation) return false;
        start -= 2;  // every letter of the class is two bytes long
    }
    if (start > 0 && is_letter(decode_utf8_before(text, start))) return false;
    // "с." before a number is a page, as the address reading has it.
    const std::string key = lowercase_text(text.substr(start, end - 1 - start));
    return is_section_abbreviation(key) || key == "с";
}

bool joined_after_number(std::string_view text, std::size_t number_end) {
    if (thousands_group_after(text, number_end)) return true;
    std::size_t at = skip_gap(text, number_end);
    if (at == text.size()) return false;
    const DecodedChar joint = decode_utf8_at(text, at);
    if (at == number_end && joint.code == U'/') return true;
    if (!is_dash(joint.code)) return false;
    // "2008-го", "1990-ті": a case ending written after a hyphen.
    if (at == number_end && at + joint.length < text.size() &&
        is_cyrillic_letter(decode_utf8_at(text, at + joint.length).code)) {
        return true;
    }
    at = skip_gap(text, at + joint.length);
    return at < text.size() && is_ascii_digit(static_cast<unsigned char>(text[at]));
}

bool joined_before_number(std::string_view text, std::size_t number_start) {
    // "H1N1", "TORC1", "Г2": digits written onto letters belong to a code, read as one.
    if (number_start > 0 && is_letter(decode_utf8_before(text, number_start))) return true;
    std::size_t at = skip_gap_back(text, number_start);
    if (at == 0) return false;
    const std::size_t joint = previous_char_start(text, at);
    const char32_t c = decode_utf8_at(text, joint).code;
    if (c != U'/' && c != U'−' && !is_dash(c)) return false;
    if (joint == 0) return false;
    const char32_t touching = decode_utf8_before(text, joint);
    // "ЗНО-2017": a name and its year or number, written as one word; after letters a minus
    // sign stands for the hyphen ("Ан−32").
    if (at == number_start && is_letter(touching) && c != U'/') return true;
    if (c == U'−') return false;
    at = c == U'/' ? joint : skip_gap_back(text, joint);
    return at > 0 && is_ascii_digit(decode_utf8_before(text, at));
}

namespace {

// What may stand between the numbers of one citation: "[18, 5]", "[3; 7-9]".
bool is_citation_filler(char c) {
    return is_ascii_digit(static_cast<unsigned char>(c)) || c == ' ' || c == ',' || c == ';' || c == '-';
}

// Citations are short: a longer run is some other bracketed text.
constexpr std::size_t kLongestCitation = 40;

}  // namespace

bool is_reference_number(std::string_view text, std::size_t number_start, std::size_t number_end) {
    std::size_t open = number_start;
    while (open > 0 && number_start - open < kLongestCitation && is_citation_filler(text[open - 1])) --open;
    if (open == 0 || text[open - 1] != '[') return false;
    std::size_t close = number_end;
    while (close < text.size() && close - number_end < kLongestCitation && is_citation_filler(text[close])) ++close;
    return close < text.size() && text[close] == ']';
}

bool is_thousands_group(std::string_view text, std::size_t number_start, std::size_t number_end) {
    return number_end - number_start == 3 && number_start >= 2 && text[number_start - 1] == ' ' &&
           is_ascii_digit(static_cast<unsigned char>(text[number_start - 2]));
}

bool is_unit_exponent(std::string_view text, std::size_t number_start, std::size_t number_end) {
    const std::string_view number = text.substr(number_start, number_end - number_start);
    if (number != "2" && number != "3") return false;
    std::size_t start = number_start;
    for (int letters = 0; start > 0 && is_letter(decode_utf8_before(text, start)); ++letters) {
        if (letters == kLongestExponentUnit) return false;
        start = previous_char_start(text, start);
    }
    if (start == number_start || (start > 0 && is_ascii_digit(decode_utf8_before(text, start)))) return false;
    return UNIT_MAP->contains(text.substr(start, number_start - start));
}

bool decides_number_after(std::string_view text, std::size_t number_end) {
    const std::size_t at = skip_gap(text, number_end);
    if (at == text.size()) return false;
    const std::string_view rest = text.substr(at);
    for (const std::string_view sign : *CURRENCY_SIGNS) {
        if (rest.starts_with(sign)) return true;
    }
    const std::string_view word = word_at(text, at);
    if (word.empty()) return false;
    const std::string lowered = lowercase_text(word);
    const bool dotted = at + word.size() < text.size() && text[at + word.size()] == '.';
    if (is_month_after(lowered, dotted) || KNOWN_NOUN_FORMS->contains(lowered)) return true;
    if (is_one_of(lowered, kYearWords) || is_one_of(lowered, kPercentWords) ||
        (dotted && is_one_of(lowered, kYearAbbreviations))) {
        return true;
    }
    if (UNIT_MAP->contains(word) || UNIT_MAP->contains(lowered) || ORDINAL_NOUN_FORMS->contains(lowered)) return true;
    for (const std::string_view abbreviation : kCountAbbreviations) {
        if (lowered == abbreviation) return true;
    }
    return false;
}

bool is_known_noun_form(const std::string& lowered) { return KNOWN_NOUN_FORMS->contains(lowered); }

bool is_month_word(std::string_view lowered) { return is_month_after(lowered, false); }

bool is_month_stem(std::string_view lowered) {
    return std::ranges::any_of(MONTHS, [lowered](const MonthWords& month) { return month.stem == lowered; });
}

}  // namespace kelpir
