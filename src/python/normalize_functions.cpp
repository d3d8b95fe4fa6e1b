// The three normalization functions: the default options, a named preset, or an options object.
// Arguments are converted first; the pipeline then runs with the interpreter lock released, and
// so do the UTF-8 encoding of the text and the decoding of the result (see str_conversion.h).

#include <optional>
#include <string>
#include <variant>

#include "kelpir/pipeline.h"
#include "python/functions.h"
#include "python/normalize_options.h"
#include "python/str_conversion.h"

namespace morvane_py {

// Binds the single argument, converts it, then hands the text to the pipeline with the default
// options.
PyObject* normalize(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text"};
    static const Signature kSignature{"normalize()", kParameters, 1, 1};
    PyObject* bound[1];
    // On failure `bind_arguments` has already set the Python exception, so returning null is
    // enough here and in the functions below.
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    TextArgument text;
    // The text is taken while the interpreter lock is still held; only the work inside `call_core`
    // runs without it.
    if (!text.take(bound[0], "text")) return nullptr;
    return str_result(call_core(
        [&] { return ReadyText(kelpir::run_pipeline_consuming(text.utf8(), kelpir::default_options())); }));
}

PyObject* normalize_preset(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text", "preset"};
    static const Signature kSignature{"normalize_preset()", kParameters, 2, 2};
    PyObject* bound[2];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    TextArgument text;
    if (!text.take(bound[0], "text")) return nullptr;
    // The preset must be a str; any other value fails here with the exception already set.
    const std::optional<std::string> name = text_argument(bound[1], "preset");
    if (!name) return nullptr;
    const kelpir::OptionResult<kelpir::Preset> preset = kelpir::parse_preset(*name);
    // An unknown preset name raises before the text is processed, with the accepted choices in the
    // message.
    if (const kelpir::OptionError* error = std::get_if<kelpir::OptionError>(&preset)) {
        raise_invalid_choice(error->option, error->value, error->choices);
        return nullptr;
    }
    return str_result(call_core([&] {
        return ReadyText(
            kelpir::run_pipeline_consuming(text.utf8(), kelpir::preset_options(std::get<kelpir::Preset>(preset))));
    }));
}

PyObject* normalize_with(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const char* const kParameters[] = {"text", "options"};
    static const Signature kSignature{"normalize_with()", kParameters, 2, 2};
    PyObject* bound[2];
    if (!bind_arguments(kSignature, args, nargs, kwnames, bound)) return nullptr;
    TextArgument text;
    if (!text.take(bound[0], "text")) return nullptr;
    // Refuses any object that is not a NormalizeOptions, or one under a writer's borrow, and turns
    // its record into `CoreOptions` under a read borrow. The pipeline then works on that returned
    // value, so assigning a property while it runs cannot reach it.
    const std::optional<kelpir::CoreOptions> options = core_options_from_argument(bound[1], "options");
    if (!options) return nullptr;
    return str_result(call_core([&] { return ReadyText(kelpir::run_pipeline_consuming(text.utf8(), *options)); }));
}

}  // namespace morvane_py
