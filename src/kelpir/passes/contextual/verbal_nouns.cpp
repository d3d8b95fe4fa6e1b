// A verbal noun or another noun of an action governs the genitive of what it counts: "для
// подолання 3 км" -> "для подолання трьох кілометрів", "після виконання 5 завдань" -> "після
// виконання п'яти завдань", "про закупівлю 1500 генераторів" -> "тисячі п'ятисот генераторів". The number
// is read only before a unit or a counted noun: a bare number after such a noun is as often its
// own number or a year ("оцінювання 2017").
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 boundary, 2 the verbal noun, 3 a word that stands between, 4 number, 5 unit, 6 the
// unit's period, 7 the word after the number.
const LazyPattern kVerbalNounNumber{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'-])([А-Яа-яЄєІіЇїҐґ']{3,}(?:ння|ття|нню|ттю|нням|ттям|ата|ати|аті|ату|атою|івля|івлі|івлю|івлею|ація|ації|ацію|ацією))\s+)",
               R"((?:()", between_words_pattern(), R"()\s+)?)", not_money_amount(),
               R"(([1-9]\d{0,5})(?!\d|[.,:/]\d|\s*%|[–—-])(?!\s*[^\s\d/]{1,12}\s*/\s*[A-Za-zА-Яа-яЄєІіЇїҐґ(]))",
               R"((?:\s*()", UNIT_ALTERNATION(), R"()(\.?))", NO_LETTER_AHEAD,
               R"(|\s+([а-яєіїґ']{2,})(?![А-Яа-яЄєІіЇїҐґ'])))");
}};

std::string genitive_number(std::uint64_t n, Gender gender) {
    return join_words(cardinal_words_case(n, CaseTag::gen, gender));
}

// The noun after the number in the genitive, or nothing when it is not known to be a counted
// noun that can take it.
std::optional<std::string_view> genitive_noun(std::string_view written, std::uint64_t n, Gender& gender) {
    const std::string key = lowercase_text(written);
    if (const CountedNoun* row = find_counted_noun(key)) {
        gender = row->gender;
        if (plural_form(n) != PluralForm::one) return row->many;
        // The genitive singular is the few form of a feminine or neuter noun.
        if (row->gender != Gender::m && row->few != row->one) return row->few;
        return std::nullopt;
    }
    gender = Gender::m;
    if (plural_form(n) != PluralForm::one && (key.ends_with("ів") || key.ends_with("їв"))) return written;
    return std::nullopt;
}

}  // namespace

std::string read_verbal_noun_number(std::string_view text) {
    // A verbal noun (or a word between) right before a number, by the table's endings.
    if (!governing_word_before_number(text, ContextReading::number, true)) return std::string(text);
    return replace_all(kVerbalNounNumber, text, [](const MatchGroups& m) {
        const std::string noun = lowercase_text(m.text(2));
        // The word before decides where the noun names what a measure before it measures ("точка
        // плавлення 1538 градусів").
        const std::string word_before = last_word_lowercase(m.subject().substr(0, m.start(2)));
        if (governed_case(noun, ContextReading::number, word_before) != Case::genitive && !noun_of_action(noun)) {
            return std::string(m.text(0));
        }
        const auto n = count_value(m.text(4));
        if (!n) return std::string(m.text(0));
        const std::string head =
            m.has(3) ? cat(m.text(1), m.text(2), " ", m.text(3), " ") : cat(m.text(1), m.text(2), " ");
        if (m.has(5)) {
            const UnitForms* unit = find_unit(m.text(5));
            if (!unit) return std::string(m.text(0));
            // The unit's own stop ("хв.") or one written after it stays only where it ends the sentence.
            const std::string_view stop = sentence_stop(m.has(6) && !m.text(6).empty() ? m.text(6) : m.text(5),
                                                        m.subject().substr(m.end(0)));
            return cat(head, genitive_number(*n, unit->gender), " ",
                       plural_form(*n) == PluralForm::one ? unit->decimal : unit->many, stop);
        }
        Gender gender = Gender::m;
        const auto counted = genitive_noun(m.text(7), *n, gender);
        if (!counted) return std::string(m.text(0));
        return cat(head, genitive_number(*n, gender), " ", *counted);
    });
}

}  // namespace kelpir
