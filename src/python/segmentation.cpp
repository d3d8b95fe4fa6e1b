// split_sentences and tokenize: a str in, a list of Span out, segmented with the interpreter
// lock released.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "python/functions.h"
#include "python/span.h"

namespace morvane_py {

namespace {

constexpr const char* kTextParameter[] = {"text"};

template <std::vector<drobnyk::Segment> (*Segmenter)(std::string_view)>
PyObject* segment_text(const Signature& signature, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const std::optional<std::string> text = sole_text_argument(signature, args, nargs, kwnames);
    if (!text) return nullptr;
    auto segment = [&] { return span_records(Segmenter(*text)); };
    std::optional<std::vector<SpanRecord>> records =
        text->size() >= kReleaseLockFromBytes ? call_core(segment) : call_core_holding_lock(segment);
    return records ? span_list(std::move(*records)) : nullptr;
}

}  // namespace

PyObject* split_sentences(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static constexpr Signature kSignature{"split_sentences()", kTextParameter, 1, 1};
    return segment_text<drobnyk::segment_sentences>(kSignature, args, nargs, kwnames);
}

PyObject* tokenize(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static constexpr Signature kSignature{"tokenize()", kTextParameter, 1, 1};
    return segment_text<drobnyk::segment_tokens>(kSignature, args, nargs, kwnames);
}

}  // namespace morvane_py
