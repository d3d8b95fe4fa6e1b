// Skeletons, bounded edit distance and the two fuzzy look-ups.
#include "kelpir/fuzzy_match.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kelpir/lexicon.h"
#include "kelpir/vocabulary.h"

namespace kelpir {
namespace {

// The word given to fuzzy_key and the skeleton it must produce.
struct KeyCase {
    std::string_view word;
    std::string_view skeleton;
};

class FuzzyKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FuzzyKeyTest, Skeleton) { EXPECT_EQ(fuzzy_key(GetParam().word), GetParam().skeleton); }

INSTANTIATE_TEST_SUITE_P(
    FuzzyMatch, FuzzyKeyTest,
    testing::Values(KeyCase{"Телеграмм", "телеграм"}, KeyCase{"телеграм", "телеграм"},
                    KeyCase{"Ютуб", "утуб"}, KeyCase{"е-мейл", "емейл"}, KeyCase{"імейл", "имейл"},
                    KeyCase{"п'п", "п"}, KeyCase{"Google", "gogle"}, KeyCase{"ЇЖАК", "ижак"},
                    KeyCase{"Ґанок", "ганак"}, KeyCase{"Євро", "евра"}, KeyCase{"зв’язок", "звазак"},
                    KeyCase{"під’їзд", "пидизд"}, KeyCase{"подъезд", "падезд"},
                    KeyCase{"ёлка", "олка"}, KeyCase{"Ёлка", "Ёлка"}, KeyCase{"a\tb c`d", "abcd"},
                    KeyCase{"", ""}),
    [](const testing::TestParamInfo<KeyCase>& info) { return "case_" + std::to_string(info.index); });

struct DistanceCase {
    std::string_view a;
    std::string_view b;
    std::size_t bound;
    std::size_t expected;  // bound + 1 stands for "above the bound"
};

// A user word can be as long as a whole text: the distance must not cost length squared.
// The two words differ by one transposition of neighbours and one substitution.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}
// Two hundred thousand characters: a full distance table for two such words would need about
// 4·10^10 cells.
const std::string kLongWord = repeated("ab", 100000);
const std::string kLongWordTwoEdits = [] {
    std::string word = kLongWord;
    // Swapping indices 1 and 2 turns "abab" into "aabb", one transposition of neighbours. Index
    // 100001 is odd, so it held 'b', and writing 'c' there is the one substitution.
    std::swap(word[1], word[2]);
    word[100001] = 'c';
    return word;
}();

class OsaDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(OsaDistanceTest, Distance) {
    const DistanceCase& c = GetParam();
    // The distance counts code points, not UTF-8 bytes: "гугл" and "гугол" differ by one letter,
    // which is two bytes.
    const std::size_t d = osa_distance(to_code_points(c.a), to_code_points(c.b), c.bound);
    // Above the bound, only some value greater than the bound is promised, so "kitten" and
    // "sitting" under bound 2 (true distance 3) are checked with EXPECT_GT.
    if (c.expected > c.bound) {
        EXPECT_GT(d, c.bound) << c.a << " " << c.b;
    } else {
        EXPECT_EQ(d, c.expected) << c.a << " " << c.b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FuzzyMatch, OsaDistanceTest,
    testing::Values(DistanceCase{"ab", "ba", 2, 1}, DistanceCase{"kitten", "sitting", 2, 3},
                    DistanceCase{"kitten", "sitting", 3, 3}, DistanceCase{"ca", "abc", 3, 3},
                    DistanceCase{"", "abc", 3, 3}, DistanceCase{"abc", "", 1, 2},
                    DistanceCase{"гугл", "гугл", 1, 0}, DistanceCase{"гугл", "гугол", 1, 1},
                    DistanceCase{"abcdef", "badcfe", 3, 3}, DistanceCase{"abcdef", "badcfe", 2, 3},
                    DistanceCase{kLongWord, kLongWordTwoEdits, 2, 2},
                    DistanceCase{kLongWord, kLongWordTwoEdits, 1, 2}),
    [](const testing::TestParamInfo<DistanceCase>& info) { return "case_" + std::to_string(info.index); });

struct LookupCase {
    std::string_view word;
    std::string_view value;
    FuzzyMatchKind kind;
};

class LatinLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LatinLookupTest, OverLatinWordMap) {
    const LookupCase& c = GetParam();
    // The kinds rank the matches: exact ignores case ("DOCKER"), key means the skeletons are equal
    // ("gogle"), fuzzy means the skeleton is within the edit bound ("googel", "dokcer"), and none
    // comes with an empty value.
    const FuzzyMatch match = fuzzy_lookup(c.word, *LATIN_WORD_MAP);
    EXPECT_EQ(match.kind, c.kind) << c.word;
    EXPECT_EQ(match.value, c.value) << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    FuzzyMatch, LatinLookupTest,
    testing::Values(LookupCase{"Google", "гугл", FuzzyMatchKind::exact},
                    LookupCase{"gogle", "гугл", FuzzyMatchKind::key},
                    LookupCase{"googel", "гугл", FuzzyMatchKind::fuzzy},
                    LookupCase{"dokcer", "докер", FuzzyMatchKind::fuzzy},
                    LookupCase{"DOCKER", "докер", FuzzyMatchKind::exact},
                    LookupCase{"zzzzzz", "", FuzzyMatchKind::none},
                    LookupCase{"", "", FuzzyMatchKind::none}),
    [](const testing::TestParamInfo<LookupCase>& info) { return "case_" + std::to_string(info.index); });

TEST(FuzzyLookup, BoundFollowsSkeletonLength) {
    const Vocabulary words{{"abcd", "four"}, {"abcdef", "six"}};
    // Four characters tolerate one edit, five or more two.
    EXPECT_EQ(fuzzy_lookup("abxd", words).value, "four");
    // "axyd" is two edits from "abcd", above the one-edit bound for four characters, while
    // "abxyef" is two edits from "abcdef", within the bound for six.
    EXPECT_EQ(fuzzy_lookup("axyd", words).kind, FuzzyMatchKind::none);
    EXPECT_EQ(fuzzy_lookup("abxyef", words).value, "six");
    EXPECT_EQ(fuzzy_lookup("abxyef", words).kind, FuzzyMatchKind::fuzzy);
}

TEST(FuzzyLookup, TiesGiveNone) {
    // Two keys with the word's own skeleton, and two keys one edit away.
    const Vocabulary same_key{{"color", "a"}, {"collor", "b"}};
    // "coolor", "color" and "collor" share one skeleton, so the key match is ambiguous and gives
    // none. "color" is an exact key, and the exact check wins before the tie is seen.
    EXPECT_EQ(fuzzy_lookup("coolor", same_key).kind, FuzzyMatchKind::none);
    EXPECT_EQ(fuzzy_lookup("color", same_key).kind, FuzzyMatchKind::exact);
    const Vocabulary near{{"bat", "a"}, {"cat", "b"}};
    // "mat" is one substitution from both "bat" and "cat", so neither is chosen.
    EXPECT_EQ(fuzzy_lookup("mat", near).kind, FuzzyMatchKind::none);
}

TEST(BestFuzzyMatch, UniqueNearestKey) {
    const std::map<std::string, int> keys{{"кіт", 1}, {"кит", 2}, {"телеграм", 3}};
    // Returns the matching key itself. "Телеграм" matches because its capital is one substitution
    // away, but "ТЕЛЕГРАМ" differs in all eight letters.
    EXPECT_EQ(best_fuzzy_match("кіт", keys), "кіт");
    EXPECT_EQ(best_fuzzy_match("кот", keys), std::nullopt);  // one edit from both
    EXPECT_EQ(best_fuzzy_match("телеграмм", keys), "телеграм");
    EXPECT_EQ(best_fuzzy_match("Телеграм", keys), "телеграм");
    EXPECT_EQ(best_fuzzy_match("ТЕЛЕГРАМ", keys), std::nullopt);  // no lowercasing
    EXPECT_EQ(best_fuzzy_match("пес", keys), std::nullopt);
}

}  // namespace
}  // namespace kelpir
