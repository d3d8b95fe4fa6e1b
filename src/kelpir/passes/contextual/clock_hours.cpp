// Bare hours of the clock: a number from 0 to 24 after "з ... до", "між ... та", "до", "після" or
// "близько" is the ordinal hour, in the case of its preposition, where the words around say it is
// a time of the day: a part of the day after it, the hour's noun after a span, or a sentence about
// opening hours or a schedule with no noun after the number.
//
//   "Працюємо з 9 до 18."          -> "Працюємо з дев'ятої до вісімнадцятої."
//   "між 8 та 10 ранку"            -> "між восьмою та десятою ранку"
//   "після 8 вечора"               -> "після восьмої вечора"
//   "Відчинено з 9 до 18 год."     -> "Відчинено з дев'ятої до вісімнадцятої години."
//   "з 9 до 18 років", "з 5 до 10" -> left to the counts
//
// "о 7", "о 7 ранку" are read as hours already by the preposition's own rule.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/readings/schedule_words.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The last hour of a day: "з 24 до 5" is the curfew's.
constexpr std::uint64_t kLastHour = 24;

// A part of the day after an hour: "8 вечора", "10 ранку".
constexpr std::string_view kDayPart = R"((ранку|вечора|дня|ночі)(?![А-Яа-яЄєІіЇїҐґ'’]))";

// Two hours joined as a span: "з 9 до 18", "між 8 та 10 ранку", "з 7 ранку до 9 вечора".
// Groups: 1 the character before, 2 the opening word, 3 the first hour, 4 its part of the day, 5
// the closing word, 6 the second hour, 7 its part of the day, 8 the hour's noun ("год.",
// "години").
const LazyPattern kHourSpan{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'’\d-])(з|із|зі|від|між|З|Із|Зі|Від|Між)\s+(\d{1,2})(?:\s+)", kDayPart,
               R"()?\s+(до|та|і|й)\s+(\d{1,2})(?!\d|[.,:/]\d)(?:\s+)", kDayPart,
               R"(|\s*(год\.?|години)(?![А-Яа-яЄєІіЇїҐґ'’]))?)");
}};

// One hour after its preposition: "до 23", "після 8 вечора". Groups: 1 the character before, 2
// the preposition, 3 the hour, 4 its part of the day.
const LazyPattern kLoneHour{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'’\d-])(до|після|близько|з|із|від|До|Після|Близько|З|Із|Від)\s+(\d{1,2})(?!\d|[.,:/]\d)(?:\s+)",
               kDayPart, ")?");
}};

// The other end of a span right after a lone hour ("з 9 до 18 років" that the span rule left,
// "з 20 по п'ятнадцяте травня" that the dates read): the two are read together or not at all.
const LazyPattern kSpanEndAhead{R"(^\s+(?:(?:до|по)\s|(?:та|і|й)\s+\d))"};

// Whether the text after the last hour lets it be an hour: nothing, a mark that ends or parts a
// phrase, or a word that is no noun, adjective, numeral or unit the number would count ("з 9 до
// 18 щодня", "до 23, а"); not "з 9 до 18 років", "до 20 %", "після 22 км".
bool nothing_counted_after(std::string_view following) {
    const std::string_view rest = following.substr(skip_spaces_and_tabs(following));
    if (rest.empty()) return true;
    const char next = rest.front();
    if (next == ',' || next == '.' || next == ';' || next == '!' || next == '?' || next == ')' || next == ':' ||
        next == '\n') {
        return true;
    }
    // A dash after a space ("з 9 до 18 — без перерви"), or a closing quote.
    if (rest.size() != following.size() && (rest.starts_with("—") || rest.starts_with("–") || rest.starts_with("- "))) return true;
    if (rest.starts_with("»") || rest.starts_with("\"")) return true;
    const std::string_view word = first_word(rest);
    if (word.empty() || rest.size() == following.size()) return false;
    const std::string lowered = lowercase_text(word);
    if (is_listed_function_word(lowered)) return true;
    if (find_unit(word) != nullptr || find_unit(lowered) != nullptr) return false;
    const std::vector<WordAnalysis> forms = analyses(word);
    return std::ranges::all_of(forms, [](const WordAnalysis& form) { return form.part_of_speech == PartOfSpeech::verb; });
}

// The children or the age the number would be of: "дітей до 6", "віком до 14".
bool names_an_age(std::string_view word) {
    return word.starts_with("діт") || word.starts_with("дитин") || word == "віком" || word == "віці" || word == "вік";
}

