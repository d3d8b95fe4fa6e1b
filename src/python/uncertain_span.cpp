// The class `UncertainSpan`: read-only, not constructible or subclassable from Python, created
// once per process from a type spec, like `Span`.

#include "python/uncertain_span.h"

#include <new>
#include <utility>

#include "python/binding.h"
#include "python/docstrings.h"
#include "python/functions.h"

namespace morvane_py {

namespace {

struct UncertainSpanObject {
    PyObject_HEAD
    UncertainSpanRecord record;
};

const UncertainSpanRecord& record_of(PyObject* self) {
    return reinterpret_cast<UncertainSpanObject*>(self)->record;
}

PyObject* span_start(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).start); }
PyObject* span_stop(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).stop); }
PyObject* span_text(PyObject* self, void*) { return to_python_str(record_of(self).text); }
PyObject* span_reason(PyObject* self, void*) { return to_python_str(record_of(self).reason); }
PyObject* span_category(PyObject* self, void*) { return to_python_str(record_of(self).category); }
PyObject* span_severity(PyObject* self, void*) { return to_python_str(record_of(self).severity); }

// The reason is left out: it is long and fixed per detector.
PyObject* span_repr(PyObject* self) {
    const UncertainSpanRecord& record = record_of(self);
    try {
        return to_python_str("UncertainSpan(start=" + std::to_string(record.start) +
                             ", stop=" + std::to_string(record.stop) + ", text=" + quoted_form(record.text) +
                             ", category=" + quoted_form(record.category) +
                             ", severity=" + quoted_form(record.severity) + ")");
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
}

void span_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<UncertainSpanObject*>(self)->record.~UncertainSpanRecord();
    reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free))(self);
    Py_DECREF(type);  // instances of a heap type hold a reference to it
}

PyGetSetDef kProperties[] = {
    {"start", span_start, nullptr, nullptr, nullptr},
    {"stop", span_stop, nullptr, nullptr, nullptr},
    {"text", span_text, nullptr, nullptr, nullptr},
    {"reason", span_reason, nullptr, nullptr, nullptr},
    {"category", span_category, nullptr, nullptr, nullptr},
    {"severity", span_severity, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyType_Slot kSlots[] = {
    {Py_tp_doc, const_cast<char*>(docstrings::kUncertainSpan)},
    {Py_tp_dealloc, reinterpret_cast<void*>(span_dealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(span_repr)},
    {Py_tp_getset, kProperties},
    {0, nullptr},
};

// No BASETYPE: it cannot be subclassed; DISALLOW_INSTANTIATION gives "cannot create
// 'morvane.UncertainSpan' instances".
PyType_Spec kSpec = {
    "morvane.UncertainSpan",
    sizeof(UncertainSpanObject),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION | Py_TPFLAGS_IMMUTABLETYPE,
    kSlots,
};

// Made on first use, with the interpreter lock held, and kept for the life of the process.
PyTypeObject* uncertain_span_type() {
    static PyObject* type = PyType_FromSpec(&kSpec);
    if (type == nullptr && !PyErr_Occurred()) {
        PyErr_SetString(PyExc_RuntimeError, "the UncertainSpan type could not be made");
    }
    return reinterpret_cast<PyTypeObject*>(type);
}

PyObject* new_uncertain_span(PyTypeObject* type, UncertainSpanRecord&& record) {
    PyObject* self = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc))(type, 0);
    if (self == nullptr) return nullptr;
    new (&reinterpret_cast<UncertainSpanObject*>(self)->record) UncertainSpanRecord(std::move(record));
    return self;
}

}  // namespace

PyObject* uncertain_span_class() {
    PyTypeObject* type = uncertain_span_type();
    Py_XINCREF(type);
    return reinterpret_cast<PyObject*>(type);
}

std::vector<UncertainSpanRecord> uncertain_span_records(std::vector<kelpir::CoreUncertainSpan> spans) {
    std::vector<UncertainSpanRecord> records;
    records.reserve(spans.size());
    for (kelpir::CoreUncertainSpan& span : spans) {
        records.push_back({span.start, span.stop, std::move(span.text), std::move(span.reason),
                           std::string(kelpir::uncertainty_category_name(span.category)),
                           std::string(kelpir::uncertainty_severity_name(span.severity))});
    }
    return records;
}

PyObject* uncertain_span_list(std::vector<UncertainSpanRecord> records) {
    PyTypeObject* type = uncertain_span_type();
    if (type == nullptr) return nullptr;
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(records.size())));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
        PyObject* span = new_uncertain_span(type, std::move(records[i]));
        if (span == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), span);  // takes the reference
    }
    return list.release();
}

}  // namespace morvane_py
