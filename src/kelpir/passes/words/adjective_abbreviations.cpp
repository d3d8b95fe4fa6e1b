// Abbreviated adjectives, read in full with the ending that the word after them asks for:
//   "під час міжнар. перевезення" -> "під час міжнародного перевезення"
//   "канд. фіз.-мат. наук"         -> "канд. фізико-математичних наук"
//   "3-кімн. квартира"             -> "3-кімнатна квартира" (the number steps then say
//                                     "трикімнатна")
//
// The stems come from data/adjective_abbreviations.tsv. An adjective agrees with the noun after
// it, or copies the ending of an adjective that stands between; where the noun's ending names
// more than one case, the preposition before the abbreviation decides. Only an abbreviation
// with a word in small letters after it (or "№" and a number, "вх. № 5") is read: before a
// capital or at the end its stop may end the sentence, and the word it abbreviates is unknown.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/words.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The longest word of a key before its stop, in bytes ("психол", "радіац"); a longer run of
// letters before a stop is a word of its own.
constexpr std::size_t kLongestStemKeyBytes = 12;

struct AdjectiveStem {
    std::string_view stem;
    std::string_view alone;  // the ending where no word follows
    std::string_view noun;   // the genitive of the noun phrase it also stands for, or "-"
    bool word;               // the letters are also a full word
    bool after_number_only;  // read only after a number and a hyphen
    bool before_word_only;   // read only before a word it may describe
};

// A soft stem ("середн") is read alone with "ій".
bool is_soft(const AdjectiveStem& stem) { return stem.alone == "ій"; }

// The soft form of a hard adjective's ending: "ого" -> "ього", "а" -> "я", "е" -> "є".
std::string_view soft_ending(std::string_view hard) {
    static constexpr std::pair<std::string_view, std::string_view> kSoft[] = {
        {"ий", "ій"}, {"ого", "ього"}, {"ому", "ьому"}, {"им", "ім"}, {"а", "я"},  {"ої", "ьої"},
        {"у", "ю"},   {"ою", "ьою"},   {"е", "є"},      {"их", "іх"}, {"ими", "іми"}};
    for (const auto& [from, to] : kSoft) {
        if (hard == from) return to;
    }
    return hard;  // "ій", "і" are the same
}

// The table: the abbreviation in lower case (without its last full stop) -> its stem.
const Lazy<std::unordered_map<std::string_view, AdjectiveStem>> ADJECTIVE_STEMS{[] {
    std::unordered_map<std::string_view, AdjectiveStem> stems;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("adjective_abbreviations"), "abbreviation\tstem\talone\tnoun\tword")) {
        stems.emplace(row[0],
                      AdjectiveStem{row[1], row[2], row[3], row[4] == "yes", row[4] == "number", row[4] == "before"});
        const std::string_view last_word = row[0].substr(row[0].find_last_of(".-/") + 1);
        if (last_word.size() > kLongestStemKeyBytes) throw BrokenInvariant("an abbreviated adjective is too long");
    }
    return stems;
}};

// A key's pattern: its first letter in either case, its stops and slashes as written, and its
// full stop, unless it has a slash ("с/г"): then it is a word of its own wherever it ends.
std::string key_pattern(std::string_view key) {
    std::string out;
    const DecodedChar first = decode_utf8_at(key, 0);
    out += '[';
    out.append(key.substr(0, first.length));
    append_utf8(out, uppercase_char(first.code));
    out += ']';
    for (std::size_t i = first.length; i < key.size(); ++i) {
        if (key[i] == '.') out += '\\';
        out += key[i];
    }
    if (key.find('/') != std::string_view::npos) return cat(out, NO_LETTER_AHEAD);
    return cat(out, "\\.");
}

// What may follow an abbreviation with a stop: a word in small letters, "№" or a digit (what it
// agrees with or qualifies), or a comma, a semicolon, a colon or a closing bracket, which no
// sentence-ending stop of a full word stands before.
const LazyPattern kReadAhead{R"(^(?:\s*(?:[а-яєіїґ]|№|\d)|[,;:)\]]))"};
// The end of the text or of its line, where the stop of an abbreviation that is no word stays
// as the sentence's.
const LazyPattern kEndAhead{R"(^[ \t]*(?:\n|$))"};

