// Periods that name years without a day or month: a span of two years after з, із or від, a
// season with its year, and a decade after a phrase of position.
//
//   "з 1990 по 1995 рр."  -> "з тисяча дев'ятсот дев'яностого до тисяча дев'ятсот дев'яносто
//                             п'ятого року"
//   "з 2014 по 2016 рік"  -> "з дві тисячі чотирнадцятого по дві тисячі шістнадцятий рік"
//   "весна 2020"          -> "весна дві тисячі двадцятого року"
//   "наприкінці 2000-х"   -> "наприкінці двотисячних"
//
// The span is read by the dates pass too, before its year forms could read "2016 рік" alone.

#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern YEAR_SPAN_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:З|з|Із|із|Від|від))\s+(\d{4})\s+(по|до)\s+(\d{4})\s*(роки|року|рік|рр?\.?)?)"
    R"((?![\dА-Яа-яЄєІіЇїҐґ]))"};

const LazyPattern SEASON_YEAR_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:весна|літо|осінь|зима))\s+(\d{3,4})(?![\dА-Яа-яЄєІіЇїҐґ]))",
    PatternCase::ascii_insensitive};

const LazyPattern DECADE_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:на\s+початку|у\s+середині|в\s+середині|наприкінці|у\s+кінці|в\s+кінці)))"
    R"(\s+(\d{4})-х(?![А-Яа-яЄєІіЇїҐґ]))",
    PatternCase::ascii_insensitive};

std::string year_words(const MatchGroups& m, std::size_t group, OrdinalForm form) {
    return ordinal_words(leading_u64(m.text(group)), form);
}

// "з 1500 до 2000" with no year noun after it is a rise of an amount ("зросла з 1500 до 2000
// осіб"), unless a noun of a period stands right before it ("у період з 1990 до 1995").
bool is_amount_span(const MatchGroups& m, std::string_view preceding) {
    if (m.has(6) || m.text(4) != "до") return false;
    const std::string word = last_word_lowercase(preceding);
    return !(word.starts_with("період") || word == "роки" || word == "років" || word == "роках");
}

}  // namespace

// The years are read in the order written. "по ... рік" keeps its accusative ("по дві тисячі
// шістнадцятий рік"); every other span ends "до ... року".
std::string read_year_span(std::string text) {
    PrecedingText preceding;
    return replace_all(YEAR_SPAN_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        if (is_amount_span(m, preceding.before(m, 2))) return std::string(m.text(0));
        const std::string first = year_words(m, 3, OrdinalForm::gen);
        if (m.text(6) == "рік") {
            const bool accusative = m.text(4) == "по";
            return cat(m.text(1), m.text(2), " ", first, " ", m.text(4), " ",
                       year_words(m, 5, accusative ? OrdinalForm::nom_m : OrdinalForm::gen),
                       accusative ? " рік" : " року");
        }
        return cat(m.text(1), m.text(2), " ", first, " до ", year_words(m, 5, OrdinalForm::gen), " року",
                   year_abbreviation_stop(m));
    });
}

std::string read_season_year(std::string text) {
    return replace_all(SEASON_YEAR_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), " ", year_words(m, 3, OrdinalForm::gen), " року");
    });
}

std::string read_decade(std::string text) {
    return replace_all(DECADE_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (leading_u64(m.text(3)) == 2000) return cat(m.text(1), m.text(2), " двотисячних");
        return cat(m.text(1), m.text(2), " ", year_words(m, 3, OrdinalForm::pl));
    });
}

namespace {

// "1990-х": a digit, a hyphen and "х".
bool has_decade_ending(std::string_view text) {
    for (std::size_t i = text.find('-'); i != std::string_view::npos; i = text.find('-', i + 1)) {
        if (i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9' && text.substr(i + 1).starts_with("х")) return true;
    }
    return false;
}

}  // namespace

// Each rule runs only where the word its pattern begins with stands before a number.
std::string normalize_periods(std::string text) {
    // The gates test the text as it came, before any rule rewrote it.
    const bool span = precedes_spaced_digit(text, {"з", "З", "від", "Від"}) && contains_any_text(text, {"по", "до"});
    const bool season = precedes_spaced_digit(text, {"весна", "літо", "осінь", "зима"});
    const bool decade = has_decade_ending(text);
    if (span) text = read_year_span(std::move(text));
    if (season) text = read_season_year(std::move(text));
    if (decade) text = read_decade(std::move(text));
    return text;
}

}  // namespace kelpir
