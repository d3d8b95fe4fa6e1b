// Geographic coordinates read aloud with their hemispheres: geo URIs, labelled latitude and
// longitude, degree bounds after "від"/"до", degrees with decimal minutes, decimal degrees and
// degrees-minutes-seconds.
//
//   "50°27′15″ пн. ш." -> "п'ятдесят градусів двадцять сім хвилин п'ятнадцять секунд північної
//                         широти"
//
// Nouns agree with their numbers (один градус, два градуси, п'ять градусів; "градуса" after a
// decimal), and the full stop of "пн. ш." that also ends the sentence stays. A number with a
// bare letter ("7,5 W", "0,5 s") is a quantity, not a coordinate: a decimal degree needs "°",
// or the other half of a latitude/longitude pair after it.

#include <initializer_list>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr auto kCi = PatternCase::ascii_insensitive;

const LazyPattern kGeoUri{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:geo|координати)\s*[:=]\s*)((?:[+\-]|−)?\d{1,2}(?:\.\d+)?)\s*[,;]\s*)"
    R"(((?:[+\-]|−)?\d{1,3}(?:\.\d+)?)(?:\s*[,;]\s*((?:[+\-]|−)?\d+(?:\.\d+)?))?)",
    kCi};

const LazyPattern kLatLonPair{
    R"((^|[^A-Za-z])(?:lat(?:itude)?|широта)\s*[:=]\s*((?:[+\-]|−)?\d{1,2}(?:[.,]\d+)?)\s*[,; ]+\s*)"
    R"((?:lon(?:gitude)?|довгота)\s*[:=]\s*((?:[+\-]|−)?\d{1,3}(?:[.,]\d+)?))",
    kCi};

const LazyPattern kDegreeBoundHemisphere{
    R"((^|[\s(\[{:,;])((?:Від|від|До|до))\s+(\d{1,3})\s*°\s*([NSEW])(?:\s+(?:широти|довготи))?)"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ]))",
    kCi};

const LazyPattern kDegreeBoundAxis{
    R"((^|[\s(\[{:,;])((?:Від|від|До|до))\s+(\d{1,3})\s*°\s*(широти|довготи)(?![А-Яа-яЄєІіЇїҐґ]))", kCi};

const LazyPattern kDegreesDecimalMinutes{
    R"((^|[^\d])(\d{1,3})\s*°\s*(\d{1,2})[.,](\d+)\s*(?:′|')\s*((?:N|S|E|W)|(?:пн|пд|сх|зх)\.?\s*(?:ш|д)\.?))", kCi};

// ("\s*(?:°\s*)?" matches what "\s*°?\s*" does, without trying every split of a run of blanks.)
// Two decimal degrees with their letters, latitude first: "50.45 N, 30.52 E". The pair says
// what each number is, so "°" may be left out; the letters are capitals.
const LazyPattern kDecimalDegreePair{
    R"((^|[^\d.,])[+\-]?(\d{1,2})[.,](\d+)\s*(?:°\s*)?([NS]),?\s+[+\-]?(\d{1,3})[.,](\d+)\s*(?:°\s*)?([EW]))"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ]))"};

// A capital letter after "°": "48.5° N", "21°E". The sign is consumed and not said.
const LazyPattern kDecimalDegrees{
    R"((^|[^\d.,])((?:[+\-])?)(\d{1,3})(?:[.,](\d+))?\s*°\s*([NSEW]))"
    R"((?:\s+(?:широт[а-яіїєґ]*|довгот[а-яіїєґ]*))?(?![A-Za-zА-Яа-яЄєІіЇїҐґ]))"};

const LazyPattern kDegreesMinutesSeconds{
    R"((^|[^\d])(\d{1,3})\s*°\s*(\d{1,2})\s*(?:′|')\s*(?:(\d{1,2})\s*(?:″|")\s*)?)"
    R"(((?:N|S|E|W)|(?:пн|пд|сх|зх)\.?\s*(?:ш|д)\.?|північн[а-яіїєґ]+\s+широт[а-яіїєґ]+|)"
    R"(південн[а-яіїєґ]+\s+широт[а-яіїєґ]+|східн[а-яіїєґ]+\s+довгот[а-яіїєґ]+|)"
    R"(західн[а-яіїєґ]+\s+довгот[а-яіїєґ]+))",
    kCi};

bool is_latitude_designator(std::string_view designator) {
    const std::string key = lowercase_text(designator);
    return key == "n" || key == "s" || key.starts_with("пн") || key.starts_with("пд") || contains_text(key, "широт");
}

int limit_of(std::string_view designator) { return is_latitude_designator(designator) ? 90 : 180; }


