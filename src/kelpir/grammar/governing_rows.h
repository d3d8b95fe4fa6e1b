// The rows of the table of governing words (data/governing_words.tsv) and the scanning of the
// words before a number, as the parts of the case resolver share them: the table and what
// it says of one word (governing_words.cpp), the words around a number (words_around.cpp) and the
// resolver (governing_case.cpp), with a verb's places (verb_places.cpp). Only those four include
// this header.
//
//   rows_of("до")                   -> the rows of "до": the genitive of a number, a range, a date ...
//   ending_rows("сягнувши")         -> the rows of the ending "-вши", the word having none of its own
//   word_start("вибрати з-поміж", 16) -> 8: a hyphen between letters joins one word
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir::governing {

// ---- The table (governing_words.cpp) --------------------------------------------------------

struct GoverningRow {
    std::optional<Case> governed;  // nothing for a cue word or a word that stands between
    bool between = false;
    std::uint32_t readings = 0;        // one bit per ContextReading, or per cue for a cue word
    std::uint8_t cue = 0;              // the cue bits that must hold, none for most rows
    bool cue_word = false;
    bool nominative = false;
    SpanRole span = SpanRole::none;
    bool joins = false;
    bool aside = false;
    bool none = false;  // a row "none": with a cue, the word governs nothing where the cue holds
};

enum CueBit : std::uint8_t { kComparison = 1, kEndsInOne = 2, kSource = 4, kApart = 8, kWhole = 16, kChange = 32, kWhen = 64, kMeasure = 128 };

// The number of readings, weekday being the last: a reading added after it moves this line.
constexpr std::size_t kReadings = static_cast<std::size_t>(ContextReading::weekday) + 1;
static_assert(kReadings <= 32, "one bit per reading in 32");

constexpr std::uint32_t bit(ContextReading reading) {
    return static_cast<std::uint32_t>(1U << static_cast<unsigned>(reading));
}

using GoverningTable = std::unordered_map<std::string_view, std::vector<GoverningRow>>;
extern const Lazy<GoverningTable> GOVERNING_TABLE;
// The last words of the rows of two words ("межах" of "у межах").
extern const Lazy<std::unordered_set<std::string_view>> PHRASE_ENDS;
// The rows of verb stems, written with a final "-".
extern const Lazy<std::vector<std::pair<std::string_view, const std::vector<GoverningRow>*>>> STEM_ROWS;

// The rows written for `word` itself, or none.
const std::vector<GoverningRow>* rows_of(std::string_view word);
// The rows of the ending of `word`, for a word without a row of its own, or none.
const std::vector<GoverningRow>* ending_rows(std::string_view word);
// The cue bits that `word` raises for the word after it, by its own rows or, without them, by
// the rows of its stem ("зросла" by "зрос-").
std::uint8_t cues_of(std::string_view word);
// Whether `word` joins two values of a list: "і", "й", "та", the rows "join" of the table.
bool joins_values(std::string_view word);

// ---- Words in the text (words_around.cpp) ---------------------------------------------------

// The white space of a pattern's \s: space, TAB, LF, VT, FF, CR.
inline bool is_pattern_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::size_t skip_spaces_back(std::string_view text, std::size_t end) {
    while (end > 0 && is_pattern_space(text[end - 1])) --end;
    return end;
}

// The start of the run of letters that ends at `end`.
std::size_t letters_start(std::string_view text, std::size_t end);
// Where the word that ends at `end` starts, apostrophes and hyphens between letters included.
std::size_t word_start(std::string_view text, std::size_t end);

// Every form of the number words, as the readings spell them.
extern const Lazy<std::unordered_set<std::string_view>> CARDINAL_WORDS;

// What the lexicon says of a verb before a number: an imperative or an infinitive by its ending
// and by its forms.
bool imperative_or_infinitive_ending(std::string_view word);
bool imperative_or_infinitive(std::string_view word, const std::vector<WordAnalysis>& forms);

// ---- A verb's places (verb_places.cpp) ------------------------------------------------------

// Whether the noun `lemma` names a stretch of time: "за добу", "чекали дві хвилини".
bool time_noun(std::string_view lemma);

// What the word before a verb (at `at` among `words`) says of the verb's places: `object`, a noun
// or pronoun that is the verb's object ("Роботу отримали три УБД": only an accusative; "Тест склали
// тисяча двісті абітурієнтів": a singular the plural verb does not agree with); `subject`, a noun
// that is its subject ("Окупанти втратили тисячу осіб": only a nominative; "Місто отримало
// тисячу двісті генераторів": a singular of the verb's number); neither where it may be both
// ("Консультації отримали тисяча двісті лікарів").
struct PlacesBefore {
    bool object = false;
    bool subject = false;
};
PlacesBefore places_before(const WordsAround& words, std::size_t at, std::string_view verb);

// The case of a number right after a verb form the table has no row of its own for (at `at` among
// `words`): its object, in the accusative ("втратили тисячу сто п'ятдесят осіб", "пошкодив одну
// школу"), where the verb takes one (`transitive_verb`: the lexicon holds its passive participle)
// and its object's place is free; otherwise its subject, in the nominative: after a verb that
// takes no object ("виступають двадцять одна ціла відсотка", "загинула одна людина"), a reflexive
// verb or a verb of being, passing or remaining ("залишилось п'ять хвилин", "минула одна година"),
// after an object before the verb ("Субсидію отримали тисяча сто"), and where the verb agrees with
// the amount for its subject: a neuter past ("надійшло тисяча двісті звернень") or a count of
// people after a verb with no subject before it ("консультації отримали дві тисячі осіб").
// `imperative` says that the word is an imperative or infinitive known to govern the value (see
// `WordsAround::imperative_before`), though the lexicon also knows it as a noun.
std::optional<Case> verb_object_case(const WordsAround& words, std::size_t at, ContextReading reading,
                                     bool imperative = false);

}  // namespace kelpir::governing
