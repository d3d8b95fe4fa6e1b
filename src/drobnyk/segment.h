#pragma once
// The segmenter: cuts a text into sentences (sentences.h) or tokens (tokens.h), each a slice of
// the caller's text with UTF-8 byte offsets. It never normalizes and never fails; both entries
// walk the same array of indexed characters and share the white space class below.
//
//   "Привіт, світе!"  ->  tokens "Привіт" [0, 12), "," [12, 13), "світе" [14, 24), "!" [24, 25)

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace drobnyk {

// One token or one sentence: a view into the caller's text, text == input[start, stop),
// never empty, on character boundaries.
struct Segment {
    std::string_view text;
    std::size_t start;
    std::size_t stop;
};

// One character of the input. Rules pass positions around as indexes into the array.
struct IndexedChar {
    std::size_t start;    // byte offset of its first byte
    char32_t code;        // U+FFFD for a byte that starts no valid character
    std::uint32_t length; // bytes, 1 to 4

    std::size_t end() const { return start + length; }
};

// Every character of the text in order; a byte that starts no valid character is one
// character of its own, so the array always covers the text exactly.
std::vector<IndexedChar> index_characters(std::string_view text);

// TAB to CR, the space and the no-break space, and the thin (U+2009) and narrow no-break
// (U+202F) spaces that Ukrainian typesetting puts around dashes and between digit groups.
bool is_segment_whitespace(char32_t code);

// . ? ! and the ellipsis.
bool is_sentence_final_mark(char32_t code);

// Appends text[first, last) as a segment, without surrounding white space when `trim` is set;
// nothing when what is left is empty.
void push_segment(std::vector<Segment>& result, std::string_view text, std::size_t first, std::size_t last,
                  bool trim);

}  // namespace drobnyk
