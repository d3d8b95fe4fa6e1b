// Clock times and colon pairs: "о 7:30" -> "о сьомій годині тридцять хвилин",
// "18:30 UTC+5:30" -> "... за всесвітнім координованим часом плюс п'ять годин тридцять хвилин",
// "3:2" -> "три до двох".
//
// The rules run from the most specific time (with a marker, a zone or seconds) to the bare
// pair, so a bare pair is read only when nothing around it said more. Every pattern takes the
// one character in front of the time as group 1 and writes it back unchanged.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/masking/masking.h"
#include "kelpir/numbers.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/readings/schedule_words.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// The words that replace a time after its lead character, or nothing to keep the match.
using Reading = std::optional<std::string>;

// The longest preposition that governs a time ("протягом"), in characters.
constexpr int kLongestTimePreposition = 8;

// The preposition in front of a time has to agree with the reading: "опівночі" is an adverb
// and takes no "о", "об", "у" or "в" ("о 24:00", "у 00:00" -> "опівночі"), and before a vowel
// "о" becomes "об" ("об одинадцятій"). `tail` is the text in front of the reading, already at
// the end of `out`.
void fit_preposition(std::string& out, std::size_t tail, std::string& reading) {
    const std::size_t base = out.size() - tail;
    const auto [start, end] = last_word_span(std::string_view(out).substr(base));
    const std::string_view word = std::string_view(out).substr(base + start, end - start);
    const std::string lowered = lowercase_text(word);
    if (reading.starts_with(kMidnight)) {
        // "о", "об" (the locative of a time) and "у", "в" (the locative of a place and an ordinal).
        const bool at = governed_case(lowered, ContextReading::clock) == Case::locative ||
                        governed_case(lowered, ContextReading::ordinal) == Case::locative;
        if (!at) return;
        const bool capital = lowered != word;
        out.resize(base + start);
        if (capital) reading = capitalize_first(reading);
    } else if (reading.starts_with("о") && lowered == "о") {
        out.insert(base + end, "б");
    }
}

// The plural of the hour noun of the instrumental after the last of two whole hours that say it
// once ("між десятою та дванадцятою годинами").
constexpr std::string_view kHoursInstrumental = " годинами";

// The hour noun a whole hour in an oblique case ends with (" годині" of "восьмій годині"), or
// nothing.
std::string_view whole_hour_noun(std::string_view reading) {
    for (const std::string_view noun : {std::string_view(" годині"), std::string_view(" години"),
                                        std::string_view(" годину"), kHourInstrumental}) {
        if (reading.ends_with(noun)) return noun;
    }
    return {};
}

// Rewrites every match of a time rule. `read` gets the match and the case that the word right
// before it asks for (the locative after "о" or "об", the genitive after "до", "після" ...), and
// gives the reading that follows group 1, or nothing to keep the match. The text searched for
// the preposition starts after the rule's previous match.
template <class Read>
std::string replace_times(const CompiledPattern& pattern, std::string owned, Read&& read, const std::source_location& where = std::source_location::current()) {
    const std::string_view text = owned;
    std::string out;
    std::size_t copied = 0;  // the end of what `out` holds of `text`
    bool changed = false;
    PrecedingText preceding;
    // The time read last, while the next may join it in a list: its case, and where in `out` the
    // hour noun of a whole hour starts ("о восьмій| годині").
    ListMembers<Case> listed_times;
    std::size_t list_noun_at = std::string::npos;
    std::string_view list_noun;
    for_each_match(pattern, text, [&](const MatchGroups& m) {
        const std::string_view gap = preceding.before(m);
        const std::string_view lead = m.text(1);
        // A time joined to the one read before it takes its case ("о 8:00, 12:00 і 16:00"); the
        // lead character before it counts as text between them.
        const std::optional<Case> list_case = listed_times.joined(text, m.end(1));
        const bool joined = list_case.has_value();
        const Case hour_case = joined ? *list_case : clock_case_before(gap, lead);
        Reading reading = read(m, hour_case);
        listed_times.forget();
        // A match kept as written is copied with the text around it, when a later reading (or the
        // end) comes; a text where nothing is read comes back as it is.
        if (!reading) return;
        // Room for readings a little longer than what they replace, so that a large text is not
        // grown by doubling (which holds twice its size in memory).
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        // Whole hours of a list say their noun once, after the last: "о восьмій, дванадцятій і
        // шістнадцятій годині".
        if (joined && list_noun_at != std::string::npos && reading->ends_with(list_noun)) {
            out.erase(list_noun_at, list_noun.size());
            if (list_noun == kHourInstrumental) {
                reading->replace(reading->size() - kHourInstrumental.size(), kHourInstrumental.size(), kHoursInstrumental);
            }
        }
        out.append(text.substr(copied, m.start(0) - copied));
        out.append(lead);
        if (hour_case == Case::locative || reading->starts_with(kMidnight)) {
            fit_preposition(out, gap.size() + lead.size(), *reading);
        }
        out.append(*reading);
        copied = m.end(0);
        changed = true;
        if (hour_case != Case::nominative) listed_times.read(m.end(0), hour_case);
        list_noun = whole_hour_noun(*reading);
        list_noun_at = list_noun.empty() ? std::string::npos : out.size() - list_noun.size();
    }, where);
    if (!changed) return owned;
    out.append(text.substr(copied));
    return out;
}

