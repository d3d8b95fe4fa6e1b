// The pipeline's own money gates and readings: the currency tests, the crypto gate, resolutions
// and the hryvnia amounts, which the currency pass reads.

#include <gtest/gtest.h>

#include <string>

#include "kelpir/pipeline.h"
#include "case_files.h"

namespace kelpir {
namespace {

// The tests that the rows of money_gates.tsv name.
const testing_cases::NamedFunction<bool (*)(std::string_view)> kMoneyTests[] = {
    {"mentions_money", mentions_money},
    {"grouped", has_grouped_currency_amount},
    {"crypto", mentions_crypto_ticker},
};

class MoneyTests : public ::testing::TestWithParam<testing_cases::CaseLine> {};

TEST_P(MoneyTests, Decide) {
    const testing_cases::CaseLine& c = GetParam();
    const auto test = testing_cases::find_function(kMoneyTests, c.cell("test"));
    ASSERT_NE(test, nullptr) << "no test named in " << c.file << ":" << c.line;
    EXPECT_EQ(test(c.input()) ? "yes" : "no", c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Table, MoneyTests, ::testing::ValuesIn(testing_cases::load_cases("money_gates.tsv")),
                         testing_cases::case_name);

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
