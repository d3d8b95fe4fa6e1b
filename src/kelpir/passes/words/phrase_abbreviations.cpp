// Abbreviations whose reading depends on the words around them, read in the form those words
// ask for:
//   "т. зв. реформи" (after "проти")  -> "так званої реформи"
//   "в.о. директора"                   -> "виконувач обов'язків директора"
//   "з о. Володимиром"                 -> "з отцем Володимиром"
//   "на о. Хортиця"                    -> "на острові Хортиця"
//   "2 ч. ложки цукру"                 -> "2 чайні ложки цукру" (the number steps say "дві")
//   "в 21 ст."                         -> "в 21 столітті" (the number steps say "двадцять першому")
//   "до ст. м. «Лук'янівська»"         -> "до станції метро «Лук'янівська»"
//
// "т. зв." agrees with the word after it (a quote may stand between), as the lexicon knows it;
// where that word's form names more than one case, the word before decides, and else the
// nominative. "о." before a capitalised word is an island for the names of data/island_names.tsv
// and a priest before a name the lexicon knows as a masculine noun; before any other word it
// stays. "в. о." and the ranks take the preposition's case, the genitive after a noun, else the
// nominative. "ст." is a century only after a whole number up to 21 with nothing but a word in small
// letters or a sign after it ("5 ст. 12" is an article, "2 ст. л." a spoon), and a station only
// before "м.", "метро" or a name in quotes. "кл." after a number is a school class, "пов." a
// floor ("на 3 пов." -> "на 3 поверсі"); "кв." before a unit of length is "квадратний".

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

Gender slot_gender(AdjectiveSlot slot) {
    return slot == AdjectiveSlot::feminine ? Gender::f : slot == AdjectiveSlot::neuter ? Gender::n : Gender::m;
}

// The case the word before asks of a noun of `gender`: an address noun's preposition or
// adjective, else a preposition of quantities ("проти", "для").
std::optional<Case> case_before(std::string_view before, Gender gender) {
    if (const auto c = case_from_word_before(before, gender, WithPreposition::from)) return c;
    return resolve_case(before, {}, ContextReading::quantity);
}

struct Agreement {
    AdjectiveSlot slot;
    Case grammatical_case;
};

// The slots and cases in which an adjective may agree with `word`, a noun or an adjective.
std::vector<Agreement> agreements_with(std::string_view word) {
    std::vector<Agreement> out;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech != PartOfSpeech::noun && a.part_of_speech != PartOfSpeech::adjective) continue;
        AdjectiveSlot slot = AdjectiveSlot::masculine;
        if (a.number == WordNumber::plural || a.gender == WordGender::plural_only) {
            slot = AdjectiveSlot::plural;
        } else if (a.gender == WordGender::feminine) {
            slot = AdjectiveSlot::feminine;
        } else if (a.gender == WordGender::neuter) {
            slot = AdjectiveSlot::neuter;
        } else if (a.gender == WordGender::none) {
            continue;
        }
        const Agreement agreement{slot, a.grammatical_case};
        const bool known = std::any_of(out.begin(), out.end(), [&](const Agreement& b) {
            return b.slot == agreement.slot && b.grammatical_case == agreement.grammatical_case;
        });
        if (!known) out.push_back(agreement);
    }
    return out;
}

