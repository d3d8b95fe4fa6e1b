// Codes of a diagnosis or a classification: a capital Latin letter, two digits, a stop and one or
// two digits, the stop said "крапка", the letter by the name medicine gives it, as "C50" without
// the stop reads (the alphanumeric tokens read that one):
//   "J18.9"  -> "йот вісімнадцять крапка дев'ять"
//   "F32.01" -> "еф тридцять два крапка нуль один"
//   "U07.1"  -> "у нуль сім крапка один"      (a leading zero is said)

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 the letter, 2 the two digits, 3 the digits after the stop. No word, number or stop
// goes on around it ("J18.9.1", "AJ18.9").
const LazyPattern kClassificationCode{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_.'’])([A-Z])(\d{2})\.(\d{1,2})(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_]|[.,]\d))"};

}  // namespace

std::string read_classification_codes(std::string text) {
    return replace_all(kClassificationCode, std::move(text), [](const MatchGroups& m) {
        const auto letter = latin_math_letter_name(decode_utf8_at(m.text(1), 0).code);
        if (!letter) return std::string(m.text(0));
        return cat(*letter, " ", alnum_number_words(m.text(2)), " крапка ", alnum_number_words(m.text(3)));
    });
}

}  // namespace kelpir
