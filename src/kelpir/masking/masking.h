#pragma once
// The masking rules of the pipeline's first phase: spans that must leave the normalizer exactly
// as written are swapped for placeholders (`ProtectedSpans`) before any pass reads them, and come
// back at the very end of the call.
//
//   protect_invalid_clock_times("о 25:00", spans)  ->  "о \uE000\uE100\uE001"   (entry "25:00")
//   protect_invalid_clock_times("о 23:59", spans)  ->  "о 23:59"                (left for the
//                                                                                clock-time pass)
//
// Two kinds of span are hidden: markup and code (comments, fences, inline code, tags, character
// references, link targets), hidden whatever they hold; and look-alikes of codes, durations,
// times, offsets, zones, addresses, coordinates and dates that fail their validity check. A valid
// look-alike is left in place for the pass that reads it later.
//
// Every rule is one `replace_all` whose callback returns a valid match unchanged, and otherwise
// the match's lead context (the character in front of it, where the pattern takes one) followed
// by the placeholder of the rest. One rule group per file: markup.cpp, identifiers.cpp,
// clock_times.cpp, network.cpp, dates.cpp, in the order the pipeline runs them.

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_set>

#include "kelpir/core_options.h"
#include "kelpir/lexicon.h"
#include "kelpir/protected_spans.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

// ---- Markup, code, links and reference tails (markup.cpp) -----------------------------------

// Comments, fenced blocks (``` and ~~~), inline code, <code> and <pre> elements, tags,
// declarations and character references; group 1 is the whole span. Case-insensitive.
extern const LazyPattern MARKUP_PATTERN;

// Citation tails cut off sentence ends: "Текст.:12 далі" -> "Текст. далі". Code and markup (the
// spans of MARKUP_PATTERN) keep their text, and so does the number after a label abbreviation
// ("тел.:0441234567", "с.:12").
std::string strip_reference_tails(std::string text);
// Every match of the pattern masked whole.
std::string protect_matches(std::string text, const CompiledPattern& pattern, ProtectedSpans& spans,
                            const std::source_location& where = std::source_location::current());
// The target of a link reference definition "[label]: target"; the label stays in the text.
std::string protect_link_reference_urls(std::string text, ProtectedSpans& spans);
// A number that ends in an exponent letter without exponent digits ("1.5e", "3E+"); the name of
// a network standard such as "802.11e" is left alone.
std::string protect_dangling_exponents(std::string text, ProtectedSpans& spans);

// ---- Invalid identifiers and durations (identifiers.cpp) ------------------------------------

// "ISBN", an optional "-10" or "-13" and separator, and group 1 the number; ASCII letters in
// any case. The identifier code pass reads the valid ones.
extern const LazyPattern ISBN_PATTERN;
// Group 1 a hash algorithm's name (SHA-256, sha3-512, MD5 ...), group 2 a digest of 1 to 128
// hex digits; ASCII letters in any case.
extern const LazyPattern HASH_PATTERN;
// Shared with the passes and detectors that read what these masks leave: an ISO week date (year,
// week, optional weekday), an ISO ordinal date (year, day), a dotted IPv4 address (the character
// in front, four parts, an optional prefix and port), a geo URI (latitude, longitude).
extern const LazyPattern WEEK_DATE_PATTERN;
extern const LazyPattern ORDINAL_DATE_PATTERN;
extern const LazyPattern IPV4_PATTERN;
extern const LazyPattern GEO_URI_PATTERN;

// An ISBN whose check digit or length is wrong, masked with its label.
std::string protect_invalid_isbns(std::string text, ProtectedSpans& spans);
// A hash digest whose length does not fit its algorithm, masked with the algorithm's name.
std::string protect_invalid_hashes(std::string text, ProtectedSpans& spans);
// An ISO 8601 duration look-alike ("P1D2Y", "P1DT") that is no duration, or whose count is
// beyond `LARGEST_DURATION_COMPONENT` ("P99999999999Y"); a "P" and a bare number ("P30") is no
// look-alike.
std::string protect_invalid_durations(std::string text, ProtectedSpans& spans);

