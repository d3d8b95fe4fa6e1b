// Before certain nouns a number names a position, not a quantity: "учні 5 класу" ->
// "учні п'ятого класу", "3 місце" -> "третє місце", "2 група" -> "друга група".
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

std::unordered_map<std::string_view, OrdinalForm> build_ordinal_noun_forms() {
    std::unordered_map<std::string_view, OrdinalForm> forms;
    for (std::string_view noun : {"місце", "село", "місто", "століття", "ст", "скликання"}) {
        forms.emplace(noun, OrdinalForm::nom_n);
    }
    for (std::string_view noun :
         {"клас", "курс", "раунд", "сезон", "етап", "тур", "том", "під'їзд", "поверх"}) {
        forms.emplace(noun, OrdinalForm::nom_m);
    }
    for (std::string_view noun : {"група", "квартира", "сторінка"}) {
        forms.emplace(noun, OrdinalForm::nom_f);
    }
    // Written in the genitive: "5 з'їзду" is "п'ятого з'їзду" wherever it stands; "5 сесії"
    // only after a noun ("рішення 5 сесії"), as "2 сесії" may be a count.
    forms.emplace("сесії", OrdinalForm::gen_f);
    forms.emplace("з'їзду", OrdinalForm::gen);
    return forms;
}

// Neither rule reads the fraction of a decimal or dotted number ("167.5 ст.") as an ordinal.
const LazyPattern kGradeOrdinal{
    R"((^|[^\dА-Яа-яЄєІіЇїҐґ])(?<!\d[.,])(\d{1,2})\s+(класу)(?![А-Яа-яЄєІіЇїҐґ]))",
    PatternCase::ascii_insensitive};

const LazyPattern kNounOrdinal{
    R"((^|[^\d])(?<!\d[.,])(\d{1,4})\s+(місце|село|місто|століття|ст|клас|курс|раунд|сезон|етап|тур|том|)"
    R"(під'їзд|поверх|група|квартира|сторінка|скликання|сесії|з'їзду)(?![А-Яа-яЄєІіЇїҐґ']))",
    PatternCase::ascii_insensitive};

}  // namespace

constinit const Lazy<std::unordered_map<std::string_view, OrdinalForm>> ORDINAL_NOUN_FORMS{
    build_ordinal_noun_forms};

std::string read_grade_ordinal(std::string_view text) {
    if (!contains_text(text, "класу")) return std::string(text);
    return replace_all(kGradeOrdinal, text, [](const MatchGroups& m) {
        const std::uint64_t n = leading_u64(m.text(2));
        if (n == 0) return std::string(m.text(0));
        return cat(m.text(1), ordinal_words(n, OrdinalForm::gen), " ", m.text(3));
    });
}

std::string read_noun_ordinal(std::string_view text) {
    return replace_all(kNounOrdinal, text, [](const MatchGroups& m) {
        const std::string noun = lowercase_text(m.text(3));
        const auto form = ORDINAL_NOUN_FORMS->find(noun);
        if (form == ORDINAL_NOUN_FORMS->end()) return std::string(m.text(0));
        OrdinalForm ordinal = form->second;
        if (noun == "сесії" && !noun_before(m.subject().substr(0, m.start(2)))) return std::string(m.text(0));
        // A period or a term after a noun is its genitive attribute: "культура 17 століття".
        if (ordinal == OrdinalForm::nom_n && noun != "місце" && noun != "село" && noun != "місто" &&
            noun_before(m.subject().substr(0, m.start(2)))) {
            ordinal = OrdinalForm::gen;
        }
        return cat(m.text(1), ordinal_words(leading_u64(m.text(2)), ordinal), " ", m.text(3));
    });
}

}  // namespace kelpir
