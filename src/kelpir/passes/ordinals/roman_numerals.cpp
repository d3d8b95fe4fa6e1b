// Roman numerals that are not centuries: chapter ranges, numbered groups, the numbers of
// monarchs and popes after their names, and last every numeral of two or more Latin capitals
// still standing alone.
//
//   "I–III розд."  -> "перший третій розділ"      "II групи"  -> "другої групи"
//   "Миколи II"    -> "Миколи другого"             "Людовік XIV" -> "Людовік чотирнадцятий"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/position_nouns.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

const LazyPattern ROMAN_CHAPTER_RANGE_PATTERN{
    R"((^|[^A-Za-z])([MDCLXVI]{1,6})\s*(?:-|–|—)\s*([MDCLXVI]{1,6})\s*(розд\.|розділ)(?![А-Яа-яЄєІіЇїҐґ]))"};

// Latin letters in either case, so that a lowercase numeral is found and then refused.
const LazyPattern ROMAN_GROUP_PATTERN{R"((^|[^A-Za-z])([MDCLXVI]{1,6})\s+(група|групи)(?![А-Яа-яЄєІіЇїҐґ]))",
                                      PatternCase::ascii_insensitive};

// A term of a body or an edition, written in the genitive or with one form for both cases.
const LazyPattern ROMAN_TERM_PATTERN{
    R"((^|[^A-Za-z])([MDCLXVI]{1,6})\s+(скликання|сесії|з'їзду|видання|тисячоліття)(?![А-Яа-яЄєІіЇїҐґ']))"};

// A numeral (single letters and Cyrillic look-alikes too) after white space, ending its word; the
// word before the white space must be one of the names below.
const LazyPattern REGNAL_NUMERAL_PATTERN{R"((?<=\s)([IVXLCDMІХ]{1,7})(?![A-Za-z0-9А-Яа-яЄєІіЇїҐґ'’]))"};

const LazyPattern BARE_ROMAN_PATTERN{R"(\b[MDCLXVI]{2,}\b)"};

// A numeral of two letters or more with Cyrillic look-alikes among them, a word of its own.
const LazyPattern LOOKALIKE_NUMERAL_PATTERN{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d])([IVXLCDMІХСМ]{2,8})(?![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d]))"};
// A century word after the numeral, or a dash and a second numeral before one: the century rules
// read those with their look-alikes as written.
const LazyPattern kCenturyAhead{
    R"(^(?:\s*(?:-|–|—)\s*[IVXLCDMІХСМ]{1,8})?\s*(?:ст\.|ст(?![А-Яа-яЄєІіЇїҐґ])|століт|сторіч))"};

// A Roman numeral in brackets right after a word: the valence of an element ("ферум(ІІІ)"), or
// after a space when a salt or an oxide follows ("ферум (ІІІ) хлорид"). Groups: 1 the name, 2 the
// numeral.
const LazyPattern ROMAN_VALENCE_PATTERN{
    R"(([а-яєіїґ]{3,})(?:\(([IVXІХ]{1,4})\)|\s+\(([IVXІХ]{1,4})\)(?=\s+[а-яєіїґ]+(?:ид|ат|іт)(?![а-яєіїґ]))))"};
// The valence after the element's name in the genitive that follows a salt or an oxide:
// "хлорид заліза (III)", "оксид хрому (III)". Groups: 1 the name, 2 the numeral.
const LazyPattern ROMAN_VALENCE_AFTER_SALT_PATTERN{
    R"((?<=(?:ид|ат|іт)\s)([а-яєіїґ]{3,})\s+\(([IVXІХ]{1,4})\))"};

// The form of an ordinal before an adjective in the genitive, whose ending no noun has: "II
// світової війни" -> "другої". The endings of the dative and instrumental are those of nouns
// too ("тому", "мовою").
const LazyPattern kAgreeingAdjectiveAhead{R"(^\s+[а-яєіїґ']{2,}(ої|ого)(?![А-Яа-яЄєІіЇїҐґ'’]))"};

// Words that look like numerals: formats, sizes, abbreviations and short names.
std::unordered_set<std::string_view> build_roman_exclusions() {
    return {"CD", "DVD", "MD", "DC", "MC", "MI", "MM", "DI", "DIV", "DVI", "DL", "CLI", "MIX", "CIV", "LCD",
            "CV", "ML",  "XL", "CI"};
}

const Lazy<std::unordered_set<std::string_view>> ROMAN_EXCLUSIONS{build_roman_exclusions};

// How a name is declined, from its nominative.
enum class NameDeclension : std::uint8_t {
    hard,          // Людовік: Людовіка, Людовіку, Людовікові, Людовіком
    soft_ii,       // Георгій: Георгія, Георгію, Георгієві, Георгієм
    masculine_o,   // Петро: Петра, Петру, Петрові, Петром
    masculine_a,   // Микола: Миколи, Миколі, Миколу, Миколою
    feminine_a,    // Катерина: Катерини, Катерині, Катерину, Катериною
    feminine_iia,  // Марія: Марії, Марію, Марією
};

struct RegnalName {
    std::string_view nominative;
    NameDeclension declension;
};

