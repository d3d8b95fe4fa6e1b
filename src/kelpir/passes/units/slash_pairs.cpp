// Numbers joined by a slash that are no fraction, each read as what it names:
//
//   "24/7", "50/50", "60/40"      -> "двадцять чотири на сім", "п'ятдесят на п'ятдесят", "шістдесят
//                                     на сорок"
//   "2023/2024 навчальний рік"    -> "дві тисячі двадцять третій – дві тисячі двадцять четвертий
//                                     навчальний рік" (a school or sports year: two years)
//   "будинок 5/2", "31/1"         -> "будинок п'ять дріб два", "тридцять один дріб один"
//   "на 5/9 поверсі"              -> "на п'ятому поверсі з дев'яти" (the floor and the floors)
//   "10/12 балів", "Оцінка 7/10"  -> "десять із дванадцяти балів", "Оцінка сім із десяти" (points
//                                     out of a maximum)
//   "875/125 мг"                  -> "вісімсот сімдесят п'ять на сто двадцять п'ять міліграмів"
//                                     (the doses of two medicines in one tablet)
//   "просп. Науки, 47/2"          -> "проспект Науки, сорок сім дріб два" (a house after a street)
//   "Marpol 73/78"                -> "Marpol сімдесят три – сімдесят вісім" (a convention's years)
//   "розміру 48/50"               -> "розміру сорок вісім – п'ятдесят" (two neighbouring sizes)
//   "8/256 ГБ"                    -> "вісім на двісті п'ятдесят шість гігабайтів" (working memory
//                                     and storage)
//   "Апгар 7/8 балів"             -> "Апгар сім – вісім балів" (the scores at the first and the fifth
//                                     minute)
//   "205/55 R16 91V"              -> "двісті п'ять на п'ятдесят п'ять ер шістнадцять дев'яносто
//                                     один ве" (a tyre: width, profile, rim, load and speed)
//
// They run before the fractions, which would read every one of them as a part of a whole.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/readings/letter_digit_tokens.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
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

// Three years or more joined by slashes, each whole ("у 2023/2024/2025 роках"): groups 2 the first
// year, 3 the rest with their slashes, 4 the year noun after them, singular or plural.
const LazyPattern kYearChain{[] {
    return cat(R"((^|[^\d.,/])((?:1[6-9]|20)\d\d)((?:/(?:1[6-9]|20)\d\d){2,}))", kPairEnd,
               R"((?:(?=\s+(?:[а-яєіїґ'’]+\s+)?(рік|року|році|роком|роки|років|рокам|роками|роках)(?![А-Яа-яЄєІіЇїҐґ]))|))");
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

// "10/12 балів": points out of a maximum, "десять із дванадцяти балів"; so the tasks or questions
// done of all ("8/10 завдань") and the seats taken or free, the answers, lessons and levels of all
// ("15/40 місць", "18/20 правильних відповідей", where a small denominator is a part of them: "2/3
// місць"). Group 4: the noun.
constexpr int kPoints = 2;
constexpr int kMaximum = 3;
constexpr int kCountedNoun = 4;
const LazyPattern kPointsOutOf{
    R"((^|[^\d.,/])(\d{1,3})/(\d{1,3})(?=\s+(?:правильних\s+)?(бал(?:ів|и|а)?|завдань|питань|задач|вправ|місць|відповідей|уроків|рівнів)(?![А-Яа-яЄєІіЇїҐґ])))"};
// A gauge of a game or a task after its name: "Здоров'я 30/100", "HP 45/60", "Прогрес: 3/5",
// "Правильних відповідей: 18/20".
const LazyPattern kGaugeOutOf{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z'’])((?:[Зз]доров['’]я|HP|[Пп]рогрес(?:у)?|[Пп]равильних\s+відповідей)\s*:?\s*)(\d{1,4})/(\d{1,4}))",
               kPairEnd);
}};
// The nouns whose small denominators make a part of a whole: "2/3 місць", "3/4 відповідей".
bool counts_part_below_ten(std::string_view noun) {
    return noun == "місць" || noun == "відповідей" || noun == "уроків" || noun == "рівнів";
}
// Two neighbouring sizes of clothes or shoes after "розмір": "розміру 48/50" -> "розміру сорок вісім
// – п'ятдесят", "розмір 38/39". Groups: 2 the noun and the blanks, 3 and 4 the sizes.
const LazyPattern kNeighbourSizes{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])([Рр]озмір(?:у|ом|і|и|ів)?\s+)(\d{2})/(\d{2}))", kPairEnd);
}};

