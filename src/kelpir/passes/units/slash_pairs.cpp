// Numbers joined by a slash that are no fraction, each read as what it names:
//
//   "24/7", "50/50", "60/40"      -> "двадцять чотири на сім", "п'ятдесят на п'ятдесят", "шістдесят
//                                     на сорок"
//   "2023/2024 навчальний рік"    -> "дві тисячі двадцять третій – дві тисячі двадцять четвертий
//                                     навчальний рік" (a school or sports year: two years)
//   "будинок 5/2", "31/1"         -> "будинок п'ять дріб два", "тридцять один дріб один"
//   "на 5/9 поверсі"              -> "на п'ятому поверсі з дев'яти" (the floor and the floors)
//   "10/12 балів"                 -> "десять з дванадцяти балів" (points out of a maximum)
//
// They run before the fractions, which would read every one of them as a part of a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/numbers.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/text_shape/noun_cases.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// What may not follow a pair: another slash or digit, or a decimal part.
constexpr std::string_view kPairEnd = R"((?![\d/]|[.,]\d))";

// Round-the-clock and half-and-half: fixed pairs, never a part of a whole.
const LazyPattern kFixedPair{[] { return cat(R"((^|[^\d.,/])(365/24/7|24/7/365|24/7|50/50))", kPairEnd); }};

// Two shares of a hundred: "60/40", "70/30" split a whole the way "50/50" does. Groups: 2 and 3
// the shares.
const LazyPattern kHundredSplit{[] { return cat(R"((^|[^\d.,/])(\d{1,2})/(\d{1,2}))", kPairEnd); }};

// Two years of which the second follows the first, written whole or by its last two digits; the
// year noun after them, if any, gives their case.
constexpr int kFirstYear = 2;
constexpr int kSecondYear = 3;
constexpr int kYearNoun = 4;
// "н. р." after them is "навчальний рік" in their case. Groups: 4 the year noun, 5 the
// abbreviation with the white space before it.
constexpr int kSchoolYearAbbreviation = 5;
const LazyPattern kSchoolYear{[] {
    return cat(R"((^|[^\d.,/])((?:1[6-9]|20)\d\d)/(\d\d|(?:1[6-9]|20)\d\d))", kPairEnd,
               R"((?:(?=\s+(?:[а-яєіїґ'’]+\s+)?(рік|року|році|роком)(?![А-Яа-яЄєІіЇїҐґ]))|(\s*н\.\s?р\.)|))");
}};

// The same two years joined by a dash, where "н. р." or "навчальний рік" after them says that
// they name one school year, not a span: "у 2020–2021 н. р.". Groups as above.
const LazyPattern kDashedSchoolYear{[] {
    return cat(R"((^|[^\d.,/])((?:1[6-9]|20)\d\d)\s*(?:-|−|–|—)\s*(\d\d|(?:1[6-9]|20)\d\d))", kPairEnd,
               R"((?:(?=\s+навчальн[а-яєіїґ]+\s+(рік|року|році|роком)(?![А-Яа-яЄєІіЇїҐґ]))|(\s*н\.\s?р\.)))");
}};

// "навчальний рік" in a case.
std::string_view school_year_words(Case c) {
    switch (c) {
        case Case::genitive: return "навчального року";
        case Case::dative: return "навчальному року";
        case Case::instrumental: return "навчальним роком";
        case Case::locative: return "навчальному році";
        default: return "навчальний рік";
    }
}

// A house or flat number with a slash is said with "дріб", the way an address is read out.
const LazyPattern kHouseNumber{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:[Бб]удин(?:ок|ку|ком)|[Бб]уд\.|[Кк]вартир[аиіу]|[Кк]в\.)\s*)(\d+)/(\d+))",
               kPairEnd);
}};

// A number over one is no part of a whole (it would be the number itself): a house or a register
// number, "Великотирнівській 31/1", "вул. Паризької Комуни, 20/1", also said with "дріб".
const LazyPattern kNumberOverOne{[] { return cat(R"((^|[^\d.,/])()(\d+)/(1))", kPairEnd); }};

