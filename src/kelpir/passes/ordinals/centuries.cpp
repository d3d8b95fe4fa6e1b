// Centuries and century ranges written with Roman numerals, in the case the words before them
// ask for: "у XX ст." -> "у двадцятому столітті", "на початку ХХІ ст." -> "на початку двадцять
// першого століття", "ХІХ–ХХ ст." -> "від дев'ятнадцятого до двадцятого століття".
//
// The same readings serve numerals written with Cyrillic look-alike capitals (run first) and
// numerals in Latin capitals (run after the digit ordinals). A
// century word that shows its own case ("столітті", "століть") decides over the context.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Latin capitals and the Cyrillic look-alikes Х, І, С, М among them.
constexpr std::string_view ROMAN_LOOKALIKE = "[ХІСМXIVMCDL]{1,8}";
constexpr std::string_view ROMAN_LATIN = "[MDCLXVI]{1,6}";
// The century word as written, longest first; the guard after it wants the whole word.
constexpr std::string_view CENTURY_NOUN =
    R"((ст\.|століттями|століттях|століття|столітті|століть|сторіччями|сторіччях|сторіччя|сторіччі|сторіч))"
    R"((?![А-Яа-яЄєІіЇїҐґ]))";
// Before a numeral in Latin capitals a Cyrillic letter or a digit may stand.
constexpr std::string_view NOT_A_LATIN_LETTER = "(^|[^A-Za-z])";
constexpr std::string_view DASH = R"(\s*(?:-|–|—)\s*)";

const LazyPattern LOOKALIKE_CENTURY_RANGE_PATTERN{[] {
    return cat(START_OR_NON_LETTER, "(", ROMAN_LOOKALIKE, ")", DASH, "(", ROMAN_LOOKALIKE, R"()\s*)", CENTURY_NOUN);
}};
const LazyPattern LOOKALIKE_CENTURY_PATTERN{
    [] { return cat(START_OR_NON_LETTER, "(", ROMAN_LOOKALIKE, R"()\s*)", CENTURY_NOUN); }};
// A century whose end runs into a part of the next one: "кінця XIX – початку XX ст.",
// "протягом ХІХ та початку ХХ ст.", "наприкінці ХІХ – на початку ХХ ст.", "XIX – середини XX
// ст.". Group 4 the preposition of place before the noun of a part (the table's words of a
// span's time: "на", "у"), group 5 that noun (the table's nouns of a part of a period).
const LazyPattern CENTURY_SPAN_PATTERN{[] {
    return cat(START_OR_NON_LETTER, "(", ROMAN_LOOKALIKE, R"()\s*(-|–|—|(?<=\s)(?:та|і|й)(?=\s))\s*(?:()",
               span_words_pattern({SpanRole::on, SpanRole::in}), R"()\s+)?()",
               governing_words_pattern(ContextReading::period), ")", NO_UKRAINIAN_LETTER_AHEAD);
}};
// What joins two centuries by a word: the words that close a span, from the table ("з XV до
// XVII ст.", "з XV по XVII ст."), or a conjunction ("між XV і XVII ст.").
const Lazy<std::string> CENTURY_JOIN{
    [] { return cat(R"(\s+()", span_words_pattern({SpanRole::to, SpanRole::until}), R"(|і|й|та|або|чи)\s+)"); }};
const LazyPattern LOOKALIKE_CENTURY_PAIR_PATTERN{[] {
    return cat(START_OR_NON_LETTER, "(", ROMAN_LOOKALIKE, ")", *CENTURY_JOIN, "(", ROMAN_LOOKALIKE, R"()\s*)",
               CENTURY_NOUN);
}};
const LazyPattern ROMAN_CENTURY_PAIR_PATTERN{[] {
    return cat(NOT_A_LATIN_LETTER, "(", ROMAN_LATIN, ")", *CENTURY_JOIN, "(", ROMAN_LATIN, R"()\s*)", CENTURY_NOUN);
}};
// Groups of a pair: 1 the prefix, 2 the first numeral, 3 the joining word, 4 the second, 5 the noun.
constexpr int kPairJoin = 3;
constexpr int kPairSecond = 4;
constexpr int kPairNoun = 5;
const LazyPattern ROMAN_CENTURY_RANGE_PATTERN{[] {
    return cat(NOT_A_LATIN_LETTER, "(", ROMAN_LATIN, ")", DASH, "(", ROMAN_LATIN, R"()\s*)", CENTURY_NOUN);
}};
const LazyPattern ROMAN_CENTURY_PATTERN{
    [] { return cat(NOT_A_LATIN_LETTER, "(", ROMAN_LATIN, R"()\s*)", CENTURY_NOUN); }};

// The century word as written: "століття" or "сторіччя", and the case it shows by itself.
struct CenturyNoun {
    bool storichchia = false;
    std::optional<Case> own_case;  // "столітті", "століттях": locative; "століть": genitive
    bool plural = false;
};

