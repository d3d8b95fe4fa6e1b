// Symbols left after the number readings become words with a space on each side, and the
// spaces of the whole text are tidied after: "25°C" -> "25 градусів Цельсія", "a ≤ b" ->
// "a менше або дорівнює b", "~п'ять кілометрів" -> "приблизно п'ять кілометрів".
//
// Three signs read differently right before a number (its digits, or its words where a
// reading before this pass already spelled it): "~" is "приблизно", "#" is "номер" and "±"
// is "плюс-мінус".

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct SymbolWord {
    std::string_view symbol;
    std::string_view word;
};

// Tried in this order: the longer degree symbols before "°R" can take their first two characters,
// and "№№" (several numbers) before "№".
constexpr SymbolWord SYMBOL_WORDS[] = {
    {"°C", "градусів Цельсія"},     {"°С", "градусів Цельсія"},   {"°F", "градусів Фаренгейта"},
    {"℃", "градусів Цельсія"},      {"℉", "градусів Фаренгейта"}, {"°Ra", "градусів Ранкіна"},
    {"°Ré", "градусів Реомюра"},    {"°Re", "градусів Реомюра"},  {"°De", "градусів Деліля"},
    {"°Rø", "градусів Ремера"},     {"°Rō", "градусів Ремера"},   {"°R", "градусів Ранкіна"},
    {"°K", "кельвінів"},            {"°К", "кельвінів"},          {"\u212A", "кельвінів"},
    {"±", "плюс мінус"},            {"≈", "приблизно дорівнює"},  {"≠", "не дорівнює"},
    {"≤", "менше або дорівнює"},    {"≥", "більше або дорівнює"}, {"×", "помножити на"},
    {"÷", "поділити на"},           {"=", "дорівнює"},            {"<", "менше"},
    {">", "більше"},                {"‰", "проміле"},             {"§", "параграф"},
    {"₿", "біткоїн"},               {"•", " "},                   {"·", " "},
    {"~", "тильда"},                {"&", "і"},                   {"#", "решітка"},
    {"_", "нижнє підкреслення"},    {"²", "у квадраті"},          {"³", "у кубі"},
    {"№№", "номери"},               {"№", "номер"},
    // Signs of school geometry and sets.
    {"∠", "кут"},                   {"△", "трикутник"},           {"∥", "паралельна"},
    {"⊥", "перпендикулярна"},       {"∉", "не належить"},         {"∈", "належить"},
    {"⊂", "підмножина"},            {"∞", "нескінченність"},      {"∑", "сума"},
    {"∫", "інтеграл"},
    // Arrows: see `arrow_word`; one of a reaction was read "дає" with its formulas.
    {"→", "–"}, {"←", "–"}, {"↔", "–"}, {"⟶", "–"}, {"↑", "вгору"}, {"↓", "вниз"},
};

// The direction an arrow names where it stands alone ("рухів ←, →, ↑, ↓").
constexpr SymbolWord ARROW_DIRECTIONS[] = {
    {"→", "вправо"}, {"←", "вліво"}, {"↔", "вліво-вправо"}, {"↑", "вгору"}, {"↓", "вниз"},
};

bool is_word_end(char32_t c) { return is_letter(c) || is_ascii_digit(c); }

// An arrow across, between two words or numbers, is a pause ("Київ → Львів" -> "Київ – Львів");
// an arrow up or down, or one that stands alone, in a list or after a word, names its direction
// ("рухів ←, →" -> "рухів вліво, вправо", "ціни ↑" -> "ціни вгору"); an arrow glued to the word
// before it ("H2↑", the gas of a reaction) stays, unless it goes across to a word.
std::optional<std::string_view> arrow_word(std::string_view row_symbol, std::string_view before, std::string_view after) {
    const auto direction = std::find_if(std::begin(ARROW_DIRECTIONS), std::end(ARROW_DIRECTIONS),
                                        [&](const SymbolWord& arrow) { return arrow.symbol == row_symbol; });
    const bool arrow = direction != std::end(ARROW_DIRECTIONS) || row_symbol == "⟶";
    if (!arrow) return std::nullopt;
    const std::string_view left = trim_white_space_end(before);
    const std::string_view right = trim_white_space_start(after);
    const bool word_before = !left.empty() && is_word_end(decode_utf8_before(left, left.size()));
    const bool word_after = !right.empty() && is_word_end(decode_utf8_at(right, 0).code);
    const bool across = row_symbol != "↑" && row_symbol != "↓";  // "→" may join two words, "↑" not
    // Glued to the word before, an arrow across still joins it to the next ("Полтава→Київ").
    if (!before.empty() && is_word_end(decode_utf8_before(before, before.size())) && !(across && word_after)) {
        return row_symbol;
    }
    if ((across && word_before && word_after) || direction == std::end(ARROW_DIRECTIONS)) return "–";
    return direction->word;
}

