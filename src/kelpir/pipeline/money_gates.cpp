// The tests that keep the expensive currency passes away from texts without money, the gate of
// the early crypto pass, and the reading of hryvnia and kopeck amounts that no currency rule
// took.
//
//   mentions_money("5 доларів")           -> yes (stem "долар")
//   has_grouped_currency_amount("USD 1,234.56") -> yes
//   read_hryvnia_amounts("1 гривень")     -> "одна гривня"
//   read_hryvnia_amounts("від 1 грн")     -> "від однієї гривні"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kelpir/contextual/contextual_readings.h"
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

// The signs of the currency table, and its codes with the stems indexed for one pass over a
// text. Only whether something occurs matters, so the table order need not be kept.
struct CurrencyMarks {
    std::vector<std::string_view> symbols;  // the non-empty signs, matched as written
    // The lower-cased codes and the stems, grouped by their first two bytes: a scan of the text
    // compares only the words that can start at a position.
    std::vector<std::vector<std::string>> groups;
    std::array<std::uint8_t, 65536> group_of{};  // first two bytes -> 1 + index into `groups`, 0: none

    void add_word(std::string word) {
        if (word.size() < 2) throw BrokenInvariant("a currency code or stem is shorter than two bytes");
        std::uint8_t& group = group_of[first_two_bytes(word, 0)];
        if (group == 0) {
            groups.emplace_back();
            group = static_cast<std::uint8_t>(groups.size());
        }
        groups[group - 1].push_back(std::move(word));
    }

    static std::size_t first_two_bytes(std::string_view text, std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(text[at])) << 8 |
               static_cast<unsigned char>(text[at + 1]);
    }

    bool contains_word(std::string_view lower) const {
        for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
            const std::uint8_t group = group_of[first_two_bytes(lower, i)];
            if (group == 0) continue;
            for (const std::string& word : groups[group - 1]) {
                if (lower.substr(i, word.size()) == word) return true;
            }
        }
        return false;
    }
};

const Lazy<CurrencyMarks> CURRENCY_MARKS{[] {
    CurrencyMarks marks;
    for (const std::string_view stem : kCurrencyStems) marks.add_word(std::string(stem));
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!row.symbol.empty()) marks.symbols.push_back(row.symbol);
        marks.add_word(lowercase_text(row.code));
    }
    if (marks.groups.size() > 255) throw BrokenInvariant("too many currency word groups");
    return marks;
}};

bool is_ticker_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Tickers are letters and digits, so a ticker standing as a whole word is exactly a maximal run
// of ASCII letters, digits and "_" that equals it, whatever the letter case.
const Lazy<std::unordered_set<std::string>> CRYPTO_CODES{[] {
    std::unordered_set<std::string> codes;
    for (const CryptoRecord& row : CRYPTO_TABLE()) {
        std::string code = lowercase_text(row.code);
        for (const char c : code) {
            if (!is_ticker_byte(c)) throw BrokenInvariant("a crypto ticker holds a character other than a letter or digit");
        }
        codes.insert(std::move(code));
    }
    return codes;
}};

// A currency token, then an amount grouped in thousands with decimals: "USD 1,234.56", "€1.234,5".
const LazyPattern kGroupedCurrencyAmount{
    [] {
        return cat("(?:", CURRENCY_TOKENS(),
                   R"()\s*[1-9]\d{0,2}(?:(?:,\d{3})+\.\d{1,4}|(?:\.\d{3})+,\d{1,4}))");
    },
    PatternCase::ascii_insensitive};

// A whole number before a hryvnia or kopeck word (group 6), with the word in front of it
// (group 2) whose case it may take, and "більш ніж" or "менш ніж" between them (group 4). The
// number must stand alone: not right after a letter, a digit group ("1 500"), a decimal or range
// sign, or a slash; the word needs only a boundary as wide as the contextual readings' one.
const LazyPattern kHryvniaAmount{[] {
    return cat(R"((^|[^A-Za-z0-9_'А-Яа-яЄєІіЇїҐґ-])(?:([А-Яа-яЄєІіЇїҐґ]+)(\s+))?(?:(більш|менш)\s+ніж\s+)?)",
               R"((?<![A-Za-z0-9_.,:/+\-–—−'А-Яа-яЄєІіЇїҐґ])(?<!\d )()", HRYVNIA_NUMBER, R"()\s*()",
               HRYVNIA_WORDS, R"()(?![А-Яа-яЄєІіЇїҐґ']))");
}};

// The case an amount is read in: the nominative when neither is set.
struct AmountCase {
    bool accusative = false;
    std::optional<GrammaticalCase> oblique;
};
constexpr AmountCase kAccusative{true, std::nullopt};
constexpr AmountCase kGenitive{false, GrammaticalCase::genitive};

