#include "python/binding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "kelpir/text.h"

namespace morvane_py {

namespace {

std::string quoted_names(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += names.size() == 2 ? " and " : (i + 1 == names.size() ? ", and " : ", ");
        out += "'" + names[i] + "'";
    }
    return out;
}

void raise_type_error(const std::string& message) { PyErr_SetString(PyExc_TypeError, message.c_str()); }

// The UTF-8 form of a large str, encoded a slice at a time into temporary bytes objects, so that
// whatever takes the slices over one by one holds the text once and a slice, never twice (a
// bytes object of the whole text and its copy). A text that cannot be encoded (a lone surrogate)
// is encoded whole again, so that the error raised gives the caller's positions.
std::optional<std::vector<PyRef>> utf8_slices(PyObject* object, Py_ssize_t length) {
    constexpr Py_ssize_t kSliceLength = 1 << 20;
    std::vector<PyRef> slices;
    for (Py_ssize_t start = 0; start < length; start += kSliceLength) {
        const PyRef slice = PyRef::steal(PyUnicode_Substring(object, start, std::min(length, start + kSliceLength)));
        PyRef bytes = slice ? PyRef::steal(PyUnicode_AsUTF8String(slice.get())) : PyRef();
        if (!bytes) {
            PyErr_Clear();
            PyRef whole = PyRef::steal(PyUnicode_AsUTF8String(object));
            if (!whole) return std::nullopt;
            slices.clear();
            slices.push_back(std::move(whole));
            return slices;
        }
        slices.push_back(std::move(bytes));
    }
    return slices;
}

// Hands each slice's bytes to `append` in order and lets the slice go; false with the exception
// set where a slice cannot be read.
template <class Append>
bool drain_slices(std::vector<PyRef>& slices, Append&& append) {
    for (PyRef& bytes : slices) {
        char* data = nullptr;
        Py_ssize_t size = 0;
        if (PyBytes_AsStringAndSize(bytes.get(), &data, &size) < 0) return false;
        append(data, static_cast<std::size_t>(size));
        bytes = PyRef();
    }
    return true;
}

std::size_t total_size(const std::vector<PyRef>& slices) {
    std::size_t total = 0;
    for (const PyRef& bytes : slices) total += static_cast<std::size_t>(PyBytes_Size(bytes.get()));
    return total;
}

std::optional<std::string> utf8_in_slices(PyObject* object, Py_ssize_t length) {
    std::optional<std::vector<PyRef>> slices = utf8_slices(object, length);
    if (!slices) return std::nullopt;
    std::string out;
    out.reserve(total_size(*slices));
    if (!drain_slices(*slices, [&](const char* data, std::size_t size) { out.append(data, size); })) {
        return std::nullopt;
    }
    return out;
}

// The same as one bytes object, written in place as the slices are let go.
PyRef utf8_bytes_in_slices(PyObject* object, Py_ssize_t length) {
    std::optional<std::vector<PyRef>> slices = utf8_slices(object, length);
    if (!slices) return PyRef();
    if (slices->size() == 1) return std::move(slices->front());
    PyRef out = PyRef::steal(PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(total_size(*slices))));
    if (!out) return PyRef();
    char* at = PyBytes_AsString(out.get());
    if (at == nullptr || !drain_slices(*slices, [&](const char* data, std::size_t size) {
            std::memcpy(at, data, size);
            at += size;
        })) {
        return PyRef();
    }
    return out;
}

