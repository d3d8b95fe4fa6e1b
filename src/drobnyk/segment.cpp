#include "drobnyk/segment.h"

namespace drobnyk {

std::size_t CharWalk::prev(std::size_t pos) const {
    const std::size_t last = pos - 1;
    if ((static_cast<unsigned char>(text_[last]) & 0xC0) != 0x80) return last;
    // A continuation byte ends the character of the lead byte before it where that lead's
    // sequence reaches exactly here; otherwise it stood alone.
    std::size_t lead = last;
    while (lead > 0 && last - lead < 3 && (static_cast<unsigned char>(text_[lead]) & 0xC0) == 0x80) --lead;
    const auto byte = static_cast<unsigned char>(text_[lead]);
    if (byte >= 0xC0 && lead + kelpir::decode_utf8_at(text_, lead).length == pos) return lead;
    return last;
}

std::size_t CharWalk::forward(std::size_t pos, std::size_t count) const {
    for (; count > 0 && pos < text_.size(); --count) pos = next(pos);
    return pos;
}

std::size_t CharWalk::back(std::size_t pos, std::size_t count) const {
    for (; count > 0 && pos > 0; --count) pos = prev(pos);
    return pos;
}

}  // namespace drobnyk
