// Quantity, amount, dotted-number, temperature and phone number readers.
#include "kelpir/readers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {

namespace {

std::string digit_names(std::string_view text) { return join_words(digit_words(text)); }

struct SignedText {
    std::string_view sign_word;  // "мінус ", "плюс " or empty
    std::string_view rest;
};

// One leading sign character: the hyphen, the minus sign and both dashes read as a minus.
SignedText split_sign(std::string_view number) {
    if (number.starts_with("+")) return {"плюс ", number.substr(1)};
    const auto [sign, digits] = split_minus(number);
    return {sign, digits};
}

// Sign, number words and noun with single spaces, even where a degenerate number (a lone
// sign, "5.") leaves the words empty or ending in a space.
std::string join_reading(std::string_view sign_word, std::string_view words,
                         std::string_view noun) {
    while (words.ends_with(' ')) words.remove_suffix(1);
    if (words.empty()) return cat(sign_word, noun);
    return cat(sign_word, words, " ", noun);
}

}  // namespace

std::string read_quantity(std::string_view number, const UnitForms& unit) {
    const auto [sign_word, rest] = split_sign(number);
    if (const std::size_t separator = rest.find_first_of(",.");
        separator != std::string_view::npos) {
        const std::string_view integer_part =
            separator == 0 ? std::string_view("0") : rest.substr(0, separator);
        return join_reading(sign_word,
                            decimal_or_digit_words(integer_part, rest.substr(separator + 1)),
                            unit.decimal);
    }
    if (const auto value = parse_u64(rest)) {
        return join_reading(sign_word, cardinal_gender(*value, unit.gender),
                            counted_form(*value, unit.one, unit.few, unit.many));
    }
    return join_reading(sign_word, digit_names(rest), unit.many);
}

std::string read_amount(std::string_view amount, std::string_view one, std::string_view few,
                        std::string_view many, std::string_view decimal, bool feminine) {
    std::string compact(amount);
    std::erase(compact, ' ');
    const std::string_view text = compact;
    if (const std::size_t separator = text.find_first_of(",.");
        separator != std::string_view::npos) {
        return join_reading(
            "", decimal_or_digit_words(text.substr(0, separator), text.substr(separator + 1)),
            decimal);
    }
    const std::size_t digit_run = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, digit_run);
    if (digits.empty()) return join_reading("", cardinal_words(0), many);
    if (const auto value = parse_u64(digits)) {
        return join_reading("", cardinal_gender(*value, feminine ? Gender::f : Gender::m),
                            counted_form(*value, one, few, many));
    }
    return join_reading("", digit_names(digits), many);
}

std::string read_dotted_number(std::string_view text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t stop = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, stop - start);
        // "05" in "1.05" is said digit by digit; a lone "0" is the number zero.
        out += part.size() >= 2 && part.front() == '0' ? digit_names(part)
                                                       : integer_text_words(part);
        if (stop == text.size()) break;
        out += " крапка ";
        start = stop + 1;
    }
    return out;
}

std::optional<std::string> read_temperature(std::string_view number, const TemperatureScale& scale,
                                            CaseTag tag) {
    const auto words = read_number(number, tag, Gender::m);
    if (!words) return std::nullopt;
    std::string_view noun = scale.decimal;
    if (!has_decimal_separator(number)) {
        const auto value = parse_u64(split_sign(number).rest);
        if (!value) return std::nullopt;
        // The genitive after a preposition: "до одного градуса", never "одного градусів".
        noun = tag == CaseTag::gen ? temperature_genitive_form(number, scale)
                                   : counted_form(*value, scale.one, scale.few, scale.many);
    }
    if (scale.scale_name.empty()) return cat(*words, " ", noun);
    return cat(*words, " ", noun, " ", scale.scale_name);
}

std::string_view temperature_genitive_form(std::string_view number, const TemperatureScale& scale) {
    if (has_decimal_separator(number)) return scale.decimal;
    const auto value = parse_u64(split_sign(number).rest);
    if (value && plural_form(*value) == PluralForm::one) return scale.decimal;
    return scale.many;
}

// ---------------------------------------------------------------------------
// Phone numbers

namespace {

struct PhoneDigits {
    std::string digits;                     // every ASCII digit, in order
    std::vector<std::string_view> groups;   // the runs of digits as written
};

PhoneDigits collect_phone_digits(std::string_view text) {
    PhoneDigits phone;
    std::size_t run_start = std::string_view::npos;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
        if (digit) {
            phone.digits.push_back(text[i]);
            if (run_start == std::string_view::npos) run_start = i;
        } else if (run_start != std::string_view::npos) {
            phone.groups.push_back(text.substr(run_start, i - run_start));
            run_start = std::string_view::npos;
        }
    }
    return phone;
}

std::string ukrainian_phone_words(std::string_view digits, PhoneStyle style) {
    if (style != PhoneStyle::grouped) return cat("плюс ", digit_names(digits));
    // Spoken as 380 50 123 45 67 whatever the written grouping.
    struct Slice {
        std::size_t start, length;
    };
    constexpr std::array<Slice, 4> kSlices{{{3, 2}, {5, 3}, {8, 2}, {10, 2}}};
    std::string out = "плюс триста вісімдесят";
    for (const auto [start, length] : kSlices) {
        const std::string_view slice = digits.substr(start, length);
        out += ' ';
        out += slice.front() == '0' ? digit_names(slice) : cardinal_words(leading_u64(slice));
    }
    return out;
}

