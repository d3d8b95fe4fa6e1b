// Exchange rates: a rate is a price in hryvnias, the currency it names is the thing priced. Each
// rule writes "грн" after the number, and the currency pass then reads it as any amount in
// hryvnias, in the case the words before it ask:
//
//   "Курс: USD 41,50 / EUR 47,20"    -> "Курс: долар — 41,50 грн; євро — 47,20 грн"
//   "USD/UAH 41,50"                  -> "долар до гривні — 41,50 грн"
//   "Курс долара 41,50", "Курс євро — 47,2", "курс долара зріс до 41,50"
//                                    -> "... 41,50 грн", "... 47,2 грн", "... до 41,50 грн"
//   "купівля 41,20 / продаж 41,80"   -> "купівля — 41,20 грн / продаж — 41,80 грн"
//   "Курс долара 41,50 / 41,90"      -> "Курс долара 41,50 грн / 41,90 грн"
//
// A code before an amount with no word of a rate near it stays an amount in that currency ("Ціна:
// USD 41,50" is dollars), and so does a number a unit or a currency word follows ("курс долара
// зріс на 2 %", "1 USD = 41,50 грн"), and a rate of one currency in another ("Курс євро до долара
// 1,08").
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/passes/money/money.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A rate: a whole number of hryvnias and up to four decimal places, not the start of a longer
// number.
constexpr std::string_view kRate = R"((\d{1,3}(?:[.,]\d{1,4})?)(?!\d|[.,]\d))";
// The rate of selling after that of buying, "41,50 / 41,90", or the other end of a span of rates,
// "41,62–41,65".
constexpr std::string_view kSecondRate = R"((?:(\s*/\s*|–|—|-)(\d{1,3}[.,]\d{1,4})(?!\d|[.,]\d))?)";
constexpr std::string_view kCyrillicLetter = "[А-Яа-яЄєІіЇїҐґ'’]";

// The rows whose currency a rate names: those with a Ukrainian word, but the won, whose forms are
// the pronouns "вона", "вони".
bool priced_currency(const CurrencyRecord& row) {
    return row.code != "UAH" && !row.word_re.empty() && row.main_one != "вона";
}

const CurrencyRecord* priced_row(std::string_view code) {
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (row.code == code) return priced_currency(row) ? &row : nullptr;
    }
    return nullptr;
}

// The names of the priced currencies, in the nominative and the genitive ("долар", "долара").
const Lazy<std::string> CURRENCY_NAMES{[] {
    std::vector<std::string> names;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!priced_currency(row)) continue;
        names.emplace_back(row.main_one);
        names.push_back(unit_genitive_singular(main_unit(row)));
    }
    return build_alternation(std::vector<std::string_view>(names.begin(), names.end()));
}};

// "USD 41,50", "EUR: 47,20", and a slash or a bar before the next code of a list. Groups: 2 the
// code, 3 the rate, 4 and 5 the slash and the second rate, 6 the separator before the next pair.
const LazyPattern kCodeRate{[] {
    return cat(R"(()(?<![A-Za-z/])([A-Z]{3})\s*(?:[:=—–-]\s*)?)", kRate, kSecondRate, R"((\s*[/|;,]\s*(?=[A-Z]{3}\s*(?:[:=—–-]\s*)?\d))?)");
}};
// "USD/UAH 41,50".
const LazyPattern kPairRate{[] { return cat(R"((^|[^A-Za-z/])([A-Z]{3})/UAH\s*(?:[:=—–-]\s*)?)", kRate, kSecondRate); }};
// "Курс долара 41,50", "курс євро — 47,2", "курс долара зріс до 41,50", "курс валют: долар —
// 41,50": the word of the rate, at most two words, the currency, at most three words or a mark.
const LazyPattern kNamedRate{[] {
    return cat("((?:^|[^А-Яа-яЄєІіЇїҐґ'’])[Кк]урс(?:у|ом|і|и|ів)?(?:\\s+", kCyrillicLetter, "+){0,2}\\s*:?\\s+(?:",
               CURRENCY_NAMES(), R"()(?:\s+США)?(?:\s*[:—–-]\s*|(?:\s+)", kCyrillicLetter, "+){0,3}\\s+))", kRate, kSecondRate);
}};
// A name of a priced currency as a word of its own.
const LazyPattern kCurrencyName{[] {
    return cat("(?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:", CURRENCY_NAMES(), ")(?![А-Яа-яЄєІіЇїҐґ'’])");
}};

