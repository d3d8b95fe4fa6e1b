/*
 * Checks the pattern layer of kelpir: compiling with ASCII-only shorthands and ASCII-only case
 * folding, the source rewrites that produce this, and the helpers that replace or visit matches.
 * Most expectations go through bracket_matches, which turns every match into a bracketed copy, so
 * one string shows each matched span and each empty match. The table cases and the rewrite tests
 * pair each rewrite rule with the compiled behaviour it yields. Later tests cover invalid
 * patterns, long or pathological input, agreement with direct PCRE2 calls, and one lazily built
 * pattern shared across threads.
 */
#include "kelpir/re.h"

#include <gtest/gtest.h>
#include <pcre2.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {
namespace {

// Replaces every match, empty ones included, with the whole match text (group 0) between square
// brackets. For example, "x*" on "ґ" gives "[]ґ[]".
std::string bracket_matches(const CompiledPattern& pattern, std::string_view text) {
    return replace_all(pattern, text, [](const MatchGroups& m) { return cat("[", m.text(0), "]"); });
}

// One table row: the pattern source, whether it is compiled exact or ASCII case-insensitive, the
// input text and the text after bracketing.
struct ScanCase {
    const char* pattern;
    PatternCase mode;
    std::string input;
    std::string expected;  // every match wrapped in brackets

    // Lets gtest print a failing row as pattern and input instead of dumping the struct's bytes.
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.pattern << " on " << c.input; }
};

class ScanTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTable, BracketsEveryMatch) {
    const ScanCase& c = GetParam();
    // Any mode other than exact goes through the case-insensitive compiler; the table uses only
    // the two constants below.
    const CompiledPattern pattern =
        c.mode == PatternCase::exact ? compile_ascii(c.pattern) : compile_ascii_ci(c.pattern);
    EXPECT_EQ(bracket_matches(pattern, c.input), c.expected) << c.pattern << " on " << c.input;
}

constexpr PatternCase kExact = PatternCase::exact;
constexpr PatternCase kFold = PatternCase::ascii_insensitive;

// Worked boundary case: in "5к" the boundaries fall before 5 and between 5 and к, because only the
// digit is a word character, so the result is "[]5[]к".
INSTANTIATE_TEST_SUITE_P(
    Table, ScanTable,
    ::testing::Values(
        // Shorthand classes have their ASCII meanings.
        ScanCase{R"(\d+)", kExact, "12 ٣٤ ５ 7", "[12] ٣٤ ５ [7]"},
        ScanCase{R"(\w+)", kExact, "abc слово_x", "[abc] слово[_x]"},
        ScanCase{R"(\s)", kExact, "a\u00A0b c\td", "a\u00A0b[ ]c[\t]d"},
        ScanCase{R"(\D+)", kExact, "1ab2", "1[ab]2"},
        ScanCase{R"([\d.]+)", kExact, "v1.25x", "v[1.25]x"},
        ScanCase{R"([^\d\s]+)", kExact, "12 ab 3в", "12 [ab] 3[в]"},
        ScanCase{R"([\S]+)", kExact, "a b", "[a] [b]"},
        // A digit next to a Cyrillic letter is a word boundary; Cyrillic letters are not word
        // characters, so two of them have no boundary between them.
        ScanCase{R"(\b)", kExact, "5к", "[]5[]к"},
        ScanCase{R"(\b)", kExact, "к5", "к[]5[]"},
        ScanCase{R"(\b)", kExact, "кк к", "кк к"},
        ScanCase{R"(\B)", kExact, "ab к", "a[]b []к[]"},
        ScanCase{R"(\bкм\b)", kExact, "5 км", "5 км"},
        // Case-insensitive patterns fold ASCII letters only.
        ScanCase{"usd", kFold, "USD Usd usd uSd", "[USD] [Usd] [usd] [uSd]"},
        ScanCase{"грн", kFold, "грн Грн ГРН", "[грн] Грн ГРН"},
        ScanCase{"[а-я]+x", kFold, "абвX АБВx", "[абвX] АБВx"},
        // Only ASCII letters fold: not the Kelvin sign (U+212A) nor the long s (U+017F), which
        // the engine would otherwise take for k and s.
        ScanCase{"k", kFold, "k K \u212A", "[k] [K] \u212A"},
        ScanCase{"s+", kFold, "sS\u017Fs", "[sS]\u017F[s]"},
        ScanCase{"[a-z]+", kFold, "Kelvin\u212A", "[Kelvin]\u212A"},
        ScanCase{"[^a-z]", kFold, "a\u212Ab", "a[\u212A]b"},
        ScanCase{"(?:km|ms)(?=\\s)", kFold, "KM \u212Am Ms ", "[KM] \u212Am [Ms] "},
        ScanCase{"(?<sec>sec)\\s\\k<sec>", kFold, "SEC sec", "[SEC sec]"},
        ScanCase{"[\\s\\S]", kFold, "\u212A", "[\u212A]"},
        // "[\s\S]" keeps meaning any character (the rewrite writes no nested class).
        ScanCase{R"(<!--[\s\S]*?-->)", kExact, "a <!-- x\n y --> b", "a [<!-- x\n y -->] b"},
        // "$" matches only at the very end, not before a final line feed.
        ScanCase{R"(a$)", kExact, "a\n", "a\n"},
        ScanCase{R"(a$)", kExact, "ba", "b[a]"},
        // \u{...} escapes.
        ScanCase{R"(\u{00A0})", kExact, "a\u00A0b", "a[\u00A0]b"},
        // Alternation is leftmost-first.
        ScanCase{"м|мм", kExact, "мм", "[м][м]"},
        ScanCase{"мм|м", kExact, "мм", "[мм]"},
        // Empty matches: the one right after a match and the one at the end are replaced too.
        ScanCase{"a*", kExact, "ab", "[a][]b[]"},
        ScanCase{"x*", kExact, "ґ", "[]ґ[]"},
        ScanCase{"x", kExact, "", ""}));

