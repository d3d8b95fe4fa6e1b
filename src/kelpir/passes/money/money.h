// Money: amounts in ISO 4217 currencies written with signs, codes and currency words, amounts
// with scale abbreviations, crypto amounts, currency pairs and ticker amounts.
//
//   normalize_currency("від $5")             -> "від п'яти доларів"
//   normalize_currency("за 1 євро")          -> "за одне євро"
//   normalize_scaled_currency("$2 млрд")     -> "2 млрд доларів"
//   normalize_crypto_and_pairs("BTC/USD")    -> "біткоїнів до доларів США"
//
// Every amount of a fiat currency is read by one reader, `read_fiat_amount`, which also takes
// the case that the preposition in front of the amount governs. The passes keep no state and
// never fail: what a rule cannot read stays as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir {

// ---- The case of an amount (amount_case.cpp) -----------------------------------------------

// The case an amount is read in: the nominative when neither is set.
struct MoneyCase {
    bool accusative = false;
    std::optional<GrammaticalCase> oblique;
};

// The case that the words right before an amount give it, and how much of those words the
// reading takes over: a preposition ("від ", "за\t") with an optional "більш ніж" or "менш ніж"
// after it is rebuilt with single spaces, so that "до\n2 грн" reads "до двох гривень".
struct AmountContext {
    MoneyCase money_case;
    std::size_t head_length = 0;  // bytes at the end of the preceding text that `head` replaces
    std::string head;
};
// `amount` is the written amount, whose whole number, where it has no fraction, is a cue of the
// case ("по 1 грн" is the dative "по одній гривні", "по 2 грн" keeps "по дві гривні").
AmountContext amount_context(std::string_view preceding, std::string_view amount = {});

// ---- The fiat amount reader (fiat_amount.cpp) -----------------------------------------------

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

// The amount in words with the main unit and, when the amount has minor units, the minor unit,
// in the case given: read_fiat_amount("1.50", USD) -> "один долар п'ятдесят центів". Nothing
// when the amount cannot be read (see the separators of the currency's minor digits).
// `written_noun`, when given, is the unit noun as the text wrote it; the oblique cases whose
// forms the table lacks (dative, instrumental, locative) keep it.
std::optional<std::string> read_fiat_amount(std::string_view amount, const CurrencyRecord& row,
                                            MoneyCase money_case = {},
                                            std::optional<std::string_view> written_noun = std::nullopt);

// ---- Currency pass (currency_patterns.cpp, currency_pass.cpp, written_amounts.cpp) ----------

// The row of an ISO code in any ASCII letter case, or nothing.
const CurrencyRecord* find_currency_by_code(std::string_view code);
const CurrencyRecord& hryvnia_row();

// Every written form of the units of the currencies that have word forms in the table (their
// three forms, the accusative and instrumental, and the abbreviations the abbreviation table
// expands to them: "грн", "коп"), longest first, as a pattern alternation without a group.
extern const Lazy<std::string> CURRENCY_WORD_FORMS;

// Put before CURRENCY_WORD_FORMS: the forms of вона (the won) that are also the pronouns вона
// and вони, which follow numbers far more often than any amount in wons ("у 2014 вона"), are
// never read as a currency word.
inline constexpr std::string_view PRONOUN_AHEAD{R"((?!(?:вона|вони|вону|воною)(?![а-яіїєґ'])))"};

// A currency token as CURRENCY_TOKENS matches it: "грн", a sign, a code in capitals. Without one
// the scaled amounts have nothing to read.
bool contains_currency_token(std::string_view text);

std::string replace_prefixed_currency_symbols(std::string text);
std::string normalize_currency(std::string text);
std::string normalize_scaled_currency(std::string text);

// ---- Crypto amounts, pairs and tickers (crypto_pairs.cpp, ticker_amounts.cpp) ---------------

extern const Lazy<std::unordered_map<std::string_view, const CryptoRecord*>> CRYPTO_BY_CODE;

std::string normalize_crypto_and_pairs(std::string text, bool late);
// The genitive plural name of a crypto or ISO currency, or the code spelled character by
// character: "USD" -> "доларів США", "JPY" -> "єн", "XYZ" -> "екс вай зед".
std::string currency_name(std::string_view code);
bool is_crypto_ticker(std::string_view token);
std::string spell_ticker_char(std::string_view character);

// The amount in words with the noun of a crypto code, or the spelled code; nothing for an ISO
// code (the fiat pass reads those) and for an amount it cannot settle.
std::optional<std::string> read_ticker_amount(std::string_view amount, std::string_view code,
                                              std::string_view sign);

}  // namespace kelpir