// The ending of an adjective before `word`, with `before` the text in front of the adjective.
// A masculine or plural accusative that is also the genitive is an animate one, which takes the
// genitive's ending ("т. зв. активіста" -> "так званого").
std::optional<std::string_view> agreeing_ending(std::string_view word, std::string_view before) {
    std::vector<Agreement> options = agreements_with(word);
    if (options.empty()) return std::nullopt;
    const auto has = [&](AdjectiveSlot slot, Case c) {
        return std::any_of(options.begin(), options.end(),
                           [&](const Agreement& a) { return a.slot == slot && a.grammatical_case == c; });
    };
    const auto ending_of = [&](const Agreement& a) {
        if (a.grammatical_case == Case::accusative &&
            (a.slot == AdjectiveSlot::masculine || a.slot == AdjectiveSlot::plural) &&
            has(a.slot, Case::genitive)) {
            return hard_adjective_ending(a.slot, Case::genitive);
        }
        return hard_adjective_ending(a.slot, a.grammatical_case);
    };
    const auto single = [&]() -> std::optional<std::string_view> {
        const std::string_view first = ending_of(options.front());
        for (const Agreement& a : options) {
            if (ending_of(a) != first) return std::nullopt;
        }
        return first;
    };
    if (auto e = single()) return e;
    if (const auto c = case_before(before, slot_gender(options.front().slot))) {
        std::vector<Agreement> in_case;
        for (const Agreement& a : options) {
            if (a.grammatical_case == *c) in_case.push_back(a);
        }
        if (!in_case.empty()) {
            options = std::move(in_case);
            if (auto e = single()) return e;
        }
    }
    for (const Case c : {Case::nominative, Case::genitive}) {
        for (const Agreement& a : options) {
            if (a.grammatical_case == c) return ending_of(a);
        }
    }
    return ending_of(options.front());
}

// The text after white space and opening quotes or a bracket: where the word an abbreviation
// agrees with begins ("т. зв. «біла картка»").
std::string_view after_openers(std::string_view text) {
    for (;;) {
        if (text.empty()) return text;
        const DecodedChar d = decode_utf8_at(text, 0);
        if (!is_white_space(d.code) && d.code != U'«' && d.code != U'„' && d.code != U'"' && d.code != U'“' &&
            d.code != U'(') {
            return text;
        }
        text.remove_prefix(d.length);
    }
}

std::string with_capital(std::string word, bool capital) { return capital ? capitalize_first(word) : word; }

// A word the expansion is glued to gets a space: "т.зв.реформа".
std::string_view space_if_glued(std::string_view after) {
    return !after.empty() && is_letter(decode_utf8_at(after, 0).code) ? " " : "";
}

// ---- т. зв. ---------------------------------------------------------------------------------

// Group 1: the character before; group 2: "т. зв." or "так зв.".
const LazyPattern kSoCalled{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Тт](?:\.|ак)\s*зв\.))"};

// A noun before "не було", "немає" and the like is the genitive of negation ("т. зв. реформи не
// було" -> "так званої реформи"): the ending of its genitive, where the lexicon knows one.
const LazyPattern kNegatedBeing{R"(^\s+(?:не\s+(?:було|буде|існує|існувало|існуватиме|залишилося|лишилося)|немає|нема)(?![а-яєіїґ]))"};

std::optional<std::string_view> negated_genitive_ending(std::string_view word, std::string_view after_word) {
    if (!matches_anywhere(kNegatedBeing, after_word)) return std::nullopt;
    const std::vector<Agreement> options = agreements_with(word);
    for (const AdjectiveSlot slot : {AdjectiveSlot::feminine, AdjectiveSlot::masculine, AdjectiveSlot::neuter,
                                     AdjectiveSlot::plural}) {
        for (const Agreement& a : options) {
            if (a.slot == slot && a.grammatical_case == Case::genitive) return hard_adjective_ending(slot, Case::genitive);
        }
    }
    return std::nullopt;
}

std::string read_so_called(std::string_view text) {
    return replace_all(kSoCalled, text, [](const MatchGroups& m) {
        const std::string_view after = m.subject().substr(m.end(0));
        const std::string_view before = m.subject().substr(0, m.start(2));
        const std::string_view opened = after_openers(after);
        const std::string_view written = first_word(opened);
        const std::string next = lowercase_text(written);
        const std::string_view after_word = opened.substr(written.size());
        const std::string_view ending =
            negated_genitive_ending(next, after_word).value_or(agreeing_ending(next, before).value_or("ий"));
        const bool capital = starts_with_cyrillic_capital(m.text(2));
        return cat(m.text(1), with_capital(cat("так зван", ending), capital), space_if_glued(after));
    });
}

// The case of a post before a name: the preposition's, the genitive after a noun, else the
// nominative (a verb before it has it as its subject as often as not: "привітав в.о. голови").
Case post_case(std::string_view before) {
    if (const auto c = case_from_word_before(before, Gender::m, WithPreposition::with)) return *c;
    if (noun_before(before) && !is_verb_form(last_word_lowercase(before))) return Case::genitive;
    return Case::nominative;
}

