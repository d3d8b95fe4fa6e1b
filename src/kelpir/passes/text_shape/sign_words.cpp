// Signs glued to words and numbers that a voice would otherwise drop, read as words:
//   "C++ і C#"            -> "сі плюс плюс і сі шарп"       (read_language_names, early)
//   "фільм 12+", "Disney+" -> "фільм дванадцять плюс", ... (read_plus_signs, last)
//   "+4 до рейтингу"      -> "плюс чотири до рейтингу"
//   "No 10-рп/2002"       -> "№ 10-рп/2002"                (read_latin_numero_signs, early)
//   "у Держреєстр. № 123" -> "у Держреєстр № 123"          (drop_stops_before_numero_signs)
//   "Санаторій 3*", "у 5* готелі" -> "Санаторій три зірки", "у п'ятизірковому готелі"
//   "класу A+++"          -> "класу а плюс плюс плюс"      (read_rating_signs, before the numbers)
//   "√16 + ∛27"           -> "корінь квадратний з шістнадцяти + корінь кубічний з двадцяти семи"
//
// The language names go before the web addresses and the Latin words, which would read "#" as
// a tag and "C" as a letter. The plus signs are read after every number reading: by then the
// number before or after a sign is in words, whichever reading spelled it, and a plus between
// two digits has been read as a sum already. The stop of a word before "№" goes after the
// abbreviations have been read, which take their own stops, and before the numbers, whose
// readings of a year or an amount take "р." or "грн." with theirs.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/compound_numerals.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A word of three letters or more and its full stop, nothing of a word before it, then "№".
const LazyPattern kStopBeforeNumero{R"((?<![А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([А-Яа-яЄєІіЇїҐґ'’]{3,})\.(?=[ \t]*№))"};

// Group 1: the letter (Latin or Cyrillic C, either case); group 2: "++" or "#". Nothing of a
// word may touch either end: "ABC++" and "C#m" are not the names.
const LazyPattern kLanguageName{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’])([CcСсFf])(\+\+|#)(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_+#]))"};

// A plus that touches a word or a number on at least one side, or stands with spaces (not a
// line break) between two of them. Group 1: the word character before the sign; group 2: the one after; a "+" next
// to another "+" is not read. A masked span counts as a word: the caller's reading of a letter
// stands masked ("x + y" with x and y read by the caller's vocabulary), and its placeholder ends
// with U+E001 and starts with U+E000.
const LazyPattern kPlusSign{
    R"(([A-Za-zА-Яа-яЄєІіЇїҐґ0-9'’\x{E001}])[ \t]*\+(?!\+)(?:[ \t]*(?=[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\x{E000}]))?)"
    R"(|(?<![+A-Za-zА-Яа-яЄєІіЇїҐґ0-9'’\x{E001}])\+(?=[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\x{E000}]))"};

// "No" or "No." before a number, the Latin stand-in for "№" ("No 10-рп/2002"); nothing of a word
// touches it.
const LazyPattern kLatinNumero{R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’])No\.?\s*(?=\d))"};

bool is_space_byte(char c) { return c == ' ' || c == '\t'; }
bool is_word_char(char32_t c) { return is_letter(c) || (c >= U'0' && c <= U'9') || c == U'\uE000'; }

// ---- Stars of a class ---------------------------------------------------------------------------

// A class of one to seven stars: the number, then "*" or "★" glued to it, and no word, number or
// further sign after. Group 1 the number.
const LazyPattern kStarClass{R"((?<![\d.,*])([1-7])(?:\*|★)(?![\w*★]|\s*[\d(]))"};

// The starts of the words whose class is counted in stars (data/star_rated_words.tsv).
const Lazy<std::vector<std::string_view>> STAR_RATED_STEMS{[] {
    std::vector<std::string_view> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("star_rated_words"), "stem")) stems.push_back(row[0]);
    return stems;
}};

// A word before the stars longer than this is no noun of the table, whatever it starts with: the
// look back for it stops there, so that a long run without a space is not walked at each star.
constexpr std::size_t kLongestRatedNoun = 64;

bool is_star_rated(std::string_view lowered) {
    return std::any_of(STAR_RATED_STEMS->begin(), STAR_RATED_STEMS->end(),
                       [&](std::string_view stem) { return lowered.starts_with(stem); });
}

