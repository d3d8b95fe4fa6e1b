// Compound units: a unit per a product of two units, units joined by "·", "*" or "/", and a
// price per unit. A slash is said "на", and the unit after it is in the accusative.
//
//   "2 л/га"       -> "два літри на гектар"
//   "5 Вт/(м·К)"   -> "п'ять ват на метр-кельвін"
//   "2 мг/добу"    -> "два міліграми на добу"
//   "2 кг/10 м²"   -> "два кілограми на десять квадратних метрів"
//   "1093 грн/га"  -> "1093 грн за гектар" (the money readings say the amount later)
//   "особи/км²"    -> "особи на квадратний кілометр" (a counted noun per a unit)
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/lexicon.h"
#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// Time words that stand only after a slash, with the accusative that "на" asks for: "т/рік",
// "мг/добу", "грн/міс".
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPerTimeWords{{
    {"добу", "добу"},
    {"доба", "добу"},
    {"день", "день"},
    {"тиждень", "тиждень"},
    {"тиж", "тиждень"},
    {"місяць", "місяць"},
    {"міс", "місяць"},
    {"рік", "рік"},
    {"сут", "добу"},
    {"ніч", "ніч"},
    // A shift of work: "1200 грн/зміна".
    {"зміна", "зміну"},
    {"зміну", "зміну"},
}};

std::string build_per_time_alternation() {
    std::string out;
    for (const auto& [written, accusative] : kPerTimeWords) {
        if (!out.empty()) out += '|';
        out += written;
    }
    return out;
}

const Lazy<std::string> PER_TIME_ALTERNATION{build_per_time_alternation};

// A token after a slash: a time word (before the units, of which "т" and "д" would take its
// first letter), or a unit with an optional power mark.
const Lazy<std::string> DIVISOR_TOKEN{[] {
    return cat("(?:(?:", *PER_TIME_ALTERNATION, R"()\.?(?![А-Яа-яЄєІіЇїҐґ])|)", *UNIT_POWER_PATTERN, ")");
}};

std::optional<std::string_view> per_time_word(std::string_view token) {
    if (token.ends_with('.')) token.remove_suffix(1);
    for (const auto& [written, accusative] : kPerTimeWords) {
        if (written == token) return accusative;
    }
    return std::nullopt;
}

// "5 Вт/(м·К)".
const LazyPattern kUnitsPerProduct{[] {
    const std::string& unit = UNIT_POWER_PATTERN();
    return cat(R"((^|[^\d.,])()", SIGNED_DECIMAL_NUMBER, R"()\s*()", unit, R"()\s*/\s*\(\s*()", unit,
               R"()\s*(?:·|\*)\s*()", unit, R"()\s*\))", NO_LETTER_AHEAD);
}};

// "3 Н·м/с", "60 км/год", "2 л/га", "5 т/рік". A compound followed by another slash ("5 м/хв /
// 2") is a division of the text, not a unit, and is left to the plain measurement rule.
const LazyPattern kCompoundUnits{[] {
    const std::string& unit = UNIT_POWER_PATTERN();
    return cat(R"((^|[^\d.,])([+\-−]?\d+(?:[.,]\d+)?)\s*()", unit, R"(\s*(?:·|∙|\*|/)\s*)", *DIVISOR_TOKEN,
               R"((?:\s*(?:·|∙|\*|/)\s*)", *DIVISOR_TOKEN, R"()*)(?!\s*/))", NO_LETTER_AHEAD);
}};

// "2 кг/10 м²": a unit per a quantity of another unit; the unit before it may be divided already
// ("45 мл/хв/1,73 м²": millilitres a minute per 1.73 square metres of a body).
constexpr int kPerAmount = 4;
constexpr int kPerUnit = 5;
const LazyPattern kUnitPerQuantity{[] {
    const std::string& unit = UNIT_ALTERNATION();
    return cat(R"((^|[^\d.,])([+\-−]?\d+(?:[.,]\d+)?)\s*((?:)", unit, R"()(?:\s*/\s*)", *DIVISOR_TOKEN,
               R"()*)\s*/\s*(\d+(?:[.,]\d+)?)\s*()", *UNIT_POWER_PATTERN, ")", NO_LETTER_AHEAD);
}};

