#pragma once
// The module's functions, one declaration per entry of the function table in module.cpp.
// Each group of functions lives in its own file beside this one.

#include "python/binding.h"

namespace morvane_py {

// normalize_functions.cpp
PyObject* normalize(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* normalize_preset(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* normalize_with(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);

// The class Span (span.cpp): its type object, a new reference; and the function through which
// pickle rebuilds a span from its start, stop and text.
PyObject* span_class();
PyObject* restore_span(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);

// segmentation.cpp
PyObject* split_sentences(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* tokenize(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);

// The class UncertainSpan (uncertain_span.cpp): its type object, a new reference; and the
// function through which pickle rebuilds one from its six fields.
PyObject* uncertain_span_class();
PyObject* restore_uncertain_span(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                 PyObject* kwnames);

// uncertainty_functions.cpp
PyObject* flag_uncertain(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* flag_uncertain_with(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);

// number_functions.cpp
PyObject* number_to_words(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* number_to_words_digit_by_digit(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                         PyObject* kwnames);
PyObject* number_to_ordinal_words(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames);
PyObject* number_to_words_case(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames);

// text_functions.cpp
PyObject* normalize_abbreviations(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames);
PyObject* expand_abbreviations(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* transliterate_to_cyrillic(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                    PyObject* kwnames);

// vocabulary_functions.cpp
PyObject* parse_vocabulary(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* load_vocabulary_tsv(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* parse_asr_vocabulary(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames);
PyObject* load_asr_vocabulary_tsv(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames);

}  // namespace morvane_py
