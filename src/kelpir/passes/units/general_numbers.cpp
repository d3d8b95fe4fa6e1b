// The last readings of numbers, after every specialised pass: whatever digits are left are
// read in the nominative. "2+2" -> "2 плюс 2", "3,5" -> "три цілих і п'ять десятих",
// "-5" -> "мінус 5", "007" -> "нуль нуль сім", "1,500 грн" -> "один кома п'ять нуль нуль грн".
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

const LazyPattern kPlusBetweenDigits{R"((\d)\s*\+\s*(?=\d))"};

// A decimal with its minus, read together: "−2,5" -> "мінус дві цілих і п'ять десятих".
const LazyPattern kDecimal{[] { return cat("(", LEADING_MINUS, R"()?\b(\d+)[,.](\d+)\b)"); }};
constexpr int kDecimalSign = 1;
constexpr int kDecimalInteger = 2;
constexpr int kDecimalFraction = 3;

// Hyphen-minus, minus sign, en dash and em dash all stand for a minus before a number, at the
// start of the text or after white space or an opening bracket.
const LazyPattern kLeadingMinus{R"((^|[\s(\[])(?:-|−|–|—)(\d))"};

// Group 1 is set when the noun тисяча follows in words: the number agrees with it
// ("2 тисячі" -> "дві тисячі", not "два"), in the accusative before тисячу ("1 тисячу" ->
// "одну тисячу"); group 2 is set for that accusative.
const LazyPattern kRemainingInteger{R"(\b\d+\b(?=\s+(тисяч(у(?![А-Яа-яЄєІіЇїҐґ']))?)|))"};

// A comma followed by three or more digits before a currency is a thousands separator or a
// long fraction the writer meant; the digits after it are named one by one.
const LazyPattern kCommaAmount{
    R"(\b(\d+),(\d{3,})(?=\s*(?:грн|UAH|USD|EUR|GBP|[$€£₴]|долар|євро|фунт)))",
    PatternCase::ascii_insensitive};

std::string spelled_digits(std::string_view digits) { return join_words(digit_words(digits)); }

// A letter that no reading took stays glued to the digits ("2017р", "5й"); the number words never
// swallow it: a space parts them.
std::string_view space_before_glued_letter(const MatchGroups& m) {
    const std::string_view subject = m.subject();
    return m.end(0) < subject.size() && is_cyrillic_letter(decode_utf8_at(subject, m.end(0)).code) ? " " : "";
}

}  // namespace

std::string read_plus_between_digits(std::string_view text) {
    return replace_all(kPlusBetweenDigits, text,
                       [](const MatchGroups& m) { return cat(m.text(1), " плюс "); });
}

// A decimal after a word of the genitive in the table of governing words ("до 5,7" -> "до п'яти
// цілих і семи десятих"), and after the prepositions that put it in the accusative ("на 1,5", "в
// 1,5 раза" -> "на одну цілу і п'ять десятих"). "з" governs either case and is left alone, and so
// is a number with a dot, which is as often a time or a version as a decimal (but not after
// "понад", which puts whatever number follows in the accusative).
std::string read_decimals(std::string_view text) {
    PrecedingText preceding;
    return replace_all(kDecimal, text, [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string preposition = last_word_lowercase(before);
        const std::string_view sign = m.has(kDecimalSign) ? "мінус " : "";
        const std::string_view integer = m.text(kDecimalInteger);
        const std::string_view fraction = m.text(kDecimalFraction);
        const bool comma = m.subject()[m.end(kDecimalInteger)] == ',';
        if (comma && governed_case(preposition, ContextReading::number) == Case::genitive) {
            const std::string_view number = m.subject().substr(m.start(kDecimalInteger),
                                                               m.end(kDecimalFraction) - m.start(kDecimalInteger));
            if (auto words = read_number(number, CaseTag::gen, Gender::f)) return cat(sign, *words);
        }
        const std::string words = decimal_or_digit_words(integer, fraction);
        if ((comma || preposition == "понад") &&
            governed_case(preposition, ContextReading::decimal) == Case::accusative) {
            return cat(sign, accusative_cardinal(words), space_before_glued_letter(m));
        }
        return cat(sign, words, space_before_glued_letter(m));
    });
}

std::string read_leading_minus(std::string_view text) {
    return replace_all(kLeadingMinus, text,
                       [](const MatchGroups& m) { return cat(m.text(1), "мінус ", m.text(2)); });
}

std::string read_remaining_integers(std::string_view text) {
    return replace_all(kRemainingInteger, text, [](const MatchGroups& m) {
        const std::string_view digits = m.text(0);
        // A leading zero makes a code, not a quantity: "007" is read digit by digit.
        if (digits.size() > 1 && digits.front() == '0') return cat(spelled_digits(digits), space_before_glued_letter(m));
        if (m.has(1) && digits.size() <= 18) {
            const std::string words = cardinal_gender(leading_u64(digits), Gender::f);
            return m.has(2) ? accusative_cardinal(words) : words;
        }
        return cat(integer_text_words(digits), space_before_glued_letter(m));
    });
}

std::string read_comma_amounts(std::string_view text) {
    return replace_all(kCommaAmount, text, [](const MatchGroups& m) {
        return cat(integer_text_words(m.text(1)), " кома ", spelled_digits(m.text(2)));
    });
}

}  // namespace kelpir
