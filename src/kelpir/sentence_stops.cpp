// Whether an abbreviation's full stop also ends the sentence: a byte scan of the few characters
// after it, run once per reading that swallowed a stop, and for the abbreviations that close a
// phrase of time or amount a look back over the sentence's first few words.
#include "kelpir/sentence_stops.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/month_names.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

// The longest sentence start, in bytes, that can still be a phrase an abbreviation closes:
// "З 1 січня по 31 грудня 2014" fits; a longer stretch is a sentence of its own.
constexpr std::size_t kLongestPhrase = 96;
// How far back a sentence is searched for its verb; a longer one is taken to have one.
constexpr std::size_t kLongestSentence = 640;

using StopTable = std::unordered_map<std::string_view, StopAbbreviation>;

StopBeforeCapital parse_before_capital(std::string_view field) {
    if (field == "continues") return StopBeforeCapital::continues;
    if (field == "ends") return StopBeforeCapital::ends;
    if (field == "number") return StopBeforeCapital::number;
    if (field == "initial") return StopBeforeCapital::initial;
    throw BrokenInvariant("stop_abbreviations: before_capital must be continues, ends, number or initial");
}

constinit const Lazy<StopTable> STOP_ABBREVIATIONS{[] {
    StopTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("stop_abbreviations"), "key\tbefore_capital\tphrase")) {
        if (!row[2].empty() && row[2] != "closes") throw BrokenInvariant("stop_abbreviations: phrase must be closes");
        table.emplace(row[0], StopAbbreviation{parse_before_capital(row[1]), row[2] == "closes"});
    }
    return table;
}};

// The words a phrase of time or amount may hold besides its numbers: the prepositions and nouns
// that govern a year or an amount ("у", "з", "наприкінці", "близько") and every form of a month.
constinit const Lazy<std::unordered_set<std::string_view>> PHRASE_WORDS{[] {
    std::unordered_set<std::string_view> words;
    for (const ContextReading reading : {ContextReading::ordinal, ContextReading::range}) {
        for (const std::string_view word : governing_words(reading)) words.insert(word);
    }
    for (const MonthWords& month : MONTHS) {
        words.insert({month.stem, month.nominative, month.genitive, month.locative});
    }
    return words;
}};


bool is_roman_letter(char32_t c) {
    return c == U'I' || c == U'V' || c == U'X' || c == U'L' || c == U'C' || c == U'D' || c == U'M';
}

// Quotes and brackets that close what the stop stood in: » " ” “ ' ’ ) ].
bool is_closing_mark(char32_t c) {
    return c == U'»' || c == U'"' || c == U'”' || c == U'“' || c == U'\'' || c == U'’' || c == U')' || c == U']';
}

// What opens a new sentence in front of its first word: ( [ « „ “ " ' and the dashes.
bool is_opening_mark(char32_t c) {
    return c == U'(' || c == U'[' || c == U'«' || c == U'„' || c == U'“' || c == U'"' || c == U'\'' || is_dash(c);
}

// A word at `i` that starts with a capital and is no acronym: the capital is not followed by
// another.
bool capitalised_word_at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return false;
    const DecodedChar first = decode_utf8_at(text, i);
    if (!is_capital_letter(first.code)) return false;
    const std::size_t next = i + first.length;
    return next == text.size() || !is_capital_letter(decode_utf8_at(text, next).code);
}

// A unit of two letters or more written with a capital at `i` ("Мт", "МВт", "Па"): after an
// amount it is the amount's unit ("10 тис. Мт"), and no sentence starts with it. A one-letter
// unit ("В", "А") is as often a word that does.
bool unit_word_at(std::string_view text, std::size_t i) {
    std::size_t end = i;
    std::size_t letters = 0;
    while (end < text.size()) {
        const DecodedChar c = decode_utf8_at(text, end);
        if (!is_letter(c.code)) break;
        end += c.length;
        ++letters;
    }
    if (letters < 2) return false;
    return UNIT_MAP->contains(text.substr(i, end - i));
}

