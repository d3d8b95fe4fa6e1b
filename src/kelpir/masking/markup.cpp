// Markup, code, link targets and reference tails: the first rules of the masking phase. Markup
// and code are hidden whatever they hold, so that no pass reads the numbers and words inside.
//
//   "код `x = 5` і <!-- 5 кг -->"  ->  "код \uE000\uE100\uE001 і \uE000\uE101\uE001"

#include <algorithm>
#include <array>

#include "kelpir/masking/masking.h"

namespace kelpir {
namespace {

// Nine alternatives, the first that matches at a position wins: an HTML comment, a fenced block
// of backquotes or tildes, inline code between double or single backquotes (on one line), a
// <code> or <pre> element (up to the first closing tag of the same name), any tag, a declaration,
// a character reference. Group 2 is the element name that the closing tag repeats.
// A single backquote between two Cyrillic letters ("об`єкт", "сім`я") is an apostrophe typed on
// the wrong key, not the start of code: two of them on a line would hide the words between.
constexpr const char* kMarkupSource =
    R"((<!--[\s\S]*?-->|```[\s\S]*?```|~~~[\s\S]*?~~~|``(?:[^`\r\n]|`(?!`))*``)"
    R"(|(?!(?<=[А-Яа-яЄєІіЇїҐґ])`[А-Яа-яЄєІіЇїҐґ])`[^`\r\n]*`)"
    R"(|<(code|pre)\b[^>]*>[\s\S]*?</\2\s*>|</?[A-Za-z][A-Za-z0-9:_-]*(?:\s+[^<>]*?)?\s*/?>)"
    R"(|<![A-Za-z][^<>]*>|&(?:#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]+);))";

// A full stop followed by citation tails (":12", ":3-5"), then white space or the end.
constexpr const char* kReferenceTailSource = R"((\.(?::\d+(?:(?:-|–|—)\d+)?)+(?=\s|$)))";

// Tails are cut before the markup is masked, so the markup is matched here too: a span of code
// that holds ".:12 " is passed over whole and keeps its text (group 3 is the tail).
const LazyPattern kReferenceTailOutsideMarkup{[] { return cat(kMarkupSource, "|", kReferenceTailSource); },
                                              PatternCase::ascii_insensitive};

// "[1]: docs/intro.html": at most three spaces before the label, which holds no "]" or ":".
const LazyPattern kLinkReference{R"((^|\n)([ \t]{0,3}\[[^\]:\r\n]+\]:[ \t]*)(\S+))",
                                 PatternCase::ascii_insensitive};

// A number whose exponent letter has no digits after it. The exponent must also end the token:
// in a hexadecimal word such as "1ea3" (a digest, a colour) the "1e" is no number.
const LazyPattern kDanglingExponent{R"((^|[^A-Za-z\d])([+\-]?\d+(?:[.,]\d+)?[eE][+\-]?)(?![+\-]?[0-9A-Za-z]))"};

// IEEE 802.11e and its kin are names, not numbers.
const LazyPattern kNetworkStandardName{R"(^802\.\d{1,2}[eE]$)"};

bool is_hex_char(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "5E" in "4d:5E" or "5E-4d" is a group of a MAC or IPv6 address, joined to the next hex group
// by ":" or "-".
bool is_hex_group(const MatchGroups& m) {
    const std::string_view text = m.subject();
    std::size_t start = m.start(2);
    if (text[start] == '-' || text[start] == '+') ++start;
    const bool joined_before = start >= 2 && (text[start - 1] == ':' || text[start - 1] == '-') && is_hex_char(text[start - 2]);
    const std::size_t end = m.end(2);
    const bool joined_after = end + 1 < text.size() && (text[end] == ':' || text[end] == '-') && is_hex_char(text[end + 1]);
    return joined_before || joined_after;
}

// Abbreviations whose number follows a colon ("тел.:0441234567", "с.:12"): what looks like a
// citation tail after them is the number itself.
constexpr std::array<std::string_view, 8> kLabelAbbreviations{"тел", "моб", "факс", "с", "стор", "ст", "п", "ч"};

// Whether the text ends in one of the label abbreviations, as a whole word in any letter case.
bool follows_label_abbreviation(std::string_view before) {
    const std::string word = lowercase_text(before.substr(trailing_run_start(before, is_letter)));
    return std::find(kLabelAbbreviations.begin(), kLabelAbbreviations.end(), word) != kLabelAbbreviations.end();
}

}  // namespace

const LazyPattern MARKUP_PATTERN{kMarkupSource, PatternCase::ascii_insensitive};

std::string strip_reference_tails(std::string text) {
    return replace_all(kReferenceTailOutsideMarkup, std::move(text), [](const MatchGroups& m) -> std::string_view {
        if (!m.has(3) || follows_label_abbreviation(m.subject().substr(0, m.start(3)))) return m.text(0);
        return ".";
    });
}

std::string protect_matches(std::string text, const CompiledPattern& pattern, ProtectedSpans& spans,
                            const std::source_location& where) {
    return replace_all(
        pattern, std::move(text), [&spans](const MatchGroups& m) { return spans.protect(m.text(0)); }, where);
}

std::string protect_link_reference_urls(std::string text, ProtectedSpans& spans) {
    return replace_all(kLinkReference, std::move(text), [&spans](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), spans.protect(m.text(3)));
    });
}

std::string protect_dangling_exponents(std::string text, ProtectedSpans& spans) {
    return replace_all(kDanglingExponent, std::move(text), [&spans](const MatchGroups& m) {
        if (matches_anywhere(kNetworkStandardName, m.text(2)) || is_hex_group(m)) return std::string(m.text(0));
        return keep_lead_and_protect_rest(m, spans);
    });
}

}  // namespace kelpir
