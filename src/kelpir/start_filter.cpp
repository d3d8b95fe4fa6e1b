#include "kelpir/start_filter.h"

#include <algorithm>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The end of an escape starting at `i` ("\\"): "\x{..}", "\p{..}" and the like take their
// braces; an escaped non-ASCII character takes its whole UTF-8 sequence.
std::size_t escape_end(std::string_view p, std::size_t i) {
    if (i + 1 >= p.size()) return kNone;
    const char c = p[i + 1];
    if ((c == 'x' || c == 'p' || c == 'P' || c == 'o' || c == 'N') && i + 2 < p.size() && p[i + 2] == '{') {
        const std::size_t close = p.find('}', i + 3);
        return close == kNone ? kNone : close + 1;
    }
    if (c == 'x') {
        std::size_t j = i + 2;
        while (j < p.size() && j < i + 4 && std::isxdigit(static_cast<unsigned char>(p[j]))) ++j;
        return j;
    }
    const std::size_t end = i + 1 + utf8_sequence_length(static_cast<unsigned char>(c));
    return end <= p.size() ? end : kNone;
}

// The end of a bracket class starting at `i` ("["), POSIX names inside it included.
std::size_t class_end(std::string_view p, std::size_t i) {
    std::size_t j = i + 1;
    if (j < p.size() && p[j] == '^') ++j;
    if (j < p.size() && p[j] == ']') ++j;
    while (j < p.size()) {
        if (p[j] == '\\') {
            j = escape_end(p, j);
            if (j == kNone) return kNone;
        } else if (p[j] == '[' && j + 1 < p.size() && p[j + 1] == ':') {
            const std::size_t close = p.find(":]", j + 2);
            if (close == kNone) return kNone;
            j = close + 2;
        } else if (p[j] == ']') {
            return j + 1;
        } else {
            ++j;
        }
    }
    return kNone;
}

// The end of a group starting at `i` ("("), nested groups, classes and escapes skipped.
std::size_t group_end(std::string_view p, std::size_t i) {
    int depth = 0;
    std::size_t j = i;
    while (j < p.size()) {
        const char c = p[j];
        if (c == '\\') {
            j = escape_end(p, j);
            if (j == kNone) return kNone;
            continue;
        }
        if (c == '[') {
            j = class_end(p, j);
            if (j == kNone) return kNone;
            continue;
        }
        if (c == '(') {
            if (p.substr(j, 3) == "(?#") {
                const std::size_t close = p.find(')', j);
                if (close == kNone) return kNone;
                j = close + 1;
                continue;
            }
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) return j + 1;
        }
        ++j;
    }
    return kNone;
}

// The end of the atom starting at `j`: an escape, a class, a group or one character.
std::size_t atom_end(std::string_view p, std::size_t j) {
    if (p[j] == '\\') return escape_end(p, j);
    if (p[j] == '[') return class_end(p, j);
    if (p[j] == '(') return group_end(p, j);
    const std::size_t end = j + utf8_sequence_length(static_cast<unsigned char>(p[j]));
    return end <= p.size() ? end : kNone;
}

// The alternatives of a sequence, split at its top-level bars.
std::optional<std::vector<std::string_view>> alternatives(std::string_view p) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    std::size_t j = 0;
    while (j < p.size()) {
        const std::size_t next = atom_end(p, j);
        if (next == kNone) return std::nullopt;
        if (p[j] == '|') {
            parts.push_back(p.substr(from, j - from));
            from = j + 1;
        }
        j = next;
    }
    parts.push_back(p.substr(from));
    return parts;
}

