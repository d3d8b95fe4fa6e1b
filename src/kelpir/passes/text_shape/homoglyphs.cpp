// Homoglyph repair: a word typed with letters of two scripts is rewritten in the script that
// holds most of its letters (Cyrillic on a tie), through twenty look-alike pairs:
//   "мoлoкo" (Latin o's) -> "молоко", "Hеllo" (Cyrillic е) -> "Hello".
//
// Each part of a hyphenated word is judged on its own: "IP-адреса" joins a Latin acronym to a
// Cyrillic word and has no mixed part, so it stays as written. A part with a letter that has no
// partner in the other script stays exactly as written.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kelpir/lexicon.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::pair<char32_t, char32_t> HOMOGLYPH_PAIRS[] = {
    {U'a', U'а'}, {U'e', U'е'}, {U'i', U'і'}, {U'o', U'о'}, {U'p', U'р'}, {U'c', U'с'}, {U'x', U'х'},
    {U'y', U'у'}, {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'}, {U'E', U'Е'}, {U'H', U'Н'}, {U'I', U'І'},
    {U'K', U'К'}, {U'M', U'М'}, {U'O', U'О'}, {U'P', U'Р'}, {U'T', U'Т'}, {U'X', U'Х'},
};

using HomoglyphMap = std::unordered_map<char32_t, char32_t>;

const Lazy<HomoglyphMap> HOMOGLYPH_TO_CYRILLIC{[] {
    HomoglyphMap map;
    for (const auto& [latin, cyrillic] : HOMOGLYPH_PAIRS) map.emplace(latin, cyrillic);
    return map;
}};

const Lazy<HomoglyphMap> HOMOGLYPH_TO_LATIN{[] {
    HomoglyphMap map;
    for (const auto& [latin, cyrillic] : HOMOGLYPH_PAIRS) map.emplace(cyrillic, latin);
    return map;
}};

// The part in one script, or nothing when it mixes none or a letter has no partner.
std::optional<std::string> repaired_part(std::string_view part) {
    std::size_t latin = 0;
    std::size_t cyrillic = 0;
    for (std::size_t i = 0; i < part.size();) {
        const DecodedChar d = decode_utf8_at(part, i);
        latin += is_ascii_letter(d.code) ? 1 : 0;
        cyrillic += is_cyrillic_letter(d.code) ? 1 : 0;
        i += d.length;
    }
    if (latin == 0 || cyrillic == 0) return std::nullopt;
    const bool to_latin = cyrillic < latin;
    const HomoglyphMap& map = to_latin ? *HOMOGLYPH_TO_LATIN : *HOMOGLYPH_TO_CYRILLIC;
    std::string out;
    out.reserve(part.size() + 8);
    for (std::size_t i = 0; i < part.size();) {
        const DecodedChar d = decode_utf8_at(part, i);
        const bool replaced = to_latin ? is_cyrillic_letter(d.code) : is_ascii_letter(d.code);
        if (replaced) {
            const auto partner = map.find(d.code);
            if (partner == map.end()) return std::nullopt;
            append_utf8(out, partner->second);
        } else {
            out.append(part.substr(i, d.length));
        }
        i += d.length;
    }
    return out;
}

bool is_part_joiner(char32_t c) { return c == U'-' || c == U'\u2013'; }

// Every Cyrillic letter starts with a byte D0 to D3; ASCII other than letters and the
// apostrophe ends a word part ("-" included).
bool is_cyrillic_lead(unsigned char c) { return c >= 0xD0 && c <= 0xD3; }
bool ends_part(unsigned char c) { return c < 0x80 && c != '\'' && !is_ascii_letter(c); }

// Whether some word part holds an ASCII letter and a Cyrillic one: a scan that stops only at
// ASCII letters (rare in Ukrainian text) spares the decoding of every word.
bool may_mix_scripts(std::string_view text) {
    const auto bytes = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_ascii_letter(bytes(i))) continue;
        std::size_t start = i;
        while (start > 0 && !ends_part(bytes(start - 1))) --start;
        std::size_t end = i;
        while (end < text.size() && !ends_part(bytes(end))) ++end;
        for (std::size_t k = start; k < end; ++k) {
            if (is_cyrillic_lead(bytes(k))) return true;
        }
        i = end;
    }
    return false;
}

}  // namespace

std::string repair_mixed_script_words(std::string_view text) {
    if (!may_mix_scripts(text)) return std::string(text);
    std::string out;
    std::size_t copied = 0;
    // The words of one line at a time: no word crosses a line break, and the list of the words of
    // a whole large text would take more room than the text itself.
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t line_end = std::min(text.find('\n', line), text.size());
        // Most lines of a large text mix nothing, and the same scan tells so without decoding.
        if (!may_mix_scripts(text.substr(line, line_end - line))) {
            line = line_end + 1;
            continue;
        }
        for (const auto& [word_start, word_end] : word_spans(text.substr(line, line_end - line))) {
            const std::size_t start = line + word_start;
            const std::size_t end = line + word_end;
            // The word's parts between hyphens and en dashes.
            std::size_t part_start = start;
            for (std::size_t i = start; i <= end;) {
                const DecodedChar d = i < end ? decode_utf8_at(text, i) : DecodedChar{U'-', 0};
                if (i == end || is_part_joiner(d.code)) {
                    if (auto repaired = repaired_part(text.substr(part_start, i - part_start))) {
                        // A little more than the text: a repaired letter may be longer than the one
                        // it replaces, and a large text grown by doubling holds twice its size.
                        if (out.empty()) out.reserve(text.size() + text.size() / 4 + 64);
                        out.append(text.substr(copied, part_start - copied));
                        out += *repaired;
                        copied = i;
                    }
                    part_start = i + d.length;
                }
                if (i == end) break;
                i += d.length;
            }
        }
        line = line_end + 1;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace kelpir
