// Sizes: numbers joined by a multiplication sign before a unit are said with "на", the unit
// agreeing with the last number: "20×30 см" -> "двадцять на тридцять сантиметрів", "3x4x5 м"
// -> "три на чотири на п'ять метрів". An earlier step may already have said the sign of a size
// written with a letter x ("3 помножити на 4 см"); it reads the same. Two numbers before a dose
// are a count of doses ("2×500 мг" -> "два рази по п'ятсот міліграмів"), before a relay
// distance a count of legs ("4×100 м" -> "чотири по сто метрів"). Without a unit a size or a
// resolution is said with "на" too ("1920×1080" -> "тисяча дев'ятсот двадцять на тисячу
// вісімдесят"), unless a sign of arithmetic stands next to it ("2 × 3 = 6"). Between numbers
// with no unit a dot sign is "помножити на": "2∙3" -> "2 помножити на 3".
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/readers.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::string_view kSizeSign = R"(\s*(?:×|·|∙|•|⋅|\*|[xXх]|помножити на)\s*)";

// Two or three numbers, then a unit that no letter follows; a full stop after it stays only
// where it also ends the sentence.
const LazyPattern kSize{[] {
    return cat(R"((^|[^\d.,])(\d+(?:[.,]\d+)?(?:)", kSizeSign, R"(\d+(?:[.,]\d+)?){1,2})\s*()", UNIT_ALTERNATION(),
               R"()(\.?))", NO_LETTER_AHEAD);
}};

const LazyPattern kSizeNumber{R"(\d+(?:[.,]\d+)?)"};

// Two or three whole numbers joined by a cross or a letter x (which the mixed tokens may already
// have said), with no unit and no further number.
const LazyPattern kBareSize{
    R"((^|[^\d.,])(\d{1,5}\s*(?:×|[xXх]|помножити на)\s*\d{1,5}(?:\s*(?:×|[xXх]|помножити на)\s*\d{1,5})?)(?![\d.,]\d|\d|\s*(?:[=+\-−÷:*/×·^]|[xXх]\s*\d|помножити|дорівнює)))"};

// The units a dose is weighed or measured in.
constexpr std::array<std::string_view, 8> kDoseUnits{"мг", "мкг", "г", "мл", "МО", "од.", "mg", "ml"};
// The legs of a relay, in metres.
constexpr std::array<std::uint64_t, 5> kRelayLegs{25, 50, 100, 200, 400};
constexpr std::size_t kRelayWindow = 80;  // bytes before the count where "естафета" is looked for

// Sets: a count, a cross, and a count of minutes, seconds, hours, times or repetitions. Groups: 2
// the sets, 3 the count in each, 4 the noun.
const LazyPattern kRepeatedCount{
    R"((^|[^\d.,])(\d{1,3})\s*(?:×|[xXх])\s*(\d{1,3})(?=\s+((?:хвилин|секунд|годин|раз|повтор|підход)[а-яєіїґ]*)))"
    R"((?![\d.,]\d))"};

// A metric thread: "М" (Cyrillic or Latin), the diameter, a cross and the pitch, and perhaps a
// cross and the length ("M10×1,5×40"), and perhaps their unit. Groups: 2 the diameter, 3 the pitch
// and the length, 4 the unit, 5 its full stop.
const LazyPattern kThreadSize{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d'’])[МM](\d{1,3})((?:\s*[×xх]\s*\d{1,3}(?:[.,]\d{1,3})?){1,2}))",
               R"((?![.,]\d|\d)(?:\s*()", UNIT_ALTERNATION(), R"()(\.?))", NO_LETTER_AHEAD,
               R"()?(?![A-Za-zА-Яа-яЄєІіЇїҐґ]))");
}};

// A dot sign between two numbers, or a number and a bracket of an expression ("3 · (4 + 5)"): the
// symbol readings would take it for a separator.
const LazyPattern kDotProduct{R"(([\d)])\s*(?:·|∙|•|⋅)\s*(?=[\d(]))"};

std::vector<std::string_view> size_numbers(std::string_view size) {
    std::vector<std::string_view> numbers;
    for (std::size_t from = 0; from < size.size();) {
        const auto number = first_match(kSizeNumber, size, from);
        if (!number) break;
        numbers.push_back(number->text(0));
        from = number->end(0);
    }
    return numbers;
}

constexpr std::array<std::string_view, 6> kProductSigns{"×", "·", "∙", "•", "⋅", "*"};
// Signs that are also letters or words count only with a digit after them: "5 хвилин" is none.
constexpr std::array<std::string_view, 4> kWordProductSigns{"x", "X", "х", "помножити на"};

std::string_view after_spaces(std::string_view text) { return text.substr(skip_ascii_spaces(text)); }

bool starts_with_digit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

bool is_whole(std::string_view number) { return !has_decimal_separator(number); }

// "2×500 мг": a whole count of doses of more than one unit each.
bool is_dose(std::string_view count, std::string_view dose, std::string_view unit_key) {
    if (!is_whole(count) || std::find(kDoseUnits.begin(), kDoseUnits.end(), unit_key) == kDoseUnits.end()) return false;
    return !is_whole(dose) || plural_form(leading_u64(dose)) != PluralForm::one;
}

