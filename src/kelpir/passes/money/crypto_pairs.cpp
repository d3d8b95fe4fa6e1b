// Crypto amounts with the bitcoin sign and currency pairs: "₿5" -> "5 BTC" (read as bitcoins by
// the ticker rules after it), "BTC/USD" -> "біткоїнів до доларів США"; run late, also any pair of
// capital tokens ("AB/CD" -> "ей бі слеш сі ді") and amounts before such a token.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/passes/money/crypto_tickers.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Capitalizes only ASCII a to z and copies every other byte unchanged, UTF-8 included, so codes
// compare as the tables write them.
std::string uppercase_ascii(std::string_view code) {
    std::string out(code);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Every crypto code and every currency code in one alternation, built on first use; both sides of
// a currency pair draw from it.
const Lazy<std::string> PAIR_CODE_ALTERNATION{[] {
    std::vector<std::string_view> codes;
    for (const CryptoRecord& row : CRYPTO_TABLE()) codes.push_back(row.code);
    for (const CurrencyRecord& row : CURRENCY_TABLE()) codes.push_back(row.code);
    return build_alternation(codes);
}};

// Group 1 keeps the sign and group 2 the amount whether ₿ stands before or after, so one reader
// serves both patterns.
const LazyPattern BITCOIN_PREFIX_PATTERN{[] { return cat(R"(₿\s*([+-]?)()", money::SIMPLE_AMOUNT_PATTERN, ")"); }};
const LazyPattern BITCOIN_SUFFIX_PATTERN{[] { return cat(R"(([+-]?)()", money::SIMPLE_AMOUNT_PATTERN, R"()\s*₿)"); }};
// Matches regardless of case: "btc/usd" is a pair as well, since currency_name capitalizes before
// its lookups.
const LazyPattern CURRENCY_PAIR_PATTERN{[] { return cat(R"(\b()", PAIR_CODE_ALTERNATION(), ")/(", PAIR_CODE_ALTERNATION(), R"()\b)"); },
                                PatternCase::ascii_insensitive};
const LazyPattern TICKER_PAIR_PATTERN{
    [] { return cat(R"(\b()", money::TICKER_TOKEN, ")/(", money::TICKER_TOKEN, R"()\b)"); }};

// A linear scan of the currency table; the code must already be in capitals.
bool is_iso_code(std::string_view upper) {
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (row.code == upper) return true;
    }
    return false;
}

// "₿5" -> "5 BTC", which the amount rules then read as bitcoins.
std::string read_bitcoin_amount(const MatchGroups& m) { return cat(m.text(1), m.text(2), " BTC"); }

std::string read_currency_pair(const MatchGroups& m) {
    return cat(currency_name(m.text(1)), " до ", currency_name(m.text(2)));
}

// Two tokens of which one names a currency are a pair; any other two are read with "слеш".
std::string read_ticker_pair(const MatchGroups& m) {
    // Either side being a known crypto or ISO code makes it a pair. "BTC/XYZ" is read with "до",
    // but "AB/CD" is read with "слеш".
    const bool currencies = is_crypto_ticker(m.text(1)) || is_crypto_ticker(m.text(2));
    return cat(currency_name(m.text(1)), currencies ? " до " : " слеш ", currency_name(m.text(2)));
}

}  // namespace

// Holds pointers into the rows of CRYPTO_TABLE, keyed by views of their codes. Where two rows
// share a code, emplace keeps the first.
constinit const Lazy<std::unordered_map<std::string_view, const CryptoRecord*>> CRYPTO_BY_CODE{[] {
    std::unordered_map<std::string_view, const CryptoRecord*> map;
    for (const CryptoRecord& row : CRYPTO_TABLE()) map.emplace(row.code, &row);
    return map;
}};

// A lone ASCII digit is said as a number, "7" as "сім"; anything else goes to spell_letters.
std::string spell_ticker_char(std::string_view character) {
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9') {
        return cardinal_words(static_cast<std::uint64_t>(character[0] - '0'));
    }
    return spell_letters(character);
}

// Crypto names win over currency names; an unknown code is spelled character by character instead.
std::string currency_name(std::string_view code) {
    const std::string upper = uppercase_ascii(code);
    if (const auto crypto = CRYPTO_BY_CODE->find(upper); crypto != CRYPTO_BY_CODE->end()) {
        return std::string(crypto->second->many);
    }
    if (const CurrencyRecord* row = find_currency_by_code(upper)) return std::string(row->main_many);
    std::string out;
    // Steps by UTF-8 character length so a non-ASCII character is spelled whole, with one space
    // between characters: "AB1" gives "ей бі один".
    for (std::size_t i = 0; i < upper.size();) {
        const std::size_t length = decode_utf8_at(upper, i).length;
        if (i > 0) out += ' ';
        out += spell_ticker_char(std::string_view(upper).substr(i, length));
        i += length;
    }
    return out;
}

bool is_crypto_ticker(std::string_view token) {
    const std::string upper = uppercase_ascii(token);
    return CRYPTO_BY_CODE->contains(upper) || is_iso_code(upper);
}

namespace money {
std::string uppercase_code(std::string_view code) { return uppercase_ascii(code); }
}  // namespace money

std::string normalize_crypto_and_pairs(std::string text, bool late) {
    std::string out = std::move(text);
    // ₿ is turned into a trailing "BTC" before read_crypto_amounts runs, so a bitcoin amount is
    // read by the same rules as "5 BTC".
    if (contains_text(out, "₿")) {
        out = replace_all(BITCOIN_PREFIX_PATTERN, std::move(out), read_bitcoin_amount);
        out = replace_all(BITCOIN_SUFFIX_PATTERN, std::move(out), read_bitcoin_amount);
    }
    // Checked once, after the bitcoin rewrite; text without a slash skips both pair patterns.
    const bool has_slash = contains_text(out, "/");
    if (has_slash) {
        // Known pairs are replaced by words before the amount rules see their codes.
        out = replace_all(CURRENCY_PAIR_PATTERN, std::move(out), read_currency_pair);
    }
    out = money::read_crypto_amounts(std::move(out));
    // The early call handles only known codes; unknown capital tokens and amounts before them wait
    // for the late call.
    if (!late) return out;
    if (has_slash) {
        out = replace_all(TICKER_PAIR_PATTERN, std::move(out), read_ticker_pair);
    }
    return money::read_ticker_amounts(std::move(out));
}

}  // namespace kelpir