// A schedule of work shifts, days on and days off: "графіком 2/2", "графік 5/2" -> "два через два",
// "п'ять через два". Groups: 2 the noun and the blanks, 3 and 4 the days.
const LazyPattern kShiftSchedule{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:[Гг]рафік(?:у|ом|а|и)?|[Рр]ежим(?:і|ом|у)?)\s+(?:роботи\s+)?)(\d{1,2})/(\d{1,2}))",
               kPairEnd);
}};
// The smallest count of seats that is no part of a whole: "15/40 місць", not "2/3 місць".
constexpr std::uint64_t kSeatsInAPlace = 10;

// A score out of a maximum in a review: "Оцінка 7/10", "Рейтинг 4/5", "Ставлю 9/10", "5/10 не
// рекомендую". The noun of a score may name any maximum; a verb of rating (whose "оцінили 2/3
// опитаних" may count a part of a whole) and "рекомендую" after the pair only the maxima of a
// scale: 5, 10, 12 or 100.
const LazyPattern kScore{[] { return cat(R"((^|[^\d.,/])(\d{1,3})/(\d{1,3}))", kPairEnd); }};
const LazyPattern kScoreNounBefore{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:[Оо]цінк(?:а|и|у|ою|ам|ами|ах)|[Рр]ейтинг(?:у|ом|и)?|[Бб]ал(?:и|ів)?)(?![А-Яа-яЄєІіЇїҐґ'’]))"};
const LazyPattern kRatingVerbBefore{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:[Пп]о)?(?:[Сс]тав(?:лю|имо|ив|ила|или)|[Оо]цін(?:юю|юємо|ив|ила|или))(?![А-Яа-яЄєІіЇїҐґ'’]))"};
const LazyPattern kRatingWordAfter{
    R"(^\s*(?:[-–—:]\s*)?(?:(?:не\s+)?(?:рекомендую|раджу)|бал(?:и|ів)?)(?![А-Яа-яЄєІіЇїҐґ'’]))"};
// How far back a score's noun or verb is looked for: a few words of its sentence.
constexpr std::size_t kScoreWindow = 48;

// The Apgar scores of a newborn, at the first and at the fifth minute: "за шкалою Апгар 8/9 балів"
// -> "вісім – дев'ять балів", "Апгар 7/8", "оцінка 8/9 за Апгар". Each score is 0 to 10.
const LazyPattern kApgarPair{[] { return cat(R"((^|[^\d.,/])(\d{1,2})/(\d{1,2}))", kPairEnd); }};
constexpr std::uint64_t kTopApgarScore = 10;
// How far after the pair the scale may be named: "8/9 балів за шкалою Апгар".
constexpr std::size_t kApgarAfterWindow = 40;

// The doses of two medicines in one tablet or one millilitre before the dose unit: "875/125
// мг", "5/325 мг", "400/80 мг". A proper fraction with a small denominator ("1/2 г") stays a
// part of a whole. A dose per a volume ("250/62,5 мг/5 мл") leaves the second dose and its
// units to the readings of a unit per a quantity. Groups: 5 the slash of a unit per a
// quantity, when there is one.
constexpr int kFirstDose = 2;
constexpr int kSecondDose = 3;
constexpr int kDoseUnit = 4;
constexpr int kPerQuantity = 5;
const LazyPattern kDosePair{
    R"((^|[^\d.,/])(\d+(?:,\d+)?)/(\d+(?:,\d+)?)\s*(мкг|мг|мл|г|МО|од\.)(?:(/)(?=\s*\d)|(?![А-Яа-яЄєІіЇїҐґA-Za-z/])))"};

// The memory of a phone or a computer, its working memory and its storage before the data unit:
// "8/256 ГБ", "6/128GB" -> "вісім на сто двадцять вісім гігабайтів". The storage is a power of two,
// the working memory smaller. Groups: 2 and 3 the sizes, 4 the unit.
constexpr int kWorkingMemory = 2;
constexpr int kStorage = 3;
constexpr int kMemoryUnit = 4;
const LazyPattern kMemorySizes{
    R"((^|[^\d.,/])(\d{1,2})/(\d{2,4})\s*(ГБ|Гб|GB|Gb|ТБ|Тб|TB)(?![A-Za-zА-Яа-яЄєІіЇїҐґ]))"};

// A house number after a street's name and a comma, the way an address writes it: "просп.
// Науки, 47/2" (by now "проспект Науки, 47/2"), "вулиця Хрещатик, 22/4". The name is a few
// words without a comma or a slash.
const LazyPattern kStreetHouseNumber{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:[Вв]ул(?:иц(?:я|і|ю|ею)|\.)|[Пп]росп(?:ект(?:у|і|ом)?|\.)|)"
               R"([Пп]ров(?:ул(?:ок|ку|ком|ці))?\.?|[Пп]лощ(?:а|і|у|ею)|[Пп]л\.|[Бб]ульв(?:ар(?:у|і|ом)?|\.)|)"
               R"([Нн]абережн(?:а|ій|у|ою)|[Уу]звіз|[Уу]звозі|[Шш]осе|[Мм]айдан(?:у|і)?)\s+[^,;:!?()/\n]{1,48}?,\s*))"
               R"((\d+)/(\d+))",
               kPairEnd);
}};

// Two years of an international convention, by their last two digits after its name: "Marpol
// 73/78", "SOLAS 74/88". The name is a Latin word; the second year is the later one.
constexpr int kConventionFirstYear = 2;
constexpr int kConventionSecondYear = 3;
const LazyPattern kConventionYears{[] {
    return cat(R"((\b[A-Z][A-Za-z]{2,}\s+)(\d\d)/(\d\d))", kPairEnd);
}};

// A class of concrete: the letter and the strengths of a cylinder and of a cube, "C20/25" (a Latin
// letter or its Cyrillic look-alike), said by the letters' Ukrainian names and "на": "це двадцять
// на двадцять п'ять". The cube's strength is a little above the cylinder's. Groups: 2 the letters,
// 3 and 4 the strengths.
const LazyPattern kConcreteClass{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d])(LC|C|B|С|В)(\d{1,3})/(\d{1,3}))", kPairEnd);
}};

