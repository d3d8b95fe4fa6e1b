// The word in front of a range or a span and what it asks of the two ends: their case and how
// they are joined.
//
//   preposition_code_of("до")   -> to: both ends in the genitive, "до п'яти–десяти років"
//   span_join(compact, "з")     -> genitive ends joined by " до ": "з восьмої години до дев'ятої години"
//   span_join(from_to, "у")     -> genitive ends after "період від ", joined by " до "
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/numbers.h"

namespace kelpir {

// The word in front of a range, which sets the case of its ends and how they are joined.
enum class PrepositionCode : std::uint8_t {
    none = 0,
    from = 1,   // від
    to = 2,     // до
    about = 3,  // близько
    on = 4,     // на
    in = 5,     // в, у
    since = 6,     // з, із, зі
    genitive = 7,  // протягом, після, для, без, більше ... : other words that govern the genitive
    through = 8,   // через, за, про, понад, по: the accusative, "за одну–дві години"
    dative = 9,        // завдяки, згідно: "завдяки п'яти–шести"
    instrumental = 10, // між, над, з before an instrumental noun: "над п'ятьма–шістьма проектами"
    locative = 11,     // при: "при тридцяти–тридцяти п'яти градусах"
    object = 12,       // a verb of amount whose object the range is: "отримав одну–дві тисячі",
                       // joined as the style asks
};

// The code of a word of the table of governing words: its role in a span ("від", "до", "на" ...)
// or the case it governs over a range.
PrepositionCode preposition_code_of(std::string_view word);
// The code of a word that governs `governed` and plays no part in a span.
PrepositionCode code_of_case(std::optional<Case> governed);

// The joining of the readings that speak a whole phrase for each end (times, fractions,
// years): the word in front is kept as written and never doubled.
struct SpanJoin {
    bool genitive;
    std::string_view before;   // "від ", "період від " or nothing
    std::string_view between;  // " до " or "–"
};
SpanJoin span_join(RangeStyle style, std::string_view word_before);
std::string apply_join(const SpanJoin& join, std::string_view first, std::string_view second);

}  // namespace kelpir
