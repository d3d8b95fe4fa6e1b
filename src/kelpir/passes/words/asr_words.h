#pragma once
// The vocabularies of the ASR correction: the map from a key to the one word that has it, the
// helpers that make the keys, and the built-in vocabulary (the Cyrillic readings of the Latin
// words, the known acronyms and their spelled-out letter names), keyed by the word itself apart
// from case, apostrophes, hyphens and spaces.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "kelpir/lexicon.h"

namespace kelpir::asr_words {

// A key -> the one distinct word that has it; keys that two words share are dropped.
class WordKeyMap {
public:
    void add(std::string key, std::string_view word) {
        if (ambiguous_.contains(key)) return;
        const auto [it, inserted] = words_.emplace(key, word);
        if (!inserted && it->second != word) {
            words_.erase(it);
            ambiguous_.insert(std::move(key));
        }
    }
    const std::string_view* find(const std::string& key) const {
        const auto it = words_.find(key);
        return it == words_.end() ? nullptr : &it->second;
    }
    const std::unordered_map<std::string, std::string_view>& entries() const { return words_; }

private:
    std::unordered_map<std::string, std::string_view> words_;
    std::unordered_set<std::string> ambiguous_;
};

bool has_phrase_separator(std::string_view text);

// The non-empty pieces left when the text is cut at its phrase separators.
std::size_t phrase_word_count(std::string_view text);

// Unicode scalar values, not bytes.
std::size_t character_count(std::string_view text);

// The word filter of single words: three characters or more, with a Cyrillic letter or an
// apostrophe.
bool takes_word(std::string_view word);

// The key of the built-in vocabulary: the word lowercased, without apostrophes, hyphens, dashes,
// spaces and tabs.
std::string exact_key(std::string_view word);

// What a window of words needs to be looked up in a map of phrases: the most words a phrase has,
// and the byte lengths of the keys (a window whose key has another length cannot hit).
struct PhraseIndex {
    std::size_t max_words = 0;
    std::unordered_set<std::size_t> key_lengths;
};

PhraseIndex index_phrases(const WordKeyMap& phrases);

extern const Lazy<WordKeyMap> KNOWN_WORD_KEYS;
extern const Lazy<std::unordered_set<std::string_view>> KNOWN_WORDS;  // the words of KNOWN_WORD_KEYS
extern const Lazy<WordKeyMap> KNOWN_PHRASE_KEYS;
extern const Lazy<PhraseIndex> KNOWN_PHRASE_INDEX;
// The acronym's letter names run together ("зеесу") -> the acronym ("ЗСУ").
extern const Lazy<WordKeyMap> SPELLED_ACRONYM_KEYS;

}  // namespace kelpir::asr_words
