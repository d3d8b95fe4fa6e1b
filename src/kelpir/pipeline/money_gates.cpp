// The tests that keep the expensive currency passes away from texts without money, the gate of
// the early crypto pass, and the reading of hryvnia and kopeck amounts that no currency rule
// took.
//
//   mentions_money("5 доларів")           -> yes (stem "долар")
//   has_grouped_currency_amount("USD 1,234.56") -> yes
//   read_hryvnia_amounts("1 гривень")     -> "одна гривня"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/pipeline.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Word stems of currency names, matched inside any word of the lower-cased text. The last two
// are the hryvnia and the kopeck as the abbreviation table writes them ("грн." -> "гривень",
// "коп." -> "копійок") and as texts spell them: without them a text whose only money is in
// hryvnias would never reach a money reading.
constexpr std::array<std::string_view, 17> kCurrencyStems{
    "грн", "долар", "євро", "фунт", "злот", "франк", "єн",  "юан", "крон",
    "лір", "руп",   "рубл", "вон",  "реал", "ранд",  "грив", "коп",
};

struct CurrencyMarks {
    std::vector<std::string_view> symbols;  // the non-empty signs, in table order
    std::vector<std::string> codes;         // lower-cased, in table order
};

const Lazy<CurrencyMarks> CURRENCY_MARKS{[] {
    CurrencyMarks marks;
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!row.symbol.empty()) marks.symbols.push_back(row.symbol);
        marks.codes.push_back(lowercase_text(row.code));
    }
    return marks;
}};

const Lazy<std::vector<std::string>> CRYPTO_CODES{[] {
    std::vector<std::string> codes;
    for (const CryptoRecord& row : CRYPTO_TABLE()) codes.push_back(lowercase_text(row.code));
    return codes;
}};

// A currency token, then an amount grouped in thousands with decimals: "USD 1,234.56", "€1.234,5".
const LazyPattern kGroupedCurrencyAmount{
    [] {
        return cat("(?:", CURRENCY_TOKENS(),
                   R"()\s*[1-9]\d{0,2}(?:(?:,\d{3})+\.\d{1,4}|(?:\.\d{3})+,\d{1,4}))");
    },
    PatternCase::ascii_insensitive};

bool is_ticker_boundary(char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
}

bool contains_whole_word(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) {
        const bool left = at == 0 || is_ticker_boundary(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool right = end == text.size() || is_ticker_boundary(text[end]);
        if (left && right) return true;
    }
    return false;
}

// A whole number before a hryvnia or kopeck word. The number must stand alone: not after a
// letter, a digit group ("1 500"), a decimal or range sign, or a slash.
const LazyPattern kHryvniaAmount{
    R"((^|[^A-Za-z0-9_.,:/+\-–—−'А-Яа-яЄєІіЇїҐґ])(?<!\d )([1-9]\d{0,17}|0)\s*)"
    R"((гривень|гривня|гривні|грн|копійок|копійка|копійки|коп)(?![А-Яа-яЄєІіЇїҐґ']))"};

const CurrencyRecord& hryvnia_row() {
    static const CurrencyRecord* row = [] {
        for (const CurrencyRecord& record : CURRENCY_TABLE()) {
            if (record.code == "UAH") return &record;
        }
        throw BrokenInvariant("the currency table has no UAH row");
    }();
    return *row;
}

}  // namespace

bool mentions_money(std::string_view text) {
    const CurrencyMarks& marks = CURRENCY_MARKS();
    for (const std::string_view symbol : marks.symbols) {
        if (text.find(symbol) != std::string_view::npos) return true;
    }
    const std::string lower = lowercase_text(text);
    for (const std::string_view stem : kCurrencyStems) {
        if (lower.find(stem) != std::string::npos) return true;
    }
    for (const std::string& code : marks.codes) {
        if (lower.find(code) != std::string::npos) return true;
    }
    return false;
}

bool has_grouped_currency_amount(std::string_view text) { return matches_anywhere(kGroupedCurrencyAmount, text); }

bool mentions_crypto_ticker(std::string_view text) {
    if (text.find("₿") != std::string_view::npos) return true;
    const std::string lower = lowercase_text(text);
    for (const std::string& code : CRYPTO_CODES()) {
        if (contains_whole_word(lower, code)) return true;
    }
    return false;
}

std::string read_hryvnia_amounts(std::string_view text) {
    return replace_all(kHryvniaAmount, text, [](const MatchGroups& m) {
        const CurrencyRecord& uah = hryvnia_row();
        const std::uint64_t n = leading_u64(m.text(2));
        const bool main_unit = m.text(3).starts_with("гр");
        const Gender gender = (main_unit ? uah.main_fem : uah.sub_fem) ? Gender::f : Gender::m;
        std::string_view forms[] = {main_unit ? uah.main_one : uah.sub_one, main_unit ? uah.main_few : uah.sub_few,
                                    main_unit ? uah.main_many : uah.sub_many};
        const PluralForm form = plural_form(n);
        return cat(m.text(1), cardinal_gender(n, gender), " ", forms[static_cast<std::size_t>(form)]);
    });
}

}  // namespace kelpir
