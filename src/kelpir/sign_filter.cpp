#include "kelpir/sign_filter.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max() / 4;
// A reach longer than this is not worth the search: the plain scan is as good there.
constexpr std::size_t kLongestReach = 512;
// Signs common in text (punctuation) are no filter; a sign's score adds up its bytes' weights,
// and only a score up to this one makes a plan.
constexpr unsigned kMostScore = 56;
constexpr std::size_t kMostCandidates = 8;
// A reach of more runs than this is not worth the search either.
constexpr std::size_t kMostRuns = 6;

std::size_t add(std::size_t a, std::size_t b) { return std::min(kUnbounded, a + b); }

std::size_t times(std::size_t a, std::size_t b) {
    if (a == 0 || b == 0) return 0;
    return a >= kUnbounded / b ? kUnbounded : a * b;
}

// How common a byte is in running Ukrainian text, roughly: Latin letters are rarer than digits,
// punctuation is everywhere; blanks never make a sign.
unsigned weight(unsigned byte) {
    if (byte >= '0' && byte <= '9') return 3;
    if (is_ascii_letter(byte)) return 1;
    if (std::string_view(".,-():;\"'!?/").find(static_cast<char>(byte)) != std::string_view::npos) return 40;
    return 4;
}

// How common a character outside ASCII is: a lowercase Cyrillic letter is in every word, a
// capital in few; other signs (currency, №, °) are rare.
unsigned weight_of_character(char32_t code) {
    if ((code >= 0x430 && code <= 0x45F) || code == 0x491) return 100;
    if ((code >= 0x400 && code <= 0x42F) || code == 0x490) return 6;
    return 4;
}

// The characters one atom of the pattern can match: ASCII bytes, characters outside ASCII named
// one by one (a few at most), and whether it can match any other character outside ASCII.
struct CharacterSet {
    std::bitset<128> ascii;
    std::vector<char32_t> listed;
    bool wide = false;
};

constexpr std::size_t kMostListed = 16;

void add_listed(CharacterSet& set, char32_t code) {
    if (std::find(set.listed.begin(), set.listed.end(), code) != set.listed.end()) return;
    if (set.listed.size() == kMostListed) {
        set.wide = true;
        return;
    }
    set.listed.push_back(code);
}

const std::bitset<128>& blank_bytes() {
    static const std::bitset<128> bytes = [] {
        std::bitset<128> blanks;
        for (unsigned byte = 0; byte < 128; ++byte) blanks[byte] = is_blank_byte(static_cast<unsigned char>(byte));
        return blanks;
    }();
    return bytes;
}

std::bitset<128> byte_range(unsigned from, unsigned to) {
    std::bitset<128> bytes;
    for (unsigned byte = from; byte <= to && byte < 128; ++byte) bytes.set(byte);
    return bytes;
}

// The other case of a Cyrillic letter; none for anything else.
std::optional<char32_t> cyrillic_other_case(char32_t code) {
    if (code >= 0x410 && code <= 0x42F) return code + 0x20;
    if (code >= 0x430 && code <= 0x44F) return code - 0x20;
    if (code >= 0x400 && code <= 0x40F) return code + 0x50;
    if (code >= 0x450 && code <= 0x45F) return code - 0x50;
    if (code == 0x490 || code == 0x491) return code ^ 1;
    return std::nullopt;
}

// Under case folding, letters match their other case, and k and s also match the Kelvin sign
// and the long s, outside ASCII. Outside ASCII and Cyrillic, what a character folds to is not
// known here.
void fold_case(CharacterSet& set) {
    for (unsigned byte = 'a'; byte <= 'z'; ++byte) {
        if (set.ascii[byte] || set.ascii[byte - 32]) {
            set.ascii.set(byte).set(byte - 32);
            if (byte == 'k' || byte == 's') set.wide = true;
        }
    }
    const std::vector<char32_t> listed = set.listed;
    for (const char32_t code : listed) {
        const std::optional<char32_t> other = cyrillic_other_case(code);
        if (other) {
            add_listed(set, *other);
        } else {
            set.wide = true;
        }
    }
}

void unite(CharacterSet& into, const CharacterSet& other) {
    into.ascii |= other.ascii;
    into.wide = into.wide || other.wide;
    for (const char32_t code : other.listed) add_listed(into, code);
}

