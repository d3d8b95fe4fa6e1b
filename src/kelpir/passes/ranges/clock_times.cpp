// Clock-time ranges: "9:00-18:00", "10:30 – 12:45:30". Each end is a time of day: nominative
// counts under compact, genitive ordinal hours under from_to and after a preposition.
//
//   "з 9:00-18:00" -> "з дев'ятої години до вісімнадцятої години"
//   "10:30-12:45" (compact) -> "десять годин тридцять хвилин–дванадцять годин сорок п'ять хвилин"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/readings/clock_words.h"
#include "kelpir/readings/range_joins.h"
#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// Two clock times joined by a dash: "9:00-18:00", "9:00:15-9:30:00".
const LazyPattern kTimeRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*)", RANGE_DASH,
               R"(\s*(\d{1,2}):([0-5]\d)(?::([0-5]\d))?(?![\d:]))");
}};

// The same range after "о" or "об" (the words of the table that put a clock time in the
// locative), taken with it: groups 2 the preposition, 3-8 the times.
const LazyPattern kAtTimeRange{[] {
    return cat(RANGE_LEFT, "(", governing_words_pattern(ContextReading::clock, Case::locative),
               R"()\s+(\d{1,2}):([0-5]\d)(?::([0-5]\d))?\s*)", RANGE_DASH,
               R"(\s*(\d{1,2}):([0-5]\d)(?::([0-5]\d))?(?![\d:]))");
}};

// Two clock times written with a full stop, as opening hours are: "9.00–18.00". Groups: 1 the
// left boundary, 2-3 the first hours and minutes, 4-5 the second.
const LazyPattern kDottedTimeRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2})\.([0-5]\d)\s*)", RANGE_DASH, R"(\s*(\d{1,2})\.([0-5]\d)(?!\d|[.,]\d))");
}};
// The same with the words of a span, "з" and "до": "з 9.00 до 18.00". Groups: 2 the preposition,
// 3-6 the times.
const LazyPattern kDottedTimeFromTo{[] {
    return cat(RANGE_LEFT, "(", governing_words_pattern(ContextReading::span_from), R"()\s+(\d{1,2})\.([0-5]\d)\s+(?:)",
               governing_words_pattern(ContextReading::span_to, Case::genitive),
               R"()\s+(\d{1,2})\.([0-5]\d)(?!\d|[.,]\d))");
}};

// "двадцяти однієї хвилини", "двадцяти п'яти хвилин": the genitive noun agrees with the count.
std::string genitive_count(std::uint64_t n, std::string_view genitive_one, std::string_view many) {
    return cat(join_words(cardinal_words_case(n, CaseTag::gen, Gender::f)), " ",
               plural_form(n) == PluralForm::one ? genitive_one : many);
}

std::string read_time_endpoint(std::uint64_t hours, std::uint64_t minutes, std::uint64_t seconds,
                               bool genitive) {
    std::string words;
    if (genitive) {
        words = cat(ordinal_words(hours, OrdinalForm::gen_f), " години");
        if (minutes != 0) words += cat(" ", genitive_count(minutes, "хвилини", "хвилин"));
        if (seconds != 0) words += cat(" ", genitive_count(seconds, "секунди", "секунд"));
        return words;
    }
    words = hours_words(hours);
    if (minutes != 0) words += cat(" ", feminine_count_words(minutes, "хвилина", "хвилини", "хвилин"));
    if (seconds != 0) words += cat(" ", feminine_count_words(seconds, "секунда", "секунди", "секунд"));
    return words;
}

// An hour after "о" is the locative ordinal, its minutes a count: "дев'ятій", "дев'ятій тридцять".
std::string locative_time(std::uint64_t hours, std::uint64_t minutes) {
    std::string words = ordinal_words(hours, OrdinalForm::loc_f);
    if (minutes != 0) words += cat(" ", join_words(cardinal_words_case(minutes, CaseTag::nom, Gender::f)));
    return words;
}

