// Latin words that no table reads, said by the rules of the language they come from:
//   "Landgesellschaft; Bologna ragazzi; Basidiomycota" -> "ландгезельшафт; болонья рагацці; базидіомікота"
//
// A phrase (Latin words joined by blanks, hyphens and apostrophes; a hyphen with a blank beside it
// is a dash between two) takes one language: the one whose spellings weigh most over all its words
// (data/language_marks.tsv), a word that the English dictionary holds weighing for English unless
// it is a small word of another language ("de pecuniis male" Latin). So "Bologna ragazzi" is
// Italian although the dictionary holds "Bologna", and "Bayerische Vereinsbank" German. A word
// with a letter of one language only, or a small word of one ("de" of "Tour de France"), keeps
// that language in a phrase of English words ("Young spółka Corporate Finance").
// The letters are read by the rules of data/foreign_letter_sounds.tsv; scientific Latin also
// writes и after д, т, з, с, ц, ж, ч, ш, р before a consonant other than the last letter, as
// Ukrainian common words do ("Carica" карика, "Perdix" пердикс, "vulgaris" вульгаріс).
// Ukrainian names in Latin letters ("Kyiv", "Shevchenko") and words with no mark at all are left
// to the transliteration.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::size_t kLanguages = 9;

LatinLanguage language_of_code(std::string_view code) {
    static constexpr std::array<std::string_view, kLanguages> kCodes{"", "en", "de", "it", "fr", "es", "pl", "la", "uk"};
    for (std::size_t i = 1; i < kCodes.size(); ++i) {
        if (kCodes[i] == code) return static_cast<LatinLanguage>(i);
    }
    return LatinLanguage::none;
}

// A Latin letter in lowercase: ASCII, Latin-1 and Latin Extended-A (whose capitals stand on even
// codes, or on odd ones from Ĺ to Ň and from Ź to Ž).
char32_t lowercase_latin(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    return c;
}

bool is_latin_letter_code(char32_t c) {
    return is_ascii_letter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool is_vowel_letter(char32_t c) {
    static constexpr std::u32string_view kVowels = U"aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýÿąęœ";
    return kVowels.find(c) != std::u32string_view::npos;
}

std::u32string decode_lowercase(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        out += c.code == U'’' ? U'\'' : lowercase_latin(c.code);
        i += c.length;
    }
    return out;
}

// ---- The marks of each language -------------------------------------------------------------

enum class MarkPlace : unsigned char { any, start, end, inside, word };

struct LanguageMark {
    LatinLanguage language;
    MarkPlace place;
    std::u32string letters;
    double weight;
};

MarkPlace mark_place(std::string_view field) {
    if (field == "start") return MarkPlace::start;
    if (field == "end") return MarkPlace::end;
    if (field == "inside") return MarkPlace::inside;
    if (field == "word") return MarkPlace::word;
    return MarkPlace::any;
}

double mark_weight(std::string_view field) {
    // "1", "0.5", "-1.5": a whole part and at most one decimal digit.
    const bool negative = !field.empty() && field.front() == '-';
    if (negative) field.remove_prefix(1);
    double weight = 0;
    std::size_t i = 0;
    for (; i < field.size() && is_ascii_digit(field[i]); ++i) weight = weight * 10 + (field[i] - '0');
    if (i + 1 < field.size() && field[i] == '.') weight += (field[i + 1] - '0') / 10.0;
    return negative ? -weight : weight;
}

const Lazy<std::vector<LanguageMark>> LANGUAGE_MARKS{[] {
    std::vector<LanguageMark> marks;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("language_marks"), "language\tplace\tletters\tweight")) {
        marks.push_back({language_of_code(row[0]), mark_place(row[1]), decode_lowercase(row[2]), mark_weight(row[3])});
    }
    return marks;
}};

bool has_mark(std::u32string_view word, const LanguageMark& mark) {
    const std::u32string_view letters = mark.letters;
    if (letters.size() > word.size()) return false;
    switch (mark.place) {
        case MarkPlace::start: return word.starts_with(letters);
        case MarkPlace::end: return word.ends_with(letters);
        case MarkPlace::word: return word == letters;
        case MarkPlace::inside: {
            const std::size_t at = word.find(letters, 1);
            return at != std::u32string_view::npos && at + letters.size() < word.size();
        }
        case MarkPlace::any: return word.find(letters) != std::u32string_view::npos;
    }
    return false;
}

