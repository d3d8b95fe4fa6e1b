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
#include <cstring>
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
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The ASCII keywords of the standards, hashes, book and vehicle numbers and bank codes, each a
// bit of `KeywordSet`.
enum Keyword : unsigned {
    kIso = 1u << 0, kIec = 1u << 1, kIeee = 1u << 2, kUuid = 1u << 3, kSha = 1u << 4, kMd5 = 1u << 5,
    kBlake2 = 1u << 6, kIsbn = 1u << 7, kIssn = 1u << 8, kVin = 1u << 9, kSwift = 1u << 10, kBic = 1u << 11,
    kUa = 1u << 12, kIban = 1u << 13, kNationalStandard = 1u << 14,
};
using KeywordSet = unsigned;

// The keywords that begin an ASCII word of the text (in any letter case): every pattern of those
// rules puts its keyword after a word boundary, so one pass over the word starts tells which
// rules can match.
KeywordSet ascii_keywords(std::string_view text) {
    static constexpr std::pair<std::string_view, Keyword> kWords[] = {
        {"iso", kIso},     {"iec", kIec},   {"ieee", kIeee},   {"uuid", kUuid}, {"sha", kSha},
        {"md5", kMd5},     {"blake2", kBlake2}, {"isbn", kIsbn}, {"issn", kIssn}, {"vin", kVin},
        {"swift", kSwift}, {"bic", kBic},   {"ua", kUa},       {"iban", kIban},
        {"en", kNationalStandard}, {"din", kNationalStandard}, {"bs", kNationalStandard},
        {"astm", kNationalStandard}, {"ansi", kNationalStandard},
    };
    KeywordSet found = 0;
    bool after_word_char = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool word_char = is_ascii_word_char(c);
        if (word_char && !after_word_char && is_ascii_letter(c)) {
            for (const auto& [word, bit] : kWords) {
                if (text.size() - i < word.size() || ascii_lower(c) != word[0]) continue;
                std::size_t k = 1;
                while (k < word.size() && ascii_lower(text[i + k]) == word[k]) ++k;
                if (k == word.size()) found |= bit;
            }
        }
        after_word_char = word_char;
    }
    return found;
}

// Two ASCII letters, an optional space or hyphen and two digits: how every IBAN begins.
bool may_hold_iban(std::string_view t) {
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
        if (!is_ascii_letter(t[i]) || !is_ascii_letter(t[i + 1])) continue;
        std::size_t j = i + 2;
        if (t[j] == ' ' || t[j] == '-') ++j;
        if (j + 1 < t.size() && is_ascii_digit(t[j]) && is_ascii_digit(t[j + 1])) return true;
    }
    return false;
}

// The length of the longest run of ASCII digits: most rules want a run of a given length.
std::size_t longest_digit_run(std::string_view t) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : t) {
        run = is_ascii_digit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Four digits with one of the twelve plate capitals (all two-byte letters) before them, blanks
// between allowed.
bool may_hold_plate(std::string_view t) {
    constexpr std::string_view kCapitals[] = {"А", "В", "Е", "І", "К", "М", "Н", "О", "Р", "С", "Т", "Х"};
    for (std::size_t i = 0; i + 4 <= t.size(); ++i) {
        if (!(is_ascii_digit(t[i]) && is_ascii_digit(t[i + 1]) && is_ascii_digit(t[i + 2]) && is_ascii_digit(t[i + 3]))) continue;
        std::size_t j = i;
        while (j > 0 && (t[j - 1] == ' ' || t[j - 1] == '\t')) --j;
        if (j < 2) continue;
        const std::string_view letter = t.substr(j - 2, 2);
        if (std::find(std::begin(kCapitals), std::end(kCapitals), letter) != std::end(kCapitals)) return true;
    }
    return false;
}

}  // namespace

bool contains_ascii_ci(std::string_view text, std::string_view lower_word) {
    if (lower_word.empty()) return true;
    if (text.size() < lower_word.size()) return false;
    const std::size_t last = text.size() - lower_word.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (ascii_lower(text[i]) != lower_word[0]) continue;
        std::size_t k = 1;
        while (k < lower_word.size() && ascii_lower(text[i + k]) == lower_word[k]) ++k;
        if (k == lower_word.size()) return true;
    }
    return false;
}

bool contains_sign(std::string_view text, std::string_view sign) {
    for (std::size_t at = text.find(sign.front()); at != std::string_view::npos; at = text.find(sign.front(), at + 1)) {
        if (text.substr(at, sign.size()) == sign) return true;
    }
    return false;
}

