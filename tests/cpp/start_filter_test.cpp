#include "kelpir/start_filter.h"
#include "kelpir/sign_filter.h"

#include <gtest/gtest.h>
#include <pcre2.h>

#include <random>
#include <string>
#include <vector>

#include "case_files.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;
using testing_cases::load_cases;

class StartFilterPlans : public ::testing::TestWithParam<CaseLine> {};

TEST_P(StartFilterPlans, FindsTheBody) {
    const CaseLine& c = GetParam();
    ASSERT_GE(c.cells.size(), 2u) << c.file << ":" << c.line;
    const std::optional<StartFilterPlan> plan = plan_start_filter(c.cells[0]);
    if (c.cells[1] == "none") {
        EXPECT_FALSE(plan) << c.cells[0] << " -> " << plan->body;
        return;
    }
    ASSERT_TRUE(plan) << c.cells[0];
    EXPECT_EQ(plan->body, c.cells[1]);
    EXPECT_EQ(plan->has_run, c.cells.size() > 2 && c.cells[2] == "run");
    EXPECT_EQ(plan->literal, c.cells.size() > 3 ? c.cells[3] : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, StartFilterPlans, ::testing::ValuesIn(load_cases("start_filters.tsv")),
                         testing_cases::case_name);

class AlternationGuards : public ::testing::TestWithParam<CaseLine> {};

TEST_P(AlternationGuards, GuardListsOfWords) {
    const CaseLine& c = GetParam();
    ASSERT_GE(c.cells.size(), 2u) << c.file << ":" << c.line;
    EXPECT_EQ(guard_alternations(c.cells[0]), c.cells[1] == "same" ? c.cells[0] : c.cells[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlternationGuards, ::testing::ValuesIn(load_cases("alternation_guards.tsv")),
                         testing_cases::case_name);

// Every match of a pattern compiled as written, with every group's offsets, as one line.
std::string engine_matches(const std::string& pattern, std::string_view text) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF,
                                     &error, &offset, nullptr);
    if (code == nullptr) return "does not compile";
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    std::string out;
    for (std::size_t pos = 0; pos <= text.size();) {
        const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), pos, 0, data, nullptr);
        if (rc <= 0) break;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        for (int g = 0; g < rc; ++g) out += cat(std::to_string(ovector[2 * g]), "-", std::to_string(ovector[2 * g + 1]), ",");
        out += ";";
        pos = ovector[1] > ovector[0] ? ovector[1] : next_char_boundary(text, ovector[1] + 1);
    }
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    return out;
}

// The lists of unit and currency words as the rules use them, and lists of the other shapes the
// guard takes: a guarded pattern finds exactly the matches of the pattern as written.
TEST(AlternationGuard, FindsWhatTheWrittenPatternFinds) {
    const std::vector<std::string> patterns = {
        cat(R"((^|[\s,])([0-9]+)\s*()", *UNIT_ALTERNATION, R"()(?![а-яa-z]))"),
        cat(R"(([0-9]+)\s*()", *CURRENCY_TOKENS, R"()|()", *CURRENCY_TOKENS, R"()\s*([0-9]+))"),
        cat(R"((?i)([0-9]+)\s*()", *UNIT_ALTERNATION, "|usd|eur|k|s)"),
        R"(((?:а|б|в|г|ґ|д|е|є)+)-([0-9]))",
        R"(([0-9]+)(?:\s*(?:км|кг|м|г|л|мл|мм|см|дм))?\.)",
    };
    for (const std::string& pattern : patterns) ASSERT_NE(guard_alternations(pattern), pattern) << pattern;
    const std::vector<std::string_view> pieces = {
        " ", ",", ".", "-", "5", "10", "км", "кВт", "к", "м", "г", "год", "/", "·", "$", "€", "грн", "USD",
        "usd", "kg", "K", "\u212A", "а", "б", "є", "мм", "рт", "ст", "%", "°C", "л", "мл", "kWh",
    };
    std::mt19937 random(20261215);
    for (const std::string& pattern : patterns) {
        const std::string guarded = guard_alternations(pattern);
        for (int round = 0; round < 2000; ++round) {
            std::string text;
            const int count = static_cast<int>(random() % 16);
            for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
            ASSERT_EQ(engine_matches(guarded, text), engine_matches(pattern, text)) << pattern << "\n" << text;
        }
    }
}

class SignFilterPlans : public ::testing::TestWithParam<CaseLine> {};

