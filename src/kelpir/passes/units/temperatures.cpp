// Temperatures: "до 40 °C" -> "до сорока градусів Цельсія", "36,6 ± 0,2 °C" with the unit said
// once, "при 20 °C" -> "при двадцяти градусах Цельсія"; and the pass that runs them together
// with the angles and the medical readings written next to them (medical_readings.cpp).
//
// Dosages and pressures run first, so their slashes never reach the temperature rules; the
// tolerance rule runs before the others so that "36,6 ± 0,2 °C" stays one reading, and the
// prepositional rule before the plain one so that a preposition puts the number in the genitive.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/readings/locative_amounts.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/temperature_scales.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// An optional sign (plus, hyphen-minus, minus sign, en dash, em dash), then digits with an
// optional decimal part, or a decimal part alone.
constexpr std::string_view TEMPERATURE_NUMBER = SIGNED_DECIMAL_NUMBER;
// The start, a space or an opening or separating mark, or a dash with a space after it.
// A "±" in front leaves the temperature after it to be read ("±2 °C").
constexpr std::string_view TEMPERATURE_LEFT = R"((^|[\s(\[{:;,.!?=±]|(?:[-–—]\s+)))";
// The unit must not be the start of a longer word.
constexpr std::string_view TEMPERATURE_RIGHT = NO_LETTER_AHEAD;

const LazyPattern kTemperatureTolerance{[] {
    return cat(TEMPERATURE_LEFT, "(", TEMPERATURE_NUMBER, R"()\s*±\s*()", TEMPERATURE_NUMBER,
               R"()\s*()", *TEMPERATURE_UNIT_PATTERN, ")", TEMPERATURE_RIGHT);
}};

const LazyPattern kPrepositionalTemperature{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-])()", governing_words_pattern(ContextReading::number, Case::genitive),
               R"()\s+()",
               TEMPERATURE_NUMBER, R"()\s*()", *TEMPERATURE_UNIT_PATTERN, ")", TEMPERATURE_RIGHT);
}};

// A number with the first character of a temperature unit after it: what the prepositional and
// the plain temperature rules need, looked for once before either scans the text.
const LazyPattern kUnitAfterNumber{
    R"(\d\s*(?:°|℃|℉|\x{212A}|K|К|[кК]ельвін|КЕЛЬВІН|[гГ]рад|ГРАД|C|c|С|с|F|f))"};

const LazyPattern kPlainTemperature{[] {
    return cat(TEMPERATURE_LEFT, "(", TEMPERATURE_NUMBER, R"()\s*()", *TEMPERATURE_UNIT_PATTERN,
               ")", TEMPERATURE_RIGHT);
}};

// The scale of a matched unit, or none when the unit is a letter that more often means
// something else: a bare small с or c is seconds or a century ("за 4,2 с"), a K glued to the
// digits is a thousand or a resolution ("4K-відео"), and a unit with a digit right after it is
// part of a designation ("2С19"). The degree sign and the Kelvin sign are never doubted.
std::optional<TemperatureScale> matched_scale(const MatchGroups& m, std::size_t number,
                                              std::size_t unit) {
    const std::string_view written = m.text(unit);
    if (written == "c" || written == "с") return std::nullopt;
    if ((written == "K" || written == "К") && m.start(unit) == m.end(number)) return std::nullopt;
    const std::string_view after = m.subject().substr(m.end(0));
    if (!after.empty() && after.front() >= '0' && after.front() <= '9') return std::nullopt;
    return classify_temperature_scale(written);
}

// A temperature in the instrumental or the dative: "над нулем градусів Цельсія", "між двома і
// вісьмома градусами Цельсія", "завдяки п'яти кельвінам".
std::optional<std::string> oblique_temperature(std::string_view number, const TemperatureScale& scale, Case c) {
    const auto [sign, digits] = split_minus(number);
    const UnitForms degrees{"", scale.one, scale.few, scale.many, scale.decimal, Gender::m};
    const auto words = oblique_quantity(digits, degrees, c);
    if (!words) return words;
    if (scale.scale_name.empty()) return cat(sign, *words);
    return cat(sign, *words, " ", scale.scale_name);
}

}  // namespace

