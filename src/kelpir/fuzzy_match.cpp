// Phonetic skeletons and bounded edit distance for the fuzzy look-ups.
#include "kelpir/fuzzy_match.h"

#include <algorithm>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {

namespace {

bool is_separator(char32_t c) {
    switch (c) {
        case U'\0': case U'\t': case U' ': case U'\'': case U'-': case U'`':
        case U'\u02BC': case U'\u2011': case U'\u2013': case U'\u2014': case U'\u2019':
            return true;
        default:
            return false;
    }
}

// Lowercases and merges the letters that spelling and speech recognition confuse:
// Russian and Ukrainian vowel pairs, the iotated vowels, ґ and г. 0 drops the letter.
char32_t skeleton_letter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    if (c >= U'А' && c <= U'Я') c += 32;
    switch (c) {
        case U'І': case U'Ї': return U'и';
        case U'Є': return U'е';
        case U'Ґ': return U'г';
        case U'ъ': case U'ь': return 0;
        case U'о': case U'я': return U'а';
        case U'ы': case U'і': case U'ї': return U'и';
        case U'э': case U'є': return U'е';
        case U'ю': return U'у';
        case U'ё': return U'о';
        case U'ґ': return U'г';
        default: return c;
    }
}

}  // namespace

std::u32string to_code_points(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto [cp, length] = decode_utf8_at(text, pos);
        out.push_back(cp);
        pos += length;
    }
    return out;
}

std::string fuzzy_key(std::string_view word) {
    std::string out;
    char32_t last = 0;
    bool have_last = false;
    for (char32_t c : to_code_points(word)) {
        if (is_separator(c)) continue;
        c = skeleton_letter(c);
        if (c == 0) continue;
        if (have_last && c == last) continue;  // doubled letters collapse
        append_utf8(out, c);
        last = c;
        have_last = true;
    }
    return out;
}

std::size_t osa_distance(std::u32string_view a, std::u32string_view b, std::size_t bound) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const std::size_t above = bound + 1;
    if ((n > m ? n - m : m - n) > bound) return above;
    // A cell more than `bound` columns off the diagonal is above the bound, and so is
    // every cell that builds on it, so each row fills only the band around the diagonal
    // (a long word costs length x bound, not length squared). Cells are capped at
    // `above`; the cell just past the band stands for everything beyond it. Three rows:
    // the transposition looks two rows back.
    std::vector<std::size_t> before(m + 2, above), previous(m + 2, above), current(m + 2, above);
    for (std::size_t j = 0; j <= std::min(m, bound); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t first = i > bound ? i - bound : 1;
        const std::size_t last = std::min(m, i + bound);
        current[first - 1] = first == 1 ? std::min(i, above) : above;
        std::size_t row_min = current[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            std::size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d = std::min(d, before[j - 2] + 1);
            }
            current[j] = std::min(d, above);
            row_min = std::min(row_min, current[j]);
        }
        current[last + 1] = above;
        if (row_min > bound) return above;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

namespace detail {
std::string lowercase_for_lookup(std::string_view word) { return lowercase_text(word); }
}  // namespace detail

}  // namespace kelpir
