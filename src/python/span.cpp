// The class `Span`: read-only, not constructible or subclassable from Python, created once per
// process from a type spec (the limited API has no static types). A span holds its offsets and a
// reference to the object that holds the input's UTF-8 form, shared by every span of one call;
// its text is made from that form each time it is read. Spans compare and hash by value, and
// pickle through the module's `_restore_span` (with their text), so that they can come back from
// a worker process.

#include "python/span.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "python/binding.h"
#include "python/docstrings.h"
#include "python/functions.h"

namespace morvane_py {

namespace {

// A span's fields: its offsets in the input, and the object that holds the UTF-8 text from
// `base` on (the whole input, from 0, for the spans of a call; the span's own text, from its
// start, for a span rebuilt from its fields).
struct SpanObject {
    PyObject_HEAD
    PyObject* source;
    std::size_t start;
    std::size_t stop;
    std::size_t base;
};

SpanObject& span_of(PyObject* self) { return *reinterpret_cast<SpanObject*>(self); }

std::string_view text_of(PyObject* self) {
    const SpanObject& span = span_of(self);
    return owned_utf8(span.source).substr(span.start - span.base, span.stop - span.start);
}

PyObject* span_start(PyObject* self, void*) { return PyLong_FromSize_t(span_of(self).start); }
PyObject* span_stop(PyObject* self, void*) { return PyLong_FromSize_t(span_of(self).stop); }

PyObject* span_text(PyObject* self, void*) {
    const SpanObject& span = span_of(self);
    // A rebuilt span's own text is already the str asked for.
    if (PyUnicode_CheckExact(span.source) && span.base == span.start &&
        owned_utf8(span.source).size() == span.stop - span.start) {
        Py_INCREF(span.source);
        return span.source;
    }
    return to_python_str(text_of(self));
}

PyObject* span_repr(PyObject* self) {
    const SpanObject& span = span_of(self);
    try {
        return to_python_str("Span(start=" + std::to_string(span.start) + ", stop=" + std::to_string(span.stop) +
                             ", text=" + quoted_form(text_of(self)) + ")");
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
}

PyObject* span_richcompare(PyObject* self, PyObject* other, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(other) != Py_TYPE(self)) Py_RETURN_NOTIMPLEMENTED;
    const bool equal = span_of(self).start == span_of(other).start && span_of(self).stop == span_of(other).stop &&
                       text_of(self) == text_of(other);
    return PyBool_FromLong(equal == (op == Py_EQ));
}

Py_hash_t span_hash(PyObject* self) {
    const SpanObject& span = span_of(self);
    return combined_hash({span.start, span.stop, std::hash<std::string_view>{}(text_of(self))});
}

PyObject* span_reduce(PyObject* self, PyObject*) {
    const PyRef restore = PyRef::steal(module_attribute("_restore_span"));
    if (!restore) return nullptr;
    const SpanObject& span = span_of(self);
    return Py_BuildValue("O(KKN)", restore.get(), static_cast<unsigned long long>(span.start),
                         static_cast<unsigned long long>(span.stop), span_text(self, nullptr));
}

PyObject* shielded_reduce(PyObject* self, PyObject* unused) noexcept {
    return shielded([&] { return span_reduce(self, unused); }, static_cast<PyObject*>(nullptr));
}

void span_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    Py_DECREF(span_of(self).source);
    reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free))(self);
    Py_DECREF(type);  // instances of a heap type hold a reference to it
}

