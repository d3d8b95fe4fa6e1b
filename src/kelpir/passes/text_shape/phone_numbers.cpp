// Telephone numbers: national ones (380 or a leading 0) first, then international ones written
// after "+" or "00"; an extension is read digit by digit after "додатковий":
//   "044 123 45 67 доб. 12" -> "плюс триста вісімдесят сорок чотири сто двадцять три сорок
//                               п'ять шістдесят сім додатковий один два"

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

// Every phone pattern needs a 0 or a "+" (380 and 00 hold a 0).
bool may_hold_phone(std::string_view text) {
    return text.find_first_of("0+") != std::string_view::npos;
}

}  // namespace

std::string read_phone_numbers(std::string_view text, PhoneStyle style) {
    if (!may_hold_phone(text)) return std::string(text);
    const auto read_phone_match = [style](const MatchGroups& m) {
        std::string out = cat(m.text(1), read_phone(m.text(2), style));
        if (!m.text(3).empty()) out += cat(" додатковий ", join_words(digit_words(m.text(3))));
        return out;
    };
    const std::string national = replace_all(UA_PHONE_PATTERN, text, read_phone_match);
    return replace_all(INTERNATIONAL_PHONE_PATTERN, national, read_phone_match);
}

std::vector<std::pair<std::size_t, std::size_t>> phone_number_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (!may_hold_phone(text)) return spans;
    // Only a number that the reading takes: "000 000" looks like "00" and two groups.
    const auto record = [&](const MatchGroups& m) {
        if (read_phone(m.text(2), PhoneStyle::digit_by_digit) != m.text(2)) spans.emplace_back(m.start(2), m.end(0));
    };
    for_each_match(UA_PHONE_PATTERN, text, record);
    for_each_match(INTERNATIONAL_PHONE_PATTERN, text, record);
    return spans;
}

}  // namespace kelpir
