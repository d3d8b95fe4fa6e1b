/*
 * Tests for the units pass functions and the word helpers they use. Most cases come from TSV files
 * through load_cases, one test per row, named by case_name. The vulgar-fraction tests instead run
 * over the VULGAR_FRACTIONS table, each entry alone and again inside a number with a unit. The
 * word helpers take inline cases whose expected value is absent or empty when no reading is
 * wanted. The last suite runs the whole pipeline with the range style taken from each row's
 * range_style column.
 */
#include "kelpir/passes/units/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kelpir/numbers.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"
#include "case_files.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;
using testing_cases::case_name;
using testing_cases::load_cases;

// Each row of fractions.tsv gives an input text and the text expand_fractions must return.
class FractionsTest : public testing::TestWithParam<CaseLine> {};

TEST_P(FractionsTest, ReadsFractions) {
    EXPECT_EQ(expand_fractions(GetParam().input()), GetParam().expected());
}

// A new row in fractions.tsv becomes a new test, named by case_name, with no change here.
INSTANTIATE_TEST_SUITE_P(Units, FractionsTest, testing::ValuesIn(load_cases("fractions.tsv")), case_name);

class ScientificTest : public testing::TestWithParam<CaseLine> {};

// The compact range style is fixed here; rows that need the from-to reading belong in
// scientific_from_to.tsv.
TEST_P(ScientificTest, ReadsPowersCompactRanges) {
    EXPECT_EQ(expand_scientific_notation(GetParam().input(), RangeStyle::compact),
              GetParam().expected());
}

// Rows of scientific.tsv are read with the compact style only.
INSTANTIATE_TEST_SUITE_P(Units, ScientificTest, testing::ValuesIn(load_cases("scientific.tsv")), case_name);

class MeasurementsTest : public testing::TestWithParam<CaseLine> {};

// expand_measurement_units is called with no options, so every row of measurements.tsv uses its
// defaults.
TEST_P(MeasurementsTest, ReadsMeasurements) {
    EXPECT_EQ(expand_measurement_units(GetParam().input()), GetParam().expected());
}

// Each row of measurements.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Units, MeasurementsTest,
                         testing::ValuesIn(load_cases("measurements.tsv")), case_name);

// ---------------------------------------------------------------------------
// Every character of the table, alone and with a whole part and a unit, so that every
// per-character rule is compiled and read once.

class VulgarFractionTest : public testing::TestWithParam<VulgarFraction> {};

// fraction_words builds the expected reading from the entry's numerator and denominator, so the
// test checks that the character maps to the right pair, not the wording itself.
TEST_P(VulgarFractionTest, EveryCharacterIsRead) {
    const VulgarFraction& f = GetParam();
    const std::string words = fraction_words(f.numerator, f.denominator);
    // A lone fraction character reads as its words with one leading space and nothing else around
    // them.
    EXPECT_EQ(expand_fractions(std::string(f.character)), cat(" ", words));
    // With the whole part "2" before it and " кг" after it, the expected text is "дві цілих і "
    // plus the fraction words plus "кілограма". After a fraction, the unit stands in the genitive
    // singular.
    EXPECT_EQ(expand_fractions(cat("2", f.character, " кг")),
              cat("дві цілих і ", words, " кілограма"));
}

// Test names are numerator_underscore_denominator, such as 1_2. gtest refuses duplicate names, so
// the table must not hold two characters with the same pair.
INSTANTIATE_TEST_SUITE_P(Units, VulgarFractionTest, testing::ValuesIn(VULGAR_FRACTIONS),
                         [](const testing::TestParamInfo<VulgarFraction>& info) {
                             // Both parts go through std::to_string, so the names hold only digits
                             // and the underscore, as gtest requires.
                             return std::to_string(info.param.numerator) + "_" +
                                    std::to_string(info.param.denominator);
                         });

// The zero-thirds character named by the test must come back unchanged, so expand_fractions must
// not read it even though it is written like the other fraction characters.
TEST(VulgarFractionTest, ZeroThirdsIsNotAFraction) {
    // The input is one character and the output must be byte for byte the same, with no leading
    // space added.
    EXPECT_EQ(expand_fractions("\u2189"), "\u2189");
}

