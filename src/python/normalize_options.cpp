#include "python/normalize_options.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "python/binding.h"
#include "python/docstrings.h"
#include "python/options_fields.h"
#include "kelpir/vocabulary.h"

namespace morvane_py {
namespace {

using kelpir::NormalizeOptionsRecord;
using kelpir::OptionError;

struct NormalizeOptionsObject {
    PyObject_HEAD
    NormalizeOptionsRecord* record;  // owned
    kelpir::Preset preset;           // the preset it was made from, for the representation
    // Free (0), shared by readers (> 0) or taken by one writer (-1). With the interpreter lock no
    // two borrows meet, since no Python code runs while one is held.
    int borrows;
};

PyObject* g_type = nullptr;  // created once, with the interpreter lock held, never freed

NormalizeOptionsObject* as_options(PyObject* self) { return reinterpret_cast<NormalizeOptionsObject*>(self); }

void raise_not_instance(PyObject* value, const char* expected, const char* parameter) {
    PyErr_SetString(PyExc_TypeError, not_an_instance(value, expected).c_str());
    add_parameter_note(parameter);
}

// An entry of a vocabulary as text; a value that is not a str is refused with the entry named
// (`entry`: "vocabulary key", "asr_vocabulary item 2"), since Python 3.10 shows no note.
std::optional<std::string> entry_text(PyObject* value, const std::string& entry, const char* property) {
    if (!PyUnicode_Check(value)) {
        PyErr_SetString(PyExc_TypeError, (entry + ": " + not_an_instance(value, "str")).c_str());
        add_parameter_note(property);
        return std::nullopt;
    }
    return text_argument(value, property);
}

// A ValueError for an entry that the vocabulary's parser would refuse, with the parser's message.
int refuse_entry(const std::string& entry, std::string_view message, const char* property) {
    PyErr_SetString(PyExc_ValueError, (entry + ": " + std::string(message)).c_str());
    add_parameter_note(property);
    return -1;
}

// A shared borrow for the time a record is read.
class ReadBorrow {
public:
    explicit ReadBorrow(PyObject* self) : object_(as_options(self)) {
        if (object_->borrows < 0) {
            PyErr_SetString(PyExc_RuntimeError, "Already mutably borrowed");
            object_ = nullptr;
        } else {
            ++object_->borrows;
        }
    }
    ~ReadBorrow() {
        if (object_ != nullptr) --object_->borrows;
    }
    ReadBorrow(const ReadBorrow&) = delete;
    ReadBorrow& operator=(const ReadBorrow&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    const NormalizeOptionsRecord& record() const { return *object_->record; }

private:
    NormalizeOptionsObject* object_;
};

// Stores a converted value under the mutable borrow; the old value is dropped with it.
template <class T>
int store(PyObject* self, T NormalizeOptionsRecord::*field, T value) {
    NormalizeOptionsObject* object = as_options(self);
    if (object->borrows != 0) {
        PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
        return -1;
    }
    object->borrows = -1;
    object->record->*field = std::move(value);
    object->borrows = 0;
    return 0;
}

PyObject* new_instance(PyTypeObject* type, kelpir::Preset preset, NormalizeOptionsRecord record) {
    PyObject* self = PyType_GenericAlloc(type, 0);
    if (self == nullptr) return nullptr;
    as_options(self)->record = new NormalizeOptionsRecord(std::move(record));
    as_options(self)->preset = preset;
    as_options(self)->borrows = 0;
    return self;
}

PyObject* from_preset_name(PyTypeObject* type, PyObject* preset) {
    std::optional<std::string> name = preset == nullptr ? std::string("default") : text_argument(preset, "preset");
    if (!name) return nullptr;
    kelpir::OptionResult<NormalizeOptionsRecord> record = kelpir::normalize_options_from_preset(*name);
    if (const OptionError* error = std::get_if<OptionError>(&record)) {
        raise_invalid_choice(error->option, error->value, error->choices);
        return nullptr;
    }
    // The name has just been accepted above.
    const kelpir::Preset code = std::get<kelpir::Preset>(kelpir::parse_preset(*name));
    return new_instance(type, code, std::get<NormalizeOptionsRecord>(std::move(record)));
}

// ---- Construction, copying, representation --------------------------------------------------

const char* const kPresetParameter[] = {"preset"};

// The preset argument of a call given as a tuple and a dict (the constructor's form), bound as
// `signature` says; false with the error set.
bool bind_preset(const Signature& signature, PyObject* args, PyObject* kwargs, PyObject** bound) {
    // The constructor receives a tuple and a dict; argument binding takes the vector form.
    const Py_ssize_t nargs = PyTuple_Size(args);
    const Py_ssize_t nkwargs = kwargs == nullptr ? 0 : PyDict_Size(kwargs);
    std::vector<PyObject*> vector;
    for (Py_ssize_t i = 0; i < nargs; ++i) vector.push_back(PyTuple_GetItem(args, i));
    PyRef kwnames;
    if (nkwargs > 0) {
        kwnames = PyRef::steal(PyTuple_New(nkwargs));
        if (!kwnames) return false;
        Py_ssize_t pos = 0;
        Py_ssize_t k = 0;
        PyObject* key = nullptr;
        PyObject* value = nullptr;
        while (PyDict_Next(kwargs, &pos, &key, &value)) {
            Py_INCREF(key);
            PyTuple_SetItem(kwnames.get(), k++, key);
            vector.push_back(value);
        }
    }
    return bind_arguments(signature, vector.data(), nargs, kwnames.get(), bound);
}

PyObject* options_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    static const Signature kSignature{"NormalizeOptions.__new__()", kPresetParameter, 1, 0};
    PyObject* bound[1];
    if (!bind_preset(kSignature, args, kwargs, bound)) return nullptr;
    return from_preset_name(type, bound[0]);
}

// Called after __new__ with the same arguments, and again on an existing object: every value
// becomes the preset's again, vocabularies emptied, as in a new object.
int options_init(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const Signature kSignature{"NormalizeOptions.__init__()", kPresetParameter, 1, 0};
    PyObject* bound[1];
    if (!bind_preset(kSignature, args, kwargs, bound)) return -1;
    PyRef fresh = PyRef::steal(from_preset_name(Py_TYPE(self), bound[0]));
    if (!fresh) return -1;
    NormalizeOptionsObject* object = as_options(self);
    if (object->borrows != 0) {
        PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
        return -1;
    }
    std::swap(object->record, as_options(fresh.get())->record);
    object->preset = as_options(fresh.get())->preset;
    return 0;
}

PyObject* options_from_preset(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature kSignature{"NormalizeOptions.from_preset()", kPresetParameter, 1, 1};
    PyObject* bound[1];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    return from_preset_name(reinterpret_cast<PyTypeObject*>(g_type), bound[0]);
}

PyObject* options_copy(PyObject* self, PyObject*) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    return new_instance(Py_TYPE(self), as_options(self)->preset, borrow.record());
}

PyObject* options_repr(PyObject* self) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    return to_python_str(options_representation(as_options(self)->preset, borrow.record()));
}