using LanguageScores = std::array<double, kLanguages>;

// The marks that a word of each length can hold, in the table's order (the scores add up as over
// the whole table): a mark longer than the word never matches, and a word of one or two letters,
// as in "a-a-a-..." or "x.x.x...", checks a tenth of them.
constexpr std::size_t kLongestIndexedWord = 8;
const Lazy<std::array<std::vector<const LanguageMark*>, kLongestIndexedWord + 1>> MARKS_BY_WORD_LENGTH{[] {
    std::array<std::vector<const LanguageMark*>, kLongestIndexedWord + 1> by_length;
    for (std::size_t length = 0; length <= kLongestIndexedWord; ++length) {
        for (const LanguageMark& mark : *LANGUAGE_MARKS) {
            if (mark.letters.size() <= length || length == kLongestIndexedWord) by_length[length].push_back(&mark);
        }
    }
    return by_length;
}};

// Adds the word's marks to `scores`; returns the language first listed for it as a whole word
// ("de", "und"), or none.
LatinLanguage add_word_marks(std::u32string_view word, LanguageScores& scores) {
    LatinLanguage small_word = LatinLanguage::none;
    for (const LanguageMark* mark : (*MARKS_BY_WORD_LENGTH)[std::min(word.size(), kLongestIndexedWord)]) {
        if (!has_mark(word, *mark)) continue;
        scores[static_cast<std::size_t>(mark->language)] += mark->weight;
        if (mark->place == MarkPlace::word && small_word == LatinLanguage::none) small_word = mark->language;
    }
    return small_word;
}

// The weight of the language other than English and Ukrainian that a word's marks point to most.
double foreign_marks(const LanguageScores& word) {
    double foreign = 0;
    for (std::size_t l = 2; l < kLanguages; ++l) {
        if (static_cast<LatinLanguage>(l) != LatinLanguage::uk) foreign = std::max(foreign, word[l]);
    }
    return foreign;
}

// A word that the English dictionary holds weighs this much for English; one of three letters or
// fewer, or a name with marks of another language and no common English word, half as much beside
// a foreign word: the dictionary holds most short spellings of any language ("Ant-schel") and
// names of every country ("Bologna").
constexpr double kDictionaryWord = 2;
constexpr std::size_t kLongestShortWord = 3;
// A genus and its species, "Salmon trutta", "Homo sapiens": a capitalised word and a lowercase
// one that the English dictionary lacks.
constexpr double kSpeciesName = 3;
// Another language wins a phrase only with marks of this weight at least, more than English has;
// where no word is English, a lighter weight does ("quanti" Italian, "Dmytro" none).
constexpr double kLeastForeignWeight = 1.5;
constexpr double kLeastWeightAlone = 1.2;
// A word keeps its own language in a phrase of another with a letter of that language alone.
constexpr double kOwnLetterWeight = 3;
// A name of the English dictionary with marks of another language of this weight is of that
// language ("Kohl", "Ehrlich", "Mazzola").
constexpr double kStrongForeignMarks = 2;
// An English word that counts against a phrase of another language has this many letters.
constexpr std::size_t kLongEnglishWord = 4;

// Ukrainian names in Latin letters stand in phrases of any language ("Kyiv School of Economics"),
// so their marks decide for the word alone.
LatinLanguage best_language(const LanguageScores& scores) {
    std::size_t best = 0;
    for (std::size_t i = 2; i < kLanguages; ++i) {
        if (static_cast<LatinLanguage>(i) != LatinLanguage::uk && scores[i] > scores[best]) best = i;
    }
    const std::size_t english = static_cast<std::size_t>(LatinLanguage::en);
    const double least = scores[english] > 0 ? kLeastForeignWeight : kLeastWeightAlone;
    if (best != 0 && scores[best] >= least && scores[best] > scores[english]) {
        return static_cast<LatinLanguage>(best);
    }
    return scores[english] > 0 ? LatinLanguage::en : LatinLanguage::none;
}

