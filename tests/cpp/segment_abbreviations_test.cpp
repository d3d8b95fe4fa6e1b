#include "drobnyk/abbreviations.h"

#include <gtest/gtest.h>

#include <string>

namespace drobnyk {
namespace {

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
                      Lookup{"general", is_general_abbreviation, "м", true},
                      Lookup{"general", is_general_abbreviation, "ж/м", true},
                      Lookup{"general", is_general_abbreviation, "км", false},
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
                      Lookup{"closes after number", closes_sentence_after_number, "р", true},
                      Lookup{"closes after number", closes_sentence_after_number, "м", false}));

}  // namespace
}  // namespace drobnyk
