// The table of governing words, indexed by word once per process.

#include "kelpir/grammar/governing_case.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {
namespace {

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
};

enum CueBit : std::uint8_t { kComparison = 1, kEndsInOne = 2, kSource = 4, kApart = 8, kWhole = 16, kChange = 32, kWhen = 64 };

// The number of readings, weekday being the last: a reading added after it moves this line.
constexpr std::size_t kReadings = static_cast<std::size_t>(ContextReading::weekday) + 1;
static_assert(kReadings <= 32, "one bit per reading in 32");

constexpr std::uint32_t bit(ContextReading reading) {
    return static_cast<std::uint32_t>(1U << static_cast<unsigned>(reading));
}

[[noreturn]] void broken_row(std::string_view what, std::string_view value) {
    throw BrokenInvariant(cat("governing_words: unknown ", what, " \"", value, "\""));
}

std::optional<Case> parse_case(std::string_view field) {
    if (field == "gen") return Case::genitive;
    if (field == "dat") return Case::dative;
    if (field == "acc") return Case::accusative;
    if (field == "instr") return Case::instrumental;
    if (field == "loc") return Case::locative;
    if (field == "cue" || field == "between" || field == "none" || field == "nom" || field == "span" ||
        field == "join" || field == "aside") {
        return std::nullopt;
    }
    broken_row("case", field);
}

std::uint8_t parse_cue(std::string_view field) {
    if (field.empty()) return 0;
    if (field == "comparison") return kComparison;
    if (field == "one") return kEndsInOne;
    if (field == "source") return kSource;
    if (field == "apart") return kApart;
    if (field == "whole") return kWhole;
    if (field == "change") return kChange;
    if (field == "when") return kWhen;
    broken_row("cue", field);
}

std::uint32_t parse_readings(std::string_view field, bool cue_word) {
    std::uint32_t bits = 0;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view name = field.substr(0, comma);
        field = comma == std::string_view::npos ? std::string_view{} : field.substr(comma + 1);
        if (cue_word) {
            bits |= parse_cue(name);
            continue;
        }
        constexpr std::pair<std::string_view, ContextReading> kNames[] = {
            {"number", ContextReading::number}, {"ordinal", ContextReading::ordinal},
            {"clock", ContextReading::clock},   {"range", ContextReading::range},
            {"money", ContextReading::money},   {"address", ContextReading::address},
            {"section", ContextReading::section}, {"amount", ContextReading::amount},
            {"quantity", ContextReading::quantity}, {"decimal", ContextReading::decimal},
            {"suffix", ContextReading::suffix}, {"agreement", ContextReading::agreement},
            {"sign", ContextReading::sign}, {"date", ContextReading::date},
            {"span_from", ContextReading::span_from}, {"span_to", ContextReading::span_to},
            {"period", ContextReading::period}, {"season", ContextReading::season},
            {"weekday", ContextReading::weekday}};
        bool known = false;
        for (const auto& [text, reading] : kNames) {
            if (name == text) {
                bits |= bit(reading);
                known = true;
            }
        }
        if (!known) broken_row("reading", name);
    }
    return bits;
}

SpanRole parse_span_role(std::string_view field) {
    constexpr std::pair<std::string_view, SpanRole> kRoles[] = {
        {"from", SpanRole::from}, {"since", SpanRole::since}, {"to", SpanRole::to},   {"until", SpanRole::until},
        {"about", SpanRole::about}, {"on", SpanRole::on},     {"in", SpanRole::in}};
    for (const auto& [name, role] : kRoles) {
        if (field == name) return role;
    }
    broken_row("span role", field);
}

using GoverningTable = std::unordered_map<std::string_view, std::vector<GoverningRow>>;

GoverningTable build_governing_table() {
    GoverningTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("governing_words"), "word\tcase\treadings\tcue\tnote")) {
        const auto governed = parse_case(row[1]);
        const bool between = row[1] == "between";
        const bool cue_word = row[1] == "cue";
        const bool nominative = row[1] == "nom";
        if (row[1] == "join") {
            GoverningRow join_row;
            join_row.joins = true;
            table[row[0]].push_back(join_row);
            continue;
        }
        if (row[1] == "aside") {
            GoverningRow aside_row;
            aside_row.aside = true;
            table[row[0]].push_back(aside_row);
            continue;
        }
        if (row[1] == "span") {
            GoverningRow span_row;
            span_row.span = parse_span_role(row[2]);
            table[row[0]].push_back(span_row);
            continue;
        }
        const std::uint32_t readings = between ? std::uint32_t{0} : parse_readings(row[2], cue_word);
        table[row[0]].push_back(GoverningRow{governed, between, readings, parse_cue(row[3]), cue_word, nominative});
    }
    return table;
}

constinit const Lazy<GoverningTable> GOVERNING_TABLE{build_governing_table};

// The last words of the rows of two words ("межах" of "у межах").
const Lazy<std::unordered_set<std::string_view>> PHRASE_ENDS{[] {
    std::unordered_set<std::string_view> ends;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (const std::size_t space = word.rfind(' '); space != std::string_view::npos) ends.insert(word.substr(space + 1));
    }
    return ends;
}};

// The rows of verb stems, written with a final "-".
const Lazy<std::vector<std::pair<std::string_view, const std::vector<GoverningRow>*>>> STEM_ROWS{[] {
    std::vector<std::pair<std::string_view, const std::vector<GoverningRow>*>> stems;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (word.size() > 1 && word.ends_with("-")) stems.emplace_back(word.substr(0, word.size() - 1), &rows);
    }
    return stems;
}};

// The longest ending a row is written for ("-нням"), in bytes.
constexpr std::size_t kLongestEnding = 8;
constexpr std::size_t kShortestStem = 6;  // three letters before the ending

// The rows written for `word` itself, or none.
const std::vector<GoverningRow>* rows_of(std::string_view word) {
    const GoverningTable& table = *GOVERNING_TABLE;
    const auto found = table.find(word);
    return found == table.end() ? nullptr : &found->second;
}

// The rows of the ending of `word`, for a word without a row of its own, or none.
const std::vector<GoverningRow>* ending_rows(std::string_view word) {
    const GoverningTable& table = *GOVERNING_TABLE;
    for (std::size_t length = 4; length <= kLongestEnding && length + kShortestStem <= word.size(); length += 2) {
        const std::string key = cat("-", word.substr(word.size() - length));
        if (const auto found = table.find(key); found != table.end()) return &found->second;
    }
    return nullptr;
}

std::uint8_t row_cues(const std::vector<GoverningRow>& rows) {
    std::uint8_t cues = 0;
    for (const GoverningRow& row : rows) {
        if (row.cue_word) cues |= static_cast<std::uint8_t>(row.readings);
    }
    return cues;
}

// The stems with cue rows ("зрос-"), and their cue bits.
const Lazy<std::vector<std::pair<std::string_view, std::uint8_t>>> STEM_CUES{[] {
    std::vector<std::pair<std::string_view, std::uint8_t>> stems;
    for (const auto& [stem, rows] : *STEM_ROWS) {
        if (const std::uint8_t cues = row_cues(*rows); cues != 0) stems.emplace_back(stem, cues);
    }
    return stems;
}};