// The largest count of a duration's component: a longer one is no duration anyone writes for a
// reader, and stays as written rather than being read as a wrapped or overflowed number.
inline constexpr std::uint64_t LARGEST_DURATION_COMPONENT = 2147483647;

// ---- Invalid clock times, offsets and zones (clock_times.cpp) -------------------------------

// "UTC+05:30", "GMT-1200": UTC or GMT and an offset of two-digit hours and minutes.
extern const LazyPattern UTC_OFFSET_PATTERN;
// "12:00 +14:30": a clock time, white space and a signed offset with a colon.
extern const LazyPattern CLOCK_OFFSET_PATTERN;
// Group 1 the character in front (no digit or colon), groups 2 to 4 hours (1 to 3 digits),
// minutes and optional seconds; no digit or colon may follow, so "1:2:3:4" and "12:345" are no
// times.
extern const LazyPattern CLOCK_TIME_PATTERN;
// "9:00 Europe/Paris": group 1 a clock time and the white space after it, group 2 an
// Area/Location name.
extern const LazyPattern ZONE_AFTER_TIME_PATTERN;
// 24:00 (and 24:00:00) is the end of a day; nothing later is.
bool is_clock_time(int hours, int minutes, int seconds);
// A noun of minutes or seconds after white space ("хв", "хв.", "хвилини", "с", "сек", "секунд"):
// a pair of numbers before it is minutes and seconds ("3:45 хв", "45:12 хвилин", "0:30 с"),
// however many the minutes, and no clock time. A pattern piece of three groups: the noun, its
// full stop, and a kilometre after a slash, of a pace ("5:30 хв/км").
extern const std::string_view MINUTE_SECOND_NOUN;
// Whether `after` starts with that noun.
bool minute_second_noun_ahead(std::string_view after);
// A form of "рахунок" (рахунок, рахунком, рахунку) or a game's outcome ("перемогли", "поразки") in
// the same phrase before a pair of numbers, no clock's word right before it.
bool follows_score_word(std::string_view before);
// Whether a colon pair of these numbers after `before` is a score: after "рахунок" (any form),
// or numbers that no time or ratio has ("104:98"). The mask of impossible times leaves it, and
// the clock-time pass reads it as a score.
bool reads_as_score(std::string_view before, std::uint64_t first, std::uint64_t second);
// No zone is more than fourteen hours from UTC, and +14 has no minutes past it.
bool is_utc_offset(int hours, int minutes);
// The zone names (lower case) that the clock-time pass can speak: those of the time zone table.
extern const Lazy<std::unordered_set<std::string_view>> KNOWN_TIME_ZONES;

// A time that cannot be ("25:00", "12:60", "24:01"); 24:00 is the end of a day and valid.
std::string protect_invalid_clock_times(std::string text, ProtectedSpans& spans);
// A time with UTC or GMT and an offset beyond fourteen hours, masked whole.
std::string protect_invalid_zoned_times(std::string text, ProtectedSpans& spans);
// Every match of UTC_OFFSET_PATTERN or CLOCK_OFFSET_PATTERN whose offset is beyond fourteen
// hours or has impossible minutes, masked whole.
std::string protect_invalid_utc_offsets(std::string text, const CompiledPattern& pattern, ProtectedSpans& spans,
                                        const std::source_location& where = std::source_location::current());
// An Area/Location zone name after a time that is not one of KNOWN_TIME_ZONES; the time stays.
std::string protect_unknown_time_zones(std::string text, ProtectedSpans& spans);

// ---- Invalid network addresses and coordinates (network.cpp) --------------------------------

