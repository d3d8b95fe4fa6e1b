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
#include <vector>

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
