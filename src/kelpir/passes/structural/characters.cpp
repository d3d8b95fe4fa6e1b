// Character and quote normalization: one left-to-right pass in which each character is judged by
// its neighbours in the input (never by what the pass already wrote), e.g.
//   "м\u2018ясо п\u2032ять 10\u22123 \u201Eслово\u201C" -> "м'ясо п'ять 10\u22123 «слово«"
// under the guillemets quote style.
//
// Only a handful of non-ASCII characters (and, unless quotes are kept, the straight double quote)
// can change, and none of them is a Cyrillic letter: the scan skips every other byte undecoded
// and copies nothing until the first change.

#include <array>
#include <cstddef>

#include "kelpir/passes/structural.h"
#include "kelpir/readings/inch_marks.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

bool is_word_char(char32_t c) { return is_letter(c) || is_ascii_digit(c); }

// The lead bytes of every character the pass may rewrite: U+00AB U+00B4 U+00BA U+00BB (C2), U+02BC (CA),
// the combining marks U+0306 U+0308 (CC), the punctuation block and U+2212 (E2) and the
// fullwidth signs (EF). Continuation bytes and Cyrillic lead bytes (D0 D1 D2) never are.
constexpr std::array<bool, 256> kCandidateLead = [] {
    std::array<bool, 256> table{};
    for (const unsigned char lead : {0xC2, 0xCA, 0xCC, 0xE2, 0xEF}) table[lead] = true;
    return table;
}();

// The character after one that ends at `end`. A missing neighbour, here and before the start of
// the text, is U+0000: neither a letter nor a digit.
char32_t next_char(std::string_view text, std::size_t end) {
    return end < text.size() ? decode_utf8_at(text, end).code : 0;
}

// "10−3" is a written power of ten: its minus sign is kept for the reading of scientific notation.
bool is_power_of_ten_minus(std::string_view text, std::size_t start, std::size_t end) {
    const auto digit_at = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return start >= 2 && text[start - 2] == '1' && text[start - 1] == '0' &&
           (start == 2 || !digit_at(start - 3)) && end < text.size() && digit_at(end);
}

// "2 − 3", "x² − 1": a minus sign with a space on each side between two operands subtracts; it is
// kept for the reading of signs, which says "мінус" where a hyphen there would be a dash.
bool is_spaced_binary_minus(std::string_view text, std::size_t start, std::size_t end) {
    if (start < 2 || text[start - 1] != ' ' || end + 1 >= text.size() || text[end] != ' ') return false;
    const char32_t left = decode_utf8_before(text, start - 1);
    const char32_t right = decode_utf8_at(text, end + 1).code;
    // A Cyrillic word on either side makes the sign a dash typed with the wrong key ("Київ − столиця").
    const auto operand = [](char32_t c) { return is_ascii_digit(c) || (c < 0x80 && is_letter(c)); };
    const bool left_operand = operand(left) || left == U')' || left == U'²' || left == U'³';
    const bool right_operand = operand(right) || right == U'(';
    return left_operand && right_operand;
}

bool is_opening_quote(char32_t c) {
    return c == U'\u00AB' || c == U'\u201C' || c == U'\u201E' || c == U'\u201F' || c == U'\u2039';
}
bool is_closing_quote(char32_t c) {
    return c == U'"' || c == U'\u00BB' || c == U'\u201D' || c == U'\u203A';
}

// The quote's new form. Guillemets follow the character alone, not its place: a straight quote
// cannot tell opening from closing, so it always becomes the closing ».
std::string_view rewrite_quote(QuoteStyle style, std::string_view text, std::size_t start, std::size_t end,
                               char32_t quote) {
    switch (style) {
        case QuoteStyle::keep:
            break;
        case QuoteStyle::guillemets:
            return is_opening_quote(quote) ? "«" : "»";
        case QuoteStyle::straight:
            return "\"";
        case QuoteStyle::strip:
            // A quote glued between two words was their only separator.
            return is_word_char(decode_utf8_before(text, start)) && is_word_char(next_char(text, end)) ? " " : "";
    }
    return text.substr(start, end - start);
}

