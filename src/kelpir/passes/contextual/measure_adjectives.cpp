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

#include "kelpir/grammar/governing_case.h"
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

// Whether the words before the measure let the noun after it stand in the case of `noun`, as the
// adjective's head: a preposition's cases ("у 10 % розчині", never "у 30 % причина"), where an
// accusative is the noun's only when the noun follows the measure at once ("на 100 % оплачене
// ведення" is an amount); an adjective's that agrees ("з подальшим 100 % працевлаштуванням");
// after any other word a subject's or an object's, and the instrumental of a transitive verb's
// means ("промити 10 % розчином"), not a predicate's.
bool head_case_fits(std::string_view before, std::string_view after, const WordAnalysis& noun, bool noun_first) {
    const Case c = noun.grammatical_case;
    const std::string word = last_word_lowercase(before);
    if (may_govern(word)) return may_govern(word, c) && (c != Case::accusative || noun_first);
    if (word.empty()) return c == Case::nominative || c == Case::accusative;
    const auto agrees = [c](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::adjective && form.grammatical_case == c;
    };
    if (std::ranges::any_of(analyses(word), agrees)) return true;
    if (c == Case::nominative || c == Case::accusative) return true;
    return c == Case::instrumental && object_of_verb(WordsAround(before, after));
}

}  // namespace

std::string read_measure_adjectives(std::string_view text) {
    if (!contains_text(text, "%") && !contains_text(text, "мм")) return std::string(text);
    return replace_all(kMeasureBeforeWord, text, [](const MatchGroups& m) {
        // A number of one word makes a compound ("тридцятивідсотковий"); a longer one is said as a
        // count ("вісімдесят сім відсотків").
        const auto n = count_value(m.text(2));
        if (!n || cardinal_words(*n).find(' ') != std::string::npos) return std::string(m.text(0));
        const std::string_view after = m.subject().substr(m.end(0));
        // A preposition is no head: "на 30 % протягом місяця".
        if (may_govern(first_word_lowercase(after))) return std::string(m.text(0));
        const std::vector<WordAnalysis> nouns = described_noun(after);
        if (nouns.empty()) return std::string(m.text(0));
        // A neuter in -я has its genitive singular in the form of its nominative ("населення"),
        // though not of its other cases ("100 % працевлаштуванням").
        const bool whole = std::ranges::any_of(nouns, [](const WordAnalysis& noun) {
            return noun.grammatical_case == Case::genitive ||
                   (noun.gender == WordGender::neuter && noun.number == WordNumber::singular && noun.lemma.ends_with("я") &&
                    (noun.grammatical_case == Case::nominative || noun.grammatical_case == Case::accusative));
        });
        const std::string_view before = m.subject().substr(0, m.start(2));
        const bool after_quantity = quantity_before(before);
        if (whole && !after_quantity) return std::string(m.text(0));
        // A singular thing the measure describes: a plural is as often what it counts ("87 %
        // одержувачам"). The nominative where the noun may be it; a case the words before allow.
        const bool noun_first = std::ranges::any_of(analyses(first_word(after)), [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::noun;
        });
        // The lexicon gives a feminine in "-а", "-я" its nominative for the accusative too ("у 30 %
        // причина" is no accusative).
        const auto false_accusative = [&](const WordAnalysis& noun) {
            return noun.grammatical_case == Case::accusative && noun.gender == WordGender::feminine &&
                   std::ranges::any_of(nouns, [&](const WordAnalysis& other) {
                       return other.lemma == noun.lemma && other.number == noun.number &&
                              other.grammatical_case == Case::nominative;
                   });
        };
        const auto head = [&](const WordAnalysis& noun) {
            return noun.number == WordNumber::singular && !false_accusative(noun) &&
                   (after_quantity || head_case_fits(before, after, noun, noun_first));
        };
        auto chosen = std::ranges::find_if(nouns, [&](const WordAnalysis& noun) {
            return noun.grammatical_case == Case::nominative && head(noun);
        });
        if (chosen == nouns.end()) chosen = std::ranges::find_if(nouns, head);
        if (chosen == nouns.end()) return std::string(m.text(0));
        const WordAnalysis& noun = *chosen;
        return cat(m.text(1), compound_numeral_stem(*n), measure_stem(m.text(3)), ending_for(noun), m.text(4));
    });
}

}  // namespace kelpir
