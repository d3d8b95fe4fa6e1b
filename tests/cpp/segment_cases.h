#pragma once
// Reads the segmenter's case files (tests/cases/tokens.tsv, sentences.tsv): one case per line,
// input<TAB>expected, where expected lists the segments separated by " | " (empty: none).
// Lines starting with # are comments. In both columns \n \t \r \u{hex} stand for the
// characters, and a backslash before any other character keeps that character (\| \# \\).

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drobnyk/segment.h"
#include "kelpir/text.h"

namespace drobnyk::testing {

struct SegmentCase {
    std::string input;
    std::vector<std::string> expected;
    int line = 0;

    friend void PrintTo(const SegmentCase& c, std::ostream* os) { *os << "line " << c.line << ": " << c.input; }
};

inline std::string unescape_case_text(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out.push_back(raw[i]);
            continue;
        }
        const char next = raw[++i];
        if (next == 'n') {
            out.push_back('\n');
        } else if (next == 't') {
            out.push_back('\t');
        } else if (next == 'r') {
            out.push_back('\r');
        } else if (next == 'u' && i + 1 < raw.size() && raw[i + 1] == '{') {
            const std::size_t close = raw.find('}', i);
            kelpir::append_utf8(out, static_cast<char32_t>(std::stoul(std::string(raw.substr(i + 2, close - i - 2)), nullptr, 16)));
            i = close;
        } else {
            out.push_back(next);
        }
    }
    return out;
}

inline std::vector<SegmentCase> read_segment_cases(const std::string& name) {
    std::vector<SegmentCase> cases;
    std::ifstream file(std::string(MORVANE_CASES_DIR) + "/" + name);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        SegmentCase c{unescape_case_text(std::string_view(line).substr(0, tab)), {}, number};
        const std::string_view expected = tab == std::string::npos ? "" : std::string_view(line).substr(tab + 1);
        for (std::size_t start = 0; !expected.empty() && start <= expected.size();) {
            std::size_t separator = expected.find(" | ", start);
            if (separator == std::string_view::npos) separator = expected.size();
            c.expected.push_back(unescape_case_text(expected.substr(start, separator - start)));
            start = separator + 3;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

// The invariants every result keeps: each segment is the input's bytes from start to stop,
// non-empty, on character boundaries, and the segments are in order without overlap.
inline ::testing::AssertionResult offsets_hold(std::string_view input, const std::vector<Segment>& segments) {
    std::size_t previous_stop = 0;
    const auto boundary = [&](std::size_t offset) {
        return offset == input.size() || (static_cast<unsigned char>(input[offset]) & 0xC0) != 0x80;
    };
    for (const Segment& s : segments) {
        if (s.start >= s.stop || s.stop > input.size() || s.start < previous_stop) {
            return ::testing::AssertionFailure() << "bad range [" << s.start << ", " << s.stop << ")";
        }
        if (!boundary(s.start) || !boundary(s.stop)) {
            return ::testing::AssertionFailure() << "[" << s.start << ", " << s.stop << ") splits a character";
        }
        if (s.text != input.substr(s.start, s.stop - s.start)) {
            return ::testing::AssertionFailure() << "text differs from the input at " << s.start;
        }
        previous_stop = s.stop;
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<std::string> texts_of(const std::vector<Segment>& segments) {
    std::vector<std::string> texts;
    for (const Segment& s : segments) texts.emplace_back(s.text);
    return texts;
}

}  // namespace drobnyk::testing
