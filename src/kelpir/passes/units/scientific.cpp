// Scientific notation: superscript powers, products with a power of ten, E-notation,
// ranges and lone negative powers of ten, and caret powers.
//
//   "2,5×10−5 °C−1" -> "дві цілих і п'ять десятих помножити на десять у степені мінус п'ять
//                      на градус Цельсія"
//   "1.5e-3"        -> "одна ціла і п'ять десятих помножити на десять у степені мінус три"
//
// "10−" in the negative-power rules is written with the minus sign U+2212: with a hyphen,
// "10-5" is more often a range than a power.
#include <cstddef>
#include <string>
#include <utility>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

struct Superscript {
    char32_t character;
    char replacement;
};

constexpr std::array<Superscript, 12> SUPERSCRIPT_TABLE{{
    {U'⁰', '0'}, {U'¹', '1'}, {U'²', '2'}, {U'³', '3'}, {U'⁴', '4'}, {U'⁵', '5'},
    {U'⁶', '6'}, {U'⁷', '7'}, {U'⁸', '8'}, {U'⁹', '9'}, {U'⁻', '-'}, {U'⁺', '+'},
}};

std::optional<char> superscript_replacement(char32_t c) {
    for (const Superscript& s : SUPERSCRIPT_TABLE) {
        if (s.character == c) return s.replacement;
    }
    return std::nullopt;
}

// A superscript run right after a digit becomes a caret power ("5²" -> "5^2", "10⁻³" ->
// "10^-3"); after anything else it is a unit's power or a footnote mark and stays ("м²").
// Every superscript starts with the byte C2 or E2, so the text is read in place up to the first
// one after a digit, and comes back as it is (moved) where there is none.
std::string superscripts_to_carets(std::string text) {
    std::size_t first = text.size();
    for (std::size_t pos = 1; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if ((byte != 0xC2 && byte != 0xE2) || text[pos - 1] < '0' || text[pos - 1] > '9') continue;
        if (superscript_replacement(decode_utf8_at(text, pos).code)) {
            first = pos;
            break;
        }
    }
    if (first == text.size()) return text;
    std::string out;
    out.reserve(text.size());
    out.append(text, 0, first);
    bool in_power = false;
    for (std::size_t pos = first; pos < text.size();) {
        const DecodedChar ch = decode_utf8_at(text, pos);
        const auto replacement = superscript_replacement(ch.code);
        if (replacement && in_power) {
            out.push_back(*replacement);
        } else if (replacement && !out.empty() && out.back() >= '0' && out.back() <= '9') {
            out.push_back('^');
            out.push_back(*replacement);
            in_power = true;
        } else {
            out.append(text, pos, ch.length);
            in_power = false;
        }
        pos += ch.length;
    }
    return out;
}

// An optional unit; a unit followed by a letter must not end the match. The unit may be divided
// by another, or stand only after a slash ("×10⁹/л": per litre).
std::string guarded_unit_suffix() {
    return cat(R"((?:\s*((?:)", UNIT_ALTERNATION(), R"()(?:\s*/\s*)", UNIT_POWER_PATTERN(), R"()?|/\s*)",
               UNIT_POWER_PATTERN(), "))?", NO_LETTER_AHEAD);
}

// An optional unit that is taken only when no letter follows it, so that "м" is not read
// out of "молекул" and the product before such a word is still read.
std::string open_unit_suffix() {
    return cat(R"((?:\s*()", UNIT_ALTERNATION(), ")", NO_LETTER_AHEAD, ")?");
}

// The open suffix with a unit that may be divided by another ("кг/ м3"), which must then be
// read whole.
std::string open_divided_unit_suffix() {
    return cat(R"((?:\s*((?:)", UNIT_ALTERNATION(), R"()(?:\s*/\s*)", UNIT_POWER_PATTERN(), ")?)", NO_LETTER_AHEAD,
               ")?");
}

// A coefficient per degree Celsius: "2,5×10−5 °C−1" (Latin C or Cyrillic С).
const LazyPattern THERMAL_COEFFICIENT_PATTERN{
    R"((^|[^\d])([+-]?\d+(?:[.,]\d+)?)\s*(?:×|·|x|X|\*)\s*10−(\d+)\s*°[CС](?:−|-)(\d+)(?!\d))"};

