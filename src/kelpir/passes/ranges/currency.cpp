// Money ranges written with a currency sign, an ISO code or "грн", "дол.": "$5 - $10", "$5-10",
// "5 грн - 10 грн", "від 5 до 10 грн", "5-10 грн", and with a scale word: "$2-3 млрд",
// "2-3 тис. грн". The currency sets the ends' gender and its name agrees with the second number.
//
//   "2-3 грн" (compact) -> "дві–три гривні"; "$2-3 млрд" -> "два–три мільярди доларів"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

constexpr std::string_view SCALE_WORD =
    R"((тис|млн|млрд|трлн)(?:\.(?=\s*[а-яєіїґ\d]))?(?![А-Яа-яЄєІіЇїҐґ]))";

// The full stop of an abbreviated currency ("грн.", "дол.") after the second number goes with the
// match; the reading gives it back where it also ends the sentence.
std::string abbreviation_stop() {
    std::string behind;
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) {
        if (!abbreviation.main) continue;
        if (!behind.empty()) behind += "|";
        behind += abbreviation.word;
    }
    return cat("(?:(?<=", behind, R"()\.)?)");
}

std::string currency_mark() { return noun_mark(*CURRENCY_TOKENS); }
std::string currency_range_tail() { return cat(abbreviation_stop(), RANGE_LETTER_GUARD); }

// The three shapes with a sign or code before a number are written out here: the shared range
// shapes only put a mark after each number.
// A sign or code before the first number and a scale word after the second: "$2-3 млрд".
const LazyPattern kPrefixScaled{[] {
    return cat(RANGE_LEFT, "(", *CURRENCY_TOKENS, R"()\s*()", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()",
               RANGE_NUMBER, R"()\s*)", SCALE_WORD);
}};
// A scale word and the currency after the second number: "2-3 тис. грн".
const LazyPattern kScaledSuffix{[] {
    return range_dash(cat(R"(\s*(тис|млн|млрд|трлн)\.?)", currency_mark()), currency_range_tail());
}};
// A sign or code before each number, joined by a dash: "$5 - $10".
const LazyPattern kPrefixDashBoth{[] {
    return cat(RANGE_LEFT, "(", *CURRENCY_TOKENS, R"()\s*()", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()",
               *CURRENCY_TOKENS, R"()\s*()", RANGE_NUMBER, ")", RANGE_RIGHT_GUARD);
}};
// A sign or code before the first number only: "$5-10".
const LazyPattern kPrefixDash{[] {
    return cat(RANGE_LEFT, "(", *CURRENCY_TOKENS, R"()\s*()", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()",
               RANGE_NUMBER, ")", RANGE_RIGHT_GUARD);
}};
// A currency word after each number, joined by a dash: "5 грн - 10 грн".
const LazyPattern kDashBoth{[] { return range_dash_both(currency_mark(), currency_range_tail()); }};
// "від ... до ..." with a currency word after each number: "від 5 грн до 10 грн".
const LazyPattern kFromToBoth{[] { return range_from_to_both(currency_mark(), currency_range_tail()); }};
// "від ... до ..." with one currency word after the second number: "від 5 до 10 грн".
const LazyPattern kFromTo{[] { return range_from_to(currency_mark(), currency_range_tail()); }};
// Two numbers joined by a dash, one currency word after the second: "5-10 грн".
const LazyPattern kDash{[] { return range_dash(currency_mark(), currency_range_tail()); }};

// The currency of an abbreviation of its main unit ("грн", "дол"), else the first row whose code
// (in any case) or sign (as written) is the token.
const CurrencyRecord* range_currency_lookup(std::string_view token) {
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) {
        if (abbreviation.main && abbreviation.word == token) return abbreviation.row;
    }
    const std::string wanted = lowercase_text(token);
    for (const CurrencyRecord& row : *CURRENCY_TABLE) {
        if (lowercase_text(row.code) == wanted) return &row;
        if (!row.symbol.empty() && row.symbol == token) return &row;
    }
    return nullptr;
}

// After a decimal or in the genitive after one: "гривні", "долара"; a name that does not decline
// ("євро") stays, and one this cannot form takes the genitive plural.
std::string genitive_singular(const CurrencyRecord& currency) {
    if (currency.main_fem) return std::string(currency.main_few);
    const std::string_view one = currency.main_one;
    if (one == currency.main_many) return std::string(one);
    const bool single_word = one.find(' ') == std::string_view::npos;
    const bool ends_in_consonant = !one.ends_with("й") && !one.ends_with("ь") && !one.ends_with("о") &&
                                   !one.ends_with("а") && !one.ends_with("і") && !one.ends_with("е");
    if (single_word && ends_in_consonant) return cat(one, "а");
    return std::string(currency.main_many);
}

std::string currency_form(const CurrencyRecord& currency, PluralForm form) {
    switch (form) {
        case PluralForm::one: return std::string(currency.main_one);
        case PluralForm::few: return std::string(currency.main_few);
        case PluralForm::many: return std::string(currency.main_many);
        case PluralForm::decimal: break;
    }
    return genitive_singular(currency);
}

