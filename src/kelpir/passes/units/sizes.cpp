// Sizes: numbers joined by a multiplication sign before a unit are said with "на", the unit
// agreeing with the last number: "20×30 см" -> "двадцять на тридцять сантиметрів", "3x4x5 м"
// -> "три на чотири на п'ять метрів". An earlier step may already have said the sign of a size
// written with a letter x ("3 помножити на 4 см"); it reads the same. Between numbers with no
// unit a dot sign is "помножити на": "2∙3" -> "2 помножити на 3".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelpir/numbers.h"
#include "kelpir/passes/units/measurement_rules.h"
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

// A dot sign between two numbers: the symbol readings would take it for a separator.
const LazyPattern kDotProduct{R"((\d)\s*(?:·|∙|•|⋅)\s*(?=\d))"};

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

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view after_spaces(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) ++at;
    return text.substr(at);
}

bool starts_with_digit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

}  // namespace

bool has_product_after_digit(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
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

std::string read_dot_products(std::string text) {
    return replace_all(kDotProduct, std::move(text), [](const MatchGroups& m) { return cat(m.text(1), " помножити на "); });
}

}  // namespace kelpir
