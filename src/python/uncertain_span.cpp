// The class `UncertainSpan`: read-only, not constructible or subclassable from Python, created
// once per process from a type spec, like `Span`, and like it compared, hashed and pickled by
// value.

#include "python/uncertain_span.h"

#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "python/binding.h"
#include "python/docstrings.h"
#include "python/functions.h"
#include "python/span.h"

namespace morvane_py {

namespace {

struct UncertainSpanObject {
    PyObject_HEAD
    UncertainSpanRecord record;
};

// Valid only on objects of this type: every slot below is installed on the UncertainSpan type
// alone, and span_richcompare checks the other operand's type before calling it.
const UncertainSpanRecord& record_of(PyObject* self) {
    return reinterpret_cast<UncertainSpanObject*>(self)->record;
}

// Each getter builds a new int or str from the record on every access; nothing is cached, so
// reading `text` twice makes two str objects.
PyObject* span_start(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).start); }
PyObject* span_stop(PyObject* self, void*) { return PyLong_FromSize_t(record_of(self).stop); }
PyObject* span_text(PyObject* self, void*) { return to_python_str(record_of(self).text); }
PyObject* span_reason(PyObject* self, void*) { return to_python_str(record_of(self).reason); }
PyObject* span_category(PyObject* self, void*) { return to_python_str(record_of(self).category); }
PyObject* span_severity(PyObject* self, void*) { return to_python_str(record_of(self).severity); }

// The reason is left out: it is long and fixed per detector.
PyObject* span_repr(PyObject* self) {
    const UncertainSpanRecord& record = record_of(self);
    // The string concatenation can throw std::bad_alloc, which must not cross into the
    // interpreter; it becomes a MemoryError here.
    try {
        return to_python_str("UncertainSpan(start=" + std::to_string(record.start) +
                             ", stop=" + std::to_string(record.stop) + ", text=" + quoted_form(record.text) +
                             ", category=" + quoted_form(record.category) +
                             ", severity=" + quoted_form(record.severity) + ")");
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    }
}

PyObject* span_richcompare(PyObject* self, PyObject* other, int op) {
    // Only == and != are defined. Ordering, or comparison with an object of any other type,
    // returns NotImplemented, so Python falls back to its default (identity for ==).
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(other) != Py_TYPE(self)) Py_RETURN_NOTIMPLEMENTED;
    // The record comparison is flipped for !=: equal records give (true == false), that is False.
    return PyBool_FromLong((record_of(self) == record_of(other)) == (op == Py_EQ));
}

Py_hash_t span_hash(PyObject* self) {
    const UncertainSpanRecord& record = record_of(self);
    const std::hash<std::string> text_hash;
    // Unlike repr, the hash includes the reason; the four strings enter through std::hash, not
    // Python's str hash.
    return combined_hash({record.start, record.stop, text_hash(record.text), text_hash(record.reason),
                          text_hash(record.category), text_hash(record.severity)});
}

PyObject* span_reduce(PyObject* self, PyObject*) {
    // steal takes ownership of the new reference; a null one means the lookup failed with the
    // exception already set.
    const PyRef restore = PyRef::steal(module_attribute("_restore_uncertain_span"));
    if (!restore) return nullptr;
    const UncertainSpanRecord& record = record_of(self);
    // Each "N" steals its new str, and "O" adds a reference to `restore`. Pickling later calls
    // restore(start, stop, text, reason, category, severity), the order of kFields.
    return Py_BuildValue("O(KKNNNN)", restore.get(), static_cast<unsigned long long>(record.start),
                         static_cast<unsigned long long>(record.stop), to_python_str(record.text),
                         to_python_str(record.reason), to_python_str(record.category),
                         to_python_str(record.severity));
}

PyObject* shielded_reduce(PyObject* self, PyObject* unused) noexcept {
    return shielded([&] { return span_reduce(self, unused); }, static_cast<PyObject*>(nullptr));
}

// The order matters. The type is read before the memory goes. The record's strings are destroyed
// before tp_free releases the block, because tp_free runs no C++ destructor.
void span_dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<UncertainSpanObject*>(self)->record.~UncertainSpanRecord();
    reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free))(self);
    Py_DECREF(type);  // instances of a heap type hold a reference to it
}

