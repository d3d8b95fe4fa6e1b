#pragma once
// The tokenizer: words, numbers, punctuation marks and the compound forms a reader takes as
// one unit (web and e-mail addresses, handles, "№5", emoticons and emoji, "як-небудь", "3.14",
// "15 000", "9:00", "5км").

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "drobnyk/segment.h"

namespace drobnyk {

// The tokens of any UTF-8 text, in order; none for empty or white-space-only text. Linear in
// the length of the text.
std::vector<Segment> segment_tokens(std::string_view text);
// The same tokens handed over one at a time as their byte offsets [start, stop), with nothing
// kept for the whole text: memory stays the same however long it is.
void for_each_token(std::string_view text, const std::function<void(std::size_t start, std::size_t stop)>& visit);

}  // namespace drobnyk
