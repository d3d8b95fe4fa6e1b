/*
 * Tests the clock-time readers in four ways. Rows of clock_times.tsv are read under each of the
 * three colon styles. Rows of clock_times_rules.tsv run the single rule named in their "rule"
 * column. A table calls read_clock_time with hours, minutes, seconds and the grammatical case for
 * the hour given directly. Direct checks cover the helpers that judge the word before a time and
 * the time-zone phrase map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "case_files.h"
#include "kelpir/passes/units/number_passes.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

// The order must match the file's expected columns: column 1 is read in contextual style, 2 in
// clock style and 3 in ratio style.
constexpr ColonStyle kStyles[] = {ColonStyle::contextual, ColonStyle::clock, ColonStyle::ratio};

class ClockTimesCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ClockTimesCases, ReadEveryColonStyle) {
    const CaseLine& c = GetParam();
    // expected(column) falls back to column 1 when a row is shorter, so a row with a single
    // expected text expects the same reading in all three styles.
    for (std::size_t column = 1; column <= 3; ++column) {
        const ColonStyle style = kStyles[column - 1];
        EXPECT_EQ(expand_clock_times(c.cells[0], style), c.expected(column))
            << c.cells[0] << " in " << option_name(style) << " style";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockTimesCases,
                         ::testing::ValuesIn(testing_cases::load_cases("clock_times.tsv")),
                         testing_cases::case_name);

// What one rule leaves for the rules after it: the rules that the rows of clock_times_rules.tsv name.
const testing_cases::NamedFunction<testing_cases::Rewrite> kRules[] = {
    {"read_twelve_hour_times", [](std::string_view t) { return read_twelve_hour_times(std::string(t)); }},
    {"read_utc_times", [](std::string_view t) { return read_utc_times(std::string(t)); }},
    {"read_offset_times", [](std::string_view t) { return read_offset_times(std::string(t)); }},
    {"read_zone_times", [](std::string_view t) { return read_zone_times(std::string(t)); }},
    {"read_times_with_seconds", [](std::string_view t) { return read_times_with_seconds(std::string(t)); }},
    {"read_day_part_times", [](std::string_view t) { return read_day_part_times(std::string(t)); }},
    {"read_colon_letter_pairs", [](std::string_view t) { return read_colon_letter_pairs(std::string(t)); }},
};

// expect_rule_case asserts that the row names an entry of kRules and compares that rule's output
// with the cell at index 2, or with index 1 when the row has only two cells.
class ClockRules : public ::testing::TestWithParam<CaseLine> {};

TEST_P(ClockRules, LeaveWhatTheyCannotRead) {
    testing_cases::expect_rule_case(kRules, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ClockRules, ::testing::ValuesIn(testing_cases::load_cases("clock_times_rules.tsv")),
                         testing_cases::case_name);

// has_seconds is separate from seconds, so the table can tell a zero second that is written from
// one that is absent.
struct ClockTimeCase {
    std::uint64_t hours, minutes;
    bool has_seconds;
    std::uint64_t seconds;
    Case hour_case;
    std::string_view expected;

    // Seconds are printed even when has_seconds is false, and the case as its integer value.
    friend void PrintTo(const ClockTimeCase& c, std::ostream* os) {
        *os << c.hours << ":" << c.minutes << ":" << c.seconds << " "
            << static_cast<int>(c.hour_case);
    }
};

class ReadClockTime : public ::testing::TestWithParam<ClockTimeCase> {};

TEST_P(ReadClockTime, SpeaksHoursMinutesAndSeconds) {
    const ClockTimeCase& c = GetParam();
    EXPECT_EQ(read_clock_time(c.hours, c.minutes, c.has_seconds, c.seconds, c.hour_case), c.expected);
}

// Short aliases keep each row of the table on one line.
constexpr Case nominative = Case::nominative;
constexpr Case locative = Case::locative;
constexpr Case genitive = Case::genitive;

// The rows expect zero parts to drop out (10:00:05 names no minutes, 10:00:00 gives only hours), a
// zero hour to be kept in nominative and genitive, and 0:00:00 in locative and 24:00 in locative
// or genitive to become the single word "опівночі".
INSTANTIATE_TEST_SUITE_P(
    Table, ReadClockTime,
    ::testing::Values(ClockTimeCase{7, 30, false, 0, nominative, "сім годин тридцять хвилин"},
                      ClockTimeCase{7, 30, false, 0, locative, "сьомій годині тридцять хвилин"},
                      ClockTimeCase{7, 30, false, 0, genitive, "сьомої години тридцяти хвилин"},
                      ClockTimeCase{10, 0, true, 5, nominative, "десять годин п'ять секунд"},
                      ClockTimeCase{10, 0, true, 0, nominative, "десять годин"},
                      ClockTimeCase{0, 0, true, 30, nominative, "нуль годин тридцять секунд"},
                      ClockTimeCase{0, 0, true, 30, genitive, "нульової години тридцяти секунд"},
                      ClockTimeCase{0, 0, true, 0, locative, "опівночі"},
                      ClockTimeCase{24, 0, false, 0, locative, "опівночі"},
                      ClockTimeCase{24, 0, false, 0, genitive, "опівночі"},
                      ClockTimeCase{23, 21, true, 2, nominative,
                                    "двадцять три години двадцять одна хвилина дві секунди"},
                      ClockTimeCase{21, 1, true, 31, genitive,
                                    "двадцять першої години однієї хвилини тридцяти однієї секунди"},
                      ClockTimeCase{12, 22, true, 11, genitive,
                                    "дванадцятої години двадцяти двох хвилин одинадцяти секунд"}));

// The expectations ask for "о" or "об" in either letter case as a whole word at the end of the
// text, which may be followed by whitespace including no-break and em spaces. A comma or colon
// after the word, the letters inside a longer word ("про", "Роб") or empty text give false, as
// does "о" after a no-break space.
TEST(PrecededByO, SeesOnlyTheWordRightBeforeTheTime) {
    EXPECT_TRUE(preceded_by_o("Зустріч о", " "));
    EXPECT_TRUE(preceded_by_o("", "О"));
    EXPECT_TRUE(preceded_by_o("(об", "\n"));
    EXPECT_FALSE(preceded_by_o("о,", " "));
    EXPECT_FALSE(preceded_by_o("о:", ""));
    EXPECT_FALSE(preceded_by_o("про", " "));
    EXPECT_FALSE(preceded_by_o("", ""));
    EXPECT_FALSE(preceded_by_o("Було", " "));
    EXPECT_FALSE(preceded_by_o("Роб", ""));
    EXPECT_FALSE(preceded_by_o("x \u00A0о", " "));
    EXPECT_TRUE(preceded_by_o("почнемо дуже точно Об \u00A0\u2003\n", ""));
    EXPECT_TRUE(preceded_by_o("ао о", "\t"));
}

// "о" gives locative, and "з", "до", "протягом", "після" and "близько" in any letter case give
// genitive. The word may come from the second argument, as "до" does in the second row. A trailing
// comma, or those letters inside a longer word ("кредо", "непротягом"), fall back to nominative.
TEST(ClockCaseBefore, FollowsTheWordRightBeforeTheTime) {
    EXPECT_EQ(clock_case_before("Зустріч о", " "), Case::locative);
    EXPECT_EQ(clock_case_before("з 9:00", " до "), Case::genitive);
    EXPECT_EQ(clock_case_before("Працюємо з", " "), Case::genitive);
    EXPECT_EQ(clock_case_before("ПРОТЯГОМ", " "), Case::genitive);
    EXPECT_EQ(clock_case_before("Після", "\n"), Case::genitive);
    EXPECT_EQ(clock_case_before("(близько", " "), Case::genitive);
    EXPECT_EQ(clock_case_before("до,", " "), Case::nominative);
    EXPECT_EQ(clock_case_before("кредо", " "), Case::nominative);
    EXPECT_EQ(clock_case_before("непротягом", " "), Case::nominative);
    EXPECT_EQ(clock_case_before("Зустріч", " "), Case::nominative);
}

// The map is reached through a pointer and keyed by lower-case zone names.
TEST(TimeZonePhrases, HoldTheSixZones) {
    EXPECT_EQ(TIME_ZONE_PHRASES->size(), 6U);
    EXPECT_EQ(TIME_ZONE_PHRASES->at("america/los_angeles"), "за лос-анджелеським часом");
}

}  // namespace
}  // namespace kelpir