// "5/9 поверх": the floor, then the number of floors of the house.
constexpr int kFloor = 2;
constexpr int kFloors = 3;
constexpr int kFloorNoun = 4;
const LazyPattern kFloorBeforeNoun{
    R"((^|[^\d.,/])(\d{1,2})/(\d{1,3})\s+(поверх|поверху|поверсі|поверхом)(?![А-Яа-яЄєІіЇїҐґ]))"};
// "поверх 5/9".
const LazyPattern kFloorAfterNoun{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])([Пп]оверх(?:у|і|ом)?)\s+(\d{1,2})/(\d{1,3}))", kPairEnd);
}};

// "10/12 балів": points out of a maximum, "десять з дванадцяти балів".
constexpr int kPoints = 2;
constexpr int kMaximum = 3;
const LazyPattern kPointsOutOf{
    R"((^|[^\d.,/])(\d{1,3})/(\d{1,3})(?=\s+бал(?:ів|и|а)?(?![А-Яа-яЄєІіЇїҐґ])))"};

std::string read_fixed_pairs(std::string text) {
    return replace_all(kFixedPair, std::move(text), [](const MatchGroups& m) {
        std::string out(m.text(1));
        std::string_view rest = m.text(2);
        for (bool first = true; !rest.empty(); first = false) {
            const std::size_t slash = rest.find('/');
            if (!first) out += " на ";
            out += cardinal_words(leading_u64(rest.substr(0, slash)));
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        }
        return out;
    });
}

std::string read_hundred_splits(std::string text) {
    return replace_all(kHundredSplit, std::move(text), [](const MatchGroups& m) {
        constexpr std::uint64_t kWhole = 100;
        constexpr std::uint64_t kStep = 5;
        const std::uint64_t first = leading_u64(m.text(2));
        const std::uint64_t second = leading_u64(m.text(3));
        if (first + second != kWhole || first % kStep != 0 || second % kStep != 0) return std::string(m.text(0));
        return cat(m.text(1), cardinal_words(first), " на ", cardinal_words(second));
    });
}

// The second year in full: "24" after "2023" is 2024.
std::optional<std::uint64_t> following_year(std::uint64_t first, std::string_view second) {
    const std::uint64_t written = leading_u64(second);
    const std::uint64_t year = second.size() == 2 ? first / 100 * 100 + written : written;
    if (year == first + 1) return year;
    // "1999/00": the century turns.
    if (second.size() == 2 && year + 100 == first + 1) return year + 100;
    return std::nullopt;
}

OrdinalForm year_form(std::string_view noun) {
    if (noun == "року") return OrdinalForm::gen;
    if (noun == "році") return OrdinalForm::loc;
    if (noun == "роком") return OrdinalForm::ins;
    return OrdinalForm::nom_m;
}

// Without a year noun the words around the years decide, as for any year: "з 2023/24" -> "з дві
// тисячі двадцять третього", "сезону 2016/2017" -> "сезону дві тисячі шістнадцятого – ...".
// After a noun in the nominative ("сезон 2023/24") the years name it, in the nominative too: a
// masculine noun in the nominative ends in a consonant, its other cases in a vowel.
Case year_case_around(const MatchGroups& m) {
    const std::string_view before = m.subject().substr(0, m.start(kFirstYear));
    const Case around = time_ordinal_case(before, m.subject().substr(m.end(0)));
    if (around != Case::genitive || governed_case(last_word_lowercase(before), ContextReading::ordinal)) return around;
    const std::string word = last_word_lowercase(before);
    for (const std::string_view vowel : {"у", "ю", "а", "я", "і", "ї", "и", "е", "о"}) {
        if (word.ends_with(vowel)) return around;
    }
    return Case::nominative;
}

// A register number is no year: "№ 2016/2017".
bool after_numero_sign(const MatchGroups& m) {
    std::string_view before = m.subject().substr(0, m.start(kFirstYear));
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    return before.ends_with("№");
}

