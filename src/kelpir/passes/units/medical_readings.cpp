// The medical readings written next to temperatures: dosages, blood pressure, intake
// frequencies and numbers after the numero sign.
//
//   "5 мг/мл"            -> "п'ять міліграмів на мілілітр"
//   "120/80 мм рт. ст."  -> "сто двадцять на вісімдесят міліметрів ртутного стовпа"
//   "тиск 160/100"       -> "тиск сто шістдесят на сто"
//   "2 р. на день"       -> "два рази на день"
//   "3 р/добу"           -> "три рази на добу"
//   "№ 5"                -> "номер п'ять"
//
// expand_temperatures (temperatures.cpp) runs the dosages and pressures before the temperature
// rules, so that their slashes never reach them, and the other two after.

#include <cstdint>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::string_view kPressureUnit = " міліметрів ртутного стовпа";

const LazyPattern kDosage{
    [] { return cat(R"((^|[^\d.,])(\d+(?:[.,]\d+)?)\s*(мг|мл|г)\s*/\s*(мл|л))", NO_LETTER_AHEAD); },
    PatternCase::ascii_insensitive};

// After "тиск" or "АТ" (arterial pressure) two numbers joined by a slash are a pressure even
// without the unit; a third number or a fraction's digit after them makes them something else.
const LazyPattern kNamedBloodPressure{
    R"((^|[^А-Яа-яЄєІіЇїҐґ\d])([Тт]иск(?:у|ом)?\s+|АТ\s*)(\d{2,3})\s*/\s*(\d{2,3})(?![\d/.,]\d|\d|/))"
    R"((\s*мм\s*рт\.?\s*ст\.?)?)",
    PatternCase::ascii_insensitive};

// A pair later in a clause that names the pressure: "Тиск знизився з 160/100 до 130/85". The
// preposition before it, where one stands, gives the upper value its case. A pair before its unit
// with no preposition is left to the reading of pressures with their unit.
const LazyPattern kPressureInClause{
    R"((^|[^\d.,/])((?:[Зз]і?|[Вв]ід|[Дд]о|[Нн]а)\s+)?(\d{2,3})\s*/\s*(\d{2,3}))"
    R"((?:(\s*мм\s*рт\.?\s*ст\.?)|(?![\d/]|[.,]\d|\s*мм)))"};

const LazyPattern kBloodPressure{R"((^|[^\d.,])(\d{2,3})\s*/\s*(\d{2,3})\s*мм\s*рт\.?\s*ст\.?)",
                                 PatternCase::ascii_insensitive};

// "на" or "за" written out, or a slash in its place ("3 р/добу", "2 рази/день"); the dose taken
// each time may stand before it with a cross ("1×2 р/день": one, twice a day).
constexpr int kDoseCount = 2;
constexpr int kIntakeCount = 3;
constexpr int kIntakeNoun = 4;
constexpr int kIntakeJoint = 5;
constexpr int kIntakePeriod = 6;
const LazyPattern kIntakeFrequency{
    [] {
        return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ\d])(?:(\d{1,2})\s*(?:×|[xXх*])\s*)?(\d+)\s*(р\.?|раз(?:и|ів)?))",
                   R"((\s+(?:на|за)\s+|\s*/\s*)()", TIMES_PERIOD, ")");
    },
    PatternCase::ascii_insensitive};

// "р." is also a year ("у 2020 р. на день ...") and a date's ("01.02.20 р."): it counts times
// only after a count of one or two digits that no date or number runs into.
bool counts_times(const MatchGroups& m) {
    const std::string_view noun = m.text(kIntakeNoun);
    if (noun != "р" && noun != "р.") return true;
    if (m.text(kIntakeCount).size() > 2) return false;
    const std::string_view before = m.subject().substr(0, m.start(kIntakeCount));
    return before.empty() || std::string_view(".,:/").find(before.back()) == std::string_view::npos;
}

// A count of times already read, then a slash before its period: "два–три рази/день".
const LazyPattern kTimesPerSlash{
    [] { return cat(R"((?<![А-Яа-яЄєІіЇїҐґ'’])(раз|рази|разів)\s*/\s*()", TIMES_PERIOD, ")"); }};

const LazyPattern kNumeroSign{R"((^|[^А-Яа-яЄєІіЇїҐґ\d])№\s*(\d{1,4})(?![\d/]))"};

// "120 на 80 міліметрів ртутного стовпа", and the sentence's full stop when the abbreviation
// carried it; without the unit, the two numbers alone.
std::string pressure_words(const MatchGroups& m, std::size_t upper, std::size_t lower, bool unit = true) {
    const std::string numbers =
        cat(cardinal_words(leading_u64(m.text(upper))), " на ", cardinal_words(leading_u64(m.text(lower))));
    if (!unit) return numbers;
    return cat(numbers, kPressureUnit, sentence_stop(m));
}

// "АТ" before a pressure is the arterial one, never a joint-stock company.
std::string pressure_name(std::string_view written) {
    if (written.starts_with("АТ")) return cat("артеріальний тиск", written.substr(std::string_view("АТ").size()));
    return std::string(written);
}

// The period as said: a prescription's shortening in full ("р/д" -> "на добу"), and its stop
// back where it also ends the sentence.
std::string spoken_period(std::string_view written, std::string_view rest) {
    std::string_view word = written;
    if (word.ends_with('.')) word.remove_suffix(1);
    if (word == "д") return "добу";
    if (word == "т" || word == "тиж") return cat("тиждень", sentence_stop(written, rest));
    if (word == "міс") return cat("місяць", sentence_stop(written, rest));
    return std::string(written);
}