// ---- в. о. ----------------------------------------------------------------------------------

// Group 1: the character before; group 2: "в. о.", "в.о."; a word follows.
const LazyPattern kActing{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Вв]\.\s*о\.)(?=\s*[А-Яа-яЄєІіЇїҐґ]))"};

std::optional<Case> masculine_name_case(std::string_view name);

// The case of the name after a post and the words of the post in small letters ("в.о. начальника
// управління Дмитру"), where the lexicon names one; nothing where no name follows.
std::optional<Case> name_case_after_post(std::string_view after) {
    constexpr int kPostWords = 5;
    for (int words = 0; words < kPostWords; ++words) {
        const std::size_t start = skip_spaces_and_tabs(after);
        if (start == 0 && words > 0) return std::nullopt;
        after.remove_prefix(start);
        const std::string_view word = first_word(after);
        if (word.empty()) return std::nullopt;
        if (starts_with_cyrillic_capital(word)) return masculine_name_case(word);
        after.remove_prefix(word.size());
    }
    return std::nullopt;
}

// The acting official takes the case of a post (post_case), or the dative or the instrumental of
// the name after it ("надіслав лист в.о. начальника Дмитру Петренку").
std::string read_acting(std::string_view text) {
    return replace_all(kActing, text, [](const MatchGroups& m) {
        Case c = post_case(m.subject().substr(0, m.start(2)));
        if (c == Case::nominative || c == Case::genitive) {
            const auto named = name_case_after_post(m.subject().substr(m.end(0)));
            if (named == Case::dative || named == Case::instrumental) c = *named;
        }
        const std::string_view word = find_noun_forms("виконувач обов'язків")->in(c);
        const std::string_view after = m.subject().substr(m.end(0));
        return cat(m.text(1), with_capital(std::string(word), starts_with_cyrillic_capital(m.text(2))),
                   space_if_glued(after));
    });
}

// ---- о. -------------------------------------------------------------------------------------

const Lazy<std::unordered_set<std::string_view>> ISLAND_NAMES{[] {
    std::unordered_set<std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("island_names"), "name")) names.insert(row[0]);
    return names;
}};

