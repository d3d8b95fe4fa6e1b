#pragma once
// UTF-8 text utilities that every pass stands on: space collapsing, character-set tests, word
// spans, the Ukrainian-centred case mapping used for every table key, the two leading-number
// parsers, and the word functions that turn lexicon columns into pattern pieces.
//
// All functions take valid UTF-8 (the Python boundary guarantees it) and never fail.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelpir {

// ---- UTF-8 ----------------------------------------------------------------------------------

struct DecodedChar {
    char32_t code;
    std::size_t length;  // bytes taken from the text, at least 1
};

// The character that starts at byte `pos`. A byte that cannot start a character decodes as
// U+FFFD of length 1, so a scan always advances.
DecodedChar decode_utf8_at(std::string_view text, std::size_t pos);

// The character that ends at byte `pos` (which must be a character boundary); U+0000 at the start.
char32_t decode_utf8_before(std::string_view text, std::size_t pos);

// A hyphen-minus, an en dash or an em dash: what joins a number to its ending or to another.
inline bool is_dash(char32_t c) { return c == U'-' || c == U'–' || c == U'—'; }

// The length of the character whose lead byte is `lead` (1 for a stray continuation byte).
std::size_t utf8_sequence_length(unsigned char lead);

// The first character boundary at or after `pos` (clamped to the text's length).
std::size_t next_char_boundary(std::string_view text, std::size_t pos);
// The last character boundary at or before `pos` (clamped to the text's length).
std::size_t char_boundary_at_or_before(std::string_view text, std::size_t pos);
// Where the character that ends at `pos` starts; `pos` is a boundary above 0.
std::size_t previous_char_start(std::string_view text, std::size_t pos);

// Where the run of characters that pass `test` at the end of the text starts (the text's length
// when its last character fails): the scan back over the word or the white space before a match.
template <class Test>
std::size_t trailing_run_start(std::string_view text, Test test) {
    std::size_t start = text.size();
    while (start > 0 && test(decode_utf8_before(text, start))) start = previous_char_start(text, start);
    return start;
}

// Where the run of characters that pass `test` from `from` on ends (`from` itself when the
// character there fails): the scan forward over the word or the blanks after a match.
template <class Test>
std::size_t leading_run_end(std::string_view text, std::size_t from, Test test) {
    std::size_t end = from;
    while (end < text.size()) {
        const DecodedChar c = decode_utf8_at(text, end);
        if (!test(c.code)) break;
        end += c.length;
    }
    return end;
}

void append_utf8(std::string& out, char32_t code);

bool is_valid_utf8(std::string_view text);

// Concatenates any mix of std::string, std::string_view and C strings into one string.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string out;
    out.reserve((std::string_view(pieces).size() + ... + 0));
    (out.append(std::string_view(pieces)), ...);
    return out;
}

// ---- Letter classes -------------------------------------------------------------------------

bool is_apostrophe(char32_t c);  // ' and U+2019
// A capital of the Cyrillic letters above: U+0410..U+042F and Є І Ї Ґ.
bool is_cyrillic_capital(char32_t c);
// A capital of either alphabet: A-Z or a Cyrillic capital.
bool is_capital_letter(char32_t c);
// True when the text's first character is a Cyrillic capital ("Закону", not "закону" or "ЗУ" in Latin).
bool starts_with_cyrillic_capital(std::string_view text);
// 0-9 only: a digit of another script is no digit of a number here. A byte of a multi-byte
// character never is one.
constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
// A-Z only: the capitals of the Latin codes, tickers and acronyms.
constexpr bool is_ascii_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
// Whether some number with a full stop and two digits after it ("7.30", "21.03") has before it
// the text that `test` asks for; `test` gets the text up to the number's first digit. A walk from
// each full stop between digits, so that no word is looked for through the whole text.
template <class Test>
bool some_dotted_pair_after(std::string_view text, Test test) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot == 0 || dot + 2 >= text.size() || !is_ascii_digit(text[dot - 1]) ||
            !is_ascii_digit(text[dot + 1]) || !is_ascii_digit(text[dot + 2])) {
            continue;
        }
        std::size_t start = dot - 1;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        if (test(text.substr(0, start))) return true;
    }
    return false;
}

