// Area and volume written with "кв." and "куб." before a unit of length, where no number reads
// them with their unit: "за куб. м" -> "за кубічний метр", "тисяч куб. метрів" -> "тисяч
// кубічних метрів". After a number the unit table knows "куб. м" and "кв. км" as units.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "kelpir/passes/units/measurement_rules.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// "куб." before a unit of length written in full: the adjective takes the noun's ending.
const LazyPattern kCubicBeforeNoun{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])(куб)\.\s*((?:кіло|санти|деци|мілі)?метр)(|а|у|ові|ом|і|и|ів|ам|ами|ах)(?![А-Яа-яЄєІіЇїҐґ]))"};

// The adjective's ending for each ending of the noun: "метрів" -> "кубічних".
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kAdjectiveEndings{{
    {"", "ий"},
    {"а", "ого"},
    {"у", "ому"},
    {"ові", "ому"},
    {"ом", "им"},
    {"і", "ому"},
    {"и", "і"},
    {"ів", "их"},
    {"ам", "им"},
    {"ами", "ими"},
}};

std::string_view adjective_ending(std::string_view noun_ending) {
    for (const auto& [noun, adjective] : kAdjectiveEndings) {
        if (noun == noun_ending) return adjective;
    }
    return "их";  // "метрах"
}

// "куб. м" or "кв. км" that no number before it took: the unit's name alone. After a scale noun
// the measurement step has already said the genitive plural.
// A stop after the unit is the abbreviation's own and stays only where the sentence ends.
const LazyPattern kBareAreaVolume{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])((?:куб|кв)\.\s?(?:к|с|д)?м)(?![²³\d]))", NO_UKRAINIAN_LETTER_AHEAD, R"((\.?))");
}};

}  // namespace

std::string read_cubic_noun_phrases(std::string text) {
    return replace_all(kCubicBeforeNoun, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), "кубічн", adjective_ending(m.text(4)), " ", m.text(3), m.text(4));
    });
}

std::string read_bare_area_volume_units(std::string text) {
    return replace_all(kBareAreaVolume, std::move(text), [](const MatchGroups& m) {
        const UnitForms* unit = find_unit(m.text(2));
        if (unit == nullptr) return std::string(m.text(0));
        return cat(m.text(1), unit->one, sentence_stop(m));
    });
}

}  // namespace kelpir