// A tyre's size: the width in millimetres, the profile in percent of it, the letters of the build
// and the rim in inches, and, after them, the load index and the speed letter: "205/55 R16 91V",
// "225/45ZR17". Groups: 2 the width, 3 the profile, 4 the build letters, 5 the rim, 6 the load
// index, 7 the speed letter.
constexpr int kTyreWidth = 2;
constexpr int kTyreProfile = 3;
constexpr int kTyreBuild = 4;
constexpr int kTyreRim = 5;
constexpr int kTyreLoad = 6;
constexpr int kTyreSpeed = 7;
const LazyPattern kTyreSize{
    R"((^|[^\d.,/])(\d{3})/(\d{2})\s*(Z?R)(\d{2})(?:\s+(\d{2,3})([A-Z]))?(?![\dA-Za-z]))"};

// Any other code of Latin capitals glued to a slash pair: the letters by their names, as the
// code's letters are said without the slash, and the pair as written, "слеш" between, as a code of
// Cyrillic letters says it: "C2/3" -> "це два слеш три", "A20/25" -> "а двадцять слеш двадцять
// п'ять". Groups: 2 the letters and the first number, 3 the second number.
const LazyPattern kLetterCodePair{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d_])([A-Z]{1,2}\d{1,3})/(\d{1,3}))", kPairEnd, "(?![A-Za-z])");
}};

// A capital glued to the first number of a slash pair: "C20/25", "С20/25" (the Cyrillic
// look-alikes of a class's letter end in the byte 0xA1, В in 0x92).
bool has_letter_before_slash_pair(std::string_view text) {
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
        std::size_t start = slash;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        if (start == slash || start == 0) continue;
        const char letter = text[start - 1];
        if (is_ascii_capital(letter) || letter == '\xA1' || letter == '\x92') return true;
    }
    return false;
}