bool is_ascii_word(std::u32string_view word) {
    return std::all_of(word.begin(), word.end(), [](char32_t c) { return c < 0x80; });
}

bool in_english_dictionary(std::u32string_view word) {
    if (!is_ascii_word(word)) return false;
    std::string ascii(word.begin(), word.end());
    return find_english_word(ascii).has_value();
}

// A word of the English dictionary that is a common English word, not a name only.
bool is_common_english(std::u32string_view word) {
    if (!is_ascii_word(word)) return false;
    const auto stored = find_english_word(std::string(word.begin(), word.end()));
    return stored && is_common_english_word(*stored);
}

// A name of the English dictionary whose vowels are spelled as English alone spells them
// ("Taylor", "Gates"), with no mark of another language ("Cyclamen").
bool has_english_name_vowels(std::u32string_view word, const LanguageScores& marks) {
    if (!is_ascii_word(word) || foreign_marks(marks) >= kEnglishNameSpelling) return false;
    const auto stored = find_english_word(std::string(word.begin(), word.end()));
    return stored && is_english_name_spelling(*stored);
}

bool is_phrase_code(char32_t c) {
    return is_latin_letter_code(c) || c == ' ' || c == '\t' || c == '\'' || c == U'’' || c == '-';
}

bool is_word_break(char32_t c) { return c == ' ' || c == '\t' || c == '-'; }

// A hyphen with a blank beside it is a dash between two phrases: "Camille Saint-Saëns - Aquarium"
// names a composer, then a piece.
bool is_dash_at(std::string_view text, std::size_t at) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return text[at] == '-' && ((at > 0 && blank(text[at - 1])) || (at + 1 < text.size() && blank(text[at + 1])));
}

// Where the run of Latin words, blanks, hyphens and apostrophes around a word starts and stops;
// with `across_dashes` false, a dash stops it too.
std::size_t phrase_start(std::string_view text, std::size_t at, bool across_dashes) {
    while (at > 0) {
        if (!is_phrase_code(decode_utf8_before(text, at)) || (!across_dashes && is_dash_at(text, at - 1))) break;
        at = previous_char_start(text, at);
    }
    return at;
}

std::size_t phrase_stop(std::string_view text, std::size_t at, bool across_dashes) {
    while (at < text.size()) {
        const DecodedChar c = decode_utf8_at(text, at);
        if (!is_phrase_code(c.code) || (!across_dashes && is_dash_at(text, at))) break;
        at += c.length;
    }
    return at;
}

// The most words of a phrase that its language and its being a name are told by: more than any
// phrase of real text holds, and few enough that a text of nothing but Latin words ("W W W ...")
// does not hold scores for each of them (some hundred bytes a word, fifty times the text).
constexpr std::size_t kMostPhraseWords = 256;

