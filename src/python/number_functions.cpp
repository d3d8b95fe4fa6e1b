// The four number functions: an integer (and a case or ordinal form name) in, words out.
// The names are parsed before the core is entered, so a bad name costs no work. Spelling a number
// takes less than releasing the interpreter lock would, so the lock stays held.
#include "kelpir/numbers.h"
#include "python/functions.h"

namespace morvane_py {

namespace {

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
    return str_result(call_core_holding_lock([n = *number] { return kelpir::cardinal_words(n); }));
}

PyObject* number_to_words_digit_by_digit(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                                         PyObject* kwnames) {
    static const Signature signature{"number_to_words_digit_by_digit()", kDigitsParameter, 1, 1};
    const std::optional<std::string> digits = sole_text_argument(signature, args, nargs, kwnames);
    if (!digits) return nullptr;
    return str_result(
        call_core_holding_lock([&] { return kelpir::join_words(kelpir::digit_words(*digits)); }));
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
        const std::optional<std::string> name = text_argument(bound[1], "form");
        if (!name) return nullptr;
        const std::optional<kelpir::OrdinalForm> parsed = kelpir::parse_ordinal_form(*name);
        if (!parsed) {
            raise_invalid_choice("ordinal form", *name, kelpir::ORDINAL_FORM_LIST);
            return nullptr;
        }
        form = *parsed;
    }
    return str_result(call_core_holding_lock([n = *number, form] { return kelpir::ordinal_words(n, form); }));
}

PyObject* number_to_words_case(PyObject*, PyObject* const* args, Py_ssize_t nargs,
                               PyObject* kwnames) {
    static const Signature signature{"number_to_words_case()", kCaseParameters, 2, 2};
    PyObject* bound[2];
    if (!bind_arguments(signature, args, nargs, kwnames, bound)) return nullptr;
    const std::optional<std::uint64_t> number = number_argument(bound[0], "number");
    if (!number) return nullptr;
    const std::optional<std::string> name = text_argument(bound[1], "case");
    if (!name) return nullptr;
    const std::optional<kelpir::GrammaticalCase> grammatical_case =
        kelpir::parse_grammatical_case(*name);
    if (!grammatical_case) {
        raise_invalid_choice("grammatical case", *name, kelpir::GRAMMATICAL_CASE_LIST);
        return nullptr;
    }
    return str_result(call_core_holding_lock([n = *number, c = *grammatical_case] {
        return kelpir::cardinal_in_case(n, c);
    }));
}

}  // namespace morvane_py
