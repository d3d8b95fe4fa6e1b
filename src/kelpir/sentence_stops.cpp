// Whether an abbreviation's full stop also ends the sentence: a byte scan of the few characters
// after it, run once per reading that swallowed a stop and once per stop of an abbreviation, an
// initial or a numeral the sentence splitter meets; the lexicon is asked only of the word after a
// stop before a capital, and for the abbreviations that close a phrase of time or amount a look
// goes back over the sentence's first few words.
#include "kelpir/sentence_stops.h"

#include <algorithm>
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
    if (field == "place") return StopBeforeCapital::place;
    throw BrokenInvariant("stop_abbreviations: before_capital must be continues, ends, number, initial or place");
}

constinit const Lazy<StopTable> STOP_ABBREVIATIONS{[] {
    StopTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("stop_abbreviations"), "key\tbefore_capital\tphrase")) {
        if (!row[2].empty() && row[2] != "closes" && row[2] != "time") {
            throw BrokenInvariant("stop_abbreviations: phrase must be closes or time");
        }
        table.emplace(row[0], StopAbbreviation{parse_before_capital(row[1]), !row[2].empty(), row[2] == "time"});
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


// A letter of a Roman numeral: a Latin capital, or a Cyrillic look-alike of one (Х, І, С, М),
// which typists use as often ("ХІХ ст.").
bool is_roman_letter(char32_t c) {
    return c == U'I' || c == U'V' || c == U'X' || c == U'L' || c == U'C' || c == U'D' || c == U'M' ||
           c == U'Х' || c == U'І' || c == U'С' || c == U'М';
}

// The white space between a stop and the next word: ASCII spaces and the no-break and narrow
// spaces that the splitter meets in the text as written.
bool is_blank(char32_t c) { return c == U'\u00A0' || c == U'\u2009' || c == U'\u202F'; }

std::size_t skip_blanks(std::string_view text, std::size_t i = 0) {
    while (i < text.size()) {
        if (is_ascii_space(text[i])) {
            ++i;
            continue;
        }
        const DecodedChar c = decode_utf8_at(text, i);
        if (!is_blank(c.code)) break;
        i += c.length;
    }
    return i;
}

bool is_small_cyrillic(char32_t c) { return is_cyrillic_letter(c) && !is_cyrillic_capital(c); }

// A capitalised Cyrillic word at `i`: a capital and then a small letter, or one of the words of
// a single letter ("У", "В", "З", "І", "А", "Я", "О") and a space.
bool capitalised_cyrillic_word_at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return false;
    const DecodedChar first = decode_utf8_at(text, i);
    if (!is_cyrillic_capital(first.code) || i + first.length >= text.size()) return false;
    const std::size_t second = i + first.length;
    if (text[second] == ' ') {
        return std::u32string_view(U"УВЗІЙАЯО").find(first.code) != std::u32string_view::npos;
    }
    return is_small_cyrillic(decode_utf8_at(text, second).code);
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

// What is counted right before an abbreviation: nothing, a number of one or two digits standing
// alone ("5 р."), a longer number, a year of a date or a decade ("1926 р.", "12.05.23 р.",
// "1990-х рр."), or a Roman numeral ("XIX ст.", "ХІХ ст.").
enum class CountBefore : std::uint8_t { none, few_digits, number, numeral };

CountBefore count_before(std::string_view text, std::size_t abbreviation) {
    std::size_t end = skip_ascii_spaces_back(text, abbreviation);
    // "18 кв. м", "5 куб. м", "2 млрд т", "2 тис. прим.": the unit of an area or a volume and a
    // unit after a scale word count the number before those.
    for (const std::string_view word : {"кв.", "куб.", "тис.", "млн.", "млн", "млрд.", "млрд", "трлн.", "трлн"}) {
        const std::string_view head = text.substr(0, end);
        const std::size_t word_start = head.size() - word.size();
        if (head.ends_with(word) && (word_start == 0 || !is_letter(decode_utf8_before(head, word_start)))) {
            end = skip_ascii_spaces_back(text, end - word.size());
            break;
        }
    }
    if (end == 0) return CountBefore::none;
    const char32_t last = decode_utf8_before(text, end);
    if (is_ascii_digit(last)) {
        std::size_t start = end;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        const bool alone = start == 0 || (text[start - 1] != '.' && text[start - 1] != '/');
        return end - start <= 2 && alone ? CountBefore::few_digits : CountBefore::number;
    }
    if (last == U'х' && text.substr(0, end).ends_with("-х")) return CountBefore::number;
    if (!is_roman_letter(last)) return CountBefore::none;
    const std::size_t start = trailing_run_start(text.substr(0, end), is_letter);
    const std::string_view word = text.substr(start, end - start);
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        if (!is_roman_letter(c.code)) return CountBefore::none;
        i += c.length;
    }
    return CountBefore::numeral;
}