// A straight double quote after a screen's size is the inch, which the units read later: it
// becomes the double prime, which no quote style changes ("Телевізор 55\"").
bool is_inch_mark(std::string_view text, std::size_t start, char32_t quote) {
    return quote == U'"' && start > 0 && is_ascii_digit(text[start - 1]) && is_inch_quote(text, start);
}

// What the character at [start, end) becomes; itself when no rule names it. Combining marks are
// not judged here: they rewrite the letter before them as well.
std::string_view rewrite_char(std::string_view text, std::size_t start, std::size_t end, char32_t c,
                              QuoteStyle style) {
    const auto between = [&](bool (*accepts)(char32_t)) {
        return accepts(decode_utf8_before(text, start)) && accepts(next_char(text, end));
    };
    switch (c) {
        case U'\u2032':  // a prime typed for the apostrophe; after a digit it stays a prime
            return between(is_letter) ? "'" : text.substr(start, end - start);
        case U'\u00B4': case U'\u02BC': case U'\u2018': case U'\u201B':
            return between(is_word_char) ? "'" : text.substr(start, end - start);
        case U'\u00BA':  // the ordinal indicator typed for the degree sign: "27º тепла", "0,2ºС"
            return is_ascii_digit(decode_utf8_before(text, start)) ? "°" : text.substr(start, end - start);
        case U'\u2010': case U'\u2011':
            return "–";
        case U'\u2012':  // the figure dash, typed for a minus before a number that none precedes
            return is_ascii_digit(next_char(text, end)) && !is_word_char(decode_utf8_before(text, start)) ? "-" : "–";
        case U'\u2212':
            return is_power_of_ten_minus(text, start, end) || is_spaced_binary_minus(text, start, end)
                       ? text.substr(start, end - start)
                       : "-";
        case U'\uFF0B':
            return "+";
        case U'\uFF0D':
            return "-";
        default:
            break;
    }
    if (is_opening_quote(c) || is_closing_quote(c)) {
        if (style != QuoteStyle::keep && is_inch_mark(text, start, c)) return "″";
        return rewrite_quote(style, text, start, end, c);
    }
    return text.substr(start, end - start);
}

// The composed letter for a base letter and the combining mark after it; empty for any other pair.
std::string_view composed_letter(char32_t base, char32_t mark) {
    if (mark == U'\u0308') {
        if (base == U'І') return "Ї";
        if (base == U'і') return "ї";
    } else if (mark == U'\u0306') {
        if (base == U'И') return "Й";
        if (base == U'и') return "й";
    }
    return {};
}

}  // namespace

std::optional<std::string> normalize_characters(std::string_view text, QuoteStyle style) {
    std::string out;
    std::size_t copied = 0;  // the input before this offset is in `out` already
    bool changed = false;
    const auto replace = [&](std::size_t start, std::size_t end, std::string_view with) {
        if (!changed) {
            // Room for replacements a little longer than what they replace, so that a large text
            // is not grown by doubling (a copy of all of it, and twice its size in memory).
            out.reserve(text.size() + text.size() / 4 + 64);
            changed = true;
        }
        out.append(text, copied, start - copied);
        out.append(with);
        copied = end;
    };
    const bool quotes_change = style != QuoteStyle::keep;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (!kCandidateLead[byte] && !(byte == '"' && quotes_change)) {
            ++i;
            continue;
        }
        const DecodedChar d = decode_utf8_at(text, i);
        const std::size_t end = i + d.length;
        if (d.code == U'\u0308' || d.code == U'\u0306') {
            // The base letters are two bytes long and never rewritten, so they are still uncopied.
            const char32_t base = i >= 2 ? decode_utf8_at(text, i - 2).code : 0;
            if (const std::string_view letter = composed_letter(base, d.code); !letter.empty()) {
                replace(i - 2, end, letter);
            }
        } else if (const std::string_view with = rewrite_char(text, i, end, d.code, style);
                   with != text.substr(i, d.length)) {
            replace(i, end, with);
        }
        i = end;
    }
    if (!changed) return std::nullopt;
    out.append(text, copied);
    return out;
}

}  // namespace kelpir
