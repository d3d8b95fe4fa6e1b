// Ukrainian names of the Latin and Ukrainian letters, for codes, unit symbols and
// acronyms read letter by letter.
//
//   spell_letters("USB")   -> "ю ес бі"
//   spell_letters("зсу")   -> "зе ес у"
//   spell_letters("Wi-Fi") -> "дабл ю ай еф ай"
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelpir {

// Names of A to Z, in alphabet order, as a Ukrainian speaker says them.
extern const std::array<std::string_view, 26> LATIN_LETTER_NAMES;

// The name of an ASCII letter of either case, or none.
std::optional<std::string_view> latin_letter_name(char32_t letter);

// Names of A to Z as Ukrainian mathematics reads a letter of a formula ("ікс", "ігрек", "пе"),
// where an English letter name would be heard as a code.
extern const std::array<std::string_view, 26> LATIN_MATH_LETTER_NAMES;

// The mathematical name of an ASCII letter of either case, or none.
std::optional<std::string_view> latin_math_letter_name(char32_t letter);

// The names `name_of` gives the text's ASCII letters, in order, joined by single spaces; every
// other character is skipped.
std::string join_latin_letter_names(std::string_view letters, std::optional<std::string_view> (*name_of)(char32_t));

// The Ukrainian names of the text's ASCII letters joined by single spaces: "USB" -> "ю ес бі".
inline std::string spell_latin(std::string_view letters) { return join_latin_letter_names(letters, latin_letter_name); }

// The mathematical names of the text's ASCII letters: "KLM" -> "ка ел ем", "PM" -> "пе ем".
inline std::string spell_latin_math(std::string_view letters) {
    return join_latin_letter_names(letters, latin_math_letter_name);
}

// The name of one of the 33 capitals of the Ukrainian alphabet (А to Я without Ъ, Ы
// and Э, and Є, І, Ї, Ґ), or none: small letters and other characters have no name.
std::optional<std::string_view> cyrillic_letter_name(char32_t capital);

// The names of the text's letters in order, joined by single spaces. Latin letters of
// either case and Ukrainian letters of either case are named; digits, punctuation, the
// Russian letters ъ ы э ё and every other character are skipped.
std::string spell_letters(std::string_view word);

}  // namespace kelpir
