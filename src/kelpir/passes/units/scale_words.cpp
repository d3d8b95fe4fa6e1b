// Numbers with the abbreviated scale words тис, млн, млрд, трлн: "до 5 млн" -> "до п'яти
// мільйонів", "21 тис. грн" -> "двадцять одна тисяча грн", "1,5 млрд" -> "одна ціла і п'ять
// десятих мільярда", "понад 1,5 млн" -> "понад одну цілу і п'ять десятих мільйона".
#include <optional>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/position_nouns.h"
#include "kelpir/readings/currency_tokens.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

std::unordered_map<std::string_view, UnitForms> build_scale_words() {
    std::unordered_map<std::string_view, UnitForms> words;
    for (const UnitForms& row : {
             UnitForms{"тис", "тисяча", "тисячі", "тисяч", "тисячі", Gender::f},
             UnitForms{"млн", "мільйон", "мільйони", "мільйонів", "мільйона", Gender::m},
             UnitForms{"млрд", "мільярд", "мільярди", "мільярдів", "мільярда", Gender::m},
             UnitForms{"трлн", "трильйон", "трильйони", "трильйонів", "трильйона", Gender::m},
         }) {
        words.emplace(row.key, row);
    }
    return words;
}

// The full stop of the abbreviation, when there is one, is captured: it is kept where it also
// ends the sentence and goes with the abbreviation elsewhere. A stop glued to a small letter
// ("5 тис.грн") is not taken at all. The abbreviations are written in lower case.
constexpr std::string_view kScaleStop{R"((\.)?(?![а-яіїєґ]))"};

const LazyPattern kPrepositionalScaleAmount{
    [] {
        return cat(
            R"((^|[^А-Яа-яЄєІіЇїҐґ-])(Близько|близько|Після|після|Менше|менше|Більше|більше|)",
            R"(Серед|серед|Без|без|Від|від|До|до|Із|із)\s+((?:-|−|–|—)?\d+(?:[.,]\d+)?)\s*(тис|млн|млрд|трлн))",
            kScaleStop);
    }};

// The number keeps its minus: "−1,5 млн" -> "мінус одна ціла і п'ять десятих мільйона".
const LazyPattern kScaleAmount{
    [] { return cat("((?:", LEADING_MINUS, R"()?\b\d+(?:[.,]\d+)?)\s*(тис|млн|млрд|трлн))", kScaleStop); }};

const UnitForms* find_scale_word(std::string_view abbreviation) {
    const auto it = SCALE_WORDS->find(lowercase_text(abbreviation));
    return it == SCALE_WORDS->end() ? nullptr : &it->second;
}

// The number words and the scale noun in the nominative; nothing when the fraction is too
// long for the decimal reading.
std::optional<std::string> nominative_unsigned_scale_amount(std::string_view number, const UnitForms& scale) {
    if (const std::size_t separator = number.find_first_of(",.");
        separator != std::string_view::npos) {
        auto words = decimal_words(number.substr(0, separator), number.substr(separator + 1));
        if (!words) return std::nullopt;
        return cat(*words, " ", scale.decimal);
    }
    const std::uint64_t value = leading_u64(number);
    const bool fits = value != 0 || number.find_first_not_of('0') == std::string_view::npos;
    if (!fits) return cat(join_words(digit_words(number)), " ", scale.many);
    return cat(cardinal_gender(value, scale.gender), " ", counted_form(value, scale));
}

// The same with the number's minus, if it has one.
std::optional<std::string> nominative_scale_amount(std::string_view number, const UnitForms& scale) {
    const auto [sign, digits] = split_minus(number);
    auto words = nominative_unsigned_scale_amount(digits, scale);
    if (!words || sign.empty()) return words;
    return cat(sign, *words);
}

// The number and the scale noun in the genitive: singular after a fraction and after 1, 21,
// 31 ... ("від однієї тисячі"), plural after every other integer.
std::optional<std::string> genitive_scale_amount(std::string_view number, const UnitForms& scale) {
    const Gender gender = scale.gender == Gender::f ? Gender::f : Gender::m;
    const auto words = read_number(number, CaseTag::gen, gender);
    if (!words) return std::nullopt;
    const bool singular =
        has_decimal_separator(number) || plural_form(leading_u64(split_minus(number).digits)) == PluralForm::one;
    return cat(*words, " ", singular ? scale.decimal : scale.many);
}

// The number and the scale noun in the case the words around ask for. A compound preposition
// governs the amount as a simple one does: "в розмірі восьми тисяч", "на суму двадцять одну
// тисячу"; "понад 21 тис." -> "понад двадцять одну тисячу", "за 1,5 тис." -> "за одну цілу ...".
std::optional<std::string> scale_amount_in_context(std::string_view number, const UnitForms& scale,
                                                   std::string_view before, std::string_view after) {
    const auto governed = resolve_case(before, after, ContextReading::quantity);
    if (governed == Case::genitive) {
        if (auto words = genitive_scale_amount(number, scale)) return words;
    }
    // The dative, the instrumental and the locative of a whole amount: "обмежувалася ста тисячами".
    if (governed == Case::dative || governed == Case::instrumental || governed == Case::locative) {
        // A fraction keeps the scale noun in the genitive singular: "над двома цілими і п'ятьма
        // десятими тисячі".
        if (has_decimal_separator(number)) {
            if (auto words = read_number_in_case(number, *governed, Gender::f)) return cat(*words, " ", scale.decimal);
        }
        const auto value = parse_u64(number);
        const auto words = value ? read_number_in_case(number, *governed, scale.gender) : std::nullopt;
        const std::string noun =
            inflect_noun(scale.one, plural_form(value.value_or(0)) == PluralForm::one ? WordNumber::singular : WordNumber::plural,
                         *governed);
        if (words && !noun.empty()) return cat(*words, " ", noun);
    }
    auto words = nominative_scale_amount(number, scale);
    if (words && governed == Case::accusative) return accusative_cardinal(*words);
    return words;
}