// White space and then a function word or a word the lexicon reads only as a verb, which no
// name is ("Це", "Далі", "Відбулася").
bool sentence_word_follows(std::string_view rest) {
    const std::string_view word = first_word(rest.substr(skip_blanks(rest)));
    if (word.empty()) return false;
    return is_listed_function_word(lowercase_text(word)) || only_verb_form(analyses(word));
}

bool is_adjective(std::string_view word) { return has_reading(analyses(word), PartOfSpeech::adjective); }

// White space and then an adjective the lexicon knows ("Центральний", "Київська").
bool adjective_follows(std::string_view rest) { return is_adjective(first_word(rest.substr(skip_blanks(rest)))); }

// An adjective the lexicon knows right before the word at `word` ("Київській обл.").
bool adjective_before(std::string_view text, std::size_t word) {
    const std::size_t end = skip_ascii_spaces_back(text, word);
    const std::size_t start = trailing_run_start(text.substr(0, end), is_letter);
    return start < end && is_adjective(text.substr(start, end - start));
}

// White space and then an opening quote or a dash.
bool quote_or_dash_follows(std::string_view rest) {
    const std::size_t i = skip_blanks(rest);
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
    // "1990 р.Тоді": a word written against the stop, a capital and small letters, starts the next
    // sentence as one after a space would.
    if (i == 0 && capitalised_cyrillic_word_at(rest, 0)) return !unit_word_at(rest, 0);
    const std::size_t marks_end = i;
    i = skip_blanks(rest, i);
    if (i == marks_end || i == rest.size()) return false;
    // "грн. (Нині вони зросли.)", "року. «Далі»": a bracket, a quote or a dash opens the next
    // sentence when a capitalised word follows it.
    const DecodedChar c = decode_utf8_at(rest, i);
    if (is_opening_mark(c.code)) {
        i = skip_blanks(rest, i + c.length);
    }
    return capitalised_word_at(rest, i) && !unit_word_at(rest, i);
}

bool name_follows(std::string_view rest) {
    const std::size_t i = skip_blanks(rest);
    if (i == rest.size()) return false;
    const DecodedChar c = decode_utf8_at(rest, i);
    if (c.code == U'«' || c.code == U'„' || c.code == U'"') return true;
    std::size_t end = i;
    bool roman = true;
    while (end < rest.size()) {
        const DecodedChar d = decode_utf8_at(rest, end);
        if (!is_letter(d.code) && !is_apostrophe(d.code)) break;
        roman = roman && is_roman_letter(d.code);
        end += d.length;
    }
    if (end == i || !is_capital_letter(c.code)) return false;
    if (roman) return true;
    const std::string_view word = rest.substr(i, end - i);
    if (is_listed_function_word(lowercase_text(word))) return false;
    return std::ranges::any_of(analyses(word), [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::noun || a.part_of_speech == PartOfSpeech::adjective;
    });
}

