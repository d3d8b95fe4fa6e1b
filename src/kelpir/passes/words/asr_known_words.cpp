// The built-in vocabulary of the ASR correction and the key helpers:
//   exact_key("Ей-Пі ай") -> "ейпіай", SPELLED_ACRONYM_KEYS: "педеве" -> "ПДВ"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/passes/words/asr_words.h"
#include "kelpir/text.h"

namespace kelpir::asr_words {
namespace {

// Phrase separators are the space, the hyphen, the non-breaking hyphen, the en dash and the em
// dash; unlike in exact_key, a tab does not separate.
bool is_phrase_separator(char32_t c) {
    return c == U' ' || c == U'-' || c == U'\u2011' || c == U'\u2013' || c == U'\u2014';
}

}  // namespace

bool has_phrase_separator(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        if (is_phrase_separator(c.code)) return true;
        i += c.length;
    }
    return false;
}

// Counts the runs between separators, so leading, trailing or doubled separators add nothing:
// "ей-пі  ай" gives 3 and an empty text gives 0.
std::size_t phrase_word_count(std::string_view text) {
    std::size_t count = 0;
    bool in_piece = false;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        if (is_phrase_separator(c.code)) {
            in_piece = false;
        } else if (!in_piece) {
            in_piece = true;
            ++count;
        }
        i += c.length;
    }
    return count;
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ПДВ" is 6 bytes but
    // 3 characters.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool takes_word(std::string_view word) {
    // A word of two characters ("он") or one of Latin letters and digits only is refused.
    if (character_count(word) < 3) return false;
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        if (is_cyrillic_letter(c.code) || is_apostrophe(c.code)) return true;
        i += c.length;
    }
    return false;
}

std::string exact_key(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        // The index moves on before the switch, so the `continue` of a dropped character still
        // advances.
        i += c.length;
        switch (c.code) {
            case U'\'': case U'\u2019': case U'\u02BC': case U'`': case U'-': case U'\u2011': case U'\u2013':
            case U'\u2014': case U' ': case U'\t':
                continue;
            default:
                append_utf8(out, lowercase_char(c.code));
        }
    }
    return out;
}

// The readings go in before the acronyms. WordKeyMap drops a key that two distinct words share, so
// a reading and an acronym with the same key both vanish, while the same word added twice stays.
static WordKeyMap build_known_word_keys() {
    WordKeyMap map;
    std::vector<std::string_view> readings;
    for (const auto& [latin, reading] : *LATIN_WORD_MAP) readings.push_back(reading);
    // The map's order is unspecified; the result does not depend on it, but a fixed order
    // keeps the build the same from run to run.
    std::sort(readings.begin(), readings.end());
    for (const std::string_view reading : readings) {
        if (takes_word(reading)) map.add(exact_key(reading), reading);
    }
    for (const LexiconPair& row : *ACRONYM_TABLE) {
        if (takes_word(row.first)) map.add(exact_key(row.first), row.first);
    }
    return map;
}

constinit const Lazy<WordKeyMap> KNOWN_WORD_KEYS{build_known_word_keys};

static std::unordered_set<std::string_view> build_known_words() {
    std::unordered_set<std::string_view> words;
    // Holds only the words that kept their keys, so a word whose key was dropped as ambiguous is
    // not in it.
    for (const auto& [key, word] : KNOWN_WORD_KEYS->entries()) words.insert(word);
    return words;
}

constinit const Lazy<std::unordered_set<std::string_view>> KNOWN_WORDS{build_known_words};

static WordKeyMap build_known_phrase_keys() {
    WordKeyMap map;
    // Only entries with a separator become phrases, keyed again by exact_key of the word itself.
    for (const auto& [key, word] : KNOWN_WORD_KEYS->entries()) {
        if (has_phrase_separator(word)) map.add(exact_key(word), word);
    }
    return map;
}

constinit const Lazy<WordKeyMap> KNOWN_PHRASE_KEYS{build_known_phrase_keys};

// The words of an empty map give max_words 0, and join_phrases then returns the text untouched
// when no list widens it to 2 or more.
PhraseIndex index_phrases(const WordKeyMap& phrases) {
    PhraseIndex index;
    for (const auto& [key, word] : phrases.entries()) {
        index.max_words = std::max(index.max_words, phrase_word_count(word));
        index.key_lengths.insert(key.size());
    }
    return index;
}

constinit const Lazy<PhraseIndex> KNOWN_PHRASE_INDEX{[] { return index_phrases(*KNOWN_PHRASE_KEYS); }};

static WordKeyMap build_spelled_acronym_keys() {
    WordKeyMap map;
    for (const LexiconPair& row : *ACRONYM_TABLE) {
        std::string spelled;
        bool named = true;
        // Spells the acronym by its letters' names ("ПДВ" -> "педеве"); a character with no name
        // stops the loop and drops the row.
        for (std::size_t i = 0; i < row.first.size() && named;) {
            const DecodedChar c = decode_utf8_at(row.first, i);
            i += c.length;
            const auto name = cyrillic_letter_name(c.code);
            if (name) spelled += *name;
            named = name.has_value();
        }
        // Spellings shorter than four characters are not keyed.
        if (!named || character_count(spelled) < 4) continue;
        map.add(exact_key(spelled), row.first);
    }
    return map;
}

constinit const Lazy<WordKeyMap> SPELLED_ACRONYM_KEYS{build_spelled_acronym_keys};

}  // namespace kelpir::asr_words