// The sign's reading right before a number, and whether spaces may stand between them.
struct NumberPrefix {
    std::string_view symbol;
    std::string_view word;
    bool spaces_allowed;
};

constexpr NumberPrefix NUMBER_PREFIX_WORDS[] = {
    {"~", "приблизно", true},
    {"#", "номер", false},
    {"±", "плюс-мінус", false},
};

// Every word a cardinal number can start with, in every gender and case.
std::unordered_set<std::string> build_number_words() {
    std::unordered_set<std::string> words;
    const auto add_words_of = [&words](const std::string& phrase) {
        for (std::size_t start = 0; start < phrase.size();) {
            std::size_t end = phrase.find(' ', start);
            if (end == std::string::npos) end = phrase.size();
            const std::string word = phrase.substr(start, end - start);
            words.insert(word);
            if (const auto* forms = CARDINAL_CASE_FORMS.find(word)) {
                for (const std::string_view form : *forms) words.emplace(form);
            }
            start = end + 1;
        }
    };
    std::vector<std::uint64_t> values;
    for (std::uint64_t n = 0; n < 20; ++n) values.push_back(n);
    for (std::uint64_t n = 20; n < 100; n += 10) values.push_back(n);
    for (std::uint64_t n = 100; n < 1000; n += 100) values.push_back(n);
    for (const std::uint64_t n : {1'000ULL, 1'000'000ULL, 1'000'000'000ULL, 1'000'000'000'000ULL}) values.push_back(n);
    for (const std::uint64_t n : values) {
        add_words_of(cardinal_words(n));
        add_words_of(cardinal_gender(n, Gender::f));
        add_words_of(cardinal_gender(n, Gender::n));
    }
    return words;
}

const Lazy<std::unordered_set<std::string>> NUMBER_WORDS{build_number_words};

bool starts_number(std::string_view rest) {
    if (rest.empty()) return false;
    if (rest.front() >= '0' && rest.front() <= '9') return true;
    // No number word is longer than this: a longer run of letters is not read at all.
    constexpr std::size_t kLongestWord = 64;
    std::size_t end = 0;
    while (end < rest.size() && end <= kLongestWord) {
        const DecodedChar d = decode_utf8_at(rest, end);
        if (!is_cyrillic_letter(d.code) && !is_apostrophe(d.code)) break;
        end += d.length;
    }
    return end > 0 && end <= kLongestWord && NUMBER_WORDS->contains(lowercase_text(rest.substr(0, end)));
}

// The characters that start a symbol of the table, in one scan: a row is tried only when its
// first character occurs, instead of searching the text once per row.
// Every first character is ASCII or starts with the byte C2, C3 or E2: a byte table passes over
// every other byte (Cyrillic letters included) without decoding.
std::u32string first_characters_present(std::string_view text) {
    // The bytes that start a row's first character, and those characters.
    static const auto kStarts = [] {
        std::pair<std::array<bool, 256>, std::u32string> starts{};
        for (const SymbolWord& row : SYMBOL_WORDS) {
            starts.first[static_cast<unsigned char>(row.symbol[0])] = true;
            starts.second.push_back(decode_utf8_at(row.symbol, 0).code);
        }
        return starts;
    }();
    const auto& [start_byte, row_starts] = kStarts;
    std::u32string present;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!start_byte[static_cast<unsigned char>(text[i])]) continue;
        const char32_t c = decode_utf8_at(text, i).code;
        if (row_starts.find(c) != std::u32string::npos && present.find(c) == std::u32string::npos) present.push_back(c);
    }
    return present;
}