// wrap_non_ascii_exact encloses every non-ASCII character, or a whole class holding one, in
// "(?-i:...)" so it stays case-sensitive inside a case-insensitive pattern. A class of ASCII only
// is left as it is.
TEST(PatternRewrite, CaseInsensitiveWrapping) {
    EXPECT_EQ(wrap_non_ascii_exact("км"), "(?-i:к)(?-i:м)");
    EXPECT_EQ(wrap_non_ascii_exact("[а-я]x"), "(?-i:[а-я])x");
    EXPECT_EQ(wrap_non_ascii_exact("[a-z]"), "[a-z]");
    // A "]" directly after "[" is a literal member, so the class runs on to the second "]" and is
    // wrapped as one unit.
    EXPECT_EQ(wrap_non_ascii_exact(R"([]а]b)"), "(?-i:[]а])b");
    EXPECT_EQ(wrap_non_ascii_exact(R"([\]а])"), R"((?-i:[\]а]))");
    // An unterminated "[" is a plain character; the rest is outside a class.
    EXPECT_EQ(wrap_non_ascii_exact("[аб"), "[(?-i:а)(?-i:б)");
    // An escaped ASCII character is copied untouched, and a trailing lone backslash survives as
    // written.
    EXPECT_EQ(wrap_non_ascii_exact(R"(\.ф\)"), R"(\.(?-i:ф)\)");
}