// ---------------------------------------------------------------------------
// Ranges of powers with the from-to style take the genitive after "від" and "до".

class ScientificFromToTest : public testing::TestWithParam<CaseLine> {};

// Same kind of input as ScientificTest, but with the from-to range style.
TEST_P(ScientificFromToTest, ReadsRangesFromTo) {
    EXPECT_EQ(expand_scientific_notation(GetParam().input(), RangeStyle::from_to), GetParam().expected());
}

// Rows of scientific_from_to.tsv are read only with the from_to style.
INSTANTIATE_TEST_SUITE_P(Units, ScientificFromToTest, testing::ValuesIn(load_cases("scientific_from_to.tsv")),
                         case_name);

// ---------------------------------------------------------------------------
// The word helpers of the passes.

struct OptionalTextCase {
    // The raw text passed to the helper under test.
    std::string_view input;
    // std::nullopt means the helper must give no reading at all for the input.
    std::optional<std::string_view> expected;
    // gtest prints a parameter with this operator, so a failure names the input that caused it.
    friend std::ostream& operator<<(std::ostream& os, const OptionalTextCase& c) {
        return os << c.input;
    }
};

// Parameterized over inline OptionalTextCase values rather than over a case file.
class ReadSignedIntegerTest : public testing::TestWithParam<OptionalTextCase> {};

// The ASSERT on presence comes first, so the dereferences below happen only when both sides hold a
// value. On a mismatch, the reading that was produced is printed, or nothing.
TEST_P(ReadSignedIntegerTest, ReadsSignAndCardinal) {
    // read_signed_integer returns an optional reading: the sign word, if any, followed by the
    // cardinal.
    const auto got = read_signed_integer(GetParam().input);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value()) << got.value_or("");
    if (got) {
        EXPECT_EQ(*got, *GetParam().expected);
    }
}

// Leading zeros are dropped ("007" gives "сім"). The empty string, a lone sign and a trailing
// letter give no reading. A minus sign other than the ASCII hyphen gives none.
// 18446744073709551616 is 2^64, one past the largest 64-bit unsigned value, and must give none
// rather than wrap.
INSTANTIATE_TEST_SUITE_P(
    Units, ReadSignedIntegerTest,
    testing::Values(OptionalTextCase{"-3", "мінус три"}, OptionalTextCase{"+5", "плюс п'ять"},
                    OptionalTextCase{"23", "двадцять три"}, OptionalTextCase{"007", "сім"},
                    OptionalTextCase{"", std::nullopt}, OptionalTextCase{"-", std::nullopt},
                    OptionalTextCase{"1a", std::nullopt}, OptionalTextCase{"−3", std::nullopt},
                    OptionalTextCase{"18446744073709551616", std::nullopt}));

// number is the written number, unit the unit token, and expected the unit word with its leading
// space, or empty.
struct UnitFormCase {
    // The number as written, with a sign or a decimal comma, as the reading should see it.
    std::string_view number;
    // std::nullopt stands for no unit at all and is printed as "(none)".
    std::optional<std::string_view> unit;
    // The agreeing unit word with its leading space, or the empty string when nothing should be
    // produced.
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const UnitFormCase& c) {
        return os << c.number << ' ' << c.unit.value_or("(none)");
    }
};

// Parameterized over inline UnitFormCase values.
class UnitFormForNumberTest : public testing::TestWithParam<UnitFormCase> {};