// Every setter is null, so all six attributes are read-only and assignment raises AttributeError.
// The all-null entry ends the table.
PyGetSetDef kProperties[] = {
    {"start", span_start, nullptr, nullptr, nullptr},
    {"stop", span_stop, nullptr, nullptr, nullptr},
    {"text", span_text, nullptr, nullptr, nullptr},
    {"reason", span_reason, nullptr, nullptr, nullptr},
    {"category", span_category, nullptr, nullptr, nullptr},
    {"severity", span_severity, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyMethodDef kMethods[] = {
    {"__reduce__", shielded_reduce, METH_NOARGS, docstrings::kReduce},
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot kSlots[] = {
    {Py_tp_doc, const_cast<char*>(docstrings::kUncertainSpan)},
    {Py_tp_dealloc, reinterpret_cast<void*>(span_dealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(span_repr)},
    {Py_tp_richcompare, reinterpret_cast<void*>(span_richcompare)},
    {Py_tp_hash, reinterpret_cast<void*>(span_hash)},
    {Py_tp_methods, kMethods},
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
    // The function-local static runs PyType_FromSpec once, on the first call. A null result is
    // kept: that first call leaves PyType_FromSpec's own exception, and each later call sets only
    // the RuntimeError below.
    static PyObject* type = PyType_FromSpec(&kSpec);
    if (type == nullptr && !PyErr_Occurred()) {
        PyErr_SetString(PyExc_RuntimeError, "the UncertainSpan type could not be made");
    }
    return reinterpret_cast<PyTypeObject*>(type);
}

PyObject* new_uncertain_span(PyTypeObject* type, UncertainSpanRecord&& record) {
    // The heap type's tp_alloc also takes a reference to the type, which span_dealloc gives back.
    PyObject* self = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc))(type, 0);
    if (self == nullptr) return nullptr;
    // Placement new moves the record into the raw object memory. From here on, span_dealloc's
    // explicit destructor call applies.
    new (&reinterpret_cast<UncertainSpanObject*>(self)->record) UncertainSpanRecord(std::move(record));
    return self;
}

// The names of an enumeration's codes 0, 1, ... as the core gives them (it gives an empty name
// past the last code), joined for a message.
template <class Code, class NameOf>
std::string joined_names(NameOf name_of) {
    std::string out;
    // The codes must run from 0 without gaps, since the loop stops at the first empty name. For
    // example, names "a", "b", then "" give "a, b".
    for (unsigned code = 0; !name_of(static_cast<Code>(code)).empty(); ++code) {
        if (code > 0) out += ", ";
        out += name_of(static_cast<Code>(code));
    }
    return out;
}

// Whether `name` is one of the names above; raises the ValueError of an unknown name otherwise.
template <class Code, class NameOf>
bool known_name(std::string_view what, const std::string& name, NameOf name_of) {
    for (unsigned code = 0; !name_of(static_cast<Code>(code)).empty(); ++code) {
        if (name_of(static_cast<Code>(code)) == name) return true;
    }
    // Reached only when no name matched. The message lists every valid name.
    raise_invalid_choice(what, name, joined_names<Code>(name_of));
    return false;
}

// This order is shared by the restore signature and __reduce__'s tuple; texts[i] below comes from
// kFields[i + 2].
const char* const kFields[] = {"start", "stop", "text", "reason", "category", "severity"};

}  // namespace

PyObject* restore_uncertain_span(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    // Exactly six arguments, no fewer and no more.
    static const Signature kSignature{"_restore_uncertain_span()", kFields, 6, 6};
    PyObject* bound[6];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> start = number_argument(bound[0], "start");
    if (!start) return nullptr;
    const std::optional<std::uint64_t> stop = number_argument(bound[1], "stop");
    if (!stop) return nullptr;
    std::optional<std::string> texts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        texts[i] = text_argument(bound[i + 2], kFields[i + 2]);
        if (!texts[i]) return nullptr;
    }
    // Validation covers the offsets and the two names; the reason is not checked. For example, a
    // 6-byte text such as "тис" at start 10 needs stop 16.
    if (!offsets_fit_text(*start, *stop, *texts[0]) ||
        !known_name<kelpir::UncertaintyCategory>("category", *texts[2], kelpir::uncertainty_category_name) ||
        !known_name<kelpir::UncertaintySeverity>("severity", *texts[3], kelpir::uncertainty_severity_name)) {
        return nullptr;
    }
    PyTypeObject* type = uncertain_span_type();
    if (type == nullptr) return nullptr;
    return new_uncertain_span(type, UncertainSpanRecord{*start, *stop, std::move(*texts[0]), std::move(*texts[1]),
                                                        std::move(*texts[2]), std::move(*texts[3])});
}

PyObject* uncertain_span_class() {
    PyTypeObject* type = uncertain_span_type();
    // The reference count is raised only when the type exists, so the caller gets a new reference,
    // or null with the exception set.
    Py_XINCREF(type);
    return reinterpret_cast<PyObject*>(type);
}

// The spans are taken by value so each text can be moved rather than copied. Category and severity
// are stored as the core's names, the same names restore_uncertain_span accepts.
std::vector<UncertainSpanRecord> uncertain_span_records(std::vector<kelpir::CoreUncertainSpan> spans) {
    std::vector<UncertainSpanRecord> records;
    records.reserve(spans.size());
    for (kelpir::CoreUncertainSpan& span : spans) {
        records.push_back({span.start, span.stop, std::move(span.text), std::string(span.reason),
                           std::string(kelpir::uncertainty_category_name(span.category)),
                           std::string(kelpir::uncertainty_severity_name(span.severity))});
    }
    return records;
}

PyObject* uncertain_span_list(std::vector<UncertainSpanRecord> records) {
    PyTypeObject* type = uncertain_span_type();
    if (type == nullptr) return nullptr;
    // The list is made at its final size and filled slot by slot in order.
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(records.size())));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < records.size(); ++i) {
        PyObject* span = new_uncertain_span(type, std::move(records[i]));
        // On failure the PyRef still owns the list, so it is released together with the spans
        // already placed in it. Records not yet moved go with the vector.
        if (span == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), span);  // takes the reference
    }
    // release hands the list's reference to the caller.
    return list.release();
}

}  // namespace morvane_py
