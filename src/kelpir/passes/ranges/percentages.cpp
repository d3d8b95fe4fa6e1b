// Percent ranges: "5%-10%", "від 5% до 10%", "від 5 до 10%", "від 5-10%", "5-10%". The noun
// agrees with the second number in the case of the ends.
//
//   "2-3%" (compact) -> "два–три відсотки"; "на 2,5-3,5%" -> "на дві цілих і п'ять десятих–три
//   цілих і п'ять десятих відсотка"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/readings/locative_amounts.h"

namespace kelpir::ranges {
namespace {

std::string percent_mark() { return sign_mark("%"); }

// No word character right after the last percent sign.
constexpr std::string_view PERCENT_TAIL = R"((?!\w))";

// A percent sign after each number, joined by a dash: "5%-10%".
const LazyPattern kPercentDashBoth{[] { return range_dash_both(percent_mark(), PERCENT_TAIL); }};
// "від ... до ..." with a percent sign after each number: "від 5% до 10%", also "від 5% до10%".
const LazyPattern kPercentFromToBoth{
    [] { return range_from_to_both(percent_mark(), PERCENT_TAIL, SpaceAfterTo::optional); }};
// "від ... до ..." with one percent sign after the second number: "від 5 до 10%".
const LazyPattern kPercentFromTo{[] { return range_from_to(percent_mark(), PERCENT_TAIL); }};
// "від" before two numbers joined by a dash, a percent sign after the second: "від 5-10%".
const LazyPattern kPercentFromDash{[] { return range_from_dash(percent_mark(), PERCENT_TAIL); }};
// Two numbers joined by a dash, one percent sign after the second: "5-10%".
const LazyPattern kPercentDash{[] { return range_dash(percent_mark(), PERCENT_TAIL); }};

// The noun after a range in the dative, instrumental or locative, or nothing in another case.
std::optional<std::string_view> oblique_percent_noun(std::string_view second, CaseTag tag) {
    if (has_decimal_separator(second)) return "відсотка";
    switch (tag) {
        case CaseTag::dat: return "відсоткам";
        case CaseTag::instr: return "відсотками";
        case CaseTag::prep: return "відсотках";
        case CaseTag::nom:
        case CaseTag::gen: break;
    }
    return std::nullopt;
}

std::string_view percent_noun(PluralForm form) {
    return agreeing_form(form, "відсоток", "відсотки", "відсотків", "відсотка");
}

std::optional<std::string> read_percent_range(const RangeContext& c, bool from_source) {
    if (!from_source && year_then_smaller_number(c.group(2), c.group(3))) return std::nullopt;
    const PrepositionCode code = context_preposition(c, from_source);
    CaseTag tag = endpoint_case(c.style, code, from_source);
    // "в 5-15 % випадків": a part of the whole named after it, in the locative as one amount is.
    if (code == PrepositionCode::in && !has_decimal_separator(c.group(2)) && !has_decimal_separator(c.group(3)) &&
        governs_locative_amount(cat(c.preceding, c.left()), c.following)) {
        tag = CaseTag::prep;
    }
    const auto ends = read_endpoints(c.group(2), c.group(3), tag, Gender::m, code);
    if (!ends) return std::nullopt;
    const std::string_view noun =
        oblique_percent_noun(c.group(3), tag).value_or(percent_noun(noun_form_after(c.group(3), tag)));
    return cat(c.left(), join_with_code(c.style, code, ends->first, ends->second, from_source), " ", noun);
}

}  // namespace

std::string read_percent_ranges(std::string text, RangeStyle style) {
    const auto from_dash = [](const RangeContext& c) { return read_percent_range(c, false); };
    const auto from_word = [](const RangeContext& c) { return read_percent_range(c, true); };
    std::string out = replace_ranges(kPercentDashBoth, std::move(text), style, from_dash);
    if (has_from_word(out)) {
        out = replace_ranges(kPercentFromToBoth, std::move(out), style, from_word);
        out = replace_ranges(kPercentFromTo, std::move(out), style, from_word);
        out = replace_ranges(kPercentFromDash, std::move(out), style, from_word);
    }
    return replace_ranges(kPercentDash, std::move(out), style, from_dash);
}

}  // namespace kelpir::ranges
