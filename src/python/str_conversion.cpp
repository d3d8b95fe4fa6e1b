// Texts between str objects and UTF-8 with the least work under the interpreter lock: the
// decoder and encoder that run while it is released, and the str made from decoded characters.
// "тисяча" (12 bytes) -> 6 characters -> a str of 6 two-byte characters.
#include "python/str_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kelpir/numbers.h"

#include "python/binding.h"

namespace morvane_py {

namespace {

// Results up to this many bytes are decoded before the lock is retaken; a larger one keeps the
// memory peak of a large call where it was.
constexpr std::size_t kDecodedUpTo = std::size_t{1} << 20;

// Whether a wchar_t holds any character (not so where it is a UTF-16 unit).
constexpr bool kWideCharacters = sizeof(wchar_t) >= sizeof(char32_t);

struct DecodedCode {
    char32_t code;
    std::size_t length;
};

// The three- or four-byte sequence at `bytes` (of `size` left): its code point, or nothing when
// it is malformed (an overlong form, a surrogate, a missing continuation byte, past U+10FFFF).
// Kept out of line, so that the loop over the common shapes stays small.
[[gnu::noinline]] std::optional<DecodedCode> decode_long_sequence(const unsigned char* bytes, std::size_t size) {
    const unsigned lead = bytes[0];
    const std::size_t length = lead >= 0xE0 && lead < 0xF0 ? 3 : (lead >= 0xF0 && lead < 0xF5 ? 4 : 0);
    if (length == 0 || length > size) return std::nullopt;
    char32_t code = lead & (length == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (bytes[k] & 0x3F);
    }
    const bool overlong = length == 3 ? code < 0x800 : code < 0x10000;
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return DecodedCode{code, length};
}

// Decodes UTF-8 into code points (wchar_t where it holds any character) or UTF-16 units; returns
// how many, or kMalformed, which leaves the text to the interpreter's decoder to report as it
// always did. Number words and Ukrainian text are Cyrillic letters (two bytes) and ASCII, so those
// two shapes come first, each with one test.
constexpr std::size_t kMalformed = static_cast<std::size_t>(-1);

template <class Unit>
std::size_t decode_utf8_into(std::string_view text, Unit* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < size;) {
        const unsigned lead = bytes[i];
        if (lead < 0x80) {
            out[count++] = static_cast<Unit>(lead);
            ++i;
        } else if (i + 1 < size && ((lead | (bytes[i + 1] << 8)) & 0xC0E0) == 0x80C0 && lead >= 0xC2) {
            out[count++] = static_cast<Unit>(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
            i += 2;
        } else if (const std::optional<DecodedCode> d = decode_long_sequence(bytes + i, size - i)) {
            if (sizeof(Unit) == 2 && d->code >= 0x10000) {  // a surrogate pair
                out[count++] = static_cast<Unit>(0xD800 + ((d->code - 0x10000) >> 10));
                out[count++] = static_cast<Unit>(0xDC00 + ((d->code - 0x10000) & 0x3FF));
            } else {
                out[count++] = static_cast<Unit>(d->code);
            }
            i += d->length;
        } else {
            return kMalformed;
        }
    }
    return count;
}

std::size_t utf8_length(const Py_UCS4* characters, std::size_t count) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Py_UCS4 c = characters[i];
        size += c < 0x80 ? 1 : (c < 0x800 ? 2 : (c < 0x10000 ? 3 : 4));
    }
    return size;
}

bool has_surrogate(const Py_UCS4* characters, std::size_t count) {
    bool found = false;
    for (std::size_t i = 0; i < count; ++i) found |= characters[i] - 0xD800 < 0x800;
    return found;
}

// The cardinal words as characters, found by the address of the core's view. Copying a word
// already decoded skips the decoder's branch on each word's length, which costs most of a short
// reading: number_to_words_digit_by_digit("0501234567") takes half the time.
class DecodedWords {
public:
    static constexpr std::size_t kMaxCharacters = 16;
    struct Word {
        const char* data;
        std::size_t size;
        std::size_t count;
        wchar_t characters[kMaxCharacters];
    };

    DecodedWords() {
        const std::span<const std::string_view> vocabulary = kelpir::cardinal_vocabulary();
        words_.reserve(vocabulary.size());
        for (const std::string_view word : vocabulary) {
            std::vector<wchar_t> characters(word.size());  // no more characters than bytes
            const std::size_t count = decode_utf8_into(word, characters.data());
            if (count == kMalformed || count > kMaxCharacters) continue;  // left to the decoder
            Word decoded{word.data(), word.size(), count, {}};
            std::copy_n(characters.begin(), count, decoded.characters);
            words_.push_back(decoded);
        }
        for (const Word& word : words_) {
            std::size_t slot = slot_of(word.data);
            while (slots_[slot] != nullptr) slot = (slot + 1) % kSlots;
            slots_[slot] = &word;
        }
    }

