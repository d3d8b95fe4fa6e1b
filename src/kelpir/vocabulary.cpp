// Parsers of the caller's vocabularies and the reading of vocabulary files.
#include "kelpir/vocabulary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kelpir/protected_spans.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct NumberedLine {
    std::size_t number;
    std::string_view text;
};

// The lines that carry content, with their physical line numbers: blank and comment
// lines are skipped but still counted, so errors point at the line a person sees.
std::vector<NumberedLine> content_lines(std::string_view text) {
    std::vector<NumberedLine> lines;
    std::size_t start = 0;
    std::size_t number = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (number == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        if (!line.empty() && line.front() != '#') lines.push_back({number, line});
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

// Non-empty and not starting or ending with white space.
bool is_trimmed_nonempty(std::string_view field) {
    if (field.empty()) return false;
    if (is_white_space(decode_utf8_at(field, 0).code)) return false;
    const std::size_t last = previous_char_start(field, field.size());
    return !is_white_space(decode_utf8_at(field, last).code);
}

// A tab, a line break (which would cut a line of the output in two), NUL, or a character of the
// placeholders' range (which the pipeline's last step would take for a masked span).
bool is_markup_character(char32_t c) {
    switch (c) {
        case U'\0': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
        case U'\u0085': case U'\u2028': case U'\u2029':
            return true;
        default:
            return is_placeholder_character(c);
    }
}

bool is_plain_text(std::string_view text) {
    return leading_run_end(text, 0, [](char32_t c) { return !is_markup_character(c); }) == text.size();
}

// Letters with inner apostrophes and hyphens: rock'n'roll, e-mail.
bool is_latin_word(std::string_view word) {
    if (word.empty() || !is_ascii_letter(word.front()) || !is_ascii_letter(word.back())) return false;
    for (char c : word) {
        if (!is_ascii_letter(c) && c != '\'' && c != '-') return false;
    }
    return true;
}

std::string ascii_lowercase(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

VocabularyError parse_error(std::string message, std::size_t line) {
    return VocabularyError{VocabularyError::Kind::parse, std::move(message), line};
}

VocabularyError read_error(std::string message) {
    return VocabularyError{VocabularyError::Kind::read, std::move(message), 0};
}

// A text of several lines that end in CR alone, as old Mac files have them: it reads as one line.
bool has_cr_only_line_ends(std::string_view text) {
    const std::size_t cr = text.find('\r');
    return text.find('\n') == std::string_view::npos && cr != std::string_view::npos && cr + 1 < text.size();
}

// A header's error, which names the line ends where they made the whole text one line.
VocabularyError header_error(std::string message, std::size_t line, std::string_view text) {
    if (has_cr_only_line_ends(text)) {
        message += "; the lines of this file end in CR alone: save it with LF or CR LF line ends";
    }
    return parse_error(std::move(message), line);
}

// A second header, as where two files were joined: refused rather than read as a row.
VocabularyError repeated_header_error(std::string_view header, std::size_t line) {
    return parse_error(cat(header, " header repeated: the header stands once, before the rows"), line);
}

VocabularyError os_error(int code) {
    VocabularyError error = read_error(cat(std::strerror(code), " (os error ", std::to_string(code), ")"));
    error.system_error = code;
    return error;
}

}  // namespace

std::optional<std::string_view> latin_row_error(std::string_view latin, std::string_view cyrillic) {
    if (!is_latin_word(latin)) return "latin must be one ASCII Latin word";
    if (!is_trimmed_nonempty(cyrillic)) return "cyrillic must be nonempty without surrounding whitespace";
    if (!is_plain_text(cyrillic)) {
        return "cyrillic must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF";
    }
    return std::nullopt;
}

std::optional<std::string_view> asr_word_error(std::string_view word) {
    if (!is_trimmed_nonempty(word)) return "word must be nonempty without surrounding whitespace";
    if (!is_plain_text(word)) return "word must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF";
    return std::nullopt;
}

std::string fold_latin_word(std::string_view latin) { return ascii_lowercase(latin); }

VocabularyResult<Vocabulary> parse_latin_vocabulary(std::string_view text) {
    const std::vector<NumberedLine> lines = content_lines(text);
    if (lines.empty()) return header_error("is missing latin<TAB>cyrillic header", 0, text);
    constexpr std::string_view kHeader = "latin\tcyrillic";
    if (lines.front().text != kHeader) {
        return header_error("expected latin<TAB>cyrillic header", lines.front().number, text);
    }
    Vocabulary vocabulary;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto [number, line] = lines[i];
        // In any case of letters: no reading of the word "latin" is "cyrillic".
        if (line.size() == kHeader.size() && ascii_lowercase(line) == kHeader) {
            return repeated_header_error("latin<TAB>cyrillic", number);
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            return parse_error("expected two columns", number);
        }
        const std::string_view latin = line.substr(0, tab);
        const std::string_view cyrillic = line.substr(tab + 1);
        if (const auto error = latin_row_error(latin, cyrillic)) return parse_error(std::string(*error), number);
        if (!vocabulary.emplace(fold_latin_word(latin), std::string(cyrillic)).second) {
            return parse_error(std::string(kDuplicateLatinWord), number);
        }
    }
    return vocabulary;
}

VocabularyResult<AsrVocabulary> parse_word_list(std::string_view text) {
    const std::vector<NumberedLine> lines = content_lines(text);
    if (lines.empty()) return header_error("is missing a `word` header", 0, text);
    if (lines.front().text != "word") return header_error("expected a `word` header", lines.front().number, text);
    AsrVocabulary words;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto [number, line] = lines[i];
        if (line == "word") return repeated_header_error("`word`", number);
        if (line.find('\t') != std::string_view::npos) return parse_error("expected a single column", number);
        if (const auto error = asr_word_error(line)) return parse_error(std::string(*error), number);
        words.emplace_back(line);
    }
    return words;
}

std::variant<std::string, VocabularyError> read_file_bytes(std::string_view path,
                                                           const std::function<bool()>& keep_waiting) {
    // The system would silently cut the name at a NUL byte and open another file.
    if (path.find('\0') != std::string_view::npos) {
        return read_error("file name contained an unexpected NUL byte");
    }
    // A signal cuts a wait short (a FIFO that no writer has opened yet, a slow device): the
    // caller says whether to wait on.
    const auto wait_on = [&](int code) { return code == EINTR && (!keep_waiting || keep_waiting()); };
    const std::string name(path);
    int fd = -1;
    while ((fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC)) < 0) {
        const int code = errno;
        if (!wait_on(code)) return os_error(code);
    }
    std::string content;
    const auto too_large = [&] {
        ::close(fd);
        return read_error(cat("vocabulary file larger than ", std::to_string(kLargestVocabularyFile >> 20),
                              " MiB, more than any vocabulary holds"));
    };
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > kLargestVocabularyFile) return too_large();
        content.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            const int code = errno;
            if (wait_on(code)) continue;
            ::close(fd);
            return os_error(code);
        }
        // A device or a pipe with no end is refused, not read until memory runs out.
        if (content.size() + static_cast<std::size_t>(n) > kLargestVocabularyFile) return too_large();
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::variant<std::string, VocabularyError> read_vocabulary_file(std::string_view path) {
    auto content = read_file_bytes(path);
    if (const auto* text = std::get_if<std::string>(&content); text != nullptr && !is_valid_utf8(*text)) {
        return read_error("stream did not contain valid UTF-8");
    }
    return content;
}

}  // namespace kelpir