bool has_hex_joint(std::string_view text, char separator, std::size_t before, std::size_t after) {
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) {
        if (at < before || at + after >= text.size()) continue;
        bool joint = true;
        for (std::size_t k = 1; k <= before && joint; ++k) joint = is_hex(text[at - k]);
        for (std::size_t k = 1; k <= after && joint; ++k) joint = is_hex(text[at + k]);
        if (joint) return true;
    }
    return false;
}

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
        if (is_ascii_digit(c) || is_ascii_letter(c)) out += c;
    }
    return out;
}

std::string digits_one_by_one(std::string_view text) { return join_words(digit_words(text)); }

namespace {

// A digit, a hyphen, a digit, and again a hyphen and a digit after it: "21-40-4046".
bool has_hyphenated_groups(std::string_view text) {
    for (std::size_t hyphen = text.find('-'); hyphen != std::string_view::npos; hyphen = text.find('-', hyphen + 1)) {
        if (hyphen == 0 || !is_ascii_digit(text[hyphen - 1]) || hyphen + 1 >= text.size() || !is_ascii_digit(text[hyphen + 1])) continue;
        std::size_t next = hyphen + 1;
        while (next < text.size() && is_ascii_digit(text[next])) ++next;
        if (next + 1 < text.size() && text[next] == '-' && is_ascii_digit(text[next + 1])) return true;
    }
    return false;
}

// Whether the text holds a capital К before one of the capitals that follow it in the names of
// classifiers (КВЕД, КПКВК, ДКПП ...) or the pair МФ (МФО): the second bytes 9A and 9C of К and М
// are found with memchr, as no Ukrainian lowercase letter ends with either.
bool mentions_register_name(std::string_view text) {
    for (const char second : {'\x9A', '\x9C'}) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        for (const char* at = begin + 1; at + 2 < end; ++at) {
            at = static_cast<const char*>(memchr(at, second, static_cast<std::size_t>(end - 2 - at)));
            if (at == nullptr) break;
            const auto next = static_cast<unsigned char>(at[2]);
            const bool capital_next = at[1] == '\xD0' && next >= 0x90 && next <= 0xAF;
            // КВ, КП, КЕ, КФ, КО, КА (КВЕД, КПКВК, ДКПП, КЕКВ, КФКВ, КОАТУУ, КАТОТТГ); МФ (МФО).
            const bool named = second == '\x9A' ? (next == 0x92 || next == 0x9F || next == 0x95 || next == 0xA4 ||
                                                   next == 0x9E || next == 0x90)
                                                : next == 0xA4;
            if (at[-1] == '\xD0' && capital_next && named) return true;
        }
    }
    return false;
}

// A seat's label: a digit, then one capital of the seat letters ending its token ("12C").
bool has_seat_label(std::string_view text) {
    for (std::size_t at = find_ascii_digit(text); at != std::string_view::npos; at = find_ascii_digit(text, at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= 'A' && text[at + 1] <= 'L' &&
            (at + 2 == text.size() || !is_ascii_alnum(text[at + 2]))) {
            return true;
        }
    }
    return false;
}

// "карт" or "Карт" (картка, Картку, карта ...): "арт" is found, then the letter before it.
bool mentions_card(std::string_view text) {
    for (std::size_t at = find_text(text, "арт"); at != std::string_view::npos; at = find_text(text, "арт", at + 1)) {
        if (at >= 2 && text[at - 2] == '\xD0' && (text[at - 1] == '\xBA' || text[at - 1] == '\x9A')) return true;
    }
    return false;
}

// The end of the run of ASCII digits that starts at `at`, and the start of the one that ends there.
std::size_t digits_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at;
}
std::size_t digits_start(std::string_view text, std::size_t end) {
    while (end > 0 && is_ascii_digit(text[end - 1])) --end;
    return end;
}

// A slash with two digits on each side and no more ("01/25"): a card's term may be there.
bool has_month_year_slash(std::string_view text) {
    for (std::size_t at = text.find('/'); at != std::string_view::npos; at = text.find('/', at + 1)) {
        if (at - digits_start(text, at) == 2 && digits_end(text, at + 1) - (at + 1) == 2) return true;
    }
    return false;
}

// Three runs of digits joined by two slashes ("910/1234/23"): a case number may be there.
bool has_slashed_triple(std::string_view text) {
    for (std::size_t at = text.find('/'); at != std::string_view::npos; at = text.find('/', at + 1)) {
        if (at == 0 || !is_ascii_digit(text[at - 1])) continue;
        const std::size_t end = digits_end(text, at + 1);
        if (end > at + 1 && end + 1 < text.size() && text[end] == '/' && is_ascii_digit(text[end + 1])) return true;
    }
    return false;
}

}  // namespace

