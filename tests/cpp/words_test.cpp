// The word passes over their case files, each through the pass itself, and the readings that
// need a vocabulary, the asr flag or the whole pipeline.

#include <gtest/gtest.h>

#include <string>

#include "case_files.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/passes/words/acronym_cases.h"
#include "kelpir/pipeline.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

// Pairs a case file with the pass that rewrites its first column; each line of the file becomes
// one parameterized run of that pass.
struct WordsCaseFile {
    const char* file;
    // This is a plain function pointer, so the lambdas in kCaseFiles must capture nothing to
    // convert to it.
    std::string (*rewrite)(std::string_view);
};

// Adapts read_latin_words to the one-argument shape with an empty vocabulary and the asr flag off,
// so only the built-in readings apply.
std::string read_latin_words_plain(std::string_view text) { return read_latin_words(std::string(text), {}, false); }

// The files from words_pipeline.tsv down are checked against normalize_default rather than a
// single pass, so their expected text is the result of the whole normalization.
constexpr WordsCaseFile kCaseFiles[] = {
    {"words_table_abbreviations.tsv", expand_table_abbreviations},
    {"words_transliteration.tsv", transliterate_latin_text},
    {"words_acronym_spelling.tsv", [](std::string_view t) { return spell_acronyms(t); }},
    {"words_acronym_readings.tsv", [](std::string_view t) { return spell_acronyms(t, AcronymSpelling::as_spoken); }},
    {"words_acronyms.tsv", expand_acronym_matches},
    {"words_mixed_tokens.tsv", [](std::string_view t) { return read_mixed_cyrillic_tokens(std::string(t)); }},
    {"words_alphanumeric.tsv", [](std::string_view t) { return read_alphanumeric_tokens(std::string(t)); }},
    {"words_latin.tsv", read_latin_words_plain},
    {"words_pipeline.tsv", normalize_default},
    {"words_latin_letters.tsv", normalize_default},
    {"words_latin_readings.tsv", normalize_default},
    {"words_context_abbreviations.tsv", normalize_default},
    {"words_shorthand.tsv", normalize_default},
};

struct WordsCase {
    CaseLine line;
    std::string (*rewrite)(std::string_view);

    // gtest prints a failing parameter through PrintTo; forwarding to the case line's printer
    // shows the case rather than the struct's bytes.
    friend void PrintTo(const WordsCase& c, std::ostream* os) { PrintTo(c.line, os); }
};

// Loads every file in table order, once, when the suite is instantiated.
std::vector<WordsCase> all_word_cases() {
    std::vector<WordsCase> cases;
    for (const WordsCaseFile& file : kCaseFiles) {
        // Each line is moved out of the vector that load_cases returns, which lives until the
        // inner loop ends.
        for (CaseLine& line : testing_cases::load_cases(file.file)) cases.push_back({std::move(line), file.rewrite});
    }
    return cases;
}

class WordsCases : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsCases, GiveExpectedText) {
    const WordsCase& c = GetParam();
    // The first cell is the input; the text it must become comes from expected().
    EXPECT_EQ(c.rewrite(c.line.cells[0]), c.line.expected());
}

INSTANTIATE_TEST_SUITE_P(Cases, WordsCases, ::testing::ValuesIn(all_word_cases()),
                         [](const ::testing::TestParamInfo<WordsCase>& info) {
                             std::string name = info.param.line.file.substr(0, info.param.line.file.find('.'));
                             return name + "_line" + std::to_string(info.param.line.line);
                         });

// ---- ASR correction: the second column with no list, the third with the list of the file -----

const AsrVocabulary kAsrList{"Укренерго", "пан тадеуш", "нова пошта", "нова пошта україни", "Кирило",
                             "Кірило",    "Зал",        "Марко",      "Мирко"};

class AsrCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(AsrCases, CorrectAgainstBothVocabularies) {
    const CaseLine& c = GetParam();
    // With the flag on and no list, the second column is expected; with kAsrList, the third.
    EXPECT_EQ(correct_asr_vocabulary(c.cells[0], true, {}), c.expected(1));
    EXPECT_EQ(correct_asr_vocabulary(c.cells[0], true, kAsrList), c.expected(2));
    // With the flag off, the text must come back unchanged even when a list is given.
    EXPECT_EQ(correct_asr_vocabulary(c.cells[0], false, kAsrList), c.cells[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, AsrCases, ::testing::ValuesIn(testing_cases::load_cases("words_asr.tsv")),
                         testing_cases::case_name);

TEST(AsrVocabulary, RunsOnlyWithTheAsrTolerance) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.asr_vocabulary = {"Укренерго"};
    // A vocabulary alone is not enough: under the default tolerance the near miss is left as
    // written.
    EXPECT_EQ(run_pipeline("укрнерго", options), "укрнерго");
    options.input_tolerance = InputTolerance::asr;
    EXPECT_EQ(run_pipeline("укрнерго", options), "Укренерго");
}

// ---- Latin words: the caller's vocabulary and the asr flag ------------------------------------

TEST(LatinWords, CallersVocabularyComesFirst) {
    const Vocabulary vocabulary{{"google", "ґуґл"}};
    // The key is lower case, yet both "Google" and "GOOGLE" take its reading.
    EXPECT_EQ(read_latin_words("Google і GOOGLE", vocabulary, false), "ґуґл і ґуґл");
    // Without the entry a different built-in reading comes out, so together the two lines show the
    // caller's entry wins.
    EXPECT_EQ(read_latin_words("Google", {}, false), "гугл");
}

TEST(LatinWords, NearMissesOnlyWithAsr) {
    EXPECT_EQ(read_latin_words("dokcer", {}, true), "докер");
    EXPECT_EQ(read_latin_words("dokcer", {}, false), "dokcer");
}

// The caller's readings over words_vocabulary.tsv: each entry of the second column is
// "latin=reading". The core takes the map as the module's setter stores it.
class CallerReadingCases : public ::testing::TestWithParam<CaseLine> {};

TEST_P(CallerReadingCases, AreReadOnce) {
    const CaseLine& c = GetParam();
    CoreOptions options = preset_options(Preset::default_preset);
    // Each entry is split at its first '='; the ASSERT stops the case on an entry without one
    // instead of storing a broken pair.
    for (const std::string& entry : testing_cases::split_list(c.cells[1])) {
        const std::size_t equals = entry.find('=');
        ASSERT_NE(equals, std::string::npos) << entry;
        // emplace keeps an existing key, so if a key repeats within one cell, its first reading is
        // the one used.
        options.vocabulary.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    EXPECT_EQ(run_pipeline(c.input(), options), c.expected(2));
}

INSTANTIATE_TEST_SUITE_P(Cases, CallerReadingCases,
                         ::testing::ValuesIn(testing_cases::load_cases("words_vocabulary.tsv")),
                         testing_cases::case_name);

TEST(LatinWords, PipelinePassesVocabularyAndTolerance) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.vocabulary = {{"kyiv", "київ"}};
    options.transliterate_latin = false;
    // With transliteration off, "zorya" stays Latin, so the vocabulary reading of "Kyiv" is the
    // only change.
    EXPECT_EQ(run_pipeline("Kyiv і zorya", options), "київ і zorya");
    options.normalize_english_words = false;
    // Turning normalize_english_words off also stops the vocabulary lookup.
    EXPECT_EQ(run_pipeline("Kyiv", options), "Kyiv");
}

// ---- Known acronyms: every acronym of the table has its case forms ---------------------------

TEST(AcronymCases, EveryAcronymOfTheTableHasItsForms) {
    // The two tables are parallel, entry i of one matching entry i of the other, so their sizes
    // must agree before indexing.
    ASSERT_EQ(ACRONYM_TABLE->size(), ACRONYM_CASE_FORMS.size());
    for (std::size_t i = 0; i < ACRONYM_TABLE->size(); ++i) {
        EXPECT_EQ((*ACRONYM_TABLE)[i].first, ACRONYM_CASE_FORMS[i].acronym);
        for (const std::string_view form : ACRONYM_CASE_FORMS[i].forms) EXPECT_FALSE(form.empty());
    }
}

TEST(AcronymOptions, ExpansionAndSpellingFollowTheirFlags) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.spell_unknown_acronyms = false;
    // With spelling off, ПДВ after "ставка" is left alone, while after "без" it expands to its
    // case form.
    EXPECT_EQ(run_pipeline("ставка ПДВ", options), "ставка ПДВ");
    EXPECT_EQ(run_pipeline("без ПДВ", options), "без податку на додану вартість");
    options.expand_known_acronyms = false;
    options.spell_unknown_acronyms = true;
    // With expansion off and spelling on, the same acronym is spelled letter by letter.
    EXPECT_EQ(run_pipeline("без ПДВ", options), "без пе де ве");
}

// Capital runs are found wherever they stand in a long text, also across the blocks that the
// search tests at once.
TEST(AcronymSpelling, FindsRunsAtEveryOffset) {
    // Offsets 0 to 39 move the runs across different block boundaries of the search.
    for (std::size_t offset = 0; offset < 40; ++offset) {
        const std::string padding(offset, ' ');
        EXPECT_EQ(spell_acronyms(padding + "МВС і ГҐ" + padding), padding + "ем ве ес і ге ґе" + padding);
        // A capital followed by lower case, and a lone capital, are not runs and stay as they are.
        EXPECT_EQ(spell_acronyms(padding + "Єа Ґ" + padding), padding + "Єа Ґ" + padding);
        // The padding is only in front, so the acronym ends the text.
        EXPECT_EQ(expand_acronym_matches(padding + "без ЄС"), padding + "без європейського союзу");
    }
}

// A digit run too long for 64 bits is read digit by digit.
TEST(WordPasses, ReadOverlongDigitRunsDigitByDigit) {
    // The expected reading is the Latin A as "а", followed by thirty "дев'ять".
    std::string nines = "а";
    for (int i = 0; i < 30; ++i) nines += " дев'ять";
    // Thirty nines are more than the twenty digits that an unsigned 64-bit value can hold.
    EXPECT_EQ(read_alphanumeric_tokens("A" + std::string(30, '9')), nines);
}

}  // namespace
}  // namespace kelpir
