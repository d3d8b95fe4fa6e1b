// Chapter-and-verse references after one of twelve book names, read before any clock-time rule
// could take "3:16" for a time.
//
//   "Іван 3:16"          -> "Іван розділ три, вірш шістнадцять"
//   "(Матвій 5:3, 7:12)" -> "(Матвій розділ п'ять, вірш три, розділ сім, вірш дванадцять)"
//
// Inside parentheses every pair is read and the separators between pairs stay as written.

#include <array>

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
std::string read_scripture_group(std::string text) {
    return replace_all(SCRIPTURE_GROUP_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string inner = replace_all(CHAPTER_VERSE_PATTERN, m.text(2), [](const MatchGroups& pair) {
            return cat(pair.text(1), chapter_and_verse(pair.text(2), pair.text(3)));
        });
        return cat("(", m.text(1), " ", inner, ")");
    });
}

std::string read_scripture_reference(std::string text) {
    return replace_all(SCRIPTURE_REFERENCE_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), " ", chapter_and_verse(m.text(3), m.text(4)));
    });
}

namespace {

constexpr std::array<std::string_view, 12> kBookNames{
    "Ісая", "Єзекіїл", "Буття", "Вихід", "Левит", "Числа", "Повторення Закону", "Псалми", "Матвій", "Марко",
    "Лука", "Іван"};

bool names_a_book_at(std::string_view text) {
    for (const std::string_view book : kBookNames) {
        if (text.starts_with(book)) return true;
    }
    return false;
}

bool ends_with_book(std::string_view text) {
    for (const std::string_view book : kBookNames) {
        if (text.ends_with(book)) return true;
    }
    return false;
}

// Whether either rule can match: "(" right before a book, or a book, white space and digits right
// before ":" and a digit. Only the places of "(" and ":" are looked at.
bool may_hold_reference(std::string_view text) {
    for (std::size_t i = text.find('('); i != std::string_view::npos; i = text.find('(', i + 1)) {
        if (names_a_book_at(text.substr(i + 1))) return true;
    }
    for (std::size_t i = text.find(':'); i != std::string_view::npos; i = text.find(':', i + 1)) {
        if (i + 1 >= text.size() || !is_ascii_digit(text[i + 1])) continue;
        std::size_t start = i;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        const std::size_t word_end = skip_ascii_spaces_back(text, start);
        if (start < i && word_end < start && ends_with_book(text.substr(0, word_end))) return true;
    }
    return false;
}

}  // namespace

std::string normalize_scripture_references(std::string text) {
    if (!may_hold_reference(text)) return text;
    text = read_scripture_group(std::move(text));
    return read_scripture_reference(std::move(text));
}

}  // namespace kelpir
