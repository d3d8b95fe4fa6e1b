// The tests that keep the expensive currency passes away from texts without money, and the gate
// of the early crypto pass.
//
//   mentions_money("5 доларів")           -> yes (stem "долар")
//   has_grouped_currency_amount("USD 1,234.56") -> yes

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/pipeline.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The stem of the crowns (CZK, SEK, NOK, DKK, ISK), which the currency table writes only as
// names without a word pattern.
constexpr std::string_view kCrownStem = "крон";

// The stem that the forms of a unit share ("гривня", "гривні", "гривень" -> "грив").
std::string shared_stem(const CurrencyRecord& row, bool main) {
    const std::string_view one = main ? row.main_one : row.sub_one;
    const std::string_view few = main ? row.main_few : row.sub_few;
    const std::string_view many = main ? row.main_many : row.sub_many;
    std::size_t length = 0;
    while (length < one.size() && length < few.size() && length < many.size() && one[length] == few[length] &&
           one[length] == many[length]) {
        ++length;
    }
    // Whole characters only: a stem never ends inside a two-byte letter.
    return std::string(one.substr(0, char_boundary_at_or_before(one, length)));
}

// Word stems of currency names, matched inside any word of the lower-cased text: the literal
// start of every word pattern of the currency table ("долар", "грн"), the crowns, and the
// abbreviated units with the stem of their forms ("грн", "грив"; "коп", "копійк") as the
// abbreviation table writes them ("грн." -> "гривень", "коп." -> "копійок") and texts spell
// them: without them a text whose only money is in hryvnias would never reach a money reading.
std::vector<std::string> currency_stems() {
    std::vector<std::string> stems;
    const auto add = [&stems](std::string stem) {
        if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(std::move(stem));
    };
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!row.word_re.empty()) add(std::string(word_pattern_prefix(row.word_re)));
    }
    add(std::string(kCrownStem));
    for (const CurrencyAbbreviation& abbreviation : CURRENCY_ABBREVIATIONS()) {
        add(std::string(abbreviation.word));
        add(shared_stem(*abbreviation.row, abbreviation.main));
    }
    return stems;
}

// The byte at `i` of lowercase_text(text), read off the bytes around it: the lower case of a
// character depends on its own bytes only, so a long text need not be copied to be lower-cased.
inline char lowercase_byte_at(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : text[i];
    if (c == 0xD0) {
        // Р..Я, Є, І, Ї lower-case into letters led by D1.
        if (i + 1 >= text.size()) return text[i];
        const auto next = static_cast<unsigned char>(text[i + 1]);
        const bool to_d1 = (next >= 0xA0 && next <= 0xAF) || next == 0x84 || next == 0x86 || next == 0x87;
        return to_d1 ? static_cast<char>(0xD1) : text[i];
    }
    if (i == 0 || c > 0xBF) return text[i];
    const auto lead = static_cast<unsigned char>(text[i - 1]);
    if (lead == 0xD0) {
        if (c >= 0x90 && c <= 0x9F) return static_cast<char>(c + 0x20);
        if (c >= 0xA0 && c <= 0xAF) return static_cast<char>(c - 0x20);
        if (c == 0x84 || c == 0x86 || c == 0x87) return static_cast<char>(c + 0x10);
    } else if (lead == 0xD2 && c == 0x90) {
        return static_cast<char>(0x91);
    }
    return text[i];
}

// The signs of the currency table, and its codes with the stems indexed for one pass over a
// text. Only whether something occurs matters, so the table order need not be kept.
struct CurrencyMarks {
    std::vector<std::string_view> symbols;  // the non-empty signs, matched as written
    // The lower-cased codes and the stems, grouped by their first two bytes: a scan of the text
    // compares only the words that can start at a position.
    std::vector<std::vector<std::string>> groups;
    std::array<std::uint8_t, 65536> group_of{};  // first two bytes -> 1 + index into `groups`, 0: none
    // The same for the first two bytes as a text may write them, in either case: the groups a
    // scan looks at without lower-casing the text (each word is then compared in lower case).
    std::array<std::uint8_t, 65536> group_of_written{};
    // The first four bytes of the words that open with a character outside ASCII, in every letter
    // case, hashed into a set of bits: in a long text of Cyrillic words most letters start some
    // word's group ("д" of "долар"), but few start two letters of one.
    static constexpr unsigned kPrefixBits = 20;
    std::vector<std::uint64_t> prefixes = std::vector<std::uint64_t>(std::size_t{1} << (kPrefixBits - 6));
    bool prefixes_cover = true;  // false where such a word is shorter than four bytes

