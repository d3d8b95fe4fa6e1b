// Whether a mark after a number is the inch, by a word of screens, wheels or pipes near it
// (data/inch_words.tsv):
//
//   Телевізор 55"   -> the straight quote is the inch: "п'ятдесят п'ять дюймів"
//   модель "X 55"   -> it closes a quote opened before it: no inch
//   екран 6,1″      -> the double prime is the inch, not seconds
#pragma once

#include <cstddef>
#include <string_view>

namespace kelpir {

// Whether a word of screens stands near the text [start, end) of `subject`.
bool near_screen_word(std::string_view subject, std::size_t start, std::size_t end);

// Whether the straight double quote at byte `quote` of `text` is the inch that the units read:
// glued to a number near a word of screens, and closing no quote opened before it.
bool is_inch_quote(std::string_view text, std::size_t quote);

}  // namespace kelpir
