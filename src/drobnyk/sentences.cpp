// Sentences by a forward scan for candidates (terminating punctuation, closing quotes and
// brackets, emoticons). Each candidate is judged from ten characters on either side by checks
// that run in a fixed order; the first that decides wins, and a candidate no check rejects
// ends the sentence. The stop of an abbreviation, an initial or a Roman numeral, and a mark with
// no space after it, are judged by the normalizer's own questions (kelpir/sentence_stops.h),
// which read the sentence back to its start and the word or two after the stop. "Він живе у м.
// Київ. Довжина 5 м. Далі." -> "Він живе у м. Київ.", "Довжина 5 м.", "Далі.".

#include "drobnyk/sentences.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "drobnyk/abbreviations.h"
#include "kelpir/text.h"

namespace drobnyk {

namespace {

constexpr std::size_t kWindow = 10;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// The list-marker test looks only at short pieces: "1", "IV", "§ 2", "а", "1.2".
constexpr std::size_t kListMarkerPiece = 21;
// How far back a semicolon looks for the bracket of a citation: "[12, с. 45; 14, с. 7; 9]".
constexpr std::size_t kCitation = 60;
// How far a stop inside a quotation may stand from its opening and its closing quote and still
// be read as a title's inner stop: "«Граматичний словник української літературної мови. Словозміна»".
constexpr std::size_t kQuotedTitle = 120;

using kelpir::is_ascii_digit;
bool is_token_letter(char32_t c) { return kelpir::is_letter(c); }

// Letters of the words the checks read: Ukrainian and Latin, Greek (formulas and units), a few
// Latin letters with marks, and the low line of identifiers.
bool is_sentence_letter(char32_t c) {
    return is_token_letter(c) || c == U'å' || c == U'Å' || c == U'Ğ' || c == U'ğ' || c == U'_' ||
           (c >= 0x0370 && c <= 0x03FF);
}

bool is_word_char(char32_t c) { return is_sentence_letter(c) || is_ascii_digit(c); }

bool is_uppercase(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F) || (c >= 0x0391 && c <= 0x03A9) ||
           c == U'Å' || c == U'Ğ' || c == U'Є' || c == U'І' || c == U'Ї' || c == U'Ґ';
}

// Blanks are the plain white space of line layout, which the heading and line-break checks read.
bool is_blank(char32_t c) { return c == U'\t' || c == U'\n' || c == U'\r' || c == U' '; }
bool is_line_break(char32_t c) { return c == U'\n' || c == U'\r'; }

bool is_opening_quote(char32_t c) { return c == U'"' || c == U'„' || c == U'\''; }
// Every quote that may open a quotation: the three above and « “.
bool is_any_opening_quote(char32_t c) { return c == U'«' || c == U'“' || is_opening_quote(c); }
bool is_closing_quote(char32_t c) { return c == U'»' || c == U'”' || c == U'’'; }
bool is_closing_bracket(char32_t c) { return c == U')' || c == U']' || c == U'}'; }

bool is_sentence_terminator(char32_t c) {
    return is_sentence_final_mark(c) || c == U';' || is_opening_quote(c) || is_closing_quote(c) ||
           is_closing_bracket(c);
}

bool is_dialogue_dash(char32_t c) {
    return c == U'\u2011' || c == U'\u2013' || c == U'\u2014' || c == U'\u2212' || c == U'-';
}

bool is_emoticon_eyes(char32_t c) { return c == U':' || c == U';' || c == U'='; }
bool is_emoticon_mouth(char32_t c) { return c == U'(' || c == U')'; }

// The characters from byte `first` to byte `last`: a word, or a run the checks read.
struct Range {
    std::size_t first = 0;
    std::size_t last = 0;

    bool empty() const { return first >= last; }
};

struct Candidate {
    std::size_t first;  // where its first character starts
    std::size_t next;   // where the first character after it starts
    char32_t code;      // its first character
    bool emoticon;
};

// The bytes that may start a character the scan looks at (a candidate, an emoticon's eyes, a
// line break, a guillemet): those characters themselves where they are ASCII, the first bytes
// of the others ("«", "»" C2; "…", "„", "”", "’" E2), and the first bytes of the sequences too
// long for what they encode, which an invalid text may hold and the decoder reads all the same
// (E0, F0). Every other character is stepped over unread.
constexpr std::array<bool, 256> kMayMatter = [] {
    std::array<bool, 256> bytes{};
    for (const unsigned char byte : std::string_view(".?!;\"')]}:=\n\r\xC2\xE2\xE0\xF0")) bytes[byte] = true;
    return bytes;
}();

enum class Verdict { split, keep, undecided };

// What the two abbreviations before a full stop say: nothing, that they hold the sentence
// together, or that they may end it.
enum class PairBehind { none, holds, ends };

class SentenceSplitter {
public:
    explicit SentenceSplitter(std::string_view text) : text_(text), chars_(text) {}

