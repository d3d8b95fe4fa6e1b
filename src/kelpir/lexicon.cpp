// Table parsing, record building and the indexes over the lexicon tables.
#include "kelpir/lexicon.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "kelpir/embedded_tables.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// A wrong table text can only come from a broken build, never from a caller.
[[noreturn]] void table_failure(std::string message) { throw BrokenInvariant(std::move(message)); }

// Every tab starts a new field, so "a\t" gives two fields, the second empty, and an empty line
// gives one empty field; the column check of parse_lexicon_table counts these.
std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// One leading plus is allowed, so "+2" and "2" both give 2; an empty field, a lone "+", trailing
// bytes or a value past 32 bits stop the table build.
std::uint32_t parse_minor_digits(std::string_view field) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size()) {
        table_failure("minor_digits must be a number");
    }
    return value;
}

// The header must equal the table's first line byte for byte, tabs included.
std::vector<LexiconRow> load_rows(std::string_view stem, std::string_view header) {
    return parse_lexicon_table(embedded_table(stem), header);
}

std::vector<CurrencyRecord> build_currency_table() {
    std::vector<CurrencyRecord> records;
    for (const LexiconRow& r : load_rows("currencies",
                                         "code\tsymbol\tword_re\tmain_one\tmain_few\tmain_many\t"
                                         "main_fem\tsub_one\tsub_few\tsub_many\tsub_fem\t"
                                         "trailing_symbol\tminor_digits")) {
        // The indexes follow the header's column order; parse_lexicon_table has already checked
        // that every row has all 13 fields.
        records.push_back(CurrencyRecord{r[0], r[1], r[2], r[3], r[4], r[5], lexicon_flag(r[6]),
                                         r[7], r[8], r[9], lexicon_flag(r[10]),
                                         lexicon_flag(r[11]), parse_minor_digits(r[12])});
    }
    return records;
}

std::vector<CryptoRecord> build_crypto_table() {
    std::vector<CryptoRecord> records;
    for (const LexiconRow& r : load_rows("crypto", "code\tone\tfew\tmany\tdecimal\tfeminine")) {
        records.push_back(CryptoRecord{r[0], r[1], r[2], r[3], r[4], lexicon_flag(r[5])});
    }
    return records;
}

std::vector<UnitForms> build_unit_table() {
    std::vector<UnitForms> records;
    for (const LexiconRow& r : load_rows("units", "key\tone\tfew\tmany\tdecimal\tgender")) {
        records.push_back(UnitForms{r[0], r[1], r[2], r[3], r[4], lexicon_gender(r[5])});
    }
    return records;
}

std::vector<CountedNoun> build_counted_noun_table() {
    std::vector<CountedNoun> records;
    for (const LexiconRow& r : load_rows("counted_nouns", "key\tone\tfew\tmany\tgender")) {
        records.push_back(CountedNoun{r[0], r[1], r[2], r[3], lexicon_gender(r[4])});
    }
    return records;
}

std::vector<LexiconPair> build_pairs(std::string_view stem, std::string_view header) {
    std::vector<LexiconPair> records;
    // Only the first two columns are read, which is every column of each header passed here.
    for (const LexiconRow& r : load_rows(stem, header)) records.push_back(LexiconPair{r[0], r[1]});
    return records;
}

UnitMap build_unit_map() {
    UnitMap map;
    // The map holds addresses of rows inside UNIT_TABLE's vector, which is built once and never
    // changed, so they stay valid; on a duplicate key emplace keeps the earlier row.
    for (const UnitForms& row : *UNIT_TABLE) map.emplace(row.key, &row);
    return map;
}

CountedNounMap build_counted_noun_map() {
    CountedNounMap map;
    for (const CountedNoun& row : *COUNTED_NOUN_TABLE) map.emplace(row.key, &row);
    return map;
}

NounCaseMap build_noun_case_map() {
    NounCaseMap map;
    for (const LexiconPair& row : *NOUN_CASE_TABLE) {
        // The table holds only the instrumental and the locative plural.
        map.emplace(row.first, row.second == "instr" ? CaseTag::instr : CaseTag::prep);
    }
    return map;
}

LatinWordMap build_latin_word_map() {
    LatinWordMap map;
    // emplace keeps an existing entry, so the brand reading of a word in both lists wins.
    for (const LexiconPair& row : *LATIN_BRAND_TABLE) map.emplace(row.first, row.second);
    for (const LexiconPair& row : *LATIN_TERM_TABLE) map.emplace(row.first, row.second);
    return map;
}