// "о 9:00-18:00": two times of the clock in the locative, "о дев'ятій–вісімнадцятій"; under
// from_to the span's own prepositions, "з дев'ятої до вісімнадцятої години", never "о від".
std::optional<std::string> read_at_time_range(const RangeContext& c) {
    const std::uint64_t first_hours = leading_u64(c.group(3));
    const std::uint64_t second_hours = leading_u64(c.group(6));
    if (first_hours == 0 || second_hours == 0 || first_hours > 23 || second_hours > 23) return std::nullopt;
    if (leading_u64(c.group(5)) != 0 || leading_u64(c.group(8)) != 0) return std::nullopt;  // seconds
    const std::uint64_t first_minutes = leading_u64(c.group(4));
    const std::uint64_t second_minutes = leading_u64(c.group(7));
    if (c.style == RangeStyle::compact) {
        return cat(c.left(), c.group(2), " ", locative_time(first_hours, first_minutes), "–",
                   locative_time(second_hours, second_minutes));
    }
    const std::string_view from = starts_with_cyrillic_capital(c.group(2)) ? "З" : "з";
    if (first_minutes == 0 && second_minutes == 0) {
        return cat(c.left(), from, " ", ordinal_words(first_hours, OrdinalForm::gen_f), " до ",
                   ordinal_words(second_hours, OrdinalForm::gen_f), " години");
    }
    return cat(c.left(), from, " ", read_time_endpoint(first_hours, first_minutes, 0, true), " до ",
               read_time_endpoint(second_hours, second_minutes, 0, true));
}

// Whether the word before a range is no preposition: none at all, or a word the lexicon knows
// (a noun, a verb, an adjective), whose case is no time's ("Відключення 14:00–18:00"). A noun of
// a duration ("тривалість 1:30–2:00") measures hours and minutes instead.
bool no_preposition_before(std::string_view word) {
    if (word.starts_with("триваліст")) return false;
    const PrepositionCode code = preposition_code_of(word);
    return code == PrepositionCode::none || code == PrepositionCode::object || !analyses(word).empty();
}

// Whether the match starts its sentence: nothing before it on its line but white space, or a
// full stop, "!" or "?" before that.
bool opens_sentence(const RangeContext& c) {
    const std::string_view before = trim_white_space_end(c.m.subject().substr(0, c.m.start(0) + c.left().size()));
    return before.empty() || before.ends_with('.') || before.ends_with('!') || before.ends_with('?') ||
           before.ends_with('\n');
}

// Two times of the clock with no preposition before them, under compact: the span from the first
// to the second, "з дев'ятої до вісімнадцятої години", "з двадцять третьої години десяти хвилин
// до першої години тридцяти п'яти хвилин", "з опівночі до п'ятої години". A listener hears two
// times of the day, not two durations ("дев'ять годин–вісімнадцять годин").
std::string clock_span(const RangeContext& c, std::uint64_t first_hours, std::uint64_t second_hours) {
    const std::string_view from = opens_sentence(c) ? "З" : "з";
    const std::uint64_t first_minutes = leading_u64(c.group(3));
    const std::uint64_t second_minutes = leading_u64(c.group(6));
    const bool first_seconds = c.m.has(4) && leading_u64(c.group(4)) != 0;
    const bool second_seconds = c.m.has(7) && leading_u64(c.group(7)) != 0;
    const bool whole_hours = first_minutes == 0 && second_minutes == 0 && !first_seconds && !second_seconds;
    if (whole_hours && first_hours % 24 != 0 && second_hours % 24 != 0) {
        return cat(c.left(), from, " ", ordinal_words(first_hours, OrdinalForm::gen_f), " до ",
                   ordinal_words(second_hours, OrdinalForm::gen_f), " години");
    }
    return cat(c.left(), from, " ",
               read_clock_time(first_hours, first_minutes, first_seconds, leading_u64(c.group(4)), Case::genitive), " до ",
               read_clock_time(second_hours, second_minutes, second_seconds, leading_u64(c.group(7)), Case::genitive));
}