PyGetSetDef kSpanProperties[] = {
    {"start", span_start, nullptr, nullptr, nullptr},
    {"stop", span_stop, nullptr, nullptr, nullptr},
    {"text", span_text, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyMethodDef kSpanMethods[] = {
    {"__reduce__", shielded_reduce, METH_NOARGS, docstrings::kReduce},
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot kSpanSlots[] = {
    {Py_tp_doc, const_cast<char*>(docstrings::kSpan)},
    {Py_tp_dealloc, reinterpret_cast<void*>(span_dealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(span_repr)},
    {Py_tp_richcompare, reinterpret_cast<void*>(span_richcompare)},
    {Py_tp_hash, reinterpret_cast<void*>(span_hash)},
    {Py_tp_methods, kSpanMethods},
    {Py_tp_getset, kSpanProperties},
    {0, nullptr},
};

// No BASETYPE: it cannot be subclassed; DISALLOW_INSTANTIATION gives "cannot create
// 'morvane.Span' instances". A span refers only to a str or bytes object, which refer to
// nothing: no cycle can pass through one, so the collector need not know the type.
PyType_Spec kSpanSpec = {
    "morvane.Span",
    sizeof(SpanObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION | Py_TPFLAGS_IMMUTABLETYPE,
    kSpanSlots,
};

// Made on first use, with the interpreter lock held, and kept for the life of the process.
PyTypeObject* span_type() {
    static PyObject* type = PyType_FromSpec(&kSpanSpec);
    if (type == nullptr && !PyErr_Occurred()) PyErr_SetString(PyExc_RuntimeError, "the Span type could not be made");
    return reinterpret_cast<PyTypeObject*>(type);
}

// A new span referring to `source`.
PyObject* new_span(PyTypeObject* type, allocfunc alloc, PyObject* source, std::size_t start, std::size_t stop,
                   std::size_t base) {
    PyObject* self = alloc(type, 0);
    if (self == nullptr) return nullptr;
    Py_INCREF(source);
    SpanObject& span = span_of(self);
    span.source = source;
    span.start = start;
    span.stop = stop;
    span.base = base;
    return self;
}

allocfunc span_alloc(PyTypeObject* type) { return reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc)); }

}  // namespace

// Reads the segments of SegmentOffsets back in order.
class SegmentReader {
public:
    explicit SegmentReader(const SegmentOffsets& offsets) : packed_(offsets.packed_) {}

    void next(std::size_t& start, std::size_t& stop) {
        start = stop_ + take();
        stop = start + take();
        stop_ = stop;
    }

private:
    std::size_t take() {
        std::size_t value = 0;
        for (unsigned shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(packed_[at_++]);
            value |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    }

    std::string_view packed_;
    std::size_t at_ = 0;
    std::size_t stop_ = 0;
};

void SegmentOffsets::put(std::size_t value) {
    while (value >= 0x80) {
        packed_.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    packed_.push_back(static_cast<char>(value));
}

void SegmentOffsets::add(std::size_t start, std::size_t stop) {
    put(start - last_stop_);
    put(stop - start);
    last_stop_ = stop;
    ++count_;
}

PyObject* span_class() {
    PyTypeObject* type = span_type();
    Py_XINCREF(type);
    return reinterpret_cast<PyObject*>(type);
}

bool offsets_fit_text(std::uint64_t start, std::uint64_t stop, std::string_view text) {
    if (start <= stop && stop - start == text.size()) return true;
    const auto bytes = [](std::uint64_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); };
    const std::string message =
        start > stop ? "span start " + std::to_string(start) + " is after its stop " + std::to_string(stop)
                     : "span from " + std::to_string(start) + " to " + std::to_string(stop) + " holds " +
                           bytes(stop - start) + ", but its text is " + bytes(text.size()) + " long in UTF-8";
    PyErr_SetString(PyExc_ValueError, message.c_str());
    return false;
}

const char* const kSpanFields[] = {"start", "stop", "text"};

PyObject* restore_span(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature kSignature{"_restore_span()", kSpanFields, 3, 3};
    PyObject* bound[3];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> start = number_argument(bound[0], "start");
    if (!start) return nullptr;
    const std::optional<std::uint64_t> stop = number_argument(bound[1], "stop");
    if (!stop) return nullptr;
    std::optional<OwnedUtf8> text = text_argument_owned(bound[2], "text");
    if (!text || !offsets_fit_text(*start, *stop, text->text)) return nullptr;
    PyTypeObject* type = span_type();
    if (type == nullptr) return nullptr;
    return new_span(type, span_alloc(type), text->owner.get(), *start, *stop, *start);
}

PyObject* span_list(PyObject* source, const SegmentOffsets& offsets) {
    PyTypeObject* type = span_type();
    if (type == nullptr) return nullptr;
    const allocfunc alloc = span_alloc(type);
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(offsets.size())));
    if (!list) return nullptr;
    SegmentReader reader(offsets);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        std::size_t start = 0;
        std::size_t stop = 0;
        reader.next(start, stop);
        PyObject* span = new_span(type, alloc, source, start, stop, 0);
        if (span == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), span);  // takes the reference
    }
    return list.release();
}

}  // namespace morvane_py
