// Common fractions: the vulgar fraction characters, slash fractions, mixed numbers and
// signed fractions, each with or without a unit after it.
//
//   "1½ кг" -> "одна ціла і одна друга кілограма", "-1/2 л" -> "мінус одна друга літра"
//
// A unit after a fraction takes its genitive singular (the `decimal` form) whatever the
// size of the fraction, as after a decimal number.
#include <cstddef>
#include <utility>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

const std::array<VulgarFraction, 18> VULGAR_FRACTIONS{{
    {"½", 1, 2}, {"⅓", 1, 3}, {"⅔", 2, 3}, {"¼", 1, 4}, {"¾", 3, 4}, {"⅕", 1, 5},
    {"⅖", 2, 5}, {"⅗", 3, 5}, {"⅘", 4, 5}, {"⅙", 1, 6}, {"⅚", 5, 6}, {"⅐", 1, 7},
    {"⅛", 1, 8}, {"⅜", 3, 8}, {"⅝", 5, 8}, {"⅞", 7, 8}, {"⅑", 1, 9}, {"⅒", 1, 10},
}};

namespace {

// ---- Rules of one fraction character, built for each row of the table ----------------------

// A whole part with its minus, if it has one, the character and a unit: "1½ кг", "−1½ кг".
template <std::size_t Row>
std::string build_whole_character_unit() {
    return cat("((?:", LEADING_MINUS, R"()?\d+)\s*)", VULGAR_FRACTIONS[Row].character, R"(\s*()", UNIT_ALTERNATION(), ")",
               NO_LETTER_AHEAD);
}

// The character and a unit: "½ кг"; group 1 is the character in front.
template <std::size_t Row>
std::string build_character_unit() {
    return cat(R"((^|[^\d]))", VULGAR_FRACTIONS[Row].character, R"(\s*()", UNIT_ALTERNATION(),
               ")", NO_LETTER_AHEAD);
}

// A whole part and the character: "2½", "−2½".
template <std::size_t Row>
std::string build_whole_character() {
    return cat("((?:", LEADING_MINUS, R"()?\d+)\s*)", VULGAR_FRACTIONS[Row].character);
}

struct CharacterRules {
    LazyPattern whole_and_unit;
    LazyPattern with_unit;
    LazyPattern whole_part;
};

template <std::size_t... Rows>
constexpr std::array<CharacterRules, sizeof...(Rows)> make_character_rules(
    std::index_sequence<Rows...>) {
    return {{CharacterRules{LazyPattern{&build_whole_character_unit<Rows>},
                            LazyPattern{&build_character_unit<Rows>},
                            LazyPattern{&build_whole_character<Rows>}}...}};
}

// Compiled on first use of each row, so a text meets only the rules of its characters.
constinit const std::array<CharacterRules, 18> kCharacterRules =
    make_character_rules(std::make_index_sequence<18>{});

// ---- Slash fractions -----------------------------------------------------------------------

// A slash fraction and a unit; the sign class has no U+2212 (see the mixed number below).
const LazyPattern kFractionUnit{[] {
    return cat(R"((^|[^\d.,/])([+\-]?)(\d+)/(\d+)\s*()", UNIT_ALTERNATION(), ")",
               NO_LETTER_AHEAD);
}};

// A mixed number and a unit, "1 1/2 кг": read before the slash fraction and unit rule, which
// would otherwise take "1/2 кг" alone and leave the whole part in digits in front of it.
const LazyPattern kMixedFractionUnit{[] {
    return cat(R"((^|[^\d.,/])([+\-−]?)(\d+) (\d+)/(\d+)\s*()", UNIT_ALTERNATION(), ")",
               NO_LETTER_AHEAD);
}};

// Exactly one space joins the whole part to the fraction.
const LazyPattern MIXED_FRACTION_PATTERN{R"((^|[^\d.,/])([+\-−]?)(\d+) (\d+)/(\d+)\b)"};

// The word in small letters after it (groups 5 and 6) is said in the genitive singular where it
// is the noun the fraction measures ("3/4 літри" -> "літра").
const LazyPattern FRACTION_PATTERN{
    R"((^|[^\d.,/])([+\-−]?)(\d+)/(\d+)\b(?:([ \t\x{a0}]+)([а-яєіїґ'’]+)(?![А-Яа-яЄєІіЇїҐґ'’\d/-]))?)"};
constexpr int kFractionSpace = 5;
constexpr int kFractionNoun = 6;

// ---- Words ---------------------------------------------------------------------------------

std::optional<std::uint64_t> group_value(const MatchGroups& m, std::size_t group) {
    return parse_u64(m.text(group));
}

// "ціла" is feminine and counted like a noun: "одна ціла і", "дві цілих і".
std::string whole_part_words(std::uint64_t n) {
    return cat(cardinal_gender(n, Gender::f),
               plural_form(n) == PluralForm::one ? " ціла і " : " цілих і ");
}

// A whole part too long for 64 bits is said digit by digit rather than lost.
std::string whole_part_words(std::string_view digits) {
    if (const auto value = parse_u64(digits)) return whole_part_words(*value);
    return cat(integer_text_words(digits), " цілих і ");
}

// A hyphen glued to a Ukrainian word joins the word to a code or a season ("ВС-389/36",
// "ліга-2016/17"); it is no minus, and what follows it is no fraction to read.
bool hyphen_after_word(const MatchGroups& m) {
    const std::string_view before = m.text(1);
    return m.text(2) == "-" && !before.empty() &&
           is_cyrillic_letter(decode_utf8_at(before, 0).code);
}

std::string_view sign_words(std::string_view sign) {
    if (sign == "-" || sign == "−") return "мінус ";
    if (sign == "+") return "плюс ";
    return "";
}

std::optional<std::string> fraction_words_in_context(std::uint64_t numerator, std::uint64_t denominator,
                                                     std::string_view before, std::string_view after);
std::optional<std::string> mixed_words_in_context(std::uint64_t whole, std::uint64_t numerator,
                                                  std::uint64_t denominator, std::string_view before,
                                                  std::string_view after);

// A whole part and a character without a sign, in the case of the words around ("Додайте 1½
// склянки" -> "одну цілу і одну другу").
std::optional<std::string> mixed_character_in_context(const MatchGroups& m, const VulgarFraction& fraction) {
    const auto whole = parse_u64(trim_white_space_end(m.text(1)));
    if (!whole) return std::nullopt;
    return mixed_words_in_context(*whole, fraction.numerator, fraction.denominator, m.subject().substr(0, m.start(1)),
                                  m.subject().substr(m.end(0)));
}

std::string read_vulgar_fraction(std::string text, std::size_t row) {
    const VulgarFraction& fraction = VULGAR_FRACTIONS[row];
    const CharacterRules& rules = kCharacterRules[row];
    const std::string fraction_text = fraction_words(fraction.numerator, fraction.denominator);

    std::string out = replace_all(rules.whole_and_unit, std::move(text), [&](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(2));
        if (unit == nullptr) return std::string(m.text(0));
        if (const auto in_case = mixed_character_in_context(m, fraction)) {
            return cat(*in_case, " ", unit->decimal, sentence_stop(m, 2));
        }
        const auto [sign, whole] = split_minus(m.text(1));
        return cat(sign, whole_part_words(whole), fraction_text, " ", unit->decimal, sentence_stop(m, 2));
    });
    out = replace_all(rules.with_unit, std::move(out), [&](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(2));
        if (unit == nullptr) return std::string(m.text(0));
        const auto in_case = fraction_words_in_context(fraction.numerator, fraction.denominator,
                                                       m.subject().substr(0, m.end(1)), m.subject().substr(m.end(0)));
        return cat(m.text(1), in_case.value_or(fraction_text), " ", unit->decimal, sentence_stop(m, 2));
    });
    out = replace_all(rules.whole_part, std::move(out), [&](const MatchGroups& m) {
        if (auto in_case = mixed_character_in_context(m, fraction)) return std::move(*in_case);
        const auto [sign, whole] = split_minus(m.text(1));
        return cat(sign, whole_part_words(whole), fraction_text);
    });
    // Whatever is left is said on its own, set off by a space: "x½" -> "x одна друга".
    if (out.find(fraction.character) == std::string::npos) return out;
    std::string rest;
    const std::string spoken = cat(" ", fraction_text);
    for (std::size_t start = 0;;) {
        const std::size_t found = out.find(fraction.character, start);
        rest.append(out, start, found == std::string::npos ? std::string::npos : found - start);
        if (found == std::string::npos) break;
        // In the case of the words around: "Додайте ½ склянки" -> "одну другу", "по ¼" -> "по одній
        // четвертій".
        const std::size_t end = found + fraction.character.size();
        const auto in_case = fraction_words_in_context(fraction.numerator, fraction.denominator,
                                                       std::string_view(out).substr(0, found),
                                                       std::string_view(out).substr(end));
        if (in_case) {
            rest += cat(" ", *in_case);
        } else {
            rest += spoken;
        }
        start = end;
    }
    return rest;
}

