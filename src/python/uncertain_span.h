#pragma once
// The class `UncertainSpan`: an uncertain span handed to Python, with its text, reason, category
// and severity names and its UTF-8 byte offsets. Records are made from the core's spans while the
// interpreter lock is released; the objects are made from the records once it is held again.

#include <Python.h>

#include <cstddef>
#include <string>
#include <vector>

#include "kelpir/uncertainty/uncertainty.h"

namespace morvane_py {

struct UncertainSpanRecord {
    std::size_t start;
    std::size_t stop;
    std::string text;
    std::string reason;
    std::string category;  // "bare_number", ...
    std::string severity;  // "info", "warning" or "error"

    bool operator==(const UncertainSpanRecord&) const = default;
};

// Takes over each span's text and reason and names its codes; needs no interpreter lock.
std::vector<UncertainSpanRecord> uncertain_span_records(std::vector<kelpir::CoreUncertainSpan> spans);

// A new list of new UncertainSpan objects, one per record in order; null with the exception set
// when an object cannot be made (no partial list is returned).
PyObject* uncertain_span_list(std::vector<UncertainSpanRecord> records);

}  // namespace morvane_py
