/*
 * Tests how written temperature units are recognised: `classify_temperature_scale` over a table of
 * units, the layout of the `TEMPERATURE_SCALES` records, and `TEMPERATURE_UNIT_PATTERN` embedded
 * in a number-and-unit regex. Each parameterized case pairs an input with an optional expectation,
 * where nullopt means nothing should be recognised. The pattern test wraps the unit pattern in a
 * capture group and compares what that group took.
 */
#include "kelpir/temperature_scales.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using K = TemperatureScaleKind;

// The stream operator prints only the unit, so gtest labels a failing case by its input text.
struct ScaleCase {
    std::string_view unit;
    std::optional<K> expected;
    friend std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << c.unit; }
};

class ClassifyTemperatureScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ClassifyTemperatureScaleTest, NamesTheScale) {
    const auto scale = classify_temperature_scale(GetParam().unit);
    // Presence is asserted first, so the dereference of `expected` below never runs on nullopt; a
    // mismatch stops the test there.
    ASSERT_EQ(scale.has_value(), GetParam().expected.has_value());
    if (scale) {
        EXPECT_EQ(scale->kind, *GetParam().expected);
    }
}

// The cases also fix some edges: "кельвін за Цельсієм" reads as kelvin although it names Celsius
// too, and bare "Re" and "N" give no scale while bare "C", "F" and "K" do.
INSTANTIATE_TEST_SUITE_P(
    Scales, ClassifyTemperatureScaleTest,
    testing::Values(
        // Celsius: ASCII and Cyrillic letters, signs, names.
        ScaleCase{"°C", K::celsius}, ScaleCase{"°С", K::celsius}, ScaleCase{"° c", K::celsius},
        ScaleCase{"℃", K::celsius}, ScaleCase{"C", K::celsius}, ScaleCase{"с", K::celsius},
        ScaleCase{"°Celsius", K::celsius}, ScaleCase{"градусів за Цельсієм", K::celsius},
        ScaleCase{"ГРАДУСІВ ЦЕЛЬСІЯ", K::celsius}, ScaleCase{"градусів С", K::celsius},
        ScaleCase{"°\u00A0C", K::celsius},
        // Fahrenheit.
        ScaleCase{"℉", K::fahrenheit}, ScaleCase{"°F", K::fahrenheit},
        ScaleCase{"°f", K::fahrenheit}, ScaleCase{"F", K::fahrenheit},
        ScaleCase{"градусів F", K::fahrenheit}, ScaleCase{"градусів Фаренгейта", K::fahrenheit},
        ScaleCase{"°Fahrenheit", K::fahrenheit},
        // Kelvin: letters, the Kelvin sign, words; it wins over a second scale name.
        ScaleCase{"K", K::kelvin}, ScaleCase{"К", K::kelvin}, ScaleCase{"\u212A", K::kelvin},
        ScaleCase{"°K", K::kelvin}, ScaleCase{"°к", K::kelvin}, ScaleCase{"кельвінів", K::kelvin},
        ScaleCase{"градусів Кельвіна", K::kelvin}, ScaleCase{"град. за Кельвіном", K::kelvin},
        ScaleCase{"градусів K", K::kelvin}, ScaleCase{"градусів \u212A", K::kelvin},
        ScaleCase{"кельвін за Цельсієм", K::kelvin},
        // R-scales: Réaumur and Rømer are told apart before Rankine.
        ScaleCase{"°R", K::rankine}, ScaleCase{"°Ra", K::rankine},
        ScaleCase{"градусів R", K::rankine}, ScaleCase{"°Re", K::reaumur},
        ScaleCase{"°Ré", K::reaumur}, ScaleCase{"°RÉ", K::reaumur},
        ScaleCase{"градусів Re", K::reaumur}, ScaleCase{"градусів за Реомюром", K::reaumur},
        ScaleCase{"°Rø", K::romer}, ScaleCase{"°RØ", K::romer}, ScaleCase{"°Rō", K::romer},
        ScaleCase{"градусів Rø", K::romer}, ScaleCase{"градусів Ремера", K::romer},
        ScaleCase{"°De", K::delisle}, ScaleCase{"градусів De", K::delisle},
        ScaleCase{"°N", K::newton}, ScaleCase{"градусів за Ньютоном", K::newton},
        // No scale.
        ScaleCase{"°", std::nullopt}, ScaleCase{"градусів", std::nullopt},
        ScaleCase{"°X", std::nullopt}, ScaleCase{"", std::nullopt},
        ScaleCase{"Re", std::nullopt}, ScaleCase{"N", std::nullopt}));