// A group of a national number as a caller dictates it: a leading zero is heard, and the rest
// is a number when it is short or round ("067" -> "нуль шістдесят сім", "05" -> "нуль п'ять",
// "0800" -> "нуль вісімсот"); a longer city code goes digit by digit ("0322" -> "нуль три два
// два").
std::string national_group_words(std::string_view group) {
    if (group.size() < 2 || group.front() != '0') return phone_group_words(group);
    const std::string_view rest = group.substr(1);
    if (rest.size() <= 2 || (rest.size() == 3 && rest.ends_with("00"))) return cat("нуль ", national_group_words(rest));
    return digit_names(group);
}

// The slices of a national number written as one run: the code of a free line is "0 800",
// a mobile or city code three digits ("050", "044").
std::vector<std::string_view> national_slices(std::string_view digits) {
    std::vector<std::size_t> lengths{3, 3, 2, 2};
    if (digits.starts_with("0800")) lengths = {4, 3, 3};
    std::vector<std::string_view> slices;
    for (std::size_t start = 0; const std::size_t length : lengths) {
        slices.push_back(digits.substr(start, length));
        start += length;
    }
    return slices;
}

// A written group too long to say at once, cut the way a local number is dictated: pairs, after
// a leading three when the length is odd ("591104" -> 59 11 04, "1234567" -> 123 45 67).
void append_local_slices(std::string_view group, std::vector<std::string_view>& slices) {
    std::size_t first = group.size() % 2 == 1 ? 3 : 2;
    for (std::size_t start = 0; start < group.size(); start += first, first = 2) {
        slices.push_back(group.substr(start, first));
    }
}

// A national number written without the country code is read as written: no "плюс триста
// вісімдесят" the text does not hold, and the writer's groups ("067-123-45-67", "0 800 500
// 335"); a group too long for one breath is cut where a caller would pause.
std::string national_phone_words(const PhoneDigits& phone, PhoneStyle style) {
    if (style != PhoneStyle::grouped) return digit_names(phone.digits);
    std::vector<std::string_view> groups;
    if (phone.groups.size() < 2) {
        groups = national_slices(phone.digits);
    } else {
        for (const std::string_view group : phone.groups) {
            if (group.size() > 5) {
                append_local_slices(group, groups);
            } else {
                groups.push_back(group);
            }
        }
    }
    std::string out;
    for (const std::string_view group : groups) {
        if (!out.empty()) out += ' ';
        out += national_group_words(group);
    }
    return out;
}

}  // namespace

std::string phone_group_words(std::string_view group) {
    if (group.size() > 3 || (group.size() >= 2 && group.front() == '0')) return digit_names(group);
    return cardinal_words(leading_u64(group));
}

namespace {

// The words of 10 .. 99, which a long run of digits read in pairs says over and over.
const std::array<std::string, 100>& two_digit_words() {
    static const std::array<std::string, 100> kWords = [] {
        std::array<std::string, 100> words;
        for (std::uint64_t n = 10; n < 100; ++n) words[n] = cardinal_words(n);
        return words;
    }();
    return kWords;
}

}  // namespace

std::string dictated_digit_groups(std::string_view digits) {
    std::vector<std::string_view> groups;
    append_local_slices(digits, groups);
    std::string out;
    // About nine bytes of words a digit: a long run is not built by doubling.
    out.reserve(9 * digits.size() + 16);
    for (const std::string_view group : groups) {
        if (!out.empty()) out += ' ';
        if (group.size() == 2 && group.front() != '0') {
            out += two_digit_words()[static_cast<std::size_t>(group[0] - '0') * 10 + static_cast<std::size_t>(group[1] - '0')];
        } else {
            out += phone_group_words(group);
        }
    }
    return out;
}

std::string read_phone(std::string_view text, PhoneStyle style) {
    PhoneDigits phone = collect_phone_digits(text);
    const bool double_zero = text.starts_with("00");
    if (double_zero) {
        // The international prefix is dropped from the digits and from the first group,
        // which the text's leading "00" always starts.
        phone.digits.erase(0, 2);
        phone.groups.front().remove_prefix(2);
        if (phone.groups.front().empty()) phone.groups.erase(phone.groups.begin());
    }
    const bool international = text.starts_with("+") || double_zero;
    // Ten digits, or eleven in groups after a city code of four ("(0322) 297-13-05").
    if (!international && (phone.digits.size() == 10 || (phone.digits.size() == 11 && phone.groups.size() >= 3)) &&
        phone.digits.front() == '0') {
        return national_phone_words(phone, style);
    }
    if (phone.digits.size() == 12 && phone.digits.starts_with("380")) {
        return ukrainian_phone_words(phone.digits, style);
    }

    if (!international || phone.digits.size() < 7 || phone.digits.size() > 15) {
        return std::string(text);
    }
    if (style != PhoneStyle::grouped || phone.groups.size() < 2) {
        return cat("плюс ", digit_names(phone.digits));
    }
    std::string out = "плюс";
    for (const std::string_view group : phone.groups) {
        out += ' ';
        out += phone_group_words(group);
    }
    return out;
}

}  // namespace kelpir
