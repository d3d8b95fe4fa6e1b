// A date whose month is a Roman numeral, as old documents and biographies write it: the month
// becomes its word, and the rules of month words read the date in the case around it.
//
//   "(4/III 1928 р.)" -> "(4 березня 1928 р.)" -> "четвертого березня тисяча дев'ятсот
//                                                 двадцять восьмого року"
//   "12.IV.2001"      -> "12 квітня 2001"
//
// A slash may stand without a year ("4/III"); a stop, a hyphen or a space wants one ("4.III.1928",
// "4-III-1928", "4 III 1928"), since "таблиця 2.I", "розділ 4 III" and "№ 5-X" are no dates.

#include "kelpir/lexicon.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 the day, 2 the joint after it, 3 the month, 4 the joint before the year, 5 the year.
const LazyPattern kRomanMonthDate{
    R"((?<![\d.,/\-–A-Za-zА-Яа-яЄєІіЇїҐґ])(\d{1,2})([./\-]| )(XI{0,2}|IX|IV|VI{0,3}|I{1,3}))"
    R"((?:([./\-]? ?)(\d{4})(?!\d))?(?![A-Za-zА-Яа-яЄєІіЇїҐґ\d]|[./\-]\d))"};

int roman_month(std::string_view letters) {
    int value = 0;
    int previous = 0;
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) {
        const int digit = *it == 'X' ? 10 : *it == 'V' ? 5 : 1;
        value += digit < previous ? -digit : digit;
        previous = std::max(previous, digit);
    }
    return value;
}

}  // namespace

bool may_hold_roman_month_date(std::string_view text) {
    // The three letters are rare in Ukrainian text: memchr finds each far faster than a byte loop.
    for (const char letter : {'I', 'V', 'X'}) {
        for (std::size_t i = text.find(letter, 2); i != std::string_view::npos; i = text.find(letter, i + 1)) {
            if (std::string_view("./- ").find(text[i - 1]) != std::string_view::npos && is_ascii_digit(text[i - 2])) {
                return true;
            }
        }
    }
    return false;
}

std::string read_roman_month_dates(std::string text) {
    return replace_all(kRomanMonthDate, std::move(text), [](const MatchGroups& m) {
        const std::string_view joint = m.text(2);
        const std::string_view year = m.text(5);
        const bool loose = joint != "/";
        // The joints of one date agree: "4-III-1928", "4 III 1928", "4.III.1928", "4.III. 1928",
        // "4/III 1928".
        const std::string_view second = m.text(4);
        const bool agree = second == joint || (joint == " " && second.empty()) || (joint == "." && second == ". ");
        if (loose && (year.empty() || !agree)) {
            return std::string(m.text(0));
        }
        const int month = roman_month(m.text(3));
        const int day = leading_i32(m.text(1));
        if (!is_day_and_month(m.text(1), std::to_string(month), year.empty() ? 2000 : leading_i32(year))) {
            return std::string(m.text(0));
        }
        std::string out = cat(std::to_string(day), " ", MONTHS[static_cast<std::size_t>(month - 1)].genitive);
        if (!year.empty()) out += cat(" ", year);
        return out;
    });
}

}  // namespace kelpir
