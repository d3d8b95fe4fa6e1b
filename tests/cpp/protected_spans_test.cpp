#include "kelpir/protected_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {
namespace {

std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar d = decode_utf8_at(text, i);
        out.push_back(d.code);
        i += d.length;
    }
    return out;
}

struct PlaceholderCase {
    std::size_t index;
    std::vector<char32_t> expected;
};

class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, AreBracketedPrivateUseDigits) {
    EXPECT_EQ(code_points(placeholder_for(GetParam().index)), GetParam().expected) << GetParam().index;
}

// The first 6144 entries take one marker; later ones take more markers, never a character
// outside the Private Use Area.
INSTANTIATE_TEST_SUITE_P(
    Table, Placeholders,
    ::testing::Values(PlaceholderCase{0, {0xE000, 0xE100, 0xE001}}, PlaceholderCase{1, {0xE000, 0xE101, 0xE001}},
                      PlaceholderCase{6143, {0xE000, 0xF8FF, 0xE001}},
                      PlaceholderCase{6144, {0xE000, 0xE101, 0xE100, 0xE001}},
                      PlaceholderCase{6144 * 6144 + 5, {0xE000, 0xE101, 0xE100, 0xE105, 0xE001}},
                      PlaceholderCase{1056512, {0xE000, 0xE1AB, 0xF800, 0xE001}}));

TEST(ProtectedSpans, EntriesTakeTheNextIndexAndKeepTheirText) {
    ProtectedSpans spans;
    EXPECT_EQ(spans.protect("`x`"), placeholder_for(0));
    EXPECT_EQ(spans.protect_owned(""), placeholder_for(1));
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].placeholder, placeholder_for(0));
    EXPECT_EQ(spans[0].masked_text, "`x`");
    EXPECT_EQ(spans[1].masked_text, "");
}

// Builds the spans of a case: each string is masked in turn, and "<i>" in it or in the working
// text stands for the placeholder of entry i.
std::string expand_marks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            out += placeholder_for(std::stoul(std::string(text.substr(i + 1, close - i - 1))));
            i = close;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

struct RestoreCase {
    const char* name;
    std::vector<std::string> masked;
    std::string working;
    std::string expected;

    friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
};

class Restoration : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(Restoration, BringsBackEveryMaskedText) {
    const RestoreCase& c = GetParam();
    ProtectedSpans spans;
    for (const std::string& masked : c.masked) spans.protect(expand_marks(masked));
    EXPECT_EQ(restore_protected(expand_marks(c.working), spans), c.expected);
    EXPECT_EQ(spans.restore_owned(expand_marks(c.working)), c.expected) << "the text handed over";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Restoration,
    ::testing::Values(
        RestoreCase{"nothing masked", {}, "a , b", "a , b"},
        RestoreCase{"masked, but no placeholder left", {"x"}, "a , b", "a , b"},
        RestoreCase{"one span", {"`x = 5`"}, "код <0> тут", "код `x = 5` тут"},
        RestoreCase{"nested span", {"[ʃ]", "```\n<0>\n```"}, "a <1> b", "a ```\n[ʃ]\n``` b"},
        RestoreCase{"empty span disappears", {""}, "a<0>b", "ab"},
        RestoreCase{"copy made by a step", {"$"}, "<0> і <0>", "$ і $"},
        RestoreCase{"a span holding its own placeholder keeps it", {"<0>"}, "<0>", "\uE000\uE100\uE001"},
        RestoreCase{"broken placeholder stays", {"x"}, "a \uE000\uE100 b <0>", "a \uE000\uE100 b x"},
        RestoreCase{"unknown entry stays", {"x"}, "<7>", "\uE000\uE107\uE001"},
        RestoreCase{"a span cannot hold a later entry", {"<1>", "y"}, "<0>", "\uE000\uE101\uE001"},
        RestoreCase{"leading zero marker is no placeholder", {"x"}, "\uE000\uE100\uE100\uE001",
                    "\uE000\uE100\uE100\uE001"},
        RestoreCase{"second copy inside masked texts is dropped", {"ab", "<0><0>"}, "<1>", "ab"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Input characters of the placeholder range are masked before anything else, so a text that
// already holds a placeholder keeps it verbatim beside the call's own entries.
TEST(ProtectedSpans, InputPlaceholderCharactersAreNeverTakenForPlaceholders) {
    const std::string input = cat("a ", placeholder_for(0), " b \uE001\uE1FF c ", placeholder_for(6144), " d");
    ProtectedSpans spans;
    const std::string escaped = spans.escape_input(input);
    EXPECT_EQ(spans.size(), 3u);
    const std::string working = cat(escaped, " ", spans.protect("`x`"));
    EXPECT_EQ(restore_protected(working, spans), cat(input, " `x`"));

    // A run that looks like the placeholder of an older entry is still the caller's text.
    ProtectedSpans reversed;
    const std::string pair = cat(placeholder_for(1), " ", placeholder_for(0));
    EXPECT_EQ(restore_protected(reversed.escape_input(pair), reversed), pair);

    ProtectedSpans none;
    EXPECT_EQ(none.escape_input("без приватних \xEE\x80 символів"), "без приватних \xEE\x80 символів");
    EXPECT_TRUE(none.empty());
}

// Hostile input of the shape that once doubled the text at every entry: code spans, each holding
// two copies of the previous placeholder as literal characters.
TEST(ProtectedSpans, LiteralPlaceholdersInMaskedSpansComeBackAsWritten) {
    std::string input;
    for (std::size_t i = 0; i < 2000; ++i) input += cat("`", placeholder_for(i), placeholder_for(i), "` ");
    ProtectedSpans spans;
    std::string working = spans.escape_input(input);
    // Mask every code span the way a markup rule would.
    std::string masked;
    for (std::size_t start = 0; start < working.size();) {
        const std::size_t open = working.find('`', start);
        if (open == std::string::npos) {
            masked += working.substr(start);
            break;
        }
        const std::size_t close = working.find('`', open + 1);
        masked += working.substr(start, open - start);
        masked += spans.protect(std::string_view(working).substr(open, close + 1 - open));
        start = close + 1;
    }
    const std::string restored = restore_protected(masked, spans);
    EXPECT_EQ(restored.size(), input.size());
    EXPECT_EQ(restored, input);
}

// Many entries, each masked around the one before it: one pass restores the chain, and markers
// past the first 6144 entries survive like the others.
TEST(ProtectedSpans, DeepChainsAndThousandsOfSpansRestoreInOnePass) {
    ProtectedSpans spans;
    std::string expected;
    std::string working;
    for (std::size_t i = 0; i < 20000; ++i) {
        working += spans.protect(cat("[", std::to_string(i), "]"));
        expected += cat("[", std::to_string(i), "]");
    }
    EXPECT_EQ(restore_protected(working, spans), expected);

    ProtectedSpans chain;
    std::string inner = chain.protect("core");
    for (int depth = 0; depth < 10000; ++depth) inner = chain.protect(cat("(", inner, ")"));
    EXPECT_EQ(restore_protected(inner, chain), cat(std::string(10000, '('), "core", std::string(10000, ')')));

    // Doubling at every level would need 2^200 bytes; each entry is expanded once.
    ProtectedSpans doubling;
    std::string twice = doubling.protect("x");
    for (int level = 0; level < 200; ++level) twice = doubling.protect(cat(twice, twice));
    EXPECT_EQ(restore_protected(twice, doubling), "x");
}

}  // namespace
}  // namespace kelpir
