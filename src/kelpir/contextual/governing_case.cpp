// The table of governing words, indexed by word once per process.

#include "kelpir/contextual/governing_case.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// One row of the governing-words table. A row whose governed case is empty is a cue word, and its
// readings field then holds cue bits rather than reading bits; cue lists the bits the word before
// must raise for the row to apply.
struct GoverningRow {
    std::optional<Governed> governed;  // nothing for a cue word
    std::uint8_t readings = 0;         // one bit per ContextReading, or per cue for a cue word
    std::uint8_t cue = 0;              // the cue bits that must hold, none for most rows
};

// Cue bits share the byte with reading bits in GoverningRow::readings, and comparison is the only
// cue, as bit 1.
enum Cue : std::uint8_t { kComparison = 1 };

// A reading whose code is 8 or more would shift out of the byte and give 0, so the table could not
// name it.
constexpr std::uint8_t bit(ContextReading reading) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(reading)); }

// Any unknown name in the embedded table throws BrokenInvariant while the table is being built,
// rather than leaving the row out.
[[noreturn]] void broken_row(std::string_view what, std::string_view value) {
    throw BrokenInvariant(cat("governing_words: unknown ", what, " \"", value, "\""));
}

std::optional<Governed> parse_case(std::string_view field) {
    if (field == "gen") return Governed::genitive;
    if (field == "dat") return Governed::dative;
    if (field == "acc") return Governed::accusative;
    if (field == "instr") return Governed::instrumental;
    if (field == "loc") return Governed::locative;
    // The word "cue" in the case column marks a cue word, so an empty result is expected here and
    // is not an error.
    if (field == "cue") return std::nullopt;
    broken_row("case", field);
}

std::uint8_t parse_cue(std::string_view field) {
    if (field.empty()) return 0;
    if (field == "comparison") return kComparison;
    broken_row("cue", field);
}

// Parses a comma-separated list, so "number,range" gives bit(number)|bit(range) and an empty field
// gives 0. For a cue word each item is a cue name instead. An empty item between commas is 0 for a
// cue word, but throws as an unknown reading for any other word.
std::uint8_t parse_readings(std::string_view field, bool cue_word) {
    std::uint8_t bits = 0;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view name = field.substr(0, comma);
        // The npos check is needed because npos + 1 wraps to 0, and substr(0) would hand back the
        // whole list again without end.
        field = comma == std::string_view::npos ? std::string_view{} : field.substr(comma + 1);
        if (cue_word) {
            bits |= parse_cue(name);
            continue;
        }
        constexpr std::pair<std::string_view, ContextReading> kNames[] = {
            {"number", ContextReading::number}, {"ordinal", ContextReading::ordinal},
            {"clock", ContextReading::clock},   {"range", ContextReading::range},
            {"money", ContextReading::money},   {"address", ContextReading::address},
            {"section", ContextReading::section}};
        // There is no early break, so this flag, not the loop's exit, records whether the name was
        // found.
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

using GoverningTable = std::unordered_map<std::string_view, std::vector<GoverningRow>>;

GoverningTable build_governing_table() {
    GoverningTable table;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("governing_words"), "word\tcase\treadings\tcue\tnote")) {
        const auto governed = parse_case(row[1]);
        // A word may have several rows, and they stay in file order. governed_case takes the first
        // row that matches, so the order of rows in the table decides between them.
        table[row[0]].push_back(GoverningRow{governed, parse_readings(row[2], !governed), parse_cue(row[3])});
    }
    return table;
}

constinit const Lazy<GoverningTable> GOVERNING_TABLE{build_governing_table};

// The cue bits that `word` raises for the word after it.
std::uint8_t cues_of(std::string_view word) {
    // An empty word_before, as for the first word, raises no cues and skips the lookup.
    if (word.empty()) return 0;
    const auto found = GOVERNING_TABLE->find(word);
    if (found == GOVERNING_TABLE->end()) return 0;
    std::uint8_t cues = 0;
    for (const GoverningRow& row : found->second) {
        // Only cue-word rows add bits here, and the result is the union of their readings.
        if (!row.governed) cues |= row.readings;
    }
    return cues;
}

}  // namespace

// Goes through the word's rows in order and returns the first row that governs a case, lists this
// reading, and has every required cue raised by word_before. cues_of runs at most once per call,
// and only when some row needs it.
std::optional<Governed> governed_case(std::string_view word, ContextReading reading, std::string_view word_before) {
    const auto found = GOVERNING_TABLE->find(word);
    if (found == GOVERNING_TABLE->end()) return std::nullopt;
    std::optional<std::uint8_t> cues;
    for (const GoverningRow& row : found->second) {
        if (!row.governed || (row.readings & bit(reading)) == 0) continue;
        if (row.cue != 0) {
            if (!cues) cues = cues_of(word_before);
            // Every required cue bit must be present, not just any one of them.
            if ((*cues & row.cue) != row.cue) continue;
        }
        return row.governed;
    }
    return std::nullopt;
}

}  // namespace kelpir
