// The pattern pieces and rules that the crypto pass shares with its ticker-amount rules.
#pragma once

#include <string>
#include <string_view>

namespace kelpir::money {

// Digits with optional groups of three after a space, comma, period or no-break space, and an
// optional decimal tail. No capture group.
inline constexpr std::string_view SIMPLE_AMOUNT_PATTERN{
    "(?:\\d{1,3}(?:[ ,.\u00A0]\\d{3})+(?:[.,]\\d+)?|\\d+(?:[.,]\\d+)?)"};

// Two to ten capitals or digits, not all digits. No capture group.
inline constexpr std::string_view TICKER_TOKEN{R"((?![0-9]{2,10}\b)[A-Z0-9]{2,10})"};

std::string uppercase_code(std::string_view code);

// Amounts before or after a crypto code in any letter case: "2,5 ETH", "eth 2".
std::string read_crypto_amounts(std::string text);
// Amounts before any token of capitals and digits: "5 XYZ" -> "п'ять екс вай зед".
std::string read_ticker_amounts(std::string text);

}  // namespace kelpir::money
