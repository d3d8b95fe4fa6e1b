// The one reader of tests/cases/*.tsv (the format is described in tests/cases/README.md): "#"
// comment lines, a header row naming the columns, then one case a line with TAB-separated cells.
// Cells write a TAB as \t, a line break as \n, a backslash as \\ and any character as \uXXXX or
// \u{X...}. A file that cannot be read, a bad escape or a row that does not fit the header gives a
// case that fails, so a broken file never passes silently.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kelpir/text.h"

namespace kelpir::testing_cases {

// The text of one cell with its escapes replaced; nullopt for a backslash before anything else
// than t, n, \ and u with its hex digits.
inline std::optional<std::string> unescape_cell(std::string_view cell) {
    std::string out;
    const auto hex_value = [](std::string_view digits) -> std::optional<char32_t> {
        if (digits.empty() || digits.size() > 6) return std::nullopt;
        std::uint32_t value = 0;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        if (value > 0x10FFFF) return std::nullopt;
        return static_cast<char32_t>(value);
    };
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out.push_back(cell[i]);
            continue;
        }
        if (++i == cell.size()) return std::nullopt;
        const char kind = cell[i];
        if (kind == 't' || kind == 'n' || kind == '\\') {
            out.push_back(kind == 't' ? '\t' : kind == 'n' ? '\n' : '\\');
            continue;
        }
        if (kind != 'u') return std::nullopt;
        std::optional<char32_t> code;
        if (i + 1 < cell.size() && cell[i + 1] == '{') {
            const std::size_t close = cell.find('}', i + 2);
            if (close == std::string_view::npos) return std::nullopt;
            code = hex_value(cell.substr(i + 2, close - i - 2));
            i = close;
        } else {
            if (i + 4 >= cell.size()) return std::nullopt;
            code = hex_value(cell.substr(i + 1, 4));
            i += 4;
        }
        if (!code) return std::nullopt;
        append_utf8(out, *code);
    }
    return out;
}

// One row of a case file: its cells, unescaped, in the order of the header's columns. A row may
// leave out trailing columns; what a missing column means is said in the file.
struct CaseLine {
    std::string file;
    int line = 0;
    std::vector<std::string> cells;
    std::shared_ptr<const std::vector<std::string>> columns;

    const std::string& input() const { return cells[0]; }

    // The expected text of column `index` (1 for the first after the input), or the first one
    // when the row has fewer cells.
    const std::string& expected(std::size_t index = 1) const {
        return index < cells.size() ? cells[index] : cells[1];
    }

    // The cell under the header's `column`, or nullptr where the row leaves it out.
    const std::string* cell(std::string_view column) const {
        for (std::size_t i = 0; columns && i < columns->size() && i < cells.size(); ++i) {
            if ((*columns)[i] == column) return &cells[i];
        }
        return nullptr;
    }

    friend void PrintTo(const CaseLine& c, std::ostream* os) {
        *os << c.file << ":" << c.line << " " << c.cells[0];
    }
};

namespace detail {

inline std::vector<std::string_view> split_tabs(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

// A case that fails in every test: its input names the fault, its expected texts match nothing.
inline CaseLine broken(const std::string& file, int line, const std::string& fault) {
    return CaseLine{file, line, {"<" + file + ":" + std::to_string(line) + ": " + fault + ">", "<broken>", "<broken>",
                                 "<broken>", "<broken>"},
                    nullptr};
}

}  // namespace detail

// The cases of tests/cases/<name>, each with its file and line number.
inline std::vector<CaseLine> load_cases(const std::string& name) {
    std::ifstream file(std::string(MORVANE_CASES_DIR) + "/" + name, std::ios::binary);
    if (!file) return {detail::broken(name, 0, "missing case file")};
    std::vector<CaseLine> cases;
    std::shared_ptr<std::vector<std::string>> columns;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> raw = detail::split_tabs(line);
        if (!columns) {
            columns = std::make_shared<std::vector<std::string>>(raw.begin(), raw.end());
            if (columns->size() < 2) return {detail::broken(name, number, "a header of fewer than two columns")};
            continue;
        }
        if (raw.size() < 2 || raw.size() > columns->size()) {
            cases.push_back(detail::broken(name, number, "a row that does not fit the header"));
            continue;
        }
        CaseLine c{name, number, {}, columns};
        for (const std::string_view cell : raw) {
            std::optional<std::string> text = unescape_cell(cell);
            if (!text) break;
            c.cells.push_back(std::move(*text));
        }
        cases.push_back(c.cells.size() == raw.size() ? std::move(c) : detail::broken(name, number, "a bad escape"));
    }
    if (cases.empty()) return {detail::broken(name, 0, "no cases")};
    return cases;
}

// Splits a cell that lists texts with " | " between them; an empty cell lists none.
inline std::vector<std::string> split_list(std::string_view cell) {
    std::vector<std::string> items;
    for (std::size_t start = 0; !cell.empty() && start <= cell.size();) {
        std::size_t separator = cell.find(" | ", start);
        if (separator == std::string_view::npos) separator = cell.size();
        items.emplace_back(cell.substr(start, separator - start));
        start = separator + 3;
    }
    return items;
}

// A function that the rows of a rule table name in their `rule` column.
template <typename Function>
struct NamedFunction {
    std::string_view name;
    Function function;
};

// The function of `table` named `name`, or nullptr.
template <typename Function, std::size_t N>
Function find_function(const NamedFunction<Function> (&table)[N], const std::string* name) {
    for (const NamedFunction<Function>& entry : table) {
        if (name && entry.name == *name) return entry.function;
    }
    return nullptr;
}

using Rewrite = std::string (*)(std::string_view);

// Checks one row of a rule table: the rule of `rules` that the row's `rule` column names, applied
// to its input, gives its `expected` text.
template <std::size_t N>
void expect_rule_case(const NamedFunction<Rewrite> (&rules)[N], const CaseLine& c) {
    const Rewrite rule = find_function(rules, c.cell("rule"));
    ASSERT_NE(rule, nullptr) << "no rule named in " << c.file << ":" << c.line;
    EXPECT_EQ(rule(c.input()), c.expected(2));
}

// A short test name: the row's line number in its file.
inline std::string case_name(const ::testing::TestParamInfo<CaseLine>& info) {
    return "line" + std::to_string(info.param.line);
}

}  // namespace kelpir::testing_cases
