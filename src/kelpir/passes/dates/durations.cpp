// ISO 8601 durations, the first rule of the dates pass, so that no date or number rule sees their
// digits.
//
//   "P1Y2M10DT2H30M" -> "один рік два місяці десять днів дві години тридцять хвилин"
//
// "M" before "T" is months and after it minutes. Hours, minutes and seconds are feminine; a
// fraction takes the genitive singular ("одна ціла і п'ять десятих години").

#include <array>

#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern DURATION_PATTERN{
    R"(\bP(?:(\d+(?:[.,]\d+)?)Y)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)W)?(?:(\d+(?:[.,]\d+)?)D)?)"
    R"((?:T(?:(\d+(?:[.,]\d+)?)H)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)S)?)?\b)",
    PatternCase::ascii_insensitive};

// The time of a race or a record: minutes, seconds and their fraction ("1:23,45", "0:58,12"),
// which no clock shows; or hours, minutes and seconds after a word of a result ("за 1:02:35",
// "час 2:01:39"). Groups: 1 the character before, 2 the word of a result, 3-5 the parts, 6 the
// fraction of a second.
const LazyPattern RACE_TIME_PATTERN{
    R"((^|[^\d:.,])(\d{1,2}):([0-5]\d)[,.](\d{1,3})(?![\d:]|[.,]\d))"};
const LazyPattern RESULT_TIME_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])([Зз]а|[Чч]ас(?:ом)?|[Рр]езультат(?:ом)?|[Рр]екорд(?:ом)?)\s+)"
    R"((\d{1,2}):([0-5]\d):([0-5]\d)(?:[,.](\d{1,3}))?(?![\d:]|[.,]\d))"};

struct DurationUnit {
    Gender gender;
    std::string_view one;
    std::string_view few;
    std::string_view many;
    std::string_view after_fraction;
};

// One row per capture group, in group order.
constexpr std::array<DurationUnit, 7> DURATION_UNITS{{
    {Gender::m, "рік", "роки", "років", "року"},
    {Gender::m, "місяць", "місяці", "місяців", "місяця"},
    {Gender::m, "тиждень", "тижні", "тижнів", "тижня"},
    {Gender::m, "день", "дні", "днів", "дня"},
    {Gender::f, "година", "години", "годин", "години"},
    {Gender::f, "хвилина", "хвилини", "хвилин", "хвилини"},
    {Gender::f, "секунда", "секунди", "секунд", "секунди"},
}};

bool is_readable_component(std::string_view number) {
    const auto whole = parse_u64(number.substr(0, number.find_first_of(".,")));
    return whole && *whole <= LARGEST_DURATION_COMPONENT;
}

std::string duration_piece(std::string_view number, const DurationUnit& unit) {
    const std::size_t separator = number.find_first_of(".,");
    if (separator != std::string_view::npos) {
        const auto words = decimal_words(number.substr(0, separator), number.substr(separator + 1));
        return cat(words.value_or(""), " ", unit.after_fraction);
    }
    const std::uint64_t n = leading_u64(number);
    const PluralForm form = plural_form(n);
    const std::string_view noun = form == PluralForm::one ? unit.one : form == PluralForm::few ? unit.few : unit.many;
    return cat(cardinal_gender(n, unit.gender), " ", noun);
}

constexpr std::size_t kHoursUnit = 4;
constexpr std::size_t kMinutesUnit = 5;
constexpr std::size_t kSecondsUnit = 6;

// Each non-zero part with its noun, the seconds with their fraction: "одна хвилина двадцять три
// цілих і сорок п'ять сотих секунди". After "за" the count is accusative ("за одну хвилину").
std::string race_time_words(std::string_view hours, std::string_view minutes, std::string_view seconds,
                            bool accusative) {
    std::string out;
    const auto add = [&out](std::string piece) {
        if (!out.empty()) out.push_back(' ');
        out.append(piece);
    };
    if (!hours.empty() && leading_u64(hours) != 0) add(duration_piece(hours, DURATION_UNITS[kHoursUnit]));
    if (leading_u64(minutes) != 0) add(duration_piece(minutes, DURATION_UNITS[kMinutesUnit]));
    add(duration_piece(seconds, DURATION_UNITS[kSecondsUnit]));
    return accusative ? accusative_cardinal(out) : out;
}

std::string seconds_with_fraction(std::string_view seconds, std::string_view fraction) {
    if (fraction.empty()) return std::string(seconds);
    return cat(seconds, ",", fraction);
}

// A digit, a colon, two digits, then a comma, full stop or colon and a digit: what both race-time
// patterns need, found by a plain search for the colons.
bool has_race_time_shape(std::string_view text) {
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        if (at == 0 || at + 4 >= text.size() || !is_ascii_digit(text[at - 1])) continue;
        if (!is_ascii_digit(text[at + 1]) || !is_ascii_digit(text[at + 2])) continue;
        const char after = text[at + 3];
        if ((after == ',' || after == '.' || after == ':') && is_ascii_digit(text[at + 4])) return true;
    }
    return false;
}

}  // namespace

