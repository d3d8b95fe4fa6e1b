#pragma once
// The segmenter's own abbreviation sets (not the normalizer's abbreviation table). Keys are
// lowercase, without their full stops; pairs are the two parts joined by one space ("т е" for
// "т. е."). Callers lowercase with kelpir::lowercase_text first, so "Км" is never found.

#include <string_view>

namespace drobnyk {

// Units, money and scale words, company forms and state bodies, titles, address and document
// parts, legal codes and editorial labels: after any of them a number may glue to the word
// ("5км") and a following lowercase word continues the sentence.
bool is_known_abbreviation(std::string_view word);

// After one of these a full stop does not end a sentence ("м. Київ", "див. рис. 5").
bool is_general_abbreviation(std::string_view word);

// General abbreviations that may close a sentence after a number: a year ("2024 р."), a tonne,
// a gram. Without a number before them they are a river, a volume, a mountain ("р. Десна").
bool closes_sentence_after_number(std::string_view word);

// Read like initials ("Дж. Роулінг").
bool is_initial_abbreviation(std::string_view word);

// Pairs after which a full stop never ends a sentence ("т. е.", "і т.").
bool is_fixed_abbreviation_pair(std::string_view pair);

// Pairs after which a full stop ends a sentence only when the next word does not continue it
// ("і т. д. Далі" splits, "і т. д. і далі" does not). Holds every fixed pair as well.
bool is_abbreviation_pair(std::string_view pair);

}  // namespace drobnyk