// The form of an adjective that agrees with the noun starting `noun` ("готелі", "санаторій"):
// the one form its ending names or, where it names several, the one of the case the words
// before it (`before`) ask of a place: "у готелі" is the locative.
std::optional<OrdinalForm> agreeing_form(std::string_view noun, std::string_view before) {
    const std::vector<OrdinalForm> forms = agreeing_ordinal_forms(noun);
    if (forms.size() <= 1) return forms.empty() ? std::nullopt : std::optional<OrdinalForm>(forms.front());
    using F = OrdinalForm;
    // The forms each case may take, most likely first; static, since a braced list assigned to a
    // view would not outlive its statement.
    static constexpr OrdinalForm kNominative[] = {F::nom_m, F::nom_f, F::nom_n, F::nom_pl};
    static constexpr OrdinalForm kGenitive[] = {F::gen, F::gen_f, F::pl};
    static constexpr OrdinalForm kDative[] = {F::dat, F::loc_f, F::ins};
    static constexpr OrdinalForm kAccusative[] = {F::acc_f, F::nom_m, F::nom_n, F::nom_pl};
    static constexpr OrdinalForm kInstrumental[] = {F::ins, F::ins_f, F::ins_pl};
    static constexpr OrdinalForm kLocative[] = {F::loc, F::prep, F::loc_f, F::loc_pl};
    std::span<const OrdinalForm> wanted = kNominative;
    switch (resolve_case(before, noun, ContextReading::address).value_or(Case::nominative)) {
        case Case::genitive: wanted = kGenitive; break;
        case Case::dative: wanted = kDative; break;
        case Case::accusative: wanted = kAccusative; break;
        case Case::instrumental: wanted = kInstrumental; break;
        case Case::locative: wanted = kLocative; break;
        case Case::nominative: break;
    }
    for (const OrdinalForm form : wanted) {
        if (std::find(forms.begin(), forms.end(), form) != forms.end()) return form;
    }
    return forms.front();
}

// "п'ятизірковий" in `form`: the numeral's stem of a compound and the ending an ordinal takes in
// that form, which is a hard adjective's ("перш-ого").
std::string stars_adjective(std::uint64_t stars, OrdinalForm form) {
    constexpr std::string_view kOrdinalStem = "перш";
    return cat(compound_numeral_stem(stars), "зірков", std::string_view(ordinal_words(1, form)).substr(kOrdinalStem.size()));
}

// "зірка", "зірки", "зірок" after a count of stars; "зірки" after a fraction.
std::string_view star_noun(std::string_view count) {
    constexpr std::string_view kForms[] = {"зірка", "зірки", "зірок", "зірки"};
    if (has_decimal_separator(count)) return "зірки";
    return kForms[static_cast<std::size_t>(plural_form(leading_u64(count)))];
}

std::string stars_count(std::uint64_t stars) {
    return cat(cardinal_gender(stars, Gender::f), " ", star_noun(std::to_string(stars)));
}

// A rating with a fraction and a star after it, "4,8*" or "4,8★" (group 1 the number, group 2 the
// star), or a number after a star, "★4,5" (group 3).
const LazyPattern kRatingStars{
    R"((?<![\d.,*★])(\d(?:[.,]\d{1,2})?)(\*|★)(?![\w*★☆]|\s*[\d(])|(?<![\w★☆])★[ \t]?(\d(?:[.,]\d{1,2})?)(?![\w★]|[.,]\d))"};

// A row of stars, full (group 1) and empty (group 2): "★★★★★", "★★★☆☆".
const LazyPattern kStarRow{R"((?<![\w★☆*])(★{1,7})(☆{0,6})(?![\w★☆*]))"};

// ---- Pluses of a grade --------------------------------------------------------------------------

// A grade or energy class: one capital A to G (or the Cyrillic А) standing alone, one to three
// pluses glued to it, and nothing of a word after. Group 1 the letter, group 2 the pluses.
const LazyPattern kGradePluses{R"((?<![\w'’А-Яа-яЄєІіЇїҐґ])([A-GА])(\+{1,3})(?![\w+А-Яа-яЄєІіЇїҐґ]))"};

// ---- Roots --------------------------------------------------------------------------------------