// A number per a span of time with no unit before the slash: "20/хв." (a pulse), "3/добу".
// Groups: 1 the left boundary, 2 the number, 3 the time word, 4 its full stop.
const LazyPattern kNumberPerTime{[] {
    return cat(R"((^|[^\d.,/A-Za-zА-Яа-яЄєІіЇїҐґ²³])(\d+(?:[.,]\d+)?)\s*/\s*(хв|год|сек|с|)", *PER_TIME_ALTERNATION, R"()(\.?))",
               NO_LETTER_AHEAD, R"((?!\s*/|\d))");
}};

// A unit with a negative power: "моль⁻¹", "м⁻³", "·К⁻¹". Groups: 1 a product sign before it, 2 the
// unit, 3 the power.
const LazyPattern kNegativeUnitPower{[] {
    return cat(R"(((?:\s*[·∙*])?\s*)(?<![A-Za-zА-Яа-яЄєІіЇїҐґ])()", UNIT_ALTERNATION(), R"()⁻([¹²³])(?![⁰¹²³⁴⁵⁶⁷⁸⁹]))");
}};

// A unit per a unit in brackets with no number before them: "(імп./с)", "(тис./мкл)", a column's
// heading. Groups: 1 the unit or the scale abbreviation, 2 the unit after the slash.
const LazyPattern kBracketedUnitRate{[] {
    return cat(R"(\(\s*((?:тис|млн|млрд)\.?|)", UNIT_ALTERNATION(), R"()\s*/\s*()", *DIVISOR_TOKEN, R"()\s*\))");
}};

const LazyPattern kDivisorToken{[] { return std::string(*DIVISOR_TOKEN); }};

// A price or a sum per unit: "грн/га", "гривень/га", "доларів/кв. м".
const LazyPattern kCurrencyPerUnit{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])(грн\.?|коп\.?|гривень|гривні|гривня|копійок|копійки|копійка|)",
               R"(доларів|долари|долара|долар|дол\.|євро|злотих|злоті|злотий|zł|[$€₴])\s*/\s*()", *DIVISOR_TOKEN, ")",
               NO_LETTER_AHEAD);
}};

// An exchange rate, a currency per a currency sign or code: "36,57 грн/$", "грн/USD". Groups: 1
// the left boundary, 2 the currency before the slash, 3 the sign or code after it.
const LazyPattern kCurrencyPerCurrency{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])(грн\.?|гривень|гривні|гривня|доларів|долари|долара|долар|дол\.|євро|[$€₴])\s*/\s*)",
               R"(([$€£₴¥]|[A-Z]{3})(?![A-Za-z]))");
}};

// A counted noun per a unit: "73 особи/км²", "12 людей/га" (the number may be read already).
// Groups: 1 the left boundary, 2 the noun, 3 the unit after the slash.
const LazyPattern kNounPerUnit{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'])([А-Яа-яЄєІіЇїҐґ']{3,})\s*/\s*()", *DIVISOR_TOKEN, ")", NO_LETTER_AHEAD);
}};

// A compound unit after a scale noun that the scale readings wrote: "тисяч т/рік" -> "тисяч
// тонн на рік". The first unit is a genitive plural, whatever the case of the noun.
const LazyPattern kScaleNounCompound{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'])((?:тисяч|мільйон|мільярд|трильйон)[а-яєіїґ]*)\s+()", *UNIT_POWER_PATTERN,
               R"()\s*/\s*()", *DIVISOR_TOKEN, ")", NO_LETTER_AHEAD);
}};