namespace {

// A fraction in an oblique case: the numerator a feminine cardinal in that case, the denominator
// an ordinal that agrees with it, singular after a one ("однієї восьмої", "одній четвертій") and
// plural after any other ("трьох восьмих", "двома третіми"). Nothing for the dative plural, which
// the ordinal forms lack, nor for the nominative.
std::optional<std::string> fraction_words_in_case(std::uint64_t numerator, std::uint64_t denominator, Case c) {
    const bool one = plural_form(numerator) == PluralForm::one;
    const auto words = [&](GrammaticalCase numerator_case, OrdinalForm one_form, OrdinalForm plural_form) {
        NumberWords numerator_words = cardinal_words_case(numerator, CaseTag::nom, Gender::f);
        inflect_words(numerator_words, numerator_case);
        return cat(join_words(numerator_words), " ", ordinal_words(denominator, one ? one_form : plural_form));
    };
    switch (c) {
        case Case::genitive: return words(GrammaticalCase::genitive, OrdinalForm::gen_f, OrdinalForm::pl);
        case Case::instrumental:
            return words(GrammaticalCase::instrumental, OrdinalForm::ins_f, OrdinalForm::ins_pl);
        case Case::locative: return words(GrammaticalCase::prepositional, OrdinalForm::loc_f, OrdinalForm::loc_pl);
        case Case::dative:
            if (!one) return std::nullopt;
            return words(GrammaticalCase::dative, OrdinalForm::loc_f, OrdinalForm::loc_f);
        case Case::accusative:
            // "на одну четверту"; "на три четвертих" is the nominative.
            return accusative_cardinal(fraction_words(numerator, denominator));
        case Case::nominative: break;
    }
    return std::nullopt;
}

// The case of a fraction after the words before it: that of a number, else that of a quantity
// ("на 1/2 площі"), else the locative that a preposition of place asks of an ordinal ("у 1/4
// фіналу"). The noun after a fraction is a genitive whatever the sense of "з" before it, so it
// cannot tell "with" from "from": a fraction takes "from", as an ordinal does, unless a word of
// comparison asks for "with" ("з 1/8 фіналу", "порівняно з 1/2").
std::optional<Case> fraction_case(std::string_view before, std::string_view after, std::uint64_t numerator) {
    const WordsAround words(before, after);
    // "по" gives a count of one the dative ("по одній другій"), any other the accusative.
    if (plural_form(numerator) == PluralForm::one && short_last_word_lowercase(before, 8) == "по") {
        return Case::dative;
    }
    const auto governed = resolve_case(words, ContextReading::number);
    if (governed == Case::instrumental && resolve_case(words, ContextReading::ordinal) == Case::genitive) {
        return Case::genitive;
    }
    if (governed) return governed;
    if (const auto quantity = resolve_case(words, ContextReading::quantity)) return quantity;
    if (resolve_case(words, ContextReading::ordinal) == Case::locative) return Case::locative;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fraction_words_in_context(std::uint64_t numerator, std::uint64_t denominator,
                                                     std::string_view before, std::string_view after) {
    const auto governed = fraction_case(before, after, numerator);
    if (!governed) return std::nullopt;
    return fraction_words_in_case(numerator, denominator, *governed);
}

// A mixed number in the case the words around it ask, "ціла" agreeing with the whole part as a
// noun with its count: "Додайте 1 1/2 склянки" -> "одну цілу і одну другу", "до 2 1/3" -> "до
// двох цілих і однієї третьої", "між 1 1/2 і" -> "між однією цілою і однією другою". Nothing for
// the nominative, nor where the fraction has no form in the case (the dative plural).
std::optional<std::string> mixed_words_in_context(std::uint64_t whole, std::uint64_t numerator,
                                                  std::uint64_t denominator, std::string_view before,
                                                  std::string_view after) {
    const auto governed = fraction_case(before, after, whole);
    if (!governed) return std::nullopt;
    const auto fraction = fraction_words_in_case(numerator, denominator, *governed);
    if (!fraction) return std::nullopt;
    const bool one = plural_form(whole) == PluralForm::one;
    const auto oblique = [&](GrammaticalCase c, std::string_view one_ending, std::string_view plural_ending) {
        NumberWords words = cardinal_words_case(whole, CaseTag::nom, Gender::f);
        inflect_words(words, c);
        return cat(join_words(words), " ціл", one ? one_ending : plural_ending, " і ", *fraction);
    };
    switch (*governed) {
        case Case::accusative: return cat(accusative_cardinal(whole_part_words(whole)), *fraction);
        case Case::genitive:
            return cat(join_words(cardinal_words_case(whole, CaseTag::gen, Gender::f)), one ? " цілої і " : " цілих і ",
                       *fraction);
        case Case::dative: return oblique(GrammaticalCase::dative, "ій", "им");
        case Case::instrumental: return oblique(GrammaticalCase::instrumental, "ою", "ими");
        case Case::locative: return oblique(GrammaticalCase::prepositional, "ій", "их");
        case Case::nominative: break;
    }
    return std::nullopt;
}

// The fraction takes the case of the words before it, as a bare one does: "до 1/2 г" -> "до
// однієї другої грама", "по 1/2 г" -> "по одній другій грама".
std::string read_fraction_units(std::string text) {
    PrecedingText preceding;
    return replace_all(kFractionUnit, std::move(text), [&preceding](const MatchGroups& m) {
        const auto numerator = group_value(m, 3);
        const auto denominator = group_value(m, 4);
        const UnitForms* unit = find_unit(m.text(5));
        if (!numerator || !denominator || *denominator == 0 || unit == nullptr ||
            hyphen_after_word(m)) {
            return std::string(m.text(0));
        }
        std::string words;
        if (m.text(2).empty()) {
            if (const auto governed = fraction_case(preceding.before(m, 2), m.subject().substr(m.end(0)), *numerator)) {
                if (auto in_case = fraction_words_in_case(*numerator, *denominator, *governed)) words = std::move(*in_case);
            }
        }
        if (words.empty()) words = cat(sign_words(m.text(2)), fraction_words(*numerator, *denominator));
        return cat(m.text(1), words, " ", unit->decimal, sentence_stop(m, 5));
    });
}

// Said as one value, like a decimal: "одна ціла і одна друга кілограма", in the case of the words
// around it ("Додайте 1 1/2 кг" -> "одну цілу і одну другу кілограма").
std::string read_mixed_fraction_units(std::string text) {
    return replace_all(kMixedFractionUnit, std::move(text), [](const MatchGroups& m) {
        const auto [whole, numerator, denominator] = parse_mixed_fraction(m, 3, 4, 5);
        const UnitForms* unit = find_unit(m.text(6));
        if (!whole || !numerator || !denominator || *denominator == 0 || unit == nullptr ||
            hyphen_after_word(m)) {
            return std::string(m.text(0));
        }
        std::optional<std::string> words;
        if (m.text(2).empty()) {
            words = mixed_words_in_context(*whole, *numerator, *denominator, m.subject().substr(0, m.start(2)),
                                           m.subject().substr(m.end(0)));
        }
        if (!words) {
            words = cat(sign_words(m.text(2)), whole_part_words(*whole), fraction_words(*numerator, *denominator));
        }
        return cat(m.text(1), *words, " ", unit->decimal, sentence_stop(m, 6));
    });
}

// Without a unit the whole part is said bare in the nominative, "дві і три четвертих", and with
// "ціла" in any other case ("Перетворіть 1 2/3" -> "одну цілу і дві третіх").
std::string read_mixed_fractions(std::string text) {
    return replace_all(MIXED_FRACTION_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto [whole, numerator, denominator] = parse_mixed_fraction(m, 3, 4, 5);
        if (!whole || !numerator || !denominator || *denominator == 0 || hyphen_after_word(m)) {
            return std::string(m.text(0));
        }
        if (m.text(2).empty()) {
            if (auto words = mixed_words_in_context(*whole, *numerator, *denominator, m.subject().substr(0, m.start(2)),
                                                    m.subject().substr(m.end(0)))) {
                return cat(m.text(1), *words);
            }
        }
        return cat(m.text(1), sign_words(m.text(2)), cardinal_gender(*whole, Gender::f), " і ",
                   fraction_words(*numerator, *denominator));
    });
}

// After a word that governs a case the fraction takes it: "до 1/4 площі" -> "до однієї
// четвертої площі", "з 1/8 фіналу" -> "з однієї восьмої фіналу".
std::string read_fractions(std::string text) {
    return replace_all(FRACTION_PATTERN, std::move(text), [](const MatchGroups& m) {
        // The whole text before: an earlier member of a list is still in digits ("між 1/2 і 3/4").
        const std::string_view before = m.subject().substr(0, m.start(2));
        const auto numerator = group_value(m, 3);
        const auto denominator = group_value(m, 4);
        if (!numerator || !denominator || *denominator == 0 || hyphen_after_word(m)) {
            return std::string(m.text(0));
        }
        std::optional<NounAfterFraction> noun;
        if (m.has(kFractionNoun)) noun = noun_after_fraction(m.text(kFractionNoun), true);
        std::optional<Case> governed;
        if (m.text(2).empty()) {
            governed = noun && noun->amount_case ? noun->amount_case
                                                 : fraction_case(before, m.subject().substr(m.end(4)), *numerator);
        }
        if (noun && governed && noun->singular_in(*governed)) noun.reset();
        const std::string tail = !m.has(kFractionNoun) ? std::string()
                                 : cat(m.text(kFractionSpace), noun ? noun->genitive_singular : m.text(kFractionNoun));
        if (m.text(2).empty()) {
            if (governed) {
                if (auto words = fraction_words_in_case(*numerator, *denominator, *governed)) {
                    return cat(m.text(1), *words, tail);
                }
            }
        }
        return cat(m.text(1), sign_words(m.text(2)), fraction_words(*numerator, *denominator), tail);
    });
}

// Which characters of the table the text holds, in one scan: each is ½ ¼ ¾ (C2 BC to C2 BE) or
// one of U+2150 to U+215E (E2 85 90 to E2 85 9E), and only there is the table compared.
std::array<bool, VULGAR_FRACTIONS.size()> fraction_characters_present(std::string_view text) {
    std::array<bool, VULGAR_FRACTIONS.size()> present{};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (!((lead == 0xC2 && next >= 0xBC && next <= 0xBE) || (lead == 0xE2 && next == 0x85))) continue;
        for (std::size_t row = 0; row < VULGAR_FRACTIONS.size(); ++row) {
            const std::string_view character = VULGAR_FRACTIONS[row].character;
            if (text.substr(i, character.size()) == character) present[row] = true;
        }
    }
    return present;
}

}  // namespace

std::array<std::optional<std::uint64_t>, 3> parse_mixed_fraction(const MatchGroups& m,
                                                                 std::size_t first,
                                                                 std::size_t second,
                                                                 std::size_t third) {
    return {group_value(m, first), group_value(m, second), group_value(m, third)};
}

std::string expand_fractions(std::string text) {
    std::string out = std::move(text);
    // Each character is read completely before the next row of the table is looked at. A reading
    // writes words only, so the characters present are known from one scan of the text as it came.
    const std::array<bool, VULGAR_FRACTIONS.size()> present = fraction_characters_present(out);
    for (std::size_t row = 0; row < VULGAR_FRACTIONS.size(); ++row) {
        if (!present[row]) continue;
        out = read_vulgar_fraction(std::move(out), row);
    }
    out = read_mixed_fraction_units(std::move(out));
    out = read_fraction_units(std::move(out));
    out = read_mixed_fractions(std::move(out));
    return read_fractions(std::move(out));
}

}  // namespace kelpir