// A sign and at least one digit from 1 to 9: "-0.0" is no negative number.
bool is_negative(std::string_view number) {
    if (!number.starts_with("-") && !number.starts_with("\u2212")) return false;
    return strip_sign(number).find_first_of("123456789") != std::string_view::npos;
}

// The noun after a number of whole units, or the genitive singular after a decimal.
std::string_view agreeing_noun(std::string_view number, std::string_view one, std::string_view few,
                               std::string_view many, std::string_view decimal) {
    if (has_decimal_separator(number)) return decimal;
    return counted_form(leading_u64(strip_sign(number)), one, few, many);
}

std::string_view degree_noun(std::string_view number) {
    return agreeing_noun(number, "градус", "градуси", "градусів", "градуса");
}

// After "від" and "до": "до одного градуса", "до двадцяти одного градуса", "до п'яти градусів".
std::string degree_bound(const MatchGroups& m, std::string_view tail) {
    const std::uint64_t degrees = leading_u64(m.text(3));
    const std::string_view noun = plural_form(degrees) == PluralForm::one ? "градуса" : "градусів";
    return cat(m.text(1), m.text(2), " ", cardinal_in_case(degrees, GrammaticalCase::genitive), " ", noun, " ", tail);
}

std::string read_geo_uri(const MatchGroups& m) {
    const std::string_view latitude = m.text(3);
    const std::string_view longitude = m.text(4);
    if (coordinate_exceeds(latitude, 90) || coordinate_exceeds(longitude, 180)) return std::string(m.text(0));
    std::string out = cat(m.text(1), "географічні координати: ", coordinate_number_words(latitude), " ",
                          degree_noun(latitude), " ", is_negative(latitude) ? "південної" : "північної",
                          " широти, ", coordinate_number_words(longitude), " ", degree_noun(longitude), " ",
                          is_negative(longitude) ? "західної" : "східної", " довготи");
    if (m.has(5)) {
        const std::string_view altitude = m.text(5);
        out += cat(", висота ", signed_number_words(altitude), " ",
                   agreeing_noun(altitude, "метр", "метри", "метрів", "метра"));
    }
    return out;
}

std::string read_lat_lon_pair(const MatchGroups& m) {
    const std::string_view latitude = m.text(2);
    const std::string_view longitude = m.text(3);
    if (coordinate_exceeds(latitude, 90) || coordinate_exceeds(longitude, 180)) return std::string(m.text(0));
    return cat(m.text(1), "широта ", coordinate_number_words(latitude),
               is_negative(latitude) ? " південна" : " північна", ", довгота ", coordinate_number_words(longitude),
               is_negative(longitude) ? " західна" : " східна");
}

std::string read_degree_bound_hemisphere(const MatchGroups& m) {
    if (leading_i32(m.text(3)) > limit_of(m.text(4))) return std::string(m.text(0));
    return degree_bound(m, hemisphere_phrase(m.text(4)));
}

std::string read_degree_bound_axis(const MatchGroups& m) {
    const int limit = m.text(4) == "широти" ? 90 : 180;
    if (leading_i32(m.text(3)) > limit) return std::string(m.text(0));
    return degree_bound(m, m.text(4));
}

// The groups of the degree patterns after the character in front: the degrees, the minutes, the
// decimal part of the minutes or the seconds, and the hemisphere.
constexpr std::size_t kLeadGroup = 1;
constexpr std::size_t kDegreesGroup = 2;
constexpr std::size_t kMinutesGroup = 3;
constexpr std::size_t kMinuteFractionGroup = 4;
constexpr std::size_t kSecondsGroup = 4;
constexpr std::size_t kHemisphereGroup = 5;

std::string read_degrees_decimal_minutes(const MatchGroups& m) {
    const std::uint64_t degrees = leading_u64(m.text(kDegreesGroup));
    const std::uint64_t minutes = leading_u64(m.text(kMinutesGroup));
    const std::uint64_t limit = static_cast<std::uint64_t>(limit_of(m.text(kHemisphereGroup)));
    const bool fraction = m.text(kMinuteFractionGroup).find_first_not_of('0') != std::string_view::npos;
    if (minutes >= 60 || degrees > limit || (degrees == limit && (minutes != 0 || fraction))) {
        return std::string(m.text(0));
    }
    const auto decimal_minutes = decimal_words(m.text(kMinutesGroup), m.text(kMinuteFractionGroup));
    if (!decimal_minutes) return std::string(m.text(0));
    return cat(m.text(kLeadGroup), cardinal_words(degrees), " ", degree_noun(m.text(kDegreesGroup)), " ",
               *decimal_minutes, " хвилини ", hemisphere_phrase(m.text(kHemisphereGroup)),
               sentence_stop(m, kHemisphereGroup));
}

