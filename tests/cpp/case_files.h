// Loading of tests/cases/*.tsv: one case a line, the input first and then one or more expected
// texts, separated by TABs; empty lines and lines starting with "#" are skipped. Cells write a
// TAB as \t, a line break as \n and any character as \uXXXX, so invisible and look-alike
// characters stay readable.
#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kelpir/text.h"

namespace kelpir::testing_cases {

inline std::string unescape_cell(std::string_view cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out.push_back(cell[i]);
            continue;
        }
        const char kind = cell[++i];
        if (kind == 'u' && i + 4 < cell.size()) {
            append_utf8(out, static_cast<char32_t>(std::stoul(std::string(cell.substr(i + 1, 4)), nullptr, 16)));
            i += 4;
        } else {
            out.push_back(kind == 't' ? '\t' : kind == 'n' ? '\n' : kind);
        }
    }
    return out;
}

// One text function applied to one input: the row of a table of rules or steps.
struct RewriteCase {
    const char* name;
    std::string (*rewrite)(std::string_view);
    std::string input;
    std::string expected;

    friend void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name << "(" << c.input << ")"; }
};

struct CaseLine {
    std::string file;
    int line = 0;
    std::vector<std::string> cells;  // the input, then the expected texts

    // The expected text of column `index` (1 for the first), or the first one when the line
    // has fewer columns.
    const std::string& expected(std::size_t index = 1) const {
        return index < cells.size() ? cells[index] : cells[1];
    }

    friend void PrintTo(const CaseLine& c, std::ostream* os) {
        *os << c.file << ":" << c.line << " " << c.cells[0];
    }
};

// The cases of tests/cases/<name>; an unreadable file or a line without an expected text
// gives a case that fails, so a broken file never passes silently.
inline std::vector<CaseLine> load_cases(const std::string& name) {
    std::ifstream file(std::string(MORVANE_CASES_DIR) + "/" + name);
    std::vector<CaseLine> cases;
    if (!file) return {CaseLine{name, 0, {"<missing case file>", "<any>"}}};
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        CaseLine c{name, number, {}};
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            c.cells.push_back(unescape_cell(std::string_view(line).substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (c.cells.size() < 2) c.cells = {"<line without an expected text>", "<any>"};
        cases.push_back(std::move(c));
    }
    return cases;
}

// A readable test name from the file's line number.
inline std::string case_name(const ::testing::TestParamInfo<CaseLine>& info) {
    return "line" + std::to_string(info.param.line);
}

}  // namespace kelpir::testing_cases