// Under case folding k, K, s and S also match the Kelvin sign and the long s: only a class that
// holds one of them is fenced off from those two, and a class without them is left whole.
TEST(PatternRewrite, FoldingFencesOnlyClassesThatHoldKOrS) {
    // The fence names the two characters that folding would add, and is itself compiled without
    // folding.
    const std::string fence = R"((?-i:[\x{212A}\x{17F}]))";
    EXPECT_EQ(restrict_ascii_folding("[0-9]+"), "[0-9]+");
    EXPECT_EQ(restrict_ascii_folding("[.,][+-]"), "[.,][+-]");
    EXPECT_EQ(restrict_ascii_folding(R"([\d\s])"), R"([\d\s])");
    EXPECT_EQ(restrict_ascii_folding("[^0-9]"), "[^0-9]");
    EXPECT_EQ(restrict_ascii_folding("[a-f]"), "[a-f]");
    // A positive class that can match k or s becomes a group in which a negative look-behind
    // rejects the character just taken if it is one of the two. "[J-L]" qualifies through K, and
    // "[\w-]" through both letters.
    EXPECT_EQ(restrict_ascii_folding("[a-z]"), cat("(?:[a-z](?<!", fence, "))"));
    EXPECT_EQ(restrict_ascii_folding("[J-L]"), cat("(?:[J-L](?<!", fence, "))"));
    EXPECT_EQ(restrict_ascii_folding(R"([\w-])"), cat(R"((?:[\w-](?<!)", fence, "))"));
    // A negated class works the other way: folding would exclude the two characters along with s,
    // so the rewrite adds them back as an alternative.
    EXPECT_EQ(restrict_ascii_folding("[^s]"), cat("(?:[^s]|", fence, ")"));

    const CompiledPattern letters = compile_ascii_ci("[a-z]+");
    EXPECT_EQ(bracket_matches(letters, "ok \u212A s\u017F"), "[ok] \u212A [s]\u017F");
}

TEST(PatternRewrite, ShorthandsOutsideAndInsideClasses) {
    EXPECT_EQ(rewrite_ascii_shorthands(R"(\d)"), "[0-9]");
    // Each shorthand expands on its own inside a class, so "\d" followed by "\w" writes the range
    // 0-9 twice. An escaped "]" does not end the class.
    EXPECT_EQ(rewrite_ascii_shorthands(R"([\d\w])"), "[0-90-9A-Za-z_]");
    EXPECT_EQ(rewrite_ascii_shorthands(R"([\]\d])"), R"([\]0-9])");
    // Escapes other than the shorthands, such as \x{41}, pass through unchanged, as does a
    // trailing lone backslash.
    EXPECT_EQ(rewrite_ascii_shorthands(R"(\.\x{41}\)"), R"(\.\x{41}\)");
}

