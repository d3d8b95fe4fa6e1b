#include "kelpir/grammar/acronym_heads.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The first word of `phrase` that the lexicon reads as a noun in the nominative and never as an
// adjective ("переміщена", "збройні" describe the noun after them): "особа" of "внутрішньо
// переміщена особа".
std::optional<AcronymHead> first_noun(std::string_view phrase) {
    for (const std::string_view word : split_at_spaces(phrase)) {
        const std::vector<WordAnalysis> forms = analyses(word);
        if (std::ranges::any_of(forms, [](const WordAnalysis& form) {
                return form.part_of_speech != PartOfSpeech::noun;
            })) {
            continue;
        }
        for (const WordAnalysis& form : forms) {
            if (form.grammatical_case != Case::nominative) continue;
            return AcronymHead{form.lemma, form.gender, form.number, names_people(form.lemma)};
        }
    }
    return std::nullopt;
}

const Lazy<std::unordered_map<std::string_view, AcronymHead>> ACRONYM_HEADS{[] {
    // The table's rows first: they also name the noun speakers use where it is not the expansion's
    // ("ФОП" is said as a masculine noun of its own).
    std::unordered_map<std::string_view, AcronymHead> heads;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("acronym_heads"), "acronym\thead")) {
        const auto head = first_noun(row[1]);
        if (!head) throw BrokenInvariant(cat("acronym_heads: the lexicon knows no noun \"", row[1], "\""));
        heads.emplace(row[0], *head);
    }
    for (const LexiconPair& row : *ACRONYM_TABLE) {
        if (const auto head = first_noun(row.second)) heads.emplace(row.first, *head);
    }
    return heads;
}};

}  // namespace

std::optional<AcronymHead> acronym_head(std::string_view acronym) {
    const auto found = ACRONYM_HEADS->find(acronym);
    if (found == ACRONYM_HEADS->end()) return std::nullopt;
    return found->second;
}

}  // namespace kelpir
