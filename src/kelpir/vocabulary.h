// Vocabularies a caller writes as tab-separated text: Latin words with their Cyrillic
// readings (a `latin<TAB>cyrillic` table) and a word list for speech-recognition
// correction (a `word` column).
//
//   parse_latin_vocabulary("latin\tcyrillic\nDocker\tдокер\n") -> {"docker": "докер"}
//   parse_word_list("word\n# comment\nПриватБанк\n")          -> {"ПриватБанк"}
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kelpir {

// Lets the vocabulary be searched with a string_view without building a string.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// Latin word (ASCII lower case) -> its reading, exactly as written. No order.
using Vocabulary =
    std::unordered_map<std::string, std::string, TransparentStringHash, std::equal_to<>>;

// Words in file order, duplicates kept, exactly as written.
using AsrVocabulary = std::vector<std::string>;

struct VocabularyError {
    enum class Kind : std::uint8_t { parse, read };
    Kind kind = Kind::parse;
    // The parser's fixed message, or the description of the read failure.
    std::string message;
    // 1-based line of a parse error, counting blank and comment lines; 0 when no line
    // is at fault (the header is missing).
    std::size_t line = 0;
    // The system's error number of a read failure; 0 for a name the system cannot take.
    int system_error = 0;
};

template <class T>
using VocabularyResult = std::variant<T, VocabularyError>;

VocabularyResult<Vocabulary> parse_latin_vocabulary(std::string_view text);
VocabularyResult<AsrVocabulary> parse_word_list(std::string_view text);

// The whole file at `path` (opened for reading only) if it is valid UTF-8, else a read
// error: the system's text and " (os error N)", or "stream did not contain valid UTF-8".
std::variant<std::string, VocabularyError> read_vocabulary_file(std::string_view path);
// The whole file at `path` as bytes, whatever they hold, or a read error as above. A file of more
// than kLargestVocabularyFile bytes is refused with a read error whose system number is 0. Where a
// signal interrupts the opening or a read, `keep_waiting` (if given) says whether to go on; if it
// says no, the error carries EINTR.
inline constexpr std::size_t kLargestVocabularyFile = std::size_t{128} << 20;
std::variant<std::string, VocabularyError> read_file_bytes(std::string_view path,
                                                           const std::function<bool()>& keep_waiting = {});

// The message that `parse_latin_vocabulary` gives a row of these two fields, or none: the checks
// of a vocabulary given as a map too. A row that passes is stored under `fold_latin_word(latin)`.
// A reading is plain text, put into the output as it stands: besides surrounding white space it
// may hold no tab, line break (LF, VT, FF, CR, U+0085, U+2028, U+2029), NUL or character of the
// range the pipeline's placeholders are made of (U+E000..U+F8FF).
std::optional<std::string_view> latin_row_error(std::string_view latin, std::string_view cyrillic);
std::string fold_latin_word(std::string_view latin);
// The message that `parse_word_list` gives a word of the list (a line without a tab), or none: the
// checks of a list given as a sequence too. A word is plain text as a reading is.
std::optional<std::string_view> asr_word_error(std::string_view word);
// The message of a row whose folded word an earlier row holds.
inline constexpr std::string_view kDuplicateLatinWord = "duplicate latin word";

}  // namespace kelpir
