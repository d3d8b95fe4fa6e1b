// Tokens of Latin letters and digits read piece by piece: a name of their own (data/
// letter_digit_names.tsv), a chemical formula, the parties of a trade, or the runs of letters and
// digits each read as its kind is said.

#include "kelpir/readings/letter_digit_tokens.h"

#include <optional>
#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/readings/chemical_formulas.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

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

}  // namespace kelpir
