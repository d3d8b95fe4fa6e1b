#include "kelpir/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "kelpir/bytes16.h"

namespace kelpir {

// ---- UTF-8 ----------------------------------------------------------------------------------

std::size_t utf8_sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

DecodedChar decode_utf8_at(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = utf8_sequence_length(lead);
    if (length == 1 || pos + length > text.size()) return {U'\uFFFD', 1};
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return {U'\uFFFD', 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

char32_t decode_utf8_before(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    std::size_t lead = pos - 1;
    while (lead > 0 && pos - lead < 4 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    return decode_utf8_at(text, lead).code;
}

std::size_t next_char_boundary(std::string_view text, std::size_t pos) {
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return std::min(pos, text.size());
}

std::size_t char_boundary_at_or_before(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

std::size_t previous_char_start(std::string_view text, std::size_t pos) {
    return char_boundary_at_or_before(text, pos - 1);
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Eight ASCII bytes at a time, and two-byte characters (all of Cyrillic) without the
        // table of ranges below.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            if (i + 2 > n || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) return false;
            i += 2;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        } else {
            return false;
        }
        if (i + length > n) return false;
        const unsigned char second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// ---- Letter classes -------------------------------------------------------------------------

bool is_white_space(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
        case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

bool is_cyrillic_capital(char32_t c) {
    return (c >= 0x0410 && c <= 0x042F) || c == U'Є' || c == U'І' || c == U'Ї' || c == U'Ґ';
}

bool is_capital_letter(char32_t c) { return is_ascii_capital(c) || is_cyrillic_capital(c); }

bool starts_with_cyrillic_capital(std::string_view text) {
    return !text.empty() && is_cyrillic_capital(decode_utf8_at(text, 0).code);
}

char32_t lowercase_char(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;
    switch (c) {
        case U'Є': return U'є';
        case U'І': return U'і';
        case U'Ї': return U'ї';
        case U'Ґ': return U'ґ';
        default: return c;
    }
}

char32_t uppercase_char(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0x0430 && c <= 0x044F) return c - 32;
    switch (c) {
        case U'є': return U'Є';
        case U'і': return U'І';
        case U'ї': return U'Ї';
        case U'ґ': return U'Ґ';
        default: return c;
    }
}

// ---- Text utilities -------------------------------------------------------------------------

std::string collapse_spaces(std::string_view text) { return collapse_spaces_owned(std::string(text)); }

std::string collapse_spaces_owned(std::string text) {
    // Nothing moves before the first run of two spaces, found from one space to the next (memmem
    // would read a text of words, a space every few bytes, more slowly); from there each byte is
    // written back at most once.
    const char* const data = text.data();
    const char* run = nullptr;
    for (const char* at = data, *const end = data + text.size(); at + 1 < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, ' ', static_cast<std::size_t>(end - 1 - at)));
        if (at == nullptr) break;
        if (at[1] == ' ') {
            run = at;
            break;
        }
    }
    if (run != nullptr) {
        std::size_t write = static_cast<std::size_t>(run - data) + 1;
        bool previous_space = true;
        for (std::size_t read = write + 1; read < text.size(); ++read) {
            const char c = text[read];
            if (c == ' ' && previous_space) continue;
            previous_space = c == ' ';
            text[write++] = c;
        }
        text.resize(write);
    }
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    text.erase(last + 1);
    text.erase(0, first);
    return text;
}

bool contains_any_char(std::string_view text, std::string_view set) {
    // Every character of valid UTF-8 starts with a byte that never occurs inside another
    // character, so a byte scan that stops only at the first bytes of the set's characters and
    // compares whole characters there finds exactly the characters of the set. Sixteen bytes at a
    // time are passed over where none of them is such a byte, as in most of a text.
    using Mask16 = signed char __attribute__((vector_size(16)));
    constexpr std::size_t kMostFirstBytes = 12;
    std::array<bool, 256> first_byte{};
    std::array<unsigned char, kMostFirstBytes> firsts{};
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < set.size(); i += utf8_sequence_length(static_cast<unsigned char>(set[i]))) {
        const auto byte = static_cast<unsigned char>(set[i]);
        if (!first_byte[byte] && distinct++ < kMostFirstBytes) firsts[distinct - 1] = byte;
        first_byte[byte] = true;
    }
    const auto block_may_hold = [&](std::size_t at) {
        if (distinct > kMostFirstBytes) return true;
        Bytes16 block;
        std::memcpy(&block, text.data() + at, sizeof block);
        Mask16 hit{};
        for (std::size_t k = 0; k < distinct; ++k) hit |= reinterpret_cast<Mask16>(block == firsts[k]);
        std::uint64_t halves[2];
        std::memcpy(halves, &hit, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (i + 16 <= text.size() && !block_may_hold(i)) {
            i += 16;
            continue;
        }
        for (const std::size_t stop = std::min(text.size(), i + 16); i < stop; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (!first_byte[c]) continue;
            const std::size_t length = utf8_sequence_length(c);
            if (length == 1) return true;  // an ASCII member
            const std::string_view candidate = text.substr(i, length);
            for (std::size_t k = 0; k < set.size();) {
                const std::size_t member = utf8_sequence_length(static_cast<unsigned char>(set[k]));
                if (set.substr(k, member) == candidate) return true;
                k += member;
            }
        }
    }
    return false;
}

namespace {

// How rare each byte is in Ukrainian text, higher for rarer, so that a search for a piece can
// look for its rarest byte. The first bytes of Cyrillic letters (D0, D1) and the space are the
// commonest; the last byte of a letter is as common as the commonest small letter that ends with
// it (capitals alone are rarer); the comma and the full stop come next, and digits, Latin
// letters, other signs and the first bytes of other characters are the rarest.
constexpr std::array<unsigned char, 256> kByteRarity = [] {
    std::array<unsigned char, 256> rarity{};
    rarity.fill(250);
    for (unsigned byte = 0x80; byte < 0xC0; ++byte) rarity[byte] = 200;
    // The small letters from the commonest to the rarest in Ukrainian text.
    constexpr std::u32string_view kLetters = U"оаниітвресклдумпзяьгбчйхцїжюшєщфґ";
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const unsigned last = 0x80 | (kLetters[i] & 0x3F);
        rarity[last] = std::min<unsigned>(rarity[last], 10 + 5 * i);
    }
    rarity[','] = rarity['.'] = 120;
    rarity[' '] = rarity[0xD0] = rarity[0xD1] = 0;
    return rarity;
}();

// The index of the piece's rarest byte (the last of equals).
std::size_t rarest_byte(std::string_view piece) {
    std::size_t key = 0;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        if (kByteRarity[static_cast<unsigned char>(piece[i])] >= kByteRarity[static_cast<unsigned char>(piece[key])]) key = i;
    }
    return key;
}

}  // namespace

std::size_t find_text(std::string_view text, std::string_view piece, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    if (piece.empty()) return from;
    if (piece.size() > text.size() - from) return std::string_view::npos;
    // The piece's rarest byte is found with memchr and the piece compared around it: memmem
    // prepares a table on every call and then reads each byte of the text, which costs more than
    // these jumps. Where that byte keeps turning up without the piece (a text of one letter over
    // and over), memmem takes the rest of a long text once the misses outnumber one in 16 bytes.
    constexpr std::size_t kShortText = 1024;
    const char* const begin = text.data() + from;
    const char* const end = text.data() + text.size();
    const bool long_text = text.size() - from >= kShortText;
    const std::size_t key = rarest_byte(piece);
    const char* const last_key = end - (piece.size() - 1 - key);  // a key byte past it leaves no room
    std::size_t misses = 0;
    for (const char* at = begin + key; at < last_key; ++at) {
        at = static_cast<const char*>(memchr(at, piece[key], static_cast<std::size_t>(last_key - at)));
        if (at == nullptr) return std::string_view::npos;
        const char* const start = at - key;
        if (std::memcmp(start, piece.data(), piece.size()) == 0) return static_cast<std::size_t>(start - text.data());
        if (long_text && ++misses > 32 && misses * 16 > static_cast<std::size_t>(at - begin)) {
            // No match starts at or before `start`: one may start right after it.
            const char* const rest = start + 1;
            const void* const found = memmem(rest, static_cast<std::size_t>(end - rest), piece.data(), piece.size());
            if (found == nullptr) return std::string_view::npos;
            return static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        }
    }
    return std::string_view::npos;
}

bool contains_text(std::string_view text, std::string_view piece) {
    return find_text(text, piece) != std::string_view::npos;
}

bool contains_any_text(std::string_view text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        if (contains_text(text, piece)) return true;
    }
    return false;
}

