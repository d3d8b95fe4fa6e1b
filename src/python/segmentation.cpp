// split_sentences and tokenize: a str in, a list of Span out, segmented with the interpreter
// lock released. The spans point into the input's UTF-8 form, which they keep alive together;
// no text is copied per span.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "drobnyk/sentences.h"
#include "drobnyk/tokens.h"
#include "python/functions.h"
#include "python/span.h"

namespace morvane_py {

namespace {

constexpr const char* kTextParameter[] = {"text"};

using Segmenter = void (*)(std::string_view, const std::function<void(std::size_t, std::size_t)>&);

template <Segmenter ForEachSegment>
PyObject* segment_text(const Signature& signature, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<OwnedUtf8> text = text_argument_owned(bound[0], signature.parameters[0]);
    if (!text) return nullptr;
    auto segment = [&] {
        SegmentOffsets offsets;
        ForEachSegment(text->text, [&](std::size_t start, std::size_t stop) { offsets.add(start, stop); });
        return offsets;
    };
    const std::optional<SegmentOffsets> offsets =
        text->text.size() >= kReleaseLockFromBytes ? call_core(segment) : call_core_holding_lock(segment);
    return offsets ? span_list(text->owner.get(), *offsets) : nullptr;
}

}  // namespace

PyObject* split_sentences(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static constexpr Signature kSignature{"split_sentences()", kTextParameter, 1, 1};
    return segment_text<drobnyk::for_each_sentence>(kSignature, args, nargs, kwnames);
}

PyObject* tokenize(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static constexpr Signature kSignature{"tokenize()", kTextParameter, 1, 1};
    return segment_text<drobnyk::for_each_token>(kSignature, args, nargs, kwnames);
}

}  // namespace morvane_py