// The form of an hour after `preposition`: the instrumental after "між", else the genitive.
OrdinalForm hour_form(std::string_view preposition) {
    return lowercase_text(preposition) == "між" ? OrdinalForm::ins_f : OrdinalForm::gen_f;
}

// Whether a part of the day after `digits` is one of its hours: "дня" after 12 and 2 to 5 ("до 3
// дня"), else a count's noun ("до 21 дня" is "днів"); every other part after any hour.
bool hour_of_day_part(std::string_view digits, std::string_view day_part) {
    if (day_part.empty() || day_part != "дня") return true;
    const std::uint64_t hour = leading_u64(digits);
    return hour == 12 || (hour >= 2 && hour <= 5);
}

std::string hour_words(std::string_view digits, OrdinalForm form, std::string_view day_part) {
    std::string words = ordinal_words(leading_u64(digits), form);
    if (!day_part.empty()) words += cat(" ", day_part);
    return words;
}

}  // namespace

bool may_hold_clock_hours(std::string_view text) {
    return precedes_spaced_digit(text, {"з", "із", "зі", "від", "між", "до", "після", "близько", "З", "Із", "Зі", "Від",
                                        "Між", "До", "Після", "Близько"});
}

// The span first, so that its ends are read together; then a lone hour. A span or an hour that
// no word says is of the clock is left to the counts.
std::string read_clock_hours(std::string_view text) {
    std::string out = replace_all(kHourSpan, text, [](const MatchGroups& m) {
        const std::string opening = lowercase_text(m.text(2));
        const bool between = opening == "між";
        const std::string_view closing = m.text(5);
        if (between == (closing == "до") || leading_u64(m.text(3)) > kLastHour || leading_u64(m.text(6)) > kLastHour) {
            return std::string(m.text(0));
        }
        const std::string_view following = m.subject().substr(m.end(0));
        const std::string_view before = m.subject().substr(0, m.start(2));
        if (!hour_of_day_part(m.text(3), m.text(4)) || !hour_of_day_part(m.text(6), m.text(7))) {
            return std::string(m.text(0));
        }
        const bool day_part = m.has(4) || m.has(7);
        // "з 9 до 18 год.": the hour's noun after a span that "з" opens ("від 2 до 4 год" may be
        // a length of time).
        const bool hour_noun = m.has(8) && opening != "від";
        if (!day_part && !hour_noun) {
            const std::string word_before = last_word_lowercase(before);
            if (!nothing_counted_after(following) || raises_cue(word_before, Cue::change) || names_an_age(word_before) ||
                !in_schedule_sentence(m.subject(), m.start(2), m.end(0))) {
                return std::string(m.text(0));
            }
        }
        const OrdinalForm form = hour_form(opening);
        std::string words = cat(m.text(1), m.text(2), " ", hour_words(m.text(3), form, m.text(4)), " ", closing, " ",
                                hour_words(m.text(6), form, m.text(7)));
        if (m.has(8)) words += cat(between ? " годинами" : " години", sentence_stop(m, 8));
        return words;
    });
    return replace_all(kLoneHour, std::move(out), [](const MatchGroups& m) {
        if (leading_u64(m.text(3)) > kLastHour || !hour_of_day_part(m.text(3), m.text(4))) return std::string(m.text(0));
        const std::string_view following = m.subject().substr(m.end(0));
        const std::string_view before = m.subject().substr(0, m.start(2));
        if (!m.has(4)) {
            // The second end of a span that was left ("з 9 до 18 років"), or the first.
            const std::string_view tail = trim_white_space_end(before);
            if (!tail.empty() && is_ascii_digit(tail.back())) return std::string(m.text(0));
            const std::string word_before = last_word_lowercase(before);
            // "у порівнянні з 20": after a word of comparison "з" is "with".
            const std::string preposition = lowercase_text(m.text(2));
            const bool with = governed_case(preposition, ContextReading::quantity, word_before) == Case::instrumental;
            if (with || matches_anywhere(kSpanEndAhead, following) || !nothing_counted_after(following) ||
                raises_cue(word_before, Cue::change) || names_an_age(word_before) ||
                !in_schedule_sentence(m.subject(), m.start(2), m.end(0))) {
                return std::string(m.text(0));
            }
        }
        return cat(m.text(1), m.text(2), " ", hour_words(m.text(3), OrdinalForm::gen_f, m.text(4)));
    });
}

}  // namespace kelpir
