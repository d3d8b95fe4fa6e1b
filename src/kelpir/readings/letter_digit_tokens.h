// A token of ASCII letters and digits read run by run, the way its kind is said:
//
//   read_letter_digit_token("13700K")   -> "тринадцять тисяч сімсот кей"
//   read_letter_digit_token("B12")      -> "бе дванадцять": a letter before a number named in Ukrainian
//   read_letter_digit_token("H2O")      -> "аш два о": a chemical formula by its symbols
#pragma once

#include <string>
#include <string_view>

namespace kelpir {

// One token of ASCII letters and digits read run by run: "13700K" -> "тринадцять тисяч сімсот
// кей", "i7" -> "ай сім", "H2O" -> "аш два о".
std::string read_letter_digit_token(std::string_view token);

}  // namespace kelpir
