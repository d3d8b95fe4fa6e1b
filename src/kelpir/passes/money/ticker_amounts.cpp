// Amounts with a ticker code as their unit, in both orders: "2,5 ETH" -> "дві цілих і п'ять
// десятих ефіра", "BTC 5" -> "п'ять біткоїнів", late in the run "5 XYZ" -> "п'ять екс вай зед".
// ISO currency codes are left to the fiat currency pass.
//
// A lone comma is the decimal mark, and so is a lone dot before a crypto code: "1,234 BTC" and
// "1.234 BTC" are one and 234 thousandths of a bitcoin; groups of three go in runs ("1,234,567").

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/passes/money/crypto_tickers.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/readings/chemical_formulas.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The amount starts a word: nothing before it that is an ASCII letter, digit or "_" or a
// Ukrainian letter. A look-behind rather than a captured character lets the engine start only at
// a sign or a digit.
std::string amount_first(std::string_view code) {
    return cat(R"((?<![\wА-Яа-яЄєІіЇїҐґ])([+-]?)((?:)", money::SIMPLE_AMOUNT_PATTERN, R"())\s*()", code, R"()\b)");
}

const Lazy<std::string> CRYPTO_CODE_ALTERNATION{[] {
    std::vector<std::string_view> codes;
    for (const CryptoRecord& row : CRYPTO_TABLE()) codes.push_back(row.code);
    return build_alternation(codes);
}};

// Groups: 1 the sign, 2 the amount, 3 the code.
const LazyPattern CRYPTO_AMOUNT_CODE_PATTERN{[] { return amount_first(CRYPTO_CODE_ALTERNATION()); },
                                    PatternCase::ascii_insensitive};
const LazyPattern TICKER_AMOUNT_CODE_PATTERN{[] { return amount_first(money::TICKER_TOKEN); }};

// Groups: 1 the code, 2 the sign, 3 the amount, which no letter, digit, "." or "," follows.
const LazyPattern CRYPTO_CODE_AMOUNT_PATTERN{
    [] {
        return cat(R"(\b()", CRYPTO_CODE_ALTERNATION(), R"()\s*([+-]?)((?:)", money::SIMPLE_AMOUNT_PATTERN,
                   R"())(?![\w.,]))");
    },
    PatternCase::ascii_insensitive};

std::string strip_group_spaces(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.substr(i).starts_with("\u00A0")) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Leaves a period as the only decimal point, or gives nothing when the groups are not of three.
std::optional<std::string> settle_separators(std::string s, bool crypto) {
    const std::size_t comma = s.find(',');
    const std::size_t dot = s.find('.');
    if (comma != std::string::npos && dot != std::string::npos) {
        const char group = dot < comma ? '.' : ',';
        std::erase(s, group);
        if (group == '.') {
            if (const std::size_t decimal = s.find(','); decimal != std::string::npos) s[decimal] = '.';
        }
        return s;
    }
    if (comma == std::string::npos && dot == std::string::npos) return s;
    const char sep = comma != std::string::npos ? ',' : '.';
    const std::size_t first = s.find(sep);
    if (s.find(sep, first + 1) == std::string::npos) {
        // One separator: a comma always marks the decimals, and so does a dot before a crypto
        // code; a dot before another token groups thousands when three digits follow it.
        const bool groups = sep == '.' && !crypto && s.size() - first - 1 == 3 && s.substr(0, first) != "0";
        if (groups) s.erase(first, 1);
        else s[first] = '.';
        return s;
    }
    for (std::size_t at = first; at != std::string::npos;) {
        const std::size_t next = s.find(sep, at + 1);
        const std::size_t end = next == std::string::npos ? s.size() : next;
        if (end - at - 1 != 3) return std::nullopt;
        at = next;
    }
    std::erase(s, sep);
    return s;
}

}  // namespace

