// Codes of a diagnosis or a classification: a capital Latin letter, two digits, a stop and one or
// two digits, the stop said "крапка":
//   "J18.9"  -> "джей вісімнадцять крапка дев'ять"
//   "F32.01" -> "еф тридцять два крапка нуль один"
// Without the stop ("C50") the letter and the number are read apart by the alphanumeric tokens.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 the letter, 2 the two digits, 3 the digits after the stop. No word, number or stop
// goes on around it ("J18.9.1", "AJ18.9").
const LazyPattern kClassificationCode{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_.'’])([A-Z])(\d{2})\.(\d{1,2})(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_]|[.,]\d))"};

// The digits after the stop: a number, or digit by digit after a leading zero ("01").
std::string code_part_words(std::string_view digits) {
    if (digits.size() > 1 && digits.front() == '0') return join_words(digit_words(digits));
    return cardinal_words(leading_u64(digits));
}

}  // namespace

std::string read_classification_codes(std::string text) {
    return replace_all(kClassificationCode, std::move(text), [](const MatchGroups& m) {
        const auto letter = latin_letter_name(decode_utf8_at(m.text(1), 0).code);
        if (!letter) return std::string(m.text(0));
        return cat(*letter, " ", cardinal_words(leading_u64(m.text(2))), " крапка ", code_part_words(m.text(3)));
    });
}

}  // namespace kelpir
