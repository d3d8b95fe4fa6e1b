// Finding the word-map entry that a misspelt or misrecognised word stands for.
//
//   fuzzy_key("Телеграмм")              -> "телеграм"  (phonetic skeleton)
//   fuzzy_lookup("gogle", LATIN_WORD_MAP) -> {"гугл", FuzzyMatchKind::key}
//
// Words are compared as sequences of characters, never bytes. The edit bound is 1 for
// fewer than 5 characters and 2 otherwise, so a look-up rejects most keys by length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelpir {

enum class FuzzyMatchKind : std::uint8_t { exact = 0, key = 1, fuzzy = 2, none = 255 };

struct FuzzyMatch {
    std::string_view value;  // the map's value; empty for `none`
    FuzzyMatchKind kind = FuzzyMatchKind::none;
};

// The skeleton of a word: separators and apostrophes dropped, letters lowercased, the
// vowels and signs that speech recognition and spelling confuse merged, doubled letters
// collapsed.
std::string fuzzy_key(std::string_view word);

// The code points of a UTF-8 text (an invalid byte stands for itself).
std::u32string to_code_points(std::string_view text);

// The optimal-string-alignment distance (insertion, deletion, substitution and swap of
// neighbours, each 1) when it is at most `bound`, otherwise some value above `bound`.
std::size_t osa_distance(std::u32string_view a, std::u32string_view b, std::size_t bound);

// The edit bound for a word of `characters` characters.
constexpr std::size_t fuzzy_bound(std::size_t characters) { return characters < 5 ? 1 : 2; }

namespace detail {
std::string lowercase_for_lookup(std::string_view word);
}

// Exact (after lowercasing), then by skeleton, then by the nearest skeleton within the
// bound. Ties give `none`, so the result does not depend on the map's order.
template <class Map>
FuzzyMatch fuzzy_lookup(std::string_view word, const Map& map) {
    const std::string lowered = detail::lowercase_for_lookup(word);
    if (auto it = map.find(std::string_view(lowered)); it != map.end()) {
        return {std::string_view(it->second), FuzzyMatchKind::exact};
    }
    const std::u32string skeleton = to_code_points(fuzzy_key(word));
    const std::size_t bound = fuzzy_bound(skeleton.size());
    std::size_t best = bound + 1;
    std::size_t ties = 0;
    std::string_view value;
    for (const auto& [key, key_value] : map) {
        const std::size_t d = osa_distance(skeleton, to_code_points(fuzzy_key(key)), bound);
        if (d < best) {
            best = d;
            ties = 1;
            value = key_value;
        } else if (d == best) {
            ++ties;
        }
    }
    if (best > bound || ties != 1) return {};
    return {value, best == 0 ? FuzzyMatchKind::key : FuzzyMatchKind::fuzzy};
}

// The one key nearest to `text`, compared as written (no lowercasing, no skeleton).
template <class Map>
std::optional<std::string_view> best_fuzzy_match(std::string_view text, const Map& map) {
    const std::u32string chars = to_code_points(text);
    const std::size_t bound = fuzzy_bound(chars.size());
    std::size_t best = bound + 1;
    std::size_t ties = 0;
    std::string_view found;
    for (const auto& entry : map) {
        const std::string_view key = entry.first;
        const std::size_t d = osa_distance(chars, to_code_points(key), bound);
        if (d < best) {
            best = d;
            ties = 1;
            found = key;
        } else if (d == best) {
            ++ties;
        }
    }
    if (best > bound || ties != 1) return std::nullopt;
    return found;
}

}  // namespace kelpir