namespace {

// Whether the text before some digit ends with one of the pieces; when `spaced`, the text
// before the white space run right before the digit, and that run must not be empty. Digits are
// fewer than the pieces' letters, so the scan starts from them.
// The end of the run of ASCII digits that starts at `at`.
std::size_t digit_run_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at;
}

bool piece_before_digit(std::string_view text, std::span<const std::string_view> pieces, bool spaced) {
    // Right before every digit of a run but the first stands another digit: a spaced piece needs
    // white space there, and where no piece ends with a digit (and none is empty) only the first
    // digit of a run is worth the comparisons.
    // Only a text whose byte there is the last byte of some piece is compared with the pieces.
    bool first_digits_only = true;
    bool any_empty = false;
    std::array<bool, 256> last_bytes{};
    for (const std::string_view piece : pieces) {
        if (!spaced && (piece.empty() || is_ascii_digit(piece.back()))) first_digits_only = false;
        if (piece.empty()) {
            any_empty = true;
        } else {
            last_bytes[static_cast<unsigned char>(piece.back())] = true;
        }
    }
    for (std::size_t i = find_ascii_digit(text, 1); i != std::string_view::npos;
         i = find_ascii_digit(text, first_digits_only ? digit_run_end(text, i) : i + 1)) {
        if (first_digits_only && is_ascii_digit(text[i - 1])) continue;
        std::size_t end = i;
        if (spaced) {
            end = skip_ascii_spaces_back(text, end);
            if (end == i) continue;
        }
        if (any_empty) return true;
        if (end == 0 || !last_bytes[static_cast<unsigned char>(text[end - 1])]) continue;
        const std::string_view before = text.substr(0, end);
        for (const std::string_view piece : pieces) {
            if (before.ends_with(piece)) return true;
        }
    }
    return false;
}

}  // namespace