bool is_quantifier(char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

// Where the content of a group starts, for the groups the filter understands: plain and named
// captures, "(?:", "(?-i:" and other option groups. Lookarounds are reported apart.
enum class GroupKind { matching, lookaround, other };

GroupKind group_kind(std::string_view group, std::size_t& content) {
    if (group.size() < 2 || group[1] != '?') {
        content = 1;
        return GroupKind::matching;
    }
    const std::string_view rest = group.substr(2);
    if (rest.starts_with("=") || rest.starts_with("!")) {
        content = 3;
        return GroupKind::lookaround;
    }
    if (rest.starts_with("<=") || rest.starts_with("<!")) {
        content = 4;
        return GroupKind::lookaround;
    }
    if (rest.starts_with("<") || rest.starts_with("P<")) {
        const std::size_t close = group.find('>');
        if (close == kNone) return GroupKind::other;
        content = close + 1;
        return GroupKind::matching;
    }
    std::size_t j = 2;
    while (j < group.size() && (std::isalpha(static_cast<unsigned char>(group[j])) || group[j] == '-')) ++j;
    if (j < group.size() && group[j] == ':') {
        content = j + 1;
        return GroupKind::matching;
    }
    return GroupKind::other;
}

// Escapes that stand for exactly one character.
bool is_single_character_escape(std::string_view escape) {
    if (escape.size() < 2) return false;
    const char c = escape[1];
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    if (std::isalnum(static_cast<unsigned char>(c))) {
        return std::string_view("tnrfaexdDwWsShHpP").find(c) != std::string_view::npos;
    }
    return true;  // an escaped sign stands for itself
}

bool consumes_one_character(std::string_view p);

// Whether a group is zero-width (a lookaround) or matches exactly one character.
enum class Width { zero, one, other };

Width atom_width(std::string_view p, std::size_t i, std::size_t end) {
    const std::string_view atom = p.substr(i, end - i);
    const char c = atom[0];
    if (c == '[' || c == '.') return Width::one;
    if (c == '\\') return is_single_character_escape(atom) ? Width::one : Width::other;
    if (c == '(') {
        std::size_t content = 0;
        switch (group_kind(atom, content)) {
            case GroupKind::lookaround:
                return Width::zero;
            case GroupKind::matching:
                return consumes_one_character(atom.substr(content, atom.size() - content - 1)) ? Width::one
                                                                                            : Width::other;
            case GroupKind::other:
                return Width::other;
        }
    }
    if (c == ')' || c == '|' || c == '^' || c == '$' || is_quantifier(c)) return Width::other;
    return Width::one;  // a literal character
}

// Whether every alternative of `p` matches exactly one character, with zero-width assertions
// around it and no quantifier anywhere at its level.
bool consumes_one_character(std::string_view p) {
    const auto parts = alternatives(p);
    if (!parts) return false;
    for (const std::string_view alt : *parts) {
        int consuming = 0;
        std::size_t j = 0;
        while (j < alt.size()) {
            const std::size_t end = atom_end(alt, j);
            if (end == kNone || end > alt.size()) return false;
            if (end < alt.size() && is_quantifier(alt[end])) return false;
            const Width width = atom_width(alt, j, end);
            if (width == Width::other) return false;
            if (width == Width::one) ++consuming;
            j = end;
        }
        if (consuming != 1) return false;
    }
    return true;
}

// The ASCII bytes of a plain class ("[ \t\n\r\x0B\x0C]"); nothing for any other class.
std::optional<std::bitset<128>> ascii_class_bytes(std::string_view klass) {
    if (klass.size() < 3 || klass.front() != '[' || klass.back() != ']' || klass[1] == '^') return std::nullopt;
    std::bitset<128> bytes;
    const std::string_view inside = klass.substr(1, klass.size() - 2);
    for (std::size_t j = 0; j < inside.size(); ++j) {
        const char c = inside[j];
        if (static_cast<unsigned char>(c) >= 0x80 || c == '[' || c == '-') return std::nullopt;
        if (c != '\\') {
            bytes.set(static_cast<unsigned char>(c));
            continue;
        }
        if (j + 1 >= inside.size()) return std::nullopt;
        const char e = inside[++j];
        switch (e) {
            case 't': bytes.set('\t'); break;
            case 'n': bytes.set('\n'); break;
            case 'r': bytes.set('\r'); break;
            case 'f': bytes.set('\f'); break;
            case 'x': {
                unsigned value = 0;
                std::size_t k = j + 1;
                const bool braced = k < inside.size() && inside[k] == '{';
                if (braced) ++k;
                std::size_t digits = 0;
                while (k < inside.size() && std::isxdigit(static_cast<unsigned char>(inside[k])) &&
                       (braced || digits < 2)) {
                    value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(inside[k]))
                                                                   ? inside[k] - '0'
                                                                   : (inside[k] | 0x20) - 'a' + 10);
                    ++k;
                    ++digits;
                }
                if (digits == 0 || value >= 0x80) return std::nullopt;
                if (braced) {
                    if (k >= inside.size() || inside[k] != '}') return std::nullopt;
                    ++k;
                }
                bytes.set(value);
                j = k - 1;
                break;
            }
            default:
                if (std::isalnum(static_cast<unsigned char>(e))) return std::nullopt;
                bytes.set(static_cast<unsigned char>(e));
        }
    }
    return bytes;
}