// The prepositions of the accusative before an amount, and the quantifier понад: "за 1 грн" is
// "за одну гривню". The prepositions of the other cases are those of the contextual readings.
constexpr std::array<std::string_view, 7> kAccusativeWords{"за", "на", "про", "через", "в", "у", "понад"};

bool is_one_of(std::string_view word, std::span<const std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// The case a preposition gives the amount after it, or nothing for a word that is not one.
// "з" means "from" before an amount and governs the genitive ("з 1 грн." -> "з однієї гривні."),
// unless the noun is written in the instrumental.
std::optional<AmountCase> preposition_case(std::string_view word) {
    const std::string preposition = lowercase_text(word);
    if (is_one_of(preposition, kAccusativeWords)) return kAccusative;
    if (preposition == "з") return kGenitive;
    const auto tag = PREPOSITION_CASE_TAGS->find(preposition);
    if (tag == PREPOSITION_CASE_TAGS->end()) return std::nullopt;
    return AmountCase{false, case_from_tag(tag->second)};
}

// A written accusative ("сплатив 1 гривню") or instrumental ("з 1 гривнею") says its case
// whatever stands before it.
std::optional<AmountCase> written_case(std::string_view noun) {
    if (noun == "гривню" || noun == "копійку") return kAccusative;
    if (noun.ends_with("ею") || noun.ends_with("ою") || noun.ends_with("ми")) {
        return AmountCase{false, GrammaticalCase::instrumental};
    }
    return std::nullopt;
}

// The accusative singular of a feminine noun in -я or -а: "гривня" -> "гривню", "копійка" -> "копійку".
std::string feminine_accusative(std::string_view one) {
    if (one.ends_with("я")) return cat(one.substr(0, one.size() - 2), "ю");
    if (one.ends_with("а")) return cat(one.substr(0, one.size() - 2), "у");
    return std::string(one);
}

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
    return marks.contains_word(lowercase_text(text));
}

bool has_grouped_currency_amount(std::string_view text) { return matches_anywhere(kGroupedCurrencyAmount, text); }

bool mentions_crypto_ticker(std::string_view text) {
    if (text.find("₿") != std::string_view::npos) return true;
    const std::unordered_set<std::string>& codes = CRYPTO_CODES();
    std::string word;
    for (std::size_t i = 0; i < text.size();) {
        if (!is_ticker_byte(text[i])) {
            ++i;
            continue;
        }
        word.clear();
        for (; i < text.size() && is_ticker_byte(text[i]); ++i) {
            const char c = text[i];
            word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        if (codes.contains(word)) return true;
    }
    return false;
}

std::string read_hryvnia_amounts(std::string_view text) {
    return replace_all(kHryvniaAmount, text, [](const MatchGroups& m) {
        const CurrencyRecord& uah = hryvnia_row();
        const std::uint64_t n = leading_u64(m.text(5));
        const std::string_view noun = m.text(6);
        const bool main_unit = noun.starts_with("гр");
        const Gender gender = (main_unit ? uah.main_fem : uah.sub_fem) ? Gender::f : Gender::m;
        const std::string_view one = main_unit ? uah.main_one : uah.sub_one;
        const std::string_view few = main_unit ? uah.main_few : uah.sub_few;
        const std::string_view many = main_unit ? uah.main_many : uah.sub_many;
        const PluralForm form = plural_form(n);

        // A preposition and its amount are one phrase, rebuilt with single spaces; any other
        // word in front stays as written.
        const std::optional<AmountCase> governed = preposition_case(m.text(2));
        std::string head = cat(m.text(1), m.text(2), governed ? " " : m.text(3));
        if (m.has(4)) head += cat(m.text(4), " ніж ");
        const AmountCase amount = written_case(noun).value_or(governed.value_or(AmountCase{}));

        if (amount.oblique) {
            NumberWords words = cardinal_words_case(n, CaseTag::nom, gender);
            inflect_words(words, *amount.oblique);
            // The genitive singular of both feminine units is their few form ("однієї гривні"),
            // every genitive plural the many form. The table holds no form of the other cases,
            // so there the noun stays as written.
            std::string_view noun_form = noun;
            if (*amount.oblique == GrammaticalCase::genitive) noun_form = form == PluralForm::one ? few : many;
            return cat(head, join_words(words), " ", noun_form);
        }
        const std::string number = cardinal_gender(n, gender);
        const std::string_view noun_form = form == PluralForm::one ? one : form == PluralForm::few ? few : many;
        if (!amount.accusative) return cat(head, number, " ", noun_form);
        // Only the one form and the words одна and тисяча change in the accusative of things.
        return cat(head, accusative_cardinal(number), " ",
                   form == PluralForm::one && gender == Gender::f ? feminine_accusative(one) : std::string(noun_form));
    });
}

}  // namespace kelpir
