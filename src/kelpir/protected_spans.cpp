#include "kelpir/protected_spans.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr char32_t kOpen = 0xE000;
constexpr char32_t kClose = 0xE001;
constexpr char32_t kFirstMarker = 0xE100;
constexpr char32_t kLastMarker = 0xF8FF;  // the end of the Private Use Area of the first plane
constexpr std::size_t kMarkerRadix = kLastMarker - kFirstMarker + 1;  // 6144
// Five base-6144 digits already exceed any index a call can reach, and still fit 64 bits.
constexpr std::size_t kMaxMarkers = 5;

constexpr std::string_view kOpenUtf8 = "\xEE\x80\x80";

static_assert(is_placeholder_character(kOpen) && is_placeholder_character(kLastMarker));

struct FoundPlaceholder {
    std::size_t index;
    std::size_t length;  // bytes
};

// The placeholder that starts with the U+E000 at `pos`, if the characters after it make one:
// 1 to 5 markers (no leading zero marker when there are several) and U+E001.
std::optional<FoundPlaceholder> placeholder_at(std::string_view text, std::size_t pos) {
    std::size_t cursor = pos + kOpenUtf8.size();
    std::size_t index = 0;
    std::size_t markers = 0;
    bool leading_zero = false;
    while (cursor < text.size()) {
        const DecodedChar d = decode_utf8_at(text, cursor);
        cursor += d.length;
        if (d.code == kClose) {
            if (markers == 0 || (markers > 1 && leading_zero)) return std::nullopt;
            return FoundPlaceholder{index, cursor - pos};
        }
        if (d.code < kFirstMarker || d.code > kLastMarker || markers == kMaxMarkers) return std::nullopt;
        const std::size_t digit = d.code - kFirstMarker;
        if (markers == 0) leading_zero = digit == 0;
        index = index * kMarkerRadix + digit;
        ++markers;
    }
    return std::nullopt;
}

}  // namespace

std::string placeholder_for(std::size_t index) {
    char32_t digits[kMaxMarkers + 2];
    std::size_t count = 0;
    do {
        digits[count++] = kFirstMarker + static_cast<char32_t>(index % kMarkerRadix);
        index /= kMarkerRadix;
    } while (index != 0);
    std::string placeholder;
    placeholder.reserve(3 * (count + 2));
    append_utf8(placeholder, kOpen);
    while (count > 0) append_utf8(placeholder, digits[--count]);
    append_utf8(placeholder, kClose);
    return placeholder;
}

// The bytes of one block of masked texts; a longer text takes a block of its own.
constexpr std::size_t kBlockBytes = 64 * 1024;

std::string ProtectedSpans::protect(std::string_view text) {
    const std::uint64_t end = (ends_.empty() ? 0 : ends_.back()) + text.size();
    if (!text.empty()) {
        if (text.size() > block_free_) {
            const std::size_t size = std::max(kBlockBytes, text.size());
            blocks_.push_back(std::make_unique<char[]>(size));
            block_starts_.push_back(end - text.size());
            block_free_ = size;
        }
        const std::uint64_t used = end - text.size() - block_starts_.back();
        std::memcpy(blocks_.back().get() + used, text.data(), text.size());
        block_free_ -= text.size();
    }
    ends_.push_back(end);
    return placeholder_for(ends_.size() - 1);
}

std::string ProtectedSpans::protect_owned(std::string text) { return protect(text); }

std::string_view ProtectedSpans::text_of(std::size_t index) const {
    const std::uint64_t start = index == 0 ? 0 : ends_[index - 1];
    const std::uint64_t end = ends_[index];
    if (start == end) return {};
    // The last block that starts at or before the text: a text never runs over a block's end.
    const std::size_t block = static_cast<std::size_t>(
        std::upper_bound(block_starts_.begin(), block_starts_.end(), start) - block_starts_.begin() - 1);
    return {blocks_[block].get() + (start - block_starts_[block]), static_cast<std::size_t>(end - start)};
}

ProtectedSpans::Entry ProtectedSpans::operator[](std::size_t index) const {
    return Entry{placeholder_for(index), std::string(text_of(index))};
}

std::string ProtectedSpans::escape_owned_input(std::string&& text) {
    // Two memchr scans, far faster than a find_first_of that tests each byte against the set.
    if (memchr(text.data(), '\xEE', text.size()) != nullptr || memchr(text.data(), '\xEF', text.size()) != nullptr) {
        return escape_input(text);
    }
    escaped_ = ends_.size();
    return std::move(text);
}