// The words of a phrase, lowercase, split at blanks and hyphens: the first kMostPhraseWords.
std::vector<std::u32string> phrase_words(std::string_view phrase) {
    std::vector<std::u32string> words;
    std::u32string word;
    for (std::size_t i = 0; i < phrase.size() && words.size() < kMostPhraseWords;) {
        const DecodedChar c = decode_utf8_at(phrase, i);
        i += c.length;
        if (is_word_break(c.code)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += c.code == U'’' ? U'\'' : lowercase_latin(c.code);
    }
    if (!word.empty() && words.size() < kMostPhraseWords) words.push_back(std::move(word));
    return words;
}

// ---- The letter sounds ----------------------------------------------------------------------

// What a rule asks of the letter before or after its letters.
enum class Neighbour : unsigned char { any, edge, vowel, consonant, listed };

struct LetterSound {
    std::u32string letters;
    Neighbour before = Neighbour::any;
    Neighbour after = Neighbour::any;
    std::u32string after_letters;  // the letters of a listed neighbour after
    std::string_view cyrillic;
};

Neighbour neighbour_of(std::u32string_view field, std::u32string& listed) {
    if (field.empty()) return Neighbour::any;
    if (field == U"^" || field == U"$") return Neighbour::edge;
    if (field == U"V") return Neighbour::vowel;
    if (field == U"C") return Neighbour::consonant;
    if (field.size() >= 2 && field.front() == U'[' && field.back() == U']') {
        listed = std::u32string(field.substr(1, field.size() - 2));
        return Neighbour::listed;
    }
    return Neighbour::any;
}

using SoundTable = std::array<std::vector<LetterSound>, kLanguages + 1>;
constexpr std::size_t kEveryLanguage = kLanguages;  // the "*" rows

const Lazy<SoundTable> LETTER_SOUNDS{[] {
    SoundTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("foreign_letter_sounds"), "language\tletters\tcontext\tcyrillic")) {
        LetterSound sound;
        sound.letters = decode_lowercase(row[1]);
        std::u32string context;  // "V" and "C" are names, not letters: no lowercasing
        for (std::size_t i = 0; i < row[2].size();) {
            const DecodedChar c = decode_utf8_at(row[2], i);
            context += c.code;
            i += c.length;
        }
        const std::size_t mark = context.find(U'_');
        if (mark != std::u32string::npos) {
            std::u32string unused;
            sound.before = neighbour_of(std::u32string_view(context).substr(0, mark), unused);
            sound.after = neighbour_of(std::u32string_view(context).substr(mark + 1), sound.after_letters);
        }
        sound.cyrillic = row[3];
        const std::size_t slot = row[0] == "*" ? kEveryLanguage : static_cast<std::size_t>(language_of_code(row[0]));
        table[slot].push_back(std::move(sound));
    }
    // The longest letters first; among equals, the earlier row.
    for (auto& rules : table) {
        std::stable_sort(rules.begin(), rules.end(),
                         [](const LetterSound& a, const LetterSound& b) { return a.letters.size() > b.letters.size(); });
    }
    return table;
}};

bool neighbour_fits(Neighbour neighbour, std::u32string_view listed, std::u32string_view word, std::size_t at,
                    bool before) {
    const bool outside = before ? at == 0 : at >= word.size();
    const char32_t c = outside ? 0 : word[before ? at - 1 : at];
    switch (neighbour) {
        case Neighbour::any: return true;
        case Neighbour::edge: return outside;
        case Neighbour::vowel: return !outside && is_vowel_letter(c);
        case Neighbour::consonant: return !outside && is_latin_letter_code(c) && !is_vowel_letter(c);
        case Neighbour::listed: return !outside && listed.find(c) != std::u32string_view::npos;
    }
    return false;
}

const LetterSound* matching_sound(const std::vector<LetterSound>& rules, std::u32string_view word, std::size_t at) {
    for (const LetterSound& rule : rules) {
        if (word.substr(at, rule.letters.size()) != rule.letters) continue;
        if (!neighbour_fits(rule.before, {}, word, at, true)) continue;
        if (!neighbour_fits(rule.after, rule.after_letters, word, at + rule.letters.size(), false)) continue;
        return &rule;
    }
    return nullptr;
}

// Ukrainian common words write и, not і, after these consonants before another consonant.
bool takes_rule_of_nine(std::string_view out) {
    for (const std::string_view consonant : {"д", "т", "з", "с", "ц", "ж", "ч", "ш", "р"}) {
        if (out.ends_with(consonant)) return true;
    }
    return false;
}

std::string sound_out(std::u32string_view word, LatinLanguage language) {
    const SoundTable& table = *LETTER_SOUNDS;
    const auto& own = table[static_cast<std::size_t>(language)];
    const auto& every = table[kEveryLanguage];
    std::string out;
    for (std::size_t at = 0; at < word.size();) {
        const LetterSound* sound = matching_sound(own, word, at);
        if (sound == nullptr) sound = matching_sound(every, word, at);
        if (sound == nullptr) {
            if (word[at] != U'\'') append_utf8(out, word[at]);
            ++at;
            continue;
        }
        const std::size_t next = at + sound->letters.size();
        // Not before a last letter of one sound: "familiaris" фаміліаріс, as "vulgaris", but "perdix"
        // пердикс.
        if (language == LatinLanguage::la && sound->cyrillic == "і" && takes_rule_of_nine(out) && next < word.size() &&
            (next + 1 < word.size() || word[next] == U'x') && is_latin_letter_code(word[next]) &&
            !is_vowel_letter(word[next])) {
            out += "и";
        } else {
            out += sound->cyrillic;
        }
        at = next;
    }
    return out;
}