// The names that monarchs and popes bear with a number.
constexpr RegnalName kRegnalNames[] = {
    {"Людовік", NameDeclension::hard},     {"Олександр", NameDeclension::hard},
    {"Карл", NameDeclension::hard},        {"Генріх", NameDeclension::hard},
    {"Філіп", NameDeclension::hard},       {"Фрідріх", NameDeclension::hard},
    {"Вільгельм", NameDeclension::hard},   {"Іван", NameDeclension::hard},
    {"Іоанн", NameDeclension::hard},       {"Бенедикт", NameDeclension::hard},
    {"Лев", NameDeclension::hard},         {"Георг", NameDeclension::hard},
    {"Едуард", NameDeclension::hard},      {"Річард", NameDeclension::hard},
    {"Густав", NameDeclension::hard},      {"Сигізмунд", NameDeclension::hard},
    {"Казимир", NameDeclension::hard},     {"Франц", NameDeclension::hard},
    {"Йосиф", NameDeclension::hard},       {"Фердинанд", NameDeclension::hard},
    {"Максиміліан", NameDeclension::hard}, {"Рамзес", NameDeclension::hard},
    {"Мехмед", NameDeclension::hard},      {"Наполеон", NameDeclension::hard},
    {"Костянтин", NameDeclension::hard},   {"Юстиніан", NameDeclension::hard},
    {"Ярослав", NameDeclension::hard},     {"Мстислав", NameDeclension::hard},
    {"Святослав", NameDeclension::hard},   {"Володимир", NameDeclension::hard},
    {"Роман", NameDeclension::hard},       {"Франциск", NameDeclension::hard},
    {"Климент", NameDeclension::hard},     {"Урбан", NameDeclension::hard},
    {"Стефан", NameDeclension::hard},      {"Владислав", NameDeclension::hard},
    {"Борис", NameDeclension::hard},       {"Дмитрій", NameDeclension::soft_ii},
    {"Лжедмитрій", NameDeclension::soft_ii},
    {"Болеслав", NameDeclension::hard},    {"Людвіг", NameDeclension::hard},
    {"Георгій", NameDeclension::soft_ii},  {"Григорій", NameDeclension::soft_ii},
    {"Пій", NameDeclension::soft_ii},      {"Юлій", NameDeclension::soft_ii},
    {"Інокентій", NameDeclension::soft_ii}, {"Петро", NameDeclension::masculine_o},
    {"Павло", NameDeclension::masculine_o}, {"Данило", NameDeclension::masculine_o},
    {"Кирило", NameDeclension::masculine_o}, {"Михайло", NameDeclension::masculine_o},
    {"Олексій", NameDeclension::soft_ii},
    {"Микола", NameDeclension::masculine_a}, {"Катерина", NameDeclension::feminine_a},
    {"Єлизавета", NameDeclension::feminine_a}, {"Ізабелла", NameDeclension::feminine_a},
    {"Анна", NameDeclension::feminine_a},  {"Христина", NameDeclension::feminine_a},
    {"Марія", NameDeclension::feminine_iia}, {"Вікторія", NameDeclension::feminine_iia},
};

// Every case form of every name -> the ordinal form that agrees with it. A masculine accusative
// is the genitive (the names are animate); a form shared by two cases takes the ordinal they
// share ("Миколі": dative and locative, "другому").
using RegnalForms = std::unordered_map<std::string, OrdinalForm>;

RegnalForms build_regnal_forms() {
    RegnalForms forms;
    const auto add = [&forms](std::string_view stem, std::initializer_list<std::pair<std::string_view, OrdinalForm>> endings) {
        for (const auto& [ending, form] : endings) forms.emplace(cat(stem, ending), form);
    };
    for (const RegnalName& name : kRegnalNames) {
        const std::string_view nominative = name.nominative;
        switch (name.declension) {
            case NameDeclension::hard:
                add(nominative, {{"", OrdinalForm::nom_m}, {"а", OrdinalForm::gen}, {"у", OrdinalForm::dat},
                                 {"ові", OrdinalForm::dat}, {"ом", OrdinalForm::ins}});
                break;
            case NameDeclension::soft_ii: {
                const std::string_view stem = nominative.substr(0, nominative.size() - std::string_view("й").size());
                add(nominative, {{"", OrdinalForm::nom_m}});
                add(stem, {{"я", OrdinalForm::gen}, {"ю", OrdinalForm::dat}, {"єві", OrdinalForm::dat},
                           {"єм", OrdinalForm::ins}});
                break;
            }
            case NameDeclension::masculine_o: {
                const std::string_view stem = nominative.substr(0, nominative.size() - std::string_view("о").size());
                add(stem, {{"о", OrdinalForm::nom_m}, {"а", OrdinalForm::gen}, {"у", OrdinalForm::dat},
                           {"ові", OrdinalForm::dat}, {"ом", OrdinalForm::ins}});
                break;
            }
            case NameDeclension::masculine_a: {
                const std::string_view stem = nominative.substr(0, nominative.size() - std::string_view("а").size());
                add(stem, {{"а", OrdinalForm::nom_m}, {"и", OrdinalForm::gen}, {"і", OrdinalForm::dat},
                           {"у", OrdinalForm::gen}, {"ою", OrdinalForm::ins}});
                break;
            }
            case NameDeclension::feminine_a: {
                const std::string_view stem = nominative.substr(0, nominative.size() - std::string_view("а").size());
                add(stem, {{"а", OrdinalForm::nom_f}, {"и", OrdinalForm::gen_f}, {"і", OrdinalForm::loc_f},
                           {"у", OrdinalForm::acc_f}, {"ою", OrdinalForm::ins_f}});
                break;
            }
            case NameDeclension::feminine_iia: {
                const std::string_view stem = nominative.substr(0, nominative.size() - std::string_view("я").size());
                add(stem, {{"я", OrdinalForm::nom_f}, {"ї", OrdinalForm::gen_f}, {"ю", OrdinalForm::acc_f},
                           {"єю", OrdinalForm::ins_f}});
                break;
            }
        }
    }
    return forms;
}

const Lazy<RegnalForms> REGNAL_NAME_FORMS{build_regnal_forms};