std::optional<std::string> read_time_range(const RangeContext& c) {
    const std::uint64_t first_hours = leading_u64(c.group(2));
    const std::uint64_t second_hours = leading_u64(c.group(5));
    // 24:00 ends a span of the day ("22:00–24:00").
    const bool second_midnight = second_hours == 24 && leading_u64(c.group(6)) == 0 && !c.m.has(7);
    if (first_hours > 23 || (second_hours > 23 && !second_midnight)) return std::nullopt;
    const std::string word_before = last_word_lowercase(c.preceding, c.left());
    const bool no_preposition = no_preposition_before(word_before);
    if (c.style == RangeStyle::compact && no_preposition) return clock_span(c, first_hours, second_hours);
    if (second_midnight) return std::nullopt;
    // "між 13:00–14:00": the two ends of "між" in the instrumental joined by "та", whole hours
    // saying their noun once ("між тринадцятою та чотирнадцятою годинами").
    if (governed_case(word_before, ContextReading::clock) == Case::instrumental && first_hours != 0 &&
        second_hours != 0) {
        std::string first = read_clock_time(first_hours, leading_u64(c.group(3)), c.m.has(4), leading_u64(c.group(4)),
                                            Case::instrumental);
        const std::string second = read_clock_time(second_hours, leading_u64(c.group(6)), c.m.has(7),
                                                   leading_u64(c.group(7)), Case::instrumental);
        constexpr std::string_view kHour = " годиною";
        if (first.ends_with(kHour) && second.ends_with(kHour)) {
            first.resize(first.size() - kHour.size());
            return cat(c.left(), first, " та ", std::string_view(second).substr(0, second.size() - kHour.size()),
                       " годинами");
        }
        return cat(c.left(), first, " та ", second);
    }
    // Under from_to a noun's genitive ("Відключення") is no preposition's either: "від ... до".
    const SpanJoin join = no_preposition ? span_join(c.style, {}) : span_join(c.style, word_before);
    const std::string first =
        read_time_endpoint(first_hours, leading_u64(c.group(3)), leading_u64(c.group(4)), join.genitive);
    const std::string second =
        read_time_endpoint(second_hours, leading_u64(c.group(6)), leading_u64(c.group(7)), join.genitive);
    return cat(c.left(), apply_join(join, first, second));
}

// The noun of the hour written out after the times: "з 9.00 до 18.00 години" is a span of hours.
// ("год" is left to the units, which read the decimal before it.)
const LazyPattern kHourNounAhead{R"(^\s*(?:години|годин)(?![А-Яа-яЄєІіЇїҐґ]))"};

// "о", "об": a clock time after them is in the locative.
bool is_o_word(std::string_view word) { return governed_case(word, ContextReading::clock) == Case::locative; }

// Hours of the day and minutes by fives, one of the two on the hour, or both by quarters in two
// hours one after the other: "9.00–18.00", "13.00-14.30", "12.30–13.30"; joined by "з ... до"
// (`worded`) any two such times, the second in a later hour ("з 8.30 до 10.05"). A decimal range rarely has
// such a shape ("1.15–1.45" stays one), and one with a unit, "%" or a noun after it is never a
// time.
bool is_dotted_time_span(std::string_view first_hours, std::string_view first_minutes, std::string_view second_hours,
                         std::string_view second_minutes, std::string_view following, bool worded) {
    const std::uint64_t h1 = leading_u64(first_hours);
    const std::uint64_t m1 = leading_u64(first_minutes);
    const std::uint64_t h2 = leading_u64(second_hours);
    const std::uint64_t m2 = leading_u64(second_minutes);
    if (h1 == 0 || h2 == 0 || h1 > 23 || h2 > 23 || m1 % 5 != 0 || m2 % 5 != 0) return false;
    constexpr std::uint64_t kQuarter = 15;
    const bool on_the_hour = m1 == 0 || m2 == 0;
    const bool by_quarters = m1 % kQuarter == 0 && m2 % kQuarter == 0 && h2 > h1;
    const bool worded_later = worded && h2 > h1;
    return (on_the_hour || by_quarters || worded_later) && (matches_anywhere(kHourNounAhead, following) || !amount_noun_follows(following));
}

// A time of the clock as its hour says it: "дев'ята", "дев'ята тридцять"; in the genitive
// "дев'ятої", "дев'ятої тридцяти".
std::string dotted_time_words(std::uint64_t hours, std::uint64_t minutes, bool genitive) {
    std::string words = ordinal_words(hours, genitive ? OrdinalForm::gen_f : OrdinalForm::nom_f);
    if (minutes != 0) {
        words += cat(" ", join_words(cardinal_words_case(minutes, genitive ? CaseTag::gen : CaseTag::nom, Gender::f)));
    }
    return words;
}