// A product with a caret power of ten: "6,02×10^23 кг".
const LazyPattern kCaretProduct{[] {
    return cat(
        R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d.,])([+-]?\d+(?:[.,]\d+)?)\s*(?:×|·|∙|•|⋅|x|X|х|\*)\s*10\s*\^\s*([+-]?\d+)(?!\d))",
        guarded_unit_suffix());
}};

// A product with a signed exponent written on the line: "3·10−5 м", "3x10–4 м/с"; the sign is
// required.
const LazyPattern kSignedExponentProduct{[] {
    return cat(
        R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d.,])([+-]?\d+(?:[.,]\d+)?)\s*(?:×|·|∙|•|⋅|x|X|х|\*)\s*10\s*((?:\+|-|−|–)\d+)(?!\d))",
        open_divided_unit_suffix());
}};

// A power of ten whose exponent lost its superscript: "3,1∙107 клітин", "1 • 1011 т", "4x1015 кг"
// (which an earlier step may have written "4 помножити на 1015 кг"). The mantissa has one digit
// before its separator, as in scientific notation; after a letter x, whose product may be a size
// ("5x105 мм"), only a two-digit exponent is taken.
const LazyPattern kFlatPowerProduct{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d.,])([+-]?\d(?:[.,]\d+)?)\s*(×|·|∙|•|⋅|[xXх]|помножити на)\s*10([1-3]?\d)(?!\d|[.,]\d))",
               open_divided_unit_suffix());
}};

bool letter_product_sign(std::string_view sign) { return sign != "×" && sign != "·" && sign != "∙" && sign != "•" && sign != "⋅"; }

const LazyPattern E_NOTATION_PATTERN{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d.,])([+-]?\d+(?:[.,]\d+)?)[eE]([+-]?\d+)(?![A-Za-zА-Яа-яЄєІіЇїҐґ\d]))"};

// "10−3–10−6 с": two negative powers of ten joined by a dash, with an optional unit.
const LazyPattern kPowerRange{[] {
    return cat(R"((^|[^\d])10−(\d+)\s*(?:-|–|—)\s*10−(\d+)(?:\s*(секунди|секунда|секунд|)",
               UNIT_ALTERNATION(), "))?", NO_LETTER_AHEAD);
}};

const LazyPattern kNegativePower{
    [] { return cat(R"((^|[^\d])10−(\d+)(?!\d))", open_unit_suffix()); }};

// A caret power, and a unit only after a slash ("10^9/л"). Groups: 1 the left boundary, 2 the
// base, 3 the exponent, 4 the slash and the unit.
const LazyPattern CARET_POWER_PATTERN{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ\d.,])([+-]?\d+(?:[.,]\d+)?)\s*\^\s*([+-]?\d+)(?!\d)(?:\s*(/\s*)",
               UNIT_POWER_PATTERN(), ")", NO_LETTER_AHEAD, ")?");
}};

// A power of ten with no mantissa, after a product sign: "(×10⁹/л)", the factor of a column's values.
// Groups: 1 the left boundary and the spaces after it, 2 the exponent, 3 the unit.
const LazyPattern kBareProductPower{[] {
    return cat(R"(((?:^|[^\d.,\s])\s*)(?:×|·|∙|\*)\s*10\s*\^\s*([+-]?\d+)(?!\d))", guarded_unit_suffix());
}};

// The case the words before a product or a power ask of its number ("не менше 10⁻⁹" -> "не менше
// десяти у степені мінус дев'ять", "при проходженні 2,9 × 10⁻³" -> "двох цілих і дев'яти
// десятих"): an oblique case, or the nominative. The number starts at `number_start`.
Case governed_product_case(const MatchGroups& m, std::size_t number_start) {
    const auto governed = resolve_case(m.subject().substr(0, number_start), m.subject().substr(m.end(0)),
                                       ContextReading::number);
    return governed && oblique_case_of(*governed) ? *governed : Case::nominative;
}

