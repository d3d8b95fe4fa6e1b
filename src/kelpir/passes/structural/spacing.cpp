// Spacing normalization, e.g.
//   "**Швидкість** : 100 км / год, сім`я" -> "Швидкість: 100 км/год, сім'я".
//
// Special spaces, emphasis marks, backticks and U+2019 are handled by one character pass (their
// steps only ever delete or swap single characters); the four pattern rules then run in order,
// each only when a cheap byte test shows it has something to do. A step of its own, after these,
// spaces the sentence marks written against the next word ("Петренко.Тож").

#include <array>
#include <cstddef>

#include "kelpir/passes/structural.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// ---- Special spaces, emphasis marks, backticks and the right single quote -------------------

// Every byte that can start a character of this pass: "*", "_", "`", U+00A0 (C2), and the thin,
// narrow no-break, word-joiner spaces and U+2019 (all E2).
constexpr std::array<bool, 256> kMarkLead = [] {
    std::array<bool, 256> table{};
    for (const int lead : {int{'*'}, int{'_'}, int{'`'}, 0xC2, 0xE2}) table[static_cast<unsigned char>(lead)] = true;
    return table;
}();

std::size_t run_end(std::string_view text, std::size_t pos, char marker) {
    while (pos < text.size() && text[pos] == marker) ++pos;
    return pos;
}

bool is_double_star(std::string_view text, std::size_t pos) { return run_end(text, pos, '*') - pos == 2; }

// Doubled "*" go first, so "_**_" is one doubled "_" once its stars are gone. An underscore run
// starting at `pos` therefore reaches across every "**" that an underscore follows.
struct UnderscoreRun {
    std::size_t end;
    std::size_t count;
};

UnderscoreRun underscore_run(std::string_view text, std::size_t pos) {
    std::size_t count = 0;
    while (pos < text.size()) {
        if (text[pos] == '_') {
            ++count;
            ++pos;
        } else if (text[pos] == '*' && is_double_star(text, pos) && pos + 2 < text.size() && text[pos + 2] == '_') {
            pos += 2;
        } else {
            break;
        }
    }
    return {pos, count};
}

// The end of the emphasis marks that vanish at `pos` ("**", or "__" once stars are gone), or `pos`.
std::size_t dropped_marks_end(std::string_view text, std::size_t pos) {
    if (text[pos] == '*') return is_double_star(text, pos) ? pos + 2 : pos;
    if (text[pos] == '_') {
        const UnderscoreRun run = underscore_run(text, pos);
        return run.count == 2 ? run.end : pos;
    }
    return pos;
}

// The first character from `pos` on that the emphasis step keeps, or U+0000 at the end.
char32_t char_after_marks(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        const std::size_t skipped = dropped_marks_end(text, pos);
        if (skipped == pos) return decode_utf8_at(text, pos).code;
        pos = skipped;
    }
    return 0;
}

// A kept underscore run ("_**__" is three underscores) still loses the "**" inside it.
template <class Replace>
std::size_t drop_inner_stars(std::string_view text, std::size_t pos, Replace& replace) {
    const std::size_t end = underscore_run(text, pos).end;
    for (; pos < end; ++pos) {
        if (text[pos] != '*') continue;
        replace(pos, pos + 2, "");
        ++pos;
    }
    return end;
}