// Group 1: the character before; group 2: "о."; a capitalised word follows.
const LazyPattern kFatherOrIsland{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])(о\.)(?=\s*[А-ЯЄІЇҐ][а-яєіїґ'’]))"};

// The case of a masculine name as the lexicon knows it, where it names one: "Володимиром" ->
// instrumental; "Володимира" (genitive or accusative) -> genitive, whose "отця" is both.
std::optional<Case> masculine_name_case(std::string_view name) {
    std::optional<Case> found;
    bool other = false;
    for (const WordAnalysis& a : analyses(name)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        if (a.gender != WordGender::masculine && a.gender != WordGender::common) {
            other = true;
            continue;
        }
        if (a.number != WordNumber::singular) continue;
        const Case c = a.grammatical_case == Case::accusative ? Case::genitive : a.grammatical_case;
        if (!found || (c == Case::nominative && *found != Case::nominative)) found = c;
    }
    if (other) return std::nullopt;
    return found;
}

std::string read_father_or_island(std::string_view text) {
    return replace_all(kFatherOrIsland, text, [](const MatchGroups& m) {
        const std::string_view after = m.subject().substr(m.end(0));
        const std::string_view name = first_word(after);
        const std::string_view before = m.subject().substr(0, m.start(2));
        if (ISLAND_NAMES->contains(name)) {
            const Case c = case_from_word_before(before, Gender::m, WithPreposition::from).value_or(Case::nominative);
            return cat(m.text(1), find_noun_forms("острів")->in(c), space_if_glued(after));
        }
        const auto c = masculine_name_case(name);
        if (!c) return std::string(m.text(0));
        return cat(m.text(1), find_noun_forms("отець")->in(*c), space_if_glued(after));
    });
}

// ---- св. before a saint's name -------------------------------------------------------------

// Group 1: the character before; group 2: "св."; a capitalised word follows.
const LazyPattern kSaint{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Сс]в\.)(?=\s*[А-ЯЄІЇҐ][а-яєіїґ'’]))"};
// Two names joined by a conjunction after "св.": the saints of one feast ("св. Петра і Павла").
const LazyPattern kTwoSaints{R"(^\s*[А-ЯЄІЇҐ][а-яєіїґ'’]+\s+(?:і|й|та)\s+[А-ЯЄІЇҐ])"};

// The slot of the adjective a name takes, by the name's gender as the lexicon knows it: "Софії",
// "Трійці" feminine, "Письмо" neuter, every other name (and an unknown one) masculine.
AdjectiveSlot name_slot(std::string_view name) {
    bool feminine = false;
    bool neuter = false;
    bool masculine = false;
    for (const WordAnalysis& a : analyses(name)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        feminine = feminine || a.gender == WordGender::feminine;
        neuter = neuter || a.gender == WordGender::neuter;
        masculine = masculine || a.gender == WordGender::masculine || a.gender == WordGender::common;
    }
    if (masculine) return AdjectiveSlot::masculine;
    return feminine ? AdjectiveSlot::feminine : neuter ? AdjectiveSlot::neuter : AdjectiveSlot::masculine;
}

// "св." is "святий" agreeing with the name after it: in the case of the preposition before it,
// the genitive after a noun ("Храм св. Миколая", "Собор св. Юра"), else the name's own case;
// two names joined by "і" share the plural ("св. Петра і Павла" -> "святих Петра і Павла").
std::string read_saints(std::string_view text) {
    return replace_all(kSaint, text, [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(2));
        const std::string_view after = m.subject().substr(m.end(0));
        const std::string name = lowercase_text(first_word(after_openers(after)));
        AdjectiveSlot slot = matches_anywhere(kTwoSaints, after) ? AdjectiveSlot::plural : name_slot(name);
        std::optional<Case> c = case_from_word_before(before, slot_gender(slot), WithPreposition::with);
        if (!c && noun_before(before) && !is_verb_form(last_word_lowercase(before))) c = Case::genitive;
        // In the genitive a name in -а, -я is a man's ("св. Юра", "св. Андрія"), one in -и, -ї a
        // woman's ("св. Софії", "св. Варвари"), whatever else the lexicon knows the word as.
        if (c == Case::genitive && slot != AdjectiveSlot::plural) {
            if (name.ends_with("а") || name.ends_with("я")) slot = AdjectiveSlot::masculine;
            if (name.ends_with("и") || name.ends_with("ї")) slot = AdjectiveSlot::feminine;
        }
        std::string_view ending;
        if (c) {
            // A masculine or plural accusative of a person is the genitive.
            const bool animate = *c == Case::accusative && slot != AdjectiveSlot::feminine && slot != AdjectiveSlot::neuter;
            ending = hard_adjective_ending(slot, animate ? Case::genitive : *c);
        } else if (slot == AdjectiveSlot::plural) {
            ending = hard_adjective_ending(slot, Case::genitive);
        } else {
            ending = agreeing_ending(name, before).value_or(hard_adjective_ending(slot, Case::nominative));
        }
        return cat(m.text(1), with_capital(cat("свят", ending), starts_with_cyrillic_capital(m.text(2))),
                   space_if_glued(after));
    });
}

// ---- ч., ст., дес. before "ложка" ----------------------------------------------------------

// Group 1: the character before; group 2: the abbreviation; group 3: the form of "ложка".
const LazyPattern kSpoon{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Чч]|[Сс]т|[Дд]ес)\.\s*(лож(?:ка|ки|ці|ку|кою|ок|кам|ками|ках))(?![А-Яа-яЄєІіЇїҐґ'’]))"};

// The number right before, in digits ("2 ", "0,5 ", "1/2 "): what the plural of "ложки" agrees
// with after it.
struct NumberBefore {
    bool present = false;
    bool whole = false;
    std::uint64_t value = 0;
};

NumberBefore number_before(std::string_view before) {
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    std::size_t start = before.size();
    while (start > 0 && (is_ascii_digit(before[start - 1]) || before[start - 1] == ',' || before[start - 1] == '.' ||
                         before[start - 1] == '/')) {
        --start;
    }
    const std::string_view number = before.substr(start);
    if (number.empty() || !is_ascii_digit(number.back())) return {};
    const auto value = parse_u64(number);
    return {true, value.has_value(), value.value_or(0)};
}

std::string read_spoons(std::string_view text) {
    return replace_all(kSpoon, text, [](const MatchGroups& m) {
        const std::string key = lowercase_text(m.text(2));
        const std::string_view stem = key == "ч" ? "чайн" : key == "ст" ? "столов" : "десертн";
        const std::string_view spoon = m.text(3);
        const std::string_view before = m.subject().substr(0, m.start(2));
        std::string_view ending;
        if (spoon == "ложки") {
            // After a whole number of 2-4 the plural; after a fraction the genitive singular;
            // elsewhere the word before decides, and else the genitive ("півтори ч. ложки").
            const NumberBefore number = number_before(before);
            if (number.present) {
                ending = number.whole && plural_form(number.value) == PluralForm::few
                             ? hard_adjective_ending(AdjectiveSlot::plural, Case::nominative)
                             : hard_adjective_ending(AdjectiveSlot::feminine, Case::genitive);
            } else {
                ending = agreeing_ending(spoon, before)
                             .value_or(hard_adjective_ending(AdjectiveSlot::feminine, Case::genitive));
            }
        } else {
            ending = agreeing_ending(spoon, before).value_or("а");
        }
        const bool capital = starts_with_cyrillic_capital(m.text(2));
        return cat(m.text(1), with_capital(cat(stem, ending), capital), " ", spoon);
    });
}

// ---- ст.: a century, a station ------------------------------------------------------------

// What may not follow "ст." for it to be a century: a number or a capital (an article), a
// spoon, the metro.
constexpr std::string_view kNotAnArticle = R"((?!\s*(?:\d|л\.|л(?![А-Яа-яЄєІіЇїҐґ])|лож[ко]|м\.|[А-ЯЄІЇҐA-Z])))";

// Group 1: a whole number up to 21; group 2: "ст."; what follows is a word in small letters,
// a sign or the end.
const LazyPattern kCentury{
    [] { return cat(R"((?<![\d.,/–-])(?<!\d\s)((?<!\d)(?:[1-9]|1\d|2[01]))\s+(ст\.))", kNotAnArticle); }};

// "століття" by case.
constexpr std::array<std::string_view, 6> kCenturyForms{"століття", "століття", "століттю",
                                                        "століття", "століттям", "столітті"};

std::string read_centuries(std::string_view text) {
    return replace_all(kCentury, text, [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(1));
        // "ч. 1 ст. цього Закону", "частини 2 ст. закону": a section's number before an article.
        const std::string_view trimmed = trim_white_space_end(before);
        // A noun of a part of a period is no section's label: "на початку 20 ст.".
        const std::string word = last_word_lowercase(before);
        if (trimmed.ends_with(".") ||
            (is_labelled_noun_form(word) && !governed_case(word, ContextReading::period).has_value())) {
            return std::string(m.text(0));
        }
        const std::string_view after = m.subject().substr(m.end(0));
        Case c = time_ordinal_case(before, after);
        // The nominative and accusative read the same; the number steps then read the ordinal.
        std::string out = cat(m.text(1), " ", kCenturyForms[static_cast<std::size_t>(c)]);
        const std::size_t next = after.find_first_not_of(" \t");
        if (next == std::string_view::npos || after[next] == '\n') out += '.';
        return out;
    });
}


// Groups 1 and 3: two whole numbers up to 21 joined by group 2's dash, before "ст.".
const LazyPattern kCenturyRange{[] {
    return cat(R"((?<![\d.,/–-])(?<!\d\s)((?<!\d)(?:[1-9]|1\d|2[01]))\s*([-–—])\s*((?:[1-9]|1\d|2[01]))\s+ст\.)",
               kNotAnArticle);
}};

// Group 1: a number with the ending of a cardinal's oblique case ("23-х", "5-ти"); group 2 the
// ending; "ст." follows.
const LazyPattern kCountedCenturies{
    [] { return cat(R"((?<![\d.,/–-])(\d{1,3})\s*-\s*(х|ти|ох|ьох|ми|ма|ьма)\s+ст\.)", kNotAnArticle); }};

std::string roman_numeral(unsigned value) {
    static constexpr std::pair<unsigned, std::string_view> kDigits[] = {
        {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto& [digit, letters] : kDigits) {
        for (; value >= digit; value -= digit) out += letters;
    }
    return out;
}

// "18–19 ст." is written as the Roman "XVIII–XIX ст.", which the century readings read in the
// case of the context ("у 18–19 ст." -> "у вісімнадцятому–дев'ятнадцятому століттях").
std::string read_century_ranges(std::string_view text) {
    return replace_all(kCenturyRange, text, [](const MatchGroups& m) {
        const auto first = parse_u64(m.text(1));
        const auto second = parse_u64(m.text(3));
        if (!first || !second || *first >= *second) return std::string(m.text(0));
        return cat(roman_numeral(static_cast<unsigned>(*first)), m.text(2),
                   roman_numeral(static_cast<unsigned>(*second)), " ст.");
    });
}

// A count with a cardinal's ending: centuries up to 21 ("протягом 2-х ст." -> "двох століть"),
// articles above ("з преамбули, 23-х ст." -> "двадцяти трьох статей"), in the ending's case:
// the genitive, or the locative after a preposition of place, or the instrumental.
std::string read_counted_centuries(std::string_view text) {
    return replace_all(kCountedCenturies, text, [](const MatchGroups& m) {
        const auto value = parse_u64(m.text(1));
        if (!value) return std::string(m.text(0));
        const std::string_view e = m.text(2);
        const std::string word = last_word_lowercase(m.subject().substr(0, m.start(1)));
        const bool instrumental = e == "ми" || e == "ма" || e == "ьма";
        const bool locative = !instrumental && (word == "у" || word == "в" || word == "на" || word == "при" ||
                                                word == "о" || word == "об");
        const bool centuries = *value <= 21;
        const std::string_view noun = instrumental ? (centuries ? "століттями" : "статтями")
                                      : locative   ? (centuries ? "століттях" : "статтях")
                                                   : (centuries ? "століть" : "статей");
        const std::string_view after = m.subject().substr(m.end(0));
        const std::size_t next = after.find_first_not_of(" \t");
        const bool stop = next == std::string_view::npos || after[next] == '\n' ||
                          starts_with_cyrillic_capital(after.substr(next));
        return cat(m.text(1), "-", e, " ", noun, stop ? "." : "");
    });
}

// Group 1: the character before; group 2: "ст."; then "м." or "метро" or a name in quotes.
const LazyPattern kStation{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Сс]т\.)\s*(?:(м\.|метро(?![А-Яа-яЄєІіЇїҐґ]))|(?=«)))"};

std::string read_stations(std::string_view text) {
    return replace_all(kStation, text, [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(2));
        const Case c = case_from_word_before(before, Gender::f, WithPreposition::from).value_or(Case::nominative);
        std::string word = with_capital(std::string(find_noun_forms("станція")->in(c)), starts_with_cyrillic_capital(m.text(2)));
        if (m.has(3)) return cat(m.text(1), word, " метро");
        return cat(m.text(1), word, " ");
    });
}

