// Angles in degrees with minutes and seconds: "23° 27′" -> "двадцять три градуси двадцять сім
// хвилин", "45°30'15"" -> "сорок п'ять градусів тридцять хвилин п'ятнадцять секунд". After a
// degree the apostrophe and the straight double quote are primes too; after a bare number only
// the primes are: "27′" -> "двадцять сім хвилин".
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/lexicon.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// The angular minute and second.
constexpr UnitForms kMinute{"′", "хвилина", "хвилини", "хвилин", "хвилини", Gender::f};
constexpr UnitForms kSecond{"″", "секунда", "секунди", "секунд", "секунди", Gender::f};

constexpr int kDegrees = 2;
constexpr int kMinutes = 3;
constexpr int kSeconds = 4;

// Minutes and seconds are at most two digits before any decimal part.
const LazyPattern kDegreesMinutesSeconds{
    R"re((^|[^\d.,])([+\-−]?\d+(?:[.,]\d+)?)\s*°\s*(\d{1,2}(?:[.,]\d+)?)\s*(?:′|'|’)(?:\s*(\d{1,2}(?:[.,]\d+)?)\s*(?:″|"|”|''))?)re"};

const LazyPattern kPrimes{R"((^|[^\d.,])(\d+(?:[.,]\d+)?)\s*(′|″))"};

}  // namespace

std::string read_angles(std::string text) {
    return replace_all(kDegreesMinutesSeconds, std::move(text), [](const MatchGroups& m) {
        const UnitForms* degree = find_unit("°");
        if (degree == nullptr) return std::string(m.text(0));
        std::string degrees(m.text(kDegrees));
        if (degrees.starts_with("−")) degrees.replace(0, std::string_view("−").size(), "-");
        std::string out = cat(m.text(1), read_quantity(degrees, *degree), " ", read_quantity(m.text(kMinutes), kMinute));
        if (m.has(kSeconds)) out += cat(" ", read_quantity(m.text(kSeconds), kSecond));
        return out;
    });
}

std::string read_primes(std::string text) {
    return replace_all(kPrimes, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), read_quantity(m.text(2), m.text(3) == "′" ? kMinute : kSecond));
    });
}

}  // namespace kelpir