// data/english_words.tsv is front-coded: each cell is the number of leading bytes it shares with
// the same cell of the row above, then the rest ("7ed" after "abandon" is "abandoned"). Decoded
// once into "word\treading\n" lines, in the table's order, which is the byte order of the words.
std::string decode_front_coded_pairs(std::string_view stem, std::string_view header) {
    const std::vector<std::string_view> lines = read_tsv_lines(embedded_table(stem));
    // The same header check as parse_lexicon_table, but rows are split here by hand because every
    // cell needs decoding.
    if (lines.empty() || lines.front() != header) table_failure(cat("unexpected lexicon header in ", stem));
    // The cell above, rebuilt in place: its first `shared` bytes stay and the rest is replaced.
    const auto decode = [](std::string_view cell, std::string& above) {
        std::size_t shared = 0;
        std::size_t digits = 0;
        while (digits < cell.size() && is_ascii_digit(cell[digits])) shared = shared * 10 + (cell[digits++] - '0');
        // Every cell must start with a count, even "0", and the count cannot exceed the length of
        // the cell above; on the first row nothing is above, so its counts must be 0.
        if (digits == 0 || shared > above.size()) table_failure(cat("bad front-coded cell: ", cell));
        // Above "abandon" with cell "7ed": shared 7, digits 1, so "abandon" is kept whole and "ed"
        // appended, giving "abandoned".
        above.resize(shared);
        above.append(cell.substr(digits));
    };
    std::string text;
    // About 32 bytes per row is reserved to spare most reallocations while appending.
    text.reserve(lines.size() * 32);
    std::string first, second;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Only the first tab splits the row; anything after it, further tabs included, belongs to
        // the second cell.
        const std::size_t tab = lines[i].find('\t');
        if (tab == std::string_view::npos) table_failure(cat("wrong column count in lexicon row: ", lines[i]));
        // Words and readings are coded against separate predecessors, so first and second each
        // carry over from one row to the next.
        decode(lines[i].substr(0, tab), first);
        decode(lines[i].substr(tab + 1), second);
        text.append(first).append(1, '\t').append(second).append(1, '\n');
    }
    return text;
}

// The rows of "first\tsecond\n" lines, views into the text.
std::vector<LexiconPair> split_pairs(std::string_view text) {
    std::vector<LexiconPair> rows;
    std::size_t start = 0;
    // The text comes from decode_front_coded_pairs, so every line holds a tab and ends in a
    // newline; the views point into ENGLISH_WORD_TEXT, which lives as long as the process.
    while (start < text.size()) {
        const std::size_t tab = text.find('\t', start);
        const std::size_t end = text.find('\n', tab);
        rows.push_back(LexiconPair{text.substr(start, tab - start), text.substr(tab + 1, end - tab - 1)});
        start = end + 1;
    }
    return rows;
}

LatinWordMap build_pair_map(const std::vector<LexiconPair>& rows) {
    LatinWordMap map;
    // On a duplicate key emplace keeps the first row.
    for (const LexiconPair& row : rows) map.emplace(row.first, row.second);
    return map;
}

std::optional<std::string_view> find_in(const LatinWordMap& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

TimeZonePhraseMap build_time_zone_phrases() {
    TimeZonePhraseMap map;
    // Lowercasing makes a new string, which is why this map owns its keys; zones that differ only
    // in case keep the first row.
    for (const LexiconPair& row : *TIME_ZONE_TABLE) map.emplace(lowercase_text(row.first), row.second);
    return map;
}

std::string build_unit_alternation() {
    std::vector<std::string_view> keys;
    for (const UnitForms& row : *UNIT_TABLE) keys.push_back(row.key);
    return build_alternation(keys);
}

std::vector<CurrencyAbbreviation> build_currency_abbreviations() {
    std::vector<CurrencyAbbreviation> abbreviations;
    for (const LexiconPair& pair : *ABBREVIATION_TABLE) {
        std::string_view word = pair.first;
        // One trailing full stop is removed, so "грн." is stored as "грн".
        if (word.ends_with(".")) word.remove_suffix(1);
        // The three main forms are checked before the three minor forms, so a form that appears in
        // both groups counts as the main unit.
        const auto unit_of = [&](const CurrencyRecord& row) -> std::optional<bool> {
            for (const bool main : {true, false}) {
                for (const std::string_view form : main ? std::array{row.main_one, row.main_few, row.main_many}
                                                        : std::array{row.sub_one, row.sub_few, row.sub_many}) {
                    if (form == pair.second) return main;
                }
            }
            return std::nullopt;
        };
        for (const CurrencyRecord& row : *CURRENCY_TABLE) {
            // Rows without a word pattern are never paired with an abbreviation.
            if (row.word_re.empty()) continue;
            if (const std::optional<bool> main = unit_of(row)) {
                // "грн." expanding to "гривень" matches a main form and is stored as {"грн", row,
                // true}; break keeps the first matching row, and an abbreviation that matches no
                // row is dropped.
                abbreviations.push_back({word, &row, *main});
                break;
            }
        }
    }
    return abbreviations;
}

// The currency tokens: the abbreviations of main units ("грн"), then every code and sign.
std::string build_currency_tokens() {
    std::vector<std::string_view> tokens;
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) {
        // Minor-unit abbreviations such as "коп" are left out, so every token names a main unit or
        // a whole currency.
        if (abbreviation.main) tokens.push_back(abbreviation.word);
    }
    for (const CurrencyRecord& row : *CURRENCY_TABLE) {
        tokens.push_back(row.code);
        // A currency without a sign adds only its code.
        if (!row.symbol.empty()) tokens.push_back(row.symbol);
    }
    // The non-capturing group lets the alternation sit as one unit inside a larger pattern.
    return cat("(?:", build_alternation(tokens), ")");
}

