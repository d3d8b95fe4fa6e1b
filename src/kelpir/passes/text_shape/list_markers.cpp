// The markers of a list's items: a number or a letter with a closing bracket at the start of an
// item, which a voice reads as a word and a pause, never as "один)".
//
//   "Потрібні: 1) паспорт; 2) довідка" -> "Потрібні: перше – паспорт; друге – довідка"
//   "а) паспорт; б) довідка"           -> "а – паспорт; бе – довідка"
//
// An item starts a line, or follows a colon, a semicolon or the end of the item before it ("1)
// Вступ. 2) Основна частина"); the marker is followed by a word.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1 the start of the item, 2 a number of one or two digits, 3 a lowercase letter. A full
// stop ends an item only after a word.
const LazyPattern kListMarker{
    R"((^|\n[ \t]*|[:;][ \t]*|(?<=[А-Яа-яЄєІіЇїҐґ])[.!?][ \t]+)(?:(\d{1,2})|([а-яєіїґ]))\)[ \t]+(?=[А-Яа-яЄєІіЇїҐґA-Za-z«"„“]))"};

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

bool opens_with_capital(std::string_view text) {
    return !text.empty() && is_capital_letter(decode_utf8_at(text, 0).code);
}

}  // namespace

// The number as a neuter ordinal ("перше", as in "по-перше"), a letter by its name; a dash for the
// pause the bracket made.
std::string read_list_markers(std::string text) {
    if (!has_marker_shape(text)) return text;
    return replace_all(kListMarker, std::move(text), [](const MatchGroups& m) {
        // After a full stop only an item that opens with a capital: "(див. п. 3) та" is no list.
        if (m.text(1).find_first_of(".!?") != std::string_view::npos &&
            !opens_with_capital(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        if (m.has(2)) {
            const std::uint64_t n = leading_u64(m.text(2));
            if (n == 0) return std::string(m.text(0));
            return cat(m.text(1), ordinal_words(n, OrdinalForm::nom_n), " – ");
        }
        const std::string name = spell_letters(m.text(3));
        if (name.empty()) return std::string(m.text(0));
        return cat(m.text(1), name, " – ");
    });
}

}  // namespace kelpir
