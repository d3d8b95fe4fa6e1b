// A Latin letter standing alone in a formula, a statistic or a coordinate is a variable, read by
// the name Ukrainian mathematics gives it, never as a fragment of a transliterated word:
//   "n = 30, (p < 0,01); f(x); точка A" -> "ен = 30, (пе < 0,01); еф від ікс; точка а"
//
// The pass runs before the number readings and the symbols, while the signs around the letter
// are still written. A lowercase letter standing alone is a variable; a capital is one only in a
// formula: beside a sign (=, <, ±, +, ×, /, ^ ...), before the bracket of a function call, after
// a word that names a variable (змінна, вісь, точка, коефіцієнт; data/formula_words.tsv) or,
// for a capital, a kind by its letter (вітамін D, група A; data/letter_kind_words.tsv), or in a
// list that follows one ("точки A і B"). A capital elsewhere is left to the acronym readings; a
// capital I, V or X after a word, without a sign, to the Roman numerals ("типу I"), but "X"
// beside "промені" is the letter of the rays ("X-промені" -> "ікс-промені"), and a capital joined
// by a hyphen to a word names a kind or a shape ("T-клітини" -> "те-клітини", "U-подібна").
// Capitals after a word of a figure name its points (data/figure_words.tsv): "у трикутнику KLM
// сторона KL" -> "у трикутнику ка ел ем сторона ка ел", each letter once ("BBC" is no figure).
// Two letters with a slash in a formula are a quotient: "I = U/R" -> "і дорівнює у поділити на
// ер". The particles "PM10", "PM2.5" are "пе ем десять", "пе ем два і п'ять".
// What is left alone:
// - a letter after a number, which is its unit ("5 m", "3 x 4"), or after an abbreviation's
//   full stop, a numeral of a list ("п. x");
// - a letter that is a Ukrainian word typed with a Latin look-alike ("Київ i Львів", "y місті")
//   when a Cyrillic word follows;
// - a letter of a Latin phrase ("a Tune", "spoŀka z ograniczoną"), of an abbreviation with
//   full stops ("i.e.", "c. 5") or of a word joined by a hyphen or an apostrophe ("e-mail",
//   "d'amore").

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/passes/words.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A Greek letter or the micro sign before the letter makes a unit of it ("μm", "µA"), not a letter
// of its own. A full stop after it leaves it alone only where the stop ends no sentence ("e.g").
const LazyPattern kLoneLetter{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\&%#$\x{00C0}-\x{024F}µ\x{0370}-\x{03FF}-])[A-Za-z])"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’@/\\\x{00C0}-\x{024F}-]|\.(?!\s|$)))"};

// A letter with its arguments in brackets: "f(x)", "f(x, y)", "P(A)", "f(2)", "A(2; 3)". The
// arguments are single letters or numbers, joined by separators or signs.
const LazyPattern kFunctionCall{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\&%#$\x{00C0}-\x{024F}-])([A-Za-z])\()"
    R"(((?:\s*(?:[A-Za-z]\d*|\d+(?:[.,]\d+)?)\s*[,;+*/^=−-]?)+)\))"};

// Two small letters that multiply, "kx" of "y = kx + b", beside a sign of a formula.
const LazyPattern kLetterProduct{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\&%#$\x{00C0}-\x{024F}-])[a-z]{2})"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’@/\\\x{00C0}-\x{024F}-]|\.(?!\s|$)))"};

// A dot sign of a product beside a lone letter of a formula: "x · 3", "F = m · a", "2 · x". Groups:
// 1 the factor before the sign, 2 a letter after it; a number beside a number is left to the
// readings of numbers, and a unit after its number ("5 N·m") to the units.
const LazyPattern kLetterDotProduct{
    R"((?<![A-Za-z0-9_.,])([A-Za-z]|\d+)\s*(?:·|∙|⋅)\s*(?=(?:([A-Za-z])|\d)(?![A-Za-z])))"};

// A number and the letter it multiplies, "2x", or a letter and its index, "x2", in a formula.
// Two letters after the number ("4ac" of "b² − 4ac") multiply it as well, beside a sign only.
const LazyPattern kMultipliedLetter{R"((?<![A-Za-z0-9_.,])(?:(\d+)([a-z]{1,2})|([a-z])(\d+))(?![A-Za-z0-9_]))"};

const LazyPattern kArgumentLetter{R"((?<![A-Za-z0-9])[A-Za-z](?![A-Za-z0-9]))"};
// A letter with its index among the arguments: "x1" of "A(x1, y1)".
const LazyPattern kIndexedArgument{R"((?<![A-Za-z0-9])([A-Za-z])(\d+)(?![A-Za-z0-9]))"};

// A list of letters with indices in brackets, "(x1, y1)", "(a1; a2; a3)": the coordinates of a
// point or the variables of a formula.
const LazyPattern kIndexedLetterList{R"(^\s*[A-Za-z]\d*(?:\s*[,;]\s*[A-Za-z]\d*)+\s*$)"};

// Two letters with a slash between them: "U/R".
const LazyPattern kLetterQuotient{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.@/\\&%#$-])([A-Za-z])/([A-Za-z]))"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’@/\\-]))"};

// The letter of the rays before their noun, with a space or a hyphen: "X-промені", "X промені".
const LazyPattern kRayLetter{R"((?<![A-Za-z0-9_'’.-])X(?=(?:[ \t]+|-)[Пп]ромен))"};

// The particles of a given size: "PM10", "PM2.5". Group 1 the whole number, group 2 its
// fraction.
const LazyPattern kParticleSize{R"((?<![A-Za-z0-9_])PM(\d+)(?:[.,](\d+))?(?![A-Za-z0-9_]|[.,]\d))"};

// A letter with a subscript index: "a₂", "xᵢ", "xₙ", "A₁" (a formula's subscripts are its counts by
// now), "B₁₂".
const LazyPattern kSubscriptIndex{
    R"((?<![A-Za-z0-9_\x{00C0}-\x{024F}])([A-Za-z])([\x{2080}-\x{2089}]+|[\x{1D62}\x{2C7C}\x{2096}\x{2098}\x{2099}])(?![\x{2080}-\x{209C}]))"};

// The words of a table, every form, and the length of the longest.
struct WordTable {
    std::unordered_set<std::string_view> words;
    std::size_t longest = 0;

    bool ends(std::string_view before) const {
        const std::string word = short_last_word_lowercase(before, longest);
        return !word.empty() && words.contains(word);
    }
};

WordTable word_table(std::string_view name) {
    WordTable table;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table(name), "word")) {
        table.words.insert(row[0]);
        table.longest = std::max(table.longest, row[0].size());
    }
    return table;
}

// The words after which a letter names a variable.
const Lazy<WordTable> FORMULA_WORDS{[] { return word_table("formula_words"); }};

// The words after which a capital letter names a kind ("вітамін D", "група A").
const Lazy<WordTable> KIND_WORDS{[] { return word_table("letter_kind_words"); }};

// The words after which capitals name the points of a figure ("трикутник ABC", "кут A").
const Lazy<WordTable> FIGURE_WORDS{[] { return word_table("figure_words"); }};

// The letters that are also Ukrainian words when typed with the look-alike key: а, і, о, у.
bool is_word_look_alike(char c) { return c == 'a' || c == 'i' || c == 'o' || c == 'y'; }

std::string_view skip_blanks_back(std::string_view before) {
    while (!before.empty() && is_space_or_tab(before.back())) before.remove_suffix(1);
    return before;
}

std::string_view skip_blanks(std::string_view after) {
    while (!after.empty() && is_space_or_tab(after.front())) after.remove_prefix(1);
    return after;
}

bool ends_with_lone_latin_letter(std::string_view text) {
    return !text.empty() && is_ascii_letter(text.back()) && (text.size() == 1 || !is_ascii_letter(text[text.size() - 2]));
}

// The signs of a formula: = < > + - * / ^ and ≤ ≥ ± − × · ≠ ≈ ² ³.
bool is_formula_sign(char32_t c) {
    switch (c) {
        case U'=': case U'<': case U'>': case U'+': case U'-': case U'*': case U'/': case U'^':
        case U'≤': case U'≥': case U'±': case U'−': case U'×': case U'·': case U'≠': case U'≈':
        case U'²': case U'³': case U'→': case U'∈': case U'∉': case U'⊂': case U'⊥': case U'∥':
            return true;
        default:
            return false;
    }
}

bool is_relation(char32_t c) {
    return c == U'=' || c == U'<' || c == U'>' || c == U'≤' || c == U'≥' || c == U'≠' || c == U'≈';
}

// An operand on the far side of a sign: a number, a bracket, a Cyrillic word (a letter already
// read) or a Latin letter standing alone ("a + b"); a Latin word there makes the sign part of a
// name or a key ("Ctrl+C", "Disney+"), except beside a relation ("E = mc2").
bool operand_ends(std::string_view text, bool relation) {
    if (text.empty()) return false;
    const char c = text.back();
    if (is_ascii_letter(c)) return relation || text.size() == 1 || !is_ascii_letter(text[text.size() - 2]);
    // A power ends its operand too: "b² − 4ac".
    return is_ascii_digit(c) || c == ')' || c == '(' || text.ends_with("²") || text.ends_with("³") ||
           is_cyrillic_letter(decode_utf8_before(text, text.size()));
}

bool operand_starts(std::string_view text, bool relation) {
    if (text.empty()) return false;
    const char c = text.front();
    if (is_ascii_letter(c)) return relation || text.size() == 1 || !is_ascii_letter(text[1]);
    return is_ascii_digit(c) || c == '(' || c == ')' || is_cyrillic_letter(decode_utf8_at(text, 0).code);
}

bool sign_before(std::string_view before) {
    const std::string_view left = skip_blanks_back(before);
    if (left.empty()) return false;
    const char32_t sign = decode_utf8_before(left, left.size());
    if (!is_formula_sign(sign)) return false;
    const std::size_t sign_length = sign < 0x80 ? 1 : sign < 0x800 ? 2 : 3;
    return operand_ends(skip_blanks_back(left.substr(0, left.size() - sign_length)), is_relation(sign));
}

bool sign_after(std::string_view after) {
    const std::string_view right = skip_blanks(after);
    if (right.empty()) return false;
    const DecodedChar sign = decode_utf8_at(right, 0);
    if (!is_formula_sign(sign.code)) return false;
    if (sign.code == U'²' || sign.code == U'³') return true;
    return operand_starts(skip_blanks(right.substr(sign.length)), is_relation(sign.code));
}

bool after_formula_word(std::string_view before) { return FORMULA_WORDS->ends(before); }

bool after_kind_word(std::string_view before) { return KIND_WORDS->ends(before); }

// What stands between two letters of one list of variables: "x, y та z", "A і B".
bool joins_a_list(std::string_view between) {
    std::string_view rest = skip_blanks(skip_blanks_back(between));
    if (!rest.empty() && (rest.front() == ',' || rest.front() == ';')) rest = skip_blanks(rest.substr(1));
    return rest.empty() || rest == "і" || rest == "й" || rest == "та" || rest == "або" || rest == "чи";
}

bool keeps_its_letter(std::string_view before, char letter, std::string_view after) {
    const std::string_view left = skip_blanks_back(before);
    const std::string_view right = skip_blanks(after);
    // A word of a Latin phrase beside it.
    if (left.size() >= 2 && is_ascii_letter(left.back()) && is_ascii_letter(left[left.size() - 2]) &&
        left.size() < before.size()) {
        return true;
    }
    if (right.size() >= 2 && is_ascii_letter(right[0]) && is_ascii_letter(right[1]) && right.size() < after.size()) {
        return true;
    }
    // A Ukrainian one-letter word before the next word; not in a list of variables ("x, y та z")
    // or after a sign of a formula.
    if (!left.empty() && std::string_view("=<>+*/").find(left.back()) != std::string_view::npos) return false;
    if (!left.empty() && left.back() == ',' && ends_with_lone_latin_letter(skip_blanks_back(left.substr(0, left.size() - 1)))) {
        return false;
    }
    if (is_word_look_alike(letter) && right.size() < after.size() && !right.empty()) {
        return is_cyrillic_letter(decode_utf8_at(right, 0).code);
    }
    return false;
}

std::string variable_name(char letter, const CallerVocabulary& vocabulary) {
    const char lower = static_cast<char>(letter | 0x20);
    if (auto reading = vocabulary.reading(std::string_view(&lower, 1))) return std::move(*reading);
    return std::string(*latin_math_letter_name(static_cast<unsigned char>(letter)));
}

// "f(x)" -> "еф від ікс", "P(A)" -> "пе від а", "f(2)" -> "еф від 2"; a point with numbers only,
// "A(2; 3)", keeps its brackets: "а (2; 3)", and a point with letters with indices is said with its
// coordinates: "A(x1, y1)" -> "а ікс 1 ігрек 1".
std::string read_function_calls(std::string_view text, const CallerVocabulary& vocabulary) {
    return replace_all(kFunctionCall, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view function = m.text(1);
        const std::string_view arguments = m.text(2);
        bool letter_argument = false;
        for (const char c : arguments) letter_argument = letter_argument || is_ascii_letter(c);
        const std::string name = variable_name(function[0], vocabulary);
        bool indexed = false;
        std::string read = replace_all(kIndexedArgument, arguments, [&](const MatchGroups& a) {
            indexed = true;
            return cat(variable_name(a.text(1)[0], vocabulary), " ", a.text(2));
        });
        read = replace_all(kArgumentLetter, read, [&](const MatchGroups& a) {
            return variable_name(a.text(0)[0], vocabulary);
        });
        const bool lowercase = function[0] >= 'a' && function[0] <= 'z';
        if (!lowercase && indexed && matches_anywhere(kIndexedLetterList, arguments)) {
            std::string coordinates;
            for (const char c : read) {
                if (c == ',' || c == ';') continue;
                if (c == ' ' && (coordinates.empty() || coordinates.back() == ' ')) continue;
                coordinates += c;
            }
            return cat(name, " ", coordinates);
        }
        if (lowercase || letter_argument) return cat(name, " від ", read);
        return cat(name, " (", read, ")");
    });
}

