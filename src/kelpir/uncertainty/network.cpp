// IPv4 addresses with an impossible octet, prefix or port; geo coordinates and
// degrees-minutes-seconds outside their bounds; one- to three-letter abbreviations with several
// readings; and the list of valid IPv4 addresses that the driver's filter reads.
//
//   "192.168.1.256"   -> "invalid IP address, CIDR prefix, or port"
//   "в р. Дніпро"     -> "ambiguous abbreviation (рік / рядок / річка)" over р.
//
// An abbreviation right after a number ("2024 р.", "5 м.") is a unit or a year and is not
// reported, nor one whose neighbours give it the one reading the normalizer uses: a section
// before its number ("ст. 59", "п. 1"), a century after a Roman numeral ("XIX ст."), a town or
// a village before its name ("м. Суми", "с. Левків"), a page before its number ("с. 37").

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/masking/masking.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kInvalidAddress = "invalid IP address, CIDR prefix, or port";
constexpr std::string_view kGeoOutOfBounds = "coordinate outside latitude or longitude bounds";
constexpr std::string_view kInvalidDms = "invalid degrees, minutes, or seconds coordinate";

// IPV4_PATTERN and GEO_URI_PATTERN are the masking layer's. An address between word boundaries
// (so "1.2.3.4" inside "1.2.3.4.5" too), ports of five digits:
const LazyPattern kAddressRange{
    R"(\b(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?:/(\d{1,3}))?(?::(\d{1,5}))?\b)"};
// Degrees (group 1), minutes (group 2), seconds (group 3) and the hemisphere letter (group 4).
const LazyPattern kDegreesMinutesSeconds{R"((\d{1,3})\s*°\s*(\d{1,2})\s*[′']\s*(\d{1,2})\s*[″"]\s*([NSEW]))",
                                         PatternCase::ascii_insensitive};
// One of the eight abbreviations (group 2, lowercase as written) and its dot, no Ukrainian
// letter in front and no lowercase one after.
const LazyPattern kAmbiguousAbbreviation{R"((^|[^А-Яа-яЄєІіЇїҐґ])(кв|обл|ст|р|м|с|в|п)\.(?![а-яіїєґ]))",
                                         PatternCase::ascii_insensitive};

const Lazy<std::unordered_map<std::string_view, std::string_view>> AMBIGUOUS_ABBREVIATION_REASONS{[] {
    return std::unordered_map<std::string_view, std::string_view>{
        {"р", "ambiguous abbreviation (рік / рядок / річка)"},
        {"м", "ambiguous abbreviation (метр / місто)"},
        {"с", "ambiguous abbreviation (секунда / село / сторінка)"},
        {"в", "ambiguous abbreviation (вік / вулиця / прийменник)"},
        {"кв", "ambiguous abbreviation (квартира / квартал / квадратний)"},
        {"ст", "ambiguous abbreviation (століття / стаття / станція / сторінка)"},
        {"п", "ambiguous abbreviation (пункт / пан / поверх)"},
        {"обл", "ambiguous abbreviation (область / обліковий)"},
    };
}};

// Octets in groups first to first + 3, then the prefix and the port.
bool is_valid_address(const MatchGroups& m, std::size_t first) {
    for (std::size_t group = first; group < first + 4; ++group) {
        if (group_value(m, group) > 255) return false;
    }
    if (m.has(first + 4) && group_value(m, first + 4) > 32) return false;
    return !m.has(first + 5) || group_value(m, first + 5) <= 65535;
}

// The text before `end` without its trailing spaces ends with a digit.
bool follows_number(std::string_view text, std::size_t end) {
    while (end > 0 && text[end - 1] == ' ') --end;
    return end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9';
}

// Roman numerals are also typed with the Cyrillic І and Х: "ХІХ ст.".
bool ends_with_roman_letter(std::string_view text) {
    if (text.empty()) return false;
    const char32_t c = decode_utf8_before(text, text.size());
    return (c < 0x80 && std::string_view("IVXLCDM").find(static_cast<char>(c)) != std::string_view::npos) || c == U'І' ||
           c == U'Х';
}