// "36,6 ± 0,2 °C" -> "тридцять шість цілих і шість десятих плюс мінус нуль цілих і дві десятих
// градуса Цельсія": the unit is said once, after the tolerance.
std::string read_temperature_tolerances(std::string text) {
    return replace_all(kTemperatureTolerance, std::move(text), [](const MatchGroups& m) {
        const auto scale = matched_scale(m, 3, 4);
        if (!scale) return std::string(m.text(0));
        const auto value = read_number(m.text(2), CaseTag::nom, Gender::m);
        const auto tolerance = read_temperature(m.text(3), *scale, CaseTag::nom);
        if (!value || !tolerance) return std::string(m.text(0));
        return cat(m.text(1), *value, " плюс мінус ", *tolerance);
    });
}

std::string read_prepositional_temperatures(std::string text) {
    return replace_all(kPrepositionalTemperature, std::move(text), [](const MatchGroups& m) {
        const auto scale = matched_scale(m, 3, 4);
        if (!scale) return std::string(m.text(0));
        const auto words = read_temperature(m.text(3), *scale, CaseTag::gen);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", *words);
    });
}

// A temperature in the locative: "при двадцяти градусах Цельсія", "при трьохстах кельвінах",
// "при −5 °C" при мінус п'яти градусах Цельсія.
std::optional<std::string> locative_temperature(std::string_view number, const TemperatureScale& scale) {
    const auto [sign, digits] = split_minus(number);
    const auto words = locative_amount(digits, scale.few, scale.many, scale.decimal, Gender::m);
    if (!words) return words;
    if (scale.scale_name.empty()) return cat(sign, *words);
    return cat(sign, *words, " ", scale.scale_name);
}

// After "на", "за", "понад", "через" and "на суму" the temperature is in the accusative, which
// differs only in a feminine "одна": "на одну цілу і п'ять десятих градуса Цельсія". After a
// compound preposition of the genitive ("на рівні") it is in the genitive, after "при", "о",
// "об" and a part-of "у", "в" in the locative, after "над", "перед", "між" in the instrumental.
std::string read_plain_temperatures(std::string text) {
    PrecedingText preceding;
    return replace_all(kPlainTemperature, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m, 2);
        const auto scale = matched_scale(m, 2, 3);
        if (!scale) return std::string(m.text(0));
        const std::string_view after = m.subject().substr(m.end(0));
        const auto governed = resolve_case(before, after, ContextReading::quantity);
        if (governed == Case::genitive) {
            if (const auto words = read_temperature(m.text(2), *scale, CaseTag::gen)) {
                return cat(m.text(1), *words);
            }
        }
        if ((!governed || *governed == Case::locative) && governs_locative_amount(before, after)) {
            if (const auto words = locative_temperature(m.text(2), *scale)) return cat(m.text(1), *words);
        }
        if (governed == Case::instrumental || governed == Case::dative) {
            if (const auto words = oblique_temperature(m.text(2), *scale, *governed)) return cat(m.text(1), *words);
        }
        const auto words = read_temperature(m.text(2), *scale, CaseTag::nom);
        if (!words) return std::string(m.text(0));
        if (governed == Case::accusative) return cat(m.text(1), accusative_cardinal(*words));
        return cat(m.text(1), *words);
    });
}

std::string expand_temperatures(std::string text) {
    // The rules whose patterns need a sign or a word run only where the text holds it.
    std::string out = std::move(text);
    // An angle's degrees before the temperature rules, which would read them without minutes.
    if (contains_text(out, "°")) out = read_angles(std::move(out));
    if (contains_text(out, "/")) {
        out = read_dosages(std::move(out));
        if (contains_any_text(out, {"иск", "АТ"})) out = read_named_blood_pressure(std::move(out));
        if (contains_text(out, "мм")) out = read_blood_pressure(std::move(out));
    }
    if (contains_text(out, "±")) out = read_temperature_tolerances(std::move(out));
    if (matches_anywhere(kUnitAfterNumber, out)) {
        out = read_prepositional_temperatures(std::move(out));
        out = read_plain_temperatures(std::move(out));
    }
    if (contains_any_text(out, {"р.", "р/", "раз"})) out = read_intake_frequencies(std::move(out));
    if (contains_text(out, "№")) out = read_numero_signs(std::move(out));
    return out;
}

}  // namespace kelpir