// Group 1: the character before; group 2: the abbreviation with its full stop.
const LazyPattern kAdjectiveAbbreviation{[] {
    std::vector<std::string> keys;
    for (const auto& [key, stem] : *ADJECTIVE_STEMS) keys.push_back(key_pattern(key));
    // Longest first, so that "фіз.-мат." is read before "фіз.".
    std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    std::string alternation;
    for (const std::string& key : keys) {
        if (!alternation.empty()) alternation += '|';
        alternation += key;
    }
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’ʼ.])()", alternation, ")");
}};

// The key of an abbreviation as written: lower case, without its last full stop.
std::string stem_key(std::string_view written) {
    if (written.ends_with(".")) written.remove_suffix(1);
    return lowercase_text(written);
}

// An adjective's ending that an adjective before it copies: "ін. незаконного" -> "іншого".
constexpr std::string_view kAdjectiveEndings[] = {"ими", "ого", "ому", "их", "ої", "им", "ою", "ий"};

// Plural genitives with no ending of their own, which a noun before them often governs: "наук",
// "осіб".
constexpr std::string_view kBarePluralGenitives[] = {"наук", "осіб", "справ", "угод", "робіт", "країн", "установ",
                                                     "сил", "мов", "шкіл", "груп", "систем", "послуг", "норм",
                                                     "держав", "програм", "галузей"};

// A noun's ending and the adjective's ending it asks for, where the ending names one case.
struct NounEnding {
    std::string_view noun;
    std::string_view adjective;
};
constexpr NounEnding kNounEndings[] = {
    {"ами", "ими"}, {"ями", "ими"}, {"ьми", "ими"}, {"ах", "их"}, {"ях", "их"},  {"ів", "их"},
    {"їв", "их"},   {"ам", "им"},   {"ям", "им"},   {"ою", "ою"}, {"ею", "ою"},  {"єю", "ою"},
    {"ові", "ому"}, {"еві", "ому"}, {"єві", "ому"}, {"ом", "им"}, {"ем", "им"},  {"єм", "им"},
    {"нні", "ому"}, {"тті", "ому"}, {"стві", "ому"}, {"цтві", "ому"}, {"нню", "ому"}, {"ттю", "ому"},
    {"ства", "ого"}, {"цтва", "ого"}, {"ість", "а"}, {"ника", "ого"}, {"чика", "ого"}, {"тора", "ого"},
    {"ента", "ого"}, {"іста", "ого"}, {"цій", "их"}, {"дій", "их"},
};

// The case the word before asks of a noun of `gender`, or nothing.
std::optional<Case> case_before(std::string_view before, Gender gender) {
    return case_from_word_before(before, gender, WithPreposition::from);
}

// Whether every reading the lexicon has of a noun is a feminine singular accusative ("квартиру").
bool only_feminine_accusative(std::string_view word) {
    bool found = false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        if (a.gender != WordGender::feminine || a.grammatical_case != Case::accusative) return false;
        found = true;
    }
    return found;
}

// Whether the lexicon knows a noun in -і as a masculine or neuter singular locative and never as
// a feminine ("рівні", "місці"; not "області").
bool masculine_locative_only(std::string_view word) {
    bool found = false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        if (a.gender == WordGender::feminine) return false;
        found = found || (a.number == WordNumber::singular && a.grammatical_case == Case::locative);
    }
    return found;
}

// Whether every reading the lexicon has of a noun is a neuter one.
bool only_neuter(std::string_view word) {
    bool found = false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        if (a.gender != WordGender::neuter) return false;
        found = true;
    }
    return found;
}