    // Hands each sentence's offsets to `emit`, in order.
    template <class Emit>
    void run(Emit&& emit) {
        const std::size_t n = chars_.size();
        for (std::size_t i = 0; i < n;) {
            const auto byte = static_cast<unsigned char>(text_[i]);
            if (!kMayMatter[byte]) {
                i += byte < 0x80 ? 1 : chars_.at(i).length;
                continue;
            }
            const kelpir::DecodedChar c = chars_.at(i);
            bool emoticon = false;
            const std::size_t emoticon_stop = emoticon_end(i, n, emoticon);
            if (!emoticon && !is_sentence_terminator(c.code)) {
                if (is_line_break(c.code)) line_start_ = i + c.length;
                if (c.code == U'«') opening_quote_ = i;
                i += c.length;
                continue;
            }
            if (c.code == U'»') closing_quote_ = i;
            const Candidate candidate{i, emoticon ? emoticon_stop : i + c.length, c.code, emoticon};
            if (splits(candidate)) {
                const std::size_t end = candidate.next;
                emit_trimmed(sentence_start_, end, emit);
                sentence_start_ = end;
            }
            i = candidate.next;
        }
        emit_trimmed(sentence_start_, n, emit);
    }

private:
    char32_t code(std::size_t i) const { return chars_.code(i); }
    bool is_space(std::size_t i) const { return is_segment_whitespace(chars_.code(i)); }
    std::size_t after(std::size_t i) const { return chars_.next(i); }
    std::size_t before(std::size_t i) const { return chars_.prev(i); }

    // text[first, last) without white space at either end, when anything else is left.
    template <class Emit>
    void emit_trimmed(std::size_t first, std::size_t last, Emit& emit) const {
        while (first < last) {
            const kelpir::DecodedChar d = kelpir::decode_utf8_at(text_, first);
            if (!is_segment_whitespace(d.code)) break;
            first += d.length;
        }
        while (last > first) {
            const std::size_t lead = kelpir::previous_char_start(text_, last);
            const kelpir::DecodedChar d = kelpir::decode_utf8_at(text_, lead);
            if (lead + d.length != last || !is_segment_whitespace(d.code)) break;
            last = lead;
        }
        if (first < last) emit(first, last);
    }

    // An emoticon starting at i: eyes, an optional nose, and one to three brackets. Where it
    // ends, and in `found` whether there is one.
    std::size_t emoticon_end(std::size_t i, std::size_t limit, bool& found) const {
        found = false;
        if (!is_emoticon_eyes(code(i))) return i;
        std::size_t j = after(i);
        if (j < limit && code(j) == U'-') j = after(j);
        std::size_t brackets = 0;
        while (j < limit && brackets < 3 && is_emoticon_mouth(code(j))) {
            j = after(j);
            ++brackets;
        }
        found = brackets > 0;
        return j;
    }

    // ---- reading words ------------------------------------------------------------------------

    // The start of the last character in [from, to) that is no white space, or kNone.
    std::size_t last_non_space(std::size_t from, std::size_t to) const {
        for (std::size_t i = to; i > from;) {
            i = before(i);
            if (!is_space(i)) return i;
        }
        return kNone;
    }

    std::size_t first_non_space(std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to; i = after(i)) {
            if (!is_space(i)) return i;
        }
        return kNone;
    }

    // The run of `member` characters that ends with the character at `last`, not reaching
    // before `from`.
    template <class Member>
    Range run_ending_at(std::size_t last, std::size_t from, Member member) const {
        const std::size_t end = after(last);
        std::size_t first = end;
        while (first > from) {
            const std::size_t previous = before(first);
            if (!member(code(previous))) break;
            first = previous;
        }
        return {first, end};
    }

