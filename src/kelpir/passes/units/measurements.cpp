// Measurements: a number followed by a unit of the unit table, and a value with a tolerance;
// the step that runs them with the compound units of compound_units.cpp.
//
//   "20 ± 0,5 мм" -> "двадцять плюс мінус нуль цілих і п'ять десятих міліметра"
//   "5 км"        -> "п'ять кілометрів"
//
// Unit keys are matched exactly as written: "мВ" and "МВ" are different units.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/readings/locative_amounts.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

// A number as the temperature rules write it: any sign, the minus and the dashes included,
// and a decimal part that may stand alone (",5").
constexpr std::string_view TEMPERATURE_NUMBER = SIGNED_DECIMAL_NUMBER;

std::string build_unit_power_pattern() { return cat("(?:", UNIT_ALTERNATION(), ")(?:²|³|2|3)?"); }

// "20 ± 0,5 мм": the unit is said once, after the tolerance.
const LazyPattern kMeasurementTolerance{[] {
    return cat(R"((^|[^\d.,])()", TEMPERATURE_NUMBER, R"()\s*±\s*()", TEMPERATURE_NUMBER,
               R"()\s*()", UNIT_ALTERNATION(), ")", NO_LETTER_AHEAD);
}};

// "(5,0 ± 0,2) ммоль/л", "(12) мм": a unit after a bracket that holds a number or a value with
// its tolerance agrees with the bracket's last number. After a lone number a one-letter unit
// is too often something else ("(1) с. 25" is a page).
const LazyPattern kBracketedQuantity{[] {
    return cat(R"(\(\s*()", TEMPERATURE_NUMBER, R"()(?:\s*±\s*()", TEMPERATURE_NUMBER, R"())?\s*\)\s*()",
               UNIT_ALTERNATION(), R"()(\.?))", NO_LETTER_AHEAD);
}};

// A unit after a scale noun that the scale or range readings wrote: "тридцять вісім мільйонів
// км2", "вісімдесят мільярдів т". No digit may follow the unit, which a power mark would then
// not end. Groups: 1 the left boundary, 2 the scale noun, 3 the unit, 4 its full stop.
const LazyPattern kScaleNounUnit{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'])(тисяч(?:а|і|у|ею|ам|ами|ах)?|(?:мільйон|мільярд|трильйон))",
               R"((?:а|и|ів|у|ом|ам|ами|ах|і)?)\s+()", UNIT_ALTERNATION(),
               R"()(\.?)(?![A-Za-zА-Яа-яЄєІіЇїҐґ\d]))");
}};

// A number never starts right after a digit, a separator or a sign: "1.5 м" is one number.
const LazyPattern MEASUREMENT_PATTERN{[] {
    return cat(R"((^|[^\d.,+\-])([+\-]?\d+(?:[.,]\d+)?)\s*()", UNIT_ALTERNATION(), R"()(\.?))",
               NO_LETTER_AHEAD);
}};

// A K written right after the digits is a thousand or a resolution ("4K-відео", "8K"), not
// kelvins: only "300 K", with a space, reads as a temperature unit.
bool glued_kelvin(const MatchGroups& m, std::size_t number, std::size_t unit) {
    const std::string_view written = m.text(unit);
    return (written == "K" || written == "К") && m.start(unit) == m.end(number);
}

// A unit glued to its number inside a code is a letter of the code, not a quantity's: a Latin one
// after a Latin letter glued to the number that starts a token ("k8s", "R410A"; not the "x" of a
// product, "10x20mm", nor a Cyrillic unit, "d10мм"), and one before digits that end the token
// ("H3N2", "Leopard 2A6") but a power's ("5м2"); "5V4A" is a charger's volts and amperes. A
// spaced unit letter is a code's when codes stand on both sides of it ("A007 A12345").
const LazyPattern kLetter{R"(^[A-Za-zА-Яа-яЄєІіЇїҐґ]$)"};

