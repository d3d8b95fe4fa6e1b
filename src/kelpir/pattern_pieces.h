#pragma once
// Pattern pieces that rules of several passes compose their patterns from, each written once:
// letter classes, the guards around a word or a number, and a number with its sign and decimal
// part. Pieces hold no capture group unless their comment says so.
//
//   cat("(", SIGNED_DECIMAL_NUMBER, R"()\s*%)", NO_LETTER_AHEAD)  ->  a signed number and "%"

#include <array>
#include <cstddef>
#include <string_view>

namespace kelpir {

namespace detail {

// The texts of `Pieces` joined at compile time into one static buffer.
template <const std::string_view&... Pieces>
struct JoinedPieces {
    static constexpr std::size_t size = (Pieces.size() + ... + 0);
    static constexpr std::array<char, size + 1> text = [] {
        std::array<char, size + 1> out{};
        std::size_t at = 0;
        for (const std::string_view piece : {Pieces...}) {
            for (const char c : piece) out[at++] = c;
        }
        return out;
    }();
};

inline constexpr std::string_view kLookaheadNot = "(?![";
inline constexpr std::string_view kStartOrNot = "(^|[^";
inline constexpr std::string_view kClassClose = "])";
// Inside a lookahead after a letter class: "]|" and an apostrophe that a letter follows.
inline constexpr std::string_view kOrApostropheThen = "]|['’ʼ][";
inline constexpr std::string_view kLatinLetters = "A-Za-z";
inline constexpr std::string_view kSmallUkrainianLetters = "а-яіїєґ";

}  // namespace detail

// A pattern piece made of other pieces, joined when the program is compiled.
template <const std::string_view&... Pieces>
inline constexpr std::string_view join_pieces{detail::JoinedPieces<Pieces...>::text.data(),
                                              detail::JoinedPieces<Pieces...>::size};

// The Ukrainian letters of both cases as the ranges of a character class: "[" + this + "]".
inline constexpr std::string_view UKRAINIAN_LETTERS = "А-Яа-яЄєІіЇїҐґ";
// Latin and Ukrainian letters of both cases as the ranges of a character class.
inline constexpr std::string_view LETTERS = join_pieces<detail::kLatinLetters, UKRAINIAN_LETTERS>;

// The word ends here. A word goes on after a letter, and after an apostrophe that a letter follows
// ("м'ячі", "п’ять", "сімʼя"): a unit, an abbreviation or a number's ending is never the start of
// one. An apostrophe with no letter after it is a closing quote. Every rule that reads a short
// word before a boundary takes one of these three pieces.
// No Latin or Ukrainian letter follows: "(?![A-Za-zА-Яа-яЄєІіЇїҐґ]|['’ʼ][A-Za-zА-Яа-яЄєІіЇїҐґ])".
inline constexpr std::string_view NO_LETTER_AHEAD =
    join_pieces<detail::kLookaheadNot, LETTERS, detail::kOrApostropheThen, LETTERS, detail::kClassClose>;
// No Ukrainian letter follows: "(?![А-Яа-яЄєІіЇїҐґ]|['’ʼ][А-Яа-яЄєІіЇїҐґ])".
inline constexpr std::string_view NO_UKRAINIAN_LETTER_AHEAD = join_pieces<detail::kLookaheadNot, UKRAINIAN_LETTERS,
                                                                          detail::kOrApostropheThen, UKRAINIAN_LETTERS,
                                                                          detail::kClassClose>;
// No small Ukrainian letter follows, the end of an abbreviation: "(?![а-яіїєґ]|['’ʼ][а-яіїєґ])".
inline constexpr std::string_view NO_SMALL_UKRAINIAN_LETTER_AHEAD =
    join_pieces<detail::kLookaheadNot, detail::kSmallUkrainianLetters, detail::kOrApostropheThen,
                detail::kSmallUkrainianLetters, detail::kClassClose>;
// Capture group: the start of the text or one character that is no Latin or Ukrainian letter.
inline constexpr std::string_view START_OR_NON_LETTER = join_pieces<detail::kStartOrNot, LETTERS, detail::kClassClose>;
// Capture group: the start of the text or one character that is no Ukrainian letter.
inline constexpr std::string_view START_OR_NON_UKRAINIAN_LETTER =
    join_pieces<detail::kStartOrNot, UKRAINIAN_LETTERS, detail::kClassClose>;

// An optional sign (plus, hyphen-minus, U+2212 minus, en dash, em dash), then digits with an
// optional decimal part after "." or ",", or a separator and digits: "-5", "+2,5", ".5".
inline constexpr std::string_view SIGNED_DECIMAL_NUMBER = R"((?:\+|-|−|–|—)?(?:\d+(?:[.,]\d+)?|[.,]\d+))";

// A minus that starts a number: a hyphen-minus, U+2212 minus, en dash or em dash at the start of
// the text or after white space or an opening bracket, with the digits right after it ("−2,5",
// "(-3)"). Between two numbers ("10-5") a dash is a range or a subtraction, never this sign.
// A whole number here is the whole part of a mixed number, which the fraction readings say as one
// value: a space and a slash fraction ("1 1/2") or a fraction character ("1½", "1 ½") follows.
inline constexpr std::string_view NO_MIXED_FRACTION_AHEAD = R"((?! \d+/\d|\s*[\x{bc}-\x{be}\x{2150}-\x{215e}]))";
inline constexpr std::string_view LEADING_MINUS = R"((?:(?:^|(?<=[\s(\[]))(?:-|−|–|—)(?=\d)))";

// The period a count of times is counted in, after "на" or "за" ("2 р. на день", "раз на
// рік"): a whole word, and no holiday ("на день народження", "на день Незалежності"). A
// prescription shortens it after a slash: "2 р/д" a day, "1 р/т", "1 р/тиж." a week, "р/міс." a
// month (the stop of the last two with them).
inline constexpr std::string_view TIMES_PERIOD =
    R"((?:день|добу|тиждень|місяць|рік|годину|(?<=/)(?:д|т|тиж\.?|міс\.?))(?![А-Яа-яЄєІіЇїҐґ])(?!\s+(?:народження|[А-ЯЄІЇҐ])))";

// The four scale abbreviations: "тис", "млн", "млрд", "трлн".
inline constexpr std::string_view SCALE_ABBREVIATIONS = "(?:тис|млн|млрд|трлн)";

// The era after a year and its noun, as written or as the abbreviation table reads it: "до н. е.",
// "н. е.", "до нашої ери", "нашої ери". No group.
inline constexpr std::string_view ERA = R"((?:до\s+)?(?:нашої\s+ери|н\.\s*е\.))";

}  // namespace kelpir
