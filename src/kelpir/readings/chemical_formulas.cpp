// Chemical formulas told from codes of the same shape by the element symbols they cut into and the
// counts after them, and read symbol by symbol.

#include "kelpir/readings/chemical_formulas.h"

#include <algorithm>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The digits of a coefficient before a formula: "2" of "2CO2".
std::size_t coefficient_length(std::string_view token) {
    std::size_t length = 0;
    while (length < token.size() && is_ascii_digit(token[length])) ++length;
    return length;
}

// Whether `count` can count the atoms of `symbol` in a formula. A count of one is never written
// and none starts with a zero; ten or more atoms of one element are the carbon, hydrogen or
// oxygen of an organic molecule ("C12H22O11"). So "CB1", "HPV16" and "CV90" are codes.
bool is_atom_count(std::string_view count, std::string_view symbol) {
    if (count == "1" || count.front() == '0') return false;
    return count.size() == 1 || symbol == "C" || symbol == "H" || symbol == "O";
}

// A salt or another compound of a metal, without hydrogen, carbon or oxygen: a symbol of two letters
// in it and a non-metal last ("CaCl2", "FeCl3", "NaCl", "AgBr"). Without counts only a pair, its
// last symbol a halogen or sulphur ("NaN" is no formula).
bool has_two_letter_symbol(const std::vector<std::string_view>& symbols) {
    return std::any_of(symbols.begin(), symbols.end(), [](std::string_view s) { return s.size() == 2; });
}

bool is_salt(const std::vector<std::string_view>& symbols, bool counted) {
    const bool two_letters = has_two_letter_symbol(symbols);
    const std::string_view last = symbols.back();
    if (!counted) {
        return two_letters && symbols.size() == 2 &&
               (last == "F" || last == "Cl" || last == "Br" || last == "I" || last == "S");
    }
    constexpr std::string_view kNonMetals[] = {"O", "S", "F", "Cl", "Br", "I", "N", "P", "Se", "Te", "As"};
    return two_letters && std::find(std::begin(kNonMetals), std::end(kNonMetals), last) != std::end(kNonMetals);
}

// The element symbols of a formula, or none: the token is cut into symbols ("Fe", then "F")
// and counts. A formula holds hydrogen, carbon or oxygen beside another symbol ("H2O", "CO2",
// "Fe2O3", "C6H12O6"), or is a molecule of one gas ("O2", "Cl2"); codes of the same shape
// ("PS4", "F1", "B2B", "B2C") are not formulas. A coefficient may stand before a formula of
// two symbols or more ("2CO2", "2CO"); one without counts of its own then holds only H, C, N,
// O and S ("2CV", "3PO" are names).
std::optional<std::vector<std::string_view>> chemical_symbols(std::string_view token) {
    const auto party = [](char c) { return c == 'B' || c == 'C' || c == 'G' || c == 'P'; };
    if (token.size() == 3 && token[1] == '2' && party(token[0]) && party(token[2])) {
        return std::nullopt;  // B2B, B2C, P2P: "to", not a count
    }
    const std::size_t coefficient = coefficient_length(token);
    if (coefficient > 0) {
        if (coefficient == token.size()) return std::nullopt;
        const std::string_view formula = token.substr(coefficient);
        auto symbols = chemical_symbols(formula);
        if (!symbols || symbols->size() < 2) return std::nullopt;
        if (coefficient_length(formula) == 0 && formula.find_first_of("0123456789") == std::string_view::npos &&
            formula.find_first_not_of("HCNOS") != std::string_view::npos) {
            return std::nullopt;
        }
        return symbols;
    }
    std::vector<std::string_view> symbols;
    bool organic = false;
    for (std::size_t i = 0; i < token.size();) {
        if (is_ascii_digit(token[i])) {
            std::size_t end = i;
            while (end < token.size() && is_ascii_digit(token[end])) ++end;
            if (symbols.empty() || !is_atom_count(token.substr(i, end - i), symbols.back())) return std::nullopt;
            i = end;
            continue;
        }
        std::size_t length = 0;
        if (i + 1 < token.size() && token[i + 1] >= 'a' && token[i + 1] <= 'z' &&
            find_chemical_element(token.substr(i, 2))) {
            length = 2;
        } else if (find_chemical_element(token.substr(i, 1))) {
            length = 1;
        } else {
            return std::nullopt;
        }
        const std::string_view symbol = token.substr(i, length);
        organic = organic || symbol == "H" || symbol == "C" || symbol == "O";
        symbols.push_back(symbol);
        i += length;
    }
    if (symbols.size() >= 2 && (organic || is_salt(symbols, true))) return symbols;
    const bool gas = symbols.size() == 1 && (symbols[0] == "H" || symbols[0] == "O" || symbols[0] == "N" ||
                                            symbols[0] == "Cl");
    if (gas && (token.ends_with("2") || token.ends_with("3")) && token.size() == symbols[0].size() + 1) return symbols;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_chemical_formula(std::string_view token) {
    if (!chemical_symbols(token)) return std::nullopt;
    return read_element_symbols(token);
}

bool is_chemical_formula(std::string_view token) { return chemical_symbols(token).has_value(); }

std::optional<std::string> read_uncounted_formula(std::string_view word) {
    constexpr std::size_t kShortest = 3;
    constexpr std::size_t kLongest = 4;
    if (word.size() < kShortest || word.size() > kLongest || !is_ascii_capital(word[0])) return std::nullopt;
    const auto symbols = chemical_symbols(word);
    if (!symbols) return std::nullopt;
    const bool two_letters = has_two_letter_symbol(*symbols);
    const bool oxide = symbols->size() == 2 && symbols->back() == "O";
    const bool hydroxide = symbols->size() == 3 && word.ends_with("OH");
    if (!is_salt(*symbols, false) && !(two_letters && (oxide || hydroxide))) return std::nullopt;
    return read_element_symbols(word);
}

std::optional<std::string> read_element_symbols(std::string_view token) {
    std::string out;
    bool symbol = false;
    const auto say = [&out](std::string_view words) {
        if (!out.empty()) out += ' ';
        out += words;
    };
    for (std::size_t i = 0; i < token.size();) {
        std::size_t j = i + 1;
        if (is_ascii_digit(token[i])) {
            while (j < token.size() && is_ascii_digit(token[j])) ++j;
            const std::string_view count = token.substr(i, j - i);
            // The count of a bracket's group: "(OH)2" is "о аш двічі".
            if (i > 0 && token[i - 1] == ')') {
                say(count == "2" ? std::string("двічі") : count == "3" ? std::string("тричі")
                                                                       : cat(alnum_number_words(count), " ",
                                                                             plural_form(leading_u64(count)) == PluralForm::few ? "рази" : "разів"));
            } else {
                say(alnum_number_words(count));
            }
        } else if (token[i] == '(' || token[i] == ')') {
            if (token[i] == ')' && (j >= token.size() || !is_ascii_digit(token[j]))) return std::nullopt;
        } else {
            if (j < token.size() && token[j] >= 'a' && token[j] <= 'z' && find_chemical_element(token.substr(i, 2))) ++j;
            const auto reading = find_chemical_element(token.substr(i, j - i));
            if (!reading) return std::nullopt;
            say(*reading);
            symbol = true;
        }
        i = j;
    }
    if (!symbol) return std::nullopt;
    return out;
}

}  // namespace kelpir