// "(?:" sign "[class]+" ")": a sign followed by a run of ASCII characters. Returns the run's
// bytes.
std::optional<std::bitset<128>> sign_and_run(std::string_view alt) {
    if (!alt.starts_with("(?:") || group_end(alt, 0) != alt.size()) return std::nullopt;
    const std::string_view inner = alt.substr(3, alt.size() - 4);
    if (inner.size() < 4 || inner.back() != '+') return std::nullopt;
    // The class is the last atom before the "+": find its "[" by scanning atoms from the start.
    std::size_t j = 0;
    std::size_t last = kNone;
    while (j < inner.size() - 1) {
        const std::size_t end = atom_end(inner, j);
        if (end == kNone || end > inner.size() - 1) return std::nullopt;
        last = j;
        j = end;
    }
    if (last == kNone || last == 0 || inner[last] != '[') return std::nullopt;
    if (!consumes_one_character(inner.substr(0, last))) return std::nullopt;
    return ascii_class_bytes(inner.substr(last, inner.size() - 1 - last));
}

// Whether the body may refer to a group by number or recurse: removing the boundary group
// would shift what such a reference means.
bool refers_to_groups(std::string_view body) {
    for (std::size_t j = 0; j + 1 < body.size(); ++j) {
        if (body[j] == '\\') {
            const char c = body[j + 1];
            if (std::isdigit(static_cast<unsigned char>(c)) || c == 'g' || c == 'k') return true;
            ++j;
            continue;
        }
        if (body[j] == '(' && body[j + 1] == '?' && j + 2 < body.size()) {
            const char c = body[j + 2];
            if (c == '(' || c == 'R' || c == '&' || c == '+' || std::isdigit(static_cast<unsigned char>(c)) ||
                (c == 'P' && j + 3 < body.size() && (body[j + 3] == '=' || body[j + 3] == '>')) ||
                (c == '-' && j + 3 < body.size() && std::isdigit(static_cast<unsigned char>(body[j + 3])))) {
                return true;
            }
        }
        if (body[j] == '(' && body[j + 1] == '*') return true;  // verbs change how a scan proceeds
    }
    return false;
}

// Whether a group leaves the matching options as they are, or only turns case folding off: a
// group that turns an option on ("(?i:") would match characters it does not spell.
bool keeps_options(std::string_view group) {
    if (group.size() < 2 || group[1] != '?') return true;
    const std::string_view rest = group.substr(2);
    return rest.starts_with(":") || rest.starts_with("-i:") || rest.starts_with("<") || rest.starts_with("P<");
}

// The plain character that the atom at `j` spells (a character that is not syntax, or an escaped
// sign) and where it ends; nothing for any other atom.
struct LiteralCharacter {
    std::string_view character;
    std::size_t end;
};

std::optional<LiteralCharacter> literal_character(std::string_view p, std::size_t j) {
    if (p[j] == '\\') {
        const std::size_t end = escape_end(p, j);
        if (end == kNone || end != j + 1 + utf8_sequence_length(static_cast<unsigned char>(p[j + 1])) ||
            std::isalnum(static_cast<unsigned char>(p[j + 1]))) {
            return std::nullopt;
        }
        return LiteralCharacter{p.substr(j + 1, end - j - 1), end};
    }
    if (std::string_view("[().*+?{^$|").find(p[j]) != std::string_view::npos) return std::nullopt;
    const std::size_t end = j + utf8_sequence_length(static_cast<unsigned char>(p[j]));
    if (end > p.size()) return std::nullopt;
    return LiteralCharacter{p.substr(j, end - j), end};
}

