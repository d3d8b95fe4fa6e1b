// A number and a hyphenated word are spoken as one compound word: "5-річний" -> "п'ятирічний",
// "100-річчя" -> "сторіччя", "1000-ліття" -> "тисячоліття". Written endings ("5-й", "10-ї",
// "1990-ті", "5-ти") are not compounds and stay for the ordinal readings.
#include <unordered_set>

#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// The part after the hyphen is refused when it is a written ending: the ordinal and case
// endings ("5-й", "5-го", "3-тя", "10-ї", "1990-ті", "5-ти", "2-ох"), that is any run of one to
// four letters ending the word, and the longer ordinal endings ("3-тьому", "2-гими"). Every
// compound second part ("річний", "ліття", "кімнатна") is longer. The fraction of a decimal
// ("4,5-метровий") is not the number of a compound.
const LazyPattern kNumberHyphenCompound{[] {
    return cat(R"((^|[^\d])(?<!\d[.,])(\d+)-)", R"((?![А-Яа-яЄєІіЇїҐґ']{1,4}(?:[^А-Яа-яЄєІіЇїҐґ']|$)))",
               "(?!(?:", ordinal_ending_alternation(), R"()(?:[^А-Яа-яЄєІіЇїҐґ]|$)))",
               R"(([^0-9A-Za-z\s,.;:!?()]+))");
}};

// Every form of the ordinals below a hundred, by their last word ("дванадцяте", "першого"): after
// a hyphen one is a number read already ("14-12.05.2024" has become "14-дванадцяте травня ..."),
// never the second part of a compound. "тисячний" and "сотий" are ("5-тисячний").
const Lazy<std::unordered_set<std::string>> ORDINAL_WORDS_BELOW_HUNDRED{[] {
    std::unordered_set<std::string> words;
    for (std::uint64_t n = 1; n < 100; ++n) {
        for (const std::string_view name : ORDINAL_FORM_NAMES) {
            const std::string reading = ordinal_words(n, name);
            words.insert(reading.substr(reading.rfind(' ') + 1));
        }
    }
    return words;
}};

}  // namespace

std::string read_number_hyphen_compounds(std::string_view text) {
    return replace_all(kNumberHyphenCompound, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(2));
        // A number already read after the hyphen ends a range ("7-10%" -> "7-десять відсотків"),
        // it is not the second part of a compound.
        if (!n || CARDINAL_CASE_FORMS.find(m.text(3)) != nullptr) return std::string(m.text(0));
        // Two numbers the writer joined are said apart, with a pause.
        if (ORDINAL_WORDS_BELOW_HUNDRED->contains(std::string(m.text(3)))) {
            return cat(m.text(1), cardinal_words(*n), " – ", m.text(3));
        }
        return cat(m.text(1), compound_numeral_stem(*n), m.text(3));
    });
}

}  // namespace kelpir
