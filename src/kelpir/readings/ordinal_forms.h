// The ordinal a written numeral names, and the form its written ending gives it:
//
//   written_ordinal_form(18, "ї")        -> feminine genitive: "до 18-ї години" -> "до вісімнадцятої"
//   is_written_number_ending("ти")       -> true: "до 18-ти років" is the cardinal's genitive
//   roman_numeral_value("ХІХ")           -> 19, Cyrillic look-alikes read as Latin capitals
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/numbers.h"

namespace kelpir {

// ---- Written endings (data/ordinal_endings.tsv) ---------------------------------------------

// Every written ordinal ending ("й", "тю", "тьому", ...), each once, in the table's order.
const std::vector<std::string_view>& ordinal_endings();
// The form an ending names for this number: the first of its forms whose word ends in the
// written letters, else its first form. "-ю" is the accusative of "третю" and the
// instrumental of every hard ordinal ("75-ю річницею" п'ятдесятою). Nothing for an ending the
// table does not hold.
std::optional<OrdinalForm> written_ordinal_form(std::uint64_t n, std::string_view ending);
// The form of the ordinal `n` written with `ending` that agrees with the words `following` it, as
// the lexicon reads them, among the forms the ending may name: "120-й річниці" -> loc_f (сто
// двадцятій), "2-м номером" -> ins. Nothing where the ending names one form only ("-го"), or
// where the words allow none of its forms or several.
std::optional<OrdinalForm> ordinal_form_agreeing_with_ending(std::uint64_t n, std::string_view ending,
                                                             std::string_view following);
// Every written ordinal ending, longest first, joined with "|" for a pattern; built from the one
// table of endings that the readings above use.
std::string ordinal_ending_alternation();

// Endings of the cardinal's genitive, which the oblique cases share from five on: "до 18-ти
// років", "з 6-и років", "2-ох років", "2-ух", "4-ьох" -> "до вісімнадцяти років", "з шести
// років", "двох років", "двох", "чотирьох".
inline constexpr std::string_view CARDINAL_GENITIVE_ENDINGS[] = {"ти", "и", "ох", "ух", "ьох"};
bool is_cardinal_genitive_ending(std::string_view ending);

// An ending written after digits and a hyphen, in small letters, that the suffixed ordinals read:
// "й", "тю", "ого", "ти".
bool is_written_number_ending(std::string_view ending);

// ---- Roman numerals -------------------------------------------------------------------------

// The value of a Roman numeral written with at least one Cyrillic look-alike capital (Х, І, С,
// М) among the Latin ones: "ХІХ" -> 19. Nothing for a numeral of Latin letters only or one that
// is not well formed.
std::optional<std::uint64_t> parse_roman_lookalike(std::string_view token);
// The value of a well-formed numeral in Latin capitals, look-alikes accepted too.
std::optional<std::uint64_t> roman_numeral_value(std::string_view token);

}  // namespace kelpir