// The word that ends the text before its trailing white space, as written: the letters and
// apostrophes back to the first other character.
std::string_view word_ending(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
    return text.substr(trailing_run_start(text, [](char32_t c) { return is_cyrillic_letter(c) || is_apostrophe(c); }));
}

bool is_latin_numeral(std::string_view token) {
    return !token.empty() && matches_anywhere(ROMAN_PATTERN, token);
}

}  // namespace

// Both chapters as nominative ordinals and one noun: the range style plays no part here.
std::string read_roman_chapter_ranges(std::string text) {
    if (!contains_text(text, "розд") || !has_latin_roman_letter(text)) return text;
    return replace_all(ROMAN_CHAPTER_RANGE_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (!is_latin_numeral(m.text(2)) || !is_latin_numeral(m.text(3))) return std::string(m.text(0));
        return cat(m.text(1), ordinal_words(roman_value(m.text(2)), OrdinalForm::nom_m), " ",
                   ordinal_words(roman_value(m.text(3)), OrdinalForm::nom_m), " розділ", sentence_stop(m));
    });
}

// "групи" is the genitive singular: "другої групи"; every other form reads as "друга група".
std::string read_roman_groups(std::string text) {
    if (!contains_text(text, "груп") || !has_latin_roman_letter(text)) return text;
    return replace_all(ROMAN_GROUP_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (!is_latin_numeral(m.text(2))) return std::string(m.text(0));
        const OrdinalForm form = lowercase_text(m.text(3)) == "групи" ? OrdinalForm::gen_f : OrdinalForm::nom_f;
        return cat(m.text(1), ordinal_words(roman_value(m.text(2)), form), " ", m.text(3));
    });
}

// "депутат VII скликання" -> "депутат сьомого скликання": after a noun, and always before a noun
// written in the genitive, the ordinal is the genitive; elsewhere the nominative ("VII скликання
// почало роботу").
std::string read_roman_terms(std::string text) {
    if (!has_latin_roman_letter(text) ||
        !contains_any_text(text, {"скликання", "сесії", "з'їзду", "видання", "тисячоліття"})) {
        return text;
    }
    return replace_all(ROMAN_TERM_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (!is_latin_numeral(m.text(2))) return std::string(m.text(0));
        const std::string noun = lowercase_text(m.text(3));
        const std::string_view before = m.subject().substr(0, m.start(2));
        // After a preposition of place the form is the locative: "на XX сесії" -> "на двадцятій сесії".
        if (const auto in = IN_ORDINAL_NOUN_FORMS->find(noun);
            in != IN_ORDINAL_NOUN_FORMS->end() && resolve_case(before, m.text(3), ContextReading::address) == Case::locative) {
            return cat(m.text(1), ordinal_words(roman_value(m.text(2)), in->second), " ", m.text(3));
        }
        const bool feminine = noun == "сесії";
        const bool genitive = feminine || noun == "з'їзду" || noun_before(before);
        const OrdinalForm form = genitive ? (feminine ? OrdinalForm::gen_f : OrdinalForm::gen) : OrdinalForm::nom_n;
        return cat(m.text(1), ordinal_words(roman_value(m.text(2)), form), " ", m.text(3));
    });
}

// The ordinal agrees with the name in case and gender: "Миколи II" -> "Миколи другого",
// "Єлизавета ІІ" -> "Єлизавета друга". After a name even a single letter is a number, and so is
// one of I, V, X after a noun of a document's part, agreeing with it: "Розділ V" -> "Розділ
// п'ятий" (a section lettered C or D keeps its letter).
std::string read_regnal_numerals(std::string text) {
    if (!spaced_numeral_ends_word(text)) return text;
    PrecedingText preceding;
    return replace_all(REGNAL_NUMERAL_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto form = REGNAL_NAME_FORMS->find(std::string(word_ending(before)));
        const auto value = roman_numeral_value(m.text(1));
        if (!value) return std::string(m.text(0));
        if (form != REGNAL_NAME_FORMS->end()) return ordinal_words(*value, form->second);
        constexpr std::array<std::string_view, 5> kSingleNumerals{"I", "V", "X", "І", "Х"};
        const bool single = std::find(kSingleNumerals.begin(), kSingleNumerals.end(), m.text(1)) != kSingleNumerals.end();
        if (!single || !introduces_article_reference(before)) return std::string(m.text(0));
        return ordinal_words(*value, reference_ordinal_form(before).value_or(OrdinalForm::nom_m));
    });
}

