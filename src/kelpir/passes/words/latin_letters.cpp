// A lowercase Latin letter standing alone is a variable or an index of a formula or a table,
// read by its name, never as a fragment of a transliterated word:
//   "n = 30, (p < 0,01)" -> "ен = 30, (пі < 0,01)"
//
// The pass runs before the number readings and the symbols, while the signs around the letter
// are still written. What is left alone:
// - a letter after a number, which is its unit ("5 m", "3 x 4"), or after an abbreviation's
//   full stop, a numeral of a list ("п. x");
// - a letter that is a Ukrainian word typed with a Latin look-alike ("Київ i Львів", "y місті")
//   when a Cyrillic word follows;
// - a letter of a Latin phrase ("a Tune", "spoŀka z ograniczoną"), of an abbreviation with
//   full stops ("i.e.", "c. 5") or of a word joined by a hyphen or an apostrophe ("e-mail",
//   "d'amore").

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern kLoneLetter{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\&%#$\x{00C0}-\x{024F}-])[a-z])"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\\x{00C0}-\x{024F}-]))"};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letters that are also Ukrainian words when typed with the look-alike key: а, і, о, у.
bool is_word_look_alike(char c) { return c == 'a' || c == 'i' || c == 'o' || c == 'y'; }

std::string_view skip_blanks_back(std::string_view before) {
    while (!before.empty() && is_blank(before.back())) before.remove_suffix(1);
    return before;
}

std::string_view skip_blanks(std::string_view after) {
    while (!after.empty() && is_blank(after.front())) after.remove_prefix(1);
    return after;
}

bool ends_with_lone_latin_letter(std::string_view text) {
    return !text.empty() && is_ascii_letter(text.back()) && (text.size() == 1 || !is_ascii_letter(text[text.size() - 2]));
}

bool keeps_its_letter(std::string_view before, char letter, std::string_view after) {
    const std::string_view left = skip_blanks_back(before);
    const std::string_view right = skip_blanks(after);
    // A unit after its number; a numeral of a list after an abbreviation ("п. x", "розд. v").
    if (!left.empty() && ((left.back() >= '0' && left.back() <= '9') || left.back() == '.')) return true;
    // A word of a Latin phrase beside it.
    if (left.size() >= 2 && is_ascii_letter(left.back()) && is_ascii_letter(left[left.size() - 2]) &&
        left.size() < before.size()) {
        return true;
    }
    if (right.size() >= 2 && is_ascii_letter(right[0]) && is_ascii_letter(right[1]) && right.size() < after.size()) {
        return true;
    }
    // A Ukrainian one-letter word before the next word; not in a list of variables ("x, y та z")
    // or after a sign of a formula.
    if (!left.empty() && std::string_view("=<>+*/").find(left.back()) != std::string_view::npos) return false;
    if (!left.empty() && left.back() == ',' && ends_with_lone_latin_letter(skip_blanks_back(left.substr(0, left.size() - 1)))) {
        return false;
    }
    if (is_word_look_alike(letter) && right.size() < after.size() && !right.empty()) {
        return is_cyrillic_letter(decode_utf8_at(right, 0).code);
    }
    return false;
}

}  // namespace

std::string read_lone_latin_letters(std::string_view text, const Vocabulary& vocabulary) {
    return replace_all(kLoneLetter, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view letter = m.text(0);
        const std::string_view subject = m.subject();
        if (keeps_its_letter(subject.substr(0, m.start(0)), letter[0], subject.substr(m.end(0)))) {
            return std::string(letter);
        }
        if (const auto it = vocabulary.find(letter); it != vocabulary.end()) return it->second;
        return spell_latin(letter);
    });
}

}  // namespace kelpir
