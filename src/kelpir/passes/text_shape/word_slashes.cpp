// Words joined by slashes, read as the choice they offer:
//   "та/або"                           -> "та або"
//   "товарами/послугами"               -> "товарами або послугами"
//   "(поганки / потвори / підстилки)"  -> "(поганки, потвори або підстилки)"
// What a slash writes in a unit or a short abbreviation ("м/с", "с/г", "км/год", "грн/га",
// "грн/міс"), between capitals ("ВІЛ/СНІД") or names ("Дудко/Шабалтас"), in a number, a date, a web address or a path stays:
// every word is Ukrainian and in small letters or capitalised, a word of one letter only in
// "і/або", a word of three letters or fewer a known word and no unit, a slash spaced on both
// sides or on neither, no number before or after the chain ("1 раз/день", a dose), no letter,
// dot or slash glued to it, and no reference's statement of responsibility after " / "
// ("Гамлет / переклад з англійської").

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

bool is_word_apostrophe(char32_t c) { return is_apostrophe(c) || c == U'\u02BC'; }

bool is_word_letter(char32_t c) { return is_cyrillic_letter(c) || is_word_apostrophe(c); }

// Where the word that ends at `end` starts (Ukrainian letters and apostrophes).
std::size_t word_start_before(std::string_view text, std::size_t end) {
    return trailing_run_start(text.substr(0, end), is_word_letter);
}

std::size_t word_end_after(std::string_view text, std::size_t start) {
    return leading_run_end(text, start, is_word_letter);
}

struct WordShape {
    std::size_t letters = 0;
    std::size_t capitals = 0;
};

WordShape shape_of(std::string_view word) {
    WordShape shape;
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        if (is_cyrillic_letter(c.code)) {
            ++shape.letters;
            if (is_cyrillic_capital(c.code)) ++shape.capitals;
        }
        i += c.length;
    }
    return shape;
}

// "та/або", "і/чи": the conjunctions are said one after the other.
bool is_conjunction_pair(std::string_view left, std::string_view right) {
    const std::string l = lowercase_text(left);
    const std::string r = lowercase_text(right);
    return (l == "та" || l == "і" || l == "й" || l == "а") && (r == "або" || r == "чи");
}

// A word that may stand in a choice: not an acronym, a unit or an unknown short abbreviation.
bool is_choice_word(std::string_view word) {
    const WordShape shape = shape_of(word);
    if (shape.letters < 2 || shape.capitals > 1) return false;
    if (shape.capitals == 1 && !is_cyrillic_capital(decode_utf8_at(word, 0).code)) return false;
    if (shape.letters > 3) return true;
    if (find_unit(word) != nullptr) return false;
    const std::string lowered = lowercase_text(word);
    return is_listed_function_word(lowered) || preposition_case_tag(lowered) || !analyses(lowered).empty();
}

std::size_t skip_blanks(std::string_view text, std::size_t i) { return skip_spaces_and_tabs(text, i); }

std::size_t skip_blanks_back(std::string_view text, std::size_t end) {
    while (end > 0 && is_space_or_tab(text[end - 1])) --end;
    return end;
}

// The statement of responsibility after " / " in a reference: "Гамлет / переклад з англійської",
// "казки / упорядник О. Петренко", "/ за редакцією".
bool is_reference_statement(std::string_view after) {
    static constexpr std::string_view kStarts[] = {"переклад", "упоряд", "уклад", "редак", "ред.", "автор", "за ред",
                                                   "пер.", "відп. ред", "голов"};
    for (const std::string_view start : kStarts) {
        if (after.starts_with(start)) return true;
    }
    return false;
}

// Nothing glued to the chain: a letter or digit, a slash, a path or address mark, a dot or a
// hyphen that joins it to more.
bool glued_before(std::string_view text, std::size_t start) {
    // A number right before: a rate ("1 раз/день"), read with the number.
    if (const std::size_t before = skip_blanks_back(text, start); before > 0 && is_ascii_digit(text[before - 1])) {
        return true;
    }
    const char32_t c = decode_utf8_before(text, start);
    return is_letter(c) || is_ascii_digit(c) || is_word_apostrophe(c) || c == U'/' || c == U'\\' || c == U'.' ||
           c == U'_' || c == U'-' || c == U':' || c == U'@' || c == U'#' || c == U'=' || c == U'~';
}

bool glued_after(std::string_view text, std::size_t end) {
    if (end >= text.size()) return false;
    // A number right after: a dose or a rate ("Парацетамол/гідрокодон 5/325 мг").
    if (const std::size_t next = skip_spaces_and_tabs(text, end); next < text.size() && is_ascii_digit(text[next])) {
        return true;
    }
    const char32_t c = decode_utf8_at(text, end).code;
    if (is_letter(c) || is_ascii_digit(c) || c == U'/' || c == U'\\' || c == U'_' || c == U'@' || c == U'-') return true;
    if (c == U'.' && end + 1 < text.size()) {
        const char32_t next = decode_utf8_at(text, end + 1).code;
        return is_letter(next) || is_ascii_digit(next);
    }
    return false;
}

}  // namespace

std::string read_word_slashes(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = text.find('/', from);
        if (slash == std::string_view::npos) break;
        from = slash + 1;
        const std::size_t first_end = skip_blanks_back(text, slash);
        const std::size_t first_start = word_start_before(text, first_end);
        if (first_start == first_end || first_start < copied) continue;
        // The words of the chain, and where it ends.
        std::vector<std::string_view> words{text.substr(first_start, first_end - first_start)};
        std::size_t at = slash;
        std::size_t end = first_end;
        bool spaced = first_end < slash;
        bool whole = true;
        while (true) {
            // A slash has white space on both sides or on neither ("та / або", "та/або").
            const std::size_t start = skip_blanks(text, at + 1);
            const std::size_t stop = word_end_after(text, start);
            if (stop == start || (start > at + 1) != spaced || (spaced && is_reference_statement(text.substr(start)))) {
                whole = false;
                break;
            }
            words.push_back(text.substr(start, stop - start));
            end = stop;
            const std::size_t next = skip_blanks(text, stop);
            if (next >= text.size() || text[next] != '/' || (next > stop) != spaced) break;
            at = next;
        }
        from = std::max(from, end);
        if (!whole || glued_before(text, first_start) || glued_after(text, end)) continue;
        const bool pair = words.size() == 2 && is_conjunction_pair(words[0], words[1]);
        if (!pair) {
            // Names only ("Дудко/Шабалтас") may be a pair as well as a choice: they stay.
            bool choice = true;
            bool names = true;
            for (const std::string_view word : words) {
                choice = choice && is_choice_word(word);
                names = names && is_cyrillic_capital(decode_utf8_at(word, 0).code);
            }
            if (!choice || names) continue;
        }
        out.append(text.substr(copied, first_start - copied));
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) out += pair ? " " : (i + 1 == words.size() ? " або " : ", ");
            out += words[i];
        }
        copied = end;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace kelpir
