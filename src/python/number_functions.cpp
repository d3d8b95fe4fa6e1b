// The four number functions: an integer (and a case or ordinal form name) in, words out.
// The names are parsed before the core is entered, so a bad name costs no work. Spelling a number
// takes less than releasing the interpreter lock would, so the lock stays held. The words come
// back as pieces of the core's tables and become the str directly, with no string between: a
// call costs little more than the builtin str() of the same int.
#include "kelpir/numbers.h"
#include "python/functions.h"
#include "python/str_conversion.h"

namespace morvane_py {

namespace {

// The core calls need no guard of their own: the module's functions are registered shielded.
// Their words and pieces are built in place, never copied.
PyObject* words_result(const kelpir::NumberWords& words) {
    return words_to_python_str(std::span<const std::string_view>(words.begin(), words.size()));
}

const char* const kNumberParameter[] = {"number"};
const char* const kDigitsParameter[] = {"digits"};
const char* const kOrdinalParameters[] = {"number", "form"};
const char* const kCaseParameters[] = {"number", "case"};

}  // namespace

PyObject* number_to_words(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    static const Signature signature{"number_to_words()", kNumberParameter, 1, 1};
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> number = number_argument(bound[0], "number");
    if (!number) return nullptr;
    return words_result(kelpir::cardinal_word_list(*number));
}

PyObject* number_to_words_digit_by_digit(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                         PyObject* kwnames) {
    static const Signature signature{"number_to_words_digit_by_digit()", kDigitsParameter, 1, 1};
    PyObject* bound[1];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    std::string storage;
    const std::optional<std::string_view> digits = text_argument_view(bound[0], "digits", storage);
    if (!digits) return nullptr;
    return words_to_python_str(kelpir::digit_name_list(*digits).pieces());
}

PyObject* number_to_ordinal_words(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                  PyObject* kwnames) {
    static const Signature signature{"number_to_ordinal_words()", kOrdinalParameters, 2, 1};
    PyObject* bound[2];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> number = number_argument(bound[0], "number");
    if (!number) return nullptr;
    kelpir::OrdinalForm form = kelpir::OrdinalForm::nom_m;
    if (bound[1] != nullptr) {
        std::string storage;
        const std::optional<std::string_view> name = text_argument_view(bound[1], "form", storage);
        if (!name) return nullptr;
        const std::optional<kelpir::OrdinalForm> parsed = kelpir::parse_ordinal_form(*name);
        if (!parsed) {
            raise_invalid_choice("ordinal form", *name, kelpir::ORDINAL_FORM_LIST);
            return nullptr;
        }
        form = *parsed;
    }
    return to_python_str(kelpir::ordinal_pieces(*number, form).pieces());
}

PyObject* number_to_words_case(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
    static const Signature signature{"number_to_words_case()", kCaseParameters, 2, 2};
    PyObject* bound[2];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> number = number_argument(bound[0], "number");
    if (!number) return nullptr;
    std::string storage;
    const std::optional<std::string_view> name = text_argument_view(bound[1], "case", storage);
    if (!name) return nullptr;
    const std::optional<kelpir::GrammaticalCase> grammatical_case =
        kelpir::parse_grammatical_case(*name);
    if (!grammatical_case) {
        raise_invalid_choice("grammatical case", *name, kelpir::GRAMMATICAL_CASE_LIST);
        return nullptr;
    }
    return words_result(kelpir::cardinal_in_case_word_list(*number, *grammatical_case));
}

}  // namespace morvane_py
