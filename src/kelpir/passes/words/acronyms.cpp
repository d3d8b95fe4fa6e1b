// Acronyms written in Ukrainian capitals:
//   "ЗСУ оголосили. Без ПДВ і НДС" -> "Збройні сили України оголосили. Без податку на додану
//   вартість і ен де ес"
//
// A known acronym is replaced by its expansion only where its case is known: at the start of a
// sentence (the nominative, capitalised) and right after a preposition that governs a case (the
// expansion in that case). Elsewhere ("Генштаб ЗСУ", "країни ЄС") the expansion's case is a
// guess, so the acronym stays for the speller. The speller reads a run of two or more capitals
// without a vowel by the names of its letters; a run with a vowel is said as a word.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/contextual/contextual_readings.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/passes/words/acronym_cases.h"
#include "kelpir/re.h"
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

// Two Ukrainian capitals side by side: what every acronym run needs.
bool has_capital_pair(std::string_view text) {
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (capital_at(text, i) != 0 && capital_at(text, i + 2) != 0) return true;
    }
    return false;
}

const LazyPattern ACRONYM_PATTERN{[] {
    std::vector<std::string_view> acronyms;
    for (const LexiconPair& row : *ACRONYM_TABLE) acronyms.push_back(row.first);
    return cat("(^|[^А-Яа-яЄєІіЇїҐґ])((?:", build_alternation(acronyms), ")(?![А-Яа-яЄєІіЇїҐґ]))");
}};

std::unordered_map<std::string_view, std::string_view> build_acronym_map() {
    std::unordered_map<std::string_view, std::string_view> map;
    for (const LexiconPair& row : *ACRONYM_TABLE) map.emplace(row.first, row.second);
    return map;
}

constinit const Lazy<std::unordered_map<std::string_view, std::string_view>> ACRONYM_MAP{build_acronym_map};

std::size_t utf8_length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// What stands before an acronym that starts at `end`: the start of a sentence, a preposition
// with the case it governs, or neither.
struct AcronymContext {
    bool sentence_start = false;
    std::optional<CaseTag> preposition_case;
};

AcronymContext context_before(std::string_view text, std::size_t end) {
    while (end > 0 && is_white_space(decode_utf8_before(text, end))) end -= utf8_length(decode_utf8_before(text, end));
    if (end == 0) return {true, std::nullopt};
    const char32_t last = decode_utf8_before(text, end);
    if (last == U'.' || last == U'!' || last == U'?') return {true, std::nullopt};
    std::size_t start = end;
    while (start > 0 && is_letter(decode_utf8_before(text, start))) {
        start -= utf8_length(decode_utf8_before(text, start));
    }
    if (start == end) return {};
    // A preposition is a whole word: not the tail of a hyphenated or apostrophised one.
    const char32_t before = decode_utf8_before(text, start);
    if (start > 0 && (is_apostrophe(before) || before == U'-')) return {};
    const auto tag = PREPOSITION_CASE_TAGS->find(lowercase_text(text.substr(start, end - start)));
    if (tag == PREPOSITION_CASE_TAGS->end()) return {};
    return {false, tag->second};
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

std::string spell_acronyms(std::string_view text) {
    if (!has_capital_pair(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t p = 0; p < text.size();) {
        if (capital_at(text, p) == 0) {
            ++p;
            continue;
        }
        std::size_t q = p;
        std::size_t letters = 0;
        bool vowel = false;
        for (; capital_at(text, q) != 0; q += 2, ++letters) {
            vowel = vowel || ACRONYM_VOWELS.find(decode_utf8_at(text, q).code) != std::u32string_view::npos;
        }
        if (letters >= 2 && !vowel) {
            out.append(text.substr(copied, p - copied));
            const std::vector<std::string_view> names = collect_letter_names(text.substr(p, q - p));
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (i > 0) out += ' ';
                out += names[i];
            }
            copied = q;
        }
        p = q;
    }
    out.append(text.substr(copied));
    return out;
}

std::string expand_acronym_matches(std::string_view text) {
    if (!has_capital_pair(text)) return std::string(text);
    return replace_all(ACRONYM_PATTERN, text, [text](const MatchGroups& m) {
        const auto expansion = ACRONYM_MAP->find(m.text(2));
        if (expansion == ACRONYM_MAP->end()) return std::string(m.text(0));
        // "ІТ-компанія": the acronym qualifies the word after its hyphen and keeps its form.
        const std::string_view after = text.substr(m.end(2));
        if (after.size() > 1 && after.front() == '-' && is_letter(decode_utf8_at(after, 1).code)) {
            return std::string(m.text(0));
        }
        const AcronymContext context = context_before(text, m.start(2));
        if (context.sentence_start) return cat(m.text(1), capitalize_first(expansion->second));
        const AcronymCaseForms* forms = find_acronym_case_forms(m.text(2));
        if (!context.preposition_case || forms == nullptr) return std::string(m.text(0));
        return cat(m.text(1), forms->in(case_from_tag(*context.preposition_case)));
    });
}

}  // namespace kelpir
