// Latin words read as a Ukrainian speaker says them:
//   "Docker, NASA, startup і SMS" -> "докер, наса, стартап і ес ем ес"
//
// Two rules. Every Latin word is looked up in the caller's vocabulary, then in the built-in
// map, the acronyms said as a word and the English words read by their sound (with the asr
// tolerance, also the nearest entry of the built-in map); then every capital word that none
// knows is spelled with the names of its letters. A word glued to a digit ("mp3") is not a
// word here: the alphanumeric tokens read those.

#include <optional>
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

bool all_capitals(std::string_view word) {
    for (const char c : word) {
        if (c >= 'a' && c <= 'z') return false;
    }
    return true;
}

// A short capital word is an acronym even where an English word is spelled alike ("IT", "US",
// "AM"); from four letters on, a capital word the pronunciation table knows is that word
// written in capitals ("FAKE NEWS"). A capitalised word of two letters is more often an
// abbreviation ("As", "No 10") than an English word, which it is only in lowercase ("as", "no").
constexpr std::size_t kShortestCapitalWord = 4;
constexpr std::size_t kShortestCapitalisedWord = 3;

std::optional<std::string_view> find_built_in_reading(std::string_view word, std::string_view lowered) {
    if (const auto reading = find_latin_word(lowered)) return reading;
    if (const auto reading = find_latin_acronym(lowered)) return reading;
    if (all_capitals(word) && word.size() < kShortestCapitalWord) return std::nullopt;
    if (word != lowered && word.size() < kShortestCapitalisedWord) return std::nullopt;
    return find_english_word(lowered);
}

std::string map_latin_word(std::string_view word, const Vocabulary& vocabulary, bool asr) {
    const std::string lowered = lowercase_text(word);
    if (const auto it = vocabulary.find(std::string_view(lowered)); it != vocabulary.end()) return it->second;
    if (const auto reading = find_built_in_reading(word, lowered)) return std::string(*reading);
    if (asr) {
        const FuzzyMatch match = fuzzy_lookup(lowered, *LATIN_WORD_MAP);
        if (match.kind != FuzzyMatchKind::none) return std::string(match.value);
    }
    // A compound that no table holds whole reads part by part ("pay-for-performance").
    if (const std::size_t hyphen = word.find('-'); hyphen != std::string_view::npos) {
        return cat(map_latin_word(word.substr(0, hyphen), vocabulary, asr), "-",
                   map_latin_word(word.substr(hyphen + 1), vocabulary, asr));
    }
    return std::string(word);
}

std::string spell_uppercase_latin(const MatchGroups& m, const Vocabulary& vocabulary) {
    const std::string lowered = lowercase_text(m.text(0));
    if (vocabulary.contains(std::string_view(lowered)) || find_built_in_reading(m.text(0), lowered)) {
        return std::string(m.text(0));
    }
    return spell_latin(lowered);
}

bool has_capital_latin(std::string_view text) {
    for (const char c : text) {
        if (is_ascii_capital(c)) return true;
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
                                     [&](const MatchGroups& m) { return map_latin_word(m.text(0), vocabulary, asr); });
    if (!has_capital_latin(mapped)) return mapped;
    return replace_all(CAPITAL_LATIN_WORD_PATTERN, std::move(mapped),
                       [&](const MatchGroups& m) { return spell_uppercase_latin(m, vocabulary); });
}

}  // namespace kelpir
