// Model names, series and sizes written with Cyrillic letters and digits, read piece by piece:
//   "Ту-154, С-300, АБ-01, Дніпро-1" ->
//   "Ту сто п'ятдесят чотири, ес триста, а бе нуль один, Дніпро один"
//
// A token is a run of Cyrillic letters, digits and the separators / - – —, less the separators
// at its end. It is read only when it holds a digit, a letter, and a capital or a "х" between
// two digits. A run of capitals is spelled by letter names; a run with a small letter is a word
// and stays as written; digits are a number (digit by digit past four digits or after a leading
// zero); a hyphen between letters and digits is not said ("Ту-154" is "Ту сто ..."), any other
// hyphen is "дефіс", a slash "дріб" between numbers ("ВС-389/36") and "слеш" elsewhere, and the "х" between digits "помножити на". A size of
// plain numbers ("3x4", "5х10") only has its signs said, and its numbers are left to the number
// steps, which read them with their unit. A number with one small letter glued after it (a house,
// flat or register number: "120а", "№2217а") is cut in two, the letter by its name ("12б" ->
// "12 бе"), and its number left to the number steps, which read it in its context.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/grammar/word_forms.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct TokenChar {
    char32_t code;
    std::size_t start;
    std::size_t end;
};

bool is_separator(char32_t c) { return c == U'/' || c == U'-' || c == U'\u2013' || c == U'\u2014'; }
bool is_token_char(char32_t c) { return is_cyrillic_letter(c) || is_ascii_digit(c) || is_separator(c); }
bool is_multiplication(const std::vector<TokenChar>& token, std::size_t i) {
    return token[i].code == U'х' && i > 0 && i + 1 < token.size() && is_ascii_digit(token[i - 1].code) &&
           is_ascii_digit(token[i + 1].code);
}

// "5-Й", "3-ТЯ", "2-3-Х": digits and an ordinal's ending in the capitals of a heading, which the
// ordinals read. A single capital other than "Й" and "Х" is a class's or a building's letter
// ("5-А").
bool capital_number_ending(const std::vector<TokenChar>& token, std::string_view text) {
    std::size_t dash = token.size();
    while (dash > 0 && is_cyrillic_capital(token[dash - 1].code)) --dash;
    if (dash < 2 || dash == token.size() || token[dash - 1].code != U'-' || !is_ascii_digit(token[dash - 2].code)) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < dash; ++i) {
        if (!is_ascii_digit(token[i].code) && token[i].code != U'-') return false;
    }
    const std::string ending = lowercase_text(text.substr(token[dash].start, token.back().end - token[dash].start));
    return (token.size() - dash > 1 || ending == "й" || ending == "х") && is_written_number_ending(ending);
}

bool should_rewrite(const std::vector<TokenChar>& token) {
    bool digit = false;
    bool letter = false;
    bool marked = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        digit = digit || is_ascii_digit(token[i].code);
        letter = letter || is_cyrillic_letter(token[i].code);
        marked = marked || is_cyrillic_capital(token[i].code) || is_multiplication(token, i);
    }
    return digit && letter && marked;
}

// Small letters that a number glued to them reads as a word of its own: the year ("2017р"), a
// thousand ("5к"), a product ("2х") and an ordinal's ending ("5й"). A unit of the unit table
// ("5г", "20м") is the unit steps' reading.
constexpr std::u32string_view kNumberSuffixLetters = U"ркхй";

// Digits and one small letter after them, which no reading of its own claims: "120а", "12б".
bool is_lettered_number(const std::vector<TokenChar>& token, std::string_view text) {
    if (token.size() < 2) return false;
    const TokenChar& letter = token.back();
    if (!is_cyrillic_letter(letter.code) || is_cyrillic_capital(letter.code)) return false;
    if (kNumberSuffixLetters.find(letter.code) != std::u32string_view::npos) return false;
    for (std::size_t i = 0; i + 1 < token.size(); ++i) {
        if (!is_ascii_digit(token[i].code)) return false;
    }
    // The tail of a decimal ("1,5а") or of a Latin code ("A12б") is not a number of its own.
    const char32_t before = decode_utf8_before(text, token.front().start);
    if (before == U'.' || before == U',' || is_ascii_letter(before)) return false;
    return UNIT_MAP->find(text.substr(letter.start, letter.end - letter.start)) == UNIT_MAP->end();
}

