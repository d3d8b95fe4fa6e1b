// MAC, IPv4 and IPv6 addresses read aloud, with their prefix lengths and ports:
//
//   "10.0.0.1/24:80" -> "ай пі десять нуль нуль один префікс двадцять чотири порт вісімдесят"
//
// An address glued to a letter is a part of a word or of code ("std::string", "v1.2.3.4",
// "a[::2]"), and a dotted number after a version or clause word is a version or a clause
// ("версії 1.2.3.4", "п. 1.2.3.4"): the dotted-number reading takes those later.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The six pairs of a MAC address: three dot-separated blocks of four, or six pairs with ":" or
// "-" between them (the two may be mixed). Six pairs inside a longer chain of hex groups
// ("fe80::12:34:56:78:9a:bc", "12:12:12:...") are no MAC address: no further group may follow,
// and `read_mac_address` refuses one that a group comes before.
const LazyPattern kMacDotted{
    R"((^|[^0-9A-Za-zА-Яа-яЄєІіЇїҐґ])([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})\.([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})\.)"
    R"(([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})(?![0-9A-Za-zА-Яа-яЄєІіЇїҐґ]|[:.\-][0-9A-Fa-f]))"};
const LazyPattern kMacPairs{
    R"((^|[^0-9A-Za-zА-Яа-яЄєІіЇїҐґ])([0-9A-Fa-f]{2})[:-]([0-9A-Fa-f]{2})[:-]([0-9A-Fa-f]{2})[:-])"
    R"(([0-9A-Fa-f]{2})[:-]([0-9A-Fa-f]{2})[:-]([0-9A-Fa-f]{2})(?![0-9A-Za-zА-Яа-яЄєІіЇїҐґ]|[:.\-][0-9A-Fa-f]))"};

// Groups 2 to 5 the octets, 6 the prefix length, 7 the port. Neither a digit, ":", "/", a letter
// nor "." and a digit may follow, so the first four numbers of a longer dotted number are never
// taken; a letter in front ("v1.2.3.4") makes it a version or a part of a word.
const LazyPattern kIpv4{
    R"((^|[^\d.A-Za-zА-Яа-яЄєІіЇїҐґ])(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?:/(\d{1,3}))?(?::(\d{1,5}))?)"
    R"((?![\d:/A-Za-zА-Яа-яЄєІіЇїҐґ]|\.\d))"};

// Group 2 the address inside the brackets, group 3 the port.
const LazyPattern kBracketedIpv6Port{R"((^|[^0-9A-Za-zА-Яа-яЄєІіЇїҐґ:])\[([0-9A-Fa-f:]+)\]:(\d{1,5})(?!\d))"};
// A closing bracket followed by ":" is left to the bare rule (its port did not pass).
const LazyPattern kBracketedIpv6{R"((^|[^0-9A-Za-zА-Яа-яЄєІіЇїҐґ:])\[([0-9A-Fa-f:]+)\](?!:))"};
// Group 2 the address with two to seven colons, group 3 the prefix length. Neither side may be
// glued to a dotted number ("fe80::1.2.3.4:ab").
const LazyPattern kBareIpv6{
    R"((^|[^0-9A-Za-zА-Яа-яЄєІіЇїҐґ:.])((?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f]{0,4})(?:/(\d{1,3}))?)"
    R"((?![0-9A-Za-zА-Яа-яЄєІіЇїҐґ:/]|\.\d))"};

// A numbered clause is not an address: "п. 1.2.3.4", "пункту 1.2.3.4".
bool follows_clause_word(std::string_view before) {
    const std::string word = last_word_lowercase(before);
    return word == "п." || word == "пп." || word == "п.п." || word.starts_with("пункт") || word.starts_with("підпункт");
}

// Whether the separator in front of a match ends a group of the same chain: one to four hex
// digits standing alone ("ab:", "fe80:") or another colon ("::"). A word such as "MAC:" is no
// group.
bool continues_a_chain(const MatchGroups& m) {
    const std::string_view lead = m.text(1);
    if (lead != ":" && lead != "-" && lead != ".") return false;
    const std::string_view before = m.subject().substr(0, m.start(1));
    if (before.ends_with(':')) return true;
    // The token before the separator: a hex group has one to four characters, so looking at five
    // is enough.
    std::size_t length = 0;
    bool hex = true;
    while (length < 5 && length < before.size()) {
        const char c = before[before.size() - 1 - length];
        const bool hex_digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex_digit && !((c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z'))) break;
        hex = hex && hex_digit;
        ++length;
    }
    return hex && length >= 1 && length <= 4;
}

std::string read_mac_address(const MatchGroups& m) {
    if (continues_a_chain(m)) return std::string(m.text(0));
    std::string out = cat(m.text(1), "мак адреса ");
    for (std::size_t group = 2; group <= 7; ++group) {
        if (group > 2) out += " двокрапка ";
        out += ipv6_group_words(m.text(group));
    }
    return out;
}

// A bare address of digits and colons alone ("12:30:45", "::") is a time, a ratio or a
// separator unless it is compressed, and even then it needs a digit to be an address.
bool looks_like_ipv6(std::string_view address) {
    bool hex_letter = false;
    bool digit = false;
    for (const char c : address) {
        hex_letter = hex_letter || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        digit = digit || (c >= '0' && c <= '9');
    }
    return hex_letter || (digit && contains_text(address, "::"));
}

// Four runs of one to three digits joined by full stops: the precheck of the IPv4 rule. Only
// the full stops between two digits are looked at.
bool has_dotted_quad(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot == 0 || dot + 1 >= text.size() || !is_ascii_digit(text[dot - 1]) || !is_ascii_digit(text[dot + 1])) continue;
        std::size_t start = dot;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        int parts = 0;
        std::size_t i = start;
        while (parts < 4) {
            const std::size_t run = i;
            while (i < text.size() && is_ascii_digit(text[i])) ++i;
            if (i == run || i - run > 3) break;
            ++parts;
            if (parts == 4 || i >= text.size() || text[i] != '.') break;
            ++i;
        }
        if (parts == 4) return true;
    }
    return false;
}