// Whether a letter with its index stands in a bracketed list of such letters: "(x1, y1)". The
// letters of one scan come in order, so the text is searched once for all of them: the last "("
// before a letter is carried forward, the first ")" after it is found again only past the last
// one, and a pair of brackets is judged once for every letter inside it.
class IndexedLetterLists {
public:
    explicit IndexedLetterLists(std::string_view text) : text_(text) {}

    bool contain(std::size_t start, std::size_t end) {
        for (; scanned_ < start; ++scanned_) {
            if (text_[scanned_] == '(') open_ = scanned_;
        }
        if (close_ == kUnknown || (close_ != std::string_view::npos && close_ < end)) close_ = text_.find(')', end);
        if (open_ == std::string_view::npos || close_ == std::string_view::npos) return false;
        if (open_ != judged_open_ || close_ != judged_close_) {
            judged_open_ = open_;
            judged_close_ = close_;
            const std::string_view inside = text_.substr(open_ + 1, close_ - open_ - 1);
            judged_ = inside.find_first_of("()") == std::string_view::npos && matches_anywhere(kIndexedLetterList, inside);
        }
        return judged_;
    }

private:
    static constexpr std::size_t kUnknown = std::string_view::npos - 1;
    std::string_view text_;
    std::size_t scanned_ = 0;                        // the text before here has been looked at for "("
    std::size_t open_ = std::string_view::npos;      // the last "(" before `scanned_`
    std::size_t close_ = kUnknown;                   // the first ")" after the last letter, or npos
    std::size_t judged_open_ = std::string_view::npos;
    std::size_t judged_close_ = std::string_view::npos;
    bool judged_ = false;
};

