// Tokens of Latin letters and digits, read piece by piece:
//   "IPv6, 5G, 3D, x86, 21st, A4, COVID19, H2SO4" ->
//   "ай пі версії шість, п'ять джі, три ді, ікс вісімдесят шість, двадцять перший, ей чотири,
//    ковід дев'ятнадцять, аш два ес о чотири"
//
// Six rules in order, each over the text the one before left (the last one by a plain scan). The word boundaries are ASCII
// ones, so a token touching a Cyrillic letter or punctuation still matches, one touching an
// underscore does not. A rule runs only where the letter and digit it needs stand side by side
// somewhere in the text. A formula without counts is read only beside one with counts ("CO2 і CO"),
// unless it can be nothing else ("NaCl", read with the Latin words). A code of the same shape as a
// formula, a unit or a word is read as a code: "W3C" дабл ю три сі, "HPV16" ейч пі ві шістнадцять,
// "R410A" ер чотириста десять а, "mp3" ем пі три.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern IP_VERSION_PATTERN{R"(\bIPv([46])\b)", PatternCase::ascii_insensitive};
const LazyPattern GENERATION_PATTERN{R"(\b(\d+)G\b)"};
const LazyPattern DIMENSION_PATTERN{R"(\b(\d+)D\b)"};
const LazyPattern X86_PATTERN{R"(\bx(86|64)\b)", PatternCase::ascii_insensitive};
const LazyPattern ENGLISH_ORDINAL_PATTERN{R"(\b(\d+)(?:st|nd|rd|th)\b)", PatternCase::ascii_insensitive};


// Which of the first five rules can match: the letter and digit each one needs side by side.
// The readings put in no ASCII letter, so what the input lacks no later text has.
struct RuleSigns {
    bool ip_version = false;  // "pv" in any case
    bool generation = false;  // a digit and "G"
    bool dimension = false;   // a digit and "D"
    bool x86 = false;         // "x" or "X" and "8" or "6"
    bool ordinal = false;     // a digit and the first letter of st, nd, rd, th in any case
};

RuleSigns rule_signs(std::string_view text) {
    RuleSigns signs;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        const char c = text[i];
        if (is_ascii_digit(before)) {
            switch (c) {
                case 'G': signs.generation = true; break;
                case 'D': signs.dimension = true; break;
                case 's': case 'S': case 'n': case 'N': case 'r': case 'R': case 't': case 'T':
                    signs.ordinal = true;
                    break;
                default: break;
            }
        } else if ((c == 'v' || c == 'V') && (before == 'p' || before == 'P')) {
            signs.ip_version = true;
        } else if ((c == '8' || c == '6') && (before == 'x' || before == 'X')) {
            signs.x86 = true;
        }
    }
    return signs;
}

std::string join_words(const std::vector<std::string_view>& words) {
    std::string out;
    for (const std::string_view word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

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

// "H2SO4" -> "аш два ес о чотири": the symbols by their readings, the counts as numbers.
std::optional<std::string> read_chemical_formula(std::string_view token) {
    if (!chemical_symbols(token)) return std::nullopt;
    return read_element_symbols(token);
}

// The tokens said their own way, which no reading of their pieces gives: "k8s" кейтс
// (data/letter_digit_names.tsv).
const Lazy<std::unordered_map<std::string_view, std::string_view>> LETTER_DIGIT_NAMES{[] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("letter_digit_names"), "token\treading")) {
        names.emplace(row[0], row[1]);
    }
    return names;
}};

// A run of capitals: a Latin acronym said as a word ("COVID"), else the names of its letters.
std::string read_capital_run(std::string_view run) {
    if (const auto reading = find_latin_acronym(lowercase_text(run))) return std::string(*reading);
    return spell_latin(run);
}

// A letter before a number, in a token that starts with a letter, names a kind, a format or a
// variable ("B12", "A4", "D3", "x1", "H1N1"), said by the Ukrainian name of the letter. English
// names stay for "G" of "G7" and "G20", "i" of a processor ("i7") and "v" of a version ("v2"); the
// letters of a model number that starts with digits ("13700K", "7800X3D") keep theirs too.
bool letter_named_in_ukrainian(std::string_view run) {
    return run.size() == 1 && run != "G" && run != "i" && run != "v";
}

