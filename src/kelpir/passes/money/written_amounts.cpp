// Amounts with a currency unit written as a word, in any of its forms, and the abbreviations
// the abbreviation table expands to one of them: "5 гривень", "1 коп.", "з 2 гривнями".
//
//   read_written_currency_amounts("від 1 гривні")      -> "від однієї гривні"
//   read_written_currency_amounts("сплатив 1 гривню")  -> "сплатив одну гривню"
//
// The forms are those of the table's currencies that have word forms, with the accusative and
// instrumental built from them; an earlier row keeps a form that two rows share ("копійка").
// The noun is rewritten to the form the number asks for, except in the cases the table has no
// form for, where it stays as written.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The amount stands alone: not after a letter, a digit group ("1 500"), a decimal, a range or
// sign character or a slash. Thousands may be grouped by spaces ("3 723 грн"). Groups: 1 the
// amount, 2 the written form, 3 a full stop after it.
const LazyPattern kWrittenAmount{[] {
    return cat(R"((?<![A-Za-z0-9_.,:/+\-–—−'А-Яа-яЄєІіЇїҐґ])(?<!\d ))",
               R"(((?:[1-9]\d{0,2}(?: \d{3})+|[1-9]\d{0,17}|0)(?:[.,]\d{1,4})?)(?!\d|[.,]\d)\s*()",
               PRONOUN_AHEAD, "(?:", CURRENCY_WORD_FORMS(), ")",
               R"()(?![А-Яа-яЄєІіЇїҐґ'])(\.)?)");
}};

std::optional<std::string> read_written_amount(const MatchGroups& m, MoneyCase context_case) {
    const WrittenCurrencyForm* found = find_written_currency_form(m.text(2));
    if (found == nullptr) return std::nullopt;
    const WrittenCurrencyForm& form = *found;
    MoneyCase money_case = context_case;
    if (form.form_case == Case::accusative) money_case = MoneyCase{true, std::nullopt};
    if (form.form_case == Case::instrumental) money_case = MoneyCase{false, GrammaticalCase::instrumental};
    CurrencyRecord row = *form.row;
    if (form.bare) {
        row.main_one = row.main_few = row.main_many = m.text(2);
    } else if (!form.main) {
        // An amount of minor units alone: the minor unit is read as the unit.
        row.main_one = row.sub_one;
        row.main_few = row.sub_few;
        row.main_many = row.sub_many;
        row.main_fem = row.sub_fem;
        row.minor_digits = 0;
    }
    const auto words = read_fiat_amount(m.text(1), row, money_case, m.text(2));
    if (!words || !m.has(3)) return words;
    // An abbreviation's full stop stays only where it also ends the sentence ("5 грн. на день" ->
    // "... гривень на день", "коштує 5 грн." keeps it); after a word it is the sentence's own.
    return cat(*words, form.abbreviation ? sentence_stop(m) : ".");
}

}  // namespace

namespace money {

std::string read_written_currency_amounts(std::string text) {
    return read_amounts(kWrittenAmount, std::move(text), false, read_written_amount);
}

}  // namespace money
}  // namespace kelpir
