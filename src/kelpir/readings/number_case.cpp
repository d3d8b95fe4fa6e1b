// The case of a number from the table of governing words: a cardinal's after a preposition, an
// ordinal's after the words before it.

#include "kelpir/readings/number_case.h"

#include <string>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/text.h"

namespace kelpir {

std::optional<CaseTag> preposition_case_tag(std::string_view word, std::optional<std::uint64_t> number) {
    const auto governed = governed_case(word, ContextReading::number, {}, number);
    if (!governed || !oblique_case_of(*governed)) return std::nullopt;
    return case_tag_of(*governed);
}

GrammaticalCase case_from_tag(CaseTag tag) {
    switch (tag) {
        case CaseTag::gen: return GrammaticalCase::genitive;
        case CaseTag::dat: return GrammaticalCase::dative;
        case CaseTag::instr: return GrammaticalCase::instrumental;
        default: return GrammaticalCase::prepositional;
    }
}

Case case_from_words_before(std::string_view before) {
    // The resolver steps over the words that stand between ("до майже XX ст.") and reads the cue
    // of "з" ("порівняно з").
    const auto governed = resolve_case(before, {}, ContextReading::ordinal);
    // A numeral in the dative or the accusative keeps the nominative's words here.
    if (!governed || *governed == Case::dative || *governed == Case::accusative) return Case::nominative;
    return *governed;
}

Case case_from_words_before(std::string_view before, std::string_view lead) {
    if (lead.empty()) return case_from_words_before(before);
    if (before.data() + before.size() == lead.data()) {
        return case_from_words_before(std::string_view(before.data(), before.size() + lead.size()));
    }
    const std::string joined = cat(before, lead);
    return case_from_words_before(std::string_view(joined));
}

}  // namespace kelpir