// "4×100 м": the legs of a relay, in metres, one of the usual lengths or after "естафета".
bool is_relay(const MatchGroups& m, std::string_view count, std::string_view leg, const UnitForms& unit) {
    if (unit.one != "метр" || !is_whole(count) || !is_whole(leg)) return false;
    if (std::find(kRelayLegs.begin(), kRelayLegs.end(), leading_u64(leg)) != kRelayLegs.end()) return true;
    const std::size_t from = m.start(0) > kRelayWindow ? m.start(0) - kRelayWindow : 0;
    return contains_text(m.subject().substr(from, m.start(0) - from), "естафет");
}

// A sign of arithmetic right before the first number: "6 = 2 × 3".
bool after_arithmetic_sign(const MatchGroups& m, std::size_t group) {
    const std::string_view before = m.subject().substr(0, skip_ascii_spaces_back(m.subject(), m.start(group)));
    for (const std::string_view sign : {"=", "+", "-", "−", "÷", ":", "*", "/"}) {
        if (before.ends_with(sign)) return true;
    }
    return false;
}

}  // namespace

bool has_product_after_digit(std::string_view text) {
    for (std::size_t i = find_ascii_digit(text); i != std::string_view::npos; i = find_ascii_digit(text, i + 1)) {
        const std::string_view rest = after_spaces(text.substr(i + 1));
        for (const std::string_view sign : kProductSigns) {
            if (rest.starts_with(sign)) return true;
        }
        for (const std::string_view sign : kWordProductSigns) {
            if (rest.starts_with(sign) && starts_with_digit(after_spaces(rest.substr(sign.size())))) return true;
        }
    }
    return false;
}

// Every number after the first follows "на" and is in the accusative ("на тисячу", "на одну").
std::string read_sizes(std::string text) {
    return replace_all(kSize, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(3));
        if (unit == nullptr) return std::string(m.text(0));
        const std::vector<std::string_view> numbers = size_numbers(m.text(2));
        if (numbers.size() < 2) return std::string(m.text(0));
        if (numbers.size() == 2 && is_dose(numbers[0], numbers[1], m.text(3))) {
            const std::uint64_t count = leading_u64(numbers[0]);
            return cat(m.text(1), cardinal_words(count), " ", times_noun(count), " по ",
                       accusative_cardinal(read_quantity(numbers[1], *unit)), sentence_stop(m));
        }
        if (numbers.size() == 2 && is_relay(m, numbers[0], numbers[1], *unit)) {
            return cat(m.text(1), cardinal_words(leading_u64(numbers[0])), " по ",
                       accusative_cardinal(read_quantity(numbers[1], *unit)), sentence_stop(m));
        }
        std::string out(m.text(1));
        for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
            const auto words = read_number(numbers[i], CaseTag::nom, unit->gender);
            if (!words) return std::string(m.text(0));
            out += i == 0 ? *words : accusative_cardinal(*words);
            out += " на ";
        }
        out += accusative_cardinal(read_quantity(numbers.back(), *unit));
        return cat(out, sentence_stop(m));
    });
}

std::string read_bare_sizes(std::string text) {
    return replace_all(kBareSize, std::move(text), [](const MatchGroups& m) {
        if (after_arithmetic_sign(m, 2)) return std::string(m.text(0));
        const std::vector<std::string_view> numbers = size_numbers(m.text(2));
        std::string out = cat(m.text(1), cardinal_words(leading_u64(numbers.front())));
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            out += cat(" на ", accusative_cardinal(cardinal_words(leading_u64(numbers[i]))));
        }
        return out;
    });
}

// The count in each set agrees with its noun ("по дві хвилини"); a count that ends in one would
// ask the noun in the singular, which a set is not written with, and stays.
std::string read_repeated_counts(std::string text) {
    return replace_all(kRepeatedCount, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t each = leading_u64(m.text(3));
        const CountedNoun* noun = find_counted_noun(lowercase_text(m.text(4)));
        const Gender gender = noun != nullptr ? noun->gender : Gender::m;
        const auto words = read_number(m.text(3), CaseTag::nom, gender);
        if (plural_form(each) == PluralForm::one || !words) return std::string(m.text(0));
        return cat(m.text(1), cardinal_words(leading_u64(m.text(2))), " по ", *words);
    });
}

bool may_hold_thread_size(std::string_view text) {
    for (const std::string_view letter : {std::string_view("M"), std::string_view("М")}) {
        for (std::size_t at = find_text(text, letter); at != std::string_view::npos; at = find_text(text, letter, at + 1)) {
            const std::size_t digit = at + letter.size();
            if (digit < text.size() && is_ascii_digit(text[digit])) return true;
        }
    }
    return false;
}

std::string read_thread_sizes(std::string text) {
    return replace_all(kThreadSize, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = m.has(4) ? find_unit(m.text(4)) : nullptr;
        if (m.has(4) && unit == nullptr) return std::string(m.text(0));
        std::string out = cat(m.text(1), "ем ", cardinal_words(leading_u64(m.text(2))));
        const std::vector<std::string_view> numbers = size_numbers(m.text(3));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (unit != nullptr && i + 1 == numbers.size()) {
                out += cat(" на ", accusative_cardinal(read_quantity(numbers[i], *unit)), sentence_stop(m, 5));
                break;
            }
            const auto words = read_number(numbers[i], CaseTag::nom, Gender::m);
            if (!words) return std::string(m.text(0));
            out += cat(" на ", accusative_cardinal(*words));
        }
        return out;
    });
}

std::string read_dot_products(std::string text) {
    return replace_all(kDotProduct, std::move(text), [](const MatchGroups& m) { return cat(m.text(1), " помножити на "); });
}

}  // namespace kelpir