void options_dealloc(PyObject* self) {
    delete as_options(self)->record;
    PyTypeObject* type = Py_TYPE(self);
    reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free))(self);
    Py_DECREF(type);  // instances of a heap type hold a reference to it
}

// ---- Properties ---------------------------------------------------------------------------

// A property is deleted when the value is null; the message is the one newer interpreters give.
int refuse_deletion(PyObject* value, std::string_view property) {
    if (value != nullptr) return 0;
    const std::string message = "property '" + std::string(property) + "' of 'NormalizeOptions' object has no deleter";
    PyErr_SetString(PyExc_AttributeError, message.c_str());
    return -1;
}

// NumPy's bool scalar is accepted beside True and False.
bool is_numpy_bool(PyObject* value) {
    const std::string name = type_name(value);
    if (name != "bool_" && name != "bool") return false;
    PyRef module = PyRef::steal(PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(value)), "__module__"));
    if (!module) {
        PyErr_Clear();
        return false;
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_Check(module.get()) ? PyUnicode_AsUTF8AndSize(module.get(), &size) : nullptr;
    if (text == nullptr) {
        PyErr_Clear();
        return false;
    }
    return std::string_view(text, static_cast<std::size_t>(size)) == "numpy";
}

PyObject* get_flag(PyObject* self, void* closure) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    return PyBool_FromLong(borrow.record().*(static_cast<const FlagField*>(closure)->field));
}

int set_flag(PyObject* self, PyObject* value, void* closure) {
    const FlagField& property = *static_cast<const FlagField*>(closure);
    if (refuse_deletion(value, property.name) < 0) return -1;
    bool flag = false;
    if (PyBool_Check(value)) {
        flag = value == Py_True;
    } else if (is_numpy_bool(value)) {
        const int truth = PyObject_IsTrue(value);
        if (truth < 0) return -1;
        flag = truth == 1;
    } else {
        raise_not_instance(value, "bool", property.name);
        return -1;
    }
    return store(self, property.field, flag);
}

