// Uncertain spans: the case files through `detect_uncertain_spans` (with no options, or with the
// options of the third column), the collector's rules, the offsets over a real corpus, and
// hostile input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "case_files.h"
#include "kelpir/core_options.h"
#include "kelpir/uncertainty/detectors.h"
#include "kelpir/uncertainty/uncertainty.h"
#include "kelpir/vocabulary.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;
using testing_cases::load_cases;

// "⟦12:30⟧ time/warning: ambiguous colon pair (clock time or ratio)", joined with " | ".
std::string render(const std::vector<CoreUncertainSpan>& spans) {
    std::string out;
    for (const CoreUncertainSpan& span : spans) {
        // The separator goes only between spans, so no spans render as the empty string.
        if (!out.empty()) out += " | ";
        out += cat("⟦", span.text, "⟧ ", uncertainty_category_name(span.category), "/",
                   uncertainty_severity_name(span.severity), ": ", span.reason);
    }
    return out;
}

// Each span is the input's bytes from start to stop, on character boundaries, in sorted order.
::testing::AssertionResult offsets_hold(std::string_view input, const std::vector<CoreUncertainSpan>& spans) {
    // A byte starts a character unless it is a UTF-8 continuation byte (top bits 10), and the end
    // of the input counts as a boundary. In "Київ" the К is bytes D0 9A; offset 1 into it lands on
    // 9A, and 0x9A & 0xC0 == 0x80, so it is no boundary.
    const auto boundary = [&](std::size_t at) {
        return at == input.size() || (static_cast<unsigned char>(input[at]) & 0xC0) != 0x80;
    };
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CoreUncertainSpan& span = spans[i];
        // Range and boundary checks come first, so the `substr` below never starts past the end.
        if (span.start > span.stop || span.stop > input.size() || !boundary(span.start) || !boundary(span.stop)) {
            return ::testing::AssertionFailure() << "bad offsets " << span.start << ".." << span.stop;
        }
        if (input.substr(span.start, span.stop - span.start) != span.text) {
            return ::testing::AssertionFailure() << "text " << span.text << " is not the input's slice";
        }
        // The (start, stop) pairs must rise strictly, so two spans with the same range also fail.
        if (i > 0 && std::pair(spans[i - 1].start, spans[i - 1].stop) >= std::pair(span.start, span.stop)) {
            return ::testing::AssertionFailure() << "out of order at " << span.text;
        }
    }
    return ::testing::AssertionSuccess();
}

// "colon_style=clock input_tolerance=asr vocabulary=gogle": style settings by name over a fresh
// default record; each vocabulary word is read as "x", stored in lowercase as the module stores it.
CoreOptions options_from(std::string_view settings) {
    // Starts from the default preset's record; `std::get` throws if the preset call returned its
    // other alternative, which makes the test error out.
    NormalizeOptionsRecord record = std::get<NormalizeOptionsRecord>(normalize_options_from_preset("default"));
    std::istringstream words{std::string(settings)};
    for (std::string setting; words >> setting;) {
        // A setting without "=" gives npos, whose +1 wraps to 0, so both name and value become the
        // whole setting.
        const std::size_t equals = setting.find('=');
        const std::string name = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        if (name == "vocabulary") {
            // The word is stored through `fold_latin_word` with "x" as its reading; `continue`
            // skips the field assignment below.
            record.vocabulary.emplace(fold_latin_word(value), "x");
            continue;
        }
        // A member pointer picks the field; any name other than the first three, input_tolerance
        // included, sets `input_tolerance`.
        std::string NormalizeOptionsRecord::*field =
            name == "numeric_date_order"       ? &NormalizeOptionsRecord::numeric_date_order
            : name == "colon_style"            ? &NormalizeOptionsRecord::colon_style
            : name == "currency_symbol_policy" ? &NormalizeOptionsRecord::currency_symbol_policy
                                               : &NormalizeOptionsRecord::input_tolerance;
        record.*field = value;
    }
    // Conversion can fail into the variant's other alternative, and then `std::get` throws, so a
    // bad settings cell shows up as a test error.
    return std::get<CoreOptions>(to_core_options(record));
}

std::vector<CoreUncertainSpan> spans_for(const CaseLine& c) {
    // Two-column rows run with null options. A third column of "default" applies the default
    // record unchanged; any other third column is parsed as settings.
    if (c.cells.size() < 3) return detect_uncertain_spans(c.cells[0], nullptr);
    const CoreOptions options = options_from(c.cells[2] == "default" ? "" : c.cells[2]);
    return detect_uncertain_spans(c.cells[0], &options);
}

class UncertainSpanCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(UncertainSpanCases, ReportTheExpectedSpans) {
    const CaseLine& c = GetParam();
    const std::vector<CoreUncertainSpan> spans = spans_for(c);
    // The message names the case file, its line and the input, since one fixture serves several
    // files.
    EXPECT_EQ(render(spans), c.expected()) << c.file << ":" << c.line << " " << c.cells[0];
    // The slice check runs for every case row, on top of the rendered comparison.
    EXPECT_TRUE(offsets_hold(c.cells[0], spans));
}

// One fixture is instantiated once per case file; the distinct prefixes keep the generated names
// from clashing.
INSTANTIATE_TEST_SUITE_P(Driver, UncertainSpanCases, ::testing::ValuesIn(load_cases("uncertainty.tsv")),
                         testing_cases::case_name);
INSTANTIATE_TEST_SUITE_P(DatesAndTimes, UncertainSpanCases,
                         ::testing::ValuesIn(load_cases("uncertainty_dates_times.tsv")), testing_cases::case_name);
INSTANTIATE_TEST_SUITE_P(NetworkAndAbbreviations, UncertainSpanCases,
                         ::testing::ValuesIn(load_cases("uncertainty_network.tsv")), testing_cases::case_name);
INSTANTIATE_TEST_SUITE_P(IdentifiersAndWeb, UncertainSpanCases,
                         ::testing::ValuesIn(load_cases("uncertainty_identifiers.tsv")), testing_cases::case_name);
INSTANTIATE_TEST_SUITE_P(WordsAndNumbers, UncertainSpanCases,
                         ::testing::ValuesIn(load_cases("uncertainty_words_numbers.tsv")), testing_cases::case_name);

// ---- The collector ---------------------------------------------------------------------------

TEST(UncertainSpanCollector, ClampsAndWidensToCharacterBoundaries) {
    // "ab Київ" is 11 bytes: "ab " 0–2, К 3–4, и 5–6, ї 7–8, в 9–10.
    const std::string text = "ab Київ";  // К takes bytes 3 and 4
    UncertainSpanCollector spans(text);
    // Byte 4 falls inside К, so the start widens back to 3; byte 6 falls inside и, so the stop
    // widens forward to 7, giving "Ки".
    spans.push(4, 6, "inside", UncertaintyCategory::date, UncertaintySeverity::info);
    // The stop is clamped to the text's size, 11, so the span is "їв".
    spans.push(7, 100, "past the end", UncertaintyCategory::date, UncertaintySeverity::info);
    // A stop before its start becomes the empty span 9..9.
    spans.push(9, 2, "stop before start", UncertaintyCategory::date, UncertaintySeverity::info);
    // Sorted by start, the three spans come out at 3, 7 and 9.
    const std::vector<CoreUncertainSpan> found = spans.take_sorted();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "Ки");
    EXPECT_EQ(found[0].start, 3u);
    EXPECT_EQ(found[0].stop, 7u);
    EXPECT_EQ(found[1].text, "їв");
    EXPECT_EQ(found[1].stop, text.size());
    EXPECT_EQ(found[2].start, 9u);
    EXPECT_EQ(found[2].stop, 9u);
}

// Several detectors each record in text order; the result is sorted, and a range recorded twice
// keeps the reason recorded first, whichever detector it came from.
TEST(UncertainSpanCollector, KeepsTheFirstReasonForARange) {
    // Once sorted by (start, stop) the ranges are 0–4, 2–3, 2–4 and 6–8. Each appears once with
    // its earliest reason, even when a later push came from another category or severity.
    UncertainSpanCollector spans("0123456789");
    spans.push(2, 4, "first 2-4", UncertaintyCategory::identifier, UncertaintySeverity::error);
    spans.push(6, 8, "first 6-8", UncertaintyCategory::identifier, UncertaintySeverity::error);
    spans.push(0, 4, "first 0-4", UncertaintyCategory::date, UncertaintySeverity::info);  // a second detector
    spans.push(2, 4, "second 2-4", UncertaintyCategory::date, UncertaintySeverity::info);
    spans.push(6, 8, "second 6-8", UncertaintyCategory::date, UncertaintySeverity::info);
    spans.push(6, 8, "third 6-8", UncertaintyCategory::unit, UncertaintySeverity::warning);  // a third
    spans.push(2, 3, "first 2-3", UncertaintyCategory::unit, UncertaintySeverity::warning);
    spans.push(0, 4, "second 0-4", UncertaintyCategory::unit, UncertaintySeverity::warning);  // a fourth
    std::vector<std::string> seen;
    for (const CoreUncertainSpan& span : spans.take_sorted()) seen.emplace_back(span.reason);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0-4", "first 2-3", "first 2-4", "first 6-8"}));
}