// The end of the text that can decide whether its last word is a preposition of a time: the
// white space at the end and one character more than the longest preposition before it, so a
// longer word never shows whole and a short one shows with the separator in front of it. The
// text between two matches can be long, and only its end is worth lowercasing.
std::string_view end_of_last_word(std::string_view text) {
    std::size_t start = trailing_run_start(text, is_white_space);
    for (int kept = 0; kept <= kLongestTimePreposition && start > 0; ++kept) {
        start = previous_char_start(text, start);
    }
    return text.substr(start);
}

std::string word_before_time(std::string_view before, std::string_view prefix) {
    return last_word_lowercase(cat(end_of_last_word(before), prefix));
}

bool is_o(std::string_view word) { return governed_case(word, ContextReading::clock) == Case::locative; }

// The groups every timed pattern opens with: the character in front, hours, minutes and
// optional seconds; then what each pattern reads after the time.
constexpr std::size_t kHoursGroup = 2;
constexpr std::size_t kMinutesGroup = 3;
constexpr std::size_t kSecondsGroup = 4;
constexpr std::size_t kMarkerGroup = 5;  // "a.m.", "PM"
constexpr std::size_t kUtcSignGroup = 6;  // after "UTC" or "GMT": the offset's sign, hours, minutes
constexpr std::size_t kUtcHoursGroup = 7;
constexpr std::size_t kUtcMinutesGroup = 8;
constexpr std::size_t kOffsetSignGroup = 5;  // a bare offset: its sign, hours, minutes
constexpr std::size_t kOffsetHoursGroup = 6;
constexpr std::size_t kOffsetMinutesGroup = 7;
constexpr std::size_t kZoneGroup = 5;  // "Europe/Kyiv"

std::uint64_t group_number(const MatchGroups& m, std::size_t group) {
    return leading_u64(m.text(group));
}

// Hours, minutes and optional seconds of a timed pattern.
std::string read_matched_time(const MatchGroups& m, Case hour_case) {
    return read_clock_time(group_number(m, kHoursGroup), group_number(m, kMinutesGroup), m.has(kSecondsGroup),
                           group_number(m, kSecondsGroup), hour_case);
}

// UTC offsets run from 0 to 14:00 inclusive.
bool is_valid_offset(std::uint64_t hours, std::uint64_t minutes) {
    return hours < 14 || (hours == 14 && minutes == 0);
}

std::string offset_words(std::string_view sign, std::uint64_t hours, std::uint64_t minutes) {
    std::string out = cat(sign == "+" ? "плюс " : "мінус ", hours_words(hours));
    if (minutes != 0) out.append(cat(" ", minutes_words(minutes)));
    return out;
}

const LazyPattern kColonLetterPair{R"((^|[^A-Za-z\d:])(\d+)\s*:\s*([A-Za-z])(?![A-Za-z\d]))"};

const LazyPattern kTwelveHourTime{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*(a\.?m\.?|p\.?m\.?)(?![A-Za-z]))",
    PatternCase::ascii_insensitive};

const LazyPattern kUtcTime{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*(UTC|GMT)(?:\s*([+-])\s*(\d{1,2})(?::?([0-5]\d))?)?(?![A-Za-z\d]))",
    PatternCase::ascii_insensitive};

const LazyPattern kOffsetTime{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s+([+-])(\d{2}):([0-5]\d)(?!\d))"};

const LazyPattern kZoneTime{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s+([A-Za-z_+-]+/[A-Za-z0-9_+/-]+)(?![A-Za-z0-9_+/-]))",
    PatternCase::ascii_insensitive};

const LazyPattern kTimeWithSeconds{R"((^|[^\d:])(\d{1,2}):([0-5]\d):([0-5]\d)(?![\d:]))"};

// After "о", "об": the words of the table that put a clock time in the locative.
const LazyPattern kOrdinalHour{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ\d])()", governing_words_pattern(ContextReading::clock, Case::locative),
               R"() (\d{1,2})(?:-|–|—)?(?:й|ій|а|ої))", NO_UKRAINIAN_LETTER_AHEAD);
}};

// The words of the table that put a clock time in the locative: "о", "об".
std::span<const std::string_view> at_time_words() { return governing_word_pieces(ContextReading::clock, Case::locative); }

// The locative noun written right after an ordinal hour.
const LazyPattern kHourNounAhead{R"(^\s+годині(?![А-Яа-яЄєІіЇїҐґ]))"};

const LazyPattern kDayPartTime{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)\s+(ранку|дня|вечора|ночі)(?![А-Яа-яЄєІіЇїҐґ\d:]))",
    PatternCase::ascii_insensitive};

// "о 19.30", "5.33 ранку", "19.30 год.": a time written with a dot, which needs a preposition
// "о", "об" before it or a part of the day or "год" after it; elsewhere "19.30" is a decimal.
// Groups: 2 hours, 3 minutes, 4 the part of the day, 5 "год", 6 its full stop. No digit, dot,
// comma or colon may stand around the pair ("19.30.2020", "1.19.30").
const LazyPattern kDottedTime{
    R"((^|[^\d.,:])(\d{1,2})\.([0-5]\d)(?!\d|[.,:]\d))"
    R"((?:\s+(ранку|дня|вечора|ночі)(?![А-Яа-яЄєІіЇїҐґ'\d])|\s+(год)(\.?)(?![А-Яа-яЄєІіЇїҐґ'\d]))?)"};

