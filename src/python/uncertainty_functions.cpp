// flag_uncertain and flag_uncertain_with: a str (and an options object) in, a list of
// UncertainSpan out, detected with the interpreter lock released.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelpir/uncertainty/uncertainty.h"
#include "python/functions.h"
#include "python/normalize_options.h"
#include "python/uncertain_span.h"

namespace morvane_py {

// No options at all: the detectors of choice-dependent readings all run, which a default
// options object would switch off.
PyObject* flag_uncertain(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"flag_uncertain()", kParameters, 1, 1};
    const std::optional<std::string> text = sole_text_argument(kSignature, args, nargs, kwnames);
    if (!text) return nullptr;
    std::optional<std::vector<UncertainSpanRecord>> records = call_core(
        [&] { return uncertain_span_records(kelpir::detect_uncertain_spans(*text, nullptr)); });
    return records ? uncertain_span_list(std::move(*records)) : nullptr;
}

PyObject* flag_uncertain_with(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text", "options"};
    static const Signature kSignature{"flag_uncertain_with()", kParameters, 2, 2};
    PyObject* bound[2];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::string> text = text_argument(bound[0], "text");
    if (!text) return nullptr;
    const std::optional<kelpir::CoreOptions> options = core_options_from_argument(bound[1], "options");
    if (!options) return nullptr;
    std::optional<std::vector<UncertainSpanRecord>> records = call_core(
        [&] { return uncertain_span_records(kelpir::detect_uncertain_spans(*text, &*options)); });
    return records ? uncertain_span_list(std::move(*records)) : nullptr;
}

}  // namespace morvane_py
