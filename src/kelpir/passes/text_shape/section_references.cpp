// References to the parts of a document: the abbreviation written out and a plain number after
// it read as the ordinal that agrees with the noun, both in the case the context asks for:
//   "за ч. 2 ст. 185" -> "за частиною другою статті сто вісімдесят п'ятої"
//
// After another reference and its number the noun is in the genitive (the part of what
// follows); otherwise a preposition or an adjective before it decides, and the nominative is
// the rest. A number that is not a plain integer ("3.2", "5-7", "IV") stays for its own
// reading. After a Roman numeral "ст." is a century and stays as written.

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

// A subparagraph or an item lettered in quotes ("пп. «а»", "п. «б»"), and what joins several of
// them ("пп. «б» і «в»").
constexpr std::string_view kQuotedLetter = R"(«[а-яєіїґ]{1,2}»)";
constexpr std::string_view kLetterListJoint = R"((?:\s*,\s*|\s+(?:і|й|та)\s+))";

// Groups: 1 the character before, 2 the abbreviation ("п.п." is the subparagraph too; an article,
// a part, a paragraph, a figure, a table, an appendix or a section also with the capital that
// starts a sentence: "Ст. 5 Конституції"; "ст. ст." are articles), 3 a plain integer after it, when one is
// written, 4 the integers listed after it ("ст. 41, 43 та 46"), 5 a section number of dotted
// parts ("2.3"), 6 the second of several letters in quotes ("пп. «б» і «в»"), which make the noun
// plural. A year is no member of a list ("ст. 5, 2019 р.").
constexpr std::string_view kPlainSectionNumber{
    R"(\d{1,6}(?![\d/²³]|[.,:]\d|\s*[-–—]\s*\d|[A-Za-zА-Яа-яЄєІіЇїҐґ]))"};
const LazyPattern SECTION_REFERENCE_PATTERN{
    [] {
        return cat(
            R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(ст\.\s?ст|ст|ч|п\.\s?п|пп|п|абз|розд|гл|табл|рис|мал|дод|Ст\.\s?ст|Ст|Ч|Пп|П|Абз|Розд|Табл|Рис|Мал|Дод)\.\s*)",
            R"((?:()", kPlainSectionNumber,
            R"()((?:(?:\s*,\s*|,?\s+(?:і|й|та)\s+)(?!\d+\s*(?:р\.|рр\.|року|рік)))", kPlainSectionNumber, R"()*))",
            R"(|(\d{1,3}(?:\.\d{1,3})+)(?![\d,]|\.\d)|(?=\d|[MDCLXVI])|(?=[А-Яа-яЄєІіЇїҐґ]{3}))",
            R"(|(?=)", kQuotedLetter, R"(()", kLetterListJoint, kQuotedLetter, R"()?)))");
    },
    PatternCase::ascii_insensitive};

// A section noun written in full, in any of its forms and with a capital that starts a sentence
// ("Пунктом", "у частині", "статтею").
constexpr std::string_view kSectionNounForms{
    R"([Сс]татт(?:я|і|ю|ею)|[Чч]астин(?:а|и|і|у|ою)|[Пп]ідпункт(?:у|ом|і)?|[Пп]ункт(?:у|ом|і)?)"
    R"(|[Аа]бзац(?:у|ом|і)?|[Рр]озділ(?:у|ом|і)?|[Гг]лав(?:а|и|і|у|ою))"};

// Their plurals, which number several parts ("у пунктах 3 і 5").
constexpr std::string_view kSectionNounPlurals{
    R"([Пп]ідпункт(?:и|ів|ах)|[Пп]ункт(?:и|ів|ах)|[Чч]астин(?:ах)?|[Сс]тат(?:ей|тях)|[Аа]бзац(?:и|ів|ах))"};

// The end of a reference with its number, directly before the next abbreviation.
const LazyPattern REFERENCE_BEFORE_PATTERN{[] {
    return cat(R"((?:^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(?:ст|ч|п|пп|п\.\s?п|Ст|Ч|П|Пп|абз|Абз|розд|гл|табл|рис|мал|дод|)",
               kSectionNounForms, "|", kSectionNounPlurals, R"()\.?\s*(?:\d+(?:\.\d+)*|[MDCLXVI]+|)", kQuotedLetter,
               R"())", R"((?:(?:\s*,\s*|,?\s+(?:і|й|та)\s+)(?:\d+|)", kQuotedLetter, R"())*\s+$)");
}};