// A clock time, with the hour noun after it that its reading already says, abbreviated or not:
// "2:30 год.", "за 3:30 години", "о 7:30 годині" (group 4).
const LazyPattern kClockPair{
    R"((^|[^\d:])(\d{1,2}):([0-5]\d)(?![\d:])(\s+(?:год\.?|години|годині|годину|годин)(?![А-Яа-яЄєІіЇїҐґ]))?)"};

const LazyPattern kColonPair{R"((^|[^\d:])(\d+):(\d+)(?![\d:]))"};

// A score: two numbers of up to three digits around a colon, spaced or not ("104:98", "2 : 1").
const LazyPattern kScorePair{R"(()(?<![\d:])(\d{1,3})(\s*):(\s*)(\d{1,3})(?![\d:]|[.,]\d))"};

}  // namespace

bool preceded_by_o(std::string_view before, std::string_view prefix) {
    return is_o(word_before_time(before, prefix));
}

Case clock_case_before(std::string_view before, std::string_view prefix) {
    // "о 15:00" -> "о п'ятнадцятій годині"; after a word that says "from", "until", "about" or
    // "during" the genitive: "до 15:00" -> "до п'ятнадцятої години", "не пізніше 18:00" -> "не
    // пізніше вісімнадцятої години"; "на 9:00" -> "на дев'яту годину". A few words decide.
    constexpr std::size_t kLookBehindBytes = 96;
    if (before.size() > kLookBehindBytes) {
        before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
    }
    auto governed = resolve_case(cat(before, prefix), {}, ContextReading::clock);
    // The resolver leaves a word in capitals to the heading it stands in; before a time it is
    // still the preposition of the time: "БЛИЗЬКО 12:02".
    if (!governed) governed = governed_case(word_before_time(before, prefix), ContextReading::clock);
    // "у", "в" before a time are "о": "У 9:00 починається урок" -> "У дев'ятій годині".
    if (!governed && span_role(word_before_time(before, prefix)) == SpanRole::in) return Case::locative;
    if (governed == Case::locative || governed == Case::accusative || governed == Case::instrumental) return *governed;
    return governed == Case::genitive ? Case::genitive : Case::nominative;
}

// "3:a" -> "три до ей": a score or ratio against a letter.
std::string read_colon_letter_pairs(std::string text) {
    return replace_all(kColonLetterPair, std::move(text), [](const MatchGroups& m) {
        const auto number = parse_u64(m.text(2));
        if (!number) return std::string(m.text(0));
        return cat(m.text(1), cardinal_words(*number), " до ", spell_letters(m.text(3)));
    });
}

// The hour stays on the twelve-hour dial and the marker becomes the part of the day:
// "3:15 p.m." -> "три години п'ятнадцять хвилин дня".
std::string read_twelve_hour_times(std::string text) {
    return replace_times(kTwelveHourTime, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        std::uint64_t hour = group_number(m, kHoursGroup);
        if (hour == 0 || hour > 12) return std::nullopt;
        const bool pm = lowercase_text(m.text(kMarkerGroup)).starts_with("p");
        std::string_view suffix;
        if (!pm) {
            if (hour == 12) hour = 0;
            else suffix = hour <= 4 ? " ночі" : " ранку";
        } else {
            suffix = hour == 12 || hour <= 5 ? " дня" : " вечора";
        }
        // The marker's last dot comes back where the sentence goes on to another one; a time
        // that ends the whole text ends it without one ("3:15 p.m." is a label).
        const bool text_ends = m.end(0) == m.subject().size();
        return cat(read_clock_time(hour, group_number(m, kMinutesGroup), m.has(kSecondsGroup),
                                   group_number(m, kSecondsGroup), hour_case),
                   suffix, text_ends ? "" : sentence_stop(m, kMarkerGroup));
    });
}

std::string read_utc_times(std::string text) {
    return replace_times(kUtcTime, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        const std::uint64_t offset_hours = group_number(m, kUtcHoursGroup);
        const std::uint64_t offset_minutes = group_number(m, kUtcMinutesGroup);
        if (group_number(m, kHoursGroup) > 23 || !is_valid_offset(offset_hours, offset_minutes)) {
            return std::nullopt;
        }
        std::string out = cat(read_matched_time(m, hour_case), " за всесвітнім координованим часом");
        if (m.has(kUtcSignGroup)) {
            out.append(cat(" ", offset_words(m.text(kUtcSignGroup), offset_hours, offset_minutes)));
        }
        return out;
    });
}

std::string read_offset_times(std::string text) {
    return replace_times(kOffsetTime, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        const std::uint64_t offset_hours = group_number(m, kOffsetHoursGroup);
        const std::uint64_t offset_minutes = group_number(m, kOffsetMinutesGroup);
        if (group_number(m, kHoursGroup) > 23 || !is_valid_offset(offset_hours, offset_minutes)) {
            return std::nullopt;
        }
        return cat(read_matched_time(m, hour_case), " за часовим поясом ",
                   offset_words(m.text(kOffsetSignGroup), offset_hours, offset_minutes));
    });
}

