#pragma once
// Sign filters: a faster way to find where a pattern can match in a long text, when every match
// holds a rare sign (a digit, a Latin letter, "%", a Cyrillic capital) a bounded way from its
// start.
//
// Most rules read something that holds a digit, a few words at most after where the match
// starts: "(^|[^А-Яа-я])(Близько|близько)\s+(\d+)". In a long text of words such signs are rare,
// and a search for their bytes is far faster than the engine's own scan, which has to try every
// place where a word can start.
//
// The plan gives the sign's bytes and how many bytes other than blanks (space, tab, line feed,
// carriage return, vertical tab, form feed), or else how many words, a match can hold before
// its first sign. The
// searcher finds the next sign, steps back over at most that many such bytes (and any blanks),
// and asks the engine for a match starting between there and the sign. Every match starts within
// that reach of its own first sign, and the engine decides every start it is given, so the
// matches found are exactly those of a plain scan.
//
//   plan_sign_filter("(^|[^а-я])(до|від)[ \t]+([0-9]+)")  ->  bytes "0-9", before 10
//
// ("(^|[^а-я])" takes at most 4 bytes, "від" 6, the run of blanks none; the plan counts each
// character of a class that may match outside ASCII as 4 bytes.)

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpir {

struct SignFilterPlan {
    std::bitset<128> bytes;               // the sign's ASCII bytes, none of them a blank
    std::vector<std::string> characters;  // and its characters outside ASCII, in UTF-8
    // The most bytes other than blanks before a match's first sign; or, where a match can open
    // with a word of any length ("[^\s№]+\s*№"), the most runs of such bytes (words).
    std::size_t before = 0;
    bool in_runs = false;
    // Where every match holds some character other than a blank before the sign, the characters
    // that can be the last of them: a sign after any other (blanks aside) starts no match there.
    bool has_preceding = false;
    std::bitset<128> preceding_bytes;
    std::vector<std::string> preceding_characters;
};

// The plan for an already rewritten pattern; nothing where the pattern holds no such sign within
// a bounded reach of its start, or where its shape is one the plan does not understand.
std::optional<SignFilterPlan> plan_sign_filter(std::string_view pattern);

// The blanks a reach does not count: the bytes of \s.
constexpr bool is_blank_byte(unsigned char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

}  // namespace kelpir
