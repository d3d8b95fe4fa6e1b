// The case of an abbreviated noun, from the preposition or the adjective before it, and the
// case forms of the nouns the address and section abbreviations expand to:
//   "з вул." -> "з вулиці", "у буд." -> "у будинку", "Харківської обл." -> "Харківської області",
//   "поїхали на о. Крит" -> "на острів" (after a word of going, "на", "в", "у" say where to).

#include "kelpir/readings/noun_cases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The forms of the nouns, in the order of `Case`, in the rows of the table.
const Lazy<std::vector<NounForms>> NOUN_CASE_FORMS{[] {
    std::vector<NounForms> rows;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("abbreviated_nouns"),
                             "nominative\tgenitive\tdative\taccusative\tinstrumental\tlocative\tgender")) {
        rows.push_back(NounForms{{row[0], row[1], row[2], row[3], row[4], row[5]}, lexicon_gender(row[6])});
    }
    return rows;
}};

// The ending after a stem of more than four bytes (two Cyrillic letters): "ого" in "першого", not in "того".
bool has_ending(std::string_view word, std::string_view ending) {
    return word.size() > ending.size() + 4 && word.ends_with(ending);
}

bool is_word_of_letters(std::string_view word) {
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar d = decode_utf8_at(word, i);
        if (!is_cyrillic_letter(d.code) && !is_apostrophe(d.code) && d.code != U'-') return false;
        i += d.length;
    }
    return !word.empty();
}

// An adjective before the noun agrees with it: "Харківської обл." is in the genitive. Only the
// endings that name one case for the gender and that nouns do not share are read ("-ою" is
// also the instrumental of a noun: "за адресою вул." keeps the nominative).
std::optional<Case> adjective_case(std::string_view word, Gender gender) {
    if (!is_word_of_letters(word)) return std::nullopt;
    if (gender == Gender::f) {
        if (has_ending(word, "ої")) return Case::genitive;
        if (has_ending(word, "ій")) return Case::locative;
        return std::nullopt;
    }
    if (has_ending(word, "ого")) return Case::genitive;
    if (has_ending(word, "ому")) return Case::locative;
    return std::nullopt;
}

// The stems of the verbs and nouns of going somewhere, after which "на", "в", "у" name where to
// and take the accusative ("поїхали на о. Крит" -> "на острів", "піднялися на 3 пов.").
constexpr std::string_view kMotionStems[] = {
    "поїха", "приїха", "виїха", "переїха", "заїха", "доїха", "від'їха", "з'їзди", "поїде", "поїду", "їхали", "їхав",
    "їхати", "їздил", "їздив", "їздит", "приїжджа", "переїжджа", "виїжджа", "пішл", "пішов", "піти", "прийш", "прийти",
    "прийде", "зайш", "зайти", "вийш", "вийти", "дійш", "перейш", "перейти", "йшли", "йшов", "ходил", "ходив",
    "полеті", "прилеті", "вилеті", "перелеті", "летіл", "летів", "літал", "літав", "попли", "припли", "перепли",
    "вируши", "вирушал", "вирушає", "вирушаю", "прибул", "прибув", "прибуде", "прибути", "прибува", "відправи",
    "відправл", "відправля", "переселил", "переселя", "перебрал", "перебра", "потрапи", "потрапл", "потрапля",
    "піднял", "підніма", "підніму", "підійма", "спустил", "спуска", "повезл", "повіз", "привезл", "привіз",
    "відвезл", "відвіз", "вивезл", "вивіз", "перевезл", "перевіз", "доставил", "доставля", "направил", "направи",
    "направля", "евакуюва", "повернул", "повернув", "повертал", "повернут", "поверну", "втекл", "втік",
    "поїздк", "поїздц", "екскурсі", "подорож", "переїзд"};

// Whether the word before a place preposition is one of going: the place is where to.
bool names_motion(std::string_view before_preposition) {
    const std::string word = last_word_lowercase(before_preposition);
    if (word.size() < 6) return false;  // three letters at least
    return std::any_of(std::begin(kMotionStems), std::end(kMotionStems),
                       [&](std::string_view stem) { return word.starts_with(stem); });
}

}  // namespace

const NounForms* find_noun_forms(std::string_view nominative) {
    for (const NounForms& row : *NOUN_CASE_FORMS) {
        if (row.forms[0] == nominative) return &row;
    }
    return nullptr;
}

bool is_labelled_noun_form(std::string_view word) {
    for (const NounForms& row : *NOUN_CASE_FORMS) {
        if (std::find(row.forms.begin(), row.forms.end(), word) != row.forms.end()) return true;
    }
    return false;
}

std::optional<Case> case_from_word_before(std::string_view before, Gender gender, WithPreposition with) {
    const bool cut = before.size() > kCaseWindow;
    const std::string_view window = cut ? before.substr(next_char_boundary(before, before.size() - kCaseWindow)) : before;
    const auto [start, end] = last_word_span(window);
    // The word must stand apart from the abbreviation, and whole inside the window.
    if (start == end || end == window.size() || (cut && start == 0)) return std::nullopt;
    const std::string word = lowercase_text(window.substr(start, end - start));
    // "з" is "from" before a place ("з вул.") and "with" before a section ("з п. 5").
    const ContextReading reading = with == WithPreposition::from ? ContextReading::address : ContextReading::section;
    if (const auto governed = resolve_case(window, {}, reading)) {
        if (*governed == Case::locative && with == WithPreposition::from &&
            (word == "на" || word == "в" || word == "у" || word == "во") && names_motion(window.substr(0, start))) {
            return Case::accusative;
        }
        return *governed;
    }
    return adjective_case(word, gender);
}

}  // namespace kelpir
