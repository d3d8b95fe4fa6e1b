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
#include <vector>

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

// An hour at the digits a scan stopped at ("\G"), with its part of the day, and the other end of a
// span it may open: "9 до 18", "8 та 10 ранку", "7 ранку до 9 вечора", "9 до 18 год.". Groups: 1
// the hour, 2 its part of the day, 3 the word that closes a span, 4 the second hour, 5 its part
// of the day, 6 the hour's noun ("год.", "години").
const LazyPattern kHourAt{[] {
    return cat(R"(\G(\d{1,2})(?!\d|[.,:/]\d)(?:\s+)", kDayPart, R"()?(?:\s+(до|та|і|й)\s+(\d{1,2})(?!\d|[.,:/]\d)(?:\s+)",
               kDayPart, R"(|\s*(год\.?|години)(?![А-Яа-яЄєІіЇїҐґ'’]))?)?)");
}};

// The words before an hour: those that open a span ("з", "від", "між") and those of a lone hour
// ("до", "після", "близько"; "з" too: "працюємо з 9").
constexpr std::string_view kHourWords[] = {"з",   "із",  "зі",    "від",     "між",   "до",  "після",  "близько",
                                           "З",   "Із",  "Зі",    "Від",     "Між",   "До",  "Після",  "Близько"};

// The word of `kHourWords` that ends `before` as a word of its own ("подо 5" has none), lower
// case, or nothing.
std::optional<std::string> hour_word_before(std::string_view before) {
    const std::string_view word = before.substr(last_word_span(before).first);
    if (std::ranges::find(kHourWords, word) == std::end(kHourWords)) return std::nullopt;
    return lowercase_text(word);
}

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

// The form of an hour after `preposition` (lower case): the instrumental after "між", else the
// genitive.
OrdinalForm hour_form(std::string_view preposition) { return preposition == "між" ? OrdinalForm::ins_f : OrdinalForm::gen_f; }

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

// Whether the word after an hour is one the lexicon knows as no noun, adjective or numeral, or a
// function word ("з 14 до 16 біля входу"); not a word it does not know ("з 5 друзями").
bool known_word_of_no_count(std::string_view following) {
    const std::string word = first_word_lowercase(following);
    if (word.empty()) return false;
    // A function word or a preposition ("біля", "у").
    if (is_listed_function_word(word) || governed_case(word, ContextReading::number)) return true;
    const std::vector<WordAnalysis> forms = analyses(word);
    return !forms.empty() && std::ranges::none_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun || form.part_of_speech == PartOfSpeech::adjective ||
               form.part_of_speech == PartOfSpeech::numeral;
    });
}

// Whether the words around an hour say it is of the clock: a word of schedules in its sentence,
// or a verb of an appointment before its opening word with the end of a phrase or a word of no
// count after the hour ("Чекатиму тебе з 14 до 16", "Буду вдома з 10 до 12, потім"). `trimmed`:
// the text up to the opening word and the spaces after it.
bool of_the_clock(const MatchGroups& m, std::string_view trimmed) {
    if (in_schedule_sentence(m.subject(), m.start(0), m.end(0))) return true;
    const std::string_view following = m.subject().substr(m.end(0));
    const std::string_view rest = following.substr(skip_spaces_and_tabs(following));
    const bool phrase_ends = rest.empty() || !is_cyrillic_letter(decode_utf8_at(rest, 0).code);
    return (phrase_ends || known_word_of_no_count(following)) &&
           after_appointment_verb(trimmed.substr(0, last_word_span(trimmed).first));
}

// The reading of the hour or span of `m`, after `opening`, or nothing where no word says it is of
// the clock.
std::optional<std::string> read_hours(const MatchGroups& m, std::string_view opening) {
    const std::string_view following = m.subject().substr(m.end(0));
    const std::string_view before = near_end(m.subject().substr(0, m.start(0)));
    if (leading_u64(m.text(1)) > kLastHour || !hour_of_day_part(m.text(1), m.text(2))) return std::nullopt;
    // The word before the opening word.
    const std::string_view trimmed = trim_white_space_end(before);
    const std::string word_before = last_word_lowercase(trimmed.substr(0, last_word_span(trimmed).first));
    if (m.has(3)) {
        const bool between = opening == "між";
        const std::string_view closing = m.text(3);
        const bool opens = between || opening == "з" || opening == "із" || opening == "зі" || opening == "від";
        if (!opens || between == (closing == "до") || leading_u64(m.text(4)) > kLastHour ||
            !hour_of_day_part(m.text(4), m.text(5))) {
            return std::nullopt;
        }
        const bool day_part = m.has(2) || m.has(5);
        // "з 9 до 18 год.": the hour's noun after a span that "з" opens ("від 2 до 4 год" may be
        // a length of time).
        const bool hour_noun = m.has(6) && opening != "від";
        if (!day_part && !hour_noun &&
            (!nothing_counted_after(following) || !of_the_clock(m, trimmed) ||
             raises_cue(word_before, Cue::change) || names_an_age(word_before))) {
            return std::nullopt;
        }
        const OrdinalForm form = hour_form(opening);
        std::string words = cat(hour_words(m.text(1), form, m.text(2)), " ", closing, " ", hour_words(m.text(4), form, m.text(5)));
        if (m.has(6)) words += cat(between ? " годинами" : " години", sentence_stop(m, 6));
        return words;
    }
    if (opening == "між") return std::nullopt;
    if (!m.has(2)) {
        // The first end of a span the dates read ("з 20 по п'ятнадцяте травня"), a count, no word
        // of a schedule, "з" of "у порівнянні з 20" ("with"), a change or an age before.
        if (!nothing_counted_after(following) || matches_anywhere(kSpanEndAhead, following) ||
            !of_the_clock(m, trimmed) ||
            governed_case(opening, ContextReading::quantity, word_before) == Case::instrumental ||
            raises_cue(word_before, Cue::change) || names_an_age(word_before)) {
            return std::nullopt;
        }
    }
    return hour_words(m.text(1), OrdinalForm::gen_f, m.text(2));
}

}  // namespace

// Each number of one or two digits after one of the words, a space between: its hour, or the span
// it opens, read together; a span that is not read is skipped whole, so that its second end is not
// read alone ("з 9 до 18 років"). The scan goes from digit run to digit run.
std::string read_clock_hours(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = find_ascii_digit(text, 1); i != std::string_view::npos;) {
        std::size_t end = i;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        std::size_t next = end;
        // A run of one or two digits after a space, the first digit of its run: the word before it
        // ends in the last letter of one of the words (з, і, д, ж, о, я, and the capital З), two
        // bytes of which the second is tested first.
        if (end - i <= 2 && i >= 3 && text[i - 1] == ' ' && !is_ascii_digit(text[i - 2]) && i >= copied) {
            const char last = text[i - 2];
            const bool may_be_word = last == '\xB7' || last == '\x96' || last == '\xB4' || last == '\xB6' ||
                                     last == '\xBE' || last == '\x8F' || last == '\x97';
            const std::optional<std::string> opening = may_be_word ? hour_word_before(text.substr(0, i - 1)) : std::nullopt;
            const std::optional<Match> m = opening ? first_match(kHourAt, text, i) : std::nullopt;
            if (m) {
                if (const std::optional<std::string> words = read_hours(*m, *opening)) {
                    out.append(text.substr(copied, i - copied));
                    out.append(*words);
                    copied = m->end(0);
                }
                next = std::max(end, m->end(0));
            }
        }
        i = next < text.size() ? find_ascii_digit(text, next) : std::string_view::npos;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace kelpir