bool numbered_sign_follows(std::string_view rest) {
    const std::size_t i = skip_blanks(rest);
    if (!rest.substr(i).starts_with("№")) return false;
    const std::size_t digit = skip_blanks(rest, i + std::string_view("№").size());
    return digit < rest.size() && is_ascii_digit(rest[digit]);
}

bool initials_follow(std::string_view rest) {
    const std::size_t i = skip_blanks(rest);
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
    const std::string_view next = first_word(rest.substr(skip_blanks(rest)));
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
        // A word with a stop after it is shortened, no verb ("5 лип. 2023 р.", not "лип" of "липнути").
        if (start + last < text.size() && text[start + last] == '.') continue;
        if (word.size() > 2 && is_cyrillic_letter(decode_utf8_at(word, 0).code) && is_verb_form(word)) {
            return false;
        }
    }
    return true;
}

bool abbreviation_stop_ends_sentence(std::string_view text, std::size_t abbreviation, std::string_view key,
                                     std::string_view rest, AbbreviationSense sense) {
    const std::string lowered = lowercase_text(key);
    const StopAbbreviation* row = key.empty() ? nullptr : find_stop_abbreviation(lowered);
    if (sense == AbbreviationSense::written && row != nullptr) {
        switch (row->before_capital) {
            case StopBeforeCapital::continues:
            case StopBeforeCapital::initial:
                return false;
            case StopBeforeCapital::number:  // "р. Десна", "м. Київ"; "2024 р. Він" goes on below
                if (count_before(text, abbreviation) == CountBefore::none) return false;
                break;
            case StopBeforeCapital::ends:
            case StopBeforeCapital::place:
                break;
        }
    }
    if (!stop_ends_sentence(rest)) return false;
    // "р-н. Центральний", "обл. Київська": the place's name after its noun, as a form would write
    // it; where the name stands before ("Бучанський р-н. Центральний офіс"), not again after.
    if (row != nullptr && row->before_capital == StopBeforeCapital::place && adjective_follows(rest) &&
        !adjective_before(text, abbreviation)) {
        return false;
    }
    if (row == nullptr || !row->closes_phrase || stop_ends_line(rest)) return true;
    const CountBefore count = count_before(text, abbreviation);
    // With nothing counted before it the abbreviation names what follows: a station, an article,
    // a river ("на ст. Фастів", "ст. IV", "р. Десна"); before a word no name is the sentence ends
    // ("Наш ст. Далі"), and so it does after "рт.", where "ст." is a pressure's unit ("120 мм рт.
    // ст. Пульс 72").
    if (count == CountBefore::none) return text.substr(0, abbreviation).ends_with("рт. ") || !name_follows(rest);
    // "Дитині 5 р. Вага 18 кг": one or two digits before "р." count years of age, no year.
    if (count == CountBefore::few_digits && lowered == "р") return true;
    // After a year or a century a quote or a dash names what its phrase is about: "1923 р.
    // «Народна змова» і Військова ліга", "від 13 липня 2016 р. «Про затвердження Порядку»",
    // "(з 2011 р. — Відділ". A bracket still opens a sentence.
    if (quote_or_dash_follows(rest)) return false;
    // The phrase goes on into a name, never into a function word or a verb, which open a sentence
    // of their own: "Кінець ХІХ – початок ХХ ст. Це час модерну".
    if (sentence_word_follows(rest)) return true;
    return !initials_follow(rest) && !only_phrase_before(text, abbreviation) &&
           !(row->closes_time && sentence_goes_on_without_verb(text, abbreviation, rest));
}