std::string read_subscript_indices(std::string_view text, const CallerVocabulary& vocabulary) {
    return replace_all(kSubscriptIndex, text, [&](const MatchGroups& m) {
        std::string index;
        const std::string_view written = m.text(2);
        for (std::size_t i = 0; i < written.size();) {
            const DecodedChar c = decode_utf8_at(written, i);
            i += c.length;
            if (c.code >= 0x2080 && c.code <= 0x2089) {
                index += static_cast<char>('0' + (c.code - 0x2080));
                continue;
            }
            const char letter = c.code == 0x1D62 ? 'i' : c.code == 0x2C7C ? 'j' : c.code == 0x2096 ? 'k'
                                : c.code == 0x2098 ? 'm' : 'n';
            index = variable_name(letter, vocabulary);
        }
        return cat(variable_name(m.text(1)[0], vocabulary), " ", index);
    });
}

bool has_subscript_index(std::string_view text) {
    return contains_any_text(text, {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084", "\u2085", "\u2086", "\u2087",
                                  "\u2088", "\u2089", "\u1D62", "\u2C7C", "\u2096", "\u2098", "\u2099"});
}

std::string read_multiplied_letters(std::string_view text, const CallerVocabulary& vocabulary) {
    IndexedLetterLists lists(text);
    return replace_all(kMultipliedLetter, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view subject = m.subject();
        // A unit after its number, "5m", is read by the units.
        if (m.has(1) && find_unit(m.text(2))) return std::string(m.text(0));
        const std::string_view before = subject.substr(0, m.start(0));
        const bool sign = sign_before(before) || sign_after(subject.substr(m.end(0)));
        if (!sign && (m.text(2).size() == 2 || (!after_formula_word(before) && !lists.contain(m.start(0), m.end(0))))) {
            return std::string(m.text(0));
        }
        if (m.has(1) && m.text(2).size() == 2) {
            return cat(m.text(1), " ", variable_name(m.text(2)[0], vocabulary), " ", variable_name(m.text(2)[1], vocabulary));
        }
        if (m.has(1)) return cat(m.text(1), " ", variable_name(m.text(2)[0], vocabulary));
        return cat(variable_name(m.text(3)[0], vocabulary), " ", m.text(4));
    });
}

