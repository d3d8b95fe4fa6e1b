// The digits of a code, a token or an address read aloud: as a cardinal where they can be an
// amount, digit by digit where they are a serial or start with a zero.
//
//   alnum_number_words("86")       -> "вісімдесят шість" ("x86")
//   alnum_number_words("007")      -> "нуль нуль сім"
//   token_number_words("12345")    -> "один два три чотири п'ять"; alnum_number_words reads a
//                                     cardinal up to six digits
#pragma once

#include <string>
#include <string_view>

namespace kelpir {

// A digit text of an ASCII token: digit by digit after a leading zero, from six digits on (a serial
// number) or when it does not fit 64 bits, otherwise the cardinal ("0" is "нуль").
std::string alnum_number_words(std::string_view digits);

// A digit run of a Cyrillic token or an address: digit by digit past four digits or after a
// leading zero ("01" is "нуль один"), otherwise the cardinal.
std::string token_number_words(std::string_view digits);

}  // namespace kelpir