// "Salmon trutta", "Homo sapiens": a capital and small letters, a blank, and small letters, in
// brackets after the Ukrainian name or ending as Latin species do (in "a" or "i" only where the English dictionary lacks them: "Social
// media" is English).
bool is_species_name(std::string_view written, std::u32string_view species, bool bracketed) {
    while (!written.empty() && (written.front() == ' ' || written.front() == '\t')) written.remove_prefix(1);
    while (!written.empty() && (written.back() == ' ' || written.back() == '\t')) written.remove_suffix(1);
    const std::size_t blank = written.find(' ');
    if (blank == std::string_view::npos || written.empty() || !is_ascii_capital(written[0])) return false;
    const std::string_view genus = written.substr(0, blank);
    const std::string_view second = written.substr(blank + 1);
    const auto small = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    if (!small(genus.substr(1)) || !small(second)) return false;
    if (bracketed) return true;  // "бегонії плямистої (Begonia maculata)"
    for (const std::u32string_view ending : {U"us", U"um", U"is", U"ae", U"ii", U"ens", U"ans", U"es", U"ix", U"ax"}) {
        if (species.ends_with(ending)) return true;
    }
    const bool both_english = in_english_dictionary(species) && in_english_dictionary(decode_lowercase(genus));
    return (species.ends_with(U"a") || species.ends_with(U"i")) && !both_english;
}

// Every word capitalised but the small words of a name ("de", "van", "of"), none of them a common
// English word.
bool is_name(std::string_view written, const std::vector<std::u32string>& words) {
    constexpr std::size_t kLongestSmallWord = 3;
    std::size_t capitalised = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (!is_ascii_letter(written[i]) || (i > 0 && !is_word_break(written[i - 1]))) continue;
        if (is_ascii_capital(written[i])) {
            ++capitalised;
            continue;
        }
        std::size_t end = i;
        while (end < written.size() && !is_word_break(written[end])) ++end;
        if (end - i > kLongestSmallWord) return false;
    }
    if (capitalised == 0) return false;
    return std::none_of(words.begin(), words.end(), [](const std::u32string& word) { return is_common_english(word); });
}

// A phrase after the name of a language is of that language: "(лат. nucleus)", "(латинською
// nucleus)", "з англ. startup", "німецькою мовою «Goethe»". The abbreviations that the context
// step has not spelled out keep their dot.
struct LanguageLabel {
    std::string_view label;
    LatinLanguage language;
};

constexpr LanguageLabel kLanguageStems[] = {
    {"латинськ", LatinLanguage::la},  {"грецьк", LatinLanguage::la},     {"англійськ", LatinLanguage::en},
    {"німецьк", LatinLanguage::de},   {"французьк", LatinLanguage::fr}, {"іспанськ", LatinLanguage::es},
    {"італійськ", LatinLanguage::it}, {"польськ", LatinLanguage::pl},
};
constexpr LanguageLabel kLanguageAbbreviations[] = {
    {"лат.", LatinLanguage::la},  {"латин.", LatinLanguage::la}, {"грец.", LatinLanguage::la},
    {"англ.", LatinLanguage::en}, {"нім.", LatinLanguage::de},   {"франц.", LatinLanguage::fr},
    {"фр.", LatinLanguage::fr},   {"ісп.", LatinLanguage::es},   {"італ.", LatinLanguage::it},
    {"пол.", LatinLanguage::pl},  {"польськ.", LatinLanguage::pl},
};
// An adjective's ending after its stem: "латинською", "англійської", "німецьке".
constexpr std::size_t kLongestAdjectiveEnding = 6;  // bytes: three Cyrillic letters
constexpr std::size_t kLongestLabel = 30;

LatinLanguage label_language(std::string_view word) {
    for (const LanguageLabel& abbreviation : kLanguageAbbreviations) {
        if (word == abbreviation.label) return abbreviation.language;
    }
    for (const LanguageLabel& stem : kLanguageStems) {
        if (word.starts_with(stem.label) && word.size() - stem.label.size() <= kLongestAdjectiveEnding &&
            word.find('.') == std::string_view::npos) {
            return stem.language;
        }
    }
    return LatinLanguage::none;
}

