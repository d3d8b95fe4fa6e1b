// The functions of school mathematics by their Ukrainian names, before the Latin words would spell
// "sin" or "ln" as they are written. The argument stays for the number readings, which take the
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
#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct MathFunction {
    std::string_view written;
    std::string_view words;
};

// Longer names first: the pattern below is built from this order.
constexpr std::array<MathFunction, 18> kMathFunctions{{
    {"arcctg", "арккотангенс"}, {"arcsin", "арксинус"}, {"arccos", "арккосинус"}, {"arctan", "арктангенс"},
    {"arctg", "арктангенс"},    {"cosec", "косеканс"},  {"cotg", "котангенс"},   {"ctg", "котангенс"},
    {"cot", "котангенс"},       {"sin", "синус"},       {"cos", "косинус"},      {"tan", "тангенс"},
    {"sec", "секанс"},          {"csc", "косеканс"},    {"tg", "тангенс"},       {"log", "логарифм"},
    {"ln", "натуральний логарифм"}, {"lg", "десятковий логарифм"},
}};

constexpr int kName = 1;
constexpr int kSubscriptBase = 2;
constexpr int kPower = 3;
constexpr int kNumberArgument = 4;
constexpr int kLetterArgument = 5;

// A function's name, a logarithm's base in subscript digits, a square or a cube, then the argument:
// a whole number after a base (read here, as the base follows it), a letter alone, or anything
// that begins an argument (a number, a bracket, a root, a Greek letter). A number with a decimal
// point is a version ("cos 2.1"): school writes a comma.
const LazyPattern kMathFunction{
    R"((?<![A-Za-z0-9_])([Aa]rcctg|[Aa]rcsin|[Aa]rccos|[Aa]rctan|[Aa]rctg|[Cc]osec|[Cc]otg|[Cc]tg|[Cc]ot|[Ss]in|[Cc]os|[Tt]an|[Ss]ec|[Cc]sc|[Tt]g|[Ll]og|[Ll]n|[Ll]g))"
    R"(([₀-₉]+)?([²³])?(?:\s*(\d+)(?![\d°]|[.,]\d)|(?:\s+|(?<=[²³]))([A-Za-z])(?![A-Za-z0-9_(])|\s*(?=[\d(√π]|[α-ω])(?!\d+\.\d)))"};

// The name as written, a sentence's capital at its start or not ("Sin 30°").
std::string_view function_words(std::string_view written) {
    for (const MathFunction& f : kMathFunctions) {
        if (f.written.substr(1) == written.substr(1) && f.written[0] == (written[0] | 0x20)) return f.words;
    }
    return written;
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

// One scan over the Latin words: whether one of them is a function's name, its first letter in
// either case.
bool may_hold_math_function(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!is_ascii_letter(text[at]) || (at > 0 && is_ascii_alnum(text[at - 1]))) continue;
        std::size_t end = at;
        while (end < text.size() && is_ascii_letter(text[end])) ++end;
        if (end - at >= 2 && end - at <= 6 && function_words(text.substr(at, end - at)) != text.substr(at, end - at)) {
            return true;
        }
        at = end;
    }
    return false;
}

std::string read_math_functions(std::string_view text) {
    return replace_all(kMathFunction, text, [](const MatchGroups& m) {
        std::string out(function_words(m.text(kName)));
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
