// The pipeline's own money gates and readings: the currency tests, the crypto gate, resolutions
// and the hryvnia amounts, which the currency pass reads.

#include <gtest/gtest.h>

#include <string>

#include "kelpir/pipeline.h"
#include "case_files.h"

namespace kelpir {
namespace {

struct TestCase {
    const char* name;
    bool (*test)(std::string_view);
    std::string text;
    bool expected;

    friend void PrintTo(const TestCase& c, std::ostream* os) { *os << c.name << "(" << c.text << ")"; }
};

class MoneyTests : public ::testing::TestWithParam<TestCase> {};

TEST_P(MoneyTests, Decide) { EXPECT_EQ(GetParam().test(GetParam().text), GetParam().expected); }

constexpr auto money = mentions_money;
constexpr auto grouped = has_grouped_currency_amount;
constexpr auto crypto = mentions_crypto_ticker;

INSTANTIATE_TEST_SUITE_P(
    Table, MoneyTests,
    ::testing::Values(
        TestCase{"mentions_money", money, "ціна 5 ₴", true},
        TestCase{"mentions_money", money, "5 доларів", true},
        TestCase{"mentions_money", money, "вона прийшла", true},  // stems match inside any word
        TestCase{"mentions_money", money, "small talk", true},    // so do codes: "all"
        TestCase{"mentions_money", money, "EUR", true},
        // Every form of the hryvnia and the kopeck opens the gate.
        TestCase{"mentions_money", money, "5 гривень", true},
        TestCase{"mentions_money", money, "2 Гривні", true},
        TestCase{"mentions_money", money, "50 копійок", true},
        TestCase{"mentions_money", money, "просто текст", false},
        TestCase{"currency-amount gate", grouped, "USD 1,234.56", true},
        TestCase{"currency-amount gate", grouped, "usd1.234,5", true},
        TestCase{"currency-amount gate", grouped, "€ 12,345,678.9", true},
        TestCase{"currency-amount gate", grouped, "xUSD 1,234.56", true},
        TestCase{"currency-amount gate", grouped, "USD 1234.56", false},
        TestCase{"currency-amount gate", grouped, "USD 0,234.56", false},
        TestCase{"currency-amount gate", grouped, "USD 1,234", false},
        TestCase{"crypto gate", crypto, "купив BTC вчора", true},
        TestCase{"crypto gate", crypto, "купив btc.", true},
        TestCase{"crypto gate", crypto, "ціна ₿", true},
        TestCase{"crypto gate", crypto, "BTCX", false},
        TestCase{"crypto gate", crypto, "BTC5", false},
        TestCase{"crypto gate", crypto, "просто текст", false}));

// Step 33 as the pipeline runs it: the quality form first, then the bare form.
class Resolutions : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(Resolutions, GiveExpectedText) {
    EXPECT_EQ(read_resolutions(read_resolution_quality(GetParam().input())), GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(Table, Resolutions, ::testing::ValuesIn(testing_cases::load_cases("resolutions.tsv")),
                         testing_cases::case_name);

// The same amounts through the whole normalization, where the contextual readings of numbers
// after prepositions see them first and must leave them to the money reading.
class HryvniaAmounts : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(HryvniaAmounts, AgreeWithTheirNumberAndPreposition) {
    const std::string actual = normalize_default(GetParam().cells[0]);
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

INSTANTIATE_TEST_SUITE_P(Cases, HryvniaAmounts,
                         ::testing::ValuesIn(testing_cases::load_cases("hryvnia_amounts.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
