#pragma once
// Start filters: a faster way to find where a boundary-led pattern can match.
//
// Most rules open with a capture of what stands before the reading, "(^|[^А-Яа-я])" or
// "(^|[ (:]|(?:[-–—]\s+))", so that the engine has no character to look for and tries every
// position of the text. Such a pattern can only match a few characters before a place where
// the rest of it (the "body": "(від)\s+(\d+)...") matches, and the body alone usually begins
// with something the engine can skip to (a digit, a sign, a word's letters).
//
// The searcher finds the body first, then tries the whole pattern only at the starts that can
// reach that body: the character before it, or, where the boundary may also be a sign followed
// by a run of blanks, the sign before the run of blanks that ends there. Every start of a match
// lies among them, and the whole pattern decides each, so the matches found are exactly those of
// a plain scan.
//
//   plan_start_filter("(^|[^0-9])(\\d+)%")  ->  body "(\\d+)%", no run
//   plan_start_filter("(?i)(^|[ ,]|(?:-[ \\t]+))x")  ->  body "(?i)x", run bytes " \t"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpir {

struct StartFilterPlan {
    // The pattern after its boundary group, with the leading option setting kept.
    std::string body;
    // The boundary group's alternatives other than "^", as a pattern of their own (with the same
    // option setting): which bytes can start it tells the searcher where the plain scan is the
    // cheaper one.
    std::string boundary;
    // The bytes (ASCII) a boundary alternative of the form "sign, then a run of them" repeats;
    // none where every alternative of the boundary is one character.
    std::bitset<128> run_bytes;
    bool has_run = false;
    // Whether the pattern opens with assertions only (a word boundary, a lookbehind): a match then
    // starts where its body does.
    bool zero_width = false;
    // Whether the body starts with a lookahead for its words' first characters, which rejects
    // most positions at once.
    bool guarded = false;
    // The text every match of the body starts with, where it opens with two bytes or more of
    // plain text ("від\\s+..."): found by a plain search, then tried there.
    std::string literal;
};

// The plan for an already rewritten pattern, or nothing where its shape is not one the filter
// can prove equivalent (anything it does not recognise is left to the plain scan).
std::optional<StartFilterPlan> plan_start_filter(std::string_view pattern);

// A pattern that opens with a group of alternatives, each starting with a plain character
// ("(Після|після|До|до)\\s+..."), with a lookahead for those characters put in front: the
// engine then tests one class where it would try every alternative, at every position where
// the first byte fits. Matches are the same (the lookahead only restates what every alternative
// needs). Nothing where some alternative may start with anything else.
//   first_character_guard("(до|від)\\s")  ->  "(?=[дв])(до|від)\\s"
std::optional<std::string> first_character_guard(std::string_view pattern);

// A pattern with a lookahead for the first characters put inside every group of many
// alternatives that each start with a plain character (a list of unit or currency words): the
// engine tests one class where it would try each word in turn, so such a list tried after every
// number of a long run of them fails at once where no word can start. Matches and group numbers
// are the same. Lookbehinds stay as written; the pattern is returned as it is where nothing
// qualifies or some part of it is not understood.
//   guard_alternations("(\\d+) (км|кг|м|г|л|мл|мм|см)")
//     ->  "(\\d+) ((?=[кмглс])(?:км|кг|м|г|л|мл|мм|см))"
std::string guard_alternations(std::string_view pattern);

// The plain text a pattern without case folding or alternatives of its own opens with, where it
// is two bytes or more ("від[ \\t]+" -> "від"); empty otherwise.
std::string literal_prefix(std::string_view pattern);

// The characters, as written, that the alternatives of a pattern's opening group start with;
// nothing where some alternative may start otherwise.
std::optional<std::vector<std::string>> leading_characters(std::string_view pattern);

}  // namespace kelpir
