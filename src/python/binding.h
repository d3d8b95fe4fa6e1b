#pragma once
// The module's binding layer: argument binding with the interpreter's own message shapes,
// conversions of arguments and results, and the call into the core with the interpreter lock
// released. Nothing here knows what the core does.

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "python/py_ref.h"

namespace morvane_py {

// The calling convention of every module function.
using FastFunction = PyObject* (*)(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                                   PyObject* kwnames);

// What argument binding needs to know of a function or method.
struct Signature {
    const char* display;             // "tokenize()", "NormalizeOptions.__new__()"
    const char* const* parameters;   // names in order
    std::size_t count;               // number of parameters
    std::size_t required;            // the leading `required` parameters have no default
};

// Binds positional and keyword arguments to the parameters; an omitted optional parameter
// becomes null. Raises TypeError (and returns false) for a missing, surplus, repeated or
// unknown argument, before any conversion.
bool bind_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs,
                    PyObject* kwnames, PyObject** bound);

// Conversions of bound arguments. On failure the exception is set, the note
// "while processing '<parameter>'" is attached, and the result is empty.
std::optional<std::string> text_argument(PyObject* object, const char* parameter);
std::optional<std::uint64_t> number_argument(PyObject* object, const char* parameter);

// The one argument of a one-parameter function, bound and converted as text.
std::optional<std::string> sole_text_argument(const Signature& signature, PyObject* const* args,
                                              Py_ssize_t nargs, PyObject* kwnames);

// Attaches "while processing '<parameter>'" to the exception being raised, where the
// interpreter has notes.
void add_parameter_note(const char* parameter);

// The name of an object's type, as messages show it.
std::string type_name(PyObject* object);

// The quoted form of a text used in ValueError messages and representations: double quotes,
// backslash escapes for NUL, tab, line feed, carriage return, backslash and double quote, and
// \u{hex} for combining marks, control, format, private-use, unassigned and separator
// characters other than the plain space.
std::string quoted_form(std::string_view text);

// "invalid {what} {quoted value}; expected one of: {choices}" as a ValueError.
void raise_invalid_choice(std::string_view what, std::string_view value, std::string_view choices);

// A new str from UTF-8 produced by the core.
PyObject* to_python_str(std::string_view text);

// The exception through which an internal failure of the native code reaches Python: it derives
// from BaseException, not Exception, so that ordinary handlers do not swallow it.
PyObject* panic_exception_type();
void raise_panic(const std::string& message);

// Runs a core call with the interpreter lock released. An internal failure comes back as the
// panic exception (or MemoryError) with the lock held again, and the result is empty.
template <class Core>
auto call_core(Core&& core) -> std::optional<decltype(core())> {
    std::optional<decltype(core())> result;
    std::string failure;
    bool out_of_memory = false;
    Py_BEGIN_ALLOW_THREADS
    try {
        result.emplace(core());
    } catch (const std::bad_alloc&) {
        out_of_memory = true;
    } catch (const std::exception& error) {
        failure = error.what();
        if (failure.empty()) failure = "internal failure";
    } catch (...) {
        failure = "internal failure";
    }
    Py_END_ALLOW_THREADS
    if (out_of_memory) {
        PyErr_NoMemory();
    } else if (!result) {
        raise_panic(failure);
    }
    return result;
}

// The common tail of a text-returning function.
inline PyObject* str_result(const std::optional<std::string>& text) {
    return text ? to_python_str(*text) : nullptr;
}

}  // namespace morvane_py