std::string read_zone_times(std::string text) {
    return replace_times(kZoneTime, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        const auto phrase = TIME_ZONE_PHRASES->find(lowercase_text(m.text(kZoneGroup)));
        if (phrase == TIME_ZONE_PHRASES->end() || group_number(m, kHoursGroup) > 23) return std::nullopt;
        return cat(read_matched_time(m, hour_case), " ", phrase->second);
    });
}

// 24:00:00 stays as written: with seconds written the day has no 24th hour.
std::string read_times_with_seconds(std::string text) {
    return replace_times(kTimeWithSeconds, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        if (group_number(m, kHoursGroup) > 23) return std::nullopt;
        return read_matched_time(m, hour_case);
    });
}

// "о 7-й" -> "о сьомій годині": whatever ending was written, the hour after the preposition
// is in the locative. When the writer already put the noun after it ("о 9-й годині") it is
// not said twice.
std::string read_o_ordinal_hours(std::string text) {
    return replace_all(kOrdinalHour, std::move(text), [](const MatchGroups& m) {
        const std::string hour = ordinal_words(group_number(m, 3), OrdinalForm::loc_f);
        const bool bare_o = m.text(2).size() == std::string_view("о").size();
        const bool noun_follows = matches_anywhere(kHourNounAhead, m.subject().substr(m.end(0)));
        return cat(m.text(1), m.text(2), bare_o && hour.starts_with("о") ? "б" : "", " ", hour,
                   noun_follows ? "" : " годині");
    });
}

// The day-part word does not change the hour: "7:30 вечора" -> "сім годин тридцять хвилин вечора".
// "Опівночі" already names the part of the day, so "0:00 ночі" is not "опівночі ночі".
std::string read_day_part_times(std::string text) {
    return replace_times(kDayPartTime, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        const std::uint64_t hour = group_number(m, 2);
        if (hour > 23) return std::nullopt;
        std::string time = read_clock_time(hour, group_number(m, 3), false, 0, hour_case);
        if (time == kMidnight) return time;
        return cat(time, " ", m.text(4));
    });
}

// After "до", "по" and the other words that close a span, a number: "від 1.00 до 1.20 мм".
const LazyPattern kSpanEndAhead{
    [] { return cat(R"(^\s+(?:)", governing_words_pattern(ContextReading::span_to), R"()\s+\d)"); }};

// A dotted whole hour without a mark after a word that governs a time in the genitive or the
// accusative ("близько 15.00", "з 14.00", "станом на 15.00") is a time, as a decimal is not
// written so, unless a unit, a sign or a counted noun follows, or the end of a span of numbers
// ("від 1.00 до 1.20 мм"). Other minutes stay a decimal there ("зросла до 15.50") unless the
// words around say time.
// Other minutes make a time too where the words say so: after a word of about or after ("близько
// 7.30", "після 22.15"), or where the words before name a date, a day or a
// schedule ("6 серпня близько 7.30", "Перерва до 14.30"), or right after a noun of an event's time.
// "приблизно", "орієнтовно" and "біля" come before amounts as often ("приблизно 1.25"): they make
// a time only with such words before.
const LazyPattern kApproximateTimeWord{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:[Бб]лизько|[Оо]коло|[Пп]ісля)\s+$)"};
const LazyPattern kLooseTimeWord{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:[Бб]іля|[Пп]риблизно|[Оо]рієнтовно)\s+$)"};
// A noun of an event's time right before the pair, with no word between, a colon after it or
// not: "Початок 18.30", "Відкриття: 10.30", "Сеанс 19.40" (`names_event_time`).
bool after_event_time_noun(std::string_view before) {
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t' || before.back() == ':')) before.remove_suffix(1);
    return names_event_time(short_last_word_lowercase(before, 24));
}

bool governed_dotted_time(const MatchGroups& m, Case hour_case) {
    const bool cased = hour_case == Case::genitive || hour_case == Case::accusative;
    if (!cased && hour_case != Case::nominative) return false;
    constexpr std::size_t kLookBehindBytes = 80;
    std::string_view before = m.subject().substr(0, m.start(2));
    if (before.size() > kLookBehindBytes) before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
    bool time = false;
    if (cased) {
        const bool approximate = group_number(m, 2) > 0 && matches_anywhere(kApproximateTimeWord, before);
        const bool loose = !approximate && matches_anywhere(kLooseTimeWord, before);
        time = (group_number(m, 3) == 0 && !loose) || approximate || in_schedule_sentence(m.subject(), m.start(2), m.end(0));
    } else {
        time = after_event_time_noun(before) ||
               (matches_anywhere(kLooseTimeWord, before) && in_schedule_sentence(m.subject(), m.start(2), m.end(0)));
    }
    if (!time) return false;
    const std::string_view following = m.subject().substr(m.end(0));
    return !amount_noun_follows(following) && !matches_anywhere(kSpanEndAhead, following);
}

