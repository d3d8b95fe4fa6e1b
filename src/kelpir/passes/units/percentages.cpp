// Percentages: "після 5%" -> "після п'яти відсотків", "+2%" -> " плюс два відсотки",
// "21%" -> "двадцять один відсоток", "0,5%" -> "нуль цілих і п'ять десятих відсотка".
//
// Three rules: after a preposition that governs the genitive, then signed numbers wherever they
// stand, then plain numbers. The space between the number and "%" is dropped.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/readings/locative_amounts.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A number written with a decimal separator takes the genitive singular, whatever the case.
constexpr std::string_view kPercentDecimal = "відсотка";

std::string_view without_sign(std::string_view number) {
    if (number.starts_with("+") || number.starts_with("-")) number.remove_prefix(1);
    return number;
}

// The nominative noun after an integer: "один відсоток", "два відсотки", "п'ять відсотків".
std::optional<std::string_view> percent_noun_nominative(std::string_view number) {
    if (has_decimal_separator(number)) return kPercentDecimal;
    const auto value = parse_u64(without_sign(number));
    if (!value) return std::nullopt;
    return counted_form(*value, "відсоток", "відсотки", "відсотків");
}

// The genitive noun: singular after one ("без одного відсотка", "близько двадцяти одного
// відсотка"), plural after every other integer ("до двох відсотків").
std::string_view percent_noun_genitive(std::string_view number) {
    if (has_decimal_separator(number)) return kPercentDecimal;
    const auto value = parse_u64(without_sign(number));
    return value && plural_form(*value) == PluralForm::one ? "відсотка" : "відсотків";
}

// "(4,1 ± 0,6) %", "(12) %": the bracket holds the number, or a value with its tolerance.
const LazyPattern kBracketedPercent{
    R"(\(\s*([+\-]?\d+(?:[.,]\d+)?)(?:\s*±\s*([+\-]?\d+(?:[.,]\d+)?))?\s*\)\s*%)"};

// "з", "із", "зі" of a quantity ("із +1%") are here too; after a word of comparison they are "with".
const LazyPattern kPercentAfterPreposition{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-])()", governing_words_pattern(ContextReading::number, Case::genitive), "|",
               span_words_pattern({SpanRole::since}), R"()\s+([+\-]?\d+(?:[.,]\d+)?)\s*%)");
}};

// A hyphen right after a digit joins two numbers ("7-10%" is a range, as "7–10%" is); it is
// not the sign of the second one, so the second is read as a plain number after it.
const LazyPattern kSignedPercent{R"((?<![0-9])([+\-])(\d+(?:[.,]\d+)?)\s*%)"};

const LazyPattern kPlainPercent{R"((^|[^\d.,+\-]|(?<=[0-9])-)([+\-]?\d+(?:[.,]\d+)?)\s*%)"};

}  // namespace

// The sign after the bracket agrees with the bracket's last number: "(чотири цілих і одна
// десята плюс мінус нуль цілих і шість десятих) відсотка".
std::string read_bracketed_percent(std::string text) {
    return replace_all(kBracketedPercent, std::move(text), [](const MatchGroups& m) {
        const auto value = read_number(m.text(1), CaseTag::nom, Gender::m);
        const bool tolerance = m.has(2);
        const auto deviation = tolerance ? read_number(m.text(2), CaseTag::nom, Gender::m) : value;
        const auto noun = percent_noun_nominative(tolerance ? m.text(2) : m.text(1));
        if (!value || !deviation || !noun) return std::string(m.text(0));
        return cat("(", *value, tolerance ? cat(" плюс мінус ", *deviation) : "", ") ", *noun);
    });
}

std::string read_percent_after_preposition(std::string text) {
    return replace_all(kPercentAfterPreposition, std::move(text), [](const MatchGroups& m) {
        if (span_role(lowercase_text(m.text(2))) == SpanRole::since &&
            resolve_case(m.subject().substr(0, m.start(3)), m.subject().substr(m.end(0)), ContextReading::quantity) !=
                Case::genitive) {
            return std::string(m.text(0));
        }
        const auto words = read_number(m.text(3), CaseTag::gen, Gender::m);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", *words, " ", percent_noun_genitive(m.text(3)));
    });
}

// The pattern takes no character in front of the sign, so the reading brings its own space
// ("3-5%" that no range rule took becomes "3 мінус п'ять відсотків").
std::string read_signed_percent(std::string text) {
    return replace_all(kSignedPercent, std::move(text), [](const MatchGroups& m) {
        const auto words = read_number(cat(m.text(1), m.text(2)), CaseTag::nom, Gender::m);
        const auto noun = percent_noun_nominative(m.text(2));
        if (!words || !noun) return std::string(m.text(0));
        return cat(" ", *words, " ", *noun);
    });
}