namespace {

// Minutes and seconds before a noun of minutes or seconds: "3:45 хв", "45:12 хвилин", "0:30 с",
// "5:30 хв/км". Groups: 1 the character before, 2 the minutes, 3 the seconds, 4-6 the noun, its
// full stop and the kilometre of a pace (`MINUTE_SECOND_NOUN`).
const LazyPattern MINUTE_SECOND_PATTERN{
    [] { return cat(R"((^|[^\d:.,])(\d{1,3}):([0-5]\d))", MINUTE_SECOND_NOUN); }};

// A count of minutes or seconds in `c`: the nominative "три хвилини", the accusative "одну
// хвилину", the genitive "трьох хвилин", "двадцяти однієї хвилини".
std::string count_in_case(std::uint64_t n, Case c, const DurationUnit& unit) {
    if (c == Case::genitive) {
        return cat(join_words(cardinal_words_case(n, CaseTag::gen, unit.gender)), " ",
                   plural_form(n) == PluralForm::one ? unit.after_fraction : unit.many);
    }
    const std::string words = duration_piece(std::to_string(n), unit);
    return c == Case::accusative ? accusative_cardinal(words) : words;
}

// Whether some "m:ss" stands right before "х" or "с": what the rule needs, by a plain search.
bool has_minute_second_shape(std::string_view text) {
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        if (at == 0 || at + 3 > text.size() || !is_ascii_digit(text[at - 1])) continue;
        if (minute_second_noun_ahead(text.substr(at + 3))) return true;
    }
    return false;
}

}  // namespace

// The minutes and the seconds, each with its noun, in the case of the words before ("за три
// хвилини сорок п'ять секунд", "до трьох хвилин"); the written noun is said in them and not
// again, and "/км" of a pace is "на кілометр": "5:30 хв/км" -> "п'ять хвилин тридцять секунд на
// кілометр". Zero minutes or seconds are not said ("0:30 с" -> "тридцять секунд").
std::string read_minute_second_durations(std::string text) {
    if (!has_minute_second_shape(text)) return text;
    PrecedingText preceding;
    return replace_all(MINUTE_SECOND_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        const std::uint64_t minutes = leading_u64(m.text(2));
        const std::uint64_t seconds = leading_u64(m.text(3));
        if (minutes == 0 && seconds == 0) return std::string(m.text(0));
        const std::string_view after = m.subject().substr(m.end(0));
        const std::string_view before = preceding.before(m, 2);
        const std::optional<Case> governed = resolve_case(before, after, ContextReading::quantity);
        // The genitive of a preposition ("до трьох хвилин"), not of a noun whose length it is
        // ("Голосове повідомлення 0:45 с").
        const bool of_noun = governed == Case::genitive && !analyses(last_word_lowercase(before)).empty();
        const Case c = governed == Case::accusative || (governed == Case::genitive && !of_noun) ? *governed : Case::nominative;
        std::string words;
        if (minutes != 0) words = count_in_case(minutes, c, DURATION_UNITS[kMinutesUnit]);
        if (seconds != 0) words += cat(words.empty() ? "" : " ", count_in_case(seconds, c, DURATION_UNITS[kSecondsUnit]));
        if (m.has(6)) return cat(m.text(1), words, " на кілометр");
        return cat(m.text(1), words, sentence_stop(m, 5));
    });
}

std::string read_race_times(std::string text) {
    if (!has_race_time_shape(text)) return text;
    text = replace_all(RESULT_TIME_PATTERN, std::move(text), [](const MatchGroups& m) {
        const bool accusative = governed_case(lowercase_text(m.text(2)), ContextReading::quantity) == Case::accusative;
        return cat(m.text(1), m.text(2), " ",
                   race_time_words(m.text(3), m.text(4), seconds_with_fraction(m.text(5), m.text(6)), accusative));
    });
    PrecedingText preceding;
    return replace_all(RACE_TIME_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        // The span of "за", "на", "понад" (the table's accusative of a quantity): "за одну хвилину".
        const bool accusative = resolve_case(preceding.before(m, 2), {}, ContextReading::quantity) == Case::accusative;
        return cat(m.text(1), race_time_words("", m.text(2), seconds_with_fraction(m.text(3), m.text(4)), accusative));
    });
}

// A bare "P" or "PT" has no component and stays as written, and so does a duration with a
// component beyond 2147483647.
std::string read_iso_duration(std::string text) {
    return replace_all(DURATION_PATTERN, std::move(text), [](const MatchGroups& m) {
        std::string out;
        for (std::size_t group = 1; group <= DURATION_UNITS.size(); ++group) {
            if (!m.has(group)) continue;
            if (!is_readable_component(m.text(group))) return std::string(m.text(0));
            if (!out.empty()) out.push_back(' ');
            out.append(duration_piece(m.text(group), DURATION_UNITS[group - 1]));
        }
        return out.empty() ? std::string(m.text(0)) : out;
    });
}

}  // namespace kelpir