// Whether the words name two currencies, whose rate is one in the other: "Курс євро до долара
// 1,08" is dollars, not hryvnias.
bool names_cross_rate(std::string_view words) {
    const auto first = first_match(kCurrencyName, words);
    return first && matches_anywhere(kCurrencyName, words.substr(first->end(0)));
}

// "долар — 41,50", "а долара — до 41,5" in a sentence of rates.
const LazyPattern kListedRate{[] {
    return cat("((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:", CURRENCY_NAMES(), R"()(?:\s+США)?\s*[:—–-]\s*(?:(?:до|від|з)\s+)?))", kRate, kSecondRate);
}};
// "купівля 41,20", "продаж: 41,80". Groups: 2 the blanks or the mark after the word, 3 the rate.
const LazyPattern kTradeRate{[] {
    return cat(R"(((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:[Кк]упівл(?:я|і|ю)|[Пп]родаж(?:у)?))(\s*[:—–-]\s*|\s+))",
               R"((\d{1,3}[.,]\d{1,4})(?!\d|[.,]\d))");
}};

// The words after a rate that leave it a price in hryvnias: none, a mark, a preposition or a
// joining word ("41,50 на міжбанку", "41,20 і 41,80"); not a unit, a currency or a noun it
// counts ("на 2 %", "41,50 грн", "за 3 дні").
bool rate_ends_here(std::string_view after) {
    const std::size_t start = skip_ascii_spaces(after);
    if (start == after.size()) return true;
    const DecodedChar next = decode_utf8_at(after, start);
    if (next.code == U'%' || next.code == U'$' || next.code == U'€' || next.code == U'₴' || is_ascii_letter(after[start])) {
        return false;
    }
    if (!is_cyrillic_letter(next.code)) return true;
    if (start == 0) return false;
    const std::string word = first_word_lowercase(after.substr(start));
    for (const std::string_view free : {"на", "у", "в", "за", "і", "й", "та", "а", "або", "чи", "проти", "порівняно", "після"}) {
        if (word == free) return true;
    }
    return false;
}

// Where the first "курс" or "обмін" that is a word of its own starts, in any form and case
// ("Курси", "КУРС", "обміну"), not inside another word ("конкурс", "ресурс"); npos where none
// does. Every rule of rates but the pairs with "UAH" and the prices of buying and selling reads
// from there on.
std::size_t first_rate_word(std::string_view text) {
    if (!contains_any_text(text, {"урс", "УРС", "бмін"})) return std::string_view::npos;
    std::size_t first = std::string_view::npos;
    for (const std::string_view stem : {"урс", "УРС", "бмін"}) {
        for (std::size_t at = text.find(stem); at != std::string_view::npos && at < first; at = text.find(stem, at + 1)) {
            // The letter before the stem ("к", "К", "о", "О": two bytes) and what stands before it.
            if (at < 2) continue;
            const std::string_view lead = text.substr(at - 2, 2);
            if (lead != "к" && lead != "К" && lead != "о" && lead != "О") continue;
            if (at == 2 || !is_letter(decode_utf8_before(text, at - 2))) {
                first = at - 2;
                break;
            }
        }
    }
    return first;
}

// Whether three capital Latin letters stand before some number, with at most blanks and a colon
// or an equals sign between: what a code's rate needs ("USD 41,50", "EUR: 47,20").
bool code_before_number(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (!is_ascii_digit(text[at]) || is_ascii_digit(text[at - 1])) continue;
        std::size_t end = at;
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == ':' || text[end - 1] == '=')) --end;
        if (end >= 3 && is_ascii_capital(text[end - 1]) && is_ascii_capital(text[end - 2]) && is_ascii_capital(text[end - 3])) {
            return true;
        }
    }
    return false;
}

// How far back in its sentence a code's rate word may stand: "Курс НБУ на сьогодні: USD ...".
constexpr std::size_t kRateWordWindow = 120;

// Whether the sentence before `at` names a rate or an exchange ("курс", "Курси", "Обмін валют").
bool rate_sentence_before(std::string_view text, std::size_t at) {
    const std::string_view before = near_end(text.substr(0, at), kRateWordWindow);
    std::size_t word = std::string_view::npos;
    for (const std::string_view stem : {"урс", "УРС", "бмін"}) {
        const std::size_t found = before.rfind(stem);
        if (found != std::string_view::npos && (word == std::string_view::npos || found > word)) word = found;
    }
    if (word == std::string_view::npos) return false;
    const std::string_view since = before.substr(word);
    return since.find(". ") == std::string_view::npos && since.find("! ") == std::string_view::npos &&
           since.find("? ") == std::string_view::npos;
}

