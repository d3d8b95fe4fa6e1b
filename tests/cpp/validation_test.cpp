// Checksum and format checks on real codes and on near misses.
#include "kelpir/validation.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpir {
namespace {

// One verdict to check: check is the name of the checker, valid is a pointer to it, input is the
// text, and expected is the result it must give.
struct CheckCase {
    // The checker's name, such as "iban". It begins the test name and the printed parameter.
    const char* check;
    // A plain function pointer, so any checker with this signature fits into one table.
    bool (*valid)(std::string_view);
    // The text given to the checker.
    std::string_view input;
    // The verdict the checker must return for the input.
    bool expected;
};

// gtest calls this PrintTo to show a parameter, so a failure reads like iban("...") and names the
// checker and its input.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.check << "(\"" << c.input << "\")"; }

// Parameterized over the CheckCase list below.
class CheckTest : public testing::TestWithParam<CheckCase> {};

// The checker is called through the pointer with the case's input.
TEST_P(CheckTest, Verdict) {
    const CheckCase& c = GetParam();
    // A failure is reported through the PrintTo above.
    EXPECT_EQ(c.valid(c.input), c.expected);
}

// The IBAN cases show that the checker accepts lowercase and spaces. The length is checked only
// for listed countries: the DE case is one digit short and fails. A code from a country not on the
// list passes on its checksum alone. The ISBN cases accept X or x only as the last character. The
// UUID cases accept versions 1 and 8, variants a and B, and the all-zero value, while version 0 or
// 9, variant c, or a non-hex digit fails.
INSTANTIATE_TEST_SUITE_P(
    Validation, CheckTest,
    testing::Values(
        CheckCase{"iban", iban_valid, "UA213223130000026007233566001", true},
        CheckCase{"iban", iban_valid, "ua21 3223 1300 0002 6007 2335 6600 1", true},
        CheckCase{"iban", iban_valid, "GB82 WEST 1234 5698 7654 32", true},
        CheckCase{"iban", iban_valid, "DE89 3704 0044 0532 0130 00", true},
        CheckCase{"iban", iban_valid, "DE89 3704 0044 0532 0130 0", false},     // length of DE
        CheckCase{"iban", iban_valid, "UA213223130000026007233566002", false},  // remainder
        CheckCase{"iban", iban_valid, "ZZ33123456789012345", true},            // unlisted country
        CheckCase{"iban", iban_valid, "ZZ34123456789012345", false},
        CheckCase{"iban", iban_valid, "2Z33123456789012345", false},
        CheckCase{"iban", iban_valid, "GB82WEST", false},
        CheckCase{"isbn", isbn_valid, "0-306-40615-2", true},
        CheckCase{"isbn", isbn_valid, "978-0-306-40615-7", true},
        CheckCase{"isbn", isbn_valid, "978-0-306-40615-8", false},
        CheckCase{"isbn", isbn_valid, "977-0-306-40615-7", false},
        CheckCase{"isbn", isbn_valid, "0-8044-2957-X", true},
        CheckCase{"isbn", isbn_valid, "0-8044-2957-x", true},
        CheckCase{"isbn", isbn_valid, "X-8044-2957-0", false},
        CheckCase{"isbn", isbn_valid, "0-306-40615", false},
        CheckCase{"issn", issn_valid, "0317-8471", true},
        CheckCase{"issn", issn_valid, "2434-561X", true},
        CheckCase{"issn", issn_valid, "2434-5610", false},
        CheckCase{"issn", issn_valid, "0317-847", false},
        CheckCase{"luhn", luhn_valid, "4111 1111 1111 1111", true},
        CheckCase{"luhn", luhn_valid, "4111-1111-1111-1111", true},
        CheckCase{"luhn", luhn_valid, "4111 1111 1111 1112", false},
        CheckCase{"luhn", luhn_valid, "4111.1111.1111.1111", false},
        CheckCase{"luhn", luhn_valid, "00000000000", false},                   // 11 digits
        CheckCase{"luhn", luhn_valid, "000000000000", true},                   // 12 digits
        CheckCase{"luhn", luhn_valid, "00000000000000000000", false},          // 20 digits
        CheckCase{"uuid", uuid_valid, "123e4567-e89b-12d3-a456-426614174000", true},
        CheckCase{"uuid", uuid_valid, "123E4567-E89B-82D3-B456-426614174000", true},
        CheckCase{"uuid", uuid_valid, "123e4567-e89b-02d3-a456-426614174000", false},
        CheckCase{"uuid", uuid_valid, "123e4567-e89b-92d3-a456-426614174000", false},
        CheckCase{"uuid", uuid_valid, "123e4567-e89b-12d3-c456-426614174000", false},
        CheckCase{"uuid", uuid_valid, "00000000-0000-0000-0000-000000000000", true},
        CheckCase{"uuid", uuid_valid, "123e4567-e89b-12d3-a456-42661417400g", false},
        CheckCase{"vin", vin_valid, "1M8GDM9AXKP042788", true},
        CheckCase{"vin", vin_valid, "1HGCM82633A004352", true},
        CheckCase{"vin", vin_valid, "1HGCM82643A004352", false},
        CheckCase{"vin", vin_valid, "WVWZZZ1JZXW000001", true},   // no check digit outside 1-5
        CheckCase{"vin", vin_valid, "WVWZZZ1JZXW00000I", false},
        CheckCase{"vin", vin_valid, "WVWZZZ1JZXW00000", false}),
    [](const testing::TestParamInfo<CheckCase>& info) {
        // Names are the checker name plus the parameter index, such as iban_0. The index keeps
        // them unique even though many cases share a checker.
        return std::string(info.param.check) + "_" + std::to_string(info.index);
    });

// algorithm is the name as a user might write it, and digest the hex text whose length and digits
// are checked.
struct HashCase {
    // The algorithm name as a user might write it, in any case and with a space or a hyphen.
    std::string_view algorithm;
    // The hex text checked against the algorithm's digest length.
    std::string_view digest;
    // The verdict hash_valid must return.
    bool expected;
};

// A digest of 128 hex digits, which is 512 bits, for the sha3-512 case.
const std::string kSha3Digest(128, 'a');

// Parameterized over the HashCase list below.
class HashTest : public testing::TestWithParam<HashCase> {};

// The algorithm and the digest are printed on failure, since HashCase has no PrintTo.
TEST_P(HashTest, Verdict) {
    const HashCase& c = GetParam();
    // hash_valid is called with the name and the digest together.
    EXPECT_EQ(hash_valid(c.algorithm, c.digest), c.expected) << c.algorithm << " " << c.digest;
}

// Names match whatever their case and separators ("MD5", "SHA 256"). A digest one digit short, a
// non-hex character or an unknown name like "sha2" fails, even when the length would fit another
// algorithm.
INSTANTIATE_TEST_SUITE_P(
    Validation, HashTest,
    testing::Values(HashCase{"md5", "d41d8cd98f00b204e9800998ecf8427e", true},
                    HashCase{"MD5", "d41d8cd98f00b204e9800998ecf8427", false},
                    HashCase{"sha-256", std::string_view("e3b0c44298fc1c149afbf4c8996fb924"
                                                         "27ae41e4649b934ca495991b7852b855"), true},
                    HashCase{"SHA 256", std::string_view("e3b0c44298fc1c149afbf4c8996fb924"
                                                         "27ae41e4649b934ca495991b7852b855"), true},
                    HashCase{"sha3-512", kSha3Digest, true},
                    HashCase{"sha1", "da39a3ee5e6b4b0d3255bfef95601890afd8070g", false},
                    HashCase{"sha2", "da39a3ee5e6b4b0d3255bfef95601890afd80709", false}));

// Reading right to left, a symbol smaller than the one after it is subtracted. For MCMXCIV: 5,
// then 4 after I, then 104, 94, 1094, 994, and 1994.
TEST(RomanValue, ReadsRightToLeft) {
    EXPECT_EQ(roman_value("MCMXCIV"), 1994u);
    // Lowercase letters are not read, so the value is 0.
    EXPECT_EQ(roman_value("mcmxciv"), 0u);
    // Values are summed without a check on form, so the non-canonical "IIII" gives 4 and "IM"
    // gives 1000 - 1 = 999.
    EXPECT_EQ(roman_value("IIII"), 4u);
    EXPECT_EQ(roman_value("IM"), 999u);
    EXPECT_EQ(roman_value("XIV"), 14u);
    // The empty string gives 0.
    EXPECT_EQ(roman_value(""), 0u);
}

// The pattern must match the whole numeral. A trailing space, a fifth M, non-canonical forms,
// lowercase and Cyrillic look-alike letters all fail.
TEST(RomanPattern, WholeCanonicalNumeralsOnly) {
    // The empty string and up to four M's match, with MMMMCMXCIX as the largest case.
    for (std::string_view numeral : {"", "MMMM", "MCMXCIV", "XIV", "MMMMCMXCIX", "CD", "IX"}) {
        // Each numeral is streamed into the message so a failure names it.
        EXPECT_TRUE(matches_anywhere(ROMAN_PATTERN, numeral)) << numeral;
    }
    // Each of these must fail to match even though matches_anywhere is used, so the pattern itself
    // has to be anchored.
    for (std::string_view numeral : {"IIII", "MMMMM", "IM", "VX", "xiv", "XIV ", "ІІ"}) {
        // Each rejected numeral is streamed into the message so a failure names it.
        EXPECT_FALSE(matches_anywhere(ROMAN_PATTERN, numeral)) << numeral;
    }
}

// Hyphens, spaces, dots and non-ASCII letters are dropped, and ASCII letters are uppercased:
// "ua21-3223 ж.x9" gives "UA213223X9".
TEST(NormalizeAlnumUpper, KeepsAsciiLettersAndDigits) {
    // The only non-ASCII letter, "ж", must vanish instead of being uppercased.
    EXPECT_EQ(normalize_alnum_upper("ua21-3223 ж.x9"), "UA213223X9");
}

}  // namespace
}  // namespace kelpir