std::string read_concrete_classes(std::string text) {
    return replace_all(kConcreteClass, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t cylinder = leading_u64(m.text(3));
        const std::uint64_t cube = leading_u64(m.text(4));
        constexpr std::uint64_t kWeakest = 8;
        if (cylinder < kWeakest || cube <= cylinder || cube * 10 > cylinder * 14) return std::string(m.text(0));
        std::string letters;
        const std::string_view written = m.text(2);
        for (std::size_t at = 0; at < written.size();) {
            const auto [letter, length] = decode_utf8_at(written, at);
            at += length;
            if (!letters.empty()) letters += ' ';
            // The Cyrillic look-alikes С and В stand for the Latin C and B.
            letters += letter == U'С' ? "це" : letter == U'В' ? "бе" : latin_math_letter_name(letter).value_or("");
        }
        return cat(m.text(1), letters, " ", cardinal_words(cylinder), " на ", cardinal_words(cube));
    });
}

std::string read_tyre_sizes(std::string text) {
    return replace_all(kTyreSize, std::move(text), [](const MatchGroups& m) {
        std::string size = cat(m.text(1), cardinal_words(leading_u64(m.text(kTyreWidth))), " на ",
                               cardinal_words(leading_u64(m.text(kTyreProfile))), " ", spell_latin_math(m.text(kTyreBuild)),
                               " ", cardinal_words(leading_u64(m.text(kTyreRim))));
        if (m.has(kTyreLoad)) {
            size = cat(size, " ", cardinal_words(leading_u64(m.text(kTyreLoad))), " ", spell_latin_math(m.text(kTyreSpeed)));
        }
        return size;
    });
}

std::string read_letter_code_pairs(std::string text) {
    return replace_all(kLetterCodePair, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), read_letter_digit_token(m.text(2)), " слеш ", alnum_number_words(m.text(3)));
    });
}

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

// The form of a year before its noun: "року", "років" the genitive, "році", "роках" the locative.
OrdinalForm year_form(std::string_view noun) {
    if (noun == "року" || noun == "років") return OrdinalForm::gen;
    if (noun == "році" || noun == "роках") return OrdinalForm::loc;
    if (noun == "роком" || noun == "роками") return OrdinalForm::ins;
    if (noun == "рокам") return OrdinalForm::dat;
    return OrdinalForm::nom_m;
}

