// Telephone numbers: national ones (380 or a leading 0) first, then international ones written
// after "+" or "00"; an extension is read digit by digit after "додатковий":
//   "044 123 45 67 доб. 12" -> "плюс триста вісімдесят сорок чотири сто двадцять три сорок
//                               п'ять шістдесят сім додатковий один два"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1 the character before the number, group 2 the number, group 3 the extension digits.
// "ext" and "x" are lowercase only here: the pattern is matched exactly as written.
const LazyPattern UA_PHONE_PATTERN{
    R"((^|[^\d.,])((?:\+?380|00380|0)\s*\(?\d{2}\)?[\-\s]?\d{3}[\-\s]?\d{2}[\-\s]?\d{2}))"
    R"((?:\s*(?:доб\.?|дод\.?|ext\.?|x)\s*(\d{1,6}))?(?!\d))"};

const LazyPattern INTERNATIONAL_PHONE_PATTERN{
    R"((^|[^\d.,])((?:\+|00)\d{1,3}(?:[\s().-]*\d{1,4}){2,}))"
    R"((?:\s*(?:доб\.?|дод\.?|ext\.?|x)\s*(\d{1,6}))?(?!\d))",
    PatternCase::ascii_insensitive};


// Whether the text holds `wanted` ASCII digits at least; a large text is not counted to its end.
bool has_digits(std::string_view text, std::size_t wanted) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < text.size() && found < wanted; ++i) found += is_ascii_digit(text[i]) ? 1 : 0;
    return found >= wanted;
}

// Where a number may start: not after a digit, "." or ",".
bool starts_number_at(std::string_view text, std::size_t i) {
    return i == 0 || !(is_ascii_digit(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ',');
}

// A national number has ten digits at least and starts with "0", "380" or "+380".
bool may_hold_national_phone(std::string_view text) {
    if (!has_digits(text, 10)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '0' || text.substr(i, 4) == "+380" || text.substr(i, 3) == "380") && starts_number_at(text, i)) {
            return true;
        }
    }
    return false;
}

// An international one starts with "+" and a digit or with "00", and has three digits at least.
bool may_hold_international_phone(std::string_view text) {
    if (!has_digits(text, 3)) return false;
    // Only a "+" or a "0" can start the prefix: memchr finds them far faster than a byte loop.
    for (const char lead : {'+', '0'}) {
        const char* const begin = text.data();
        const char* const last = begin + text.size() - 1;  // a prefix needs a byte after its lead
        for (const char* at = begin; at < last; ++at) {
            at = static_cast<const char*>(memchr(at, lead, static_cast<std::size_t>(last - at)));
            if (at == nullptr) break;
            const std::size_t i = static_cast<std::size_t>(at - begin);
            const bool prefix = lead == '+' ? is_ascii_digit(text[i + 1]) : text[i + 1] == '0';
            if (prefix && starts_number_at(text, i)) return true;
        }
    }
    return false;
}

}  // namespace

std::string read_phone_numbers(std::string text, PhoneStyle style) {
    const auto read_phone_match = [style](const MatchGroups& m) {
        std::string out = cat(m.text(1), read_phone(m.text(2), style));
        if (!m.text(3).empty()) out += cat(" додатковий ", join_words(digit_words(m.text(3))));
        return out;
    };
    std::string out = std::move(text);
    if (may_hold_national_phone(out)) out = replace_all(UA_PHONE_PATTERN, std::move(out), read_phone_match);
    if (may_hold_international_phone(out)) out = replace_all(INTERNATIONAL_PHONE_PATTERN, std::move(out), read_phone_match);
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> phone_number_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Only a number that the reading takes: "000 000" looks like "00" and two groups.
    const auto record = [&](const MatchGroups& m) {
        if (read_phone(m.text(2), PhoneStyle::digit_by_digit) != m.text(2)) spans.emplace_back(m.start(2), m.end(0));
    };
    if (may_hold_national_phone(text)) for_each_match(UA_PHONE_PATTERN, text, record);
    if (may_hold_international_phone(text)) for_each_match(INTERNATIONAL_PHONE_PATTERN, text, record);
    return spans;
}

}  // namespace kelpir
