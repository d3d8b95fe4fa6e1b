/*
 * Builds two developer reports on the word-form lexicon: the readings of one word, and how well
 * the lexicon covers the words that follow numbers in a text. write_coverage finds each number
 * with number_end, skips in-line white space with space_at, and reads the next Cyrillic word with
 * word_at. It tallies the lower-cased words in a map, then looks up each distinct word once with
 * kelpir::analyses, weighting the result by how often the word came. It prints a summary line,
 * then the unknown words.
 */
#include "word_forms_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kelpir/grammar/word_forms.h"
#include "kelpir/text.h"

namespace morvane_bench {

namespace {

const char* name_of(kelpir::PartOfSpeech part) {
    switch (part) {
        case kelpir::PartOfSpeech::noun: return "noun";
        case kelpir::PartOfSpeech::adjective: return "adjective";
        case kelpir::PartOfSpeech::numeral: return "numeral";
        case kelpir::PartOfSpeech::verb: return "verb";
    }
    // Reached only for a value that no case names, since the switch has no default.
    return "?";
}

const char* name_of(kelpir::WordGender gender) {
    switch (gender) {
        case kelpir::WordGender::masculine: return "masculine";
        case kelpir::WordGender::feminine: return "feminine";
        case kelpir::WordGender::neuter: return "neuter";
        case kelpir::WordGender::common: return "common";
        case kelpir::WordGender::plural_only: return "plural_only";
        case kelpir::WordGender::none: return "none";
    }
    return "?";
}

const char* name_of(kelpir::WordNumber number) {
    switch (number) {
        case kelpir::WordNumber::singular: return "singular";
        case kelpir::WordNumber::plural: return "plural";
        case kelpir::WordNumber::none: return "none";
    }
    return "?";
}

const char* name_of(kelpir::Case grammatical_case) {
    switch (grammatical_case) {
        case kelpir::Case::nominative: return "nominative";
        case kelpir::Case::genitive: return "genitive";
        case kelpir::Case::dative: return "dative";
        case kelpir::Case::accusative: return "accusative";
        case kelpir::Case::instrumental: return "instrumental";
        case kelpir::Case::locative: return "locative";
    }
    return "?";
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// White space within a line: a space, a tab, a no-break or a narrow no-break space.
std::size_t space_at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    if (text[i] == ' ' || text[i] == '\t') return 1;
    const kelpir::DecodedChar c = kelpir::decode_utf8_at(text, i);
    // Returns the byte length of the space so callers can step over it; 0 means no space here.
    return c.code == U'\u00A0' || c.code == U'\u202F' ? c.length : 0;
}

// The end of the number that starts at `i`: digits, then groups of three after a space and a
// decimal part after a comma or a full stop.
std::size_t number_end(std::string_view text, std::size_t i) {
    while (i < text.size() && is_digit(text[i])) ++i;
    for (;;) {
        const std::size_t space = space_at(text, i);
        // A group counts only with exactly three digits and no fourth after the space: "1 000 000"
        // is one number, but in "12 3456" the number ends after "12".
        if (space > 0 && i + space + 3 <= text.size() && is_digit(text[i + space]) && is_digit(text[i + space + 1]) &&
            is_digit(text[i + space + 2]) && (i + space + 3 == text.size() || !is_digit(text[i + space + 3]))) {
            i += space + 3;
            continue;
        }
        // A comma or full stop joins only when a digit follows, so "3,5" is one number while the
        // stop in "5 м." stays outside it.
        if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') && is_digit(text[i + 1])) {
            i += 1;
            while (i < text.size() && is_digit(text[i])) ++i;
            continue;
        }
        return i;
    }
}

// The Cyrillic word at `i` (letters, and apostrophes between letters), or nothing; a hyphen ends
// it.
std::string_view word_at(std::string_view text, std::size_t i) {
    const std::size_t start = i;
    while (i < text.size()) {
        const kelpir::DecodedChar c = kelpir::decode_utf8_at(text, i);
        if (kelpir::is_cyrillic_letter(c.code)) {
            i += c.length;
            continue;
        }
        // An apostrophe stays in the word only with a letter before it inside the word and a
        // Cyrillic letter right after, so "м'ясо" is one word and a trailing quote is not.
        const bool apostrophe = c.code == U'\'' || c.code == U'\u2019' || c.code == U'\u02BC';
        if (!apostrophe || i == start || i + c.length >= text.size() ||
            !kelpir::is_cyrillic_letter(kelpir::decode_utf8_at(text, i + c.length).code)) {
            break;
        }
        i += c.length;
    }
    // Empty when the character at `i` is no Cyrillic letter.
    return text.substr(start, i - start);
}

}  // namespace

void write_analyses(std::string_view word, std::ostream& out) {
    const std::vector<kelpir::WordAnalysis> found = kelpir::analyses(word);
    // A word with no reading gets a single "unknown" line; otherwise there is one tab-separated
    // line per reading.
    if (found.empty()) out << word << "\tunknown\n";
    for (const kelpir::WordAnalysis& a : found) {
        out << word << '\t' << a.lemma << '\t' << name_of(a.part_of_speech) << '\t' << name_of(a.gender) << '\t'
            << name_of(a.number) << '\t' << name_of(a.grammatical_case) << '\n';
    }
}

void write_coverage(std::string_view text, std::ostream& out) {
    std::map<std::string, std::size_t> words;  // lower-cased word -> how often it follows a number
    for (std::size_t i = 0; i < text.size();) {
        if (!is_digit(text[i])) {
            ++i;
            continue;
        }
        std::size_t at = number_end(text, i);
        // The scan resumes right after the number, not after the word, so a number later in the
        // text is never skipped.
        i = at;
        while (const std::size_t space = space_at(text, at)) at += space;
        const std::string_view word = word_at(text, at);
        // Keyed lower-case so "Гривень" and "гривень" are counted together.
        if (!word.empty()) ++words[kelpir::lowercase_text(word)];
    }
    std::size_t total = 0;
    std::size_t known = 0;
    std::vector<std::pair<std::size_t, std::string>> unknown;
    for (const auto& [word, count] : words) {
        total += count;
        if (!kelpir::analyses(word).empty()) {
            known += count;
        } else {
            unknown.emplace_back(count, word);
        }
    }
    // Most frequent first; ties go in byte order of the word.
    std::sort(unknown.begin(), unknown.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    char line[160];
    // With no words the share is written as 0.0 rather than dividing by zero; 3 known of 4 prints
    // 75.0 %.
    std::snprintf(line, sizeof line, "words after a number: %zu (%zu distinct); known: %zu (%.1f %%)\n", total,
                  words.size(), known, total == 0 ? 0.0 : 100.0 * static_cast<double>(known) / static_cast<double>(total));
    out << line;
    for (const auto& [count, word] : unknown) out << count << '\t' << word << '\n';
}

}  // namespace morvane_bench
