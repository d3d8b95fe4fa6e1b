// Properties of the segmenter on every line of a real corpus and on hostile input: offsets on
// character boundaries, text equal to the input's bytes, and nothing but white space left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "kelpir/text.h"
#include "segment_cases.h"

namespace drobnyk::testing {
namespace {

// The bytes between and around the segments are white space only.
::testing::AssertionResult only_white_space_left_out(std::string_view input, const std::vector<Segment>& segments) {
    std::size_t from = 0;
    for (std::size_t k = 0; k <= segments.size(); ++k) {
        const std::size_t to = k < segments.size() ? segments[k].start : input.size();
        for (std::size_t i = from; i < to;) {
            const kelpir::DecodedChar d = kelpir::decode_utf8_at(input, i);
            if (!is_segment_whitespace(d.code)) return ::testing::AssertionFailure() << "byte " << i << " left out";
            i += d.length;
        }
        if (k < segments.size()) from = segments[k].stop;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult segments_hold(std::string_view input, const std::vector<Segment>& segments) {
    ::testing::AssertionResult offsets = offsets_hold(input, segments);
    return offsets ? only_white_space_left_out(input, segments) : offsets;
}

// A token holds a space only where it groups the thousands of a number ("15 000").
bool spaces_only_group_digits(std::string_view token) {
    const auto digit = [&](std::size_t i) { return i < token.size() && token[i] >= '0' && token[i] <= '9'; };
    for (std::size_t i = token.find(' '); i != std::string_view::npos; i = token.find(' ', i + 1)) {
        if (i == 0 || !digit(i - 1) || !digit(i + 1) || !digit(i + 2) || !digit(i + 3)) return false;
    }
    return true;
}

TEST(SegmentCorpus, EveryLineKeepsTheOffsetInvariants) {
    const std::filesystem::path path = std::filesystem::path(MORVANE_CORPUS_DIR) / "uk-real.txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) GTEST_SKIP() << "no " << path << " (real text kept outside the repository)";
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line); ++lines) {
        const std::vector<Segment> tokens = segment_tokens(line);
        ASSERT_TRUE(segments_hold(line, tokens)) << "tokens of line " << lines + 1;
        for (const Segment& token : tokens) {
            ASSERT_TRUE(spaces_only_group_digits(token.text)) << "line " << lines + 1 << ": " << token.text;
        }
        ASSERT_TRUE(segments_hold(line, segment_sentences(line))) << "sentences of line " << lines + 1;
    }
    EXPECT_GT(lines, 0u);
}

std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    text.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
}

struct HostileCase {
    const char* name;
    std::function<std::string()> make;
    std::size_t tokens;
    std::size_t sentences;

    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

// Each of these would take minutes if a scan restarted at every word or candidate.
TEST_P(HostileInput, IsSegmentedWhole) {
    const HostileCase& c = GetParam();
    const std::string input = c.make();
    const std::vector<Segment> tokens = segment_tokens(input);
    const std::vector<Segment> sentences = segment_sentences(input);
    EXPECT_EQ(tokens.size(), c.tokens);
    EXPECT_EQ(sentences.size(), c.sentences);
    EXPECT_TRUE(segments_hold(input, tokens));
    EXPECT_TRUE(segments_hold(input, sentences));
}

constexpr std::size_t kCount = 1 << 19;  // a megabyte of two-byte units

INSTANTIATE_TEST_SUITE_P(
    Table, HostileInput,
    ::testing::Values(
        HostileCase{"ten_megabytes_without_a_space", [] { return repeated("слово", 2 * kCount); }, 1, 1},
        // The e-mail scan fails on the whole run; each later word must not scan it again.
        HostileCase{"hyphenated_run", [] { return repeated("a-", kCount); }, 2, 1},
        HostileCase{"run_after_an_at_sign", [] { return "x@" + repeated("a-", kCount); }, 1, 1},
        HostileCase{"at_signs", [] { return repeated("a@", kCount); }, 2, 1},
        HostileCase{"dotted_run", [] { return repeated("a.", kCount); }, 2 * kCount, 1},
        // Every full stop is a candidate in one long line that the heading check must not reread.
        HostileCase{"letters_with_full_stops", [] { return repeated("а. ", kCount / 2); }, kCount, 1},
        HostileCase{"indented_letters_with_full_stops",
                    [] { return std::string(2 * kCount, ' ') + repeated("б. ", kCount / 2); }, kCount, 1},
        HostileCase{"full_stops", [] { return repeated(".", 2 * kCount); }, 1, 1},
        HostileCase{"brackets", [] { return repeated(")", 2 * kCount); }, 2 * kCount, 1},
        HostileCase{"combining_marks", [] { return repeated("\u0301", kCount); }, 1, 1},
        HostileCase{"emoji", [] { return repeated("\U0001F600", kCount / 2); }, kCount / 2, 1},
        // "?!" is one token, "," ";" ":" are one each.
        HostileCase{"punctuation_only", [] { return repeated("?!,;:", kCount / 2); }, 2 * kCount, 1},
        HostileCase{"white_space_only", [] { return repeated(" \t\n\u00A0\u2009\u202F", kCount / 4); }, 0, 0}));

}  // namespace
}  // namespace drobnyk::testing