std::string read_school_years(const LazyPattern& pattern, std::string text) {
    return replace_all(pattern, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(kFirstYear));
        const auto second = following_year(first, m.text(kSecondYear));
        if (!second || after_numero_sign(m)) return std::string(m.text(0));
        // A year is masculine ("рік"); after the year noun the years agree with it ("навчальний рік
        // 2023/2024", "навчального року 2023/2024").
        const std::string noun_before = last_word_lowercase(m.subject().substr(0, m.start(kFirstYear)));
        const bool after_year_noun = noun_before == "рік" || noun_before == "року" || noun_before == "році" ||
                                     noun_before == "роком";
        const Case around = m.has(kYearNoun) || after_year_noun ? Case::nominative : year_case_around(m);
        const OrdinalForm form = m.has(kYearNoun)  ? year_form(m.text(kYearNoun))
                                 : after_year_noun ? year_form(noun_before)
                                                   : ordinal_form_for(around, Gender::m);
        std::string years = cat(m.text(1), ordinal_words(first, form), " – ", ordinal_words(*second, form));
        if (m.has(kSchoolYearAbbreviation)) years = cat(years, " ", school_year_words(around), sentence_stop(m, kSchoolYearAbbreviation));
        return years;
    });
}

// Groups: 1 the left boundary, 2 the noun before the number (may be empty), 3 and 4 the two numbers.
std::string house_number_words(const MatchGroups& m) {
    return cat(m.text(1), m.text(2), cardinal_words(leading_u64(m.text(3))), " дріб ",
               cardinal_words(leading_u64(m.text(4))));
}

std::string read_house_numbers(std::string text) {
    if (contains_any_text(text, {"буд", "Буд", "кв", "Кв"})) {
        text = replace_all(kHouseNumber, std::move(text), house_number_words);
    }
    return replace_all(kNumberOverOne, std::move(text), house_number_words);
}

std::string read_points_out_of(std::string text) {
    return replace_all(kPointsOutOf, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t points = leading_u64(m.text(kPoints));
        const std::uint64_t maximum = leading_u64(m.text(kMaximum));
        if (maximum == 0 || points > maximum) return std::string(m.text(0));
        return cat(m.text(1), cardinal_words(points), " з ", cardinal_in_case(maximum, GrammaticalCase::genitive));
    });
}

// The case of a form of "поверх" ("поверсі" is the locative), the nominative for any other word.
Case floor_case(std::string_view noun) {
    const NounForms* forms = find_noun_forms("поверх");
    if (forms == nullptr) return Case::nominative;
    for (const Case c : {Case::nominative, Case::genitive, Case::instrumental, Case::locative}) {
        if (forms->in(c) == lowercase_text(noun)) return c;
    }
    return Case::nominative;
}

// "п'ятому ... з дев'яти": the floor agrees with the noun; nothing when it is above the top one.
std::optional<std::pair<std::string, std::string>> floor_words(const MatchGroups& m, int floor, int floors,
                                                               std::string_view noun) {
    const std::uint64_t n = leading_u64(m.text(floor));
    const std::uint64_t top = leading_u64(m.text(floors));
    if (n == 0 || n > top) return std::nullopt;
    return std::pair{ordinal_words(n, ordinal_form_for(floor_case(noun), Gender::m)),
                     cat("з ", cardinal_in_case(top, GrammaticalCase::genitive))};
}

std::string read_floors(std::string text) {
    text = replace_all(kFloorBeforeNoun, std::move(text), [](const MatchGroups& m) {
        const auto words = floor_words(m, kFloor, kFloors, m.text(kFloorNoun));
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), words->first, " ", m.text(kFloorNoun), " ", words->second);
    });
    return replace_all(kFloorAfterNoun, std::move(text), [](const MatchGroups& m) {
        const auto words = floor_words(m, 3, 4, m.text(2));
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", words->first, " ", words->second);
    });
}

}  // namespace

bool names_school_year(std::string_view text) {
    return contains_any_text(text, {"н. р.", "н.р.", "навчальн"});
}

std::string read_slash_pairs(std::string text) {
    if (names_school_year(text)) text = read_school_years(kDashedSchoolYear, std::move(text));
    if (text.find('/') == std::string::npos) return text;
    text = read_fixed_pairs(std::move(text));
    text = read_hundred_splits(std::move(text));
    text = read_school_years(kSchoolYear, std::move(text));
    text = read_house_numbers(std::move(text));
    if (contains_any_text(text, {"оверх", "оверс"})) text = read_floors(std::move(text));
    if (contains_text(text, " бал")) text = read_points_out_of(std::move(text));
    return text;
}

}  // namespace kelpir