// The cue bits that `word` raises for the word after it, by its own rows or, without them, by
// the rows of its stem ("зросла" by "зрос-").
std::uint8_t cues_of(std::string_view word) {
    if (word.empty()) return 0;
    if (const auto* rows = rows_of(word)) return row_cues(*rows);
    std::uint8_t cues = 0;
    for (const auto& [stem, stem_cues] : *STEM_CUES) {
        if (word.starts_with(stem)) cues |= stem_cues;
    }
    return cues;
}

}  // namespace

std::optional<Case> governed_case(std::string_view word, ContextReading reading, std::string_view word_before,
                                      std::optional<std::uint64_t> number) {
    const auto* rows = rows_of(word);
    if (rows == nullptr) rows = ending_rows(word);
    if (rows == nullptr) return std::nullopt;
    std::optional<std::uint8_t> cues;
    for (const GoverningRow& row : *rows) {
        if (!row.governed || (row.readings & bit(reading)) == 0) continue;
        if (row.cue != 0) {
            if (!cues) {
                cues = cues_of(word_before);
                if (number && plural_form(*number) == PluralForm::one) *cues |= kEndsInOne;
            }
            if ((*cues & row.cue) != row.cue) continue;
        }
        return row.governed;
    }
    return std::nullopt;
}

bool raises_cue(std::string_view word, Cue cue) {
    constexpr std::uint8_t kBits[] = {kApart, kWhole, kChange, kWhen};
    const std::uint8_t bit_of_cue = kBits[static_cast<std::size_t>(cue)];
    return (cues_of(word) & bit_of_cue) != 0;
}

std::string_view numero_noun(std::string_view before) {
    return resolve_case(before, {}, ContextReading::sign) == Case::instrumental ? "номером" : "номер";
}

bool keeps_nominative(std::string_view word, ContextReading reading) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [reading](const GoverningRow& row) {
        return row.nominative && (row.readings & bit(reading)) != 0;
    });
}

SpanRole span_role(std::string_view word) {
    const auto* rows = rows_of(word);
    if (rows == nullptr) return SpanRole::none;
    for (const GoverningRow& row : *rows) {
        if (row.span != SpanRole::none) return row.span;
    }
    return SpanRole::none;
}

std::vector<std::string> span_words(std::initializer_list<SpanRole> roles) {
    std::vector<std::string> forms;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        const bool wanted = std::ranges::any_of(rows, [&](const GoverningRow& row) {
            return row.span != SpanRole::none && std::ranges::find(roles, row.span) != roles.end();
        });
        if (!wanted) continue;
        forms.emplace_back(word);
        forms.push_back(capitalize_first(word));
    }
    return forms;
}

std::string span_words_pattern(std::initializer_list<SpanRole> roles, bool lower_case_only) {
    const std::vector<std::string> forms = span_words(roles);
    std::vector<std::string_view> views;
    for (const std::string& form : forms) {
        if (!lower_case_only || lowercase_text(form) == form) views.emplace_back(form);
    }
    return build_alternation(std::move(views));
}

bool stands_between(std::string_view word) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.between; });
}

bool may_govern(std::string_view word, std::optional<Case> c) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [c](const GoverningRow& row) {
        return row.governed && !row.cue_word && (!c || row.governed == *c);
    });
}

namespace {

// Each word as written in lower case and with a capital, the space of a two-word row matching
// any white space.
std::string words_pattern(bool between, std::optional<ContextReading> reading, std::optional<Case> only,
                          bool phrases_only = false) {
    std::vector<std::string> forms;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        const bool wanted = std::ranges::any_of(rows, [&](const GoverningRow& row) {
            if (between) return row.between;
            return row.governed && reading && (row.readings & bit(*reading)) != 0 && (!only || row.governed == *only);
        });
        if (!wanted || word.starts_with("-") || word.ends_with("-")) continue;
        if (phrases_only && word.find(' ') == std::string_view::npos) continue;
        forms.emplace_back(word);
        forms.push_back(capitalize_first(word));
    }
    std::vector<std::string_view> views(forms.begin(), forms.end());
    const std::string alternation = build_alternation(std::move(views));
    std::string out;
    for (std::size_t i = 0; i < alternation.size(); ++i) {
        if (alternation.compare(i, 2, "\\ ") == 0) {
            out += "\\s+";
            ++i;
        } else {
            out += alternation[i];
        }
    }
    return out;
}

}  // namespace

namespace {

// The white space of a pattern's \s: space, TAB, LF, VT, FF, CR.
bool is_pattern_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool governs_for(std::string_view word, ContextReading reading, bool by_ending_only) {
    const auto* rows = by_ending_only ? nullptr : rows_of(word);
    if (rows == nullptr) rows = ending_rows(word);
    return rows != nullptr && std::ranges::any_of(*rows, [reading](const GoverningRow& row) {
        return row.governed && (row.readings & bit(reading)) != 0;
    });
}

// The start of the run of letters that ends at `end` (apostrophes and a final period of "див."
// are not needed by any governing word that can stand before a number).
std::size_t letters_start(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (!is_letter(c)) break;
        start -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return start;
}

std::size_t skip_spaces_back(std::string_view text, std::size_t end) {
    while (end > 0 && is_pattern_space(text[end - 1])) --end;
    return end;
}

}  // namespace

