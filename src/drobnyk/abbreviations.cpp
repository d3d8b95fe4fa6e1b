// The abbreviation lookups: the single abbreviations come from the table the normalizer's sentence
// stops read; the pairs are built once, on first lookup, from their own table and only read
// afterwards.

#include "drobnyk/abbreviations.h"

#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"

namespace drobnyk {

namespace {

// Each pair and whether a stop after it never ends the sentence.
using PairTable = std::unordered_map<std::string_view, bool>;

constinit const kelpir::Lazy<PairTable> ABBREVIATION_PAIRS{[] {
    PairTable pairs;
    for (const kelpir::LexiconRow& row : kelpir::parse_lexicon_table(
             kelpir::embedded_table("stop_abbreviation_pairs"), "pair\tbefore_capital")) {
        if (row[1] != "continues" && row[1] != "ends") {
            throw kelpir::BrokenInvariant("stop_abbreviation_pairs: before_capital must be continues or ends");
        }
        pairs.emplace(row[0], row[1] == "continues");
    }
    return pairs;
}};

}  // namespace

const kelpir::StopAbbreviation* stop_abbreviation(std::string_view word) {
    return kelpir::find_stop_abbreviation(word);
}

bool is_known_abbreviation(std::string_view word) {
    const kelpir::StopAbbreviation* row = stop_abbreviation(word);
    return row != nullptr && row->before_capital != kelpir::StopBeforeCapital::initial;
}

bool is_initial_abbreviation(std::string_view word) {
    const kelpir::StopAbbreviation* row = stop_abbreviation(word);
    return row != nullptr && row->before_capital == kelpir::StopBeforeCapital::initial;
}

bool is_fixed_abbreviation_pair(std::string_view pair) {
    const auto found = ABBREVIATION_PAIRS->find(pair);
    return found != ABBREVIATION_PAIRS->end() && found->second;
}

bool is_abbreviation_pair(std::string_view pair) { return ABBREVIATION_PAIRS->contains(pair); }

}  // namespace drobnyk
