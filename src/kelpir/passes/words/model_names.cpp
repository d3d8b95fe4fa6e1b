// Model names of devices and aircraft: the letters by their names and the numbers as written,
// before any rule takes the hyphen for a range, a final "K" for kelvins or "X" for a ticker.
//
//   "Airbus A320-200" -> "Airbus а триста двадцять – двісті"
//   "Core i7-13700K" -> "Core ай сім тринадцять тисяч сімсот кей"
//   "Ryzen 5 5600X"  -> "Ryzen 5 п'ять тисяч шістсот екс"
//   "RTX 4090"       -> "RTX сорок дев'яносто"
//   "Xiaomi 13T"     -> "Xiaomi тринадцять ті"
//
// A model with a hyphen has a letter and a digit before it and a number and a final capital after
// it. A number with a final capital is a model after a Latin word ("Ryzen 5", "Core i9"), and
// with the final letters that no unit or temperature has ("X", "F", "X3D", "KF") anywhere: "4000K"
// after a Cyrillic word stays a colour temperature. The four digits after a graphics card's series
// are said in two pairs, as buyers say them. An aircraft's series follows its type after a pause.

#include <algorithm>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// "i7-13700K", "i9-13900KF", "R7-5800H". Groups: 1 the letters and digit before the hyphen, 2
// the number and final capitals after it.
const LazyPattern HYPHENATED_MODEL_PATTERN{
    R"((?<![A-Za-z0-9_.-])([A-Za-z]{1,3}\d{1,2})-(\d{3,6}[A-Z]{1,3}(?:\d[A-Z])?)(?![A-Za-z0-9_]))"};

// A Latin word, an optional short series number ("Ryzen 5", "Core i9"), then a number with its
// final capitals. Groups: 1 the word and series, 2 the model number.
const LazyPattern SERIES_MODEL_PATTERN{
    R"((?<![A-Za-z0-9_])([A-Za-z][A-Za-z]+(?:[ \t]+[A-Za-z]?\d{1,2})?[ \t]+)(\d{3,6}[A-Z]{1,3}(?:\d[A-Z])?)(?![A-Za-z0-9_]))"};

// A phone's short model number after its name, which has a small letter: "Xiaomi 13T", "Redmi 9A",
// "OnePlus 12R". A word in capitals before it is often a unit's context ("USB 2A"). Groups: 1 the
// name and spaces, 2 the model number.
// A name with a capital inside keeps a small "s" or "c" of the model too ("iPhone 5s", "OnePlus
// 6c"), where the units would hear seconds; after a word that only starts with one it is a
// quantity's ("Delay 5s").
const LazyPattern SHORT_MODEL_PATTERN{
    R"((?<![A-Za-z0-9_])([A-Za-z]*[a-z][A-Za-z]*[ \t]+)(\d{1,2}[ACERSTXZsc])(?![A-Za-z0-9_]))"};


// A number with the final capitals of processors and graphics cards only. Group 1 the number.
const LazyPattern SUFFIXED_MODEL_PATTERN{
    R"((?<![A-Za-z0-9_.,-])(\d{3,6}(?:X3D|XTX|XT|KF|KS|HX|HS|X|F|U|H))(?![A-Za-z0-9_]))"};

// An aircraft's type and its series after a hyphen: a capital before the type's number ("A320-200",
// "E190-E2"), or the maker's name before it ("Boeing 737-800", "Boeing 777-300ER"). Digits alone
// joined by a hyphen stay a range. Groups: 1 the maker and spaces, 2 the type, 3 the series.
const LazyPattern AIRCRAFT_SERIES_PATTERN{
    R"((?<![A-Za-z0-9_.-])((?:Airbus|Boeing|Embraer|Bombardier|Cessna|Sukhoi|Antonov)[ \t]+)?([A-Z]{1,2}\d{2,3}|\d{3}))"
    R"(-([A-Z]?\d{1,3}[A-Z]{0,3})(?![A-Za-z0-9_]|[-.,]\d))"};

// The Soviet and Ukrainian types, a designer's short name, the number and the series: "Ан-124-100",
// "Ту-154-2". Groups: 1 the name, 2 the number, 3 the series.
const LazyPattern CYRILLIC_AIRCRAFT_SERIES_PATTERN{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’0-9-])(Ан|Ту|Іл|Як|Су|МіГ|Мі|Ка|Бе)-(\d{1,3})-(\d{1,3})(?![\dА-Яа-яЄєІіЇїҐґA-Za-z]|[.,]\d))"};

