// Amounts in the locative: whether the word before a measured amount asks for it, and the amount
// with its noun in that case.
//
//   governs_locative_amount("при ", " на годину")             -> true
//   governs_locative_amount("ставкою в ", "")                 -> false
//   locative_amount("70", "кілометри на годину", ...)         -> "сімдесяти кілометрах на годину"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"

namespace kelpir {

// Whether the word before an amount puts it in the locative: "при", "о", "об" always; "у", "в"
// when the amount is a part of what the noun after it names ("у 40 % випадків", "у 5 км від"),
// not after a measure in the instrumental ("ставкою в 3 %") nor at the end of a phrase.
// `before` is the text in front of the number, `after` the text after the amount.
bool governs_locative_amount(std::string_view before, std::string_view after);

// The number and its noun in the locative, from the noun's nominative plural, genitive plural
// and genitive singular forms: "70", "кілометри на годину" ... -> "сімдесяти кілометрах на
// годину"; nothing when the number cannot be read or the noun's forms are not covered.
std::optional<std::string> locative_amount(std::string_view number, std::string_view few,
                                           std::string_view many, std::string_view decimal,
                                           Gender gender);

}  // namespace kelpir