// The UTF-8 form of a str. A large text is encoded slice by slice rather than into the str's own
// UTF-8 cache, which would stay with the caller's string after the call and hold the text a
// second time.
std::optional<std::string> utf8_of(PyObject* object) {
    const Py_ssize_t length = PyUnicode_GetLength(object);
    if (length < 0) return std::nullopt;
    if (length > kUtf8CachedUpTo) return utf8_in_slices(object, length);
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(object, &size);
    if (data == nullptr) return std::nullopt;
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

bool bind_any_arguments(const Signature& signature, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames, PyObject** bound) {
    const std::size_t given = static_cast<std::size_t>(nargs);
    for (std::size_t i = 0; i < signature.count; ++i) bound[i] = nullptr;
    if (given > signature.count) {
        std::string message = std::string(signature.display) + " takes ";
        if (signature.required == signature.count) {
            message += std::to_string(signature.count);
        } else {
            message += "from " + std::to_string(signature.required) + " to " + std::to_string(signature.count);
        }
        message += signature.count == 1 && signature.required == 1 ? " positional argument" : " positional arguments";
        message += " but " + std::to_string(given) + (given == 1 ? " was" : " were") + " given";
        raise_type_error(message);
        return false;
    }
    for (std::size_t i = 0; i < given; ++i) bound[i] = args[i];

    const Py_ssize_t keywords = kwnames == nullptr ? 0 : PyTuple_Size(kwnames);
    for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject* name = PyTuple_GetItem(kwnames, k);
        std::optional<std::string> key = utf8_of(name);
        if (!key) {
            // A name that UTF-8 cannot hold (a lone surrogate) is no parameter's: it is shown
            // with the characters it cannot hold escaped.
            PyErr_Clear();
            PyRef escaped = PyRef::steal(PyUnicode_AsEncodedString(name, "utf-8", "backslashreplace"));
            char* data = nullptr;
            Py_ssize_t size = 0;
            if (!escaped || PyBytes_AsStringAndSize(escaped.get(), &data, &size) < 0) return false;
            raise_type_error(std::string(signature.display) + " got an unexpected keyword argument " +
                             echoed_name(std::string_view(data, static_cast<std::size_t>(size))));
            return false;
        }
        std::size_t index = signature.count;
        for (std::size_t i = 0; i < signature.count; ++i) {
            if (*key == signature.parameters[i]) index = i;
        }
        if (index == signature.count) {
            raise_type_error(std::string(signature.display) + " got an unexpected keyword argument " + echoed_name(*key));
            return false;
        }
        if (bound[index] != nullptr) {
            raise_type_error(std::string(signature.display) + " got multiple values for argument " + echoed_name(*key));
            return false;
        }
        bound[index] = args[nargs + k];
    }

    std::vector<std::string> missing;
    for (std::size_t i = 0; i < signature.required; ++i) {
        if (bound[i] == nullptr) missing.emplace_back(signature.parameters[i]);
    }
    if (!missing.empty()) {
        raise_type_error(std::string(signature.display) + " missing " + std::to_string(missing.size()) +
                         " required positional " + (missing.size() == 1 ? "argument" : "arguments") +
                         ": " + quoted_names(missing));
        return false;
    }
    return true;
}

void add_parameter_note(const char* parameter) {
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (value != nullptr && PyObject_HasAttrString(value, "add_note")) {
        const std::string note = std::string("while processing '") + parameter + "'";
        PyRef result = PyRef::steal(PyObject_CallMethod(value, "add_note", "s", note.c_str()));
        if (!result) PyErr_Clear();
    }
    PyErr_Restore(type, value, traceback);
}

std::string type_name(PyObject* object) {
    PyRef name = PyRef::steal(PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(object)), "__name__"));
    std::optional<std::string> text = name ? utf8_of(name.get()) : std::nullopt;
    if (!text) {
        PyErr_Clear();
        return "object";
    }
    return *text;
}

std::string not_an_instance(PyObject* object, std::string_view expected) {
    if (object == Py_None) return "'None' is not an instance of '" + std::string(expected) + "'";
    return "'" + type_name(object) + "' object is not an instance of '" + std::string(expected) + "'";
}

namespace {

// Raises the TypeError of an argument that is no str.
bool is_str_argument(PyObject* object, const char* parameter) {
    if (PyUnicode_Check(object)) return true;
    raise_type_error(not_an_instance(object, "str"));
    add_parameter_note(parameter);
    return false;
}

}  // namespace

std::optional<std::string> text_argument(PyObject* object, const char* parameter) {
    if (!is_str_argument(object, parameter)) return std::nullopt;
    std::optional<std::string> text = utf8_of(object);
    if (!text) add_parameter_note(parameter);
    return text;
}

std::optional<std::string_view> text_argument_view(PyObject* object, const char* parameter,
                                                   std::string& storage) {
    if (PyUnicode_Check(object)) {
        const Py_ssize_t length = PyUnicode_GetLength(object);
        if (length >= 0 && length <= kUtf8CachedUpTo) {
            Py_ssize_t size = 0;
            const char* data = PyUnicode_AsUTF8AndSize(object, &size);
            if (data == nullptr) {
                add_parameter_note(parameter);
                return std::nullopt;
            }
            return std::string_view(data, static_cast<std::size_t>(size));
        }
    }
    std::optional<std::string> text = text_argument(object, parameter);
    if (!text) return std::nullopt;
    storage = std::move(*text);
    return std::string_view(storage);
}

