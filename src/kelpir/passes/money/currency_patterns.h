// The patterns of the currency pass, shared by its rule files: one written amount, the row
// patterns of the currencies that have a sign or word forms, and the scanner that reads an
// amount together with the preposition before it.
#pragma once

#include <cstddef>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir::money {

// An optional sign, then comma-grouped thousands with a dot decimal, dot-grouped thousands with a
// comma decimal, a decimal, plain digits or a bare fraction; never followed by a digit or by a
// separator and a digit. No capture group.
inline constexpr std::string_view AMOUNT_PATTERN{
    R"([+-]?(?:[1-9]\d{0,2}(?:,\d{3})+(?:\.\d{1,4})?|[1-9]\d{0,2}(?:\.\d{3})+(?:,\d{1,4})?|\d+[.,]\d{1,4}|\d+|[.,]\d{1,4})(?!\d|[.,]\d))"};

// Put before an amount that `read_amounts` reads with its guard: it refuses an amount right after
// a digit, or after a digit and a separator, so such a start is not tried at all. Tried, a start
// inside a long run of digits (or of groups, "100,100,...") would run to the run's end each time.
inline constexpr std::string_view NOT_INSIDE_NUMBER{R"((?<!\d)(?<!\d[.,]))"};

// Put after an amount that a currency sign or code stands before: a scale word after it belongs
// to the amount ("$2 млрд" is two billion dollars), which the scaled-amount rules read.
// A dash and a number after it (in digits, or in words that a scale reading already wrote: "$100-
// двісті мільйонів") make the amount the start of a range, which the range rules read.
inline constexpr std::string_view NO_SCALE_AHEAD{
    R"((?!\s*(?:(?:тис|млн|млрд|трлн)(?![а-яіїєґ])|тисяч|мільйон|мільярд|трильйон|[-–—]\s*\d))(?![-–—][А-Яа-яЄєІіЇїҐґ]))"};

// The patterns of one currency row; capture group 1 is the amount. In an amount-first pattern
// with a word, group 2 is the word or the sign as written.
struct RowPattern {
    const CurrencyRecord* row;
    CompiledPattern pattern;
    std::vector<std::string> needles;  // the pattern cannot match a text without one of them
    bool has_word = false;
};
extern const Lazy<std::vector<RowPattern>> CURRENCY_ROW_PATTERNS;

// What stands right next to the amounts of a text: which entries of CURRENCY_ROW_PATTERNS have
// a needle there (so that they can match), and whether a currency code in any letter case does.
// Found by one pass over the digits of the text.
struct AmountNeighbours {
    std::vector<bool> rows;
    bool code = false;
    bool token_before = false;  // a sign, a code or "грн" before some amount
};
AmountNeighbours scan_amount_neighbours(std::string_view text);




// Whether a text begins or ends with a digit or a letter (ASCII or Cyrillic).
bool starts_with_word_character(std::string_view text);
bool ends_with_word_character(std::string_view text);

// A match right after a digit, "," or "."; after a digit and a space (a group of thousands, "1
// 500"); or after a digit and a dash (the end of a range, "5–10 грн").
inline bool follows_number(std::string_view text, std::size_t start) {
    if (start == 0) return false;
    const char c = text[start - 1];
    if (is_ascii_digit(c) || c == ',' || c == '.') return true;
    std::size_t before = start - 1;
    if (c == ' ') {
        return before > 0 && is_ascii_digit(text[before - 1]);
    }
    for (const std::string_view dash : {"-", "–", "—"}) {
        if (text.substr(0, start).ends_with(dash)) {
            before = start - dash.size();
            while (before > 0 && text[before - 1] == ' ') --before;
            return before > 0 && is_ascii_digit(text[before - 1]);
        }
    }
    return false;
}

// Replaces every match that `read` reads by its words, with the preposition in front of the
// match (taken from the text since the previous match) rebuilt before them. With `guard`, a
// match that `follows_number` is left, unless it starts where the previous match of the same
// pattern ended.
// `read` is called as read(match, case) and gives the words or nothing.
// The readings are built into `out`, which is left empty (and false returned) when nothing was read.
template <class Read>
bool read_amounts_into(const CompiledPattern& pattern, std::string_view text, bool guard, Read& read,
                       std::string& out, const std::source_location& where = std::source_location::current()) {
    std::size_t copied = 0;
    PrecedingText since_previous;
    bool changed = false;
    for_each_match(pattern, text, [&](const MatchGroups& m) {
        const std::size_t start = m.start(0);
        const std::string_view preceding = since_previous.before(m);
        const bool adjacent = preceding.empty();
        if (guard && !adjacent && follows_number(text, start)) return;
        const AmountContext context = amount_context(preceding, m.text(0));
        const std::optional<std::string> words = read(m, context.money_case);
        if (!words) return;
        const std::size_t head_start = start - context.head_length;
        // Room for readings longer than the amounts, so that a large text is not grown by
        // doubling (which holds twice its size in memory).
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        out.append(text.substr(copied, head_start - copied));
        // The words stand apart from a word or number written right against the amount: "$1$6"
        // is two amounts, not "долар" run into "шість".
        if (ends_with_word_character(out)) out.push_back(' ');
        out.append(context.head);
        out.append(*words);
        if (starts_with_word_character(text.substr(m.end(0)))) out.push_back(' ');
        copied = m.end(0);
        changed = true;
    }, where);
    if (!changed) return false;
    out.append(text.substr(copied));
    return true;
}

template <class Read>
std::string read_amounts(const CompiledPattern& pattern, std::string_view text, bool guard, Read&& read,
                         const std::source_location& where = std::source_location::current()) {
    std::string out;
    if (!read_amounts_into(pattern, text, guard, read, out, where)) return std::string(text);
    return out;
}

// The same over a text handed over: it comes back moved where nothing was read, and is freed
// before the result is returned otherwise.
template <class Read>
std::string read_amounts(const CompiledPattern& pattern, std::string&& text, bool guard, Read&& read,
                         const std::source_location& where = std::source_location::current()) {
    std::string out;
    if (!read_amounts_into(pattern, text, guard, read, out, where)) return std::move(text);
    std::string().swap(text);
    return out;
}

// The genitive plural name of a currency token as written ("грн", "USD", "$"), or nothing.
std::optional<std::string_view> scaled_currency_name(std::string_view token);

// Rules of the written currency words (written_amounts.cpp): "5 гривень", "від 1 копійки".
std::string read_written_currency_amounts(std::string text);
// A currency token after a scale word: "мільйонів грн" -> "мільйонів гривень".
std::string read_tokens_after_scale_words(std::string text);

}  // namespace kelpir::money