// The ending of the adjective before `next` (lower case), with `before` the text in front.
std::string_view agreeing_ending(std::string_view next, std::string_view before, std::string_view alone) {
    if (next.empty()) return alone;
    for (const std::string_view bare : kBarePluralGenitives) {
        if (next == bare) return hard_adjective_ending(AdjectiveSlot::plural, Case::genitive);
    }
    if (next.size() > 6) {  // three letters and an ending: an adjective's ending is its own
        for (const std::string_view e : kAdjectiveEndings) {
            if (next.ends_with(e)) return e;
        }
    }
    for (const NounEnding& e : kNounEndings) {
        if (next.size() > e.noun.size() + 2 && next.ends_with(e.noun)) return e.adjective;
    }
    // Neuter nouns in -о, -е, -ство are the nominative or the accusative ("на міжнар.
    // співробітництво"); those in -ння, -ття also the genitive, which the word before asks for or,
    // after a noun, its attribute takes ("під час міжнар. перевезення").
    for (const std::string_view neuter : {"ння", "ття", "о", "е"}) {
        if (!next.ends_with(neuter)) continue;
        const std::optional<Case> c = case_before(before, Gender::n);
        const bool genitive = next.ends_with("я") && (c ? *c == Case::genitive : noun_before(before));
        return hard_adjective_ending(AdjectiveSlot::neuter, genitive ? Case::genitive : Case::nominative);
    }
    // A feminine noun in -и/-і (the genitive, or the dative and locative after a word of them).
    if (next.ends_with("и") || next.ends_with("ї")) {
        return hard_adjective_ending(AdjectiveSlot::feminine,
                                     case_before(before, Gender::f).value_or(Case::genitive));
    }
    if (next.ends_with("і")) {
        // "на міжнар. рівні": a masculine or neuter locative where the lexicon knows no feminine.
        if (masculine_locative_only(next)) return hard_adjective_ending(AdjectiveSlot::masculine, Case::locative);
        return hard_adjective_ending(AdjectiveSlot::feminine,
                                     case_before(before, Gender::f).value_or(Case::locative));
    }
    if (next.ends_with("а") || next.ends_with("я")) {
        // "справж. ім'я": a neuter in -я ("ім'я", "плем'я") is the nominative or the accusative.
        if (next.ends_with("я") && only_neuter(next)) return hard_adjective_ending(AdjectiveSlot::neuter, Case::nominative);
        return hard_adjective_ending(AdjectiveSlot::feminine, Case::nominative);
    }
    // -у, -ю: a masculine genitive ("фіз. захисту"), or a feminine accusative after a word of it
    // or where the lexicon knows the word as nothing else ("3-кімн. квартиру"), or a masculine
    // locative or dative after a word of those.
    if (next.ends_with("у") || next.ends_with("ю")) {
        const std::optional<Case> c = case_before(before, Gender::f);
        if (c == Case::accusative || (!c && only_feminine_accusative(next))) {
            return hard_adjective_ending(AdjectiveSlot::feminine, Case::accusative);
        }
        // "у 5-пов. будинку": a masculine locative or dative after a word of it.
        if (c == Case::locative || c == Case::dative) return hard_adjective_ending(AdjectiveSlot::masculine, *c);
        return hard_adjective_ending(AdjectiveSlot::masculine, Case::genitive);
    }
    // A masculine noun with no ending: the nominative, or the case the word before asks.
    const Case c = case_before(before, Gender::m).value_or(Case::nominative);
    const bool oblique = c == Case::genitive || c == Case::dative || c == Case::instrumental || c == Case::locative;
    return hard_adjective_ending(AdjectiveSlot::masculine, oblique ? c : Case::nominative);
}