std::optional<OwnedUtf8> text_argument_owned(PyObject* object, const char* parameter) {
    if (!is_str_argument(object, parameter)) return std::nullopt;
    const Py_ssize_t length = PyUnicode_GetLength(object);
    if (length < 0) return std::nullopt;
    // A subclass's instance may refer back to what holds it: only a plain str is kept.
    PyRef owner = PyUnicode_CheckExact(object) && length <= kUtf8CachedUpTo
                      ? PyRef::borrow(object)
                      : utf8_bytes_in_slices(object, length);
    if (owner && (!PyUnicode_Check(owner.get()) || PyUnicode_AsUTF8AndSize(owner.get(), nullptr) != nullptr)) {
        return OwnedUtf8{owner, owned_utf8(owner.get())};
    }
    add_parameter_note(parameter);
    return std::nullopt;
}

std::string_view owned_utf8(PyObject* owner) {
    char* data = nullptr;
    Py_ssize_t size = 0;
    if (PyBytes_Check(owner)) {
        PyBytes_AsStringAndSize(owner, &data, &size);
        return {data, static_cast<std::size_t>(size)};
    }
    const char* utf8 = PyUnicode_AsUTF8AndSize(owner, &size);  // kept by the str: cannot fail again
    return {utf8, static_cast<std::size_t>(size)};
}

std::optional<std::string> sole_text_argument(const Signature& signature, PyObject* const* args,
                                              Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return std::nullopt;
    return text_argument(bound[0], signature.parameters[0]);
}

std::optional<std::uint64_t> number_argument(PyObject* object, const char* parameter) {
    if (PyLong_Check(object)) {
        // Most numbers fit a signed 64-bit value, read without the unsigned conversion's detour
        // through a byte array; a negative or larger one takes the path below for its message.
        int overflow = 0;
        const long long value = PyLong_AsLongLongAndOverflow(object, &overflow);
        if (overflow == 0 && value >= 0) return static_cast<std::uint64_t>(value);
        if (value == -1 && PyErr_Occurred()) PyErr_Clear();
    }
    PyRef integer = PyLong_Check(object) ? PyRef::borrow(object) : PyRef::steal(PyNumber_Index(object));
    if (!integer) {
        add_parameter_note(parameter);
        return std::nullopt;
    }
    const unsigned long long value = PyLong_AsUnsignedLongLong(integer.get());
    if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
        if (PyErr_ExceptionMatches(PyExc_OverflowError)) {
            PyErr_Clear();
            PyErr_SetString(PyExc_OverflowError,
                            (std::string(parameter) + " must be from 0 to 18446744073709551615").c_str());
        }
        add_parameter_note(parameter);
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(value);
}

