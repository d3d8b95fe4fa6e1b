// The embedded lexicon tables, their parser and the indexes over them.
#include "kelpir/lexicon.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/re.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace kelpir {
namespace {

// Copies one member of every row, picked by a pointer to member, into a list in table order. This
// lets each typed table share the key checks below. Repeated keys are kept, so the uniqueness test
// still sees them.
template <class Record>
std::vector<std::string_view> first_column(const std::vector<Record>& rows,
                                           std::string_view Record::*key) {
    std::vector<std::string_view> keys;
    for (const Record& row : rows) keys.push_back(row.*key);
    return keys;
}

// The first column of a table that a module reads for itself.
std::vector<std::string_view> table_keys(std::string_view stem, std::string_view header) {
    std::vector<std::string_view> keys;
    // The header must match the stem's first non-comment line exactly, or parse_lexicon_table
    // throws BrokenInvariant (see the failure cases below). Only column 0 is kept as the key.
    for (const LexiconRow& row : parse_lexicon_table(embedded_table(stem), header)) keys.push_back(row[0]);
    return keys;
}

// The keys are a callable rather than a list, so each table is read only when its own case runs.
// Any failure while reading is then reported under that table's name.
struct TableCase {
    const char* name;
    std::function<std::vector<std::string_view>()> keys;
};

// Prints only the name, so gtest messages name the table instead of dumping the std::function.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableTest : public testing::TestWithParam<TableCase> {};

// A lookup by key finds one row: keys are unique and non-empty.
TEST_P(TableTest, LoadsWithUniqueKeys) {
    const TableCase& c = GetParam();
    const std::vector<std::string_view> keys = c.keys();
    // An empty table would pass the uniqueness loop with nothing to check, so emptiness stops the
    // case first.
    ASSERT_FALSE(keys.empty());
    std::set<std::string_view> seen;
    for (std::string_view key : keys) {
        EXPECT_FALSE(key.empty());
        // insert reports false for a key already seen. The loop does not stop at the first repeat,
        // so every repeated key is reported, each with its text.
        EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
    }
}

// The name generator uses each TableCase's name as the test name. The names must stay unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lexicon, TableTest,
    testing::Values(
        TableCase{"currency", [] { return first_column(*CURRENCY_TABLE, &CurrencyRecord::code); }},
        TableCase{"abbreviation", [] { return first_column(*ABBREVIATION_TABLE, &LexiconPair::first); }},
        TableCase{"counted_noun", [] { return first_column(*COUNTED_NOUN_TABLE, &CountedNoun::key); }},
        TableCase{"latin_term", [] { return first_column(*LATIN_TERM_TABLE, &LexiconPair::first); }},
        TableCase{"crypto", [] { return first_column(*CRYPTO_TABLE, &CryptoRecord::code); }},
        TableCase{"noun_case", [] { return first_column(*NOUN_CASE_TABLE, &LexiconPair::first); }},
        TableCase{"unit", [] { return first_column(*UNIT_TABLE, &UnitForms::key); }},
        TableCase{"latin_brand", [] { return first_column(*LATIN_BRAND_TABLE, &LexiconPair::first); }},
        TableCase{"acronym", [] { return first_column(*ACRONYM_TABLE, &LexiconPair::first); }},
        TableCase{"time_zone", [] { return first_column(*TIME_ZONE_TABLE, &LexiconPair::first); }},
        TableCase{"latin_acronym", [] { return first_column(*LATIN_ACRONYM_TABLE, &LexiconPair::first); }},
        TableCase{"english_word", [] { return first_column(*ENGLISH_WORD_TABLE, &LexiconPair::first); }},
        TableCase{"chemical_element", [] { return first_column(*CHEMICAL_ELEMENT_TABLE, &LexiconPair::first); }},
        TableCase{"stop_abbreviation",
                  [] { return table_keys("stop_abbreviations", "key\tbefore_capital\tphrase"); }},
        TableCase{"stop_abbreviation_pair",
                  [] { return table_keys("stop_abbreviation_pairs", "pair\tbefore_capital"); }},
        TableCase{"top_level_domain", [] { return table_keys("top_level_domains", "domain"); }},
        TableCase{"letter_digit_name", [] { return table_keys("letter_digit_names", "token\treading"); }},
        TableCase{"counted_noun_ending", [] { return table_keys("counted_noun_endings", "ending\tform\tgender"); }},
        TableCase{"verb_transitivity", [] { return table_keys("verb_transitivity", "verb\ttransitive"); }},
        // An ending may name several forms, one row each: the ending and the case make the key.
        TableCase{"ordinal_ending", [] {
                      // The joined keys are built once and kept in a static vector. The
                      // string_views returned below must point at strings that outlive this
                      // lambda's call, and a local vector would leave them dangling. For example,
                      // a row with ending "x" and case "y" gives the key "x y".
                      static const std::vector<std::string> joined = [] {
                          std::vector<std::string> keys;
                          for (const LexiconRow& row : parse_lexicon_table(embedded_table("ordinal_endings"),
                                                                           "ending\tcase\tgender\tnumber")) {
                              keys.push_back(std::string(row[0]) + " " + std::string(row[1]));
                          }
                          return keys;
                      }();
                      // The views point into the static strings, not into the parsed rows.
                      return std::vector<std::string_view>(joined.begin(), joined.end());
                  }}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(WordPatternPrefix, StopsAtTheFirstSyntax) {
    // The prefix is the literal text before the first pattern syntax character. "долар(ів|и|а)?"
    // stops at "(", giving "долар". A pattern with no syntax, such as "євро", comes back whole.
    EXPECT_EQ(word_pattern_prefix("долар(ів|и|а)?"), "долар");
    EXPECT_EQ(word_pattern_prefix("євро"), "євро");
    EXPECT_EQ(word_pattern_prefix("грн(ив(ень|ні|ня))?"), "грн");
}

// Looks the code up with a linear scan over the table. An absent code throws out_of_range carrying
// the code, so the failing test names it instead of dereferencing null.
const CurrencyRecord& currency(std::string_view code) {
    for (const CurrencyRecord& row : *CURRENCY_TABLE) {
        if (row.code == code) return row;
    }
    throw std::out_of_range(std::string(code));
}

// The same lookup as currency, over the crypto table.
const CryptoRecord& crypto(std::string_view code) {
    for (const CryptoRecord& row : *CRYPTO_TABLE) {
        if (row.code == code) return row;
    }
    throw std::out_of_range(std::string(code));
}

TEST(CurrencyTable, RowsConvertEveryColumn) {
    const CurrencyRecord& uah = currency("UAH");
    EXPECT_EQ(uah.symbol, "₴");
    EXPECT_EQ(uah.word_re, "грн(ив(ень|ні|ня))?");
    EXPECT_EQ(uah.main_many, "гривень");
    EXPECT_TRUE(uah.main_fem);
    EXPECT_EQ(uah.sub_few, "копійки");
    EXPECT_TRUE(uah.sub_fem);
    EXPECT_TRUE(uah.trailing_symbol);
    // minor_digits is the count of fraction digits for the minor unit: 2 for UAH, so an amount of
    // kopiyky has two places.
    EXPECT_EQ(uah.minor_digits, 2u);

    // An empty symbol beside a word pattern.
    const CurrencyRecord& chf = currency("CHF");
    // An empty symbol is a valid column value. The row is still found through its word pattern.
    EXPECT_EQ(chf.symbol, "");
    EXPECT_EQ(chf.word_re, "франк(ів|и|а)?");
    EXPECT_FALSE(chf.trailing_symbol);
    EXPECT_EQ(currency("ZAR").symbol, "");
    EXPECT_EQ(currency("ZAR").word_re, "ранд(ів|и|а)?");

    const CurrencyRecord& cad = currency("CAD");
    EXPECT_EQ(cad.main_few, "канадські долари");
    // The opposite case to CHF: CAD has no word pattern but still has its plural forms.
    EXPECT_EQ(cad.word_re, "");
    EXPECT_FALSE(cad.main_fem);

    // "лума" is feminine, like "агора": одна лума, п'ять лум.
    EXPECT_EQ(currency("AMD").sub_many, "лум");
    EXPECT_TRUE(currency("AMD").sub_fem);

    const CurrencyRecord& xag = currency("XAG");
    // A row may have zero minor digits and still carry minor-unit forms. The loop in the next test
    // checks that every row has all three minor forms.
    EXPECT_EQ(xag.minor_digits, 0u);
    EXPECT_TRUE(xag.main_fem);
}

TEST(CurrencyTable, MinorDigitsAndSymbols) {
    // Zero, three and four fraction digits are spot-checked, since most rows use two.
    for (std::string_view code : {"JPY", "KRW", "VND"}) EXPECT_EQ(currency(code).minor_digits, 0u) << code;
    for (std::string_view code : {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"}) {
        EXPECT_EQ(currency(code).minor_digits, 3u) << code;
    }
    for (std::string_view code : {"CLF", "UYW"}) EXPECT_EQ(currency(code).minor_digits, 4u) << code;
    for (const CurrencyRecord& row : *CURRENCY_TABLE) {
        // A symbol printed after the amount must exist, so trailing_symbol implies a non-empty
        // symbol.
        if (row.trailing_symbol) {
            EXPECT_FALSE(row.symbol.empty()) << row.code;
        }
        // Every row must have the one, few and many forms for both the main and the minor unit.
        // This holds even where minor_digits is 0, as for XAG.
        EXPECT_FALSE(row.main_one.empty() || row.main_few.empty() || row.main_many.empty()) << row.code;
        EXPECT_FALSE(row.sub_one.empty() || row.sub_few.empty() || row.sub_many.empty()) << row.code;
    }
}

TEST(CryptoTable, RowsAndFlags) {
    const CryptoRecord& btc = crypto("BTC");
    EXPECT_EQ(btc.decimal, "біткоїна");
    EXPECT_FALSE(btc.feminine);
    EXPECT_TRUE(crypto("SOL").feminine);
    EXPECT_EQ(crypto("SOL").many, "солан");
    EXPECT_EQ(crypto("BNB").many, "бі ен бі");
    EXPECT_EQ(crypto("1INCH").few, "ванінчі");
    for (const CryptoRecord& row : *CRYPTO_TABLE) {
        // All four reading forms are required for every crypto row.
        EXPECT_FALSE(row.one.empty() || row.few.empty() || row.many.empty() || row.decimal.empty())
            << row.code;
    }
}

TEST(UnitTable, LookAlikeKeysAreSeparateRows) {
    // find_unit matches the key exactly and is case-sensitive, so "мВ" and "МВ" are different
    // units. Keys that only look alike, such as Latin and Cyrillic letters or the micro sign and
    // Greek mu, each need a row of their own.
    EXPECT_EQ(find_unit("мВ")->one, "мілівольт");
    EXPECT_EQ(find_unit("mV")->one, "мілівольт");
    EXPECT_EQ(find_unit("МВ")->one, "мегавольт");
    EXPECT_EQ(find_unit("MV")->one, "мегавольт");
    EXPECT_EQ(find_unit("K")->one, "кельвін");     // Latin K
    EXPECT_EQ(find_unit("К")->one, "кельвін");     // Cyrillic К
    EXPECT_EQ(find_unit("\u00B5g")->one, "мікрограм");  // micro sign
    EXPECT_EQ(find_unit("\u03BCg")->one, "мікрограм");  // Greek mu
    EXPECT_EQ(find_unit("\u03A9")->few, "оми");
    EXPECT_EQ(find_unit("м²")->one, "квадратний метр");
    EXPECT_EQ(find_unit("м2")->one, "квадратний метр");
    EXPECT_EQ(find_unit("кВт·год")->gender, Gender::f);
    EXPECT_NE(find_unit("кВт-год"), nullptr);
    // With a lowercase "в", the key matches no row: there is no case folding.
    EXPECT_EQ(find_unit("квт·год"), nullptr);
    EXPECT_EQ(find_unit("mi")->decimal, "милі");
    // No unit row has neuter gender.
    for (const UnitForms& row : *UNIT_TABLE) EXPECT_NE(row.gender, Gender::n) << row.key;
}

TEST(CountedNouns, EveryFormIsAKeyAndHasBothCases) {
    // The -ння nouns share their one and few forms and contribute two rows.
    EXPECT_EQ(find_counted_noun("питання")->many, "питань");
    EXPECT_EQ(find_counted_noun("питань")->gender, Gender::n);
    EXPECT_EQ(find_counted_noun("людей")->one, "людина");
    EXPECT_EQ(find_counted_noun("людей")->gender, Gender::f);
    // The lookup is case-sensitive, so a capitalised form is not found.
    EXPECT_EQ(find_counted_noun("Людей"), nullptr);
    for (const CountedNoun& row : *COUNTED_NOUN_TABLE) {
        // Each of the one, few and many forms of every row must itself find a row, so any form in
        // a text can be looked up.
        for (std::string_view form : {row.one, row.few, row.many}) {
            EXPECT_NE(find_counted_noun(form), nullptr) << form;
        }
    }
    EXPECT_EQ(find_noun_case("користувачами"), CaseTag::instr);
    EXPECT_EQ(find_noun_case("користувачах"), CaseTag::prep);
    // The nominative plural is in neither case row, so the lookup gives nullopt.
    EXPECT_EQ(find_noun_case("користувачі"), std::nullopt);
    for (std::size_t i = 0; i < NOUN_CASE_TABLE->size(); ++i) {
        // The noun case table alternates by position: even indexes are instrumental rows, odd
        // indexes prepositional rows. A row inserted out of step breaks this.
        EXPECT_EQ((*NOUN_CASE_TABLE)[i].second, i % 2 == 0 ? "instr" : "prep");
    }
}

TEST(LatinWords, BrandReadingWinsAndKeysAreLowercase) {
    EXPECT_EQ(find_latin_word("google"), "гугл");
    // Lookup is exact, so a capitalised word is not found. Callers must lowercase first, which is
    // why the keys below are checked to be lowercase.
    EXPECT_EQ(find_latin_word("Google"), std::nullopt);
    EXPECT_EQ(find_latin_word("api"), "ей пі ай");
    EXPECT_EQ(find_latin_word("openai"), "оупен ей ай");
    EXPECT_EQ(find_latin_word("airpods"), "ейрподс");
    for (const auto* table : {&*LATIN_BRAND_TABLE, &*LATIN_TERM_TABLE}) {
        for (const LexiconPair& row : *table) {
            // Brand and term keys may hold only ASCII lowercase letters. Any other byte, including
            // a hyphen, fails.
            EXPECT_EQ(row.first.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos)
                << row.first;
        }
    }
    // The words read through the Latin word pattern: lowercase letters, inner hyphens and
    // apostrophes ("wi-fi", "don't").
    for (const auto* table : {&*LATIN_ACRONYM_TABLE, &*ENGLISH_WORD_TABLE}) {
        for (const LexiconPair& row : *table) {
            // These keys may also hold hyphens and apostrophes. A hyphen may not start or end a
            // key: together with the checks below, it is allowed only inside.
            EXPECT_EQ(row.first.find_first_not_of("abcdefghijklmnopqrstuvwxyz-'"), std::string_view::npos)
                << row.first;
            EXPECT_NE(row.first.front(), '-');
            EXPECT_NE(row.first.back(), '-');
        }
    }
    for (const LexiconPair& row : *ACRONYM_TABLE) {
        // Acronym keys must be 4 to 12 bytes long; size counts bytes, not characters.
        EXPECT_GE(row.first.size(), 4u);
        EXPECT_LE(row.first.size(), 12u);
    }
}

TEST(Alternations, LongestKeysFirstAndEscaped) {
    const std::string& units = *UNIT_ALTERNATION;
    // Longer keys must come before the shorter keys they start with. A regex alternation takes the
    // first alternative that matches, so "км" placed first would cut "км/год" short.
    EXPECT_LT(units.find("км/год"), units.find("|км|"));
    EXPECT_LT(units.find("кВт·год"), units.find("|кВт|"));
    // Regex syntax in a key is escaped, for example the space in "л/100 км".
    EXPECT_NE(units.find("л/100\\ км"), std::string::npos);
    // The unit alternation contains no "(" at all, so it adds no capture group.
    EXPECT_EQ(units.find('('), std::string::npos);

    const std::string& tokens = *CURRENCY_TOKENS;
    // The one-byte "$" sorts last.
    EXPECT_TRUE(tokens.ends_with("|\\$)"));
    EXPECT_NE(tokens.find("|R\\$|"), std::string::npos);
    EXPECT_NE(tokens.find("|CHF|"), std::string::npos);
}

struct ParseCase {
    const char* name;
    std::string_view text;
    std::vector<std::vector<std::string_view>> rows;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTableTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTableTest, Rows) {
    const ParseCase& c = GetParam();
    // Every case uses the header "a\tb". A row is expected as its fields in order.
    EXPECT_EQ(parse_lexicon_table(c.text, "a\tb"), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Lexicon, ParseTableTest,
    testing::Values(
        ParseCase{"header_only", "# note\na\tb\n", {}},
        ParseCase{"lf", "a\tb\nx\ty\n\n#c\nz\t\n", {{"x", "y"}, {"z", ""}}},
        ParseCase{"crlf", "a\tb\r\nx\ty\r\n\r\n#c\r\nz\t\r\n", {{"x", "y"}, {"z", ""}}},
        ParseCase{"no_final_newline", "a\tb\nx\ty", {{"x", "y"}}},
        ParseCase{"hash_inside_data", "a\tb\n #\tx#\n", {{" #", "x#"}}},
        ParseCase{"comment_before_header", "#\n\n# x\na\tb\n1\t2\n", {{"1", "2"}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::string_view text;
    std::string_view message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ParseFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ParseFailureTest, IsAnInternalFailure) {
    const FailureCase& c = GetParam();
    try {
        parse_lexicon_table(c.text, "a\tb");
        // Reaching this line means no exception was thrown. Any exception other than
        // BrokenInvariant escapes the catch and also fails the test.
        FAIL() << "no failure";
    } catch (const BrokenInvariant& e) {
        // The message must match exactly, including the quoted header and the offending row.
        EXPECT_EQ(std::string_view(e.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lexicon, ParseFailureTest,
    testing::Values(FailureCase{"empty", "", "lexicon table is empty"},
                    FailureCase{"comments_only", "# a\n\n#b\n", "lexicon table is empty"},
                    FailureCase{"wrong_header", "a\tc\n", "unexpected lexicon header: \"a\tc\" != \"a\tb\""},
                    FailureCase{"header_with_cr_inside", "a\r\tb\n",
                                "unexpected lexicon header: \"a\r\tb\" != \"a\tb\""},
                    FailureCase{"trailing_tab", "a\tb\nx\ty\t\n",
                                "wrong column count in lexicon row: x\ty\t"},
                    FailureCase{"one_field", "a\tb\nx\n", "wrong column count in lexicon row: x"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(Conversions, OnlyExactFieldsCount) {
    EXPECT_TRUE(lexicon_flag("1"));
    // A flag is true only for the exact field "1". Spaces, a leading zero or "true" all read as
    // false.
    for (std::string_view field : {"0", "", "true", "1 ", " 1", "01"}) EXPECT_FALSE(lexicon_flag(field)) << field;
    EXPECT_EQ(lexicon_gender("f"), Gender::f);
    EXPECT_EQ(lexicon_gender("n"), Gender::n);
    // "f" and "n" are the only exact matches. Any other field, including "m", "F" and the empty
    // field, reads as masculine.
    for (std::string_view field : {"m", "F", "fem", "", "f "}) EXPECT_EQ(lexicon_gender(field), Gender::m) << field;
}

}  // namespace
}  // namespace kelpir