bool inside_code(const MatchGroups& m, std::size_t number, std::size_t unit) {
    const std::string_view lead = m.text(1);
    const std::string_view subject = m.subject();
    if (m.start(unit) != m.end(number)) {
        // "A007 A12345", "5 A12": a Latin unit glued to the digits after it starts a code, and so
        // does any unit between two codes; only a power follows a unit of length ("5 м2", "5 m3").
        const std::string_view after = subject.substr(m.end(0));
        const std::size_t digits = leading_run_end(after, 0, is_ascii_digit);
        const std::string_view written = m.text(unit);
        const bool latin = std::all_of(written.begin(), written.end(), [](char c) { return is_ascii_letter(c); });
        const bool power = digits == 1 && (after.front() == '2' || after.front() == '3') &&
                           !(latin && is_ascii_capital(written.front()));
        return digits > 0 && !power && (latin || matches_anywhere(kLetter, lead));
    }
    const bool latin_lead = lead.size() == 1 && is_ascii_letter(lead[0]) &&
                            (m.start(1) == 0 || !is_ascii_digit(subject[m.start(1) - 1]));
    const std::string_view written = m.text(unit);
    if (latin_lead && std::all_of(written.begin(), written.end(), [](char c) { return is_ascii_letter(c); })) return true;
    const std::string_view rest = subject.substr(m.end(0));
    const std::size_t digits = leading_run_end(rest, 0, is_ascii_digit);
    if (digits == 0) return false;
    if (matches_anywhere(kLetter, lead)) return true;
    const bool power = digits == 1 && (rest.front() == '2' || rest.front() == '3');
    return !power && (digits == rest.size() || !is_ascii_letter(rest[digits]));
}

// After a counted scale noun the unit is a genitive plural, whatever the case of the noun:
// "мільйонів км2" -> "мільйонів квадратних кілометрів", "тисячі га" -> "тисячі гектарів". The
// unit's full stop is written back only where it also ends the sentence, as after a number.
std::string read_scale_noun_units(std::string text) {
    return replace_all(kScaleNounUnit, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(3));
        if (unit == nullptr) return std::string(m.text(0));
        // The stop of a key that ends with one ("тисяч у.о.") counts as well.
        return cat(m.text(1), m.text(2), " ", unit->many, sentence_stop(m));
    });
}

std::string read_bracketed_quantities(std::string text) {
    return replace_all(kBracketedQuantity, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(3));
        if (unit == nullptr) return std::string(m.text(0));
        const Gender gender = unit->gender == Gender::f ? Gender::f : Gender::m;
        const auto value = read_number(m.text(1), CaseTag::nom, gender);
        const bool tolerance = m.has(2);
        const std::string_view key = m.text(3);
        const bool one_letter = utf8_sequence_length(static_cast<unsigned char>(key.front())) == key.size();
        if (!tolerance && one_letter) return std::string(m.text(0));
        const auto deviation = tolerance ? read_number(m.text(2), CaseTag::nom, gender) : value;
        const std::string noun = unit_form_for_number(tolerance ? m.text(2) : m.text(1), m.text(3));
        if (!value || !deviation || noun.empty()) return std::string(m.text(0));
        return cat("(", *value, tolerance ? cat(" плюс мінус ", *deviation) : "", ")", noun, sentence_stop(m));
    });
}

std::string read_measurement_tolerances(std::string text) {
    return replace_all(kMeasurementTolerance, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(4));
        if (unit == nullptr || glued_kelvin(m, 3, 4)) return std::string(m.text(0));
        const Gender gender = unit->gender == Gender::f ? Gender::f : Gender::m;
        const auto value = read_number(m.text(2), CaseTag::nom, gender);
        if (!value) return std::string(m.text(0));
        return cat(m.text(1), *value, " плюс мінус ", read_quantity(m.text(3), *unit));
    });
}

// The prepositions after which a quantity is in the accusative ("на одну тонну", "за одну
// цілу і п'ять десятих кілометра"), and those after which it is in the genitive.
bool governs_accusative(std::string_view word) {
    return governed_case(word, ContextReading::quantity) == Case::accusative;
}

// The words after which the normalizer reads a number in the genitive ("до", "нижче", "проти").
// `word_before` is the word in front of it, which may change its sense: "швидкість обертання" names
// a measure, whose value follows.
bool governs_genitive(std::string_view word, std::string_view word_before = {}) {
    return governed_case(word, ContextReading::number, word_before) == Case::genitive;
}

