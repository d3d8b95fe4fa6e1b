/*
 * Each of the three readers returns a copy of its input text unchanged and ignores the style, so
 * these calls read no ranges.
 */
#include "kelpir/passes/ranges/range_rules.h"
namespace kelpir::ranges {
std::string read_unit_ranges(std::string_view text, RangeStyle) { return std::string(text); }
std::string read_currency_ranges(std::string_view text, RangeStyle) { return std::string(text); }
}
std::string kelpir::expand_article_ranges(std::string_view text, RangeStyle) { return std::string(text); }