PyObject* get_text(PyObject* self, void* closure) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    return to_python_str(borrow.record().*(static_cast<const TextField*>(closure)->field));
}

int set_text(PyObject* self, PyObject* value, void* closure) {
    const TextField& property = *static_cast<const TextField*>(closure);
    if (refuse_deletion(value, property.name) < 0) return -1;
    std::optional<std::string> text = text_argument(value, property.name);
    if (!text) return -1;
    return store(self, property.field, std::move(*text));
}

PyObject* get_asr_vocabulary(PyObject* self, void*) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    const kelpir::AsrVocabulary& words = borrow.record().asr_vocabulary;
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(words.size())));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < words.size(); ++i) {
        PyObject* word = to_python_str(words[i]);
        if (word == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), word);
    }
    return list.release();
}

int set_asr_vocabulary(PyObject* self, PyObject* value, void*) {
    constexpr const char* kName = "asr_vocabulary";
    if (refuse_deletion(value, kName) < 0) return -1;
    if (PyUnicode_Check(value)) {
        // A str is a sequence of characters, which would otherwise be taken for a list of one-letter words.
        PyErr_SetString(PyExc_TypeError, "expected a list of str, not a single str");
        add_parameter_note(kName);
        return -1;
    }
    if (PyBytes_Check(value) || PyByteArray_Check(value)) {
        // A bytes object is a sequence of numbers, never of words.
        PyErr_SetString(PyExc_TypeError, ("expected a list of str, not " + type_name(value)).c_str());
        add_parameter_note(kName);
        return -1;
    }
    if (!PySequence_Check(value)) {
        raise_not_instance(value, "Sequence", kName);
        return -1;
    }
    const Py_ssize_t size = PySequence_Size(value);
    if (size < 0) {
        add_parameter_note(kName);
        return -1;
    }
    // The reported length is not trusted for reserving memory: the list grows as items arrive.
    // Each word is checked as a line of `parse_asr_vocabulary`.
    kelpir::AsrVocabulary words;
    for (Py_ssize_t i = 0; i < size; ++i) {
        PyRef item = PyRef::steal(PySequence_GetItem(value, i));
        if (!item) {
            add_parameter_note(kName);
            return -1;
        }
        const std::string entry = std::string(kName) + " item " + std::to_string(i);
        std::optional<std::string> word = entry_text(item.get(), entry, kName);
        if (!word) return -1;
        if (const auto error = kelpir::asr_word_error(*word)) {
            return refuse_entry(entry + " " + echoed_form(*word), *error, kName);
        }
        words.push_back(std::move(*word));
    }
    return store(self, &NormalizeOptionsRecord::asr_vocabulary, std::move(words));
}

PyObject* get_vocabulary(PyObject* self, void*) {
    const ReadBorrow borrow(self);
    if (!borrow) return nullptr;
    PyRef dict = PyRef::steal(PyDict_New());
    if (!dict) return nullptr;
    for (const auto& [latin, cyrillic] : borrow.record().vocabulary) {
        PyRef key = PyRef::steal(to_python_str(latin));
        PyRef reading = PyRef::steal(to_python_str(cyrillic));
        if (!key || !reading || PyDict_SetItem(dict.get(), key.get(), reading.get()) < 0) return nullptr;
    }
    return dict.release();
}

int set_vocabulary(PyObject* self, PyObject* value, void*) {
    constexpr const char* kName = "vocabulary";
    if (refuse_deletion(value, kName) < 0) return -1;
    if (!PyDict_Check(value)) {
        raise_not_instance(value, "dict", kName);
        return -1;
    }
    // Each entry is checked as a row of `parse_vocabulary` and stored under its word in lowercase,
    // the form the readings look up.
    kelpir::Vocabulary vocabulary;
    Py_ssize_t pos = 0;
    PyObject* key = nullptr;
    PyObject* reading = nullptr;
    while (PyDict_Next(value, &pos, &key, &reading)) {
        std::optional<std::string> latin = entry_text(key, "vocabulary key", kName);
        if (!latin) return -1;
        const std::string entry = "vocabulary key " + echoed_form(*latin);
        std::optional<std::string> cyrillic = entry_text(reading, entry, kName);
        if (!cyrillic) return -1;
        std::optional<std::string_view> error = kelpir::latin_row_error(*latin, *cyrillic);
        if (!error && !vocabulary.emplace(kelpir::fold_latin_word(*latin), std::move(*cyrillic)).second) {
            error = kelpir::kDuplicateLatinWord;
        }
        if (error) return refuse_entry(entry, *error, kName);
    }
    return store(self, &NormalizeOptionsRecord::vocabulary, std::move(vocabulary));
}