// ---- ranks: "ст. н. с.", "ст. викл."; "р. н." -------------------------------------------

// Group 1: the character before; group 2: the rank's adjective; group 3: "н. с." (a research
// fellow) or "викл." (a lecturer).
const LazyPattern kRank{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Сс]т|[Сс]|[Пп]ров|[Гг]ол|[Мм]ол)\.\s*(н\.\s*с|викл)\.)"};

// A masculine adjective's hard ending in `c` of an animate noun.
std::string_view animate_ending(Case c) {
    return hard_adjective_ending(AdjectiveSlot::masculine, c == Case::accusative ? Case::genitive : c);
}

std::string read_ranks(std::string_view text) {
    return replace_all(kRank, text, [](const MatchGroups& m) {
        const std::string key = lowercase_text(m.text(2));
        const std::string_view rank = key == "пров" ? "провідн" : key == "гол" ? "головн" : key == "мол" ? "молодш" : "старш";
        const Case c = post_case(m.subject().substr(0, m.start(2)));
        const std::string_view ending = animate_ending(c);
        const std::string words = m.text(3) == "викл" ? cat(rank, ending, " ", find_noun_forms("викладач")->in(c))
                                                       : cat(rank, ending, " науков", ending, " ",
                                                             find_noun_forms("співробітник")->in(c));
        const std::string_view after = m.subject().substr(m.end(0));
        return cat(m.text(1), with_capital(words, starts_with_cyrillic_capital(m.text(2))), space_if_glued(after));
    });
}