// An IPv4 address with a part above 255, a prefix above 32 or a port above 65535.
std::string protect_invalid_ipv4(std::string text, ProtectedSpans& spans);
// A bracketed IPv6 address with a port above 65535.
std::string protect_invalid_ipv6_ports(std::string text, ProtectedSpans& spans);
// An IPv6 prefix longer than 128 bits.
std::string protect_invalid_ipv6_prefixes(std::string text, ProtectedSpans& spans);
// A geo URI whose latitude or longitude is out of range, masked whole.
std::string protect_invalid_geo_uris(std::string text, ProtectedSpans& spans);
// A labelled latitude and longitude out of range, masked whole with the labels.
std::string protect_invalid_lat_lon(std::string text, ProtectedSpans& spans);
// Degrees, minutes and seconds with a hemisphere letter, out of range, masked whole.
std::string protect_invalid_dms(std::string text, ProtectedSpans& spans);

// ---- Invalid and ambiguous dates (dates.cpp) ------------------------------------------------

// A numeric date whose day and month could both be months ("05.06.2024").
extern const LazyPattern AMBIGUOUS_DATE_PATTERN;

// Gregorian; the year 0 is a leap year.
bool is_leap_year(int year);
// 28 to 31 days; `month` is 1 to 12.
int days_in_month(int month, int year);
// Whether the ISO year has a week 53 (none before the year 1).
bool has_week_53(int year);
// Whether a number after this text is the code of a field of study ("Спеціальність 05.13.06"),
// not a date. Only the last 96 bytes of `before` are read.
bool is_specialty_code_context(std::string_view before);

// The words after which a number in hyphenated groups is a local telephone number ("тел.",
// "телефоном", "факс", "моб."), a local number with an optional bracketed code ("(0322)
// 21-40-46") and what joins two numbers of a list; no group around them.
inline constexpr std::string_view PHONE_WORD{
    R"((?:[Тт]ел(?:ефон(?:у|ом|и|ами|ів)?)?\.?|[Фф]акс(?:у|ом)?\.?|[Мм]об\.))"};
inline constexpr std::string_view LOCAL_PHONE_NUMBER{R"((?:\(\d{2,5}\)\s*)?\d{1,4}(?:-\d{1,4}){1,3})"};
// A number after the first of a list: three groups at least or a bracketed code, so that a range
// after a semicolon stays a range ("тел. 21-40-46; 15-20 хв.").
inline constexpr std::string_view LISTED_PHONE_NUMBER{R"((?:\(\d{2,5}\)\s*\d{1,4}(?:-\d{1,4}){1,3}|\d{1,4}(?:-\d{1,4}){2,3}))"};
inline constexpr std::string_view LOCAL_PHONE_JOINT{R"((?:\s*[,;]\s*|\s+(?:або|чи|та|і)\s+))"};
// Whether `before` ends with a word that makes the number after it a telephone number
// ("тел.", "телефоном:", "факс"), perhaps with the numbers before it in a list, or with a
// bracketed city code ("(0322) "), so that its hyphenated groups are no date.
bool follows_phone_word(std::string_view before);

// A day-month-year (or month-day-year) date that cannot be, read in the given order.
std::string protect_invalid_numeric_dates(std::string text, NumericDateOrder order, ProtectedSpans& spans);
// "2024-02-30", "2023-13-01".
std::string protect_invalid_iso_dates(std::string text, ProtectedSpans& spans);
// "2021-W53", "2024-W00", "2024-W10-8".
std::string protect_invalid_week_dates(std::string text, ProtectedSpans& spans);
// "2023-366", "2024-000".
std::string protect_invalid_ordinal_dates(std::string text, ProtectedSpans& spans);

// ---- Shared by the rules ---------------------------------------------------------------------

// The replacement of an invalid match whose group 1 is its lead context (the character in front
// of it, or nothing at the start of the text): group 1 as written, then the placeholder of the
// rest of the match.
inline std::string keep_lead_and_protect_rest(const MatchGroups& m, ProtectedSpans& spans) {
    const std::string_view rest = m.subject().substr(m.end(1), m.end(0) - m.end(1));
    return cat(m.text(1), spans.protect(rest));
}

}  // namespace kelpir