std::string ProtectedSpans::escape_input(std::string_view text) {
    // Characters of the range start with the bytes EE or EF; anything else is copied as it is.
    std::string out;
    std::size_t copied = 0;
    std::size_t pos = 0;
    bool masked = false;
    while ((pos = text.find_first_of("\xEE\xEF", pos)) != std::string_view::npos) {
        std::size_t end = pos;
        while (end < text.size()) {
            const DecodedChar d = decode_utf8_at(text, end);
            if (!is_placeholder_character(d.code)) break;
            end += d.length;
        }
        if (end == pos) {
            ++pos;
            continue;
        }
        // A placeholder may be longer than the run it stands for: room for some, so that a large
        // text is not grown by doubling (which holds twice its size in memory).
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        out.append(text.substr(copied, pos - copied));
        out += protect(text.substr(pos, end - pos));
        copied = pos = end;
        masked = true;
    }
    escaped_ = ends_.size();
    if (!masked) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

std::string ProtectedSpans::restore_owned(std::string&& text) const {
    if (ends_.empty() || text.find(kOpenUtf8) == std::string::npos) return std::move(text);
    return restore(text);
}

std::string ProtectedSpans::restore(std::string_view text) const {
    if (ends_.empty() || text.find(kOpenUtf8) == std::string_view::npos) return std::string(text);
    const std::size_t top = ends_.size();

    // A first pass marks each entry where its placeholder stands, and sizes the output: every
    // placeholder met goes, and every entry's text comes once, so that a large text is not grown
    // by doubling (which holds twice its size in memory). An entry met again in the working text
    // after it was expanded (a step duplicated it) is copied from where its text went in the
    // output; only such entries keep those places, and the others cost a byte, so that a text of
    // many masks does not hold twice as much again while it is restored.
    enum : std::uint8_t { kInWorking = 1, kInWorkingAgain = 2, kInMasked = 4, kExpanded = 8 };
    std::vector<std::uint8_t> marks(top, 0);
    std::size_t out_size = text.size();
    const auto mark_placeholders = [&](std::string_view piece, std::size_t below, bool working) {
        for (std::size_t hit = piece.find(kOpenUtf8); hit != std::string_view::npos;) {
            const std::optional<FoundPlaceholder> found = placeholder_at(piece, hit);
            if (!found || found->index >= below) {
                hit = piece.find(kOpenUtf8, hit + kOpenUtf8.size());
                continue;
            }
            std::uint8_t& mark = marks[found->index];
            mark |= !working ? kInMasked : (mark & kInWorking) != 0 ? kInWorkingAgain : kInWorking;
            out_size -= std::min(out_size, found->length);
            hit = piece.find(kOpenUtf8, hit + found->length);
        }
    };
    mark_placeholders(text, top, true);
    for (std::size_t index = 0; index < top; ++index) {
        const std::string_view masked = text_of(index);
        out_size += masked.size();
        if (index >= escaped_) mark_placeholders(masked, index, false);
    }
    const auto copied_again = [&marks](std::size_t index) {
        return (marks[index] & kInWorking) != 0 && (marks[index] & (kInWorkingAgain | kInMasked)) != 0;
    };
    // Where the text of an entry that may be copied again went in `out`: its start and its end.
    constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
    std::unordered_map<std::size_t, std::pair<std::size_t, std::size_t>> places;

    std::string out;
    out.reserve(out_size);
    // A frame is a text being copied: the working text, or an entry's masked text. An entry can
    // only hold placeholders of entries older than itself, which bounds the nesting and rules out
    // cycles.
    struct Frame {
        std::string_view text;
        std::size_t pos;
        std::size_t entry;  // top for the working text
    };
    std::vector<Frame> stack{{text, 0, top}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t hit = frame.text.find(kOpenUtf8, frame.pos);
        if (hit == std::string_view::npos) {
            out.append(frame.text.substr(frame.pos));
            if (frame.entry != top && copied_again(frame.entry)) places[frame.entry].second = out.size();
            stack.pop_back();
            continue;
        }
        out.append(frame.text.substr(frame.pos, hit - frame.pos));
        const std::optional<FoundPlaceholder> found = placeholder_at(frame.text, hit);
        if (!found || found->index >= frame.entry) {
            out.append(kOpenUtf8);
            frame.pos = hit + kOpenUtf8.size();
            continue;
        }
        frame.pos = hit + found->length;
        const std::size_t index = found->index;
        if ((marks[index] & kExpanded) == 0) {
            marks[index] |= kExpanded;
            if (copied_again(index)) places[index] = {out.size(), kUnset};
            if (index < escaped_) {
                // The caller's own private-use characters: a run that looks like an older
                // entry's placeholder is still only text.
                out.append(text_of(index));
                if (copied_again(index)) places[index].second = out.size();
                continue;
            }
            stack.push_back(Frame{text_of(index), 0, index});  // `frame` is not used after this
        } else if (frame.entry == top && copied_again(index) && places[index].second != kUnset) {
            const auto [first, last] = places[index];
            out.reserve(out.size() + (last - first));
            out.append(out.data() + first, last - first);
        }
    }
    return out;
}

}  // namespace kelpir
