// Parsing the caller's vocabularies: results, error messages and line numbers.
#include "kelpir/vocabulary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace kelpir {
namespace {

// A result written as one line: the pairs in key order, or "line N: message".
std::string describe(const VocabularyResult<Vocabulary>& result) {
    if (const auto* error = std::get_if<VocabularyError>(&result)) {
        // The message is taken as is, with no prefix added.
        return "line " + std::to_string(error->line) + ": " + error->message;
    }
    // Reached only when no error is held, so std::get cannot throw here.
    const auto& vocabulary = std::get<Vocabulary>(result);
    // Copying into a std::map sorts the pairs by key, so the expected text does not depend on the
    // vocabulary's own iteration order.
    std::map<std::string, std::string> sorted(vocabulary.begin(), vocabulary.end());
    // An empty vocabulary yields the empty string.
    std::string out;
    // Each pair is written as latin=cyrillic; with a trailing semicolon, so an empty vocabulary
    // gives "".
    for (const auto& [latin, cyrillic] : sorted) out += latin + "=" + cyrillic + ";";
    return out;
}

// A word list keeps its order and its duplicates. Words are joined with a trailing ";" and not
// sorted.
std::string describe(const VocabularyResult<AsrVocabulary>& result) {
    // An error is written the same way as for the latin vocabulary.
    if (const auto* error = std::get_if<VocabularyError>(&result)) {
        return "line " + std::to_string(error->line) + ": " + error->message;
    }
    // An empty list yields the empty string.
    std::string out;
    // Each word is followed by ";" in list order.
    for (const std::string& word : std::get<AsrVocabulary>(result)) out += word + ";";
    return out;
}

// text is the whole file content, and expected is what describe must produce for it.
struct VocabularyCase {
    // The complete file text, header included.
    std::string_view text;
    // Either the pairs or the words joined with ";", or "line N: message".
    std::string expected;
};

// The messages for a cyrillic reading that is not plain text are shared by several cases below, so
// they are kept whole here.
const std::string kCyrillicNotPlain =
    "cyrillic must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF";
// The same message for a word list entry.
const std::string kWordNotPlain = "word must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF";
// A suffix appended to the usual message when the file's lines end in CR alone.
const std::string kCrOnly = "; the lines of this file end in CR alone: save it with LF or CR LF line ends";
// The header message with the CR-only suffix, for a file whose whole content is read as one first
// line.
const std::string kLatinHeaderCrOnly = "expected latin<TAB>cyrillic header" + kCrOnly;

// Parameterized over the inline VocabularyCase list below.
class LatinVocabularyTest : public testing::TestWithParam<VocabularyCase> {};

// The parse result is compared through describe, so an error and a success are checked with one
// comparison.
TEST_P(LatinVocabularyTest, Parse) {
    EXPECT_EQ(describe(parse_latin_vocabulary(GetParam().text)), GetParam().expected);
}

// The latin key is lowercased ("Docker" gives docker), and duplicates are found after that
// lowercasing. Comment and blank lines are skipped but still counted in line numbers, while a line
// of spaces is neither. A trailing tab makes a third column. Leading bytes accepted before the
// header fail the latin check on a data row. "\r\r\n" leaves a CR at the end of the reading, which
// counts as surrounding whitespace. A row whose cyrillic column differs from the header's is data,
// not a repeated header.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, LatinVocabularyTest,
    testing::Values(
        VocabularyCase{"latin\tcyrillic\nDocker\tдокер\nrock'n'roll\tрок-н-рол\ne-mail\tімейл\n",
                       "docker=докер;e-mail=імейл;rock'n'roll=рок-н-рол;"},
        VocabularyCase{"\xEF\xBB\xBFlatin\tcyrillic\r\nword\tворд\r\n", "word=ворд;"},
        VocabularyCase{"latin\tcyrillic\n\xEF\xBB\xBFword\tворд\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"# comment\n\nLatin\tCyrillic\n", "line 3: expected latin<TAB>cyrillic header"},
        VocabularyCase{"   \nlatin\tcyrillic\n", "line 1: expected latin<TAB>cyrillic header"},
        VocabularyCase{"", "line 0: is missing latin<TAB>cyrillic header"},
        VocabularyCase{"# only\n#comments\n\n", "line 0: is missing latin<TAB>cyrillic header"},
        VocabularyCase{"latin\tcyrillic\n", ""},
        VocabularyCase{"latin\tcyrillic\n\n# x\ngit\tгіт\n", "git=гіт;"},
        VocabularyCase{"latin\tcyrillic\ngit\tгіт\t\n", "line 2: expected two columns"},
        VocabularyCase{"latin\tcyrillic\ngit\n", "line 2: expected two columns"},
        VocabularyCase{"latin\tcyrillic\n   \n", "line 2: expected two columns"},
        VocabularyCase{"latin\tcyrillic\n-ish\tіш\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\nx1\tікс\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\ntwo words\tту\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\nrock'\tрок\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\ncafé\tкафе\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\n\tгіт\n", "line 2: latin must be one ASCII Latin word"},
        VocabularyCase{"latin\tcyrillic\ngit\tгіт \n",
                       "line 2: cyrillic must be nonempty without surrounding whitespace"},
        VocabularyCase{"latin\tcyrillic\ngit\t\xC2\xA0гіт\n",
                       "line 2: cyrillic must be nonempty without surrounding whitespace"},
        VocabularyCase{"latin\tcyrillic\ngit\t\n",
                       "line 2: cyrillic must be nonempty without surrounding whitespace"},
        VocabularyCase{"latin\tcyrillic\ngit\tgit lab\n", "git=git lab;"},
        VocabularyCase{"latin\tcyrillic\nDocker\tдокер\n# c\ndocker\tдокер\n", "line 4: duplicate latin word"},
        VocabularyCase{"latin\tcyrillic\ngit\tгіт\r\r\n",
                       "line 2: cyrillic must be nonempty without surrounding whitespace"},
        // A reading goes into the output as written: no line break inside it, and none of the
        // private-use characters the pipeline's placeholders are made of (U+E000 to U+F8FF).
        VocabularyCase{"latin\tcyrillic\nwifi\tвай\rфай\n", "line 2: " + kCyrillicNotPlain},
        VocabularyCase{"latin\tcyrillic\nwifi\tвай\xE2\x80\xA8фай\n", "line 2: " + kCyrillicNotPlain},
        VocabularyCase{"latin\tcyrillic\nwifi\tвай\xC2\x85фай\n", "line 2: " + kCyrillicNotPlain},
        VocabularyCase{"latin\tcyrillic\nwifi\t\xEE\x80\x80\xEE\x84\x80\xEE\x80\x81\n", "line 2: " + kCyrillicNotPlain},
        VocabularyCase{"latin\tcyrillic\nwifi\tвай\xEF\xA3\xBF\n", "line 2: " + kCyrillicNotPlain},
        VocabularyCase{"latin\tcyrillic\nwifi\tвай\xEF\xA4\x80 фай\xC2\xA0фай\n",
                       "wifi=вай\xEF\xA4\x80 фай\xC2\xA0фай;"},
        // Lines that end in CR alone make one first line, which the message names; a header
        // repeated (two files joined) is refused, not read as a row.
        VocabularyCase{"latin\tcyrillic\rgit\tгіт\r", "line 1: " + kLatinHeaderCrOnly},
        VocabularyCase{"# c\rlatin\tcyrillic\rgit\tгіт\r",
                       "line 0: is missing latin<TAB>cyrillic header" + kCrOnly},
        VocabularyCase{"latin\tcyrillic\r", ""},
        VocabularyCase{"latin\tcyrillic\ngit\tгіт\nlatin\tcyrillic\nzoom\tзум\n",
                       "line 3: latin<TAB>cyrillic header repeated: the header stands once, before the rows"},
        VocabularyCase{"latin\tcyrillic\nLatin\tCyrillic\n",
                       "line 2: latin<TAB>cyrillic header repeated: the header stands once, before the rows"},
        VocabularyCase{"latin\tcyrillic\nlatin\tлатина\n", "latin=латина;"}),
    [](const testing::TestParamInfo<VocabularyCase>& info) { return "case_" + std::to_string(info.index); });

// Parameterized over the same VocabularyCase shape as the latin tests.
class WordListTest : public testing::TestWithParam<VocabularyCase> {};

// The word list is compared through the AsrVocabulary overload of describe.
TEST_P(WordListTest, Parse) { EXPECT_EQ(describe(parse_word_list(GetParam().text)), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Vocabulary, WordListTest,
    testing::Values(
        VocabularyCase{"word\nПриватБанк\nприватбанк\nПриватБанк\nНова пошта\n",
                       "ПриватБанк;приватбанк;ПриватБанк;Нова пошта;"},
        VocabularyCase{"\xEF\xBB\xBFword\r\n# c\r\n\r\nДія\r\n", "Дія;"},
        VocabularyCase{"word\n", ""},
        VocabularyCase{"", "line 0: is missing a `word` header"},
        VocabularyCase{"#\n", "line 0: is missing a `word` header"},
        VocabularyCase{"\nWord\n", "line 2: expected a `word` header"},
        VocabularyCase{"word\tx\n", "line 1: expected a `word` header"},
        VocabularyCase{"word\nДія\tдія\n", "line 2: expected a single column"},
        VocabularyCase{"word\n  \n", "line 2: word must be nonempty without surrounding whitespace"},
        VocabularyCase{"word\n Дія\n", "line 2: word must be nonempty without surrounding whitespace"},
        VocabularyCase{"word\nНова\rпошта\n", "line 2: " + kWordNotPlain},
        VocabularyCase{"word\nДія\xEE\x80\x80\n", "line 2: " + kWordNotPlain},
        VocabularyCase{"word\nНова\xE2\x80\xA9пошта\n", "line 2: " + kWordNotPlain},
        VocabularyCase{"word\rДія\r", "line 1: expected a `word` header" + kCrOnly},
        VocabularyCase{"word\nДія\n\nword\n",
                       "line 4: `word` header repeated: the header stands once, before the rows"},
        VocabularyCase{"word\nWord\nwords\n", "Word;words;"}),
    [](const testing::TestParamInfo<VocabularyCase>& info) { return "case_" + std::to_string(info.index); });

// Each ofstream is opened in binary mode and closed at the end of its block before reading, so the
// exact bytes are on disk when read_vocabulary_file runs.
TEST(VocabularyFile, ReadsUtf8AndReportsFailures) {
    // testing::TempDir is used as a string prefix, so the file name is appended straight to it.
    const std::string path = testing::TempDir() + "vocabulary_test.tsv";
    {
        // Binary mode keeps each line end as a single LF.
        std::ofstream out(path, std::ios::binary);
        out << "latin\tcyrillic\nzoom\tзум\n";
    }
    // A readable file comes back as its text, byte for byte unchanged, and is not parsed.
    const auto text = read_vocabulary_file(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    EXPECT_EQ(std::get<std::string>(text), "latin\tcyrillic\nzoom\tзум\n");

    {
        std::ofstream out(path, std::ios::binary);
        // The same path is overwritten with a row that is not valid UTF-8, which must fail as a
        // read error rather than at parse time.
        out << "word\n\xD0\n";
    }
    const auto invalid = read_vocabulary_file(path);
    ASSERT_TRUE(std::holds_alternative<VocabularyError>(invalid));
    // An encoding failure is reported with the read kind, not as a parse error.
    EXPECT_EQ(std::get<VocabularyError>(invalid).kind, VocabularyError::Kind::read);
    EXPECT_EQ(std::get<VocabularyError>(invalid).message, "stream did not contain valid UTF-8");

    // A missing file reports the system message with its error number.
    const auto missing = read_vocabulary_file(path + ".missing");
    ASSERT_TRUE(std::holds_alternative<VocabularyError>(missing));
    // The expected text includes the error number in parentheses after the system message.
    EXPECT_EQ(std::get<VocabularyError>(missing).message, "No such file or directory (os error 2)");

    // A directory opens but cannot be read as a file, and this is also reported with its system
    // message.
    const auto directory = read_vocabulary_file(testing::TempDir());
    ASSERT_TRUE(std::holds_alternative<VocabularyError>(directory));
    EXPECT_EQ(std::get<VocabularyError>(directory).message, "Is a directory (os error 21)");

    // A path with an embedded NUL byte must give a read error and not be cut short at the NUL.
    // Only the kind is checked here.
    const auto nul = read_vocabulary_file(path + std::string(1, '\0') + "x");
    ASSERT_TRUE(std::holds_alternative<VocabularyError>(nul));
    // Only the kind is checked for this case, not the message.
    EXPECT_EQ(std::get<VocabularyError>(nul).kind, VocabularyError::Kind::read);
}

// A file larger than any vocabulary is refused before it is read (its size is known) or once the
// reading passes the limit (a device or a pipe): never read until memory runs out.
TEST(VocabularyFile, RefusesFilesLargerThanAnyVocabulary) {
    // The limit named in the message is kLargestVocabularyFile.
    const std::string message = "vocabulary file larger than 128 MiB, more than any vocabulary holds";
    // A separate file from the one used in ReadsUtf8AndReportsFailures.
    const std::string path = testing::TempDir() + "vocabulary_large.tsv";
    {
        std::ofstream out(path, std::ios::binary);
        // Only a header line is written, and resize_file then pads the file with zero bytes.
        out << "word\n";
    }
    // One byte over the limit makes a file whose size is known before any reading starts.
    std::filesystem::resize_file(path, kLargestVocabularyFile + 1);
    // /dev/zero has no size to check and never ends, so this case passes only if reading stops at
    // the limit.
    for (const std::string& name : {path, std::string("/dev/zero")}) {
        // read_file_bytes is called directly, so the size limit is tested apart from UTF-8 checks
        // and parsing.
        const auto large = read_file_bytes(name);
        ASSERT_TRUE(std::holds_alternative<VocabularyError>(large)) << name;
        EXPECT_EQ(std::get<VocabularyError>(large).message, message);
        // An error from the size limit carries system_error 0, since no OS call failed.
        EXPECT_EQ(std::get<VocabularyError>(large).system_error, 0);
    }
    // A file of exactly kLargestVocabularyFile bytes must be accepted whole, so the limit is
    // inclusive.
    std::filesystem::resize_file(path, kLargestVocabularyFile);
    const auto largest = read_file_bytes(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(largest));
    EXPECT_EQ(std::get<std::string>(largest).size(), kLargestVocabularyFile);
    // The large file is removed only after every check above has passed.
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace kelpir
