#pragma once
// Uncertain spans: the places of the caller's input (never of the normalizer's output) whose
// spoken reading is ambiguous or whose content fails a validity check.
//
//   detect_uncertain_spans("о 12:30", std::nullopt)
//       -> {start 3, stop 8, "12:30", "ambiguous colon pair (clock time or ratio)", time, warning}
//
// Thirty-five detectors and a word scan run in a fixed order (detect.cpp) and record their spans
// through one collector, in which the first reason recorded for a byte range wins; the spans are
// sorted by start and stop, and those that lie inside a valid IPv4 address, or inside another
// identifier or time span, are dropped. Offsets are UTF-8 byte offsets, end exclusive, on
// character boundaries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/core_options.h"

namespace kelpir {

enum class UncertaintySeverity : std::uint8_t { info = 0, warning = 1, error = 2 };

enum class UncertaintyCategory : std::uint8_t {
    ambiguous_abbreviation = 0,
    bare_number = 1,
    currency = 2,
    date = 3,
    identifier = 4,
    foreign_word = 5,
    mixed_script = 6,
    roman_numeral = 7,
    unit = 8,
    web = 9,
    invalid_date = 10,
    ambiguous_number_grouping = 11,
    agreement = 12,
    time = 13,
    fraction = 14,
    network = 15,
    scientific = 16,
    coordinate = 17,
    approximate_match = 18,
};

// The lowercase names that Python shows ("bare_number", "warning").
std::string_view uncertainty_category_name(UncertaintyCategory category);
std::string_view uncertainty_severity_name(UncertaintySeverity severity);

struct CoreUncertainSpan {
    std::string text;  // the input from start to stop, byte for byte
    std::string_view reason;  // a text of the program's own, alive as long as the process
    std::size_t start = 0;
    std::size_t stop = 0;
    UncertaintySeverity severity = UncertaintySeverity::info;
    UncertaintyCategory category = UncertaintyCategory::ambiguous_abbreviation;
};

using ByteRange = std::pair<std::size_t, std::size_t>;

// The spans of one call. A range is clamped to the text and widened outward to character
// boundaries; the first span recorded for a range stays, later ones for it are dropped.
//
// Recording only appends a few words: the duplicates are found once, at the end, by merging the
// runs of ascending ranges that the detectors leave (each scans the text left to right), so the
// cost grows with the number of spans and not with a look-up per span in a table far larger
// than the cache.
class UncertainSpanCollector {
public:
    explicit UncertainSpanCollector(std::string_view text) : text_(text) {}

    void push(std::size_t start, std::size_t stop, std::string_view reason, UncertaintyCategory category,
              UncertaintySeverity severity);

    std::string_view text() const { return text_; }

    // The spans by start, then stop, one per range; the collector is left empty.
    std::vector<CoreUncertainSpan> take_sorted();

private:
    struct Recorded {
        std::size_t start;
        std::size_t stop;
        std::string_view reason;
        UncertaintySeverity severity;
        UncertaintyCategory category;
    };

    std::string_view text_;
    std::vector<Recorded> recorded_;
};

// Every detector in its order over the text, then the sort and the two filters. Without
// options the three detectors of choice-dependent readings run and the approximate-match
// detector does not. Never fails.
std::vector<CoreUncertainSpan> detect_uncertain_spans(std::string_view text, const CoreOptions* options);

// The (start, stop) of every span of category identifier or time, in list order.
std::vector<ByteRange> identifier_and_time_ranges(const std::vector<CoreUncertainSpan>& spans);

// Removes bare-number, date and fraction spans inside an IPv4 range, and bare-number,
// foreign-word, unit and time spans inside another identifier or time range (equal ends count
// as inside; a span is never dropped by its own range). The rest keep their order.
void drop_shadowed_spans(std::vector<CoreUncertainSpan>& spans, const std::vector<ByteRange>& ipv4_ranges,
                         const std::vector<ByteRange>& identifier_and_time);

}  // namespace kelpir
