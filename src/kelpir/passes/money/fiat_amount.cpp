// The one reader of a fiat money amount: the number in the case its context asks for, in the
// gender of the unit, then the unit in the form the number asks for, then the minor units.
//
//   read_fiat_amount("1.50", USD)              -> "один долар п'ятдесят центів"
//   read_fiat_amount("1", UAH, genitive)       -> "однієї гривні"
//   read_fiat_amount("1", EUR, accusative)     -> "одне євро"
//
// Whether a dot or a comma groups thousands or marks the decimals is settled by the currency's
// number of minor digits.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/numbers.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {


struct SettledAmount {
    std::string_view prefix;     // "мінус ", "плюс " or nothing
    std::string integer;         // ASCII digits ("0" when the amount starts with its separator)
    std::optional<std::string> fraction;
};

// Steps 1 to 4 of the reading: spaces, the sign, the separators, the split.
std::optional<SettledAmount> settle_amount(std::string_view amount, std::size_t minor_digits) {
    std::string s;
    for (const char c : amount) {
        if (c != ' ') s += c;
    }
    SettledAmount settled;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        settled.prefix = s[0] == '+' ? "плюс " : "мінус ";
        s.erase(0, 1);
    }
    const bool has_comma = s.find(',') != std::string::npos;
    const bool has_dot = s.find('.') != std::string::npos;
    const auto erase_all = [&s](char c) { std::erase(s, c); };
    if (has_comma && has_dot) {
        // The separator that comes last marks the decimals.
        erase_all(s.rfind(',') > s.rfind('.') ? '.' : ',');
    } else if (has_comma || has_dot) {
        const char sep = has_comma ? ',' : '.';
        const std::size_t count = static_cast<std::size_t>(std::count(s.begin(), s.end(), sep));
        const std::size_t last = s.rfind(sep);
        const std::size_t tail = s.size() - last - 1;
        if (count >= 2) {
            if (tail > minor_digits && tail != 3) return std::nullopt;
            std::string kept;
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] != sep || (i == last && tail == minor_digits)) kept += s[i];
            }
            s = kept;
        } else if (last >= 1 && last <= 3 && s[0] != '0' && tail == 3 && minor_digits != 3) {
            s.erase(last, 1);
        }
    }
    const std::size_t separator = s.find_first_of(",.");
    if (separator == std::string::npos) {
        settled.integer = s.empty() ? "0" : s;
    } else {
        settled.integer = separator == 0 ? "0" : s.substr(0, separator);
        settled.fraction = s.substr(separator + 1);
    }
    if (!parse_u64(settled.integer)) return std::nullopt;
    // "05" or "000" is no amount of its own: a digit group cut off from its number ("50 000")
    // or a code, which are read digit by digit elsewhere.
    if (settled.integer.size() > 1 && settled.integer[0] == '0') return std::nullopt;
    return settled;
}

std::string number_in_case(std::uint64_t n, Gender gender, MoneyCase money_case) {
    if (money_case.oblique) {
        NumberWords words = cardinal_words_case(n, CaseTag::nom, gender);
        inflect_words(words, *money_case.oblique);
        return join_words(words);
    }
    const std::string words = cardinal_gender(n, gender);
    return money_case.accusative ? accusative_cardinal(words) : words;
}

// The unit after an integer: the nominative forms by the number, the accusative singular of a
// feminine unit, the genitive singular or plural; the other oblique cases keep the noun as the
// text wrote it. Nothing when the case needs a form the text did not write.
std::optional<std::string> unit_after_integer(const MoneyUnit& unit, std::uint64_t n, MoneyCase money_case,
                                              std::optional<std::string_view> written) {
    const PluralForm form = plural_form(n);
    if (money_case.oblique == GrammaticalCase::genitive) {
        return form == PluralForm::one ? unit_genitive_singular(unit) : std::string(unit.many);
    }
    // The dative singular of a one-word feminine unit in -я is its genitive ("по одній гривні"),
    // also where the text wrote an abbreviation.
    if (money_case.oblique == GrammaticalCase::dative && form == PluralForm::one && unit.feminine &&
        unit.one.find(' ') == std::string_view::npos && unit.one.ends_with("я")) {
        return unit_genitive_singular(unit);
    }
    if (money_case.oblique) {
        // The dative, instrumental or locative of a unit of one word, as the lexicon gives it: "із
        // двомастами гривнями", though the text wrote "грн".
        if (unit.one.find(' ') == std::string_view::npos) {
            const GrammaticalCase oblique = *money_case.oblique;
            const Case c = oblique == GrammaticalCase::instrumental ? Case::instrumental
                           : oblique == GrammaticalCase::dative     ? Case::dative
                                                                    : Case::locative;
            std::string inflected =
                inflect_noun(unit.one, form == PluralForm::one ? WordNumber::singular : WordNumber::plural, c);
            if (!inflected.empty()) return inflected;
        }
        if (!written) return std::nullopt;
        return std::string(*written);
    }
    if (form == PluralForm::one) {
        return money_case.accusative && unit.feminine ? feminine_accusative_words(unit.one) : std::string(unit.one);
    }
    return std::string(form == PluralForm::few ? unit.few : unit.many);
}