// Whether the clause before a pair names the pressure ("тиск", "АТ") and the pair has the
// values of one: the upper from 60 to 260, the lower from 30 to 160 and below it.
bool names_pressure(const MatchGroups& m) {
    const std::string_view before = near_end(m.subject().substr(0, m.start(0)));
    const std::size_t stop = before.find_last_of(".!?;\n");
    const std::string_view clause = stop == std::string_view::npos ? before : before.substr(stop + 1);
    if (!contains_text(clause, "АТ") && !(contains_text(clause, "иск") && contains_text(lowercase_text(clause), "тиск"))) {
        return false;
    }
    const std::uint64_t upper = leading_u64(m.text(3));
    const std::uint64_t lower = leading_u64(m.text(4));
    return upper >= 60 && upper <= 260 && lower >= 30 && lower <= 160 && lower < upper;
}

std::string read_pressures_in_clause(std::string text) {
    return replace_all(kPressureInClause, std::move(text), [](const MatchGroups& m) {
        if (!names_pressure(m) || (m.has(5) && !m.has(2))) return std::string(m.text(0));
        const std::string preposition = lowercase_text(m.text(2));
        const std::uint64_t upper = leading_u64(m.text(3));
        const std::string upper_words = preposition.empty() || preposition.starts_with("на")
                                            ? cardinal_words(upper)
                                            : cardinal_in_case(upper, GrammaticalCase::genitive);
        const std::string values = cat(m.text(1), m.text(2), upper_words, " на ", cardinal_words(leading_u64(m.text(4))));
        return m.has(5) ? cat(values, kPressureUnit, sentence_stop(m)) : values;
    });
}

}  // namespace

std::string_view times_noun(std::uint64_t count) { return counted_form(count, "раз", "рази", "разів"); }

// The second unit is what the dose is measured per: "на мілілітр", "на літр".
std::string read_dosages(std::string text) {
    return replace_all(kDosage, std::move(text), [](const MatchGroups& m) {
        const UnitForms* amount_unit = find_unit(lowercase_text(m.text(3)));
        const UnitForms* per_unit = find_unit(lowercase_text(m.text(4)));
        if (amount_unit == nullptr || per_unit == nullptr) return std::string(m.text(0));
        return cat(m.text(1), read_quantity(m.text(2), *amount_unit), " на ", per_unit->one);
    });
}

std::string read_named_blood_pressure(std::string text) {
    std::string out = replace_all(kNamedBloodPressure, std::move(text), [](const MatchGroups& m) {
        const std::string name = pressure_name(m.text(2));
        return cat(m.text(1), name, name.ends_with(' ') ? "" : " ", pressure_words(m, 3, 4, m.has(5)));
    });
    return read_pressures_in_clause(std::move(out));
}

std::string read_blood_pressure(std::string text) {
    return replace_all(kBloodPressure, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), pressure_words(m, 2, 3));
    });
}

// The noun follows the count, whatever was written: "5 раз на місяць" -> "п'ять разів на
// місяць". A count too long to be spelled is left to the general number readings.
std::string read_intake_frequencies(std::string text) {
    std::string out = replace_all(kIntakeFrequency, std::move(text), [](const MatchGroups& m) {
        const auto count = parse_u64(m.text(kIntakeCount));
        if (!count || !counts_times(m)) return std::string(m.text(0));
        const std::string_view joint = contains_text(m.text(kIntakeJoint), "/") ? " на " : m.text(kIntakeJoint);
        const std::string period = spoken_period(m.text(kIntakePeriod), m.subject().substr(m.end(0)));
        if (!m.has(kDoseCount)) {
            // A word before the count that asks the genitive: "до 3 разів на добу" -> "до трьох разів".
            const std::string_view before = m.subject().substr(0, m.start(kIntakeCount));
            if (resolve_case(before, m.text(kIntakeNoun), ContextReading::number) == Case::genitive) {
                return cat(m.text(1), cardinal_in_case(*count, GrammaticalCase::genitive),
                           plural_form(*count) == PluralForm::one ? " разу" : " разів", joint, period);
            }
        }
        const std::string times = cat(cardinal_words(*count), " ", times_noun(*count), joint, period);
        if (!m.has(kDoseCount)) return cat(m.text(1), times);
        // "по одному два рази на день": the dose after "по", one in the dative; a "по" written
        // before it is that one.
        const std::uint64_t dose = leading_u64(m.text(kDoseCount));
        const std::string dose_words = dose == 1 ? std::string("одному") : cardinal_words(dose);
        const bool written_po = short_last_word_lowercase(m.subject().substr(0, m.end(1)), 4) == "по";
        return cat(m.text(1), written_po ? "" : "по ", dose_words, " ", times);
    });
    if (!contains_any_text(out, {"з/", "зи/", "зів/", "з /", "зи /", "зів /"})) return out;
    return replace_all(kTimesPerSlash, std::move(out), [](const MatchGroups& m) {
        return cat(m.text(1), " на ", spoken_period(m.text(2), m.subject().substr(m.end(0))));
    });
}

// A leading zero is part of the number's name ("№007" -> "номер нуль нуль сім").
std::string read_numero_signs(std::string text) {
    PrecedingText preceding;
    return replace_all(kNumeroSign, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view digits = m.text(2);
        const std::string words = digits.size() > 1 && digits.front() == '0'
                                      ? join_words(digit_words(digits))
                                      : cardinal_words(leading_u64(digits));
        return cat(m.text(1), numero_noun(preceding.before(m, 1)), " ", words);
    });
}

}  // namespace kelpir
