#include "drobnyk/segment.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "kelpir/text.h"

namespace drobnyk {

std::vector<IndexedChar> index_characters(std::string_view text) {
    // One element per lead byte: Cyrillic text has half as many characters as bytes, and the
    // array is the segmenter's largest allocation.
    std::vector<IndexedChar> chars;
    chars.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    })));
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            chars.push_back({i, byte, 1});
            ++i;
            continue;
        }
        const kelpir::DecodedChar d = kelpir::decode_utf8_at(text, i);
        chars.push_back({i, d.code, static_cast<std::uint32_t>(d.length)});
        i += d.length;
    }
    return chars;
}

bool is_segment_whitespace(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == U' ' || code == U'\u00A0' || code == U'\u2009' ||
           code == U'\u202F';
}

bool is_sentence_final_mark(char32_t code) {
    return code == U'.' || code == U'?' || code == U'!' || code == U'…';
}

namespace {

// The byte range of text[first, last) without white space at either end; empty (first == last)
// when there is nothing else.
std::pair<std::size_t, std::size_t> trim_segment(std::string_view text, std::size_t first, std::size_t last) {
    while (first < last) {
        const kelpir::DecodedChar d = kelpir::decode_utf8_at(text, first);
        if (!is_segment_whitespace(d.code)) break;
        first += d.length;
    }
    while (last > first) {
        const std::size_t lead = kelpir::previous_char_start(text, last);
        const kelpir::DecodedChar d = kelpir::decode_utf8_at(text, lead);
        if (lead + d.length != last || !is_segment_whitespace(d.code)) break;
        last = lead;
    }
    return {first, last};
}

}  // namespace

void push_segment(std::vector<Segment>& result, std::string_view text, std::size_t first, std::size_t last,
                  bool trim) {
    if (trim) std::tie(first, last) = trim_segment(text, first, last);
    if (first >= last) return;
    result.push_back({text.substr(first, last - first), first, last});
}

}  // namespace drobnyk