std::size_t find_ascii_digit(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + 16 <= text.size(); i += 16) {
        const Bytes16 block = load16(text.data() + i);
        if (any_lane(reinterpret_cast<Bytes16>(static_cast<Bytes16>(block - '0') < 10))) break;
    }
    for (; i < text.size(); ++i) {
        if (is_ascii_digit(text[i])) return i;
    }
    return std::string_view::npos;
}

bool has_ascii_letter(std::string_view text) {
    std::size_t i = 0;
    for (; i + 16 <= text.size(); i += 16) {
        const Bytes16 block = load16(text.data() + i);
        // With the bit of the small letters set, the letters are the 26 bytes from "a".
        if (any_lane(reinterpret_cast<Bytes16>(static_cast<Bytes16>((block | 0x20) - 'a') < 26))) return true;
    }
    for (; i < text.size(); ++i) {
        if (is_ascii_letter(text[i])) return true;
    }
    return false;
}

bool has_ascii_capital(std::string_view text) {
    std::size_t i = 0;
    for (; i + 16 <= text.size(); i += 16) {
        const Bytes16 block = load16(text.data() + i);
        if (any_lane(reinterpret_cast<Bytes16>(static_cast<Bytes16>(block - 'A') < 26))) return true;
    }
    for (; i < text.size(); ++i) {
        if (is_ascii_capital(static_cast<unsigned char>(text[i]))) return true;
    }
    return false;
}

bool precedes_digit(std::string_view text, std::initializer_list<std::string_view> pieces) {
    return piece_before_digit(text, {pieces.begin(), pieces.size()}, false);
}

bool precedes_spaced_digit(std::string_view text, std::initializer_list<std::string_view> pieces) {
    return piece_before_digit(text, {pieces.begin(), pieces.size()}, true);
}

bool precedes_spaced_digit(std::string_view text, std::span<const std::string_view> pieces) {
    return piece_before_digit(text, pieces, true);
}

namespace {

template <class Words>
bool word_before_period(std::string_view text, const Words& words) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        for (const std::string_view word : words) {
            if (word.size() > dot || text.substr(dot - word.size(), word.size()) != word) continue;
            if (!is_letter(decode_utf8_before(text, dot - word.size()))) return true;
        }
    }
    return false;
}

}  // namespace

bool precedes_period_as_word(std::string_view text, std::initializer_list<std::string_view> words) {
    return word_before_period(text, words);
}

bool precedes_period_as_word(std::string_view text, std::span<const std::string> words) {
    return word_before_period(text, words);
}