// A dotted whole hour after "у", "в" is the time it says "о" of, as no decimal is written so:
// "Початок у 18.00", "У 18.00 почнеться концерт"; a noun or an adjective after it, or a word the
// lexicon does not know, may be what the number counts ("у 2.00 рази", "у 5.00 бала").
bool whole_hour_after_in(const MatchGroups& m, Case hour_case) {
    if (hour_case != Case::locative || group_number(m, 2) == 0 || group_number(m, 3) != 0) return false;
    if (span_role(word_before_time(m.subject().substr(0, m.start(0)), m.text(1))) != SpanRole::in) return false;
    const std::string_view following = m.subject().substr(m.end(0));
    const std::string_view next = first_word(following);
    if (next.empty()) return following.empty() || !is_ascii_digit(following.front());
    if (is_listed_function_word(lowercase_text(next))) return true;
    const std::vector<WordAnalysis> forms = analyses(next);
    return !forms.empty() && std::ranges::none_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun || form.part_of_speech == PartOfSpeech::adjective;
    });
}

namespace {

// The words that make the dotted pair right after them (and a colon) a time though no word of the
// time table does: those of about, and of an event's time (`names_event_time`).
constexpr std::string_view kAboutWords[] = {"приблизно", "орієнтовно"};

}  // namespace

// Whether some pair "7.30" has one of those words right before it: a walk from each full stop
// between digits, so that no word is looked for through the whole text.
bool dotted_pair_after_time_word(std::string_view text) {
    return some_dotted_pair_after(text, [](std::string_view before) {
        while (!before.empty() && (before.back() == ' ' || before.back() == ':')) before.remove_suffix(1);
        const std::string word = short_last_word_lowercase(before, 24);
        return after_event_time_noun(before) || std::ranges::find(kAboutWords, word) != std::end(kAboutWords);
    });
}

bool may_hold_dotted_time(std::string_view text) {
    return precedes_digit(text, {"."}) &&
           (precedes_spaced_digit(text, governing_word_pieces(ContextReading::clock)) ||
            precedes_spaced_digit(text, {"у", "У", "в", "В"}) ||
            contains_any_text(text, {"ранку", "дня", "вечора", "ночі", "год"}) || dotted_pair_after_time_word(text));
}

// The time a colon would give ("о дев'ятнадцятій годині тридцять хвилин"); "год" after it is
// the hour's noun, already said, and its full stop stays only where it ends the sentence. A pair
// joined in a list to the time read before it is a time as well: "Сеанс 19.40, 21.50".
std::string read_dotted_clock_times(std::string text) {
    ListMembers<> dotted_times;
    return replace_times(kDottedTime, std::move(text), [&dotted_times](const MatchGroups& m, Case hour_case) -> Reading {
        const std::uint64_t hour = group_number(m, 2);
        const bool marked = m.has(4) || m.has(5);
        const bool listed = dotted_times.joined(m.subject(), m.start(2)) &&
                            !amount_noun_follows(m.subject().substr(m.end(0)));
        if (hour > 23 ||
            (!marked && !listed && !(hour_case == Case::locative && preceded_by_o(m.subject().substr(0, m.start(0)), m.text(1))) &&
             !governed_dotted_time(m, hour_case) && !whole_hour_after_in(m, hour_case))) {
            return std::nullopt;
        }
        dotted_times.read(m.end(0));
        std::string time = read_clock_time(hour, group_number(m, 3), false, 0, hour_case);
        if (m.has(4) && time != kMidnight) return cat(time, " ", m.text(4));
        return cat(time, sentence_stop(m, 6));
    });
}

