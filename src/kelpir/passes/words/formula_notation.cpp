// Chemical notation written with subscripts and superscripts, brought to what the formula
// readings know, and the acidity "pH":
//   "H₂SO₄"  -> "H2SO4"            (read later "аш два ес о чотири")
//   "Н₂О"    -> "H2O"              (Cyrillic look-alikes of a formula's symbols)
//   "SO₄²⁻"  -> "SO4 два мінус"    (an ion's charge)
//   "pH 7"   -> "пе аш 7"
//   "²³⁵U"   -> "уран-двісті тридцять п'ять" (an isotope)
//
// A subscript digit counts the atoms of the symbol before it, so it is read as that digit; a
// superscript after a formula with a plus or a minus is a charge. A superscript alone after a
// letter is a unit's power ("м²") and stays for the units.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// U+2080 to U+2089, all E2 82 80 to E2 82 89.
std::optional<char> subscript_digit(char32_t c) {
    if (c >= U'\u2080' && c <= U'\u2089') return static_cast<char>('0' + (c - U'\u2080'));
    return std::nullopt;
}

std::optional<char> superscript_digit(char32_t c) {
    switch (c) {
        case U'⁰': return '0';
        case U'¹': return '1';
        case U'²': return '2';
        case U'³': return '3';
        default: break;
    }
    if (c >= U'⁴' && c <= U'⁹') return static_cast<char>('4' + (c - U'⁴'));
    return std::nullopt;
}

// The Latin symbol a Cyrillic capital or small letter of a formula stands for ("Н₂О"), or none.
std::optional<char> latin_lookalike(char32_t c) {
    constexpr std::u32string_view kCyrillic = U"АВСЕНКМОРТХаеорсх";
    constexpr std::string_view kLatin = "ABCEHKMOPTXaeopcx";
    const std::size_t at = kCyrillic.find(c);
    return at == std::u32string_view::npos ? std::nullopt : std::optional<char>(kLatin[at]);
}

bool is_formula_char(char32_t c) {
    return is_ascii_alnum(c) || subscript_digit(c) || latin_lookalike(c) || c == U'(' || c == U')' || c == U'[' ||
           c == U']';
}

// One formula token: letters of the look-alike set, Latin letters, digits, subscripts and brackets,
// with at least one subscript. Its Cyrillic look-alikes become Latin and its subscripts digits:
// "Н₂О" -> "H2O". A token with another Cyrillic letter is a word with an index, and one that makes
// no chemical formula a letter with an index ("x₁", "A₂"), read as a variable: both stay.
std::string formula_token(std::string_view token) {
    for (std::size_t at = 0; at < token.size();) {
        const DecodedChar c = decode_utf8_at(token, at);
        if (is_cyrillic_letter(c.code) && !latin_lookalike(c.code)) return {};
        at += c.length;
    }
    std::string out;
    out.reserve(token.size());
    for (std::size_t at = 0; at < token.size();) {
        const DecodedChar c = decode_utf8_at(token, at);
        if (const auto digit = subscript_digit(c.code)) {
            out.push_back(*digit);
        } else if (const auto latin = latin_lookalike(c.code)) {
            out.push_back(*latin);
        } else {
            out.append(token.substr(at, c.length));
        }
        at += c.length;
    }
    std::string bare;
    for (const char c : out) {
        if (c != '(' && c != ')' && c != '[' && c != ']') bare.push_back(c);
    }
    if (!is_chemical_formula(bare)) return {};
    return out;
}

// "²⁻", "⁺": an ion's charge, said with its number: " два мінус", " плюс".
std::optional<std::string> charge_words(std::string_view charge) {
    std::string digits;
    std::string_view sign;
    for (std::size_t at = 0; at < charge.size();) {
        const DecodedChar c = decode_utf8_at(charge, at);
        at += c.length;
        if (const auto digit = superscript_digit(c.code)) {
            if (!sign.empty()) return std::nullopt;
            digits.push_back(*digit);
        } else if (c.code == U'⁺' && sign.empty()) {
            sign = "плюс";
        } else if (c.code == U'⁻' && sign.empty()) {
            sign = "мінус";
        } else {
            return std::nullopt;
        }
    }
    if (sign.empty() || digits.size() > 1) return std::nullopt;
    return digits.empty() ? cat(" ", sign) : cat(" ", cardinal_words(static_cast<std::uint64_t>(digits[0] - '0')), " ", sign);
}

// A charge after a formula's symbol, count or bracket: "Fe³⁺", "SO₄²⁻", "Na⁺", "e⁻". Group 1: the
// charge. No superscript digit may follow, which would make it a power ("10⁻³").
const LazyPattern kCharge{R"((?<=[A-Za-z0-9)\]₀-₉])([⁰¹²³⁴-⁹]?[⁺⁻])(?![⁰¹²³⁴-⁹]))"};

