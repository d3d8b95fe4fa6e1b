#pragma once
// Identifiers read aloud: network addresses, identifier codes and geographic coordinates.
//
//   read_network_addresses("127.0.0.1:8080") -> "ай пі сто двадцять сім нуль нуль один порт вісім
//                                                тисяч вісімдесят"
//   read_identifier_codes("ISBN 978-0-306-40615-7") -> "ай ес бі ен дев'ять сім вісім ..."
//   read_geo_coordinates("21° E")            -> "двадцять один градус східної довготи"
//
// Each pass is a fixed list of rules, each one pattern applied over the output of the rule
// before it; a match a rule cannot read (a number out of range, a failed check) is written back
// exactly as it was. The passes read no options and never fail.

#include <optional>
#include <string>
#include <string_view>

namespace kelpir {

// ---- Network addresses (network_addresses.cpp) ----------------------------------------------

// MAC addresses, IPv4 addresses with an optional prefix length and port, IPv6 addresses bare,
// in brackets and in brackets with a port.
std::string read_network_addresses(std::string text);

// "ай пі" and the four octets as numbers; none when an octet is above 255.
std::optional<std::string> ipv4_octet_words(std::string_view a, std::string_view b, std::string_view c,
                                            std::string_view d);

// Whether the last word of `before` is a version word ("v", "ver", "version", "версія",
// "версії"): the dotted number after it is a version, not an address.
bool follows_version_word(std::string_view before);

// ---- IPv6 and hexadecimal groups (ipv6_groups.cpp) ------------------------------------------

// The number of non-empty groups between colons; none when a group is not 1 to 4 hex digits.
std::optional<std::size_t> count_ipv6_groups(std::string_view text);

// "ай пі версії шість" and the groups, "::" said as "скорочення нулів"; none when the text is
// not a well-formed address.
std::optional<std::string> ipv6_words(std::string_view text);

// Each character on its own: "0db8" -> "нуль ді бі вісім".
std::string ipv6_group_words(std::string_view group);

// ---- Geographic coordinates (geo_coordinates.cpp) -------------------------------------------

// Geo URIs, latitude/longitude pairs, degree bounds after "від"/"до", degrees with decimal
// minutes, decimal degrees and degrees-minutes-seconds, each with its hemisphere.
std::string read_geo_coordinates(std::string text);

// ---- Coordinate numerals and hemispheres (coordinate_numerals.cpp) --------------------------

// The text without one leading "−" (U+2212), "-" or "+".
std::string_view strip_sign(std::string_view text);
// The numeral without its sign: "-50.45" -> "п'ятдесят цілих і сорок п'ять сотих".
std::string coordinate_number_words(std::string_view text);
// The numeral with its sign said: "-5" -> "мінус п'ять".
std::string signed_number_words(std::string_view text);
// Whether the absolute value is beyond the limit; the limit itself passes only without a
// fraction or with an all-zero one ("90.0" passes, "90.01" does not).
bool coordinate_exceeds(std::string_view text, int limit);
// The genitive phrase of a hemisphere: "N" and "пн. ш." give "північної широти".
std::string hemisphere_phrase(std::string_view designator);

// ---- Identifier codes (identifier_codes.cpp, standards.cpp, technical_codes.cpp,
//      register_numbers.cpp, cards_and_plates.cpp) --------------------------------------------

// Standards designations, IEEE 802 numbers, UUIDs, hash digests, ISBN, ISSN, VIN, SWIFT/BIC,
// IBANs, register and tax numbers, postal indexes, document numbers, ЄРДР numbers, passports,
// card numbers, codes after the word that names them, vehicle plates and register numbers in
// hyphenated groups, in that order.
std::string read_identifier_codes(std::string text);

// ---- Classification codes (classification_codes.cpp) ----------------------------------------

// A diagnosis or classification code with its stop said: "J18.9" -> "джей вісімнадцять крапка
// дев'ять".
std::string read_classification_codes(std::string text);

// The characters of every code reader: ASCII letters, the Cyrillic letters U+0410..U+044F and
// Є І Ї є і ї Ґ ґ, and the two apostrophes.
bool is_code_letter(char32_t c);
// A digit's word or a letter's name; none for any other character.
std::optional<std::string> spell_code_char(char32_t c);
// A code character by character: "x-1" -> "екс один".
std::string spell_code(std::string_view code);
std::string keep_ascii_digits(std::string_view text);
std::string keep_ascii_alnum(std::string_view text);
// The digits one by one, joined by single spaces.
std::string digits_one_by_one(std::string_view text);

// Whether the lowercase ASCII word occurs in the text in any letter case: the precheck of the
// rules whose patterns match ASCII letters in any case.
bool contains_ascii_ci(std::string_view text, std::string_view lower_word);
// Whether the text holds a sign written with more than one byte ("°", "№"), found by its lead
// byte, which Ukrainian letters never use, so the search skips through a text at memchr speed.
bool contains_sign(std::string_view text, std::string_view sign);
// Whether some `separator` in the text has at least `before` hex digits right before it and
// `after` right after it: "4d:5E" holds ":" with two and two.
bool has_hex_joint(std::string_view text, char separator, std::size_t before, std::size_t after);

// The rules of `read_identifier_codes`, in the order it runs them.
std::string read_standard_designations(std::string text);
std::string read_ieee_802(std::string text);
std::string read_uuid(std::string text);
std::string read_uuid_compact(std::string text);
std::string read_hash_digest(std::string text);
std::string read_isbn(std::string text);
std::string read_issn(std::string text);
std::string read_vin(std::string text);
std::string read_swift_code(std::string text);
std::string read_ua_iban(std::string text);
std::string read_iban(std::string text);
std::string read_edrpou(std::string text);
std::string read_tax_numbers(std::string text);
std::string read_postal_indexes(std::string text);
std::string read_postal_codes_before_towns(std::string text);
std::string read_document_numbers(std::string text);
std::string read_erdr_number(std::string text);
std::string read_register_codes(std::string text);
std::string read_cadastral_numbers(std::string text);
std::string read_passport(std::string text);
std::string read_masked_card(std::string text);
std::string read_card_groups(std::string text);
std::string read_card_number(std::string text);
// Digits shown of a card or an account, the rest hidden by stars, digit by digit, the stars
// silent: "карткою *7788" -> "карткою сім сім вісім вісім".
std::string read_star_masked_digits(std::string text);
// The last digits of a card or an account after "закінчується на" or "останні цифри", digit by
// digit: "на 4321" -> "на чотири три два один".
std::string read_card_ending(std::string text);
std::string read_card_expiry(std::string text);
std::string read_keyword_codes(std::string text);
std::string read_label_codes(std::string text);
// A run of five digits or more after "№" that no keyword's reading took, digit by digit:
// "Посилка № 1234567890" -> "Посилка номер один два три ...".
std::string read_long_numbers(std::string text);
// A code dialled on a phone, stars and a hash around digits: "*111#" -> "зірочка один один один
// решітка".
std::string read_dialled_codes(std::string text);
std::string read_vehicle_plate(std::string text);
// Seats after a seat noun, the row as a number and the letter by its name: "Місце 12C" ->
// "Місце дванадцять сі".
std::string read_seat_numbers(std::string text);
std::string read_slashed_case_numbers(std::string text);
std::string read_bare_hyphenated_numbers(std::string text);

// A number with a leading zero, three digits or more, digit by digit: "з 03150" -> "з нуль три
// один п'ять нуль". Run once the telephone numbers and the dates have taken theirs, before any
// reading of amounts.
std::string read_leading_zero_codes(std::string text);

// A run of eleven digits or more that no separator groups, no currency and no unit or counted
// noun follows, is a code (a tracking, account or card number), read in pairs as codes are
// dictated, never an amount: "Номер відстеження 59000812345678" -> "... п'ятдесят дев'ять нуль
// нуль нуль вісім ...". Run where the leading-zero codes are.
bool has_code_digit_run(std::string_view text);
std::string read_code_digit_runs(std::string text);

// A designation's number part by part: "В.2.2-15:2019" -> "ве крапка два крапка два дефіс
// п'ятнадцять двокрапка дві тисячі дев'ятнадцять".
std::string read_standard_number(std::string_view number);
// A document's number in the writer's groups: "2341-III" -> "дві тисячі триста сорок один –
// третій", "1-р/2019" -> "один ер дріб дві тисячі дев'ятнадцять".
std::string read_document_number(std::string_view number);
// The masculine nominative ordinal of a Roman numeral of ASCII letters in either case.
std::optional<std::string> roman_ordinal(std::string_view letters);

}  // namespace kelpir
