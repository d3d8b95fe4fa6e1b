// Money: the fiat amount reader, the currency pass, scaled amounts, crypto amounts and pairs,
// each through its own function and, for the amounts, through the whole normalization.

#include <gtest/gtest.h>

#include <string>

#include "case_files.h"
#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

class FiatAmount : public ::testing::TestWithParam<CaseLine> {};

TEST_P(FiatAmount, ReadsMainAndMinorUnits) {
    const CaseLine& c = GetParam();
    // Column 1 is the currency code and column 0 the amount text. An unknown code stops the case
    // before the row is dereferenced.
    const CurrencyRecord* row = find_currency_by_code(c.cells[1]);
    ASSERT_NE(row, nullptr) << c.cells[1];
    const auto words = read_fiat_amount(c.cells[0], *row);
    EXPECT_EQ(words.value_or("<none>"), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, FiatAmount, ::testing::ValuesIn(testing_cases::load_cases("money_fiat_amount.tsv")),
                         testing_cases::case_name);

class CurrencyPass : public ::testing::TestWithParam<CaseLine> {};

// Column 0 is run through the currency pass alone, without the rest of the pipeline.
TEST_P(CurrencyPass, ReadsAmounts) { EXPECT_EQ(normalize_currency(GetParam().cells[0]), GetParam().expected()); }

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyPass, ::testing::ValuesIn(testing_cases::load_cases("money_currency_pass.tsv")),
                         testing_cases::case_name);

class ScaledCurrency : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ScaledCurrency, MovesTheTokenBehindTheScaleWord) {
    // Checks the scaled-amount pass on its own, with column 0 as input.
    EXPECT_EQ(normalize_scaled_currency(GetParam().cells[0]), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledCurrency, ::testing::ValuesIn(testing_cases::load_cases("money_scaled.tsv")),
                         testing_cases::case_name);

class CryptoAndPairs : public ::testing::TestWithParam<CaseLine> {};

TEST_P(CryptoAndPairs, EarlyAndLateRuns) {
    // The same input runs once with the flag false and once with it true. Each run is compared
    // with its own column: 1 for early and 2 for late.
    EXPECT_EQ(normalize_crypto_and_pairs(GetParam().cells[0], false), GetParam().expected(1)) << "early";
    EXPECT_EQ(normalize_crypto_and_pairs(GetParam().cells[0], true), GetParam().expected(2)) << "late";
}

INSTANTIATE_TEST_SUITE_P(Cases, CryptoAndPairs, ::testing::ValuesIn(testing_cases::load_cases("money_crypto.tsv")),
                         testing_cases::case_name);

class MoneyAmounts : public ::testing::TestWithParam<CaseLine> {};

TEST_P(MoneyAmounts, ThroughTheWholeNormalization) {
    // The whole default normalization runs, so the other passes also affect the result.
    const std::string actual = normalize_default(GetParam().cells[0]);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyAmounts, ::testing::ValuesIn(testing_cases::load_cases("money_amounts.tsv")),
                         testing_cases::case_name);

TEST(CurrencyName, CryptoRowsWinThenIsoRowsThenSpelledCodes) {
    // A lowercase code still finds the ISO row.
    EXPECT_EQ(currency_name("usd"), "доларів США");
    EXPECT_EQ(currency_name("JPY"), "єн");
    // A code with no row is spelled out character by character.
    EXPECT_EQ(currency_name("X1"), "екс один");
    EXPECT_TRUE(is_crypto_ticker("eth"));
    // CHF counts as a crypto ticker here, so a crypto row is found for it.
    EXPECT_TRUE(is_crypto_ticker("CHF"));
    EXPECT_FALSE(is_crypto_ticker("XYZ"));
    // The by-code index holds one entry per crypto row, so no row is lost to a repeated code.
    EXPECT_EQ(CRYPTO_BY_CODE->size(), CRYPTO_TABLE->size());
}

// Building the row patterns compiles all of them: 31 amount-first, 29 sign-first and 26
// trailing-sign patterns for the 31 rows that have a sign or word forms.
TEST(CurrencyRowPatterns, OneListForTheRowsWithSignsOrWords) {
    // Any change to the currency table that adds or removes a sign or word forms changes this
    // count.
    EXPECT_EQ(money::CURRENCY_ROW_PATTERNS->size(), 86U);
}

TEST(CurrencyWordForms, ComeFromTheTables) {
    const std::string& forms = CURRENCY_WORD_FORMS();
    for (const char* form : {"|гривень|", "|гривню|", "|гривнями|", "|копійок|", "|доларами|", "|песо|"}) {
        // Wrapping the list in "|" lets the first and last forms match too. Each form must then
        // match a whole alternative, not the inside of a longer form.
        EXPECT_NE(("|" + forms + "|").find(form), std::string::npos) << form;
    }
    // The abbreviations that the abbreviation table expands to a unit.
    EXPECT_NE(("|" + forms + "|").find("|грн|"), std::string::npos);
    EXPECT_NE(("|" + forms + "|").find("|коп|"), std::string::npos);
}

TEST(UnitForms, GenderAndGenitiveSingular) {
    const CurrencyRecord& uah = hryvnia_row();
    EXPECT_EQ(unit_gender(main_unit(uah)), Gender::f);
    // The genitive singular is the form used after a fraction. For UAH it is "гривні".
    EXPECT_EQ(unit_genitive_singular(main_unit(uah)), "гривні");
    const CurrencyRecord* pln = find_currency_by_code("PLN");
    ASSERT_NE(pln, nullptr);
    EXPECT_EQ(unit_genitive_singular(main_unit(*pln)), "злотого");
    const CurrencyRecord* ils = find_currency_by_code("ILS");
    ASSERT_NE(ils, nullptr);
    // A multi-word unit name changes every word to the genitive, not only the noun.
    EXPECT_EQ(unit_genitive_singular(main_unit(*ils)), "нового ізраїльського шекеля");
    const CurrencyRecord* eur = find_currency_by_code("EUR");
    ASSERT_NE(eur, nullptr);
    // EUR's main unit is neuter, unlike the hryvnia.
    EXPECT_EQ(unit_gender(main_unit(*eur)), Gender::n);
}

// An amount too large to read stays as written.
TEST(MoneyPasses, LeaveAnAmountTooLargeAlone) {
    EXPECT_EQ(normalize_currency("99999999999999999999999 $"), "99999999999999999999999 $");
}

}  // namespace
}  // namespace kelpir
