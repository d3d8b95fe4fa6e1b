#pragma once
// The detectors of `detect_uncertain_spans`, one file per group, in the order the driver runs
// them. Each visits the matches of its own pattern and records what it finds in the collector;
// none fails, and an engine failure ends only that detector.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/uncertainty.h"
#include "kelpir/vocabulary.h"

namespace kelpir {

// ---- Gates: the signs a detector's pattern cannot match without ------------------------------

inline bool has_ascii_digit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a group of a match starts with; 0 where the group did not take part.
inline int group_value(const MatchGroups& m, std::size_t group) { return m.has(group) ? leading_i32(m.text(group)) : 0; }

// Whether `word` (ASCII, lowercase) occurs in the text in any ASCII letter case.
inline bool contains_ascii_ci(std::string_view text, std::string_view word) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return fold(a) == b; }) != text.end();
}

// ---- Dates (dates.cpp) ----------------------------------------------------------------------

void detect_ambiguous_date_order(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_numeric_dates(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_iso_dates(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_iso_week_dates(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_iso_ordinal_dates(std::string_view text, UncertainSpanCollector& spans);

// ---- Clock times, offsets and zones (times.cpp) ---------------------------------------------

void detect_ambiguous_colon_pairs(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_utc_offsets(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_bare_offsets(std::string_view text, UncertainSpanCollector& spans);
void detect_unrecognized_time_zones(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_clock_times(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_12_hour_times(std::string_view text, UncertainSpanCollector& spans);

// ---- Number formats (number_formats.cpp) ----------------------------------------------------

void detect_ambiguous_currency_symbols(std::string_view text, UncertainSpanCollector& spans);
void detect_single_comma_groups(std::string_view text, UncertainSpanCollector& spans);
void detect_zero_denominators(std::string_view text, UncertainSpanCollector& spans);
void detect_malformed_scientific(std::string_view text, UncertainSpanCollector& spans);

// ---- Network addresses, coordinates and abbreviations (network.cpp) -------------------------

void detect_invalid_ipv4(std::string_view text, UncertainSpanCollector& spans);
void detect_geo_out_of_bounds(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_dms(std::string_view text, UncertainSpanCollector& spans);
void detect_ambiguous_abbreviations(std::string_view text, UncertainSpanCollector& spans);
// The valid dotted-quad addresses (with an optional prefix and port), in text order.
std::vector<ByteRange> collect_ipv4_ranges(std::string_view text);
// "," read as "." and the standard decimal conversion; nothing when it is rejected.
std::optional<double> parse_decimal_comma(std::string_view text);

// ---- Identifiers, e-mail and web addresses (identifiers.cpp) --------------------------------

void detect_invalid_isbn(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_issn(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_iban(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_vin(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_card_numbers(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_uuids(std::string_view text, UncertainSpanCollector& spans);
void detect_invalid_hashes(std::string_view text, UncertainSpanCollector& spans);
void detect_structured_identifiers(std::string_view text, UncertainSpanCollector& spans);

void detect_malformed_emails(std::string_view text, UncertainSpanCollector& spans);
void detect_malformed_urls(std::string_view text, UncertainSpanCollector& spans);

// ---- Words (words.cpp) ----------------------------------------------------------------------

// Mixed-script words, and Latin words that no word map or vocabulary reads.
void scan_words(std::string_view text, const Vocabulary* vocabulary, UncertainSpanCollector& spans);
void detect_approximate_matches(std::string_view text, const Vocabulary& vocabulary,
                                UncertainSpanCollector& spans);
void detect_roman_numerals(std::string_view text, UncertainSpanCollector& spans);

// ---- What decides a number's reading (number_context.cpp) -----------------------------------

// Whether the word that ends `before` (the text in front of a number, blanks at its end
// allowed) gives the number its case: a preposition of the context readings, "понад", or the
// end of a compound preposition ("у межах").
bool governs_number(std::string_view before);
// Whether a lowercased word is a preposition, conjunction, pronoun or particle: no unit.
bool is_function_word(std::string_view lowered);
// "№", a section abbreviation ("ст.", "п.") or a section or address noun ("статті") before the
// number that starts at `number_start`, or the number of a list item ("3)" opening a line).
bool named_before_number(std::string_view text, std::size_t number_start);
// A dash and a digit after the number (a range or a season: "5-7", "2022-23"), a slash right
// after it ("2016/17"), a hyphen and a case ending ("2008-го"), or a group of thousands
// ("64 242").
bool joined_after_number(std::string_view text, std::size_t number_end);
// A dash or slash with a number before it ("1952–1956", "2016/17"), a name joined to the
// number by a hyphen ("ЗНО-2017"), or letters the digits are written onto ("H1N1").
bool joined_before_number(std::string_view text, std::size_t number_start);
// "[4]", "[18, 5]": the numbers of works in a list of references.
bool is_reference_number(std::string_view text, std::size_t number_start, std::size_t number_end);
// "242" of "64 242": a group of thousands after one space.
bool is_thousands_group(std::string_view text, std::size_t number_start, std::size_t number_end);
// "км2", "м3": the power of a unit written as a plain digit after it.
bool is_unit_exponent(std::string_view text, std::size_t number_start, std::size_t number_end);
// A month word, a noun the lexicons know in any form, a unit, a scale word, a currency or "шт."
// after the number that ends at `number_end`.
bool decides_number_after(std::string_view text, std::size_t number_end);
// Whether a lowercased word is a form the counted-noun, noun-case, unit, currency or scale
// tables hold, or a month's genitive.
bool is_known_noun_form(const std::string& lowered);
bool is_month_word(std::string_view lowered);
// Whether a lowercased word is the short form of a month ("лют", "лист").
bool is_month_stem(std::string_view lowered);

// ---- Units and numbers (numbers.cpp) --------------------------------------------------------

void detect_unknown_units(std::string_view text, UncertainSpanCollector& spans);
void detect_four_digit_numbers(std::string_view text, UncertainSpanCollector& spans);
void detect_bare_numbers(std::string_view text, UncertainSpanCollector& spans);
void detect_unverified_agreement(std::string_view text, UncertainSpanCollector& spans);

}  // namespace kelpir
