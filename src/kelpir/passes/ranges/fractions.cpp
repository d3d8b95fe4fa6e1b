// Ranges between two common fractions: "1/3-1/2", "2/5 – 3/5". A fraction is a feminine
// numerator and an ordinal denominator, in the genitive under from_to or after a preposition.
//
//   "1/3-1/2" (from_to) -> "від однієї третьої до однієї другої"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// Two fractions joined by a dash: "1/4-1/2".
const LazyPattern kFractionRange{[] {
    return cat(RANGE_LEFT, R"((\d+)/(\d+)\s*)", RANGE_DASH, R"(\s*(\d+)/(\d+)(?![\d/]))");
}};

std::string read_fraction_endpoint(std::uint64_t numerator, std::uint64_t denominator, bool genitive) {
    if (!genitive) return fraction_words(numerator, denominator);
    const OrdinalForm form = plural_form(numerator) == PluralForm::one ? OrdinalForm::gen_f : OrdinalForm::pl;
    return cat(join_words(cardinal_words_case(numerator, CaseTag::gen, Gender::f)), " ",
               ordinal_words(denominator, form));
}

std::optional<std::string> read_fraction_range(const RangeContext& c) {
    const auto a = parse_u64(c.group(2));
    const auto b = parse_u64(c.group(3));
    const auto d1 = parse_u64(c.group(4));
    const auto d2 = parse_u64(c.group(5));
    if (!a || !b || !d1 || !d2 || *b == 0 || *d2 == 0) return std::nullopt;
    const SpanJoin join = span_join(c.style, last_word_lowercase(c.preceding, c.left()));
    return cat(c.left(), apply_join(join, read_fraction_endpoint(*a, *b, join.genitive),
                                    read_fraction_endpoint(*d1, *d2, join.genitive)));
}

}  // namespace

std::string read_fraction_ranges(std::string text, RangeStyle style) {
    return replace_ranges(kFractionRange, std::move(text), style, read_fraction_range);
}

}  // namespace kelpir::ranges
