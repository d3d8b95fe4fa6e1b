// The case an abbreviated noun takes from the word before it, and the case forms of the nouns
// that the address and section abbreviations stand for:
//
//   case_from_word_before("на ", feminine, from)          -> locative: "на вул." -> "на вулиці"
//   case_from_word_before("Харківської ", feminine, from) -> genitive: "Харківської обл." -> "області"
//   find_noun_forms("стаття")->in(Case::dative)           -> "статті"
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kelpir/numbers.h"

namespace kelpir {


// A noun with its six case forms, in the order of Case, and its gender (a row of the table
// data/abbreviated_nouns.tsv).
struct NounForms {
    std::array<std::string_view, 6> forms;
    Gender gender;

    std::string_view in(Case c) const { return forms[static_cast<std::size_t>(c)]; }
};

// The forms of a nominative expansion of an address or section abbreviation; nothing for any
// other text.
const NounForms* find_noun_forms(std::string_view nominative);

// Whether a lowercased word is one case form of an address or section noun ("статті", "будинку"):
// a number after such a word is its label.
bool is_labelled_noun_form(std::string_view word);

// What "з", "із" and "зі" mean before the noun: "from" (the genitive: "з вул. Грушевського") or
// "with, according to" (the instrumental: "згідно з ч. 2").
enum class WithPreposition : std::uint8_t { from, with };

// The case that the last word of `before` (the text in front of the abbreviation) asks of the
// noun: a preposition, or an adjective agreeing with a noun of `gender`. Only the last
// `kCaseWindow` bytes are looked at.
inline constexpr std::size_t kCaseWindow = 64;
std::optional<Case> case_from_word_before(std::string_view before, Gender gender, WithPreposition with);

}  // namespace kelpir
