// The notes of a bibliographic entry besides its pages and volumes: the place of publication and
// the counts of illustrations, tables and figures.
//
//   "Кобзар. — К., 1976. — 320 с."  -> "Кобзар. — Київ, 1976. — 320 с."
//   "— Л.: Каменяр, 1980."           -> "— Львів: Каменяр, 1980."
//   "45 іл., 12 табл., 3 рис."       -> "сорок п'ять ілюстрацій, дванадцять таблиць, три рисунки"
//   "— 150 с.: іл."                  -> "— 150 с.: ілюстрації"
//   "іл. 5"                          -> "ілюстрація 5"
//
// "табл." of a dose ("по 1 табл.", "2 табл. на день") is no table: the measurement reading reads
// the tablets.
//
// A capital with a full stop is a place only where an entry puts one: after the dash that
// separates the parts of the entry (or at the start of the text), before a comma and the year or
// a colon, the publisher, a comma and the year. Anywhere else it is an initial ("Шевченко Т.").

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct PublicationPlace {
    std::string_view letter;
    std::string_view city;
};

// The four cities that entries abbreviate to one letter.
constexpr PublicationPlace kPublicationPlaces[] = {
    {"К", "Київ"},
    {"М", "Москва"},
    {"Л", "Львів"},
    {"Х", "Харків"},
};

// Groups: 1 the start of the text or the dash and spaces before the place, 2 the letter.
const LazyPattern PUBLICATION_PLACE_PATTERN{
    R"((^|[—–-][ \t]*)(К|М|Л|Х)\.(?=[ \t]*,[ \t]*\d{4}(?!\d)|[ \t]*:[^\n\d—–]{1,80}?,[ \t]*\d{4}(?!\d)))"};

// A count of illustrations, tables or figures: "45 іл.", "12 табл.", "3 рис.". Groups: 1 the
// number, 2 the abbreviation and its full stop.
const LazyPattern ILLUSTRATION_COUNT_PATTERN{R"((?<![\d.,/])(\d+)\s*((?:іл|табл|рис)\.))"};

// "іл." with no number before it: the book has illustrations, or one is named by its number
// ("іл. 5" ілюстрація п'ять). Groups: 1 the character before, 2 "іл.", 3 a number after it.
const LazyPattern ILLUSTRATION_NOTE_PATTERN{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z'])(іл\.)(?=([ \t]*\d)?))"};

// What follows the tablets of a dose ("1 табл. 3 рази на день", "по 2 табл. перед їжею"): the
// measurement reading reads those as tablets.
const LazyPattern kDoseAhead{
    R"(^\s*(?:\d+\s*)?(?:на\s+(?:день|добу|ніч|прийом)|раз(?:и|ів)?(?![а-яєіїґ])|тричі|двічі|чотири|щодня|вранці|зранку|увечері|ввечері|перед|після|під\s+(?:час|язик)|всередину|внутрішньо|запиваючи))"};

// The count of a dose: "по" before the number, or the words of a dose after the abbreviation.
bool counts_tablets(const MatchGroups& m) {
    if (short_last_word_lowercase(m.subject().substr(0, m.start(1)), std::string_view("по").size()) == "по") return true;
    return matches_anywhere(kDoseAhead, m.subject().substr(m.end(0)));
}

struct CountedNote {
    std::string_view abbreviation;
    std::string_view one, few, many;
    Gender gender;
};

constexpr CountedNote kCountedNotes[] = {
    {"іл.", "ілюстрація", "ілюстрації", "ілюстрацій", Gender::f},
    {"табл.", "таблиця", "таблиці", "таблиць", Gender::f},
    {"рис.", "рисунок", "рисунки", "рисунків", Gender::m},
};

const CountedNote* find_counted_note(std::string_view abbreviation) {
    for (const CountedNote& note : kCountedNotes) {
        if (note.abbreviation == abbreviation) return &note;
    }
    return nullptr;
}

// A Cyrillic capital К, М, Л or Х right before a full stop and a comma or colon: the only place
// the rule can match.
bool letter_before_stop_and_comma(std::string_view text) {
    for (std::size_t at = text.find(".,"), colon = text.find(".:");;) {
        const std::size_t stop = std::min(at, colon);
        if (stop == std::string_view::npos) return false;
        if (stop >= 2) {
            const std::string_view letter = text.substr(stop - 2, 2);
            for (const PublicationPlace& place : kPublicationPlaces) {
                if (letter == place.letter) return true;
            }
        }
        if (stop == at) {
            at = text.find(".,", at + 1);
        } else {
            colon = text.find(".:", colon + 1);
        }
    }
}

}  // namespace

std::string read_publication_places(std::string text) {
    if (!letter_before_stop_and_comma(text)) return text;
    return replace_all(PUBLICATION_PLACE_PATTERN, std::move(text), [](const MatchGroups& m) {
        for (const PublicationPlace& place : kPublicationPlaces) {
            if (m.text(2) == place.letter) return cat(m.text(1), place.city);
        }
        return std::string(m.text(0));
    });
}

std::string read_illustration_counts(std::string text) {
    if (!contains_any_text(text, {"іл.", "табл.", "рис."})) return text;
    std::string out = replace_all(ILLUSTRATION_COUNT_PATTERN, std::move(text), [](const MatchGroups& m) {
        const CountedNote* note = find_counted_note(m.text(2));
        const auto n = parse_u64(m.text(1));
        if (note == nullptr || !n || (m.text(2) == "табл." && counts_tablets(m))) return std::string(m.text(0));
        return cat(cardinal_gender(*n, note->gender), " ", counted_form(*n, *note), sentence_stop(m, 2));
    });
    if (!contains_text(out, "іл.")) return out;
    return replace_all(ILLUSTRATION_NOTE_PATTERN, std::move(out),
                       [](const MatchGroups& m) {
                           if (m.has(3)) return cat(m.text(1), "ілюстрація");
                           return cat(m.text(1), "ілюстрації", sentence_stop(m, 2));
                       });
}

}  // namespace kelpir
