// Amounts in the locative: after "при", "о", "об", and after "у", "в" where the amount is a
// part of something ("у 40 % випадків"), a measured amount and its noun take the locative:
// "при 70 км/год" -> "при сімдесяти кілометрах на годину", "у 40 % випадків" -> "у сорока
// відсотках випадків", "при 1 °C" -> "при одному градусі Цельсія".
//
// The locative nouns are made from the forms the tables hold: the plural from the nominative
// plural ("кілометри" -> "кілометрах", "паскалі" -> "паскалях"), the singular from the genitive
// singular ("кілометра" -> "кілометрі", "години" -> "годині"). A form these endings do not
// cover is not guessed: the amount is then read as before.
#include "kelpir/readings/locative_amounts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// A noun in the instrumental before "у", "в" names the measure that the amount is given as, in
// the accusative: "ставкою в 3 %", "з рекордом у 141,5 %", "довжиною в 5 км".
bool instrumental_measure(std::string_view word) {
    for (const std::string_view ending : {"ою", "ею", "єю", "ом", "ем", "єм"}) {
        if (word.ends_with(ending)) return true;
    }
    return false;
}

bool is_cyrillic_letter_start(std::string_view text) {
    const DecodedChar c = decode_utf8_at(text, 0);
    return (c.code >= U'А' && c.code <= U'я') || c.code == U'Є' || c.code == U'є' ||
           c.code == U'І' || c.code == U'і' || c.code == U'Ї' || c.code == U'ї' ||
           c.code == U'Ґ' || c.code == U'ґ' || c.code == U'\'';
}

// The word right after the amount, after white space, or nothing when a sign or the end of the
// text comes first.
std::string next_word(std::string_view after) {
    const std::size_t start = skip_spaces_and_tabs(after);
    if (start == 0) return {};
    std::size_t end = start;
    while (end < after.size() && is_cyrillic_letter_start(after.substr(end))) {
        end += decode_utf8_at(after, end).length;
    }
    return lowercase_text(after.substr(start, end - start));
}

// A noun in the locative that governs nothing of its own: "температурі", "швидкості".
bool names_its_amount(std::string_view word) {
    if (word.empty() || governed_case(word, ContextReading::number)) return false;
    return std::ranges::any_of(analyses(word), [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::noun && a.grammatical_case == Case::locative;
    });
}

std::size_t letter_count(std::string_view word) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < word.size(); i += decode_utf8_at(word, i).length) ++count;
    return count;
}


std::string_view drop_last_letter(std::string_view word) {
    return word.substr(0, previous_char_start(word, word.size()));
}

bool ends_with_velar(std::string_view stem) {
    return stem.ends_with("к") || stem.ends_with("г") || stem.ends_with("х");
}

// "кілометри" -> "кілометрах", "паскалі" -> "паскалях", "кілокалорії" -> "кілокалоріях".
std::optional<std::string> locative_plural_noun(std::string_view nominative_plural) {
    if (nominative_plural.ends_with("и")) return cat(drop_last_letter(nominative_plural), "ах");
    if (nominative_plural.ends_with("і") || nominative_plural.ends_with("ї")) {
        return cat(drop_last_letter(nominative_plural), "ях");
    }
    return std::nullopt;
}

// "кілометра" -> "кілометрі", "паскаля" -> "паскалі", "години" -> "годині", "милі" -> "милі";
// a masculine stem in к, г, х takes -у ("відсотка" -> "відсотку").
std::optional<std::string> locative_singular_noun(std::string_view genitive, Gender gender) {
    const std::string_view stem = drop_last_letter(genitive);
    if (genitive.ends_with("а") || genitive.ends_with("я")) {
        if (gender == Gender::f) return std::nullopt;
        if (ends_with_velar(stem)) return cat(stem, "у");
        return cat(stem, "і");
    }
    if (genitive.ends_with("и") || genitive.ends_with("і")) {
        if (gender != Gender::f || ends_with_velar(stem)) return std::nullopt;
        return cat(stem, "і");
    }
    if (genitive.ends_with("ї")) return std::string(genitive);
    return std::nullopt;
}

// The adjectives before the noun change with it; what follows the noun ("на годину",
// "Цельсія") stays as written.
std::optional<std::string> locative_phrase(std::string_view form, std::string_view adjectives_from,
                                           bool plural, Gender gender) {
    const auto words = split_at_spaces(form);
    const auto adjectives = split_at_spaces(adjectives_from);
    if (words.size() != adjectives.size()) return std::nullopt;
    std::string out;
    std::size_t i = 0;
    for (; i < words.size(); ++i) {
        if (!out.empty()) out += ' ';
        const std::string_view word = words[i];
        if (plural && adjectives[i].ends_with("их")) {
            out += adjectives[i];  // the genitive plural of an adjective is also its locative
            continue;
        }
        if (!plural && word.ends_with("ого")) {
            out += cat(word.substr(0, word.size() - std::string_view("го").size()), "му");
            continue;
        }
        if (!plural && word.ends_with("ої")) {
            out += cat(word.substr(0, word.size() - std::string_view("ої").size()), "ій");
            continue;
        }
        const auto noun = plural ? locative_plural_noun(word) : locative_singular_noun(word, gender);
        if (!noun) return std::nullopt;
        out += *noun;
        break;
    }
    if (i == words.size()) return std::nullopt;
    for (++i; i < words.size(); ++i) out += cat(" ", words[i]);
    return out;
}