    const Word* find(std::string_view view) const {
        for (std::size_t slot = slot_of(view.data()); slots_[slot] != nullptr; slot = (slot + 1) % kSlots) {
            if (slots_[slot]->data == view.data()) return slots_[slot]->size == view.size() ? slots_[slot] : nullptr;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kSlots = 1024;  // four times the vocabulary and more
    static std::size_t slot_of(const char* data) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(data) * 0x9E3779B97F4A7C15ULL) >> 54);
    }

    std::vector<Word> words_;
    std::array<const Word*, kSlots> slots_{};
};

const DecodedWords& decoded_words() {
    static const DecodedWords words;
    return words;
}

// The str of views concatenated, or with a space after each but the last.
template <bool kSpaced>
PyObject* str_of_views(std::span<const std::string_view> views) {
    std::size_t bytes = kSpaced ? views.size() : 0;
    for (const std::string_view view : views) bytes += view.size();
    // One number's reading fits on the stack (it has no more characters than bytes).
    constexpr std::size_t kOnStack = 1024;
    if (kWideCharacters && bytes <= kOnStack) {
        const DecodedWords& known = decoded_words();
        wchar_t characters[kOnStack + DecodedWords::kMaxCharacters];  // room to copy a whole Word
        std::size_t count = 0;
        bool well_formed = true;
        for (const std::string_view view : views) {
            if (!kSpaced && view.size() == 1 && static_cast<unsigned char>(view[0]) < 0x80) {
                characters[count++] = static_cast<wchar_t>(view[0]);  // a space between words
                continue;
            }
            if (const DecodedWords::Word* word = known.find(view)) {
                std::memcpy(characters + count, word->characters, sizeof(word->characters));
                count += word->count;
                if (kSpaced) characters[count++] = L' ';
                continue;
            }
            const std::size_t decoded = decode_utf8_into(view, characters + count);
            if (decoded == kMalformed) {
                well_formed = false;
                break;
            }
            count += decoded;
            if (kSpaced) characters[count++] = L' ';
        }
        if (kSpaced && count > 0) --count;  // no space after the last word
        if (well_formed) return PyUnicode_FromWideChar(characters, static_cast<Py_ssize_t>(count));
    }
    std::string joined;
    joined.reserve(bytes);
    for (const std::string_view view : views) {
        if (kSpaced && !joined.empty()) joined.push_back(' ');
        joined.append(view);
    }
    return to_python_str(joined);
}

}  // namespace

PyObject* to_python_str(std::span<const std::string_view> pieces) { return str_of_views<false>(pieces); }

PyObject* words_to_python_str(std::span<const std::string_view> words) { return str_of_views<true>(words); }

bool TextArgument::take(PyObject* object, const char* parameter) {
    const Py_ssize_t length = PyUnicode_Check(object) ? PyUnicode_GetLength(object) : -1;
    if (length < 0 || length > kUtf8CachedUpTo) {
        std::optional<std::string> text = text_argument(object, parameter);
        if (!text) return false;
        encoded_ = std::move(*text);
        return true;
    }
    count_ = static_cast<std::size_t>(length);
    characters_ = std::make_unique_for_overwrite<Py_UCS4[]>(count_ + 1);
    if (PyUnicode_AsUCS4(object, characters_.get(), length + 1, 0) == nullptr) {
        add_parameter_note(parameter);
        return false;
    }
    if (has_surrogate(characters_.get(), count_)) {
        // Not encodable: the UTF-8 conversion raises its own error for it, as it always did.
        characters_.reset();
        std::optional<std::string> text = text_argument(object, parameter);
        if (!text) return false;
        encoded_ = std::move(*text);
    }
    return true;
}

std::string TextArgument::utf8() {
    if (!characters_) return std::move(encoded_);
    std::string out(utf8_length(characters_.get(), count_), '\0');
    char* at = out.data();
    for (std::size_t i = 0; i < count_; ++i) {
        const Py_UCS4 c = characters_[i];
        if (c < 0x80) {
            *at++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *at++ = static_cast<char>(0xC0 | (c >> 6));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *at++ = static_cast<char>(0xE0 | (c >> 12));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *at++ = static_cast<char>(0xF0 | (c >> 18));
            *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *at++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    characters_.reset();
    return out;
}

ReadyText::ReadyText(std::string&& utf8) {
    if (utf8.size() <= kDecodedUpTo) {
        // A text has no more UTF-16 units than bytes.
        auto units = std::make_unique_for_overwrite<char16_t[]>(utf8.size() + 1);
        if (const std::size_t count = decode_utf8_into(utf8, units.get()); count != kMalformed) {
            units_ = std::move(units);
            count_ = count;
            std::string().swap(utf8);  // freed now, while the lock is released
            return;
        }
    }
    utf8_ = std::move(utf8);
}

PyObject* ReadyText::to_python_str() const {
    if (units_) {
        int byte_order = std::endian::native == std::endian::little ? -1 : 1;  // and no byte order mark
        return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(units_.get()),
                                     static_cast<Py_ssize_t>(2 * count_), nullptr, &byte_order);
    }
    return morvane_py::to_python_str(utf8_);
}

}  // namespace morvane_py