namespace {

// Whether a word after `text` is the first of its sentence: nothing stands before it, or a full
// stop, an exclamation or a question mark does.
bool opens_sentence(std::string_view text) {
    const std::size_t end = skip_spaces_back(text, text.size());
    if (end == 0) return true;
    const char last = text[end - 1];
    return last == '.' || last == '!' || last == '?' || text.substr(0, end).ends_with("…");
}

// The words at the end of `before`, last first, lower case, each separated from the next by white
// space only: a mark between two words ends the phrase ("в, межах" holds no preposition). A final
// period stays with its word ("див."); a hyphen between letters joins one word ("з-поміж").
struct WordsBefore {
    static constexpr std::size_t capacity = WordsAround::kCapacity;
    std::string words[capacity];
    std::size_t size = 0;
};

// Where the word that ends at `end` starts: letters, apostrophes ("з'їзді") and hyphens between
// letters ("з-поміж"); `end` where no letter ends there.
std::size_t word_start(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (c == U'-' && start < end && start > 1 && is_letter(decode_utf8_before(text, start - 1))) {
            --start;
            continue;
        }
        if (!is_letter(c) && !is_apostrophe(c)) break;
        start -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return start;
}

WordsBefore words_before(std::string_view before) {
    WordsBefore out;
    std::size_t end = before.size();
    while (out.size < WordsBefore::capacity) {
        const std::size_t word_end = skip_spaces_back(before, end);
        if (out.size > 0 && word_end == end) break;  // no white space before the word after
        std::size_t letters_end = word_end;
        if (letters_end > 0 && before[letters_end - 1] == '.') --letters_end;
        const std::size_t start = word_start(before, letters_end);
        if (start == letters_end) break;
        // A word after a hyphen is part of a longer one ("5-до"); a word in capitals is a
        // heading's, which the patterns of the readings do not take either.
        if (start > 0 && before[start - 1] == '-') break;
        const std::string_view written = before.substr(start, word_end - start);
        const std::string lowered = lowercase_text(written);
        if (written.size() > 2 && written.substr(2) != std::string_view(lowered).substr(2)) break;
        out.words[out.size++] = lowered;
        end = start;
    }
    return out;
}

// The word of `words`, stripped of a final period unless the table knows it with one.
std::string_view table_word(std::string_view word) {
    if (word.ends_with(".") && !GOVERNING_TABLE->contains(word)) word.remove_suffix(1);
    return word;
}

// The case a verb's stem row gives `word` ("досягає" from "досяга-").
std::optional<Case> stem_case(std::string_view word, ContextReading reading) {
    for (const auto& [stem, rows] : *STEM_ROWS) {
        if (!word.starts_with(stem)) continue;
        // A participle's stem in "-ен", "-ан" before "н" or "ь" is its verb's noun: "визначення",
        // "встановлень".
        if ((stem.ends_with("ен") || stem.ends_with("ан")) &&
            (word.substr(stem.size()).starts_with("н") || word.substr(stem.size()).starts_with("ь"))) {
            continue;
        }
        for (const GoverningRow& row : *rows) {
            if (row.governed && (row.readings & bit(reading)) != 0) return row.governed;
        }
    }
    return std::nullopt;
}

// The readings a verb's object takes the accusative in: an amount with its unit, money, a decimal.
bool object_reading(ContextReading reading) {
    return reading == ContextReading::quantity || reading == ContextReading::money ||
           reading == ContextReading::amount || reading == ContextReading::decimal;
}

// Whether a stem row "nom" of the table keeps `reading` after `word` in the nominative: the
// verbs of being, passing and remaining, whose number is their subject ("минула одна година").
bool stem_keeps_nominative(std::string_view word, ContextReading reading) {
    return std::ranges::any_of(*STEM_ROWS, [&](const auto& stem_rows) {
        return word.starts_with(stem_rows.first) && std::ranges::any_of(*stem_rows.second, [reading](const GoverningRow& row) {
                   return row.nominative && (row.readings & bit(reading)) != 0;
               });
    });
}

// Whether a stem row of the table gives `word` a case other than the accusative for some reading:
// a verb of another case ("володіє"), whose object a reading the row does not name leaves alone.
bool stem_governs_other_case(std::string_view word) {
    return std::ranges::any_of(*STEM_ROWS, [&](const auto& stem_rows) {
        return word.starts_with(stem_rows.first) && std::ranges::any_of(*stem_rows.second, [](const GoverningRow& row) {
                   return row.governed && row.governed != Case::accusative;
               });
    });
}

// A reflexive verb form: "залишилось", "виявилася". Its number is its subject.
bool reflexive(std::string_view word) { return word.ends_with("ся") || word.ends_with("сь"); }

// Whether the lexicon knows `word` as a verb form only, not also a noun or an adjective ("мати",
// "стали"), which would not govern the number after it as a verb does.
bool only_verb_form(const std::vector<WordAnalysis>& forms) {
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::verb;
    });
}

bool has_reading(const std::vector<WordAnalysis>& forms, PartOfSpeech part) {
    return std::ranges::any_of(forms, [part](const WordAnalysis& form) { return form.part_of_speech == part; });
}

// Whether `word` (its last letters in lower case) ends as an imperative does ("купи", "купіть",
// "додай", "додайте", "всипте", "купімо"), or as an infinitive ("купити").
bool imperative_or_infinitive_ending(std::string_view word) {
    for (const std::string_view ending : {"іть", "їть", "йте", "імо", "ймо", "й"}) {
        if (word.ends_with(ending)) return true;
    }
    // "-и" after any letter but the "л" of a past plural ("купили"), the infinitive's "-ти"
    // included; "-те" after a consonant, not the "-ите", "-ете" of the present ("купите").
    const auto stem_before = [word](std::string_view ending) { return word.substr(0, word.size() - ending.size()); };
    if (word.ends_with("и")) return !stem_before("и").ends_with("л");
    if (!word.ends_with("те")) return false;
    const std::string_view stem = stem_before("те");
    return std::ranges::none_of(std::initializer_list<std::string_view>{"а", "е", "є", "и", "і", "ї", "о", "у", "ю", "я"},
                                [stem](std::string_view vowel) { return stem.ends_with(vowel); });
}

// Whether `word`, a form the lexicon reads as a verb among `forms`, is by its ending an imperative
// or an infinitive: a verb whose objects a list may name before the amount ("Купи хліб і 1,5 кг
// цукру").
bool imperative_or_infinitive(std::string_view word, const std::vector<WordAnalysis>& forms) {
    if (!imperative_or_infinitive_ending(word)) return false;
    return has_reading(forms, PartOfSpeech::verb);
}

// Whether the noun `lemma` names people: a count of them after a verb is as often its subject as
// its object ("проголосували тисяча двісті виборців", "консультації отримали дві тисячі осіб").
bool names_people(std::string_view lemma) {
    static constexpr std::string_view kPeople[] = {
        "особа", "людина", "дитина", "чоловік", "жінка", "депутат", "кандидат", "солдат", "член",
        "пацієнт", "учень", "волонтер", "ветеран", "пенсіонер", "фермер", "лікар", "автор", "юнак",
        "дівчина", "військовий", "абонент", "клієнт", "студент", "респондент", "громадянин",
        // Of the nouns in "-ар", "-яр" only these: "долар", "гектар" count no one.
        "пекар", "секретар", "воротар", "бондар", "гончар", "кобзар", "школяр", "столяр", "маляр", "тесляр"};
    static constexpr std::string_view kPersonEndings[] = {
        "ець", "ач", "ник", "ист", "іст", "ент", "ант", "янин", "анин", "тель", "иця", "иня"};
    return std::ranges::find(kPeople, lemma) != std::end(kPeople) ||
           std::ranges::any_of(kPersonEndings, [lemma](std::string_view ending) { return lemma.ends_with(ending); });
}

// Whether the first noun of `after`, past the numbers and adjectives before it (" 247 виборців",
// " американських військовослужбовців"), names people.
bool counts_people(std::string_view after) {
    int words = 0;
    constexpr std::size_t kWindow = 64;
    const std::size_t end = after.size() > kWindow ? next_char_boundary(after, kWindow) : after.size();
    for (const std::string_view piece : split_at_spaces(after.substr(0, end))) {
        if (piece.empty() || is_ascii_digit(piece.front())) continue;
        if (++words > 3) break;
        const std::string word = first_word_lowercase(piece);
        if (word.empty()) break;
        const auto forms = analyses(word);
        if (std::ranges::any_of(forms, [](const WordAnalysis& form) {
                return form.part_of_speech == PartOfSpeech::noun && names_people(form.lemma);
            })) {
            return true;
        }
        // A numeral or an adjective before the noun: "247 виборців", "тисяча українських громадян".
        if (std::ranges::none_of(forms, [](const WordAnalysis& form) {
                return form.part_of_speech == PartOfSpeech::numeral || form.part_of_speech == PartOfSpeech::adjective;
            })) {
            break;
        }
    }
    return false;
}