// The accessors and slots below are registered through these, so that a C++ exception (an
// allocation failure while converting a huge value) reaches Python as its exception.
template <PyObject* (*Get)(PyObject*, void*)>
PyObject* shielded_get(PyObject* self, void* closure) noexcept {
    return shielded([&] { return Get(self, closure); }, static_cast<PyObject*>(nullptr));
}

template <int (*Set)(PyObject*, PyObject*, void*)>
int shielded_set(PyObject* self, PyObject* value, void* closure) noexcept {
    return shielded([&] { return Set(self, value, closure); }, -1);
}

template <PyObject* (*Unary)(PyObject*)>
PyObject* shielded_unary(PyObject* self) noexcept {
    return shielded([&] { return Unary(self); }, static_cast<PyObject*>(nullptr));
}

PyObject* shielded_copy(PyObject* self, PyObject* unused) noexcept {
    return shielded([&] { return options_copy(self, unused); }, static_cast<PyObject*>(nullptr));
}

PyObject* shielded_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) noexcept {
    return shielded([&] { return options_new(type, args, kwargs); }, static_cast<PyObject*>(nullptr));
}

int shielded_init(PyObject* self, PyObject* args, PyObject* kwargs) noexcept {
    return shielded([&] { return options_init(self, args, kwargs); }, -1);
}

template <class Property>
void* closure_of(const Property& property) {
    return const_cast<void*>(static_cast<const void*>(&property));
}

