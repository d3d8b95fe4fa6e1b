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

#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// Time words that stand only after a slash, with the accusative that "на" asks for: "т/рік",
// "мг/добу", "грн/міс".
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kPerTimeWords{{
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

// "2 кг/10 м²": a unit per a quantity of another unit.
constexpr int kPerAmount = 4;
constexpr int kPerUnit = 5;
const LazyPattern kUnitPerQuantity{[] {
    const std::string& unit = UNIT_ALTERNATION();
    return cat(R"((^|[^\d.,])([+\-−]?\d+(?:[.,]\d+)?)\s*()", unit, R"()\s*/\s*(\d+(?:[.,]\d+)?)\s*()", unit, ")",
               NO_LETTER_AHEAD);
}};

const LazyPattern kDivisorToken{[] { return std::string(*DIVISOR_TOKEN); }};

// A price or a sum per unit: "грн/га", "гривень/га", "доларів/кв. м".
const LazyPattern kCurrencyPerUnit{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])(грн\.?|коп\.?|гривень|гривні|гривня|копійок|копійки|копійка|)",
               R"(доларів|долари|долара|долар|дол\.|євро|[$€₴])\s*/\s*()", *DIVISOR_TOKEN, ")",
               NO_LETTER_AHEAD);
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
        if (open && word.ends_with("а")) {
            out.append(word.substr(0, word.size() - std::string_view("а").size())).append("у");
        } else if (open && word.ends_with("я")) {
            out.append(word.substr(0, word.size() - std::string_view("я").size())).append("ю");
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
    const std::string form = unit_form_for_number(number, first);
    const auto word = divisor_word(divisor);
    if (form.empty() || !word) return "";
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
        const UnitForms* unit = find_unit(m.text(3));
        const UnitForms* per_unit = find_unit(m.text(kPerUnit));
        if (unit == nullptr || per_unit == nullptr) return std::string(m.text(0));
        const auto quantity = quantity_in_context(m.text(2), *unit, before, m.subject().substr(m.end(0)));
        return cat(m.text(1), quantity.value_or(read_quantity(m.text(2), *unit)), " на ",
                   accusative_cardinal(read_quantity(m.text(kPerAmount), *per_unit)), sentence_stop(m, kPerUnit));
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

// The slash after a counted noun is "на", the unit after it in the accusative: "73 особи/км²" ->
// "73 особи на квадратний кілометр".
std::string read_nouns_per_unit(std::string text) {
    return replace_all(kNounPerUnit, std::move(text), [](const MatchGroups& m) {
        const auto word = divisor_word(m.text(3));
        if (!word || find_counted_noun(lowercase_text(m.text(2))) == nullptr) return std::string(m.text(0));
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

}  // namespace kelpir