// "RTX 4090", "GTX 1080 Ti": the series and four digits. Groups: 1 the series and spaces, 2 the
// first pair, 3 the second.
const LazyPattern GRAPHICS_SERIES_PATTERN{
    R"((?<![A-Za-z0-9_])((?:RTX|GTX|GT|RX|MX)[ \t]+)([1-9]\d)([1-9]\d)(?![\d.,]\d|\d))"};

// A digit right before a capital Latin letter, or before a final small "s" or "c": every model
// number above but a graphics card's has one, so a text without one is left to the series of
// graphics cards.
bool has_digit_before_capital(std::string_view text) {
    for (std::size_t at = find_ascii_digit(text); at != std::string_view::npos; at = find_ascii_digit(text, at + 1)) {
        if (at + 1 >= text.size()) break;
        const char next = text[at + 1];
        if (next >= 'A' && next <= 'Z') return true;
        if ((next == 's' || next == 'c') && (at + 2 == text.size() || !is_ascii_word_char(text[at + 2]))) return true;
    }
    return false;
}

// A part of a model's name in words: the number alone as a cardinal ("737"), with letters as the
// letter-digit tokens read it ("A320", "300ER").
std::string model_part_words(std::string_view part) {
    if (const auto n = parse_u64(part)) return cardinal_words(*n);
    return read_letter_digit_token(part);
}

}  // namespace

// A hyphen between a type and its series: a Latin type with a capital ("A320-200") or after a
// Latin word ("Boeing 737-800"), or a Cyrillic name's number and a second hyphen ("Ан-124-100").
// Most hyphens between digits are ranges of years and pages, which this lets by.
bool may_hold_aircraft_series(std::string_view text) {
    for (std::size_t at = text.find('-'); at != std::string_view::npos; at = text.find('-', at + 1)) {
        if (at == 0 || at + 1 >= text.size()) continue;
        const char before = text[at - 1];
        if (is_ascii_digit(before) && (is_ascii_digit(text[at + 1]) || is_ascii_capital(text[at + 1]))) {
            std::size_t start = at - 1;
            while (start > 0 && is_ascii_alnum(text[start - 1])) --start;
            if (is_ascii_capital(text[start])) return true;
            if (start >= 2 && text[start - 1] == ' ' && is_ascii_letter(text[start - 2])) return true;
        } else if (static_cast<unsigned char>(before) >= 0x80 && is_ascii_digit(text[at + 1])) {
            std::size_t end = at + 1;
            while (end < text.size() && is_ascii_digit(text[end])) ++end;
            if (end + 1 < text.size() && text[end] == '-' && is_ascii_digit(text[end + 1])) return true;
        }
    }
    return false;
}

// The series after a pause, as a pilot says it: "а триста двадцять – двісті", never one number
// "двадцять-двісті" nor a range.
std::string read_aircraft_series(std::string text) {
    if (has_ascii_letter(text)) {
        text = replace_all(AIRCRAFT_SERIES_PATTERN, std::move(text), [](const MatchGroups& m) {
            if (!m.has(1) && is_ascii_digit(m.text(2)[0])) return std::string(m.text(0));
            return cat(m.text(1), model_part_words(m.text(2)), " – ", model_part_words(m.text(3)));
        });
    }
    return replace_all(CYRILLIC_AIRCRAFT_SERIES_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), " ", cardinal_words(leading_u64(m.text(2))), " – ", cardinal_words(leading_u64(m.text(3))));
    });
}

std::string read_model_names(std::string text) {
    if (has_digit_before_capital(text)) {
        if (contains_text(text, "-")) {
            text = replace_all(HYPHENATED_MODEL_PATTERN, std::move(text), [](const MatchGroups& m) {
                return cat(read_letter_digit_token(m.text(1)), " ", read_letter_digit_token(m.text(2)));
            });
        }
        text = replace_all(SERIES_MODEL_PATTERN, std::move(text),
                           [](const MatchGroups& m) { return cat(m.text(1), read_letter_digit_token(m.text(2))); });
        text = replace_all(SHORT_MODEL_PATTERN, std::move(text), [](const MatchGroups& m) {
            const std::string_view model = m.text(2);
            if (!is_ascii_capital(model.back()) && !has_inner_capital(m.text(1))) return std::string(m.text(0));
            return cat(m.text(1), read_letter_digit_token(model));
        });
        text = replace_all(SUFFIXED_MODEL_PATTERN, std::move(text),
                           [](const MatchGroups& m) { return read_letter_digit_token(m.text(1)); });
    }
    // Every series of graphics cards holds an "X" or "GT".
    if (text.find('X') == std::string::npos && !contains_text(text, "GT")) return text;
    return replace_all(GRAPHICS_SERIES_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), cardinal_words(leading_u64(m.text(2))), " ", cardinal_words(leading_u64(m.text(3))));
    });
}

}  // namespace kelpir