// A pair of letters that no Latin table reads as a word ("is", "of", "ok") is a product.
std::string read_letter_products(std::string_view text, const CallerVocabulary& vocabulary) {
    return replace_all(kLetterProduct, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view pair = m.text(0);
        const std::string_view subject = m.subject();
        if (!sign_before(subject.substr(0, m.start(0))) && !sign_after(subject.substr(m.end(0)))) return std::string(pair);
        // A power right after the pair makes it a formula's, whatever word its letters spell: "ax²".
        const bool power = subject.substr(m.end(0)).starts_with("²") || subject.substr(m.end(0)).starts_with("³");
        if (!power && (vocabulary.contains(pair) || find_latin_word(pair) || find_latin_acronym(pair) || find_english_word(pair))) {
            return std::string(pair);
        }
        return cat(variable_name(pair[0], vocabulary), " ", variable_name(pair[1], vocabulary));
    });
}

std::string read_letter_dot_products(std::string_view text) {
    return replace_all(kLetterDotProduct, text, [](const MatchGroups& m) -> std::string {
        if (is_ascii_digit(m.text(1).front()) && !m.has(2)) return std::string(m.text(0));
        // A unit after its number: "5 N·m", "2 A·h".
        const std::string_view left = skip_blanks_back(m.subject().substr(0, m.start(1)));
        if (!is_ascii_digit(m.text(1).front()) && !left.empty() && is_ascii_digit(left.back())) return std::string(m.text(0));
        return cat(m.text(1), " помножити на ");
    });
}