namespace {

std::string_view text_after_spaces(std::string_view text) { return text.substr(skip_spaces_and_tabs(text)); }

// A pair that is part of a longer chain of colons ("3 : 1 : 1") or of a grouped number
// ("1 : 50 000"), or one more digit away, is not read as a pair. A colon after a word opens what
// follows it ("Обчисліть: 100 : 4").
bool continues_past_pair(std::string_view before, std::string_view after) {
    const std::string_view tail = trim_white_space_end(before);
    if (!tail.empty() && is_ascii_digit(tail.back())) return true;
    if (tail.ends_with(':')) {
        const std::string_view left = trim_white_space_end(tail.substr(0, tail.size() - 1));
        if (left.empty() || is_ascii_digit(left.back())) return true;
    }
    const std::string_view rest = text_after_spaces(after);
    return rest.starts_with(":") || (rest.size() != after.size() && !rest.empty() && is_ascii_digit(rest.front()));
}

// A sign of arithmetic next to a pair: "36 : 4 + 2", "2 + 36 : 4", "6 : 2 = 3".
bool next_to_arithmetic_sign(std::string_view before, std::string_view after) {
    constexpr std::string_view kSigns[] = {"=", "+", "−", "-", "·", "×", "*", "÷"};
    const std::string_view left = trim_white_space_end(before);
    const std::string_view right = text_after_spaces(after);
    return std::ranges::any_of(kSigns, [&](std::string_view sign) {
        return right.starts_with(sign) || (left.ends_with(sign) && left.size() > sign.size());
    });
}

// "·" or one of its look-alikes next: "7 · 2".
bool starts_with_product_dot(std::string_view after) {
    const std::string_view rest = text_after_spaces(after);
    return rest.starts_with("·") || rest.starts_with("∙") || rest.starts_with("•") || rest.starts_with("⋅");
}

// A task to compute in the clause before the pair: "Обчисліть 36 : 4", "Знайдіть значення виразу".
bool follows_arithmetic_task(std::string_view before) {
    constexpr std::size_t kTaskWindow = 64;
    const std::size_t from = next_char_boundary(before, before.size() > kTaskWindow ? before.size() - kTaskWindow : 0);
    std::string_view clause = before.substr(from);
    if (const std::size_t stop = clause.find_last_of(".!?;\n"); stop != std::string_view::npos) clause.remove_prefix(stop + 1);
    return contains_any_text(clause, {"бчисл", "найдіть", "найди", "виразу", "Вираз", "вираз "});
}

// A character of a written expression: digits, small Latin variables, brackets, blanks and signs.
bool is_expression_char(char32_t c) {
    return is_ascii_digit(c) || (c >= U'a' && c <= U'z') || c == U' ' || c == U'(' || c == U')' || c == U':' ||
           c == U',' || std::u32string_view(U"=+−·∙⋅×÷*").find(c) != std::u32string_view::npos;
}

// Whether the expression around a colon holds another sign of arithmetic: the characters of an
// expression on either side, "=" or an operator among them ("12 : (3 + 1)", "8 : 2 : 2 = 2"); a
// hyphen counts only spaced, as a date's or a code's hyphen is not.
bool in_arithmetic_expression(std::string_view before, std::string_view after) {
    // The expression is looked for near the colon: a long run of expressions is not walked again
    // at each of its colons.
    before = near_end(before);
    after = after.substr(0, kNearEndBytes);
    const std::string_view left = before.substr(trailing_run_start(before, is_expression_char));
    const std::string_view right = after.substr(0, leading_run_end(after, 0, is_expression_char));
    return std::ranges::any_of(std::initializer_list<std::string_view>{"=", "+", "−", "·", "∙", "⋅", "×", "÷", "*", " - "},
                               [&](std::string_view sign) {
                                   return left.find(sign) != std::string_view::npos ||
                                          right.find(sign) != std::string_view::npos;
                               });
}

// The words that label what follows their number with a colon: "Глава 2: 100 років самотності",
// "Рівень 3: 15 ворогів". The numbers are read apart, the colon a pause between them.
bool labels_with_colon(std::string_view before) {
    constexpr std::string_view kLabels[] = {"глава", "розділ", "рівень", "куплет", "крок", "етап", "пункт",
                                            "частина", "серія", "сезон", "урок", "тема", "вправа", "завдання",
                                            "питання", "модуль", "лекція", "день", "раунд", "тур", "том",
                                            "варіант", "вагон", "кімната", "номер", "блок", "зал", "корпус",
                                            "секція", "аудиторія", "семестр", "група", "книга", "акт", "дія"};
    const std::string word = last_word_lowercase(before);
    return std::ranges::find(kLabels, word) != std::end(kLabels);
}

}  // namespace

// Scores are said as two numbers with a pause: "рахунок 104:98" -> "рахунок сто чотири –
// дев'яносто вісім", and so after a game's outcome ("перемогли 2 : 1" -> "два – один"). Without
// such a word only a pair that nothing else can be is a score as written without spaces. A spaced
// pair is no clock time: next to a sign of arithmetic or in a task to compute it is a division ("6 :
// 2 = 3" -> "шість поділити на два дорівнює три", "Обчисліть 36 : 4"), after a label the colon
// ends the label ("Глава 2: 100 років"), elsewhere a ratio, read as the colon pairs read one ("1 :
// 2" -> "один до двох").
std::string read_scores(std::string text) {
    PrecedingText preceding;
    return replace_all(kScorePair, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m, 2);
        const std::uint64_t first = group_number(m, 2);
        const std::uint64_t second = group_number(m, 5);
        const bool spaced = !m.text(3).empty() || !m.text(4).empty();
        if (!follows_score_word(before)) {
            if (!spaced) {
                if (!reads_as_score(before, first, second)) return std::string(m.text(0));
            } else {
                const std::string_view after = m.subject().substr(m.end(0));
                if (continues_past_pair(before, after)) return std::string(m.text(0));
                // "Глава 2: 100 років": the pair is no pair; its numbers are read on their own.
                if (m.text(3).empty() && labels_with_colon(before)) return std::string(m.text(0));
                if (next_to_arithmetic_sign(before, after) || follows_arithmetic_task(before)) {
                    // A product sign after the divisor joins it to the next number: the divisor
                    // stays in digits for the product's reading ("56 : 7 · 2").
                    const std::string divisor = starts_with_product_dot(after) ? std::string(m.text(5)) : cardinal_words(second);
                    return cat(m.text(1), cardinal_words(first), " поділити на ", divisor);
                }
                return cat(m.text(1), cardinal_words(first), " до ",
                           cardinal_in_case(second, GrammaticalCase::genitive));
            }
        }
        return cat(m.text(1), cardinal_words(first), " – ", cardinal_words(second));
    });
}

// A colon of division the pairs above leave, inside an expression: next to a bracket, after a
// variable, or in a chain: "12 : (3 + 1)", "2x : 4 = 3", "8 : 2 : 2 = 2" -> "поділити на". Groups:
// 1 the digit, bracket or variable before it.
const LazyPattern kExpressionColon{R"(([\d)]|(?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’])\d*[a-z])\s*:\s+(?=[\d(]))"};

