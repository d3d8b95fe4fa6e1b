// The text-shape passes alone, over their case files, and through a whole call of the
// normalizer where the order of the steps decides the reading.
#include "kelpir/passes/text_shape.h"

#include <gtest/gtest.h>

#include <string>

#include "case_files.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using testing_cases::case_name;
using testing_cases::CaseLine;
using testing_cases::load_cases;

// Gives "file:line", so a failure inside the scoped trace points at the row of the case file.
std::string trace_of(const CaseLine& c) { return cat(c.file, ":", std::to_string(c.line)); }

class DigitGrouping : public ::testing::TestWithParam<CaseLine> {};

TEST_P(DigitGrouping, WithAndWithoutThousandSeparators) {
    const CaseLine& c = GetParam();
    SCOPED_TRACE(trace_of(c));
    // `cells[0]` is the input; the second and third columns hold the expected text with thousand
    // separators on (true) and off (false).
    EXPECT_EQ(normalize_digit_grouping(c.cells[0], true), c.expected(1));
    EXPECT_EQ(normalize_digit_grouping(c.cells[0], false), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitGrouping, ::testing::ValuesIn(load_cases("text_shape_digit_grouping.tsv")),
                         case_name);

class PhoneNumbers : public ::testing::TestWithParam<CaseLine> {};

TEST_P(PhoneNumbers, UnderBothPhoneStyles) {
    const CaseLine& c = GetParam();
    SCOPED_TRACE(trace_of(c));
    // The same input is read once per phone style; the two expected columns follow that order.
    EXPECT_EQ(read_phone_numbers(c.cells[0], PhoneStyle::grouped), c.expected(1));
    EXPECT_EQ(read_phone_numbers(c.cells[0], PhoneStyle::digit_by_digit), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneNumbers, ::testing::ValuesIn(load_cases("text_shape_phone_numbers.tsv")),
                         case_name);

// One-argument passes: the file names the pass, each line an input and its expected text.
class SinglePasses : public ::testing::TestWithParam<CaseLine> {};

// Returns a plain function pointer. Captureless lambdas convert to it, which lets the passes that
// take `std::string` be wrapped so they copy the view first. An unknown file yields nullptr.
std::string (*pass_of(const std::string& file))(std::string_view) {
    if (file == "text_shape_homoglyphs.tsv") return repair_mixed_script_words;
    if (file == "text_shape_web_addresses.tsv") {
        return [](std::string_view t) { return read_web_addresses(std::string(t)); };
    }
    if (file == "text_shape_address_abbreviations.tsv") {
        return [](std::string_view t) { return expand_address_abbreviations(std::string(t)); };
    }
    if (file == "text_shape_section_references.tsv") return expand_section_references;
    if (file == "text_shape_symbols.tsv") return [](std::string_view t) { return expand_symbols(std::string(t)); };
    return nullptr;
}

TEST_P(SinglePasses, GiveExpectedText) {
    const CaseLine& c = GetParam();
    SCOPED_TRACE(trace_of(c));
    const auto pass = pass_of(c.file);
    // Stops before a null pass would be called, and names the file that has no pass.
    ASSERT_NE(pass, nullptr) << c.file;
    EXPECT_EQ(pass(c.cells[0]), c.expected());
}

// Gathers the rows of all five files into one list; each row keeps its file, which `pass_of` uses
// to pick the pass.
std::vector<CaseLine> single_pass_cases() {
    std::vector<CaseLine> all;
    for (const char* file : {"text_shape_homoglyphs.tsv", "text_shape_web_addresses.tsv",
                             "text_shape_address_abbreviations.tsv", "text_shape_section_references.tsv",
                             "text_shape_symbols.tsv"}) {
        for (CaseLine& c : load_cases(file)) all.push_back(std::move(c));
    }
    return all;
}

std::string single_pass_name(const ::testing::TestParamInfo<CaseLine>& info) {
    std::string name = info.param.file.substr(std::string_view("text_shape_").size());
    name = name.substr(0, name.find('.'));
    return cat(name, "_line", std::to_string(info.param.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, SinglePasses, ::testing::ValuesIn(single_pass_cases()), single_pass_name);

// Whole calls with the default options.
class TextShapeThroughPipeline : public ::testing::TestWithParam<CaseLine> {};

TEST_P(TextShapeThroughPipeline, GiveExpectedText) {
    const CaseLine& c = GetParam();
    SCOPED_TRACE(trace_of(c));
    // Runs the whole normalizer with default options, so these rows test the passes in their
    // pipeline order.
    EXPECT_EQ(normalize_default(c.cells[0]), c.expected());
}

std::vector<CaseLine> pipeline_cases() {
    std::vector<CaseLine> all;
    for (const char* file : {"text_shape_pipeline.tsv", "text_shape_signs.tsv", "text_shape_section_numbers.tsv",
                             "text_shape_word_slashes.tsv"}) {
        for (CaseLine& c : load_cases(file)) all.push_back(std::move(c));
    }
    return all;
}

// Here the whole file stem is kept, e.g. "text_shape_signs_line3".
INSTANTIATE_TEST_SUITE_P(Cases, TextShapeThroughPipeline, ::testing::ValuesIn(pipeline_cases()),
                         [](const ::testing::TestParamInfo<CaseLine>& info) {
                             const std::string& file = info.param.file;
                             return cat(file.substr(0, file.find('.')), "_line", std::to_string(info.param.line));
                         });

}  // namespace
}  // namespace kelpir
