// Readers: a number written in digits together with what it counts, turned into the words
// a speaker says.
//
//   read_quantity("21", т)                     -> "двадцять одна тонна"
//   read_amount("1 000 000", ...)              -> "один мільйон доларів"
//   read_dotted_number("1.05")                 -> "один крапка нуль п'ять"
//   read_temperature("-5", Celsius, nom)       -> "мінус п'ять градусів Цельсія"
//   read_phone("+380 50 123 45 67", grouped)   -> "плюс триста вісімдесят п'ятдесят ..."
//   read_phone("050-123-45-67", grouped)       -> "нуль п'ятдесят сто двадцять три ..."
//
// All are pure and never throw. Only `read_temperature` can refuse (its callers then keep
// the written text); the others read what they cannot parse as a number by a fallback
// (digit by digit, or as zero).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/temperature_scales.h"

namespace kelpir {

// An optional sign word, the number words and the unit's noun form. A decimal takes the
// unit's decimal form; an integer takes one, few or many, with the numeral agreeing in
// gender with the unit ("одна тонна", "одне ...", "один метр"); anything else is read digit by digit with the many form.
std::string read_quantity(std::string_view number, const UnitForms& unit);

// The number words and one of the four forms. The amount carries no sign; ASCII spaces
// in it are ignored ("1 000 000"), and a text that does not start with a digit reads as 0.
std::string read_amount(std::string_view amount, std::string_view one, std::string_view few,
                        std::string_view many, std::string_view decimal, bool feminine);

// The parts between full stops one after the other, joined by " крапка "; a part with a
// leading zero is read digit by digit ("05" is "нуль п'ять").
std::string read_dotted_number(std::string_view text);

// The number in the case, the degree noun agreeing with it, and the scale name; none when
// the number cannot be read. After a preposition (the genitive) a number ending in one
// takes the genitive singular: "до одного градуса Цельсія", "до п'яти градусів Цельсія".
std::optional<std::string> read_temperature(std::string_view number, const TemperatureScale& scale,
                                            CaseTag tag);

// The degree noun after a number in the genitive: the genitive singular after a decimal
// or a number taking the singular (1, 21, ...), otherwise the genitive plural.
std::string_view temperature_genitive_form(std::string_view number, const TemperatureScale& scale);

// A Ukrainian number written with its country code 380, a national one (ten digits starting
// with 0, read as written, in the writer's groups and without a country code) or an
// international one (written after "+" or "00", 7 to 15 digits) in words; any other text
// comes back as written.
std::string read_phone(std::string_view text, PhoneStyle style);
// One written group of a telephone number: digit by digit when a leading zero must be heard
// ("05", "012") or the group is longer than three digits, otherwise its value ("0" is "нуль").
std::string phone_group_words(std::string_view group);
// A run of digits too long to be heard as one number, read as a code is dictated: in pairs, after
// a leading three when the length is odd, each as `phone_group_words` reads it ("59000812345678"
// -> "п'ятдесят дев'ять нуль нуль нуль вісім дванадцять тридцять чотири ...").
std::string dictated_digit_groups(std::string_view digits);

}  // namespace kelpir
