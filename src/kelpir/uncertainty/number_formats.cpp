// Written numbers whose form leaves the reading open or broken: a dollar or yen sign (whose
// currency depends on the locale), a single comma group (decimal or thousands?), a fraction over
// zero, and scientific notation whose exponent is missing.
//
//   "$5"    -> "ambiguous currency symbol (currency depends on locale)" over $5
//   "1,234" -> "single comma group (decimal or thousands separator?)"
//   "1.5e"  -> "malformed scientific notation"; "802.11e" is the name of a standard

#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kAmbiguousCurrency = "ambiguous currency symbol (currency depends on locale)";
constexpr std::string_view kSingleCommaGroup = "single comma group (decimal or thousands separator?)";
constexpr std::string_view kZeroDenominator = "fraction has a zero denominator";
constexpr std::string_view kMalformedScientific = "malformed scientific notation";

const LazyPattern kCurrencySymbolAmount{R"((?:\$|¥)\s*\d+(?:[.,]\d+)?)"};
// One to three digits, a comma and three digits (group 2), no digit, "." or "," in front.
const LazyPattern kSingleCommaGroupNumber{R"((^|[^\d.,])(\d{1,3},\d{3})(?![\d]))"};
// A signed or unsigned number over one or more zeros (group 2).
const LazyPattern kZeroDenominatorFraction{R"((^|[^\d/])([+\-−]?\d+/0+)(?!\d))"};
// A number, then e or E and an optional sign with no exponent digit (group 2).
const LazyPattern kDanglingExponent{R"((^|[^A-Za-z\d])([+\-]?\d+(?:[.,]\d+)?[eE][+\-]?)(?!\d))"};
// IEEE 802 amendment names such as 802.11e.
const LazyPattern kIeee802Amendment{R"(^802\.\d{1,2}[eE]$)"};

}  // namespace

void detect_ambiguous_currency_symbols(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "$") && !contains_text(text, "¥")) return;
    for_each_match(kCurrencySymbolAmount, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kAmbiguousCurrency, UncertaintyCategory::currency,
                   UncertaintySeverity::warning);
    });
}

void detect_single_comma_groups(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ",")) return;
    for_each_match(kSingleCommaGroupNumber, text, [&](const MatchGroups& m) {
        spans.push(m.start(2), m.end(2), kSingleCommaGroup, UncertaintyCategory::ambiguous_number_grouping,
                   UncertaintySeverity::warning);
    });
}

void detect_zero_denominators(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "/0")) return;
    for_each_match(kZeroDenominatorFraction, text, [&](const MatchGroups& m) {
        spans.push(m.start(2), m.end(2), kZeroDenominator, UncertaintyCategory::fraction, UncertaintySeverity::error);
    });
}

void detect_malformed_scientific(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_any_char(text, "eE") || !has_ascii_digit(text)) return;
    for_each_match(kDanglingExponent, text, [&](const MatchGroups& m) {
        // An engine failure of the name test counts as no name: the span is reported.
        if (matches_anywhere(kIeee802Amendment, m.text(2))) return;
        spans.push(m.start(2), m.end(2), kMalformedScientific, UncertaintyCategory::scientific,
                   UncertaintySeverity::warning);
    });
}

}  // namespace kelpir
