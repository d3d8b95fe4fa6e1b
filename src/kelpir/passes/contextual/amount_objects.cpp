// The amount after a transitive verb of amount is its object: a feminine "одна" there is the
// accusative, and so is the word it counts. Read over the words the number readings wrote:
//
//   "виділили одна ціла і дві десятих мільйона" -> "виділили одну цілу і дві десятих мільйона"
//   "становить двадцять одна тисяча гривень"     -> "становить двадцять одну тисячу гривень"
#include <algorithm>
#include <vector>

#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 the verb, 2 the tens and hundreds before "одна", 3 the white space after it, 4 the
// feminine word it counts: a measure, never a person, who would rather be the verb's subject
// ("статус отримала одна особа"). A reflexive verb has no object ("виділяється одна тисяча").
const LazyPattern kAmountObjectOne{[] {
    return cat(R"((?<![А-Яа-яЄєІіЇїҐґ'])((?:)", verb_stems_pattern(ContextReading::amount),
               R"()[а-яєіїґ']*(?<!ся)(?<!сь)(?:\s+(?:)", between_words_pattern(), R"())?))",
               R"(((?:\s+(?:двадцять|тридцять|сорок|п'ятдесят|шістдесят|сімдесят|вісімдесят|дев'яносто|)",
               R"(сто|двісті|триста|чотириста|п'ятсот|шістсот|сімсот|вісімсот|дев'ятсот))*))",
               R"(\s+одна(\s+)(ціла|тисяча|гривня|копійка|частина|тонна|десята|сота|тисячна|мільйонна))",
               R"((?![А-Яа-яЄєІіЇїҐґ']))");
}};

// The stems of the pattern, lower case and with a capital, for the cheap test before it.
const Lazy<std::vector<std::string>> kVerbStems{[] {
    std::vector<std::string> stems;
    const std::string alternation = verb_stems_pattern(ContextReading::amount);
    for (std::size_t start = 0; start <= alternation.size();) {
        const std::size_t bar = std::min(alternation.find('|', start), alternation.size());
        stems.push_back(alternation.substr(start, bar - start));
        start = bar + 1;
    }
    return stems;
}};

bool mentions_verb_of_amount(std::string_view text) {
    for (const std::string& stem : *kVerbStems) {
        if (contains_text(text, stem)) return true;
    }
    return false;
}

}  // namespace

std::string read_amount_object_one(std::string_view text) {
    if (!contains_text(text, "одна") || !mentions_verb_of_amount(text)) return std::string(text);
    return replace_all(kAmountObjectOne, text, [](const MatchGroups& m) {
        // An object before the verb leaves the amount its subject: "Іспит склала одна тисяча учнів".
        if (object_before_verb(m.subject().substr(0, m.end(1)))) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " одну", m.text(3), feminine_accusative(m.text(4)));
    });
}

}  // namespace kelpir