CenturyNoun century_noun(std::string_view written) {
    CenturyNoun noun;
    noun.storichchia = written.starts_with("сторіч");
    if (written == "столітті" || written == "сторіччі") noun.own_case = Case::locative;
    if (written == "століттях" || written == "сторіччях") {
        noun.own_case = Case::locative;
        noun.plural = true;
    }
    if (written == "століть" || written == "сторіч") {
        noun.own_case = Case::genitive;
        noun.plural = true;
    }
    if (written == "століттями" || written == "сторіччями") {
        noun.own_case = Case::instrumental;
        noun.plural = true;
    }
    return noun;
}

// A century is neuter ("двадцяте століття").
OrdinalForm ordinal_form_of(Case c) { return ordinal_form_for(c, Gender::n); }

std::string_view singular_noun(bool storichchia, Case c) {
    switch (c) {
        case Case::locative: return storichchia ? "сторіччі" : "столітті";
        case Case::instrumental: return storichchia ? "сторіччям" : "століттям";
        default: return storichchia ? "сторіччя" : "століття";
    }
}

std::string_view plural_noun(bool storichchia, Case c) {
    switch (c) {
        case Case::nominative:
        case Case::accusative: return storichchia ? "сторіччя" : "століття";
        case Case::dative: return storichchia ? "сторіччям" : "століттям";
        case Case::locative: return storichchia ? "сторіччях" : "століттях";
        case Case::instrumental: return storichchia ? "сторіччями" : "століттями";
        case Case::genitive: break;
    }
    return storichchia ? "сторіч" : "століть";
}

// The case of a century from the words before: a preposition's or a noun's; after a noun
// ("культура XVII ст.") the century is its genitive attribute. Only the last words are read.
Case century_context_case(std::string_view before, std::string_view prefix) {
    const Case c = case_from_words_before(before, prefix);
    if (c != Case::nominative) return c;
    constexpr std::size_t kWindow = 96;
    const std::size_t from = next_char_boundary(before, before.size() > kWindow ? before.size() - kWindow : 0);
    return noun_before(cat(before.substr(from), prefix)) ? Case::genitive : Case::nominative;
}

// One century: the ordinal and the noun in the case of the noun or of the words before.
std::string read_century(std::string_view prefix, std::string_view before, std::uint64_t value,
                         std::string_view written_noun) {
    const CenturyNoun noun = century_noun(written_noun);
    const Case c = noun.own_case.value_or(century_context_case(before, prefix));
    const std::string_view word = noun.plural ? written_noun : singular_noun(noun.storichchia, c);
    return cat(prefix, ordinal_words(value, ordinal_form_of(c)), " ", word);
}

// Two centuries: both ordinals in the case, joined by an en dash, and the plural noun; with no
// case from the context, "від ... до ..." and the genitive singular.
std::string read_century_range(std::string_view prefix, std::string_view before, std::uint64_t first,
                               std::uint64_t last, std::string_view written_noun) {
    const CenturyNoun noun = century_noun(written_noun);
    Case c = noun.own_case.value_or(century_context_case(before, prefix));
    // A word of the accusative takes the span as its object, no "від ... до ...": "за XV–XVII ст."
    // -> "за п'ятнадцяте–сімнадцяте століття".
    if (c == Case::nominative && resolve_case(cat(before, prefix), {}, ContextReading::range) == Case::accusative) {
        c = Case::accusative;
    }
    if (c == Case::nominative) {
        return cat(prefix, "від ", ordinal_words(first, OrdinalForm::gen), " до ",
                   ordinal_words(last, OrdinalForm::gen), " ", singular_noun(noun.storichchia, c));
    }
    const OrdinalForm form = ordinal_form_of(c);
    return cat(prefix, ordinal_words(first, form), "–", ordinal_words(last, form), " ",
               plural_noun(noun.storichchia, c));
}

// Two centuries joined by a word. After a word that closes a span the first takes the case of
// the words before it and the second the closing word's, with the singular noun: "з XV до XVII
// ст." -> "з п'ятнадцятого до сімнадцятого століття", "з XV по XVII ст." -> "... по сімнадцяте
// століття". Joined by a conjunction both take the case of the words before, and the noun is
// the plural: "між п'ятнадцятим і сімнадцятим століттями". A span with no case before it is
// left to the readings of single centuries.
std::optional<std::string> read_century_pair(std::string_view prefix, std::string_view before, std::uint64_t first,
                                             std::string_view join, std::uint64_t second,
                                             std::string_view written_noun) {
    const CenturyNoun noun = century_noun(written_noun);
    const Case context = century_context_case(before, prefix);
    const SpanRole role = span_role(lowercase_text(join));
    if (role == SpanRole::to || role == SpanRole::until) {
        if (context == Case::nominative || noun.plural) return std::nullopt;
        const Case closing = noun.own_case.value_or(role == SpanRole::to ? Case::genitive : Case::accusative);
        return cat(prefix, ordinal_words(first, ordinal_form_of(context)), " ", join, " ",
                   ordinal_words(second, ordinal_form_of(closing)), " ", singular_noun(noun.storichchia, closing));
    }
    const Case c = noun.own_case.value_or(context);
    const OrdinalForm form = ordinal_form_of(c);
    return cat(prefix, ordinal_words(first, form), " ", join, " ", ordinal_words(second, form), " ",
               plural_noun(noun.storichchia, c));
}

