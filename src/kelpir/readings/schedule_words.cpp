// The words of opening hours, schedules and times of the day around a number.

#include "kelpir/readings/schedule_words.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// How far before and after the number a word of schedules is looked for, in bytes: a sentence
// of a notice ("Бібліотека відчинена у будні з 10 до 18, у суботу — з 10 до 16").
constexpr std::size_t kBeforeWindow = 120;
constexpr std::size_t kAfterWindow = 60;

// The stems of data/schedule_words.tsv by their first letter (its two bytes), and the stems of
// two words ("тиха година") apart: each word of a sentence is compared with the few stems of its
// letter, not with the whole table.
struct ScheduleStems {
    std::unordered_map<std::string_view, std::vector<std::string_view>> by_first_letter;
    std::vector<std::pair<std::string_view, std::string_view>> two_words;
};

const Lazy<ScheduleStems> SCHEDULE_STEMS{[] {
    ScheduleStems stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("schedule_words"), "stem")) {
        const std::string_view stem = row[0];
        if (const std::size_t space = stem.find(' '); space != std::string_view::npos) {
            stems.two_words.emplace_back(stem.substr(0, space), stem.substr(space + 1));
            continue;
        }
        stems.by_first_letter[stem.substr(0, decode_utf8_at(stem, 0).length)].push_back(stem);
    }
    return stems;
}};

// Whether a word of `text` starts with a stem of the table.
bool holds_schedule_word(std::string_view text) {
    const ScheduleStems& stems = *SCHEDULE_STEMS;
    std::string previous;
    std::size_t i = 0;
    while (i < text.size()) {
        const DecodedChar c = decode_utf8_at(text, i);
        if (!is_cyrillic_letter(c.code)) {
            i += c.length;
            continue;
        }
        std::size_t end = i;
        while (end < text.size()) {
            const DecodedChar d = decode_utf8_at(text, end);
            if (!is_cyrillic_letter(d.code) && !is_apostrophe(d.code)) break;
            end += d.length;
        }
        const std::string word = lowercase_text(text.substr(i, end - i));
        i = end;
        if (const auto found = stems.by_first_letter.find(std::string_view(word).substr(0, c.length));
            found != stems.by_first_letter.end()) {
            for (const std::string_view stem : found->second) {
                if (word.starts_with(stem)) return true;
            }
        }
        for (const auto& [first, second] : stems.two_words) {
            if (previous.starts_with(first) && word.starts_with(second)) return true;
        }
        previous = word;
    }
    return false;
}

// The text of `window` within its sentence: after the last stop of `before`, up to the first of
// `after` ("!", "?", a line break, or a full stop before white space; not the stop of "год.").
std::string_view after_last_stop(std::string_view before) {
    const std::size_t stop = before.find_last_of("!?\n");
    std::size_t from = stop == std::string_view::npos ? 0 : stop + 1;
    for (std::size_t dot = before.find(". ", from); dot != std::string_view::npos; dot = before.find(". ", dot + 1)) {
        from = dot + 1;
    }
    return before.substr(from);
}

std::string_view before_first_stop(std::string_view after) {
    std::size_t end = after.find_first_of("!?\n");
    if (end == std::string_view::npos) end = after.size();
    const std::size_t dot = after.find(". ");
    return after.substr(0, dot < end ? dot : end);
}

const Lazy<std::vector<std::string_view>> APPOINTMENT_STEMS{[] {
    std::vector<std::string_view> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("appointment_verbs"), "stem")) stems.push_back(row[0]);
    return stems;
}};

// How many words back from the number a verb of an appointment may stand: "Чекатиму на тебе
// біля входу з 14".
constexpr std::size_t kAppointmentReach = 5;
constexpr std::size_t kAppointmentWindow = 64;

}  // namespace

bool after_appointment_verb(std::string_view before) {
    const std::size_t from = next_char_boundary(before, before.size() > kAppointmentWindow ? before.size() - kAppointmentWindow : 0);
    std::string_view clause = before.substr(from);
    if (const std::size_t stop = clause.find_last_of(".!?;:,\n"); stop != std::string_view::npos) clause.remove_prefix(stop + 1);
    std::size_t end = clause.size();
    for (std::size_t words = 0; words < kAppointmentReach && end > 0;) {
        const char32_t c = decode_utf8_before(clause, end);
        if (!is_cyrillic_letter(c) && !is_apostrophe(c)) {
            // A digit between: the number belongs to another phrase.
            if (c >= U'0' && c <= U'9') return false;
            end = previous_char_start(clause, end);
            continue;
        }
        std::size_t start = end;
        while (start > 0) {
            const char32_t d = decode_utf8_before(clause, start);
            if (!is_cyrillic_letter(d) && !is_apostrophe(d)) break;
            start = previous_char_start(clause, start);
        }
        const std::string word = lowercase_text(clause.substr(start, end - start));
        if (std::ranges::any_of(*APPOINTMENT_STEMS, [&word](std::string_view stem) { return word.starts_with(stem); })) {
            return true;
        }
        ++words;
        end = start;
    }
    return false;
}

bool in_schedule_sentence(std::string_view subject, std::size_t start, std::size_t end) {
    const std::size_t from = next_char_boundary(subject, start > kBeforeWindow ? start - kBeforeWindow : 0);
    const std::size_t to = char_boundary_at_or_before(subject, end + kAfterWindow);
    return holds_schedule_word(after_last_stop(subject.substr(from, start - from))) ||
           holds_schedule_word(before_first_stop(subject.substr(end, to - end)));
}

}  // namespace kelpir