// A year before a word that only looks like a unit: "у 2015 реал", "в 2020 ліра впала". A number
// of the years of the calendar with a unit form that neither the nominative nor the genitive of
// that number takes is no amount; the unit is the subject of what follows.
bool looks_like_year_before_other_word(std::uint64_t n, const MoneyUnit& unit, std::string_view written) {
    if (n < 1000 || n > 2100) return false;
    // The nouns of the names compare ("реал" of "бразильський реал").
    const std::string_view one = unit_noun(unit.one), few = unit_noun(unit.few), many = unit_noun(unit.many);
    if (written != one && written != few && written != many) return false;
    const PluralForm form = plural_form(n);
    const std::string_view nominative = counted_form(n, one, few, many);
    const std::string genitive = form == PluralForm::one ? unit_genitive_singular(unit) : std::string(unit.many);
    return written != nominative && written != unit_noun(genitive);
}

}  // namespace

std::optional<std::string> read_fiat_amount(std::string_view amount, const CurrencyRecord& row,
                                            MoneyCase money_case, std::optional<std::string_view> written_noun) {
    const std::size_t m = row.minor_digits;
    const auto settled = settle_amount(amount, m);
    if (!settled) return std::nullopt;
    const MoneyUnit main = main_unit(row);
    const Gender main_gender = unit_gender(main);
    const std::string_view fraction = settled->fraction ? std::string_view(*settled->fraction) : "";

    // A currency without minor units, or a fraction finer than them (an exchange rate, "8,4500
    // грн"), is read as a decimal; a fraction takes the genitive singular of the unit, whatever
    // the case.
    if (settled->fraction && (m == 0 || fraction.size() > m)) {
        std::optional<std::string> words;
        if (money_case.oblique == GrammaticalCase::genitive) {
            words = read_number(cat(settled->integer, ".", fraction), CaseTag::gen, main_gender);
        } else {
            words = decimal_words(settled->integer, fraction);
            if (words && money_case.accusative) words = accusative_cardinal(*words);
        }
        if (!words) return std::nullopt;
        return cat(settled->prefix, *words, " ", unit_genitive_singular(main));
    }

    std::uint64_t minor = 0;
    if (settled->fraction) {
        std::string filled(fraction);
        filled.resize(m, '0');
        minor = parse_u64(filled).value_or(0);
    }
    const std::uint64_t n = *parse_u64(settled->integer);
    if (!settled->fraction && written_noun && looks_like_year_before_other_word(n, main, *written_noun)) {
        return std::nullopt;
    }
    const auto noun = unit_after_integer(main, n, money_case, written_noun);
    // An oblique case whose noun form the table lacks is read in the nominative.
    if (!noun) return read_fiat_amount(amount, row, MoneyCase{}, std::nullopt);
    std::string out = cat(settled->prefix, number_in_case(n, main_gender, money_case), " ", *noun);
    if (minor != 0) {
        const MoneyUnit sub = minor_unit(row);
        const MoneyCase minor_case = money_case.oblique == GrammaticalCase::genitive || !money_case.oblique
                                         ? money_case
                                         : MoneyCase{};
        const auto sub_noun = unit_after_integer(sub, minor, minor_case, std::nullopt);
        out += cat(" ", number_in_case(minor, unit_gender(sub), minor_case), " ", sub_noun.value_or(""));
    }
    return out;
}

}  // namespace kelpir