// The genitive singular of a unit is its decimal form: "двох цілих і п'яти десятих метра",
// "двадцяти одного кілограма", "п'яти кілограмів".
std::optional<std::string> genitive_quantity(std::string_view number, const UnitForms& unit) {
    const auto words = read_number(number, CaseTag::gen, unit.gender);
    if (!words) return std::nullopt;
    if (has_decimal_separator(number)) return cat(*words, " ", unit.decimal);
    std::string_view digits = number;
    if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
    const auto value = parse_u64(digits);
    if (!value) return std::nullopt;
    return cat(*words, " ", plural_form(*value) == PluralForm::one ? unit.decimal : unit.many);
}

// A full stop after the unit is the unit's own; it is written back only where it also ends
// the sentence: "5 км. за містом" -> "п'ять кілометрів за містом". The case question reads the
// whole text before, where an earlier member of a list is still in digits ("купити 2 батони та
// 1,5 кг").
std::string read_measurements(std::string text) {
    return replace_all(MEASUREMENT_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(2));
        const UnitForms* unit = find_unit(m.text(3));
        if (unit == nullptr || glued_kelvin(m, 2, 3) || inside_code(m, 2, 3)) {
            return std::string(m.text(0));
        }
        const auto quantity =
            quantity_in_context(m.text(2), *unit, before, m.subject().substr(m.end(0)));
        return cat(m.text(1), quantity.value_or(read_quantity(m.text(2), *unit)),
                   sentence_stop(m));
    });
}

}  // namespace

// The quantity in the case the words before it ask for, or nothing for the nominative. After
// "понад", "на", "за", "через" and "на суму" it is in the accusative ("понад тисячу квадратних
// метрів", "на одну тонну"); after a genitive preposition, simple or compound, in the genitive
// ("до п'яти цілих і дев'яти десятих метра", "у межах п'яти кілометрів"); after "при", "о",
// "об" and a part-of "у", "в" in the locative ("при сімдесяти кілометрах на годину"). The hours
// after "о", "у", "в" are a time of day, not an amount.
namespace {

// The quantity in the accusative: a feminine one takes "одну", and a unit of two words agrees
// with it whole ("одну чайну ложку").
std::string accusative_quantity(std::string_view number, const UnitForms& unit) {
    std::string words = accusative_cardinal(read_quantity(number, unit));
    const std::size_t space = unit.one.find(' ');
    if (unit.gender != Gender::f || space == std::string_view::npos || !words.ends_with(unit.one.substr(space))) {
        return words;
    }
    words.resize(words.size() - (unit.one.size() - space));
    return cat(words, accusative_cardinal(cat("одна", unit.one.substr(space))).substr(std::string_view("одну").size()));
}

// The dative singular of a unit noun, in -у or -ю where the lexicon knows it beside -ові, -еві:
// "центнеру", "літру".
std::string unit_dative_singular(std::string_view lemma) {
    std::string noun = inflect_noun(lemma, WordNumber::singular, Case::dative);
    constexpr std::pair<std::string_view, std::string_view> kShortEndings[] = {{"ові", "у"}, {"еві", "ю"}, {"єві", "ю"}};
    for (const auto& [long_ending, short_ending] : kShortEndings) {
        if (!noun.ends_with(long_ending)) continue;
        const std::string shorter = cat(std::string_view(noun).substr(0, noun.size() - long_ending.size()), short_ending);
        for (const WordAnalysis& form : analyses(shorter)) {
            if (form.lemma == lemma && form.number == WordNumber::singular && form.grammatical_case == Case::dative) {
                return shorter;
            }
        }
    }
    return noun;
}

}  // namespace

// A whole quantity in the dative or the instrumental: "по одному центнеру", "завдяки п'яти
// кілограмам", "обмежується п'ятьма хвилинами". The unit's form comes from the lexicon; a unit of
// two words, or one the lexicon does not know, is left to the other readings.
std::optional<std::string> oblique_quantity(std::string_view number, const UnitForms& unit, Case c) {
    // A fraction keeps the unit in the genitive singular: "над однією цілою і п'ятьма десятими метра".
    if (has_decimal_separator(number)) {
        auto words = read_number_in_case(number, c, Gender::f);
        if (!words) return std::nullopt;
        return cat(*words, " ", unit.decimal);
    }
    const auto value = parse_u64(number);
    if (!value) return std::nullopt;
    // A zero counts in the genitive plural in every case: "над нулем градусів", "нулю метрів".
    if (*value == 0) {
        auto words = read_number_in_case(number, c, unit.gender);
        if (!words) return std::nullopt;
        return cat(*words, " ", unit.many);
    }
    if (unit.one.find(' ') != std::string_view::npos) return std::nullopt;
    const bool singular = plural_form(*value) == PluralForm::one;
    const std::string noun = singular && c == Case::dative ? unit_dative_singular(unit.one)
                                                           : inflect_noun(unit.one, singular ? WordNumber::singular : WordNumber::plural, c);
    if (noun.empty()) return std::nullopt;
    return cat(*read_number_in_case(number, c, unit.gender), " ", noun);
}

