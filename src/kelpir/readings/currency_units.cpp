// The nouns of a currency's units: their genitive singular and gender, built from the three forms
// of the currency table, and every form a text writes them in. The written forms are those of the
// table's currencies that have word forms, with the accusative and instrumental built from them;
// an earlier row keeps a form that two rows share ("копійка").

#include "kelpir/readings/currency_units.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/text.h"

namespace kelpir {
namespace {

// Replaces the last `letters` two-byte Ukrainian letters of `word`.
std::string replace_ending(std::string_view word, std::size_t letters, std::string_view ending) {
    return cat(word.substr(0, word.size() - 2 * letters), ending);
}

bool is_indeclinable(const MoneyUnit& unit) {
    const std::string_view one = unit_noun(unit.one);
    return one == unit_noun(unit.few) && one == unit_noun(unit.many);
}

// The genitive singular of one adjective in front of the noun.
std::string adjective_genitive(std::string_view word, bool feminine) {
    if (feminine) {
        if (word.ends_with("ська") || word.ends_with("цька")) return replace_ending(word, 1, "ої");
        if (word.ends_with("а")) return replace_ending(word, 1, "ої");
        if (word.ends_with("я")) return replace_ending(word, 1, "ьої");
        return std::string(word);
    }
    if (word.ends_with("ій")) return replace_ending(word, 2, "ього");
    if (word.ends_with("ий") || word.ends_with("е")) return replace_ending(word, word.ends_with("е") ? 1 : 2, "ого");
    return std::string(word);
}

// The genitive singular of a masculine noun: "долар" -> "долара", "рубль" -> "рубля",
// "злотий" (an adjective as a noun) -> "злотого"; a noun ending in a vowel does not change.
std::string masculine_noun_genitive(std::string_view word) {
    if (word.ends_with("ий")) return replace_ending(word, 2, "ого");
    if (word.ends_with("ь") || word.ends_with("й")) return replace_ending(word, 1, "я");
    for (const std::string_view vowel : {"а", "е", "є", "и", "і", "ї", "о", "у", "ю", "я"}) {
        if (word.ends_with(vowel)) return std::string(word);
    }
    return cat(word, "а");
}

}  // namespace

std::string_view unit_noun(std::string_view name) {
    const std::size_t space = name.rfind(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

MoneyUnit main_unit(const CurrencyRecord& row) { return {row.main_one, row.main_few, row.main_many, row.main_fem}; }
MoneyUnit minor_unit(const CurrencyRecord& row) { return {row.sub_one, row.sub_few, row.sub_many, row.sub_fem}; }

Gender unit_gender(const MoneyUnit& unit) {
    if (unit.feminine) return Gender::f;
    if (unit_noun(unit.one).ends_with("о") && is_indeclinable(unit)) return Gender::n;
    return Gender::m;
}

std::string unit_genitive_singular(const MoneyUnit& unit) {
    // A single-word feminine noun's genitive singular is its few form ("гривні", "копійки").
    if (unit.feminine && unit.one.find(' ') == std::string_view::npos) return std::string(unit.few);
    if (is_indeclinable(unit) && unit.one.find(' ') == std::string_view::npos) return std::string(unit.one);
    const std::vector<std::string_view> words = split_at_spaces(unit.one);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!out.empty()) out += ' ';
        if (i + 1 < words.size()) {
            out += adjective_genitive(words[i], unit.feminine);
        } else if (unit.feminine) {
            out += unit_noun(unit.few);
        } else if (is_indeclinable(unit)) {
            out += words[i];
        } else {
            out += masculine_noun_genitive(words[i]);
        }
    }
    return out;
}

namespace {

using WrittenForms = std::unordered_map<std::string, WrittenCurrencyForm>;

// The accusative and instrumental forms of a one-word unit: "гривня" gives "гривню", "гривнею"
// and "гривнями"; "долар" gives "доларом" and "доларами"; an indeclinable noun has none.
void add_case_forms(const MoneyUnit& unit, WrittenForms& forms, const WrittenCurrencyForm& base) {
    const std::string_view one = unit.one;
    if (one.find(' ') != std::string_view::npos || one == unit.many) return;
    const auto add = [&](std::string form, std::optional<Case> form_case) {
        forms.try_emplace(std::move(form), WrittenCurrencyForm{base.row, base.main, form_case});
    };
    if (unit.feminine && (one.ends_with("а") || one.ends_with("я"))) {
        const bool soft = one.ends_with("я");
        add(replace_ending(one, 1, soft ? "ю" : "у"), Case::accusative);
        add(replace_ending(one, 1, soft ? "ею" : "ою"), Case::instrumental);
        add(replace_ending(one, 1, soft ? "ями" : "ами"), Case::instrumental);
    } else if (!unit.feminine && one.ends_with("ь")) {
        add(replace_ending(one, 1, "ем"), Case::instrumental);
        add(replace_ending(one, 1, "ями"), Case::instrumental);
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
            const WrittenCurrencyForm base{&row, main, std::nullopt};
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
        forms.try_emplace(std::string(unit.one.substr(space + 1)), WrittenCurrencyForm{&row, true, std::nullopt, true});
    }
    // "грн." -> "гривень", "коп." -> "копійок": the abbreviation, without its full stop, is a
    // written form of the same unit.
    for (const CurrencyAbbreviation& abbreviation : CURRENCY_ABBREVIATIONS()) {
        forms.try_emplace(std::string(abbreviation.word),
                          WrittenCurrencyForm{abbreviation.row, abbreviation.main, std::nullopt, false, true});
    }
    return forms;
}

const Lazy<WrittenForms> WRITTEN_FORMS{build_written_forms};

}  // namespace

const WrittenCurrencyForm* find_written_currency_form(std::string_view written) {
    const auto found = WRITTEN_FORMS->find(std::string(written));
    return found == WRITTEN_FORMS->end() ? nullptr : &found->second;
}

constinit const Lazy<std::string> CURRENCY_WORD_FORMS{[] {
    std::vector<std::string_view> forms;
    for (const auto& [form, written] : WRITTEN_FORMS()) forms.push_back(form);
    // The map has no order; sorting first keeps the alternation the same in every process.
    std::sort(forms.begin(), forms.end());
    return build_alternation(forms);
}};

}  // namespace kelpir
