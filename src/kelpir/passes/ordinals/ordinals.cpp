// The ordinals pass: its rule order, the words before a numeral that choose its case, and the
// reading of Roman numerals written with Cyrillic look-alike capitals.
//
//   expand_ordinals("на початку ХХІ ст.") -> "на початку двадцять першого століття"
//
// Degrees of orders and schools come first, then centuries written with look-alikes, digits
// with written endings, and the numerals in Latin capitals: ranges before single centuries,
// groups and names, and last every Roman numeral still standing alone.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

// The words that leave the numeral after them in the genitive: prepositions, the nouns of a
// part of a period ("на початку XX ст.", "наприкінці XIX ст.") and of the years within one
// ("90-ті роки XX ст.").
constexpr std::array<std::string_view, 28> kGenitiveWords{
    "з",        "із",      "зі",        "від",        "до",        "після",    "протягом",
    "впродовж", "упродовж", "для",       "без",        "кінця",     "кінці",    "кінець",
    "наприкінці", "середини", "середині", "середина",  "посередині", "половини", "половині",
    "половина", "початку", "початок",   "напочатку",  "роки",      "років",    "роках"};

// "з" after these is "with", not "from": "порівняно з XX ст." -> "з двадцятим століттям".
constexpr std::array<std::string_view, 6> kComparisonWords{"порівняно", "порівнянні", "порівнювати",
                                                           "порівняти", "разом",      "поряд"};

template <std::size_t N>
bool is_one_of(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The text without its trailing white space (every Unicode white-space character).
std::string_view trim_end(std::string_view text) {
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (!is_white_space(decode_utf8_at(text, start).code)) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

// The start of the last word of a trimmed text: after its last space, tab or line feed.
std::size_t last_word_start(std::string_view trimmed) {
    const std::size_t split = trimmed.find_last_of(" \t\n");
    return split == std::string_view::npos ? 0 : split + 1;
}

std::string word_without_openers(std::string_view word) {
    for (;;) {
        bool dropped = false;
        for (const std::string_view opener : {"(", "[", "{", "\"", "«", "„", "“"}) {
            if (word.starts_with(opener)) {
                word.remove_prefix(opener.size());
                dropped = true;
            }
        }
        if (!dropped) break;
    }
    return lowercase_text(word);
}

// A capital that starts a word, not a run of capitals such as the next numeral ("XX ст. XXI ст.").
const LazyPattern kSentenceEndAhead{R"(^(?:\s*$|\s+[A-ZА-ЯЄІЇҐ](?![A-ZА-ЯЄІЇҐ])))"};

constexpr char32_t kCyrillicKha = U'\u0425';  // Х
constexpr char32_t kCyrillicI = U'\u0406';    // І
constexpr char32_t kCyrillicEs = U'\u0421';   // С
constexpr char32_t kCyrillicEm = U'\u041C';   // М

// The numeral in Latin capitals, and whether a Cyrillic look-alike was replaced.
std::pair<std::string, bool> latin_numeral(std::string_view token) {
    std::string latin;
    bool replaced = false;
    for (std::size_t pos = 0; pos < token.size();) {
        const DecodedChar c = decode_utf8_at(token, pos);
        char letter = 0;
        switch (c.code) {
            case kCyrillicKha: letter = 'X'; break;
            case kCyrillicI: letter = 'I'; break;
            case kCyrillicEs: letter = 'C'; break;
            case kCyrillicEm: letter = 'M'; break;
            default: break;
        }
        if (letter != 0) {
            latin.push_back(letter);
            replaced = true;
        } else {
            latin.append(token.substr(pos, c.length));
        }
        pos += c.length;
    }
    return {latin, replaced};
}

}  // namespace

std::string last_word_before(std::string_view text) {
    const std::string_view trimmed = trim_end(text);
    return word_without_openers(trimmed.substr(last_word_start(trimmed)));
}

std::string second_word_before(std::string_view text) {
    const std::string_view trimmed = trim_end(text);
    return last_word_before(trimmed.substr(0, last_word_start(trimmed)));
}

std::string_view sentence_stop(const MatchGroups& m) {
    const bool ends_sentence = m.text(0).ends_with(".") && matches_anywhere(kSentenceEndAhead, m.subject().substr(m.end(0)));
    return ends_sentence ? "." : "";
}

ContextCase case_from_words_before(std::string_view before) {
    const std::string word = last_word_before(before);
    if (word == "у" || word == "в") return ContextCase::locative;
    if ((word == "з" || word == "із" || word == "зі") && is_one_of(second_word_before(before), kComparisonWords)) {
        return ContextCase::instrumental;
    }
    if (is_one_of(word, kGenitiveWords)) return ContextCase::genitive;
    return ContextCase::nominative;
}

std::optional<std::uint64_t> roman_numeral_value(std::string_view token) {
    if (token.empty()) return std::nullopt;
    const std::string latin = latin_numeral(token).first;
    if (!matches_anywhere(ROMAN_PATTERN, latin)) return std::nullopt;
    return roman_value(latin);
}

std::optional<std::uint64_t> parse_roman_lookalike(std::string_view token) {
    if (!latin_numeral(token).second) return std::nullopt;
    return roman_numeral_value(token);
}

std::string expand_ordinals(std::string_view text) {
    std::string out = read_roman_degrees(text);
    out = read_lookalike_century_ranges(out);
    out = read_lookalike_centuries(out);
    out = read_century_spans(out);
    out = read_suffixed_ordinals(out);
    out = read_roman_century_ranges(out);
    out = read_roman_chapter_ranges(out);
    out = read_roman_centuries(out);
    out = read_roman_groups(out);
    out = read_regnal_numerals(out);
    return read_bare_roman_numerals(out);
}

}  // namespace kelpir