// "i18n", "l10n", "a11y": a small letter, two digits or more, small letters.
bool is_numeronym(std::string_view token) {
    if (token.size() < 4 || token[0] < 'a' || token[0] > 'z') return false;
    const std::size_t count_end = leading_run_end(token, 1, is_ascii_digit);
    if (count_end < 3 || count_end == token.size()) return false;
    for (std::size_t i = count_end; i < token.size(); ++i) {
        if (token[i] < 'a' || token[i] > 'z') return false;
    }
    return true;
}

// A run of small letters in a token that is said by the names of its letters, not as a word: one
// letter, or letters without a vowel ("mp" of "mp3", as "MP3" is said; "g" of "5g").
bool is_spelled_run(std::string_view run) {
    for (const char c : run) {
        if (c < 'a' || c > 'z') return false;
    }
    return run.size() == 1 || run.find_first_of("aeiouy") == std::string_view::npos;
}

// "B2B", "B2C", "P2P", "p2p": the parties of a trade, "2" said as English "to".
std::optional<std::string> read_party_pair(std::string_view token) {
    const auto party = [](char c) {
        const char capital = static_cast<char>(c & ~0x20);
        return capital == 'B' || capital == 'C' || capital == 'G' || capital == 'P';
    };
    if (token.size() != 3 || token[1] != '2' || !party(token[0]) || !party(token[2])) return std::nullopt;
    return cat(spell_latin(token.substr(0, 1)), " ту ", spell_latin(token.substr(2, 1)));
}

}  // namespace

std::string read_letter_digit_token(std::string_view token) {
    bool letter = false;
    bool digit = false;
    for (const char c : token) {
        letter = letter || is_ascii_letter(c);
        digit = digit || is_ascii_digit(c);
    }
    if (!letter || !digit) return std::string(token);
    if (const auto found = LETTER_DIGIT_NAMES->find(lowercase_text(token)); found != LETTER_DIGIT_NAMES->end()) {
        return std::string(found->second);
    }
    if (auto formula = read_chemical_formula(token)) return std::move(*formula);
    if (auto parties = read_party_pair(token)) return std::move(*parties);
    // The letters of a code that a letter named in Ukrainian starts are all named so: "R410A" ер
    // ... а, like "M4A1". A numeronym, a small letter, a count and small letters ("i18n", "a11y"),
    // is an English word's: its letters keep their English names.
    const std::size_t first_run = leading_run_end(token, 0, is_ascii_letter);
    const bool ukrainian = first_run == 1 && is_ascii_capital(token[0]) && letter_named_in_ukrainian(token.substr(0, 1));
    const bool numeronym = is_numeronym(token);
    std::string out;
    for (std::size_t i = 0; i < token.size();) {
        const bool digits = is_ascii_digit(token[i]);
        std::size_t j = i + 1;
        while (j < token.size() && is_ascii_digit(token[j]) == digits) ++j;
        const std::string_view run = token.substr(i, j - i);
        bool capitals = true;
        for (const char c : run) capitals = capitals && is_ascii_capital(c);
        // A letter before digits: a kind or a variable with its index ("B12", "x2").
        const bool before_number = j < token.size() && !is_ascii_digit(token[0]) && letter_named_in_ukrainian(run);
        const bool index_letter = i == 0 && run.size() == 1 && j < token.size();
        if (!out.empty()) out += ' ';
        if (digits) {
            out += alnum_number_words(run);
        } else if (numeronym) {
            out += spell_latin(run);
        } else if ((before_number && (capitals || index_letter)) || (ukrainian && run.size() == 1)) {
            out += spell_latin_math(run);
        } else if (capitals) {
            out += read_capital_run(run);
        } else if (run == "x") {
            // Between digits a product's sign ("3x4"), left to be read as one; after them a
            // multiple, said as a variable is ("2x" два ікс).
            out += j < token.size() ? std::string(run) : spell_latin_math(run);
        } else {
            out += index_letter || is_spelled_run(run) ? spell_latin(run) : std::string(run);
        }
        i = j;
    }
    return out;
}

namespace {


// A formula with a count ("CO2"), the token a word of the text ends or starts with.
bool is_counted_formula(std::string_view token) {
    return token.find_first_of("0123456789") != std::string_view::npos && is_chemical_formula(token);
}

// What joins two formulas of one list: blanks, a comma, "і", "й", "та", "або", "чи".
bool joins_formulas(std::string_view between) {
    std::string_view rest = between;
    const auto trim = [&rest] {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == ',')) rest.remove_suffix(1);
    };
    trim();
    return rest.empty() || rest == "і" || rest == "й" || rest == "та" || rest == "або" || rest == "чи";
}

