// The class `Span`: read-only, not constructible or subclassable from Python, created once per
// process from a type spec (the limited API has no static types). Spans compare and hash by
// value, and pickle through the module's `_restore_span`, so that they can come back from a
// worker process.

#include "python/span.h"

#include <functional>
#include <new>
#include <string>
#include <utility>

#include "python/binding.h"
#include "python/docstrings.h"
#include "python/functions.h"

namespace morvane_py {

namespace {

struct SpanObject {
    PyObject_HEAD
    SpanRecord record;
};

const SpanRecord& record_of(PyObject* self) { return reinterpret_cast<SpanObject*>(self)->record; }

PyObject* span_start(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).start); }
PyObject* span_stop(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).stop); }
PyObject* span_text(PyObject* self, void*) { return to_python_str(record_of(self).text); }

PyObject* span_repr(PyObject* self) {
    const SpanRecord& record = record_of(self);
    try {
        return to_python_str("Span(start=" + std::to_string(record.start) + ", stop=" + std::to_string(record.stop) +
                             ", text=" + quoted_form(record.text) + ")");
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
}

PyObject* span_richcompare(PyObject* self, PyObject* other, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(other) != Py_TYPE(self)) Py_RETURN_NOTIMPLEMENTED;
    return PyBool_FromLong((record_of(self) == record_of(other)) == (op == Py_EQ));
}

Py_hash_t span_hash(PyObject* self) {
    const SpanRecord& record = record_of(self);
    return combined_hash({record.start, record.stop, std::hash<std::string>{}(record.text)});
}

PyObject* span_reduce(PyObject* self, PyObject*) {
    const PyRef restore = PyRef::steal(module_attribute("_restore_span"));
    if (!restore) return nullptr;
    const SpanRecord& record = record_of(self);
    return Py_BuildValue("O(KKN)", restore.get(), static_cast<unsigned long long>(record.start),
                         static_cast<unsigned long long>(record.stop), to_python_str(record.text));
}

PyObject* shielded_reduce(PyObject* self, PyObject* unused) noexcept {
    return shielded([&] { return span_reduce(self, unused); }, static_cast<PyObject*>(nullptr));
}

void span_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<SpanObject*>(self)->record.~SpanRecord();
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
// 'morvane.Span' instances".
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

PyObject* new_span(PyTypeObject* type, SpanRecord&& record) {
    PyObject* self = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc))(type, 0);
    if (self == nullptr) return nullptr;
    new (&reinterpret_cast<SpanObject*>(self)->record) SpanRecord(std::move(record));
    return self;
}

}  // namespace

PyObject* span_class() {
    PyTypeObject* type = span_type();
    Py_XINCREF(type);
    return reinterpret_cast<PyObject*>(type);
}

bool offsets_fit_text(std::uint64_t start, std::uint64_t stop, const std::string& text) {
    if (start <= stop && stop - start == text.size()) return true;
    const auto bytes = [](std::uint64_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); };
    const std::string message =
        start > stop ? "span start " + std::to_string(start) + " is after its stop " + std::to_string(stop)
                     : "span from " + std::to_string(start) + " to " + std::to_string(stop) + " holds " +
                           bytes(stop - start) + ", but its text is " + bytes(text.size()) + " long in UTF-8";
    PyErr_SetString(PyExc_ValueError, message.c_str());
    return false;
}

std::vector<SpanRecord> span_records(const std::vector<drobnyk::Segment>& segments) {
    std::vector<SpanRecord> records;
    records.reserve(segments.size());
    for (const drobnyk::Segment& segment : segments) {
        records.push_back({segment.start, segment.stop, std::string(segment.text)});
    }
    return records;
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
    std::optional<std::string> text = text_argument(bound[2], "text");
    if (!text || !offsets_fit_text(*start, *stop, *text)) return nullptr;
    PyTypeObject* type = span_type();
    if (type == nullptr) return nullptr;
    return new_span(type, SpanRecord{*start, *stop, std::move(*text)});
}

PyObject* span_list(std::vector<SpanRecord> records) {
    PyTypeObject* type = span_type();
    if (type == nullptr) return nullptr;
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(records.size())));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
        PyObject* span = new_span(type, std::move(records[i]));
        if (span == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), span);  // takes the reference
    }
    return list.release();
}

}  // namespace morvane_py
