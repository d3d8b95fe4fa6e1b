#pragma once
// Text shape: the passes that put written forms into a shape the readings after them expect,
// or read them aloud where no number reading would:
//
//   normalize_digit_grouping("1 500 000 гривень", true) -> "1500000 гривень"
//   read_phone_numbers("044 123 45 67", grouped)     -> "нуль сорок чотири сто двадцять три ..."
//   read_web_addresses("пишіть на a@b.ua")           -> "пишіть на a равлик b крапка ю ей"
//   expand_address_abbreviations("на вул. Шевченка")  -> "на вулиці Шевченка"
//   expand_section_references("до ст. 5")            -> "до статті п'ятої"
//   expand_symbols("~5 км")                          -> "приблизно 5 км"
//   repair_mixed_script_words("мoлoкo")              -> "молоко" (Latin o's)
//
// Every pass takes the working text and returns the new one; none fails or throws.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/core_options.h"

namespace kelpir {

// Words typed with look-alike letters of two scripts are rewritten in the script that holds
// most of their letters; each part of a hyphenated word is judged on its own ("IP-адреса").
std::string repair_mixed_script_words(std::string_view text);

// DOI identifiers, e-mail addresses, URLs, bare ".ua"/".укр", hashtags and @-mentions.
std::string read_web_addresses(std::string text);
// The spoken form of one address: "@" -> "равлик", "." -> "крапка", "/" -> "слеш" ...
std::string read_address_text(std::string_view address);

// вул., буд., м., с., обл. ... in the case the preposition or adjective before them asks for.
std::string expand_address_abbreviations(std::string text);

// ст., ч., п., пп., абз., розд., гл., табл., рис. before a number.
std::string expand_section_references(std::string_view text);
// Whether a lowercased abbreviation without its full stop names a part of a document ("ст", "п").
bool is_section_abbreviation(std::string_view key);

// Dotted numbers of headings at the start of a line and of figures, tables, schemes, appendices
// and subsections after their noun, read part by part with "крапка".
std::string read_section_numbers(std::string_view text);

// "1) паспорт; 2) довідка" -> "перше – паспорт; друге – довідка": the markers of list items.
std::string read_list_markers(std::string text);

// A leading zero for ".5", and the group separators of large numbers removed.
std::string normalize_digit_grouping(std::string text, bool parse_thousand_separators);
// The figure dash that digit grouping wrote in a range of amounts and no range reading took, back
// to the en dash: "1500\u2012x" -> "1500–x".
std::string restore_range_dashes(std::string text);

// Ukrainian and international telephone numbers, with an optional extension.
std::string read_phone_numbers(std::string text, PhoneStyle style);
// The byte ranges [start, end) of the numbers that `read_phone_numbers` would read, in text
// order; their spaces are not thousands separators.
std::vector<std::pair<std::size_t, std::size_t>> phone_number_spans(std::string_view text);

// Words joined by slashes read as a choice: "та/або" -> "та або", "товарами/послугами" ->
// "товарами або послугами"; units ("км/год"), short abbreviations and capitals stay.
std::string read_word_slashes(std::string_view text);

// "<" and ">" that open a value, as the words that govern its case: "(>10 %)" -> "(більше 10 %)",
// which the number readings then say "більше десяти відсотків".
std::string read_comparison_signs(std::string_view text);

// Degree scales, mathematical signs and other symbols as words; spaces collapsed after.
std::string expand_symbols(std::string text);

// The placeholders of an anonymised text with their number: "ОСОБА_2" -> "ОСОБА два",
// "ДАТА_НАРОДЖЕННЯ_1" -> "ДАТА НАРОДЖЕННЯ один"; the underscores are never said.
std::string read_placeholder_numbers(std::string_view text);

// "C++", "C#" and "F#" as their names are said.
std::string read_language_names(std::string_view text);
// "No 5", "No. 5": the sign "№", for the readings of document numbers.
std::string read_latin_numero_signs(std::string_view text);
// The full stop of a word before "№" and a number, which no reading took: the word names the
// numbered document and the sentence goes on ("у Держреєстр. № 123" -> "у Держреєстр № 123").
std::string drop_stops_before_numero_signs(std::string text);
// A full stop before "№", perhaps with spaces between: what the step above may drop.
bool may_hold_stop_before_numero_sign(std::string_view text);

// Whether a star or a plus stands where `read_rating_signs` reads one: "*" after a digit, "+"
// after a capital A to G, or "★".
bool may_hold_rating_sign(std::string_view text);
// The stars of a class after a word counted in them or before one ("Санаторій 3*" -> "Санаторій
// три зірки", "у 5* готелі" -> "у п'ятизірковому готелі"), and the pluses of a grade ("A+++" ->
// "а плюс плюс плюс").
std::string read_rating_signs(std::string text);
// "√", "∛" or "∜" anywhere in the text.
bool may_hold_root_sign(std::string_view text);
// "√16" -> "корінь квадратний з шістнадцяти", "∛x" -> "корінь кубічний з ікс".
std::string read_root_signs(std::string_view text);

// A "+" glued to a word or a number, after it ("12+", "Disney+") or before it ("+4"), or with
// spaces between two words, read "плюс"; "++" is left.
std::string read_plus_signs(std::string_view text);

}  // namespace kelpir