TEST(TemperatureScalesTest, RecordsCarryTheirNounsAndNames) {
    // Element i must have kind i, so casting a kind to `std::size_t` indexes its own record.
    for (std::size_t i = 0; i < TEMPERATURE_SCALES.size(); ++i) {
        const TemperatureScale& scale = TEMPERATURE_SCALES[i];
        EXPECT_EQ(static_cast<std::size_t>(scale.kind), i);
        // Kelvin is the one record with an empty `scale_name` and the noun "кельвіна"; every other
        // record has a name and the plural "градусів".
        if (scale.kind == K::kelvin) {
            EXPECT_EQ(scale.scale_name, "");
            EXPECT_EQ(scale.decimal, "кельвіна");
        } else {
            EXPECT_FALSE(scale.scale_name.empty());
            EXPECT_EQ(scale.many, "градусів");
        }
    }
    // The classifier's result carries the full record, so its scale name can be read straight from
    // it.
    EXPECT_EQ(classify_temperature_scale("°Re")->scale_name, "Реомюра");
}

// The unit pattern, captured and followed by the letter guard, the way the temperature
// rules embed it: the guard makes "градусів Кельвіна" one unit, not "градусів К".
const LazyPattern kNumberAndUnit{[] {
    // Group 1 is the digits and group 2 the whole unit, opened at the end of the raw string and
    // closed by the ")" of the last piece.
    return cat(R"((\d+)\s*()", TEMPERATURE_UNIT_PATTERN(), ")(?![A-Za-zА-Яа-яЄєІіЇїҐґ])");
}};

struct UnitMatchCase {
    std::string_view text;
    std::optional<std::string_view> unit;  // the captured unit, none when nothing matches
    friend std::ostream& operator<<(std::ostream& os, const UnitMatchCase& c) {
        return os << c.text;
    }
};

class TemperatureUnitPatternTest : public testing::TestWithParam<UnitMatchCase> {};

TEST_P(TemperatureUnitPatternTest, RecognisesWrittenUnits) {
    // `text(2)` is the unit group from `kNumberAndUnit`, so only the unit is compared, not the
    // number.
    const auto match = first_match(kNumberAndUnit, GetParam().text);
    ASSERT_EQ(match.has_value(), GetParam().unit.has_value());
    if (match) {
        EXPECT_EQ(match->text(2), *GetParam().unit);
    }
}

// Among the expectations, "25 C." and a bare "25 градусів" have no match, while "25 ° F" keeps its
// inner spaces in the captured unit.
INSTANTIATE_TEST_SUITE_P(
    Scales, TemperatureUnitPatternTest,
    testing::Values(
        UnitMatchCase{"25 C", "C"}, UnitMatchCase{"25 C.", std::nullopt},
        UnitMatchCase{"25°C", "°C"}, UnitMatchCase{"25 ° F", "° F"},
        UnitMatchCase{"25℃", "℃"}, UnitMatchCase{"300 K", "K"},
        UnitMatchCase{"300 \u212A", "\u212A"}, UnitMatchCase{"300 кельвінів", "кельвінів"},
        UnitMatchCase{"25 градусів Цельсія", "градусів Цельсія"},
        UnitMatchCase{"25 град. за Фаренгейтом", "град. за Фаренгейтом"},
        UnitMatchCase{"25 градусів Кельвіна", "градусів Кельвіна"},
        UnitMatchCase{"25 °Rø", "°Rø"}, UnitMatchCase{"25 градусів", std::nullopt}));

}  // namespace
}  // namespace kelpir
