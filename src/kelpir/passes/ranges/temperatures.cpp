// Temperature ranges: two numbers with a temperature unit after the second or after each; the
// noun agrees with the second number and the scale is named once.
//
//   "2-3°C" (compact) -> "два–три градуси Цельсія"; "від 5°C до 41°F" -> "від п'яти градусів
//   Цельсія до сорока одного градуса Фаренгейта"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/readings/locative_amounts.h"
#include "kelpir/readers.h"
#include "kelpir/temperature_scales.h"

namespace kelpir::ranges {
namespace {

std::string temperature_mark() { return noun_mark(*TEMPERATURE_UNIT_PATTERN); }
std::string temperature_end_guard() {
    return cat(RANGE_RIGHT_GUARD, RANGE_LETTER_GUARD);
}

// "від ... до ..." with a degree sign after each number: "від 5°C до 41°F".
const LazyPattern kFromToBoth{[] { return range_from_to_both(temperature_mark(), temperature_end_guard()); }};
// A degree sign after each number, joined by a dash: "5°C-10°C".
const LazyPattern kDashBoth{[] { return range_dash_both(temperature_mark(), temperature_end_guard()); }};
// "від ... до ..." with one degree sign after the second number: "від 5 до 10 °C".
const LazyPattern kFromTo{[] { return range_from_to(temperature_mark(), temperature_end_guard()); }};
// Two numbers joined by a dash, one degree sign after the second: "5-10°C".
const LazyPattern kDash{[] { return range_dash(temperature_mark(), temperature_end_guard()); }};

// A bare small c or с after a range counts seconds ("за 5-10 с"), not degrees.
std::optional<TemperatureScale> range_scale(std::string_view unit) {
    if (unit == "c" || unit == "с") return std::nullopt;
    return classify_temperature_scale(unit);
}

std::string_view scale_noun(const TemperatureScale& scale, PluralForm form) {
    return agreeing_form(form, scale.one, scale.few, scale.many, scale.decimal);
}

std::string with_scale_name(std::string_view words, const TemperatureScale& scale) {
    if (scale.scale_name.empty()) return std::string(words);
    return cat(words, " ", scale.scale_name);
}

std::optional<std::string> read_temperature_range(const RangeContext& c, std::size_t second,
                                                  std::size_t unit, bool from_source) {
    const auto scale = range_scale(c.group(unit));
    if (!scale) return std::nullopt;
    const PrepositionCode code = noun_case_code(context_preposition(c, from_source));
    if (code == PrepositionCode::locative) {
        // "при 30-35 °C": both ends and the noun in the locative.
        const auto first = read_endpoint(c.group(2), CaseTag::prep, Gender::m, code);
        const auto last = locative_amount(c.group(second), scale->few, scale->many, scale->decimal, Gender::m);
        if (!first || !last) return std::nullopt;
        return cat(c.left(), with_scale_name(cat(*first, "–", *last), *scale));
    }
    const CaseTag tag = endpoint_case(c.style, code, from_source);
    const auto ends = read_endpoints(c.group(2), c.group(second), tag, Gender::m, code);
    if (!ends) return std::nullopt;
    const std::string joined = join_with_code(c.style, code, ends->first, ends->second, from_source);
    const std::string_view noun = scale_noun(*scale, noun_form_after(c.group(second), tag));
    return cat(c.left(), with_scale_name(cat(joined, " ", noun), *scale));
}

std::optional<std::string> read_temperature_endpoint(std::string_view number,
                                                     const TemperatureScale& scale, bool genitive) {
    if (!genitive) return read_temperature(number, scale, CaseTag::nom);
    const auto words = read_number(number, CaseTag::gen, Gender::m);
    if (!words) return std::nullopt;
    return with_scale_name(cat(*words, " ", temperature_genitive_form(number, scale)), scale);
}

// Same scale: read as one range with the second unit; different scales: each end with its own.
std::optional<std::string> read_two_unit_range(const RangeContext& c, bool from_source) {
    const auto first_scale = range_scale(c.group(3));
    const auto second_scale = range_scale(c.group(5));
    if (!first_scale || !second_scale) return std::nullopt;
    if (first_scale->kind == second_scale->kind) return read_temperature_range(c, 4, 5, from_source);
    const PrepositionCode code = noun_case_code(context_preposition(c, from_source));
    const bool genitive = endpoint_case(c.style, code, from_source) == CaseTag::gen;
    const auto first = read_temperature_endpoint(c.group(2), *first_scale, genitive);
    const auto second = read_temperature_endpoint(c.group(4), *second_scale, genitive);
    if (!first || !second) return std::nullopt;
    return cat(c.left(), join_with_code(c.style, code, *first, *second, from_source));
}

}  // namespace

std::string read_temperature_ranges(std::string out, RangeStyle style) {
    if (has_from_word(out)) {
        out = replace_ranges(kFromToBoth, std::move(out), style,
                             [](const RangeContext& c) { return read_two_unit_range(c, true); });
    }
    out = replace_ranges(kDashBoth, std::move(out), style,
                         [](const RangeContext& c) { return read_two_unit_range(c, false); });
    if (has_from_word(out)) {
        out = replace_ranges(kFromTo, std::move(out), style,
                             [](const RangeContext& c) { return read_temperature_range(c, 3, 4, true); });
    }
    return replace_ranges(kDash, out, style,
                          [](const RangeContext& c) { return read_temperature_range(c, 3, 4, false); });
}

}  // namespace kelpir::ranges