std::string read_expression_colons(std::string text) {
    return replace_all(kExpressionColon, std::move(text), [](const MatchGroups& m) {
        const std::string_view left = near_end(m.subject().substr(0, m.end(1)));
        const std::string_view after = m.subject().substr(m.end(0));
        if (!in_arithmetic_expression(left, after) && !follows_arithmetic_task(left)) return std::string(m.text(0));
        return cat(m.text(1), " поділити на ");
    });
}

// A score written with a hyphen or a dash right after "рахунок" ("з рахунком 4-2"): two numbers
// with a pause, as the colon pairs of a score ("чотири – два"). A rising pair is left to the
// ranges, which have read it by now.
const LazyPattern kDashScore{
    R"((?<![А-Яа-яЄєІіЇїҐґ'’])([Рр]ахун(?:ок|ком|ку)\s+)(\d{1,2})\s*[-–—]\s*(\d{1,2})(?![\d\-–—]|[.,]\d))"};

std::string read_dash_scores(std::string text) {
    return replace_all(kDashScore, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), cardinal_words(group_number(m, 2)), " – ", cardinal_words(group_number(m, 3)));
    });
}

// Three numbers or more joined by colons after a fertiliser or chemical notation ("NPK 16:16:16",
// "N:P:K 10:26:26") or after "співвідношенні" are a ratio, said with a pause between the numbers:
// "шістнадцять – шістнадцять – шістнадцять". A time with seconds says so otherwise ("о 16:16:16").
// Two numbers are a grade too after a fertiliser's notation or name ("NP 16:16", "РКД 10:34"), and
// so is every pair or chain of a list that such a grade opens ("APP 10:34; 7:23").
const LazyPattern kColonChain{R"((?<![\d:.,])(\d+)((?:\s*:\s*\d+)+)(?![\d:]|[.,]\d))"};
const LazyPattern kChainNumber{R"(\d+)"};

// "NPK", "P2O5", "NPKS": element symbols, two or more, with or without their counts.
bool is_element_notation(std::string_view token) {
    std::size_t symbols = 0;
    for (std::size_t i = 0; i < token.size();) {
        if (is_ascii_digit(token[i])) {
            ++i;
            continue;
        }
        if (!is_ascii_capital(token[i])) return false;
        const bool two = i + 1 < token.size() && token[i + 1] >= 'a' && token[i + 1] <= 'z';
        if (!find_chemical_element(token.substr(i, two ? 2 : 1))) return false;
        i += two ? 2 : 1;
        ++symbols;
    }
    return symbols >= 2;
}

// Liquid fertilisers named by their abbreviations: ammonium polyphosphate (in Latin letters or
// their Cyrillic look-alikes), liquid complex fertilisers, a urea-ammonium nitrate solution.
bool is_fertiliser_name(std::string_view word) {
    return word == "APP" || word == "АРР" || word == "АПП" || word == "РКД" || word == "КАС";
}

// The notation before a chain: element symbols ("NPK", "N:P:K") or a fertiliser's name, or, for
// three numbers or more, "співвідношенні".
// The notation, the name and the word are short: the look back stops after 64 bytes of letters,
// digits and colons, so that a long run of them ("12:30AM12:30AM...") is not walked at each chain.
bool follows_ratio_notation(std::string_view before, bool pair) {
    constexpr std::size_t kLongestNotation = 64;
    const std::string_view left = trim_white_space_end(before);
    std::size_t start = left.size();
    while (start > 0 && left.size() - start <= kLongestNotation &&
           (is_ascii_letter(left[start - 1]) || is_ascii_digit(left[start - 1]) || left[start - 1] == ':')) {
        --start;
    }
    std::string token;
    for (const char c : left.substr(start)) {
        if (c != ':') token += c;
    }
    if (left.size() - start <= kLongestNotation && is_element_notation(token)) return true;
    const auto [word_start, word_end] = short_last_word_span(left, std::string_view("АРР").size());
    if (is_fertiliser_name(left.substr(word_start, word_end - word_start))) return true;
    if (pair) return false;
    const std::string word = short_last_word_lowercase(left, std::string_view("співвідношенням").size());
    return word == "співвідношенні" || word == "співвідношенням" || word == "співвідношення";
}

// Whether a comma or a semicolon joins the chain to a grade before it: "APP 10:34; 7:23",
// "NPK 5:20:5; 0:18:18". A few members back at most.
bool continues_ratio_list(std::string_view before) {
    for (int members = 0; members < 4; ++members) {
        std::string_view left = trim_white_space_end(before);
        if (left.empty() || (left.back() != ';' && left.back() != ',')) return false;
        left = trim_white_space_end(left.substr(0, left.size() - 1));
        std::size_t start = left.size();
        bool colon = false;
        while (start > 0 && (is_ascii_digit(left[start - 1]) || left[start - 1] == ':')) {
            colon = colon || left[start - 1] == ':';
            --start;
        }
        if (!colon || start == left.size() || left[start] == ':') return false;
        before = left.substr(0, start);
        if (start > 0 && !is_white_space(static_cast<unsigned char>(left[start - 1]))) return false;
        if (follows_ratio_notation(before, true)) return true;
    }
    return false;
}