std::string build_currency_codes() {
    std::vector<std::string_view> codes;
    for (const CurrencyRecord& row : *CURRENCY_TABLE) codes.push_back(row.code);
    return build_alternation(codes);
}

}  // namespace

std::vector<std::string_view> read_tsv_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // On a last line without a newline, the line runs to the end of the text; start then
        // passes text.size() and the loop stops.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // The CR is removed before the empty test, so a line holding only "\r" is skipped as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() != '#') lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<LexiconRow> parse_lexicon_table(std::string_view text, std::string_view header) {
    std::vector<std::string_view> lines = read_tsv_lines(text);
    if (lines.empty()) table_failure("lexicon table is empty");
    if (lines.front() != header) {
        table_failure(cat("unexpected lexicon header: \"", lines.front(), "\" != \"", header, "\""));
    }
    // The column count comes from the header, so every row must hold exactly as many tabs as the
    // header.
    const std::size_t columns = split_tabs(header).size();
    std::vector<LexiconRow> rows;
    // lines holds at least the header here, so subtracting one cannot wrap.
    rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        LexiconRow fields = split_tabs(lines[i]);
        if (fields.size() != columns) {
            table_failure(cat("wrong column count in lexicon row: ", lines[i]));
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

bool lexicon_flag(std::string_view field) { return field == "1"; }

Gender lexicon_gender(std::string_view field) {
    if (field == "f") return Gender::f;
    if (field == "n") return Gender::n;
    return Gender::m;
}

// constinit keeps these objects out of dynamic initialisation order; each builder runs on the
// first dereference, and a builder that dereferences another table, as UNIT_MAP does with
// UNIT_TABLE, builds that table first under its own flag.
constinit const Lazy<std::vector<CurrencyRecord>> CURRENCY_TABLE{build_currency_table};
constinit const Lazy<std::vector<LexiconPair>> ABBREVIATION_TABLE{
    [] { return build_pairs("abbreviations", "key\texpansion"); }};
constinit const Lazy<std::vector<CountedNoun>> COUNTED_NOUN_TABLE{build_counted_noun_table};
constinit const Lazy<std::vector<LexiconPair>> LATIN_TERM_TABLE{
    [] { return build_pairs("latin_terms", "latin\tcyrillic"); }};
constinit const Lazy<std::vector<CryptoRecord>> CRYPTO_TABLE{build_crypto_table};
constinit const Lazy<std::vector<LexiconPair>> NOUN_CASE_TABLE{
    [] { return build_pairs("noun_cases", "key\tgrammatical_case"); }};
constinit const Lazy<std::vector<UnitForms>> UNIT_TABLE{build_unit_table};
constinit const Lazy<std::vector<LexiconPair>> LATIN_BRAND_TABLE{
    [] { return build_pairs("latin_brands", "latin\tcyrillic"); }};
constinit const Lazy<std::vector<LexiconPair>> ACRONYM_TABLE{
    [] { return build_pairs("acronyms", "acronym\texpansion"); }};
constinit const Lazy<std::vector<LexiconPair>> TIME_ZONE_TABLE{[] { return build_pairs("time_zones", "zone\tphrase"); }};
constinit const Lazy<std::vector<LexiconPair>> LATIN_ACRONYM_TABLE{
    [] { return build_pairs("latin_acronyms", "latin\tcyrillic"); }};
constinit const Lazy<std::string> ENGLISH_WORD_TEXT{
    [] { return decode_front_coded_pairs("english_words", "latin\tcyrillic"); }};
// The pairs are views into the decoded text, so ENGLISH_WORD_TEXT is built first and must outlive
// them, which a process-wide Lazy does.
constinit const Lazy<std::vector<LexiconPair>> ENGLISH_WORD_TABLE{[] { return split_pairs(*ENGLISH_WORD_TEXT); }};
constinit const Lazy<std::vector<LexiconPair>> CHEMICAL_ELEMENT_TABLE{
    [] { return build_pairs("chemical_elements", "symbol\treading"); }};

constinit const Lazy<UnitMap> UNIT_MAP{build_unit_map};
constinit const Lazy<CountedNounMap> COUNTED_NOUN_MAP{build_counted_noun_map};
constinit const Lazy<NounCaseMap> NOUN_CASE_MAP{build_noun_case_map};
constinit const Lazy<LatinWordMap> LATIN_WORD_MAP{build_latin_word_map};
constinit const Lazy<LatinWordMap> LATIN_ACRONYM_MAP{[] { return build_pair_map(*LATIN_ACRONYM_TABLE); }};
constinit const Lazy<LatinWordMap> CHEMICAL_ELEMENT_MAP{[] { return build_pair_map(*CHEMICAL_ELEMENT_TABLE); }};
constinit const Lazy<TimeZonePhraseMap> TIME_ZONE_PHRASES{build_time_zone_phrases};
constinit const Lazy<std::string> UNIT_ALTERNATION{build_unit_alternation};
constinit const Lazy<std::vector<CurrencyAbbreviation>> CURRENCY_ABBREVIATIONS{build_currency_abbreviations};
constinit const Lazy<std::string> CURRENCY_TOKENS{build_currency_tokens};
constinit const Lazy<std::string> CURRENCY_CODES{build_currency_codes};

std::string_view word_pattern_prefix(std::string_view word_re) {
    // The prefix stops at the first regex metacharacter: "долар(ів|и|а)?" gives "долар"; a pattern
    // with none comes back whole, and one that starts with a metacharacter gives an empty prefix.
    return word_re.substr(0, word_re.find_first_of("([?|*+\\.{"));
}

const UnitForms* find_unit(std::string_view key) {
    auto it = UNIT_MAP->find(key);
    // A found pointer refers to a row of UNIT_TABLE.
    return it == UNIT_MAP->end() ? nullptr : it->second;
}

const CountedNoun* find_counted_noun(std::string_view key) {
    auto it = COUNTED_NOUN_MAP->find(key);
    return it == COUNTED_NOUN_MAP->end() ? nullptr : it->second;
}

std::optional<CaseTag> find_noun_case(std::string_view key) {
    auto it = NOUN_CASE_MAP->find(key);
    if (it == NOUN_CASE_MAP->end()) return std::nullopt;
    return it->second;
}

std::optional<std::string_view> find_latin_word(std::string_view key) { return find_in(*LATIN_WORD_MAP, key); }

std::optional<std::string_view> find_latin_acronym(std::string_view key) { return find_in(*LATIN_ACRONYM_MAP, key); }

namespace {

// The number at the start of a front-coded cell and where its own bytes start.
std::pair<std::size_t, std::size_t> shared_prefix(std::string_view cell) {
    std::size_t shared = 0;
    std::size_t digits = 0;
    while (digits < cell.size() && is_ascii_digit(cell[digits])) shared = shared * 10 + (cell[digits++] - '0');
    return {shared, digits};
}

// The rows of the English table in blocks that start with a whole row: a look-up finds its block
// by the first words and decodes that block alone, so the first use decodes nothing.
struct EnglishWordIndex {
    std::vector<std::string_view> blocks;  // each block's lines, up to the next block
    std::vector<std::string_view> heads;   // the first word of each block, written whole
    std::size_t longest = 0;               // the longest word, in bytes
};

EnglishWordIndex build_english_word_index() {
    EnglishWordIndex index;
    const std::string_view text = embedded_table("english_words");
    // npos means no block has started, so the first row with a zero count opens a block without
    // closing one.
    std::size_t block_start = std::string_view::npos;
    std::size_t previous_length = 0;
    bool header = true;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (line.empty() || line.front() == '#' || header) {
            // The first line that is neither empty nor a comment is the header and is dropped;
            // empty and comment lines leave the flag set.
            if (!line.empty() && line.front() != '#') header = false;  // "latin\tcyrillic"
            start = end + 1;
            continue;
        }
        const std::string_view word = line.substr(0, line.find('\t'));
        const auto [shared, digits] = shared_prefix(word);
        // A row that shares nothing with the row above holds its word whole, so decoding can start
        // there; it closes the previous block just before its own line.
        if (shared == 0) {
            if (block_start != std::string_view::npos) index.blocks.push_back(text.substr(block_start, start - block_start));
            block_start = start;
            // Heads and blocks are pushed in step, with the last block closed after the loop, so
            // both vectors end with the same length.
            index.heads.push_back(word.substr(digits));
        }
        // The word's full length is its count plus its own bytes: "7ed" gives 7 + 3 - 1 = 9, the
        // length of "abandoned".
        previous_length = shared + word.size() - digits;
        index.longest = std::max(index.longest, previous_length);
        start = end + 1;
    }
    if (block_start != std::string_view::npos) index.blocks.push_back(text.substr(block_start));
    return index;
}

constinit const Lazy<EnglishWordIndex> ENGLISH_WORD_INDEX{build_english_word_index};

}  // namespace