// Group 1: a year's last digit and the space after it; "р. н." follows.
const LazyPattern kYearOfBirth{R"((\d\s*)р\.\s*н\.)"};

std::string read_years_of_birth(std::string_view text) {
    return replace_all(kYearOfBirth, text, [](const MatchGroups& m) {
        // The stop also ends the sentence at the end of a line and before a capital.
        const std::string_view after = m.subject().substr(m.end(0));
        const std::size_t next = after.find_first_not_of(" \t");
        const bool stop = next == std::string_view::npos || after[next] == '\n' ||
                          starts_with_cyrillic_capital(after.substr(next));
        return cat(m.text(1), "року народження", stop ? "." : "");
    });
}

// ---- кл., пов. after the number of a school class or a floor ------------------------------

// Group 1: a class's or floor's number, or two joined by a dash; group 2: a digit ordinal's
// ending; group 3: "кл" or "пов".
const LazyPattern kSchoolClass{
    R"((?<![\d.,])(\d{1,2}(?:\s*[-–—]\s*\d{1,2})?)(?:\s*-\s*(го|ого|му|ому|й|ий|м|им))?\s+(кл|пов)\.)"};

constexpr std::array<std::string_view, 6> kClassForms{"клас", "класу", "класу", "клас", "класом", "класі"};
constexpr std::array<std::string_view, 6> kClassesForms{"класи", "класів", "класам", "класи", "класами", "класах"};
constexpr std::array<std::string_view, 6> kFloorForms{"поверх", "поверху", "поверху", "поверх", "поверхом", "поверсі"};
constexpr std::array<std::string_view, 6> kFloorsForms{"поверхи", "поверхів", "поверхам", "поверхи", "поверхами",
                                                       "поверхах"};