std::optional<std::string> quantity_in_context(std::string_view number, const UnitForms& unit,
                                               std::string_view before, std::string_view after) {
    before = near_end(before);
    const std::string preposition = last_word_lowercase(before);
    // "по" with 1, 21 ... and the words of the dative: "по 1 ц" -> "по одному центнеру".
    if (const auto value = parse_u64(number);
        value && governed_case(preposition, ContextReading::number, {}, *value) == Case::dative) {
        if (auto quantity = oblique_quantity(number, unit, Case::dative)) return quantity;
    }
    // The words before first: a row of two words wins over its last ("з понад 5 км").
    if (const auto governed = resolve_case(before, after, ContextReading::quantity)) {
        if (*governed == Case::genitive) return genitive_quantity(number, unit);
        if (*governed == Case::accusative) return accusative_quantity(number, unit);
        if (*governed == Case::instrumental || *governed == Case::dative) {
            if (auto quantity = oblique_quantity(number, unit, *governed)) return quantity;
        }
    }
    if (governs_accusative(preposition)) return accusative_quantity(number, unit);
    if (governs_genitive(preposition, last_word_lowercase(before.substr(0, last_word_span(before).first)))) {
        return genitive_quantity(number, unit);
    }
    if (unit.one != "година" && governs_locative_amount(before, after)) {
        return locative_amount(number, unit.few, unit.many, unit.decimal, unit.gender);
    }
    return std::nullopt;
}

constinit const Lazy<std::string> UNIT_POWER_PATTERN{build_unit_power_pattern};

std::array<const UnitForms*, 3> lookup_three_units(const MatchGroups& m, std::size_t first,
                                                   std::size_t second, std::size_t third) {
    return {find_unit(m.text(first)), find_unit(m.text(second)), find_unit(m.text(third))};
}

std::string expand_measurement_units(std::string text) {
    // The tolerance and compound rules need their signs; most texts hold none of them.
    std::string out = std::move(text);
    if (contains_text(out, "±")) out = read_measurement_tolerances(std::move(out));
    if (contains_text(out, ")")) out = read_bracketed_quantities(std::move(out));
    const bool product = has_product_after_digit(out);
    if (product) out = read_sizes(std::move(out));
    const bool slash = contains_text(out, "/");
    if (slash && contains_text(out, "(")) out = read_units_per_product(std::move(out));
    if (slash) out = read_units_per_quantity(std::move(out));
    if (slash) out = read_numbers_per_time(std::move(out));
    if (slash || contains_any_text(out, {"·", "∙", "*"})) out = read_compound_units(std::move(out));
    if (slash && contains_any_text(out, {"грн", "коп", "гривн", "гривен", "долар", "дол.", "євро", "$", "€", "₴", "zł",
                                         "злот"})) {
        out = read_currency_per_currency(std::move(out));
        out = read_currency_per_unit(std::move(out));
    }
    if (slash) out = read_nouns_per_unit(std::move(out));
    if (contains_any_text(out, {"тисяч", "міль", "трильйон"})) {  // мільйон, мільярд
        if (slash) out = read_scale_noun_compounds(std::move(out));
        out = read_scale_noun_units(std::move(out));
    }
    out = read_measurements(std::move(out));
    if (contains_any_text(out, {"′", "″"})) out = read_primes(std::move(out));
    if (has_quote_after_digit(out)) out = read_quote_inches(std::move(out));
    if (product) out = read_bare_sizes(std::move(out));
    // A bracket closes the factor before a dot sign too: "(12 : 3) · 2".
    if (product || contains_any_text(out, {")·", ") ·", ")∙", ") ∙", ")⋅", ") ⋅"})) out = read_dot_products(std::move(out));
    if (contains_any_text(out, {"кв.", "куб."})) {
        out = read_bare_area_volume_units(std::move(out));
        out = read_cubic_noun_phrases(std::move(out));
    }
    return out;
}

}  // namespace kelpir