struct Sign {
    std::bitset<128> bytes;
    std::vector<char32_t> characters;  // sorted
    std::size_t before = 0;            // bytes other than blanks
    std::size_t runs_before = 0;       // runs of characters other than blanks
    // The characters that can stand last before the sign, blanks aside, within the match; known
    // where some character other than a blank always stands before it.
    CharacterSet preceding;
    bool preceding_known = false;
    unsigned rank = 0;  // its score, once kept
};

unsigned score(const Sign& sign) {
    unsigned total = 0;
    for (unsigned byte = 0; byte < 128; ++byte) {
        if (sign.bytes[byte]) total += weight(byte);
    }
    for (const char32_t code : sign.characters) total += weight_of_character(code);
    return total;
}

// What a piece of pattern can match: the most bytes other than blanks, the most runs of
// characters other than blanks (a word of any length is one), whether no match holds a blank,
// and the signs every match of it holds, each with the most such bytes and runs before the first
// of its characters.
struct Summary {
    std::size_t cost = 0;
    std::size_t runs = 0;
    bool blank_free = true;
    std::vector<Sign> signs;
    // Whether every match holds a character other than a blank, and which can be the last one.
    bool holds_other = false;
    CharacterSet last_other;
};

bool better(const Sign& a, const Sign& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.before != b.before ? a.before < b.before : a.runs_before < b.runs_before;
}

void keep(std::vector<Sign>& signs, Sign sign) {
    if (sign.before >= kUnbounded && sign.runs_before >= kUnbounded) return;
    sign.rank = score(sign);
    signs.push_back(std::move(sign));
    std::sort(signs.begin(), signs.end(), better);
    if (signs.size() > kMostCandidates) signs.pop_back();
}