std::optional<std::string_view> unit_of(const MatchGroups& m, std::size_t group) {
    if (!m.has(group)) return std::nullopt;
    return m.text(group);
}

std::string read_thermal_coefficients(std::string text) {
    return replace_all(THERMAL_COEFFICIENT_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto product = read_power_of_ten_product(m.text(2), cat("-", m.text(3)));
        if (!product) return std::string(m.text(0));
        const std::uint64_t power = leading_u64(m.text(4));
        std::string degree = " на градус Цельсія";
        if (power != 1) degree += cat(" у степені ", cardinal_words(power));
        return cat(m.text(1), *product, degree);
    });
}

// The unit agrees with the value the product stands for, not with the mantissa: a positive
// power makes a whole number that ends in zeros, read with the genitive plural ("два помножити на
// десять у степені три кілограмів", as "дві тисячі кілограмів"); a negative one makes a fraction,
// read with the genitive singular ("три помножити на десять у степені мінус п'ять метра").
std::string_view value_of_power_product(std::string_view mantissa, std::string_view exponent) {
    const bool negative = exponent.starts_with("-") || exponent.starts_with("−") || exponent.starts_with("–");
    if (negative) return "0,5";
    const std::string_view digits = exponent.starts_with("+") ? exponent.substr(1) : exponent;
    return digits.find_first_not_of('0') == std::string_view::npos ? mantissa : "10";
}

std::string read_power_of_ten_products(const CompiledPattern& pattern, std::string text,
                                       const std::source_location& where = std::source_location::current()) {
    return replace_all(pattern, std::move(text), [](const MatchGroups& m) {
        const auto product = read_power_of_ten_product(m.text(2), m.text(3), governed_product_case(m, m.start(2)));
        if (!product) return std::string(m.text(0));
        return cat(m.text(1), *product,
                   m.has(4) ? unit_form_with_divisor(value_of_power_product(m.text(2), m.text(3)), m.text(4)) : "");
    }, where);
}

std::string read_flat_power_products(std::string text) {
    return replace_all(kFlatPowerProduct, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t exponent = leading_u64(m.text(4));
        if (exponent < 2 || (exponent < 10 && letter_product_sign(m.text(3)))) return std::string(m.text(0));
        const auto product = read_power_of_ten_product(m.text(2), m.text(4), governed_product_case(m, m.start(2)));
        if (!product) return std::string(m.text(0));
        return cat(m.text(1), *product,
                   m.has(5) ? unit_form_with_divisor(value_of_power_product(m.text(2), m.text(4)), m.text(5)) : "");
    });
}

std::string read_e_notation(std::string text) {
    return replace_all(E_NOTATION_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto product = read_power_of_ten_product(m.text(2), m.text(3), governed_product_case(m, m.start(2)));
        if (!product) return std::string(m.text(0));
        return cat(m.text(1), *product);
    });
}

// From-to ranges put both ends in the genitive after "від" and "до"; the compact style
// names the two ends one after the other, in the nominative, since nothing governs them.
std::string read_power_ranges(std::string text, RangeStyle range_style) {
    return replace_all(kPowerRange, std::move(text), [range_style](const MatchGroups& m) {
        const auto low = read_signed_integer(cat("-", m.text(2)));
        const auto high = read_signed_integer(cat("-", m.text(3)));
        if (!low || !high) return std::string(m.text(0));
        std::string range =
            range_style == RangeStyle::from_to
                ? cat("від десяти у степені ", *low, " до десяти у степені ", *high)
                : cat("десять у степені ", *low, " десять у степені ", *high);
        const std::string_view unit = m.text(4);
        std::string unit_part;
        if (unit == "секунди" || unit == "секунда" || unit == "секунд") {
            unit_part = " секунд";
        } else {
            unit_part = unit_form_for_number("10", unit_of(m, 4));
        }
        return cat(m.text(1), range, unit_part);
    });
}

std::string read_negative_powers(std::string text) {
    return replace_all(kNegativePower, std::move(text), [](const MatchGroups& m) {
        const auto exponent = read_signed_integer(cat("-", m.text(2)));
        const auto ten = read_number_in_case("10", governed_product_case(m, m.end(1)), Gender::m);
        if (!exponent || !ten) return std::string(m.text(0));
        return cat(m.text(1), *ten, " у степені ", *exponent,
                   unit_form_for_number("10", unit_of(m, 3)));
    });
}

