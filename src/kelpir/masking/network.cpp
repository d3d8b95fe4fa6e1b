// IPv4 addresses, bracketed IPv6 addresses with a port, IPv6 prefixes and geographic coordinates
// whose numbers are out of range. A valid one stays for the identifier passes.
//
//   "IP 300.1.1.1 тут"  ->  "IP \uE000\uE100\uE001 тут"
//   "geo:91,30"         ->  "\uE000\uE100\uE001"

#include <charconv>
#include <cmath>
#include <optional>

#include "kelpir/masking/masking.h"

namespace kelpir {

// Group 1 the character in front (no digit or point), groups 2 to 5 the parts, group 6 an
// optional prefix length, group 7 an optional port; no digit or point may follow, so a fifth
// part ("1.2.3.4.5") makes no address.
const LazyPattern IPV4_PATTERN{R"((^|[^\d.])(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?:/(\d{1,3}))?(?::(\d{1,6}))?(?![\d.]))"};

// Group 1 latitude, group 2 longitude; an altitude may follow and is not checked.
const LazyPattern GEO_URI_PATTERN{
    R"(\bgeo\s*:\s*([+\-]?\d{1,3}(?:\.\d+)?)\s*[,;]\s*([+\-]?\d{1,3}(?:\.\d+)?)(?:\s*[,;]\s*[+\-]?\d+(?:\.\d+)?)?)",
    PatternCase::ascii_insensitive};

namespace {


// Group 2 the bracketed address (not checked), group 3 the port.
const LazyPattern kBracketedIpv6Port{R"((^|[^0-9A-Fa-f:])(\[[0-9A-Fa-f:]+\]):(\d{1,6})(?!\d))"};

// Group 2 the address with "/" and the prefix length, group 3 the prefix length.
const LazyPattern kIpv6Prefix{
    R"((^|[^0-9A-Fa-f:])((?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f]{0,4}/(\d{1,3}))(?![0-9A-Fa-f:/]))"};


// Labelled numbers, which may take a decimal comma: "lat=50,45; lon=30,52", "широта: 50.4".
const LazyPattern kLatLon{
    R"((?:lat(?:itude)?|широта)\s*[:=]\s*([+\-]?\d{1,3}(?:[.,]\d+)?)\s*[,; ]+\s*)"
    R"((?:lon(?:gitude)?|довгота)\s*[:=]\s*([+\-]?\d{1,3}(?:[.,]\d+)?))",
    PatternCase::ascii_insensitive};

// Group 1 degrees; optional group 2 minutes with group 3 their decimal part; optional group 4
// seconds; group 5 the hemisphere letter. The degrees start a number: in "50.4501° N" the
// "501" is the end of a decimal degree, not whole degrees to mask.
const LazyPattern kDegreesMinutesSeconds{
    R"((?<!\d)(?<!\d[.,])(\d{1,3})\s*°\s*(?:(\d{1,2})([.,]\d+)?\s*(?:′|')\s*)?(?:(\d{1,2})\s*(?:″|")\s*)?([NSEW]))",
    PatternCase::ascii_insensitive};

bool at_most(std::string_view number, int limit) { return leading_i32(number) <= limit; }

// A coordinate as written, a decimal comma read as a point. Read without the C locale's help,
// which would take its decimal mark from the host process.
std::optional<double> read_coordinate(std::string_view written) {
    std::string number(written.starts_with('+') ? written.substr(1) : written);
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end != number.data() + number.size()) return std::nullopt;
    // With at most three integer digits the only number out of range is a fraction too small for
    // a double ("0.000…01" with hundreds of zeros): it is zero, not unreadable.
    if (error == std::errc::result_out_of_range) return 0.0;
    if (error != std::errc()) return std::nullopt;
    return value;
}

// The bounds themselves (90, 180) are valid.
bool is_latitude_longitude(std::string_view latitude, std::string_view longitude) {
    const std::optional<double> lat = read_coordinate(latitude);
    const std::optional<double> lon = read_coordinate(longitude);
    return lat && lon && std::fabs(*lat) <= 90.0 && std::fabs(*lon) <= 180.0;
}

bool is_nonzero_fraction(std::string_view fraction) {
    return fraction.find_first_not_of(".,0") != std::string_view::npos;
}

// North and south run to 90 degrees, east and west to 180, and the limit itself takes no
// minutes, seconds or fraction past it. Minutes of 59.9 are still minutes.
bool is_degrees_minutes_seconds(const MatchGroups& m) {
    const char hemisphere = m.text(5).front();
    const int limit = (hemisphere == 'N' || hemisphere == 'n' || hemisphere == 'S' || hemisphere == 's') ? 90 : 180;
    const int degrees = leading_i32(m.text(1));
    const int minutes = m.has(2) ? leading_i32(m.text(2)) : 0;
    const int seconds = m.has(4) ? leading_i32(m.text(4)) : 0;
    const bool fraction = m.has(3) && is_nonzero_fraction(m.text(3));
    if (degrees > limit || minutes > 59 || seconds > 59) return false;
    return degrees < limit || (minutes == 0 && seconds == 0 && !fraction);
}

}  // namespace

std::string protect_invalid_ipv4(std::string text, ProtectedSpans& spans) {
    return replace_all(IPV4_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        bool valid = true;
        for (std::size_t part = 2; part <= 5; ++part) valid = valid && at_most(m.text(part), 255);
        valid = valid && (!m.has(6) || at_most(m.text(6), 32)) && (!m.has(7) || at_most(m.text(7), 65535));
        return valid ? std::string(m.text(0)) : keep_lead_and_protect_rest(m, spans);
    });
}

std::string protect_invalid_ipv6_ports(std::string text, ProtectedSpans& spans) {
    return replace_all(kBracketedIpv6Port, std::move(text), [&spans](const MatchGroups& m) {
        return at_most(m.text(3), 65535) ? std::string(m.text(0)) : keep_lead_and_protect_rest(m, spans);
    });
}

std::string protect_invalid_ipv6_prefixes(std::string text, ProtectedSpans& spans) {
    return replace_all(kIpv6Prefix, std::move(text), [&spans](const MatchGroups& m) {
        return at_most(m.text(3), 128) ? std::string(m.text(0)) : keep_lead_and_protect_rest(m, spans);
    });
}

std::string protect_invalid_geo_uris(std::string text, ProtectedSpans& spans) {
    return replace_all(GEO_URI_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        return is_latitude_longitude(m.text(1), m.text(2)) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

std::string protect_invalid_lat_lon(std::string text, ProtectedSpans& spans) {
    return replace_all(kLatLon, std::move(text), [&spans](const MatchGroups& m) {
        return is_latitude_longitude(m.text(1), m.text(2)) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

std::string protect_invalid_dms(std::string text, ProtectedSpans& spans) {
    return replace_all(kDegreesMinutesSeconds, std::move(text), [&spans](const MatchGroups& m) {
        return is_degrees_minutes_seconds(m) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

}  // namespace kelpir