LatinLanguage labelled_language(std::string_view text, std::size_t begin) {
    std::string_view before = text.substr(0, begin);
    const auto trim = [&] {
        for (;;) {
            while (!before.empty() && (before.back() == ' ' || before.back() == '\t' || before.back() == '"' ||
                                       before.back() == '(')) {
                before.remove_suffix(1);
            }
            bool quote = false;
            for (const std::string_view mark : {"«", "„", "“"}) {
                if (before.ends_with(mark)) {
                    before.remove_suffix(mark.size());
                    quote = true;
                }
            }
            if (!quote) return;
        }
    };
    trim();
    auto [start, end] = short_last_word_span(before, kLongestLabel);
    std::string word = lowercase_text(before.substr(start, end - start));
    // "англійською мовою Fab Lab": the language before its noun.
    if (word.starts_with("мов") && word.size() <= std::string_view("мовою").size()) {
        before = before.substr(0, start);
        trim();
        std::tie(start, end) = short_last_word_span(before, kLongestLabel);
        word = lowercase_text(before.substr(start, end - start));
    }
    return word.empty() ? LatinLanguage::none : label_language(word);
}

}  // namespace

PhraseLanguage phrase_language(std::string_view text, std::size_t start, std::size_t end,
                               const PhraseLanguage* before) {
    PhraseLanguage phrase{phrase_start(text, start, false), phrase_stop(text, end, false), LatinLanguage::none};
    LanguageScores scores{};
    const std::string_view written = text.substr(phrase.begin, phrase.stop - phrase.begin);
    const std::vector<std::u32string> words = phrase_words(written);
    std::vector<LanguageScores> word_scores(words.size());
    std::vector<bool> english(words.size());
    // A word outside the dictionary with marks of another language ("Ragazzi", "schel"), or one
    // of the dictionary with strong marks, longer than a small word, that is no common word
    // ("Kohl"; not "de", "Dickens").
    bool foreign_word = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        english[i] = in_english_dictionary(words[i]);
        add_word_marks(words[i], word_scores[i]);
        const double marks = foreign_marks(word_scores[i]);
        foreign_word = foreign_word || (!english[i] && marks >= 1) ||
                       (marks >= kStrongForeignMarks && words[i].size() > kLongestShortWord &&
                        !is_common_english(words[i]));
    }
    // Whether the words are names is told over the dashes too: "Queen - Bohemian Rhapsody" holds a
    // common English word, so neither side is a name.
    const bool dash_before = phrase.begin > 0 && is_dash_at(text, phrase.begin - 1);
    const bool dash_after = phrase.stop < text.size() && is_dash_at(text, phrase.stop);
    if (dash_before || dash_after) {
        if (before != nullptr && before->run_begin < before->run_stop && phrase.begin >= before->run_begin &&
            phrase.stop <= before->run_stop) {
            phrase.run_begin = before->run_begin;
            phrase.run_stop = before->run_stop;
            phrase.name = before->name;
        } else {
            phrase.run_begin = dash_before ? phrase_start(text, phrase.begin, true) : phrase.begin;
            phrase.run_stop = dash_after ? phrase_stop(text, phrase.stop, true) : phrase.stop;
            const std::string_view run = text.substr(phrase.run_begin, phrase.run_stop - phrase.run_begin);
            phrase.name = is_name(run, phrase_words(run));
        }
    } else {
        phrase.name = is_name(written, words);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The dictionary holds many foreign names ("Forschung", "Bologna"): a word weighs less for
        // English by as much as its marks weigh for another language, and beside a word that the
        // dictionary lacks and another language marks, a short word or a name with such marks
        // weighs half ("Ant-schel", "Bologna Ragazzi"; but "teens", "hyphen-minus" alone).
        // Beside a foreign word, a name's word of the dictionary that is no common word and has no
        // English spelling is not read as English ("Chopin" of "Frédéric Chopin", "Wajda" of
        // "Andrzej Wajda", "Helmut" of "Helmut Kohl"), and weighs nothing for English.
        const bool name_only = foreign_word && phrase.name && english[i] && !is_common_english(words[i]) &&
                               word_scores[i][static_cast<std::size_t>(LatinLanguage::en)] < kEnglishNameSpelling &&
                               !has_english_name_vowels(words[i], word_scores[i]);
        if (english[i] && !name_only) {
            const double foreign = foreign_marks(word_scores[i]);
            const bool weak = foreign_word && (words[i].size() <= kLongestShortWord ||
                                               (foreign > 0 && !is_common_english(words[i])));
            const double weight = weak ? kDictionaryWord / 2 : kDictionaryWord;
            word_scores[i][static_cast<std::size_t>(LatinLanguage::en)] += std::max(0.0, weight - foreign);
        }
        for (std::size_t l = 0; l < kLanguages; ++l) scores[l] += word_scores[i][l];
    }
    if (const LatinLanguage labelled = labelled_language(text, phrase.begin); labelled != LatinLanguage::none) {
        phrase.language = labelled;
        phrase.labelled = true;
        return phrase;
    }
    const bool bracketed = phrase.begin > 0 && text[phrase.begin - 1] == '(' && phrase.stop < text.size() &&
                           text[phrase.stop] == ')';
    const bool species = words.size() == 2 && is_species_name(written, words[1], bracketed);
    if (species) scores[static_cast<std::size_t>(LatinLanguage::la)] += kSpeciesName;
    phrase.language = best_language(scores);
    // A name of English words around words of another language is English ("Young spółka z
    // ograniczoną odpowiedzialnością Corporate Finance"), its foreign words keeping their own
    // letters: where English words with no mark of that language are at least three, and no fewer
    // than the words with its marks.
    if (phrase.language != LatinLanguage::en && phrase.language != LatinLanguage::none && !species) {
        const auto language = static_cast<std::size_t>(phrase.language);
        std::size_t plain_english = 0, marked = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (word_scores[i][language] > 0) {
                ++marked;
            } else if (english[i] && words[i].size() >= kLongEnglishWord) {
                ++plain_english;
            }
        }
        if (plain_english >= 3 && plain_english >= marked) phrase.language = LatinLanguage::en;
    }
    return phrase;
}

