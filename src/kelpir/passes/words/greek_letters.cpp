// Greek letters and words, read with Ukrainian letters:
//   "α-частинки, Δt, 2π"  -> "альфа-частинки, дельта t, 2 пі"
//   "μίμημα"              -> "мімема"
//
// A letter alone (no Greek letter beside it) is said by its name from data/greek_letters.tsv; a
// run of two or more is a word, spelled letter by letter with the Ukrainian letters of the table
// and the pairs that read together ("ου" у, "αι" е, "ει" and "οι" і, "αυ" ав, "ευ" ев, "γγ" нг),
// its accents dropped and a rough breathing on its first vowel said "г" ("ἱστορία" ->
// "гісторія"). Units written with a Greek letter ("5 μm", "10 Ω") are read before this step.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct GreekLetter {
    std::string_view name;
    std::string_view reading;
};

const Lazy<std::unordered_map<char32_t, GreekLetter>> GREEK_LETTERS{[] {
    std::unordered_map<char32_t, GreekLetter> letters;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("greek_letters"), "letter\tname\treading")) {
        letters.emplace(decode_utf8_at(row[0], 0).code, GreekLetter{row[1], row[2]});
    }
    return letters;
}};

// A Greek letter with its marks taken off: the bare letter, and whether it had a rough breathing
// or a diaeresis (which keeps it out of a pair: "ϊ" after "α" is no "αι").
struct BareLetter {
    char32_t letter = 0;
    bool rough = false;
    bool diaeresis = false;
};

constexpr std::u32string_view kLowerVowels = U"αεηιουω";
constexpr std::u32string_view kUpperVowels = U"ΑΕΗΙΟΥΩ";
// The same vowels with an acute accent.
constexpr std::u32string_view kLowerAccented = U"άέήίόύώ";
constexpr std::u32string_view kUpperAccented = U"ΆΈΉΊΌΎΏ";

// A letter of a block of sixteen with both breathings: eight small forms, then eight capitals,
// even smooth and odd rough.
BareLetter breathing_block_letter(char32_t lower, unsigned in_block) {
    return BareLetter{in_block < 8 ? lower : kUpperVowels[kLowerVowels.find(lower)], in_block % 2 == 1};
}

// The letters of the Greek Extended block (U+1F00 to U+1FFF) and the accented letters of the
// Greek block, by the layout of their code points.
std::optional<BareLetter> bare_letter(char32_t c) {
    if (GREEK_LETTERS->contains(c)) return BareLetter{c};
    if (const auto at = kLowerAccented.find(c); at != kLowerAccented.npos) return BareLetter{kLowerVowels[at]};
    if (const auto at = kUpperAccented.find(c); at != kUpperAccented.npos) return BareLetter{kUpperVowels[at]};
    switch (c) {
        case U'ϊ': case U'ΐ': return BareLetter{U'ι', false, true};
        case U'ϋ': case U'ΰ': return BareLetter{U'υ', false, true};
        case U'Ϊ': return BareLetter{U'Ι', false, true};
        case U'Ϋ': return BareLetter{U'Υ', false, true};
        case U'ῤ': return BareLetter{U'ρ'};
        case U'ῥ': return BareLetter{U'ρ'};
        case U'Ῥ': return BareLetter{U'Ρ'};
        default: break;
    }
    if (c < 0x1F00 || c > 0x1FFF) return std::nullopt;
    const unsigned offset = static_cast<unsigned>(c - 0x1F00);
    // Seven blocks with both breathings, α ε η ι ο υ ω; a row of the seven with the two accents;
    // then α η ω again with an iota below them.
    if (offset < 0x70) return breathing_block_letter(kLowerVowels[offset / 16], offset % 16);
    if (offset < 0x7E) return BareLetter{kLowerVowels[(offset - 0x70) / 2]};
    if (offset >= 0x80 && offset < 0xB0) {
        constexpr std::u32string_view kIotaBlocks = U"αηω";
        return breathing_block_letter(kIotaBlocks[(offset - 0x80) / 16], (offset - 0x80) % 16);
    }
    // The rows of single vowels with the other accents: small forms, then the capitals of the row.
    struct Row {
        unsigned first;
        unsigned last;
        char32_t letter;
    };
    constexpr Row kRows[] = {
        {0xB0, 0xB7, U'α'}, {0xB8, 0xBC, U'Α'}, {0xC2, 0xC7, U'η'}, {0xC8, 0xC9, U'Ε'}, {0xCA, 0xCC, U'Η'},
        {0xD0, 0xD7, U'ι'}, {0xD8, 0xDB, U'Ι'}, {0xE0, 0xE3, U'υ'}, {0xE6, 0xE7, U'υ'}, {0xE8, 0xEB, U'Υ'},
        {0xF2, 0xF7, U'ω'}, {0xF8, 0xF9, U'Ο'}, {0xFA, 0xFC, U'Ω'},
    };
    for (const Row& row : kRows) {
        if (offset < row.first || offset > row.last) continue;
        // In the rows of ι and υ the third and fourth letters carry a diaeresis.
        const bool dialytika = (row.letter == U'ι' || row.letter == U'υ') && (offset % 16 == 2 || offset % 16 == 3);
        return BareLetter{row.letter, false, dialytika};
    }
    return std::nullopt;
}