// Space, tab, line feed, carriage return, vertical tab and form feed: what the patterns' \s
// matches.
constexpr bool is_ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
// A-Z and a-z only. Like the two above, true for no byte of a multi-byte character.
constexpr bool is_ascii_letter(char32_t c) { return is_ascii_capital(c) || (c >= U'a' && c <= U'z'); }
constexpr bool is_ascii_alnum(char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c); }
// U+0410..U+044F and Є І Ї є і ї Ґ ґ: the class that patterns write as [А-Яа-яЄєІіЇїҐґ]. Inline,
// as the scans over words ask it of every character.
constexpr bool is_cyrillic_letter(char32_t c) {
    return (c >= 0x0410 && c <= 0x044F) || c == U'Є' || c == U'І' || c == U'Ї' || c == U'є' || c == U'і' ||
           c == U'ї' || c == U'Ґ' || c == U'ґ';
}
// A-Z, a-z, U+0410..U+044F and Є І Ї є і ї Ґ ґ. Ё and other Cyrillic letters are not letters here.
constexpr bool is_letter(char32_t c) { return is_ascii_letter(c) || is_cyrillic_letter(c); }
// A character of an ASCII identifier or code: a letter, a digit or "_".
constexpr bool is_ascii_word_char(char32_t c) { return is_ascii_alnum(c) || c == U'_'; }
// A space or a TAB: the blanks between the words of a line.
constexpr bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }
// Where the run of spaces and TABs that starts at `pos` ends.
constexpr std::size_t skip_spaces_and_tabs(std::string_view text, std::size_t pos = 0) {
    while (pos < text.size() && is_space_or_tab(text[pos])) ++pos;
    return pos;
}
// Where the run of is_ascii_space characters that starts at `pos` ends.
constexpr std::size_t skip_ascii_spaces(std::string_view text, std::size_t pos = 0) {
    while (pos < text.size() && is_ascii_space(text[pos])) ++pos;
    return pos;
}
// Where the run of them that ends at `end` starts.
constexpr std::size_t skip_ascii_spaces_back(std::string_view text, std::size_t end) {
    while (end > 0 && is_ascii_space(text[end - 1])) --end;
    return end;
}
// The characters of the Unicode White_Space property.
bool is_white_space(char32_t c);

// The text without the White_Space characters at its end.
inline std::string_view trim_white_space_end(std::string_view text) {
    return text.substr(0, trailing_run_start(text, is_white_space));
}
// The text without the White_Space characters at its start.
inline std::string_view trim_white_space_start(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const DecodedChar d = decode_utf8_at(text, i);
        if (!is_white_space(d.code)) break;
        i += d.length;
    }
    return text.substr(i);
}

char32_t lowercase_char(char32_t c);
char32_t uppercase_char(char32_t c);

// ---- Text utilities -------------------------------------------------------------------------

// Runs of two or more U+0020 become one; then U+0020 is trimmed at both ends. Other white space
// is left exactly as it is.
std::string collapse_spaces(std::string_view text);
// The same over a text handed over: it is tidied in place, and comes back as it was (moved) when
// it holds no run of spaces and no space at either end.
std::string collapse_spaces_owned(std::string text);

// True when some character of `text` is also a character of `set` (whole characters compare).
bool contains_any_char(std::string_view text, std::string_view set);

// True when `piece` occurs in `text`, byte for byte. Faster than a plain find on Cyrillic text,
// whose every other byte is the lead byte D0 or D1 that such a find would stop at.
bool contains_text(std::string_view text, std::string_view piece);

// The position of the first `piece` at or after `from` in `text`, or npos; found the way
// contains_text finds it.
std::size_t find_text(std::string_view text, std::string_view piece, std::size_t from = 0);

// True when one of `pieces` occurs in `text` (contains_text of each).
bool contains_any_text(std::string_view text, std::initializer_list<std::string_view> pieces);

// The position of the first ASCII digit at or after `from`, or npos: sixteen bytes at a time,
// since most of a text is letters and the scans for a number read it to its end.
std::size_t find_ascii_digit(std::string_view text, std::size_t from = 0);

// True when an ASCII letter (of either case), or an ASCII capital, occurs in `text`: sixteen bytes
// at a time, like find_ascii_digit, for the gates that ask it of every text.
bool has_ascii_letter(std::string_view text);
bool has_ascii_capital(std::string_view text);

// True when one of `pieces` is followed directly by an ASCII digit ("." in "2.1").
bool precedes_digit(std::string_view text, std::initializer_list<std::string_view> pieces);
// True when one of `pieces` is followed by one or more of the white space characters that a
// pattern's \s names (space, TAB, LF, VT, FF, CR) and then an ASCII digit ("до" in "до 5").
// Rules whose pattern needs a word right before a number test this before they scan.
bool precedes_spaced_digit(std::string_view text, std::initializer_list<std::string_view> pieces);
bool precedes_spaced_digit(std::string_view text, std::span<const std::string_view> pieces);