// Without a year noun the words around the years decide, as for any year: "з 2023/24" -> "з дві
// тисячі двадцять третього", "сезону 2016/2017" -> "сезону дві тисячі шістнадцятого – ...".
// After a noun in the nominative ("сезон 2023/24") the years name it, in the nominative too: a
// masculine noun in the nominative ends in a consonant, its other cases in a vowel.
Case year_case_around(const MatchGroups& m) {
    const std::string_view before = near_end(m.subject().substr(0, m.start(kFirstYear)));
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
        const std::string noun_before = last_word_lowercase(near_end(m.subject().substr(0, m.start(kFirstYear))));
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

// Each year of a chain in the form its noun or the words before ask, one after another: "у дві
// тисячі двадцять третьому, дві тисячі двадцять четвертому, дві тисячі двадцять п'ятому роках".
std::string read_year_chains(std::string text) {
    return replace_all(kYearChain, std::move(text), [](const MatchGroups& m) {
        if (after_numero_sign(m)) return std::string(m.text(0));
        const OrdinalForm form = m.has(kYearNoun) ? year_form(m.text(kYearNoun))
                                                  : ordinal_form_for(year_case_around(m), Gender::m);
        std::string years = cat(m.text(1), ordinal_words(leading_u64(m.text(kFirstYear)), form));
        for (std::string_view rest = m.text(3); !rest.empty();) {
            rest.remove_prefix(1);  // the slash
            years += cat(", ", ordinal_words(leading_u64(rest), form));
            rest.remove_prefix(4);
        }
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
    if (contains_text(text, ", ")) text = replace_all(kStreetHouseNumber, std::move(text), house_number_words);
    return replace_all(kNumberOverOne, std::move(text), house_number_words);
}

// "сім із десяти", "два з п'яти": "із" between two consonants, "з" after a vowel.
std::optional<std::string> points_words(const MatchGroups& m, int points_group, int maximum_group) {
    const std::uint64_t points = leading_u64(m.text(points_group));
    const std::uint64_t maximum = leading_u64(m.text(maximum_group));
    if (maximum == 0 || points > maximum) return std::nullopt;
    const std::string first = cardinal_words(points);
    const char32_t last = decode_utf8_before(first, first.size());
    const bool after_vowel = std::u32string_view(U"аеєиіїоуюя").find(last) != std::u32string_view::npos;
    return cat(first, after_vowel ? " з " : " із ", cardinal_in_case(maximum, GrammaticalCase::genitive));
}

std::string read_points_out_of(std::string text) {
    if (contains_any_text(text, {" бал", "завдань", "питань", "задач", "вправ", "місць", "відповідей", "уроків", "рівнів"})) {
        text = replace_all(kPointsOutOf, std::move(text), [](const MatchGroups& m) {
            if (counts_part_below_ten(m.text(kCountedNoun)) && leading_u64(m.text(kMaximum)) <= kSeatsInAPlace) {
                return std::string(m.text(0));
            }
            const auto words = points_words(m, kPoints, kMaximum);
            return words ? cat(m.text(1), *words) : std::string(m.text(0));
        });
    }
    if (contains_any_text(text, {"доров", "HP", "рогрес", "ідповідей"})) {
        text = replace_all(kGaugeOutOf, std::move(text), [](const MatchGroups& m) {
            const auto words = points_words(m, 3, 4);
            return words ? cat(m.text(1), m.text(2), *words) : std::string(m.text(0));
        });
    }
    return text;
}

std::string read_neighbour_sizes(std::string text) {
    return replace_all(kNeighbourSizes, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(3));
        const std::uint64_t second = leading_u64(m.text(4));
        if (second != first + 1 && second != first + 2) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), cardinal_words(first), " – ", cardinal_words(second));
    });
}

std::string read_shift_schedules(std::string text) {
    return replace_all(kShiftSchedule, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), cardinal_words(leading_u64(m.text(3))), " через ",
                   cardinal_words(leading_u64(m.text(4))));
    });
}

// The words of the sentence before `at`, at most a window's worth.
std::string_view sentence_before(std::string_view text, std::size_t at) {
    const std::size_t from = next_char_boundary(text, at > kScoreWindow ? at - kScoreWindow : 0);
    std::string_view before = text.substr(from, at - from);
    const std::size_t stop = before.find_last_of(".!?\n");
    return stop == std::string_view::npos ? before : before.substr(stop + 1);
}

// The sentence's words before `at` or a few after it name the scale ("Апгар").
bool names_apgar_scale(const MatchGroups& m, std::string_view before) {
    if (contains_text(before, "Апгар")) return true;
    const std::string_view after = near_start(m.subject().substr(m.end(0)), kApgarAfterWindow);
    const std::size_t stop = after.find_first_of(".!?;\n");
    return contains_text(after.substr(0, stop), "Апгар");
}

std::string read_apgar_scores(std::string text) {
    return replace_all(kApgarPair, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(2));
        const std::uint64_t fifth = leading_u64(m.text(3));
        if (first > kTopApgarScore || fifth > kTopApgarScore || !names_apgar_scale(m, sentence_before(m.subject(), m.start(2)))) {
            return std::string(m.text(0));
        }
        return cat(m.text(1), cardinal_words(first), " – ", cardinal_words(fifth));
    });
}

bool is_scale_maximum(std::uint64_t maximum) {
    return maximum == 5 || maximum == 10 || maximum == 12 || maximum == 100;
}

