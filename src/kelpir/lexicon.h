// The lexicon tables (data/*.tsv, embedded in the library at build time) and the
// indexes built over them.
//
//   UNIT_MAP->find("км/год")   -> the row кілометр на годину ... (`UnitForms`)
//   UNIT_ALTERNATION()         -> "кВт·год/100\ км|кВт·год/100км|..."   (longest keys first)
//   find_latin_word("google")  -> "гугл"
//
// Every table and index is built on its first use, once per process, and is read-only
// afterwards. Rows and map keys are views into the embedded table texts, which live as
// long as the process, so building a table copies no field.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/numbers.h"

namespace kelpir {

// A process-wide value built by `build` on first use under a one-time guard; concurrent
// first users wait for the one build. Constant-initialised, so it is safe to use from
// any other static initialiser.
template <class T>
class Lazy {
public:
    using Builder = T (*)();
    constexpr explicit Lazy(Builder build) : build_(build) {}
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    const T& get() const {
        std::call_once(once_, [this] { value_.emplace(build_()); });
        return *value_;
    }
    const T& operator()() const { return get(); }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }

private:
    Builder build_;
    mutable std::once_flag once_;
    mutable std::optional<T> value_;
};

// ---------------------------------------------------------------------------
// Table format and records

using LexiconRow = std::vector<std::string_view>;

// The lines of a table or vocabulary text split at LF, one trailing CR removed, empty
// lines and lines starting with "#" skipped.
std::vector<std::string_view> read_tsv_lines(std::string_view text);

// Checks the header and the column count of every row; a malformed text is a fault of
// the build (the embedded tables are fixed), so it stops the call with an internal error.
std::vector<LexiconRow> parse_lexicon_table(std::string_view text, std::string_view header);

struct CurrencyRecord {
    std::string_view code;
    std::string_view symbol;   // empty when the currency has no sign of its own
    std::string_view word_re;  // pattern piece for the Ukrainian word forms, or empty
    std::string_view main_one, main_few, main_many;
    bool main_fem = false;
    std::string_view sub_one, sub_few, sub_many;
    bool sub_fem = false;
    bool trailing_symbol = false;  // "<digits> <symbol>" also reads as money
    std::uint32_t minor_digits = 0;
};

struct CryptoRecord {
    std::string_view code;
    std::string_view one, few, many, decimal;
    bool feminine = false;
};

struct UnitForms {
    std::string_view key;
    std::string_view one, few, many, decimal;
    Gender gender = Gender::m;
};

struct CountedNoun {
    std::string_view key;
    std::string_view one, few, many;
    Gender gender = Gender::m;
};

struct LexiconPair {
    std::string_view first;
    std::string_view second;
};

// Record conversions shared by the loaders: "1" is the only true flag, and a gender
// must be the whole field ("f", "n"; anything else is masculine).
bool lexicon_flag(std::string_view field);
Gender lexicon_gender(std::string_view field);

// ---------------------------------------------------------------------------
// The tables, rows in file order

extern const Lazy<std::vector<CurrencyRecord>> CURRENCY_TABLE;
extern const Lazy<std::vector<LexiconPair>> ABBREVIATION_TABLE;
extern const Lazy<std::vector<CountedNoun>> COUNTED_NOUN_TABLE;
extern const Lazy<std::vector<LexiconPair>> LATIN_TERM_TABLE;
extern const Lazy<std::vector<CryptoRecord>> CRYPTO_TABLE;
extern const Lazy<std::vector<LexiconPair>> NOUN_CASE_TABLE;
extern const Lazy<std::vector<UnitForms>> UNIT_TABLE;
extern const Lazy<std::vector<LexiconPair>> LATIN_BRAND_TABLE;
extern const Lazy<std::vector<LexiconPair>> ACRONYM_TABLE;
extern const Lazy<std::vector<LexiconPair>> TIME_ZONE_TABLE;
// Latin acronyms said as a word ("nasa" -> "наса"), keys in lowercase.
extern const Lazy<std::vector<LexiconPair>> LATIN_ACRONYM_TABLE;
// English words spelled by their pronunciation ("startup" -> "стартап"), generated from a
// pronouncing dictionary by data/tools/english_pronunciations.py.
extern const Lazy<std::vector<LexiconPair>> ENGLISH_WORD_TABLE;
// Chemical element symbols with the readings of a formula ("H" -> "аш", "Fe" -> "ферум").
extern const Lazy<std::vector<LexiconPair>> CHEMICAL_ELEMENT_TABLE;

// ---------------------------------------------------------------------------
// Indexes. Keys are compared as exact bytes ("мВ" and "МВ" differ); callers that want a
// case-insensitive look-up lowercase first with `lowercase_text`.

using UnitMap = std::unordered_map<std::string_view, const UnitForms*>;
using CountedNounMap = std::unordered_map<std::string_view, const CountedNoun*>;
using NounCaseMap = std::unordered_map<std::string_view, CaseTag>;
using LatinWordMap = std::unordered_map<std::string_view, std::string_view>;
using TimeZonePhraseMap = std::unordered_map<std::string, std::string_view>;

extern const Lazy<UnitMap> UNIT_MAP;
extern const Lazy<CountedNounMap> COUNTED_NOUN_MAP;
// Plural noun form -> `CaseTag::instr` or `CaseTag::prep`.
extern const Lazy<NounCaseMap> NOUN_CASE_MAP;
// The brand list first, then the term list; the first reading of a word wins.
extern const Lazy<LatinWordMap> LATIN_WORD_MAP;
// The acronyms said as a word, and the English words by their pronunciation.
extern const Lazy<LatinWordMap> LATIN_ACRONYM_MAP;
extern const Lazy<LatinWordMap> ENGLISH_WORD_MAP;
// Element symbol, exactly as written -> its reading.
extern const Lazy<LatinWordMap> CHEMICAL_ELEMENT_MAP;
// Lower-cased zone name ("europe/kyiv") -> the phrase read in its place.
extern const Lazy<TimeZonePhraseMap> TIME_ZONE_PHRASES;

// Pattern pieces, without a surrounding group unless said otherwise.
extern const Lazy<std::string> UNIT_ALTERNATION;  // every unit key, longest first
extern const Lazy<std::string> CURRENCY_TOKENS;   // "(?:грн|UAH|₴|USD|\$|...)"
extern const Lazy<std::string> CURRENCY_CODES;    // every ISO code of the currency table

// The literal start of a word pattern of the currency table ("долар" of "долар(ів|и|а)?"): a
// text without it cannot match the pattern.
std::string_view word_pattern_prefix(std::string_view word_re);

// An abbreviation of the abbreviation table that expands to a unit form of a currency with word
// forms, without its full stop: "грн" ("грн." -> "гривень", the main unit of UAH) and "коп"
// ("коп." -> "копійок", its minor unit). An earlier row keeps a form that two rows share.
struct CurrencyAbbreviation {
    std::string_view word;
    const CurrencyRecord* row;
    bool main;  // of the main unit, else of the minor unit
};
extern const Lazy<std::vector<CurrencyAbbreviation>> CURRENCY_ABBREVIATIONS;

// Look-ups over the indexes: the entry stored under exactly `key`, or none.
const UnitForms* find_unit(std::string_view key);
const CountedNoun* find_counted_noun(std::string_view key);
std::optional<CaseTag> find_noun_case(std::string_view key);
std::optional<std::string_view> find_latin_word(std::string_view key);
std::optional<std::string_view> find_latin_acronym(std::string_view key);
std::optional<std::string_view> find_english_word(std::string_view key);
std::optional<std::string_view> find_chemical_element(std::string_view symbol);

}  // namespace kelpir
