// Acronyms written in Ukrainian capitals:
//   "ЗСУ оголосили. Без ПДВ і НДС" -> "Збройні сили України оголосили. Без податку на додану
//   вартість і ен де ес"
//
// A known acronym is replaced by its expansion only where its case is known: at the start of a
// sentence (the nominative, capitalised) and right after a preposition that governs a case (the
// expansion in that case). Elsewhere ("Генштаб ЗСУ", "країни ЄС") the expansion's case is a
// guess, so the acronym stays for the speller. The speller reads a run of two or more capitals
// without a vowel by the names of its letters. A run with a vowel is said as a word unless it is
// asked to spell the ones speakers spell ("США" -> "ес ша а", "ОТГ" -> "о те ге"), while "НАТО",
// "ОДА", the table's "ЗМІ" and capital words ("ПРО", "КОТЛЯР") stay:
//   spell_acronyms("у США та ЄС", AcronymSpelling::as_spoken) -> "у ес ша а та є ес"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/bytes16.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/passes/words.h"
#include "kelpir/passes/words/acronym_cases.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::u32string_view ACRONYM_VOWELS = U"АЕЄИІЇОУЮЯ";

// The byte length of the Ukrainian capital at `i` (А to Я, Є, І, Ї, Ґ are all two bytes), or 0.
std::size_t capital_at(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0xD0) return (next >= 0x90 && next <= 0xAF) || next == 0x84 || next == 0x86 || next == 0x87 ? 2 : 0;
    return lead == 0xD2 && next == 0x90 ? 2 : 0;
}

// Whether the two bytes at `b` are a Ukrainian capital, with no branch: the lead byte D0 never
// stands inside another character, so any byte position may be asked.
inline bool capital_bytes(const unsigned char* b) {
    const unsigned char next = b[1];
    const bool basic_or_extra =
        (static_cast<unsigned char>(next - 0x90) < 0x20) | (next == 0x84) | (next == 0x86) | (next == 0x87);
    return ((b[0] == 0xD0) & basic_or_extra) | ((b[0] == 0xD2) & (next == 0x90));
}

// capital_bytes for sixteen positions: all ones where a capital starts.
Bytes16 capital_lanes(Bytes16 lead, Bytes16 next) {
    const auto basic = reinterpret_cast<Bytes16>(static_cast<Bytes16>(next - 0x90) < 0x20);
    const auto extra = reinterpret_cast<Bytes16>((next == 0x84) | (next == 0x86) | (next == 0x87));
    const auto d0 = reinterpret_cast<Bytes16>(lead == 0xD0);
    const auto ghe = reinterpret_cast<Bytes16>((lead == 0xD2) & (next == 0x90));
    return (d0 & (basic | extra)) | ghe;
}

// The position of the first Ukrainian capital at or after `from`, or the size of the text.
// Both passes walk a large text from capital to capital, so sixteen positions are tested at a
// time.
std::size_t next_capital(std::string_view text, std::size_t from) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = from;
    for (; std::endian::native == std::endian::little && i + 17 <= size; i += 16) {
        const std::size_t lane = first_lane(capital_lanes(load16(bytes + i), load16(bytes + i + 1)));
        if (lane < 16) return i + lane;
    }
    for (; i + 1 < size; ++i) {
        if (capital_bytes(bytes + i)) return i;
    }
    return size;
}

// Two Ukrainian capitals side by side: what every acronym run needs. Most texts have none, and
// every text is asked twice (known acronyms, then spelling), so sixteen positions are tested at
// a time.
bool has_capital_pair(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + 19 <= size; i += 16) {
        const Bytes16 pairs = capital_lanes(load16(bytes + i), load16(bytes + i + 1)) &
                              capital_lanes(load16(bytes + i + 2), load16(bytes + i + 3));
        if (any_lane(pairs)) return true;
    }
    for (; i + 3 < size; ++i) {
        if (capital_bytes(bytes + i) && capital_bytes(bytes + i + 2)) return true;
    }
    return false;
}

std::unordered_map<std::string_view, std::string_view> build_acronym_map() {
    std::unordered_map<std::string_view, std::string_view> map;
    for (const LexiconPair& row : *ACRONYM_TABLE) map.emplace(row.first, row.second);
    return map;
}

constinit const Lazy<std::unordered_map<std::string_view, std::string_view>> ACRONYM_MAP{build_acronym_map};

// What stands before an acronym that starts at `end`: the start of a sentence, a preposition
// with the case it governs, or neither.
struct AcronymContext {
    bool sentence_start = false;
    std::optional<CaseTag> preposition_case;
};