// "у 5 кл." -> "у 5 класі", "учні 5-го кл." -> "учні 5-го класу", "учнів 7–9 кл." -> "учнів 7–9
// класів", "на 3 пов." -> "на 3 поверсі": the noun in the case of the ordinal's ending, else of
// the word before, else, after a noun, the genitive; the number steps then read the ordinal.
std::string read_school_classes(std::string_view text) {
    return replace_all(kSchoolClass, text, [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(1));
        Case c = Case::nominative;
        if (m.has(2)) {
            const std::string_view e = m.text(2);
            c = e == "го" || e == "ого" ? Case::genitive : e == "й" || e == "ий" ? Case::nominative : Case::locative;
        } else if (const auto governed = case_before(before, Gender::m)) {
            c = *governed;
        } else if (noun_before(before)) {
            c = Case::genitive;
        }
        const bool range = m.text(1).find_first_of("-–—") != std::string_view::npos;
        const bool floor = m.text(3) == "пов";
        const auto& forms = floor ? (range ? kFloorsForms : kFloorForms) : (range ? kClassesForms : kClassForms);
        const std::string_view noun = forms[static_cast<std::size_t>(c)];
        const std::size_t written_end = m.has(2) ? m.end(2) : m.end(1);
        const std::string_view after = m.subject().substr(m.end(0));
        const std::size_t next = after.find_first_not_of(" \t");
        const bool stop = next == std::string_view::npos || after[next] == '\n' ||
                          starts_with_cyrillic_capital(after.substr(next));
        return cat(m.subject().substr(m.start(0), written_end - m.start(0)), " ", noun, stop ? "." : "");
    });
}

// ---- кв. before a unit of length: "кв. метрів" -------------------------------------------

