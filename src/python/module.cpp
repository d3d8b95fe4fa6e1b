// The module `morvane`: multi-phase initialisation with one execution step that adds the
// classes, the functions in the order of the table below, and the two constants, each also
// listed in `__all__` in that order.

#include <Python.h>

#include "kelpir/numbers.h"
#include "python/docstrings.h"
#include "python/functions.h"
#include "python/normalize_options.h"
#include "python/py_ref.h"

namespace morvane_py {
namespace {

constexpr int kFunctionFlags = METH_FASTCALL | METH_KEYWORDS;

// Every function is registered through its shielded form: no C++ exception reaches the interpreter.
template <FastFunction F>
PyCFunction as_cfunction() {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(shielded_function<F>));
}

// The function table, in registration order. Each docstring (docstrings.h) opens with the text
// signature, "--" and an empty line, so the interpreter shows both the signature and the text.
PyMethodDef kFunctions[] = {
    {"normalize", as_cfunction<normalize>(), kFunctionFlags, docstrings::kNormalize},
    {"normalize_preset", as_cfunction<normalize_preset>(), kFunctionFlags, docstrings::kNormalizePreset},
    {"normalize_with", as_cfunction<normalize_with>(), kFunctionFlags, docstrings::kNormalizeWith},
    {"split_sentences", as_cfunction<split_sentences>(), kFunctionFlags, docstrings::kSplitSentences},
    {"tokenize", as_cfunction<tokenize>(), kFunctionFlags, docstrings::kTokenize},
    {"flag_uncertain", as_cfunction<flag_uncertain>(), kFunctionFlags, docstrings::kFlagUncertain},
    {"flag_uncertain_with", as_cfunction<flag_uncertain_with>(), kFunctionFlags,
     docstrings::kFlagUncertainWith},
    {"number_to_words", as_cfunction<number_to_words>(), kFunctionFlags, docstrings::kNumberToWords},
    {"number_to_words_digit_by_digit", as_cfunction<number_to_words_digit_by_digit>(), kFunctionFlags,
     docstrings::kNumberToWordsDigitByDigit},
    {"number_to_ordinal_words", as_cfunction<number_to_ordinal_words>(), kFunctionFlags,
     docstrings::kNumberToOrdinalWords},
    {"number_to_words_case", as_cfunction<number_to_words_case>(), kFunctionFlags,
     docstrings::kNumberToWordsCase},
    {"normalize_abbreviations", as_cfunction<normalize_abbreviations>(), kFunctionFlags,
     docstrings::kNormalizeAbbreviations},
    {"expand_abbreviations", as_cfunction<expand_abbreviations>(), kFunctionFlags,
     docstrings::kExpandAbbreviations},
    {"transliterate_to_cyrillic", as_cfunction<transliterate_to_cyrillic>(), kFunctionFlags,
     docstrings::kTransliterateToCyrillic},
    {"parse_vocabulary", as_cfunction<parse_vocabulary>(), kFunctionFlags, docstrings::kParseVocabulary},
    {"load_vocabulary_tsv", as_cfunction<load_vocabulary_tsv>(), kFunctionFlags,
     docstrings::kLoadVocabularyTsv},
    {"parse_asr_vocabulary", as_cfunction<parse_asr_vocabulary>(), kFunctionFlags,
     docstrings::kParseAsrVocabulary},
    {"load_asr_vocabulary_tsv", as_cfunction<load_asr_vocabulary_tsv>(), kFunctionFlags,
     docstrings::kLoadAsrVocabularyTsv},
    {nullptr, nullptr, 0, nullptr},
};

// The functions through which pickle rebuilds a span, which has no constructor. They are found
// by name in the module but are not public names, so they stay out of `__all__`.
PyMethodDef kRestorers[] = {
    {"_restore_span", as_cfunction<restore_span>(), kFunctionFlags, docstrings::kRestoreSpan},
    {"_restore_uncertain_span", as_cfunction<restore_uncertain_span>(), kFunctionFlags,
     docstrings::kRestoreUncertainSpan},
    {nullptr, nullptr, 0, nullptr},
};

// The classes, in registration order: each entry returns its type object (a new reference).
using TypeGetter = PyObject* (*)();
constexpr TypeGetter kClasses[] = {normalize_options_type, span_class, uncertain_span_class};

constexpr const char* kVersion = "0.6.0";

// Appends the name to `__all__` (creating the list on first use), then sets the attribute.
bool add_to_module(PyObject* module, const char* name, PyRef value) {
    if (!value) return false;
    PyRef all = PyRef::steal(PyObject_GetAttrString(module, "__all__"));
    if (!all) {
        PyErr_Clear();
        all = PyRef::steal(PyList_New(0));
        if (!all || PyObject_SetAttrString(module, "__all__", all.get()) < 0) return false;
    }
    PyRef key = PyRef::steal(PyUnicode_FromString(name));
    if (!key || PyList_Append(all.get(), key.get()) < 0) return false;
    return PyObject_SetAttrString(module, name, value.get()) == 0;
}

int exec_module(PyObject* module) {
    if (!PyModule_Check(module)) {
        PyErr_SetString(PyExc_TypeError, "morvane can only be executed as a module");
        return -1;
    }
    for (TypeGetter get_type : kClasses) {
        if (get_type == nullptr) continue;
        PyRef type = PyRef::steal(get_type());
        if (!type) return -1;
        PyRef name = PyRef::steal(PyObject_GetAttrString(type.get(), "__name__"));
        const char* text = name ? PyUnicode_AsUTF8AndSize(name.get(), nullptr) : nullptr;
        if (text == nullptr || !add_to_module(module, text, type)) return -1;
    }
    PyRef module_name = PyRef::steal(PyUnicode_FromString("morvane"));
    if (!module_name) return -1;
    for (PyMethodDef& function : kFunctions) {
        if (function.ml_name == nullptr) break;
        if (!add_to_module(module, function.ml_name,
                           PyRef::steal(PyCFunction_NewEx(&function, module, module_name.get())))) {
            return -1;
        }
    }
    if (PyModule_AddFunctions(module, kRestorers) < 0) return -1;
    if (!add_to_module(module, "MAX_SPELLED_NUMBER", PyRef::steal(PyLong_FromUnsignedLongLong(kelpir::MAX_SPELLED_NUMBER))) ||
        !add_to_module(module, "__version__", PyRef::steal(PyUnicode_FromString(kVersion)))) {
        return -1;
    }
    return 0;
}

PyModuleDef_Slot kSlots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(exec_module)},
    {0, nullptr},
};

PyModuleDef kModule = {
    PyModuleDef_HEAD_INIT,
    "morvane",
    docstrings::kModule,
    0,
    nullptr,
    kSlots,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace
}  // namespace morvane_py

PyMODINIT_FUNC PyInit_morvane(void) { return PyModuleDef_Init(&morvane_py::kModule); }
