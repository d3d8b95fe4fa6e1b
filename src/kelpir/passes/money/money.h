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
#include "kelpir/readings/currency_tokens.h"
#include "kelpir/readings/currency_units.h"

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

// The amount in words with the main unit and, when the amount has minor units, the minor unit,
// in the case given: read_fiat_amount("1.50", USD) -> "один долар п'ятдесят центів". Nothing
// when the amount cannot be read (see the separators of the currency's minor digits).
// `written_noun`, when given, is the unit noun as the text wrote it; the oblique cases whose
// forms the table lacks (dative, instrumental, locative) keep it.
std::optional<std::string> read_fiat_amount(std::string_view amount, const CurrencyRecord& row,
                                            MoneyCase money_case = {},
                                            std::optional<std::string_view> written_noun = std::nullopt);

// ---- Currency pass (currency_patterns.cpp, currency_pass.cpp, written_amounts.cpp) ----------

const CurrencyRecord& hryvnia_row();

std::string replace_prefixed_currency_symbols(std::string text);
std::string normalize_currency(std::string text);
std::string normalize_scaled_currency(std::string text);

// ---- Exchange rates (exchange_rates.cpp) ------------------------------------------------------

// A rate names the currency priced and its price in hryvnias: "Курс: USD 41,50" -> "Курс: долар —
// 41,50 грн", "Курс долара 41,50" -> "Курс долара 41,50 грн"; the currency pass reads the amount.
bool may_hold_exchange_rate(std::string_view text);
std::string read_exchange_rates(std::string text);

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