std::string read_review_scores(std::string text) {
    return replace_all(kScore, std::move(text), [](const MatchGroups& m) {
        const std::string_view before = sentence_before(m.subject(), m.start(kPoints));
        const bool scale = is_scale_maximum(leading_u64(m.text(kMaximum)));
        const bool score = matches_anywhere(kScoreNounBefore, before) ||
                           (scale && (matches_anywhere(kRatingVerbBefore, before) ||
                                      matches_anywhere(kRatingWordAfter, m.subject().substr(m.end(0)))));
        const auto words = score ? points_words(m, kPoints, kMaximum) : std::nullopt;
        return words ? cat(m.text(1), *words) : std::string(m.text(0));
    });
}

// A proper fraction with a small denominator is a part of a dose: "1/2 г", "3/4 мл".
bool is_dose_fraction(std::string_view numerator, std::string_view denominator) {
    const auto top = parse_u64(numerator);
    const auto bottom = parse_u64(denominator);
    return top && bottom && *top < *bottom && *bottom <= 10;
}

std::string read_dose_pairs(std::string text) {
    return replace_all(kDosePair, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(kDoseUnit));
        if (unit == nullptr || is_dose_fraction(m.text(kFirstDose), m.text(kSecondDose))) return std::string(m.text(0));
        const auto first = read_number(m.text(kFirstDose), CaseTag::nom, unit->gender);
        if (!first) return std::string(m.text(0));
        const std::string_view second_dose = m.subject().substr(m.start(kSecondDose), m.end(0) - m.start(kSecondDose));
        if (m.has(kPerQuantity)) return cat(m.text(1), *first, " на ", second_dose);
        return cat(m.text(1), *first, " на ", read_quantity(m.text(kSecondDose), *unit));
    });
}

std::string read_memory_sizes(std::string text) {
    return replace_all(kMemorySizes, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t working = leading_u64(m.text(kWorkingMemory));
        const std::uint64_t storage = leading_u64(m.text(kStorage));
        const UnitForms* unit = find_unit(m.text(kMemoryUnit));
        constexpr std::uint64_t kSmallestStorage = 16;
        if (unit == nullptr || working == 0 || working >= storage || storage < kSmallestStorage ||
            (storage & (storage - 1)) != 0) {
            return std::string(m.text(0));
        }
        return cat(m.text(1), cardinal_words(working), " на ", read_quantity(m.text(kStorage), *unit));
    });
}

std::string read_convention_years(std::string text) {
    return replace_all(kConventionYears, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(kConventionFirstYear));
        const std::uint64_t second = leading_u64(m.text(kConventionSecondYear));
        if (second <= first) return std::string(m.text(0));
        return cat(m.text(1), cardinal_words(first), " – ", cardinal_words(second));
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
    if (text.find('R') != std::string::npos) text = read_tyre_sizes(std::move(text));
    if (has_letter_before_slash_pair(text)) {
        text = read_concrete_classes(std::move(text));
        text = read_letter_code_pairs(std::move(text));
    }
    if (contains_any_text(text, {"г", "мл", "МО", "од."})) text = read_dose_pairs(std::move(text));
    if (contains_any_text(text, {"Б", "б", "B", "b"})) text = read_memory_sizes(std::move(text));
    text = read_hundred_splits(std::move(text));
    if (const std::size_t slash = text.find('/'); text.find('/', slash + 1) != std::string::npos) {
        text = read_year_chains(std::move(text));
    }
    text = read_school_years(kSchoolYear, std::move(text));
    text = read_convention_years(std::move(text));
    // The floors before the flat numbers: "Квартира 5/9 поверх" is a floor of a flat, not its number.
    if (contains_any_text(text, {"оверх", "оверс"})) text = read_floors(std::move(text));
    text = read_house_numbers(std::move(text));
    // Before the points out of a maximum: "Апгар 7/8 балів" is two scores, not seven of eight.
    if (contains_text(text, "Апгар")) text = read_apgar_scores(std::move(text));
    text = read_points_out_of(std::move(text));
    if (contains_any_text(text, {"рафік", "ежим"})) text = read_shift_schedules(std::move(text));
    if (contains_text(text, "озмір")) text = read_neighbour_sizes(std::move(text));
    if (contains_any_text(text, {"цін", "ейтинг", "бал", "Бал", "тав", "рекоменд", "раджу"})) {
        text = read_review_scores(std::move(text));
    }
    return text;
}

}  // namespace kelpir