std::string read_caret_powers(std::string text) {
    return replace_all(CARET_POWER_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto base = read_number_in_case(m.text(2), governed_product_case(m, m.start(2)), Gender::m);
        const auto exponent = read_signed_integer(m.text(3));
        if (!base || !exponent) return std::string(m.text(0));
        return cat(m.text(1), *base, " у степені ", *exponent, m.has(4) ? unit_form_with_divisor("10", m.text(4)) : "");
    });
}

std::string read_bare_product_powers(std::string text) {
    return replace_all(kBareProductPower, std::move(text), [](const MatchGroups& m) {
        const auto exponent = read_signed_integer(m.text(2));
        if (!exponent) return std::string(m.text(0));
        return cat(m.text(1), "помножити на десять у степені ", *exponent,
                   m.has(3) ? unit_form_with_divisor("10", m.text(3)) : "");
    });
}

}  // namespace

std::optional<std::string> read_signed_integer(std::string_view text) {
    std::string_view prefix;
    if (text.starts_with("+")) {
        prefix = "плюс ";
        text.remove_prefix(1);
    } else if (text.starts_with("-")) {
        prefix = "мінус ";
        text.remove_prefix(1);
    }
    const auto value = parse_u64(text);
    if (!value) return std::nullopt;
    return cat(prefix, cardinal_words(*value));
}

std::optional<std::string> read_power_of_ten_product(std::string_view mantissa,
                                                     std::string_view exponent, Case mantissa_case) {
    const auto mantissa_words = read_number_in_case(mantissa, mantissa_case, Gender::m);
    if (!mantissa_words) return std::nullopt;
    // The minus sign, or an en dash that stands for it ("10–4").
    constexpr std::string_view minus_sign = "−";
    constexpr std::string_view en_dash = "–";
    const auto exponent_words =
        exponent.starts_with(minus_sign)  ? read_signed_integer(cat("-", exponent.substr(minus_sign.size())))
        : exponent.starts_with(en_dash) ? read_signed_integer(cat("-", exponent.substr(en_dash.size())))
                                        : read_signed_integer(exponent);
    if (!exponent_words) return std::nullopt;
    return cat(*mantissa_words, " помножити на десять у степені ", *exponent_words);
}

std::string unit_form_for_number(std::string_view number, std::optional<std::string_view> unit) {
    const UnitForms* forms = unit ? find_unit(*unit) : nullptr;
    if (forms == nullptr) return "";
    if (number.starts_with("-") || number.starts_with("+")) number.remove_prefix(1);
    if (has_decimal_separator(number)) return cat(" ", forms->decimal);
    const auto value = parse_u64(number);
    if (!value) return "";
    return cat(" ", counted_form(*value, *forms));
}

std::string expand_scientific_notation(std::string text, RangeStyle range_style) {
    // Each rule runs only where the text holds what its pattern cannot match without: a caret,
    // the minus sign of "10−3", a multiplication sign, an E of E-notation. Most texts with
    // digits hold none of them.
    std::string out = std::move(text);
    out = superscripts_to_carets(std::move(out));
    const bool caret = contains_text(out, "^");
    const bool negative_power = contains_text(out, "10−");
    if (negative_power) out = read_thermal_coefficients(std::move(out));
    // A caret product before a caret power, which would otherwise take its "10^e" alone.
    if (caret) out = read_power_of_ten_products(kCaretProduct, std::move(out));
    if (caret) out = read_bare_product_powers(std::move(out));
    const bool product = has_product_after_digit(out);
    if (product) out = read_power_of_ten_products(kSignedExponentProduct, std::move(out));
    if (product) out = read_flat_power_products(std::move(out));
    if (contains_any_char(out, "eE")) out = read_e_notation(std::move(out));
    if (negative_power) {
        out = read_power_ranges(std::move(out), range_style);
        out = read_negative_powers(std::move(out));
    }
    return caret ? read_caret_powers(std::move(out)) : out;
}

}  // namespace kelpir