// "20к людей", "по 2к", "1,5k", "3М підписників": a scale letter glued to the digits in informal
// writing is a thousand or a million. Neither a letter, digit, point nor hyphen stands before the
// digits ("i7-13700K" is a model), and the letter ends the word, nor starts an abbreviation with
// a stop ("150к.с." кінських сил). Groups: 1 the number with its minus, 2 the letter.
const LazyPattern kScaleLetterAmount{[] {
    return cat("((?:", LEADING_MINUS, R"(|(?<![\w.,'А-Яа-яЄєІіЇїҐґ\-–—/]))\d+(?:[.,]\d+)?)(к|k|K|К|М|M))",
               NO_LETTER_AHEAD, R"((?![\d\-–])(?!\.[А-Яа-яЄєІіЇїҐґ]))");
}};

// A digit with one of the scale letters right after it: the only place the rule can match.
bool scale_letter_after_digit(std::string_view text) {
    for (std::size_t i = find_ascii_digit(text); i != std::string_view::npos && i + 1 < text.size();
         i = find_ascii_digit(text, i + 1)) {
        const std::string_view rest = text.substr(i + 1);
        if (rest.starts_with("k") || rest.starts_with("K") || rest.starts_with("M") || rest.starts_with("к") ||
            rest.starts_with("К") || rest.starts_with("М")) {
            return true;
        }
    }
    return false;
}

// The amount counts something: a currency or a noun in the genitive plural follows it ("1M
// переглядів", "20K грн"), or a word the lexicon does not hold with the genitive plural's "-ів"
// ("50K фоловерів").
bool counts_something(std::string_view after) {
    const std::size_t start = skip_spaces_and_tabs(after);
    if (start == 0 || start == after.size()) return false;
    if (currency_token_at(after, start)) return true;
    const std::string_view word = first_word(after.substr(start));
    const auto forms = analyses(word);
    if (forms.empty() && word.size() > std::string_view("ерів").size() && word.ends_with("ів")) return true;
    for (const WordAnalysis& a : forms) {
        if (a.part_of_speech == PartOfSpeech::noun && a.number == WordNumber::plural &&
            a.grammatical_case == Case::genitive) {
            return true;
        }
    }
    return false;
}

}  // namespace

constinit const Lazy<std::unordered_map<std::string_view, UnitForms>> SCALE_WORDS{
    build_scale_words};

std::string read_prepositional_scale_amounts(std::string_view text) {
    return replace_all(kPrepositionalScaleAmount, text, [](const MatchGroups& m) {
        const UnitForms* scale = find_scale_word(m.text(4));
        if (!scale) return std::string(m.text(0));
        const auto words = genitive_scale_amount(m.text(3), *scale);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", *words, sentence_stop(m, 5));
    });
}

std::string expand_scale_abbreviations(std::string text, bool prepositional_only) {
    text = read_prepositional_scale_amounts(text);
    if (prepositional_only) return text;
    // The whole text before: an earlier member of a list is still in digits ("виділили 2 млн і 1,5 млн").
    return replace_all(kScaleAmount, std::move(text), [](const MatchGroups& m) {
        const UnitForms* scale = find_scale_word(m.text(2));
        if (!scale) return std::string(m.text(0));
        const auto words = scale_amount_in_context(m.text(1), *scale, m.subject().substr(0, m.start(0)),
                                                   m.subject().substr(m.end(0)));
        if (!words) return std::string(m.text(0));
        return cat(*words, sentence_stop(m, 3));
    });
}

std::string read_scale_letter_amounts(std::string text) {
    if (!scale_letter_after_digit(text)) return text;
    PrecedingText preceding;
    return replace_all(kScaleLetterAmount, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view number = m.text(1);
        const std::string_view letter = m.text(2);
        const std::string_view after = m.subject().substr(m.end(0));
        const bool thousand = letter == "к" || letter == "k" || letter == "K" || letter == "К";
        // "к" and "k" are never a unit after a number; "K" and "К" may be kelvins or a resolution
        // ("4K"), "M" and "М" a molar solution or a brand ("3M"): these are a scale only where the
        // amount counts something or has a fraction.
        if (letter != "к" && letter != "k" && !has_decimal_separator(number) && !counts_something(after)) {
            return std::string(m.text(0));
        }
        // A train's or a route's number with its capital letter: "Потяг 743К Київ — Перемишль".
        const std::string_view before = preceding.before(m);
        if (letter != "к" && letter != "k" && names_a_route(before)) return std::string(m.text(0));
        const UnitForms& scale = SCALE_WORDS->at(thousand ? "тис" : "млн");
        // "1,5k" is said "півтори тисячі", "1,5M" "півтора мільйона".
        const auto [sign, digits] = split_minus(number);
        if (digits == "1,5" || digits == "1.5") {
            return cat(sign, scale.gender == Gender::f ? "півтори " : "півтора ", scale.decimal);
        }
        const auto words = scale_amount_in_context(number, scale, before, after);
        if (!words) return std::string(m.text(0));
        // "1M переглядів" is "мільйон переглядів", "з 1к" "з тисячі": one is not said.
        if (digits == "1") return cat(sign, std::string_view(*words).substr(words->find(' ') + 1));
        return *words;
    });
}

}  // namespace kelpir
