#pragma once
// The class `Span`: a sentence or token handed to Python as its UTF-8 byte offsets, with its text
// made from the input only when asked. The offsets of a call's segments are gathered compactly
// while the interpreter lock is released; the objects are made from them once it is held again,
// each sharing the one object that holds the input's UTF-8 form.

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane_py {

// For a span rebuilt from its fields (unpickled): the offsets must cover exactly the text's
// UTF-8 bytes, as in every span the module makes. Raises ValueError and returns false otherwise.
bool offsets_fit_text(std::uint64_t start, std::uint64_t stop, std::string_view text);

// The offsets of one text's segments in order, each kept as the gap since the previous segment
// and its length, seven bits a byte: two bytes for most tokens, where a pair of offsets would
// take sixteen. Needs no interpreter lock.
class SegmentOffsets {
public:
    void add(std::size_t start, std::size_t stop);
    std::size_t size() const { return count_; }

private:
    friend class SegmentReader;
    void put(std::size_t value);

    std::string packed_;
    std::size_t count_ = 0;
    std::size_t last_stop_ = 0;
};

// A new list of new Span objects, one per segment in order, their offsets into the UTF-8 text
// that `source` holds (a str or bytes object, see text_argument_owned); null with the exception
// set when an object cannot be made (no partial list is returned).
PyObject* span_list(PyObject* source, const SegmentOffsets& offsets);

}  // namespace morvane_py
