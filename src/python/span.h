#pragma once
// The class `Span`: a sentence or token handed to Python, with a copy of its text and its UTF-8
// byte offsets. Records are made from the core's segments while the interpreter lock is
// released; the objects are made from the records once it is held again.

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drobnyk/segment.h"

namespace morvane_py {

struct SpanRecord {
    std::size_t start;
    std::size_t stop;
    std::string text;

    bool operator==(const SpanRecord&) const = default;
};

// For a span rebuilt from its fields (unpickled): the offsets must cover exactly the text's
// UTF-8 bytes, as in every span the module makes. Raises ValueError and returns false otherwise.
bool offsets_fit_text(std::uint64_t start, std::uint64_t stop, const std::string& text);

// Copies each segment's text; needs no interpreter lock.
std::vector<SpanRecord> span_records(const std::vector<drobnyk::Segment>& segments);

// A new list of new Span objects, one per record in order; null with the exception set when an
// object cannot be made (no partial list is returned).
PyObject* span_list(std::vector<SpanRecord> records);

}  // namespace morvane_py
