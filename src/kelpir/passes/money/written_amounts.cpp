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

// A written form and the case it marks on its amount, or none where the context decides.
struct WrittenForm {
    const CurrencyRecord* row;
    bool main;
    std::optional<Case> form_case;
    bool bare = false;          // the last word of a longer name, read as written ("песо")
    bool abbreviation = false;  // "грн", "коп": its full stop goes with it
};

using WrittenForms = std::unordered_map<std::string, WrittenForm>;

std::string with_ending(std::string_view word, std::size_t letters, std::string_view ending) {
    return cat(word.substr(0, word.size() - 2 * letters), ending);
}

// The accusative and instrumental forms of a one-word unit: "гривня" gives "гривню", "гривнею"
// and "гривнями"; "долар" gives "доларом" and "доларами"; an indeclinable noun has none.
void add_case_forms(const MoneyUnit& unit, WrittenForms& forms, const WrittenForm& base) {
    const std::string_view one = unit.one;
    if (one.find(' ') != std::string_view::npos || one == unit.many) return;
    const auto add = [&](std::string form, std::optional<Case> form_case) {
        forms.try_emplace(std::move(form), WrittenForm{base.row, base.main, form_case});
    };
    if (unit.feminine && (one.ends_with("а") || one.ends_with("я"))) {
        const bool soft = one.ends_with("я");
        add(with_ending(one, 1, soft ? "ю" : "у"), Case::accusative);
        add(with_ending(one, 1, soft ? "ею" : "ою"), Case::instrumental);
        add(with_ending(one, 1, soft ? "ями" : "ами"), Case::instrumental);
    } else if (!unit.feminine && one.ends_with("ь")) {
        add(with_ending(one, 1, "ем"), Case::instrumental);
        add(with_ending(one, 1, "ями"), Case::instrumental);
    } else if (!unit.feminine && !one.ends_with("й") && !one.ends_with("о")) {
        add(cat(one, "ом"), Case::instrumental);
        add(cat(one, "ами"), Case::instrumental);
    }
}

WrittenForms build_written_forms() {
    WrittenForms forms;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (row.word_re.empty()) continue;
        for (const bool main : {true, false}) {
            const MoneyUnit unit = main ? main_unit(row) : minor_unit(row);
            const WrittenForm base{&row, main, std::nullopt};
            for (const std::string_view form : {unit.one, unit.few, unit.many}) {
                forms.try_emplace(std::string(form), base);
            }
            forms.try_emplace(unit_genitive_singular(unit), base);
            add_case_forms(unit, forms, base);
        }
    }
    // The noun of an indeclinable neuter name written alone: "1 песо" is "одне песо", whichever
    // peso it is.
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        const MoneyUnit unit = main_unit(row);
        const std::size_t space = unit.one.rfind(' ');
        if (space == std::string_view::npos || unit_gender(unit) != Gender::n) continue;
        forms.try_emplace(std::string(unit.one.substr(space + 1)), WrittenForm{&row, true, std::nullopt, true});
    }
    // "грн." -> "гривень", "коп." -> "копійок": the abbreviation, without its full stop, is a
    // written form of the same unit.
    for (const CurrencyAbbreviation& abbreviation : CURRENCY_ABBREVIATIONS()) {
        forms.try_emplace(std::string(abbreviation.word),
                          WrittenForm{abbreviation.row, abbreviation.main, std::nullopt, false, true});
    }
    return forms;
}

const Lazy<WrittenForms> WRITTEN_FORMS{build_written_forms};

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
    const auto found = WRITTEN_FORMS->find(std::string(m.text(2)));
    if (found == WRITTEN_FORMS->end()) return std::nullopt;
    const WrittenForm& form = found->second;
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

constinit const Lazy<std::string> CURRENCY_WORD_FORMS{[] {
    std::vector<std::string_view> forms;
    for (const auto& [form, written] : WRITTEN_FORMS()) forms.push_back(form);
    // The map has no order; sorting first keeps the alternation the same in every process.
    std::sort(forms.begin(), forms.end());
    return build_alternation(forms);
}};

namespace money {

std::string read_written_currency_amounts(std::string text) {
    return read_amounts(kWrittenAmount, std::move(text), false, read_written_amount);
}

}  // namespace money
}  // namespace kelpir