namespace {

// A dash and a word in the locative of an adjective: " – першій", " — другому".
const LazyPattern kDashThenLocativeWord{R"(^\s*[–—-]\s*[а-яєіїґ']+(?:ій|ому|ім)(?![А-Яа-яЄєІіЇїҐґ']))"};

// A dash and the second end of a span of numerals: "-III", " – IV".
const LazyPattern kDashThenSpanEnd{R"(^\s*[–—-]\s*[IVXLCDM]+\b)"};

// The first end of the span whose second end starts at `at`, where the text before it is a
// dash after a numeral ("II-" of "у II-III кварталах"): its start, or nothing.
std::optional<std::size_t> span_first_end_start(std::string_view subject, std::size_t at) {
    std::size_t end = at;
    while (end > 0 && subject[end - 1] == ' ') --end;
    if (end > 0 && subject[end - 1] == '-') {
        --end;
    } else if (subject.substr(0, end).ends_with("–") || subject.substr(0, end).ends_with("—")) {
        end -= std::string_view("–").size();
    } else {
        return std::nullopt;
    }
    while (end > 0 && subject[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && std::string_view("IVXLCDM").find(subject[start - 1]) != std::string_view::npos) --start;
    if (start == end) return std::nullopt;
    return start;
}

// The form of a numeral that a preposition of place and a noun in the locative around it ask
// for: the noun's own ("на IV з'їзді" -> "четвертому", "у пункті III" -> "третьому"), from the
// table of position nouns. The first member of a span joined by a dash to a phrase takes the
// preposition's case too: "у XVI – першій половині XVII ст." -> "у шістнадцятому – ...".
// Elsewhere the numeral of a document's part agrees with the noun before it in gender and case
// ("частина II" -> "частина друга", "розділу III" -> "розділу третього"), one before an adjective
// in the genitive with that adjective ("II світової війни" -> "другої"), and any other is the
// masculine nominative.
// The form in which an ordinal agrees with the word after it, as the lexicon of word forms reads
// that word: in the locative ("на XXXIII Олімпійських іграх" -> "тридцять третіх"), or else in
// the nominative where every singular reading of the word is a nominative or an accusative of one
// gender ("II місце" -> "друге місце"). Nothing where the readings differ.
std::optional<OrdinalForm> agreeing_ordinal_form(std::string_view after, bool locative) {
    const std::string_view word = first_word(after);
    // A capital after a numeral in the nominative starts a name ("II Група").
    if (word.empty() || (!locative && is_capital_letter(decode_utf8_at(word, 0).code))) return std::nullopt;
    std::optional<OrdinalForm> form;
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech != PartOfSpeech::noun && analysis.part_of_speech != PartOfSpeech::adjective) {
            continue;
        }
        const bool plural = analysis.number == WordNumber::plural;
        if (locative ? analysis.grammatical_case != Case::locative : plural) continue;
        if (!locative && analysis.grammatical_case != Case::nominative) {
            if (analysis.grammatical_case == Case::accusative) continue;
            return std::nullopt;  // a singular reading in another case
        }
        const Gender gender = analysis.gender == WordGender::feminine ? Gender::f
                              : analysis.gender == WordGender::neuter ? Gender::n
                                                                      : Gender::m;
        const OrdinalForm agreeing = plural ? OrdinalForm::loc_pl
                                     : locative ? ordinal_form_for(Case::locative, gender)
                                                : ordinal_form_for(Case::nominative, gender);
        if (form && *form != agreeing) return std::nullopt;
        form = agreeing;
    }
    return form;
}

// A word and the word after it, within the paragraph: "двадцяте століття" of "двадцяте століття
// страшне. XXI буде", the earlier numeral read already. Groups: 1 the word, 2 the next.
const LazyPattern kWordThenWord{R"(([а-яєіїґ'’]+)(?=\s+([а-яєіїґ'’]+)[^\n]*$))"};

// The dictionary forms of the ordinals' last words: "перший", "двадцятий", "сотий".
const Lazy<std::unordered_set<std::string>> ORDINAL_LEMMAS{[] {
    std::unordered_set<std::string> lemmas;
    for (std::uint64_t n = 1; n <= 1000; ++n) {
        const std::string words = ordinal_words(n, OrdinalForm::nom_m);
        lemmas.insert(words.substr(words.rfind(' ') == std::string::npos ? 0 : words.rfind(' ') + 1));
    }
    return lemmas;
}};

