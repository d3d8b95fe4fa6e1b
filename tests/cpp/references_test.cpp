// References through a whole call of the normalizer: the entries, archive citations and Latin
// words of the reference pass, among the page, abbreviation and number steps that read what it
// leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_files.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

std::vector<CaseLine> reference_cases() {
    std::vector<CaseLine> all;
    for (const char* file : {"references_entries.tsv", "references_archives.tsv", "references_latin.tsv"}) {
        for (CaseLine& c : testing_cases::load_cases(file)) all.push_back(std::move(c));
    }
    return all;
}

class References : public ::testing::TestWithParam<CaseLine> {};

TEST_P(References, GiveExpectedText) {
    const CaseLine& c = GetParam();
    SCOPED_TRACE(cat(c.file, ":", std::to_string(c.line)));
    EXPECT_EQ(normalize_default(c.cells[0]), c.expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, References, ::testing::ValuesIn(reference_cases()),
                         [](const ::testing::TestParamInfo<CaseLine>& info) {
                             const std::string file = info.param.file.substr(0, info.param.file.find('.'));
                             return cat(file, "_line", std::to_string(info.param.line));
                         });

}  // namespace
}  // namespace kelpir
