// Money with a scale abbreviation: the currency token moves behind the scale word and becomes
// the currency's genitive plural name, and the scale-word step reads the number later.
//
//   normalize_scaled_currency("$5 млн")  -> "5 млн доларів"
//   normalize_scaled_currency("5 млн $") -> "5 млн доларів"
//   read_tokens_after_scale_words("мільйонів грн.") -> "мільйонів гривень."
//
// Two rules for the abbreviations, in either order of token and number, and one for a token
// after a scale noun that an earlier reading already wrote out.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/bytes16.h"
#include "kelpir/passes/money/currency_patterns.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The abbreviations of main units first ("грн"), then each row's code and sign; a key already
// present keeps its first name.
const Lazy<std::unordered_map<std::string_view, std::string_view>> SCALED_CURRENCY_NAMES{[] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const CurrencyAbbreviation& abbreviation : CURRENCY_ABBREVIATIONS()) {
        if (abbreviation.main) names.emplace(abbreviation.word, abbreviation.row->main_many);
    }
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        names.emplace(row.code, row.main_many);
        if (!row.symbol.empty()) names.emplace(row.symbol, row.main_many);
    }
    return names;
}};

// An abbreviation with its full stop, or a scale noun written out; never the start of a longer
// word ("тисячний").
constexpr std::string_view SCALE_ABBREVIATION_PATTERN{
    R"((?:(?:тис|млн|млрд|трлн)(?![а-яіїєґ])\.?|(?:тисяч[аі]?|(?:мільйон|мільярд|трильйон)(?:ів|и|а)?)(?![а-яіїєґ])))"};

// Groups: 1 the token, 2 the number, 3 the abbreviation with its full stop.
const LazyPattern TOKEN_SCALE_PATTERN{
    [] { return cat("(", CURRENCY_TOKENS(), R"()\s*(\d+(?:[.,]\d+)?)\s*()", SCALE_ABBREVIATION_PATTERN, ")"); }};

// Groups: 1 the number, 2 the abbreviation, 3 the token, 4 a full stop after it.
const LazyPattern SCALE_TOKEN_PATTERN{[] {
    return cat(R"((\d+(?:[.,]\d+)?)\s*()", SCALE_ABBREVIATION_PATTERN, R"()\s*()", CURRENCY_TOKENS(), ")", NO_LETTER_AHEAD,
               R"((\.)?)");
}};

// "грн" is an abbreviation, whose full stop goes with it; after a sign or code a full stop ends
// the sentence.
std::string_view token_stop(const MatchGroups& m, std::size_t token) {
    if (!m.has(token + 1)) return "";
    return m.text(token) == "грн" ? sentence_stop(m) : ".";
}

// A scale noun written out, or an abbreviation left without its number ("30-ти млн. грн"), then a
// currency token. Groups: 1 the scale word, 2 the token, 3 a full stop after it.
const LazyPattern SCALE_WORD_TOKEN_PATTERN{[] {
    return cat(R"((?<![А-Яа-яЄєІіЇїҐґ'])(тисяч[аі]?|(?:мільйон|мільярд|трильйон)(?:ів|и|а)?|(?:тис|млн|млрд|трлн)\.?)\s*()",
               CURRENCY_TOKENS(), ")", NO_LETTER_AHEAD, R"((\.)?)");
}};

bool mentions_scale_word(std::string_view text) {
    return contains_any_text(text, {"тис", "млн", "млрд", "трлн", "мільйон", "мільярд", "трильйон"});
}