std::string read_identifier_codes(std::string text) {
    std::string out = std::move(text);
    const auto run = [&out](std::string (*rule)(std::string)) { out = rule(std::move(out)); };
    // The keywords of standards, hashes and bank codes are (or include) ASCII words; most texts
    // hold no ASCII letter.
    const bool latin = std::any_of(out.begin(), out.end(), is_ascii_letter);
    const KeywordSet keywords = latin ? ascii_keywords(out) : 0;
    // Readings add no ASCII letters: a keyword not found now is not in any later text either.
    const auto mentions = [keywords](KeywordSet wanted) { return (keywords & wanted) != 0; };
    if (contains_any_text(out, {"ТУ", "ДНАОП", "НПАОП", "ДСанПіН", "СНиП", "ГОСТ", "ДБН"}) ||
        mentions(kIso | kIec | kIeee | kNationalStandard)) {
        run(read_standard_designations);
    }
    if (contains_text(out, "802.")) run(read_ieee_802);
    if (has_hex_joint(out, '-', 8, 4)) run(read_uuid);
    if (latin) {
        if (mentions(kUuid)) run(read_uuid_compact);
        if (mentions(kSha | kMd5 | kBlake2)) run(read_hash_digest);
        if (mentions(kIsbn)) run(read_isbn);
        if (mentions(kIssn)) run(read_issn);
        if (mentions(kVin)) run(read_vin);
        if (mentions(kSwift | kBic)) run(read_swift_code);
        if (mentions(kUa | kIban)) run(read_ua_iban);
        if (may_hold_iban(out)) run(read_iban);
    }
    // Registry, tax, postal, document, passport and card numbers and vehicle plates want their
    // keyword or sign and, most of them, a run of so many digits.
    const std::size_t digits = longest_digit_run(out);
    if (digits >= 8 && contains_text(out, "ЄДР")) run(read_edrpou);
    if (digits >= 10 && contains_any_text(out, {"РНОКПП", "ІПН", "податков", "платника"})) run(read_tax_numbers);
    if (digits >= 10 && contains_text(out, ":")) run(read_cadastral_numbers);
    if (digits >= 5 && contains_text(out, "індекс")) run(read_postal_indexes);
    if (digits >= 5) run(read_postal_codes_before_towns);
    if (contains_sign(out, "№")) run(read_document_numbers);
    if (digits >= 8 && contains_text(out, "ЄРДР")) run(read_erdr_number);
    if (mentions_register_name(out)) run(read_register_codes);
    if (digits >= 6 && contains_text(out, "паспорт")) run(read_passport);
    const bool card = mentions_card(out);
    if (card) {
        run(read_masked_card);
        run(read_card_groups);
        run(read_card_number);
    }
    // A card's word stays through the readings above, which read only digits.
    const auto card_or_account = [&out, card] { return card || contains_text(out, "ахун"); };
    if (card_or_account() && contains_any_text(out, {"закінчу", "цифр"})) {
        run(read_card_ending);
    }
    if (out.find('*') != std::string::npos &&
        (card_or_account() || contains_any_text(out, {"Visa", "VISA", "Mastercard", "MasterCard"}))) {
        run(read_star_masked_digits);
    }
    if (has_month_year_slash(out) && contains_any_text(out, {"дії", "ійсн", "xp", "XP", "MM/YY", "ММ/РР"})) {
        run(read_card_expiry);
    }
    if (digits >= 3 && contains_any_text(out, {"арол", "PIN", "ПІН", "ін-код", "код", "Код", "омер", "ТТН", "ндекс"})) {
        run(read_keyword_codes);
    }
    if (out.find('#') != std::string::npos && out.find('*') != std::string::npos) run(read_dialled_codes);
    // "р/р", or the account it names written out ("розрахунковий рахунок"), before a long number.
    constexpr std::size_t kShortestAccount = 10;
    const auto account_sign = [&out, digits] {
        return (out.find('/') != std::string::npos && contains_any_text(out, {"р/р", "Р/р", "Р/Р"})) ||
               (digits >= kShortestAccount && contains_text(out, "ий рахунок"));
    };
    if (digits >= 3 && (contains_any_text(out, {"ртикул", "трих"}) || account_sign())) run(read_label_codes);
    if (digits >= 4 && may_hold_plate(out)) run(read_vehicle_plate);
    if (latin && has_seat_label(out) && contains_any_text(out, {"ісц", "идінн", "рісл"})) run(read_seat_numbers);
    if (has_slashed_triple(out)) run(read_slashed_case_numbers);
    if (digits >= 5 && contains_sign(out, "№")) run(read_long_numbers);
    // Last: every code with a keyword of its own has been read.
    if (has_hyphenated_groups(out)) run(read_bare_hyphenated_numbers);
    return out;
}

}  // namespace kelpir