// The start of the sentence that holds byte `end` of `text`, searched no further back than
// `longest` bytes: after the last line break, or after the last . ! ? or … with white space after
// it. npos when none is found within that (and the text starts earlier).
// With `capital_after`, a mark ends a sentence only before a capital letter: "у 1905 р. за
// проєктом" goes on.
std::size_t sentence_start_within(std::string_view text, std::size_t end, std::size_t longest,
                                  bool capital_after = false) {
    const std::size_t limit = end > longest ? end - longest : 0;
    for (std::size_t i = end; i > limit; --i) {
        const char c = text[i - 1];
        if (c == '\n' || c == '\r') return i;
        if (!is_ascii_space(c) || i < 2) continue;
        const char mark = text[i - 2];
        if (mark == '.' || mark == '!' || mark == '?' || text.substr(0, i - 1).ends_with("…")) {
            if (!capital_after || (i < text.size() && is_capital_letter(decode_utf8_at(text, i).code))) return i;
        }
    }
    return limit == 0 ? 0 : std::string_view::npos;
}

// Where the sentence that holds byte `end` of `text` starts: after the last line break, or after
// the last . ! ? or … with white space after it. npos when none is found within the longest
// phrase (and the text starts earlier).
std::size_t sentence_start_before(std::string_view text, std::size_t end) {
    return sentence_start_within(text, end, kLongestPhrase);
}

// White space and then an opening quote or a dash.
bool quote_or_dash_follows(std::string_view rest) {
    const std::size_t i = skip_ascii_spaces(rest);
    if (i == rest.size()) return false;
    const char32_t c = decode_utf8_at(rest, i).code;
    return is_opening_mark(c) && c != U'(' && c != U'[';
}

}  // namespace

const StopAbbreviation* find_stop_abbreviation(std::string_view key) {
    const auto found = STOP_ABBREVIATIONS->find(key);
    return found == STOP_ABBREVIATIONS->end() ? nullptr : &found->second;
}

bool stop_ends_line(std::string_view rest) {
    const std::size_t i = skip_spaces_and_tabs(rest);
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
    i = skip_ascii_spaces(rest, i);
    if (i == marks_end || i == rest.size()) return false;
    // "грн. (Нині вони зросли.)", "року. «Далі»": a bracket, a quote or a dash opens the next
    // sentence when a capitalised word follows it.
    const DecodedChar c = decode_utf8_at(rest, i);
    if (is_opening_mark(c.code)) {
        i = skip_ascii_spaces(rest, i + c.length);
    }
    return capitalised_word_at(rest, i) && !unit_word_at(rest, i);
}

bool initials_follow(std::string_view rest) {
    const std::size_t i = skip_ascii_spaces(rest);
    if (i == 0 || i == rest.size()) return false;
    const DecodedChar c = decode_utf8_at(rest, i);
    return is_capital_letter(c.code) && rest.substr(i + c.length).starts_with('.');
}

bool only_phrase_before(std::string_view text, std::size_t end) {
    const std::size_t start = sentence_start_before(text, end);
    if (start == std::string_view::npos) return false;
    const std::string_view sentence = text.substr(start, end - start);
    // The phrase opens the sentence with its capitalised preposition: a sentence that starts
    // with the number ("15 тис. Наступного дня") may be the whole answer to a question, and a
    // small letter ("у 2022 р.") means the sentence started before where the scan stopped.
    const std::size_t first = skip_ascii_spaces(sentence);
    if (first == sentence.size() || !is_capital_letter(decode_utf8_at(sentence, first).code)) return false;
    for (std::size_t i = first; i < sentence.size();) {
        const DecodedChar c = decode_utf8_at(sentence, i);
        if (is_white_space(c.code) || is_dash(c.code) || is_ascii_digit(c.code)) {
            i += c.length;
            continue;
        }
        if (!is_letter(c.code)) return false;
        std::size_t j = i;
        bool roman = true;
        while (j < sentence.size()) {
            const DecodedChar d = decode_utf8_at(sentence, j);
            if (!is_letter(d.code)) break;
            roman = roman && is_roman_letter(d.code);
            j += d.length;
        }
        if (!roman && !PHRASE_WORDS->contains(lowercase_text(sentence.substr(i, j - i)))) return false;
        i = j;
    }
    return true;
}

