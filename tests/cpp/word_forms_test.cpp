// The Ukrainian lexicon of word forms: lemmas with their part of speech and gender, forms with
// the readings they must have and must not have.
#include "kelpir/grammar/word_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "case_files.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

// Enum to text for the test messages and the lemma table. The "?" after the switch is returned
// only for a value outside the listed enumerators.
std::string_view part_of_speech_name(PartOfSpeech part_of_speech) {
    switch (part_of_speech) {
        case PartOfSpeech::noun: return "noun";
        case PartOfSpeech::adjective: return "adjective";
        case PartOfSpeech::numeral: return "numeral";
        case PartOfSpeech::verb: return "verb";
    }
    return "?";
}

// Gender names as they are written in the case files; "?" is returned for a value no case covers.
std::string_view gender_name(WordGender gender) {
    switch (gender) {
        case WordGender::masculine: return "masculine";
        case WordGender::feminine: return "feminine";
        case WordGender::neuter: return "neuter";
        case WordGender::common: return "common";
        case WordGender::plural_only: return "plural_only";
        case WordGender::none: return "none";
    }
    return "?";
}

// reading_text indexes this array by the integer value of grammatical_case, so the order must
// follow Case's numbering from nominative at zero.
constexpr std::string_view kCaseNames[] = {"nominative", "genitive",     "dative",
                                           "accusative", "instrumental", "locative"};

// "лема noun feminine plural genitive"; a verb form: "лема verb".
std::string reading_text(const WordAnalysis& analysis) {
    // The reading begins with the lemma and its part of speech.
    std::string text = std::string(analysis.lemma) + " " +
                       std::string(part_of_speech_name(analysis.part_of_speech));
    // A verb reading stops here, since it is written with no gender, number or case.
    if (analysis.part_of_speech == PartOfSpeech::verb) return text;
    // Gender, number and case follow in that fixed order, such as "лема noun feminine plural
    // genitive".
    text += " " + std::string(gender_name(analysis.gender)) + " ";
    // Any number other than plural is written as singular.
    text += analysis.number == WordNumber::plural ? "plural" : "singular";
    // The case name comes from kCaseNames, indexed by the enum's integer value.
    text += " " + std::string(kCaseNames[static_cast<int>(analysis.grammatical_case)]);
    return text;
}

// Every analysis of the word, one per line and indented, for failure messages.
std::string all_readings(std::string_view word) {
    std::string text;
    // Each analysis begins with a newline and two spaces, so the list prints under the message
    // that precedes it.
    for (const WordAnalysis& analysis : analyses(word)) text += "\n  " + reading_text(analysis);
    return text;
}

// Parameterized over the rows of word_forms_lemmas.tsv.
class WordFormLemmas : public ::testing::TestWithParam<CaseLine> {};

// A row passes if any analysis has the input as its lemma, the part of speech in column 1 and the
// gender in column 2. That analysis must also be in the nominative, unless it is a verb, which has
// no case.
TEST_P(WordFormLemmas, LemmaIsReadWithItsPartOfSpeechAndGender) {
    const CaseLine& c = GetParam();
    // Stays true once any analysis matches.
    bool found = false;
    for (const WordAnalysis& analysis : analyses(c.input())) {
        found = found || (analysis.lemma == c.input() &&
                          part_of_speech_name(analysis.part_of_speech) == c.expected(1) &&
                          (analysis.part_of_speech == PartOfSpeech::verb ||
                           analysis.grammatical_case == Case::nominative) &&
                          gender_name(analysis.gender) == c.expected(2));
    }
    // On failure, every reading the word got is listed.
    EXPECT_TRUE(found) << c.input() << " read as:" << all_readings(c.input());
}

// Each row of word_forms_lemmas.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Cases, WordFormLemmas,
                         ::testing::ValuesIn(testing_cases::load_cases("word_forms_lemmas.tsv")),
                         testing_cases::case_name);

// Parameterized over the rows of word_forms.tsv.
class WordForms : public ::testing::TestWithParam<CaseLine> {};

// In the expected column, "-" means the word has no analyses at all. A leading "!" means the
// reading after it must be absent. Anything else is a reading that must be present among the
// analyses.
TEST_P(WordForms, FormHasItsReadings) {
    const CaseLine& c = GetParam();
    const std::string& expected = c.expected();
    // Computed once here and reused for every check below.
    const auto readings = analyses(c.input());
    // The "-" row stops here once the empty list is checked.
    if (expected == "-") {
        EXPECT_TRUE(readings.empty()) << c.input() << " read as:" << all_readings(c.input());
        return;
    }
    // Negation flips the verdict expected from the search below.
    const bool negated = expected.starts_with("!");
    // The "!" is removed before the comparison with reading_text.
    const std::string wanted = negated ? expected.substr(1) : expected;
    bool found = false;
    // The reading is compared as the whole text built by reading_text.
    for (const WordAnalysis& analysis : readings) found = found || reading_text(analysis) == wanted;
    // The same search serves both row kinds: found must be true for a plain row and false for a
    // negated one.
    EXPECT_EQ(found, !negated) << c.input() << " read as:" << all_readings(c.input());
}

// Each row of word_forms.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Cases, WordForms,
                         ::testing::ValuesIn(testing_cases::load_cases("word_forms.tsv")),
                         testing_cases::case_name);

// Parameterized over the rows of word_form_readings.tsv.
class WordFormReadings : public ::testing::TestWithParam<CaseLine> {};

// The whole default normalizer runs on each row, so the reading chosen depends on the words around
// the form.
TEST_P(WordFormReadings, ReadByTheWordsAround) {
    // Runs the whole normalizer with its default options.
    const std::string actual = normalize_default(GetParam().input());
    // The output is printed on failure as well.
    EXPECT_EQ(actual, GetParam().expected()) << "got: " << actual;
}

// Each row of word_form_readings.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Cases, WordFormReadings,
                         ::testing::ValuesIn(testing_cases::load_cases("word_form_readings.tsv")),
                         testing_cases::case_name);

// Parameterized over the rows of verb_transitivity.tsv.
class VerbTransitivity : public ::testing::TestWithParam<CaseLine> {};

// transitive_verb's verdict is turned into the word written in the expected column.
TEST_P(VerbTransitivity, ToldByTheParticiple) {
    // The boolean is mapped to "transitive" or "intransitive" so it can be compared with the row's
    // text.
    const std::string_view actual = transitive_verb(GetParam().input()) ? "transitive" : "intransitive";
    EXPECT_EQ(actual, GetParam().expected());
}

// Each row of verb_transitivity.tsv becomes one named test.
INSTANTIATE_TEST_SUITE_P(Cases, VerbTransitivity,
                         ::testing::ValuesIn(testing_cases::load_cases("verb_transitivity.tsv")),
                         testing_cases::case_name);

}  // namespace
}  // namespace kelpir