TEST(UncertaintyNames, CoverEveryCode) {
    EXPECT_EQ(uncertainty_category_name(UncertaintyCategory::ambiguous_abbreviation), "ambiguous_abbreviation");
    EXPECT_EQ(uncertainty_category_name(UncertaintyCategory::approximate_match), "approximate_match");
    EXPECT_EQ(uncertainty_category_name(UncertaintyCategory::ambiguous_number_grouping), "ambiguous_number_grouping");
    EXPECT_EQ(uncertainty_severity_name(UncertaintySeverity::info), "info");
    EXPECT_EQ(uncertainty_severity_name(UncertaintySeverity::error), "error");
    // Codes 0 to 18 make nineteen categories, the same count the rich-text test below expects to
    // see.
    for (int code = 0; code <= 18; ++code) {
        EXPECT_FALSE(uncertainty_category_name(static_cast<UncertaintyCategory>(code)).empty()) << code;
    }
}

// ---- The filter ------------------------------------------------------------------------------

CoreUncertainSpan span_at(std::size_t start, std::size_t stop, UncertaintyCategory category) {
    // Only the range and category matter to the filter; the two strings stay empty and severity is
    // fixed.
    return {"", "", start, stop, UncertaintySeverity::info, category};
}

TEST(DropShadowedSpans, DropsOnlyTheCategoriesEachRangeShadows) {
    std::vector<CoreUncertainSpan> spans{
        span_at(0, 10, UncertaintyCategory::time),        // a time range; kept (its own range)
        span_at(2, 5, UncertaintyCategory::time),         // inside it: dropped
        span_at(0, 5, UncertaintyCategory::unit),         // same start, inside: dropped
        span_at(0, 10, UncertaintyCategory::bare_number), // the time range's very pairs: kept
        span_at(2, 5, UncertaintyCategory::web),          // another category: kept
        span_at(20, 24, UncertaintyCategory::fraction),   // inside an address: dropped
        span_at(20, 24, UncertaintyCategory::time),       // addresses shadow no times: kept
        span_at(18, 24, UncertaintyCategory::date),       // starts before the address: kept
    };
    // The address range 20–30 is given directly, while the identifier and time ranges come from
    // the spans themselves. The vector is filtered in place, and the survivors keep their order.
    drop_shadowed_spans(spans, {{20, 30}}, identifier_and_time_ranges(spans));
    std::vector<std::pair<std::size_t, UncertaintyCategory>> kept;
    for (const CoreUncertainSpan& span : spans) kept.emplace_back(span.start, span.category);
    const std::vector<std::pair<std::size_t, UncertaintyCategory>> expected{
        {0, UncertaintyCategory::time}, {0, UncertaintyCategory::bare_number}, {2, UncertaintyCategory::web},
        {20, UncertaintyCategory::time},
        {18, UncertaintyCategory::date}};
    EXPECT_EQ(kept, expected);
}

// The detectors find these spans; the driver's filters remove them.
TEST(DropShadowedSpans, RemoveWhatTheDetectorsFoundInsideLargerSpans) {
    UncertainSpanCollector fractions("10.0.0.0/0");
    // Run alone, the zero-denominator detector reports "0/0" inside the address-like text.
    detect_zero_denominators("10.0.0.0/0", fractions);
    const std::vector<CoreUncertainSpan> zero = fractions.take_sorted();
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].text, "0/0");
    // The whole-text call reports nothing for the same text, so its filtering removes that span.
    EXPECT_TRUE(detect_uncertain_spans("10.0.0.0/0", nullptr).empty());

    UncertainSpanCollector offsets("UTC +15:00");
    detect_invalid_bare_offsets("UTC +15:00", offsets);
    const std::vector<CoreUncertainSpan> offset = offsets.take_sorted();
    ASSERT_EQ(offset.size(), 1u);
    EXPECT_EQ(offset[0].text, "+15:00");
    const std::vector<CoreUncertainSpan> kept = detect_uncertain_spans("UTC +15:00", nullptr);
    ASSERT_EQ(kept.size(), 1u);
    // The bare-offset detector flags "+15:00", but the driver returns one wider span, "UTC
    // +15:00", in its place.
    EXPECT_EQ(kept[0].text, "UTC +15:00");
}

