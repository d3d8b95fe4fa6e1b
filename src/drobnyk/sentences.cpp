// Sentences by a forward scan for candidates (terminating punctuation, closing quotes and
// brackets, emoticons). Each candidate is judged from ten characters on either side by checks
// that run in a fixed order; the first that decides wins, and a candidate no check rejects
// ends the sentence. "Він живе у м. Київ. Довжина 5 м. Далі." -> "Він живе у м. Київ.",
// "Довжина 5 м.", "Далі.".

#include "drobnyk/sentences.h"

#include <algorithm>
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

// Characters [first, last) of the array: a word, or a run the checks read.
struct Range {
    std::size_t first = 0;
    std::size_t last = 0;

    bool empty() const { return first >= last; }
    std::size_t size() const { return last - first; }
};

struct Candidate {
    std::size_t first;  // index of its first character
    std::size_t next;   // index of the first character after it
    char32_t code;      // its first character
    bool emoticon;
};

enum class Verdict { split, keep, undecided };

// What the two abbreviations before a full stop say: nothing, that they hold the sentence
// together, or that they may end it.
enum class PairBehind { none, holds, ends };

class SentenceSplitter {
public:
    SentenceSplitter(std::string_view text, const std::vector<IndexedChar>& chars) : text_(text), chars_(chars) {}

    std::vector<Segment> run() {
        const std::size_t n = chars_.size();
        for (std::size_t i = 0; i < n;) {
            const std::size_t emoticon = emoticon_length(i, n);
            if (emoticon == 0 && !is_sentence_terminator(code(i))) {
                if (is_line_break(code(i))) line_start_ = chars_[i].end();
                if (code(i) == U'«') opening_quote_ = i;
                ++i;
                continue;
            }
            if (code(i) == U'»') closing_quote_ = i;
            const Candidate candidate{i, i + std::max<std::size_t>(emoticon, 1), code(i), emoticon != 0};
            if (splits(candidate)) {
                const std::size_t end = byte_end(candidate.next);
                push_segment(sentences_, text_, sentence_start_, end, true);
                sentence_start_ = end;
                sentence_first_ = candidate.next;
            }
            i = candidate.next;
        }
        push_segment(sentences_, text_, sentence_start_, text_.size(), true);
        return std::move(sentences_);
    }

private:
    char32_t code(std::size_t i) const { return chars_[i].code; }
    bool is_space(std::size_t i) const { return is_segment_whitespace(chars_[i].code); }
    std::size_t byte_end(std::size_t next) const { return next < chars_.size() ? chars_[next].start : text_.size(); }

    // The characters of an emoticon (all ASCII) starting at i: eyes, an optional nose, and one
    // to three brackets; 0 when there is none.
    std::size_t emoticon_length(std::size_t i, std::size_t limit) const {
        if (!is_emoticon_eyes(code(i))) return 0;
        std::size_t j = i + 1;
        if (j < limit && code(j) == U'-') ++j;
        const std::size_t mouth = j;
        while (j < limit && j - mouth < 3 && is_emoticon_mouth(code(j))) ++j;
        return j > mouth ? j - i : 0;
    }

    // ---- reading words ------------------------------------------------------------------------

    std::size_t last_non_space(std::size_t from, std::size_t to) const {
        for (std::size_t i = to; i > from; --i) {
            if (!is_space(i - 1)) return i - 1;
        }
        return kNone;
    }

