// The nouns that make the number beside them a position, a part's label or a name, not a count:
//
//   ORDINAL_NOUN_FORMS->at("місце")          -> nom_n: "3 місце" -> "третє місце"
//   introduces_article_reference("пунктом ")  -> true: "пунктом 1 рішення" is item one, not one decision
//   names_a_route("Рейс PS ")                -> true: "Рейс PS 9101" names the flight
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir {

// The nouns before which a number is a position (data/position_nouns.tsv), each form -> the
// ordinal form it takes: after any word ("5 клас"), after a preposition of the genitive or "з"
// ("до 5 класу"), after "у", "в", "на" ("у 5 класі").
using OrdinalNounForms = std::unordered_map<std::string_view, OrdinalForm>;
extern const Lazy<OrdinalNounForms> ORDINAL_NOUN_FORMS;
extern const Lazy<OrdinalNounForms> PREPOSITION_ORDINAL_NOUN_FORMS;
extern const Lazy<OrdinalNounForms> IN_ORDINAL_NOUN_FORMS;
// The plural forms that make the ends of a range positions after "у", "в", "на" ("у 5-7 розділах").
extern const Lazy<OrdinalNounForms> RANGE_IN_ORDINAL_NOUN_FORMS;
// The forms as a pattern piece, longest first.
std::string ordinal_nouns_pattern(const OrdinalNounForms& forms);

// Whether the last word of `gap` is a noun of a document's parts in any case ("пункт",
// "частиною", "розділі"): the number after it is that part's, not a count.
bool introduces_article_reference(std::string_view gap);
// Whether `gap` ends with a noun of a flight, a train, a bus or a route, perhaps with a carrier's
// code or "№" after it ("Рейс PS "): the number after it is its name, in the nominative.
bool names_a_route(std::string_view gap);
// The form of an ordinal that agrees with that noun, from its gender and ending ("розділу" ->
// genitive, "частиною" -> feminine instrumental); none for a plural or an unknown word.
std::optional<OrdinalForm> reference_ordinal_form(std::string_view gap);

}  // namespace kelpir