// The locative of the decimal denominators by the number of fraction digits (1 to 6): the
// singular after 1, 21 ... ("одній десятій"), the plural, which is also the genitive plural,
// after every other count ("п'яти десятих").
constexpr std::array<std::string_view, 7> kDenominatorLocativeOne{
    "", "десятій", "сотій", "тисячній", "десятитисячній", "стотисячній", "мільйонній"};
constexpr std::array<std::string_view, 7> kDenominatorLocativePlural{
    "", "десятих", "сотих", "тисячних", "десятитисячних", "стотисячних", "мільйонних"};

std::string locative_cardinal(std::uint64_t n, Gender gender) {
    NumberWords words = cardinal_words_case(n, CaseTag::nom, gender);
    inflect_words(words, GrammaticalCase::prepositional);
    return join_words(words);
}

// The number in the locative: "сімдесяти", "одному", "двадцяти одній", "одній цілій і п'яти
// десятих", "нулі цілих і п'яти десятих". A zero fraction is left to the plain reading.
std::optional<std::string> locative_number(std::string_view number, Gender gender) {
    const std::size_t separator = number.find_first_of(",.");
    if (separator == std::string_view::npos) {
        const auto value = parse_u64(number);
        if (!value || *value == 0) return std::nullopt;
        return locative_cardinal(*value, gender);
    }
    const std::string_view fraction_digits = number.substr(separator + 1);
    const auto integer = parse_u64(number.substr(0, separator));
    const auto fraction = parse_u64(fraction_digits);
    if (!integer || !fraction || *fraction == 0 || fraction_digits.size() > 6) return std::nullopt;
    const bool one_whole = plural_form(*integer) == PluralForm::one;
    const bool one_part = plural_form(*fraction) == PluralForm::one;
    // "при 0,5 °C": "при нулі цілих і п'яти десятих".
    const std::string whole = *integer == 0 ? std::string("нулі") : locative_cardinal(*integer, Gender::f);
    return cat(whole, one_whole ? " цілій і " : " цілих і ",
               locative_cardinal(*fraction, Gender::f), " ",
               (one_part ? kDenominatorLocativeOne : kDenominatorLocativePlural)[fraction_digits.size()]);
}

}  // namespace

bool governs_locative_amount(std::string_view before, std::string_view after) {
    // Two short words decide; the text between two matches can be long.
    constexpr std::size_t kLookBehindBytes = 64;
    if (before.size() > kLookBehindBytes) {
        before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
    }
    const auto [start, end] = last_word_span(before);
    const std::string word = lowercase_text(before.substr(start, end - start));
    // "при", "о", "об": the words of the table that put a number in the locative; not a noun of
    // theirs right before the amount, which the amount names ("при температурі 5 °C": "п'ять
    // градусів").
    if (resolve_case(before, after, ContextReading::number) == Case::locative) return !names_its_amount(word);
    // "у", "в": the prepositions of place that put an ordinal in the locative ("у пункті III")
    // take the amount there only where it is a part of the whole named after it.
    if (governed_case(word, ContextReading::ordinal) != Case::locative) return false;
    if (instrumental_measure(last_word_lowercase(before.substr(0, start)))) return false;
    // The word after says whether the amount is a part of what it names (the table's cues).
    const std::string next = next_word(after);
    if (raises_cue(next, Cue::whole)) return true;
    return letter_count(next) >= 4 && !raises_cue(next, Cue::apart);
}

std::optional<std::string> locative_amount(std::string_view number, std::string_view few,
                                           std::string_view many, std::string_view decimal,
                                           Gender gender) {
    // Zero is a noun of its own, and what it counts stays in the genitive plural: "при 0 °C" ->
    // "при нулі градусів Цельсія".
    if (number == "0") return cat("нулі ", many);
    // A sign is left to the plain reading ("при мінус п'яти" has no locative in speech).
    const auto words = locative_number(number, gender);
    if (!words) return std::nullopt;
    // After a fraction the noun is the genitive singular, in every case.
    if (has_decimal_separator(number)) return cat(*words, " ", decimal);
    const auto value = parse_u64(number);
    if (!value) return std::nullopt;
    // A count that ends in a scale noun takes the genitive plural after it, as in every case:
    // "при двох тисячах кілометрів".
    if (*value % 1000 == 0) return cat(*words, " ", many);
    const auto noun = plural_form(*value) == PluralForm::one
                          ? locative_phrase(decimal, decimal, false, gender)
                          : locative_phrase(few, many, true, gender);
    if (!noun) return std::nullopt;
    return cat(*words, " ", *noun);
}

}  // namespace kelpir