LatinLanguage word_language(std::string_view word, const PhraseLanguage& phrase_of_word) {
    const LatinLanguage phrase = phrase_of_word.language;
    if (phrase_of_word.labelled) return phrase;
    LanguageScores scores{};
    const std::u32string lowered = decode_lowercase(word);
    const LatinLanguage small_word = add_word_marks(lowered, scores);
    // "de" of "Tour de France" is no English word.
    if (small_word != LatinLanguage::none && (phrase == LatinLanguage::en || phrase == LatinLanguage::none)) {
        return small_word;
    }
    const double ukrainian = scores[static_cast<std::size_t>(LatinLanguage::uk)];
    if (ukrainian >= kLeastForeignWeight && !in_english_dictionary(lowered)) {
        bool strongest = true;
        for (std::size_t i = 1; i < kLanguages; ++i) strongest = strongest && scores[i] <= ukrainian;
        if (strongest) return LatinLanguage::uk;
    }
    std::size_t own = 0;
    for (std::size_t i = 1; i < kLanguages; ++i) {
        if (scores[i] > scores[own]) own = i;
    }
    if (own != 0 && scores[own] >= kOwnLetterWeight && static_cast<LatinLanguage>(own) != phrase) {
        return static_cast<LatinLanguage>(own);
    }
    // A word of the English dictionary whose spelling the phrase's language lacks is English:
    // "Award" of "Bologna Ragazzi Award" ends as no Italian word does.
    if (phrase != LatinLanguage::en && phrase != LatinLanguage::none && scores[static_cast<std::size_t>(phrase)] < 0 &&
        in_english_dictionary(lowered)) {
        return LatinLanguage::en;
    }
    return phrase;
}

bool has_own_rules(LatinLanguage language) {
    return language != LatinLanguage::none && language != LatinLanguage::uk;
}

std::string read_by_language(std::string_view word, LatinLanguage language) {
    return sound_out(decode_lowercase(word), language);
}