bool is_greek(char32_t c) { return bare_letter(c).has_value(); }

char32_t lower_greek(char32_t c) {
    if (c >= U'Α' && c <= U'Ω') return c + (U'α' - U'Α');
    return c;
}

// The Ukrainian reading of two letters read together, or none.
std::optional<std::string_view> pair_reading(char32_t first, char32_t second) {
    struct Pair {
        char32_t first;
        char32_t second;
        std::string_view reading;
    };
    constexpr Pair kPairs[] = {
        {U'ο', U'υ', "у"},  {U'α', U'ι', "е"},  {U'ε', U'ι', "і"},  {U'ο', U'ι', "і"},  {U'α', U'υ', "ав"},
        {U'ε', U'υ', "ев"}, {U'η', U'υ', "ев"}, {U'γ', U'γ', "нг"}, {U'γ', U'κ', "нк"}, {U'γ', U'χ', "нх"},
        {U'γ', U'ξ', "нкс"},
    };
    for (const Pair& pair : kPairs) {
        if (pair.first == first && pair.second == second) return pair.reading;
    }
    return std::nullopt;
}

// A Greek word in Ukrainian letters: "μίμημα" -> "мімема", "Ἀθῆναι" -> "Атене".
std::string transliterate_word(std::string_view word) {
    std::vector<BareLetter> letters;
    for (std::size_t at = 0; at < word.size();) {
        const DecodedChar c = decode_utf8_at(word, at);
        if (const auto bare = bare_letter(c.code)) letters.push_back(*bare);
        at += c.length;
    }
    if (letters.empty()) return {};
    const bool capital = lower_greek(letters.front().letter) != letters.front().letter;
    for (BareLetter& letter : letters) letter.letter = lower_greek(letter.letter);
    std::string out;
    // A rough breathing on the first vowel, or on the second of a first pair ("οἱ"), is "г".
    const bool vowel_first = kLowerVowels.find(letters.front().letter) != std::u32string_view::npos;
    if (vowel_first && (letters.front().rough || (letters.size() > 1 && letters[1].rough))) out = "г";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i + 1 < letters.size() && !letters[i + 1].diaeresis) {
            if (const auto pair = pair_reading(letters[i].letter, letters[i + 1].letter)) {
                out += *pair;
                ++i;
                continue;
            }
        }
        out += GREEK_LETTERS->at(letters[i].letter).reading;
    }
    return capital ? capitalize_first(out) : out;
}

// A Greek lead byte (CE, CF) or the lead of the Greek Extended block (E1 BC to E1 BF).
bool has_greek_byte(std::string_view text) {
    for (const char lead : {'\xCE', '\xCF'}) {
        if (text.find(lead) != std::string_view::npos) return true;
    }
    for (std::size_t at = text.find('\xE1'); at != std::string_view::npos; at = text.find('\xE1', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xBC) return true;
    }
    return false;
}

}  // namespace

std::string read_greek_letters(std::string_view text) {
    if (!has_greek_byte(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        const DecodedChar c = decode_utf8_at(text, at);
        if (!is_greek(c.code)) {
            out.append(text.substr(at, c.length));
            at += c.length;
            continue;
        }
        std::size_t end = at;
        std::size_t letters = 0;
        while (end < text.size()) {
            const DecodedChar next = decode_utf8_at(text, end);
            if (!is_greek(next.code)) break;
            end += next.length;
            ++letters;
        }
        std::string reading = letters == 1 ? std::string(GREEK_LETTERS->at(bare_letter(c.code)->letter).name)
                                           : transliterate_word(text.substr(at, end - at));
        // "2π", "Δt": a letter glued to a digit or a Latin letter is a word of its own.
        const char32_t before = decode_utf8_before(text, at);
        const char32_t after = end < text.size() ? decode_utf8_at(text, end).code : U'\0';
        if (letters == 1 && (is_ascii_alnum(before) || is_cyrillic_letter(before))) out += ' ';
        out += reading;
        if (letters == 1 && (is_ascii_alnum(after) || is_cyrillic_letter(after))) out += ' ';
        at = end;
    }
    return out;
}

}  // namespace kelpir
