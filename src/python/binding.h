#pragma once
// The module's binding layer: argument binding with the interpreter's own message shapes,
// conversions of arguments and results, and the call into the core with the interpreter lock
// released. Nothing here knows what the core does.

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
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
bool bind_any_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames, PyObject** bound);
// Positional arguments alone, as most calls pass them, are bound here without a loop over names.
inline bool bind_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames, PyObject** bound) {
    const auto given = static_cast<std::size_t>(nargs);
    if (kwnames != nullptr || given < signature.required || given > signature.count) {
        return bind_any_arguments(signature, args, nargs, kwnames, bound);
    }
    for (std::size_t i = 0; i < signature.count; ++i) bound[i] = i < given ? args[i] : nullptr;
    return true;
}

// The longest str (in characters) whose UTF-8 form the str itself may keep: a larger one is
// encoded into a temporary instead, so that the caller's string does not hold its text twice.
constexpr Py_ssize_t kUtf8CachedUpTo = 1 << 16;

// Conversions of bound arguments. On failure the exception is set, the note
// "while processing '<parameter>'" is attached, and the result is empty.
std::optional<std::string> text_argument(PyObject* object, const char* parameter);
std::optional<std::uint64_t> number_argument(PyObject* object, const char* parameter);

// A str argument as a view of its UTF-8 form, with no copy where the str keeps that form
// itself; a large text is encoded into `storage` instead (see text_argument), and the view is of
// `storage`. The view lives as long as the argument and `storage`.
std::optional<std::string_view> text_argument_view(PyObject* object, const char* parameter,
                                                   std::string& storage);

// A str argument's UTF-8 form held by a Python object that may outlive the call, so that results
// can point into it: the str itself where it keeps that form (a plain str of up to
// kUtf8CachedUpTo characters), otherwise a new bytes object encoded as text_argument encodes a
// large text. The view lives as long as the owner. On failure the exception is set, with the
// parameter's note.
struct OwnedUtf8 {
    PyRef owner;
    std::string_view text;
};
std::optional<OwnedUtf8> text_argument_owned(PyObject* object, const char* parameter);
// The UTF-8 form an owner of text_argument_owned holds (or a str whose UTF-8 form was made).
std::string_view owned_utf8(PyObject* owner);

// The one argument of a one-parameter function, bound and converted as text.
std::optional<std::string> sole_text_argument(const Signature& signature, PyObject* const* args,
                                              Py_ssize_t nargs, PyObject* kwnames);

// Attaches "while processing '<parameter>'" to the exception being raised, where the
// interpreter has notes.
void add_parameter_note(const char* parameter);

// The name of an object's type, as messages show it.
std::string type_name(PyObject* object);
// "'int' object is not an instance of 'str'" ("'None' is not an instance of 'str'" for None): the
// message of a value of the wrong type.
std::string not_an_instance(PyObject* object, std::string_view expected);

// The quoted form of a text used in ValueError messages and representations: double quotes,
// backslash escapes for NUL, tab, line feed, carriage return, backslash and double quote, and
// \u{hex} for combining marks, control, format, private-use, unassigned and separator
// characters other than the plain space.
std::string quoted_form(std::string_view text);

// A value echoed in an error message: its quoted form, or for a value longer than
// kEchoedCharacters characters the quoted form of its start, an ellipsis and its length in
// characters, so that a mistaken assignment of a whole file does not make a message as large.
constexpr std::size_t kEchoedCharacters = 80;
std::string echoed_form(std::string_view value);
// A keyword name echoed in an error message: in single quotes as written, cut the same way.
std::string echoed_name(std::string_view name);

// "invalid {what} {echoed value}; expected one of: {choices}" as a ValueError.
void raise_invalid_choice(std::string_view what, std::string_view value, std::string_view choices);

// An attribute of the module `morvane` (a new reference): the functions through which pickle
// rebuilds objects must be found where pickle looks for them.
PyObject* module_attribute(const char* name);

// One hash of several, for objects compared by value; never -1, the interpreter's error value.
Py_hash_t combined_hash(std::initializer_list<std::size_t> hashes);

// A new str from UTF-8 produced by the core.
PyObject* to_python_str(std::string_view text);

// The exception through which an internal failure of the native code reaches Python: it derives
// from BaseException, not Exception, so that ordinary handlers do not swallow it.
PyObject* panic_exception_type();
void raise_panic(const std::string& message);

// Raises the Python exception for a C++ exception that reached the boundary: MemoryError for an
// allocation failure, ValueError for a size the native code cannot hold, the panic exception for
// anything else.
void raise_for_native_exception(std::exception_ptr failure) noexcept;

// Runs `body` (which follows the interpreter's convention: an error result with the exception
// set) so that no C++ exception crosses into the interpreter; a thrown one becomes the matching
// Python exception and `failed` is returned.
template <class Body, class Result>
Result shielded(Body&& body, Result failed) noexcept {
    try {
        return body();
    } catch (...) {
        raise_for_native_exception(std::current_exception());
        return failed;
    }
}

// A module function wrapped so that it never lets a C++ exception escape.
template <FastFunction F>
PyObject* shielded_function(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                            PyObject* kwnames) noexcept {
    return shielded([&] { return F(module, args, nargs, kwnames); }, static_cast<PyObject*>(nullptr));
}

// Runs a core call with the interpreter lock released. An internal failure comes back as the
// Python exception of `raise_for_native_exception`, with the lock held again, and the result is
// empty.
template <class Core>
auto call_core(Core&& core) -> std::optional<decltype(core())> {
    std::optional<decltype(core())> result;
    std::exception_ptr failure;
    Py_BEGIN_ALLOW_THREADS
    try {
        result.emplace(core());
    } catch (...) {
        failure = std::current_exception();
    }
    Py_END_ALLOW_THREADS
    if (failure) raise_for_native_exception(failure);
    return result;
}

// The same with the interpreter lock held, for work shorter than releasing and retaking the lock
// (cutting a short text into sentences or tokens).
template <class Core>
auto call_core_holding_lock(Core&& core) -> std::optional<decltype(core())> {
    try {
        return std::optional<decltype(core())>(core());
    } catch (...) {
        raise_for_native_exception(std::current_exception());
        return std::nullopt;
    }
}

// Texts from this size on are worth releasing the lock for, in the fast calls.
constexpr std::size_t kReleaseLockFromBytes = 4096;

// The common tail of a text-returning function.
inline PyObject* str_result(const std::optional<std::string>& text) {
    return text ? to_python_str(*text) : nullptr;
}

}  // namespace morvane_py
