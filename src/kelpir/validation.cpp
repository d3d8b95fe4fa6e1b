// Checksum and format checks of codes, and Roman numeral values.
#include "kelpir/validation.h"

#include <array>
#include <cstddef>
#include <unordered_map>

#include "kelpir/text.h"

namespace kelpir {

namespace {

// Only capital A to F count as hexadecimal letters; both callers pass the text through
// normalize_alnum_upper first, so a lowercase digest or UUID has already been raised.
bool is_hex(char c) { return is_ascii_digit(c) || (c >= 'A' && c <= 'F'); }
int digit_value(char c) { return c - '0'; }

// Lengths of the IBAN registry (ISO 13616); a country not listed skips the length test.
const std::unordered_map<std::string_view, std::size_t>& iban_lengths() {
    static const std::unordered_map<std::string_view, std::size_t> lengths{
        {"AL", 28}, {"AD", 24}, {"AT", 20}, {"AZ", 28}, {"BH", 22}, {"BE", 16}, {"BA", 20},
        {"BR", 29}, {"BG", 22}, {"CR", 22}, {"HR", 21}, {"CY", 28}, {"CZ", 24}, {"DK", 18},
        {"DO", 28}, {"EE", 20}, {"FO", 18}, {"FI", 18}, {"FR", 27}, {"GE", 22}, {"DE", 22},
        {"GI", 23}, {"GR", 27}, {"GL", 18}, {"GT", 28}, {"HU", 28}, {"IS", 26}, {"IE", 22},
        {"IL", 23}, {"IT", 27}, {"JO", 30}, {"KZ", 20}, {"XK", 20}, {"KW", 30}, {"LV", 21},
        {"LB", 28}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"MT", 31}, {"MR", 27}, {"MU", 30},
        {"MC", 27}, {"MD", 24}, {"ME", 22}, {"NL", 18}, {"MK", 19}, {"NO", 15}, {"PK", 24},
        {"PS", 29}, {"PL", 28}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"LC", 32}, {"SM", 27},
        {"ST", 25}, {"SA", 24}, {"RS", 22}, {"SC", 31}, {"SK", 24}, {"SI", 19}, {"ES", 24},
        {"SE", 24}, {"CH", 21}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"AE", 23},
        {"GB", 22}, {"VA", 22}, {"VG", 24},
    };
    return lengths;
}

// Hexadecimal digits of a digest, keyed by the algorithm name as `normalize_alnum_upper`
// leaves it (sha-256 -> SHA256, sha3-512 -> SHA3512).
const std::unordered_map<std::string_view, std::size_t>& hash_hex_lengths() {
    static const std::unordered_map<std::string_view, std::size_t> lengths{
        {"MD5", 32},     {"SHA1", 40},     {"SHA224", 56},   {"SHA256", 64},   {"SHA384", 96},
        {"SHA512", 128}, {"SHA3256", 64},  {"SHA3512", 128}, {"BLAKE2S", 64},  {"BLAKE2B", 128},
    };
    return lengths;
}

// North American check-digit weights by position; position 9 is the check digit itself.
constexpr std::array<int, 17> kVinWeights{8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

// Maps a VIN character to its value: A to H give 1 to 8, J to N give 1 to 5, P gives 7, R gives 9,
// and S to Z give 2 to 9. For example, 'S' yields 2 and 'Z' yields 9.
int vin_value(char c) {
    if (is_ascii_digit(c)) return digit_value(c);
    if (c >= 'A' && c <= 'H') return c - 'A' + 1;
    if (c >= 'J' && c <= 'N') return c - 'J' + 1;
    if (c == 'P') return 7;
    if (c == 'R') return 9;
    return c - 'S' + 2;  // S-Z; I, O and Q are rejected before
}

// Any character that is not a Roman digit is worth 0.
std::uint32_t roman_digit(char c) {
    switch (c) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
    }
}

}  // namespace

// Keeps only ASCII letters and digits and raises the letters to capitals. Spaces, hyphens and
// every non-ASCII byte are dropped, so "de89 3704" becomes "DE893704" and an empty or
// all-punctuation text becomes empty.
std::string normalize_alnum_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c >= 'a' && c <= 'z') {
            out.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (is_ascii_capital(c) || is_ascii_digit(c)) {
            out.push_back(c);
        }
    }
    return out;
}

bool iban_valid(std::string_view text) {
    const std::string s = normalize_alnum_upper(text);
    // The whole code must be 15 to 34 characters long and start with two capital letters followed
    // by two check digits.
    if (s.size() < 15 || s.size() > 34) return false;
    if (!is_ascii_capital(s[0]) || !is_ascii_capital(s[1]) || !is_ascii_digit(s[2]) || !is_ascii_digit(s[3])) return false;
    const auto& lengths = iban_lengths();
    // A listed country must match its registry length exactly, so "DE" with 21 characters fails
    // here before any arithmetic.
    if (auto it = lengths.find(std::string_view(s).substr(0, 2));
        it != lengths.end() && it->second != s.size()) {
        return false;
    }
    // ISO 7064 MOD 97-10 over the code with its first four characters moved to the end,
    // each letter standing for two digits (A = 10 ... Z = 35).
    const std::string rotated = s.substr(4) + s.substr(0, 4);
    // The remainder is reduced modulo 97 after every character. A letter adds two decimal digits
    // at once, so it multiplies by 100, and the largest intermediate value is 96*100+35. The code
    // is valid only when the final remainder is 1.
    unsigned remainder = 0;
    for (char c : rotated) {
        if (is_ascii_digit(c)) {
            remainder = (remainder * 10 + static_cast<unsigned>(digit_value(c))) % 97;
        } else {
            remainder = (remainder * 100 + static_cast<unsigned>(c - 'A' + 10)) % 97;
        }
    }
    return remainder == 1;
}

