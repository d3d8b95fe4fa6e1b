// The four vocabulary functions. Unlike the others they keep the interpreter lock, file
// reading included: parsing is cheap and the results become Python objects at once.
#include <new>
#include <variant>

#include "kelpir/vocabulary.h"
#include "python/functions.h"

namespace morvane_py {

namespace {

const char* const kSourceParameter[] = {"source"};
const char* const kPathParameter[] = {"path"};

// A parse error names its line; a file with no header at all has no line to name.
void raise_vocabulary_error(const kelpir::VocabularyError& error) {
    if (error.kind == kelpir::VocabularyError::Kind::read) {
        // One argument only, so errno stays None: the text already carries the system's number.
        PyRef message = PyRef::steal(to_python_str(error.message));
        if (message) PyErr_SetObject(PyExc_OSError, message.get());
        return;
    }
    const std::string message = error.line > 0
                                    ? "vocabulary line " + std::to_string(error.line) + ": " + error.message
                                    : "vocabulary file " + error.message;
    PyErr_SetString(PyExc_ValueError, message.c_str());
}

PyObject* to_python(const kelpir::Vocabulary& vocabulary) {
    PyRef dict = PyRef::steal(PyDict_New());
    if (!dict) return nullptr;
    for (const auto& [latin, cyrillic] : vocabulary) {
        PyRef key = PyRef::steal(to_python_str(latin));
        PyRef value = PyRef::steal(to_python_str(cyrillic));
        if (!key || !value || PyDict_SetItem(dict.get(), key.get(), value.get()) < 0) return nullptr;
    }
    return dict.release();
}

PyObject* to_python(const kelpir::AsrVocabulary& words) {
    PyRef list = PyRef::steal(PyList_New(static_cast<Py_ssize_t>(words.size())));
    if (!list) return nullptr;
    for (std::size_t i = 0; i < words.size(); ++i) {
        PyObject* word = to_python_str(words[i]);
        if (word == nullptr) return nullptr;
        PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), word);  // steals `word`
    }
    return list.release();
}

template <class Result>
PyObject* vocabulary_result(const Result& result) {
    if (const auto* error = std::get_if<kelpir::VocabularyError>(&result)) {
        raise_vocabulary_error(*error);
        return nullptr;
    }
    return to_python(std::get<0>(result));
}

// Runs a parser (and the file reading before it) with the lock held; an internal failure
// becomes the panic exception as in every other function.
template <class Core>
PyObject* run_with_lock(Core&& core) {
    try {
        return core();
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    } catch (const std::exception& error) {
        raise_panic(error.what());
    } catch (...) {
        raise_panic("internal failure");
    }
    return nullptr;
}

template <class Parser>
PyObject* parse_source(const Signature& signature, Parser parser, PyObject* const* args,
                       Py_ssize_t nargs, PyObject* kwnames) {
    std::optional<std::string> source = sole_text_argument(signature, args, nargs, kwnames);
    if (!source) return nullptr;
    return run_with_lock([&] { return vocabulary_result(parser(*source)); });
}

template <class Parser>
PyObject* load_file(const Signature& signature, Parser parser, PyObject* const* args,
                    Py_ssize_t nargs, PyObject* kwnames) {
    std::optional<std::string> path = sole_text_argument(signature, args, nargs, kwnames);
    if (!path) return nullptr;
    return run_with_lock([&]() -> PyObject* {
        auto text = kelpir::read_vocabulary_file(*path);
        if (const auto* error = std::get_if<kelpir::VocabularyError>(&text)) {
            raise_vocabulary_error(*error);
            return nullptr;
        }
        return vocabulary_result(parser(std::get<std::string>(text)));
    });
}

}  // namespace

PyObject* parse_vocabulary(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature signature{"parse_vocabulary()", kSourceParameter, 1, 1};
    return parse_source(signature, kelpir::parse_latin_vocabulary, args, nargs, kwnames);
}

PyObject* load_vocabulary_tsv(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature signature{"load_vocabulary_tsv()", kPathParameter, 1, 1};
    return load_file(signature, kelpir::parse_latin_vocabulary, args, nargs, kwnames);
}

PyObject* parse_asr_vocabulary(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature signature{"parse_asr_vocabulary()", kSourceParameter, 1, 1};
    return parse_source(signature, kelpir::parse_word_list, args, nargs, kwnames);
}

PyObject* load_asr_vocabulary_tsv(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames) {
    static const Signature signature{"load_asr_vocabulary_tsv()", kPathParameter, 1, 1};
    return load_file(signature, kelpir::parse_word_list, args, nargs, kwnames);
}

}  // namespace morvane_py