// The case of a number right after a verb form the table has no row of its own for: its object,
// in the accusative ("пролетів тисячу двісті кілометрів", "триває одну годину"), unless it may be
// the verb's subject: after a reflexive verb or a verb of being, passing or remaining ("залишилось
// п'ять хвилин", "минула одна година"), or a count of people after a verb other than "становити", "складати".
// `forms` gives the lexicon's readings of the word, asked for only when the rest allows an object;
// `imperative` says that the word is an imperative or infinitive known to govern the value (see
// `WordsAround::imperative_before`), though the lexicon also knows it as a noun.
template <typename Forms>
std::optional<Case> verb_object_case(std::string_view word, std::string_view after, ContextReading reading,
                                     const Forms& forms, bool imperative = false) {
    if (!object_reading(reading) || reflexive(word) || stem_keeps_nominative(word, reading) ||
        stem_governs_other_case(word)) {
        return std::nullopt;
    }
    if (!imperative && !only_verb_form(forms())) return std::nullopt;
    // A verb of what a whole makes up or numbers has its amount for object whatever it counts:
    // "втрати склали тисячу десять військовослужбовців", "служба нараховує тисячу вісімсот
    // співробітників".
    const bool makes_up = word.starts_with("станов") || word.starts_with("склад") || word.starts_with("склал") ||
                          word.starts_with("нарахову") || word.starts_with("налічу");
    if (!makes_up && counts_people(after)) return std::nullopt;
    return Case::accusative;
}

// A verbal noun in the locative, which the table's endings leave out ("останні" is an adjective):
// the lexicon tells it, and its nominative answers ("при проходженні" as "проходження").
// `at` is the word's place among `words`.
std::optional<Case> verbal_noun_locative_case(std::string_view word, const WordsAround& words, std::size_t at,
                                              ContextReading reading) {
    // A quantity after one may be the subject of a verb before it: "звернулися за допомогою у
    // працевлаштуванні дев'яносто три тисячі мешканців".
    if (reading != ContextReading::number && reading != ContextReading::range) return std::nullopt;
    if (!word.ends_with("нні") && !word.ends_with("тті")) return std::nullopt;
    for (const WordAnalysis& form : words.before_analyses(at)) {
        if (form.part_of_speech != PartOfSpeech::noun || form.grammatical_case != Case::locative) continue;
        if (form.lemma.ends_with("ння") || form.lemma.ends_with("ття")) return governed_case(form.lemma, reading);
    }
    return std::nullopt;
}

// A noun in the locative or dative singular, as the word after a preposition of place shows it:
// "з'їзді", "пункті", "частині".
bool locative_singular(std::string_view word) {
    return word.size() >= 8 && (word.ends_with("і") || word.ends_with("ї"));
}

// A noun in the locative plural: "кварталах", "класах".
bool locative_plural(std::string_view word) {
    return word.size() >= 10 && (word.ends_with("ах") || word.ends_with("ях"));
}

// The noun after a value, past the second end of a span the value opens: "кварталах" of
// "-III кварталах".
std::string noun_after(std::string_view after) {
    std::size_t at = 0;
    while (at < after.size() && is_pattern_space(after[at])) ++at;
    const std::size_t dash_start = at;
    if (after.substr(at).starts_with("-")) {
        ++at;
    } else if (after.substr(at).starts_with("–") || after.substr(at).starts_with("—")) {
        at += std::string_view("–").size();
    }
    if (at == dash_start) return first_word_lowercase(after);
    while (at < after.size() && is_pattern_space(after[at])) ++at;
    const std::size_t value = at;
    while (at < after.size() &&
           (is_ascii_digit(after[at]) || std::string_view("IVXLCDM").find(after[at]) != std::string_view::npos)) {
        ++at;
    }
    if (at == value || at == after.size() || !is_pattern_space(after[at])) return {};
    return first_word_lowercase(after.substr(at));
}

bool joins_values(std::string_view word) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.joins; });
}

// Every form of the number words, as the readings spell them: a value before a joining word
// that an earlier reading has read already ("між п'ятьма та 10").
const Lazy<std::unordered_set<std::string_view>> CARDINAL_WORDS{[] {
    const auto words = cardinal_vocabulary();
    return std::unordered_set<std::string_view>(words.begin(), words.end());
}};

std::size_t value_before_noun(std::string_view text, std::size_t noun_start, std::size_t noun_end);

bool is_ascii_digit_or_mark(char c) { return is_ascii_digit(c) || c == ',' || c == '.'; }

// The words that stand after a number as a part of its value, as written or as an earlier reading
// spelled them: a unit ("км", "кілометрів"), a scale ("млн", "тис"), a percent ("відсотків"). A
// list of such values shares the case of its first whatever governs it ("до 5 км і 7 км").
const Lazy<std::unordered_set<std::string_view>> VALUE_WORDS{[] {
    std::unordered_set<std::string_view> words{"тис", "млн", "млрд", "трлн"};
    for (const auto& [key, row] : *UNIT_MAP) {
        for (const std::string_view form : {key, row->one, row->few, row->many, row->decimal}) {
            if (form.find(' ') == std::string_view::npos) words.insert(form);
        }
    }
    return words;
}};

// Where the value ends whose unit, scale or percent word ends at `end` ("5 км", "п'яти
// відсотків", "2 млн"), its period included ("тис."), or nothing.
std::optional<std::size_t> before_value_word(std::string_view text, std::size_t end) {
    const std::size_t word_end = end > 0 && text[end - 1] == '.' ? end - 1 : end;
    const std::size_t word = word_start(text, word_end);
    if (word == word_end) return std::nullopt;
    const std::string_view written = text.substr(word, word_end - word);
    if (!written.starts_with("відсот") && !VALUE_WORDS->contains(written)) return std::nullopt;
    const std::size_t value_end = skip_spaces_back(text, word);
    if (value_end == word) return std::nullopt;
    return value_end;
}

// Where the value that ends at `end` starts: digits with a decimal mark and perhaps a percent
// sign, a unit or a scale ("5", "2,5 %", "5 км", "2 млн"), or number words ("п'ятьма", "п'яти
// відсотків"), perhaps with another noun ("5 учнів") where `with_noun`; `end` itself where none
// ends there.
std::size_t value_start(std::string_view text, std::size_t end, bool with_noun) {
    std::size_t at = end;
    if (at > 0 && text[at - 1] == '%') {
        at = skip_spaces_back(text, at - 1);
    } else if (const auto value_end = before_value_word(text, end)) {
        at = *value_end;
        with_noun = false;
    }
    std::size_t start = at;
    while (start > 0 && is_ascii_digit_or_mark(text[start - 1])) --start;
    if (start < at && is_ascii_digit(text[start])) {
        return start == 0 || is_pattern_space(text[start - 1]) ? start : end;
    }
    start = end;
    for (std::size_t word_end = at;;) {
        const std::size_t word = word_start(text, word_end);
        if (word == word_end || !CARDINAL_WORDS->contains(text.substr(word, word_end - word))) {
            if (start == end && with_noun && word < word_end) return value_before_noun(text, word, word_end);
            break;
        }
        start = word;
        word_end = skip_spaces_back(text, word);
        if (word_end == word) break;
    }
    return start;
}

// Where the value before the noun at [`noun_start`, `noun_end`) starts, or `noun_end` where no
// value stands before it or the word is no noun.
std::size_t value_before_noun(std::string_view text, std::size_t noun_start, std::size_t noun_end) {
    const std::size_t value_end = skip_spaces_back(text, noun_start);
    if (value_end == noun_start) return noun_end;
    const std::size_t value = value_start(text, value_end, false);
    if (value == value_end) return noun_end;
    const auto forms = analyses(text.substr(noun_start, noun_end - noun_start));
    const bool noun = std::ranges::any_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun;
    });
    return noun ? value : noun_end;
}

bool is_aside(std::string_view words) {
    const auto* rows = rows_of(words);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.aside; });
}