// The accusative of a feminine unit's name, word by word up to its "на" or "за": "годину",
// "кіловат-годину", "міжнародну одиницю", "частину на мільйон".
std::string accusative_noun(const UnitForms& unit) {
    if (unit.gender != Gender::f) return std::string(unit.one);
    std::string out;
    std::string_view rest = unit.one;
    bool open = true;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        std::string_view word = rest.substr(0, space);
        if (word == "на" || word == "за") open = false;
        if (open) {
            append_feminine_accusative(out, word);
        } else {
            out.append(word);
        }
        if (space == std::string_view::npos) break;
        out += ' ';
        rest.remove_prefix(space + 1);
    }
    return out;
}

// A unit token and what its power mark adds: "хв²" is the minute and " у квадраті".
struct PoweredUnit {
    const UnitForms* unit = nullptr;
    std::string_view suffix;
};

std::optional<PoweredUnit> powered_unit(std::string_view token) {
    if (const UnitForms* unit = find_unit(token)) return PoweredUnit{unit, ""};
    std::string_view base = token;
    std::string_view suffix;
    if (base.ends_with("²") || base.ends_with('2')) {
        suffix = " у квадраті";
        base.remove_suffix(base.ends_with("²") ? std::string_view("²").size() : 1);
    } else if (base.ends_with("³") || base.ends_with('3')) {
        suffix = " у кубі";
        base.remove_suffix(base.ends_with("³") ? std::string_view("³").size() : 1);
    } else {
        return std::nullopt;
    }
    const UnitForms* unit = find_unit(base);
    if (unit == nullptr) return std::nullopt;
    return PoweredUnit{unit, suffix};
}

// The name of a unit after a slash: "гектар", "годину у квадраті", "добу".
std::optional<std::string> divisor_word(std::string_view token) {
    if (const auto time = per_time_word(token)) return std::string(*time);
    const auto powered = powered_unit(token);
    if (!powered) return std::nullopt;
    return cat(accusative_noun(*powered->unit), powered->suffix);
}

// Reads the tokens of a compound one by one, each joined by the sign in front of it: a slash is
// "на"; a "·" before any slash is "помножити на", after one it joins the names with a hyphen
// ("на кілограм-кельвін"). The first token is read with the number, in the case `before` asks.
std::optional<std::string> read_compound_tokens(std::string_view compound, std::string_view number,
                                                std::string_view before, std::string_view after) {
    std::string out;
    bool first = true;
    bool divided = false;
    PrecedingText preceding;
    for (std::size_t from = 0; from <= compound.size();) {
        const auto token = first_match(kDivisorToken, compound, from);
        if (!token) break;
        const std::size_t start = token->start(0);
        const std::size_t end = token->end(0);
        const bool after_slash = preceding.before(*token).find('/') != std::string_view::npos;
        if (first) {
            const auto powered = powered_unit(token->text(0));
            if (!powered) return std::nullopt;
            const auto quantity = quantity_in_context(number, *powered->unit, before, after);
            out = cat(quantity.value_or(read_quantity(number, *powered->unit)), powered->suffix);
        } else {
            const auto word = compound_unit_word(token->text(0), number, false, divided || after_slash);
            if (!word) return std::nullopt;
            out += after_slash ? " на " : (divided ? "-" : " помножити на ");
            out += *word;
        }
        divided = divided || after_slash;
        first = false;
        from = end > start ? end : next_char_boundary(compound, start + 1);
    }
    if (first) return std::nullopt;
    return out;
}

// A currency named once, in the accusative: "долар", "євро", and the feminine ones turned
// word by word, "гривню", "шведську крону".
std::string accusative_singular(const CurrencyRecord& currency) {
    if (!currency.main_fem) return std::string(currency.main_one);
    return feminine_accusative_words(currency.main_one);
}

}  // namespace

std::optional<std::string> compound_unit_word(std::string_view token, std::string_view number, bool first,
                                              bool divided) {
    if (divided && !first) return divisor_word(token);
    const auto powered = powered_unit(token);
    if (!powered) return std::nullopt;
    if (first) return cat(read_quantity(number, *powered->unit), powered->suffix);
    return cat(powered->unit->one, powered->suffix);
}