bool contains_symbol(std::string_view text) {
    if (contains_any_char(text, "°℃℉\u212A±≈≠≤≥×÷=<>‰§₿•·~&#_²³№")) return true;
    // The arrows → ← ↑ ↓ ↔ are E2 86 90 to 94, and ⟶ is E2 9F B6: one search for each lead pair
    // costs less than more members of the set above, which every dash and quote is compared with.
    if (text.find("\xE2\x86") != std::string_view::npos || text.find("\xE2\x9F\xB6") != std::string_view::npos) return true;
    return contains_geometry_sign(text);
}

bool contains_geometry_sign(std::string_view text) {
    // ∈ ∉ ∑ ∞ ∠ ∥ ∫ are E2 88 88, 89, 91, 9E, A0, A5, AB; ⊂ and ⊥ E2 8A 82 and A5; △ E2 96 B3.
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 2 >= text.size()) return false;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (second == 0x88 && (third == 0x88 || third == 0x89 || third == 0x91 || third == 0x9E || third == 0xA0 ||
                               third == 0xA5 || third == 0xAB)) {
            return true;
        }
        if ((second == 0x8A && (third == 0x82 || third == 0xA5)) || (second == 0x96 && third == 0xB3)) return true;
    }
    return false;
}

std::vector<std::pair<std::size_t, std::size_t>> word_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t start = 0;
    bool in_run = false;
    bool has_letter = false;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar d = decode_utf8_at(text, i);
        const bool letter = is_letter(d.code);
        const bool member = letter || is_apostrophe(d.code) || d.code == U'-' || d.code == U'\u2013';
        if (member) {
            if (!in_run) {
                in_run = true;
                has_letter = false;
                start = i;
            }
            has_letter = has_letter || letter;
        } else if (in_run) {
            if (has_letter) spans.emplace_back(start, i);
            in_run = false;
        }
        i += d.length;
    }
    if (in_run && has_letter) spans.emplace_back(start, text.size());
    return spans;
}

std::string capitalize_first(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar d = decode_utf8_at(text, i);
        if (is_letter(d.code) || is_apostrophe(d.code)) {
            const char32_t upper = uppercase_char(d.code);
            if (upper == d.code) break;
            std::string out;
            out.reserve(text.size() + 1);
            out.append(text.substr(0, i));
            append_utf8(out, upper);
            out.append(text.substr(i + d.length));
            return out;
        }
        i += d.length;
    }
    return std::string(text);
}

