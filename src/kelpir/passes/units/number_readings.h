// Scale words and the general number readings of the units passes:
//
//   "до 5 млн"      -> "до п'яти мільйонів"        (read_prepositional_scale_amounts)
//   "21 тис. грн"   -> "двадцять одна тисяча грн"  (expand_scale_abbreviations)
//   "2+2"           -> "2 плюс 2"                  (read_plus_between_digits)
//   "2 − 3"         -> "2 мінус 3"                 (read_minus_sign_between_operands)
//   "3,5"           -> "три цілих і п'ять десятих" (read_decimals)
//   "-5"            -> "мінус 5"                   (read_leading_minus)
//   "42"            -> "сорок два"                 (read_remaining_integers)
//   "1,500 грн"     -> "один кома п'ять нуль нуль грн" (read_comma_amounts)
//
// The general readings run late in the pipeline, after every specialised pass, and read
// whatever digits are left; each is a pure text-to-text function.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/lexicon.h"

namespace kelpir {

// тис, млн, млрд, трлн -> the noun forms of тисяча, мільйон, мільярд, трильйон.
extern const Lazy<std::unordered_map<std::string_view, UnitForms>> SCALE_WORDS;

// A number with a scale abbreviation after a preposition that takes the genitive.
std::string read_prepositional_scale_amounts(std::string_view text);
// The prepositional reading, then (unless prepositional_only) every other scale amount.
std::string expand_scale_abbreviations(std::string text, bool prepositional_only);
// "20к людей" -> "двадцять тисяч людей", "по 2к" -> "по дві тисячі", "1,5k" -> "півтори тисячі",
// "1M переглядів" -> "один мільйон переглядів": a scale letter glued to the number.
std::string read_scale_letter_amounts(std::string text);

// "27,00 га" -> "27 га", "78,0" -> "78"; zeros in a list of measured values stay
// (zero_fractions.cpp).
std::string drop_zero_fractions(std::string text);

std::string read_plus_between_digits(std::string_view text);
// "2 − 3" -> "2 мінус 3": the minus sign between two operands subtracts.
std::string read_minus_sign_between_operands(std::string_view text);
std::string read_decimals(std::string_view text);
std::string read_leading_minus(std::string_view text);
std::string read_remaining_integers(std::string_view text);
std::string read_comma_amounts(std::string_view text);

}  // namespace kelpir
