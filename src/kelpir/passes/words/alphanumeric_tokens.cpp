// Tokens of Latin letters and digits, read piece by piece:
//   "IPv6, 5G, 3D, x86, 21st, A4, COVID19" ->
//   "ай пі версії шість, п'ять джі, три ді, ікс вісімдесят шість, двадцять перший, ей чотири,
//    сі оу ві ай ді дев'ятнадцять"
//
// Six rules in order, each over the text the one before left. The word boundaries are ASCII
// ones, so a token touching a Cyrillic letter or punctuation still matches, one touching an
// underscore does not. Each rule first checks that the letter and digit it needs stand side by
// side somewhere in the text.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern IP_VERSION_PATTERN{R"(\bIPv([46])\b)", PatternCase::ascii_insensitive};
const LazyPattern GENERATION_PATTERN{R"(\b(\d+)G\b)"};
const LazyPattern DIMENSION_PATTERN{R"(\b(\d+)D\b)"};
const LazyPattern X86_PATTERN{R"(\bx(86|64)\b)", PatternCase::ascii_insensitive};
const LazyPattern ENGLISH_ORDINAL_PATTERN{R"(\b(\d+)(?:st|nd|rd|th)\b)", PatternCase::ascii_insensitive};
const LazyPattern ALNUM_TOKEN_PATTERN{R"(\b[A-Za-z0-9]+\b)"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether some byte pair of the text passes the two tests, in this order.
template <class First, class Second>
bool has_pair(std::string_view text, First first, Second second) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (second(text[i]) && first(text[i - 1])) return true;
    }
    return false;
}

bool digit_before(std::string_view text, std::string_view letters) {
    return has_pair(text, is_digit, [letters](char c) { return letters.find(c) != std::string_view::npos; });
}

std::string join_words(const std::vector<std::string_view>& words) {
    std::string out;
    for (const std::string_view word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

std::string read_letter_digit_token(std::string_view token) {
    bool letter = false;
    bool digit = false;
    for (const char c : token) {
        letter = letter || is_ascii_letter(c);
        digit = digit || is_digit(c);
    }
    if (!letter || !digit) return std::string(token);
    std::string out;
    for (std::size_t i = 0; i < token.size();) {
        const bool digits = is_digit(token[i]);
        std::size_t j = i + 1;
        while (j < token.size() && is_digit(token[j]) == digits) ++j;
        const std::string_view run = token.substr(i, j - i);
        bool capitals = true;
        for (const char c : run) capitals = capitals && c >= 'A' && c <= 'Z';
        if (!out.empty()) out += ' ';
        out += digits ? alnum_number_words(run) : capitals ? spell_latin(run) : std::string(run);
        i = j;
    }
    return out;
}

}  // namespace

std::string alnum_number_words(std::string_view digits) {
    const std::optional<std::uint64_t> value = parse_u64(digits);
    if (!value || (digits.size() >= 2 && digits.front() == '0')) return join_words(digit_words(digits));
    return cardinal_words(*value);
}

std::string read_alphanumeric_tokens(std::string_view text) {
    std::string out(text);
    if (contains_any_text(out, {"IPv", "ipv", "IPV", "ipV", "Ipv", "iPv", "IpV", "iPV"})) {
        out = replace_all(IP_VERSION_PATTERN, out,
                          [](const MatchGroups& m) { return cat("ай пі версії ", alnum_number_words(m.text(1))); });
    }
    if (digit_before(out, "G")) {
        out = replace_all(GENERATION_PATTERN, out,
                          [](const MatchGroups& m) { return cat(alnum_number_words(m.text(1)), " джі"); });
    }
    if (digit_before(out, "D")) {
        out = replace_all(DIMENSION_PATTERN, out,
                          [](const MatchGroups& m) { return cat(alnum_number_words(m.text(1)), " ді"); });
    }
    if (has_pair(out, [](char c) { return c == 'x' || c == 'X'; }, [](char c) { return c == '8' || c == '6'; })) {
        out = replace_all(X86_PATTERN, out,
                          [](const MatchGroups& m) { return cat("ікс ", alnum_number_words(m.text(1))); });
    }
    if (digit_before(out, "sSnNrRtT")) {
        out = replace_all(ENGLISH_ORDINAL_PATTERN, out, [](const MatchGroups& m) {
            const std::optional<std::uint64_t> n = parse_u64(m.text(1));
            return n ? ordinal_words(*n, "nom") : std::string(m.text(0));
        });
    }
    // A token of letters and digits has a letter next to a digit somewhere.
    if (has_pair(out, is_digit, is_ascii_letter) || has_pair(out, is_ascii_letter, is_digit)) {
        out = replace_all(ALNUM_TOKEN_PATTERN, out, [](const MatchGroups& m) { return read_letter_digit_token(m.text(0)); });
    }
    return out;
}

}  // namespace kelpir
