// The pieces of a date that the readings around a number look for:
//
//   DATE_MONTH_WORDS           -> "січня|січ\.|лютого|...": after "5–7" a month word makes days of a range
//   has_dotted_pair("о 9.00")  -> true: a dotted time or a day and month ("15.06") may stand there
#pragma once

#include <string_view>

namespace kelpir {

// The twelve lowercase genitives each with its dotted stem (and the longer "берез.", "верес.",
// "листоп."), then the twelve capitalised genitives; no group around them.
extern const std::string_view DATE_MONTH_WORDS;

// A digit, ".", two digits: what the dotted days and months ("15.06") and the dotted clock times
// and their ranges ("9.00–18.00") need.
bool has_dotted_pair(std::string_view text);

}  // namespace kelpir