AcronymContext context_before(std::string_view text, std::size_t end) {
    end = trailing_run_start(text.substr(0, end), is_white_space);
    if (end == 0) return {true, std::nullopt};
    const char32_t last = decode_utf8_before(text, end);
    if (last == U'.' || last == U'!' || last == U'?') return {true, std::nullopt};
    const std::size_t start = trailing_run_start(text.substr(0, end), is_letter);
    if (start == end) return {};
    // A preposition is a whole word: not the tail of a hyphenated or apostrophised one.
    const char32_t before = decode_utf8_before(text, start);
    if (start > 0 && (is_apostrophe(before) || before == U'-')) return {};
    const auto tag = preposition_case_tag(lowercase_text(text.substr(start, end - start)));
    if (!tag) return {};
    return {false, *tag};
}

// How speakers say an acronym with a vowel whose letters mislead (data/acronym_readings.tsv).
enum class AcronymReading : std::uint8_t { word, letters };

std::unordered_map<std::string_view, AcronymReading> build_acronym_readings() {
    std::unordered_map<std::string_view, AcronymReading> map;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("acronym_readings"), "acronym\treading")) {
        map.emplace(row[0], row[1] == "letters" ? AcronymReading::letters : AcronymReading::word);
    }
    return map;
}

constinit const Lazy<std::unordered_map<std::string_view, AcronymReading>> ACRONYM_READINGS{build_acronym_readings};

bool is_acronym_vowel(char32_t c) { return ACRONYM_VOWELS.find(c) != std::u32string_view::npos; }

// The capitals of a run (two bytes each).
std::u32string run_letters(std::string_view run) {
    std::u32string letters;
    for (std::size_t i = 0; i + 1 < run.size(); i += 2) letters += decode_utf8_at(run, i).code;
    return letters;
}

std::size_t vowel_count(std::u32string_view letters) {
    return static_cast<std::size_t>(std::count_if(letters.begin(), letters.end(), is_acronym_vowel));
}

// Whether capitals with a vowel cannot be said as a word: two letters, two consonants at the
// start or the end, three together. A soft sign belongs to a word ("РЕДЬКО"), and so do five or
// six letters with two vowels: a name or a word in capitals ("СМОЛІЯ", "ЗГОДЕН").
bool unsayable(std::u32string_view letters) {
    if (letters.find(U'Ь') != std::u32string_view::npos) return false;
    const std::size_t n = letters.size();
    if (n == 2) return true;
    if (n >= 5 && vowel_count(letters) >= 2) return false;
    if (!is_acronym_vowel(letters[0]) && !is_acronym_vowel(letters[1])) return true;
    if (!is_acronym_vowel(letters[n - 1]) && !is_acronym_vowel(letters[n - 2])) return true;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        if (!is_acronym_vowel(letters[i]) && !is_acronym_vowel(letters[i + 1]) && !is_acronym_vowel(letters[i + 2])) {
            return true;
        }
    }
    return false;
}

// A Ukrainian word written in capitals: a function word or preposition ("НА", "ПРО", "ДЛЯ"), a
// numeral ("ТРИ"), or from four letters on any word of the lexicon ("ЛИСТ"); shorter lexicon
// words are left out, since acronyms collide with them ("ДНУ", "АР").
bool is_capital_word(std::string_view run, std::size_t letters) {
    const std::string lowered = lowercase_text(run);
    if (is_listed_function_word(lowered) || preposition_case_tag(lowered)) return true;
    const std::vector<WordAnalysis> readings = analyses(lowered);
    if (letters >= 4) return !readings.empty();
    return std::any_of(readings.begin(), readings.end(),
                       [](const WordAnalysis& a) { return a.part_of_speech == PartOfSpeech::numeral; });
}

// A letter's name in capitals ("починається на БЕ").
bool is_letter_name(std::string_view run) {
    const std::string lowered = lowercase_text(run);
    for (char32_t c = U'А'; c <= U'Я'; ++c) {
        if (cyrillic_letter_name(c) == std::optional<std::string_view>(lowered)) return true;
    }
    return cyrillic_letter_name(U'Ґ') == std::optional<std::string_view>(lowered);
}

bool is_quote_or_blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'«' || c == U'»' || c == U'"' || c == U'“' || c == U'”' || c == U'„';
}

