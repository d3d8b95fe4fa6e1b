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

#include "kelpir/text.h"
#include "kelpir/uncertainty/uncertainty.h"

namespace kelpir {

namespace {

constexpr std::array<std::string_view, 19> kCategoryNames{
    "ambiguous_abbreviation", "bare_number", "currency", "date", "identifier", "foreign_word", "mixed_script",
    "roman_numeral", "unit", "web", "invalid_date", "ambiguous_number_grouping", "agreement", "time", "fraction",
    "network", "scientific", "coordinate", "approximate_match",
};

constexpr std::array<std::string_view, 3> kSeverityNames{"info", "warning", "error"};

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

}  // namespace

std::string_view uncertainty_category_name(UncertaintyCategory category) {
    const auto code = static_cast<std::size_t>(category);
    return code < kCategoryNames.size() ? kCategoryNames[code] : std::string_view();
}

std::string_view uncertainty_severity_name(UncertaintySeverity severity) {
    const auto code = static_cast<std::size_t>(severity);
    return code < kSeverityNames.size() ? kSeverityNames[code] : std::string_view();
}

void UncertainSpanCollector::push(std::size_t start, std::size_t stop, std::string_view reason,
                                  UncertaintyCategory category, UncertaintySeverity severity) {
    const std::size_t length = text_.size();
    const std::size_t s = char_boundary_at_or_before(text_, start);
    const std::size_t e = next_char_boundary(text_, std::max(stop, std::min(start, length)));
    recorded_.push_back({s, e, reason, severity, category});
}

std::vector<CoreUncertainSpan> UncertainSpanCollector::take_sorted() {
    const auto before = [](const Recorded& a, const Recorded& b) {
        return a.start != b.start ? a.start < b.start : a.stop < b.stop;
    };
    // Merge neighbouring ascending runs, pass after pass, into the other buffer; a merge keeps
    // the earlier of two equal ranges first, so the first recorded stays in front.
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 1; i < recorded_.size(); ++i) {
        if (before(recorded_[i], recorded_[i - 1])) bounds.push_back(i);
    }
    bounds.push_back(recorded_.size());
    std::vector<Recorded> other;
    while (bounds.size() > 2) {
        other.resize(recorded_.size());
        std::vector<std::size_t> merged{0};
        for (std::size_t run = 0; run + 1 < bounds.size(); run += 2) {
            const auto first = recorded_.begin() + static_cast<std::ptrdiff_t>(bounds[run]);
            const auto middle = recorded_.begin() + static_cast<std::ptrdiff_t>(bounds[run + 1]);
            const auto last = run + 2 < bounds.size() ? recorded_.begin() + static_cast<std::ptrdiff_t>(bounds[run + 2])
                                                      : middle;
            std::merge(first, middle, middle, last, other.begin() + static_cast<std::ptrdiff_t>(bounds[run]), before);
            merged.push_back(static_cast<std::size_t>(last - recorded_.begin()));
        }
        recorded_.swap(other);
        bounds.swap(merged);
    }
    std::vector<CoreUncertainSpan> spans;
    spans.reserve(recorded_.size());
    for (std::size_t i = 0; i < recorded_.size(); ++i) {
        const Recorded& r = recorded_[i];
        if (i > 0 && r.start == recorded_[i - 1].start && r.stop == recorded_[i - 1].stop) continue;
        spans.push_back({std::string(text_.substr(r.start, r.stop - r.start)), r.reason, r.start, r.stop, r.severity,
                         r.category});
    }
    recorded_.clear();
    return spans;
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
