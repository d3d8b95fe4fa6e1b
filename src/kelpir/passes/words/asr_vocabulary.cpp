// Words that speech recognition spelled by ear, brought back to the vocabulary:
//   "педеве і ейпі ай, Укрнерго" -> "ПДВ і ей пі ай, Укренерго"   (list: "Укренерго")
//
// Two vocabularies. The built-in one (the Cyrillic readings of the Latin words, the known
// acronyms and their spelled-out letter names) matches a word only when it is the same word
// apart from letter case, apostrophes, hyphens and spaces: a looser match would turn ordinary
// words into entries ("храм" into "хром", "он" into "ООН"). The caller's list matches by the
// phonetic skeleton (`fuzzy_key`) and, for entries of four or more characters, by the single
// nearest skeleton within the edit bound.
//
// First runs of words are joined into the phrases of either vocabulary (the longest window
// first, and only windows whose key is as long as some phrase's key are looked up), then each
// word is corrected alone.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kelpir/fuzzy_match.h"
#include "kelpir/passes/words.h"
#include "kelpir/passes/words/asr_words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using namespace asr_words;

const LazyPattern CYRILLIC_WORD_PATTERN{R"([А-Яа-яЄєІіЇїҐґ][А-Яа-яЄєІіЇїҐґ'’`-]*)"};

// The caller's list, prepared once per call.
struct ListVocabulary {
    WordKeyMap words;    // by fuzzy_key, single words and phrases of three or more characters
    WordKeyMap phrases;  // by fuzzy_key of the whole entry, entries with a separator
    PhraseIndex phrase_index;
    std::unordered_set<std::string_view> entries;  // every entry, for the exact keep
};

ListVocabulary prepare_list(const AsrVocabulary& list) {
    ListVocabulary prepared;
    std::size_t most_words = 0;
    for (const std::string& entry : list) {
        prepared.entries.insert(entry);
        if (takes_word(entry)) prepared.words.add(fuzzy_key(entry), entry);
        if (has_phrase_separator(entry)) {
            prepared.phrases.add(fuzzy_key(entry), entry);
            // A phrase whose key was dropped still widens the windows, as the caller wrote it.
            most_words = std::max(most_words, phrase_word_count(entry));
        }
    }
    prepared.phrase_index = index_phrases(prepared.phrases);
    prepared.phrase_index.max_words = most_words;
    return prepared;
}

struct ScanWord {
    std::size_t start;
    std::size_t end;
    std::string exact;  // lowercase letters
    std::string fuzzy;
};

// The fuzzy keys are made only when the caller's list has phrases to compare them with.
std::vector<ScanWord> scan_words(std::string_view text, bool with_fuzzy_keys) {
    std::vector<ScanWord> words;
    for (std::size_t i = 0; i < text.size();) {
        DecodedChar c = decode_utf8_at(text, i);
        if (!is_cyrillic_letter(c.code)) {
            i += c.length;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_cyrillic_letter((c = decode_utf8_at(text, i)).code)) i += c.length;
        const std::string_view word = text.substr(start, i - start);
        words.push_back({start, i, lowercase_text(word), with_fuzzy_keys ? fuzzy_key(word) : std::string()});
    }
    return words;
}

// The keys of the windows of 1, 2, ... words from `from`, each built from the one before.
void window_keys(const std::vector<ScanWord>& words, std::size_t from, std::size_t most, bool fuzzy,
                 std::vector<std::string>& keys) {
    keys.clear();
    std::string key;
    for (std::size_t k = from; k < words.size() && k < from + most; ++k) {
        key += fuzzy ? words[k].fuzzy : words[k].exact;
        keys.push_back(key);
    }
}

// Runs of two or more scan words whose joined key is a phrase's key become the phrase; what
// stood between the words goes with them. The window sizes run from the most words of any
// phrase down to 2 (a phrase may be heard as fewer words: "ейпі ай"), and a window is looked up
// only when its key is as long as some key of the map.
std::string join_phrases(std::string_view text, const ListVocabulary& list) {
    const PhraseIndex& known = *KNOWN_PHRASE_INDEX;
    const std::size_t most = std::max(known.max_words, list.phrase_index.max_words);
    if (most < 2) return std::string(text);

    const bool list_phrases = !list.phrases.entries().empty();
    const std::vector<ScanWord> words = scan_words(text, list_phrases);
    std::vector<std::string> exact_keys;
    std::vector<std::string> fuzzy_keys;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < words.size();) {
        window_keys(words, i, most, false, exact_keys);
        if (list_phrases) window_keys(words, i, most, true, fuzzy_keys);
        const std::string_view* phrase = nullptr;
        std::size_t taken = exact_keys.size();
        while (taken >= 2) {
            const std::string& exact = exact_keys[taken - 1];
            if (known.key_lengths.contains(exact.size())) phrase = KNOWN_PHRASE_KEYS->find(exact);
            if (phrase == nullptr && list_phrases && list.phrase_index.key_lengths.contains(fuzzy_keys[taken - 1].size())) {
                phrase = list.phrases.find(fuzzy_keys[taken - 1]);
            }
            if (phrase != nullptr) break;
            --taken;
        }
        if (phrase == nullptr) {
            ++i;
            continue;
        }
        out.append(text.substr(copied, words[i].start - copied));
        out.append(*phrase);
        copied = words[i + taken - 1].end;
        i += taken;
    }
    out.append(text.substr(copied));
    return out;
}

std::string correct_cyrillic_word(std::string_view word, const ListVocabulary& list) {
    if (KNOWN_WORDS->contains(word) || list.entries.contains(word)) return std::string(word);
    const std::string exact = exact_key(word);
    if (const std::string_view* acronym = SPELLED_ACRONYM_KEYS->find(exact)) return std::string(*acronym);
    if (const std::string_view* known = KNOWN_WORD_KEYS->find(exact)) return std::string(*known);
    if (list.words.entries().empty()) return std::string(word);
    const std::string key = fuzzy_key(lowercase_text(word));
    if (const std::string_view* entry = list.words.find(key)) return std::string(*entry);
    if (const auto nearest = best_fuzzy_match(key, list.words.entries())) {
        const std::string_view entry = *list.words.find(std::string(*nearest));
        if (character_count(entry) >= 4) return std::string(entry);
    }
    return std::string(word);
}

}  // namespace

std::string correct_asr_vocabulary(std::string_view text, bool asr, const AsrVocabulary& asr_vocabulary) {
    if (!asr) return std::string(text);
    const ListVocabulary list = prepare_list(asr_vocabulary);
    const std::string joined = join_phrases(text, list);
    return replace_all(CYRILLIC_WORD_PATTERN, joined,
                       [&list](const MatchGroups& m) { return correct_cyrillic_word(m.text(0), list); });
}

}  // namespace kelpir