// Group 1: the character before; group 2: "кв."; group 3: the unit of length written out.
const LazyPattern kSquareAdjective{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’.])([Кк]в\.)\s*((?:кіло|санти|мілі|деци)?метр[а-яєії]{0,3}(?![А-Яа-яЄєІіЇїҐґ'’])))"};

// "кв. метрів" -> "квадратних метрів", agreeing with the unit ("2 кв. метри" -> "квадратні").
std::string read_square_adjectives(std::string_view text) {
    return replace_all(kSquareAdjective, text, [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(2));
        const std::string_view ending = agreeing_ending(m.text(3), before).value_or("их");
        const bool capital = starts_with_cyrillic_capital(m.text(2));
        return cat(m.text(1), with_capital(cat("квадратн", ending), capital), " ", m.text(3));
    });
}

}  // namespace

std::optional<std::string_view> adjective_ending_before(std::string_view word, std::string_view before) {
    return agreeing_ending(word, before);
}

std::string_view word_before_stop(std::string_view text, std::size_t dot, std::size_t longest) {
    // Cyrillic letters are two bytes each, a lead byte D0-D2 and a continuation byte.
    std::size_t start = dot;
    while (start >= 2 && dot - start <= longest) {
        const auto lead = static_cast<unsigned char>(text[start - 2]);
        if (lead < 0xD0 || lead > 0xD2) break;
        const auto next = static_cast<unsigned char>(text[start - 1]);
        if ((next & 0xC0) != 0x80 || !is_cyrillic_letter(static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F)))) break;
        start -= 2;
    }
    if (start == dot || dot - start > longest || (start > 0 && is_letter(decode_utf8_before(text, start)))) return {};
    return text.substr(start, dot - start);
}

namespace {

// The readings of this file, by the word before a full stop that one of them needs.
enum PhraseKind : unsigned { kSoCalledKind = 1, kFatherKind = 2, kActingKind = 4, kRankKind = 8, kBirthKind = 16,
                             kCenturyKind = 32, kSpoonKind = 64, kClassKind = 128, kSquareKind = 256,
                             kSaintKind = 512 };

const Lazy<std::unordered_map<std::string_view, unsigned>> PHRASE_KEYS{[] {
    return std::unordered_map<std::string_view, unsigned>{
        {"зв", kSoCalledKind}, {"о", kFatherKind}, {"в", kActingKind}, {"В", kActingKind}, {"с", kRankKind},
        {"викл", kRankKind},   {"н", kBirthKind},  {"ст", kCenturyKind}, {"Ст", kCenturyKind},
        {"кл", kClassKind}, {"пов", kClassKind}, {"кв", kSquareKind}, {"Кв", kSquareKind},
        {"св", kSaintKind}, {"Св", kSaintKind}};
}};

}  // namespace

unsigned phrase_kind_of(std::string_view word) {
    const auto key = PHRASE_KEYS->find(word);
    return key == PHRASE_KEYS->end() ? 0 : key->second;
}

unsigned complete_phrase_kinds(unsigned kinds, std::string_view text) {
    // "в. о." is read only with its "о.".
    if ((kinds & kFatherKind) == 0) kinds &= ~unsigned{kActingKind};
    if (contains_text(text, "лож")) kinds |= kSpoonKind;
    return kinds;
}

std::string expand_phrase_abbreviations(std::string_view text, unsigned kinds) {
    std::string out(text);
    if ((kinds & kSoCalledKind) != 0) out = read_so_called(out);
    if ((kinds & kActingKind) != 0) out = read_acting(out);
    if ((kinds & kFatherKind) != 0) out = read_father_or_island(out);
    if ((kinds & kSpoonKind) != 0) out = read_spoons(out);
    if ((kinds & kRankKind) != 0) out = read_ranks(out);
    if ((kinds & kBirthKind) != 0) out = read_years_of_birth(out);
    if ((kinds & kClassKind) != 0) out = read_school_classes(out);
    if ((kinds & kSquareKind) != 0) out = read_square_adjectives(out);
    if ((kinds & kSaintKind) != 0) out = read_saints(out);
    if ((kinds & kCenturyKind) != 0) {
        out = read_century_ranges(out);
        out = read_counted_centuries(out);
        out = read_centuries(out);
        out = read_stations(out);
    }
    return out;
}

}  // namespace kelpir