// A root sign (group 2), and what it is taken of: a number (group 3) or a letter standing alone
// (group 4); and a sign of arithmetic between the root and a number or another root, before it
// after a number, a letter or a bracket (group 1) or after what it is taken of (group 5). The
// number readings after this one would drop a product's dot or take the hyphen for a dash.
const LazyPattern kRoot{
    R"((?:(?<=[0-9A-Za-z)] |[0-9A-Za-z)])([·∙⋅×−]|(?<= )[/:-])\s*)?(√|∛|∜)\s*(?:(\d+(?:[.,]\d+)?)(?![\d.,]\d)|([A-Za-z])(?![\w]))?)"
    R"((?:(?<=\w)\s*([·∙⋅×−/]|(?<=\w) [:-](?= ))(?=\s*[\d√∛∜]))?)"};

// The words of a sign of arithmetic beside a root.
std::string_view root_operation_words(std::string_view sign) {
    if (sign == "−" || sign == "-") return "мінус";
    if (sign == "/" || sign == ":") return "поділити на";
    return "помножити на";
}

std::string_view root_words(std::string_view sign) {
    if (sign == "∛") return "корінь кубічний";
    if (sign == "∜") return "корінь четвертого степеня";
    return "корінь квадратний";
}

}  // namespace

bool may_hold_rating_sign(std::string_view text) {
    for (std::size_t at = text.find('*'); at != std::string_view::npos; at = text.find('*', at + 1)) {
        if (at > 0 && is_ascii_digit(text[at - 1])) return true;
    }
    for (std::size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+', at + 1)) {
        if (at > 0 && ((text[at - 1] >= 'A' && text[at - 1] <= 'G') || text.substr(0, at).ends_with("А"))) return true;
    }
    return text.find("★") != std::string_view::npos;
}

std::string read_rating_signs(std::string text) {
    if (text.find('*') != std::string::npos || text.find("★") != std::string::npos) {
        text = replace_all(kStarClass, std::move(text), [](const MatchGroups& m) {
            const std::uint64_t stars = leading_u64(m.text(1));
            const std::string_view subject = m.subject();
            const std::string_view before = subject.substr(0, m.start(0));
            const std::string_view after = near_start(subject.substr(m.end(0)));
            // Next to a word of the table the stars are its class, an adjective that agrees with it:
            // "у 5* готелі" -> "у п'ятизірковому готелі", "у готелі 5*" -> "у готелі
            // п'ятизірковому"; where the word's form is unknown, the count: "п'ять зірок".
            if (is_star_rated(first_word_lowercase(trim_white_space_start(after)))) {
                const auto form = agreeing_form(after, before);
                return form ? stars_adjective(stars, *form) : stars_count(stars);
            }
            const auto [noun_start, noun_end] = short_last_word_span(before, kLongestRatedNoun);
            if (noun_start == noun_end || !is_star_rated(lowercase_text(before.substr(noun_start, noun_end - noun_start)))) {
                return std::string(m.text(0));
            }
            const auto form = agreeing_form(before.substr(noun_start - std::min<std::size_t>(noun_start, 1)),
                                            before.substr(0, noun_start));
            return form ? stars_adjective(stars, *form) : stars_count(stars);
        });
    }
    if (text.find("★") != std::string::npos || text.find('*') != std::string::npos) {
        // A rating's number keeps its digits for the number readings, the stars said after it: a
        // "*" only after a word of the table, a footnote's elsewhere ("199 грн*").
        text = replace_all(kRatingStars, std::move(text), [](const MatchGroups& m) {
            if (m.has(3)) return cat(m.text(3), " ", star_noun(m.text(3)));
            if (m.text(2) == "*") {
                const std::string_view before = m.subject().substr(0, m.start(0));
                const auto [noun_start, noun_end] = short_last_word_span(before, kLongestRatedNoun);
                if (noun_start == noun_end ||
                    !is_star_rated(lowercase_text(before.substr(noun_start, noun_end - noun_start)))) {
                    return std::string(m.text(0));
                }
            }
            return cat(m.text(1), " ", star_noun(m.text(1)));
        });
    }
    if (text.find("★") != std::string::npos) {
        text = replace_all(kStarRow, std::move(text), [](const MatchGroups& m) {
            constexpr std::size_t kStar = std::string_view("★").size();
            const std::size_t full = m.text(1).size() / kStar;
            const std::size_t all = full + m.text(2).size() / kStar;
            std::string out = stars_count(full);
            if (all > full) out += cat(" з ", *read_number_in_case(std::to_string(all), Case::genitive, Gender::f));
            return out;
        });
    }
    if (text.find('+') != std::string::npos) {
        text = replace_all(kGradePluses, std::move(text), [](const MatchGroups& m) {
            const char32_t letter = decode_utf8_at(m.text(1), 0).code;
            std::string out(letter == U'А' ? std::string_view("а") : *latin_math_letter_name(letter));
            for (std::size_t i = 0; i < m.text(2).size(); ++i) out += " плюс";
            return out;
        });
    }
    return text;
}

