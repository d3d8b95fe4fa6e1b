// Codes of letters and digits whose letters are said by their Ukrainian names:
//
//   "Олива 5W-30"         -> "Олива п'ять ве тридцять"      (a viscosity grade; W is "ве")
//   "Помилка E27"          -> "Помилка е двадцять сім"       (an error code after its noun)
//   "лампа з цоколем E14"  -> "лампа з цоколем е чотирнадцять"
//   "кодек H.264"          -> "кодек аш двісті шістдесят чотири" (the stop unsaid, as in "H264")
//
// Elsewhere a letter with a number stays for the alphanumeric tokens, which name Latin letters
// the English way ("5G").

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A motor oil's grade by SAE: the winter grade, "W" and the summer grade, "5W-30", "10W40".
// Groups: 2 and 3 the grades.
const LazyPattern kViscosityGrade{R"((^|[^A-Za-z\d])(\d{1,2})[Ww][-–]?(\d{2})(?![\dA-Za-z]))"};

// A code of one or two Latin capitals and up to three digits, a dash between allowed ("E27",
// "F05", "E-21"). Groups: 1 the letters, 2 the digits.
const LazyPattern kLetterCode{R"((?<![A-Za-z\d\-])([A-Z]{1,2})-?(\d{1,3})(?![A-Za-z\d]|[.,]\d))"};

// A recommendation of the telecommunication standards, a capital, a stop and three digits: "H.264",
// "X.509", "G.711". The stop is not said, and the code reads as it does written without one
// ("H264"). Groups: 1 the letter, 2 the digits.
const LazyPattern kDottedLetterCode{R"((?<![A-Za-z0-9_.])([A-Z])\.(\d{3})(?![A-Za-z0-9_]|[.,]\d))"};

// The nouns after which such a code is an error's or a socket's: "помилка", "код", "цоколь", any
// form.
constexpr std::string_view kCodeNouns[] = {"помилк", "код", "цокол"};

bool after_code_noun(std::string_view before) {
    const std::string word = short_last_word_lowercase(trim_white_space_end(before), 24);
    for (const std::string_view noun : kCodeNouns) {
        if (word.starts_with(noun) && word.size() <= noun.size() + 6) return true;
    }
    return false;
}

}  // namespace

namespace {

bool has_grade_letter(std::string_view text) {
    for (const char letter : {'W', 'w'}) {
        for (std::size_t at = text.find(letter); at != std::string_view::npos; at = text.find(letter, at + 1)) {
            if (at > 0 && is_ascii_digit(text[at - 1])) return true;
        }
    }
    return false;
}

// A noun of a code, and a Latin capital with a digit after it (a dash between allowed).
bool may_hold_named_code(std::string_view text) {
    if (!contains_any_text(text, {"омилк", "код", "Код", "окол"})) return false;
    for (std::size_t at = find_ascii_digit(text, 1); at != std::string_view::npos; at = find_ascii_digit(text, at + 1)) {
        const std::size_t letter = text[at - 1] == '-' && at >= 2 ? at - 2 : at - 1;
        if (is_ascii_capital(text[letter])) return true;
    }
    return false;
}

}  // namespace

bool may_hold_letter_codes(std::string_view text) { return has_grade_letter(text) || may_hold_named_code(text); }

bool has_dotted_letter_code(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot > 0 && dot + 3 < text.size() && is_ascii_capital(text[dot - 1]) && is_ascii_digit(text[dot + 1]) &&
            is_ascii_digit(text[dot + 2]) && is_ascii_digit(text[dot + 3])) {
            return true;
        }
    }
    return false;
}

std::string read_letter_codes(std::string text) {
    if (has_grade_letter(text)) {
        text = replace_all(kViscosityGrade, std::move(text), [](const MatchGroups& m) {
            return cat(m.text(1), cardinal_words(leading_u64(m.text(2))), " ве ", cardinal_words(leading_u64(m.text(3))));
        });
    }
    if (!may_hold_named_code(text)) return text;
    PrecedingText preceding;
    return replace_all(kLetterCode, std::move(text), [&preceding](const MatchGroups& m) {
        if (!after_code_noun(preceding.before(m))) return std::string(m.text(0));
        return cat(spell_latin_math(m.text(1)), " ", alnum_number_words(m.text(2)));
    });
}

std::string read_dotted_letter_codes(std::string text) {
    return replace_all(kDottedLetterCode, std::move(text),
                       [](const MatchGroups& m) { return read_letter_digit_token(cat(m.text(1), m.text(2))); });
}

}  // namespace kelpir
