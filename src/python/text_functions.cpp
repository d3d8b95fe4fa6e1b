// The three text functions: the abbreviation table, acronym spelling and transliteration, each
// one pass of the core run alone, with no options and nothing masked.

#include <optional>
#include <string>

#include "kelpir/passes/words.h"
#include "python/functions.h"

namespace morvane_py {

PyObject* normalize_abbreviations(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"normalize_abbreviations()", kParameters, 1, 1};
    const std::optional<std::string> text = sole_text_argument(kSignature, args, nargs, kwnames);
    if (!text) return nullptr;
    return str_result(call_core([&] { return kelpir::expand_table_abbreviations(*text); }));
}

PyObject* expand_abbreviations(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"expand_abbreviations()", kParameters, 1, 1};
    const std::optional<std::string> text = sole_text_argument(kSignature, args, nargs, kwnames);
    if (!text) return nullptr;
    return str_result(call_core([&] { return kelpir::spell_acronyms(*text); }));
}

PyObject* transliterate_to_cyrillic(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"transliterate_to_cyrillic()", kParameters, 1, 1};
    const std::optional<std::string> text = sole_text_argument(kSignature, args, nargs, kwnames);
    if (!text) return nullptr;
    return str_result(call_core([&] { return kelpir::transliterate_latin_text(*text); }));
}

}  // namespace morvane_py