// A pattern the engine rejects raises BrokenInvariant. Its message starts with the source and then
// its rewritten form, here with \d shown as [0-9].
TEST(PatternFailure, InvalidPatternIsABrokenInvariantWithBothForms) {
    try {
        compile_ascii(R"(("\d)");
        FAIL() << "compiled";
    } catch (const BrokenInvariant& error) {
        const std::string message = error.what();
        // rfind at position 0 tests only for a prefix, so the engine's own error text after the
        // colon is free to vary.
        EXPECT_EQ(message.rfind(R"(invalid pattern "(\"\\d" -> "(\"[0-9]": )", 0), 0U) << message;
    }
    static const LazyPattern broken{"(unclosed"};  // rules are process-wide values
    EXPECT_THROW(broken.get(), BrokenInvariant);
    EXPECT_THROW(broken.get(), BrokenInvariant);  // not retried, same failure
}

TEST(PatternScan, ReplaceWithGroup1DeletesWhereTheGroupIsAbsent) {
    const CompiledPattern pattern = compile_ascii(R"( +([,.])|x)");
    // In " +([,.])|x", spaces before a comma or full stop are dropped by keeping group 1. "x"
    // takes the other branch, where group 1 is unset, so it is replaced by nothing: "a , b .x"
    // becomes "a, b.".
    EXPECT_EQ(replace_with_group1(pattern, "a , b .x"), "a, b.");
}

TEST(PatternScan, LookBehindSeesTextBeforeTheSearchStart) {
    const CompiledPattern pattern = compile_ascii(R"((?<=a)b)");
    // Each "b" directly after an "a" matches, including the one at index 3, whose "a" sits where
    // the previous match ended. The final "b" follows a space and stays unbracketed.
    EXPECT_EQ(bracket_matches(pattern, "abab b"), "a[b]a[b] b");
}

TEST(PatternScan, NestedScansInCallbacks) {
    const CompiledPattern outer = compile_ascii(R"((\w+)=(\w+))");
    const CompiledPattern inner = compile_ascii(R"(\d)");
    // The inner scan runs inside the outer callback, on a view of the outer match, so one scan in
    // progress must not disturb another.
    const std::string result = replace_all(outer, "a=1b2 c=3", [&](const MatchGroups& m) {
        const std::string value = bracket_matches(inner, m.text(2));
        return cat(m.text(1), ":", value);
    });
    EXPECT_EQ(result, "a:[1]b[2] c:[3]");
}

TEST(PatternScan, DirectSearches) {
    const CompiledPattern pattern = compile_ascii(R"((\d+)(x)?)");
    EXPECT_TRUE(matches_anywhere(pattern, "ab 12"));
    EXPECT_FALSE(matches_anywhere(pattern, "ab"));
    // The search starts at byte 5, the space before "34", so "12" is skipped and the match begins
    // at 6.
    const auto match = first_match(pattern, "ab 12 34", 5);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->text(1), "34");
    EXPECT_EQ(match->start(0), 6U);
    // Group 2 is optional and takes no part in this match, so has reports it as unset.
    EXPECT_FALSE(match->has(2));
    // The copy answers text queries just as the original does.
    const Match copy = *match;
    EXPECT_EQ(copy.text(0), "34");
}

TEST(PatternScan, ForEachMatchVisitsInOrder) {
    std::vector<std::string> seen;
    // The compiled pattern is a temporary that lives until the call returns. That is enough here,
    // because the callback stores only strings.
    for_each_match(compile_ascii(R"(\d+)"), "1 22 333", [&](const MatchGroups& m) { seen.emplace_back(m.text()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "22", "333"}));
}

TEST(PatternLimits, CatastrophicBacktrackingStopsTheScanAndKeepsEarlierReplacements) {
    // "(?:a+)+b" cannot match the run of 40 a's. The expected text shows that this failure ends
    // the scan: "x1" before it is bracketed, while "x2" after it is left as is.
    const CompiledPattern pattern = compile_ascii(R"(x\d|(?:a+)+b)");
    const std::string text = "x1 " + std::string(40, 'a') + " x2";
    EXPECT_EQ(bracket_matches(pattern, text), "[x1] " + std::string(40, 'a') + " x2");
}

TEST(PatternLimits, LongRunThatFailsAtEveryStartStopsInsteadOfRunningQuadratic) {
    // Each start position runs to the end of the digit groups before failing.
    const CompiledPattern pattern = compile_ascii(R"(\d{1,3}(?:[ ,]\d{3})*(?:\.\d+)?\s*(?:USD|EUR))");
    std::string run;
    while (run.size() < 400 * 1024) run += "123 ";
    const std::string text = "5 USD " + run;
    const std::string result = bracket_matches(pattern, text);
    EXPECT_EQ(result.substr(0, 8), "[5 USD] ");
    // Exactly one bracket pair is added, so "5 USD" is the only match and the run produced none.
    EXPECT_EQ(result.size(), text.size() + 2);
}

TEST(PatternLimits, LongLegitimateMatchesAreFound) {
    const CompiledPattern pattern = compile_ascii(R"(```[\s\S]*?```)");
    const std::string body(200 * 1024, 'x');
    // The first fence pair closes, and its match is the body plus six backticks. The second opener
    // has no closing fence, so the lazy scan reaches the end and adds no match.
    const std::string text = "a ```" + body + "``` b ```" + body;
    std::vector<std::size_t> lengths;
    for_each_match(pattern, text, [&](const MatchGroups& m) { lengths.push_back(m.text().size()); });
    EXPECT_EQ(lengths, (std::vector<std::size_t>{body.size() + 6}));
}

// The windowed search must find exactly what one plain engine call per position finds.
std::vector<std::pair<std::size_t, std::size_t>> reference_matches(const CompiledPattern& pattern,
                                                                   std::string_view text) {
    // Reference scan: one pcre2_match per search, always on the whole text with only the start
    // offset moved, and with JIT turned off.
    std::vector<std::pair<std::size_t, std::size_t>> found;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(pattern.code(), nullptr);
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const int rc = pcre2_match(pattern.code(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), pos,
                                   PCRE2_NO_JIT, data, nullptr);
        // Zero or a negative code means no match or an engine error; either one ends the reference
        // list.
        if (rc <= 0) break;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        found.emplace_back(ov[0], ov[1]);
        // After a non-empty match, the next search starts at its end. After an empty one, it steps
        // over one whole UTF-8 sequence so the offset never lands inside a character. At the very
        // end it moves past text.size() to stop. For "a*" on "ab": (0,1), then (1,1) steps to 2,
        // then (2,2) ends the loop.
        pos = ov[1] > ov[0] ? ov[1] : (ov[1] < text.size() ? ov[1] + utf8_sequence_length(text[ov[1]]) : text.size() + 1);
    }
    pcre2_match_data_free(data);
    return found;
}

