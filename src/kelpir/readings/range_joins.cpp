// The word in front of a range or a span, coded by the table of governing words, and the joining
// of two ends that it asks for.

#include "kelpir/readings/range_joins.h"

#include "kelpir/grammar/governing_case.h"
#include "kelpir/text.h"

namespace kelpir {

// The code of a word that governs `governed` and plays no part in a span.
PrepositionCode code_of_case(std::optional<Case> governed) {
    if (!governed) return PrepositionCode::none;
    switch (*governed) {
        case Case::genitive: return PrepositionCode::genitive;
        case Case::accusative: return PrepositionCode::through;
        case Case::dative: return PrepositionCode::dative;
        case Case::instrumental: return PrepositionCode::instrumental;
        case Case::locative: return PrepositionCode::locative;
        case Case::nominative: break;
    }
    return PrepositionCode::none;
}

// The words that also choose how the ends are joined have a code of their own, their role in a
// span; every other governing word ("по" too, which keeps its accusative) gives its case.
PrepositionCode preposition_code_of(std::string_view word) {
    switch (span_role(word)) {
        case SpanRole::from: return PrepositionCode::from;
        case SpanRole::to: return PrepositionCode::to;
        case SpanRole::about: return PrepositionCode::about;
        case SpanRole::on: return PrepositionCode::on;
        case SpanRole::in: return PrepositionCode::in;
        case SpanRole::since: return PrepositionCode::since;
        case SpanRole::until:
        case SpanRole::none: break;
    }
    return code_of_case(governed_case(word, ContextReading::range));
}

SpanJoin span_join(RangeStyle style, std::string_view word_before) {
    switch (preposition_code_of(word_before)) {
        case PrepositionCode::from:
        case PrepositionCode::since: return {true, "", " до "};
        case PrepositionCode::to:
        case PrepositionCode::about:
        case PrepositionCode::genitive: return {true, "", "–"};
        case PrepositionCode::on:
        case PrepositionCode::in:
        case PrepositionCode::through:
            if (style == RangeStyle::from_to) return {true, "період від ", " до "};
            return {false, "", "–"};
        case PrepositionCode::dative:
        case PrepositionCode::instrumental:
        case PrepositionCode::locative: return {false, "", "–"};
        case PrepositionCode::object:
        case PrepositionCode::none: break;
    }
    if (style == RangeStyle::from_to) return {true, "від ", " до "};
    return {false, "", "–"};
}

std::string apply_join(const SpanJoin& join, std::string_view first, std::string_view second) {
    return cat(join.before, first, join.between, second);
}

}  // namespace kelpir
