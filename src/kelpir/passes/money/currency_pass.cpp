// The currency pass: amounts written with a currency sign, code or word, read with their main
// and minor units in the case their preposition governs.
//
//   normalize_currency("До $5 і 1,50 €") -> "До п'яти доларів і одне євро п'ятдесят євроцентів"
//
// Its rules, in order: prefixed signs to codes, a sign before the currency moved behind it,
// negative amounts in parentheses, the row patterns (signs and words), the written forms of the
// currency units, amounts before a code, codes before an amount, and a token after a scale word.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

using money::AMOUNT_PATTERN;
using money::NO_SCALE_AHEAD;

namespace {

// A lower-cased prefixed sign -> its ISO code.
constexpr std::pair<std::string_view, std::string_view> PREFIXED_SYMBOL_CODES[] = {
    {"us$", "USD"}, {"ca$", "CAD"}, {"au$", "AUD"}, {"nz$", "NZD"}, {"hk$", "HKD"},
    {"sg$", "SGD"}, {"jp¥", "JPY"}, {"cn¥", "CNY"}, {"r$", "BRL"},
};

const LazyPattern PREFIXED_SYMBOL_PATTERN{R"((US\$|CA\$|AU\$|NZ\$|HK\$|SG\$|JP¥|CN¥|R\$))", PatternCase::ascii_insensitive};

const LazyPattern SIGN_BEFORE_TOKEN_PATTERN{
    [] { return cat(R"(([+-])\s*()", CURRENCY_TOKENS(), R"()\s*(?=\d))"); }, PatternCase::ascii_insensitive};

const LazyPattern PARENTHESISED_TOKEN_AMOUNT_PATTERN{
    [] { return cat(R"(\(()", CURRENCY_TOKENS(), R"()\s*(\d+(?:[.,]\d{1,4})?)\))"); }, PatternCase::ascii_insensitive};

const LazyPattern PARENTHESISED_AMOUNT_TOKEN_PATTERN{
    [] { return cat(R"(\((\d+(?:[.,]\d{1,4})?)\s*()", CURRENCY_TOKENS(), R"()\))"); }, PatternCase::ascii_insensitive};

const LazyPattern AMOUNT_CODE_PATTERN{
    [] { return cat(money::NOT_INSIDE_NUMBER, "(", AMOUNT_PATTERN, R"()\s*()", CURRENCY_CODES(), ")", NO_LETTER_AHEAD); },
    PatternCase::ascii_insensitive};

// The code is a word of its own: the end of "Football 2" or "Porsche 911" is no lek or franc.
const LazyPattern CODE_AMOUNT_PATTERN{
    [] {
        return cat(R"((?<![A-Za-z0-9_])()", CURRENCY_CODES(), R"()\s*()", AMOUNT_PATTERN, R"())", NO_SCALE_AHEAD,
                   NO_LETTER_AHEAD);
    },
    PatternCase::ascii_insensitive};

// A line or table cell (between line breaks, "|" and TABs) that holds nothing but the match: only
// spaces between it and the cell's edges, looked for from the match outwards.
bool stands_alone_in_cell(const MatchGroups& m) {
    const std::string_view text = m.subject();
    const auto cell_edge = [](char c) { return c == '\n' || c == '\r' || c == '|' || c == '\t'; };
    std::size_t start = m.start(0);
    while (start > 0 && text[start - 1] == ' ') --start;
    if (start > 0 && !cell_edge(text[start - 1])) return false;
    std::size_t end = m.end(0);
    while (end < text.size() && text[end] == ' ') ++end;
    return end == text.size() || cell_edge(text[end]);
}

// "(100 грн)" standing alone in a table cell is the accountants' negative, "-100 грн"; in prose
// the parentheses hold an aside, which keeps them and is read as it stands.
std::string rewrite_parenthesised(const CompiledPattern& pattern, std::string text, int amount, int token,
                                  const std::source_location& where = std::source_location::current()) {
    return replace_all(pattern, std::move(text), [amount, token](const MatchGroups& m) {
        if (!stands_alone_in_cell(m)) return std::string(m.text(0));
        return cat("-", m.text(amount), " ", m.text(token));
    }, where);
}

// -$5 -> $-5: the amount patterns read a sign written right before the digits.
std::string move_sign_after_token(std::string text) {
    return replace_all(SIGN_BEFORE_TOKEN_PATTERN, std::move(text), [](const MatchGroups& m) { return cat(m.text(2), m.text(1)); });
}

std::string rewrite_parenthesised_token_amount(std::string text) {
    return rewrite_parenthesised(PARENTHESISED_TOKEN_AMOUNT_PATTERN, std::move(text), 2, 1);
}

std::string rewrite_parenthesised_amount_token(std::string text) {
    return rewrite_parenthesised(PARENTHESISED_AMOUNT_TOKEN_PATTERN, std::move(text), 1, 2);
}

// `possible` says which row patterns can match; a reading replaces an amount and its needle only
// by words, which hold no other row's needle next to an amount.
std::string read_row_amounts(std::string text, const std::vector<bool>& possible) {
    std::string out = std::move(text);
    const std::vector<money::RowPattern>& patterns = money::CURRENCY_ROW_PATTERNS();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (!possible[p]) continue;
        const money::RowPattern& entry = patterns[p];
        const CurrencyRecord& row = *entry.row;
        const bool has_word = entry.has_word;
        out = money::read_amounts(entry.pattern, std::move(out), true, [&row, has_word](const MatchGroups& m, MoneyCase c) {
            std::optional<std::string_view> written;
            if (has_word && m.text(2) != row.symbol) written = m.text(2);
            return read_fiat_amount(m.text(1), row, c, written);
        });
    }
    return out;
}

