// Tokens in two passes over the characters. The first cuts raw tokens, each with a kind (the
// first rule that fits at a character wins); the second glues touching raw tokens by a fixed
// list of adjacency rules. "Wi-Fi, 5км :-)" -> raw "Wi" "-" "Fi" "," "5" "км" ":" "-" ")" ->
// tokens "Wi-Fi" "," "5км" ":-)". A few compound forms are whole raw tokens already: web
// addresses ("rozetka.com.ua/p/1"), numbers grouped into thousands ("15 000"), emoticons
// (":D", "^_^", "<3") and emoji; a soft hyphen inside a word is read past.

#include "drobnyk/tokens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "drobnyk/abbreviations.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/text.h"

namespace drobnyk {

namespace {

// `Whole`: an emoticon or an emoji, which never joins a neighbour.
enum class TokenKind : std::uint8_t { CyrillicWord, LatinWord, Number, Punctuation, Other, Whole };

// No character: `single` of a raw token longer than one character.
constexpr char32_t kNoChar = 0xFFFFFFFF;

struct RawToken {
    std::size_t start;
    std::size_t stop;
    TokenKind kind;
    char32_t single;  // the character of a one-character token, else kNoChar
};

using kelpir::is_ascii_alnum;
using kelpir::is_ascii_digit;
using kelpir::is_ascii_letter;
bool is_token_letter(char32_t c) { return kelpir::is_letter(c); }
bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'`' || c == U'\u2019' || c == U'\u02BC'; }

bool is_token_punctuation(char32_t c) {
    switch (c) {
        case U'\\': case U'/': case U'!': case U'#': case U'$': case U'%': case U'&': case U'*':
        case U'+': case U',': case U'.': case U':': case U';': case U'<': case U'=': case U'>':
        case U'?': case U'@': case U'^': case U'_': case U'`': case U'|': case U'~': case U'№':
        case U'…': case U'\u2011': case U'\u2013': case U'\u2014': case U'\u2212': case U'-':
        case U'«': case U'“': case U'‘': case U'»': case U'”': case U'’': case U'"': case U'„':
        case U'\'': case U'(': case U')': case U'[': case U']': case U'{': case U'}':
            return true;
        default:
            return false;
    }
}

// Where a web address ends: markup and the quotes and brackets around it.
bool is_url_stop(char32_t c) {
    switch (c) {
        case U'<': case U'>': case U'"': case U'«': case U'»': case U'“': case U'”':
        case U'(': case U')': case U'[': case U']': case U'{': case U'}':
            return true;
        default:
            return false;
    }
}

// Punctuation that closes the sentence around an address rather than belonging to it.
bool is_trailing_cut(char32_t c) {
    return c == U'!' || c == U',' || c == U'.' || c == U':' || c == U';' || c == U'?';
}

bool is_token_joiner(char32_t c) {
    return c == U'\u2011' || c == U'\u2013' || c == U'\u2014' || c == U'\u2212' || c == U'-' || c == U'_';
}

bool is_number_separator(char32_t c) { return c == U'.' || c == U',' || c == U'/' || c == U'\\'; }

constexpr char32_t kSoftHyphen = U'\u00AD';

bool is_domain_char(char32_t c) { return is_ascii_alnum(c) || c == U'-'; }

// What groups the thousands of a number: a space, a no-break space, a thin or a narrow no-break
// space ("15 000", "12\u00A0500,50").
bool is_group_space(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F'; }

// Pictographs, emoticons, transport and map symbols, the supplemental symbols, the dingbats and
// miscellaneous symbols, and the regional indicators of flags.
bool is_emoji(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B05 && c <= 0x2B55) ||
           c == 0x231A || c == 0x231B || (c >= 0x23E9 && c <= 0x23FA) || c == 0x203C || c == 0x2049;
}
bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
// What an emoji carries along: the variation selectors, skin tones, the keycap mark and tags.
bool is_emoji_modifier(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

constinit const kelpir::Lazy<std::unordered_set<std::string_view>> TOP_LEVEL_DOMAINS{[] {
    std::unordered_set<std::string_view> domains;
    for (const kelpir::LexiconRow& row :
         kelpir::parse_lexicon_table(kelpir::embedded_table("top_level_domains"), "domain")) {
        domains.insert(row[0]);
    }
    return domains;
}};

// The raw tokens of a text, one at a time, in order. Positions are byte offsets of characters.
class RawTokenizer {
public:
    explicit RawTokenizer(std::string_view text) : text_(text), chars_(text) {
        for (std::size_t k = 0; k < kAtSignBytes.size(); ++k) next_byte_[k] = text_.find(kAtSignBytes[k]);
        next_at_sign_ = next_possible_at_sign(0);
    }

    // The next raw token, or none at the end of the text.
    std::optional<RawToken> next() {
        const std::size_t n = chars_.size();
        while (i_ < n) {
            const std::size_t i = i_;
            const kelpir::DecodedChar decoded = chars_.at(i);
            const char32_t c = decoded.code;
            if (is_segment_whitespace(c)) {
                i_ += decoded.length;
                continue;
            }
            TokenKind kind = TokenKind::Other;
            std::size_t j = compound_end(i, c);
            if (j != 0) {
                kind = TokenKind::Other;
            } else if (kelpir::is_cyrillic_letter(c)) {
                kind = TokenKind::CyrillicWord;
                j = cyrillic_word_end(i);
            } else if (is_ascii_letter(c)) {
                kind = TokenKind::LatinWord;
                j = run_end(i, is_ascii_letter);
            } else if (is_ascii_digit(c)) {
                kind = TokenKind::Number;
                j = grouped_number_end(i, run_end(i, is_ascii_digit));
            } else if ((j = whole_end(i, c)) != 0) {
                kind = TokenKind::Whole;
            } else {
                kind = is_token_punctuation(c) ? TokenKind::Punctuation : TokenKind::Other;
                j = i + decoded.length;
            }
            const char32_t single = j == i + decoded.length ? c : kNoChar;
            // A soft hyphen shows only where a line breaks: the token it touches goes on through it.
            std::size_t stop = j;
            while (stop < n && chars_.code(stop) == kSoftHyphen) stop = chars_.next(stop);
            i_ = stop;
            return RawToken{i, stop, kind, single};
        }
        return std::nullopt;
    }

private:
    char32_t code(std::size_t pos) const { return chars_.code(pos); }
    std::size_t after(std::size_t pos) const { return chars_.next(pos); }
    std::size_t before(std::size_t pos) const { return chars_.prev(pos); }

    // Each rule returns the offset one past its token's last character, or 0 for no token.

    // The run of `member` characters from i, read past a soft hyphen between two of them.
    std::size_t run_end(std::size_t i, bool (*member)(char32_t)) const {
        std::size_t j = i;
        while (j < chars_.size()) {
            const kelpir::DecodedChar d = chars_.at(j);
            if (!member(d.code) && !soft_hyphen_inside(j, d.code, member)) break;
            j += d.length;
        }
        return j;
    }

    bool soft_hyphen_inside(std::size_t j, char32_t c, bool (*member)(char32_t)) const {
        if (c != kSoftHyphen || j == 0) return false;
        const std::size_t following = after(j);
        return following < chars_.size() && member(code(before(j))) && member(code(following));
    }

    // "15 000", "1 234 567": one to three digits (not a leading zero) and groups of exactly three
    // after one space each. The digits `i` to `j` are already taken; a number that follows
    // digits, a separator or a plus ("+38 067") is left alone.
    std::size_t grouped_number_end(std::size_t i, std::size_t j) const {
        if (j - i > 3 || code(i) == U'0') return j;
        if (i > 0) {
            const char32_t preceding = code(before(i));
            if (is_ascii_digit(preceding) || is_number_separator(preceding) || preceding == U'+') return j;
        }
        const std::size_t n = chars_.size();
        const auto digit = [&](std::size_t k) { return k < n && is_ascii_digit(code(k)); };
        while (j < n && is_group_space(code(j))) {
            std::size_t group_end = after(j);
            bool three = true;
            for (int k = 0; k < 3 && three; ++k) {
                three = digit(group_end);
                if (three) group_end = after(group_end);
            }
            if (!three || digit(group_end)) break;
            j = group_end;
        }
        return j;
    }

    // Emoticons written with letters or carets (":D", ";-P", "^_^", "<3") and emoji (a flag, a
    // sequence joined by U+200D, with its modifiers): raw tokens that never join.
    std::size_t whole_end(std::size_t i, char32_t c) const {
        if (const std::size_t j = letter_emoticon_end(i, c)) return j;
        return emoji_end(i, c);
    }

    std::size_t letter_emoticon_end(std::size_t i, char32_t c) const {
        if (c != U':' && c != U';' && c != U'=' && c != U'^' && c != U'<') return 0;
        const std::size_t n = chars_.size();
        const auto code_at = [&](std::size_t k) { return k < n ? code(k) : char32_t{0}; };
        const auto free_after = [&](std::size_t k) { return k == n || !is_ascii_alnum(code(k)); };
        if (i > 0 && is_ascii_alnum(code(before(i)))) return 0;  // "A:D", "x<3"
        const std::size_t second = after(i);
        if (c == U':' || c == U';' || c == U'=') {
            const std::size_t k = code_at(second) == U'-' ? after(second) : second;
            const char32_t mouth = code_at(k);
            if ((mouth == U'D' || mouth == U'P' || mouth == U'p' || mouth == U'O' || mouth == U'o' || mouth == U'*') &&
                free_after(after(k))) {
                return after(k);
            }
            return 0;
        }
        if (c == U'^') {
            if (code_at(second) == U'^') return after(second);
            if ((code_at(second) == U'_' || code_at(second) == U'-') && code_at(after(second)) == U'^') {
                return after(after(second));
            }
            return 0;
        }
        if (c == U'<' && code_at(second) == U'3' && free_after(after(second))) return after(second);
        return 0;
    }

    std::size_t emoji_end(std::size_t i, char32_t first) const {
        const std::size_t n = chars_.size();
        if (!is_emoji(first)) return 0;
        std::size_t j = after(i);
        if (is_regional_indicator(first) && j < n && is_regional_indicator(code(j))) j = after(j);  // a flag
        for (;;) {
            while (j < n && is_emoji_modifier(code(j))) j = after(j);
            if (j < n && code(j) == U'\u200D') {
                const std::size_t joined = after(j);
                if (joined < n && is_emoji(code(joined))) {
                    j = after(joined);
                    continue;
                }
            }
            return j;
        }
    }

    // "www.uk.wikipedia.org", "adm-pl.gov.ua", "rozetka.com.ua/p/1": labels of Latin letters,
    // digits and hyphens joined by single full stops, starting with "www" or ending with a known
    // top-level domain, then perhaps a path. A scan starts only where a label can start, so a
    // failed scan is never repeated from inside it; only a soft hyphen inside a label lets a label
    // start again ("A1\u00ADA1\u00AD...", "1\u00ADxy.1\u00ADxy..."). A scan from there reads the
    // rest of the same labels to the same end, so it fails as the first did, unless that one failed
    // for its top-level domain alone and its own first label is "www".
    std::size_t bare_web_address_end(std::size_t i) {
        const std::size_t n = chars_.size();
        if (i > 0) {
            const char32_t preceding = code(before(i));
            if (is_domain_char(preceding) || preceding == U'.' || preceding == U'@' || preceding == U'/') return 0;
        }
        if (i < failed_scan_end_ && (!failed_for_domain_ || !www_label_at(i))) return 0;
        std::size_t j = i;
        std::size_t labels = 0;
        std::size_t first_label_end = i;
        std::size_t last_label = i;
        for (;;) {
            const std::size_t label_end = run_end(j, is_domain_char);
            if (label_end == j) return 0;
            if (++labels == 1) first_label_end = label_end;
            last_label = j;
            j = label_end;
            if (j < n && code(j) == U'.' && after(j) < n && is_ascii_alnum(code(after(j)))) {
                j = after(j);
                continue;
            }
            break;
        }
        failed_scan_end_ = j;
        failed_for_domain_ = false;
        if (labels < 2 || (j < n && (is_token_letter(code(j)) || code(j) == U'@'))) return 0;
        const bool www = kelpir::lowercase_text(slice(i, first_label_end)) == "www";
        if (!www && !TOP_LEVEL_DOMAINS->contains(kelpir::lowercase_text(slice(last_label, j)))) {
            failed_for_domain_ = true;
            return 0;
        }
        if (j < n && code(j) == U'/') {
            j = run_end(j, [](char32_t c) { return !is_segment_whitespace(c) && !is_url_stop(c); });
            while (is_trailing_cut(code(before(j)))) j = before(j);
        }
        return j;
    }

    std::string_view slice(std::size_t first, std::size_t last) const { return text_.substr(first, last - first); }

    // Whether the label that starts at i is "www": those three letters, then no more of a label.
    bool www_label_at(std::size_t i) const {
        const std::size_t end = i + 3;
        if (end > chars_.size() || kelpir::lowercase_text(slice(i, end)) != "www") return false;
        return end == chars_.size() || (!is_domain_char(code(end)) && !soft_hyphen_inside(end, code(end), is_domain_char));
    }

    // The compound forms, tried in this order before any word, each where its first character
    // `c` can start it.
    std::size_t compound_end(std::size_t i, char32_t c) {
        if (c == U'№') return numbered_reference_end(i);
        if (c == U'h') {
            if (const std::size_t j = web_address_end(i)) return j;
        }
        if (c == U'@' || c == U'#') return handle_end(i);
        if (!is_token_letter(c) && !is_ascii_digit(c)) return 0;
        if (const std::size_t j = email_end(i)) return j;
        return is_ascii_alnum(c) ? bare_web_address_end(i) : 0;
    }

    // "№5", "№-12/А"; a bare "№" is punctuation.
    std::size_t numbered_reference_end(std::size_t i) const {
        std::size_t k = after(i);
        if (k < chars_.size() && code(k) == U'-') k = after(k);
        const std::size_t j = run_end(k, [](char32_t c) {
            return is_token_letter(c) || is_ascii_digit(c) || c == U'-' || c == U'/';
        });
        return j > k ? j : 0;
    }

    std::size_t web_address_end(std::size_t i) const {
        const std::string_view rest = text_.substr(i);
        if (!rest.starts_with("http://") && !rest.starts_with("https://")) return 0;
        std::size_t j = run_end(i, [](char32_t c) { return !is_segment_whitespace(c) && !is_url_stop(c); });
        while (j > after(i) && is_trailing_cut(code(before(j)))) j = before(j);
        return j;
    }

    // "@нік_1", "#тег".
    std::size_t handle_end(std::size_t i) const {
        const std::size_t run = after(i);
        const std::size_t j = run_end(run, [](char32_t d) {
            return is_token_letter(d) || is_ascii_digit(d) || d == U'_' || d == U'-';
        });
        return j > run ? j : 0;
    }

    // A run of address characters with one @ and a full stop somewhere after it. A failed scan
    // is remembered: every later start inside it, before its @, would fail the same way, and
    // scanning again from each word of "a-a-a-..." would make the tokenizer quadratic. Where no
    // @ is left in the text, no scan is made at all.
    std::size_t email_end(std::size_t i) {
        if (i < failed_email_end_ && i < failed_email_at_) return 0;
        if (next_at_sign_ != kNone && next_at_sign_ < i) next_at_sign_ = next_possible_at_sign(i);
        if (next_at_sign_ == kNone) return 0;
        const std::size_t n = chars_.size();
        std::size_t j = i;
        std::size_t at = kNone;
        bool full_stop_after_at = false;
        while (j < n) {
            const kelpir::DecodedChar d = chars_.at(j);
            if (d.code == U'@') {
                if (at != kNone) break;
                at = j;
            } else if (d.code == U'.') {
                full_stop_after_at = full_stop_after_at || at != kNone;
            } else if (!is_token_letter(d.code) && !is_ascii_digit(d.code) && d.code != U'-' && d.code != U'_') {
                break;
            }
            j += d.length;
        }
        if (!full_stop_after_at) {
            failed_email_end_ = j;
            failed_email_at_ = at;
            return 0;
        }
        while (j > after(i) && is_trailing_cut(code(before(j)))) j = before(j);
        return j;
    }

    // Where an "@" may stand at or after `from`: the sign, or the lead byte of a sequence that the
    // decoder reads as one though it is too long for it (as an invalid text may hold). Each byte's
    // next place is kept: `from` only grows, so each search goes on from where the last one
    // stopped, and a byte that is not in the rest of the text is never looked for again. (Looking
    // for all three from `from` each time would walk the whole rest of the text for a missing "@"
    // at every emoji or character from U+0800 to U+0FFF: quadratic in a chat full of emoji.)
    std::size_t next_possible_at_sign(std::size_t from) {
        std::size_t first = kNone;
        for (std::size_t k = 0; k < kAtSignBytes.size(); ++k) {
            if (next_byte_[k] != kNone && next_byte_[k] < from) next_byte_[k] = text_.find(kAtSignBytes[k], from);
            first = std::min(first, next_byte_[k]);
        }
        return first;
    }

    // Whether a letter of the Cyrillic class starts at j, told from its two bytes without decoding
    // them: Є І Ї (D0 84, 86, 87), А to п (D0 90 to BF), р to я (D1 80 to 8F), є і ї (D1 94, 96,
    // 97), Ґ ґ (D2 90, 91). The bulk of a word's characters, read this way.
    bool cyrillic_letter_at(std::size_t j) const {
        if (j + 1 >= text_.size()) return false;
        const auto trail = static_cast<unsigned char>(text_[j + 1]);
        switch (static_cast<unsigned char>(text_[j])) {
            case 0xD0: return (trail >= 0x90 && trail <= 0xBF) || trail == 0x84 || trail == 0x86 || trail == 0x87;
            case 0xD1: return (trail >= 0x80 && trail <= 0x8F) || trail == 0x94 || trail == 0x96 || trail == 0x97;
            case 0xD2: return trail == 0x90 || trail == 0x91;
            default: return false;
        }
    }

    // Apostrophes belong to a word only between two Cyrillic letters: "пам'ять", not "'слово'".
    std::size_t cyrillic_word_end(std::size_t i) const {
        const std::size_t n = chars_.size();
        std::size_t previous = i;
        std::size_t j = after(i);
        while (j < n) {
            if (cyrillic_letter_at(j)) {
                previous = j;
                j += 2;
                continue;
            }
            const kelpir::DecodedChar d = chars_.at(j);
            if (!kelpir::is_cyrillic_letter(d.code)) {
                const std::size_t following = j + d.length;
                const bool inner_apostrophe = is_apostrophe(d.code) && kelpir::is_cyrillic_letter(code(previous)) &&
                                              following < n && kelpir::is_cyrillic_letter(code(following));
                if (!inner_apostrophe && !soft_hyphen_inside(j, d.code, kelpir::is_cyrillic_letter)) break;
            }
            previous = j;
            j += d.length;
        }
        return j;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::string_view text_;
    CharWalk chars_;
    std::size_t i_ = 0;  // where the next raw token is looked for
    static constexpr std::array<char, 3> kAtSignBytes{'@', '\xE0', '\xF0'};
    std::array<std::size_t, 3> next_byte_{};  // where each of them stands next, or kNone
    std::size_t next_at_sign_ = kNone;  // where an "@" may stand, at or after the last e-mail scan's start
    std::size_t failed_email_end_ = 0;
    // The end of the labels of the last web address scan, and whether only its top-level domain
    // failed it (a scan from a label "www" among them could still succeed).
    std::size_t failed_scan_end_ = 0;
    bool failed_for_domain_ = false;
    std::size_t failed_email_at_ = kNone;
};

bool is_word(TokenKind kind) { return kind == TokenKind::CyrillicWord || kind == TokenKind::LatinWord; }

// ":", ";" or "=", an optional nose and one to three brackets: ":)", ";((", ":-)", "=)))".
bool is_emoticon(std::string_view text) {
    if (text.size() < 2 || (text[0] != ':' && text[0] != ';' && text[0] != '=')) return false;
    std::size_t mouth = text[1] == '-' ? 2 : 1;
    const std::size_t brackets = text.size() - mouth;
    if (brackets < 1 || brackets > 3) return false;
    for (; mouth < text.size(); ++mouth) {
        if (text[mouth] != '(' && text[mouth] != ')') return false;
    }
    return true;
}

// Glues touching raw tokens into tokens, and hands each token's offsets to `emit` in order.
// A raw token is judged with the two before it and the one after it.
class TokenMerger {
public:
    explicit TokenMerger(std::string_view text) : text_(text), raw_(text) {}

    template <class Emit>
    void run(Emit&& emit) {
        // Raw token k stands in slot k % 4 while tokens k - 2 to k + 1 are read.
        RawToken slots[4];
        std::size_t read = 0;
        const auto read_next = [&] {
            if (std::optional<RawToken> token = raw_.next()) slots[read++ % 4] = *token;
        };
        read_next();
        if (read == 0) return;
        read_next();
        read_next();
        std::size_t group_start = slots[0].start;
        std::size_t group_stop = slots[0].stop;
        for (std::size_t k = 1; k < read; ++k) {
            const RawToken& cur = slots[k % 4];
            const RawToken* before = k >= 2 ? &slots[(k - 2) % 4] : nullptr;
            const RawToken* after = k + 1 < read ? &slots[(k + 1) % 4] : nullptr;
            if (!joins(before, slots[(k - 1) % 4], cur, after, group_start)) {
                emit(group_start, group_stop);
                group_start = cur.start;
            }
            group_stop = cur.stop;
            if (read == k + 2) read_next();  // token k + 2 takes the slot of `before`
        }
        emit(group_start, group_stop);
    }

private:
    std::string_view text_of(const RawToken& token) const {
        return text_.substr(token.start, token.stop - token.start);
    }

    // Whether `cur` belongs to the group that runs from group_start through `prev`.
    bool joins(const RawToken* before, const RawToken& prev, const RawToken& cur, const RawToken* after,
               std::size_t group_start) const {
        if (prev.stop != cur.start) return false;  // white space between
        if (prev.kind == TokenKind::Whole || cur.kind == TokenKind::Whole) return false;
        const auto punctuation = [](const RawToken* token) { return token->kind == TokenKind::Punctuation; };

        // "як-небудь", "5-6", "Wi-Fi": a joiner between two non-punctuation tokens. The token
        // after a joiner need not touch it, so "a- b" keeps "a-" whole.
        if (is_token_joiner(prev.single) && before && !punctuation(before) && !punctuation(&cur)) return true;
        if (is_token_joiner(cur.single) && after && !punctuation(&prev) && !punctuation(after)) return true;
        // "3.14", "1,5", "1/2": the separator touches a number on both sides; "1, 2" is a list.
        if (is_number_separator(prev.single) && before && before->kind == TokenKind::Number &&
            before->stop == prev.start && cur.kind == TokenKind::Number) {
            return true;
        }
        if (is_number_separator(cur.single) && after && prev.kind == TokenKind::Number &&
            after->kind == TokenKind::Number && after->start == cur.stop) {
            return true;
        }
        // A clock time, "9:00", "10:34:15": one or two digits, a colon and two digits.
        if (prev.single == U':' && before && before->stop == prev.start && clock_digits(*before, 2) &&
            clock_digits(cur, 2, 2)) {
            return true;
        }
        if (cur.single == U':' && after && after->start == cur.stop && clock_digits(prev, 2) &&
            clock_digits(*after, 2, 2)) {
            return true;
        }
        if (punctuation(&prev) && punctuation(&cur)) {
            if (continues_emoticon(prev, cur, after, group_start)) return true;
            if (is_sentence_final_mark(prev.single) && is_sentence_final_mark(cur.single)) return true;  // "?!"
            if (prev.single == cur.single && (cur.single == U'*' || cur.single == U'-')) return true;  // "--"
        }
        // Characters outside every class ("ё", a combining stress mark, an emoji) stay inside
        // the word they touch.
        if (prev.kind == TokenKind::Other && (is_word(cur.kind) || cur.kind == TokenKind::Other)) return true;
        if (is_word(prev.kind) && cur.kind == TokenKind::Other) return true;
        // "5км": a number glued to a unit or another known abbreviation.
        if (prev.kind == TokenKind::Number && is_word(cur.kind) &&
            is_known_abbreviation(kelpir::lowercase_text(text_of(cur)))) {
            return true;
        }
        return cur.single == U'!' && prev.stop - prev.start == 5 && kelpir::lowercase_text(text_of(prev)) == "yahoo";
    }

    // A number of `least` to `most` digits (a raw number holds ASCII digits only, or digit
    // groups with spaces, which are longer than any clock's).
    static bool clock_digits(const RawToken& token, std::size_t most, std::size_t least = 1) {
        const std::size_t digits = token.stop - token.start;
        return token.kind == TokenKind::Number && digits >= least && digits <= most;
    }

    bool continues_emoticon(const RawToken& prev, const RawToken& cur, const RawToken* after,
                            std::size_t group_start) const {
        // The longest emoticon, ":-)))", has five bytes: a longer group is never one.
        const std::size_t length = cur.stop - group_start;
        if (length <= 5 && is_emoticon(text_.substr(group_start, length))) return true;
        // The nose joins its eyes when a bracket touches it.
        const bool eyes = prev.stop - group_start == 1 &&
                          (prev.single == U':' || prev.single == U';' || prev.single == U'=');
        return eyes && cur.single == U'-' && after && after->start == cur.stop &&
               (after->single == U'(' || after->single == U')');
    }

    std::string_view text_;
    RawTokenizer raw_;
};

}  // namespace

void for_each_token(std::string_view text, const std::function<void(std::size_t, std::size_t)>& visit) {
    TokenMerger(text).run(visit);
}

std::vector<Segment> segment_tokens(std::string_view text) {
    std::vector<Segment> tokens;
    TokenMerger(text).run([&](std::size_t start, std::size_t stop) {
        tokens.push_back({text.substr(start, stop - start), start, stop});
    });
    return tokens;
}

}  // namespace drobnyk
