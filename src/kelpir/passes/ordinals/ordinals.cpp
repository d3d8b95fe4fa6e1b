// The ordinals pass: its rule order, the words before a numeral that choose its case, and the
// reading of Roman numerals written with Cyrillic look-alike capitals.
//
//   expand_ordinals("на початку ХХІ ст.") -> "на початку двадцять першого століття"
//
// Degrees of orders and schools come first, then centuries written with look-alikes, digits
// with written endings, and the numerals in Latin capitals: ranges before single centuries,
// groups and names, and last every Roman numeral still standing alone.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

// The start of the last word of a trimmed text: after its last space, tab or line feed.
std::size_t last_word_start(std::string_view trimmed) {
    const std::size_t split = trimmed.find_last_of(" \t\n");
    return split == std::string_view::npos ? 0 : split + 1;
}

std::string word_without_openers(std::string_view word) {
    for (;;) {
        bool dropped = false;
        for (const std::string_view opener : {"(", "[", "{", "\"", "«", "„", "“"}) {
            if (word.starts_with(opener)) {
                word.remove_prefix(opener.size());
                dropped = true;
            }
        }
        if (!dropped) break;
    }
    return lowercase_text(word);
}

bool is_latin_roman_capital(char c) {
    return c == 'I' || c == 'V' || c == 'X' || c == 'L' || c == 'C' || c == 'D' || c == 'M';
}


// The byte length of the Roman capital at `i`: 1 for a Latin one, 2 for a Cyrillic look-alike
// (Х, І, С, М are D0 A5, D0 86, D0 A1, D0 9C in UTF-8) when those count; 0 for anything else.
std::size_t roman_capital_at(std::string_view text, std::size_t i, bool lookalikes) {
    if (is_latin_roman_capital(text[i])) return 1;
    if (!lookalikes || static_cast<unsigned char>(text[i]) != 0xD0 || i + 1 >= text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    return second == 0x86 || second == 0xA5 || second == 0xA1 || second == 0x9C ? 2 : 0;
}


// Whether a Roman capital ends `text`, white space after it aside.
bool ends_with_roman_capital(std::string_view text, bool lookalikes) {
    while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    if (is_latin_roman_capital(text.back())) return true;
    if (!lookalikes || text.size() < 2) return false;
    return roman_capital_at(text, text.size() - 2, true) == 2;
}

}  // namespace

bool has_latin_roman_pair(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (is_latin_roman_capital(text[i]) && is_latin_roman_capital(text[i - 1])) return true;
    }
    return false;
}

bool has_latin_roman_letter(std::string_view text) {
    for (const char c : text) {
        if (is_latin_roman_capital(c)) return true;
    }
    return false;
}

bool numeral_before_stem(std::string_view text, bool lookalikes, std::string_view stem,
                         std::initializer_list<std::string_view> endings) {
    // find_text, not memmem: a stem as common as "ст" turns up every few words ("дев'яносто"),
    // and memmem prepares its search anew for each.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t at = find_text(text, stem, from);
        if (at == std::string_view::npos) return false;
        const std::string_view rest = text.substr(at + stem.size());
        for (const std::string_view ending : endings) {
            if (rest.starts_with(ending) && ends_with_roman_capital(text.substr(0, at), lookalikes)) return true;
        }
        from = at + stem.size();
    }
    return false;
}

bool numeral_before_century_word(std::string_view text, bool lookalikes) {
    return numeral_before_stem(text, lookalikes, "ст", {".", "оліт", "оріч"});
}

// Only a Latin capital or І, Х at the start or after white space can start a regnal number or a
// degree. The scan looks up each byte in a table: the Latin capitals, and 86 and A5, the second
// bytes of І and Х after D0.
bool spaced_numeral_ends_word(std::string_view text) {
    static constexpr auto kRomanByte = [] {
        std::array<bool, 256> table{};
        for (const char c : std::string_view("IVXLCDM")) table[static_cast<unsigned char>(c)] = true;
        table[0x86] = table[0xA5] = true;
        return table;
    }();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kRomanByte[static_cast<unsigned char>(text[i])]) continue;
        std::size_t start = i;
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            if (i == 0 || static_cast<unsigned char>(text[i - 1]) != 0xD0) continue;
            start = i - 1;
        }
        if (start > 0 && !is_ascii_space(text[start - 1])) continue;
        std::size_t end = start;
        while (end < text.size()) {
            std::size_t length = roman_capital_at(text, end, true);
            if (length == 2 && text[end + 1] != '\x86' && text[end + 1] != '\xA5') length = 0;  // С, М: no
            if (length == 0) break;
            end += length;
        }
        if (end == start) continue;
        if (end == text.size()) return true;
        const auto next = static_cast<unsigned char>(text[end]);
        const bool letter_or_digit = std::isalnum(next) != 0 || next == 0xD0 || next == 0xD1 || next == 0xD2;
        if (!letter_or_digit) return true;
        i = end;
    }
    return false;
}

bool digit_before_dash(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!is_ascii_digit(text[i])) continue;
        const std::string_view rest = text.substr(i + 1);
        if (rest.starts_with("-") || rest.starts_with("–") || rest.starts_with("—")) return true;
    }
    return false;
}

bool stem_followed_by(std::string_view text, std::string_view stem, std::initializer_list<std::string_view> endings) {
    for (std::size_t from = 0; from < text.size();) {
        const void* found = memmem(text.data() + from, text.size() - from, stem.data(), stem.size());
        if (found == nullptr) return false;
        const std::size_t at = static_cast<const char*>(found) - text.data() + stem.size();
        for (const std::string_view ending : endings) {
            if (text.substr(at).starts_with(ending)) return true;
        }
        from = at;
    }
    return false;
}

std::string last_word_before(std::string_view text) {
    const std::string_view trimmed = trim_white_space_end(text);
    return word_without_openers(trimmed.substr(last_word_start(trimmed)));
}

// What each rule needs is tested once, on the input: the rules write lowercase words, so they
// never bring a Roman capital, a digit or a century word after a capital that was not there.
std::string expand_ordinals(std::string text) {
    const bool latin = has_latin_roman_letter(text);
    const bool century = numeral_before_century_word(text, true);
    const bool ending = digit_before_dash(text);
    const bool spaced = spaced_numeral_ends_word(text);
    std::string out = std::move(text);
    if (latin || spaced || century) out = read_roman_degrees(std::move(out));
    // A single letter before a rank noun, before the group rule and the bare numerals read it.
    if (spaced) out = read_rank_numerals(std::move(out));
    if (century) {
        out = read_lookalike_century_pairs(std::move(out));
        out = read_lookalike_century_ranges(std::move(out));
        out = read_lookalike_centuries(std::move(out));
    }
    if ((latin || spaced) && century) out = read_century_spans(std::move(out));
    if (ending) out = read_suffixed_ordinals(std::move(out));
    if (latin) {
        if (century) {
            out = read_roman_century_pairs(std::move(out));
            out = read_roman_century_ranges(std::move(out));
        }
        out = read_roman_chapter_ranges(std::move(out));
        if (century) out = read_roman_centuries(std::move(out));
        out = read_roman_groups(std::move(out));
        out = read_roman_terms(std::move(out));
    }
    if (spaced) out = read_regnal_numerals(std::move(out));
    // The valence before the bare numerals, which would read it as an ordinal.
    if (latin || spaced || contains_text(out, "(І)")) out = read_roman_valences(std::move(out));
    if (latin) out = read_bare_roman_numerals(std::move(out));
    return out;
}

}  // namespace kelpir
