// The eight temperature scales: the degree noun in its four number forms and the scale
// name said after it, the classification of a written unit, and the pattern piece that
// finds a written unit inside a larger rule.
//
//   classify_temperature_scale("°C")            -> celsius: градус/градуси/градусів/градуса Цельсія
//   classify_temperature_scale("град. за Кельвіном") -> kelvin (no scale name)
//   cat("(\d+)\s*(", TEMPERATURE_UNIT_PATTERN(), ")")  -> a rule that captures the unit
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"

namespace kelpir {

enum class TemperatureScaleKind : std::uint8_t {
    celsius = 0,
    fahrenheit = 1,
    kelvin = 2,
    rankine = 3,
    reaumur = 4,
    delisle = 5,
    newton = 6,
    romer = 7,
};

// One scale. All texts are constants of the program, so a record is copied freely.
struct TemperatureScale {
    std::string_view scale_name;  // genitive, said after the noun; empty for kelvins
    std::string_view one;         // after 1, 21, 101 ...
    std::string_view few;         // after 2-4, not 12-14
    std::string_view many;        // genitive plural: other integers, and after a preposition
    std::string_view decimal;     // genitive singular: after a fractional number
    TemperatureScaleKind kind = TemperatureScaleKind::celsius;
};

// The eight records, indexed by the code of their kind; the only values of the type.
extern const std::array<TemperatureScale, 8> TEMPERATURE_SCALES;

// The scale a written unit names ("°C", "℉", "K", "градусів за Цельсієм", "кельвінів"), or
// none. Any text is accepted; a text naming two scales takes the one tested first.
std::optional<TemperatureScale> classify_temperature_scale(std::string_view unit);

// A written temperature unit, as a pattern piece without a capture group of its own, for
// case-sensitive `compile_ascii` patterns. A bare C or F counts only when no full stop
// follows it, so the initial of a name ("C. Дарвін") is not a unit.
extern const Lazy<std::string> TEMPERATURE_UNIT_PATTERN;

}  // namespace kelpir