    // A run of sentence letters, a run of digits, or the one character at i.
    Range word_at(std::size_t i, std::size_t limit) const {
        bool (*member)(char32_t) = is_sentence_letter(code(i)) ? is_sentence_letter
                                   : is_ascii_digit(code(i))   ? is_ascii_digit
                                                               : nullptr;
        std::size_t j = after(i);
        while (member != nullptr && j < limit) {
            const kelpir::DecodedChar d = chars_.at(j);
            if (!member(d.code)) break;
            j += d.length;
        }
        return {i, j};
    }

    // The word that ends with the character at `last` (the last non-space of the before window).
    Range word_ending_at(std::size_t last, std::size_t from) const {
        if (is_sentence_letter(code(last))) return run_ending_at(last, from, is_sentence_letter);
        if (is_ascii_digit(code(last))) return run_ending_at(last, from, is_ascii_digit);
        return {last, after(last)};
    }

    std::vector<Range> split_words(std::size_t from, std::size_t to) const {
        std::vector<Range> words;
        for (std::size_t i = from; i < to;) {
            if (is_space(i)) {
                i = after(i);
                continue;
            }
            words.push_back(word_at(i, to));
            i = words.back().last;
        }
        return words;
    }

    std::string_view text_of(Range word) const { return text_.substr(word.first, word.last - word.first); }
    std::string lowercase(Range word) const {
        return word.empty() ? std::string() : kelpir::lowercase_text(text_of(word));
    }

    template <class Predicate>
    bool every(Range word, Predicate predicate) const {
        if (word.empty()) return false;
        for (std::size_t i = word.first; i < word.last;) {
            const kelpir::DecodedChar d = chars_.at(i);
            if (!predicate(d.code)) return false;
            i += d.length;
        }
        return true;
    }

    bool is_number(Range word) const { return every(word, is_ascii_digit); }

    bool is_all_lowercase(Range word) const {
        return every(word, [](char32_t c) { return is_sentence_letter(c) && c != U'_' && !is_uppercase(c); });
    }

    bool is_initial(Range word) const {
        if (word.empty() || after(word.first) != word.last) return false;  // one character
        const char32_t c = code(word.first);
        return is_sentence_letter(c) && c != U'_' && is_uppercase(c);
    }

    // Digits, a lowercase word, or something that is not a plain word ("5", "і", "«так»"):
    // after an abbreviation such a word goes on with the same sentence.
    bool continues_sentence(Range word) const {
        return !word.empty() && (is_number(word) || !every(word, is_token_letter) || is_all_lowercase(word));
    }

    // "1", "IV", "§ 2", "а", "1.2": a piece made only of numbers, list letters and their marks.
    bool is_list_marker(std::size_t from, std::size_t to) const {
        const std::vector<Range> words = split_words(from, to);
        if (words.empty()) return false;
        return std::all_of(words.begin(), words.end(), [&](Range word) {
            const std::string_view text = text_of(word);
            return is_number(word) || text == ")" || text == "." ||
                   std::string_view("§абвгдеabcdef").find(kelpir::lowercase_text(text)) != std::string_view::npos ||
                   every(word, [](char32_t c) {
                       return c == U'I' || c == U'V' || c == U'X' || c == U'M' || c == U'L';
                   });
        });
    }

    // Whether the before window's second-to-last word is a number: "5 м", "2024 р".
    bool number_before_word(std::size_t from, std::size_t to) const {
        const std::vector<Range> words = split_words(from, to);
        return words.size() >= 2 && is_number(words[words.size() - 2]);
    }

    bool piece_is_list_marker(const Candidate& candidate) const {
        return candidate.first - sentence_start_ < kListMarkerPiece && is_list_marker(sentence_start_, candidate.first);
    }

    // "т.д", "ж/м", "чл.-кор": the word before the candidate with its inner separators, when it
    // has any; empty otherwise.
    Range dotted_word(std::size_t last, std::size_t from) const {
        if (!is_word_char(code(last))) return {};
        const Range run = run_ending_at(last, from, [](char32_t c) {
            return is_word_char(c) || c == U'-' || c == U'.' || c == U'/';
        });
        if (every(run, is_word_char)) return {};
        std::size_t first = run.first;
        while (!is_word_char(code(first))) first = after(first);
        return {first, run.last};
    }

    // ---- layout -------------------------------------------------------------------------------