bool has_digit_beside_letter(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool small_letter = text[i] >= 'a' && text[i] <= 'z';
        const bool small_letter_before = text[i - 1] >= 'a' && text[i - 1] <= 'z';
        if ((small_letter && is_ascii_digit(text[i - 1])) || (small_letter_before && is_ascii_digit(text[i]))) return true;
    }
    return false;
}

// The longest word of the rays looked for before the letter, in bytes: "променевими" takes 22,
// and compounds ("променезахисний") up to twice as many.
constexpr std::size_t kLongestRayWord = 48;

// A word of the rays, "промені", "променів", next to the letter. The word before is looked for
// near the letter: in a run of letters joined by dashes ("X–X–X–..."), one word with no separator
// in it, a walk back to the run's start at every letter would cost the square of its length.
bool beside_ray_word(std::string_view before, std::string_view after) {
    return short_last_word_lowercase(before, kLongestRayWord).starts_with("промен") ||
           first_word_lowercase(skip_blanks(after)).starts_with("промен");
}

// The signs of geometry that name a figure or relate two ("∠ABC", "△KLM", "AB ⊥ CD", "AB ∥ CD").
constexpr std::string_view kFigureSigns[] = {"∠", "△", "⊥", "∥"};

bool ends_with_figure_sign(std::string_view before) {
    return std::any_of(std::begin(kFigureSigns), std::end(kFigureSigns), [&](std::string_view sign) { return before.ends_with(sign); });
}

