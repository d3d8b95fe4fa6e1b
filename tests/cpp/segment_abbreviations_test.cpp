/*
 * Tests the abbreviation tables used when segmenting text. They cover which keys are known
 * abbreviations, initials or abbreviation pairs, and how a stop-abbreviation row says a following
 * full stop behaves before a capital or after a number. One table of Lookup rows drives every
 * check, and each row carries the predicate to call, so all sets share one test body.
 */
#include "drobnyk/abbreviations.h"

#include <gtest/gtest.h>

#include <string>

namespace drobnyk {
namespace {

// stop_abbreviation returns a row pointer or null. A key with no row answers false here, so it
// belongs to none of the three behaviour sets.
bool stop_is(std::string_view key, kelpir::StopBeforeCapital behaviour) {
    const kelpir::StopAbbreviation* row = stop_abbreviation(key);
    return row != nullptr && row->before_capital == behaviour;
}
// These three wrappers adapt one enum comparison to the plain function-pointer type that Lookup
// needs. A key matches only the behaviour its row holds, so "м" is an after-number stop and not an
// ending one.
bool continues_before_capital(std::string_view key) { return stop_is(key, kelpir::StopBeforeCapital::continues); }
bool ends_before_capital(std::string_view key) { return stop_is(key, kelpir::StopBeforeCapital::ends); }
bool ends_after_number(std::string_view key) { return stop_is(key, kelpir::StopBeforeCapital::number); }
// closes_phrase reads a separate flag on the same row, independent of before_capital. For example,
// "р" both ends after a number and closes a phrase.
bool closes_phrase(std::string_view key) {
    const kelpir::StopAbbreviation* row = stop_abbreviation(key);
    return row != nullptr && row->closes_phrase;
}

// set names the predicate for failure messages; contains is called with key, and expected is the
// answer it must give.
struct Lookup {
    const char* set;
    bool (*contains)(std::string_view);
    std::string key;
    bool expected;

    friend void PrintTo(const Lookup& l, std::ostream* os) { *os << l.set << "(\"" << l.key << "\")"; }
};

class AbbreviationSets : public ::testing::TestWithParam<Lookup> {};

TEST_P(AbbreviationSets, AnswerMembership) {
    const Lookup& l = GetParam();
    // The general pair set is wider than the fixed one: "т д" is found by is_abbreviation_pair but
    // not by is_fixed_abbreviation_pair, while "т е" is in both.
    EXPECT_EQ(l.contains(l.key), l.expected) << l.set << "(\"" << l.key << "\")";
}

// Keys are compared byte for byte: callers lowercase first, and a pair is joined by one space.
INSTANTIATE_TEST_SUITE_P(
    Table, AbbreviationSets,
    ::testing::Values(Lookup{"known", is_known_abbreviation, "км", true},
                      Lookup{"known", is_known_abbreviation, "тис", true},
                      Lookup{"known", is_known_abbreviation, "рис", true},
                      Lookup{"known", is_known_abbreviation, "ст", true},
                      Lookup{"known", is_known_abbreviation, "чл.-кор", true},
                      Lookup{"known", is_known_abbreviation, "corp", true},
                      Lookup{"known", is_known_abbreviation, "жарт", true},
                      Lookup{"known", is_known_abbreviation, "Км", false},
                      Lookup{"known", is_known_abbreviation, "kg", false},
                      Lookup{"known", is_known_abbreviation, "т.е", false},
                      Lookup{"known", is_known_abbreviation, "", false},
                      Lookup{"known", is_known_abbreviation, "дол", true},
                      Lookup{"known", is_known_abbreviation, "жовт", true},
                      Lookup{"known", is_known_abbreviation, "дж", false},
                      Lookup{"continues", continues_before_capital, "ж/м", true},
                      Lookup{"continues", continues_before_capital, "о", true},
                      Lookup{"continues", continues_before_capital, "проф", true},
                      Lookup{"continues", continues_before_capital, "км", false},
                      Lookup{"continues", continues_before_capital, "позов", false},
                      Lookup{"ends", ends_before_capital, "позов", true},
                      Lookup{"ends", ends_before_capital, "рис", true},
                      Lookup{"ends", ends_before_capital, "грн", true},
                      Lookup{"ends", ends_before_capital, "м", false},
                      Lookup{"initial", is_initial_abbreviation, "дж", true},
                      Lookup{"initial", is_initial_abbreviation, "ed", true},
                      Lookup{"initial", is_initial_abbreviation, "Дж", false},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "т е", true},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "т д", false},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "ст ст", true},
                      Lookup{"pair", is_abbreviation_pair, "т е", true},
                      Lookup{"pair", is_abbreviation_pair, "т д", true},
                      Lookup{"pair", is_abbreviation_pair, "жен р", true},
                      Lookup{"pair", is_abbreviation_pair, "муж р", true},
                      Lookup{"pair", is_abbreviation_pair, "повел накл", true},
                      Lookup{"pair", is_abbreviation_pair, "т  д", false},
                      Lookup{"pair", is_abbreviation_pair, "т.д", false},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "т зв", true},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "нар арт", true},
                      Lookup{"fixed pair", is_fixed_abbreviation_pair, "т ч", true},
                      Lookup{"ends after number", ends_after_number, "р", true},
                      Lookup{"ends after number", ends_after_number, "м", true},
                      Lookup{"ends after number", ends_after_number, "рр", false},
                      Lookup{"closes phrase", closes_phrase, "р", true},
                      Lookup{"closes phrase", closes_phrase, "ст", true},
                      Lookup{"closes phrase", closes_phrase, "грн", false}));

}  // namespace
}  // namespace drobnyk