// A formula of two symbols without counts, "CO" or "NO", is one only beside a formula with counts in one list:
// "CO2 і CO", "NO і NO2"; elsewhere it is an acronym.
bool is_formula_beside_formula(std::string_view text, std::size_t start, std::size_t end) {
    const std::string_view token = text.substr(start, end - start);
    if (token.size() != 2 || token.find_first_not_of("HCNOS") != std::string_view::npos ||
        token.find_first_of("HO") == std::string_view::npos) {
        return false;
    }
    constexpr std::size_t kLongestJoin = 8;
    std::size_t left = start;
    while (left > 0 && start - left < kLongestJoin && !is_ascii_word_char(text[left - 1])) --left;
    std::size_t word_start = left;
    while (word_start > 0 && is_ascii_word_char(text[word_start - 1])) --word_start;
    if (word_start < left && joins_formulas(text.substr(left, start - left)) &&
        is_counted_formula(text.substr(word_start, left - word_start))) {
        return true;
    }
    std::size_t right = end;
    while (right < text.size() && right - end < kLongestJoin && !is_ascii_word_char(text[right])) ++right;
    std::size_t word_end = right;
    while (word_end < text.size() && is_ascii_word_char(text[word_end])) ++word_end;
    return word_end > right && joins_formulas(text.substr(end, right - end)) &&
           is_counted_formula(text.substr(right, word_end - right));
}

// The last rule, ALNUM_TOKEN_PATTERN ("\b[A-Za-z0-9]+\b") found by hand: a match is a whole run
// of ASCII word characters without an underscore (a run with one has no ASCII boundary inside).
std::string read_letter_digit_tokens(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!is_ascii_word_char(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool letter = false;
        bool digit = false;
        bool underscore = false;
        for (; j < text.size() && is_ascii_word_char(text[j]); ++j) {
            letter = letter || is_ascii_letter(text[j]);
            digit = digit || is_ascii_digit(text[j]);
            underscore = underscore || text[j] == '_';
        }
        const bool formula = letter && !digit && is_formula_beside_formula(text, i, j);
        if ((letter && digit && !underscore) || formula) {
            // Room for readings longer than the tokens, so that a large text is not grown by
            // doubling (which holds twice its size in memory).
            if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
            out.append(text.substr(copied, i - copied));
            out += formula ? *read_chemical_formula(text.substr(i, j - i)) : read_letter_digit_token(text.substr(i, j - i));
            copied = j;
        }
        i = j;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace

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

std::string alnum_number_words(std::string_view digits) {
    // Six digits or more in a code are a serial or a tracking number, said digit by digit:
    // "SN123456789012", "RB123456789CN", never billions.
    constexpr std::size_t kSerialDigits = 6;
    const std::optional<std::uint64_t> value = parse_u64(digits);
    if (!value || (digits.size() >= 2 && digits.front() == '0') || digits.size() >= kSerialDigits) {
        return join_words(digit_words(digits));
    }
    return cardinal_words(*value);
}

std::string read_alphanumeric_tokens(std::string text) {
    const RuleSigns signs = rule_signs(text);
    std::string out = std::move(text);
    if (signs.ip_version) {
        out = replace_all(IP_VERSION_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat("ай пі версії ", alnum_number_words(m.text(1))); });
    }
    if (signs.generation) {
        out = replace_all(GENERATION_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat(alnum_number_words(m.text(1)), " джі"); });
    }
    if (signs.dimension) {
        out = replace_all(DIMENSION_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat(alnum_number_words(m.text(1)), " ді"); });
    }
    if (signs.x86) {
        out = replace_all(X86_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat("ікс ", alnum_number_words(m.text(1))); });
    }
    if (signs.ordinal) {
        out = replace_all(ENGLISH_ORDINAL_PATTERN, std::move(out), [](const MatchGroups& m) {
            const std::optional<std::uint64_t> n = parse_u64(m.text(1));
            return n ? ordinal_words(*n, "nom") : std::string(m.text(0));
        });
    }
    return read_letter_digit_tokens(out);
}

}  // namespace kelpir