// Whether the words around the abbreviation `key` (lowercase) leave it one reading; `start` is
// where it begins, `after` where its full stop ends.
bool abbreviation_decided(std::string_view text, std::string_view key, std::size_t start, std::size_t after) {
    after = skip_spaces_and_tabs(text, after);
    const char32_t next = after < text.size() ? decode_utf8_at(text, after).code : U'\0';
    if (next >= U'0' && next <= U'9' && is_section_abbreviation(key)) return true;
    if ((key == "м" || key == "с") && is_capital_letter(next)) return true;
    if (key == "с" && next >= U'0' && next <= U'9') return true;  // a page: "[6, с. 37]"
    // "і т.п.": the second half of "тому подібне".
    if (key == "п") {
        std::size_t at = start;
        while (at > 0 && text[at - 1] == ' ') --at;
        const std::string_view before = text.substr(0, at);
        constexpr std::string_view kTo = "т.";
        if (before.ends_with(kTo) && (before.size() == kTo.size() ||
                                      !is_letter(decode_utf8_before(before, before.size() - kTo.size())))) {
            return true;
        }
    }
    if (key != "ст") return false;
    while (start > 0 && text[start - 1] == ' ') --start;
    return ends_with_roman_letter(text.substr(0, start));
}

}  // namespace

std::optional<double> parse_decimal_comma(std::string_view text) {
    std::string number(text);
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    std::string_view digits = number;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

void detect_invalid_ipv4(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ".")) return;
    for_each_match(IPV4_PATTERN, text, [&](const MatchGroups& m) {
        if (!is_valid_address(m, 2)) {
            spans.push(m.start(2), m.end(0), kInvalidAddress, UncertaintyCategory::network, UncertaintySeverity::error);
        }
    });
}

void detect_geo_out_of_bounds(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ":") || !contains_ascii_ci(text, "geo")) return;
    for_each_match(GEO_URI_PATTERN, text, [&](const MatchGroups& m) {
        const auto latitude = parse_decimal_comma(m.text(1));
        const auto longitude = parse_decimal_comma(m.text(2));
        if (!latitude || !longitude || std::fabs(*latitude) > 90.0 || std::fabs(*longitude) > 180.0) {
            spans.push(m.start(0), m.end(0), kGeoOutOfBounds, UncertaintyCategory::coordinate,
                       UncertaintySeverity::error);
        }
    });
}

void detect_invalid_dms(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "°")) return;
    for_each_match(kDegreesMinutesSeconds, text, [&](const MatchGroups& m) {
        const std::string hemisphere = lowercase_text(m.text(4));
        const int limit = hemisphere == "n" || hemisphere == "s" ? 90 : 180;
        const int degrees = group_value(m, 1);
        const int minutes = group_value(m, 2);
        const int seconds = group_value(m, 3);
        const bool valid = degrees <= limit && minutes <= 59 && seconds <= 59 &&
                           (degrees < limit || (minutes == 0 && seconds == 0));
        if (!valid) {
            spans.push(m.start(0), m.end(0), kInvalidDms, UncertaintyCategory::coordinate, UncertaintySeverity::error);
        }
    });
}

void detect_ambiguous_abbreviations(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, ".")) return;
    for_each_match(kAmbiguousAbbreviation, text, [&](const MatchGroups& m) {
        if (follows_number(text, m.start(2))) return;
        const auto reason = AMBIGUOUS_ABBREVIATION_REASONS->find(lowercase_text(m.text(2)));
        if (reason == AMBIGUOUS_ABBREVIATION_REASONS->end()) return;
        if (abbreviation_decided(text, reason->first, m.start(2), m.end(2) + 1)) return;
        spans.push(m.start(2), m.end(2) + 1, reason->second, UncertaintyCategory::ambiguous_abbreviation,
                   UncertaintySeverity::warning);
    });
}

std::vector<ByteRange> collect_ipv4_ranges(std::string_view text) {
    std::vector<ByteRange> ranges;
    if (!contains_text(text, ".") || !has_ascii_digit(text)) return ranges;
    for_each_match(kAddressRange, text, [&](const MatchGroups& m) {
        if (is_valid_address(m, 1)) ranges.emplace_back(m.start(0), m.end(0));
    });
    return ranges;
}

}  // namespace kelpir
