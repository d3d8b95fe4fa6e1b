// Measurement-unit ranges: "5 км - 10 км", "від 5 км до 10 км", "від 5 до 10 км", "від 5-10 км",
// "5-10 км". The unit's gender sets the ends' and its form agrees with the second number.
//
//   "на 2-3 км" -> "на два–три кілометри"; "1,5-2,5 км" (compact) -> "одна ціла і п'ять
//   десятих–дві цілих і п'ять десятих кілометра"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/readings/locative_amounts.h"

namespace kelpir::ranges {
namespace {

// The unit's own full stop ("км.") goes with the match; the reading gives it back where it also
// ends the sentence.
constexpr std::string_view UNIT_STOP = R"(\.?)";

std::string unit_mark() { return noun_mark(*UNIT_ALTERNATION); }
std::string unit_range_tail() { return cat(UNIT_STOP, RANGE_LETTER_GUARD); }

// A unit after each number, joined by a dash: "5 км - 10 км".
const LazyPattern kUnitDashBoth{[] { return range_dash_both(unit_mark(), unit_range_tail()); }};
// "від ... до ..." with a unit after each number: "від 5 км до 10 км".
const LazyPattern kUnitFromToBoth{[] { return range_from_to_both(unit_mark(), unit_range_tail()); }};
// "від ... до ..." with one unit after the second number: "від 5 до 10 км".
const LazyPattern kUnitFromTo{[] { return range_from_to(unit_mark(), unit_range_tail()); }};
// "від" before two numbers joined by a dash, a unit after the second: "від 5-10 км".
const LazyPattern kUnitFromDash{[] { return range_from_dash(unit_mark(), unit_range_tail()); }};
// Two numbers joined by a dash, one unit after the second: "5-10 км".
const LazyPattern kUnitDash{[] { return range_dash(unit_mark(), unit_range_tail()); }};

// A unit (anything but a digit or a space) right before a dash with a number after it, as the
// range with a unit at each end needs; and two numbers joined by a dash, as the range with one
// unit after the second number needs.
const LazyPattern kUnitBeforeDash{R"([^\s\d.,]\s*(?:-|−|‐|‑|‒|–|—|…|\.\.\.)\s*[+\-−–—]?[.,]?\d)"};
const LazyPattern kNumberDashNumber{R"(\d\s*(?:-|−|‐|‑|‒|–|—|…|\.\.\.)\s*[+\-−–—]?[.,]?\d)"};

std::string_view unit_form(const UnitForms& unit, PluralForm form) {
    return agreeing_form(form, unit.one, unit.few, unit.many, unit.decimal);
}

std::optional<std::string> read_unit_range(const RangeContext& c, std::size_t second, std::size_t unit_group,
                                           bool from_source) {
    const UnitForms* unit = find_unit(c.group(unit_group));
    // "мг/м³" that is not one unit of the table is read whole by the measurement step.
    if (unit == nullptr || c.following.starts_with("/") || c.following.starts_with("·")) return std::nullopt;
    if (!from_source && year_then_smaller_number(c.group(2), c.group(second))) return std::nullopt;
    const Gender gender = unit->gender == Gender::f ? Gender::f : Gender::m;
    const PrepositionCode code = noun_case_code(context_preposition(c, from_source));
    if (code == PrepositionCode::locative) {
        // "при 5-10 км": the second end and the unit in the locative, the first end too.
        const auto first = read_endpoint(c.group(2), CaseTag::prep, gender, code);
        const auto last = locative_amount(c.group(second), unit->few, unit->many, unit->decimal, gender);
        if (!first || !last) return std::nullopt;
        return cat(c.left(), *first, "–", *last, sentence_stop(c.group(0), c.following));
    }
    const CaseTag tag = endpoint_case(c.style, code, from_source);
    const auto ends = read_endpoints(c.group(2), c.group(second), tag, gender, code);
    if (!ends) return std::nullopt;
    const std::string_view noun = unit_form(*unit, noun_form_after(c.group(second), tag));
    return cat(c.left(), join_with_code(c.style, code, ends->first, ends->second, from_source), " ",
               accusative_noun(noun, c.group(second), gender, code),
               sentence_stop(c.group(0), c.following));
}

// A range with a unit at each end reads only when both units are written alike.
std::optional<std::string> read_two_unit_range(const RangeContext& c, bool from_source) {
    if (c.group(3) != c.group(5)) return std::nullopt;
    return read_unit_range(c, 4, 5, from_source);
}

}  // namespace

std::string read_unit_ranges(std::string out, RangeStyle style) {
    const bool has_from = has_from_word(out);
    const bool has_dash = has_range_dash(out);
    if (has_dash && matches_anywhere(kUnitBeforeDash, out)) {
        out = replace_ranges(kUnitDashBoth, std::move(out), style,
                             [](const RangeContext& c) { return read_two_unit_range(c, false); });
    }
    if (has_from) {
        out = replace_ranges(kUnitFromToBoth, std::move(out), style,
                             [](const RangeContext& c) { return read_two_unit_range(c, true); });
        out = replace_ranges(kUnitFromTo, std::move(out), style,
                             [](const RangeContext& c) { return read_unit_range(c, 3, 4, true); });
        if (has_dash) {
            out = replace_ranges(kUnitFromDash, std::move(out), style,
                                 [](const RangeContext& c) { return read_unit_range(c, 3, 4, true); });
        }
    }
    if (!has_dash || !matches_anywhere(kNumberDashNumber, out)) return out;
    return replace_ranges(kUnitDash, out, style,
                          [](const RangeContext& c) { return read_unit_range(c, 3, 4, false); });
}

}  // namespace kelpir::ranges
