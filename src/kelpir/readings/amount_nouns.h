// The nouns counted after a number, and whether what follows a number makes it an amount:
//
//   find_range_noun("днів")                 -> день / дні / днів, genitive singular "дня"
//   amount_noun_follows(" грн на місяць")   -> true: "у 5000-7000 грн" is an amount, not years
//   amount_noun_follows(" року")            -> false
#pragma once

#include <string>
#include <string_view>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir {

// A noun that may follow a plain number or range and agree with it: the counted nouns of the
// lexicon and a few that ranges count most (years, thousands, lines).
struct RangeNoun {
    std::string_view one, few, many;
    std::string_view genitive_one;  // the genitive singular, empty where unknown
    Gender gender = Gender::m;
};
const RangeNoun* find_range_noun(std::string_view word);
// Every form of the nouns, longest first, escaped; no group.
extern const Lazy<std::string> RANGE_NOUN_ALTERNATION;

// A percent sign, a currency, a unit, a scale word or a counted noun at the start of
// `following`: what makes the number before it an amount, not a year, a date or a time.
bool amount_noun_follows(std::string_view following);

}  // namespace kelpir
