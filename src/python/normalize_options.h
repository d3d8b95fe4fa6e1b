#pragma once
// The class `NormalizeOptions`: a mutable record of option strings, flags and vocabularies that
// callers hand to `normalize_with` and `flag_uncertain_with`. Values are checked only when an
// object is converted for a call.

#include <Python.h>

#include <optional>

#include "kelpir/core_options.h"

namespace morvane_py {

// The class's type object (a new reference), created on first use and kept for the process.
PyObject* normalize_options_type();

// The `options` argument of a call turned into the call's own `CoreOptions`. Raises TypeError for
// another type (with the note naming `parameter`) and ValueError for the first option value
// outside its list; the object is left unchanged either way.
std::optional<kelpir::CoreOptions> core_options_from_argument(PyObject* object, const char* parameter);

}  // namespace morvane_py
