// The nouns counted after a number, and whether what follows a number makes it an amount:
//
//   find_range_noun("днів")                 -> день / дні / днів, genitive singular "дня"
//   amount_noun_follows(" грн на місяць")   -> true: "у 5000-7000 грн" is an amount, not years
//   amount_noun_follows(" року")            -> false
//   noun_after_fraction("місяці")           -> "місяця": "2,5 місяці" is said "… місяця"
#pragma once

#include <optional>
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

// The noun after a decimal or a fraction, which is said in the genitive singular whatever form
// the writer gave it ("2,5 місяці" -> "місяця", "3/4 літри" -> "літра", "2,5 тисяч" -> "тисячі",
// "4,5 років" -> "року"), and the case its written form asks of the amount where that is the
// dative, the instrumental or the locative alone ("з 2,5 кілограмами": "з двома цілими і п'ятьма
// десятими кілограма"). A genitive plural after a fraction is its whole, and stays with
// `keep_genitive_plural` ("2/3 депутатів"). Nothing for a word the lexicon does not know as a
// noun, a verb form, a noun in the nominative singular (a word of the next phrase), or a plural
// whose lemmas differ in the genitive singular.
struct NounAfterFraction {
    std::string genitive_singular;
    std::optional<Case> amount_case;
    unsigned singular_cases = 0;  // bit i: a singular reading in `Case` i
    // Whether the noun as written is the singular in `c`, the case the words before ask of the
    // amount and of it alike: it stays so ("при 1/2 дозі", "на 9/5 поверсі").
    bool singular_in(Case c) const { return (singular_cases >> static_cast<unsigned>(c)) & 1u; }
};
std::optional<NounAfterFraction> noun_after_fraction(std::string_view word, bool keep_genitive_plural = false);

// A percent sign, a currency, a unit, a scale word or a counted noun at the start of
// `following`: what makes the number before it an amount, not a year, a date or a time.
bool amount_noun_follows(std::string_view following);

}  // namespace kelpir