bool isbn_valid(std::string_view text) {
    const std::string s = normalize_alnum_upper(text);
    // ISBN-13 weights alternate 1, 3, 1, 3 from the left, and the sum must be divisible by 10. For
    // 9780306406157 the sum is 9+21+8+0+3+0+6+12+0+18+1+15+7 = 100, so it passes.
    if (s.size() == 13) {
        if (!s.starts_with("978") && !s.starts_with("979")) return false;
        int sum = 0;
        for (std::size_t i = 0; i < 13; ++i) {
            if (!is_ascii_digit(s[i])) return false;
            sum += digit_value(s[i]) * (i % 2 == 0 ? 1 : 3);
        }
        return sum % 10 == 0;
    }
    // ISBN-10 weights run from 10 down to 1, and 'X' stands for 10 only in the last place. For
    // 0306406152 the sum is 132 = 11*12, so it is valid.
    if (s.size() == 10) {
        int sum = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            int value;
            if (is_ascii_digit(s[i])) {
                value = digit_value(s[i]);
            } else if (s[i] == 'X' && i == 9) {
                value = 10;
            } else {
                return false;
            }
            sum += value * static_cast<int>(10 - i);
        }
        return sum % 11 == 0;
    }
    return false;
}

bool issn_valid(std::string_view text) {
    const std::string s = normalize_alnum_upper(text);
    if (s.size() != 8) return false;
    int sum = 0;
    // The first seven ISSN digits are weighted 8 down to 2 and the check character is weighted 1,
    // with 'X' as 10. For 03785955 the sum is 160+5 = 165 = 11*15.
    for (std::size_t i = 0; i < 7; ++i) {
        if (!is_ascii_digit(s[i])) return false;
        sum += digit_value(s[i]) * static_cast<int>(8 - i);
    }
    if (is_ascii_digit(s[7])) {
        sum += digit_value(s[7]);
    } else if (s[7] == 'X') {
        sum += 10;
    } else {
        return false;
    }
    return sum % 11 == 0;
}

// Unlike the other checks, this one does not normalize: only digits, spaces and hyphens are
// allowed, any other character fails, and 12 to 19 digits are required.
bool luhn_valid(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (is_ascii_digit(c)) {
            digits.push_back(c);
        } else if (c != ' ' && c != '-') {
            return false;
        }
    }
    if (digits.size() < 12 || digits.size() > 19) return false;
    int sum = 0;
    bool doubled = false;
    // Walks from the rightmost digit and doubles every second one. A doubled value over 9 loses 9,
    // so 8 becomes 16 and then 7.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = digit_value(*it);
        if (doubled) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool hash_valid(std::string_view algorithm, std::string_view digest) {
    const auto& lengths = hash_hex_lengths();
    // The algorithm name is normalized the same way as the table keys, so "sha-256" finds SHA256;
    // an unlisted algorithm fails.
    auto it = lengths.find(normalize_alnum_upper(algorithm));
    if (it == lengths.end()) return false;
    const std::string s = normalize_alnum_upper(digest);
    if (s.size() != it->second) return false;
    for (char c : s) {
        if (!is_hex(c)) return false;
    }
    return true;
}

bool uuid_valid(std::string_view text) {
    const std::string s = normalize_alnum_upper(text);
    if (s.size() != 32) return false;
    for (char c : s) {
        if (!is_hex(c)) return false;
    }
    // An all-zero UUID passes without the version and variant tests.
    if (s.find_first_not_of('0') == std::string::npos) return true;  // the nil UUID
    // Index 12 is the first digit of the third hyphen group, and index 16 is the first digit of
    // the fourth.
    const char version = s[12];
    const char variant = s[16];
    return version >= '1' && version <= '8' &&
           (variant == '8' || variant == '9' || variant == 'A' || variant == 'B');
}

bool vin_valid(std::string_view text) {
    const std::string s = normalize_alnum_upper(text);
    // Rejecting I, O and Q here also keeps vin_value from ever receiving them.
    if (s.size() != 17 || s.find_first_of("IOQ") != std::string::npos) return false;
    // Only North American VINs (first character 1 to 5) carry a check digit.
    if (s[0] < '1' || s[0] > '5') return true;
    int sum = 0;
    // Position 9 has weight 0, so the check digit does not count toward its own sum. The remainder
    // modulo 11 is written as 'X' when it is 10.
    for (std::size_t i = 0; i < 17; ++i) sum += vin_value(s[i]) * kVinWeights[i];
    const int check = sum % 11;
    return s[8] == (check == 10 ? 'X' : static_cast<char>('0' + check));
}

// Reads right to left and subtracts a digit that is smaller than the one to its right, so "XIV"
// gives +5, then -1, then +10, which is 14. The form of the numeral is not checked here, and a
// total below 1, including that of an empty text, gives 0.
std::uint64_t roman_value(std::string_view text) {
    std::int64_t total = 0;
    std::uint32_t right = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const std::uint32_t value = roman_digit(*it);
        if (value < right) {
            total -= value;
        } else {
            total += value;
        }
        right = value;
    }
    return total < 1 ? 0 : static_cast<std::uint64_t>(total);
}

// One group for each decimal place, each in standard subtractive form, with up to four M for
// thousands, so MMMMCMXCIX (4999) is the largest accepted.
const LazyPattern ROMAN_PATTERN{
    R"(^M{0,4}(?:CM|CD|D?C{0,3})(?:XC|XL|L?X{0,3})(?:IX|IV|V?I{0,3})$)"};

}  // namespace kelpir