// "IP 10.0.0.1", "IP-адреса: 10.0.0.1": the text names the address already, its reading does not
// again.
bool follows_ip_word(std::string_view before) {
    while (!before.empty() && (before.back() == ' ' || before.back() == ':' || before.back() == '\t')) {
        before.remove_suffix(1);
    }
    const std::string word = last_word_lowercase(before);
    return word == "ip" || word.starts_with("ip-");
}

// "a[::2]" is a slice of a name in code, whose brackets the bracket rules left alone.
bool indexes_a_word(const MatchGroups& m) {
    return m.text(1) == "[" && is_letter(decode_utf8_before(m.subject(), m.start(1)));
}

}  // namespace

std::optional<std::string> ipv4_octet_words(std::string_view a, std::string_view b, std::string_view c,
                                            std::string_view d) {
    std::string out = "ай пі";
    for (const std::string_view octet : {a, b, c, d}) {
        const std::optional<std::uint64_t> value = parse_u64(octet);
        if (octet.empty() || octet.size() > 3 || !value || *value > 255) return std::nullopt;
        out += cat(" ", cardinal_words(*value));
    }
    return out;
}

bool follows_version_word(std::string_view before) {
    while (!before.empty() && static_cast<unsigned char>(before.back()) <= 0x20) before.remove_suffix(1);
    const std::size_t cut = before.find_last_of(" \t\n\r\v\f([:=");
    std::string_view word = cut == std::string_view::npos ? before : before.substr(cut + 1);
    // Control characters other than the usual white space also end the word.
    for (std::size_t i = word.size(); i-- > 0;) {
        if (static_cast<unsigned char>(word[i]) < 0x20) {
            word.remove_prefix(i + 1);
            break;
        }
    }
    const std::string lower = lowercase_text(word);
    return lower == "v" || lower == "ver" || lower == "version" || lower == "версія" || lower == "версії";
}

std::string read_network_addresses(std::string text) {
    std::string out = std::move(text);
    if (has_hex_joint(out, '.', 4, 4)) out = replace_all(kMacDotted, std::move(out), read_mac_address);
    if (has_hex_joint(out, ':', 2, 2) || has_hex_joint(out, '-', 2, 2)) {
        out = replace_all(kMacPairs, std::move(out), read_mac_address);
    }
    if (has_dotted_quad(out)) {
        PrecedingText preceding;
        out = replace_all(kIpv4, std::move(out), [&preceding](const MatchGroups& m) {
            const std::string_view before = preceding.before(m);
            if (follows_version_word(before) || follows_clause_word(before)) return std::string(m.text(0));
            // "067.123.45.67": a mobile number's groups, 0XX.XXX.XX.XX, are no address.
            if (m.text(2).size() == 3 && m.text(2).front() == '0' && m.text(3).size() == 3 && m.text(4).size() == 2 &&
                m.text(5).size() == 2) {
                return std::string(m.text(0));
            }
            const auto octets = ipv4_octet_words(m.text(2), m.text(3), m.text(4), m.text(5));
            if (!octets) return std::string(m.text(0));
            constexpr std::string_view kNamed = "ай пі ";
            std::string reading = cat(m.text(1), follows_ip_word(before) ? std::string_view(*octets).substr(kNamed.size())
                                                                         : std::string_view(*octets));
            if (m.has(6)) {
                const std::uint64_t prefix = leading_u64(m.text(6));
                if (prefix > 32) return std::string(m.text(0));
                reading += cat(" префікс ", cardinal_words(prefix));
            }
            if (m.has(7)) {
                const std::uint64_t port = leading_u64(m.text(7));
                if (port > 65535) return std::string(m.text(0));
                reading += cat(" порт ", cardinal_words(port));
            }
            return reading;
        });
    }
    if (!contains_text(out, ":")) return out;
    if (contains_text(out, "[")) {
        out = replace_all(kBracketedIpv6Port, std::move(out), [](const MatchGroups& m) {
            const auto address = ipv6_words(m.text(2));
            const std::uint64_t port = leading_u64(m.text(3));
            if (!address || port > 65535) return std::string(m.text(0));
            return cat(m.text(1), *address, " порт ", cardinal_words(port));
        });
        out = replace_all(kBracketedIpv6, std::move(out), [](const MatchGroups& m) {
            const auto address = ipv6_words(m.text(2));
            return address ? cat(m.text(1), *address) : std::string(m.text(0));
        });
    }
    // A bare address has a hex digit next to one of its colons, or "::".
    if (!has_hex_joint(out, ':', 1, 0) && !has_hex_joint(out, ':', 0, 1) && !contains_text(out, "::")) return out;
    return replace_all(kBareIpv6, out, [](const MatchGroups& m) {
        if (!looks_like_ipv6(m.text(2)) || indexes_a_word(m)) return std::string(m.text(0));
        const auto address = ipv6_words(m.text(2));
        if (!address) return std::string(m.text(0));
        std::string reading = cat(m.text(1), *address);
        if (m.has(3)) {
            const std::uint64_t prefix = leading_u64(m.text(3));
            if (prefix > 128) return std::string(m.text(0));
            reading += cat(" префікс ", cardinal_words(prefix));
        }
        return reading;
    });
}

}  // namespace kelpir