// The word of Ukrainian letters next to [start, end), across spaces and quotes only, on either
// side; empty where there is none.
std::string_view word_before(std::string_view text, std::size_t start) {
    const std::size_t stop = trailing_run_start(text.substr(0, start), is_quote_or_blank);
    const std::size_t begin = trailing_run_start(text.substr(0, stop), is_cyrillic_letter);
    return text.substr(begin, stop - begin);
}

std::string_view word_after(std::string_view text, std::size_t end) {
    const std::size_t i = leading_run_end(text, end, is_quote_or_blank);
    return text.substr(i, leading_run_end(text, i, is_cyrillic_letter) - i);
}

// A neighbour that makes the run part of a line of capital words (a headline, a name in
// capitals): a capital word of the lexicon, or five letters and more said as a word.
bool is_headline_word(std::string_view word) {
    const std::size_t letters = word.size() / 2;
    if (letters < 2) return false;
    for (std::size_t i = 0; i < word.size(); i += 2) {
        if (capital_at(word, i) == 0) return false;
    }
    if (letters >= 5 && !unsayable(run_letters(word))) return true;
    return is_capital_word(word, letters);
}

bool is_glued_mark(char32_t c) { return is_letter(c) || is_ascii_digit(c) || is_apostrophe(c) || c == U'\u02BC'; }

// Whether the run of capitals with a vowel at [start, end) is spelled by letter names.
bool spelled_as_letters(std::string_view text, std::size_t start, std::size_t end) {
    const std::size_t letters = (end - start) / 2;
    if (letters < 2 || letters > 6) return false;
    // A whole word: nothing glued to it, not a piece of a hyphenated or dotted string of capitals
    // ("МОДА-ТЕКС", "А-БА-БА-ГА", "КО.ЛТД"); a small-letter ending after a hyphen is its own.
    const char32_t before = decode_utf8_before(text, start);
    if (is_glued_mark(before)) return false;
    if ((before == U'-' || before == U'.') && is_glued_mark(decode_utf8_before(text, start - 1))) return false;
    if (end < text.size()) {
        const char32_t after = decode_utf8_at(text, end).code;
        if (is_glued_mark(after)) return false;
        if ((after == U'-' || after == U'.') && end + 1 < text.size()) {
            const char32_t next = decode_utf8_at(text, end + 1).code;
            if (is_capital_letter(next) || (after == U'.' && is_glued_mark(next))) return false;
        }
    }
    const std::string_view run = text.substr(start, end - start);
    const std::u32string codes = run_letters(run);
    if (codes.find_first_not_of(U"ІХ") == std::u32string::npos) return false;  // a Roman numeral
    const auto& readings = *ACRONYM_READINGS;
    if (const auto listed = readings.find(run); listed != readings.end()) {
        return listed->second == AcronymReading::letters;
    }
    if (!unsayable(codes)) return false;
    if (letters == 2 && is_letter_name(run)) return false;
    if (is_capital_word(run, letters)) return false;
    return !is_headline_word(word_before(text, start)) && !is_headline_word(word_after(text, end));
}

// The length of "(б)" at `at`: a bracket, one small Ukrainian letter and a bracket; 0 otherwise.
std::size_t bracketed_letter_length(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '(') return 0;
    const DecodedChar letter = decode_utf8_at(text, std::min(at + 1, text.size() - 1));
    if (!is_cyrillic_letter(letter.code) || is_cyrillic_capital(letter.code)) return 0;
    const std::size_t close = at + 1 + letter.length;
    return close < text.size() && text[close] == ')' ? close + 1 - at : 0;
}

// A vowel of either case.
bool is_vowel(char32_t c) { return is_acronym_vowel(c) || is_acronym_vowel(uppercase_char(c)); }

// The word of Ukrainian letters around the capitals at [start, end) when small letters stand
// between its capitals ("КЗпП", "КУпАП"): an acronym of mixed case, said whole or letter by
// letter, never a run at a time. Nothing for any other word ("ЗСУшник", "МВС").
std::optional<std::pair<std::size_t, std::size_t>> mixed_case_acronym(std::string_view text, std::size_t start,
                                                                      std::size_t end) {
    const std::size_t word_end = leading_run_end(text, end, is_cyrillic_letter);
    if (word_end == end) return std::nullopt;
    bool small = false;
    for (std::size_t i = end; i < word_end;) {
        const DecodedChar c = decode_utf8_at(text, i);
        if (small && is_cyrillic_capital(c.code)) {
            return std::pair{trailing_run_start(text.substr(0, start), is_cyrillic_letter), word_end};
        }
        small = small || !is_cyrillic_capital(c.code);
        i += c.length;
    }
    return std::nullopt;
}