// The text before an aside set off by commas that ends `before` ("Купіть, будь ласка, " ->
// "Купіть"), or nothing.
std::optional<std::string_view> before_aside(std::string_view before) {
    const std::size_t close = skip_spaces_back(before, before.size());
    if (close < 2 || before[close - 1] != ',') return std::nullopt;
    constexpr std::size_t kLongestAside = 32;  // bytes, the commas included: "як мінімум"
    const std::size_t open = before.rfind(',', close - 2);
    if (open == std::string_view::npos || close - open > kLongestAside) return std::nullopt;
    const std::string_view aside = trim_white_space_end(trim_white_space_start(before.substr(open + 1, close - 2 - open)));
    if (aside.empty() || !is_aside(lowercase_text(aside))) return std::nullopt;
    return before.substr(0, open);
}

// The text that ends with the verb whose object the value after `before` may be, past the asides
// between them ("Купи, будь ласка, " -> "Купи"), or nothing: any verb form, or with `imperative`
// an imperative or an infinitive only, which the lexicon knows as a verb only or which opens its
// sentence ("Купи", also heaps, but "рівень води"). `whole` says that `before` starts where the
// text does.
std::optional<std::string_view> through_asides_to_verb(std::string_view before, bool whole, bool imperative) {
    while (const auto earlier = before_aside(before)) before = *earlier;
    const std::size_t end = skip_spaces_back(before, before.size());
    const std::size_t start = word_start(before, end);
    if (start == end) return std::nullopt;
    const std::string_view word = before.substr(start, end - start);
    // The ending first, the lexicon only where it may be one.
    if (imperative && !imperative_or_infinitive_ending(word)) return std::nullopt;
    const std::vector<WordAnalysis> forms = analyses(word);
    if (!has_reading(forms, PartOfSpeech::verb)) return std::nullopt;
    if (imperative) {
        const std::string lowered = lowercase_text(word);
        if (!imperative_or_infinitive(lowered, forms) ||
            !(only_verb_form(forms) || (whole && opens_sentence(before.substr(0, start))))) {
            return std::nullopt;
        }
    }
    return before.substr(0, end);
}

// A member of a list that names an object, not an amount: a noun the lexicon knows, perhaps after
// an adjective ("свіжий хліб"), after white space; it follows the imperative or infinitive that
// governs the list (`verb`, the text that ends with it) or a comma before an earlier member. The
// words before it are looked at first, the lexicon only where one of them may be such.
struct ObjectMember {
    std::size_t start = 0;
    std::optional<std::string_view> verb;
};

std::optional<ObjectMember> object_member(std::string_view before, std::size_t end, bool whole) {
    const auto spaced_word = [before](std::size_t word_end) {
        const std::size_t start = word_start(before, word_end);
        return start == word_end || start == 0 || !is_pattern_space(before[start - 1]) ? word_end : start;
    };
    const auto is = [before](std::size_t start, std::size_t stop, PartOfSpeech part) {
        return has_reading(analyses(before.substr(start, stop - start)), part);
    };
    const auto after_comma = [before](std::size_t start) {
        const std::size_t comma_end = skip_spaces_back(before, start);
        return comma_end > 0 && before[comma_end - 1] == ',';
    };
    const std::size_t noun = spaced_word(end);
    if (noun == end) return std::nullopt;
    if (const auto verb = through_asides_to_verb(before.substr(0, noun), whole, true); verb || after_comma(noun)) {
        if (!is(noun, end, PartOfSpeech::noun)) return std::nullopt;
        return ObjectMember{noun, verb};
    }
    const std::size_t adjective_end = skip_spaces_back(before, noun);
    const std::size_t adjective = spaced_word(adjective_end);
    if (adjective == adjective_end) return std::nullopt;
    const auto verb = through_asides_to_verb(before.substr(0, adjective), whole, true);
    if ((!verb && !after_comma(adjective)) || !is(noun, end, PartOfSpeech::noun) ||
        !is(adjective, adjective_end, PartOfSpeech::adjective)) {
        return std::nullopt;
    }
    return ObjectMember{adjective, verb};
}

// A value in brackets right after another ("у 23 (12 %) респондентів", "до 5 (7) учнів") stands
// where the first does: the text before the first value, and the text after the closing bracket,
// or nothing.
struct OutsideBracket {
    std::string_view before;
    std::string_view after;
};

std::optional<OutsideBracket> outside_bracket(std::string_view before, std::string_view after) {
    const std::size_t open = skip_spaces_back(before, before.size());
    if (open == 0 || before[open - 1] != '(') return std::nullopt;
    const std::size_t close = skip_ascii_spaces(after);
    if (close == after.size() || after[close] != ')') return std::nullopt;
    const std::size_t value_end = skip_spaces_back(before, open - 1);
    const std::size_t value = value_start(before, value_end, false);
    if (value == value_end) return std::nullopt;
    return OutsideBracket{before.substr(0, value), after.substr(close + 1)};
}

// The text before the first member of a list that the value closes, the value standing in the
// case of the first, or nothing. The members are joined by commas and a last joining word ("і",
// "й", "та"):
//   values, perhaps with their unit or percent, whatever governs the first ("між 5 і ", "у 1994,
//     1997 і ", "до 5, ", "до 5 км і "); a value with another noun only before a comma ("до п'яти
//     учнів, 10 "), or before the joining word after a verb whose objects the list names
//     ("знищили 2 танки і "): after a preposition "до 44 років і 67 %" may start a new phrase;
//   nouns, perhaps after an adjective, after an imperative or an infinitive whose objects they are
//     ("Купи хліб і ", "купити хліб, 2 батони та ", "Купи, будь ласка, свіжий хліб і "), the text
//     then ending with the verb; a comma before the joining word starts a new clause there ("хліб,
//     і ").
// `whole` says that `before` starts where the text does.
struct ListStart {
    std::string_view before;
    bool past_objects = false;  // nouns that an imperative or an infinitive governs stood between
};

std::optional<ListStart> before_list_members(std::string_view before, bool whole) {
    const std::size_t end = skip_spaces_back(before, before.size());
    if (end == 0 || end == before.size()) return std::nullopt;
    std::size_t member_end = 0;
    bool comma = before[end - 1] == ',';
    bool comma_before_joiner = false;
    if (comma) {
        member_end = skip_spaces_back(before, end - 1);
    } else {
        const std::size_t start = letters_start(before, end);
        if (start == end || !joins_values(before.substr(start, end - start))) return std::nullopt;
        member_end = skip_spaces_back(before, start);
        if (member_end == start) return std::nullopt;
        // "5, та 7": a comma before the joining word.
        if (member_end > 0 && before[member_end - 1] == ',') {
            member_end = skip_spaces_back(before, member_end - 1);
            comma_before_joiner = true;
        }
    }
    enum class Needs : std::uint8_t { nothing, verb, imperative };
    Needs needs = Needs::nothing;
    constexpr int kLongestList = 8;
    for (int members = 0; members < kLongestList; ++members) {
        std::size_t member_start = value_start(before, member_end, comma);
        if (member_start == member_end && !comma) {
            member_start = value_start(before, member_end, true);
            if (member_start != member_end) needs = std::max(needs, Needs::verb);
        }
        if (member_start == member_end) {
            if (members == 0 && comma_before_joiner) return std::nullopt;
            const auto member = object_member(before, member_end, whole);
            if (!member) return std::nullopt;
            if (member->verb) return ListStart{*member->verb, true};
            member_start = member->start;
            needs = Needs::imperative;
        }
        const std::size_t comma_end = skip_spaces_back(before, member_start);
        if (comma_end == 0 || before[comma_end - 1] != ',') {
            const std::string_view earlier = before.substr(0, member_start);
            if (needs == Needs::nothing) return ListStart{earlier};
            const auto verb = through_asides_to_verb(earlier, whole, needs == Needs::imperative);
            if (!verb) return std::nullopt;
            return ListStart{*verb, needs == Needs::imperative};
        }
        member_end = skip_spaces_back(before, comma_end - 1);
        comma = true;
    }
    return std::nullopt;
}