TEST_P(SignFilterPlans, FindsTheRarestSignInReach) {
    const CaseLine& c = GetParam();
    ASSERT_GE(c.cells.size(), 2u) << c.file << ":" << c.line;
    const std::optional<SignFilterPlan> plan = plan_sign_filter(c.cells[0]);
    std::string bytes;
    if (plan) {
        for (unsigned byte = 0; byte < 128; ++byte) {
            if (plan->bytes[byte]) bytes += static_cast<char>(byte);
        }
        for (const std::string& character : plan->characters) bytes += character;
    }
    if (c.cells[1] == "none") {
        EXPECT_FALSE(plan) << c.cells[0] << " -> " << bytes;
        return;
    }
    ASSERT_TRUE(plan) << c.cells[0];
    EXPECT_EQ(bytes, c.cells[1]) << c.cells[0];
    ASSERT_GE(c.cells.size(), 3u);
    EXPECT_EQ(std::to_string(plan->before) + (plan->in_runs ? " runs" : ""), c.cells[2]) << c.cells[0];
    if (c.cells.size() > 3) {
        std::string preceding = plan->has_preceding ? "" : "any";
        for (unsigned byte = 0; byte < 128; ++byte) {
            if (plan->preceding_bytes[byte]) preceding += static_cast<char>(byte);
        }
        for (const std::string& character : plan->preceding_characters) preceding += character;
        EXPECT_EQ(preceding, c.cells[3]) << c.cells[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SignFilterPlans, ::testing::ValuesIn(load_cases("sign_filters.tsv")),
                         testing_cases::case_name);

enum class Scan { through_body, through_sign, normal };

// Every match, with every group's offsets, as one line of text; through one of the pattern's
// filters whatever the text's length, or as a normal scan does.
std::string all_matches(const CompiledPattern& pattern, std::string_view text, Scan scan = Scan::through_body) {
    std::string out;
    auto record = [&](const MatchGroups& m) {
        for (std::size_t g = 0; g < m.size(); ++g) {
            out += m.has(g) ? cat(std::to_string(m.start(g)), "-", std::to_string(m.end(g))) : "x";
            out += g + 1 < m.size() ? "," : ";";
        }
    };
    switch (scan) {
        case Scan::through_body: detail::visit_matches_through_body(pattern, text, record); break;
        case Scan::through_sign: detail::visit_matches_through_sign(pattern, text, record); break;
        case Scan::normal: for_each_match(pattern, text, record); break;
    }
    return out;
}

// Patterns of the shapes the rules use, over texts made of the pieces those rules look at: the
// searches through a body (or behind a first-character lookahead) and through a sign find
// exactly the matches of the plain scan.
TEST(StartFilter, FindsWhatThePlainScanFinds) {
    const std::vector<std::string_view> patterns = {
        R"((^|[\s(\[{:;,.!?=«„“"]|(?:[-–—]\s+))((?:\+|-|−|–|—)?\d+)\s*(?:-|–|—)\s*(\d+))",
        R"((^|[\s(]|(?:[-–—]\s+))від\s+(\d+)\s+до\s+(\d+))",
        R"((^|[^А-Яа-яЄєІіЇїҐґ-])(Після|після|До|до|Від|від|З|з)\s+(\d+))",
        R"((^|[^0-9.,+\-]|(?<=[0-9])-)([+\-]?\d+(?:[.,]\d+)?)\s*%)",
        R"((^|[^0-9])(\d{1,2})[./](\d{1,2})(?:[./](\d{2,4}))?)",
        R"((^|\s)(грн|₴|USD|\$)\s*(\d+)?)",
        R"((грн|₴|USD|\$|до)\s*(\d*))",
        R"((^|[^а-я])(до|від|-)?\s*(\d*))",
        R"((^|[\s,]|(?:[-–—]\s+))(\s*)(\d+|$))",
        R"(\b(\d{1,3})(?: \d{3})*\b)",
        R"((?<![0-9.,])(?=\d)(\d+)(?:[.,](\d+))?)",
        R"((?<![а-я])(до|від|з)\s*(\d*))",
        R"((^|[ ])((?i:до)|від)\s*(\d*))",
        R"(\b(?:до|від)\s*\d+|\b[а-я]+\.[а-я]+)",
        R"((^|[^а-я])(Після|після|до)\s+(\d+)\s+(слово|грн))",
        R"((?i)(^|[^a-z])(x|usd)\s*(\d+|\$))",
        R"((?<![0-9])(\d{1,2})\.(\d{2})(?![0-9]))",
        R"(([а-я]+)\s+(\d+))",
        R"((^|[^а-яА-Я])([ХІX]{1,3})\s*(ст\.|слово))",
        R"((^|[^а-я])(до|слово)(?:\s+[^$\s]+)?\s*\$\s*(\d*))",
        R"((^|[^а-я0-9])№\s*(\d+))",
        R"((\d+)\s*°\s*(\d*))",
    };
    const std::vector<std::string_view> pieces = {
        " ", "  ", "\n", "\t", "-", "–", "—", "5", "10", "2024", ".", ",", "%", "(", ")", "/",
        "від", "до", "ДО", "Після", "з", "а", "слово", "грн", "₴", "USD", "$", "+", "X", "«", "ʼ", "ї",
        "Х", "ХІ", "ц", "ст.", "№", "°", "і", "–5",
    };
    std::mt19937 random(20261214);
    for (const std::string_view source : patterns) {
        const CompiledPattern filtered = compile_ascii(source);
        const CompiledPattern plain(source, rewrite_ascii_shorthands(source), false);
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            const int count = static_cast<int>(random() % 24);
            for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
            const std::string expected = all_matches(plain, text);
            ASSERT_EQ(all_matches(filtered, text), expected) << source << "\n" << text;
            ASSERT_EQ(all_matches(filtered, text, Scan::through_sign), expected) << source << "\n" << text;
        }
        // A large text, which a normal scan searches the way the pattern's shape chooses.
        std::string large;
        while (large.size() < 300 * 1024) large += pieces[random() % pieces.size()];
        const std::string expected = all_matches(plain, large);
        ASSERT_EQ(all_matches(filtered, large), expected) << source;
        ASSERT_EQ(all_matches(filtered, large, Scan::through_sign), expected) << source;
        ASSERT_EQ(all_matches(filtered, large, Scan::normal), expected) << source;
    }
}