// √, ∛ and ∜ are E2 88 9A to 9C: one search for their first two bytes, which few other
// characters share.
bool may_hold_root_sign(std::string_view text) {
    for (std::size_t at = text.find("\xE2\x88"); at != std::string_view::npos; at = text.find("\xE2\x88", at + 2)) {
        if (at + 2 < text.size() && text[at + 2] >= '\x9A' && text[at + 2] <= '\x9C') return true;
    }
    return false;
}

std::string read_root_signs(std::string_view text) {
    return replace_all(kRoot, text, [](const MatchGroups& m) {
        const std::string_view words = root_words(m.text(2));
        std::string read;
        if (m.has(3)) {
            const auto number = read_number_in_case(m.text(3), Case::genitive, Gender::m);
            if (!number) return std::string(m.text(0));
            read = cat(words, " з ", *number);
        } else if (m.has(4)) {
            read = cat(words, " з ", *latin_math_letter_name(static_cast<unsigned char>(m.text(4)[0])));
        } else {
            // A bracket after the sign: what it is taken of follows.
            const std::string_view after = trim_white_space_start(m.subject().substr(m.end(0)));
            read = after.starts_with("(") ? cat(words, " з ") : std::string(words);
        }
        if (m.has(1)) read = cat(root_operation_words(m.text(1)), " ", read);
        if (m.has(5)) {
            read = cat(read, " ", root_operation_words(trim_white_space_start(m.text(5))));
            // "√2/2": the divisor follows the sign with no space, and must not join "на".
            const std::string_view after = m.subject().substr(m.end(0));
            if (!after.empty() && !is_white_space(decode_utf8_at(after, 0).code)) read += ' ';
        }
        return read;
    });
}

std::string read_language_names(std::string_view text) {
    return replace_all(kLanguageName, text, [](const MatchGroups& m) -> std::string {
        const std::string_view letter = m.text(1);
        const bool f = letter == "F" || letter == "f";
        if (m.text(2) == "#") return f ? "еф шарп" : "сі шарп";
        // "F++" is no language.
        return f ? std::string(m.text(0)) : "сі плюс плюс";
    });
}

std::string read_plus_signs(std::string_view text) {
    return replace_all(kPlusSign, text, [](const MatchGroups& m) -> std::string {
        if (!m.has(1)) return "плюс ";
        // Spaces matched after the sign stand before the next word; a word glued to the sign
        // ("5+відповідь") gets one.
        const std::size_t end = m.end(0);
        const bool spaced_after = is_space_byte(m.subject()[end - 1]);
        const bool word_after = end < m.subject().size() && is_word_char(decode_utf8_at(m.subject(), end).code);
        std::string out = cat(m.text(1), " плюс");
        if (word_after || spaced_after) out += ' ';
        return out;
    });
}

std::string read_latin_numero_signs(std::string_view text) {
    return replace_all(kLatinNumero, text, [](const MatchGroups&) { return std::string("№ "); });
}

bool may_hold_stop_before_numero_sign(std::string_view text) {
    for (std::size_t at = text.find("№"); at != std::string_view::npos; at = text.find("№", at + 1)) {
        std::size_t before = at;
        while (before > 0 && is_space_or_tab(text[before - 1])) --before;
        if (before > 0 && text[before - 1] == '.') return true;
    }
    return false;
}

std::string drop_stops_before_numero_signs(std::string text) {
    return replace_all(kStopBeforeNumero, std::move(text), [](const MatchGroups& m) {
        // "500 грн. № 5": an amount's unit, whose readings judge the stop themselves.
        const std::string_view before = trim_white_space_end(m.subject().substr(0, m.start(0)));
        if (!before.empty() && is_ascii_digit(before.back())) return std::string(m.text(0));
        return numbered_sign_follows(m.subject().substr(m.end(0))) ? std::string(m.text(1)) : std::string(m.text(0));
    });
}

}  // namespace kelpir
