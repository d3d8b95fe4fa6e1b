// The table of governing words (data/governing_words.tsv), indexed by word once per process, and
// what it says of one word: the case the word governs for a reading, its role in a span, its cues,
// and the patterns of its words.

#include "kelpir/grammar/governing_rows.h"

#include <algorithm>
#include <span>
#include <string>

#include "kelpir/embedded_tables.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir::governing {
namespace {

// Throws BrokenInvariant naming the unknown field kind and value, so a bad row in the table stops
// loading. Being noreturn lets the parsers below end on this call without a return.
[[noreturn]] void broken_row(std::string_view what, std::string_view value) {
    throw BrokenInvariant(cat("governing_words: unknown ", what, " \"", value, "\""));
}

// Only the five governed cases give a value. The seven other kinds give nothing and are told apart
// later by their own flags, "nom" by `nominative`. Any other text throws.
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

// An empty cue field gives 0, which is why most rows need no cue. Each name gives exactly one
// CueBit.
std::uint8_t parse_cue(std::string_view field) {
    if (field.empty()) return 0;
    if (field == "comparison") return kComparison;
    if (field == "one") return kEndsInOne;
    if (field == "source") return kSource;
    if (field == "apart") return kApart;
    if (field == "whole") return kWhole;
    if (field == "change") return kChange;
    if (field == "when") return kWhen;
    if (field == "measure") return kMeasure;
    broken_row("cue", field);
}

// Reads a comma-separated list into bits. For a cue word the names are cue names, so `readings`
// then holds CueBit values, not reading bits. Example: "number,date" gives bit(number) |
// bit(date). An empty field gives 0, and a trailing comma adds nothing. For readings an empty name
// between two commas throws, while for cues it adds 0.
std::uint32_t parse_readings(std::string_view field, bool cue_word) {
    std::uint32_t bits = 0;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view name = field.substr(0, comma);
        // With no comma left, the rest becomes empty and the loop ends after this name.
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
        // A name that matches no reading throws rather than being dropped.
        if (!known) broken_row("reading", name);
    }
    return bits;
}

// A span row keeps its role in the readings column, and an unknown role throws.
SpanRole parse_span_role(std::string_view field) {
    constexpr std::pair<std::string_view, SpanRole> kRoles[] = {
        {"from", SpanRole::from}, {"since", SpanRole::since}, {"to", SpanRole::to},   {"until", SpanRole::until},
        {"about", SpanRole::about}, {"on", SpanRole::on},     {"in", SpanRole::in}};
    for (const auto& [name, role] : kRoles) {
        if (field == name) return role;
    }
    broken_row("span role", field);
}

// Uses columns 0 to 3 (word, case, readings, cue), not the note. Rows of one word are appended in
// file order. That order matters: governed_case takes the first row that applies.
GoverningTable build_governing_table() {
    GoverningTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("governing_words"), "word\tcase\treadings\tcue\tnote")) {
        const auto governed = parse_case(row[1]);
        const bool between = row[1] == "between";
        const bool cue_word = row[1] == "cue";
        const bool nominative = row[1] == "nom";
        // Join, aside and span rows carry only their own flag. They skip the readings and cue
        // parsing, so their readings and cue stay 0.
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
            // For a span row the readings column holds the role name, such as "from" or "until".
            span_row.span = parse_span_role(row[2]);
            table[row[0]].push_back(span_row);
            continue;
        }
        // A "between" row's readings column is not read, so its readings are 0 and it matches no
        // reading.
        const std::uint32_t readings = between ? std::uint32_t{0} : parse_readings(row[2], cue_word);
        // Aggregate order: governed, between, readings, cue, cue_word, nominative. The remaining
        // flags keep their defaults.
        GoverningRow governing_row{governed, between, readings, parse_cue(row[3]), cue_word, nominative};
        governing_row.none = row[1] == "none";
        table[row[0]].push_back(governing_row);
    }
    return table;
}

}  // namespace

constinit const Lazy<GoverningTable> GOVERNING_TABLE{build_governing_table};

// Collects the text after the last space of each many-word key: "у межах" gives "межах". Single
// words add nothing.
constinit const Lazy<std::unordered_set<std::string_view>> PHRASE_ENDS{[] {
    std::unordered_set<std::string_view> ends;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (const std::size_t space = word.rfind(' '); space != std::string_view::npos) ends.insert(word.substr(space + 1));
    }
    return ends;
}};

