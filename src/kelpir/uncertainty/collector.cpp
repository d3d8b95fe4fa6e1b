// The collector behind every detector, the names of categories and severities, and the filter
// that drops spans shadowed by a larger one.
//
//   "10.0.0.0/0": the zero-denominator span "0/0" lies inside the valid address and is dropped.
//
// The filter sorts each range list once and answers "does some range hold this span?" with a
// binary search over prefix maxima of the range ends, so a text with a hundred thousand times
// costs n log n, not a comparison of every span with every range.

#include <algorithm>
#include <array>

#include "kelpir/uncertainty/uncertainty.h"

namespace kelpir {

namespace {

constexpr std::array<std::string_view, 19> kCategoryNames{
    "ambiguous_abbreviation", "bare_number", "currency", "date", "identifier", "foreign_word", "mixed_script",
    "roman_numeral", "unit", "web", "invalid_date", "ambiguous_number_grouping", "agreement", "time", "fraction",
    "network", "scientific", "coordinate", "approximate_match",
};

constexpr std::array<std::string_view, 3> kSeverityNames{"info", "warning", "error"};

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Ranges sorted by start (ends descending among equal starts), with the largest end of every
// prefix, for the containment test of the filter.
class RangeIndex {
public:
    explicit RangeIndex(std::vector<ByteRange> ranges) : ranges_(std::move(ranges)) {
        std::sort(ranges_.begin(), ranges_.end(), [](const ByteRange& a, const ByteRange& b) {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        });
        prefix_max_stop_.reserve(ranges_.size());
        std::size_t most = 0;
        for (const ByteRange& range : ranges_) {
            most = std::max(most, range.second);
            prefix_max_stop_.push_back(most);
        }
    }

    // Some range holds the span (its start at or before the span's, its end at or after).
    bool holds(const ByteRange& span) const {
        const std::size_t upto = starts_at_most(span.first);
        return upto > 0 && prefix_max_stop_[upto - 1] >= span.second;
    }

    // Some range other than the span's own holds it: one that starts earlier and ends no
    // sooner, or one that starts with it and ends later.
    bool holds_strictly(const ByteRange& span) const {
        const std::size_t before = starts_before(span.first);
        if (before > 0 && prefix_max_stop_[before - 1] >= span.second) return true;
        return before < ranges_.size() && ranges_[before].first == span.first && ranges_[before].second > span.second;
    }

private:
    std::size_t starts_before(std::size_t start) const {
        return std::partition_point(ranges_.begin(), ranges_.end(),
                                    [start](const ByteRange& r) { return r.first < start; }) -
               ranges_.begin();
    }
    std::size_t starts_at_most(std::size_t start) const {
        return std::partition_point(ranges_.begin(), ranges_.end(),
                                    [start](const ByteRange& r) { return r.first <= start; }) -
               ranges_.begin();
    }

    std::vector<ByteRange> ranges_;
    std::vector<std::size_t> prefix_max_stop_;
};

bool dropped_inside_ipv4(UncertaintyCategory category) {
    return category == UncertaintyCategory::bare_number || category == UncertaintyCategory::date ||
           category == UncertaintyCategory::fraction;
}

bool dropped_inside_identifier_or_time(UncertaintyCategory category) {
    return category == UncertaintyCategory::bare_number || category == UncertaintyCategory::foreign_word ||
           category == UncertaintyCategory::unit || category == UncertaintyCategory::time;
}

// No range starts after it ends: the mark of an empty slot.
constexpr ByteRange kEmpty{1, 0};

std::size_t mix(const ByteRange& range) {
    std::uint64_t h = range.first * 0x9E3779B97F4A7C15ULL ^ (range.second + 0x632BE59BD9B4E019ULL);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

std::size_t UncertainSpanCollector::RangeSet::slot_of(const ByteRange& range) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = mix(range) & mask;
    while (slots_[slot] != kEmpty && slots_[slot] != range) slot = (slot + 1) & mask;
    return slot;
}

void UncertainSpanCollector::RangeSet::grow() {
    std::vector<ByteRange> old(std::max<std::size_t>(64, slots_.size() * 2), kEmpty);
    old.swap(slots_);
    for (const ByteRange& range : old) {
        if (range != kEmpty) slots_[slot_of(range)] = range;
    }
}

bool UncertainSpanCollector::RangeSet::insert(const ByteRange& range) {
    if ((size_ + 1) * 2 > slots_.size()) grow();  // at most half full: short probes
    ByteRange& slot = slots_[slot_of(range)];
    if (slot == range) return false;
    slot = range;
    ++size_;
    return true;
}

bool UncertainSpanCollector::RangeSet::contains(const ByteRange& range) const {
    return !slots_.empty() && slots_[slot_of(range)] == range;
}

std::string_view uncertainty_category_name(UncertaintyCategory category) {
    const auto code = static_cast<std::size_t>(category);
    return code < kCategoryNames.size() ? kCategoryNames[code] : std::string_view();
}

std::string_view uncertainty_severity_name(UncertaintySeverity severity) {
    const auto code = static_cast<std::size_t>(severity);
    return code < kSeverityNames.size() ? kSeverityNames[code] : std::string_view();
}

std::optional<ByteRange> UncertainSpanCollector::claim(std::size_t start, std::size_t stop) {
    const std::size_t length = text_.size();
    std::size_t s = std::min(start, length);
    std::size_t e = std::min(std::max(stop, s), length);
    while (s > 0 && s < length && is_continuation_byte(text_[s])) --s;
    while (e < length && is_continuation_byte(text_[e])) ++e;
    if (!seen_.insert({s, e})) return std::nullopt;
    return ByteRange{s, e};
}

void UncertainSpanCollector::push(std::size_t start, std::size_t stop, std::string_view reason,
                                  UncertaintyCategory category, UncertaintySeverity severity) {
    const auto range = claim(start, stop);
    if (!range) return;
    spans_.push_back({std::string(text_.substr(range->first, range->second - range->first)), std::string(reason),
                      range->first, range->second, severity, category});
}

void UncertainSpanCollector::push_owned(std::size_t start, std::size_t stop, std::string&& reason,
                                        UncertaintyCategory category, UncertaintySeverity severity) {
    const auto range = claim(start, stop);
    if (!range) return;
    spans_.push_back({std::string(text_.substr(range->first, range->second - range->first)), std::move(reason),
                      range->first, range->second, severity, category});
}

bool UncertainSpanCollector::has(std::size_t start, std::size_t stop) const {
    return seen_.contains({start, stop});
}

std::vector<ByteRange> identifier_and_time_ranges(const std::vector<CoreUncertainSpan>& spans) {
    std::vector<ByteRange> ranges;
    for (const CoreUncertainSpan& span : spans) {
        if (span.category == UncertaintyCategory::identifier || span.category == UncertaintyCategory::time) {
            ranges.emplace_back(span.start, span.stop);
        }
    }
    return ranges;
}

void drop_shadowed_spans(std::vector<CoreUncertainSpan>& spans, const std::vector<ByteRange>& ipv4_ranges,
                         const std::vector<ByteRange>& identifier_and_time) {
    const RangeIndex addresses(ipv4_ranges);
    const RangeIndex holders(identifier_and_time);
    std::erase_if(spans, [&](const CoreUncertainSpan& span) {
        const ByteRange range{span.start, span.stop};
        if (dropped_inside_ipv4(span.category) && addresses.holds(range)) return true;
        return dropped_inside_identifier_or_time(span.category) && holders.holds_strictly(range);
    });
}

}  // namespace kelpir
