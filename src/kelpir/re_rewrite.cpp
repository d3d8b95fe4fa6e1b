// Patterns as this system writes them, rewritten for the engine: \d \w \s \b and their negations
// made ASCII, and in a case-insensitive pattern the letters outside ASCII matched exactly.
//
//   rewrite_ascii_shorthands(R"(\d+\s)")  -> "[0-9]+[ \t\n\r\x0B\x0C]"
//   wrap_non_ascii_exact("км")            -> "(?-i:к)(?-i:м)"

#include "kelpir/re.h"

#include <string>
#include <string_view>

#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::string_view kWordBoundary =
    "(?:(?<=[0-9A-Za-z_])(?![0-9A-Za-z_])|(?<![0-9A-Za-z_])(?=[0-9A-Za-z_]))";
constexpr std::string_view kNotWordBoundary =
    "(?:(?<=[0-9A-Za-z_])(?=[0-9A-Za-z_])|(?<![0-9A-Za-z_])(?![0-9A-Za-z_]))";

}  // namespace

std::string rewrite_ascii_shorthands(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 32);
    bool in_class = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '\\') {
            if (c == '[') in_class = true;
            if (c == ']') in_class = false;
            out.push_back(c);
            continue;
        }
        if (i + 1 == pattern.size()) {  // a lone backslash at the very end
            out.push_back(c);
            break;
        }
        const char e = pattern[++i];
        switch (e) {
            case 'd': out += in_class ? "0-9" : "[0-9]"; break;
            case 'w': out += in_class ? "0-9A-Za-z_" : "[0-9A-Za-z_]"; break;
            case 's': out += in_class ? " \\t\\n\\r\\x0B\\x0C" : "[ \\t\\n\\r\\x0B\\x0C]"; break;
            // Inside a class the engine already reads \D \W \S as ASCII (no UCP), and it has no
            // nested classes, so the negations stay as written there.
            case 'D': out += in_class ? "\\D" : "[^0-9]"; break;
            case 'W': out += in_class ? "\\W" : "[^0-9A-Za-z_]"; break;
            case 'S': out += in_class ? "\\S" : "[^ \\t\\n\\r\\x0B\\x0C]"; break;
            case 'b':
                if (in_class) {
                    out += "\\b";
                } else {
                    out += kWordBoundary;
                }
                break;
            case 'B':
                if (in_class) {
                    out += "\\B";
                } else {
                    out += kNotWordBoundary;
                }
                break;
            case 'u':
                // \u{XXXX} is written \x{XXXX} for this engine.
                if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
                    out += "\\x";
                } else {
                    out += "\\u";
                }
                break;
            default:
                out.push_back('\\');
                out.push_back(e);
        }
    }
    return out;
}

std::string wrap_non_ascii_exact(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() * 2);
    const auto is_ascii = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '[') {
            // Find the end of the class: after "[", an optional "^", a "]" in first position is a
            // member; then a backslash skips one character and the first other "]" ends it.
            std::size_t j = i + 1;
            if (j < pattern.size() && pattern[j] == '^') ++j;
            if (j < pattern.size() && pattern[j] == ']') ++j;
            std::size_t end = std::string_view::npos;
            while (j < pattern.size()) {
                if (pattern[j] == '\\') {
                    j += 2;
                    continue;
                }
                if (pattern[j] == ']') {
                    end = j;
                    break;
                }
                ++j;
            }
            if (end == std::string_view::npos) {  // unterminated: a plain character
                out.push_back(c);
                ++i;
                continue;
            }
            const std::string_view klass = pattern.substr(i, end + 1 - i);
            if (is_ascii(klass)) {
                out += klass;
            } else {
                out += "(?-i:";
                out += klass;
                out += ')';
            }
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 == pattern.size()) {
                out.push_back(c);
                break;
            }
            const std::size_t length = utf8_sequence_length(static_cast<unsigned char>(pattern[i + 1]));
            out += pattern.substr(i, 1 + length);
            i += 1 + length;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8_sequence_length(static_cast<unsigned char>(c));
            out += "(?-i:";
            out += pattern.substr(i, length);
            out += ')';
            i += length;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