// "5-А класу", "11б клас": a school class, its grade and its letter, before a form of "клас": the
// grade is an ordinal agreeing with that form ("п'ятого а класу"), the letter said by its name.
// Nothing for any other token or word after it.
std::optional<std::string> school_class(std::string_view text, const std::vector<TokenChar>& token) {
    if (token.size() < 2 || token.size() > 4 || !is_cyrillic_letter(token.back().code)) return std::nullopt;
    std::size_t digits = 0;
    while (digits < token.size() && is_ascii_digit(token[digits].code)) ++digits;
    if (digits == 0 || digits > 2 || digits + (token[digits].code == U'-' ? 2 : 1) != token.size()) return std::nullopt;
    const std::string_view after = text.substr(token.back().end);
    if (!after.starts_with(' ') || !first_word(after).starts_with("клас")) return std::nullopt;
    // A small letter may be an ordinal's ending ("5-й клас", "5-х класів").
    const TokenChar& letter = token.back();
    const std::string_view letter_text = text.substr(letter.start, letter.end - letter.start);
    if (!is_cyrillic_capital(letter.code) &&
        (is_written_number_ending(letter_text) || kNumberSuffixLetters.find(letter.code) != std::u32string_view::npos)) {
        return std::nullopt;
    }
    const std::vector<OrdinalForm> forms = agreeing_ordinal_forms(after);
    if (forms.empty()) return std::nullopt;
    const bool genitive = std::find(forms.begin(), forms.end(), OrdinalForm::gen) != forms.end();
    const OrdinalForm form = forms.size() > 1 && genitive ? OrdinalForm::gen : forms.front();
    return cat(ordinal_words(leading_u64(text.substr(token.front().start, token[digits - 1].end - token.front().start)), form),
               " ", spell_letters(letter_text));
}

// Whether the separator at `i` stands between letters on one side and digits on the other.
bool joins_letters_and_digits(const std::vector<TokenChar>& token, std::size_t i) {
    if (i == 0 || i + 1 >= token.size()) return false;
    const char32_t before = token[i - 1].code;
    const char32_t after = token[i + 1].code;
    return (is_cyrillic_letter(before) && is_ascii_digit(after)) || (is_ascii_digit(before) && is_cyrillic_letter(after));
}

std::string read_token(std::string_view text, const std::vector<TokenChar>& token) {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < token.size();) {
        const char32_t c = token[i].code;
        std::size_t j = i + 1;
        if (is_ascii_digit(c)) {
            while (j < token.size() && is_ascii_digit(token[j].code)) ++j;
            pieces.push_back(token_number_words(text.substr(token[i].start, token[j - 1].end - token[i].start)));
        } else if (c == U'/') {
            // Between two numbers a slash parts the groups of a register number ("ВС-389/36").
            const bool between_numbers = i > 0 && i + 1 < token.size() && is_ascii_digit(token[i - 1].code) &&
                                         is_ascii_digit(token[i + 1].code);
            pieces.emplace_back(between_numbers ? "дріб" : "слеш");
        } else if (is_separator(c)) {
            if (!joins_letters_and_digits(token, i)) pieces.emplace_back("дефіс");
        } else if (is_multiplication(token, i)) {
            pieces.emplace_back("помножити на");
        } else {
            bool small = false;
            while (j < token.size() && is_cyrillic_letter(token[j].code) && !is_multiplication(token, j)) ++j;
            for (std::size_t k = i; k < j; ++k) small = small || !is_cyrillic_capital(token[k].code);
            const std::string_view run = text.substr(token[i].start, token[j - 1].end - token[i].start);
            pieces.push_back(small ? std::string(run) : spell_letters(run));
        }
        i = j;
    }
    std::string out;
    for (const std::string& piece : pieces) {
        if (!out.empty()) out += ' ';
        out += piece;
    }
    return out;
}

