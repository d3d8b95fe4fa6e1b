// The four vocabulary functions. The two that parse a str keep the interpreter lock: parsing is
// cheap and the results become Python objects at once. The two that load a file read and parse it
// with the lock released, since a FIFO, a slow disk or a network file system may keep them
// waiting: other threads run meanwhile, and Ctrl-C stops the wait.
#include <algorithm>
#include <cerrno>
#include <new>
#include <variant>

#include "kelpir/text.h"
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

// A file the system cannot read: the OSError of its error number (FileNotFoundError,
// PermissionError, IsADirectoryError ...) with the system's text and the path, as open() gives;
// a name the system cannot take or a file too large for a vocabulary: an OSError that says so and
// names the path.
void raise_read_error(const kelpir::VocabularyError& error, PyObject* path) {
    if (error.system_error == 0) {
        PyRef shown_path = PyRef::steal(PyObject_Repr(path));
        if (!shown_path) return;
        PyRef message = PyRef::steal(PyUnicode_FromFormat("%s: %U", error.message.c_str(), shown_path.get()));
        if (message) PyErr_SetObject(PyExc_OSError, message.get());
    } else {
        errno = error.system_error;
        PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path);
    }
    add_parameter_note("path");
}

// A file that is not UTF-8: the decoder's UnicodeDecodeError, its byte offset counted in the
// whole file, its reason naming the line and the path.
void raise_decode_error(std::string_view content, PyObject* path) {
    PyRef decoded = PyRef::steal(
        PyUnicode_DecodeUTF8(content.data(), static_cast<Py_ssize_t>(content.size()), "strict"));
    if (decoded) {
        // The interpreter's decoder takes what the library's check refused: no offset to name.
        PyErr_SetString(PyExc_ValueError, "the file is not UTF-8");
        add_parameter_note("path");
        return;
    }
    if (!PyErr_ExceptionMatches(PyExc_UnicodeDecodeError)) return;
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    Py_ssize_t start = 0;
    PyRef reason = PyRef::steal(PyUnicodeDecodeError_GetReason(value));
    PyRef shown_path = PyRef::steal(PyObject_Repr(path));
    if (PyUnicodeDecodeError_GetStart(value, &start) == 0 && reason && shown_path) {
        const std::string_view before = content.substr(0, static_cast<std::size_t>(start));
        const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const std::optional<std::string> reason_text = text_argument(reason.get(), "path");
        const std::optional<std::string> path_text = text_argument(shown_path.get(), "path");
        if (reason_text && path_text) {
            const std::string full = *reason_text + " in line " + std::to_string(line) + " of " + *path_text;
            PyUnicodeDecodeError_SetReason(value, full.c_str());
        }
    }
    PyErr_Clear();
    PyErr_Restore(type, value, traceback);
    add_parameter_note("path");
}

// Runs the signal handlers of Python while a file read is held up by a signal: true to wait on,
// false when a handler raised (KeyboardInterrupt), whose exception then stays set. Called with the
// lock released; takes it for the while.
bool run_signal_handlers() {
    const PyGILState_STATE state = PyGILState_Ensure();
    const bool wait_on = PyErr_CheckSignals() == 0;
    PyGILState_Release(state);
    return wait_on;
}

template <class Parser>
PyObject* load_file(const Signature& signature, Parser parser, PyObject* const* args,
                    Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    std::optional<std::string> path = text_argument(bound[0], signature.parameters[0]);
    if (!path) return nullptr;
    struct Loaded {
        std::variant<std::string, kelpir::VocabularyError> content;
        bool utf8 = false;
        std::optional<decltype(parser(std::string_view{}))> parsed;
    };
    std::optional<Loaded> loaded = call_core([&] {
        Loaded file{kelpir::read_file_bytes(*path, run_signal_handlers)};
        if (const auto* text = std::get_if<std::string>(&file.content)) {
            file.utf8 = kelpir::is_valid_utf8(*text);
            if (file.utf8) file.parsed.emplace(parser(*text));
        }
        return file;
    });
    if (!loaded || PyErr_Occurred()) return nullptr;
    return run_with_lock([&]() -> PyObject* {
        if (const auto* error = std::get_if<kelpir::VocabularyError>(&loaded->content)) {
            raise_read_error(*error, bound[0]);
            return nullptr;
        }
        if (!loaded->utf8) {
            raise_decode_error(std::get<std::string>(loaded->content), bound[0]);
            return nullptr;
        }
        return vocabulary_result(*loaded->parsed);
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
