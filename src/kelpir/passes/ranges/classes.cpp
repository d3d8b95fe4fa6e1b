// School-class ranges, read as plural ordinals in two contexts: after "у"/"в" before "класах",
// and after "учнів" (учениць, школярів) or "для" before "класів"; ranges of a course of study,
// read as two singular ordinals in the case of the noun wherever they stand.
//
//   "у 5-7 класах"    -> "у п'ятих–сьомих класах"
//   "студенти 3-4 курсів" -> "студенти третього–четвертого курсів"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// Two small numbers joined by a dash before "класах" or "класів": "5-9 класів".
const LazyPattern kClassRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2})\s*)", RANGE_DASH,
               R"(\s*(\d{1,2})\s+(класах|класів)(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// A course is a year of study: at most six of them.
constexpr std::uint64_t kLastCourse = 6;

const LazyPattern kCourseRange{[] {
    return cat(RANGE_LEFT, R"(([1-6])\s*)", RANGE_DASH, R"(\s*([1-6])\s+(курсів|курсах|курсу)(?![А-Яа-яЄєІіЇїҐґ]))");
}};

std::optional<std::string> read_course_range(const RangeContext& c) {
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (first == 0 || second <= first || second > kLastCourse) return std::nullopt;
    const std::string_view noun = c.group(4);
    const OrdinalForm form = noun == "курсах" ? OrdinalForm::loc : OrdinalForm::gen;
    return cat(c.left(), ordinal_words(first, form), "–", ordinal_words(second, form), " ", noun);
}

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
    if (contains_text(text, "курс")) text = replace_ranges(kCourseRange, std::move(text), style, read_course_range);
    if (!contains_text(text, "клас")) return text;
    return replace_ranges(kClassRange, std::move(text), style, read_class_range);
}

}  // namespace kelpir::ranges
