// Digit grouping: a decimal written without its integer part gets a leading zero, and the
// separators of thousands groups go, so that the number readings see one run of digits and
// read one number in the case its context asks for:
//   "1 500 000 гривень" -> "1500000 гривень", "x = .5" -> "x = 0.5"
//
// A space between groups of three digits always groups thousands (the no-break and thin spaces
// are plain spaces by now); a comma or a period only with the option set, and only where two of
// them follow each other, so that neither can be the decimal separator.
//
// A year is never written with a space group, so a range with a space-grouped end of a year's
// length is a range of amounts: its dash becomes the figure dash, which no text holds by now (the
// character pass made every one an en dash) and which the range readings take while the year and
// date readings do not: "у 1 500–2 000" -> "у 1500‒2000", never the years 1500 to 2000. Once
// the ranges are read, a figure dash no reading took is an en dash again.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern LEADING_DECIMAL_POINT_PATTERN{R"((^|[\s(\[{=:;])([+\-]?)([.,])(\d+)(?![\d.,]))"};
const LazyPattern SPACE_GROUPED_NUMBER_PATTERN{R"(\b\d{1,3}(?: \d{3})+\b)"};
// A space-grouped number with the dash of a range before or after it: groups 1 a whole number
// (not the end of a date or a decimal) and the dash before, 2 the number, 3 the dash after, with
// a digit after it.
const LazyPattern SPACE_GROUPED_RANGE_END_PATTERN{
    R"(((?<![\d.,:/])\d+\s*(?:-|–|—)\s*)?\b(\d{1,3}(?: \d{3})+)\b(\s*(?:-|–|—)\s*(?=\d))?)"};
constexpr std::string_view FIGURE_DASH = "\u2012";
// The longest number a year reading takes.
constexpr std::size_t kYearDigits = 4;
const LazyPattern COMMA_GROUPED_NUMBER_PATTERN{R"((^|[^\d.,])(\d{1,3}(?:,\d{3}){2,})(?!\d))"};
const LazyPattern PERIOD_GROUPED_NUMBER_PATTERN{R"((^|[^\d.,])(\d{1,3}(?:\.\d{3}){2})(?!\.?\d))"};

std::string without_char(std::string_view text, char removed) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != removed) out.push_back(c);
    }
    return out;
}


// What each rule needs around a digit, found in one scan that stops only at digits (rare in
// most text): the leading-zero rule a "." or "," before it with an optional sign and then the
// start, white space, a bracket or "=", ":", ";"; the space rule a digit, a space and a digit;
// the comma and period rules two separators each followed by three digits ("1,234,567").
struct GroupingNeeds {
    bool bare_decimal = false;
    bool spaced_digits = false;
    bool comma_groups = false;
    bool period_groups = false;
};

bool separator_groups_at(std::string_view text, std::size_t separator_at) {
    const char separator = text[separator_at];
    if (separator_at + 8 > text.size()) return false;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!is_ascii_digit(text[separator_at + k]) || !is_ascii_digit(text[separator_at + 4 + k])) return false;
    }
    return text[separator_at + 4] == separator;
}

GroupingNeeds grouping_needs(std::string_view text) {
    GroupingNeeds needs;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!is_ascii_digit(text[i])) continue;
        if (i > 0 && (text[i - 1] == '.' || text[i - 1] == ',')) {
            std::size_t left = i - 1;
            if (left > 0 && (text[left - 1] == '+' || text[left - 1] == '-')) --left;
            if (left == 0 || std::string_view(" \t\n\r\v\f([{=:;").find(text[left - 1]) != std::string_view::npos) {
                needs.bare_decimal = true;
            }
        }
        if (i + 2 < n && text[i + 1] == ' ' && is_ascii_digit(text[i + 2])) needs.spaced_digits = true;
        if (i + 1 < n && text[i + 1] == ',' && separator_groups_at(text, i + 1)) needs.comma_groups = true;
        if (i + 1 < n && text[i + 1] == '.' && separator_groups_at(text, i + 1)) needs.period_groups = true;
    }
    return needs;
}

std::vector<std::pair<std::size_t, std::size_t>> merged_ranges(std::vector<std::pair<std::size_t, std::size_t>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first < merged.back().second) {
            merged.back().second = std::max(merged.back().second, range.second);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

// Space groups, except inside a telephone number: "044 123 45 67" holds "044 123", which is
// not forty-four thousand, and the phone reading needs its groups as written.
std::string join_space_groups(std::string_view text) {
    // Found once, on the first match, and merged into disjoint ranges in text order: the first
    // range that ends after a match's start is then the only one to test.
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> phones;
    return replace_all(SPACE_GROUPED_RANGE_END_PATTERN, text, [&](const MatchGroups& m) {
        if (!phones) phones = merged_ranges(phone_number_spans(m.subject()));
        const auto next = std::upper_bound(phones->begin(), phones->end(), m.start(0),
                                           [](std::size_t start, const auto& span) { return start < span.second; });
        const bool in_phone = next != phones->end() && next->first < m.end(0);
        if (in_phone) return std::string(m.text(0));
        std::string number = without_char(m.text(2), ' ');
        if (number.size() > kYearDigits) return cat(m.text(1), number, m.text(3));
        std::string out;
        if (m.has(1)) out = cat(m.text(1).substr(0, m.text(1).find_first_not_of("0123456789")), FIGURE_DASH);
        out += number;
        if (m.has(3)) out += FIGURE_DASH;
        return out;
    });
}

}  // namespace

std::string restore_range_dashes(std::string text) {
    if (!contains_text(text, FIGURE_DASH)) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(FIGURE_DASH, at);
        out.append(text, at, found == std::string::npos ? std::string::npos : found - at);
        if (found == std::string::npos) return out;
        out += "–";
        at = found + FIGURE_DASH.size();
    }
}

std::string normalize_digit_grouping(std::string text, bool parse_thousand_separators) {
    const GroupingNeeds needs = grouping_needs(text);
    std::string out = std::move(text);
    if (needs.bare_decimal) {
        out = replace_all(LEADING_DECIMAL_POINT_PATTERN, std::move(out), [](const MatchGroups& m) {
            return cat(m.text(1), m.text(2), "0", m.text(3), m.text(4));
        });
    }
    // A leading zero makes no new space group, nor a new comma or period group.
    if (needs.spaced_digits) out = join_space_groups(out);
    if (!parse_thousand_separators) return out;
    if (needs.comma_groups) {
        out = replace_all(COMMA_GROUPED_NUMBER_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat(m.text(1), without_char(m.text(2), ',')); });
    }
    if (needs.period_groups) {
        out = replace_all(PERIOD_GROUPED_NUMBER_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat(m.text(1), without_char(m.text(2), '.')); });
    }
    return out;
}

}  // namespace kelpir