std::optional<std::string> read_with_code(std::string_view code, std::string_view amount, MoneyCase c) {
    const CurrencyRecord* row = find_currency_by_code(code);
    if (row == nullptr) return std::nullopt;
    return read_fiat_amount(amount, *row, c);
}

// "100 USD", "100usd": the code must not run on into a longer word.
std::string read_amount_code(std::string text) {
    return money::read_amounts(AMOUNT_CODE_PATTERN, std::move(text), true, [](const MatchGroups& m, MoneyCase c) {
        return read_with_code(m.text(2), m.text(1), c);
    });
}

// "USD 100": nothing but the end of a word is required before the code.
std::string read_code_amount(std::string text) {
    return money::read_amounts(CODE_AMOUNT_PATTERN, std::move(text), false, [](const MatchGroups& m, MoneyCase c) {
        return read_with_code(m.text(1), m.text(2), c);
    });
}

}  // namespace

const CurrencyRecord& hryvnia_row() {
    static const CurrencyRecord* row = [] {
        const CurrencyRecord* found = find_currency_by_code("UAH");
        if (found == nullptr) throw BrokenInvariant("the currency table has no UAH row");
        return found;
    }();
    return *row;
}

std::string replace_prefixed_currency_symbols(std::string text) {
    if (!contains_any_text(text, {"$", "¥"})) return text;
    return replace_all(PREFIXED_SYMBOL_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string sign = lowercase_text(m.text(0));
        for (const auto& [prefixed, code] : PREFIXED_SYMBOL_CODES) {
            if (prefixed == sign) return std::string(code);
        }
        return std::string(m.text(0));
    });
}

std::string normalize_currency(std::string text) {
    std::string out = std::move(text);
    out = replace_prefixed_currency_symbols(std::move(out));
    // Every rule below needs a currency sign, code or word right next to an amount.
    const money::AmountNeighbours neighbours = money::scan_amount_neighbours(out);
    const bool codes = neighbours.code;
    const bool tokens = codes || std::ranges::find(neighbours.rows, true) != neighbours.rows.end();
    if (tokens && contains_any_text(out, {"-", "+"})) out = move_sign_after_token(std::move(out));
    if (tokens && contains_text(out, "(")) {
        out = rewrite_parenthesised_token_amount(std::move(out));
        out = rewrite_parenthesised_amount_token(std::move(out));
    }
    // The written units first: they take an abbreviation's full stop with them ("грн.").
    out = money::read_written_currency_amounts(std::move(out));
    if (tokens) out = read_row_amounts(std::move(out), neighbours.rows);
    if (codes) {
        out = read_amount_code(std::move(out));
        out = read_code_amount(std::move(out));
    }
    return money::read_tokens_after_scale_words(std::move(out));
}

}  // namespace kelpir