std::optional<std::string> find_english_word(std::string_view key) {
    const EnglishWordIndex& index = *ENGLISH_WORD_INDEX;
    // upper_bound finds the first head greater than key, so the block just before it starts with
    // the greatest head not above key; with heads "abandon" and "cat", the key "bird" picks the
    // "abandon" block.
    const auto after = std::upper_bound(index.heads.begin(), index.heads.end(), key);
    // A key below the first head sorts before every word in the table.
    if (after == index.heads.begin()) return std::nullopt;
    const std::string_view block = index.blocks[static_cast<std::size_t>(after - index.heads.begin()) - 1];
    std::string word, reading;
    for (std::size_t start = 0; start < block.size();) {
        std::size_t end = block.find('\n', start);
        if (end == std::string_view::npos) end = block.size();
        const std::string_view line = block.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const auto [word_shared, word_digits] = shared_prefix(line.substr(0, tab));
        // The min keeps resize from padding the string with zero bytes when a count exceeds what
        // has been decoded so far.
        word.resize(std::min(word_shared, word.size()));
        word.append(line.substr(word_digits, tab - word_digits));
        const std::string_view cell = line.substr(tab + 1);
        const auto [reading_shared, reading_digits] = shared_prefix(cell);
        reading.resize(std::min(reading_shared, reading.size()));
        reading.append(cell.substr(reading_digits));
        if (word == key) return reading;
        // Once the decoded word passes key in byte order, no later row can equal it.
        if (std::string_view(word) > key) return std::nullopt;  // the rows are sorted
    }
    return std::nullopt;
}

