// Days of the week written as a schedule's abbreviations, read as the days they name:
//   "Пн–Сб 8:00–20:00, нд — вихідний" -> "З понеділка по суботу 8:00–20:00, неділя — вихідний"
//   "Прийом: ср, пт з 14:00"          -> "Прийом: середа, п'ятниця з 14:00"
//   "з пн до чт", "у сб"              -> "з понеділка до четверга", "у суботу"
//
// Two letters are a day only where a schedule shows them to be one: joined by a dash to another
// day (a range, "з ... по ..."), in a list with another day, before a clock time or a number of
// hours ("пт з 14:00", "сб 10-16"), before "вихідний", after a preposition that asks its case
// ("у нд", "крім пн"; not "ср", also "середній"), or on a line that has such a day. Elsewhere
// they may be a word, a unit or a code and stay: "ср. арифметичне" (an adjective the abbreviated
// adjectives read), "100 Вт" (watts: a day never follows a number), "пт-123"; in capitals ("ПН",
// "НД") only beside another day, as the letters are also acronyms. A day takes the
// case of the word before it (data/governing_words.tsv, the reading "weekday"); the later days
// of a list take the first one's.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/bytes16.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A day's abbreviation as its four bytes may be written (small letters, a capital first, all
// capitals) and the day's six case forms.
struct Weekday {
    std::array<std::uint32_t, 3> spellings{};
    bool alone = false;  // a day after a preposition, with nothing else of a schedule
    std::array<std::string_view, 6> forms;
};

std::uint32_t four_bytes(std::string_view text, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, text.data() + at, sizeof value);
    return value;
}

// The two letters, each with or without a capital.
std::uint32_t spelled(std::string_view small, bool first_capital, bool second_capital) {
    std::string out;
    const DecodedChar first = decode_utf8_at(small, 0);
    const DecodedChar second = decode_utf8_at(small, first.length);
    append_utf8(out, first_capital ? uppercase_char(first.code) : first.code);
    append_utf8(out, second_capital ? uppercase_char(second.code) : second.code);
    if (out.size() != 4) throw BrokenInvariant("weekdays: an abbreviation is not two Cyrillic letters");
    return four_bytes(out, 0);
}

struct Weekdays {
    std::vector<Weekday> days;
    std::array<bool, 256> last_bytes{};  // the last bytes of every spelling: a cheap first test
};

const Lazy<Weekdays> WEEKDAYS{[] {
    Weekdays table;
    std::vector<Weekday>& days = table.days;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("weekdays"),
                             "abbreviation\talone\tnominative\tgenitive\tdative\taccusative\tinstrumental\tlocative")) {
        days.push_back(Weekday{{spelled(row[0], false, false), spelled(row[0], true, false), spelled(row[0], true, true)},
                               row[1] == "yes",
                               {row[2], row[3], row[4], row[5], row[6], row[7]}});
        for (const std::uint32_t spelling : days.back().spellings) {
            table.last_bytes[static_cast<unsigned char>(reinterpret_cast<const char*>(&spelling)[3])] = true;
        }
    }
    return table;
}};

bool is_word_mark(char32_t c) { return is_letter(c) || is_ascii_digit(c) || is_apostrophe(c) || c == U'_'; }

// One abbreviation in the text: where its letters start and end, the day, and where its full
// stop ends when the stop belongs to it (not to the sentence it ends).
struct DayMention {
    std::size_t start = 0;
    std::size_t letters_end = 0;
    std::size_t end = 0;
    const Weekday* day = nullptr;
    bool capitals = false;  // "ПН", "НД": also an acronym ("ПН" податкова накладна, "НД" нормативний документ)
    bool shown = false;     // the schedule shows it to be a day
};

// A full stop after the letters is the abbreviation's unless it ends a sentence: at the end of the
// line, or before a capital.
std::size_t mention_end(std::string_view text, std::size_t letters_end) {
    if (letters_end >= text.size() || text[letters_end] != '.') return letters_end;
    const std::size_t next = skip_spaces_and_tabs(text, letters_end + 1);
    if (next >= text.size() || text[next] == '\n' || is_capital_letter(decode_utf8_at(text, next).code)) {
        return letters_end;
    }
    return letters_end + 1;
}

// The day written at `at` as a word of its own, or none.
std::optional<DayMention> day_at(const Weekdays& table, std::string_view text, std::size_t at) {
    if (at + 4 > text.size() || !table.last_bytes[static_cast<unsigned char>(text[at + 3])]) return std::nullopt;
    if (at > 0 && is_word_mark(decode_utf8_before(text, at))) return std::nullopt;
    if (at + 4 < text.size() && is_word_mark(decode_utf8_at(text, at + 4).code)) return std::nullopt;
    const std::uint32_t written = four_bytes(text, at);
    for (const Weekday& day : table.days) {
        for (std::size_t i = 0; i < day.spellings.size(); ++i) {
            if (day.spellings[i] == written) {
                return DayMention{at, at + 4, mention_end(text, at + 4), &day, i + 1 == day.spellings.size()};
            }
        }
    }
    return std::nullopt;
}