// The text before an ellipsis that ends `before` ("стягнути … "), where words were left out, or
// nothing.
std::optional<std::string_view> before_ellipsis(std::string_view before) {
    const std::size_t end = skip_spaces_back(before, before.size());
    const std::string_view text = before.substr(0, end);
    for (const std::string_view ellipsis : {std::string_view("…"), std::string_view("...")}) {
        if (text.ends_with(ellipsis) && end < before.size()) return text.substr(0, text.size() - ellipsis.size());
    }
    return std::nullopt;
}

// The case a verb before an ellipsis gives the amount after it: words left out between a verb and
// its object do not change its case ("стягнути … одну цілу і п'ятнадцять сотих мільйона").
// `words` are those before the ellipsis.
std::optional<Case> object_across_ellipsis(const WordsAround& words, ContextReading reading) {
    if (words.before_count() == 0 || GOVERNING_TABLE->contains(words.before_word(0))) return std::nullopt;
    if (const auto governed = stem_case(words.before_word(0), reading)) return governed;
    return verb_object_case(words.before_word(0), words.after_text(), reading,
                            [&]() -> const std::vector<WordAnalysis>& { return words.before_analyses(0); },
                            words.imperative_before());
}

}  // namespace

WordsAround::WordsAround(std::string_view before, std::string_view after) : after_(after) {
    // A few words decide; the text between two matches can be long. The second value of a pair or
    // a list takes the case of the first: "між п'ятьма і десятьма".
    // So do the members of a list of a verb's objects ("Купи хліб і 1,5 кг"), a value in brackets
    // after another ("у 23 (12 %) респондентів"), and a value after an aside ("Купіть, будь ласка,
    // 1,5 кг").
    constexpr std::size_t kLookBehindBytes = 96;
    bool whole = true;
    bool words_between = false;
    for (;;) {
        if (before.size() > kLookBehindBytes) {
            before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
            whole = false;
        }
        if (const auto list = before_list_members(before, whole)) {
            before = list->before;
            words_between = words_between || list->past_objects;
        } else if (const auto outside = outside_bracket(before, after_)) {
            before = outside->before;
            after_ = outside->after;
        } else if (const auto past_aside = before_aside(before)) {
            before = *past_aside;
            words_between = true;
        } else {
            break;
        }
    }
    imperative_before_ = words_between && through_asides_to_verb(before, whole, true).has_value();
    // Words left out between a verb and its object: "стягнути … одну цілу".
    if (const auto cut = before_ellipsis(before)) {
        before = *cut;
        across_ellipsis_ = true;
    }
    WordsBefore words = words_before(before);
    before_count_ = words.size;
    for (std::size_t i = 0; i < words.size; ++i) before_[i] = std::move(words.words[i]);
}

const std::vector<WordAnalysis>& WordsAround::before_analyses(std::size_t i) const {
    if (!before_forms_[i]) {
        std::string_view word = before_[i];
        if (word.ends_with(".")) word.remove_suffix(1);
        before_forms_[i] = analyses(word);
    }
    return *before_forms_[i];
}

std::string_view WordsAround::after_word() const {
    if (!after_word_) after_word_ = first_word_lowercase(after_);
    return *after_word_;
}

std::string_view WordsAround::noun_after() const {
    if (!noun_after_) noun_after_ = kelpir::noun_after(after_);
    return *noun_after_;
}

// The case a row of two words of the genitive gives a count or quantity past a noun in the
// genitive, its attribute, between them: "на рівні видиху п'ятдесяти відсотків". `at` is the
// noun's place among `words`.
std::optional<Case> past_genitive_attribute(const WordsAround& words, std::size_t at, ContextReading reading,
                                            std::optional<std::uint64_t> number) {
    if ((reading != ContextReading::number && reading != ContextReading::quantity) || at + 2 >= words.before_count()) {
        return std::nullopt;
    }
    const std::string pair = cat(table_word(words.before_word(at + 2)), " ", table_word(words.before_word(at + 1)));
    if (!GOVERNING_TABLE->contains(pair) || GOVERNING_TABLE->contains(words.before_word(at))) return std::nullopt;
    const auto governed = governed_case(pair, reading, {}, number);
    if (governed != Case::genitive) return std::nullopt;
    const auto& forms = words.before_analyses(at);
    const bool genitive_noun = !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun;
    }) && std::ranges::any_of(forms, [](const WordAnalysis& form) { return form.grammatical_case == Case::genitive; });
    return genitive_noun ? governed : std::nullopt;
}

namespace {

// A personal pronoun that may stand between a verb and its object, with a preposition or
// without: "дасть їй", "дасть для неї", "заплатив за нього".
bool object_pronoun(std::string_view word) {
    static constexpr std::string_view kPronouns[] = {
        "мені", "тобі", "йому", "їй", "нам", "вам", "їм", "собі", "мене", "тебе", "його", "її", "нас", "вас",
        "їх", "себе", "нього", "неї", "них", "ньому", "ній", "нім", "нами", "вами", "ними", "нею", "ним"};
    return std::ranges::find(kPronouns, word) != std::end(kPronouns);
}

// The place among `words` of the verb before a pronoun at `at` (and a preposition before the
// pronoun), or nothing where the pronoun stands after no word.
std::optional<std::size_t> verb_past_pronoun(const WordsAround& words, std::size_t at) {
    if (!object_pronoun(words.before_word(at))) return std::nullopt;
    std::size_t verb = at + 1;
    if (verb < words.before_count() && GOVERNING_TABLE->contains(words.before_word(verb))) ++verb;
    if (verb >= words.before_count() || GOVERNING_TABLE->contains(words.before_word(verb))) return std::nullopt;
    return verb;
}

// The place among `words` of an imperative or an infinitive whose object stands past a noun at
// `at`: a noun after a preposition, of where it goes or when ("Налийте в каструлю 1,5 л",
// "Прийміть після їжі 0,5 таблетки"), or one of whom it is for in the dative ("Дайте дитині 1/4
// таблетки").
std::optional<std::size_t> verb_past_place(const WordsAround& words, std::size_t at) {
    if (at + 1 >= words.before_count()) return std::nullopt;
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    const auto noun_in = [&forms](std::initializer_list<Case> cases) {
        return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::noun;
        }) && std::ranges::any_of(forms, [cases](const WordAnalysis& form) {
            return std::ranges::find(cases, form.grammatical_case) != cases.end();
        });
    };
    std::size_t verb = at + 1;
    const std::string_view preposition = words.before_word(verb);
    static constexpr std::string_view kPrepositions[] = {"в", "у", "на", "до", "після", "для", "з", "із", "зі", "за"};
    if (std::ranges::find(kPrepositions, preposition) != std::end(kPrepositions)) {
        if (!noun_in({Case::genitive, Case::accusative, Case::instrumental, Case::locative})) return std::nullopt;
        ++verb;
    } else if (!noun_in({Case::dative})) {
        return std::nullopt;
    }
    if (verb >= words.before_count()) return std::nullopt;
    const std::string_view word = words.before_word(verb);
    if (!imperative_or_infinitive(word, words.before_analyses(verb))) return std::nullopt;
    return verb;
}