// The nominative of the noun that a numeral standing for itself before a verb leaves out: the
// noun after the last ordinal before it in the paragraph, of one gender ("XX століття страшне.
// XXI буде страшніше" -> "двадцять перше"). Looks back over at most 200 bytes.
std::optional<OrdinalForm> elided_noun_form(std::string_view text_before) {
    constexpr std::size_t kWindow = 200;
    std::size_t from = text_before.size() > kWindow ? text_before.size() - kWindow : 0;
    while (from < text_before.size() && (static_cast<unsigned char>(text_before[from]) & 0xC0) == 0x80) ++from;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for_each_match(kWordThenWord, text_before.substr(from),
                   [&pairs](const MatchGroups& m) { pairs.emplace_back(m.text(1), m.text(2)); });
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        const auto ordinal = analyses(pair->first);
        if (!std::ranges::any_of(ordinal, [](const WordAnalysis& a) {
                return a.part_of_speech == PartOfSpeech::adjective && ORDINAL_LEMMAS->contains(std::string(a.lemma));
            })) {
            continue;
        }
        std::optional<WordGender> gender;
        for (const WordAnalysis& a : analyses(pair->second)) {
            if (a.part_of_speech != PartOfSpeech::noun || a.number != WordNumber::singular) return std::nullopt;
            if (gender && *gender != a.gender) return std::nullopt;
            gender = a.gender;
        }
        if (!gender) return std::nullopt;
        switch (*gender) {
            case WordGender::feminine: return OrdinalForm::nom_f;
            case WordGender::neuter: return OrdinalForm::nom_n;
            case WordGender::masculine: return OrdinalForm::nom_m;
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// A list of numerals after a numeral, up to the word after the last: " й III" of "II й III
// триместрах". At most eight members, so that a long run of letters and commas costs each numeral
// a bounded look ahead.
const LazyPattern kNumeralListThenWord{
    R"(^(?:\s*(?:,|та|і|й|або|чи)\s*[IVXLCDM]{1,6}(?![A-Za-z])){1,8}(?=\s+[А-Яа-яЄєІіЇїҐґ]))"};
// A numeral or a word joined to the numeral by a comma or a conjunction before it: "II й " of
// "II й III триместрах", "першої та " where the first member is read already. Groups: 1 the word.
const LazyPattern kListMemberBehind{
    R"((?:(?<![A-Za-z])[IVXLCDM]{1,6}|([а-яєіїґ'’]+))\s*(?:,|та|і|й|або|чи)\s*$)"};

// The list of ordinals a numeral closes, seen from the text before it: whether there is one, and
// the word its member before was read as, where the rules before read it ("першої" of "першої та").
struct ListBehind {
    bool closes = false;
    std::string_view previous_word;
};

ListBehind ordinal_list_behind(std::string_view before) {
    constexpr std::size_t kLookBack = 48;
    const std::size_t from = before.size() > kLookBack ? next_char_boundary(before, before.size() - kLookBack) : 0;
    const auto found = first_match(kListMemberBehind, before.substr(from));
    if (!found) return {};
    if (!found->has(1)) return {true, {}};
    for (const WordAnalysis& analysis : analyses(found->text(1))) {
        if (analysis.part_of_speech == PartOfSpeech::adjective || analysis.part_of_speech == PartOfSpeech::numeral) {
            return {true, found->text(1)};
        }
    }
    return {};
}

// The last two letters of a word: the inflection an ordinal shows ("ої" of "першої").
std::string_view last_two_letters(std::string_view word) {
    std::size_t start = word.size();
    for (int letters = 0; letters < 2 && start > 0; ++letters) start = previous_char_start(word, start);
    return word.substr(start);
}

bool nominative_form(OrdinalForm form) {
    return form == OrdinalForm::nom_m || form == OrdinalForm::nom_n || form == OrdinalForm::nom_f ||
           form == OrdinalForm::nom_pl;
}

// The one form among `forms`, or the genitive where the others are the dative and locative of its
// gender: "типу" is far more often the genitive of a term than its dative.
std::optional<OrdinalForm> single_form(const std::vector<OrdinalForm>& forms) {
    if (forms.size() == 1) return forms.front();
    if (forms.size() == 2) {
        for (const auto [genitive, other] : {std::pair{OrdinalForm::gen, OrdinalForm::loc},
                                             std::pair{OrdinalForm::gen_f, OrdinalForm::loc_f}}) {
            if (std::find(forms.begin(), forms.end(), genitive) != forms.end() &&
                std::find(forms.begin(), forms.end(), other) != forms.end()) {
                return genitive;
            }
        }
    }
    return std::nullopt;
}

// The form in which a numeral agrees with the words the lexicon knows around it: the noun (or the
// adjective and noun) after it, past the other members of a list it opens ("IV Вселенського
// Собору" -> "четвертого", "у II й III триместрах" -> "другому й третьому"); else a noun before
// it whose attribute it is ("типу IV" -> "четвертого", "стадія IV" -> "четверта"). Only a form
// all readings agree on; with `only_locative` only a form of the locative.
std::optional<OrdinalForm> lexicon_agreeing_form(std::string_view before, std::string_view after, bool only_locative,
                                                 std::string_view text_before) {
    std::string_view words = after;
    bool listed = false;
    std::string_view previous_member;
    if (const auto list = first_match(kNumeralListThenWord, after)) {
        words = after.substr(list->end(0));
        listed = true;
    } else {
        const ListBehind behind = ordinal_list_behind(text_before.empty() ? before : text_before);
        listed = behind.closes;
        previous_member = behind.previous_word;
    }
    const auto keep = [only_locative](std::vector<OrdinalForm> forms) {
        if (only_locative) {
            std::erase_if(forms, [](OrdinalForm f) {
                return f != OrdinalForm::loc && f != OrdinalForm::loc_f && f != OrdinalForm::pl;
            });
        }
        return forms;
    };
    const std::string_view next = first_word(words);
    const bool next_capital = !next.empty() && is_capital_letter(decode_utf8_at(next, 0).code);
    const std::vector<OrdinalForm> ahead = keep(agreeing_ordinal_forms(words, listed));
    if (const auto form = single_form(ahead); form && !(next_capital && nominative_form(*form))) return form;
    if (ahead.size() > 1) {
        // The last member of a list takes the form its member before was read in: "першої та II
        // ліги" -> "другої".
        if (!previous_member.empty()) {
            std::optional<OrdinalForm> same;
            for (const OrdinalForm form : ahead) {
                if (last_two_letters(ordinal_words(2, form)) != last_two_letters(previous_member)) continue;
                if (same) return std::nullopt;
                same = form;
            }
            return same;
        }
        // After a noun the numeral and its noun are the noun's attribute, in the genitive: "рак IV
        // стадії", "Гравці I та II ліги".
        if (!listed || first_match(kNumeralListThenWord, after)) {
            const auto [start, end] = last_word_span(before);
            const std::vector<WordAnalysis> readings = analyses(before.substr(start, end - start));
            const bool noun_before = start != end && end + 1 == before.size() && !readings.empty() &&
                                     std::ranges::all_of(readings, [](const WordAnalysis& r) {
                                         return r.part_of_speech == PartOfSpeech::noun;
                                     });
            for (const OrdinalForm genitive : {OrdinalForm::gen, OrdinalForm::gen_f}) {
                if (noun_before && std::ranges::find(ahead, genitive) != ahead.end()) return genitive;
            }
        }
    }
    if (!ahead.empty() && !next_capital) return std::nullopt;
    if (!next.empty() && !next_capital && !text_before.empty() && is_verb_form(next)) {
        if (const auto form = elided_noun_form(text_before)) return form;
    }
    // A noun right before it, in the singular unless a list names several.
    if (listed || !before.ends_with(' ')) return std::nullopt;
    const auto [start, end] = last_word_span(before);
    const std::string_view noun = before.substr(start, end - start);
    if (noun.empty() || is_capital_letter(decode_utf8_at(noun, 0).code)) return std::nullopt;
    const std::vector<WordAnalysis> readings = analyses(noun);
    if (readings.empty()) return std::nullopt;
    for (const WordAnalysis& reading : readings) {
        if (reading.part_of_speech != PartOfSpeech::noun || reading.number != WordNumber::singular) return std::nullopt;
    }
    return single_form(keep(agreeing_ordinal_forms(noun)));
}

// `text_before`, where given, is all the text before the numeral, of which `before` is the end
// since the last numeral read: the list it closes.
// "X Міжнародна Пасхальна асамблея", "XI Міжнародна конференція", "I Олімпійських ігор": before a
// capitalised word that can only be an adjective, a numeral takes that adjective's form, the
// nominative and the plural too. A name in
// "-ський" alone is a surname after an initial ("I Зеленський"): a word of the lexicon that is no
// verb follows the adjective of a numbered name.
std::optional<OrdinalForm> capital_adjective_form(std::string_view after) {
    const std::string_view word = first_word(after);
    const auto readings = analyses(word);
    if (readings.empty() || !std::ranges::all_of(readings, [](const WordAnalysis& a) {
            return a.part_of_speech == PartOfSpeech::adjective;
        })) {
        return std::nullopt;
    }
    const std::string_view rest = after.substr(static_cast<std::size_t>(word.data() - after.data()) + word.size());
    std::string_view next = rest.starts_with(' ') ? first_word(rest) : std::string_view{};
    // A compound adjective is read by its last part: "науково-практична".
    if (const std::string_view tail = rest.substr(next.empty() ? 0 : static_cast<std::size_t>(next.data() - rest.data()) + next.size());
        !next.empty() && tail.starts_with('-')) {
        next = first_word(tail.substr(1));
    }
    const auto next_readings = next.empty() ? std::vector<WordAnalysis>{} : analyses(next);
    if (next_readings.empty() || std::ranges::any_of(next_readings, [](const WordAnalysis& a) {
            return a.part_of_speech == PartOfSpeech::verb;
        })) {
        return std::nullopt;
    }
    return single_form(agreeing_ordinal_forms(after));
}

OrdinalForm bare_numeral_form(std::string_view before, std::string_view after, std::string_view text_before = {}) {
    // A few words after the numeral decide: a long run without a space after each numeral
    // ("НДIVНДIV...") is not walked at each of them.
    after = near_start(after);
    if (resolve_case(before, after, ContextReading::ordinal) == Case::locative) {
        if (matches_anywhere(kDashThenLocativeWord, after)) return OrdinalForm::loc;
        for (const std::string& noun : {first_word_lowercase(after), last_word_lowercase(before)}) {
            if (const auto found = IN_ORDINAL_NOUN_FORMS->find(noun); found != IN_ORDINAL_NOUN_FORMS->end()) {
                return found->second;
            }
        }
        // The first end of a span before a noun in the locative plural: "у II-III кварталах".
        if (matches_anywhere(kDashThenSpanEnd, after)) return OrdinalForm::loc;
        if (const auto form = agreeing_ordinal_form(after, true)) return *form;
        return lexicon_agreeing_form(before, after, true, text_before).value_or(OrdinalForm::nom_m);
    }
    if (introduces_article_reference(before)) return reference_ordinal_form(before).value_or(OrdinalForm::nom_m);
    const auto adjective = first_match(kAgreeingAdjectiveAhead, after);
    if (!adjective) {
        // "на", "у" and "при" before words that cannot be their accusative: the locative.
        const std::string preposition = short_last_word_lowercase(before, std::string_view("при").size());
        if (preposition == "на" || preposition == "у" || preposition == "в" || preposition == "при") {
            bool accusative = false;
            for (const WordAnalysis& analysis : analyses(first_word(after))) {
                accusative = accusative || analysis.grammatical_case == Case::accusative ||
                             analysis.grammatical_case == Case::nominative;
            }
            if (!accusative) {
                if (const auto form = agreeing_ordinal_form(after, true)) return *form;
            }
        }
        if (const auto form = agreeing_ordinal_form(after, false)) return *form;
        if (const std::string_view next = first_word(after);
            !next.empty() && is_capital_letter(decode_utf8_at(next, 0).code)) {
            if (const auto form = capital_adjective_form(after)) return *form;
        }
        return lexicon_agreeing_form(before, after, false, text_before).value_or(OrdinalForm::nom_m);
    }
    return adjective->text(1) == "ої" ? OrdinalForm::gen_f : OrdinalForm::gen;
}

}  // namespace

namespace {

// A numeral of one letter, I, V or X, a word of its own: most often a letter, a pronoun or a
// name's initial; a numeral only where the numerals around it say so.
const LazyPattern kSingleLetterNumeral{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.\-])([IVX])(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.\-]))"};
// A list of numerals after it (at most eight, as above), then a lowercase word: "V і VI століття",
// "I, II та III групи".
const LazyPattern kNumeralListAhead{
    R"(^(?:\s*(?:,|та|і|й|або|чи)\s*[IVXLCDM]{1,6}(?![A-Za-z])){1,8}\s+[а-яєіїґ])"};