    // Whether the piece's last line starts, after spaces and tabs, with "==". Where that line's
    // text begins is remembered per line, so a long line of candidates ("а. б. в. ...") is not
    // read again for each of them.
    bool in_heading_line(const Candidate& candidate) {
        const std::size_t line = std::max(sentence_start_, line_start_);
        if (line != heading_line_) {
            heading_line_ = line;
            heading_text_ = line;
            while (heading_text_ < text_.size() && (text_[heading_text_] == ' ' || text_[heading_text_] == '\t')) {
                ++heading_text_;
            }
        }
        return heading_text_ + 2 <= candidate.first && text_.substr(heading_text_, 2) == "==";
    }

    bool heading_mark_ahead(std::size_t next, std::size_t limit) const {
        std::size_t i = next;
        while (i < limit && is_blank(code(i))) i = after(i);
        return i < limit && code(i) == U'=' && after(i) < limit && code(after(i)) == U'=';
    }

    // A line break anywhere in the blanks after the candidate, however many there are: blank
    // lines and indentation between two sentences must not hide it.
    bool line_break_follows(std::size_t next) const {
        for (std::size_t i = next; i < chars_.size() && is_blank(code(i)); i = after(i)) {
            if (is_line_break(code(i))) return true;
        }
        return false;
    }

    // ---- the checks ---------------------------------------------------------------------------

    bool splits(const Candidate& candidate) {
        const std::size_t n = chars_.size();
        const std::size_t before_from = chars_.back(candidate.first, kWindow);
        const std::size_t after_to = chars_.forward(candidate.next, kWindow);
        const std::size_t last = last_non_space(before_from, candidate.first);
        if (last == kNone || candidate.next >= n) return false;  // nothing before or after
        if (!is_space(candidate.next)) {
            // "Петренко.Тож", "увагу!Наступне": a sentence written against the last one's mark;
            // never inside "Привіт.Світ", "5.6", "м.Київ".
            return !candidate.emoticon && is_sentence_final_mark(candidate.code) && candidate.code != U'…' &&
                   kelpir::glued_mark_ends_sentence(text_, candidate.first);
        }
        if (heading_mark_ahead(candidate.next, after_to) && in_heading_line(candidate)) return false;
        if (line_break_follows(candidate.next)) return true;
        const std::size_t ahead = first_non_space(candidate.next, after_to);
        if (ahead == kNone) return false;  // no word within reach

        const Range prev = word_ending_at(last, before_from);
        const Range next = word_at(ahead, after_to);
        const char32_t first_next = code(ahead);
        // "Кінець. а) перший": a list item starts even with a lowercase letter.
        const std::size_t second = after(ahead);
        if (is_token_letter(first_next) && second < after_to && code(second) == U')' &&
            (after(second) >= after_to || is_space(after(second)))) {
            return true;
        }
        if (is_all_lowercase(next)) return false;
        // "рослини його... «їдять»": after an ellipsis a quoted small word goes on.
        if (after_ellipsis(candidate) && is_any_opening_quote(first_next) && second < after_to &&
            is_all_lowercase(word_at(second, after_to))) {
            return false;
        }
        if (candidate.code == U';' && !candidate.emoticon && inside_citation(candidate.first, ahead)) return false;
        if (!is_opening_quote(first_next)) {
            if (is_sentence_terminator(first_next)) return false;
            if (emoticon_ahead(ahead, after_to)) return false;
        }
        if (!candidate.emoticon && is_sentence_final_mark(candidate.code) && inside_quoted_title(candidate, ahead)) {
            return false;
        }
        if (!candidate.emoticon && candidate.code == U'.') {
            const Verdict verdict = full_stop_verdict(candidate, before_from, last, ahead, prev, next);
            if (verdict != Verdict::undecided) return verdict == Verdict::split;
        }
        if (!candidate.emoticon && candidate.code == U')' && piece_is_list_marker(candidate)) return false;  // "1)"
        // A closing quote or bracket ends a sentence only after the sentence's own mark:
        // «Досить!» Потім; an opening quote after a space opens a quotation.
        const char32_t c = candidate.code;
        if (is_closing_quote(c) || is_closing_bracket(c) || is_opening_quote(c)) {
            if (!is_sentence_final_mark(code(prev.first))) return false;
            if (is_opening_quote(c) && candidate.first > 0 && is_space(before(candidate.first))) return false;
        }
        // "— Привіт! — сказав він.": the dialogue goes on after a dash and a lowercase word.
        if (is_dialogue_dash(first_next)) {
            for (std::size_t i = ahead; i < after_to; i = after(i)) {
                if (is_word_char(code(i))) return !is_all_lowercase(word_at(i, after_to));
            }
        }
        return true;
    }

