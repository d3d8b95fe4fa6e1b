// The steps the driver does by hand rather than through a pass: three masking scanners for
// markup that a pattern cannot balance (display formulas, phonetic brackets, link targets), the
// masking of ambiguous currency signs, Greek letter phrases and wiki heading lines.
//
//   "[ˈkʲiɪu] і [x]"  ->  "\uE000\uE100\uE001 і [x]"      (only the IPA span is masked)
//   "== Історія =="    ->  "Історія"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/pipeline.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Builds the new text of a masking scanner: the text between masks is copied as it is, and
// nothing is built at all when nothing was masked.
class MaskedText {
public:
    explicit MaskedText(std::string_view text) : text_(text) {}

    // Copies the text up to `start`, then the placeholder of [start, end).
    void mask(std::size_t start, std::size_t end, ProtectedSpans& spans) {
        out_.append(text_.substr(copied_, start - copied_));
        out_ += spans.protect(text_.substr(start, end - start));
        copied_ = end;
        masked_ = true;
    }

    std::string finish() && {
        if (!masked_) return std::string(text_);
        out_.append(text_.substr(copied_));
        return std::move(out_);
    }

private:
    std::string_view text_;
    std::string out_;
    std::size_t copied_ = 0;
    bool masked_ = false;
};

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

// IPA extensions with the spacing modifier letters, and the phonetic extensions.
bool is_phonetic_letter(char32_t code) {
    return (code >= 0x0250 && code <= 0x02FF) || (code >= 0x1D00 && code <= 0x1D7F);
}

// A phonetic letter of the span. U+02BC between two Cyrillic letters is the Ukrainian apostrophe
// ("мʼясо"), not a phonetic sign.
bool holds_phonetic_letter(std::string_view span) {
    char32_t before = 0;
    for (std::size_t i = 0; i < span.size();) {
        const DecodedChar d = decode_utf8_at(span, i);
        if (is_phonetic_letter(d.code)) {
            const std::size_t next = i + d.length;
            const bool apostrophe = d.code == 0x02BC && is_cyrillic_letter(before) && next < span.size() &&
                                    is_cyrillic_letter(decode_utf8_at(span, next).code);
            if (!apostrophe) return true;
        }
        before = d.code;
        i += d.length;
    }
    return false;
}

// Whether the span holds a backquote that can open or close code and has no partner inside it: a
// span that takes it would split a code span, so it is left for the code mask. A backquote
// between two Cyrillic letters is an apostrophe and pairs with nothing.
bool holds_unpaired_backquote(std::string_view span) {
    bool unpaired = false;
    char32_t before = 0;
    for (std::size_t i = 0; i < span.size();) {
        const DecodedChar d = decode_utf8_at(span, i);
        if (d.code == '`') {
            const std::size_t next = i + d.length;
            const bool apostrophe = is_cyrillic_letter(before) && next < span.size() &&
                                    is_cyrillic_letter(decode_utf8_at(span, next).code);
            if (!apostrophe) unpaired = !unpaired;
        }
        before = d.code;
        i += d.length;
    }
    return unpaired;
}

// The four phrases, in the order they are applied: a Greek letter glued to a Latin one, and the
// parameter "α =" spoken as a phrase.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGreekLetterPhrases{{
    {"ρh", " ро аш"},
    {"з α =", "з альфою, що дорівнює"},
    {"З α =", "З альфою, що дорівнює"},
    {"α =", "альфа ="},
}};

// The first `phrase` at or after `from`. Every phrase holds a Greek letter, whose lead byte (CE
// or CF) is rare in the texts this library reads: memchr finds it, and the phrase is compared
// around it, where a search for a phrase that starts with a Cyrillic letter would stop at every
// Cyrillic letter.
std::size_t find_phrase(std::string_view text, std::string_view phrase, std::size_t from) {
    const std::size_t anchor = phrase.find_first_of("\xCE\xCF");
    if (from + anchor >= text.size()) return std::string_view::npos;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data() + from + anchor; at < end; ++at) {
        at = static_cast<const char*>(memchr(at, phrase[anchor], static_cast<std::size_t>(end - at)));
        if (at == nullptr) break;
        const std::size_t start = static_cast<std::size_t>(at - text.data()) - anchor;
        if (text.substr(start, phrase.size()) == phrase) return start;
    }
    return std::string_view::npos;
}

// Whether the text holds α (CE B1) or ρ (CF 81). Greek lead bytes are rare in the texts this
// library reads, so memchr finds each far faster than memmem finds the two-byte pieces.
bool holds_alpha_or_rho(std::string_view text) {
    for (const auto& [lead, second] : {std::pair{'\xCE', '\xB1'}, std::pair{'\xCF', '\x81'}}) {
        for (const char* at = text.data(), *end = text.data() + text.size();
             (at = static_cast<const char*>(memchr(at, lead, static_cast<std::size_t>(end - at)))) != nullptr;
             ++at) {
            if (at + 1 < end && at[1] == second) return true;
        }
    }
    return false;
}

std::string replace_every(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t hit = find_phrase(text, from, 0); hit != std::string_view::npos;
         hit = find_phrase(text, from, copied)) {
        // Room for readings longer than the phrases, so that a large text is not grown by doubling.
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        out.append(text.substr(copied, hit - copied));
        out.append(to);
        copied = hit + from.size();
    }
    out.append(text.substr(copied));
    return out;
}

