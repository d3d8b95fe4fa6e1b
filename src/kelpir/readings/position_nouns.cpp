// The nouns of positions (data/position_nouns.tsv), of a document's parts (data/reference_nouns.tsv)
// and of routes, before or after which a number names one of them.

#include "kelpir/readings/position_nouns.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The rows of the table of position nouns whose "after" is `after`.
OrdinalNounForms build_ordinal_noun_forms(std::string_view after) {
    OrdinalNounForms forms;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("position_nouns"), "word\tordinal\tafter")) {
        if (row[2] != "any" && row[2] != "preposition" && row[2] != "in" && row[2] != "range_in") {
            throw BrokenInvariant(cat("position_nouns: unknown place \"", row[2], "\""));
        }
        const auto form = parse_ordinal_form(row[1]);
        if (!form) throw BrokenInvariant(cat("position_nouns: unknown ordinal form \"", row[1], "\""));
        if (row[2] == after) forms.emplace(row[0], *form);
    }
    return forms;
}

// Words that introduce a legal or document reference: "пункт 3 статті" keeps its digits for
// the reference readings, and so does a number before any other noun there ("пунктом 1
// рішення" is item one of the decision, not one decision). The reference is as often written
// in another case ("за частиною 1 статті 185", "пункту 3 статті"), so each word is a stem of
// the table of reference nouns with one of these case endings; "розділити" is not a reference.
struct ReferenceStem {
    std::string_view stem;
    Gender gender;
};
const Lazy<std::vector<ReferenceStem>> REFERENCE_STEMS{[] {
    std::vector<ReferenceStem> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("reference_nouns"), "stem\tgender")) {
        stems.push_back({row[0], lexicon_gender(row[1])});
    }
    return stems;
}};
constexpr std::array<std::string_view, 12> kReferenceEndings{
    "", "а", "и", "і", "у", "ю", "ом", "ою", "ів", "ам", "ами", "ах"};

// The reference noun that `word` is a form of, and the ending it has.
std::optional<std::pair<ReferenceStem, std::string_view>> reference_noun(std::string_view word) {
    for (const ReferenceStem& row : *REFERENCE_STEMS) {
        if (!word.starts_with(row.stem)) continue;
        const std::string_view ending = word.substr(row.stem.size());
        for (const std::string_view known : kReferenceEndings) {
            if (ending == known) return std::pair{row, ending};
        }
    }
    return std::nullopt;
}

// The singular endings of the reference nouns and the ordinal form that agrees with each; the
// plural ones have no single number after them.
struct ReferenceEnding {
    Gender gender;
    std::string_view ending;
    OrdinalForm form;
};
constexpr std::array<ReferenceEnding, 10> kReferenceOrdinalForms{{
    {Gender::m, "", OrdinalForm::nom_m},  {Gender::m, "а", OrdinalForm::gen},    {Gender::m, "у", OrdinalForm::gen},
    {Gender::m, "ом", OrdinalForm::ins},  {Gender::m, "і", OrdinalForm::loc},    {Gender::f, "а", OrdinalForm::nom_f},
    {Gender::f, "и", OrdinalForm::gen_f}, {Gender::f, "і", OrdinalForm::loc_f},  {Gender::f, "у", OrdinalForm::acc_f},
    {Gender::f, "ою", OrdinalForm::ins_f},
}};

// The longest form of a reference noun: its longest stem and ending.
constinit const Lazy<std::size_t> LONGEST_REFERENCE_NOUN{[] {
    std::size_t stem = 0;
    for (const ReferenceStem& row : *REFERENCE_STEMS) stem = std::max(stem, row.stem.size());
    std::size_t ending = 0;
    for (const std::string_view known : kReferenceEndings) ending = std::max(ending, known.size());
    return stem + ending;
}};

// The last word of the gap when it is no longer than a reference noun.
std::string reference_word_before(std::string_view gap) { return short_last_word_lowercase(gap, *LONGEST_REFERENCE_NOUN); }

}  // namespace

constinit const Lazy<OrdinalNounForms> ORDINAL_NOUN_FORMS{[] { return build_ordinal_noun_forms("any"); }};
constinit const Lazy<OrdinalNounForms> PREPOSITION_ORDINAL_NOUN_FORMS{
    [] { return build_ordinal_noun_forms("preposition"); }};
constinit const Lazy<OrdinalNounForms> IN_ORDINAL_NOUN_FORMS{[] { return build_ordinal_noun_forms("in"); }};
constinit const Lazy<OrdinalNounForms> RANGE_IN_ORDINAL_NOUN_FORMS{[] { return build_ordinal_noun_forms("range_in"); }};

std::string ordinal_nouns_pattern(const OrdinalNounForms& forms) {
    std::vector<std::string_view> words;
    words.reserve(forms.size());
    for (const auto& [word, form] : forms) words.push_back(word);
    return build_alternation(std::move(words));
}

bool introduces_article_reference(std::string_view gap) { return reference_noun(reference_word_before(gap)).has_value(); }

// "Рейс PS 9101 компанії МАУ" -> "рейс пі ес дев'ять тисяч сто один компанії": whatever noun
// follows, the number of a flight is not its count.
bool names_a_route(std::string_view gap) {
    static constexpr std::string_view kRouteNouns[] = {
        "рейс",      "рейсу",      "рейсом",      "рейсі",      "поїзд",      "поїзда",     "поїзду",
        "поїздом",   "поїзді",     "потяг",       "потяга",     "потягу",     "потягом",    "потязі",
        "маршрут",   "маршруту",   "маршрутом",   "маршруті",   "маршрутка",  "маршрутки",  "маршрутку",
        "маршруткою", "маршрутці", "автобус",     "автобуса",   "автобусу",   "автобусом",  "автобусі",
        "тролейбус", "тролейбуса", "тролейбусу",  "тролейбусом", "тролейбусі", "трамвай",   "трамвая",
        "трамваю",   "трамваєм",   "трамваї",     "електричка", "електрички", "електричку", "електричкою",
        "електричці"};
    std::string_view before = trim_white_space_end(gap);
    const std::size_t code = trailing_run_start(before, [](char32_t c) { return is_ascii_capital(c); });
    if (before.size() - code >= 2 && before.size() - code <= 3) before = trim_white_space_end(before.substr(0, code));
    if (before.ends_with("№")) before = trim_white_space_end(before.substr(0, before.size() - std::string_view("№").size()));
    const std::string word = last_word_lowercase(before);
    return std::ranges::find(kRouteNouns, word) != std::end(kRouteNouns);
}

std::optional<OrdinalForm> reference_ordinal_form(std::string_view gap) {
    const std::string word = reference_word_before(gap);
    const auto found = reference_noun(word);
    if (!found) return std::nullopt;
    for (const ReferenceEnding& row : kReferenceOrdinalForms) {
        if (row.gender == found->first.gender && row.ending == found->second) return row.form;
    }
    return std::nullopt;
}


}  // namespace kelpir