namespace {

const LazyPattern FOREIGN_WORD_PATTERN{
    R"((?<![A-Za-z0-9_\x{00C0}-\x{024F}])[A-Za-z\x{00C0}-\x{024F}](?:[A-Za-z\x{00C0}-\x{024F}]|['’](?=[A-Za-z\x{00C0}-\x{024F}]))*)"};

// An English word that the dictionary holds as two words of four letters or more, the first also a
// common word of three: "smartwatch" смартвотч, "youcontrol" юконтрол.
std::optional<std::string> read_english_compound(std::string_view word) {
    const std::string lowered = lowercase_text(word);
    constexpr std::size_t kShortestPart = 4;
    for (std::size_t split = lowered.size() >= kShortestPart ? lowered.size() - kShortestPart : 0;
         split >= kShortestPart - 1; --split) {
        const auto left = find_english_word(std::string_view(lowered).substr(0, split));
        if (!left || (split < kShortestPart && !is_common_english_word(*left))) continue;
        if (const auto right = find_english_word(std::string_view(lowered).substr(split))) {
            return cat(english_word_reading(*left, false), english_word_reading(*right, false));
        }
    }
    return std::nullopt;
}

// A word of capitals shorter than a word in capitals ("BEETHOVEN", six letters and more), or
// with a capital after a small letter ("UAjazz", "zZz").
bool is_capitals_or_inner_capital(std::string_view word) {
    constexpr std::size_t kShortestCapitalWord = 6;
    bool capital_after_small = false, all_capitals = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool small = word[i] >= 'a' && word[i] <= 'z';
        all_capitals = all_capitals && !small;
        capital_after_small = capital_after_small || (i > 0 && is_ascii_capital(word[i]) && word[i - 1] >= 'a' &&
                                                      word[i - 1] <= 'z');
    }
    return capital_after_small || (all_capitals && word.size() < kShortestCapitalWord);
}

// Names with letters outside ASCII whose established spelling no rule gives (data/foreign_names.tsv):
// the Latin word readings leave them to this pass.
const Lazy<std::unordered_map<std::string, std::string_view>> FOREIGN_NAMES{[] {
    std::unordered_map<std::string, std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("foreign_names"), "latin\tcyrillic")) {
        names.emplace(std::string(row[0]), row[1]);
    }
    return names;
}};

std::optional<std::string_view> find_foreign_name(std::string_view word) {
    if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::nullopt;
    }
    std::string lowered;
    for (const char32_t c : decode_lowercase(word)) append_utf8(lowered, c);
    const auto it = FOREIGN_NAMES->find(lowered);
    if (it == FOREIGN_NAMES->end()) return std::nullopt;
    return it->second;
}

}  // namespace

double english_spelling_weight(std::string_view word) {
    LanguageScores scores{};
    add_word_marks(decode_lowercase(word), scores);
    return scores[static_cast<std::size_t>(LatinLanguage::en)];
}

double foreign_spelling_weight(std::string_view word) {
    LanguageScores scores{};
    add_word_marks(decode_lowercase(word), scores);
    return foreign_marks(scores);
}

std::string read_foreign_words(std::string_view text) {
    PhraseLanguage phrase{0, 0, LatinLanguage::none};
    return replace_all(FOREIGN_WORD_PATTERN, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view word = m.text(0);
        if (m.start(0) < phrase.begin || m.end(0) > phrase.stop || phrase.stop == 0) {
            phrase = phrase_language(m.subject(), m.start(0), m.end(0), &phrase);
        }
        // Capitals of acronyms and Roman numerals, and names such as "UAjazz", are no words here.
        if (is_capitals_or_inner_capital(word)) return std::string(word);
        if (const auto reading = find_foreign_name(word)) return std::string(*reading);
        const LatinLanguage language = word_language(word, phrase);
        if (language == LatinLanguage::en) {
            // A word of the dictionary is the English words' reading to make, or not.
            if (find_english_word(lowercase_text(word))) return std::string(word);
            if (auto reading = read_english_compound(word)) return std::move(*reading);
            if (english_spelling_weight(word) < kLeastForeignWeight && !phrase.labelled) return std::string(word);
        } else if (!has_own_rules(language)) {
            return std::string(word);
        }
        return read_by_language(word, language);
    });
}

}  // namespace kelpir
