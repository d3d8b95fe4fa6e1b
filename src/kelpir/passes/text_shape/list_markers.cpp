// The markers of a list's items: a number or a letter with a closing bracket at the start of an
// item, which a voice reads as a word and a pause, never as "один)".
//
//   "Потрібні: 1) паспорт; 2) довідка" -> "Потрібні: перше – паспорт; друге – довідка"
//   "а) паспорт; б) довідка"           -> "а – паспорт; бе – довідка"
//
// An item starts a line, or follows a colon or a semicolon; the marker is followed by a word.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1 the start of the item, 2 a number of one or two digits, 3 a lowercase letter.
const LazyPattern kListMarker{
    R"((^|\n[ \t]*|[:;][ \t]*)(?:(\d{1,2})|([а-яєіїґ]))\)[ \t]+(?=[А-Яа-яЄєІіЇїҐґA-Za-z«"„“]))"};

}  // namespace

// The number as a neuter ordinal ("перше", as in "по-перше"), a letter by its name; a dash for the
// pause the bracket made.
std::string read_list_markers(std::string text) {
    return replace_all(kListMarker, std::move(text), [](const MatchGroups& m) {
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
