#include "kelpir/protected_spans.h"

#include <cstring>
#include <optional>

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

std::string ProtectedSpans::protect(std::string_view text) { return protect_owned(std::string(text)); }

std::string ProtectedSpans::protect_owned(std::string text) {
    std::string placeholder = placeholder_for(entries_.size());
    entries_.push_back(Entry{placeholder, std::move(text)});
    return placeholder;
}

std::string ProtectedSpans::escape_owned_input(std::string&& text) {
    // Two memchr scans, far faster than a find_first_of that tests each byte against the set.
    if (memchr(text.data(), '\xEE', text.size()) != nullptr || memchr(text.data(), '\xEF', text.size()) != nullptr) {
        return escape_input(text);
    }
    escaped_ = entries_.size();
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
    escaped_ = entries_.size();
    if (!masked) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

std::string ProtectedSpans::restore_owned(std::string&& text) const {
    if (entries_.empty() || text.find(kOpenUtf8) == std::string::npos) return std::move(text);
    return restore(text);
}

std::string ProtectedSpans::restore(std::string_view text) const {
    if (entries_.empty() || text.find(kOpenUtf8) == std::string_view::npos) return std::string(text);

    // Room for every masked text: a text that mostly comes back from its entries is then not grown
    // by doubling (which holds twice its size in memory). What is never written costs nothing.
    std::size_t masked_size = 0;
    for (const Entry& entry : entries_) masked_size += entry.masked_text.size();
    std::string out;
    out.reserve(text.size() + masked_size);
    constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
    // Where each entry's restored text went in `out`, so that a copy of its placeholder costs one
    // append and the entry is never expanded twice.
    std::vector<std::size_t> first(entries_.size(), kUnset);
    std::vector<std::size_t> last(entries_.size(), kUnset);

    // A frame is a text being copied: the working text, or an entry's masked text. An entry can
    // only hold placeholders of entries older than itself, which bounds the nesting and rules out
    // cycles; `limit` is that bound.
    struct Frame {
        std::string_view text;
        std::size_t pos;
        std::size_t entry;  // entries_.size() for the working text
    };
    const std::size_t top = entries_.size();
    std::vector<Frame> stack{{text, 0, top}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t hit = frame.text.find(kOpenUtf8, frame.pos);
        if (hit == std::string_view::npos) {
            out.append(frame.text.substr(frame.pos));
            if (frame.entry != top) last[frame.entry] = out.size();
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
        if (first[index] == kUnset) {
            first[index] = out.size();
            if (index < escaped_) {
                // The caller's own private-use characters: a run that looks like an older
                // entry's placeholder is still only text.
                out.append(entries_[index].masked_text);
                last[index] = out.size();
                continue;
            }
            stack.push_back(Frame{entries_[index].masked_text, 0, index});  // `frame` is not used after this
        } else if (frame.entry == top && last[index] != kUnset) {
            const std::size_t length = last[index] - first[index];
            out.reserve(out.size() + length);
            out.append(out.data() + first[index], length);
        }
    }
    return out;
}

}  // namespace kelpir