// Calls `visit` with every place where a word of exactly two Cyrillic letters (lead bytes D0 or
// D1) may start: no lead byte of a Cyrillic letter two bytes before, none and no ASCII letter
// right after. Every abbreviation of a day is such a word; most texts have none of the days, and
// every text is asked, so sixteen places are tested at a time.
template <class Visit>
void for_each_two_letter_word(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const auto two_letters = [bytes](std::size_t at) {
        return (bytes[at] & 0xFE) == 0xD0 && (bytes[at + 2] & 0xFE) == 0xD0;
    };
    std::size_t i = 0;
    for (; i < 2 && i + 4 <= size; ++i) {
        if (two_letters(i)) visit(i);
    }
    for (; std::endian::native == std::endian::little && i + 20 <= size; i += 16) {
        const Bytes16 before = load16(bytes + i - 2);
        const Bytes16 first = load16(bytes + i);
        const Bytes16 second = load16(bytes + i + 2);
        const Bytes16 after = load16(bytes + i + 4);
        // D0 and D1 lead a Cyrillic letter of a day; D0 to D2 any Ukrainian letter.
        const auto letters = (static_cast<Bytes16>(first - 0xD0) < 2) & (static_cast<Bytes16>(second - 0xD0) < 2);
        const auto free_before = static_cast<Bytes16>(before - 0xD0) >= 3;
        const auto free_after = (static_cast<Bytes16>(after - 0xD0) >= 3) & (static_cast<Bytes16>((after | 0x20) - 'a') >= 26);
        const auto lanes = reinterpret_cast<Bytes16>(letters & free_before & free_after);
        std::uint64_t halves[2];
        std::memcpy(halves, &lanes, sizeof halves);
        if ((halves[0] | halves[1]) == 0) continue;
        for (std::size_t half = 0; half < 2; ++half) {
            // Lane k is byte k of the block in memory, the low byte of a little-endian half.
            for (std::uint64_t bits = halves[half]; bits != 0;) {
                const auto lane = static_cast<unsigned>(__builtin_ctzll(bits)) / 8;
                visit(i + half * 8 + lane);
                bits &= ~(std::uint64_t{0xFF} << (lane * 8));
            }
        }
    }
    for (; i + 4 <= size; ++i) {
        if (two_letters(i)) visit(i);
    }
}

std::vector<DayMention> day_mentions(std::string_view text) {
    std::vector<DayMention> mentions;
    const Weekdays& table = *WEEKDAYS;
    for_each_two_letter_word(text, [&](std::size_t at) {
        if (!table.last_bytes[static_cast<unsigned char>(text[at + 3])]) return;
        if (auto mention = day_at(table, text, at)) mentions.push_back(*mention);
    });
    return mentions;
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_space_or_tab(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space_or_tab(text.back())) text.remove_suffix(1);
    return text;
}

// What joins two days of a range: a dash, with or without spaces.
bool joins_a_range(std::string_view between) {
    const std::string_view dash = trim_blanks(between);
    return dash == "-" || dash == "–" || dash == "—" || dash == "\u2212";
}

// What joins two days of a list: a comma, "і", "й", "та", "або", "чи", or a comma and one of
// those; or the second end of a span "з ... по ..." ("по", "до").
bool joins_a_list(std::string_view between) {
    std::string_view rest = trim_blanks(between);
    if (rest.starts_with(",") || rest.starts_with(";")) rest = trim_blanks(rest.substr(1));
    if (rest.empty()) return between.find_first_of(",;") != std::string_view::npos;
    return rest == "і" || rest == "й" || rest == "та" || rest == "або" || rest == "чи" || rest == "по" || rest == "до";
}

// What joins a later day of a list to the day before it, whose case it takes: what joins a list,
// but for the second end of a span ("з понеділка по суботу").
bool continues_a_list(std::string_view between) {
    const std::string_view joint = trim_blanks(between);
    return joins_a_list(joint) && !joint.ends_with("по") && !joint.ends_with("до");
}

// What after a day shows a schedule: a clock time or hours ("9:00", "з 14:00", "10-16"), or a
// day off ("— вихідний").
bool schedule_after(std::string_view after) {
    // A hyphen glued to the letters joins a code: "пт-123".
    if (after.starts_with("-")) return false;
    std::string_view rest = trim_blanks(after.substr(0, std::min<std::size_t>(after.size(), 48)));
    if (rest.starts_with(":") || rest.starts_with(",")) rest = trim_blanks(rest.substr(1));
    for (const std::string_view dash : {"—", "–", "-"}) {
        if (rest.starts_with(dash)) {
            rest = trim_blanks(rest.substr(dash.size()));
            break;
        }
    }
    for (const std::string_view word : {"з ", "із ", "від ", "до ", "о ", "після ", "по "}) {
        if (rest.starts_with(word)) {
            rest = trim_blanks(rest.substr(word.size()));
            break;
        }
    }
    if (rest.empty()) return false;
    if (is_ascii_digit(rest.front())) return true;
    return rest.starts_with("вихідн") || rest.starts_with("Вихідн") || rest.starts_with("зачинено") ||
           rest.starts_with("Зачинено") || rest.starts_with("за записом");
}