// One decimal degree with its letter, or none when it is beyond the letter's limit.
std::optional<std::string> decimal_degree_words(std::string_view whole, std::string_view fraction,
                                                std::string_view letter) {
    const std::uint64_t degrees = leading_u64(whole);
    const std::uint64_t limit = static_cast<std::uint64_t>(limit_of(letter));
    const bool nonzero_fraction = fraction.find_first_not_of('0') != std::string_view::npos;
    if (degrees > limit || (degrees == limit && nonzero_fraction)) return std::nullopt;
    if (fraction.empty()) return cat(cardinal_words(degrees), " ", degree_noun(whole), " ", hemisphere_phrase(letter));
    return cat(decimal_or_digit_words(whole, fraction), " градуса ", hemisphere_phrase(letter));
}

std::string read_decimal_degree_pair(const MatchGroups& m) {
    const auto latitude = decimal_degree_words(m.text(2), m.text(3), m.text(4));
    const auto longitude = decimal_degree_words(m.text(5), m.text(6), m.text(7));
    if (!latitude || !longitude) return std::string(m.text(0));
    return cat(m.text(1), *latitude, ", ", *longitude);
}

std::string read_decimal_degrees(const MatchGroups& m) {
    const auto words = decimal_degree_words(m.text(3), m.text(4), m.text(5));
    return words ? cat(m.text(1), *words) : std::string(m.text(0));
}

std::string read_degrees_minutes_seconds(const MatchGroups& m) {
    const std::uint64_t degrees = leading_u64(m.text(kDegreesGroup));
    const int minutes = leading_i32(m.text(kMinutesGroup));
    const int seconds = m.has(kSecondsGroup) ? leading_i32(m.text(kSecondsGroup)) : 0;
    if (degrees > static_cast<std::uint64_t>(limit_of(m.text(kHemisphereGroup))) || minutes > 59 || seconds > 59) {
        return std::string(m.text(0));
    }
    std::string out = cat(m.text(kLeadGroup), cardinal_words(degrees), " ", degree_noun(m.text(kDegreesGroup)), " ",
                          feminine_count_words(static_cast<std::uint64_t>(minutes), "хвилина", "хвилини", "хвилин"));
    if (m.has(kSecondsGroup)) {
        out += cat(" ", feminine_count_words(static_cast<std::uint64_t>(seconds), "секунда", "секунди", "секунд"));
    }
    return cat(out, " ", hemisphere_phrase(m.text(kHemisphereGroup)), sentence_stop(m, kHemisphereGroup));
}

// Whether one of the lowercase labels stands right before a ":" or "=" (white space between
// allowed), ASCII letters in any case: the precheck of the geo URI and the labelled pair.
bool labelled_by(std::string_view text, std::initializer_list<std::string_view> labels) {
    for (const char mark : {':', '='}) {
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            std::size_t end = at;
            while (end > 0 && std::string_view(" \t\n\r\v\f").find(text[end - 1]) != std::string_view::npos) --end;
            for (const std::string_view label : labels) {
                if (end >= label.size() && contains_ascii_ci(text.substr(end - label.size(), label.size()), label)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

std::string read_geo_coordinates(std::string text) {
    std::string out = std::move(text);
    // The first two rules need a keyword with ":" or "=", the rest a degree sign, except the
    // pair, which needs its capital letters.
    if (labelled_by(out, {"geo", "координати"})) out = replace_all(kGeoUri, std::move(out), read_geo_uri);
    if (labelled_by(out, {"lat", "latitude", "широта"})) out = replace_all(kLatLonPair, std::move(out), read_lat_lon_pair);
    const bool degrees = contains_sign(out, "°");
    if (degrees && contains_any_text(out, {"ід", "о"})) {
        out = replace_all(kDegreeBoundHemisphere, std::move(out), read_degree_bound_hemisphere);
        out = replace_all(kDegreeBoundAxis, std::move(out), read_degree_bound_axis);
    }
    if (degrees) out = replace_all(kDegreesDecimalMinutes, std::move(out), read_degrees_decimal_minutes);
    if (contains_any_text(out, {"N", "S"}) && contains_any_text(out, {"E", "W"})) {
        out = replace_all(kDecimalDegreePair, std::move(out), read_decimal_degree_pair);
    }
    if (!contains_sign(out, "°")) return out;
    out = replace_all(kDecimalDegrees, std::move(out), read_decimal_degrees);
    return replace_all(kDegreesMinutesSeconds, out, read_degrees_minutes_seconds);
}

}  // namespace kelpir