// Sizes written with "x" or "х" between numbers: "3x4 см", "2х3х4". Not a power of ten
// ("4x10^23", "4x10⁻⁶"), and not after a letter or inside a longer number; a unit may follow
// at once ("3х4см").
const LazyPattern kDigitProduct{
    R"((?<![\w.,А-Яа-яЄєІіЇїҐґ])\d+(?:[.,]\d+)?(?:[xXх]\d+(?:[.,]\d+)?)+(?![\w^⁰¹²³⁴⁵⁶⁷⁸⁹⁻−–\-]|[.,]\d))"};

bool is_product_sign(char c) { return c == 'x' || c == 'X'; }

// A digit followed by x, X or х (D1 85 in UTF-8): what every size holds.
bool digit_before_product_sign(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        const char next = text[i + 1];
        if (is_product_sign(next) || (next == '\xD1' && i + 2 < text.size() && text[i + 2] == '\x85')) return true;
    }
    return false;
}

// The signs of a size become " помножити на " and its numbers stay digits, so that the number
// steps read them with the unit after them: "3x4 см" -> "3 помножити на 4 см" -> "три помножити
// на чотири сантиметри".
std::string mark_digit_products(std::string_view text) {
    if (!digit_before_product_sign(text)) return std::string(text);
    return replace_all(kDigitProduct, text, [](const MatchGroups& m) {
        std::string out;
        const std::string_view product = m.text(0);
        for (std::size_t i = 0; i < product.size(); ++i) {
            if (is_product_sign(product[i])) {
                out += " помножити на ";
            } else if (product.substr(i).starts_with("х")) {
                out += " помножити на ";
                ++i;
            } else {
                out += product[i];
            }
        }
        return out;
    });
}

}  // namespace

std::string read_mixed_cyrillic_tokens(std::string marked) {
    marked = mark_digit_products(marked);
    const std::string_view text = marked;
    std::string out;
    std::vector<TokenChar> token;
    std::size_t copied = 0;
    // Every token read here holds a digit: find each digit, then the token around it.
    for (std::size_t from = 0;;) {
        std::size_t digit = from;
        while (digit < text.size() && !is_ascii_digit(static_cast<unsigned char>(text[digit]))) ++digit;
        if (digit >= text.size()) break;
        std::size_t start = digit;
        while (start > from && is_token_char(decode_utf8_before(text, start))) {
            start = std::max(from, previous_char_start(text, start));
        }
        // A token starts at its first letter or digit; separators before it stay outside.
        while (is_separator(decode_utf8_at(text, start).code)) start += decode_utf8_at(text, start).length;
        // Every reading below needs a Cyrillic letter in the token: a token without one (a long
        // run of digits) is passed over without collecting its characters.
        std::size_t last = start;
        bool letter = false;
        while (last < text.size()) {
            const auto byte = static_cast<unsigned char>(text[last]);
            if (byte < 0x80) {
                if (!is_ascii_digit(byte) && !is_separator(byte)) break;
                ++last;
                continue;
            }
            const DecodedChar c = decode_utf8_at(text, last);
            if (!is_token_char(c.code)) break;
            letter = letter || is_cyrillic_letter(c.code);
            last += c.length;
        }
        if (!letter) {
            from = last;
            continue;
        }
        token.clear();
        std::size_t end = start;
        while (end < text.size()) {
            const DecodedChar c = decode_utf8_at(text, end);
            if (!is_token_char(c.code)) break;
            token.push_back({c.code, end, end + c.length});
            end += c.length;
        }
        from = end;
        while (is_separator(token.back().code)) token.pop_back();
        if (const auto grade = school_class(text, token)) {
            if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
            out.append(text.substr(copied, start - copied));
            out += *grade;
            copied = token.back().end;
            continue;
        }
        const bool lettered = is_lettered_number(token, text);
        if (!lettered && (!should_rewrite(token) || capital_number_ending(token, text))) continue;
        // Room for readings a little longer than what they replace, so that a large text is not grown by
        // doubling (which holds twice its size in memory).
        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
        out.append(text.substr(copied, start - copied));
        if (lettered) {
            const TokenChar& letter = token.back();
            out.append(text.substr(start, letter.start - start));
            out += ' ';
            out += spell_letters(text.substr(letter.start, letter.end - letter.start));
        } else {
            out += read_token(text, token);
        }
        copied = token.back().end;
    }
    if (copied == 0) return marked;
    out.append(text.substr(copied));
    return out;
}

}  // namespace kelpir