// "купівля 41,20" -> "купівля — 41,20 грн": a dash where only blanks part them, since the noun
// would else ask the genitive of its object ("купівля сорока однієї гривні").
std::string read_trade_rates(std::string text) {
    return replace_all(kTradeRate, std::move(text), [](const MatchGroups& m) {
        if (!rate_ends_here(m.subject().substr(m.end(0)))) return std::string(m.text(0));
        const bool blanks = m.text(2).find_first_not_of(" \t") == std::string_view::npos;
        return cat(m.text(1), blanks ? " — " : m.text(2), m.text(3), " грн");
    });
}

// The rate of group `rate` in hryvnias, and the second rate after it where the match has one: each
// of a pair of rates takes "грн" ("41,50 грн / 41,90 грн"), a span of rates once, after its end
// ("41,62–41,65 грн", which the ranges read as one span).
std::string rates_in_hryvnias(const MatchGroups& m, int rate) {
    if (!m.has(rate + 2)) return cat(m.text(rate), " грн");
    const std::string_view between = m.text(rate + 1);
    if (between.find('/') == std::string_view::npos) return cat(m.text(rate), between, m.text(rate + 2), " грн");
    return cat(m.text(rate), " грн", between, m.text(rate + 2), " грн");
}

std::string read_code_rates(std::string text) {
    return replace_all(kCodeRate, std::move(text), [](const MatchGroups& m) {
        const CurrencyRecord* row = priced_row(m.text(2));
        if (row == nullptr || !rate_sentence_before(m.subject(), m.start(2)) ||
            (!m.has(6) && !rate_ends_here(m.subject().substr(m.end(0))))) {
            return std::string(m.text(0));
        }
        return cat(m.text(1), row->main_one, " — ", rates_in_hryvnias(m, 3), m.has(6) ? "; " : "");
    });
}

std::string read_pair_rates(std::string text) {
    return replace_all(kPairRate, std::move(text), [](const MatchGroups& m) {
        const CurrencyRecord* row = priced_row(m.text(2));
        if (row == nullptr || !rate_ends_here(m.subject().substr(m.end(0)))) return std::string(m.text(0));
        return cat(m.text(1), row->main_one, " до гривні — ", rates_in_hryvnias(m, 3));
    });
}

// A rate after its words: the words as written, "грн" after the number.
std::string read_worded_rates(const LazyPattern& pattern, std::string text, bool needs_rate_word) {
    return replace_all(pattern, std::move(text), [needs_rate_word](const MatchGroups& m) {
        if (!rate_ends_here(m.subject().substr(m.end(0))) || names_cross_rate(m.text(1)) ||
            (needs_rate_word && !rate_sentence_before(m.subject(), m.start(0)))) {
            return std::string(m.text(0));
        }
        return cat(m.text(1), rates_in_hryvnias(m, 2));
    });
}

}  // namespace

bool may_hold_exchange_rate(std::string_view text) {
    return first_rate_word(text) != std::string_view::npos || contains_text(text, "/UAH") ||
           (contains_text(text, "упівл") && contains_text(text, "родаж"));
}

std::string read_exchange_rates(std::string text) {
    if (contains_text(text, "/UAH")) text = read_pair_rates(std::move(text));
    // The prices of buying and selling both named, with no word of a rate.
    const std::size_t rate_at = first_rate_word(text);
    if (rate_at == std::string_view::npos) {
        if (contains_text(text, "упівл") && contains_text(text, "родаж")) text = read_trade_rates(std::move(text));
        return text;
    }
    // The text before the rate's word holds no rate: the rules read from the word on.
    std::string rates = text.substr(rate_at);
    if (find_ascii_digit(rates) == std::string_view::npos) return text;
    if (code_before_number(rates)) rates = read_code_rates(std::move(rates));
    rates = read_worded_rates(kNamedRate, std::move(rates), false);
    // A currency's name before its rate has a dash or a colon between them.
    if (contains_any_text(rates, {"—", "–", ":", " -"})) rates = read_worded_rates(kListedRate, std::move(rates), true);
    if (contains_any_text(rates, {"упівл", "родаж"})) rates = read_trade_rates(std::move(rates));
    text.resize(rate_at);
    return text.append(rates);
}

}  // namespace kelpir
