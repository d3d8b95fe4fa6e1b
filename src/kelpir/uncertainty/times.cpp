// Clock times: colon pairs that may be a time or a ratio, times that cannot be, time-zone
// offsets beyond fourteen hours, zone names the normalizer cannot speak, and 12-hour times
// with an impossible hour.
//
//   "о 12:30"            -> "ambiguous colon pair (clock time or ratio)" over 12:30
//   "10:00 Europe/Kiev"  -> "unrecognized IANA timezone name" over Europe/Kiev
//
// A pair past 24 hours whose minutes are not 00 ("50:50", "30:15") is a score or a ratio, not
// a failed clock time: it is not reported. "25:00", "24:01", "12:60" and "о 25:61" still are.

#include "kelpir/masking/masking.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kAmbiguousColonPair = "ambiguous colon pair (clock time or ratio)";
constexpr std::string_view kInvalidOffset = "invalid timezone offset";
constexpr std::string_view kUnknownZone = "unrecognized IANA timezone name";
constexpr std::string_view kInvalidClockTime = "invalid clock time";
constexpr std::string_view kInvalid12HourTime = "invalid 12-hour clock time";

// Hours H (group 2) and minutes from 00 to 59 (group 3), no digit or colon around them.
const LazyPattern kColonPair{R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?![\d:]))"};
// UTC or GMT in any case, a sign (group 1), hours (group 2), an optional colon and minutes (group 3).
const LazyPattern kUtcOffset{R"((?:UTC|GMT)\s*([+-])(\d{2}):?(\d{2})(?!\d))", PatternCase::ascii_insensitive};
// A sign (group 2) at the start, after white space or "(", hours (group 3) and minutes (group 4).
const LazyPattern kBareOffset{R"((^|[\s(])([+-])(\d{2}):(\d{2})(?!\d))"};
// Hours (group 2), minutes and optional seconds, then AM or PM in any case.
const LazyPattern kTwelveHourTime{R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*(AM|PM)(?![A-Za-z]))",
                                  PatternCase::ascii_insensitive};

// Bytes before a pair that hold the word in front of it and the blanks after that word.
constexpr std::size_t kTimeWordWindow = 16;

bool has_sign(std::string_view text) { return contains_any_char(text, "+-"); }


// "о 25:61": after "о" or "об" a colon pair is a time of day, whatever its numbers.
bool follows_time_preposition(std::string_view text, std::size_t start) {
    const std::size_t from = start > kTimeWordWindow ? next_char_boundary(text, start - kTimeWordWindow) : 0;
    const std::string word = last_word_lowercase(text.substr(from, start - from));
    return word == "о" || word == "об";
}

// "50:50" and "30:15" count something; a written time past 24 hours keeps its 00 minutes, has
// seconds or follows "о".
bool is_score_or_ratio(std::string_view text, const MatchGroups& m) {
    return !m.has(4) && group_value(m, 2) > 24 && m.text(3) != "00" && !follows_time_preposition(text, m.start(2));
}

}  // namespace

void detect_ambiguous_colon_pairs(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":")) return;
    for_each_match(kColonPair, text, [&](const MatchGroups& m) {
        const int hours = group_value(m, 2);
        if (hours <= 23 || (hours == 24 && group_value(m, 3) == 0)) {
            spans.push(m.start(2), m.end(3), kAmbiguousColonPair, UncertaintyCategory::time,
                       UncertaintySeverity::warning);
        }
    });
}

void detect_invalid_utc_offsets(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_sign(text) || (!contains_ascii_ci(text, "utc") && !contains_ascii_ci(text, "gmt"))) return;
    for_each_match(kUtcOffset, text, [&](const MatchGroups& m) {
        if (!is_utc_offset(group_value(m, 2), group_value(m, 3))) {
            spans.push(m.start(0), m.end(0), kInvalidOffset, UncertaintyCategory::time, UncertaintySeverity::error);
        }
    });
}

void detect_invalid_bare_offsets(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":") || !has_sign(text)) return;
    for_each_match(kBareOffset, text, [&](const MatchGroups& m) {
        if (!is_utc_offset(group_value(m, 3), group_value(m, 4))) {
            spans.push(m.start(2), m.end(4), kInvalidOffset, UncertaintyCategory::time, UncertaintySeverity::error);
        }
    });
}

void detect_unrecognized_time_zones(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":") || !contains_text(text, "/")) return;
    for_each_match(ZONE_AFTER_TIME_PATTERN, text, [&](const MatchGroups& m) {
        if (!KNOWN_TIME_ZONES->contains(lowercase_text(m.text(2)))) {
            spans.push(m.start(2), m.end(2), kUnknownZone, UncertaintyCategory::time, UncertaintySeverity::warning);
        }
    });
}

void detect_invalid_clock_times(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":")) return;
    for_each_match(CLOCK_TIME_PATTERN, text, [&](const MatchGroups& m) {
        if (is_clock_time(group_value(m, 2), group_value(m, 3), group_value(m, 4)) || is_score_or_ratio(text, m)) return;
        spans.push(m.start(2), m.end(0), kInvalidClockTime, UncertaintyCategory::time, UncertaintySeverity::error);
    });
}

void detect_invalid_12_hour_times(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":") || !contains_ascii_ci(text, "m")) return;
    for_each_match(kTwelveHourTime, text, [&](const MatchGroups& m) {
        const int hours = group_value(m, 2);
        if (hours < 1 || hours > 12) {
            spans.push(m.start(2), m.end(0), kInvalid12HourTime, UncertaintyCategory::time,
                       UncertaintySeverity::error);
        }
    });
}

}  // namespace kelpir
