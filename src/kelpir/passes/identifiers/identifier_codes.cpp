// The identifier code pass: 21 rules in a fixed order, each over the output of the one before,
// and the character readings they share.
//
//   "ЄДРПОУ: 12345678" -> "Єдиний державний реєстр підприємств та організацій України один два
//                          три чотири п'ять шість сім вісім"
//
// The order decides between rules that meet the same text: a designation such as IEEE 802.11
// is read whole before the bare 802 rule, the Ukrainian IBAN before the general one, a masked
// card number before the grouped form and the grouped form before the plain digit run. Each rule
// runs only when the word or sign its pattern cannot match without is in the text.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Whether one of the lowercase ASCII words occurs in the text in any letter case.
bool contains_ascii_word(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
        const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                       [](char a, char b) { return ascii_lower(a) == b; });
        if (found != text.end()) return true;
    }
    return false;
}

bool has_ascii_letter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

bool is_code_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x0410 && c <= 0x044F) || c == U'Є' ||
           c == U'І' || c == U'Ї' || c == U'є' || c == U'і' || c == U'ї' || c == U'Ґ' || c == U'ґ' || c == U'\'' ||
           c == 0x2019;
}

std::optional<std::string> spell_code_char(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        const char digit = static_cast<char>(c);
        return std::string(digit_words(std::string_view(&digit, 1)).front());
    }
    if (!is_code_letter(c)) return std::nullopt;
    std::string letter;
    append_utf8(letter, c);
    return spell_letters(letter);
}

std::string spell_code(std::string_view code) {
    std::string out;
    for (std::size_t i = 0; i < code.size();) {
        const DecodedChar c = decode_utf8_at(code, i);
        i += c.length;
        const std::optional<std::string> reading = spell_code_char(c.code);
        if (!reading || reading->empty()) continue;
        if (!out.empty()) out += ' ';
        out += *reading;
    }
    return out;
}

std::string keep_ascii_digits(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') out += c;
    }
    return out;
}

std::string keep_ascii_alnum(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    }
    return out;
}

std::string digits_one_by_one(std::string_view text) { return join_words(digit_words(text)); }

std::string read_identifier_codes(std::string_view text) {
    std::string out(text);
    const auto run = [&out](std::string (*rule)(std::string_view)) { out = rule(out); };
    if (contains_any_text(out, {"ДСТУ", "ТУ", "ДНАОП", "ГОСТ", "ДБН"}) || contains_ascii_word(out, {"iso", "iec", "ieee"})) {
        run(read_standard_designations);
    }
    if (contains_text(out, "802.")) run(read_ieee_802);
    if (contains_text(out, "-")) run(read_uuid);
    if (contains_ascii_word(out, {"uuid"})) run(read_uuid_compact);
    if (contains_ascii_word(out, {"sha", "md5", "blake2"})) run(read_hash_digest);
    if (contains_ascii_word(out, {"isbn"})) run(read_isbn);
    if (contains_ascii_word(out, {"issn"})) run(read_issn);
    if (contains_ascii_word(out, {"vin"})) run(read_vin);
    if (contains_ascii_word(out, {"swift", "bic"})) run(read_swift_code);
    if (contains_ascii_word(out, {"ua"})) run(read_ua_iban);
    if (has_ascii_letter(out)) run(read_iban);
    if (contains_text(out, "ЄДР")) run(read_edrpou);
    if (contains_any_text(out, {"РНОКПП", "ІПН", "податковий"})) run(read_tax_numbers);
    if (contains_text(out, "індекс")) run(read_postal_indexes);
    if (contains_text(out, "№")) run(read_document_numbers);
    if (contains_text(out, "ЄРДР")) run(read_erdr_number);
    if (contains_text(out, "паспорт")) run(read_passport);
    if (contains_text(out, "карт")) {
        run(read_masked_card);
        run(read_card_groups);
        run(read_card_number);
    }
    run(read_vehicle_plate);
    return out;
}

}  // namespace kelpir
