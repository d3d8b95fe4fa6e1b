// The signs, codes and abbreviations that stand for a currency beside an amount:
//
//   find_currency_by_code("usd")        -> the row of the US dollar
//   currency_token_at("від $5", 7)      -> true: a dollar sign starts there
//   contains_currency_token("5 грн")    -> true
#pragma once

#include <cstddef>
#include <string_view>

#include "kelpir/lexicon.h"

namespace kelpir {

// The row of an ISO code in any ASCII letter case, or nothing.
const CurrencyRecord* find_currency_by_code(std::string_view code);

// A currency token as CURRENCY_TOKENS matches it ("грн", a sign, a code in capitals) starting at
// byte `i`.
bool currency_token_at(std::string_view text, std::size_t i);

// A currency token as CURRENCY_TOKENS matches it: "грн", a sign, a code in capitals. Without one
// the scaled amounts have nothing to read.
bool contains_currency_token(std::string_view text);

}  // namespace kelpir