// The form follows the number. 1 gives " метр", 10 gives " метрів", and 2,5 gives " метра", the
// genitive singular after a decimal fraction. The sign is ignored, so -3 agrees like 3, giving "
// метри". An absent or unknown unit, or a number that cannot be read, gives the empty string.
TEST_P(UnitFormForNumberTest, AgreesWithTheNumber) {
    EXPECT_EQ(unit_form_for_number(GetParam().number, GetParam().unit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitFormForNumberTest,
    testing::Values(UnitFormCase{"1", "м", " метр"}, UnitFormCase{"-3", "м", " метри"},
                    UnitFormCase{"10", "м", " метрів"}, UnitFormCase{"2,5", "м", " метра"},
                    UnitFormCase{"1", std::nullopt, ""}, UnitFormCase{"1", "зірок", ""},
                    UnitFormCase{"1a", "м", ""}, UnitFormCase{"", "м", ""}));

// token is one unit token of a compound unit. first and divided are the two position flags passed
// to compound_unit_word.
struct CompoundWordCase {
    // One token such as "т", "хв²" or "с3", read on its own.
    std::string_view token;
    // True for the token that comes first, which the cases read together with the number.
    bool first;
    // True for a token after a division, which the cases put in the accusative.
    bool divided;
    // std::nullopt means the token must not be read.
    std::optional<std::string_view> expected;
    friend std::ostream& operator<<(std::ostream& os, const CompoundWordCase& c) {
        return os << c.token << (c.first ? " first" : "") << (c.divided ? " divided" : "");
    }
};

class CompoundUnitWordTest : public testing::TestWithParam<CompoundWordCase> {};

TEST_P(CompoundUnitWordTest, ReadsOneToken) {
    // Alias for the current parameter, used for every field below.
    const auto& c = GetParam();
    // The number is always "2". When first is set, the number is read with the token ("дві
    // тонни"). Otherwise the token is read alone, in the nominative ("тонна"), or in the
    // accusative when divided is set ("тонну").
    const auto got = compound_unit_word(c.token, "2", c.first, c.divided);
    // Presence is checked before the value so that a missing reading never gets dereferenced.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << got.value_or("");
    if (got) {
        EXPECT_EQ(*got, *c.expected);
    }
}

// A power is written with a superscript or a trailing digit. After a division it reads as "у
// квадраті" or "у кубі". Undivided, "м²" becomes the adjective "квадратний метр". A fourth power,
// an unknown word or an empty token gives no reading.
INSTANTIATE_TEST_SUITE_P(
    Units, CompoundUnitWordTest,
    testing::Values(CompoundWordCase{"т", true, false, "дві тонни"},
                    CompoundWordCase{"т", false, false, "тонна"},
                    CompoundWordCase{"т", false, true, "тонну"},
                    CompoundWordCase{"хв²", false, true, "хвилину у квадраті"},
                    CompoundWordCase{"с3", false, true, "секунду у кубі"},
                    CompoundWordCase{"м²", false, false, "квадратний метр"},
                    CompoundWordCase{"км", false, true, "кілометр"},
                    CompoundWordCase{"хв4", false, false, std::nullopt},
                    CompoundWordCase{"зірок", true, false, std::nullopt},
                    CompoundWordCase{"", true, false, std::nullopt}));

// ---------------------------------------------------------------------------
// Through the whole normalizer: the steps of the digit branch, and the second chance for
// vulgar fractions in a text without digits.

class UnitsNormalizeTest : public testing::TestWithParam<CaseLine> {};

// Each row of units_pipeline_ranges.tsv carries its own range_style cell, so one file covers both
// styles.
TEST_P(UnitsNormalizeTest, ReadsUnitsInTheFullPipeline) {
    // Alias for the current row.
    const CaseLine& c = GetParam();
    // parse_option yields either a RangeStyle or something else. The ASSERT stops the test with
    // the row's file and line when the cell is not a valid style.
    const OptionResult<RangeStyle> style = parse_option<RangeStyle>(*c.cell("range_style"));
    ASSERT_TRUE(std::holds_alternative<RangeStyle>(style)) << c.file << ":" << c.line;
    // Everything except the range style comes from the default preset, so the rows test one option
    // at a time.
    CoreOptions options = preset_options(Preset::default_preset);
    // Overrides only the range style; every other field stays as the preset set it.
    options.range_style = std::get<RangeStyle>(style);
    // The expected text is taken with expected(2), not the plain expected() used by the other
    // suites.
    EXPECT_EQ(run_pipeline(c.input(), options), c.expected(2));
}

// Each row of units_pipeline_ranges.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Units, UnitsNormalizeTest, testing::ValuesIn(load_cases("units_pipeline_ranges.tsv")),
                         case_name);

}  // namespace
}  // namespace kelpir
