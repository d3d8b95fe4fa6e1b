// A percentage or a length in millimetres before the noun it describes is one compound adjective
// that agrees with the noun: "30 % розчин" -> "тридцятивідсотковий розчин", "через 5 мм
// світлофільтр" -> "через п'ятиміліметровий світлофільтр", "у 10 % розчині" -> "у
// десятивідсотковому розчині".
//
// The noun after a measure is its whole in the genitive as often ("5 % населення", "5 мм
// опадів"): only a noun the lexicon knows in no genitive form takes the adjective, or any noun
// after a quantity with its unit, which the measure then describes ("69 мл 100 % мурашиної
// кислоти" -> "стовідсоткової мурашиної кислоти").
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {
namespace {

// Groups: 1 the character before, 2 the number, 3 the sign or the unit, 4 the white space after
// it. No digit, mark or dash before the number: "5-10 %" and "2,5 %" are not compounds.
const LazyPattern kMeasureBeforeWord{
    R"((^|[^\d.,/\-–—−])([1-9]\d{0,3})[ \t\x{a0}]*(%|мм)([ \t\x{a0}]+)(?=[а-яєіїґ']))"};

// The middle of the compound for each measure.
std::string_view measure_stem(std::string_view measure) { return measure == "%" ? "відсотков" : "міліметров"; }

// The ending of an adjective in -овий that agrees with a singular noun. The accusative of a
// masculine is taken as an inanimate's.
std::string_view ending_for(const WordAnalysis& noun) {
    AdjectiveSlot slot = AdjectiveSlot::masculine;
    if (noun.gender == WordGender::feminine) {
        slot = AdjectiveSlot::feminine;
    } else if (noun.gender == WordGender::neuter) {
        slot = AdjectiveSlot::neuter;
    }
    return hard_adjective_ending(slot, noun.grammatical_case);
}

// The readings of the noun after the measure that an adjective before it agrees with: the first
// word's, or where it is an adjective, the next word's that agree with it. Empty where no noun
// follows.
std::vector<WordAnalysis> described_noun(std::string_view after) {
    const std::string_view first = first_word(after);
    return described_noun_readings(first, after.substr(static_cast<std::size_t>(first.data() - after.data()) + first.size()));
}

// A quantity with its unit right before: "69 мл ".
const LazyPattern kQuantityBefore{R"(\d[ \t\x{a0}]*([^\d\s]{1,6})[ \t\x{a0}]*$)"};

bool quantity_before(std::string_view before) {
    constexpr std::size_t kWindow = 32;  // a number and a unit
    if (before.size() > kWindow) before.remove_prefix(next_char_boundary(before, before.size() - kWindow));
    const auto found = first_match(kQuantityBefore, before);
    return found && find_unit(found->text(1)) != nullptr;
}

}  // namespace

std::string read_measure_adjectives(std::string_view text) {
    if (!contains_text(text, "%") && !contains_text(text, "мм")) return std::string(text);
    return replace_all(kMeasureBeforeWord, text, [](const MatchGroups& m) {
        // A number of one word makes a compound ("тридцятивідсотковий"); a longer one is said as a
        // count ("вісімдесят сім відсотків").
        const auto n = count_value(m.text(2));
        if (!n || cardinal_words(*n).find(' ') != std::string::npos) return std::string(m.text(0));
        const std::vector<WordAnalysis> nouns = described_noun(m.subject().substr(m.end(0)));
        if (nouns.empty()) return std::string(m.text(0));
        // A neuter in -я has its genitive singular in the form of its nominative ("населення"),
        // though not of its other cases ("100 % працевлаштуванням").
        const bool whole = std::ranges::any_of(nouns, [](const WordAnalysis& noun) {
            return noun.grammatical_case == Case::genitive ||
                   (noun.gender == WordGender::neuter && noun.number == WordNumber::singular && noun.lemma.ends_with("я") &&
                    (noun.grammatical_case == Case::nominative || noun.grammatical_case == Case::accusative));
        });
        if (whole && !quantity_before(m.subject().substr(0, m.start(2)))) return std::string(m.text(0));
        // A singular thing the measure describes: a plural is as often what it counts ("87 %
        // одержувачам"). The nominative where the noun may be it.
        const auto singular = [](const WordAnalysis& noun) { return noun.number == WordNumber::singular; };
        auto chosen = std::ranges::find_if(nouns, [&](const WordAnalysis& noun) {
            return singular(noun) && noun.grammatical_case == Case::nominative;
        });
        if (chosen == nouns.end()) chosen = std::ranges::find_if(nouns, singular);
        if (chosen == nouns.end()) return std::string(m.text(0));
        const WordAnalysis& noun = *chosen;
        return cat(m.text(1), compound_numeral_stem(*n), measure_stem(m.text(3)), ending_for(noun), m.text(4));
    });
}

}  // namespace kelpir
