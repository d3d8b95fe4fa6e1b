// The markers of a list's items: a number or a letter with a closing bracket at the start of an
// item, which a voice reads as a word and a pause, never as "один)".
//
//   "Потрібні: 1) паспорт; 2) довідка" -> "Потрібні: перше – паспорт; друге – довідка"
//   "а) паспорт; б) довідка"           -> "а – паспорт; бе – довідка"
//
// An item starts a line, or follows a colon, a semicolon or the end of the item before it ("1)
// Вступ. 2) Основна частина"); the marker is followed by a word. After a comma a marker is one
// only where it goes on from the marker read before it on its line ("1) паспорт, 2) фото": "2"
// after "1", "б" after "а"), so that every marker of the list reads alike.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1 the start of the item, 2 a number of one or two digits, 3 a lowercase letter. A full
// stop ends an item only after a word.
// Group 4 a digit after the marker, where a number starts the item.
const LazyPattern kListMarker{
    R"((^|\n[ \t]*|[:;,][ \t]*|(?<=[А-Яа-яЄєІіЇїҐґ])[.!?][ \t]+)(?:(\d{1,2})|([а-яєіїґ]))\)[ \t]+(?:(?=[А-Яа-яЄєІіЇїҐґA-Za-z«"„“])|(?=(\d))))"};

// A closing bracket after a digit, or after a lowercase Cyrillic letter (two bytes, led by D0,
// D1 or D2) that stands alone: the shape every marker has. Brackets are common; markers are not.
bool has_marker_shape(std::string_view text) {
    for (std::size_t at = text.find(')'); at != std::string_view::npos; at = text.find(')', at + 1)) {
        if (at >= 1 && text[at - 1] >= '0' && text[at - 1] <= '9') return true;
        if (at < 2) continue;
        const auto lead = static_cast<unsigned char>(text[at - 2]);
        if (lead < 0xD0 || lead > 0xD2) continue;
        if (at == 2 || std::string_view(" \t\n:;").find(text[at - 3]) != std::string_view::npos) return true;
    }
    return false;
}

// Whether a bracket opened on the line before `at`, near it, is still open there: the bracket
// after the number then closes it, as in the point "A(1; 2)", and ends no marker. Only the last
// bytes before it are looked at, so a long line of markers is not walked again at each of them.
bool inside_open_bracket(std::string_view text, std::size_t at) {
    const std::string_view before = near_end(text.substr(0, at));
    at = before.size();
    int open = 0;
    while (at > 0 && before[at - 1] != '\n') {
        const char c = before[--at];
        if (c == ')') --open;
        else if (c == '(' && ++open > 0) return true;
    }
    return false;
}

bool opens_with_capital(std::string_view text) {
    return !text.empty() && is_capital_letter(decode_utf8_at(text, 0).code);
}

// The letters that mark a list's items, in their order.
constexpr std::u32string_view kMarkerLetters = U"абвгґдеєжзиіїйклмнопрстуфхцчшщюя";

// Whether the marker after `place` (a number, or a letter of kMarkerLetters) follows soon on the
// same line after a comma or a semicolon: "а) 5; б) 10" is a list, "пункт 2) 5" none. Only the
// next bytes are looked at, so a long line of markers is not walked again at each of them.
bool next_marker_follows(std::string_view rest, std::size_t place, bool number) {
    rest = rest.substr(0, kNearEndBytes);
    rest = rest.substr(0, rest.find('\n'));
    std::string next;
    if (number) {
        next = cat(std::to_string(place + 1), ")");
    } else {
        if (place == 0 || place >= kMarkerLetters.size()) return false;
        append_utf8(next, kMarkerLetters[place]);
        next += ')';
    }
    for (std::size_t at = rest.find(next); at != std::string_view::npos; at = rest.find(next, at + 1)) {
        std::size_t before = at;
        while (before > 0 && (rest[before - 1] == ' ' || rest[before - 1] == '\t')) --before;
        if (before > 0 && before < at && (rest[before - 1] == ';' || rest[before - 1] == ',')) return true;
    }
    return false;
}

// A marker's place in its list: its number, or its letter's place in the alphabet counted from one.
std::size_t marker_place(const MatchGroups& m) {
    if (m.has(2)) return static_cast<std::size_t>(leading_u64(m.text(2)));
    const std::size_t at = kMarkerLetters.find(decode_utf8_at(m.text(3), 0).code);
    return at == std::u32string_view::npos ? 0 : at + 1;
}

// A marker read: its place, and whether it was a number.
struct Marker {
    std::size_t place = 0;
    bool number = false;

    // Whether the marker at `next` (a number or not) goes on from this one: "2" after "1", "б" after "а".
    bool goes_on_to(std::size_t next, bool next_number) const { return next == place + 1 && next_number == number; }
};

// The text between two markers of one line: no line break.
bool on_one_line(std::string_view between) { return between.find('\n') == std::string_view::npos; }

}  // namespace

// The number as a neuter ordinal ("перше", as in "по-перше"), a letter by its name; a dash for the
// pause the bracket made.
std::string read_list_markers(std::string text) {
    if (!has_marker_shape(text)) return text;
    ListMembers<Marker> markers;
    return replace_all(kListMarker, std::move(text), [&markers](const MatchGroups& m) {
        const std::string_view start = m.text(1);
        // After a full stop only an item that opens with a capital: "(див. п. 3) та" is no list.
        if (start.find_first_of(".!?") != std::string_view::npos && !opens_with_capital(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        if (inside_open_bracket(m.subject(), m.start(0))) return std::string(m.text(0));
        const std::size_t place = marker_place(m);
        // Before a number only a marker of a list whose next marker follows on its line, or the
        // next one of the list read last.
        const std::optional<Marker> last = markers.last();
        if (m.has(4) && !(last && last->goes_on_to(place, m.has(2))) &&
            !next_marker_follows(m.subject().substr(m.end(0)), place, m.has(2))) {
            return std::string(m.text(0));
        }
        // After a comma: the next marker of the list read last on this line, or none.
        if (start.starts_with(',')) {
            const std::optional<Marker> before = markers.joined(m.subject(), m.start(0), on_one_line);
            if (!before || !before->goes_on_to(place, m.has(2))) return std::string(m.text(0));
        }
        std::string read;
        if (m.has(2)) {
            if (place != 0) read = ordinal_words(place, OrdinalForm::nom_n);
        } else {
            read = spell_letters(m.text(3));
        }
        if (read.empty()) return std::string(m.text(0));
        // A letter that marks no place (none of kMarkerLetters) ends the list.
        if (place == 0) {
            markers.forget();
        } else {
            markers.read(m.end(0), Marker{place, m.has(2)});
        }
        return cat(start, read, " – ");
    });
}

}  // namespace kelpir
