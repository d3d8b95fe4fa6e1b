// Angles in degrees with minutes and seconds: "23° 27′" -> "двадцять три градуси двадцять сім
// хвилин", "45°30'15"" -> "сорок п'ять градусів тридцять хвилин п'ятнадцять секунд". After a
// degree the apostrophe and the straight double quote are primes too; after a bare number only
// the primes are: "27′" -> "двадцять сім хвилин". Next to a screen, its diagonal, a wheel or a
// pipe the double prime is the inch: "екран 6,1″" -> "шість цілих і одна десята дюйма"; so is a
// straight double quote glued to the number there: "Телевізор 55\"" -> "п'ятдесят п'ять дюймів"
// (where quotes change their form, the character step makes that quote a double prime first).
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// The straight double quote typed for the inch, glued to the number: "Телевізор 55\"".
const LazyPattern kQuoteInch{R"re((^|[^\d.,])(\d+(?:[.,]\d+)?)"(?![\dA-Za-zА-Яа-яЄєІіЇїҐґ]))re"};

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

bool has_quote_after_digit(std::string_view text) {
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1)) {
        if (at > 0 && is_ascii_digit(text[at - 1])) return true;
    }
    return false;
}

std::string read_quote_inches(std::string text) {
    return replace_all(kQuoteInch, std::move(text), [](const MatchGroups& m) {
        const UnitForms* inch = find_unit("in");
        if (inch == nullptr || !is_inch_quote(m.subject(), m.end(2))) return std::string(m.text(0));
        return cat(m.text(1), read_quantity(m.text(2), *inch));
    });
}

std::string read_primes(std::string text) {
    return replace_all(kPrimes, std::move(text), [](const MatchGroups& m) {
        if (m.text(3) == "″" && near_screen_word(m.subject(), m.start(0), m.end(0))) {
            if (const UnitForms* inch = find_unit("in")) return cat(m.text(1), read_quantity(m.text(2), *inch));
        }
        return cat(m.text(1), read_quantity(m.text(2), m.text(3) == "′" ? kMinute : kSecond));
    });
}

}  // namespace kelpir