// Keys ending in "-" and longer than the hyphen alone become stems without the hyphen: "зрос-"
// gives "зрос". The pointers refer to the vectors inside the const table, which is not changed
// after it is built.
constinit const Lazy<std::vector<std::pair<std::string_view, const std::vector<GoverningRow>*>>> STEM_ROWS{[] {
    std::vector<std::pair<std::string_view, const std::vector<GoverningRow>*>> stems;
    for (const auto& [word, rows] : *GOVERNING_TABLE) {
        if (word.size() > 1 && word.ends_with("-")) stems.emplace_back(word.substr(0, word.size() - 1), &rows);
    }
    return stems;
}};

namespace {

// The longest ending a row is written for ("-нням"), in bytes.
constexpr std::size_t kLongestEnding = 8;
// Counted in bytes, as kLongestEnding is, where a Cyrillic letter takes two bytes in UTF-8.
constexpr std::size_t kShortestStem = 6;  // three letters before the ending

}  // namespace

// Exact, case-sensitive lookup of the key as written in the table. Returns nullptr when the word
// has no row.
const std::vector<GoverningRow>* rows_of(std::string_view word) {
    const GoverningTable& table = *GOVERNING_TABLE;
    const auto found = table.find(word);
    return found == table.end() ? nullptr : &found->second;
}

// Tries endings of 4, 6 and then 8 bytes, shortest first, so a shorter ending's row wins. The word
// must keep at least 6 bytes before the ending. Example: "сягнувши" is 16 bytes; "-ши" is tried
// first, then "-вши" is found. A word under 10 bytes gets nullptr at once.
const std::vector<GoverningRow>* ending_rows(std::string_view word) {
    const GoverningTable& table = *GOVERNING_TABLE;
    for (std::size_t length = 4; length <= kLongestEnding && length + kShortestStem <= word.size(); length += 2) {
        const std::string key = cat("-", word.substr(word.size() - length));
        if (const auto found = table.find(key); found != table.end()) return &found->second;
    }
    return nullptr;
}

namespace {

// ORs the bits of the cue-word rows only. Cue bits fit in 8 bits, so truncating readings keeps
// them all.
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
        // Stems whose rows raise no cue are dropped, so cues_of scans only stems that can add a
        // bit.
        if (const std::uint8_t cues = row_cues(*rows); cues != 0) stems.emplace_back(stem, cues);
    }
    return stems;
}};

}  // namespace

// An empty word, such as no word before the number, raises nothing. A word with rows of its own is
// judged only by them, even when none is a cue row; its stems are not consulted. Otherwise the
// bits of every stem the word starts with are ORed together.
std::uint8_t cues_of(std::string_view word) {
    if (word.empty()) return 0;
    if (const auto* rows = rows_of(word)) return row_cues(*rows);
    std::uint8_t cues = 0;
    for (const auto& [stem, stem_cues] : *STEM_CUES) {
        if (word.starts_with(stem)) cues |= stem_cues;
    }
    return cues;
}

// True when any of the word's own rows is a "join" row. Ending rows are not looked at.
bool joins_values(std::string_view word) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.joins; });
}

}  // namespace kelpir::governing

namespace kelpir {

using namespace governing;

// Takes the word's own rows, or else its ending's rows. The first row in file order whose reading
// bit is set and whose cue holds decides the result. Example: a row with cue kChange, after
// "зросла" (stem "зрос-" raises kChange), gives that row's case.
std::optional<Case> governed_case(std::string_view word, ContextReading reading, std::string_view word_before,
                                      std::optional<std::uint64_t> number) {
    const auto* rows = rows_of(word);
    if (rows == nullptr) rows = ending_rows(word);
    if (rows == nullptr) return std::nullopt;
    std::optional<std::uint8_t> cues;
    for (const GoverningRow& row : *rows) {
        // A row "none" with a cue stops the rows after it where the cue holds: "температура
        // кипіння" names a measure, whose value follows.
        const bool stops = row.none && row.cue != 0;
        // Skips rows with no case, which includes cue-word rows, unless the row is a stopping
        // "none" row. Also skips rows without this reading.
        if ((!row.governed && !stops) || (row.readings & bit(reading)) == 0) continue;
        if (row.cue != 0) {
            // The cues are worked out once, at the first row that needs them. The word before is
            // then not looked up again for each row.
            if (!cues) {
                cues = cues_of(word_before);
                // kEndsInOne comes from the number, not from a word: it is set when the number
                // takes the "one" plural form.
                if (number && plural_form(*number) == PluralForm::one) *cues |= kEndsInOne;
            }
            // Every bit of the row's cue must be present.
            if ((*cues & row.cue) != row.cue) continue;
        }
        if (stops) return std::nullopt;
        return row.governed;
    }
    return std::nullopt;
}

// Indexes kBits by the Cue value, so Cue's first four values must be apart, whole, change and
// when, in that order.
bool raises_cue(std::string_view word, Cue cue) {
    constexpr std::uint8_t kBits[] = {kApart, kWhole, kChange, kWhen};
    const std::uint8_t bit_of_cue = kBits[static_cast<std::size_t>(cue)];
    return (cues_of(word) & bit_of_cue) != 0;
}

// "номером" when the resolver gives the instrumental for a sign reading after `before`, otherwise
// "номер".
std::string_view numero_noun(std::string_view before) {
    return resolve_case(before, {}, ContextReading::sign) == Case::instrumental ? "номером" : "номер";
}

// True when one of the word's own "nom" rows lists this reading. Ending rows are not consulted.
bool keeps_nominative(std::string_view word, ContextReading reading) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [reading](const GoverningRow& row) {
        return row.nominative && (row.readings & bit(reading)) != 0;
    });
}