namespace {

// Where a group opener "(?" ends: its flags, name or assertion sign are syntax, not letters to
// match. Returns the position after the opener's syntax.
std::size_t skip_group_syntax(std::string_view pattern, std::size_t i) {
    const auto through = [&](char last) {
        const std::size_t end = pattern.find(last, i);
        return end == std::string_view::npos ? pattern.size() : end + 1;
    };
    if (i >= pattern.size()) return i;
    const char c = pattern[i];
    if (c == ':' || c == '=' || c == '!' || c == '>' || c == '|') return i + 1;
    if (c == '<') {
        if (i + 1 < pattern.size() && (pattern[i + 1] == '=' || pattern[i + 1] == '!')) return i + 2;
        return through('>');
    }
    if (c == 'P') return pattern.find('>', i) < pattern.find(')', i) ? through('>') : through(')');
    if (c == '#') return through(')');
    if (c == '\'') {
        const std::size_t end = pattern.find('\'', i + 1);
        return end == std::string_view::npos ? pattern.size() : end + 1;
    }
    while (i < pattern.size() && (std::isalpha(static_cast<unsigned char>(pattern[i])) || pattern[i] == '-' ||
                                  pattern[i] == '^')) {
        ++i;
    }
    return i < pattern.size() ? i + 1 : i;  // the ":" or ")" that ends the flags
}

// Escapes of a class that can match characters outside ASCII: such a class is left alone.
bool has_wide_escape(std::string_view klass) {
    for (std::size_t i = 0; i + 1 < klass.size(); ++i) {
        if (klass[i] != '\\') continue;
        if (std::string_view("SWDpPxNhHvVu").find(klass[i + 1]) != std::string_view::npos) return true;
        ++i;
    }
    return false;
}

// Whether an ASCII class may hold k, K, s or S (as a member, in a range, through \w or a named
// class): only such a class meets the Kelvin sign and the long s under case folding.
bool may_hold_folded_letters(std::string_view klass) {
    const auto folds_foreign = [](char c) { return c == 'k' || c == 'K' || c == 's' || c == 'S'; };
    if (klass.find("[:") != std::string_view::npos) return true;
    // The members between the brackets (and after a "^").
    std::size_t i = 1;
    if (i < klass.size() && klass[i] == '^') ++i;
    const std::size_t end = klass.size() - 1;
    while (i < end) {
        if (klass[i] == '\\') {
            if (i + 1 < end && klass[i + 1] == 'w') return true;
            if (i + 1 < end && std::isalpha(static_cast<unsigned char>(klass[i + 1])) &&
                std::string_view("dstnrfvebB").find(klass[i + 1]) == std::string_view::npos) {
                return true;  // an escape this test does not know
            }
            i += 2;
            continue;
        }
        if (i + 2 < end && klass[i + 1] == '-') {
            const char low = klass[i];
            const char high = klass[i + 2];
            for (const char letter : {'k', 'K', 's', 'S'}) {
                if (low <= letter && letter <= high) return true;
            }
            i += 3;
            continue;
        }
        if (folds_foreign(klass[i])) return true;
        ++i;
    }
    return false;
}

}  // namespace

std::string restrict_ascii_folding(std::string_view pattern) {
    // Under (?i) the engine also matches k and K to the Kelvin sign U+212A and s and S to the
    // long s U+017F. Case-insensitive patterns fold ASCII letters only, so every such letter and
    // every ASCII class is fenced off from those two; a letter keeps its own case behaviour.
    constexpr std::string_view kForeignFolds = "(?-i:[\\x{212A}\\x{17F}])";
    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\\') {
            std::size_t end = std::min(pattern.size(), i + 2);
            // \p{..}, \x{..}, \g{..}, \k<..> and the like: the braces hold syntax.
            if (end < pattern.size() && (pattern[end] == '{' || (pattern[end] == '<' && pattern[i + 1] == 'k'))) {
                const std::size_t close = pattern.find(pattern[end] == '{' ? '}' : '>', end);
                end = close == std::string_view::npos ? pattern.size() : close + 1;
            }
            out += pattern.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == '(' && i + 1 < pattern.size() && (pattern[i + 1] == '?' || pattern[i + 1] == '*')) {
            const std::size_t verb_end = pattern.find(')', i);
            const std::size_t end = pattern[i + 1] != '*'            ? skip_group_syntax(pattern, i + 2)
                                    : verb_end == std::string_view::npos ? pattern.size()
                                                                         : verb_end + 1;
            out += pattern.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == '[') {
            std::size_t j = i + 1;
            const bool negated = j < pattern.size() && pattern[j] == '^';
            if (negated) ++j;
            if (j < pattern.size() && pattern[j] == ']') ++j;
            while (j < pattern.size() && pattern[j] != ']') j += pattern[j] == '\\' ? 2 : 1;
            if (j >= pattern.size()) {  // unterminated: a plain character
                out.push_back(c);
                ++i;
                continue;
            }
            const std::string_view klass = pattern.substr(i, j + 1 - i);
            const bool ascii = std::all_of(klass.begin(), klass.end(),
                                           [](char k) { return static_cast<unsigned char>(k) < 0x80; });
            // A class without those letters cannot meet the two characters, and is left as it is:
            // fenced, a repeated digit class ("[0-9]+") would be a group with an assertion in it,
            // which the engine tries one repetition at a time.
            if (!ascii || has_wide_escape(klass) || !may_hold_folded_letters(klass)) {
                out += klass;
            } else if (negated) {
                out += cat("(?:", klass, "|", kForeignFolds, ")");
            } else {
                out += cat("(?:", klass, "(?<!", kForeignFolds, "))");
            }
            i = j + 1;
            continue;
        }
        if (c == 'k' || c == 'K' || c == 's' || c == 'S') {
            out += cat("(?:", std::string_view(&pattern[i], 1), "(?<!", kForeignFolds, "))");
            ++i;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace kelpir