std::string quoted_form(std::string_view text) {
    // General categories come from the interpreter's own Unicode database. The interpreter lock
    // guards the pointer: a function-local static would block a second thread, lock in hand,
    // while the first waits for the lock in the middle of the import.
    static PyObject* category = nullptr;  // kept for the life of the process
    if (category == nullptr) {
        PyRef unicodedata = PyRef::steal(PyImport_ImportModule("unicodedata"));
        PyObject* function = unicodedata ? PyObject_GetAttrString(unicodedata.get(), "category") : nullptr;
        if (function == nullptr) PyErr_Clear();
        if (category == nullptr) {
            category = function;
        } else {
            Py_XDECREF(function);  // another thread got there during the import
        }
    }
    const auto escaped = [](char32_t code) {
        // Other_Grapheme_Extend: spacing marks and others that extend a grapheme.
        if (code == 0x09BE || code == 0x09D7 || code == 0x0B3E || code == 0x0B57 || code == 0x0BBE ||
            code == 0x0BD7 || code == 0x0CC2 || code == 0x0CD5 || code == 0x0CD6 || code == 0x0D3E ||
            code == 0x0D57 || code == 0x0DCF || code == 0x0DDF || code == 0x1B35 || code == 0x200C ||
            code == 0x302E || code == 0x302F || code == 0xFF9E || code == 0xFF9F || code == 0x1133E ||
            code == 0x11357 || code == 0x114B0 || code == 0x114BD || code == 0x115AF || code == 0x11930 ||
            code == 0x1D165 || (code >= 0x1D16E && code <= 0x1D172) || (code >= 0xE0020 && code <= 0xE007F)) {
            return true;
        }
        if (category == nullptr) return code < 0x20 || (code >= 0x7F && code < 0xA0);
        std::string character;
        kelpir::append_utf8(character, code);
        // A str argument made directly: a "s#" format needs PY_SSIZE_T_CLEAN before 3.13 and
        // otherwise fails, which would leave every combining mark unescaped.
        PyRef argument = PyRef::steal(to_python_str(character));
        PyRef name = argument ? PyRef::steal(PyObject_CallFunctionObjArgs(category, argument.get(), nullptr))
                              : PyRef();
        std::optional<std::string> value = name ? utf8_of(name.get()) : std::nullopt;
        if (!value) {
            PyErr_Clear();
            return false;
        }
        return *value == "Mn" || *value == "Me" || *value == "Cc" || *value == "Cf" || *value == "Cs" ||
               *value == "Co" || *value == "Cn" || *value == "Zl" || *value == "Zp" || *value == "Zs";
    };

    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const kelpir::DecodedChar d = kelpir::decode_utf8_at(text, i);
        switch (d.code) {
            case U'\0': out += "\\0"; break;
            case U'\t': out += "\\t"; break;
            case U'\n': out += "\\n"; break;
            case U'\r': out += "\\r"; break;
            case U'\\': out += "\\\\"; break;
            case U'"': out += "\\\""; break;
            default:
                if (d.code != U' ' && (d.code < 0x20 || d.code >= 0x7F) && escaped(d.code)) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    std::string hex;
                    for (char32_t rest = d.code; rest != 0; rest >>= 4) hex.insert(hex.begin(), kHex[rest & 0xF]);
                    out += "\\u{" + hex + "}";
                } else {
                    out.append(text.substr(i, d.length));
                }
        }
        i += d.length;
    }
    out += '"';
    return out;
}

namespace {

// `value` in the form `quote` gives it, cut after kEchoedCharacters characters as echoed_form says.
template <class Quote>
std::string echoed_with(std::string_view value, Quote&& quote) {
    std::size_t cut = 0;
    std::size_t shown = 0;
    while (cut < value.size() && shown < kEchoedCharacters) {
        cut += kelpir::decode_utf8_at(value, cut).length;
        ++shown;
    }
    if (cut == value.size()) return quote(value);
    std::size_t characters = shown;
    for (std::size_t i = cut; i < value.size(); i += kelpir::decode_utf8_at(value, i).length) ++characters;
    return quote(value.substr(0, cut)) + "\u2026 (" + std::to_string(characters) + " characters)";
}

}  // namespace

std::string echoed_form(std::string_view value) { return echoed_with(value, quoted_form); }

std::string echoed_name(std::string_view name) {
    return echoed_with(name, [](std::string_view shown) { return "'" + std::string(shown) + "'"; });
}

void raise_invalid_choice(std::string_view what, std::string_view value, std::string_view choices) {
    const std::string message = "invalid " + std::string(what) + " " + echoed_form(value) +
                                "; expected one of: " + std::string(choices);
    PyErr_SetString(PyExc_ValueError, message.c_str());
}

PyObject* module_attribute(const char* name) {
    const PyRef module = PyRef::steal(PyImport_ImportModule("morvane"));
    return module ? PyObject_GetAttrString(module.get(), name) : nullptr;
}

Py_hash_t combined_hash(std::initializer_list<std::size_t> hashes) {
    std::size_t hash = 0;
    for (const std::size_t part : hashes) hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    const auto result = static_cast<Py_hash_t>(hash);
    return result == -1 ? -2 : result;
}

PyObject* to_python_str(std::string_view text) {
    return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

PyObject* panic_exception_type() {
    // Created once, with the interpreter lock held, and kept for the life of the process.
    static PyObject* type = PyErr_NewExceptionWithDoc(
        "morvane.PanicException",
        "An internal failure of the native code: a broken invariant, never an input error.",
        PyExc_BaseException, nullptr);
    return type;
}

void raise_panic(const std::string& message) {
    PyObject* type = panic_exception_type();
    if (type == nullptr) return;  // the creation failure is already set
    PyErr_SetString(type, message.c_str());
}

void raise_for_native_exception(std::exception_ptr failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::length_error&) {
        PyErr_SetString(PyExc_ValueError, "value too large to be held");
    } catch (const std::exception& error) {
        raise_panic(*error.what() != '\0' ? error.what() : "internal failure");
    } catch (...) {
        raise_panic("internal failure");
    }
}

}  // namespace morvane_py