// A noun right before "у", "в" that names a whole the count measures, not a place: "клас у
// тридцять учнів", "навантаження у дві тисячі пацієнтів" (but "у школі у п'яти учнів").
bool measure_noun_before(const WordsAround& words, std::size_t at) {
    if (at >= words.before_count()) return false;
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun && form.grammatical_case != Case::locative;
    });
}

}  // namespace

std::optional<Case> resolve_case(std::string_view before, std::string_view after, ContextReading reading,
                                     std::optional<std::uint64_t> number) {
    return resolve_case(WordsAround(before, after), reading, number);
}

std::optional<Case> resolve_case(const WordsAround& words, ContextReading reading, std::optional<std::uint64_t> number) {
    if (words.across_ellipsis()) return object_across_ellipsis(words, reading);
    std::size_t at = 0;
    while (at < words.before_count() && stands_between(words.before_word(at))) ++at;
    if (at == words.before_count()) return std::nullopt;
    const std::string_view word = table_word(words.before_word(at));
    const std::string_view cue = at + 1 < words.before_count() ? table_word(words.before_word(at + 1)) : std::string_view{};
    // A row of two words before its last word alone: "на глибині", "не менше".
    if (!cue.empty()) {
        const std::string pair = cat(cue, " ", word);
        if (GOVERNING_TABLE->contains(pair)) {
            const std::string_view earlier =
                at + 2 < words.before_count() ? table_word(words.before_word(at + 2)) : std::string_view{};
            return governed_case(pair, reading, earlier, number);
        }
    }
    // "у", "в" before a count of people in the genitive plural say whose: "у п'ятнадцяти учнів",
    // "у двадцяти трьох (дванадцяти відсотків) респондентів".
    if ((reading == ContextReading::number || reading == ContextReading::quantity) && span_role(word) == SpanRole::in &&
        people_genitive_plural(words.after_word()) && !measure_noun_before(words, at + 1)) {
        return Case::genitive;
    }
    // A preposition of place before a noun in the locative: the value takes the noun's case,
    // whether it stands after the noun ("у пункті III") or before it ("на IV з'їзді").
    if (reading == ContextReading::ordinal) {
        const bool place_before = governed_case(word, ContextReading::address) == Case::locative;
        if (place_before && locative_singular(words.after_word())) return Case::locative;
        // A span before a noun in the locative plural: "у II-III кварталах".
        if (place_before && locative_plural(words.noun_after())) return Case::locative;
        if (!GOVERNING_TABLE->contains(word) && locative_singular(word) &&
            governed_case(cue, ContextReading::address) == Case::locative) {
            return Case::locative;
        }
    }
    if (const auto governed = governed_case(word, reading, cue, number)) return governed;
    if (const auto verb = verb_past_pronoun(words, at)) {
        return verb_object_case(words.before_word(*verb), words.after_text(), reading,
                                [&]() -> const std::vector<WordAnalysis>& { return words.before_analyses(*verb); });
    }
    if (GOVERNING_TABLE->contains(word)) return std::nullopt;
    if (const auto verb = verb_past_place(words, at)) {
        // A verb of the table ("покладіть") answers by its row.
        if (GOVERNING_TABLE->contains(words.before_word(*verb))) return governed_case(words.before_word(*verb), reading);
        return verb_object_case(words.before_word(*verb), words.after_text(), reading,
                                [&]() -> const std::vector<WordAnalysis>& { return words.before_analyses(*verb); }, true);
    }
    if (const auto governed = past_genitive_attribute(words, at, reading, number)) return governed;
    if (const auto governed = stem_case(word, reading)) return governed;
    if (const auto governed = verbal_noun_locative_case(word, words, at, reading)) return governed;
    return verb_object_case(word, words.after_text(), reading,
                            [&]() -> const std::vector<WordAnalysis>& { return words.before_analyses(at); },
                            at == 0 && words.imperative_before());
}
bool object_of_verb(const WordsAround& words) {
    std::size_t at = 0;
    while (at < words.before_count() && stands_between(words.before_word(at))) ++at;
    if (at == words.before_count()) return false;
    const std::string_view word = words.before_word(at);
    return !GOVERNING_TABLE->contains(word) && !stem_case(word, ContextReading::quantity) &&
           verb_object_case(word, {}, ContextReading::quantity,
                            [&]() -> const std::vector<WordAnalysis>& { return words.before_analyses(at); },
                            at == 0 && words.imperative_before())
               .has_value();
}

std::string thousand_in_context(std::string words, std::string_view before, std::string_view after) {
    if (!contains_text(words, "тисяча") || resolve_case(before, after, ContextReading::quantity) != Case::accusative) {
        return words;
    }
    return accusative_cardinal(words);
}

bool means_from(std::string_view before, std::string_view after) {
    const auto [start, end] = last_word_span(before);
    if (raises_cue(last_word_lowercase(before.substr(0, start)), Cue::change)) return true;
    // The other end: "до" and a value in digits or in words, which an earlier reading wrote.
    const std::size_t word_start = skip_ascii_spaces(after);
    if (word_start == 0) return false;
    const std::string_view rest = after.substr(word_start);
    const std::string word = first_word_lowercase(rest);
    if (word.empty() || span_role(word) != SpanRole::to) return false;
    const std::size_t value = skip_ascii_spaces(rest, word.size());
    if (value == word.size() || value == rest.size()) return false;
    const std::string_view value_text = rest.substr(value);
    if (is_ascii_digit(value_text.front()) || value_text.starts_with("-") || value_text.starts_with("\u2212")) return true;
    return CARDINAL_WORDS->contains(first_word_lowercase(value_text));
}

bool joins_list_members(std::string_view between) {
    // Piece by piece, as far as the second word: the text between two values read far apart can
    // be long. A piece of more than 32 bytes is no joining word ("і", "й", "та") with its comma.
    constexpr std::size_t kLongestPiece = 32;
    bool comma = false;
    std::string_view word;
    for (std::size_t start = 0; start <= between.size();) {
        const std::size_t space = between.substr(start, kLongestPiece + 1).find(' ');
        if (space == std::string_view::npos && between.size() - start > kLongestPiece) return false;
        std::string_view piece = between.substr(start, space);
        start += piece.size() + 1;
        if (piece.starts_with(",")) {
            if (comma || !word.empty()) return false;
            comma = true;
            piece.remove_prefix(1);
        }
        if (piece.empty()) continue;
        if (!word.empty()) return false;
        word = piece;
    }
    return word.empty() ? comma : joins_values(word);
}

