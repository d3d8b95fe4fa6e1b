// Paragraph-sign ranges and "понад" before a range.
//
//   "§ 5-7" -> "параграфи п'ять–сім" (compact), "від п'ятого до сьомого параграфа" (from_to)
//   "понад 5-10" -> "понад п'ять чи десять"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// A section sign before two numbers joined by a dash: "§ 5-7", "§§ 5-7".
const LazyPattern kParagraphRange{[] {
    return cat(RANGE_LEFT, R"((?:§§|§)\s*(\d+)\s*)", RANGE_DASH, R"(\s*(\d+)(?!\d))");
}};

// "понад" before two numbers joined by a dash: more than some number from a range is said as
// an alternative.
const LazyPattern kOverRange{[] {
    return cat(RANGE_LEFT, R"((Понад|понад)\s+()", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()",
               RANGE_NUMBER, ")", RANGE_RIGHT_GUARD);
}};

std::optional<std::string> read_paragraph_range(const RangeContext& c) {
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (c.style == RangeStyle::compact) {
        return cat(c.left(), "параграфи ", cardinal_words(first), "–", cardinal_words(second));
    }
    return cat(c.left(), "від ", ordinal_words(first, OrdinalForm::gen), " до ",
               ordinal_words(second, OrdinalForm::gen), " параграфа");
}

std::optional<std::string> read_over_range(const RangeContext& c) {
    // "понад 2-3 тис." is more than two or three thousand: the scale word belongs to both ends,
    // and the range reading with the scale says them.
    if (scale_word_follows(c.following)) return std::nullopt;
    const auto first = read_number(c.group(3), CaseTag::nom, Gender::m);
    const auto second = read_number(c.group(4), CaseTag::nom, Gender::m);
    if (!first || !second) return std::nullopt;
    return cat(c.left(), c.group(2), " ", *first, " чи ", *second);
}

}  // namespace

std::string read_paragraph_ranges(std::string text, RangeStyle style) {
    return replace_ranges(kParagraphRange, std::move(text), style, read_paragraph_range);
}

std::string read_over_ranges(std::string text) {
    return replace_ranges(kOverRange, std::move(text), RangeStyle::compact, read_over_range);
}

}  // namespace kelpir::ranges