std::string read_pairs(const CompiledPattern& pattern, std::string text, bool needs_lookalike,
                       const std::source_location& where = std::source_location::current()) {
    PrecedingText preceding;
    return replace_all(pattern, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto first = roman_numeral_value(m.text(2));
        const auto second = roman_numeral_value(m.text(kPairSecond));
        if (!first || !second) return std::string(m.text(0));
        if (needs_lookalike && !parse_roman_lookalike(m.text(2)) && !parse_roman_lookalike(m.text(kPairSecond))) {
            return std::string(m.text(0));
        }
        const auto words = read_century_pair(m.text(1), before, *first, m.text(kPairJoin), *second, m.text(kPairNoun));
        return words ? cat(*words, sentence_stop(m)) : std::string(m.text(0));
    }, where);
}

std::string read_ranges(const CompiledPattern& pattern, std::string text, bool needs_lookalike,
                        const std::source_location& where = std::source_location::current()) {
    PrecedingText preceding;
    return replace_all(pattern, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto first = roman_numeral_value(m.text(2));
        const auto last = roman_numeral_value(m.text(3));
        if (!first || !last) return std::string(m.text(0));
        if (needs_lookalike && !parse_roman_lookalike(m.text(2)) && !parse_roman_lookalike(m.text(3))) {
            return std::string(m.text(0));
        }
        return cat(read_century_range(m.text(1), before, *first, *last, m.text(4)), sentence_stop(m));
    }, where);
}

std::string read_singles(const CompiledPattern& pattern, std::string text, bool needs_lookalike,
                         const std::source_location& where = std::source_location::current()) {
    PrecedingText preceding;
    return replace_all(pattern, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto value = needs_lookalike ? parse_roman_lookalike(m.text(2)) : roman_numeral_value(m.text(2));
        if (!value) return std::string(m.text(0));
        // A lone Cyrillic "І" with nothing before it to ask for a case is the conjunction: "І
        // століття тому".
        if (m.text(2) == "І" && century_noun(m.text(3)).own_case == std::nullopt &&
            case_from_words_before(before, m.text(1)) == Case::nominative) {
            return std::string(m.text(0));
        }
        return cat(read_century(m.text(1), before, *value, m.text(3)), sentence_stop(m));
    }, where);
}

}  // namespace

// A range with a look-alike in either numeral; ranges in Latin capitals alone are left to
// read_roman_century_ranges.
std::string read_lookalike_century_ranges(std::string text) {
    if (!numeral_before_century_word(text, true)) return text;
    return read_ranges(LOOKALIKE_CENTURY_RANGE_PATTERN, std::move(text), true);
}

std::string read_lookalike_century_pairs(std::string text) {
    if (!numeral_before_century_word(text, true)) return text;
    return read_pairs(LOOKALIKE_CENTURY_PAIR_PATTERN, std::move(text), true);
}

std::string read_roman_century_pairs(std::string text) {
    if (!numeral_before_century_word(text, false)) return text;
    return read_pairs(ROMAN_CENTURY_PAIR_PATTERN, std::move(text), false);
}

std::string read_lookalike_centuries(std::string text) {
    if (!numeral_before_century_word(text, true)) return text;
    return read_singles(LOOKALIKE_CENTURY_PATTERN, std::move(text), true);
}

// The first century of the span is in the genitive, as the "початку" beside it is, unless the
// span follows "у": "у дев'ятнадцятому столітті та початку ...". Run where the text came with
// a numeral before a century word, the second century's, which the rules before may have read.
std::string read_century_spans(std::string text) {
    PrecedingText preceding;
    return replace_all(CENTURY_SPAN_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto value = roman_numeral_value(m.text(2));
        if (!value) return std::string(m.text(0));
        const Case c = case_from_words_before(before, m.text(1)) == Case::locative
                                  ? Case::locative
                                  : Case::genitive;
        const std::string_view place = m.has(4) ? m.text(4) : std::string_view{};
        return cat(m.text(1), ordinal_words(*value, ordinal_form_of(c)), " ", singular_noun(false, c), " ",
                   m.text(3), " ", place, place.empty() ? "" : " ", m.text(5));
    });
}

std::string read_roman_century_ranges(std::string text) {
    if (!numeral_before_century_word(text, false)) return text;
    return read_ranges(ROMAN_CENTURY_RANGE_PATTERN, std::move(text), false);
}

std::string read_roman_centuries(std::string text) {
    if (!numeral_before_century_word(text, false)) return text;
    return read_singles(ROMAN_CENTURY_PATTERN, std::move(text), false);
}

}  // namespace kelpir