// The first call scans the whole table once to build the index.
std::size_t longest_english_word() { return ENGLISH_WORD_INDEX->longest; }

bool is_common_english_word(std::string_view stored) { return stored.ends_with('='); }

bool is_english_name_spelling(std::string_view stored) { return stored.ends_with('+'); }

std::string english_word_reading(std::string_view stored, bool name, bool person) {
    std::string reading;
    reading.reserve(stored.size() + 4);
    // One trailing '=' or '+' marker is removed; '=' also turns off the name vowels below.
    const bool common = stored.ends_with('=');
    if (common || stored.ends_with('+')) stored.remove_suffix(1);
    // The only и of a reading is the short "i" after д, т, з, с, ц, ж, ч, ш, р before a consonant,
    // as common words and place names write it ("система", "Madrid" мадрид): a person's name keeps
    // і ("Eric" ерік, "Christopher" крістофер).
    const bool name_vowels = person && !common;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // "и" is two bytes in UTF-8, so two bytes are compared and ++i skips the second.
        if (name_vowels && stored.substr(i, 2) == "и") {
            reading += "і";
            ++i;
            continue;
        }
        // Every byte that is not a mark is copied as it is, the bytes of multi-byte letters
        // included.
        if (stored[i] != '~') {
            reading += stored[i];
            continue;
        }
        // The consonant before the mark, a two-byte Cyrillic letter, is said twice in a name.
        if (name && i >= 2) reading.append(stored.substr(i - 2, 2));
    }
    return reading;
}

std::optional<std::string_view> find_chemical_element(std::string_view symbol) {
    // Symbols match in their exact case, so "Co" and "CO" are different keys.
    return find_in(*CHEMICAL_ELEMENT_MAP, symbol);
}

}  // namespace kelpir