// A numeral of two letters or more joined to it before it: "IV та V з'їзди".
const LazyPattern kNumeralListBehind{R"((?<![A-Za-z])[IVXLCDM]{2,6}\s*(?:,|та|і|й|або|чи)\s*$)"};
const LazyPattern kLowercaseWordAhead{R"(^\s+[а-яєіїґ])"};
const LazyPattern kCapitalWordAhead{R"(^\s+[А-ЯЄІЇҐ][а-яєіїґ])"};
// A numeral of two letters or more and the word after it: "IV з'їзді". Groups: 1 the numeral, 2
// the word.
const LazyPattern kNumeralBeforeWord{R"((?<![A-Za-z])([IVXLCDM]{2,6})\s+([а-яєіїґ'’]+))"};

// The numerals of two letters or more in a text with the word after each ("IV з'їзді"), in text
// order, so that a single letter before the same word later on can take the earlier one's form:
// each earlier pair is passed once however many letters follow.
class NumberedWords {
public:
    explicit NumberedWords(std::string_view text) : text_(text) {}

    // The form of the last numeral before `numeral_start` that stands before `word` ("на IV
    // з'їзді та V з'їзді": the second is numbered as the first, in its case), or nothing. Asked
    // with ascending starts.
    std::optional<OrdinalForm> form_before(std::size_t numeral_start, std::string_view word) {
        if (word.empty()) return std::nullopt;
        if (!found_) find_all();
        for (; next_ < pairs_.size() && pairs_[next_].match_end <= numeral_start; ++next_) {
            last_[pairs_[next_].word] = next_;
        }
        const auto last = last_.find(word);
        if (last == last_.end()) return std::nullopt;
        const Pair& pair = pairs_[last->second];
        return bare_numeral_form(text_.substr(0, pair.numeral_start), text_.substr(pair.numeral_end));
    }

private:
    struct Pair {
        std::size_t numeral_start, numeral_end, match_end;
        std::string_view word;
    };

