// Digits with a written ordinal ending: the ending names the case, gender and number of the
// ordinal, and the words replace digits, dash and ending together. The few endings of the
// cardinal's genitive ("18-ти") are read here too, as they are written the same way.
//
//   "до 18-ї години", "у 1990-х роках" -> "до вісімнадцятої години", "у тисяча дев'ятсот
//   дев'яностих роках"
//
// Only the last number word becomes an ordinal, so the hundreds and thousands before it stay
// cardinal. An ending followed by another letter is part of a longer word and is not read.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Every written ending and the form it names. Besides the short endings of the style guides
// ("-й", "-го", "-ї", "-ті") writers often spell the whole inflection ("-ого", "-ому", "-ої",
// "-ий") or the last consonant with it ("-тя", "-ша", "-ме"). "-ма" is left out: "з 12-ма
// томами" is a cardinal as often as "128-ма бригада" is an ordinal.
constexpr std::pair<std::string_view, OrdinalForm> kOrdinalEndings[] = {
    // masculine nominative
    {"й", OrdinalForm::nom_m},     {"ий", OrdinalForm::nom_m},   {"ший", OrdinalForm::nom_m},
    // masculine and neuter oblique cases
    {"го", OrdinalForm::gen},      {"ого", OrdinalForm::gen},    {"му", OrdinalForm::dat},
    {"ому", OrdinalForm::dat},     {"м", OrdinalForm::prep},     {"им", OrdinalForm::ins},
    {"ім", OrdinalForm::ins},
    // feminine
    {"а", OrdinalForm::nom_f},     {"я", OrdinalForm::nom_f},    {"ша", OrdinalForm::nom_f},
    {"ма", OrdinalForm::nom_f},
    {"га", OrdinalForm::nom_f},    {"тя", OrdinalForm::nom_f},   {"ї", OrdinalForm::gen_f},
    {"ої", OrdinalForm::gen_f},    {"у", OrdinalForm::acc_f},    {"ту", OrdinalForm::acc_f},
    {"шу", OrdinalForm::acc_f},    {"гу", OrdinalForm::acc_f},   {"ю", OrdinalForm::ins_f},
    {"ою", OrdinalForm::ins_f},    {"ій", OrdinalForm::loc_f},   {"тій", OrdinalForm::loc_f},
    // neuter nominative
    {"е", OrdinalForm::nom_n},     {"є", OrdinalForm::nom_n},    {"ше", OrdinalForm::nom_n},
    {"ге", OrdinalForm::nom_n},    {"тє", OrdinalForm::nom_n},   {"те", OrdinalForm::nom_n},
    {"ме", OrdinalForm::nom_n},
    // plural
    {"і", OrdinalForm::nom_pl},    {"ті", OrdinalForm::nom_pl},  {"ші", OrdinalForm::nom_pl},
    {"гі", OrdinalForm::nom_pl},   {"мі", OrdinalForm::nom_pl},  {"ві", OrdinalForm::nom_pl},
    {"х", OrdinalForm::pl},        {"их", OrdinalForm::pl},      {"тих", OrdinalForm::pl},
    {"ми", OrdinalForm::ins_pl},   {"ими", OrdinalForm::ins_pl},
};

using OrdinalSuffixMap = std::unordered_map<std::string_view, OrdinalForm>;

OrdinalSuffixMap build_ordinal_suffix_forms() {
    OrdinalSuffixMap forms;
    for (const auto& [ending, form] : kOrdinalEndings) forms.emplace(ending, form);
    return forms;
}

const Lazy<OrdinalSuffixMap> ORDINAL_SUFFIX_FORMS{build_ordinal_suffix_forms};

// Endings of the cardinal's genitive, which the oblique cases share from five on: "до 18-ти
// років", "з 6-и років", "2-ох років" -> "до вісімнадцяти років", "з шести років", "двох років".
constexpr std::string_view kCardinalGenitiveEndings[] = {"ти", "и", "ох"};

bool is_cardinal_genitive_ending(std::string_view ending) {
    for (const std::string_view e : kCardinalGenitiveEndings) {
        if (e == ending) return true;
    }
    return false;
}

// "2-х", "3-х", "24-х" are the cardinal's genitive ("двох", "трьох", "двадцяти чотирьох"), whose
// last letter the ending repeats; from five on the cardinal ends in "-и" and "5-х" is "п'ятих".
bool reads_as_cardinal_genitive(std::uint64_t n) { return plural_form(n) == PluralForm::few; }

// A feminine noun in the dative or locative right after "-й" ("в 11-й школі", "120-й річниці")
// makes the ending the feminine one, "одинадцятій".
bool feminine_locative_follows(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    following.remove_prefix(1);
    std::size_t letters = 0;
    std::size_t end = 0;
    char32_t last = 0;
    while (end < following.size()) {
        const DecodedChar c = decode_utf8_at(following, end);
        if (!is_cyrillic_letter(c.code) && !is_apostrophe(c.code)) break;
        if (letters == 0 && lowercase_char(c.code) != c.code) return false;
        last = c.code;
        ++letters;
        end += c.length;
    }
    return letters >= 3 && last == U'і';
}

// "-ма" before a noun in the instrumental plural is the cardinal's instrumental: "з 12-ма томами"
// -> "з дванадцятьма томами".
bool instrumental_plural_follows(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    const std::string_view word = first_word(following);
    return word.size() > std::string_view("ами").size() && (word.ends_with("ами") || word.ends_with("ями"));
}

// "-м" after a preposition of the instrumental is "за 1-м" -> "за першим", not the locative.
OrdinalForm form_in_context(OrdinalForm form, std::string_view ending, const MatchGroups& m) {
    if (ending == "м" && instrumental_ordinal_ending(m.subject().substr(0, m.start(0)))) return OrdinalForm::ins;
    if (ending == "й" && feminine_locative_follows(m.subject().substr(m.end(0)))) return OrdinalForm::loc_f;
    return form;
}

// A digit run, one hyphen-minus, en dash or em dash with no space around it, an ending that
// ends the word.
std::string suffixed_ordinal_source() {
    std::vector<std::string_view> endings;
    for (const auto& entry : kOrdinalEndings) endings.push_back(entry.first);
    for (const std::string_view ending : kCardinalGenitiveEndings) endings.push_back(ending);
    return cat(R"((\d+)(?:-|–|—)()", build_alternation(std::move(endings)), ")", NO_UKRAINIAN_LETTER_AHEAD);
}

const LazyPattern SUFFIXED_ORDINAL_PATTERN{suffixed_ordinal_source};

}  // namespace

std::string read_suffixed_ordinals(std::string text) {
    if (!digit_before_dash(text)) return text;
    return replace_all(SUFFIXED_ORDINAL_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view ending = m.text(2);
        const auto n = parse_u64(m.text(1));
        if (ending == "ма" && n && instrumental_plural_follows(m.subject().substr(m.end(0)))) {
            return cardinal_in_case(*n, GrammaticalCase::instrumental);
        }
        if (is_cardinal_genitive_ending(ending) || (ending == "х" && n && reads_as_cardinal_genitive(*n))) {
            if (!n) return std::string(m.text(0));
            return cardinal_in_case(*n, GrammaticalCase::genitive);
        }
        const auto form = ORDINAL_SUFFIX_FORMS->find(ending);
        if (form == ORDINAL_SUFFIX_FORMS->end()) return std::string(m.text(0));
        return ordinal_words(leading_u64(m.text(1)), form_in_context(form->second, ending, m));
    });
}

}  // namespace kelpir