std::optional<std::string> read_ticker_amount(std::string_view amount, std::string_view code, std::string_view sign) {
    const std::string upper = money::uppercase_code(code);
    if (find_currency_by_code(upper) != nullptr) return std::nullopt;
    const auto crypto = CRYPTO_BY_CODE->find(upper);
    const bool is_crypto = crypto != CRYPTO_BY_CODE->end();
    const auto settled = settle_separators(strip_group_spaces(amount), is_crypto);
    if (!settled) return std::nullopt;
    const std::string_view integer = std::string_view(*settled).substr(0, settled->find('.'));
    if (!parse_u64(integer)) return std::nullopt;
    const std::string_view sign_words = sign == "+" ? "плюс " : sign == "-" ? "мінус " : "";
    if (is_crypto) {
        const CryptoRecord& row = *crypto->second;
        return cat(sign_words, read_amount(*settled, row.one, row.few, row.many, row.decimal, row.feminine));
    }
    const std::string name = currency_name(upper);
    return cat(sign_words, read_amount(*settled, name, name, name, name, false));
}

namespace {

std::string read_amount_then_code(const MatchGroups& m) {
    // A chemical formula is no code: "5 CO2", and "2CO2" with its coefficient.
    const std::string_view glued = m.subject().substr(m.start(2), m.end(3) - m.start(2));
    if (is_chemical_formula(m.text(3)) || is_chemical_formula(glued)) return std::string(m.text(0));
    const auto words = read_ticker_amount(m.text(2), m.text(3), m.text(1));
    return words ? *words : std::string(m.text(0));
}

// The code is spoken after the number, as its noun.
std::string read_code_then_amount(const MatchGroups& m) {
    const auto words = read_ticker_amount(m.text(3), m.text(1), m.text(2));
    return words ? *words : std::string(m.text(0));
}


// A crypto code, in any letter case, at the start of a run of ASCII letters, digits and "_".
bool crypto_code_starts_word(std::string_view text) {
    constexpr std::size_t kLongestCode = 6;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_ascii_word_char(text[i]) || (i > 0 && is_ascii_word_char(text[i - 1]))) continue;
        std::string code;
        for (std::size_t k = i; k < text.size() && k < i + kLongestCode && is_ascii_word_char(text[k]); ++k) {
            const char c = text[k];
            code.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            if (code.size() >= 2 && CRYPTO_BY_CODE->contains(code)) return true;
        }
    }
    return false;
}

// The amounts before a code, then, where the caller has one, the codes before an amount.
std::string replace_code_amounts(std::string text, const CompiledPattern& amount_first, const CompiledPattern* code_first,
                                 const std::source_location& where = std::source_location::current()) {
    std::string out = replace_all(amount_first, std::move(text), read_amount_then_code, where);
    if (code_first != nullptr) out = replace_all(*code_first, std::move(out), read_code_then_amount, where);
    return out;
}

}  // namespace

namespace money {

std::string read_crypto_amounts(std::string text) {
    // Every code holds a Latin letter, and every amount a digit.
    if (find_ascii_digit(text) == std::string_view::npos || !has_ascii_letter(text)) return text;
    // The code-first pattern tries its codes at every Latin letter, so it runs only where a code
    // starts a word.
    const CompiledPattern* code_first = crypto_code_starts_word(text) ? &CRYPTO_CODE_AMOUNT_PATTERN.get() : nullptr;
    return replace_code_amounts(std::move(text), CRYPTO_AMOUNT_CODE_PATTERN, code_first);
}

// Only an amount before the token: a token before an amount is left alone.
std::string read_ticker_amounts(std::string text) {
    // A token that is not all digits holds a capital.
    if (find_ascii_digit(text) == std::string_view::npos || !has_ascii_capital(text)) return text;
    return replace_code_amounts(std::move(text), TICKER_AMOUNT_CODE_PATTERN, nullptr);
}

}  // namespace money
}  // namespace kelpir