    void find_all() {
        found_ = true;
        for (std::size_t from = 0; from < text_.size();) {
            const auto found = first_match(kNumeralBeforeWord, text_, from);
            if (!found) break;
            if (is_latin_numeral(found->text(1))) {
                pairs_.push_back({found->start(1), found->end(1), found->end(0), found->text(2)});
            }
            from = found->end(0);
        }
    }

    std::string_view text_;
    bool found_ = false;
    std::vector<Pair> pairs_;
    std::size_t next_ = 0;
    std::unordered_map<std::string_view, std::size_t> last_;
};

// Whether the first word of `after` is a noun in the singular and nothing else.
bool singular_noun_ahead(std::string_view after) {
    const auto readings = analyses(first_word(after));
    return !readings.empty() && std::ranges::all_of(readings, [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::noun && a.number == WordNumber::singular;
    });
}

// The lowercase word right after a position: "з'їзді" of " з'їзді.".
std::string_view next_lowercase_word(std::string_view after) {
    if (!matches_anywhere(kLowercaseWordAhead, after)) return {};
    return first_word(after);
}

// A capital I, V or X standing alone before a space or a comma: the cheap test before the
// pattern below.
bool has_lone_numeral_letter(std::string_view text) {
    for (std::size_t at = text.find_first_of("IVX"); at != std::string_view::npos; at = text.find_first_of("IVX", at + 1)) {
        if (at + 1 >= text.size() || (text[at + 1] != ' ' && text[at + 1] != ',')) continue;
        if (at > 0 && (is_ascii_alnum(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '-')) continue;
        return true;
    }
    return false;
}

// "IV та V з'їзди", "V і VI століття", "на IV з'їзді та V з'їзді": a single letter in a list of
// numerals, or before a word that a numeral already numbered, is a numeral too.
std::string read_single_letter_numerals(std::string text) {
    PrecedingText preceding;
    std::optional<NumberedWords> numbered;
    return replace_all(kSingleLetterNumeral, std::move(text), [&preceding, &numbered](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string_view after = near_start(m.subject().substr(m.end(0)));
        const std::uint64_t value = roman_value(m.text(1));
        const bool listed = matches_anywhere(kNumeralListAhead, after) ||
                            (matches_anywhere(kNumeralListBehind, before) && matches_anywhere(kLowercaseWordAhead, after));
        if (listed) return ordinal_words(value, bare_numeral_form(before, after));
        // Before a noun the lexicon knows, in one form: "I скрипка" -> "перша скрипка" (X before
        // a noun is most often a letter: "X хромосома").
        // Before a capital only an oblique form: "V Всеукраїнського фестивалю".
        const bool capital_ahead = matches_anywhere(kCapitalWordAhead, after);
        // "X Міжнародна Пасхальна асамблея": before a capitalised word that can only be an
        // adjective, any of the three is a numeral in that adjective's form, the nominative too.
        if (capital_ahead) {
            if (const auto form = capital_adjective_form(after)) return ordinal_words(value, *form);
        }
        if (m.text(1) != "X" && (capital_ahead || matches_anywhere(kLowercaseWordAhead, after))) {
            const auto form = single_form(agreeing_ordinal_forms(after));
            // "I Універсал", "I Собор": an I before a capitalised noun in the nominative numbers a
            // name as "II Універсал" does; an initial would have its full stop ("I. Франко").
            const bool numbered_name = m.text(1) == "I" && capital_ahead && form && nominative_form(*form) &&
                                       singular_noun_ahead(after);
            if (form && *form != OrdinalForm::nom_pl && *form != OrdinalForm::pl && *form != OrdinalForm::ins_pl &&
                (!(capital_ahead && nominative_form(*form)) || numbered_name)) {
                return ordinal_words(value, *form);
            }
        }
        if (m.text(1) == "I") return std::string(m.text(0));  // a pronoun or a letter
        if (!numbered) numbered.emplace(m.subject());
        const auto form = numbered->form_before(m.start(0), next_lowercase_word(after));
        if (!form) return std::string(m.text(0));
        return ordinal_words(value, *form);
    });
}

}  // namespace