bool starts_with_figure_sign(std::string_view after) {
    return std::any_of(std::begin(kFigureSigns) + 2, std::end(kFigureSigns), [&](std::string_view sign) { return after.starts_with(sign); });
}

// Capitals of a figure's points: one to four, none twice ("ABC", "KL", "A"; not "BBC").
bool names_points(std::string_view run) {
    if (run.empty() || run.size() > 4) return false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!is_ascii_capital(run[i]) || run.find(run[i]) != i) return false;
    }
    return true;
}

// "у трикутнику KLM", "сторони AB і BC": capitals after a word of a figure, the capitals of a
// list that follows them and the runs of the points named so far, by the names geometry gives
// their letters.
// A text handed over comes back moved where it names no point.
std::string read_point_names(std::string&& owned, const CallerVocabulary& vocabulary) {
    const std::string_view text = owned;
    std::string out;
    std::size_t copied = 0;
    ListMembers<> listed_points;
    std::uint32_t named_points = 0;  // the letters of the points read so far, A the lowest bit
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!is_ascii_capital(text[i]) || !(is_space_or_tab(text[i - 1]) || ends_with_figure_sign(text.substr(0, i)))) {
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_ascii_letter(text[end])) ++end;
        const std::string_view run = text.substr(i, end - i);
        if (end < text.size() && (is_ascii_word_char(text[end]) || text[end] == '-' || text[end] == '\'' ||
                                  is_cyrillic_letter(decode_utf8_at(text, end).code))) {
            continue;
        }
        const std::string_view before = text.substr(0, i);
        const bool in_list = listed_points.joined(text, i, joins_a_list).has_value();
        if (!names_points(run)) continue;
        // Two letters or more, every one a point named before ("трикутник ABC ..., AB = BC"),
        // join the points of the same figure.
        const bool named_before = run.size() >= 2 && std::all_of(run.begin(), run.end(), [&](char c) {
            return (named_points >> (c - 'A') & 1U) != 0;
        });
        const bool figure_sign = ends_with_figure_sign(skip_blanks_back(before)) ||
                                 starts_with_figure_sign(skip_blanks(text.substr(end)));
        if (!(in_list || named_before || figure_sign || FIGURE_WORDS->ends(before))) continue;
        if (run.size() >= 2 && (vocabulary.contains(lowercase_text(run)) || find_latin_acronym(lowercase_text(run)))) {
            continue;
        }
        out.append(text.substr(copied, i - copied));
        out += spell_latin_math(run);
        for (const char c : run) named_points |= 1U << (c - 'A');
        copied = end;
        listed_points.read(end);
        i = end;
    }
    if (copied == 0) return std::move(owned);
    out.append(text.substr(copied));
    return out;
}