// The characters an alternation can start with, added to `chars`; false where some alternative
// may start otherwise (a class, an escape of a kind, an optional first item, an empty branch).
bool collect_first_characters(std::string_view p, std::vector<std::string>& chars) {
    const auto parts = alternatives(p);
    if (!parts) return false;
    for (const std::string_view alt : *parts) {
        if (alt.empty()) return false;
        // The first atom must be there once at least: a "+" after it is fine, "?", "*" or "{" not.
        const std::size_t end = atom_end(alt, 0);
        if (end == kNone || (end < alt.size() && is_quantifier(alt[end]) && alt[end] != '+')) return false;
        if (alt[0] == '(') {
            std::size_t content = 0;
            const std::string_view group = alt.substr(0, end);
            if (group_kind(group, content) != GroupKind::matching || !keeps_options(group)) return false;
            if (!collect_first_characters(group.substr(content, end - content - 1), chars)) return false;
            continue;
        }
        const std::optional<LiteralCharacter> literal = literal_character(alt, 0);
        if (!literal) return false;
        if (std::find(chars.begin(), chars.end(), literal->character) == chars.end()) {
            chars.emplace_back(literal->character);
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> leading_characters(std::string_view pattern) {
    const std::string_view rest = pattern.substr(pattern.starts_with("(?i)") ? 4 : 0);
    if (!rest.starts_with("(")) return std::nullopt;
    // "(до|від)x|y": the words open only the first of the pattern's alternatives.
    const auto top_level = alternatives(rest);
    if (!top_level || top_level->size() != 1) return std::nullopt;
    std::vector<std::string> chars;
    if (!collect_first_characters(rest, chars)) return std::nullopt;
    return chars;
}

std::string literal_prefix(std::string_view pattern) {
    if (pattern.starts_with("(?i)")) return {};
    const auto top_level = alternatives(pattern);
    if (!top_level || top_level->size() != 1) return {};
    std::string prefix;
    std::size_t j = 0;
    while (j < pattern.size()) {
        const std::optional<LiteralCharacter> literal = literal_character(pattern, j);
        if (!literal) break;
        const std::size_t end = literal->end;
        if (end < pattern.size() && is_quantifier(pattern[end]) && pattern[end] != '+') break;
        prefix += literal->character;
        j = end;
        if (end < pattern.size() && pattern[end] == '+') break;
    }
    return prefix.size() >= 2 ? prefix : std::string();
}

namespace {

// The members of a class that matches exactly `chars` (each a character as written).
std::string class_of(const std::vector<std::string>& chars) {
    std::string klass;
    for (const std::string& c : chars) {
        if (c.size() == 1 && std::string_view("\\]^-[").find(c[0]) != std::string_view::npos) klass += '\\';
        klass += c;
    }
    return klass;
}

// Alternatives from this many on are worth a lookahead for their first characters: a list of
// words the engine would otherwise try one by one.
constexpr std::size_t kManyAlternatives = 8;

// Appends `p` to `out` with every group of many alternatives guarded (see guard_alternations);
// false where some atom of it is not understood.
bool append_guarded(std::string_view p, std::string& out) {
    std::size_t j = 0;
    while (j < p.size()) {
        if (p.substr(j, 3) == "(?#") {
            const std::size_t close = p.find(')', j);
            if (close == kNone) return false;
            out.append(p.substr(j, close + 1 - j));
            j = close + 1;
            continue;
        }
        const std::size_t end = atom_end(p, j);
        if (end == kNone || end > p.size()) return false;
        const std::string_view atom = p.substr(j, end - j);
        std::size_t content = 0;
        // Lookbehinds and groups of other kinds (atomic, conditional, options) stay as written.
        if (atom[0] != '(' || group_kind(atom, content) == GroupKind::other || atom.starts_with("(?<=") ||
            atom.starts_with("(?<!")) {
            out.append(atom);
            j = end;
            continue;
        }
        const std::string_view inner = atom.substr(content, atom.size() - content - 1);
        const bool lookahead = atom.starts_with("(?=") || atom.starts_with("(?!");
        const auto parts = alternatives(inner);
        std::vector<std::string> chars;
        const bool guard = !lookahead && parts && parts->size() >= kManyAlternatives &&
                           collect_first_characters(inner, chars);
        out.append(atom.substr(0, content));
        if (guard) out.append(cat("(?=[", class_of(chars), "])(?:"));
        if (!append_guarded(inner, out)) return false;
        if (guard) out += ')';
        out += ')';
        j = end;
    }
    return true;
}

}  // namespace

std::optional<std::string> first_character_guard(std::string_view pattern) {
    const std::optional<std::vector<std::string>> chars = leading_characters(pattern);
    if (!chars) return std::nullopt;
    const std::size_t options = pattern.starts_with("(?i)") ? 4 : 0;
    return cat(pattern.substr(0, options), "(?=[", class_of(*chars), "])", pattern.substr(options));
}

std::string guard_alternations(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() + 64);
    if (!append_guarded(pattern, out)) return std::string(pattern);
    return out;
}

namespace {

// Whether a group holds nothing but assertions: a lookaround, or alternatives each made only of
// lookarounds (the rewritten word boundary).
bool is_assertion_group(std::string_view group) {
    std::size_t content = 0;
    const GroupKind kind = group_kind(group, content);
    if (kind == GroupKind::lookaround) return true;
    if (kind != GroupKind::matching || group[1] != '?') return false;  // no captures
    const auto parts = alternatives(group.substr(content, group.size() - content - 1));
    if (!parts) return false;
    for (const std::string_view alt : *parts) {
        if (alt.empty()) return false;
        std::size_t j = 0;
        while (j < alt.size()) {
            if (alt[j] != '(') return false;
            const std::size_t end = group_end(alt, j);
            if (end == kNone) return false;
            std::size_t inner = 0;
            if (group_kind(alt.substr(j, end - j), inner) != GroupKind::lookaround) return false;
            if (end < alt.size() && is_quantifier(alt[end])) return false;
            j = end;
        }
    }
    return true;
}

// A pattern that opens with assertions: its body is what follows them.
std::optional<StartFilterPlan> plan_after_assertions(std::string_view options, std::string_view rest) {
    std::size_t j = 0;
    while (j < rest.size() && rest[j] == '(') {
        const std::size_t end = group_end(rest, j);
        if (end == kNone || !is_assertion_group(rest.substr(j, end - j))) break;
        if (end < rest.size() && is_quantifier(rest[end])) return std::nullopt;
        j = end;
    }
    if (j == 0 || j == rest.size()) return std::nullopt;
    const std::string_view body = rest.substr(j);
    if (refers_to_groups(rest)) return std::nullopt;
    StartFilterPlan plan;
    plan.zero_width = true;
    plan.body = std::string(options) + std::string(body);
    plan.boundary = std::string(options) + std::string(rest.substr(0, j));
    if (auto guarded = first_character_guard(plan.body)) {
        plan.body = std::move(*guarded);
        plan.guarded = true;
    }
    plan.literal = literal_prefix(plan.body);
    return plan;
}

}  // namespace

std::optional<StartFilterPlan> plan_start_filter(std::string_view pattern) {
    std::string_view options;
    if (pattern.starts_with("(?i)")) options = pattern.substr(0, 4);
    const std::string_view rest = pattern.substr(options.size());
    if (!rest.starts_with("(^|")) return plan_after_assertions(options, rest);
    const std::size_t end = group_end(rest, 0);
    if (end == kNone) return std::nullopt;
    const std::string_view body = rest.substr(end);
    if (body.empty() || is_quantifier(body[0]) || refers_to_groups(body)) return std::nullopt;
    if (refers_to_groups(rest.substr(0, end))) return std::nullopt;
    const auto parts = alternatives(rest.substr(3, end - 4));
    if (!parts) return std::nullopt;
    StartFilterPlan plan;
    plan.boundary = std::string(options) + "(?:" + std::string(rest.substr(3, end - 4)) + ")";
    for (const std::string_view alt : *parts) {
        if (alt.empty()) return std::nullopt;
        if (consumes_one_character(alt)) continue;
        const auto run = sign_and_run(alt);
        if (!run) return std::nullopt;
        plan.run_bytes |= *run;
        plan.has_run = true;
    }
    plan.body = std::string(options) + std::string(body);
    if (auto guarded = first_character_guard(plan.body)) {
        plan.body = std::move(*guarded);
        plan.guarded = true;
    }
    plan.literal = literal_prefix(plan.body);
    return plan;
}

}  // namespace kelpir