    bool after_ellipsis(const Candidate& candidate) const {
        if (candidate.code == U'…') return true;
        if (candidate.code != U'.' || candidate.first == 0) return false;
        const std::size_t one_before = before(candidate.first);
        return one_before > 0 && code(one_before) == U'.' && code(before(one_before)) == U'.';
    }

    // "[2; 5; 9]", "[Іваненко, 2005; Петренко, 2010]", "(3; 7)": a semicolon inside square
    // brackets separates references, and inside round ones before a number it separates numbers.
    bool inside_citation(std::size_t first, std::size_t ahead) const {
        const std::size_t from = chars_.back(first, kCitation);
        for (std::size_t i = first; i > from;) {
            i = before(i);
            const char32_t c = code(i);
            if (c == U'[') return true;
            if (c == U'(') return is_ascii_digit(code(ahead));
            if (is_closing_bracket(c) || is_line_break(c) || c == U'?' || c == U'!') return false;
        }
        return false;
    }

    // "«Волонтери. Мобілізація добра» та", "«Крим. Золотий острів у Чорному морі», представлені":
    // a stop inside a quotation that closes before any other sentence mark, with a small word
    // after it (perhaps after a comma or a dash), is a title's inner stop. The last opening and
    // closing quotes are remembered by the scan, so only a stop inside a quotation looks ahead.
    bool inside_quoted_title(const Candidate& candidate, std::size_t ahead) {
        if (opening_quote_ == kNone || (closing_quote_ != kNone && closing_quote_ > opening_quote_)) return false;
        // Where the stop would stand more than kQuotedTitle characters after the quote, walked
        // once per quote.
        if (title_reach_quote_ != opening_quote_) {
            title_reach_quote_ = opening_quote_;
            title_reach_ = chars_.forward(opening_quote_, kQuotedTitle + 1);
        }
        if (title_reach_ <= candidate.first) return false;
        const std::size_t limit = chars_.forward(ahead, kQuotedTitle);
        std::size_t i = ahead;
        while (i < limit && code(i) != U'»') {
            const char32_t c = code(i);
            if (is_sentence_final_mark(c) || c == U'«' || is_line_break(c)) return false;
            i = after(i);
        }
        if (i == limit) return false;
        const auto word_after = [&](std::size_t from) { return first_non_space(from, chars_.forward(from, kWindow)); };
        std::size_t word = word_after(after(i));
        if (word != kNone && (code(word) == U',' || code(word) == U':' || code(word) == U';' ||
                              is_dialogue_dash(code(word)))) {
            word = word_after(after(word));
        }
        return word != kNone && is_all_lowercase(word_at(word, chars_.forward(word, kWindow)));
    }

    bool emoticon_ahead(std::size_t i, std::size_t limit) const {
        if (!is_emoticon_eyes(code(i))) return false;
        std::size_t j = after(i);
        if (j < limit && code(j) == U'-') j = after(j);
        return j < limit && is_emoticon_mouth(code(j));
    }

    // The checks of a full stop: numbers, abbreviations, their pairs, initials and list markers.
    Verdict full_stop_verdict(const Candidate& candidate, std::size_t before_from, std::size_t last, std::size_t ahead,
                              Range prev, Range next) const {
        const Range dotted = dotted_word(last, before_from);
        const std::string key = lowercase(dotted.empty() ? prev : dotted);
        // "Довжина 5 м. Далі": a metre or a second after a number ends the sentence.
        const bool after_number = number_before_word(before_from, candidate.first);
        if ((key == "м" || key == "с") && after_number) return Verdict::split;
        if (is_number(prev) && is_number(next)) return Verdict::keep;  // "Ціна 5. 6 грн"
        // "у Держреєстр. № 123": the numbered document that the word before names.
        if (code(ahead) == U'№' && kelpir::numbered_sign_follows(text_.substr(candidate.next))) return Verdict::keep;
        // "А. Б. Шевченко", "Франко І. Твори" go on; "Карл I. Далі", "37 °C. Потім" end.
        if (is_initial(prev)) {
            return kelpir::letter_stop_ends_sentence(sentence_text(), prev.first - sentence_start_,
                                                     text_.substr(candidate.next))
                       ? Verdict::split
                       : Verdict::keep;
        }
        if (code(last) == U'.') {
            // Two full stops in a row: the first closes an abbreviation that goes on.
            const std::size_t word_last = last_non_space(before_from, last);
            if (word_last != kNone && is_word_char(code(word_last)) &&
                is_known_abbreviation(lowercase(run_ending_at(word_last, before_from, is_word_char))) &&
                continues_sentence(next)) {
                return Verdict::keep;
            }
        }
        switch (pair_behind(before_from, last, next)) {
            case PairBehind::holds:
                return Verdict::keep;
            case PairBehind::ends:  // "і т. д. Далі": only an initial or a list marker holds it now
                break;
            case PairBehind::none:
                if (abbreviation_holds(key, candidate, last, next, before_from)) return Verdict::keep;
                break;
        }
        if (is_initial_abbreviation(key)) return Verdict::keep;
        if (piece_is_list_marker(candidate)) return Verdict::keep;  // "1.", "IV.", "§ 2."
        return Verdict::undecided;
    }

