// Whether an abbreviation's full stop also ends the sentence: a byte scan of the few characters
// after it, run once per reading that swallowed a stop.
#include "kelpir/sentence_stops.h"

#include <cstddef>

#include "kelpir/text.h"

namespace kelpir {

namespace {

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A capital letter of the Latin or the Ukrainian alphabet: A-Z, А-Я, Є, І, Ї, Ґ.
bool is_capital_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || c == U'Є' || c == U'І' || c == U'Ї' ||
           c == U'Ґ';
}

// Quotes and brackets that close what the stop stood in: » " ” “ ' ’ ) ].
bool is_closing_mark(char32_t c) {
    return c == U'»' || c == U'"' || c == U'”' || c == U'“' || c == U'\'' || c == U'’' || c == U')' || c == U']';
}

}  // namespace

bool stop_ends_line(std::string_view rest) {
    std::size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    return i == rest.size() || rest[i] == '\n' || rest[i] == '\r';
}

bool stop_ends_sentence(std::string_view rest) {
    // The stop opens an ellipsis ("до 100 дБ..."), which stays whole; before a single stop of
    // the sentence's own ("1991 р.. Де") it goes.
    if (rest.starts_with('.')) return rest.starts_with("..");
    std::size_t i = 0;
    while (i < rest.size()) {
        const DecodedChar c = decode_utf8_at(rest, i);
        if (!is_closing_mark(c.code)) break;
        i += c.length;
    }
    if (i == 0 && stop_ends_line(rest)) return true;
    const std::size_t marks_end = i;
    while (i < rest.size() && is_ascii_space(rest[i])) ++i;
    if (i == marks_end || i == rest.size()) return false;
    const DecodedChar first = decode_utf8_at(rest, i);
    if (!is_capital_letter(first.code)) return false;
    const std::size_t next = i + first.length;
    return next == rest.size() || !is_capital_letter(decode_utf8_at(rest, next).code);
}

std::string_view sentence_stop(std::string_view written, std::string_view rest) {
    return written.ends_with('.') && stop_ends_sentence(rest) ? "." : "";
}

std::string_view sentence_stop(const MatchGroups& m) {
    return sentence_stop(m.text(0), m.subject().substr(m.end(0)));
}

std::string_view sentence_stop(const MatchGroups& m, std::size_t group) {
    return sentence_stop(m.text(group), m.subject().substr(m.end(0)));
}

}  // namespace kelpir
