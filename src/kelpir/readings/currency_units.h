// The nouns of a currency's units in the forms a number asks for, and every form a text writes
// them in:
//
//   unit_genitive_singular(main_unit(UAH))  -> "гривні" ("однієї гривні")
//   unit_gender(main_unit(EUR))             -> neuter ("одне євро")
//   find_written_currency_form("гривнями")  -> the main unit of UAH, in the instrumental
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir {

// One unit of a currency, main or minor, with its three table forms.
struct MoneyUnit {
    std::string_view one, few, many;
    bool feminine = false;
};
MoneyUnit main_unit(const CurrencyRecord& row);
MoneyUnit minor_unit(const CurrencyRecord& row);

// The gender the numeral takes before the unit. The table flags only the feminine; a noun that
// ends in "о" and is one word in all three forms (євро, песо, сентаво) is neuter.
Gender unit_gender(const MoneyUnit& unit);
// The genitive singular of the unit ("долара", "гривні", "євро", "злотого"); also the form after
// a fraction.
std::string unit_genitive_singular(const MoneyUnit& unit);
// The noun of a unit's name, its last word: "реал" of "бразильський реал".
std::string_view unit_noun(std::string_view name);

// A written form of a currency's unit and the case it marks on its amount, or none where the
// context decides.
struct WrittenCurrencyForm {
    const CurrencyRecord* row;
    bool main;
    std::optional<Case> form_case;
    bool bare = false;          // the last word of a longer name, read as written ("песо")
    bool abbreviation = false;  // "грн", "коп": its full stop goes with it
};
// The unit a word of the text writes ("гривню", "доларами", "грн"), or nothing.
const WrittenCurrencyForm* find_written_currency_form(std::string_view written);

// Every written form of the units of the currencies that have word forms in the table (their
// three forms, the accusative and instrumental, and the abbreviations the abbreviation table
// expands to them: "грн", "коп"), longest first, as a pattern alternation without a group.
extern const Lazy<std::string> CURRENCY_WORD_FORMS;

// Put before CURRENCY_WORD_FORMS: the forms of вона (the won) that are also the pronouns вона
// and вони, which follow numbers far more often than any amount in wons ("у 2014 вона"), are
// never read as a currency word.
inline constexpr std::string_view PRONOUN_AHEAD{R"((?!(?:вона|вони|вону|воною)(?![а-яіїєґ'])))"};

}  // namespace kelpir
