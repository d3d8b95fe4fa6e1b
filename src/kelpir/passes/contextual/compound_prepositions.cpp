// Compound prepositions: a noun phrase or an adverb that governs the number after it as a
// preposition does. "у межах 5 км" -> "у межах п'яти кілометрів", "замість 10 днів" ->
// "замість десяти днів", "на суму 21 тис." -> "на суму двадцять одну тисячу".
//
// The table is shared: the unit, percent, temperature and scale readings look at the text in
// front of their number with `compound_preposition_before`, and `read_compound_preposition_number`
// reads the bare numbers after the genitive ones.
#include <algorithm>
#include <array>

#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// One or two words, in lower case, with one space between them.
constexpr std::array<CompoundPreposition, 16> kCompoundPrepositions{{
    {"в розмірі", GovernedCase::genitive},
    {"у розмірі", GovernedCase::genitive},
    {"в межах", GovernedCase::genitive},
    {"у межах", GovernedCase::genitive},
    {"на рівні", GovernedCase::genitive},
    {"у вигляді", GovernedCase::genitive},
    {"на відстані", GovernedCase::genitive},
    {"на глибині", GovernedCase::genitive},
    {"на висоті", GovernedCase::genitive},
    {"у кількості", GovernedCase::genitive},
    {"замість", GovernedCase::genitive},
    {"крім", GovernedCase::genitive},
    {"окрім", GovernedCase::genitive},
    {"внаслідок", GovernedCase::genitive},
    {"щодо", GovernedCase::genitive},
    {"на суму", GovernedCase::accusative},
}};

// Enough of the text in front of a number for the longest row and the white space around it.
constexpr std::size_t kLookBehindBytes = 64;

std::optional<GovernedCase> find_compound_preposition(std::string_view words) {
    for (const CompoundPreposition& row : kCompoundPrepositions) {
        if (row.words == words) return row.governed;
    }
    return std::nullopt;
}

// The written words lowercased, with every run of white space between them made one space.
std::string normalized_words(std::string_view written) {
    std::string out;
    bool space = false;
    for (const char c : lowercase_text(written)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            space = true;
            continue;
        }
        if (space && !out.empty()) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

// Each row as written in lower case and with a capital first letter, the words joined by
// white space.
std::string build_compound_preposition_alternation() {
    std::string out;
    for (const CompoundPreposition& row : kCompoundPrepositions) {
        for (const std::string& form : {std::string(row.words), capitalize_first(row.words)}) {
            if (!out.empty()) out += '|';
            std::string pattern = form;
            for (std::size_t at = pattern.find(' '); at != std::string::npos;
                 at = pattern.find(' ', at + 3)) {
                pattern.replace(at, 1, R"(\s+)");
            }
            out += pattern;
        }
    }
    return out;
}

// Groups: 1 boundary, 2 the compound preposition, 3 the number, 4 the word after it (looked at,
// not taken). A decimal, a range, a time, a percentage, a scale word, a unit or an amount of
// hryvnias after the number belong to the passes that read them with their noun.
const LazyPattern kCompoundPrepositionNumber{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'-])()", build_compound_preposition_alternation(), R"()\s+)",
               not_money_amount(), R"((\d+)(?!\d|[.,:/]\d|\s*%|[–—-]))",
               no_scale_abbreviation_ahead(), no_unit_ahead(), NO_LETTER_AHEAD,
               R"((?=\s+([А-Яа-яЄєІіЇїҐґ']+)|))");
}};

// The gender that 1, 21, 31 ... take before the noun: the table's for a counted noun, else the
// feminine for a genitive singular in -и, -і, -ї ("однієї таблетки"), else the masculine, whose
// genitive is also the neuter's ("одного дня", "одного міста").
// A noun after the number that makes it a position, read as an ordinal by the rules for
// positions and dates: a month ("замість 1 березня"), an abbreviated year or article ("крім
// 2019 р."), a noun that numbers its items ("щодо 21 століття"), or a genitive singular, which ends in a vowel, after a count that asks for the
// plural ("щодо 5 класу", "замість 2019 року"). A counted genitive plural ends in a consonant
// ("днів", "осіб", "таблеток", "місць").
bool names_position(std::string_view noun, std::uint64_t n) {
    const std::string word = lowercase_text(noun);
    if (std::ranges::any_of(MONTHS, [&word](const MonthWords& month) { return month.genitive == word; })) return true;
    for (const std::string_view abbreviation : {"р", "рр", "ст", "п", "пп", "ч"}) {
        if (word == abbreviation) return true;
    }
    if (PREPOSITION_ORDINAL_NOUN_FORMS->contains(word)) return true;
    if (plural_form(n) == PluralForm::one) return false;
    for (const std::string_view vowel : {"а", "я", "у", "ю", "и", "і", "ї", "о", "е", "є"}) {
        if (word.ends_with(vowel)) return true;
    }
    return false;
}

Gender genitive_count_gender(std::string_view noun) {
    const std::string key = lowercase_text(noun);
    if (const CountedNoun* row = find_counted_noun(key)) return row->gender;
    for (const std::string_view ending : {"и", "і", "ї"}) {
        if (key.ends_with(ending)) return Gender::f;
    }
    return Gender::m;
}

}  // namespace

std::optional<GovernedCase> compound_preposition_before(std::string_view before) {
    // Only the end of the text can hold the words; the text between two matches can be long.
    if (before.size() > kLookBehindBytes) {
        before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
    }
    const auto [start, end] = last_word_span(before);
    if (start == end) return std::nullopt;
    const std::string last = lowercase_text(before.substr(start, end - start));
    if (const auto governed = find_compound_preposition(last)) return governed;
    // The word before it must be separated by white space only: "в, межах" is no preposition.
    const std::string_view rest = before.substr(0, start);
    const auto [word_start, word_end] = last_word_span(rest);
    if (word_start == word_end || !normalized_words(rest.substr(word_end)).empty()) return std::nullopt;
    return find_compound_preposition(
        cat(lowercase_text(rest.substr(word_start, word_end - word_start)), " ", last));
}

std::string read_compound_preposition_number(std::string_view text) {
    if (!precedes_spaced_digit(text, {"розмірі", "межах", "рівні", "вигляді", "відстані",
                                      "кількості", "амість", "рім", "наслідок", "щодо", "Щодо"})) {
        return std::string(text);
    }
    return replace_all(kCompoundPrepositionNumber, text, [](const MatchGroups& m) {
        const auto governed = find_compound_preposition(normalized_words(m.text(2)));
        const auto n = count_value(m.text(3));
        // The accusative of a bare number is its nominative: the general reading says it.
        if (governed != GovernedCase::genitive || !n) return std::string(m.text(0));
        if (m.has(4) && names_position(m.text(4), *n)) return std::string(m.text(0));
        const Gender gender = m.has(4) ? genitive_count_gender(m.text(4)) : Gender::m;
        return cat(m.text(1), m.text(2), " ",
                   join_words(cardinal_words_case(*n, CaseTag::gen, gender)));
    });
}

}  // namespace kelpir