// The word the adjective agrees with, in lower case: the first word after it, or past the
// abbreviated adjectives that stand between ("мол. наук. співробітника" -> "співробітника").
// Abbreviations in a row share that word: the walk from the first of them passes the starts of
// the others, so it is made once for the run, and each later one takes its word.
class AgreeingWords {
public:
    std::string_view after(std::string_view subject, std::size_t from) {
        while (next_ < starts_.size() && starts_[next_] < from) ++next_;
        if (next_ < starts_.size() && starts_[next_] == from) return word_;
        starts_.clear();
        next_ = 0;
        std::string_view rest = subject.substr(from);
        for (;;) {
            starts_.push_back(subject.size() - rest.size());
            rest = trim_white_space_start(rest);
            if (rest.empty() || !is_cyrillic_letter(decode_utf8_at(rest, 0).code)) {
                word_.clear();
                return word_;
            }
            const std::string_view word = first_word(rest);
            rest.remove_prefix(word.size());
            word_ = lowercase_text(word);
            // A conjunction joins another abbreviation, which shares the word after it:
            // "міжнар. і нац. права", "допов. і перероб.".
            if (word_ == "і" || word_ == "й" || word_ == "та" || word_ == "або" || word_ == "чи") continue;
            if (!rest.starts_with(".") || !ADJECTIVE_STEMS->contains(word_)) return word_;
            rest.remove_prefix(1);
        }
    }

private:
    std::vector<std::size_t> starts_;  // where the last walk stood after each abbreviation, in order
    std::size_t next_ = 0;
    std::string word_;
};

std::string expand_adjective(const MatchGroups& m, AgreeingWords& agreeing) {
    const std::string_view subject = m.subject();
    const auto stem = ADJECTIVE_STEMS->find(stem_key(m.text(2)));
    if (stem == ADJECTIVE_STEMS->end()) return std::string(m.text(0));
    // After a number and a hyphen ("3-кімн.") the abbreviation is read whatever follows it.
    const bool after_number = (m.text(1) == "-" || m.text(1) == "–") && is_ascii_digit(decode_utf8_before(subject, m.start(1)));
    if (stem->second.after_number_only && !after_number) return std::string(m.text(0));
    const std::string_view rest = subject.substr(m.end(0));
    bool keep_stop = false;
    if (m.text(2).ends_with(".") && !after_number && !matches_anywhere(kReadAhead, rest)) {
        // A note of an edition ("допов.", "перероб.", read alone in the neuter) closes the entry's
        // phrase: before a capital its stop ends the sentence too ("Вид. 2-ге, допов. Київ").
        const bool edition_note = stem->second.alone == "е" && stop_ends_sentence(rest);
        if (!edition_note && (stem->second.word || !matches_anywhere(kEndAhead, rest))) return std::string(m.text(0));
        keep_stop = true;
    }
    // Where its stop ends the sentence the abbreviation agrees with nothing after it.
    const std::string next(keep_stop ? std::string_view() : agreeing.after(subject, m.end(0)));
    if (stem->second.before_word_only &&
        (next.empty() || is_listed_function_word(next) || preposition_case_tag(next))) {
        return std::string(m.text(0));
    }
    std::string_view before = subject.substr(0, m.start(2));
    if (after_number) {
        // "у 5-пов. будинку": the word before the number decides the case.
        std::size_t start = m.start(1);
        while (start > 0 && is_ascii_digit(subject[start - 1])) --start;
        before = subject.substr(0, start);
    }
    std::string word = next.empty() && stem->second.noun != "-" && noun_before(before)
                           ? std::string(stem->second.noun)
                           : cat(stem->second.stem, is_soft(stem->second)
                                                        ? soft_ending(agreeing_ending(next, before, stem->second.alone))
                                                        : agreeing_ending(next, before, stem->second.alone));
    if (starts_with_cyrillic_capital(m.text(2))) word = capitalize_first(word);
    // "нац.зак-ва": the word after the stop keeps a space from the expansion.
    const bool glued = m.end(0) < subject.size() && !is_white_space(decode_utf8_at(subject, m.end(0)).code);
    return cat(m.text(1), word, keep_stop ? "." : "", glued && !keep_stop ? " " : "");
}

// Whether a key of the table stands before a full stop, or "с/г" is written: a scan of the stops
// and one look-up each, far cheaper than the pattern's search of a text that has none.
// What the text's stops and slashes have before them: a key of the table, "перероб." (an
// edition's note, too long for a key), or "кімн." after a count of rooms in the genitive ("2-х
// кімн."). One walk over the stops and slashes, far cheaper than the pattern's search of a text
// that has none.
struct AdjectiveSigns {
    bool key = false;
    bool revised = false;
    bool rooms_count = false;
};