    static std::size_t prefix_bit(std::uint32_t four_bytes) { return (four_bytes * 0x9E3779B1u) >> (32 - kPrefixBits); }
    bool may_start_here(std::string_view text, std::size_t i) const {
        std::uint32_t four_bytes;
        std::memcpy(&four_bytes, text.data() + i, 4);
        const std::size_t bit = prefix_bit(four_bytes);
        return (prefixes[bit >> 6] >> (bit & 63)) & 1;
    }

    // The characters whose lower case is `character` (itself among them).
    static std::vector<std::string> letter_cases(std::string_view character) {
        std::vector<std::string> forms{std::string(character)};
        const auto b0 = static_cast<unsigned char>(character[0]);
        if (character.size() == 1 && b0 >= 'a' && b0 <= 'z') forms.push_back(std::string(1, static_cast<char>(b0 - 32)));
        if (character.size() != 2) return forms;
        const auto b1 = static_cast<unsigned char>(character[1]);
        const auto add = [&forms](unsigned lead, unsigned trail) {
            forms.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        };
        if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) add(0xD0, b1 - 0x20);                 // А..П
        if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) add(0xD0, b1 + 0x20);                 // Р..Я
        if (b0 == 0xD1 && (b1 == 0x94 || b1 == 0x96 || b1 == 0x97)) add(0xD0, b1 - 0x10);  // Є І Ї
        if (b0 == 0xD2 && b1 == 0x91) add(0xD2, 0x90);                                    // Ґ
        return forms;
    }

    void add_prefixes(std::string_view word) {
        if (static_cast<unsigned char>(word[0]) < 0x80) return;
        if (word.size() < 4) {
            prefixes_cover = false;
            return;
        }
        // Every letter case of the characters that hold the first four bytes (a case keeps the
        // length of a character).
        std::vector<std::string> forms{""};
        for (std::size_t at = 0; at < 4;) {
            const std::size_t length = utf8_sequence_length(static_cast<unsigned char>(word[at]));
            std::vector<std::string> longer;
            for (const std::string& form : forms) {
                for (const std::string& character : letter_cases(word.substr(at, length))) longer.push_back(form + character);
            }
            forms = std::move(longer);
            at += length;
        }
        for (const std::string& written : forms) {
            std::uint32_t four_bytes;
            std::memcpy(&four_bytes, written.data(), 4);
            const std::size_t bit = prefix_bit(four_bytes);
            prefixes[bit >> 6] |= std::uint64_t{1} << (bit & 63);
        }
    }

    void add_word(std::string word) {
        if (word.size() < 2) throw BrokenInvariant("a currency code or stem is shorter than two bytes");
        std::uint8_t& group = group_of[first_two_bytes(word)];
        if (group == 0) {
            groups.emplace_back();
            group = static_cast<std::uint8_t>(groups.size());
        }
        for (const std::size_t written : written_forms(word)) {
            if (group_of_written[written] != 0 && group_of_written[written] != group) {
                throw BrokenInvariant("two currency word groups start alike in some letter case");
            }
            group_of_written[written] = group;
        }
        add_prefixes(word);
        groups[group - 1].push_back(std::move(word));
    }

    // The first two bytes of every text whose lower case starts as `word` does (and a few more).
    static std::vector<std::size_t> written_forms(std::string_view word) {
        const auto b0 = static_cast<unsigned char>(word[0]);
        const auto b1 = static_cast<unsigned char>(word[1]);
        std::vector<std::pair<unsigned, unsigned>> forms{{b0, b1}};
        const auto ascii_upper = [](unsigned b) { return b >= 'a' && b <= 'z' ? b - 32 : b; };
        if (b0 < 0x80) {
            // Two characters: the second ASCII in either case, or led by D0 where it reads D1.
            const unsigned second = b1 < 0x80 ? ascii_upper(b1) : b1 == 0xD1 ? 0xD0u : b1;
            for (const unsigned first : {static_cast<unsigned>(b0), ascii_upper(b0)}) {
                forms.push_back({first, b1});
                forms.push_back({first, second});
            }
        } else if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) {
            forms.push_back({0xD0, b1 - 0x20});  // А..П
        } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) {
            forms.push_back({0xD0, b1 + 0x20});  // Р..Я
        } else if (b0 == 0xD1 && (b1 == 0x94 || b1 == 0x96 || b1 == 0x97)) {
            forms.push_back({0xD0, b1 - 0x10});  // Є І Ї
        } else if (b0 == 0xD2 && b1 == 0x91) {
            forms.push_back({0xD2, 0x90});  // Ґ
        }
        std::vector<std::size_t> keys;
        for (const auto& [first, second] : forms) keys.push_back(first << 8 | second);
        return keys;
    }

    static std::size_t first_two_bytes(std::string_view word) {
        return static_cast<std::size_t>(static_cast<unsigned char>(word[0])) << 8 |
               static_cast<unsigned char>(word[1]);
    }

    // Whether a word occurs in lowercase_text(text).
    bool contains_word(std::string_view text) const {
        const std::size_t n = text.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // No word starts inside a character, and a character's lower case keeps its bytes
            // inside it.
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x80 && byte < 0xC0) continue;
            if (prefixes_cover && byte >= 0xC0 && i + 4 <= n && !may_start_here(text, i)) continue;
            const std::uint8_t group = group_of_written[static_cast<std::size_t>(static_cast<unsigned char>(text[i])) << 8 |
                                                        static_cast<unsigned char>(text[i + 1])];
            if (group == 0) continue;
            // The next two bytes once, lower-cased, against each word's own: a group holds every
            // word of a first letter ("д": "долар", "дінар", ...), and a text of such words
            // ("дев'ять") would compare each whole.
            const char third = i + 2 < n ? lowercase_byte_at(text, i + 2) : '\0';
            const char fourth = i + 3 < n ? lowercase_byte_at(text, i + 3) : '\0';
            for (const std::string& word : groups[group - 1]) {
                if (word.size() > n - i) continue;
                if (word.size() > 2 && word[2] != third) continue;
                if (word.size() > 3 && word[3] != fourth) continue;
                std::size_t k = 0;
                while (k < word.size() && lowercase_byte_at(text, i + k) == word[k]) ++k;
                if (k == word.size()) return true;
            }
        }
        return false;
    }
};

