// The stems that cardinal words take as the first part of a compound ("п'ять" -> "п'яти", "двісті"
// -> "двохсот"); a word without one of its own takes its genitive.

#include "kelpir/readings/compound_numerals.h"

#include <string_view>
#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"

namespace kelpir {
namespace {

// A cardinal word -> the form it takes as the first part of a compound.
std::unordered_map<std::string_view, std::string_view> build_compound_numeral_stems() {
    return {
        {"один", "одно"},
        {"одна", "одно"},
        {"два", "дво"},
        {"дві", "дво"},
        {"три", "три"},
        {"чотири", "чотири"},
        {"п'ять", "п'яти"},
        {"шість", "шести"},
        {"сім", "семи"},
        {"вісім", "восьми"},
        {"дев'ять", "дев'яти"},
        {"десять", "десяти"},
        {"одинадцять", "одинадцяти"},
        {"дванадцять", "дванадцяти"},
        {"тринадцять", "тринадцяти"},
        {"чотирнадцять", "чотирнадцяти"},
        {"п'ятнадцять", "п'ятнадцяти"},
        {"шістнадцять", "шістнадцяти"},
        {"сімнадцять", "сімнадцяти"},
        {"вісімнадцять", "вісімнадцяти"},
        {"дев'ятнадцять", "дев'ятнадцяти"},
        {"двадцять", "двадцяти"},
        {"тридцять", "тридцяти"},
        {"п'ятдесят", "п'ятдесяти"},
        {"шістдесят", "шістдесяти"},
        {"сімдесят", "сімдесяти"},
        {"вісімдесят", "вісімдесяти"},
        {"сорок", "сорока"},
        {"дев'яносто", "дев'яносто"},
        {"сто", "сто"},
        {"двісті", "двохсот"},
        {"триста", "трьохсот"},
        {"чотириста", "чотирьохсот"},
        {"п'ятсот", "п'ятисот"},
        {"шістсот", "шестисот"},
        {"сімсот", "семисот"},
        {"вісімсот", "восьмисот"},
        {"дев'ятсот", "дев'ятисот"},
        {"тисяча", "тисячо"},
        {"тисячі", "тисячо"},
        {"тисяч", "тисячо"},
    };
}

// Built once, on first use, through Lazy. The keys are views of string literals, so lookups with
// views into a temporary string remain valid.
const Lazy<std::unordered_map<std::string_view, std::string_view>> COMPOUND_NUMERAL_STEMS{
    build_compound_numeral_stems};

}  // namespace

// Reads each space-separated word of the cardinal and joins their stems with no separator. If the
// words are "двадцять п'ять", the result is "двадцяти" + "п'яти" = "двадцятип'яти".
std::string compound_numeral_stem(std::uint64_t n) {
    const std::string words = cardinal_words(n);
    std::string stem;
    std::size_t start = 0;
    // The `<=` lets the last word, which has no space after it, be read. For that word `find`
    // gives npos, so `end` becomes the size and `start` becomes size + 1, which ends the loop.
    while (start <= words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string_view word = std::string_view(words).substr(start, end - start);
        // The stem table is checked first because its forms ("дво", "тисячо") differ from the
        // genitives that the fallback below gives.
        if (const auto it = COMPOUND_NUMERAL_STEMS->find(word); it != COMPOUND_NUMERAL_STEMS->end()) {
            stem.append(it->second);
        } else if (const auto* forms = CARDINAL_CASE_FORMS.find(word)) {
            // The genitive serves as the stem for a word that has no entry of its own in the
            // table.
            stem.append((*forms)[static_cast<std::size_t>(GrammaticalCase::genitive)]);
        } else {
            stem.append(word);  // трильйон, квадрильйон: no compound form
        }
        // Skips the single space between words. The words are split only at ' ', so a doubled
        // space would yield an empty word.
        start = end + 1;
    }
    return stem;
}

}  // namespace kelpir
