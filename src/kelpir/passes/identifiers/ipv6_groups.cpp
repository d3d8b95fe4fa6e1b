// Hexadecimal text read aloud: whole IPv6 addresses and single groups (also the pairs of a MAC
// address), each character on its own.
//
//   ipv6_words("2001:db8::1") -> "ай пі версії шість два нуль нуль один двокрапка ді бі вісім
//                                 двокрапка скорочення нулів двокрапка один"

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Checks and reads IPv6 text aloud: count_ipv6_groups accepts only colon-separated groups of 1 to
// 4 hex digits and counts the non-empty ones, ipv6_words uses that count to accept a full or
// "::"-shortened address, and each group is spoken through ipv6_group_words, the items joined by
// "двокрапка".
bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// Empty groups, from "::" or a colon at either end, are skipped rather than rejected:
// "2001:db8::1" counts 3, and empty text counts 0.
std::optional<std::size_t> count_ipv6_groups(std::string_view text) {
    std::size_t count = 0;
    // The bound includes the end so the group after the last colon is checked; start then passes
    // the size and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(':', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view group = text.substr(start, end - start);
        if (!group.empty()) {
            if (group.size() > 4) return std::nullopt;
            for (const char c : group) {
                if (!is_hex_digit(c)) return std::nullopt;
            }
            ++count;
        }
        start = end + 1;
    }
    return count;
}

std::string ipv6_group_words(std::string_view group) {
    std::vector<std::string_view> words;
    words.reserve(group.size());
    for (const char c : group) {
        if (c >= '0' && c <= '9') {
            words.push_back(digit_words(std::string_view(&c, 1)).front());
        } else if (const auto name = latin_letter_name(static_cast<unsigned char>(c))) {
            words.push_back(*name);
        }
    }
    return join_words(words);
}

std::optional<std::string> ipv6_words(std::string_view text) {
    const std::size_t first = text.find("::");
    // Two "::" give different first and last positions and are rejected; so is ":::", found at 0
    // and 1.
    if (first != text.rfind("::")) return std::nullopt;
    const std::optional<std::size_t> groups = count_ipv6_groups(text);
    if (!groups) return std::nullopt;
    const bool compressed = first != std::string_view::npos;
    // With "::" at least one group is hidden, so fewer than eight remain; without it exactly eight
    // are needed.
    if (compressed ? *groups >= 8 : *groups != 8) return std::nullopt;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < text.size();) {
        // "::" is tested before a single colon so it becomes one item, spoken with "двокрапка" on
        // each side.
        if (text.substr(i, 2) == "::") {
            items.emplace_back("скорочення нулів");
            i += 2;
        } else if (text[i] == ':') {
            ++i;
        } else {
            std::size_t end = text.find(':', i);
            if (end == std::string_view::npos) end = text.size();
            items.push_back(ipv6_group_words(text.substr(i, end - i)));
            i = end;
        }
    }
    std::string out = "ай пі версії шість ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += " двокрапка ";
        out += items[i];
    }
    return out;
}

}  // namespace kelpir