const Lazy<CurrencyMarks> CURRENCY_MARKS{[] {
    CurrencyMarks marks;
    for (std::string& stem : currency_stems()) marks.add_word(std::move(stem));
    // The indeclinable neuter nouns that end longer names ("мексиканське песо"), which the
    // currency pass reads written alone with a neuter number: "1 песо" -> "одне песо".
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        for (const std::string_view name : {row.main_one, row.sub_one}) {
            const std::size_t space = name.rfind(' ');
            const std::string_view noun = name.substr(space == std::string_view::npos ? 0 : space + 1);
            if (noun.ends_with("о") && noun.size() > 2) marks.add_word(std::string(noun));
        }
    }
    for (const CurrencyRecord& row : CURRENCY_TABLE()) {
        if (!row.symbol.empty()) marks.symbols.push_back(row.symbol);
        marks.add_word(lowercase_text(row.code));
    }
    if (marks.groups.size() > 255) throw BrokenInvariant("too many currency word groups");
    return marks;
}};

bool is_ticker_byte(char c) {
    return is_ascii_word_char(c);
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

}  // namespace

bool mentions_money(std::string_view text) {
    const CurrencyMarks& marks = CURRENCY_MARKS();
    for (const std::string_view symbol : marks.symbols) {
        if (text.find(symbol) != std::string_view::npos) return true;
    }
    return marks.contains_word(text);
}

namespace {

// The shape the pattern cannot match without, found by a plain scan: a separator, three digits,
// the other separator and a digit (",234.5" of "1,234.56").
bool has_grouped_decimal(std::string_view text) {
    const auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    for (std::size_t i = 0; i + 5 < text.size(); ++i) {
        const char sep = text[i];
        if (sep != ',' && sep != '.') continue;
        const char other = sep == ',' ? '.' : ',';
        if (digit(i + 1) && digit(i + 2) && digit(i + 3) && text[i + 4] == other && digit(i + 5)) return true;
    }
    return false;
}

}  // namespace

bool has_grouped_currency_amount(std::string_view text) {
    return has_grouped_decimal(text) && matches_anywhere(kGroupedCurrencyAmount, text);
}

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

}  // namespace kelpir