// The percentage in the case a compound preposition ("на рівні", "на суму") or a locative
// preposition ("при", "у 40 % випадків") before it asks for; nothing for the other readings.
// `words` are those of `before` and `after`.
std::optional<std::string> percent_in_context(std::string_view number, std::string_view before,
                                              std::string_view after, const WordsAround& words) {
    if (const auto governed = resolve_case(words, ContextReading::quantity)) {
        // "порівняно з 15 %": "з п'ятнадцятьма відсотками"; a decimal counts the singular, "з
        // чотирма цілими і трьома десятими відсотка".
        const bool oblique = *governed == Case::instrumental || *governed == Case::dative;
        if (oblique && has_decimal_separator(number)) {
            const auto words = read_number_in_case(number, *governed, Gender::f);
            if (!words) return std::nullopt;
            return cat(*words, " ", kPercentDecimal);
        }
        if (*governed == Case::instrumental) {
            const auto value = parse_u64(number);
            if (!value) return std::nullopt;
            return cat(cardinal_in_case(*value, GrammaticalCase::instrumental), " ",
                       plural_form(*value) == PluralForm::one ? "відсотком" : "відсотками");
        }
        if (*governed == Case::locative) return locative_amount(number, "відсотки", "відсотків", kPercentDecimal, Gender::m);
        if (*governed != Case::genitive) return std::nullopt;  // the accusative: as after "на"
        const auto words = read_number(number, CaseTag::gen, Gender::m);
        if (!words) return std::nullopt;
        return cat(*words, " ", percent_noun_genitive(number));
    }
    if (!governs_locative_amount(before, after)) return std::nullopt;
    return locative_amount(number, "відсотки", "відсотків", kPercentDecimal, Gender::m);
}

namespace {

// The percentage in the genitive or the dative the word before asks for, past the words that
// stand between ("до майже сорока відсотків", "по одному відсотку", "досягає тридцяти відсотків").
std::optional<std::string> percent_in_governed_case(std::string_view number, const WordsAround& words) {
    const auto value = parse_u64(number);
    const auto governed = resolve_case(words, ContextReading::number, value);
    if (governed == Case::genitive) {
        const auto words = read_number(number, CaseTag::gen, Gender::m);
        if (!words) return std::nullopt;
        return cat(*words, " ", percent_noun_genitive(number));
    }
    if (governed == Case::dative && value) {
        return cat(cardinal_in_case(*value, GrammaticalCase::dative), " ",
                   plural_form(*value) == PluralForm::one ? "відсотку" : "відсоткам");
    }
    return std::nullopt;
}

}  // namespace

// An integer too long to be spelled is read digit by digit. After "на", "за", "понад",
// "через" and "на суму" the number is in the accusative, which differs only in a feminine
// "одна" of a decimal: "на одну цілу і п'ять десятих відсотка".
std::string read_plain_percent(std::string text) {
    return replace_all(kPlainPercent, std::move(text), [](const MatchGroups& m) {
        // The whole text before, a percentage read before it included: "між 5 % і 10 %".
        const std::string_view before = m.subject().substr(0, m.start(2));
        const std::string_view number = m.text(2);
        if (const auto words = read_number(number, CaseTag::nom, Gender::m)) {
            const auto noun = percent_noun_nominative(number);
            if (!noun) return std::string(m.text(0));
            const std::string_view after = m.subject().substr(m.end(0));
            const WordsAround around(before, after);
            if (const auto read = percent_in_context(number, before, after, around)) return cat(m.text(1), *read);
            if (const auto read = percent_in_governed_case(number, around)) return cat(m.text(1), *read);
            if (resolve_case(around, ContextReading::quantity) == Case::accusative) {
                return cat(m.text(1), accusative_cardinal(*words), " ", *noun);
            }
            return cat(m.text(1), *words, " ", *noun);
        }
        std::string_view sign_word;
        if (number.starts_with("-")) sign_word = "мінус ";
        if (number.starts_with("+")) sign_word = "плюс ";
        const std::string_view digits = without_sign(number);
        if (has_decimal_separator(digits)) return std::string(m.text(0));
        return cat(m.text(1), sign_word, join_words(digit_words(digits)), " відсотків");
    });
}

std::string expand_percentages(std::string text) {
    if (contains_text(text, ")")) text = read_bracketed_percent(std::move(text));
    text = read_percent_after_preposition(std::move(text));
    text = read_signed_percent(std::move(text));
    return read_plain_percent(std::move(text));
}

}  // namespace kelpir