// ---- Every detector's pattern compiles, and works together with the others ------------------

TEST(DetectUncertainSpans, RunsEveryDetectorOverARichText) {
    // The text packs at least one trigger for each category, set beside the others so detectors
    // interact.
    const std::string text =
        "01.02.2024 12:30 $5 32.01.2024 2024-13 2024-W54 2023-366 UTC+15:00 (+15:00 10:00 Europe/Kiev 1,234 "
        "25:00 13:45 PM 5/0 1.5e 192.168.1.256 geo:91,0 181°0′0″E в р. Дніпро Gogle Cлово Hello XIV "
        "ISBN 978-0-306-40615-8 ISSN 0378-5954 VIN 1M8GDM9A1KP042788 картка 4111 1111 1111 1112 "
        "SHA256: abc123 a@ https:// 5 квт 1999 людей купив 5 яблук після 5 яблук";
    // These options enable the detectors that the default record leaves off.
    const CoreOptions options =
        options_from("input_tolerance=asr currency_symbol_policy=preserve_ambiguous numeric_date_order=preserve_ambiguous");
    const std::vector<CoreUncertainSpan> spans = detect_uncertain_spans(text, &options);
    EXPECT_TRUE(offsets_hold(text, spans));
    // Indexed by category code; any entry still false names the category that never fired.
    std::vector<bool> seen(19, false);
    for (const CoreUncertainSpan& span : spans) seen[static_cast<std::size_t>(span.category)] = true;
    for (std::size_t code = 0; code < seen.size(); ++code) {
        EXPECT_TRUE(seen[code]) << uncertainty_category_name(static_cast<UncertaintyCategory>(code));
    }
}

TEST(DetectUncertainSpans, EveryLineOfTheCorpusSlicesItsInput) {
    const std::filesystem::path path = std::filesystem::path(MORVANE_CORPUS_DIR) / "uk-real.txt";
    std::ifstream file(path, std::ios::binary);
    // A missing corpus skips the test instead of failing it.
    if (!file) GTEST_SKIP() << "no " << path << " (real text kept outside the repository)";
    std::size_t lines = 0;
    std::size_t reported = 0;
    // The counter rises after each line, so `lines + 1` is the 1-based number of the failing line.
    for (std::string line; std::getline(file, line); ++lines) {
        const std::vector<CoreUncertainSpan> spans = detect_uncertain_spans(line, nullptr);
        ASSERT_TRUE(offsets_hold(line, spans)) << "line " << lines + 1;
        reported += spans.size();
    }
    // Both checks guard against an empty file or a corpus where no detector fires.
    EXPECT_GT(lines, 0u);
    EXPECT_GT(reported, 0u);
}

// ---- Hostile input ---------------------------------------------------------------------------

std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    text.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
}

// Each would take minutes if the filter compared every span with every range, or if a
// detector rescanned the text before each number.
TEST(DetectUncertainSpans, ReportsEveryTimeOfALongRepeatedText) {
    // Each "12:30 " is 6 bytes and yields one time span, so the last span starts 6 bytes before
    // the end.
    const std::string text = repeated("12:30 ", 100000);
    const std::vector<CoreUncertainSpan> spans = detect_uncertain_spans(text, nullptr);
    ASSERT_EQ(spans.size(), 100000u);
    EXPECT_EQ(spans.back().text, "12:30");
    EXPECT_EQ(spans.back().start, text.size() - 6);
}

TEST(DetectUncertainSpans, ReportsEveryBareNumberOfALongText) {
    // Each repeat of "купив 5 яблук " yields one span, the bare "5".
    const std::string text = repeated("купив 5 яблук ", 50000);
    const std::vector<CoreUncertainSpan> spans = detect_uncertain_spans(text, nullptr);
    ASSERT_EQ(spans.size(), 50000u);
    EXPECT_EQ(spans.back().text, "5");
}

TEST(DetectUncertainSpans, SurvivesHostileRuns) {
    // Long runs of dots, at signs, colons and digits; only the offsets are checked, not how many
    // spans come out.
    for (const std::string& text : {repeated("1.2.", 100000), repeated("a.", 100000) + "@", repeated("::", 100000),
                                    repeated("@", 100000), repeated("1", 100000), repeated("7 ", 100000)}) {
        const std::vector<CoreUncertainSpan> spans = detect_uncertain_spans(text, nullptr);
        EXPECT_TRUE(offsets_hold(text, spans));
    }
}

}  // namespace
}  // namespace kelpir