std::string unit_form_with_divisor(std::string_view number, std::string_view unit) {
    const std::size_t slash = unit.find('/');
    if (slash == std::string_view::npos || find_unit(unit) != nullptr) return unit_form_for_number(number, unit);
    std::string_view first = unit.substr(0, slash);
    while (first.ends_with(' ')) first.remove_suffix(1);
    std::string_view divisor = unit.substr(slash + 1);
    while (divisor.starts_with(' ')) divisor.remove_prefix(1);
    const auto word = divisor_word(divisor);
    if (!word) return "";
    // "/л" alone: the value is a count per litre.
    if (first.empty()) return cat(" на ", *word);
    const std::string form = unit_form_for_number(number, first);
    if (form.empty()) return "";
    return cat(form, " на ", *word);
}

std::string read_units_per_product(std::string text) {
    return replace_all(kUnitsPerProduct, std::move(text), [](const MatchGroups& m) {
        const auto [first, second, third] = lookup_three_units(m, 3, 4, 5);
        if (first == nullptr || second == nullptr || third == nullptr) return std::string(m.text(0));
        return cat(m.text(1), read_quantity(m.text(2), *first), " на ", accusative_noun(*second), "-",
                   accusative_noun(*third));
    });
}

// The quantity after the slash follows "на" and is in the accusative: "на одну тонну".
std::string read_units_per_quantity(std::string text) {
    PrecedingText preceding;
    return replace_all(kUnitPerQuantity, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m, 2);
        const std::string_view after = m.subject().substr(m.end(0));
        const auto per_unit = powered_unit(m.text(kPerUnit));
        if (!per_unit) return std::string(m.text(0));
        std::string quantity;
        if (const UnitForms* unit = find_unit(m.text(3))) {
            quantity = quantity_in_context(m.text(2), *unit, before, after).value_or(read_quantity(m.text(2), *unit));
        } else if (auto compound = read_compound_tokens(m.text(3), m.text(2), before, after)) {
            quantity = *std::move(compound);
        } else {
            return std::string(m.text(0));
        }
        return cat(m.text(1), quantity, " на ", accusative_cardinal(read_quantity(m.text(kPerAmount), *per_unit->unit)),
                   per_unit->suffix, sentence_stop(m, kPerUnit));
    });
}

// "За" and the span in the accusative, the number as written: "20/хв." -> "двадцять за хвилину".
std::string read_numbers_per_time(std::string text) {
    return replace_all(kNumberPerTime, std::move(text), [](const MatchGroups& m) {
        const auto number = read_number(m.text(2), CaseTag::nom, Gender::f);
        const auto span = divisor_word(m.text(3));
        if (!number || !span) return std::string(m.text(0));
        return cat(m.text(1), *number, " за ", *span, sentence_stop(m));
    });
}

std::string read_compound_units(std::string text) {
    PrecedingText preceding;
    return replace_all(kCompoundUnits, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m, 2);
        const std::string_view after = m.subject().substr(m.end(0));
        // A compound that is itself a key is read with its own forms: "кілометрів на годину".
        if (const UnitForms* unit = find_unit(m.text(3))) {
            const auto quantity = quantity_in_context(m.text(2), *unit, before, after);
            return cat(m.text(1), quantity.value_or(read_quantity(m.text(2), *unit)), sentence_stop(m, 3));
        }
        const auto words = read_compound_tokens(m.text(3), m.text(2), before, after);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), *words, sentence_stop(m, 3));
    });
}

std::string read_scale_noun_compounds(std::string text) {
    return replace_all(kScaleNounCompound, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(3));
        const auto divisor = divisor_word(m.text(4));
        if (unit == nullptr || !divisor) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", unit->many, " на ", *divisor, sentence_stop(m, 4));
    });
}