// The scan of a long text is chosen by the pattern's shape alone: the same in every process,
// whatever it searched before. A short text is always scanned plainly.
TEST(LongTextScan, IsChosenByThePatternsShape) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(^\s*(?:до|по)\s+\d{1,2}\.\d)", "plain"},               // anchored at the start
        {R"((^|[^а-я])(до|від)\s+(\d+))", "sign"},                   // a digit near the start
        {R"((^|[^а-я0-9])№\s*(\d+))", "sign"},
        {R"((^|[^А-Яа-я'])((?:тисяч|мільйон)[а-я]*)\s+грн)", "body"},  // a boundary that consumes
        {R"((?<![А-Яа-я'])(тисяч[аі]?|мільйон)\s+грн)", "plain"},     // behind a lookbehind
    };
    std::string large;
    while (large.size() < 300 * 1024) large += "Слово до 5 тисяч грн, № 7 — слово. ";
    for (const auto& [source, expected] : cases) {
        const CompiledPattern pattern = compile_ascii(source);
        EXPECT_EQ(detail::long_text_scan(pattern, "до 5 тисяч грн"), "plain") << source;
        EXPECT_EQ(detail::long_text_scan(pattern, large), expected) << source;
        for_each_match(pattern, large, [](const MatchGroups&) {});
        EXPECT_EQ(detail::long_text_scan(pattern, large), expected) << source;
    }
}

// A run of blanks longer than a search window between the sign and the body.
TEST(StartFilter, ReachesASignBeforeALongRunOfBlanks) {
    const CompiledPattern pattern = compile_ascii(R"((^|[(]|(?:[-–]\s+))(\d+))");
    ASSERT_NE(pattern.start_filter(), nullptr);
    const std::string text = "x –" + std::string(40000, ' ') + "7";
    EXPECT_EQ(all_matches(pattern, text), "2-40006,2-40005,40005-40006;");
}

// Blanks do not count towards the reach before a sign, however many there are; a window of the
// text holds both ends of the match only once it has grown.
TEST(SignFilter, ReachesAcrossALongRunOfBlanks) {
    const CompiledPattern pattern = compile_ascii(R"((^|[^а-я])(до)\s+(\d+))");
    ASSERT_NE(pattern.sign_filter(), nullptr);
    const std::string text = "слово до" + std::string(40000, ' ') + "7 до 8";
    EXPECT_EQ(all_matches(pattern, text, Scan::through_sign), all_matches(pattern, text, Scan::normal));
    EXPECT_EQ(all_matches(pattern, text, Scan::through_sign),
              "10-40016,10-11,11-15,40015-40016;40016-40023,40016-40017,40017-40021,40022-40023;");
}

// Signs too far apart to be tried together but too close for a call each (a number every few
// words): the scan hands over to the plain one part way, and finds the same matches. So does a
// stretch made of signs, where the reaches of the signs cover most of the text.
TEST(SignFilter, HandsOverWhereSignsAreTooMany) {
    const CompiledPattern pattern = compile_ascii(R"((^|[^а-я])(до)\s+(\d+))");
    std::string apart;
    for (int i = 0; apart.size() < 200 * 1024; ++i) apart += i % 7 == 0 ? "до 5 слово слово " : "слово 5 слово слово ";
    std::string dense;
    for (int i = 0; dense.size() < 200 * 1024; ++i) dense += i % 97 == 0 ? "до 12 " : "1a2b:";
    for (const std::string& text : {apart, dense}) {
        EXPECT_EQ(all_matches(pattern, text, Scan::through_sign), all_matches(pattern, text, Scan::normal));
    }
}

// A body whose own scan gives up (its work budget) hands the scan over to the plain one for
// good. It once handed it back at once, for ever: a line of "a." under the web-address rules.
TEST(StartFilter, EndsWhereTheBodyGivesUp) {
    std::string text;
    while (text.size() < 20000) text += "a.";
    EXPECT_EQ(read_web_addresses(text).size(), text.size());
}

}  // namespace
}  // namespace kelpir
