// Chapter-and-verse references after one of twelve book names, read before any clock-time rule
// could take "3:16" for a time.
//
//   "Іван 3:16"          -> "Іван розділ три, вірш шістнадцять"
//   "(Матвій 5:3, 7:12)" -> "(Матвій розділ п'ять, вірш три, розділ сім, вірш дванадцять)"
//
// Inside parentheses every pair is read and the separators between pairs stay as written.

#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::string_view SCRIPTURE_BOOKS =
    "(?:Ісая|Єзекіїл|Буття|Вихід|Левит|Числа|Повторення Закону|Псалми|Матвій|Марко|Лука|Іван)";

const LazyPattern SCRIPTURE_GROUP_PATTERN{[] { return cat(R"(\(()", SCRIPTURE_BOOKS, R"()\s+([^)]{3,120})\))"); }};
const LazyPattern CHAPTER_VERSE_PATTERN{R"((^|[^\d])(\d{1,3}):(\d{1,3})(?!\d))"};
const LazyPattern SCRIPTURE_REFERENCE_PATTERN{
    [] { return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", SCRIPTURE_BOOKS, R"()\s+(\d{1,3}):(\d{1,3})(?!\d))"); }};

std::string chapter_and_verse(std::string_view chapter, std::string_view verse) {
    return cat("розділ ", cardinal_words(leading_u64(chapter)), ", вірш ", cardinal_words(leading_u64(verse)));
}

}  // namespace

// The inner text is rewritten as a text of its own; the book is followed by one space even
// when the group holds no pair.
std::string read_scripture_group(std::string_view text) {
    return replace_all(SCRIPTURE_GROUP_PATTERN, text, [](const MatchGroups& m) {
        const std::string inner = replace_all(CHAPTER_VERSE_PATTERN, m.text(2), [](const MatchGroups& pair) {
            return cat(pair.text(1), chapter_and_verse(pair.text(2), pair.text(3)));
        });
        return cat("(", m.text(1), " ", inner, ")");
    });
}

std::string read_scripture_reference(std::string_view text) {
    return replace_all(SCRIPTURE_REFERENCE_PATTERN, text, [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), " ", chapter_and_verse(m.text(3), m.text(4)));
    });
}

// Only a text that names a book can hold a reference.
std::string normalize_scripture_references(std::string_view text) {
    if (!contains_any_text(text, {"Ісая", "Єзекіїл", "Буття", "Вихід", "Левит", "Числа", "Повторення Закону",
                                  "Псалми", "Матвій", "Марко", "Лука", "Іван"})) {
        return std::string(text);
    }
    return read_scripture_reference(read_scripture_group(text));
}

}  // namespace kelpir