std::string read_bare_roman_numerals(std::string text) {
    if (has_lone_numeral_letter(text)) text = read_single_letter_numerals(std::move(text));
    if (!has_latin_roman_pair(text)) return text;
    PrecedingText preceding;
    return replace_all(BARE_ROMAN_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string_view token = m.text(0);
        if (ROMAN_EXCLUSIONS->contains(token) || !is_latin_numeral(token)) return std::string(token);
        // Letters joined by a hyphen to a number name a model: "Mazda CX-5", "Volvo XC-90".
        const std::string_view rest = m.subject().substr(m.end(0));
        if (rest.size() >= 2 && rest[0] == '-' && is_ascii_digit(rest[1])) return std::string(token);
        // The second end of a span takes the form of the first: "у другому–третьому кварталах".
        const std::string_view subject = m.subject();
        if (const auto first = span_first_end_start(subject, m.start(0));
            first && bare_numeral_form(subject.substr(0, *first),
                                       subject.substr(subject.find_first_not_of("IVXLCDM", *first))) == OrdinalForm::loc) {
            return ordinal_words(roman_value(token), OrdinalForm::loc);
        }
        return ordinal_words(roman_value(token),
                             bare_numeral_form(before, m.subject().substr(m.end(0)), subject.substr(0, m.start(0))));
    });
}

namespace {

// The byte length of a Roman capital at `i` (a Latin one, or the Cyrillic І, Х, С, М: D0 86, D0 A5,
// D0 A1, D0 9C), 0 for anything else.
std::size_t roman_or_lookalike_at(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    const char c = text[i];
    if (c == 'I' || c == 'V' || c == 'X' || c == 'L' || c == 'C' || c == 'D' || c == 'M') return 1;
    if (static_cast<unsigned char>(c) != 0xD0 || i + 1 >= text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    return second == 0x86 || second == 0xA5 || second == 0xA1 || second == 0x9C ? 2 : 0;
}

// An opening bracket right before a Roman capital or a look-alike: what every valence needs. The
// pattern starts at every lowercase word, so this plain search guards it.
bool has_bracketed_numeral_start(std::string_view text) {
    for (std::size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1)) {
        if (roman_or_lookalike_at(text, at + 1) != 0) return true;
    }
    return false;
}

// A word of two to eight Roman capitals and look-alikes with a Cyrillic І or Х among them, as
// the look-alike pattern takes it: a plain search, as most texts hold an "І" somewhere (in
// capitals words like "МІСТО" hold a run of look-alikes, but inside a longer word).
bool has_lookalike_numeral_word(std::string_view text) {
    const auto outside_word = [](char32_t c) { return !is_letter(c) && !is_apostrophe(c) && !is_ascii_digit(c); };
    // Each run of capitals is walked once: the search for the next letter goes on after its end.
    for (const std::string_view letter : {std::string_view("І"), std::string_view("Х")}) {
        for (std::size_t at = find_text(text, letter), end = 0; at != std::string_view::npos;
             at = find_text(text, letter, end)) {
            std::size_t start = at;
            std::size_t letters = 1;
            while (start > 0) {
                const std::size_t previous = previous_char_start(text, start);
                if (roman_or_lookalike_at(text, previous) != start - previous) break;
                start = previous;
                ++letters;
            }
            end = at + letter.size();
            while (const std::size_t length = roman_or_lookalike_at(text, end)) {
                end += length;
                ++letters;
            }
            if (letters >= 2 && letters <= 8 && (start == 0 || outside_word(decode_utf8_before(text, start))) &&
                (end == text.size() || outside_word(decode_utf8_at(text, end).code))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// A valence is a count, read without its brackets: "силіцій(IV) оксид" -> "силіцій чотири оксид",
// "хлорид заліза (III)" -> "хлорид заліза три".
std::string read_roman_valences(std::string text) {
    if (!has_bracketed_numeral_start(text)) return text;
    const auto read = [](const MatchGroups& m) {
        const std::string_view numeral = m.has(2) ? m.text(2) : m.text(3);
        const auto value = roman_numeral_value(numeral);
        if (!value || *value > 8) return std::string(m.text(0));
        return cat(m.text(1), " ", cardinal_words(*value));
    };
    text = replace_all(ROMAN_VALENCE_PATTERN, std::move(text), read);
    return replace_all(ROMAN_VALENCE_AFTER_SALT_PATTERN, std::move(text), read);
}


// Look-alike numerals written in Latin capitals, so that every Roman rule reads them: "розділ ІІІ"
// -> "розділ III". A lone "І" is the conjunction; "СС", "ММ" and other words of С and М alone are
// abbreviations; a century keeps its letters for the century rules.
std::string latinize_roman_lookalikes(std::string text) {
    if (!has_lookalike_numeral_word(text)) return text;
    return replace_all(LOOKALIKE_NUMERAL_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view token = m.text(1);
        if (!contains_text(token, "І") && !contains_text(token, "Х")) return std::string(token);
        const auto value = roman_numeral_value(token);
        if (!value || matches_anywhere(kCenturyAhead, m.subject().substr(m.end(0)))) return std::string(token);
        std::string latin;
        for (std::size_t pos = 0; pos < token.size();) {
            const DecodedChar c = decode_utf8_at(token, pos);
            switch (c.code) {
                case U'І': latin.push_back('I'); break;
                case U'Х': latin.push_back('X'); break;
                case U'С': latin.push_back('C'); break;
                case U'М': latin.push_back('M'); break;
                default: latin.append(token.substr(pos, c.length)); break;
            }
            pos += c.length;
        }
        return ROMAN_EXCLUSIONS->contains(latin) ? std::string(token) : latin;
    });
}

}  // namespace kelpir
