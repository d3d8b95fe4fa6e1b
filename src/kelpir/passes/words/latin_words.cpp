// Latin words read as a Ukrainian speaker says them:
//   "Docker і NASA" -> "докер і ен ей ес ей"
//
// Two rules. Every Latin word is looked up in the caller's vocabulary, then in the built-in
// map (with the asr tolerance, also its nearest entry); then every capital word that neither
// map knows is spelled with the names of its letters. A word glued to a digit ("mp3") is not a
// word here: the alphanumeric tokens read those.

#include <string>
#include <string_view>

#include "kelpir/fuzzy_match.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern LATIN_WORD_PATTERN{R"(\b[A-Za-z][A-Za-z'’-]*\b)"};
const LazyPattern CAPITAL_LATIN_WORD_PATTERN{R"(\b[A-Z]+\b)"};

std::string map_latin_word(const MatchGroups& m, const Vocabulary& vocabulary, bool asr) {
    const std::string lowered = lowercase_text(m.text(0));
    if (const auto it = vocabulary.find(std::string_view(lowered)); it != vocabulary.end()) return it->second;
    if (const auto reading = find_latin_word(lowered)) return std::string(*reading);
    if (asr) {
        const FuzzyMatch match = fuzzy_lookup(lowered, *LATIN_WORD_MAP);
        if (match.kind != FuzzyMatchKind::none) return std::string(match.value);
    }
    return std::string(m.text(0));
}

std::string spell_uppercase_latin(const MatchGroups& m, const Vocabulary& vocabulary) {
    const std::string lowered = lowercase_text(m.text(0));
    if (vocabulary.contains(std::string_view(lowered)) || find_latin_word(lowered)) return std::string(m.text(0));
    return spell_latin(lowered);
}

bool has_capital_latin(std::string_view text) {
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') return true;
    }
    return false;
}

}  // namespace

std::string spell_latin(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto name = latin_letter_name(static_cast<unsigned char>(c));
        if (!name) continue;
        if (!out.empty()) out += ' ';
        out += *name;
    }
    return out;
}

std::string read_latin_words(std::string text, const Vocabulary& vocabulary, bool asr) {
    std::string mapped = replace_all(LATIN_WORD_PATTERN, std::move(text),
                                     [&](const MatchGroups& m) { return map_latin_word(m, vocabulary, asr); });
    if (!has_capital_latin(mapped)) return mapped;
    return replace_all(CAPITAL_LATIN_WORD_PATTERN, std::move(mapped),
                       [&](const MatchGroups& m) { return spell_uppercase_latin(m, vocabulary); });
}

}  // namespace kelpir
