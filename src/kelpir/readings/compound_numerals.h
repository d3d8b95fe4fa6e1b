// The first part of a compound word that starts with a number, as the number's words give it:
//
//   compound_numeral_stem(5)     -> "п'яти"   ("5-річний" -> "п'ятирічний")
//   compound_numeral_stem(2)     -> "дво"     ("2-поверховий" -> "двоповерховий")
//   compound_numeral_stem(1000)  -> "тисячо"  ("1000-ліття" -> "тисячоліття")
#pragma once

#include <cstdint>
#include <string>

namespace kelpir {

// The first part of a compound word that starts with the number: 5 -> "п'яти" ("п'ятирічний"),
// 2 -> "дво", 100 -> "сто", 1000 -> "тисячо".
std::string compound_numeral_stem(std::uint64_t n);

}  // namespace kelpir