// The acidity: "pH" (or "рН" in Cyrillic) as a word of its own.
const LazyPattern kAcidity{R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d])(?:pH|рН|рH)(?![A-Za-zА-Яа-яЄєІіЇїҐґ'’]))"};

// U+2080 to U+2089 (E2 82 8x) or a superscript plus or minus (E2 81 BA, E2 81 BB).
bool has_index_or_charge(std::string_view text) {
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 2 >= text.size()) break;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (second == 0x82 && third >= 0x80 && third <= 0x89) return true;
        if (second == 0x81 && (third == 0xBA || third == 0xBB)) return true;
    }
    return false;
}

std::string read_subscripts(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedChar c = decode_utf8_at(text, at);
        if (!subscript_digit(c.code)) {
            at += c.length;
            continue;
        }
        // The token around the subscript.
        std::size_t start = at;
        while (start > copied && is_formula_char(decode_utf8_before(text, start))) start = previous_char_start(text, start);
        std::size_t end = at;
        while (end < text.size() && is_formula_char(decode_utf8_at(text, end).code)) end += decode_utf8_at(text, end).length;
        const std::string token = formula_token(text.substr(start, end - start));
        if (!token.empty()) {
            out.append(text.substr(copied, start - copied));
            out += token;
            copied = end;
        }
        at = end;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// An isotope: a mass number in superscripts before an element's symbol, "²³⁵U", "¹³⁷Cs", "¹⁴C".
// A superscript after a letter or a digit is a power ("м²", "10²"). Groups: 1 the mass number, 2
// the symbol.
const LazyPattern kIsotope{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d⁰¹²³⁴-⁹])([⁰¹²³⁴-⁹]{1,3})([A-Z][a-z]?)(?![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d]))"};

// The elements named otherwise than their formula reading (data/element_names.tsv).
const Lazy<std::unordered_map<std::string_view, std::string_view>> ELEMENT_NAMES{[] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("element_names"), "symbol\tname")) {
        names.emplace(row[0], row[1]);
    }
    return names;
}};

// The element's name and its mass number joined by a hyphen, as "уран-235" is written: "уран-двісті
// тридцять п'ять".
std::string read_isotopes(std::string text) {
    return replace_all(kIsotope, std::move(text), [](const MatchGroups& m) {
        const std::string_view symbol = m.text(2);
        std::optional<std::string_view> name;
        if (const auto found = ELEMENT_NAMES->find(symbol); found != ELEMENT_NAMES->end()) {
            name = found->second;
        } else {
            name = find_chemical_element(symbol);
        }
        std::string digits;
        for (std::size_t at = 0; at < m.text(1).size();) {
            const DecodedChar c = decode_utf8_at(m.text(1), at);
            digits.push_back(*superscript_digit(c.code));
            at += c.length;
        }
        if (!name || digits.front() == '0') return std::string(m.text(0));
        return cat(*name, "-", cardinal_words(leading_u64(digits)));
    });
}

// A superscript digit: "¹", "²", "³" (C2 B9, C2 B2, C2 B3) or U+2070, U+2074 to U+2079 (E2 81 B0,
// E2 81 B4 to E2 81 B9).
bool has_superscript_digit(std::string_view text) {
    for (std::size_t at = text.find('\xC2'); at != std::string_view::npos; at = text.find('\xC2', at + 1)) {
        if (at + 1 < text.size() && (text[at + 1] == '\xB9' || text[at + 1] == '\xB2' || text[at + 1] == '\xB3')) {
            return true;
        }
    }
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 2 >= text.size()) break;
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (text[at + 1] == '\x81' && (third == 0xB0 || (third >= 0xB4 && third <= 0xB9))) return true;
    }
    return false;
}

bool mentions_acidity(std::string_view text) {
    return contains_text(text, "pH") || contains_text(text, "рН") || contains_text(text, "рH");
}

}  // namespace

bool may_hold_formula_notation(std::string_view text) {
    return has_index_or_charge(text) || mentions_acidity(text) || has_superscript_digit(text);
}

std::string read_formula_notation(std::string_view text) {
    std::string out;
    if (has_index_or_charge(text)) {
        out = read_subscripts(text);
        out = replace_all(kCharge, std::move(out), [](const MatchGroups& m) {
            return charge_words(m.text(1)).value_or(std::string(m.text(0)));
        });
    } else {
        out = std::string(text);
    }
    if (has_superscript_digit(out)) out = read_isotopes(std::move(out));
    if (mentions_acidity(out)) {
        out = replace_all(kAcidity, std::move(out), [](const MatchGroups&) { return std::string("пе аш"); });
    }
    return out;
}

}  // namespace kelpir
