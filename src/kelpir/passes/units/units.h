// Units passes that read numbers with what follows them: common fractions, scientific
// notation, and measurements with simple and compound units.
//
//   expand_fractions("1½ кг")                         -> "одна ціла і одна друга кілограма"
//   expand_scientific_notation("6,02×10^23", compact) -> "шість цілих і дві сотих помножити на
//                                                         десять у степені двадцять три"
//   expand_measurement_units("2 л/га")                -> "два літри на гектар"
//
// Each pass is a fixed list of rules applied one after the other over the whole text; a
// match a rule cannot read is written back exactly as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/lexicon.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"

namespace kelpir {

// ---- Fractions (fractions.cpp) --------------------------------------------------------------

struct VulgarFraction {
    std::string_view character;
    std::uint64_t numerator;
    std::uint64_t denominator;
};

// The eighteen vulgar fraction characters, in the order the pass reads them.
extern const std::array<VulgarFraction, 18> VULGAR_FRACTIONS;

// The values of three groups of a match, in the order asked: none for a group that did
// not take part, is empty, holds anything but ASCII digits or exceeds 64 bits.
std::array<std::optional<std::uint64_t>, 3> parse_mixed_fraction(const MatchGroups& m,
                                                                 std::size_t first,
                                                                 std::size_t second,
                                                                 std::size_t third);

// Vulgar fraction characters (with a whole part, with a unit), then slash fractions with
// a unit, mixed numbers and plain slash fractions: "2 3/4" -> "дві і три четвертих".
std::string expand_fractions(std::string text);

// ---- Scientific notation (scientific.cpp) ---------------------------------------------------

// "-3" -> "мінус три", "+5" -> "плюс п'ять"; none unless the digits fit 64 bits.
std::optional<std::string> read_signed_integer(std::string_view text);

// "одна ціла і п'ять десятих помножити на десять у степені мінус три"; the exponent may
// start with a minus sign (U+2212). The mantissa is in `mantissa_case` ("не менше двох цілих і
// п'яти десятих помножити на ...").
std::optional<std::string> read_power_of_ten_product(std::string_view mantissa,
                                                     std::string_view exponent,
                                                     Case mantissa_case = Case::nominative);

// A space and the form of the unit that agrees with the number, or nothing when the unit
// is absent or unknown or the number is not a plain (signed) number.
std::string unit_form_for_number(std::string_view number, std::optional<std::string_view> unit);

// As `unit_form_for_number`, for a unit that may be divided by another: "кг/ м3" after "4" ->
// " кілограми на кубічний метр".
std::string unit_form_with_divisor(std::string_view number, std::string_view unit);

// Whether a digit is followed, after any spaces, by a multiplication sign (or the words
// "помножити на" that an earlier step wrote for one): what every size and product holds.
bool has_product_after_digit(std::string_view text);

// Sets of a count of times or of minutes, read before the counted nouns take the second number:
// "5 × 5 хвилин" -> "п'ять по п'ять хвилин", "3×10 разів" -> "три по десять разів".
std::string read_repeated_counts(std::string text);

// A metric thread: its diameter after "М", its pitch and its length, said with "на" as a size is:
// "М8×1,25" -> "ем вісім на одну цілу і двадцять п'ять сотих". Read before the mixed tokens take
// "М8" apart from its pitch.
std::string read_thread_sizes(std::string text);
// An "М" (Cyrillic or Latin) right before a digit: the gate of `read_thread_sizes`.
bool may_hold_thread_size(std::string_view text);

// Superscript powers, products with a power of ten, E-notation, ranges and lone negative
// powers of ten, and caret powers; `range_style` joins the ends of a range of powers.
std::string expand_scientific_notation(std::string text, RangeStyle range_style);

// ---- Measurements and compound units (measurements.cpp) -------------------------------------

// A unit key optionally followed by a power mark (², ³, 2 or 3), as a pattern piece.
extern const Lazy<std::string> UNIT_POWER_PATTERN;

// The entries of three captured unit texts; an absent group is not found.
std::array<const UnitForms*, 3> lookup_three_units(const MatchGroups& m, std::size_t first,
                                                   std::size_t second, std::size_t third);

// One unit token of a compound: the quantity for the first token ("п'ять метрів"), the
// bare noun for later ones, in the accusative after a slash ("хвилину", "добу"), with " у
// квадраті" or " у кубі" for a power mark; none when the token is not a unit.
std::optional<std::string> compound_unit_word(std::string_view token, std::string_view number,
                                              bool first, bool divided);

// Units with a negative power, read as a division: "Дж·моль⁻¹·К⁻¹" -> "Дж на моль на кельвін",
// "моль⁻¹" -> "на моль", "м⁻³" -> "на кубічний метр". No number is needed, so the step runs before
// the number block, and the units before the division are read there as usual.
std::string read_negative_unit_powers(std::string_view text);

// A unit per a unit in brackets with no number: "(імп./с)" -> "(імпульсів на секунду)",
// "(тис./мкл)" -> "(тисяч на мікролітр)".
std::string read_bracketed_unit_rates(std::string_view text);

// Tolerances ("20 ± 0,5 мм"), units per a product ("5 Вт/(м·К)"), compound units
// ("3 Н·м/с", "2 л/га"), prices per unit ("грн/га") and plain measurements ("5 км").
std::string expand_measurement_units(std::string text);

}  // namespace kelpir