std::string read_colon_ratios(std::string text) {
    return replace_all(kColonChain, std::move(text), [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(0));
        const bool pair = m.text(2).find(':', m.text(2).find(':') + 1) == std::string_view::npos;
        if (!follows_ratio_notation(before, pair) && !continues_ratio_list(before)) return std::string(m.text(0));
        std::string out;
        bool readable = true;
        for_each_match(kChainNumber, m.text(0), [&](const MatchGroups& n) {
            const auto value = parse_u64(n.text(0));
            readable = readable && value.has_value();
            if (value) out += cat(out.empty() ? "" : " – ", cardinal_words(*value));
        });
        return readable ? out : std::string(m.text(0));
    });
}

// A map or drawing scale, one to a number of thousands or more, however spaced: "1 : 50 000"
// (its groups joined by now) -> "один до п'ятдесяти тисяч". No score or clock time has so long a
// second number.
const LazyPattern kMapScale{R"((?<![\d:.,])1(\s*):(\s*)(\d{4,})(?![\d:]|[.,]\d))"};

std::string read_map_scales(std::string text) {
    return replace_all(kMapScale, std::move(text), [](const MatchGroups& m) {
        const auto second = parse_u64(m.text(3));
        if (!second) return std::string(m.text(0));
        return cat("один до ", cardinal_in_case(*second, GrammaticalCase::genitive));
    });
}

std::string read_clock_pairs(std::string text, ColonStyle colon_style) {
    if (colon_style == ColonStyle::ratio) return text;
    return replace_times(kClockPair, std::move(text), [](const MatchGroups& m, Case hour_case) -> Reading {
        const std::uint64_t hour = group_number(m, 2);
        if (hour == 24 && m.text(3) == "00") return cat(kMidnight, m.has(4) ? sentence_stop(m, 4) : "");
        if (hour > 23) return std::nullopt;
        return cat(read_clock_time(hour, group_number(m, 3), false, 0, hour_case), m.has(4) ? sentence_stop(m, 4) : "");
    });
}

// Pairs that are not two-digit clock times: with clock style a time with one-digit minutes
// ("7:5"), otherwise a ratio, the second number in the genitive ("3:2" -> "три до двох").
std::string read_colon_pairs(std::string text, ColonStyle colon_style) {
    const auto read = [colon_style](const MatchGroups& m, Case hour_case) -> Reading {
        const auto first = parse_u64(m.text(2));
        const auto second = parse_u64(m.text(3));
        if (!first || !second) return std::nullopt;
        if (colon_style != ColonStyle::clock) {
            return cat(cardinal_words(*first), " до ",
                       cardinal_in_case(*second, GrammaticalCase::genitive));
        }
        if (*first > 23 || *second > 59) return std::nullopt;
        return read_clock_time(*first, *second, false, 0, hour_case);
    };
    return replace_times(kColonPair, std::move(text), read);
}

std::string expand_clock_times(std::string text, ColonStyle colon_style) {
    // Every rule but the letter pairs and the ordinal hours needs a colon right before a digit;
    // each runs only where the text it gets holds the signs and words its pattern needs.
    const auto timed = [](std::string_view t) { return precedes_digit(t, {":"}); };
    std::string out = std::move(text);
    if (contains_text(out, ":")) out = read_colon_ratios(std::move(out));
    if (contains_text(out, ":")) out = read_colon_letter_pairs(std::move(out));
    if (timed(out) && contains_any_char(out, "mM")) out = read_twelve_hour_times(std::move(out));
    if (timed(out) && contains_any_char(out, "tT")) out = read_utc_times(std::move(out));  // UTC, GMT
    if (timed(out) && contains_any_char(out, "+-")) out = read_offset_times(std::move(out));
    if (timed(out) && contains_text(out, "/")) out = read_zone_times(std::move(out));
    if (timed(out)) out = read_times_with_seconds(std::move(out));
    if (precedes_spaced_digit(out, at_time_words())) out = read_o_ordinal_hours(std::move(out));  // о, об
    if (timed(out) && contains_any_text(out, {"ранку", "дня", "вечора", "ночі"})) {
        out = read_day_part_times(std::move(out));
    }
    if (may_hold_dotted_time(out)) out = read_dotted_clock_times(std::move(out));
    // The clock and ratio styles read every pair their way; a score is for the context to tell.
    if (colon_style == ColonStyle::contextual && (timed(out) || precedes_spaced_digit(out, {":"}))) {
        out = read_map_scales(std::move(out));
        out = read_scores(std::move(out));
    }
    if (colon_style == ColonStyle::contextual && contains_text(out, ": ") && contains_any_text(out, {"=", "(", "бчисл", "найд", "ираз"})) {
        out = read_expression_colons(std::move(out));
    }
    if (colon_style == ColonStyle::contextual && contains_text(out, "ахун") && precedes_digit(out, {"-", "–", "—"})) {
        out = read_dash_scores(std::move(out));
    }
    if (timed(out)) out = read_clock_pairs(std::move(out), colon_style);
    if (timed(out)) out = read_colon_pairs(std::move(out), colon_style);
    return out;
}

}  // namespace kelpir
