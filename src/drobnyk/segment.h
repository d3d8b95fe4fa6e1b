#pragma once
// The segmenter: cuts a text into sentences (sentences.h) or tokens (tokens.h), each a slice of
// the caller's text with UTF-8 byte offsets. It never normalizes and never fails; both entries
// walk the text's characters the same way (CharWalk) and share the white space class below.
//
//   "Привіт, світе!"  ->  tokens "Привіт" [0, 12), "," [12, 13), "світе" [14, 24), "!" [24, 25)

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kelpir/text.h"

namespace drobnyk {

// One token or one sentence: a view into the caller's text, text == input[start, stop),
// never empty, on character boundaries.
struct Segment {
    std::string_view text;
    std::size_t start;
    std::size_t stop;
};

// The characters of a text, walked by the byte offsets where they start: the rules pass
// positions around as offsets, and nothing is built per character. A byte that starts no valid
// character is a character of its own (U+FFFD), so a walk always covers the text exactly and
// goes back the way it came.
class CharWalk {
public:
    explicit CharWalk(std::string_view text) : text_(text) {}

    std::string_view text() const { return text_; }
    std::size_t size() const { return text_.size(); }

    // The character that starts at `pos` (below size()), and where the next one starts.
    kelpir::DecodedChar at(std::size_t pos) const {
        const auto lead = static_cast<unsigned char>(text_[pos]);
        if (lead < 0x80) return {lead, 1};
        if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < text_.size()) {  // a Cyrillic letter, most often
            const auto trail = static_cast<unsigned char>(text_[pos + 1]);
            if ((trail & 0xC0) == 0x80) return {static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F)), 2};
        }
        return kelpir::decode_utf8_at(text_, pos);
    }
    char32_t code(std::size_t pos) const { return at(pos).code; }
    std::size_t next(std::size_t pos) const { return pos + at(pos).length; }
    // Where the character that ends at `pos` (a character's start above 0) starts.
    std::size_t prev(std::size_t pos) const;
    // `count` characters on from `pos`, or the end; `count` back, or the start.
    std::size_t forward(std::size_t pos, std::size_t count) const;
    std::size_t back(std::size_t pos, std::size_t count) const;

private:
    std::string_view text_;
};

// TAB to CR, the space and the no-break space, and the thin (U+2009) and narrow no-break
// (U+202F) spaces that Ukrainian typesetting puts around dashes and between digit groups.
constexpr bool is_segment_whitespace(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == U' ' || code == U'\u00A0' || code == U'\u2009' ||
           code == U'\u202F';
}

// . ? ! and the ellipsis.
constexpr bool is_sentence_final_mark(char32_t code) {
    return code == U'.' || code == U'?' || code == U'!' || code == U'…';
}

}  // namespace drobnyk