std::optional<std::string> normalize_marks(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    bool changed = false;
    const auto replace = [&](std::size_t start, std::size_t end, std::string_view with) {
        if (!changed) {
            out.reserve(text.size());
            changed = true;
        }
        out.append(text, copied, start - copied);
        out.append(with);
        copied = end;
    };
    // A backtick's neighbours are those of the text once emphasis marks are gone: the letter
    // before a vanished run is remembered here.
    std::size_t vanished_end = std::string_view::npos;
    bool letter_before_vanished = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (!kMarkLead[byte]) {
            ++i;
            continue;
        }
        if (byte == '*' || byte == '_') {
            const std::size_t end = dropped_marks_end(text, i);
            if (end == i) {  // a kept run goes whole, so that no tail of it is judged as a run
                i = byte == '*' ? run_end(text, i, '*') : drop_inner_stars(text, i, replace);
                continue;
            }
            if (i != vanished_end) letter_before_vanished = is_letter(decode_utf8_before(text, i));
            vanished_end = end;
            replace(i, end, "");
            i = end;
            continue;
        }
        if (byte == '`') {
            // "сім`я": a backtick typed for the apostrophe; anywhere else it marks code.
            const bool after_letter = i == vanished_end ? letter_before_vanished : is_letter(decode_utf8_before(text, i));
            replace(i, i + 1, after_letter && is_letter(char_after_marks(text, i + 1)) ? "'" : "");
            ++i;
            continue;
        }
        const DecodedChar d = decode_utf8_at(text, i);
        switch (d.code) {
            case U'\u00A0': case U'\u2009': case U'\u202F': case U'\u2060':
                replace(i, i + d.length, " ");
                break;
            case U'\u2019':
                replace(i, i + d.length, "'");
                break;
            default:
                break;
        }
        i += d.length;
    }
    if (!changed) return std::nullopt;
    out.append(text, copied);
    return out;
}

// ---- Pattern rules --------------------------------------------------------------------------

// A period keeps the spaces before it when a word follows ("кінець . Далі"): only a decimal
// fraction, more punctuation or the end of the text show it was detached by mistake.
// A match can only begin at the first blank of a run (whatever follows the run decides for all
// of it); the look-behind says so, or a long run with no punctuation after it would be tried
// again from each of its blanks, and the scan would give up before the text's end.
const LazyPattern kSpaceBeforePunctuation{R"((?<![ \t])[ \t]+(\.(?=\d|[.,;:!?]|$)|[,;:!?]))"};

// The denominator's Latin "c" is a look-alike of the Cyrillic "с" of seconds.
const LazyPattern kUnitSlash{
    R"((км|м|см³|см3|кбіт|Кбіт|мбіт|Мбіт|гбіт|Гбіт)[ \t]*/[ \t]*(год|с(?:²|2)?|c(?:²|2)?)(?![A-Za-z]))"};

std::string join_unit_slash(const MatchGroups& m) {
    const std::string_view denominator = m.text(2);
    if (denominator.front() == 'c') return cat(m.text(1), "/с", denominator.substr(1));
    return cat(m.text(1), "/", denominator);
}

// "TCP / IP" is one name.
const LazyPattern kLetterSlash{R"(([A-Za-z])[ \t]*/[ \t]*([A-Za-z]))"};

// "3 х 4" typed with the Cyrillic letter х for the multiplication sign.
const LazyPattern kDigitTimesDigit{R"((\d)\s+(?:х|Х)\s+(\d))"};

// Which pattern rules can change the text, found in one scan that stops only at white space and
// slashes: the rules themselves then run on the few texts that need them.
struct RuleGates {
    bool space_before_punctuation = false;
    bool loose_slash = false;  // a space or TAB beside a slash, or a Latin "c" after it
    bool spaced_kha = false;   // a Cyrillic х or Х (D1 85, D0 A5) between white space
};

bool is_punctuation(char c) {
    return c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == '.';
}

constexpr std::array<bool, 256> kGateByte = [] {
    std::array<bool, 256> table{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r', '/'}) table[static_cast<unsigned char>(c)] = true;
    return table;
}();

RuleGates find_rule_gates(std::string_view text) {
    RuleGates gates;
    const std::size_t n = text.size();
    const auto at = [&](std::size_t i) { return i < n ? text[i] : '\0'; };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (!kGateByte[static_cast<unsigned char>(c)]) continue;
        if (c == '/') {
            gates.loose_slash = gates.loose_slash || (i > 0 && is_space_or_tab(text[i - 1])) ||
                                is_space_or_tab(at(i + 1)) || at(i + 1) == 'c';
            continue;
        }
        const char next = at(i + 1);
        if (is_space_or_tab(c) && is_punctuation(next)) {
            const char after = at(i + 2);
            gates.space_before_punctuation = gates.space_before_punctuation || next != '.' || i + 2 == n ||
                                             is_ascii_digit(after) || is_punctuation(after);
        }
        const bool kha = (next == '\xD1' && at(i + 2) == '\x85') || (next == '\xD0' && at(i + 2) == '\xA5');
        gates.spaced_kha = gates.spaced_kha || (kha && is_ascii_space(at(i + 3)));
        // A large text opens every gate early: the rest of it cannot close one.
        if (gates.space_before_punctuation && gates.loose_slash && gates.spaced_kha) break;
    }
    return gates;
}

