#pragma once
// What the segmenter's tests check of every result: offsets that hold, and the texts to compare.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_files.h"
#include "drobnyk/segment.h"

namespace drobnyk::testing {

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

// Checks the segments of one row: its expected texts, listed with " | " between them, and offsets
// that hold over its input.
inline void expect_segments(const kelpir::testing_cases::CaseLine& c, const std::vector<Segment>& segments) {
    EXPECT_EQ(texts_of(segments), kelpir::testing_cases::split_list(c.expected()));
    EXPECT_TRUE(offsets_hold(c.input(), segments));
}

}  // namespace drobnyk::testing