struct ScaleNoun {
    std::string_view one, few, many, genitive_one;
    Gender gender;
};

ScaleNoun scale_noun(std::string_view abbreviation) {
    if (abbreviation == "тис") return {"тисяча", "тисячі", "тисяч", "тисячі", Gender::f};
    if (abbreviation == "млн") return {"мільйон", "мільйони", "мільйонів", "мільйона", Gender::m};
    if (abbreviation == "млрд") return {"мільярд", "мільярди", "мільярдів", "мільярда", Gender::m};
    return {"трильйон", "трильйони", "трильйонів", "трильйона", Gender::m};
}

std::string_view scale_form(const ScaleNoun& scale, PluralForm form) {
    return agreeing_form(form, scale.one, scale.few, scale.many, scale.genitive_one);
}

// The ends in the currency's gender, or a scale word's; the noun agrees with the second end.
std::optional<std::string> read_currency_range(const RangeContext& c, std::size_t first, std::size_t second,
                                               std::size_t token, bool from_source) {
    if (scale_word_follows(c.following)) return std::nullopt;
    if (!from_source && year_then_smaller_number(c.group(first), c.group(second))) return std::nullopt;
    const CurrencyRecord* currency = range_currency_lookup(c.group(token));
    if (currency == nullptr) return std::nullopt;
    const Gender gender = currency->main_fem ? Gender::f : Gender::m;
    const PrepositionCode code = context_preposition(c, from_source);
    const CaseTag tag = endpoint_case(c.style, code, from_source);
    const auto ends = read_endpoints(c.group(first), c.group(second), tag, gender, code);
    if (!ends) return std::nullopt;
    const std::string noun = currency_form(*currency, noun_form_after(c.group(second), tag));
    return cat(c.left(), join_with_code(c.style, code, ends->first, ends->second, from_source), " ",
               accusative_noun(noun, c.group(second), gender, code), sentence_stop(c.group(0), c.following));
}

std::optional<std::string> read_scaled_range(const RangeContext& c, std::size_t first, std::size_t second,
                                             std::size_t scale_group, std::size_t token) {
    const CurrencyRecord* currency = range_currency_lookup(c.group(token));
    if (currency == nullptr) return std::nullopt;
    const ScaleNoun scale = scale_noun(c.group(scale_group));
    const PrepositionCode code = context_preposition(c, false);
    const CaseTag tag = endpoint_case(c.style, code, false);
    const auto ends = read_endpoints(c.group(first), c.group(second), tag, scale.gender, code);
    if (!ends) return std::nullopt;
    return cat(c.left(), join_with_code(c.style, code, ends->first, ends->second, false), " ",
               accusative_noun(scale_form(scale, noun_form_after(c.group(second), tag)), c.group(second),
                               scale.gender, code),
               " ", currency->main_many, sentence_stop(c.group(0), c.following));
}

// A range that writes the currency at both ends reads only when both tokens name the same
// currency.
bool same_currency(const RangeContext& c, std::size_t a, std::size_t b) {
    const CurrencyRecord* first = range_currency_lookup(c.group(a));
    const CurrencyRecord* second = range_currency_lookup(c.group(b));
    return first != nullptr && first == second;
}

}  // namespace

std::string read_currency_ranges(std::string out, RangeStyle style) {
    const bool has_dash = has_range_dash(out);
    if (has_dash && contains_any_text(out, {"тис", "млн", "млрд", "трлн"})) {
        out = replace_ranges(kPrefixScaled, std::move(out), style,
                             [](const RangeContext& c) { return read_scaled_range(c, 3, 4, 5, 2); });
        out = replace_ranges(kScaledSuffix, std::move(out), style,
                             [](const RangeContext& c) { return read_scaled_range(c, 2, 3, 4, 5); });
    }
    if (has_dash) {
        out = replace_ranges(kPrefixDashBoth, std::move(out), style, [](const RangeContext& c) -> std::optional<std::string> {
            if (!same_currency(c, 2, 4)) return std::nullopt;
            return read_currency_range(c, 3, 5, 4, false);
        });
        out = replace_ranges(kPrefixDash, std::move(out), style,
                             [](const RangeContext& c) { return read_currency_range(c, 3, 4, 2, false); });
        out = replace_ranges(kDashBoth, std::move(out), style, [](const RangeContext& c) -> std::optional<std::string> {
            if (!same_currency(c, 3, 5)) return std::nullopt;
            return read_currency_range(c, 2, 4, 5, false);
        });
    }
    if (has_from_word(out)) {
        out = replace_ranges(kFromToBoth, std::move(out), style, [](const RangeContext& c) -> std::optional<std::string> {
            if (!same_currency(c, 3, 5)) return std::nullopt;
            return read_currency_range(c, 2, 4, 5, true);
        });
        out = replace_ranges(kFromTo, std::move(out), style,
                             [](const RangeContext& c) { return read_currency_range(c, 2, 3, 4, true); });
    }
    if (!has_dash) return out;
    return replace_ranges(kDash, out, style,
                          [](const RangeContext& c) { return read_currency_range(c, 2, 3, 4, false); });
}

}  // namespace kelpir::ranges
