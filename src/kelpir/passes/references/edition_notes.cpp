// The note of an edition: what was done to it, as neuter adjectives agreeing with "видання".
//
//   "Вид. 3-тє, стер."              -> "Вид. 3-тє, стереотипне."
//   "2-ге вид., перероб. і доп."    -> "2-ге вид., перероблене і доповнене"
//   "видання 2-ге, випр. та розшир." -> "видання 2-ге, виправлене та розширене"
//
// Only right after "вид." or "видання" (and its number): "стер." elsewhere is the verb ("він
// стер."), "доп." may shorten other words. The edition's own "вид." is read by the context
// abbreviations.

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::references {
namespace {

struct EditionAdjective {
    std::string_view abbreviation;
    std::string_view adjective;
};

constexpr EditionAdjective kEditionAdjectives[] = {
    {"стер", "стереотипне"}, {"перероб", "перероблене"}, {"доп", "доповнене"},
    {"випр", "виправлене"},  {"розшир", "розширене"},
};

// The abbreviations of the table, joined with "|".
std::string edition_words() {
    std::vector<std::string_view> words;
    for (const EditionAdjective& a : kEditionAdjectives) words.push_back(a.abbreviation);
    return build_alternation(std::move(words));
}

// One abbreviation of the list. Group 1 the abbreviation without its stop.
const LazyPattern kEditionWord{[] { return cat("(", edition_words(), R"()\.)"); }};

// Groups: 1 the edition and its number with the comma after them, 2 the list of abbreviations,
// joined by commas or a conjunction.
const LazyPattern kEditionNote{[] {
    const std::string word = cat("(?:", edition_words(), R"()\.)");
    return cat(R"(((?:[Вв]ид\.|[Вв]идання)(?:\s*\d+\s*[-–]\s*[а-яєії]{1,3})?\s*,\s*)()", word,
               R"((?:(?:\s*,\s*|\s+(?:і|й|та)\s+))", word, R"()*))");
}};

}  // namespace

std::string read_edition_notes(std::string text) {
    return replace_all(kEditionNote, std::move(text), [](const MatchGroups& m) {
        const std::string adjectives = replace_all(kEditionWord, m.text(2), [](const MatchGroups& word) {
            const EditionAdjective* a = find_abbreviation(kEditionAdjectives, word.text(1));
            return std::string(a == nullptr ? word.text(0) : a->adjective);
        });
        // The last stop also ends the sentence where the line ends or a new one starts.
        return cat(m.text(1), adjectives, sentence_stop(m.text(2), m.subject().substr(m.end(0))));
    });
}

}  // namespace kelpir::references
