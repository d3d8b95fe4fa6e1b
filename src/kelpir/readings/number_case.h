// The case a number takes from the words before it, for the readings that spell it in that case:
//
//   preposition_case_tag("до")                -> gen: "до п'яти"
//   preposition_case_tag("по", 1)             -> dat: "по одній"; "по 2" has no case of its own
//   case_from_words_before("наприкінці ")     -> genitive: "наприкінці двадцятого століття"
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kelpir/numbers.h"

namespace kelpir {

// The case a preposition (lower case) governs over a cardinal after it, or nothing when the
// word governs none there; the table of governing words answers. `number`, where known, is the
// number governed ("по 1" is the dative, "по 2" no case of its own).
std::optional<CaseTag> preposition_case_tag(std::string_view word, std::optional<std::uint64_t> number = std::nullopt);

// "gen", "dat", "instr"; every other tag is the prepositional (locative) column.
GrammaticalCase case_from_tag(CaseTag tag);

// The case of an ordinal from the words before it: "у"/"в" give the locative; "з" after a word of
// comparison ("порівняно з") the instrumental; a preposition or a noun of the genitive ("з", "до",
// "протягом", "початку", "років") the genitive; anything else the nominative.
Case case_from_words_before(std::string_view before);
// The same for the text before a match and the match's leading group, joined: read in place where
// the group directly follows that text, so that a long stretch of text is never copied.
Case case_from_words_before(std::string_view before, std::string_view lead);

}  // namespace kelpir