// ---- Marks written against the next word -------------------------------------------------

// A byte that starts a Cyrillic letter (D0..D3).
bool starts_cyrillic(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD0 && byte <= 0xD3;
}

// "5 км.від", "1990р.в Києві", "2024 р.Україна": the stop of an abbreviation after a number,
// against a Cyrillic letter. The readings of the amount see the abbreviation as a word of its own
// only with the space, and then say themselves whether its stop ends the sentence. A letter with
// a stop of its own after it makes one abbreviation with the first: "150 к.с.", "5 т.д.".
bool counted_abbreviation_glued(std::string_view text, std::size_t stop) {
    const std::size_t next = stop + 1;
    const std::size_t next_end = next + decode_utf8_at(text, next).length;
    if (next_end < text.size() && text[next_end] == '.') return false;
    const std::size_t word = trailing_run_start(text.substr(0, stop), is_cyrillic_letter);
    if (word == stop || find_stop_abbreviation(lowercase_text(text.substr(word, stop - word))) == nullptr) {
        return false;
    }
    std::size_t before = word;
    while (before > 0 && is_space_or_tab(text[before - 1])) --before;
    return before > 0 && is_ascii_digit(text[before - 1]);
}

}  // namespace

bool glued_marks_ahead(std::string_view text) {
    for (std::size_t i = text.find('.'); i != std::string_view::npos; i = text.find('.', i + 1)) {
        if (i + 1 < text.size() && starts_cyrillic(text[i + 1])) return true;
    }
    return false;
}

std::string space_glued_marks(std::string text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = text.find('.'); i != std::string::npos; i = text.find('.', i + 1)) {
        if (i + 1 >= text.size() || !starts_cyrillic(text[i + 1])) continue;
        const bool spaced = glued_mark_ends_sentence(text, i) || counted_abbreviation_glued(text, i);
        if (!spaced) continue;
        out.append(text, copied, i + 1 - copied);
        out.push_back(' ');
        copied = i + 1;
    }
    if (copied == 0) return text;
    out.append(text, copied);
    return out;
}

std::string drop_double_runs(std::string_view text, char marker) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != marker) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t end = run_end(text, i, marker);
        if (end - i != 2) out.append(text, i, end - i);
        i = end;
    }
    return out;
}

std::string normalize_spacing_owned(std::string text) {
    if (std::optional<std::string> marked = normalize_marks(text)) text = std::move(*marked);
    // None of the rules below can open another one's gate, so one scan serves them all.
    const RuleGates gates = find_rule_gates(text);
    if (gates.space_before_punctuation) text = replace_with_group1(kSpaceBeforePunctuation, std::move(text));
    if (gates.loose_slash) {
        text = replace_all(kUnitSlash, std::move(text), join_unit_slash);
        text = replace_all(kLetterSlash, std::move(text), [](const MatchGroups& m) { return cat(m.text(1), "/", m.text(2)); });
    }
    if (gates.spaced_kha) {
        text = replace_all(kDigitTimesDigit, std::move(text), [](const MatchGroups& m) {
            return cat(m.text(1), " × ", m.text(2));
        });
    }
    return text;
}

std::optional<std::string> normalize_spacing(std::string_view text) {
    std::string out = normalize_spacing_owned(std::string(text));
    // A pattern rule may match and write back what it found ("км/год" beside "a / b").
    if (out == text) return std::nullopt;
    return out;
}

}  // namespace kelpir