    // "т. е.", "і т. д.": the two words before the candidate, the first closed by a full stop.
    PairBehind pair_behind(std::size_t before_from, std::size_t last, Range next) const {
        if (!is_word_char(code(last))) return PairBehind::none;
        const Range word1 = run_ending_at(last, before_from, is_word_char);
        const std::size_t stop = last_non_space(before_from, word1.first);
        if (stop == kNone || code(stop) != U'.') return PairBehind::none;
        const std::size_t word2_last = last_non_space(before_from, stop);
        if (word2_last == kNone || !is_word_char(code(word2_last))) return PairBehind::none;
        const std::string pair = lowercase(run_ending_at(word2_last, before_from, is_word_char)) + " " + lowercase(word1);
        if (is_fixed_abbreviation_pair(pair)) return PairBehind::holds;
        if (!is_abbreviation_pair(pair)) return PairBehind::none;
        return continues_sentence(next) ? PairBehind::holds : PairBehind::ends;
    }

    // Whether the abbreviation `key`, ending at character `last`, keeps the sentence going into
    // the next word: the normalizer's question of the same stop, with the table's word on what
    // the abbreviation's stop does before a capital.
    bool abbreviation_holds(const std::string& key, const Candidate& candidate, std::size_t last, Range next,
                            std::size_t before_from) const {
        if (stop_abbreviation(key) != nullptr) {
            const std::size_t first = abbreviation_first(last, before_from);
            return !kelpir::abbreviation_stop_ends_sentence(sentence_text(), first - sentence_start_,
                                                            text_.substr(first, after(last) - first),
                                                            text_.substr(candidate.next),
                                                            kelpir::AbbreviationSense::written);
        }
        return is_abbreviation_pair(key + " " + lowercase(next));  // "т. е." ahead
    }

    // The text of the sentence so far, from its start: what the normalizer's questions read back.
    std::string_view sentence_text() const { return text_.substr(sentence_start_); }

    // The first character of the abbreviation (or dotted word) that ends at `last`; a number
    // written against it stays out ("2024р").
    std::size_t abbreviation_first(std::size_t last, std::size_t before_from) const {
        const Range dotted = dotted_word(last, before_from);
        return dotted.empty() ? run_ending_at(last, before_from, is_sentence_letter).first : dotted.first;
    }

    std::string_view text_;
    CharWalk chars_;
    std::size_t sentence_start_ = 0;
    std::size_t line_start_ = 0;  // after the last line break seen
    std::size_t heading_line_ = kNone;
    std::size_t heading_text_ = 0;
    std::size_t opening_quote_ = kNone;  // where the last « starts
    std::size_t title_reach_quote_ = kNone;  // the « that title_reach_ was walked from
    std::size_t title_reach_ = 0;
    std::size_t closing_quote_ = kNone;  // where the last » starts
};

}  // namespace

void for_each_sentence(std::string_view text, const std::function<void(std::size_t, std::size_t)>& visit) {
    SentenceSplitter(text).run(visit);
}

std::vector<Segment> segment_sentences(std::string_view text) {
    std::vector<Segment> sentences;
    SentenceSplitter(text).run([&](std::size_t start, std::size_t stop) {
        sentences.push_back({text.substr(start, stop - start), start, stop});
    });
    return sentences;
}

}  // namespace drobnyk