// The first т (D1 82) or м (D0 BC) at or after `from`, where every scale word starts, or the
// size of the text. One pass over the text finds them for all the scale words, where a search
// for each word would read the text once per word.
std::size_t next_scale_word_letter(std::string_view text, std::size_t from) {
    const auto at = [&text](std::size_t i) {
        return (text[i] == '\xD1' && text[i + 1] == '\x82') || (text[i] == '\xD0' && text[i + 1] == '\xBC');
    };
    std::size_t i = from;
    for (; std::endian::native == std::endian::little && i + 17 <= text.size(); i += 16) {
        const Bytes16 lead = load16(text.data() + i);
        const Bytes16 next = load16(text.data() + i + 1);
        const auto te = reinterpret_cast<Bytes16>((lead == 0xD1) & (next == 0x82));
        const auto em = reinterpret_cast<Bytes16>((lead == 0xD0) & (next == 0xBC));
        if (const std::size_t lane = first_lane(te | em); lane < 16) return i + lane;
    }
    for (; i + 1 < text.size(); ++i) {
        if (at(i)) return i;
    }
    return text.size();
}

// Whether a currency token follows some scale word: the rule's pattern cannot match elsewhere,
// and a scale word is much rarer than the places the pattern would try.
bool token_after_scale_word(std::string_view text) {
    // One pass over the text for a token at all, before the pass for the scale words.
    if (!contains_currency_token(text)) return false;
    for (std::size_t at = next_scale_word_letter(text, 0); at < text.size();
         at = next_scale_word_letter(text, at + 1)) {
        for (const std::string_view stem : {"тис", "млн", "млрд", "трлн", "мільйон", "мільярд", "трильйон"}) {
            if (text.substr(at, stem.size()) != stem) continue;
            std::size_t i = at + stem.size();
            // The rest of the word (its ending), a full stop, then white space.
            while (i + 1 < text.size() && is_cyrillic_letter(decode_utf8_at(text, i).code)) i += 2;
            if (i < text.size() && text[i] == '.') ++i;
            while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
            if (currency_token_at(text, i)) return true;
        }
    }
    return false;
}

}  // namespace

namespace money {

std::optional<std::string_view> scaled_currency_name(std::string_view token) {
    const auto it = SCALED_CURRENCY_NAMES->find(token);
    if (it == SCALED_CURRENCY_NAMES->end()) return std::nullopt;
    return it->second;
}

std::string read_tokens_after_scale_words(std::string text) {
    if (!token_after_scale_word(text)) return text;
    return replace_all(SCALE_WORD_TOKEN_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto name = scaled_currency_name(m.text(2));
        if (!name) return std::string(m.text(0));
        return cat(m.text(1), " ", *name, token_stop(m, 2));
    });
}

}  // namespace money

namespace {

// "$5 млн" -> "5 млн доларів"
std::string rewrite_token_scale_amounts(std::string_view text) {
    return replace_all(TOKEN_SCALE_PATTERN, text, [](const MatchGroups& m) {
        const auto name = money::scaled_currency_name(m.text(1));
        if (!name) return std::string(m.text(0));
        // The abbreviation's full stop moves behind the name, where it may end the sentence.
        std::string_view scale = m.text(3);
        if (scale.ends_with('.')) scale.remove_suffix(1);
        return cat(m.text(2), " ", scale, " ", *name, sentence_stop(m, 3));
    });
}

// "5 млн $" -> "5 млн доларів"
std::string rewrite_scale_token_amounts(std::string_view text) {
    return replace_all(SCALE_TOKEN_PATTERN, text, [](const MatchGroups& m) {
        const auto name = money::scaled_currency_name(m.text(3));
        if (!name) return std::string(m.text(0));
        return cat(m.text(1), " ", m.text(2), " ", *name, token_stop(m, 3));
    });
}

}  // namespace

std::string normalize_scaled_currency(std::string text) {
    if (!contains_currency_token(text) || !mentions_scale_word(text)) return text;
    // The token-first rule starts at every possible token, so it runs only where one stands before
    // an amount.
    if (money::scan_amount_neighbours(text).token_before) text = rewrite_token_scale_amounts(text);
    text = rewrite_scale_token_amounts(text);
    // The readings after prepositions have already spoken "до 1,5 тис." by now.
    return money::read_tokens_after_scale_words(std::move(text));
}

}  // namespace kelpir