// A section noun written in full and its number, which an abbreviated reference follows: the
// first link of a chain, whose number is an ordinal like the others' ("пунктом 3 ч. 1 ст. 5" ->
// "пунктом третім частини першої статті п'ятої"). Groups: 1 the character before, 2 the noun,
// 3 the white space, 4 the number.
const LazyPattern CHAIN_START_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z'’])()", kSectionNounForms, R"()(\s+)(\d{1,4})(?=\s+(?:ст|ч|пп|п|абз)\.\s*\d))");
}};

const LazyPattern ROMAN_TAIL_PATTERN{R"(([MDCLXVI]{1,6})\s*$)"};

struct SectionAbbreviation {
    std::string_view key;
    std::string_view expansion;
};

constexpr SectionAbbreviation SECTION_ABBREVIATIONS[] = {
    {"ст", "стаття"}, {"ч", "частина"}, {"пп", "підпункт"}, {"п", "пункт"}, {"абз", "абзац"},
    {"розд", "розділ"}, {"гл", "глава"}, {"табл", "таблиця"}, {"рис", "рисунок"},
    {"мал", "малюнок"}, {"дод", "додаток"},
};

std::string_view section_expansion(std::string_view key) {
    for (const SectionAbbreviation& row : SECTION_ABBREVIATIONS) {
        if (row.key == key) return row.expansion;
    }
    return {};
}

// "п.п" and "п. п" are the key "пп".
std::string section_key(std::string_view abbreviation) {
    std::string key;
    for (const char c : lowercase_text(abbreviation)) {
        if (c != '.' && c != ' ' && c != '\t') key.push_back(c);
    }
    return key;
}

std::string_view tail(std::string_view text, std::size_t bytes) {
    return text.size() <= bytes ? text : text.substr(next_char_boundary(text, text.size() - bytes));
}

// One to six Roman letters and then only white space end the text before "ст.", and they form a
// valid numeral: "XX ст." is a century.
bool ends_with_roman_numeral(std::string_view before) {
    const auto roman = first_match(ROMAN_TAIL_PATTERN, before);
    return roman && matches_anywhere(ROMAN_PATTERN, roman->text(1));
}

// Whether the word at `start` of `window` is the first of a sentence: nothing but white space
// before it back to the start of the text (unless `cut`, the window's start is not the text's),
// or a stop.
bool starts_sentence(std::string_view window, std::size_t start, bool cut) {
    const std::size_t end = skip_ascii_spaces_back(window, start);
    if (end == 0) return !cut;
    const char c = window[end - 1];
    const bool new_line = window.substr(end, start - end).find('\n') != std::string_view::npos;
    return end < start && (c == '.' || c == '!' || c == '?' || new_line);
}

// The case and gender of a section noun written in full ("пунктом": the instrumental of a
// masculine noun); a form shared by two cases is the first of them (the genitive of "пункту").
std::optional<std::pair<Case, Gender>> section_noun_case(std::string_view written) {
    const std::string word = lowercase_text(written);
    for (const std::string_view noun : {"стаття", "частина", "підпункт", "пункт", "абзац", "розділ", "глава"}) {
        const NounForms* forms = find_noun_forms(noun);
        if (forms == nullptr) continue;
        for (std::size_t c = 0; c < forms->forms.size(); ++c) {
            if (forms->forms[c] == word) return std::pair{static_cast<Case>(c), forms->gender};
        }
    }
    return std::nullopt;
}

// The number after the first link of a chain of references, written in full, as the ordinal of
// its noun: "Пунктом 3 ч. 1" -> "Пунктом третім ч. 1". `ends` gets where each link read ends in
// the text returned: the reference after it is its genitive attribute.
std::string read_chain_starts(std::string_view text, std::vector<std::size_t>& ends) {
    std::ptrdiff_t shift = 0;
    return replace_all(CHAIN_START_PATTERN, text, [&](const MatchGroups& m) {
        const auto noun = section_noun_case(m.text(2));
        const auto value = parse_u64(m.text(4));
        if (!noun || !value) return std::string(m.text(0));
        std::string out =
            cat(m.text(1), m.text(2), m.text(3), ordinal_words(*value, ordinal_form_for(noun->first, noun->second)));
        shift += static_cast<std::ptrdiff_t>(out.size()) - static_cast<std::ptrdiff_t>(m.end(0) - m.start(0));
        ends.push_back(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m.end(0)) + shift));
        return out;
    });
}

