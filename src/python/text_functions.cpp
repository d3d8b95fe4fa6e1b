// The three text functions: the abbreviation table, acronym spelling and transliteration, each
// one pass of the core run alone, with no options and nothing masked. Like normalize, each runs
// with the interpreter lock released, and so do the conversions of its text (str_conversion.h).

#include <optional>
#include <string>

#include "kelpir/passes/words.h"
#include "python/functions.h"
#include "python/str_conversion.h"

namespace morvane_py {

namespace {

template <class Pass>
PyObject* run_text_pass(const Signature& signature, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                        Pass pass) {
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    TextArgument text;
    if (!text.take(bound[0], signature.parameters[0])) return nullptr;
    return str_result(call_core([&] {
        const std::string utf8 = text.utf8();
        return ReadyText(pass(utf8));
    }));
}

}  // namespace

PyObject* normalize_abbreviations(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"normalize_abbreviations()", kParameters, 1, 1};
    return run_text_pass(kSignature, args, nargs, kwnames,
                         [](const std::string& text) { return kelpir::expand_table_abbreviations(text); });
}

PyObject* expand_abbreviations(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"expand_abbreviations()", kParameters, 1, 1};
    return run_text_pass(kSignature, args, nargs, kwnames,
                         [](const std::string& text) { return kelpir::spell_acronyms(text); });
}

PyObject* transliterate_to_cyrillic(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"transliterate_to_cyrillic()", kParameters, 1, 1};
    return run_text_pass(kSignature, args, nargs, kwnames,
                         [](const std::string& text) { return kelpir::transliterate_latin_text(text); });
}

}  // namespace morvane_py