bool has_vowel(std::string_view word) {
    return leading_run_end(word, 0, [](char32_t c) { return !is_vowel(c); }) < word.size();
}

}  // namespace

std::vector<std::string_view> collect_letter_names(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        if (const auto name = cyrillic_letter_name(c.code)) names.push_back(*name);
        i += c.length;
    }
    return names;
}

std::string spell_acronyms(std::string_view text, AcronymSpelling which) {
    if (!has_capital_pair(text)) return std::string(text);
    std::string out;
    // Spelled letters are longer than the letters: room for some, so that a large text is not
    // grown by doubling (which holds twice its size in memory).
    out.reserve(text.size() + text.size() / 4 + 64);
    std::size_t copied = 0;
    for (std::size_t p = next_capital(text, 0); p < text.size(); p = next_capital(text, p)) {
        std::size_t q = p;
        std::size_t letters = 0;
        bool vowel = false;
        for (; capital_at(text, q) != 0; q += 2, ++letters) {
            vowel = vowel || ACRONYM_VOWELS.find(decode_utf8_at(text, q).code) != std::u32string_view::npos;
        }
        if (letters >= 2 && !vowel) {
            // "КЗпП": every letter of a word without a vowel; "КУпАП" stays whole.
            if (const auto word = mixed_case_acronym(text, p, q)) {
                const auto [start, end] = *word;
                if (!has_vowel(text.substr(start, end - start))) {
                    out.append(text.substr(copied, start - copied));
                    out += spell_letters(text.substr(start, end - start));
                    copied = end;
                }
                p = end;
                continue;
            }
        }
        if ((letters >= 2 && !vowel) ||
            (vowel && which == AcronymSpelling::as_spoken && spelled_as_letters(text, p, q))) {
            out.append(text.substr(copied, p - copied));
            const std::vector<std::string_view> names = collect_letter_names(text.substr(p, q - p));
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (i > 0) out += ' ';
                out += names[i];
            }
            // A small letter in brackets glued to the acronym is one of its letters, and so are the
            // capitals right after it: "РКП(б)" -> "ер ка пе бе", "КП(б)У" -> "ка пе бе у".
            if (const std::size_t bracketed = bracketed_letter_length(text, q)) {
                out += ' ';
                out += spell_letters(text.substr(q + 1, bracketed - 2));
                q += bracketed;
                const std::size_t after = q;
                while (capital_at(text, q) != 0) q += 2;
                if (q > after) {
                    out += ' ';
                    out += spell_letters(text.substr(after, q - after));
                }
            }
            copied = q;
        }
        p = q;
    }
    out.append(text.substr(copied));
    return out;
}

// An acronym of the table is a whole run of Ukrainian letters, so runs of capitals are looked up
// directly: with no Ukrainian letter on either side, the run must equal the acronym.
std::string expand_acronym_matches(std::string_view text) {
    if (!has_capital_pair(text)) return std::string(text);
    const auto& expansions = *ACRONYM_MAP;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t p = next_capital(text, 0); p < text.size(); p = next_capital(text, p)) {
        std::size_t q = p;
        while (capital_at(text, q) != 0) q += 2;
        const std::string_view run = text.substr(p, q - p);
        const std::size_t start = p;
        p = q;
        if (is_cyrillic_letter(decode_utf8_before(text, start)) ||
            (q < text.size() && is_cyrillic_letter(decode_utf8_at(text, q).code))) {
            continue;
        }
        const auto expansion = expansions.find(run);
        if (expansion == expansions.end()) continue;
        // "ІТ-компанія": the acronym qualifies the word after its hyphen and keeps its form.
        const std::string_view after = text.substr(q);
        if (after.size() > 1 && after.front() == '-' && is_letter(decode_utf8_at(after, 1).code)) continue;
        const AcronymContext context = context_before(text, start);
        std::string_view replacement;
        std::string capitalised;
        if (context.sentence_start) {
            capitalised = capitalize_first(expansion->second);
            replacement = capitalised;
        } else if (const AcronymCaseForms* forms = find_acronym_case_forms(run); forms && context.preposition_case) {
            replacement = forms->in(case_from_tag(*context.preposition_case));
        } else {
            continue;
        }
        // Room for expansions longer than the acronyms, so that a large text is not grown by
        // doubling (which holds twice its size in memory).
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        out.append(text.substr(copied, start - copied));
        out.append(replacement);
        copied = q;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace kelpir