// The properties in the record's declared order.
PyGetSetDef kProperties[] = {
    {kFlagFields[0].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[0])},
    {kFlagFields[1].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[1])},
    {kFlagFields[2].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[2])},
    {kFlagFields[3].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[3])},
    {kFlagFields[4].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[4])},
    {kFlagFields[5].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[5])},
    {kFlagFields[6].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[6])},
    {kFlagFields[7].name, shielded_get<get_flag>, shielded_set<set_flag>, nullptr, closure_of(kFlagFields[7])},
    {kTextFields[0].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[0])},
    {kTextFields[1].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[1])},
    {kTextFields[2].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[2])},
    {kTextFields[3].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[3])},
    {kTextFields[4].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[4])},
    {kTextFields[5].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[5])},
    {kTextFields[6].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[6])},
    {kTextFields[7].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[7])},
    {kTextFields[8].name, shielded_get<get_text>, shielded_set<set_text>, nullptr, closure_of(kTextFields[8])},
    {"asr_vocabulary", shielded_get<get_asr_vocabulary>, shielded_set<set_asr_vocabulary>, nullptr, nullptr},
    {"vocabulary", shielded_get<get_vocabulary>, shielded_set<set_vocabulary>, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Pickling, copy.copy and copy.deepcopy: the class called with the object's preset, then every
// property assigned from the state through its own setter. A value stored unchecked comes back
// exactly as stored, and unpickling checks no more than construction and assignment do.
PyObject* options_reduce(PyObject* self, PyObject*) {
    PyRef state = PyRef::steal(PyDict_New());
    if (!state) return nullptr;
    for (const PyGetSetDef& property : kProperties) {
        if (property.name == nullptr) break;
        PyRef value = PyRef::steal(property.get(self, property.closure));
        if (!value || PyDict_SetItemString(state.get(), property.name, value.get()) < 0) return nullptr;
    }
    PyObject* preset = to_python_str(kelpir::option_name(as_options(self)->preset));
    // "N" takes over the preset's reference (and fails cleanly when it is null).
    return Py_BuildValue("O(N)(OO)", reinterpret_cast<PyObject*>(Py_TYPE(self)), preset, Py_None, state.get());
}

PyObject* shielded_reduce(PyObject* self, PyObject* unused) noexcept {
    return shielded([&] { return options_reduce(self, unused); }, static_cast<PyObject*>(nullptr));
}

// Whether `name` (a str) names one of the properties.
bool is_property_name(PyObject* name) {
    for (const PyGetSetDef& property : kProperties) {
        if (property.name == nullptr) break;
        if (PyUnicode_CompareWithASCIIString(name, property.name) == 0) return true;
    }
    return false;
}

// The state of `__reduce__`, (None, a dict of property values), assigned property by property to
// a copy of the object; only when every value has been taken does the copy's record replace the
// object's, so a refused state leaves the object as it was.
PyObject* options_setstate(PyObject* self, PyObject* state) {
    PyObject* values = PyTuple_Check(state) && PyTuple_Size(state) == 2 && PyTuple_GetItem(state, 0) == Py_None
                           ? PyTuple_GetItem(state, 1)
                           : nullptr;
    if (values == nullptr || !PyDict_Check(values)) {
        const std::string given = values == nullptr ? type_name(state) : "(None, " + type_name(values) + ")";
        const std::string message = "NormalizeOptions state must be (None, dict of property values) as __reduce__ "
                                    "gives it, not " + given;
        PyErr_SetString(PyExc_TypeError, message.c_str());
        return nullptr;
    }
    PyRef scratch = PyRef::steal(options_copy(self, nullptr));
    if (!scratch) return nullptr;
    Py_ssize_t pos = 0;
    PyObject* name = nullptr;
    PyObject* value = nullptr;
    while (PyDict_Next(values, &pos, &name, &value)) {
        if (!PyUnicode_Check(name)) {
            const std::string message = "NormalizeOptions state must name each property by a str: " +
                                        not_an_instance(name, "str");
            PyErr_SetString(PyExc_TypeError, message.c_str());
            return nullptr;
        }
        if (!is_property_name(name)) {
            const std::optional<std::string> text = text_argument(name, "state");
            if (!text) return nullptr;
            const std::string message = "NormalizeOptions state names an unknown property " + echoed_form(*text);
            PyErr_SetString(PyExc_ValueError, message.c_str());
            return nullptr;
        }
        if (PyObject_SetAttr(scratch.get(), name, value) < 0) return nullptr;
    }
    NormalizeOptionsObject* object = as_options(self);
    if (object->borrows != 0) {
        PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
        return nullptr;
    }
    std::swap(object->record, as_options(scratch.get())->record);
    Py_RETURN_NONE;
}

PyObject* shielded_setstate(PyObject* self, PyObject* state) noexcept {
    return shielded([&] { return options_setstate(self, state); }, static_cast<PyObject*>(nullptr));
}

PyMethodDef kMethods[] = {
    {"from_preset", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(shielded_function<options_from_preset>)),
     METH_FASTCALL | METH_KEYWORDS | METH_STATIC, docstrings::kFromPreset},
    {"copy", shielded_copy, METH_NOARGS, docstrings::kCopy},
    {"__reduce__", shielded_reduce, METH_NOARGS, docstrings::kReduce},
    {"__setstate__", shielded_setstate, METH_O, docstrings::kSetState},
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot kSlots[] = {
    {Py_tp_doc, const_cast<char*>(docstrings::kNormalizeOptions)},
    {Py_tp_new, reinterpret_cast<void*>(shielded_new)},
    {Py_tp_init, reinterpret_cast<void*>(shielded_init)},
    {Py_tp_dealloc, reinterpret_cast<void*>(options_dealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(shielded_unary<options_repr>)},
    {Py_tp_getset, kProperties},
    {Py_tp_methods, kMethods},
    {0, nullptr},
};

// No Py_TPFLAGS_BASETYPE: the class cannot be subclassed; immutable: its attributes cannot be
// replaced. No dictionary or weak references.
PyType_Spec kSpec = {
    "morvane.NormalizeOptions",
    static_cast<int>(sizeof(NormalizeOptionsObject)),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE,
    kSlots,
};

}  // namespace

PyObject* normalize_options_type() {
    if (g_type == nullptr) g_type = PyType_FromSpec(&kSpec);
    Py_XINCREF(g_type);
    return g_type;
}

std::optional<kelpir::CoreOptions> core_options_from_argument(PyObject* object, const char* parameter) {
    if (g_type == nullptr || !PyObject_TypeCheck(object, reinterpret_cast<PyTypeObject*>(g_type))) {
        raise_not_instance(object, "NormalizeOptions", parameter);
        return std::nullopt;
    }
    if (as_options(object)->borrows < 0) {
        raise_panic("Already mutably borrowed");
        return std::nullopt;
    }
    kelpir::OptionResult<kelpir::CoreOptions> options;
    {
        const ReadBorrow borrow(object);
        options = kelpir::to_core_options(borrow.record());
    }
    if (const OptionError* error = std::get_if<OptionError>(&options)) {
        raise_invalid_choice(error->option, error->value, error->choices);
        return std::nullopt;
    }
    return std::get<kelpir::CoreOptions>(std::move(options));
}

}  // namespace morvane_py