// "I = U/R": letters with a slash beside a sign of a formula.
std::string read_letter_quotients(std::string_view text, const CallerVocabulary& vocabulary) {
    return replace_all(kLetterQuotient, text, [&](const MatchGroups& m) -> std::string {
        const std::string_view subject = m.subject();
        if (!sign_before(subject.substr(0, m.start(0))) && !sign_after(subject.substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        return cat(variable_name(m.text(1)[0], vocabulary), " поділити на ", variable_name(m.text(2)[0], vocabulary));
    });
}

// "PM10" -> "пе ем десять", "PM2.5" -> "пе ем два і п'ять".
std::string read_particle_sizes(std::string_view text) {
    return replace_all(kParticleSize, text, [](const MatchGroups& m) -> std::string {
        const auto whole = parse_u64(m.text(1));
        if (!whole) return std::string(m.text(0));
        std::string out = cat(spell_latin_math("PM"), " ", cardinal_words(*whole));
        if (m.has(2)) out += cat(" і ", alnum_number_words(m.text(2)));
        return out;
    });
}

// "B-лімфоцити", "T-клітини", "U-подібна", "Y-з'єднувач": a capital joined by a hyphen to a word
// names a kind or a shape by its letter, said by the letter's Ukrainian name: "бе-лімфоцити". An
// ending after the hyphen makes a Roman numeral of it ("I-им"), left to the ordinals; "G" keeps
// its English name ("G-сенсор"). An element's symbol before a mineral's name was read before.
std::string read_kind_letters_before_words(std::string_view text, const CallerVocabulary& vocabulary) {
    constexpr std::size_t kShortestWord = 4;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t hyphen = text.find('-'); hyphen != std::string_view::npos; hyphen = text.find('-', hyphen + 1)) {
        if (hyphen == 0 || !is_ascii_capital(text[hyphen - 1]) || text[hyphen - 1] == 'G') continue;
        const std::size_t letter = hyphen - 1;
        if (letter > 0) {
            const char32_t c = decode_utf8_before(text, letter);
            if (is_letter(c) || is_ascii_digit(c) || c == U'.' || c == U'-' || c == U'_' || c == U'\'' || c == U'’') continue;
        }
        std::size_t end = hyphen + 1;
        std::size_t letters = 0;
        while (end < text.size()) {
            const DecodedChar c = decode_utf8_at(text, end);
            if (!is_cyrillic_letter(c.code) && c.code != U'\'' && c.code != U'’') break;
            letters += is_cyrillic_letter(c.code) ? 1 : 0;
            end += c.length;
        }
        if (letters < kShortestWord) continue;
        out.append(text.substr(copied, letter - copied));
        out += variable_name(text[letter], vocabulary);
        copied = hyphen;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

bool has_letter_before_bracket(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '(' && is_ascii_letter(text[i - 1])) return true;
    }
    return false;
}

}  // namespace

bool has_latin_letter_before_hyphenated_word(std::string_view text) {
    for (std::size_t hyphen = text.find('-'); hyphen != std::string_view::npos; hyphen = text.find('-', hyphen + 1)) {
        // Every lead byte of a Cyrillic letter is D0 or D1.
        if (hyphen > 0 && hyphen + 1 < text.size() && is_ascii_letter(text[hyphen - 1]) &&
            (text[hyphen + 1] == '\xD0' || text[hyphen + 1] == '\xD1')) {
            return true;
        }
    }
    return false;
}