std::string_view trim(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The words of a heading line, or nothing when the line is not one.
std::optional<std::string_view> heading_words(std::string_view line) {
    const std::string_view trimmed = trim(line, " \t\r");
    const std::size_t leading = std::min(trimmed.find_first_not_of('='), trimmed.size());
    if (leading < 2 || leading > 6 || leading == trimmed.size()) return std::nullopt;
    const std::size_t trailing = trimmed.size() - 1 - trimmed.find_last_not_of('=');
    if (trailing != leading) return std::nullopt;
    const std::string_view words = trim(trimmed.substr(leading, trimmed.size() - leading - trailing), " \t");
    if (words.empty()) return std::nullopt;
    return words;
}

}  // namespace

std::string protect_display_formulas(std::string_view text, ProtectedSpans& spans) {
    constexpr std::string_view kMarker = "{\\displaystyle";
    MaskedText out(text);
    for (std::size_t start = text.find(kMarker); start != std::string_view::npos;) {
        int depth = 0;
        std::size_t end = std::string_view::npos;
        for (std::size_t i = start; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;  // the character after a backslash is inert, whatever it is
            } else if (text[i] == '{') {
                ++depth;
            } else if (text[i] == '}' && --depth == 0) {
                end = i + 1;
                break;
            }
        }
        if (end == std::string_view::npos) break;  // unbalanced: this block and the rest stay
        if (!holds_unpaired_backquote(text.substr(start, end - start))) out.mask(start, end, spans);
        start = text.find(kMarker, end);
    }
    return std::move(out).finish();
}

// A bracket is closed on its own line: one whose "]" is on a later line holds nothing, and the
// search goes on after the line break, so that each line reads as it reads alone.
std::string protect_phonetic_brackets(std::string_view text, ProtectedSpans& spans) {
    MaskedText out(text);
    std::size_t search = 0;
    std::size_t close = 0;  // the first "]" after the last "[", which serves every "[" before it
    while (true) {
        const std::size_t open = text.find('[', search);
        if (open == std::string_view::npos) break;
        if (close <= open) close = text.find(']', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view span = text.substr(open, close + 1 - open);
        if (const std::size_t line_break = span.find_first_of("\n\r"); line_break != std::string_view::npos) {
            search = open + line_break + 1;
            continue;
        }
        if (holds_phonetic_letter(span) && !holds_unpaired_backquote(span)) out.mask(open, close + 1, spans);
        search = close + 1;
    }
    return std::move(out).finish();
}

// A target is closed on its own line: one left open ends at the line break, and the search goes
// on after it, so that each line reads as it reads alone ("[a](b\n[c](5)").
std::string protect_link_targets(std::string_view text, ProtectedSpans& spans) {
    MaskedText out(text);
    std::size_t search = 0;
    while (true) {
        const std::size_t marker = text.find("](", search);
        if (marker == std::string_view::npos) break;
        const std::size_t target = marker + 2;
        int depth = 1;
        std::size_t close = std::string_view::npos;
        std::size_t line_break = std::string_view::npos;
        for (std::size_t i = target; i < text.size(); ++i) {
            if (is_line_break(text[i])) {
                line_break = i;
                break;
            }
            if (text[i] == '\\') {
                if (i + 1 < text.size() && is_line_break(text[i + 1])) {
                    line_break = i + 1;
                    break;
                }
                ++i;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')' && --depth == 0) {
                close = i;
                break;
            }
        }
        if (line_break != std::string_view::npos) {
            search = line_break + 1;
            continue;
        }
        if (close == std::string_view::npos) break;
        out.mask(target, close, spans);  // the ")" stays in the text
        search = close + 1;
    }
    return std::move(out).finish();
}

std::string protect_ambiguous_currency_signs(std::string_view text, ProtectedSpans& spans) {
    // All dollar signs get their entries before any yen sign, each in text order.
    std::string current(text);
    for (const std::string_view sign : {std::string_view("$"), std::string_view("¥")}) {
        if (current.find(sign) == std::string::npos) continue;
        MaskedText out(current);
        for (std::size_t hit = current.find(sign); hit != std::string::npos; hit = current.find(sign, hit + 1)) {
            out.mask(hit, hit + sign.size(), spans);
        }
        current = std::move(out).finish();
    }
    return current;
}

std::string read_greek_letter_phrases(std::string&& text) {
    if (!holds_alpha_or_rho(text)) return std::move(text);
    return read_greek_letter_phrases(std::string_view(text));
}

std::string read_greek_letter_phrases(std::string_view text) {
    // Every phrase holds α or ρ; most texts have neither, and a search for a phrase that starts
    // with a Cyrillic letter stops at every Cyrillic letter.
    if (!holds_alpha_or_rho(text)) return std::string(text);
    std::string current(text);
    for (const auto& [phrase, reading] : kGreekLetterPhrases) {
        if (find_phrase(current, phrase, 0) != std::string_view::npos) {
            current = replace_every(current, phrase, reading);
        }
    }
    return current;
}

std::string strip_heading_marks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::optional<std::string_view> words = heading_words(line);
        out.append(words ? *words : line);
        if (end == text.size()) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

}  // namespace kelpir