// A noun right before the reference, apart from it by white space only, governs it in the
// genitive: "вимоги ст. 59" -> "вимоги статті п'ятдесят дев'ятої". The lexicon must know the word
// as a noun and nothing else ("дію" is a verb's form too); a word with a capital may start a
// sentence or a name.
bool noun_governs_reference(std::string_view before) {
    const std::string_view window = tail(before, kCaseWindow);
    const auto [start, end] = last_word_span(window);
    const bool cut = window.size() < before.size();
    if (start == end || (cut && start == 0)) return false;
    if (is_capital_letter(decode_utf8_at(window, start).code) && !starts_sentence(window, start, cut)) return false;
    const auto forms = analyses(window.substr(start, end - start));
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun;
    });
}

// The words of a number an earlier reading spelled out: "сто шістдесят сім цілих і дві десятих",
// "три–п'ять", "три крапка два".
bool spelled_number_word(std::string_view word) {
    static const std::unordered_set<std::string_view> words = [] {
        std::unordered_set<std::string_view> all;
        for (const std::string_view w : cardinal_vocabulary()) all.insert(w);
        for (const std::string_view w : {"крапка", "ціла", "цілих", "десята", "десятих", "сота", "сотих", "і"}) all.insert(w);
        return all;
    }();
    return words.contains(word);
}

// Whether `word` is a spelled number word, or the words of a span joined by a dash: "три–п'ять".
bool spelled_span(std::string_view word) {
    while (true) {
        std::size_t dash = std::string_view::npos;
        std::size_t dash_size = 0;
        for (const std::string_view mark : {"–", "—", "-"}) {
            const std::size_t at = word.find(mark);
            if (at < dash) {
                dash = at;
                dash_size = mark.size();
            }
        }
        if (!spelled_number_word(word.substr(0, dash))) return false;
        if (dash == std::string_view::npos) return true;
        word.remove_prefix(dash + dash_size);
    }
}

// A section noun, written in full in the singular or the plural or abbreviated, that numbers
// the parts of a document: "пункти", "п.п.", "ч.".
bool numbering_section_noun(std::string_view word) {
    static constexpr std::string_view kPlurals[] = {"пункти", "пунктів", "пунктах", "підпункти", "підпунктів",
                                                     "підпунктах", "частин", "частинах", "статей", "статтях",
                                                     "абзаци", "абзаців", "абзацах"};
    static constexpr std::string_view kAbbreviations[] = {"п.", "пп.", "п.п.", "ч.", "ст.", "абз."};
    const std::string lowered = lowercase_text(word);
    return section_noun_case(lowered).has_value() || std::ranges::find(kPlurals, lowered) != std::end(kPlurals) ||
           std::ranges::find(kAbbreviations, lowered) != std::end(kAbbreviations);
}

// Whether `before` ends with a section noun and a number (or a span of numbers) that an earlier
// reading spelled out: "пункти три–п'ять ", "у п.п. сто шістдесят сім цілих і дві десятих–сто
// шістдесят сім цілих і шість десятих ". The reference after is their genitive attribute.
bool follows_spelled_reference(std::string_view before) {
    constexpr std::size_t kWindow = 200;
    before = tail(before, kWindow);
    std::size_t end = before.size();
    int numbers = 0;
    for (int words = 0; words < 24; ++words) {
        end = skip_ascii_spaces_back(before, end);
        std::size_t start = end;
        while (start > 0 && !is_ascii_space(before[start - 1])) --start;
        if (start == end) return false;
        const std::string_view word = before.substr(start, end - start);
        if (spelled_span(word)) {
            ++numbers;
            end = start;
            continue;
        }
        return numbers > 0 && numbering_section_noun(word);
    }
    return false;
}

Case reference_case(std::string_view before, Gender gender) {
    if (matches_anywhere(REFERENCE_BEFORE_PATTERN, tail(before, kCaseWindow))) return Case::genitive;
    if (follows_spelled_reference(before)) return Case::genitive;
    if (const auto governed = case_from_word_before(before, gender, WithPreposition::with)) return *governed;
    return noun_governs_reference(before) ? Case::genitive : Case::nominative;
}

}  // namespace

bool is_section_abbreviation(std::string_view key) { return !section_expansion(key).empty(); }

