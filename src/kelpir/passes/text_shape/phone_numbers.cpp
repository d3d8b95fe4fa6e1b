// Telephone numbers: local ones in hyphenated groups after a telephone word first, then national
// ones (380 or a leading 0), then international ones written after "+" or "00"; an extension is
// read digit by digit after "додатковий". A number is read as written: the country code only
// where the text has it.
//   "044 123 45 67 доб. 12" -> "нуль сорок чотири сто двадцять три сорок п'ять шістдесят сім
//                               додатковий один два"
//   "+38 (044) 234-56-78"   -> "плюс триста вісімдесят сорок чотири двісті тридцять чотири ..."
//   "тел. 21-40-46"         -> "телефон двадцять один сорок сорок шість"

#include <cstring>
#include <string>
#include <string_view>

#include "kelpir/masking/masking.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1 the character before the number, group 2 the number, group 3 the extension digits.
// "ext" and "x" are lowercase only here: the pattern is matched exactly as written. The country
// code may stand apart from a bracketed area code that keeps its zero ("+38 (044) 234-56-78"):
// the number is read once, as "+380 44 ...". A free line's "0 800" takes six digits in any
// groups ("0 800 500 335", "0-800-50-03-35"); a bracketed city code of four or five digits the
// rest of ten ("(0322) 97-13-05", "(04563) 5-12-34"), or a group more as some write it ("(0322)
// 297-13-05"). A mobile number may come in groups joined by full stops ("067.123.45.67").
// Groups are joined by a space, a hyphen or a dash ("067–123–45–67", the figure dash already made
// one), the code also by a slash ("067/123-45-67"); the seven digits after the code come as 3-2-2,
// 2-2-3 or 4-3 ("093-12-34-567", "067-1234-567").
const LazyPattern UA_PHONE_PATTERN{[] {
    constexpr std::string_view j = R"([\-\s–]?)";
    return cat(R"((^|[^\d.,])((?:\+?380|00380|\+38[\s\-]*\(?0|0)\s*\(?\d{2}\)?(?:/|)", j, ")",  //
               R"((?:\d{3})", j, R"(\d{2})", j, R"(\d{2}|\d{2})", j, R"(\d{2})", j, R"(\d{3}|\d{4})", j,
               R"(\d{3}))",  //
               R"(|0)", j, R"(800(?:)", j, R"(\d){6}|\(0\d{3,4}\)\s*\d{1,3})", j, R"(\d{2})", j, R"(\d{2})",
               R"(|0\d{2}\.\d{3}\.\d{2}\.\d{2}))",
               R"((?:\s*(?:доб\.?|дод\.?|ext\.?|x)\s*(\d{1,6}))?(?!\d))");
}};

// A local number (or a list of them) after a telephone word: "тел. 21-40-46" (by now "телефон
// 21-40-46"), "факс: (0322) 21-40-46, 21-40-47". A local number has no code of its own, so its
// groups are read in order.
const LazyPattern kLocalPhone{[] {
    return cat(R"(()(?<![А-Яа-яЄєІіЇїҐґ])()", PHONE_WORD, R"(\s*:?\s*)()", LOCAL_PHONE_NUMBER,
               R"((?:)", LOCAL_PHONE_JOINT, LISTED_PHONE_NUMBER, R"()*)(?![\d\-–]|[.,]\d))");
}};
const LazyPattern kLocalNumberAlone{[] { return std::string(LOCAL_PHONE_NUMBER); }};

const LazyPattern INTERNATIONAL_PHONE_PATTERN{
    R"((^|[^\d.,])((?:\+|00)\d{1,3}(?:[\s().-]*\d{1,4}){2,}))"
    R"((?:\s*(?:доб\.?|дод\.?|ext\.?|x)\s*(\d{1,6}))?(?!\d))",
    PatternCase::ascii_insensitive};


// Whether the text holds `wanted` ASCII digits at least; a large text is not counted to its end.
bool has_digits(std::string_view text, std::size_t wanted) {
    std::size_t found = 0;
    for (std::size_t i = find_ascii_digit(text); i != std::string_view::npos && found < wanted;
         i = find_ascii_digit(text, i + 1)) {
        ++found;
    }
    return found >= wanted;
}