std::string read_lone_latin_letters(std::string_view text, const Vocabulary& words, ProtectedSpans* spans) {
    return read_lone_latin_letters(std::string(text), words, spans);
}

// The text is taken over: each reading below that finds nothing to read hands it on, not a copy.
std::string read_lone_latin_letters(std::string&& text, const Vocabulary& words, ProtectedSpans* spans) {
    const CallerVocabulary vocabulary(words, spans);
    std::string called = has_letter_before_bracket(text) ? read_function_calls(text, vocabulary) : std::move(text);
    if (contains_text(called, "PM")) called = read_particle_sizes(called);
    if (has_latin_letter_before_hyphenated_word(called)) called = read_kind_letters_before_words(called, vocabulary);
    if (called.find('X') != std::string::npos && contains_text(called, "промен")) {
        called = replace_all(kRayLetter, called, [](const MatchGroups&) { return std::string("ікс"); });
    }
    // A point's index first: "точки A₁ і B₁".
    if (has_subscript_index(called)) called = read_subscript_indices(called, vocabulary);
    called = read_point_names(std::move(called), vocabulary);
    if (has_digit_beside_letter(called)) called = read_multiplied_letters(called, vocabulary);
    if (contains_any_text(called, {"·", "∙", "⋅"})) called = read_letter_dot_products(called);
    if (contains_any_char(called, "=<>+*/^")) {
        if (called.find('/') != std::string::npos) called = read_letter_quotients(called, vocabulary);
        called = read_letter_products(called, vocabulary);
    }
    ListMembers<> listed_variables;
    return replace_all(kLoneLetter, std::move(called), [&](const MatchGroups& m) -> std::string {
        const std::string_view letter = m.text(0);
        const std::string_view subject = m.subject();
        const std::string_view before = subject.substr(0, m.start(0));
        const std::string_view after = subject.substr(m.end(0));
        const std::string_view left = skip_blanks_back(before);
        // A unit after its number; a numeral of a list after an abbreviation ("п. x", "розд. v").
        // A sign after the letter makes the stop before it a sentence's: "= 0. D = b² − 4ac".
        if (!left.empty() && (is_ascii_digit(left.back()) || (left.back() == '.' && !sign_after(after)))) {
            return std::string(letter);
        }
        const bool capital = is_ascii_capital(letter[0]);
        const bool in_list = listed_variables.joined(subject, m.start(0), joins_a_list).has_value();
        const bool sign = sign_before(before) || sign_after(after);
        const bool formula = sign || after_formula_word(before) || in_list || (capital && after_kind_word(before));
        // A capital before a full stop is an initial ("J. Smith"), unless it ends a sentence as a
        // kind's letter or a list's ("вітамін K.", "Вітаміни A, C, E."); a small letter is a
        // variable that ends its sentence ("відносно x."), unless a number follows ("p. 5").
        if (after.starts_with('.')) {
            const std::string_view next = skip_blanks(after.substr(1));
            const bool initial = capital && (!formula || (!next.empty() && is_ascii_letter(next.front())));
            if (initial || (!next.empty() && is_ascii_digit(next.front()))) return std::string(letter);
        }
        if (letter[0] == 'X' && beside_ray_word(before, after)) return std::string("ікс");
        if (capital ? !formula : !formula && keeps_its_letter(before, letter[0], after)) return std::string(letter);
        // "типу I", "групи V": after a word a capital I, V or X is a Roman numeral.
        if (capital && !sign && (letter[0] == 'I' || letter[0] == 'V' || letter[0] == 'X')) return std::string(letter);
        listed_variables.read(m.end(0));
        return variable_name(letter[0], vocabulary);
    });
}

}  // namespace kelpir
