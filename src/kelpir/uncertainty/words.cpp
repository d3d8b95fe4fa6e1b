// Words whose reading is a guess: words that mix Latin and Cyrillic letters, Latin words that no
// word map or caller's vocabulary reads, Latin words that speech-recognition tolerance would
// replace by a near reading, and Roman numerals (whose case defaults to the nominative).
//
//   "Cлово" (Latin C) -> "mixed-script word (possible typo or spoofing)"
//   "XIV"             -> "Roman numeral (case defaults to nominative)"
//
// Acronyms of two to six Latin capitals are spelled letter by letter and are not foreign words.

#include <unordered_set>

#include "kelpir/fuzzy_match.h"
#include "kelpir/lexicon.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"
#include "kelpir/validation.h"

namespace kelpir {

namespace {

constexpr std::string_view kMixedScript = "mixed-script word (possible typo or spoofing)";
constexpr std::string_view kForeignWord = "foreign word (transliteration is approximate)";
constexpr std::string_view kApproximateMatch = "approximate match: token resolved to the closest known reading";
constexpr std::string_view kRomanNumeral = "Roman numeral (case defaults to nominative)";

const LazyPattern LATIN_WORD_PATTERN{R"(\b[A-Za-z][A-Za-z'’-]*\b)"};
const LazyPattern ROMAN_CANDIDATE_PATTERN{R"(\b[MDCLXVI]{2,}\b)"};

// Words of Roman letters that are names, not numbers.
const Lazy<std::unordered_set<std::string_view>> ROMAN_FLAG_EXCLUSIONS{[] {
    return std::unordered_set<std::string_view>{"CD", "DVD", "MD", "DC", "MC", "MI",
                                                "MM", "DI", "DIV", "MIX", "CIV", "LCD"};
}};

bool is_latin_letter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

bool is_acronym(std::string_view word) {
    return word.size() >= 2 && word.size() <= 6 &&
           std::all_of(word.begin(), word.end(), [](char c) { return is_ascii_capital(c); });
}

bool in_vocabulary(const Vocabulary* vocabulary, std::string_view lowered) {
    return vocabulary != nullptr && !vocabulary->empty() && vocabulary->find(lowered) != vocabulary->end();
}

}  // namespace

void scan_words(std::string_view text, const Vocabulary* vocabulary, UncertainSpanCollector& spans) {
    for (const auto& [start, stop] : word_spans(text)) {
        const std::string_view word = text.substr(start, stop - start);
        bool cyrillic = false;
        bool latin = false;
        for (std::size_t i = 0; i < word.size();) {
            const DecodedChar d = decode_utf8_at(word, i);
            cyrillic = cyrillic || is_cyrillic_letter(d.code);
            latin = latin || is_latin_letter(d.code);
            i += d.length;
        }
        if (cyrillic && latin) {
            spans.push(start, stop, kMixedScript, UncertaintyCategory::mixed_script, UncertaintySeverity::error);
            continue;
        }
        if (!latin || !is_latin_letter(static_cast<unsigned char>(word.front())) || is_acronym(word)) continue;
        const std::string lowered = lowercase_text(word);
        if (LATIN_WORD_MAP->contains(lowered) || in_vocabulary(vocabulary, lowered)) continue;
        spans.push(start, stop, kForeignWord, UncertaintyCategory::foreign_word, UncertaintySeverity::info);
    }
}

void detect_approximate_matches(std::string_view text, const Vocabulary& vocabulary, UncertainSpanCollector& spans) {
    if (!has_ascii_letter(text)) return;
    for_each_match(LATIN_WORD_PATTERN, text, [&](const MatchGroups& m) {
        const std::string lowered = lowercase_text(m.text(0));
        if (LATIN_WORD_MAP->contains(lowered) || in_vocabulary(&vocabulary, lowered)) return;
        // A word that the acronym or pronunciation table reads exactly is no near miss.
        if (find_latin_acronym(lowered) || find_english_word(lowered)) return;
        if (fuzzy_lookup(lowered, *LATIN_WORD_MAP).kind == FuzzyMatchKind::none) return;
        spans.push(m.start(0), m.end(0), kApproximateMatch, UncertaintyCategory::approximate_match,
                   UncertaintySeverity::info);
    });
}

void detect_roman_numerals(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_any_char(text, "MDCLXVI")) return;
    for_each_match(ROMAN_CANDIDATE_PATTERN, text, [&](const MatchGroups& m) {
        if (ROMAN_FLAG_EXCLUSIONS->contains(m.text(0)) || !matches_anywhere(ROMAN_PATTERN, m.text(0))) return;
        spans.push(m.start(0), m.end(0), kRomanNumeral, UncertaintyCategory::roman_numeral, UncertaintySeverity::info);
    });
}

}  // namespace kelpir
