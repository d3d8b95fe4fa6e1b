// Standards designations and IEEE 802 numbers: the name stays as written (a slash in it said
// "слеш"), the number is read part by part, never a date or a fraction ("EN 1090-2", "СНиП
// 2.01.07-85").
//
//   "ДБН В.2.2-15:2019" -> "ДБН ве крапка два крапка два дефіс п'ятнадцять двокрапка дві тисячі
//                           дев'ятнадцять"
//
// A full stop followed by white space ends the sentence, not the designation, and a capital
// followed by a letter begins the next word: "ДСТУ 3008:2015. Наступне" keeps its ". Наступне".

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The names of standards and codes of practice, with the prefixes one takes from another ("ДСТУ
// EN ISO", "DIN EN", "ДСТУ Б" of building, "ДСТУ-Н" of guidance). The European and national Latin
// names match in capitals only: "EN 1090-2" is a standard, not a month and a year.
constexpr std::string_view STANDARD_NAME_ALTERNATION =
    R"((?:(?:ДСТУ(?:-Н)?|ТУ\s+У)(?:\s+(?:(?:EN\s+)?ISO|EN|Б))?|ДНАОП|НПАОП|ДСанПіН|СНиП|ISO(?:\s*/\s*IEC)?|IEC|IEEE|ГОСТ|ДБН|)"
    R"((?-i:(?:DIN|BS)(?:\s+EN)?(?:\s+ISO)?|EN(?:\s+ISO)?|ASTM|ANSI)))";

// The 32 Ukrainian capitals without Ь.
constexpr std::string_view CYRILLIC_CAPITAL_ALTERNATION =
    "(?:А|Б|В|Г|Ґ|Д|Е|Є|Ж|З|И|І|Ї|Й|К|Л|М|Н|О|П|Р|С|Т|У|Ф|Х|Ц|Ч|Ш|Щ|Ю|Я)";

// Group 1 the character before, 2 the name, 3 the separator after it, 4 the number: an optional
// letter with a full stop, digits, then parts after ".", ":", "/" or a dash.
const LazyPattern STANDARD_DESIGNATION_PATTERN{
    [] {
        const std::string part = cat("(?:[A-Za-z0-9]+|", CYRILLIC_CAPITAL_ALTERNATION,
                                     NO_LETTER_AHEAD, ")");
        return cat(R"((^|[\s(\[{:,;])()", STANDARD_NAME_ALTERNATION, R"()(\s+|-|–|—)((?:(?:[A-Za-z]|)",
                   CYRILLIC_CAPITAL_ALTERNATION, R"()\.)?\d+(?:(?:\s*\.(?!\s)|\s*[:/]\s*|-|–|—))", part,
                   R"()*)(?![A-Za-z0-9]))");
    },
    PatternCase::ascii_insensitive};

const LazyPattern STANDARD_SLASH_PATTERN{R"(\s*/\s*)"};

const LazyPattern kIeee802{R"((^|[^A-Za-z0-9.])(802\.\d{1,2}(?:[A-Za-z]{1,3})?(?:(?:-|–|—)\d{4})?)(?![A-Za-z0-9]|\.\d))",
                           PatternCase::ascii_insensitive};


}  // namespace

std::string read_standard_number(std::string_view number) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < number.size();) {
        const DecodedChar c = decode_utf8_at(number, i);
        if (is_ascii_digit(c.code)) {
            std::size_t end = i;
            while (end < number.size() && number[end] >= '0' && number[end] <= '9') ++end;
            const std::string_view run = number.substr(i, end - i);
            words.push_back(run.size() > 1 && run.front() == '0' ? digits_one_by_one(run) : integer_text_words(run));
            i = end;
            continue;
        }
        if (is_code_letter(c.code)) {
            std::size_t end = i;
            while (end < number.size()) {
                const DecodedChar next = decode_utf8_at(number, end);
                if (!is_code_letter(next.code)) break;
                end += next.length;
            }
            std::string letters = spell_letters(number.substr(i, end - i));
            if (!letters.empty()) words.push_back(std::move(letters));
            i = end;
            continue;
        }
        i += c.length;
        switch (c.code) {
            case U'-': case 0x2013: case 0x2014: words.emplace_back("дефіс"); break;
            case U'.': words.emplace_back("крапка"); break;
            case U'/': words.emplace_back("слеш"); break;
            case U':': words.emplace_back("двокрапка"); break;
            default: break;  // white space and any other character are not said
        }
    }
    std::vector<std::string_view> views(words.begin(), words.end());
    return join_words(views);
}

std::string read_standard_designations(std::string text) {
    return replace_all(STANDARD_DESIGNATION_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string name = replace_all(STANDARD_SLASH_PATTERN, m.text(2), [](const MatchGroups&) {
            return std::string_view(" слеш ");
        });
        const std::string_view separator = is_white_space(decode_utf8_at(m.text(3), 0).code) ? " " : " дефіс ";
        return cat(m.text(1), name, separator, read_standard_number(m.text(4)));
    });
}

std::string read_ieee_802(std::string text) {
    return replace_all(kIeee802, std::move(text),
                       [](const MatchGroups& m) { return cat(m.text(1), read_standard_number(m.text(2))); });
}

}  // namespace kelpir