bool letter_stop_ends_sentence(std::string_view text, std::size_t letter, std::string_view rest) {
    if (stop_ends_line(rest)) return true;
    if (!stop_ends_sentence(rest) || initials_follow(rest)) return false;
    const std::size_t before = skip_ascii_spaces_back(text, letter);
    if (before == 0) return false;
    const char32_t previous = decode_utf8_before(text, before);
    // "37 °C. Потім", "451°F. Далі": a scale's letter; "0 К. Нижче", "220 В. Далі": a unit's.
    if (previous == U'°' || (before < letter && is_ascii_digit(previous))) return true;
    // A Roman numeral after a name stands apart from it: "Карл I", never "КарлI".
    if (before == letter || !is_cyrillic_letter(previous)) return false;
    const std::size_t word = trailing_run_start(text.substr(0, before), is_cyrillic_letter);
    if (!is_cyrillic_capital(decode_utf8_at(text, word).code)) return false;
    const char32_t c = decode_utf8_at(text, letter).code;
    if (c == U'I' || c == U'V' || c == U'X') return true;  // no Ukrainian initial is a Latin letter
    if (c != U'І' && c != U'Х') return false;
    // "Франко І. Твори", "Іваненко І. Петренко П.": after a surname an initial goes on into a name
    // or a title, which a function word, a word that is only a verb or a word of no dictionary
    // never is.
    const std::string_view next = first_word(rest.substr(skip_blanks(rest)));
    const auto readings = analyses(next);
    return readings.empty() || is_listed_function_word(lowercase_text(next)) || only_verb_form(readings);
}

bool glued_mark_ends_sentence(std::string_view text, std::size_t mark) {
    if (mark == 0 || mark >= text.size() || !capitalised_cyrillic_word_at(text, mark + 1)) return false;
    const char32_t previous = decode_utf8_before(text, mark);
    if (text[mark] == '!' || text[mark] == '?') {
        return is_cyrillic_letter(previous) || previous == U'!' || previous == U'?';
    }
    if (text[mark] != '.' || !is_cyrillic_letter(previous)) return false;
    const std::size_t word = trailing_run_start(text.substr(0, mark), is_cyrillic_letter);
    // A word glued to a dot, a slash or a digit before it is a piece of an address, a code or a
    // dotted abbreviation ("т.зв.Далі", "вул.Хрещатик/Київ"), where no sentence starts.
    if (word > 0) {
        const char32_t before_word = decode_utf8_before(text, word);
        if (before_word == U'.' || before_word == U'/' || before_word == U'@' || before_word == U'_' ||
            before_word == U'-' || is_ascii_alnum(before_word)) {
            return false;
        }
    }
    const std::string_view written = text.substr(word, mark - word);
    const std::string_view rest = text.substr(mark + 1);
    // "1990 р.Тоді": an abbreviation after a number or a numeral as with a space; elsewhere one
    // that stands before a name never ends the sentence ("м.Київ", "ім.Шевченка"), and a word
    // the table holds as an abbreviation too is a word like any other ("Крим.Реалії").
    if (const StopAbbreviation* row = find_stop_abbreviation(lowercase_text(written))) {
        if (count_before(text, word) != CountBefore::none) {
            return abbreviation_stop_ends_sentence(text, word, written, rest, AbbreviationSense::written);
        }
        if (row->before_capital != StopBeforeCapital::ends) return false;
    }
    const DecodedChar first = decode_utf8_at(written, 0);
    if (first.length == written.size()) return false;  // an initial: "Т.Шевченко"
    if (!is_cyrillic_capital(first.code)) return true;
    const std::string_view next = first_word(rest);
    return is_listed_function_word(lowercase_text(next)) || is_verb_form(next);
}

std::string_view sentence_stop(std::string_view written, std::string_view rest) {
    return written.ends_with('.') && stop_ends_sentence(rest) ? "." : "";
}

namespace {

// The abbreviation written right before the full stop at `stop`: its letters, and the hyphens
// between them ("р-н", "д-р").
std::string_view abbreviation_before(std::string_view text, std::size_t stop) {
    std::size_t start = stop;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        const bool inner_hyphen = c == U'-' && start < stop && start > 1 && is_letter(decode_utf8_before(text, start - 1));
        if (!is_letter(c) && !inner_hyphen) break;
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
