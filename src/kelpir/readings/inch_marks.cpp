// The inch after a number: a word of screens, wheels or pipes near it, and for a straight quote
// no quote opened before it that it would close.

#include "kelpir/readings/inch_marks.h"

#include <string>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// How far before and after the number a word of screens is looked for, in bytes.
constexpr std::size_t kInchWindow = 60;

// The stems of the words of screens, wheels and pipes (data/inch_words.tsv).
const Lazy<std::vector<std::string_view>> INCH_STEMS{[] {
    std::vector<std::string_view> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("inch_words"), "stem")) stems.push_back(row[0]);
    return stems;
}};

}  // namespace

bool near_screen_word(std::string_view subject, std::size_t start, std::size_t end) {
    const std::size_t from = next_char_boundary(subject, start > kInchWindow ? start - kInchWindow : 0);
    const std::size_t to = char_boundary_at_or_before(subject, end + kInchWindow);
    const std::string_view around[] = {subject.substr(from, start - from), subject.substr(end, to - end)};
    for (const std::string_view text : around) {
        const std::string lower = lowercase_text(text);
        for (const std::string_view stem : *INCH_STEMS) {
            if (lower.find(stem) != std::string::npos) return true;
        }
    }
    return false;
}

bool is_inch_quote(std::string_view text, std::size_t quote) {
    // The number glued before it: digits, perhaps with a decimal part.
    std::size_t start = quote;
    while (start > 0 && is_ascii_digit(text[start - 1])) --start;
    if (start == quote) return false;
    if (start >= 2 && (text[start - 1] == '.' || text[start - 1] == ',') && is_ascii_digit(text[start - 2])) {
        --start;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
    }
    if (start > 0 && (text[start - 1] == '.' || text[start - 1] == ',')) return false;
    if (quote + 1 < text.size()) {
        const char32_t next = decode_utf8_at(text, quote + 1).code;
        if (is_ascii_digit(next) || is_letter(next)) return false;
    }
    // A quote that closes one opened before it ("модель \"X 55\"") is no inch: the last quote
    // before it opens one, being no inch itself (no digit before it) and glued to what follows.
    const std::size_t last = text.rfind('"', start);
    const bool closes = last != std::string_view::npos && (last == 0 || !is_ascii_digit(text[last - 1])) &&
                        last + 1 < start && !is_ascii_space(text[last + 1]);
    return !closes && near_screen_word(text, start, quote + 1);
}

}  // namespace kelpir
