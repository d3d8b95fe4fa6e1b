#pragma once
// The expansions of the known acronyms in the four oblique cases that prepositions govern.

#include <array>
#include <string_view>

#include "kelpir/numbers.h"

namespace kelpir {

struct AcronymCaseForms {
    std::string_view acronym;
    // By GrammaticalCase: genitive, dative, instrumental, prepositional (locative).
    std::array<std::string_view, 4> forms;

    std::string_view in(GrammaticalCase c) const { return forms[static_cast<std::size_t>(c)]; }
};

extern const std::array<AcronymCaseForms, 44> ACRONYM_CASE_FORMS;

// The row of the acronym, or nothing.
const AcronymCaseForms* find_acronym_case_forms(std::string_view acronym);

}  // namespace kelpir