AdjectiveSigns adjective_signs(std::string_view text) {
    AdjectiveSigns signs;
    // A key with a slash, "с/г", "ж/д": the letters on both sides of the slash.
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos && !signs.key; slash = text.find('/', slash + 1)) {
        const std::size_t from = char_boundary_at_or_before(text, slash - std::min(slash, kLongestStemKeyBytes));
        const std::size_t start = from + trailing_run_start(text.substr(from, slash - from), is_cyrillic_letter);
        const std::string_view window = text.substr(0, char_boundary_at_or_before(text, slash + 1 + kLongestStemKeyBytes + 2));
        const std::size_t end = leading_run_end(window, slash + 1, is_cyrillic_letter);
        signs.key = start < slash && end > slash + 1 && end - start <= kLongestStemKeyBytes &&
                    ADJECTIVE_STEMS->contains(lowercase_text(text.substr(start, end - start)));
    }
    constexpr std::string_view kRevised = "ерероб";  // after "П" or "п"
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot >= kRevised.size() + 2 && text.substr(dot - kRevised.size(), kRevised.size()) == kRevised) {
            signs.revised = true;
            continue;
        }
        // Only the last few letters are looked at: a longer word before the stop is no key.
        const std::size_t from = char_boundary_at_or_before(text, dot - std::min(dot, kLongestStemKeyBytes + 2));
        std::size_t start = from + trailing_run_start(text.substr(from, dot - from), is_cyrillic_letter);
        if (start == dot || dot - start > kLongestStemKeyBytes) continue;
        // The second part of a compound ("с.-г."): the key runs from the first part's letters.
        if (start >= 2 && text.substr(start - 2, 2) == ".-") {
            start = trailing_run_start(text.substr(0, start - 2), is_cyrillic_letter);
        }
        const std::string key = lowercase_text(text.substr(start, dot - start));
        // "2-к.": the rooms of a flat in an ad, shortened further.
        if (key == "к" && start >= 2 && text[start - 1] == '-' && is_ascii_digit(text[start - 2])) {
            signs.rooms_count = signs.key = true;
            continue;
        }
        if (!ADJECTIVE_STEMS->contains(key)) continue;
        signs.key = true;
        signs.rooms_count = signs.rooms_count || (key == "кімн" && trim_white_space_end(text.substr(0, start)).ends_with("х"));
    }
    return signs;
}

// "2-х кімн. кв.", "2-к. кв.": the count of rooms written as a cardinal's genitive before the
// adjective is the first part of one word, and "к." is "кімн." shortened: both as "2-кімн."
// ("двокімнатна"). Group 1 the count.
const LazyPattern kRoomsCount{R"((\d+)\s*-\s*(?:(?:х|ох|ьох)\s+кімн|к)\.)"};

// "перероб.": an edition is "перероблене", and its stop stays where it ends the sentence ("Вид.
// 3-тє, перероб. Київ").
const LazyPattern kRevisedEdition{R"((?<![А-Яа-яЄєІіЇїҐґ'’])([Пп])ерероб\.)"};

}  // namespace

std::string expand_adjective_abbreviations(std::string_view text_in) {
    const AdjectiveSigns signs = adjective_signs(text_in);
    std::string rewritten;
    if (signs.rooms_count) {
        rewritten = replace_all(kRoomsCount, text_in, [](const MatchGroups& m) { return cat(m.text(1), "-кімн."); });
    }
    if (signs.revised) {
        rewritten = replace_all(kRevisedEdition, rewritten.empty() ? text_in : std::string_view(rewritten), [](const MatchGroups& m) {
            const std::string_view rest = m.subject().substr(m.end(0));
            const bool glued = !rest.empty() && is_letter(decode_utf8_at(rest, 0).code);
            return cat(m.text(1), "ерероблене", stop_ends_sentence(rest) ? "." : "", glued ? " " : "");
        });
    }
    const std::string_view text = rewritten.empty() ? text_in : std::string_view(rewritten);
    if (!signs.key) return std::string(text);
    AgreeingWords agreeing;
    return replace_all(kAdjectiveAbbreviation, text, [&agreeing](const MatchGroups& m) { return expand_adjective(m, agreeing); });
}

}  // namespace kelpir
