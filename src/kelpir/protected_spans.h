#pragma once
// Spans that must leave the pipeline exactly as written (markup, code, formulas, link targets,
// look-alikes that fail validation). Each is swapped for a placeholder made of private-use
// characters at the start of a call and put back at the very end:
//
//   "код `x = 5` тут"  --protect-->  "код \uE000\uE100\uE001 тут"  --restore-->  "код `x = 5` тут"
//
// A placeholder is U+E000, one or more marker characters, U+E001. The markers are the digits of
// the entry's index in base 6144, written with U+E100..U+F8FF (most significant first, no leading
// zero digit), so the first 6144 entries get the single markers U+E100..U+F8FF and every marker
// of any entry stays in the Private Use Area: no pattern, table or word list names one, and no
// step rewrites one.
//
// Input text may already hold characters of that range. `escape_input` masks them before anything
// else runs, and their entries come back exactly as written, never read for placeholders, so
// that no character of the caller's text is ever taken for part of a placeholder.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelpir {

class ProtectedSpans {
public:
    // An entry as `operator[]` gives it, copied out of the store.
    struct Entry {
        std::string placeholder;  // what stands in the working text
        std::string masked_text;  // what comes back, verbatim; may be empty
    };

    ProtectedSpans() = default;
    ProtectedSpans(ProtectedSpans&&) noexcept = default;
    ProtectedSpans& operator=(ProtectedSpans&&) noexcept = default;
    // Not copied: the entries are views into blocks the object owns.
    ProtectedSpans(const ProtectedSpans&) = delete;
    ProtectedSpans& operator=(const ProtectedSpans&) = delete;

    // Appends an entry holding a copy of `text` and returns its placeholder.
    std::string protect(std::string_view text);
    // The same, taking over a text the caller has just built.
    std::string protect_owned(std::string text);

    // The input with every run of placeholder-range characters (U+E000..U+F8FF) masked. Runs
    // first on a call's input, while no entry exists.
    std::string escape_input(std::string_view text);
    // The same, taking over the caller's text: a text without such characters (nearly every
    // one) is moved through, not copied.
    std::string escape_owned_input(std::string&& text);

    // Every placeholder of the text replaced by its entry's text, in one left-to-right pass.
    // Placeholders inside a masked text (a span masked around an earlier one) are restored as
    // they are met. Each entry is expanded once; a later copy of its placeholder in the working
    // text (a step duplicated it) gets the same text, while a second copy inside masked texts is
    // dropped, since masks move text and never copy it. A placeholder that a step broke is not
    // recognised and its remaining characters stay.
    std::string restore(std::string_view text) const;
    // The same, taking over the caller's text: a text without placeholders is moved through.
    std::string restore_owned(std::string&& text) const;

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    Entry operator[](std::size_t index) const;

private:
    // The text of entry `index`.
    std::string_view text_of(std::size_t index) const;

    // The entries' texts lie one after another in blocks that never move, as if in one string:
    // entry i's text runs from where entry i - 1's ends to ends_[i], inside one block. An entry
    // costs its text and eight bytes, its placeholder is made from its index when asked for, and
    // a text full of masks ("`x` `x` ...") does not hold its entries twice while their list
    // grows. A text masked a million times used to hold some thirty times its size in entries.
    std::deque<std::uint64_t> ends_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::uint64_t> block_starts_;  // where in that one string each block starts
    std::size_t block_free_ = 0;  // bytes left in the last block
    std::size_t escaped_ = 0;  // the first entries, made by `escape_input`: the caller's own characters
};

// The placeholder of the entry with this index.
std::string placeholder_for(std::size_t index);

// Whether a character lies in the range placeholders are made of (U+E000..U+F8FF). Text that the
// pipeline puts in after the masking steps must hold none: the restoring step would take it for
// a masked span.
constexpr bool is_placeholder_character(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

// The pipeline's names for the operations above.
inline std::string protect(ProtectedSpans& spans, std::string_view text) { return spans.protect(text); }
inline std::string protect_owned(ProtectedSpans& spans, std::string text) {
    return spans.protect_owned(std::move(text));
}
inline std::string restore_protected(std::string_view text, const ProtectedSpans& spans) {
    return spans.restore(text);
}

}  // namespace kelpir