std::int32_t leading_i32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483647) return 0;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::uint64_t leading_u64(std::string_view text) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        if (value > (UINT64_MAX - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::uint64_t> parse_u64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::pair<std::size_t, std::size_t> last_word_span(std::string_view text) {
    // One forward pass: a backward walk over UTF-8 would have to find character starts. A
    // separating white-space character counts only once something other than white space
    // follows it, since white space at the end is trimmed first.
    //
    // The pass starts after the last sign that starts a word anew (a bracket, a comma, a colon
    // or a semicolon) or the last separator followed by something other than white space: the
    // word starts there at the latest, and nothing before it can change the result. So a long
    // text (all that stands between two matches) costs only its last word. The line and paragraph
    // separators U+2028 and U+2029 (E2 80 A8, E2 80 A9) part words as a line break does.
    constexpr std::size_t none = std::string_view::npos;
    std::size_t from = 0;
    for (std::size_t j = text.size(); j-- > 0;) {
        const char b = text[j];
        if (b == '(' || b == '[' || b == '{' || b == ',' || b == ':' || b == ';') {
            from = j + 1;
            break;
        }
        const bool line_separator =
            (b == '\xA8' || b == '\xA9') && j >= 2 && text[j - 1] == '\x80' && text[j - 2] == '\xE2';
        if ((b == ' ' || b == '\t' || b == '\n' || b == '\r' || line_separator) && j + 1 < text.size() &&
            !is_white_space(decode_utf8_at(text, j + 1).code)) {
            from = j + 1;
            break;
        }
    }
    std::size_t word_start = from;
    std::size_t trimmed_end = from;
    std::size_t after_separator = none;
    for (std::size_t i = from; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        i += c.length;
        if (is_white_space(c.code)) {
            if (c.code == U' ' || c.code == U'\t' || c.code == U'\n' || c.code == U'\r' || c.code == U'\u2028' ||
                c.code == U'\u2029') {
                after_separator = i;
            }
            continue;
        }
        if (after_separator != none) word_start = after_separator;
        after_separator = none;
        trimmed_end = i;
        switch (c.code) {
            case U'(': case U'[': case U'{': case U',': case U':': case U';':
                word_start = i;
                break;
            default:
                break;
        }
    }
    return {word_start, trimmed_end};
}

std::string last_word_lowercase(std::string_view text) {
    const auto [start, end] = last_word_span(text);
    return lowercase_text(text.substr(start, end - start));
}

std::string_view first_word(std::string_view text) {
    const std::size_t start = skip_spaces_and_tabs(text);
    std::size_t end = start;
    while (end < text.size()) {
        const DecodedChar d = decode_utf8_at(text, end);
        if (!is_letter(d.code) && !is_apostrophe(d.code)) break;
        end += d.length;
    }
    return text.substr(start, end - start);
}

std::string first_word_lowercase(std::string_view text) { return lowercase_text(first_word(text)); }

std::vector<std::string_view> split_at_spaces(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::pair<std::size_t, std::size_t> short_last_word_span(std::string_view text, std::size_t longest) {
    const std::size_t end = trailing_run_start(text, is_white_space);
    // A window of more than `longest` bytes before the trimmed end: a word that starts at the
    // window's start is too long, wherever it really starts.
    const std::size_t begin = end > longest + 4 ? next_char_boundary(text, end - longest - 4) : 0;
    const auto [start, stop] = last_word_span(text.substr(begin));
    if (begin > 0 && start == 0 && stop > 0) return {text.size(), text.size()};
    return {begin + start, begin + stop};
}

std::string_view near_end(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    return text.substr(next_char_boundary(text, text.size() - bytes));
}

std::string_view near_start(std::string_view text, std::size_t bytes) {
    return text.substr(0, char_boundary_at_or_before(text, bytes));
}

std::string short_last_word_lowercase(std::string_view text, std::size_t longest) {
    const auto [start, end] = short_last_word_span(text, longest);
    return lowercase_text(text.substr(start, end - start));
}

std::string last_word_lowercase(std::string_view first, std::string_view second) {
    if (second.empty()) return last_word_lowercase(first);
    if (first.data() + first.size() == second.data()) {
        return last_word_lowercase(std::string_view(first.data(), first.size() + second.size()));
    }
    return last_word_lowercase(cat(first, second));
}

std::string lowercase_text(std::string_view text) {
    // Works on bytes: every capital of the case pairs is a two-byte sequence led by D0 or D2
    // (or ASCII), and those lead bytes never occur inside another character.
    std::string out(text);
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
            continue;
        }
        if (i + 1 >= n) break;
        const unsigned char next = static_cast<unsigned char>(out[i + 1]);
        if (c == 0xD0) {
            if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
                out[i + 1] = static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
                out[i] = static_cast<char>(0xD1);
                out[i + 1] = static_cast<char>(next - 0x20);
            } else if (next == 0x84 || next == 0x86 || next == 0x87) {  // Є І Ї
                out[i] = static_cast<char>(0xD1);
                out[i + 1] = static_cast<char>(next + 0x10);
            }
            ++i;
        } else if (c == 0xD2 && next == 0x90) {  // Ґ
            out[i + 1] = static_cast<char>(0x91);
            ++i;
        }
    }
    return out;
}

std::string abbreviation_key(std::string_view text) {
    std::string squeezed;
    squeezed.reserve(text.size());
    for (const char c : text) {
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') squeezed.push_back(c);
    }
    return lowercase_text(squeezed);
}

// ---- Pattern pieces from word lists ---------------------------------------------------------

std::string escape_regex_word(std::string_view word) {
    std::string out;
    out.reserve(word.size() + 4);
    for (const char c : word) {
        switch (c) {
            case '\\': case '-': case '[': case ']': case '{': case '}': case '(': case ')':
            case '*': case '+': case '?': case '.': case ',': case '^': case '$': case '|':
            case '#': case ' ':
                out.push_back('\\');
                break;
            default:
                break;
        }
        out.push_back(c);
    }
    return out;
}

std::string build_alternation(std::vector<std::string_view> words) {
    std::stable_sort(words.begin(), words.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out.push_back('|');
        out.append(escape_regex_word(words[i]));
    }
    return out;
}

}  // namespace kelpir
