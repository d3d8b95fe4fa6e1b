// Signs glued to words and numbers that a voice would otherwise drop, read as words:
//   "C++ і C#"            -> "сі плюс плюс і сі шарп"       (read_language_names, early)
//   "фільм 12+", "Disney+" -> "фільм дванадцять плюс", ... (read_plus_signs, last)
//   "+4 до рейтингу"      -> "плюс чотири до рейтингу"
//   "No 10-рп/2002"       -> "№ 10-рп/2002"                (read_latin_numero_signs, early)
//
// The language names go before the web addresses and the Latin words, which would read "#" as
// a tag and "C" as a letter. The plus signs are read after every number reading: by then the
// number before or after a sign is in words, whichever reading spelled it, and a plus between
// two digits has been read as a sum already.

#include <string>
#include <string_view>

#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1: the letter (Latin or Cyrillic C, either case); group 2: "++" or "#". Nothing of a
// word may touch either end: "ABC++" and "C#m" are not the names.
const LazyPattern kLanguageName{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’])([CcСсFf])(\+\+|#)(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_+#]))"};

// A plus that touches a word or a number on at least one side, or stands with spaces (not a
// line break) between two of them. Group 1: the word character before the sign; group 2: the one after; a "+" next
// to another "+" is not read. A masked span counts as a word: the caller's reading of a letter
// stands masked ("x + y" with x and y read by the caller's vocabulary), and its placeholder ends
// with U+E001 and starts with U+E000.
const LazyPattern kPlusSign{
    R"(([A-Za-zА-Яа-яЄєІіЇїҐґ0-9'’\x{E001}])[ \t]*\+(?!\+)(?:[ \t]*(?=[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\x{E000}]))?)"
    R"(|(?<![+A-Za-zА-Яа-яЄєІіЇїҐґ0-9'’\x{E001}])\+(?=[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\x{E000}]))"};

// "No" or "No." before a number, the Latin stand-in for "№" ("No 10-рп/2002"); nothing of a word
// touches it.
const LazyPattern kLatinNumero{R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’])No\.?\s*(?=\d))"};

bool is_space_byte(char c) { return c == ' ' || c == '\t'; }
bool is_word_char(char32_t c) { return is_letter(c) || (c >= U'0' && c <= U'9') || c == U'\uE000'; }

}  // namespace

std::string read_language_names(std::string_view text) {
    return replace_all(kLanguageName, text, [](const MatchGroups& m) -> std::string {
        const std::string_view letter = m.text(1);
        const bool f = letter == "F" || letter == "f";
        if (m.text(2) == "#") return f ? "еф шарп" : "сі шарп";
        // "F++" is no language.
        return f ? std::string(m.text(0)) : "сі плюс плюс";
    });
}

std::string read_plus_signs(std::string_view text) {
    return replace_all(kPlusSign, text, [](const MatchGroups& m) -> std::string {
        if (!m.has(1)) return "плюс ";
        // Spaces matched after the sign stand before the next word; a word glued to the sign
        // ("5+відповідь") gets one.
        const std::size_t end = m.end(0);
        const bool spaced_after = is_space_byte(m.subject()[end - 1]);
        const bool word_after = end < m.subject().size() && is_word_char(decode_utf8_at(m.subject(), end).code);
        std::string out = cat(m.text(1), " плюс");
        if (word_after || spaced_after) out += ' ';
        return out;
    });
}

std::string read_latin_numero_signs(std::string_view text) {
    return replace_all(kLatinNumero, text, [](const MatchGroups&) { return std::string("№ "); });
}

}  // namespace kelpir