// Under compact "дев'ята–вісімнадцята"; under from_to and after a preposition "з дев'ятої до
// вісімнадцятої" (a span of hours starts with "з", not "від").
std::optional<std::string> read_dotted_time_range(const RangeContext& c) {
    if (!is_dotted_time_span(c.group(2), c.group(3), c.group(4), c.group(5), c.following, false)) return std::nullopt;
    // After "о" the times are written with colons, for the reading of "о 9:00-18:00" that follows.
    if (is_o_word(last_word_lowercase(c.preceding, c.left()))) {
        return cat(c.left(), c.group(2), ":", c.group(3), "–", c.group(4), ":", c.group(5));
    }
    SpanJoin join = span_join(c.style, last_word_lowercase(c.preceding, c.left()));
    if (join.before == "від ") join.before = "з ";
    return cat(c.left(), apply_join(join, dotted_time_words(leading_u64(c.group(2)), leading_u64(c.group(3)), join.genitive),
                                    dotted_time_words(leading_u64(c.group(4)), leading_u64(c.group(5)), join.genitive)));
}

std::optional<std::string> read_dotted_time_from_to(const RangeContext& c) {
    // "Ціна зросла з 10.05 до 12.10": the values a change goes from and to.
    const std::string word_before = last_word_lowercase(c.preceding, c.left());
    if (raises_cue(word_before, Cue::change) && is_verb_form(word_before)) return std::nullopt;
    // "від 10.10 до 12.50" is as often a growth of a decimal; "з" starts the hours of a day.
    const bool from_hour = lowercase_text(c.group(2)) != "від";
    if (!is_dotted_time_span(c.group(3), c.group(4), c.group(5), c.group(6), c.following, from_hour)) {
        return std::nullopt;
    }
    return cat(c.left(), c.group(2), " ", dotted_time_words(leading_u64(c.group(3)), leading_u64(c.group(4)), true),
               " до ", dotted_time_words(leading_u64(c.group(5)), leading_u64(c.group(6)), true));
}

// What the two patterns need after a digit, a full stop and two digits: a dash (a hyphen-minus,
// or a sign of the U+2010..U+2026 block, led by E2 80, or the minus sign E2 88 92) or the word
// that closes a span ("до") after spaces. A plain scan, as dotted decimals are common and their ranges are not.
struct DottedTimeSigns {
    bool dash = false;
    bool to = false;
};

DottedTimeSigns dotted_time_signs(std::string_view text) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    DottedTimeSigns signs;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot == 0 || dot + 2 >= text.size() || !is_digit(text[dot - 1]) || !is_digit(text[dot + 1]) ||
            !is_digit(text[dot + 2])) {
            continue;
        }
        const std::string_view rest = after_spaces(text.substr(dot + 3));
        if (rest.starts_with("-") || rest.starts_with("\xE2\x80") || rest.starts_with("\xE2\x88\x92")) signs.dash = true;
        for (const std::string_view word : governing_word_pieces(ContextReading::span_to, Case::genitive)) {
            if (rest.starts_with(word) && rest.substr(word.size()).starts_with(" ")) signs.to = true;
        }
    }
    return signs;
}

}  // namespace

std::string read_dotted_time_ranges(std::string text, RangeStyle style) {
    const DottedTimeSigns signs = dotted_time_signs(text);
    if (signs.dash) text = replace_ranges(kDottedTimeRange, std::move(text), style, read_dotted_time_range);
    if (signs.to) text = replace_ranges(kDottedTimeFromTo, std::move(text), style, read_dotted_time_from_to);
    return text;
}

std::string read_clock_time_ranges(std::string text, RangeStyle style) {
    if (precedes_spaced_digit(text, governing_word_pieces(ContextReading::clock, Case::locative))) {
        text = replace_ranges(kAtTimeRange, std::move(text), style, read_at_time_range);
    }
    return replace_ranges(kTimeRange, std::move(text), style, read_time_range);
}

}  // namespace kelpir::ranges
