// Digit grouping: a decimal written without its integer part gets a leading zero, and the
// separators of thousands groups go, so that the number readings see one run of digits and
// read one number in the case its context asks for:
//   "1 500 000 гривень" -> "1500000 гривень", "x = .5" -> "x = 0.5"
//
// A space between groups of three digits always groups thousands (the no-break and thin spaces
// are plain spaces by now); a comma or a period only with the option set, and only where two of
// them follow each other, so that neither can be the decimal separator.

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

// The leading-zero rule needs a "." or "," directly before a digit.
bool may_start_bare_decimal(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] == '.' || text[i] == ',') && text[i + 1] >= '0' && text[i + 1] <= '9') return true;
    }
    return false;
}

bool has_spaced_digits(std::string_view text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] >= '0' && text[i - 1] <= '9' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            return true;
        }
    }
    return false;
}

// Space groups, except inside a telephone number: "044 123 45 67" holds "044 123", which is
// not forty-four thousand, and the phone reading needs its groups as written.
std::string join_space_groups(std::string_view text) {
    if (!has_spaced_digits(text)) return std::string(text);
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> phones;
    return replace_all(SPACE_GROUPED_NUMBER_PATTERN, text, [&](const MatchGroups& m) {
        if (!phones) phones = phone_number_spans(m.subject());
        const bool in_phone = std::any_of(phones->begin(), phones->end(), [&](const auto& span) {
            return m.start(0) < span.second && span.first < m.end(0);
        });
        return in_phone ? std::string(m.text(0)) : without_char(m.text(0), ' ');
    });
}

}  // namespace

std::string normalize_digit_grouping(std::string_view text, bool parse_thousand_separators) {
    std::string out = may_start_bare_decimal(text)
                          ? replace_all(LEADING_DECIMAL_POINT_PATTERN, text,
                                        [](const MatchGroups& m) {
                                            return cat(m.text(1), m.text(2), "0", m.text(3), m.text(4));
                                        })
                          : std::string(text);
    out = join_space_groups(out);
    if (!parse_thousand_separators) return out;
    if (contains_text(out, ",")) {
        out = replace_all(COMMA_GROUPED_NUMBER_PATTERN, out,
                          [](const MatchGroups& m) { return cat(m.text(1), without_char(m.text(2), ',')); });
    }
    if (contains_text(out, ".")) {
        out = replace_all(PERIOD_GROUPED_NUMBER_PATTERN, out,
                          [](const MatchGroups& m) { return cat(m.text(1), without_char(m.text(2), '.')); });
    }
    return out;
}

}  // namespace kelpir