// A day off named right before the day: "Вихідний: пн", "вихідні — сб, нд".
bool day_off_before(std::string_view text, std::size_t start) {
    std::string_view before = trim_blanks(text.substr(0, start));
    for (const std::string_view sign : {":", "—", "–", "-"}) {
        if (before.ends_with(sign)) {
            before = trim_blanks(before.substr(0, before.size() - sign.size()));
            break;
        }
    }
    const std::string word = short_last_word_lowercase(before, std::string_view("вихідний").size());
    return word == "вихідний" || word == "вихідні";
}

// A preposition right before that asks a case of a day ("у нд", "крім пн", "до пт").
bool after_preposition(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end > 0 && is_space_or_tab(text[end - 1])) --end;
    if (end == start || end == 0 || !is_letter(decode_utf8_before(text, end))) return false;
    return governed_case(last_word_lowercase(near_end(text.substr(0, end))), ContextReading::weekday).has_value();
}

// A number right before the letters makes them its unit ("100 Вт").
bool after_number(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end > 0 && is_space_or_tab(text[end - 1])) --end;
    return end > 0 && is_ascii_digit(text[end - 1]);
}

bool at_sentence_start(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end > 0 && is_space_or_tab(text[end - 1])) --end;
    return end == 0 || text[end - 1] == '\n' || text[end - 1] == '.' || text[end - 1] == '!' || text[end - 1] == '?';
}

std::string_view form_of(const DayMention& mention, Case c) { return mention.day->forms[static_cast<std::size_t>(c)]; }

// The day's name as it opens a sentence when a capital opens its abbreviation there.
std::string written_day(std::string_view text, const DayMention& mention, std::string_view words) {
    if (is_capital_letter(decode_utf8_at(text, mention.start).code) && at_sentence_start(text, mention.start)) {
        return capitalize_first(words);
    }
    return std::string(words);
}

}  // namespace

std::string read_weekday_abbreviations(std::string text) {
    std::vector<DayMention> mentions = day_mentions(text);
    if (mentions.empty()) return text;
    // What shows each to be a day: a neighbour of a range or a list, or a schedule after it.
    for (std::size_t i = 0; i < mentions.size(); ++i) {
        DayMention& m = mentions[i];
        if (after_number(text, m.start)) continue;
        if (i + 1 < mentions.size() && !after_number(text, mentions[i + 1].start)) {
            const std::string_view between = std::string_view(text).substr(m.end, mentions[i + 1].start - m.end);
            if (joins_a_range(between) || joins_a_list(between)) m.shown = mentions[i + 1].shown = true;
        }
        // Capitals alone may be an acronym: only a neighbouring day shows them to be one.
        m.shown = m.shown || (!m.capitals && (schedule_after(std::string_view(text).substr(m.end)) ||
                                              (m.day->alone && after_preposition(text, m.start)) ||
                                              day_off_before(text, m.start)));
    }
    // The other days of a line that shows one: the mentions come in order, a line's together.
    for (std::size_t first = 0; first < mentions.size();) {
        const std::size_t line_end = std::min(text.find('\n', mentions[first].start), text.size());
        std::size_t stop = first;
        bool shown = false;
        for (; stop < mentions.size() && mentions[stop].start < line_end; ++stop) shown = shown || mentions[stop].shown;
        for (std::size_t k = first; shown && k < stop; ++k) {
            if (!after_number(text, mentions[k].start)) mentions[k].shown = true;
        }
        first = stop;
    }
    std::string out;
    std::size_t copied = 0;
    ListMembers<Case> listed_days;  // the day read last, where no range took it
    for (std::size_t i = 0; i < mentions.size(); ++i) {
        const DayMention& m = mentions[i];
        if (!m.shown) continue;
        const std::string_view subject = text;
        out.append(subject.substr(copied, m.start - copied));
        // A range written with a dash: "з понеділка по суботу".
        if (i + 1 < mentions.size() && mentions[i + 1].shown &&
            joins_a_range(subject.substr(m.end, mentions[i + 1].start - m.end))) {
            const DayMention& last = mentions[i + 1];
            out += written_day(text, m, cat("з ", form_of(m, Case::genitive), " по ", form_of(last, Case::accusative)));
            copied = last.end;
            listed_days.forget();
            ++i;
            continue;
        }
        // A later day of a list takes the case of the first.
        Case c = Case::nominative;
        if (const auto list_case = listed_days.joined(subject, m.start, continues_a_list)) {
            c = *list_case;
        } else {
            c = resolve_case(subject.substr(0, m.start), subject.substr(m.end), ContextReading::weekday)
                    .value_or(Case::nominative);
        }
        out += written_day(text, m, form_of(m, c));
        copied = m.end;
        listed_days.read(m.end, c);
    }
    if (copied == 0) return text;
    out.append(std::string_view(text).substr(copied));
    return out;
}

}  // namespace kelpir

namespace kelpir {

bool is_weekday_word(std::string_view lowered) {
    return std::ranges::any_of(WEEKDAYS->days, [lowered](const Weekday& day) {
        return std::ranges::find(day.forms, lowered) != day.forms.end();
    });
}

}  // namespace kelpir