// The rows of the table over one line, in order, each in one copy of the line.
std::string expand_rows(std::string out, const std::u32string& present) {
    for (const SymbolWord& row : SYMBOL_WORDS) {
        if (present.find(decode_utf8_at(row.symbol, 0).code) == std::u32string::npos) continue;
        if (!contains_text(out, row.symbol)) continue;
        // Every occurrence spaced, in one copy of the text.
        const NumberPrefix* prefix = nullptr;
        for (const NumberPrefix& p : NUMBER_PREFIX_WORDS) {
            if (p.symbol == row.symbol) prefix = &p;
        }
        std::string next;
        next.reserve(out.size() + out.size() / 4 + 64);
        std::size_t last = 0;
        for (std::size_t at = out.find(row.symbol); at != std::string::npos; at = out.find(row.symbol, last)) {
            next.append(out, last, at - last);
            last = at + row.symbol.size();
            std::string_view word = row.word;
            if (row.symbol == "№") word = numero_noun(std::string_view(out).substr(0, at));
            if (const auto arrow = arrow_word(row.symbol, std::string_view(out).substr(0, at), std::string_view(out).substr(last))) {
                if (*arrow == row.symbol) {
                    next += row.symbol;  // glued to its word: stays
                    continue;
                }
                word = *arrow;
            }
            if (prefix != nullptr) {
                std::string_view rest = std::string_view(out).substr(last);
                if (prefix->spaces_allowed) rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
                if (starts_number(rest)) word = prefix->word;
            }
            next += cat(" ", word, " ");
        }
        next.append(out, last);
        out = std::move(next);
    }
    return out;
}

}  // namespace

namespace {

// "<" or ">" that opens a value: at the start, or after white space or a bracket, before a
// number that is not the first side of a size ("<4 × 35 мкм"). Groups: 1 what stands before, 2
// the sign.
const LazyPattern kComparisonBeforeNumber{
    R"((^|[\s(\[])([<>])[ \t]?(?=\d)(?!\d+(?:[.,]\d+)?\s*(?:×|\*|[xXх])\s*\d))"};

}  // namespace

std::string read_comparison_signs(std::string_view text) {
    return replace_all(kComparisonBeforeNumber, text, [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2) == "<" ? "менше " : "більше ");
    });
}

namespace {

// A word in capitals (or several joined by underscores), an underscore and a number, standing
// alone: a court decision's "ОСОБА_1", "АДРЕСА_1", "ІНФОРМАЦІЯ_3". Groups: 1 the words, 2 the
// number.
const LazyPattern kPlaceholder{
    R"((?<![А-Яа-яЄєІіЇїҐґA-Za-z0-9_])([А-ЯЄІЇҐ'’]{2,}(?:_[А-ЯЄІЇҐ'’]{2,})*)_(\d{1,4})(?![\dA-Za-zА-Яа-яЄєІіЇїҐґ_]))"};

}  // namespace

std::string read_placeholder_numbers(std::string_view text) {
    return replace_all(kPlaceholder, text, [](const MatchGroups& m) {
        std::string words(m.text(1));
        std::replace(words.begin(), words.end(), '_', ' ');
        return cat(words, " ", cardinal_words(leading_u64(m.text(2))));
    });
}

std::string expand_symbols(std::string text) {
    // No symbol, no reading and no number a sign looks ahead to runs over a line break, so the
    // lines that hold a symbol are expanded one at a time into one copy of the text, and a text
    // without any symbol is not copied at all.
    std::string out;
    std::size_t copied = 0;  // the end of what `out` already holds of `text`
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        const std::string_view line = std::string_view(text).substr(start, end - start);
        const std::u32string present = first_characters_present(line);
        if (!present.empty()) {
            // Room for the words, which are longer than the signs, so that a large text is not
            // grown by doubling (which holds twice its size in memory).
            if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
            out.append(text, copied, start - copied);
            out += expand_rows(std::string(line), present);
            copied = end;
        }
        start = end;
    }
    if (copied == 0) return collapse_spaces_owned(std::move(text));
    out.append(text, copied);
    std::string().swap(text);
    return collapse_spaces_owned(std::move(out));
}

}  // namespace kelpir