bool governing_word_before_number(std::string_view text, ContextReading reading, bool by_ending_only) {
    for (std::size_t i = find_ascii_digit(text, 1); i != std::string_view::npos; i = find_ascii_digit(text, i + 1)) {
        // A minus sign glued to the number: "до -25", "до −25".
        std::size_t number = i;
        if (text[number - 1] == '-') {
            --number;
        } else if (text.substr(0, number).ends_with("\u2212")) {
            number -= std::string_view("\u2212").size();
        }
        if (number == 0 || !is_pattern_space(text[number - 1])) continue;
        std::size_t end = skip_spaces_back(text, number);
        std::size_t start = letters_start(text, end);
        if (start == end) continue;
        // A word joined by a hyphen: "з-поміж 5".
        if (start > 1 && text[start - 1] == '-') start = word_start(text, end);
        std::string word = lowercase_text(text.substr(start, end - start));
        if (stands_between(word)) {
            end = skip_spaces_back(text, start);
            if (end == start) continue;
            start = letters_start(text, end);
            if (start == end) continue;
            word = lowercase_text(text.substr(start, end - start));
        }
        if (governs_for(word, reading, by_ending_only)) return true;
        // The last word of a row of two: "у межах 5".
        if (by_ending_only || !PHRASE_ENDS->contains(word)) continue;
        end = skip_spaces_back(text, start);
        const std::size_t first = letters_start(text, end);
        if (first == end || end == start) continue;
        if (governs_for(cat(lowercase_text(text.substr(first, end - first)), " ", word), reading, false)) return true;
    }
    return false;
}

bool noun_before(std::string_view before) {
    std::size_t end = skip_spaces_back(before, before.size());
    std::size_t start = letters_start(before, end);
    if (start == end) return false;  // the start of the text, a sentence's stop, a comma, a dash
    std::string word = lowercase_text(before.substr(start, end - start));
    if (stands_between(word)) {
        end = skip_spaces_back(before, start);
        start = letters_start(before, end);
        if (start == end) return false;
        word = lowercase_text(before.substr(start, end - start));
    }
    if (const auto* rows = rows_of(word)) {
        for (const GoverningRow& row : *rows) {
            if (row.governed || row.nominative) return false;  // a preposition, a conjunction
        }
    }
    // A verb in the past or the infinitive, a reflexive verb: "настало XX століття".
    for (const std::string_view ending : {"ло", "ла", "ли", "ть", "ся", "ти"}) {
        if (word.ends_with(ending)) return false;
    }
    // A capital after a stop is the first word of a sentence; any word of a few letters.
    return word.size() > 4;
}

Case time_ordinal_case(std::string_view before, std::string_view after) {
    if (const auto governed = resolve_case(before, after, ContextReading::ordinal)) return *governed;
    // A few words decide; the text before a match can be long.
    constexpr std::size_t kWindow = 96;
    if (before.size() > kWindow) before.remove_prefix(next_char_boundary(before, before.size() - kWindow));
    return noun_before(before) ? Case::genitive : Case::nominative;
}

std::string_view year_noun(Case c, bool plural) {
    switch (c) {
        case Case::genitive: return plural ? "років" : "року";
        case Case::dative: return plural ? "рокам" : "року";
        case Case::instrumental: return plural ? "роками" : "роком";
        case Case::locative: return plural ? "роках" : "році";
        default: return plural ? "роки" : "рік";
    }
}

std::string governing_words_pattern(ContextReading reading, std::optional<Case> only) {
    return words_pattern(false, reading, only);
}

std::string verb_stems_pattern(ContextReading reading) {
    std::vector<std::string> forms;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (!word.ends_with("-")) continue;
        const bool wanted = std::ranges::any_of(rows, [reading](const GoverningRow& row) {
            return row.governed && (row.readings & bit(reading)) != 0;
        });
        if (!wanted) continue;
        const std::string_view stem = word.substr(0, word.size() - 1);
        forms.emplace_back(stem);
        forms.push_back(capitalize_first(stem));
    }
    std::vector<std::string_view> views(forms.begin(), forms.end());
    return build_alternation(std::move(views));
}

std::string governing_phrases_pattern(ContextReading reading, std::optional<Case> only) {
    return words_pattern(false, reading, only, true);
}

std::string between_words_pattern() { return words_pattern(true, std::nullopt, std::nullopt); }

std::vector<std::string_view> governing_words(ContextReading reading) {
    std::vector<std::string_view> words;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (word.starts_with("-") || word.ends_with("-")) continue;
        if (std::ranges::any_of(rows, [reading](const GoverningRow& row) {
                return row.governed && (row.readings & bit(reading)) != 0;
            })) {
            words.push_back(word);
        }
    }
    return words;
}

namespace {

std::vector<std::string> governing_word_forms(ContextReading reading, std::optional<Case> only) {
    std::vector<std::string> forms;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (word.starts_with("-") || word.ends_with("-")) continue;
        if (std::ranges::any_of(rows, [&](const GoverningRow& row) {
                return row.governed && (row.readings & bit(reading)) != 0 && (!only || row.governed == *only);
            })) {
            // The word, or the last word of a row of two (rfind gives npos, and npos + 1 is 0).
            const std::string_view last = word.substr(word.rfind(' ') + 1);
            if (std::ranges::find(forms, last) != forms.end()) continue;
            forms.emplace_back(last);
            if (last == word) forms.push_back(capitalize_first(word));
        }
    }
    return forms;
}

// The pieces of every reading and case: the words, then the views of them.
struct WordPieces {
    std::vector<std::string> words;
    std::vector<std::string_view> views;
};

constexpr std::size_t kCaseSlots = static_cast<std::size_t>(Case::locative) + 2;  // any case, then each

std::size_t pieces_slot(ContextReading reading, std::optional<Case> only) {
    return static_cast<std::size_t>(reading) * kCaseSlots + (only ? static_cast<std::size_t>(*only) + 1 : 0);
}

const Lazy<std::vector<WordPieces>> WORD_PIECES{[] {
    std::vector<WordPieces> all(kReadings * kCaseSlots);
    for (std::size_t r = 0; r < kReadings; ++r) {
        for (std::size_t c = 0; c < kCaseSlots; ++c) {
            std::optional<Case> only;
            if (c > 0) only = static_cast<Case>(c - 1);
            WordPieces& pieces = all[r * kCaseSlots + c];
            pieces.words = governing_word_forms(static_cast<ContextReading>(r), only);
            pieces.views.assign(pieces.words.begin(), pieces.words.end());
        }
    }
    return all;
}};

}  // namespace

std::span<const std::string_view> governing_word_pieces(ContextReading reading, std::optional<Case> only) {
    return (*WORD_PIECES)[pieces_slot(reading, only)].views;
}

bool instrumental_ordinal_ending(std::string_view before) {
    std::size_t end = skip_spaces_back(before, before.size());
    std::size_t start = letters_start(before, end);
    std::string word = lowercase_text(before.substr(start, end - start));
    if (word == "і" || word == "й" || word == "та" || word == "або" || word == "чи") {
        // Back over the conjunction and the ordinal it joins: "між 1900-м і ".
        end = skip_spaces_back(before, start);
        if (!before.substr(0, end).ends_with("м")) return false;
        end -= std::string_view("м").size();
        const char32_t dash = decode_utf8_before(before, end);
        if (!is_dash(dash)) return false;
        end -= dash < 0x80 ? 1 : 3;
        const std::size_t digits_end = end;
        while (end > 0 && before[end - 1] >= '0' && before[end - 1] <= '9') --end;
        if (end == digits_end || (end > 0 && !is_pattern_space(before[end - 1]))) return false;
        end = skip_spaces_back(before, end);
        start = letters_start(before, end);
        word = lowercase_text(before.substr(start, end - start));
    }
    return governed_case(word, ContextReading::suffix) == Case::instrumental;
}

}  // namespace kelpir