TEST(PatternScan, WindowedSearchAgreesWithAPlainSearch) {
    const char* patterns[] = {
        R"(\d+(?:[ ,.]\d+)*)",        R"((?<=[а-я] )\d+\b)", R"(\b\w+\b)",           R"(([А-Яа-я]+)-\d{2,}(?!\d))",
        R"(x[^y]*y)",                 R"(\d+$)",             R"(^\w)",               R"((?<![0-9])\d{3}(?![0-9]))",
        R"(```[\s\S]*?(?:```|$))",    R"(a*)",
    };
    const std::vector<std::string> pieces = {"12", " ", "345", "ґа", ",", "x", "y", "\n", "а ", "7.8", "```", "Ж-12", "a"};
    // The fixed seed makes the eight rounds reproducible.
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        std::string text;
        // Each text is 1000 to 40999 bytes of random pieces. About one draw in eight repeats its
        // piece up to 4000 times, which gives long runs of a single piece.
        const std::size_t target = 1000 + random() % 40000;
        while (text.size() < target) {
            const std::string& piece = pieces[random() % pieces.size()];
            const int repeat = random() % 8 == 0 ? 1 + random() % 4000 : 1;
            for (int r = 0; r < repeat; ++r) text += piece;
        }
        for (const char* source : patterns) {
            const CompiledPattern pattern = compile_ascii(source);
            std::vector<std::pair<std::size_t, std::size_t>> ours;
            for_each_match(pattern, text, [&](const MatchGroups& m) { ours.emplace_back(m.start(0), m.end(0)); });
            // ASSERT ends the test at the first disagreement, naming the pattern and the round.
            ASSERT_EQ(ours, reference_matches(pattern, text)) << source << " round " << round;
        }
    }
}

TEST(PatternConcurrency, LazyPatternIsBuiltOnceAndSharedAcrossThreads) {
    // A function-level static shared by eight threads, each running 200 scans. Each thread writes
    // only its own slot of results, so the pattern is the only object the threads share.
    static const LazyPattern digits{R"(\d+)"};
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) results[t] = bracket_matches(digits, "a 1 b 22");
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result, "a [1] b [22]");
}

TEST(PatternScan, HostileTextsNeverCrashAndKeepBoundaries) {
    const CompiledPattern any = compile_ascii(R"([^a]?)");
    // Texts that fail is_valid_utf8 are skipped. The rest include combining marks with no base
    // character and private-use characters.
    const std::vector<std::string> texts = {"", std::string(3000, '\xCC') + "", "\u0301\u0301\u0301", "\uE000\uE100\uE001"};
    for (const std::string& text : texts) {
        if (!is_valid_utf8(text)) continue;
        for_each_match(any, text, [&](const MatchGroups& m) {
            // Every match, empty or not, must start either at the end of the text or on a byte
            // whose top two bits are not 10, that is, not on a UTF-8 continuation byte.
            EXPECT_TRUE(m.start(0) == text.size() || (static_cast<unsigned char>(text[m.start(0)]) & 0xC0) != 0x80);
        });
    }
    const std::string big(10 * 1024 * 1024, 'z');
    // A 10 MiB text holds no "q", so there is no match and the output must come back at the same
    // length.
    EXPECT_EQ(replace_all(compile_ascii("q"), big, [](const MatchGroups&) { return std::string(); }).size(), big.size());
}

}  // namespace
}  // namespace kelpir