// The role of the first span row among the word's rows, or none.
SpanRole span_role(std::string_view word) {
    const auto* rows = rows_of(word);
    if (rows == nullptr) return SpanRole::none;
    for (const GoverningRow& row : *rows) {
        if (row.span != SpanRole::none) return row.span;
    }
    return SpanRole::none;
}

// Each word with a span row of a wanted role is listed twice, as written and capitalized. The
// order follows the hash map, so it is unspecified.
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
        // With lower_case_only, forms that lowercasing would change are dropped, such as the
        // capitalized copies. The views point into `forms`, which outlives the build_alternation
        // call.
        if (!lower_case_only || lowercase_text(form) == form) views.emplace_back(form);
    }
    return build_alternation(std::move(views));
}

bool stands_between(std::string_view word) {
    const auto* rows = rows_of(word);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.between; });
}

// An empty `c` accepts any governed case. Only the word's own rows count.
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
            // Between rows are chosen regardless of reading. Otherwise a row needs a case, the
            // reading's bit and, if given, the case `only`. With no reading, nothing is chosen.
            if (between) return row.between;
            return row.governed && reading && (row.readings & bit(*reading)) != 0 && (!only || row.governed == *only);
        });
        // Ending keys ("-нням") and stem keys ("зрос-") are left out; they match parts of words,
        // not whole ones.
        if (!wanted || word.starts_with("-") || word.ends_with("-")) continue;
        if (phrases_only && word.find(' ') == std::string_view::npos) continue;
        forms.emplace_back(word);
        forms.push_back(capitalize_first(word));
    }
    std::vector<std::string_view> views(forms.begin(), forms.end());
    const std::string alternation = build_alternation(std::move(views));
    std::string out;
    for (std::size_t i = 0; i < alternation.size(); ++i) {
        // The escaped space of a two-word row becomes \s+, so "у межах" also matches across
        // several spaces or a line break. The extra ++i steps over the space after the backslash.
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

std::string governing_words_pattern(ContextReading reading, std::optional<Case> only) {
    return words_pattern(false, reading, only);
}

// Lists the stems without the hyphen, lower case and capitalized. The pattern covers the stem
// only, with nothing after it.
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

// Whole words and two-word rows, as written and each once. Endings, stems and capitalized forms
// are left out.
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

// A two-word row gives only its last word, uncapitalized. A single word also gives its capitalized
// form. A form already listed is skipped, and so is its capitalized copy.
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
    // Holds the strings; `views` below points into them, so `words` must not change after the
    // views are taken.
    std::vector<std::string> words;
    std::vector<std::string_view> views;
};

// Slot 0 of each reading means any case, and slot c + 1 means case c. This relies on the Case
// values running from 0 to locative.
constexpr std::size_t kCaseSlots = static_cast<std::size_t>(Case::locative) + 2;  // any case, then each

// Reading r with no case maps to r * kCaseSlots; with case c it maps to r * kCaseSlots + c + 1.
std::size_t pieces_slot(ContextReading reading, std::optional<Case> only) {
    return static_cast<std::size_t>(reading) * kCaseSlots + (only ? static_cast<std::size_t>(*only) + 1 : 0);
}

// Builds the forms for every pair of reading and case slot at once. The spans handed out then stay
// valid as long as this table does.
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

// Returns the views of the slot prepared for this reading and case, without building anything per
// call.
std::span<const std::string_view> governing_word_pieces(ContextReading reading, std::optional<Case> only) {
    return (*WORD_PIECES)[pieces_slot(reading, only)].views;
}

}  // namespace kelpir
