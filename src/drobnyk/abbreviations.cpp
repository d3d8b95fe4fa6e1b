// The abbreviation sets: built once, on first lookup, from the lists below and only read
// afterwards (function-local statics, so concurrent first users wait for one build).

#include "drobnyk/abbreviations.h"

#include <initializer_list>
#include <unordered_set>

namespace drobnyk {

namespace {

using KeySet = std::unordered_set<std::string_view>;

const KeySet& unit_abbreviations() {
    static const KeySet keys{
        "тис", "млн", "млрд", "грн", "коп", "проц", "га", "кг", "г", "т", "куб", "кв", "км", "м",
        "см", "мм", "л", "год", "хв", "сек", "ст", "р", "рр", "с", "к", "руб", "крб", "co", "corp",
        "inc", "ed", "al", "мон", "моз", "мвс", "сбу", "нбу", "дпс", "дбр", "набу", "назк", "ова",
        "ода", "рда", "кмда", "мкм", "нм", "квт", "мвт", "шт", "од", "екз", "вс", "оаск", "єрдр",
        "ecli",
    };
    return keys;
}

// Six keys hold a hyphen, a full stop or a slash; the splitter reaches them through its dotted
// word ("чл.-кор", "ж/м").
const KeySet& general_abbreviations() {
    static const KeySet keys{
        "ст", "укр", "англ", "нім", "фр", "італ", "грец", "лат", "mr", "mrs", "ms", "dr", "vs",
        "св", "проф", "акад", "доц", "канд", "д-р", "ред", "гр", "ім", "тов", "п", "пп", "ч",
        "чч", "гл", "абз", "пт", "no", "просп", "пр", "вул", "ш", "м", "смт", "с", "обл", "р-н",
        "корп", "пер", "пл", "буд", "кв", "оф", "каб", "літ", "р", "а", "оз", "г", "напр", "дод",
        "юр", "фіз", "тел", "тобто", "див", "розд", "табл", "мал", "рис", "пор", "упоряд", "мкр",
        "наб", "пров", "шос", "бул", "деп", "пост", "наказ", "підп", "арк", "вип", "стор", "ухв",
        "ріш", "провадж", "спр", "поз", "позов", "відп", "заявн", "оск", "адмін", "крим", "цив",
        "госп", "док", "прим", "перекл", "вид", "т", "тт", "зб", "зош", "журн", "газ", "асист",
        "викл", "зав", "лаб", "інж", "н", "чл.-кор", "м-н", "ж/м", "в/ч", "остр", "річ", "станц",
        "залізн", "бл", "прибл", "зокр", "порівн", "підрозд", "тр", "скаржн", "кк", "кпк", "цк",
        "цпк", "гк", "гпк", "кас", "купап", "кзпп", "пку", "мку", "зку", "ску", "вс", "вп", "кцс",
        "кгс", "ккс", "оаск", "v", "єрдр", "ecli",
    };
    return keys;
}

const KeySet& label_abbreviations() {
    static const KeySet keys{"скор", "рис", "винят", "прим", "заст", "жарт"};
    return keys;
}

const KeySet& fixed_abbreviation_pairs() {
    static const KeySet keys{
        "т е", "т к", "т н", "и о", "к н", "к п", "п н", "к т", "л д", "і т", "ст ст", "а с",
    };
    return keys;
}

const KeySet& abbreviation_pairs() {
    static const KeySet keys{
        "т п", "т д", "у е", "н э", "p m", "a m", "с г", "р х", "с ш", "з д",
        "л с", "ч т", "т е", "т к", "т н", "и о", "к н", "к п", "п н", "к т",
        "л д", "ед ч", "мн ч", "повел накл", "жен р", "муж р", "і т", "ст ст", "а с",
    };
    return keys;
}

bool in(const KeySet& keys, std::string_view key) { return keys.find(key) != keys.end(); }

}  // namespace

bool is_known_abbreviation(std::string_view word) {
    return in(unit_abbreviations(), word) || in(general_abbreviations(), word) ||
           in(label_abbreviations(), word);
}

bool is_general_abbreviation(std::string_view word) { return in(general_abbreviations(), word); }

bool closes_sentence_after_number(std::string_view word) { return word == "р" || word == "т" || word == "г"; }

bool is_initial_abbreviation(std::string_view word) { return word == "дж" || word == "ed"; }

bool is_fixed_abbreviation_pair(std::string_view pair) { return in(fixed_abbreviation_pairs(), pair); }

bool is_abbreviation_pair(std::string_view pair) { return in(abbreviation_pairs(), pair); }

}  // namespace drobnyk
