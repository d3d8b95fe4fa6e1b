// Checks that a code which looks like an IBAN, ISBN, ISSN, card number, hash digest,
// UUID or VIN really is one, and the value of a Roman numeral. Look-alikes that fail are
// kept verbatim by the masking steps instead of being read as numbers.
//
//   iban_valid("UA21 3223 1300 0002 6007 2335 6600 1") -> true
//   luhn_valid("4111 1111 1111 1112")                  -> false
//   roman_value("MCMXCIV")                             -> 1994
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kelpir/re.h"

namespace kelpir {

// The ASCII letters and digits of the text, in order, a-z made capital. Every check but
// `luhn_valid` and `roman_value` works on this form, so separators are ignored.
std::string normalize_alnum_upper(std::string_view text);

bool iban_valid(std::string_view text);
bool isbn_valid(std::string_view text);
bool issn_valid(std::string_view text);
// Digits with optional spaces and hyphens between them; any other character fails.
bool luhn_valid(std::string_view text);
// `algorithm` as written (sha-256, SHA 256, sha3-512 ...); an unknown name fails.
bool hash_valid(std::string_view algorithm, std::string_view digest);
bool uuid_valid(std::string_view text);
bool vin_valid(std::string_view text);

// The value of I V X L C D M read right to left, a smaller value before a larger one
// subtracted; any other character counts 0; 0 when the total is below 1. No
// well-formedness check: test `ROMAN_PATTERN` first.
std::uint64_t roman_value(std::string_view text);

// A whole canonical Roman numeral in capitals, up to MMMMCMXCIX (and the empty text).
extern const LazyPattern ROMAN_PATTERN;

}  // namespace kelpir
