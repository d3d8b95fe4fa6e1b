// Clock times that cannot be, UTC offsets beyond fourteen hours, and zone names that the
// clock-time pass cannot speak. A valid time, offset or zone stays for that pass.
//
//   "о 25:00"           ->  "о \uE000\uE100\uE001"        (the space stays outside)
//   "9:00 Europe/Paris" ->  "9:00 \uE000\uE100\uE001"     (the time stays to be read)

#include "kelpir/masking/masking.h"
#include "kelpir/lexicon.h"

namespace kelpir {
namespace {

// A time, UTC or GMT, the sign (group 4), offset hours (group 5) and optional minutes (group 6).
const LazyPattern kZonedTime{R"((\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*(?:UTC|GMT)\s*([+-])(\d{1,2})(?::?(\d{2}))?)",
                             PatternCase::ascii_insensitive};

// How far back a score looks for "рахунок": the words of a short phrase ("з рахунком у
// фіналі 87:75").
constexpr std::size_t kScoreWordWindow = 48;

}  // namespace

const LazyPattern CLOCK_TIME_PATTERN{R"((^|[^\d:])(\d{1,3}):(\d{2})(?::(\d{2}))?(?![\d:]))"};
const LazyPattern ZONE_AFTER_TIME_PATTERN{R"((\b\d{1,2}:[0-5]\d(?::[0-5]\d)?\s+)([A-Za-z_+-]+/[A-Za-z0-9_+/-]+)\b)"};

bool is_clock_time(int hours, int minutes, int seconds) {
    if (hours == 24) return minutes == 0 && seconds == 0;
    return hours >= 0 && hours <= 23 && minutes <= 59 && seconds <= 59;
}

const std::string_view MINUTE_SECOND_NOUN{
    R"(\s*(хв(?:илин[аиу]?)?|сек(?:унд[аиу]?)?|с)(\.?)(?:/(км))?(?![А-Яа-яЄєІіЇїҐґ'’\d]))"};

namespace {
const LazyPattern kMinuteSecondNounAhead{[] { return cat("^", MINUTE_SECOND_NOUN); }};
}  // namespace

bool minute_second_noun_ahead(std::string_view after) {
    // Every noun of the pattern starts with "с" or "х" after the white space.
    const std::string_view rest = after.substr(skip_spaces_and_tabs(after));
    return (rest.starts_with("с") || rest.starts_with("х")) && matches_anywhere(kMinuteSecondNounAhead, after);
}

bool follows_score_word(std::string_view before) {
    std::size_t from = before.size() > kScoreWordWindow ? before.size() - kScoreWordWindow : 0;
    std::string_view window = before.substr(next_char_boundary(before, from));
    const std::size_t stop = window.find_last_of(".!?;");
    if (stop != std::string_view::npos) window.remove_prefix(stop + 1);
    const std::string lower = lowercase_text(window);
    if (lower.find("рахун") != std::string::npos) return true;
    // A game's outcome ("перемогу в «ІнБеву-2» 5:4", "поступилися 1:3"), unless a word of a clock
    // time stands right before the pair ("перемогу святкували о 19:00").
    constexpr std::string_view kOutcomes[] = {"перемог", "переміг", "поразк", "нічиє", "нічию", "програ", "виграл",
                                              "виграв", "обіграл", "обіграв", "поступил", "поступив", "здолал", "здолав"};
    for (const std::string_view outcome : kOutcomes) {
        if (lower.find(outcome) == std::string::npos) continue;
        const std::string word = last_word_lowercase(window);
        constexpr std::string_view kClockWords[] = {"о", "об", "з", "із", "зі", "до", "від", "після", "близько", "на", "по"};
        for (const std::string_view clock : kClockWords) {
            if (word == clock) return false;
        }
        return true;
    }
    return false;
}

bool reads_as_score(std::string_view before, std::uint64_t first, std::uint64_t second) {
    // No clock time or duration has three digits of hours and minutes or seconds past 59:
    // "104:98" is a score wherever it stands. A pair of two-digit numbers may be an impossible
    // time ("25:61"), which stays as written unless "рахунок" says it is a score.
    return follows_score_word(before) || (first >= 100 && second >= 60);
}

bool is_utc_offset(int hours, int minutes) {
    return hours <= 14 && minutes <= 59 && (hours < 14 || minutes == 0);
}

const LazyPattern UTC_OFFSET_PATTERN{R"(\b(?:UTC|GMT)\s*[+-](\d{2}):?(\d{2})\b)", PatternCase::ascii_insensitive};
const LazyPattern CLOCK_OFFSET_PATTERN{R"(\b\d{1,2}:[0-5]\d(?::[0-5]\d)?\s+[+-](\d{2}):(\d{2})(?!\d))"};

// A zone is known when the clock-time pass has a phrase to say in its place.
const Lazy<std::unordered_set<std::string_view>> KNOWN_TIME_ZONES{[] {
    std::unordered_set<std::string_view> zones;
    for (const auto& [zone, phrase] : *TIME_ZONE_PHRASES) zones.insert(zone);
    return zones;
}};

std::string protect_invalid_clock_times(std::string text, ProtectedSpans& spans) {
    return replace_all(CLOCK_TIME_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        const int seconds = m.has(4) ? leading_i32(m.text(4)) : 0;
        if (is_clock_time(leading_i32(m.text(2)), leading_i32(m.text(3)), seconds)) return std::string(m.text(0));
        // Minutes and seconds before their noun: "45:12 хв" has more minutes than a clock has hours.
        if (!m.has(4) && leading_i32(m.text(3)) <= 59 && minute_second_noun_ahead(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        // A score ("104:98") is no time at all, and the clock-time pass reads it.
        if (!m.has(4) && reads_as_score(m.subject().substr(0, m.start(2)), leading_u64(m.text(2)), leading_u64(m.text(3)))) {
            return std::string(m.text(0));
        }
        return keep_lead_and_protect_rest(m, spans);
    });
}

// The time itself is not checked here: an impossible one is already masked.
std::string protect_invalid_zoned_times(std::string text, ProtectedSpans& spans) {
    return replace_all(kZonedTime, std::move(text), [&spans](const MatchGroups& m) {
        const int minutes = m.has(6) ? leading_i32(m.text(6)) : 0;
        if (is_utc_offset(leading_i32(m.text(5)), minutes)) return std::string(m.text(0));
        return spans.protect(m.text(0));
    });
}

std::string protect_invalid_utc_offsets(std::string text, const CompiledPattern& pattern, ProtectedSpans& spans,
                                        const std::source_location& where) {
    return replace_all(pattern, std::move(text), [&spans](const MatchGroups& m) {
        if (is_utc_offset(leading_i32(m.text(1)), leading_i32(m.text(2)))) return std::string(m.text(0));
        return spans.protect(m.text(0));
    }, where);
}

// Any Latin word pair joined by a slash after a time counts as a zone name ("12:30 and/or").
std::string protect_unknown_time_zones(std::string text, ProtectedSpans& spans) {
    return replace_all(ZONE_AFTER_TIME_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        if (KNOWN_TIME_ZONES->contains(lowercase_text(m.text(2)))) return std::string(m.text(0));
        return cat(m.text(1), spans.protect(m.text(2)));
    });
}

}  // namespace kelpir