std::string expand_section_references(std::string_view text) {
    // A capital "П." or "Ч." is more often an initial: they are looked for before a spaced number
    // only.
    if (!precedes_period_as_word(text, {"ст", "ч", "пп", "п", "абз", "розд", "гл", "табл", "рис", "мал", "дод", "Абз",
                                        "Розд", "Табл", "Рис", "Мал", "Дод"}) &&
        !precedes_spaced_digit(text, {"Ст.", "Ч.", "П."})) {
        return std::string(text);
    }
    std::vector<std::size_t> chain_ends;
    std::string chained;
    if (contains_any_text(text, {"ункт", "татт", "астин", "бзац", "озділ", "глав", "Глав"})) {
        chained = read_chain_starts(text, chain_ends);
        text = chained;
    }
    PrecedingText preceding;
    // The case of the reference read last, which one joined to it takes: "до п. 2 та ч. 3" -> "до
    // пункту другого та частини третьої".
    ListMembers<Case> references;
    return replace_all(SECTION_REFERENCE_PATTERN, text, [&](const MatchGroups& m) {
        const std::string_view before_key = text.substr(0, m.start(2));
        const bool after_chain_start =
            std::ranges::find(chain_ends, skip_ascii_spaces_back(before_key, before_key.size())) != chain_ends.end();
        // Without a number of its own an article is read only after a reference with its number,
        // whose genitive attribute it is: "ч. 2 ст. закону" -> "частина друга статті закону".
        if (!m.has(3) && !m.has(5) && m.end(0) < text.size() && is_cyrillic_letter(decode_utf8_at(text, m.end(0)).code) &&
            ((m.text(2) != "ст" && m.text(2) != "Ст") ||
             !(after_chain_start || matches_anywhere(REFERENCE_BEFORE_PATTERN, tail(before_key, kCaseWindow)) ||
               follows_spelled_reference(before_key)))) {
            return std::string(m.text(0));
        }
        const std::string_view since_previous = preceding.before(m);
        // The character before the key counts as text between the two.
        const std::optional<Case> joined_case = references.joined(text, m.end(1));
        references.forget();
        std::string key = section_key(m.text(2));
        // "ст. ст. 15, 16": the articles, several of them.
        const bool articles = key == "стст";
        if (articles) key = "ст";
        const std::string_view expansion = section_expansion(key);
        if (expansion.empty()) return std::string(m.text(0));
        if (key == "ст" && ends_with_roman_numeral(tail(since_previous, kCaseWindow))) return std::string(m.text(0));
        // "т.ч." and "т. ч." are "тому числі"; "п.м." and the like are one abbreviation.
        if (m.text(1) == "." && is_letter(decode_utf8_before(before_key, before_key.size() - 1))) {
            return std::string(m.text(0));
        }
        if (key == "ч" && last_word_lowercase(tail(before_key, 16)) == "т.") return std::string(m.text(0));

        const NounForms* forms = find_noun_forms(expansion);
        const bool several = m.has(6) || articles;
        const Case c = forms == nullptr ? Case::nominative
                       : after_chain_start ? Case::genitive
                                           : joined_case.value_or(reference_case(before_key, forms->gender));
        if (forms != nullptr && m.has(3)) references.read(m.end(0), c);
        std::string written_noun(forms == nullptr ? expansion : forms->in(c));
        if (several && forms != nullptr) {
            if (std::string plural = inflect_noun(expansion, WordNumber::plural, c); !plural.empty()) {
                written_noun = std::move(plural);
            }
        }
        const std::string noun = is_cyrillic_capital(decode_utf8_at(m.text(2), 0).code)
                                     ? capitalize_first(written_noun)
                                     : written_noun;
        // The number of a figure, a table, an appendix or a section is said part by part; a
        // dotted number after the others stays for their own readings ("п. 3.2").
        if (const auto section = m.group(5)) {
            const bool numbered_part = key == "рис" || key == "мал" || key == "табл" || key == "дод" || key == "розд";
            return cat(m.text(1), noun, " ", numbered_part ? read_dotted_number(*section) : std::string(*section));
        }
        const auto number = m.group(3);
        if (!number || forms == nullptr) return cat(m.text(1), noun, " ", number.value_or(""));
        const auto value = parse_u64(*number);
        if (!value) return cat(m.text(1), noun, " ", *number, m.text(4));
        const OrdinalForm form = ordinal_form_for(c, forms->gender);
        return cat(m.text(1), noun, " ", ordinal_words(*value, form),
                   ordinals_in_list(m.text(4), form).value_or(std::string(m.text(4))));
    });
}

}  // namespace kelpir
