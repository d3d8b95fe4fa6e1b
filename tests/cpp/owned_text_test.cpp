// The functions that take a text over from their caller (so that a large text is not held twice)
// give exactly what their counterparts over a view give, and let the text go as they say.
//
//   replace_all(pattern, std::move(text), ...)  ->  `text` itself back where nothing matched

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_files.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;
using testing_cases::case_name;
using testing_cases::load_cases;

const LazyPattern kNumberDashNumber{R"((\d+)-(\d+))"};

std::string bracketed(const MatchGroups& m) { return cat("[", m.text(0), "]"); }

// Long enough that a string's characters live outside the object, where a move keeps the buffer.
bool outside_the_object(const std::string& text) { return text.size() > std::string().capacity(); }

// The rows whose text lives outside the string object, where keeping the buffer means something:
// a string as short as "1-2" keeps its characters inside itself, with no buffer to hand over.
std::vector<CaseLine> rows_with_buffers(std::vector<CaseLine> rows) {
    std::erase_if(rows, [](const CaseLine& c) { return !outside_the_object(c.input()); });
    return rows;
}

class HandedOverReplacement : public ::testing::TestWithParam<CaseLine> {};
class HandedOverBuffer : public ::testing::TestWithParam<CaseLine> {};

TEST_P(HandedOverReplacement, GivesWhatTheViewGives) {
    const CaseLine& c = GetParam();
    const std::string& input = c.input();
    EXPECT_EQ(replace_all(kNumberDashNumber, std::string_view(input), bracketed), c.expected(1));
    EXPECT_EQ(replace_all(kNumberDashNumber, std::string(input), bracketed), c.expected(1));
    EXPECT_EQ(replace_with_group1(kNumberDashNumber, std::string_view(input)), c.expected(2));
    EXPECT_EQ(replace_with_group1(kNumberDashNumber, std::string(input)), c.expected(2));
}

TEST_P(HandedOverBuffer, IsKeptOnlyWhereNothingMatched) {
    const CaseLine& c = GetParam();
    std::string handed = c.input();
    const char* buffer = handed.data();
    const std::string out = replace_all(kNumberDashNumber, std::move(handed), bracketed);
    if (c.expected(1) == c.input()) {
        EXPECT_EQ(out.data(), buffer) << "the text itself comes back, not a copy";
    } else {
        EXPECT_NE(out.data(), buffer);
        EXPECT_LT(handed.capacity(), c.input().size()) << "the handed-over text is let go";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandedOverReplacement, ::testing::ValuesIn(load_cases("owned_text_replace.tsv")),
                         case_name);
INSTANTIATE_TEST_SUITE_P(Cases, HandedOverBuffer,
                         ::testing::ValuesIn(rows_with_buffers(load_cases("owned_text_replace.tsv"))), case_name);

// A rule that reads a match as itself leaves the text as it is: the same buffer comes back, and
// a later match that does change is still read.
TEST(HandedOverReplacement, KeepsTheBufferWhereEveryMatchReadsAsItself) {
    const auto itself_unless_long = [](const MatchGroups& m) {
        return m.text(0) == "10-20" ? std::string("ten to twenty") : std::string(m.text(0));
    };
    std::string handed = "pages 1-2 and 3-4 of the forty-page file";
    const char* buffer = handed.data();
    const std::string same = replace_all(kNumberDashNumber, std::move(handed), itself_unless_long);
    EXPECT_EQ(same, "pages 1-2 and 3-4 of the forty-page file");
    EXPECT_EQ(same.data(), buffer);
    EXPECT_EQ(replace_all(kNumberDashNumber, std::string("1-2, 10-20, 3-4 and 10-20 again"), itself_unless_long),
              "1-2, ten to twenty, 3-4 and ten to twenty again");
}

const char* case_label(Case c) {
    switch (c) {
        case Case::nominative: return "nominative";
        case Case::genitive: return "genitive";
        case Case::locative: return "locative";
        case Case::instrumental: return "instrumental";
        default: return "?";
    }
}

class WordsBeforeJoinedPieces : public ::testing::TestWithParam<CaseLine> {};

// Each row is read twice: with the lead right after the text before it in one string (as a match
// and the text before it lie in the subject), and with the two in separate strings.
TEST_P(WordsBeforeJoinedPieces, ReadTheSameTogetherOrApart) {
    const CaseLine& c = GetParam();
    ASSERT_EQ(c.cells.size(), 4u) << c.file << ":" << c.line;
    const std::string& before = c.cells[0];
    const std::string& lead = c.cells[1];
    const std::string together = cat(before, lead);
    const std::string_view before_in_place = std::string_view(together).substr(0, before.size());
    const std::string_view lead_in_place = std::string_view(together).substr(before.size());

    EXPECT_EQ(last_word_lowercase(together), c.cells[2]);
    EXPECT_EQ(last_word_lowercase(before_in_place, lead_in_place), c.cells[2]);
    EXPECT_EQ(last_word_lowercase(before, lead), c.cells[2]);

    EXPECT_STREQ(case_label(case_from_words_before(std::string_view(together))), c.cells[3].c_str());
    EXPECT_STREQ(case_label(case_from_words_before(before_in_place, lead_in_place)), c.cells[3].c_str());
    EXPECT_STREQ(case_label(case_from_words_before(before, lead)), c.cells[3].c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, WordsBeforeJoinedPieces, ::testing::ValuesIn(load_cases("owned_text_last_word.tsv")),
                         case_name);

}  // namespace
}  // namespace kelpir
