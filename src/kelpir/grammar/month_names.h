// The twelve months by name: the stem a dotted abbreviation keeps and the forms the dates, the
// sentence splitter and the readings around a number recognise.
//
//   MONTHS[2]  -> {"бер", "березень", "березня", "березні", "березню", "березнем"}
#pragma once

#include <array>
#include <string_view>

namespace kelpir {

struct MonthWords {
    std::string_view stem;        // "січ"
    std::string_view nominative;  // "січень"
    std::string_view genitive;    // "січня"
    std::string_view locative;    // "січні"
    std::string_view dative;      // "січню"
    std::string_view instrumental;  // "січнем"
};
extern const std::array<MonthWords, 12> MONTHS;

}  // namespace kelpir
