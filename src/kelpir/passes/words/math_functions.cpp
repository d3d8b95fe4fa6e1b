// The functions of school mathematics by their Ukrainian names, before the Latin terms and words
// would spell "sin" or "ln" as they are written. The argument stays for the number readings, which take the
// genitive from the function's name (data/governing_words.tsv).
//
//   "sin 45°"  -> "синус 45°"               (read later "синус сорока п'яти градусів")
//   "ln x"     -> "натуральний логарифм x"
//   "log₂ 8"   -> "логарифм восьми за основою два"
//   "sin²x"    -> "синус квадрат x"
//
// Only before an argument: a number, a bracket, a root, a Greek letter or a letter standing alone,
// so that "log файлу" or an English word keeps its reading.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The names and their words (data/math_functions.tsv), by the name in lower case.
const Lazy<std::unordered_map<std::string_view, std::string_view>> MATH_FUNCTIONS{[] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("math_functions"), "written\twords")) {
        names.emplace(row[0], row[1]);
    }
    return names;
}};

// The longest name of the table, in letters ("arcctg").
constexpr std::size_t kLongestName = 6;

constexpr int kName = 1;
constexpr int kSubscriptBase = 2;
constexpr int kPower = 3;
constexpr int kNumberArgument = 4;
constexpr int kLetterArgument = 5;

// A Latin word that may be a function's name (the table decides), a logarithm's base in subscript
// digits, a square or a cube, then the argument: a whole number after a base (read here, as the
// base follows it), a letter alone, or anything that begins an argument (a number, a bracket, a
// root, a Greek letter, or "альфа" the parameter phrase "α =" has become). A number with a decimal
// point is a version ("cos 2.1"): school writes a comma.
const LazyPattern kMathFunction{
    R"((?<![A-Za-z0-9_])([A-Za-z]{2,6}))"
    R"(([₀-₉]+)?([²³])?(?:\s*(\d+)(?![\d°]|[.,]\d)|(?:\s+|(?<=[²³]))([A-Za-z])(?![A-Za-z0-9_(])|\s*(?=[\d(√π]|[α-ω]|альфа(?![а-яєіїґ']))(?!\d+\.\d)))"};

// The words of a function's name as written, a sentence's capital at its start or not ("Sin 30°"),
// or none.
std::optional<std::string_view> function_words(std::string_view written) {
    if (written.size() < 2 || written.size() > kLongestName || is_ascii_capital(written[1])) return std::nullopt;
    std::array<char, kLongestName> lower{};
    for (std::size_t i = 0; i < written.size(); ++i) lower[i] = static_cast<char>(written[i] | 0x20);
    const auto found = MATH_FUNCTIONS->find(std::string_view(lower.data(), written.size()));
    if (found == MATH_FUNCTIONS->end()) return std::nullopt;
    return found->second;
}

std::string subscript_value(std::string_view subscript) {
    std::string digits;
    for (std::size_t at = 0; at < subscript.size();) {
        const auto [code, length] = decode_utf8_at(subscript, at);
        digits += static_cast<char>('0' + (code - U'\u2080'));
        at += length;
    }
    return digits;
}

}  // namespace

// A few memchr jumps over a text with Latin letters: every name of the table holds one of these
// ("ctg", "arctg" hold "tg", "cosec" holds "cos"), in small letters but for the capitals a sentence
// starts with.
bool may_hold_math_function(std::string_view text) {
    return contains_any_text(text, {"sin", "cos", "tg", "tan", "cot", "sec", "csc", "log", "ln", "lg", "Sin", "Cos",
                                    "Tg", "Log"});
}

std::string read_math_functions(std::string_view text) {
    return replace_all(kMathFunction, text, [](const MatchGroups& m) {
        const auto words = function_words(m.text(kName));
        if (!words) return std::string(m.text(0));
        std::string out(*words);
        if (m.has(kPower)) out += m.text(kPower) == "²" ? " квадрат" : " куб";
        std::string argument;
        if (m.has(kNumberArgument)) {
            // Only a logarithm's base makes this reading read the number itself: elsewhere the
            // number readings take the case from the function's name.
            if (!m.has(kSubscriptBase)) return cat(out, " ", m.text(kNumberArgument));
            const auto genitive = read_number_in_case(m.text(kNumberArgument), Case::genitive, Gender::m);
            if (!genitive) return std::string(m.text(0));
            argument = *genitive;
        } else if (m.has(kLetterArgument)) {
            argument = *latin_math_letter_name(static_cast<unsigned char>(m.text(kLetterArgument)[0]));
        }
        if (!argument.empty()) out += cat(" ", argument);
        if (m.has(kSubscriptBase)) {
            out += cat(" за основою ", cardinal_words(leading_u64(subscript_value(m.text(kSubscriptBase)))));
            // An argument in brackets follows the base: "логарифм за основою два від (x + 1)".
            if (argument.empty()) out += " від ";
        }
        return argument.empty() && !m.has(kSubscriptBase) ? cat(out, " ") : out;
    });
}

}  // namespace kelpir
