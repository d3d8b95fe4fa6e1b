// School-class ranges, read as plural ordinals in two contexts: after "у"/"в" before "класах",
// and after "учнів" (учениць, школярів) or "для" before "класів".
//
//   "у 5-7 класах" -> "у п'ятих–сьомих класах"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// Rule 30.
const LazyPattern kClassRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2})\s*)", RANGE_DASH,
               R"(\s*(\d{1,2})\s+(класах|класів)(?![А-Яа-яЄєІіЇїҐґ]))");
}};

std::optional<std::string> read_class_range(const RangeContext& c) {
    const std::string word = last_word_lowercase(c.preceding, c.left());
    const std::string_view noun = c.group(4);
    const bool in_classes = noun == "класах" && (word == "у" || word == "в");
    const bool of_pupils =
        noun == "класів" && (word == "учнів" || word == "учениць" || word == "школярів" || word == "для");
    if (!in_classes && !of_pupils) return std::nullopt;
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (first == 0 || second == 0) return std::nullopt;
    return cat(c.left(), ordinal_words(first, OrdinalForm::pl), "–", ordinal_words(second, OrdinalForm::pl), " ",
               noun);
}

}  // namespace

std::string read_class_ranges(std::string text, RangeStyle style) {
    return replace_ranges(kClassRange, std::move(text), style, read_class_range);
}

}  // namespace kelpir::ranges