std::size_t utf8_length(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

std::vector<std::string> utf8_of(const std::vector<char32_t>& codes) {
    std::vector<std::string> characters;
    for (const char32_t code : codes) {
        std::string character;
        append_utf8(character, code);
        characters.push_back(std::move(character));
    }
    return characters;
}

Summary of_set(CharacterSet set) {
    Summary summary;
    const std::bitset<128> blanks = blank_bytes();
    if (set.wide) {
        summary.cost = 4;
    } else {
        summary.cost = (set.ascii & ~blanks).any() ? 1 : 0;
        for (const char32_t code : set.listed) summary.cost = std::max(summary.cost, utf8_length(code));
    }
    summary.runs = summary.cost > 0 ? 1 : 0;
    summary.blank_free = (set.ascii & blanks).none();
    summary.holds_other = summary.blank_free && (set.ascii.any() || !set.listed.empty() || set.wide);
    summary.last_other = set;
    summary.last_other.ascii &= ~blanks;
    if (!set.wide && (set.ascii.any() || !set.listed.empty()) && summary.blank_free) {
        std::sort(set.listed.begin(), set.listed.end());
        keep(summary.signs, {set.ascii, std::move(set.listed), 0, 0, {}, false, 0});
    }
    return summary;
}

Summary of_character(char32_t code, bool caseless) {
    CharacterSet set;
    if (code < 0x80) {
        set.ascii.set(code);
    } else {
        set.listed.push_back(code);
    }
    if (caseless) fold_case(set);
    return of_set(std::move(set));
}

// A reader of the pattern's syntax that gives up (sets `failed`) on anything it does not know.
class Reader {
public:
    explicit Reader(std::string_view pattern) : p_(pattern) {}

    std::optional<Summary> read() {
        bool caseless = false;
        Summary summary = alternation(caseless);
        if (failed_ || i_ != p_.size()) return std::nullopt;
        return summary;
    }

private:
    bool at_end() const { return i_ >= p_.size(); }

    Summary fail() {
        failed_ = true;
        i_ = p_.size();
        return {};
    }

    // Alternatives up to the end of the group (an option setting carries into later branches).
    Summary alternation(bool& caseless) {
        std::vector<Summary> branches;
        branches.push_back(sequence(caseless));
        while (!failed_ && !at_end() && p_[i_] == '|') {
            ++i_;
            branches.push_back(sequence(caseless));
        }
        if (branches.size() == 1) return std::move(branches.front());
        Summary combined;
        Sign joined;
        bool every_branch_has_one = true;
        for (const Summary& branch : branches) {
            combined.cost = std::max(combined.cost, branch.cost);
            combined.runs = std::max(combined.runs, branch.runs);
            combined.blank_free = combined.blank_free && branch.blank_free;
            combined.holds_other = (&branch == &branches.front() || combined.holds_other) && branch.holds_other;
            unite(combined.last_other, branch.last_other);
            if (branch.signs.empty()) {
                every_branch_has_one = false;
                continue;
            }
            const Sign& best = branch.signs.front();
            joined.bytes |= best.bytes;
            for (const char32_t code : best.characters) {
                if (std::find(joined.characters.begin(), joined.characters.end(), code) == joined.characters.end()) {
                    joined.characters.push_back(code);
                }
            }
            joined.before = std::max(joined.before, best.before);
            joined.runs_before = std::max(joined.runs_before, best.runs_before);
            joined.preceding_known = (&branch == &branches.front() || joined.preceding_known) && best.preceding_known;
            unite(joined.preceding, best.preceding);
        }
        if (every_branch_has_one && joined.characters.size() <= kMostListed) {
            std::sort(joined.characters.begin(), joined.characters.end());
            keep(combined.signs, std::move(joined));
        }
        return combined;
    }

    Summary sequence(bool& caseless) {
        Summary total;
        while (!failed_ && !at_end() && p_[i_] != '|' && p_[i_] != ')') {
            const Summary item = quantified(caseless);
            // Runs add up, except that what holds no blank so far and the item make one run.
            const bool one_run = total.blank_free && item.blank_free;
            const auto runs = [&](std::size_t more) {
                return one_run ? std::min<std::size_t>(add(total.runs, more), 1) : add(total.runs, more);
            };
            for (Sign sign : item.signs) {
                sign.before = add(total.cost, sign.before);
                sign.runs_before = runs(sign.runs_before);
                if (!sign.preceding_known) {
                    unite(sign.preceding, total.last_other);
                    sign.preceding_known = total.holds_other;
                }
                keep(total.signs, sign);
            }
            total.cost = add(total.cost, item.cost);
            total.runs = runs(item.runs);
            total.blank_free = one_run;
            if (item.holds_other) {
                total.last_other = item.last_other;
            } else {
                unite(total.last_other, item.last_other);
            }
            total.holds_other = total.holds_other || item.holds_other;
        }
        return total;
    }

    // An atom and its quantifier, if any.
    Summary quantified(bool& caseless) {
        Summary item = atom(caseless);
        if (failed_ || at_end()) return item;
        std::size_t least = 1;
        std::size_t most = 1;
        const char c = p_[i_];
        if (c == '?' || c == '*' || c == '+') {
            least = c == '+' ? 1 : 0;
            most = c == '?' ? 1 : kUnbounded;
            ++i_;
        } else if (c == '{') {
            if (!bounds(least, most)) return fail();
        } else {
            return item;
        }
        if (!at_end() && (p_[i_] == '?' || p_[i_] == '+')) ++i_;  // lazy or possessive
        item.cost = most == kUnbounded && item.cost > 0 ? kUnbounded : times(item.cost, most);
        // Repeats without blanks make one run however many there are.
        if (item.blank_free) {
            item.runs = std::min<std::size_t>(item.runs, 1);
        } else {
            item.runs = most == kUnbounded && item.runs > 0 ? kUnbounded : times(item.runs, most);
        }
        if (least == 0) {
            item.signs.clear();
            item.holds_other = false;
        }
        return item;
    }

    // "{n}", "{n,}" or "{n,m}"; anything else after "{" is left to the plain scan.
    bool bounds(std::size_t& least, std::size_t& most) {
        std::size_t j = i_ + 1;
        const auto number = [&](std::size_t& value) {
            const std::size_t from = j;
            value = 0;
            while (j < p_.size() && std::isdigit(static_cast<unsigned char>(p_[j])) && j - from < 6) {
                value = value * 10 + static_cast<std::size_t>(p_[j] - '0');
                ++j;
            }
            return j > from;
        };
        if (!number(least)) return false;
        most = least;
        if (j < p_.size() && p_[j] == ',') {
            ++j;
            if (!number(most)) most = kUnbounded;
        }
        if (j >= p_.size() || p_[j] != '}' || most < least) return false;
        i_ = j + 1;
        return true;
    }

    Summary atom(bool& caseless) {
        const char c = p_[i_];
        switch (c) {
            case '(': return group(caseless);
            case '[': return bracket_class(caseless);
            case '\\': return escape(caseless);
            case '.': {
                ++i_;
                CharacterSet any;
                any.ascii = ~byte_range('\n', '\n');
                any.wide = true;
                return of_set(std::move(any));
            }
            case '^':
            case '$': ++i_; return {};
            case '*':
            case '+':
            case '?':
            case '{': return fail();
            default: break;
        }
        const DecodedChar character = decode_utf8_at(p_, i_);
        if (character.code == 0xFFFD && character.length == 1) return fail();
        i_ += character.length;
        return of_character(character.code, caseless);
    }

    Summary group(bool& caseless) {
        const std::string_view rest = p_.substr(i_);
        if (rest.starts_with("(*")) return fail();
        if (!rest.starts_with("(?")) {
            ++i_;
            return group_body(caseless, false);
        }
        if (rest.starts_with("(?#")) {
            const std::size_t close = p_.find(')', i_);
            if (close == std::string_view::npos) return fail();
            i_ = close + 1;
            return {};
        }
        for (const std::string_view opener : {"(?:", "(?>", "(?|"}) {
            if (rest.starts_with(opener)) {
                i_ += opener.size();
                return group_body(caseless, false);
            }
        }
        for (const std::string_view opener : {"(?=", "(?!", "(?<=", "(?<!"}) {
            if (rest.starts_with(opener)) {
                i_ += opener.size();
                return group_body(caseless, true);
            }
        }
        if (rest.starts_with("(?<") || rest.starts_with("(?P<") || rest.starts_with("(?'")) {
            const std::size_t close = rest.find(rest[2] == '\'' ? '\'' : '>', 3);
            if (close == std::string_view::npos) return fail();
            i_ += close + 1;
            return group_body(caseless, false);
        }
        // Options: only case folding is understood, set for the group or for the rest of this one.
        std::size_t j = i_ + 2;
        bool on = true;
        bool folded = caseless;
        for (; j < p_.size() && p_[j] != ':' && p_[j] != ')'; ++j) {
            if (p_[j] == '-' && on) {
                on = false;
            } else if (p_[j] == 'i') {
                folded = on;
            } else {
                return fail();
            }
        }
        if (j >= p_.size() || j == i_ + 2) return fail();
        i_ = j + 1;
        if (p_[j] == ')') {
            caseless = folded;
            return {};
        }
        return group_body(folded, false);
    }

    // The content of a group up to its ")"; a lookaround matches nothing of its own.
    Summary group_body(bool caseless, bool lookaround) {
        Summary inner = alternation(caseless);
        if (failed_ || at_end() || p_[i_] != ')') return fail();
        ++i_;
        return lookaround ? Summary{} : inner;
    }

    // One character of a class or an escape: its code, or nothing for an escape that stands
    // for a set (which `set` then holds).
    std::optional<std::uint32_t> class_character(CharacterSet& set, bool& is_set) {
        is_set = false;
        if (p_[i_] != '\\') return character();
        if (i_ + 1 >= p_.size()) return std::nullopt;
        const char e = p_[i_ + 1];
        i_ += 2;
        const std::bitset<128> digits = byte_range('0', '9');
        const std::bitset<128> word = digits | byte_range('A', 'Z') | byte_range('a', 'z') | byte_range('_', '_');
        const std::bitset<128> all = byte_range(0, 127);
        is_set = true;
        switch (e) {
            case 'd': set.ascii |= digits; return 0;
            case 'w': set.ascii |= word; return 0;
            case 's': set.ascii |= blank_bytes(); return 0;
            case 'h': set.ascii.set(' ').set('\t'); set.wide = true; return 0;
            case 'v': set.ascii |= byte_range('\n', '\r'); set.wide = true; return 0;
            case 'D': set.ascii |= all & ~digits; set.wide = true; return 0;
            case 'W': set.ascii |= all & ~word; set.wide = true; return 0;
            case 'S':
            case 'H':
            case 'V': set.ascii |= all; set.wide = true; return 0;
            default: break;
        }
        is_set = false;
        switch (e) {
            case 't': return '\t';
            case 'n': return '\n';
            case 'r': return '\r';
            case 'f': return '\f';
            case 'e': return 0x1B;
            case 'a': return 0x07;
            case 'x': {
                std::uint32_t value = 0;
                std::size_t digits_read = 0;
                const bool braced = i_ < p_.size() && p_[i_] == '{';
                if (braced) ++i_;
                while (i_ < p_.size() && std::isxdigit(static_cast<unsigned char>(p_[i_])) &&
                       (braced ? digits_read < 8 : digits_read < 2)) {
                    const char h = p_[i_];
                    value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(h))
                                                                         ? h - '0'
                                                                         : (h | 0x20) - 'a' + 10);
                    ++i_;
                    ++digits_read;
                }
                if (braced) {
                    if (i_ >= p_.size() || p_[i_] != '}' || digits_read == 0) return std::nullopt;
                    ++i_;
                }
                return value;
            }
            default: break;
        }
        if (std::isalnum(static_cast<unsigned char>(e))) return std::nullopt;
        // An escaped sign stands for itself (a non-ASCII one for its whole character).
        i_ -= 1;
        return character();
    }

    // The character at the reading position, as written.
    std::optional<std::uint32_t> character() {
        const DecodedChar decoded = decode_utf8_at(p_, i_);
        if (decoded.code == 0xFFFD && decoded.length == 1) return std::nullopt;
        i_ += decoded.length;
        return decoded.code;
    }

    Summary bracket_class(bool caseless) {
        ++i_;
        CharacterSet set;
        const bool negated = !at_end() && p_[i_] == '^';
        if (negated) ++i_;
        bool first = true;
        while (true) {
            if (at_end()) return fail();
            if (p_[i_] == ']' && !first) break;
            first = false;
            if (p_.substr(i_).starts_with("[:")) {
                const std::size_t close = p_.find(":]", i_ + 2);
                if (close == std::string_view::npos) return fail();
                set.ascii.set();
                set.wide = true;
                i_ = close + 2;
                continue;
            }
            bool is_set = false;
            const std::optional<std::uint32_t> low = class_character(set, is_set);
            if (!low) return fail();
            if (is_set) continue;
            std::uint32_t high = *low;
            if (i_ + 1 < p_.size() && p_[i_] == '-' && p_[i_ + 1] != ']') {
                ++i_;
                bool high_is_set = false;
                const std::optional<std::uint32_t> end = class_character(set, high_is_set);
                if (!end || high_is_set || *end < *low) return fail();
                high = *end;
            }
            if (*low < 0x80) set.ascii |= byte_range(*low, std::min<std::uint32_t>(high, 0x7F));
            if (high >= 0x80) {
                const std::uint32_t first = std::max<std::uint32_t>(*low, 0x80);
                if (high - first >= kMostListed) {
                    set.wide = true;
                } else {
                    for (std::uint32_t code = first; code <= high; ++code) add_listed(set, code);
                }
            }
        }
        ++i_;
        if (caseless) fold_case(set);
        if (negated) {
            set.ascii = ~set.ascii;
            set.listed.clear();
            set.wide = true;
        }
        return of_set(std::move(set));
    }

    Summary escape(bool caseless) {
        if (i_ + 1 >= p_.size()) return fail();
        const char e = p_[i_ + 1];
        if (std::string_view("bBAzZG").find(e) != std::string_view::npos) {
            i_ += 2;
            return {};
        }
        if (e >= '1' && e <= '9') {  // a back reference: any length
            i_ += 2;
            while (!at_end() && std::isdigit(static_cast<unsigned char>(p_[i_]))) ++i_;
            Summary any;
            any.cost = kUnbounded;
            any.runs = kUnbounded;
            any.blank_free = false;
            any.last_other.wide = true;
            return any;
        }
        CharacterSet set;
        bool is_set = false;
        const std::optional<std::uint32_t> code = class_character(set, is_set);
        if (!code) return fail();
        if (is_set) {
            if (caseless) fold_case(set);
            return of_set(std::move(set));
        }
        return of_character(*code, caseless);
    }

    std::string_view p_;
    std::size_t i_ = 0;
    bool failed_ = false;
};

}  // namespace

std::optional<SignFilterPlan> plan_sign_filter(std::string_view pattern) {
    const std::optional<Summary> summary = Reader(pattern).read();
    if (!summary || summary->signs.empty()) return std::nullopt;
    // The rarest sign whose reach is bounded: in bytes, or else in runs.
    const auto usable = [](const Sign& sign) { return sign.before <= kLongestReach || sign.runs_before <= kMostRuns; };
    const auto found = std::find_if(summary->signs.begin(), summary->signs.end(), usable);
    if (found == summary->signs.end() || found->rank > kMostScore) return std::nullopt;
    const Sign& best = *found;
    SignFilterPlan plan;
    plan.bytes = best.bytes;
    plan.characters = utf8_of(best.characters);
    plan.in_runs = best.before > kLongestReach;
    plan.before = plan.in_runs ? best.runs_before : best.before;
    if (best.preceding_known && !best.preceding.wide) {
        plan.has_preceding = true;
        plan.preceding_bytes = best.preceding.ascii;
        plan.preceding_characters = utf8_of(best.preceding.listed);
    }
    return plan;
}

}  // namespace kelpir