// True when one of `words` (compared as written) ends right before a "." and no letter stands
// before it: "вул" in "на вул. Шевченка", not in "одвул.". Rules whose pattern needs an
// abbreviation and its period test this before they scan.
bool precedes_period_as_word(std::string_view text, std::initializer_list<std::string_view> words);
bool precedes_period_as_word(std::string_view text, std::span<const std::string> words);

// The gate of symbol expansion: one of ° ℃ ℉ K(U+212A) ± ≈ ≠ ≤ ≥ × ÷ = < > ‰ § ₿ • · ~ & # _ ² ³ № and
// the arrows → ← ↔ ⟶ ↑ ↓.
bool contains_symbol(std::string_view text);
// A sign of school geometry or sets: ∠ △ ∥ ⊥ ∈ ∉ ⊂ ∞ ∑ ∫.
bool contains_geometry_sign(std::string_view text);

// Maximal runs of letters, apostrophes and word joiners (- and U+2013) holding at least one
// letter, as byte ranges [start, end).
std::vector<std::pair<std::size_t, std::size_t>> word_spans(std::string_view text);

// Capitalises the first letter when the first letter-or-apostrophe is a small letter.
std::string capitalize_first(std::string_view text);

// Optional "-", then the leading ASCII digits; 0 when there are none or they overflow.
std::int32_t leading_i32(std::string_view text);
// The leading ASCII digits; 0 when there are none or they exceed 64 bits.
std::uint64_t leading_u64(std::string_view text);
// A non-empty text of ASCII digits only (leading zeros allowed) that fits 64 bits, or nothing.
std::optional<std::uint64_t> parse_u64(std::string_view text);

// Maps only A-Z and the Ukrainian capitals (U+0410..U+042F, Є, І, Ї, Ґ) to small letters.
std::string lowercase_text(std::string_view text);

// The last word of the text as a preposition test sees it: white space (Unicode White_Space)
// trimmed from the end, then what follows the last space, tab, LF, CR, U+2028, U+2029, ( [ { , :
// or ;. The span is [start, end) in bytes of `text`; it is empty when the trimmed text is empty or
// ends in one of those separators.
std::pair<std::size_t, std::size_t> last_word_span(std::string_view text);
// That word lowercased with `lowercase_text`: "Прийшли О " gives "о".
std::string last_word_lowercase(std::string_view text);
// The last word when it holds at most `longest` bytes, else an empty span at the text's end: a
// look-up among short words walks back over no more than that, however long the run of text
// without a separator before it ("X–X–X–...").
std::pair<std::size_t, std::size_t> short_last_word_span(std::string_view text, std::size_t longest);
// That word lowercased, or empty.
std::string short_last_word_lowercase(std::string_view text, std::size_t longest);
// The end of the text before a match that a reading of the words before it looks at: its last
// `bytes` bytes from a character's start, or all of it when shorter. The words near the match read
// as in the whole text, and a word longer than that comes out cut to a tail as long, which no word
// of a table equals; so a long run of matches with no space between them ("ред.ред.ред.") is not
// walked again at each of them.
inline constexpr std::size_t kNearEndBytes = 256;
std::string_view near_end(std::string_view text, std::size_t bytes = kNearEndBytes);
// The same for the words after a match: the first `bytes` bytes of the text after it, up to a
// character's start, or all of it when shorter.
std::string_view near_start(std::string_view text, std::size_t bytes = kNearEndBytes);
// The same for two texts joined, read in place where the second directly follows the first in
// memory (the text before a match and the match's first group), so that a long stretch before a
// match is never copied.
std::string last_word_lowercase(std::string_view first, std::string_view second);

// The first word of the text: the letters and apostrophes after leading spaces and TABs
// ("  Гривні." gives "Гривні"); empty when a sign or a digit comes first.
std::string_view first_word(std::string_view text);
// That word lowercased with `lowercase_text`.
std::string first_word_lowercase(std::string_view text);

// The pieces of the text between single spaces, empty ones included ("a  b" gives "a", "", "b").
std::vector<std::string_view> split_at_spaces(std::string_view text);

// The key of the abbreviation table: TAB, LF, CR and spaces removed, then lowercase_text.
std::string abbreviation_key(std::string_view text);

// ---- Pattern pieces from word lists ---------------------------------------------------------

// A backslash before each of \ - [ ] { } ( ) * + ? . , ^ $ | # and the space.
std::string escape_regex_word(std::string_view word);

// The words, longest first (stable for equal byte lengths), escaped and joined with "|".
std::string build_alternation(std::vector<std::string_view> words);

}  // namespace kelpir