// Whether the number that starts at `at` is a group of a number grouped by spaces: one to three
// digits, a space, then three-digit groups up to where the digits end ("3 000 000 000 грн").
// A telephone number never starts there, however much its digits look like "00" or "0": the
// whole number is one amount, read when the groups are joined.
bool inside_grouped_number(std::string_view text, std::size_t at) {
    if (at < 2 || text[at - 1] != ' ' || !is_ascii_digit(text[at - 2])) return false;
    std::size_t lead = at - 1;
    while (lead > 0 && is_ascii_digit(text[lead - 1])) --lead;
    if (at - 1 - lead > 3) return false;
    std::size_t group = at;
    for (;;) {
        std::size_t end = group;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        if (end - group != 3) return false;
        if (end + 1 >= text.size() || text[end] != ' ' || !is_ascii_digit(text[end + 1])) return true;
        group = end + 1;
    }
}

// Where a number may start: not after a digit, "." or ",".
bool starts_number_at(std::string_view text, std::size_t i) {
    return i == 0 || !(is_ascii_digit(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ',');
}

// A national number has ten digits at least and starts with "0", "380" or "+380" (whose "380"
// starts a number of its own after the "+", so the digits alone are looked at).
bool may_hold_national_phone(std::string_view text) {
    if (!has_digits(text, 10)) return false;
    for (std::size_t i = find_ascii_digit(text); i != std::string_view::npos; i = find_ascii_digit(text, i + 1)) {
        if ((text[i] == '0' || text.substr(i, 3) == "380") && starts_number_at(text, i)) return true;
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

// Each run of digits of a local number as a telephone group, in order; the hyphens and the
// brackets of a code go: "(0322) 21-40-46" -> "нуль три два два двадцять один сорок сорок шість".
std::string local_phone_words(std::string_view number) {
    std::string out;
    for (std::size_t i = 0; i < number.size();) {
        if (!is_ascii_digit(number[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < number.size() && is_ascii_digit(number[end])) ++end;
        if (!out.empty()) out += ' ';
        out += phone_group_words(number.substr(i, end - i));
        i = end;
    }
    return out;
}

bool is_whole_national_number(std::string_view number) {
    bool whole = false;
    for_each_match(UA_PHONE_PATTERN, number, [&](const MatchGroups& m) {
        const std::size_t start = number.starts_with("(") ? 1 : 0;  // "(032) 297-13-05"
        whole = whole || (m.start(2) == start && m.end(2) == number.size());
    });
    return whole;
}

// Every number of the list read; a national one ("(032) 297-13-05") keeps its own reading, with
// the country code, and what joins two numbers stays.
std::string read_local_phones(std::string text, PhoneStyle style) {
    return replace_all(kLocalPhone, std::move(text), [style](const MatchGroups& m) {
        std::string numbers = replace_all(kLocalNumberAlone, m.text(3), [style](const MatchGroups& n) {
            const std::string_view number = n.text(0);
            if (is_whole_national_number(number)) return read_phone(number, style);
            return local_phone_words(number);
        });
        return cat(m.text(1), m.text(2), numbers);
    });
}

}  // namespace

std::string read_phone_numbers(std::string text, PhoneStyle style) {
    const auto read_phone_match = [style](const MatchGroups& m) {
        if (inside_grouped_number(m.subject(), m.start(2))) return std::string(m.text(0));
        // A bracket opened before the area code closes inside the number, which takes both.
        const bool opened = m.text(1) == "(" && m.text(2).find(')') != std::string_view::npos;
        std::string out = cat(opened ? "" : m.text(1), read_phone(m.text(2), style));
        if (!m.text(3).empty()) out += cat(" додатковий ", join_words(digit_words(m.text(3))));
        return out;
    };
    std::string out = std::move(text);
    if (precedes_digit(out, {"-"}) && contains_any_text(out, {"ел", "акс", "об."})) {
        out = read_local_phones(std::move(out), style);
    }
    if (may_hold_national_phone(out)) out = replace_all(UA_PHONE_PATTERN, std::move(out), read_phone_match);
    if (may_hold_international_phone(out)) out = replace_all(INTERNATIONAL_PHONE_PATTERN, std::move(out), read_phone_match);
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> phone_number_spans(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Only a number that the reading takes: "000 000" looks like "00" and two groups.
    const auto record = [&](const MatchGroups& m) {
        if (inside_grouped_number(m.subject(), m.start(2))) return;
        if (read_phone(m.text(2), PhoneStyle::digit_by_digit) != m.text(2)) spans.emplace_back(m.start(2), m.end(0));
    };
    if (may_hold_national_phone(text)) for_each_match(UA_PHONE_PATTERN, text, record);
    if (may_hold_international_phone(text)) for_each_match(INTERNATIONAL_PHONE_PATTERN, text, record);
    return spans;
}

}  // namespace kelpir