// A scale noun that the scale readings wrote for "тис.", "млн": "тисячі/мкл".
bool is_scale_noun(std::string_view word) {
    for (const std::string_view stem : {"тисяч", "мільйон", "мільярд"}) {
        if (word.starts_with(stem)) return true;
    }
    return false;
}

// The slash after a counted noun or a scale noun is "на", the unit after it in the accusative:
// "73 особи/км²" -> "73 особи на квадратний кілометр", "6,5 тис./мкл" -> "... тисячі на мікролітр".
std::string read_nouns_per_unit(std::string text) {
    return replace_all(kNounPerUnit, std::move(text), [](const MatchGroups& m) {
        const auto word = divisor_word(m.text(3));
        const std::string noun = lowercase_text(m.text(2));
        if (!word || (find_counted_noun(noun) == nullptr && !is_scale_noun(noun))) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " на ", *word, sentence_stop(m, 3));
    });
}

// A price per unit is said with "за": "гривень за гектар", "доларів за квадратний метр".
std::string read_currency_per_unit(std::string text) {
    return replace_all(kCurrencyPerUnit, std::move(text), [](const MatchGroups& m) {
        const auto word = divisor_word(m.text(3));
        if (!word) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " за ", *word, sentence_stop(m, 3));
    });
}

// A rate per a currency is said with "за" and the currency in the accusative singular: "грн/$"
// -> "грн за долар", "доларів/€" -> "доларів за євро".
std::string read_currency_per_currency(std::string text) {
    return replace_all(kCurrencyPerCurrency, std::move(text), [](const MatchGroups& m) {
        const std::string_view sign = m.text(3);
        for (const CurrencyRecord& currency : *CURRENCY_TABLE) {
            if (currency.code != sign && currency.symbol != sign) continue;
            if (currency.symbol.empty() && currency.code != sign) continue;
            return cat(m.text(1), m.text(2), " за ", accusative_singular(currency));
        }
        return std::string(m.text(0));
    });
}

// "Дж·моль⁻¹·К⁻¹" -> "Дж на моль на кельвін", "м⁻³" -> "на кубічний метр": the power of a square
// or a cube names the unit that has one ("м³"), or follows the unit's name.
std::string read_negative_unit_powers(std::string_view text) {
    return replace_all(kNegativeUnitPower, text, [](const MatchGroups& m) {
        const std::string_view power = m.text(3);
        const std::string_view mark = power == "¹" ? "" : power;
        std::optional<std::string> word;
        if (const UnitForms* squared = mark.empty() ? nullptr : find_unit(cat(m.text(2), mark))) {
            word = accusative_noun(*squared);
        } else {
            word = divisor_word(m.text(2));
            if (word && !mark.empty()) *word += mark == "²" ? " у квадраті" : " у кубі";
        }
        if (!word) return std::string(m.text(0));
        // The sign and the spaces before it become one space; at the start of the text or after a
        // space none is needed.
        const bool spaced = m.start(0) == 0 || is_white_space(decode_utf8_before(m.subject(), m.start(0)));
        return cat(m.text(1).empty() && spaced ? "" : " ", "на ", *word);
    });
}

// "(імп./с)" -> "(імпульсів на секунду)": a rate with no number names its unit in the genitive
// plural, the count of what is measured.
std::string read_bracketed_unit_rates(std::string_view text) {
    return replace_all(kBracketedUnitRate, text, [](const MatchGroups& m) {
        const auto word = divisor_word(m.text(2));
        if (!word) return std::string(m.text(0));
        std::string_view first = m.text(1);
        if (first.ends_with('.') && find_unit(first) == nullptr) first.remove_suffix(1);
        const auto scale = SCALE_WORDS->find(first);
        const UnitForms* unit = scale != SCALE_WORDS->end() ? &scale->second : find_unit(first);
        if (unit == nullptr) return std::string(m.text(0));
        return cat("(", unit->many, " на ", *word, ")");
    });
}

}  // namespace kelpir
