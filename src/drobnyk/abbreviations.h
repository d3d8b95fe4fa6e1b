#pragma once
// The segmenter's abbreviations: the table data/stop_abbreviations.tsv (shared with the
// normalizer's sentence stops, kelpir/sentence_stops.h) and the pairs of
// data/stop_abbreviation_pairs.tsv. Keys are lowercase, without their full stops; pairs are the
// two parts joined by one space ("т е" for "т. е."). Callers lowercase with kelpir::lowercase_text
// first, so "Км" is never found.

#include <string_view>

#include "kelpir/sentence_stops.h"

namespace drobnyk {

// Units, money and scale words, company forms and state bodies, titles, address and document
// parts, legal codes, months and editorial labels: after any of them a number may glue to the
// word ("5км") and a following lowercase word continues the sentence. Initials-like
// abbreviations ("дж") are not among them.
bool is_known_abbreviation(std::string_view word);

// What the full stop of `word` does before a capital; none for a word the table does not hold.
const kelpir::StopAbbreviation* stop_abbreviation(std::string_view word);

// Read like initials ("Дж. Роулінг").
bool is_initial_abbreviation(std::string_view word);

// Pairs after which a full stop never ends a sentence ("т. е.", "т. зв.", "нар. арт.").
bool is_fixed_abbreviation_pair(std::string_view pair);

// Pairs after which a full stop ends a sentence only when the next word does not continue it
// ("і т. д. Далі" splits, "і т. д. і далі" does not). Holds every fixed pair as well.
bool is_abbreviation_pair(std::string_view pair);

}  // namespace drobnyk
