// The digits of a code read as a cardinal or digit by digit: a run too long for an amount, or one
// that starts with a zero, is a code's.

#include "kelpir/readings/code_numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "kelpir/numbers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The digits from `digit_by_digit_from` on, after a leading zero, or beyond 64 bits, digit by
// digit; otherwise the cardinal.
std::string digits_or_cardinal(std::string_view digits, std::size_t digit_by_digit_from) {
    const std::optional<std::uint64_t> value = parse_u64(digits);
    if (!value || (digits.size() >= 2 && digits.front() == '0') || digits.size() >= digit_by_digit_from) {
        std::string out;
        for (const std::string_view word : digit_words(digits)) {
            if (!out.empty()) out += ' ';
            out += word;
        }
        return out;
    }
    return cardinal_words(*value);
}

}  // namespace

std::string alnum_number_words(std::string_view digits) {
    // Six digits or more in a code are a serial or a tracking number, said digit by digit:
    // "SN123456789012", "RB123456789CN", never billions.
    constexpr std::size_t kSerialDigits = 6;
    return digits_or_cardinal(digits, kSerialDigits);
}

std::string token_number_words(std::string_view digits) {
    constexpr std::size_t kDigitByDigit = 5;
    return digits_or_cardinal(digits, kDigitByDigit);
}

}  // namespace kelpir
