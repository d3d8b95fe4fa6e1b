// Quarters of a year, with a Roman or a digit number and an optional year, in the case of the
// words before them or of the noun as written.
//
//   "II кв. 2024 р."          -> "другий квартал дві тисячі двадцять четвертого року"
//   "порівняно з I кв."       -> "порівняно з першим кварталом"
//   "у 2 кварталі"            -> "у другому кварталі"
//
// "кв." before a unit of length is "квадратний" ("1 кв. м"), and "кв." before a number that is
// not a year is a flat ("буд. 3 кв. 12"): neither is read here. A year with a written ending
// ("у I кварталі 2017-го") is left to the ordinals.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The noun as written (group 3 of the Roman pattern, 4 of the digit one) and the year after it.
constexpr std::string_view QUARTER_NOUN_AND_YEAR =
    R"((кв\.(?!\s*(?:(?:к|с|м|д)?м(?![А-Яа-яЄєІіЇїҐґ])|(?:кіло|санти|мілі|деци)?метр))|квартал(?:ом|у|і|а)?))"
    R"((?:\s+(\d{3,4})(?:\s*р\.|\s+року)?(?![\d\-–—])|(?!\s*\d+(?![\d\-–—])))(?![А-Яа-яЄєІіЇїҐґ]))";

// Groups: 1 the character before, 2 the numeral, 3 the noun, 4 the year.
const LazyPattern ROMAN_QUARTER_PATTERN{
    [] { return cat(START_OR_NON_LETTER, R"(([MDCLXVIХІСМ]{1,6})\s*)", QUARTER_NOUN_AND_YEAR); }};

// Groups: 1 the character before, 2 the number, 3 its written ending, 4 the noun, 5 the year.
// The second end of a range ("у 2-3 кварталі") is no quarter of its own: the ranges read both.
const LazyPattern DIGIT_QUARTER_PATTERN{[] {
    return cat(R"((^|[^\d])(?<!\d[.,])(?<!\d[-–—])(?<!\d\s[-–—])(?<!\d[-–—]\s)(?<!\d\s[-–—]\s)(\d{1,2})(?:[-–—]?(ого|ому|ій|ий|го|му|им|й|м))?\s*)", QUARTER_NOUN_AND_YEAR);
}};

// A quarter is masculine ("другий квартал").
OrdinalForm quarter_ordinal_form(Case c) { return ordinal_form_for(c, Gender::m); }

std::string_view quarter_noun(Case c) {
    switch (c) {
        case Case::genitive: return "кварталу";
        case Case::locative: return "кварталі";
        case Case::instrumental: return "кварталом";
        default: return "квартал";
    }
}

// The case that the noun shows when written in full; "кв." shows none.
std::optional<Case> case_of_noun(std::string_view noun) {
    if (noun == "кв.") return std::nullopt;
    if (noun == "кварталу" || noun == "квартала") return Case::genitive;
    if (noun == "кварталі") return Case::locative;
    if (noun == "кварталом") return Case::instrumental;
    return Case::nominative;
}

// The case of a written ending; "-й" is the nominative and leaves the case to the context.
std::optional<Case> case_of_ending(std::string_view ending) {
    if (ending == "го" || ending == "ого") return Case::genitive;
    if (ending == "м" || ending == "му" || ending == "ому") return Case::locative;
    if (ending == "им") return Case::instrumental;
    return std::nullopt;
}

std::optional<std::string_view> year_of(const MatchGroups& m, std::size_t group) {
    if (!m.has(group)) return std::nullopt;
    return m.text(group);
}

}  // namespace

std::optional<std::string> read_quarter(std::uint64_t n, std::optional<std::string_view> year, Case context) {
    if (n < 1 || n > 4) return std::nullopt;
    std::string out = cat(ordinal_words(n, quarter_ordinal_form(context)), " ", quarter_noun(context));
    if (year) out.append(cat(" ", ordinal_words(leading_u64(*year), OrdinalForm::gen), " року"));
    return out;
}

std::string expand_quarters(std::string text) {
    if (!stem_followed_by(text, "кв", {".", "артал"})) return text;
    PrecedingText roman_preceding;
    std::string out = replace_all(ROMAN_QUARTER_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = roman_preceding.before(m);
        const auto n = roman_numeral_value(m.text(2));
        if (!n) return std::string(m.text(0));
        const Case c = case_of_noun(m.text(3)).value_or(case_from_words_before(before, m.text(1)));
        const auto quarter = read_quarter(*n, year_of(m, 4), c);
        return quarter ? cat(m.text(1), *quarter, sentence_stop(m)) : std::string(m.text(0));
    });
    PrecedingText digit_preceding;
    return replace_all(DIGIT_QUARTER_PATTERN, std::move(out), [&](const MatchGroups& m) {
        const std::string_view before = digit_preceding.before(m);
        std::optional<Case> c = case_of_noun(m.text(4));
        if (!c) c = case_of_ending(m.text(3));
        if (!c) c = case_from_words_before(before, m.text(1));
        const auto quarter = read_quarter(leading_u64(m.text(2)), year_of(m, 5), *c);
        return quarter ? cat(m.text(1), *quarter, sentence_stop(m)) : std::string(m.text(0));
    });
}

}  // namespace kelpir