    std::size_t first_non_space(std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to; ++i) {
            if (!is_space(i)) return i;
        }
        return kNone;
    }

    // The run of `member` characters that ends at character `last`, not reaching before `from`.
    Range run_ending_at(std::size_t last, std::size_t from, bool (*member)(char32_t)) const {
        std::size_t first = last + 1;
        while (first > from && member(code(first - 1))) --first;
        return {first, last + 1};
    }

    // A run of sentence letters, a run of digits, or the one character at i.
    Range word_at(std::size_t i, std::size_t limit) const {
        bool (*member)(char32_t) = is_sentence_letter(code(i)) ? is_sentence_letter
                                   : is_ascii_digit(code(i))   ? is_ascii_digit
                                                               : nullptr;
        std::size_t j = i + 1;
        while (member != nullptr && j < limit && member(code(j))) ++j;
        return {i, j};
    }

    // The word that ends at character `last` (the last non-space of the before window).
    Range word_ending_at(std::size_t last, std::size_t from) const {
        if (is_sentence_letter(code(last))) return run_ending_at(last, from, is_sentence_letter);
        if (is_ascii_digit(code(last))) return run_ending_at(last, from, is_ascii_digit);
        return {last, last + 1};
    }

    std::vector<Range> split_words(std::size_t from, std::size_t to) const {
        std::vector<Range> words;
        for (std::size_t i = from; i < to;) {
            if (is_space(i)) {
                ++i;
                continue;
            }
            words.push_back(word_at(i, to));
            i = words.back().last;
        }
        return words;
    }

    std::string_view text_of(Range word) const {
        return text_.substr(chars_[word.first].start, chars_[word.last - 1].end() - chars_[word.first].start);
    }
    std::string lowercase(Range word) const {
        return word.empty() ? std::string() : kelpir::lowercase_text(text_of(word));
    }

    template <class Predicate>
    bool every(Range word, Predicate predicate) const {
        if (word.empty()) return false;
        for (std::size_t i = word.first; i < word.last; ++i) {
            if (!predicate(code(i))) return false;
        }
        return true;
    }

    bool is_number(Range word) const { return every(word, is_ascii_digit); }

    bool is_all_lowercase(Range word) const {
        return every(word, [](char32_t c) { return is_sentence_letter(c) && c != U'_' && !is_uppercase(c); });
    }

    bool is_initial(Range word) const {
        const char32_t c = word.empty() ? 0 : code(word.first);
        return word.size() == 1 && is_sentence_letter(c) && c != U'_' && is_uppercase(c);
    }

    // Digits, a lowercase word, or something that is not a plain word ("5", "і", "«так»"):
    // after an abbreviation such a word goes on with the same sentence.
    bool continues_sentence(Range word) const {
        return !word.empty() && (is_number(word) || !every(word, is_token_letter) || is_all_lowercase(word));
    }

    bool is_list_number(Range word) const {
        return is_number(word) || every(word, [](char32_t c) {
                   return c == U'I' || c == U'V' || c == U'X' || c == U'L' || c == U'C' || c == U'D' || c == U'M';
               });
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
        return chars_[candidate.first].start - sentence_start_ < kListMarkerPiece &&
               is_list_marker(sentence_first_, candidate.first);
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
        while (!is_word_char(code(first))) ++first;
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
        return heading_text_ + 2 <= chars_[candidate.first].start && text_.substr(heading_text_, 2) == "==";
    }

    bool heading_mark_ahead(std::size_t next, std::size_t limit) const {
        std::size_t i = next;
        while (i < limit && is_blank(code(i))) ++i;
        return i + 1 < limit && code(i) == U'=' && code(i + 1) == U'=';
    }

    // A line break anywhere in the blanks after the candidate, however many there are: blank
    // lines and indentation between two sentences must not hide it.
    bool line_break_follows(std::size_t next) const {
        for (std::size_t i = next; i < chars_.size() && is_blank(code(i)); ++i) {
            if (is_line_break(code(i))) return true;
        }
        return false;
    }

    // ---- the checks ---------------------------------------------------------------------------

    bool splits(const Candidate& candidate) {
        const std::size_t n = chars_.size();
        const std::size_t before_from = candidate.first >= kWindow ? candidate.first - kWindow : 0;
        const std::size_t after_to = std::min(n, candidate.next + kWindow);
        const std::size_t last = last_non_space(before_from, candidate.first);
        if (last == kNone || candidate.next >= n) return false;  // nothing before or after
        if (!is_space(candidate.next)) return false;             // "Привіт.Світ", "5.6"
        if (heading_mark_ahead(candidate.next, after_to) && in_heading_line(candidate)) return false;
        if (line_break_follows(candidate.next)) return true;
        const std::size_t ahead = first_non_space(candidate.next, after_to);
        if (ahead == kNone) return false;  // no word within reach

        const Range prev = word_ending_at(last, before_from);
        const Range next = word_at(ahead, after_to);
        const char32_t first_next = code(ahead);
        // "Кінець. а) перший": a list item starts even with a lowercase letter.
        if (is_token_letter(first_next) && ahead + 1 < after_to && code(ahead + 1) == U')' &&
            (ahead + 2 >= after_to || is_space(ahead + 2))) {
            return true;
        }
        if (is_all_lowercase(next)) return false;
        // "рослини його... «їдять»": after an ellipsis a quoted small word goes on.
        if (after_ellipsis(candidate) && is_any_opening_quote(first_next) && ahead + 1 < after_to &&
            is_all_lowercase(word_at(ahead + 1, after_to))) {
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
            const Verdict verdict = full_stop_verdict(candidate, before_from, after_to, last, ahead, prev, next);
            if (verdict != Verdict::undecided) return verdict == Verdict::split;
        }
        if (!candidate.emoticon && candidate.code == U')' && piece_is_list_marker(candidate)) return false;  // "1)"
        // A closing quote or bracket ends a sentence only after the sentence's own mark:
        // «Досить!» Потім; an opening quote after a space opens a quotation.
        const char32_t c = candidate.code;
        if (is_closing_quote(c) || is_closing_bracket(c) || is_opening_quote(c)) {
            if (!is_sentence_final_mark(code(prev.first))) return false;
            if (is_opening_quote(c) && candidate.first > 0 && is_space(candidate.first - 1)) return false;
        }
        // "— Привіт! — сказав він.": the dialogue goes on after a dash and a lowercase word.
        if (is_dialogue_dash(first_next)) {
            for (std::size_t i = ahead; i < after_to; ++i) {
                if (is_word_char(code(i))) return !is_all_lowercase(word_at(i, after_to));
            }
        }
        return true;
    }

    bool after_ellipsis(const Candidate& candidate) const {
        return candidate.code == U'…' ||
               (candidate.code == U'.' && candidate.first >= 2 && code(candidate.first - 1) == U'.' &&
                code(candidate.first - 2) == U'.');
    }

    // "[2; 5; 9]", "[Іваненко, 2005; Петренко, 2010]", "(3; 7)": a semicolon inside square
    // brackets separates references, and inside round ones before a number it separates numbers.
    bool inside_citation(std::size_t first, std::size_t ahead) const {
        const std::size_t from = first >= kCitation ? first - kCitation : 0;
        for (std::size_t i = first; i > from; --i) {
            const char32_t c = code(i - 1);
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
    bool inside_quoted_title(const Candidate& candidate, std::size_t ahead) const {
        if (opening_quote_ == kNone || (closing_quote_ != kNone && closing_quote_ > opening_quote_) ||
            candidate.first - opening_quote_ > kQuotedTitle) {
            return false;
        }
        const std::size_t n = chars_.size();
        const std::size_t limit = std::min(n, ahead + kQuotedTitle);
        std::size_t i = ahead;
        while (i < limit && code(i) != U'»') {
            const char32_t c = code(i);
            if (is_sentence_final_mark(c) || c == U'«' || is_line_break(c)) return false;
            ++i;
        }
        if (i == limit) return false;
        std::size_t after = first_non_space(i + 1, std::min(n, i + 1 + kWindow));
        if (after != kNone && (code(after) == U',' || code(after) == U':' || code(after) == U';' ||
                               is_dialogue_dash(code(after)))) {
            after = first_non_space(after + 1, std::min(n, after + 1 + kWindow));
        }
        return after != kNone && is_all_lowercase(word_at(after, std::min(n, after + kWindow)));
    }

    bool emoticon_ahead(std::size_t i, std::size_t limit) const {
        if (!is_emoticon_eyes(code(i))) return false;
        std::size_t j = i + 1;
        if (j < limit && code(j) == U'-') ++j;
        return j < limit && is_emoticon_mouth(code(j));
    }

    // The checks of a full stop: numbers, abbreviations, their pairs, initials and list markers.
    Verdict full_stop_verdict(const Candidate& candidate, std::size_t before_from, std::size_t after_to,
                              std::size_t last, std::size_t ahead, Range prev, Range next) const {
        const Range dotted = dotted_word(last, before_from);
        const std::string key = lowercase(dotted.empty() ? prev : dotted);
        // "Довжина 5 м. Далі": a metre or a second after a number ends the sentence.
        const bool after_number = number_before_word(before_from, candidate.first);
        if ((key == "м" || key == "с") && after_number) return Verdict::split;
        if (is_number(prev) && is_number(next)) return Verdict::keep;  // "Ціна 5. 6 грн"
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
                if (abbreviation_holds(key, candidate, last, ahead, next, before_from, after_to, after_number)) {
                    return Verdict::keep;
                }
                break;
        }
        if (is_initial(prev)) return Verdict::keep;  // "А. Б. Шевченко"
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
    // the next word. What its stop does before a capital is the table's word.
    bool abbreviation_holds(const std::string& key, const Candidate& candidate, std::size_t last, std::size_t ahead,
                            Range next, std::size_t before_from, std::size_t after_to, bool after_number) const {
        if (key == "ст" && is_list_number(next)) return true;  // "ст. 5", "ст. IV"
        if (const kelpir::StopAbbreviation* row = stop_abbreviation(key)) {
            switch (row->before_capital) {
                case kelpir::StopBeforeCapital::continues:
                case kelpir::StopBeforeCapital::initial:
                    return true;
                case kelpir::StopBeforeCapital::number:  // "р. Десна"; "2024 р. Він" goes on below
                    if (!after_number) return true;
                    break;
                case kelpir::StopBeforeCapital::ends:
                    break;
            }
            // "5 грн. і далі", "млн дол. США"; but "грн. (Нині" opens a sentence, and so does a
            // quote or a dash after a unit or a word ("ОДА. «Я", "газ. «Принцесу»"). After a
            // year or a century a quote or a dash names what its phrase is about ("1923 р.
            // «Народна змова» і Військова ліга", "(з 2011 р. — Відділ"), and "ст." is also a
            // station or an article before its quoted name ("від ст. «Метробудівників»").
            const bool quote_opens = row->before_capital == kelpir::StopBeforeCapital::ends && !row->closes_phrase;
            if ((continues_sentence(next) && !capital_after_opening_mark(ahead, after_to, quote_opens)) ||
                is_acronym(next)) {
                return true;
            }
            // "У 1926 р. Академія", "1861 р. Ф. А. Кекуле": the phrase alone is no sentence.
            if (row->closes_phrase && number_or_numeral_before(last, before_from) &&
                (kelpir::initials_follow(text_.substr(byte_end(candidate.next))) ||
                 kelpir::only_phrase_before(text_.substr(sentence_start_),
                                            chars_[abbreviation_first(last, before_from)].start - sentence_start_) ||
                 kelpir::sentence_goes_on_without_verb(
                     text_.substr(sentence_start_),
                     chars_[abbreviation_first(last, before_from)].start - sentence_start_,
                     text_.substr(byte_end(candidate.next))))) {
                return true;
            }
        }
        return is_abbreviation_pair(key + " " + lowercase(next));  // "т. е." ahead
    }

    // Two capitals or more: an acronym that an abbreviation stands before ("дол. США").
    bool is_acronym(Range word) const {
        return word.size() >= 2 && is_uppercase(code(word.first)) && is_uppercase(code(word.first + 1));
    }

    // An opening bracket (or, with `quotes`, an opening quote or a dash) and then a capitalised
    // word: "грн. (Нині вони зросли.)", "ОДА. «Я", "грн. — Нині".
    bool capital_after_opening_mark(std::size_t ahead, std::size_t after_to, bool quotes) const {
        const char32_t c = code(ahead);
        if (c != U'(' && c != U'[' && !(quotes && (is_any_opening_quote(c) || is_dialogue_dash(c)))) return false;
        const std::size_t word = first_non_space(ahead + 1, after_to);
        if (word == kNone || !is_uppercase(code(word))) return false;
        return word + 1 >= after_to || !is_uppercase(code(word + 1));
    }

    // The first character of the abbreviation (or dotted word) that ends at `last`; a number
    // written against it stays out ("2024р").
    std::size_t abbreviation_first(std::size_t last, std::size_t before_from) const {
        const Range dotted = dotted_word(last, before_from);
        return dotted.empty() ? run_ending_at(last, before_from, is_sentence_letter).first : dotted.first;
    }

    // A number or a Roman numeral right before the abbreviation that ends at `last`: "1926 р",
    // "XIX ст", "1996-2006 рр".
    bool number_or_numeral_before(std::size_t last, std::size_t before_from) const {
        const std::size_t first = abbreviation_first(last, before_from);
        const std::size_t word_last = last_non_space(before_from, first);
        return word_last != kNone && is_list_number(word_ending_at(word_last, before_from));
    }

    std::string_view text_;
    const std::vector<IndexedChar>& chars_;
    std::vector<Segment> sentences_;
    std::size_t sentence_start_ = 0;  // byte offset
    std::size_t sentence_first_ = 0;  // character index of the same place
    std::size_t line_start_ = 0;      // byte offset after the last line break seen
    std::size_t heading_line_ = kNone;
    std::size_t heading_text_ = 0;
    std::size_t opening_quote_ = kNone;  // character index of the last «
    std::size_t closing_quote_ = kNone;  // character index of the last »
};

}  // namespace

std::vector<Segment> segment_sentences(std::string_view text) {
    const std::vector<IndexedChar> chars = index_characters(text);
    return SentenceSplitter(text, chars).run();
}

}  // namespace drobnyk
