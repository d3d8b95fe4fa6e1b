// Codes of letters and digits whose letters are said by their Ukrainian names:
//
//   "Олива 5W-30"         -> "Олива п'ять ве тридцять"      (a viscosity grade; W is "ве")
//   "Помилка E27"          -> "Помилка е двадцять сім"       (an error code after its noun)
//   "лампа з цоколем E14"  -> "лампа з цоколем е чотирнадцять"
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

// The digits of a code: a number, or digit by digit where a leading zero is said ("05").
std::string code_number_words(std::string_view digits) {
    if (digits.size() > 1 && digits.front() == '0') return join_words(digit_words(digits));
    return cardinal_words(leading_u64(digits));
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
        std::string letters;
        for (const char letter : m.text(1)) {
            if (!letters.empty()) letters += ' ';
            letters += *latin_math_letter_name(static_cast<unsigned char>(letter));
        }
        return cat(letters, " ", code_number_words(m.text(2)));
    });
}

}  // namespace kelpir