bool sentence_goes_on_without_verb(std::string_view text, std::size_t end, std::string_view rest) {
    // The abbreviation stands after a number, a Roman numeral or a decade ("1990-х рр."), not in
    // a unit ("мм рт. ст.").
    const std::size_t before = skip_ascii_spaces_back(text, end);
    if (before == 0) return false;
    const char32_t last = decode_utf8_before(text, before);
    const bool decade = last == U'х' && text.substr(0, before).ends_with("-х");
    if (!is_ascii_digit(last) && !is_roman_letter(last) && !decade) return false;
    // The word after the stop goes on with a noun phrase: a noun in the nominative singular or an
    // adjective in the nominative that opens the subject ("Народні збори"; "Далі" is also the
    // plural of "даль"), or a noun in the
    // instrumental, the agent of a verb still to come ("у травні 2017 р. Президентом подано").
    const std::string_view next = first_word(rest.substr(skip_ascii_spaces(rest)));
    bool subject = false;
    for (const WordAnalysis& analysis : analyses(next)) {
        subject = subject || (analysis.part_of_speech != PartOfSpeech::verb &&
                              analysis.grammatical_case == Case::nominative &&
                              (analysis.number == WordNumber::singular ||
                               analysis.gender == WordGender::plural_only ||
                               analysis.part_of_speech == PartOfSpeech::adjective)) ||
                  (analysis.part_of_speech == PartOfSpeech::noun && analysis.grammatical_case == Case::instrumental);
    }
    if (!subject) return false;
    const std::size_t start = sentence_start_within(text, end, kLongestSentence, true);
    if (start == std::string_view::npos) return false;
    for (const auto& [first, last] : word_spans(text.substr(start, end - start))) {
        const std::string_view word = text.substr(start + first, last - first);
        if (word.size() > 2 && is_cyrillic_letter(decode_utf8_at(word, 0).code) && is_verb_form(word)) {
            return false;
        }
    }
    return true;
}

bool abbreviation_stop_ends_sentence(std::string_view text, std::size_t abbreviation, std::string_view key,
                                     std::string_view rest) {
    if (!stop_ends_sentence(rest)) return false;
    // A reading that took the abbreviation has told its sense already ("ш." of a latitude, not
    // of a highway), so of the table only the phrase column speaks here.
    const StopAbbreviation* row = key.empty() ? nullptr : find_stop_abbreviation(lowercase_text(key));
    if (row == nullptr || !row->closes_phrase || stop_ends_line(rest)) return true;
    // After a year or a century a quote or a dash names what its phrase is about: "1923 р.
    // «Народна змова» і Військова ліга", "від 13 липня 2016 р. «Про затвердження Порядку»",
    // "(з 2011 р. — Відділ". A bracket still opens a sentence.
    if (quote_or_dash_follows(rest)) return false;
    return !initials_follow(rest) && !only_phrase_before(text, abbreviation) &&
           !sentence_goes_on_without_verb(text, abbreviation, rest);
}

std::string_view sentence_stop(std::string_view written, std::string_view rest) {
    return written.ends_with('.') && stop_ends_sentence(rest) ? "." : "";
}

namespace {

// The abbreviation written right before the full stop at `stop`: its letters.
std::string_view abbreviation_before(std::string_view text, std::size_t stop) {
    std::size_t start = stop;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (!is_letter(c)) break;
        start -= c < 0x80 ? 1 : 2;  // every letter is ASCII or a two-byte Cyrillic one
    }
    return text.substr(start, stop - start);
}

std::string_view match_stop(const MatchGroups& m, std::size_t group) {
    if (!m.text(group).ends_with('.')) return "";
    const std::string_view subject = m.subject();
    const std::size_t stop = m.end(group) - 1;
    const std::string_view key = abbreviation_before(subject, stop);
    return abbreviation_stop_ends_sentence(subject, stop - key.size(), key, subject.substr(m.end(0))) ? "." : "";
}

}  // namespace

std::string_view sentence_stop(const MatchGroups& m) { return match_stop(m, 0); }

std::string_view sentence_stop(const MatchGroups& m, std::size_t group) { return match_stop(m, group); }

}  // namespace kelpir
