// ISO 8601 forms that carry more than a calendar date: week dates, days of the year and
// date-times with an optional zone.
//
//   "2024-W05-3"              -> "третій день п'ятого тижня дві тисячі двадцять четвертого року"
//   "2024-060"                -> "шістдесятий день дві тисячі двадцять четвертого року"
//   "2024-03-15T09:05+02:00"  -> "п'ятнадцяте березня дві тисячі двадцять четвертого року о
//                                дев'ятій годині п'ять хвилин за часовим поясом плюс дві години"
//
// A week, day or offset out of range leaves the whole match as written.

#include "kelpir/masking/masking.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern DATE_TIME_PATTERN{
    R"(\b(\d{4})-(\d{2})-(\d{2})[Tt ](\d{2}):([0-5]\d)(?::([0-5]\d))?)"
    R"((?:(Z)|(?:(UTC|GMT)\s*)?([+-])(\d{2})(?::?(\d{2}))?)?(?![A-Za-z0-9:+-]))",
    PatternCase::ascii_insensitive};

std::string minutes_and_seconds(std::uint64_t minutes, bool has_seconds, std::uint64_t seconds) {
    std::string out;
    if (minutes != 0) out.append(cat(" ", feminine_count_words(minutes, "хвилина", "хвилини", "хвилин")));
    if (has_seconds && seconds != 0) {
        out.append(cat(" ", feminine_count_words(seconds, "секунда", "секунди", "секунд")));
    }
    return out;
}

}  // namespace

std::string clock_words(std::uint64_t hours, std::uint64_t minutes, bool has_seconds, std::uint64_t seconds) {
    return cat(hours_words(hours), minutes_and_seconds(minutes, has_seconds, seconds));
}

// Weekday 0 is no weekday; week 53 only in a year that has it.
std::string read_week_date(std::string text) {
    return replace_all(WEEK_DATE_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t year = leading_u64(m.text(1));
        const std::uint64_t week = leading_u64(m.text(2));
        const std::uint64_t day = m.has(3) ? leading_u64(m.text(3)) : 0;
        if (week == 0 || week > 53 || (week == 53 && !has_week_53(static_cast<int>(year))) || day > 7) return std::string(m.text(0));
        const std::string weekday = day == 0 ? "" : cat(ordinal_words(day, OrdinalForm::nom_m), " день ");
        return cat(weekday, ordinal_words(week, OrdinalForm::gen), " тижня ", ordinal_words(year, OrdinalForm::gen),
                   " року");
    });
}

std::string read_ordinal_date(std::string text) {
    return replace_all(ORDINAL_DATE_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t year = leading_u64(m.text(1));
        const std::uint64_t day = leading_u64(m.text(2));
        const std::uint64_t last_day = is_leap_year(static_cast<int>(year)) ? 366 : 365;
        if (day == 0 || day > last_day) return std::string(m.text(0));
        return cat(ordinal_words(day, OrdinalForm::nom_m), " день ", ordinal_words(year, OrdinalForm::gen), " року");
    });
}

// The hour after "о" is the ordinal in the locative ("о чотирнадцятій годині тридцять хвилин");
// "UTC" or "GMT" before an offset is not said, the offset is.
std::string read_date_time(std::string text, const DateOptions& options) {
    // The groups of DATE_TIME_PATTERN: "Z" is kUtc; group 8, "UTC" or "GMT" before an offset, is not said.
    enum Group : std::size_t {
        kYear = 1, kMonth, kDay, kHours, kMinutes, kSeconds, kUtc, kOffsetSign = 9, kOffsetHours, kOffsetMinutes
    };
    return replace_all(DATE_TIME_PATTERN, std::move(text), [&options](const MatchGroups& m) {
        const auto date = format_numeric_date(options, m.text(kDay), m.text(kMonth), m.text(kYear), std::nullopt);
        const std::uint64_t hours = leading_u64(m.text(kHours));
        if (!date || hours >= 24) return std::string(m.text(0));
        std::string out = cat(*date, " о ", ordinal_words(hours, OrdinalForm::loc_f), " годині",
                              minutes_and_seconds(leading_u64(m.text(kMinutes)), m.has(kSeconds),
                                                  leading_u64(m.text(kSeconds))));
        if (m.has(kUtc)) return cat(out, " за всесвітнім координованим часом");
        if (!m.has(kOffsetSign)) return out;
        const std::uint64_t offset_hours = leading_u64(m.text(kOffsetHours));
        const std::uint64_t offset_minutes = m.has(kOffsetMinutes) ? leading_u64(m.text(kOffsetMinutes)) : 0;
        if (offset_hours > 14 || offset_minutes > 59 || (offset_hours == 14 && offset_minutes != 0)) {
            return std::string(m.text(0));
        }
        out.append(cat(" за часовим поясом ", m.text(kOffsetSign) == "+" ? "плюс " : "мінус ", hours_words(offset_hours)));
        if (offset_minutes != 0) {
            out.append(cat(" ", feminine_count_words(offset_minutes, "хвилина", "хвилини", "хвилин")));
        }
        return out;
    });
}

}  // namespace kelpir
