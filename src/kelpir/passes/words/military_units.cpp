// The units and weapons of military news written with small letters among the capitals, read
// as a newsreader says them (data/military_units.tsv):
//   "Воїни 47-ї ОМБр відбили атаку"   -> "Воїни сорок сьомої окремої механізованої бригади ..."
//   "47 ОМБр звільнила село"          -> "сорок сьома окрема механізована бригада ..."
//   "бійці 47-ї та 110-ї ОМБр"        -> "... сорок сьомої та сто десятої окремих механізованих бригад"
//   "Сили ППО збили 35 БпЛА"          -> "... 35 безпілотників" (the number steps say the count)
//   "Бригада ТрО", "ОК «Південь»"     -> "Бригада територіальної оборони", "оперативне командування «Південь»"
//
// A number before a formation is its ordinal, in the case its written ending names, or else
// the case of the context: the preposition's, the genitive after a noun, the nominative after
// anything else (the subject of the sentence). A count keeps its digits for the number steps
// and gives its noun the form the count asks for, or the case of an adjective between them
// ("25 ударними БпЛА" безпілотниками). With no number the words take the case of the context;
// "БпЛА" alone is spelled, since its number is unknown.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

enum class NumberBefore : std::uint8_t { ordinal, count, name, none };

struct MilitaryUnit {
    std::string_view words;
    NumberBefore number;
    bool spelled_alone;
};

const Lazy<std::unordered_map<std::string_view, MilitaryUnit>> MILITARY_UNITS{[] {
    std::unordered_map<std::string_view, MilitaryUnit> units;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("military_units"), "abbreviation\twords\tnumber\talone")) {
        const NumberBefore number = row[2] == "ordinal" ? NumberBefore::ordinal
                                    : row[2] == "count" ? NumberBefore::count
                                    : row[2] == "name"  ? NumberBefore::name
                                                        : NumberBefore::none;
        units.emplace(row[0], MilitaryUnit{row[1], number, row[3] == "letters"});
    }
    return units;
}};

// Groups: 1 the character before; 2 the first number, 3 its written ending, 4 the numbers listed
// after it ("47-ї та 110-ї"); 5 words in small letters between a count and the abbreviation
// ("25 ударними"); 6 the abbreviation, standing alone.
const LazyPattern kMilitaryUnit{[] {
    std::vector<std::string_view> keys;
    for (const auto& [key, unit] : *MILITARY_UNITS) keys.push_back(key);
    constexpr std::string_view kNumber = R"(\d{1,3}(?:\s*-\s*[а-яєії]{1,3})?)";
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’-])(?:(\d{1,3})(?:\s*-\s*([а-яєії]{1,3}))?((?:(?:\s*,\s*|\s+(?:і|й|та)\s+))",
               kNumber, R"()*)\s+((?:[а-яєії'’]+\s+){0,2}))?()", build_alternation(std::move(keys)),
               R"()(?![А-Яа-яЄєІіЇїҐґA-Za-z0-9'’]))");
}};

const LazyPattern kListedNumber{R"((\d{1,3})(?:\s*-\s*([а-яєії]{1,3}))?)"};

// The words of a unit in a case and number: the adjectives before the noun agree with it, what
// follows the noun stays ("окремої бригади морської піхоти"). The noun is the first word the
// lexicon knows as a noun and as no adjective.
std::string words_in(std::string_view words, WordNumber number, Case c) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        parts.push_back(words.substr(start, end - start));
        start = end + 1;
    }
    std::size_t head = parts.size();
    WordGender gender = WordGender::none;
    for (std::size_t i = 0; i < parts.size() && head == parts.size(); ++i) {
        bool noun = false;
        bool adjective = false;
        for (const WordAnalysis& a : analyses(parts[i])) {
            noun = noun || (a.part_of_speech == PartOfSpeech::noun && a.grammatical_case == Case::nominative);
            adjective = adjective || a.part_of_speech == PartOfSpeech::adjective;
            if (a.part_of_speech == PartOfSpeech::noun) gender = a.gender;
        }
        if (noun && !adjective) head = i;
    }
    if (head == parts.size()) return std::string(words);
    std::string noun = inflect_noun(parts[head], number, c);
    if (const NounForms* forms = find_noun_forms(parts[head]); noun.empty() && forms != nullptr && number == WordNumber::singular) {
        noun = forms->in(c);
    }
    if (noun.empty()) return std::string(words);
    const AdjectiveSlot slot = number == WordNumber::plural     ? AdjectiveSlot::plural
                               : gender == WordGender::feminine ? AdjectiveSlot::feminine
                               : gender == WordGender::neuter   ? AdjectiveSlot::neuter
                                                                : AdjectiveSlot::masculine;
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += ' ';
        if (i < head) {
            // A hard adjective in its nominative: "-ий", "-а", "-е" after the stem.
            const std::string_view adjective = parts[i];
            const std::size_t ending = adjective.ends_with("ий") ? std::string_view("ий").size() : std::string_view("а").size();
            out += cat(adjective.substr(0, adjective.size() - ending), hard_adjective_ending(slot, c));
        } else if (i == head) {
            out += noun;
        } else {
            out += parts[i];
        }
    }
    return out;
}

// The gender of a unit's noun, which its ordinal takes ("сорок сьома бригада").
Gender unit_gender(std::string_view words) {
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        for (const WordAnalysis& a : analyses(words.substr(start, end - start))) {
            if (a.part_of_speech != PartOfSpeech::noun) continue;
            return a.gender == WordGender::feminine ? Gender::f : a.gender == WordGender::neuter ? Gender::n : Gender::m;
        }
        start = end + 1;
    }
    return Gender::m;
}

// The case of the context: a preposition's, the genitive after a noun ("бійці ОМБр", "Речник
// ОТУ"), else the nominative.
Case context_case(std::string_view before, Gender gender) {
    if (const auto c = case_from_word_before(before, gender, WithPreposition::with)) return *c;
    if (noun_before(before) && !is_verb_form(last_word_lowercase(before))) return Case::genitive;
    return Case::nominative;
}

// The case an ordinal's written ending names for a noun of `gender` ("47-ї" the genitive).
std::optional<Case> case_of_ending(std::uint64_t n, std::string_view ending) {
    if (ending.empty()) return std::nullopt;
    const auto form = written_ordinal_form(n, ending);
    if (!form) return std::nullopt;
    switch (*form) {
        case OrdinalForm::nom_m:
        case OrdinalForm::nom_n:
        case OrdinalForm::nom_f: return Case::nominative;
        case OrdinalForm::gen:
        case OrdinalForm::gen_f: return Case::genitive;
        case OrdinalForm::dat: return Case::dative;
        case OrdinalForm::acc_f: return Case::accusative;
        case OrdinalForm::ins:
        case OrdinalForm::ins_f: return Case::instrumental;
        case OrdinalForm::prep:
        case OrdinalForm::loc:
        case OrdinalForm::loc_f: return Case::locative;
        default: return std::nullopt;
    }
}

bool opens_sentence(std::string_view before) {
    const std::string_view head = trim_white_space_end(before);
    return head.empty() || head.ends_with(".") || head.ends_with("!") || head.ends_with("?");
}

// The noun of a count in the form the count asks for, or the case of the adjective between them.
std::string counted_words(std::string_view words, std::uint64_t count, std::string_view between, std::string_view before) {
    // "25 ударними": the plural in the adjective's case, the genitive where it names several.
    const std::string_view adjective = trim_white_space_end(between);
    if (!adjective.empty()) {
        std::optional<Case> c;
        for (const WordAnalysis& a : analyses(last_word_lowercase(adjective))) {
            if (a.part_of_speech != PartOfSpeech::adjective || a.number != WordNumber::plural) continue;
            if (!c || a.grammatical_case == Case::genitive) c = a.grammatical_case;
        }
        if (c) return words_in(words, WordNumber::plural, *c == Case::accusative ? Case::nominative : *c);
    }
    const auto governed = case_from_word_before(before, unit_gender(words), WithPreposition::from);
    const bool one = plural_form(count) == PluralForm::one;
    if (governed && *governed != Case::nominative && *governed != Case::accusative) {
        return words_in(words, one ? WordNumber::singular : WordNumber::plural, *governed);
    }
    switch (plural_form(count)) {
        case PluralForm::one: return words_in(words, WordNumber::singular, Case::nominative);
        case PluralForm::few: return words_in(words, WordNumber::plural, Case::nominative);
        default: return words_in(words, WordNumber::plural, Case::genitive);
    }
}

// A count in words right before: one, two to four or five and more, as the value that stands for
// its form ("одна", "дві", "п'ять", "кілька").
std::optional<std::uint64_t> count_word_before(std::string_view before) {
    const std::string_view head = trim_white_space_end(before);
    if (head.size() == before.size()) return std::nullopt;
    const std::string word = last_word_lowercase(head);
    if (word == "один" || word == "одна" || word == "одне") return 1;
    if (word == "два" || word == "дві" || word == "три" || word == "чотири" || word == "обидва" || word == "обидві") {
        return 2;
    }
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech == PartOfSpeech::numeral && a.grammatical_case == Case::nominative) return 5;
    }
    return word == "кілька" || word == "декілька" ? std::optional<std::uint64_t>(5) : std::nullopt;
}

// The case of a numeral in an oblique case right before ("кількох", "двома", "обох"), whose
// noun is a plural in that case.
std::optional<Case> numeral_case_before(std::string_view before) {
    const std::string_view head = trim_white_space_end(before);
    if (head.size() == before.size()) return std::nullopt;
    const std::string word = last_word_lowercase(head);
    if (word == "кількох" || word == "декількох" || word == "обох") return Case::genitive;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech == PartOfSpeech::numeral && a.grammatical_case != Case::nominative &&
            a.grammatical_case != Case::accusative) {
            return a.grammatical_case;
        }
    }
    return std::nullopt;
}

std::string read_unit(const MatchGroups& m) {
    const auto found = MILITARY_UNITS->find(m.text(6));
    if (found == MILITARY_UNITS->end()) return std::string(m.text(0));
    const MilitaryUnit& unit = found->second;
    const std::string_view subject = m.subject();
    const std::string_view before = subject.substr(0, m.has(2) ? m.start(2) : m.start(6));
    const std::string_view after = subject.substr(m.end(0));
    // The words open the sentence only where the abbreviation does: a number before it is said
    // in small letters, as every number is.
    const bool capital = !m.has(2) && opens_sentence(before);
    const auto spoken = [&](std::string words) { return capital ? capitalize_first(words) : words; };

    if (unit.number == NumberBefore::name && !trim_white_space_start(after).starts_with("«")) {
        return std::string(m.text(0));
    }
    if (m.has(2) && unit.number == NumberBefore::ordinal) {
        const Gender gender = unit_gender(unit.words);
        const std::uint64_t first = leading_u64(m.text(2));
        const auto written = case_of_ending(first, m.text(3));
        const auto governed = case_from_word_before(before, gender, WithPreposition::with);
        const Case c = governed.value_or(written.value_or(context_case(before, gender)));
        const OrdinalForm form = ordinal_form_for(c, gender);
        std::string ordinals = ordinal_words(first, form);
        std::string_view rest = m.text(4);
        const bool several = !rest.empty();
        // The listed numbers with the words that join them: "47-ї та 110-ї" -> "... та сто десятої".
        std::size_t copied = 0;
        for_each_match(kListedNumber, rest, [&](const MatchGroups& listed) {
            ordinals += rest.substr(copied, listed.start(0) - copied);
            ordinals += ordinal_words(leading_u64(listed.text(1)), form);
            copied = listed.end(0);
        });
        const std::string words = words_in(unit.words, several ? WordNumber::plural : WordNumber::singular, c);
        return cat(m.text(1), spoken(cat(ordinals, " ", m.text(5), words)));
    }
    if (m.has(2) && unit.number == NumberBefore::count && m.text(4).empty() && m.text(3).empty()) {
        const std::uint64_t count = leading_u64(m.text(2));
        return cat(m.text(1), m.text(2), " ", m.text(5), counted_words(unit.words, count, m.text(5), before));
    }
    // No number of its own: the number before, if any, and the words between it stay.
    std::string kept(subject.substr(m.end(1), m.start(6) - m.end(1)));
    // A count already in words: "дві БТГр" -> "дві батальйонні тактичні групи", "кількох ОМБр" ->
    // "кількох окремих механізованих бригад".
    const std::string_view context = subject.substr(0, m.start(6));
    if (!m.has(2)) {
        if (const auto count = count_word_before(context)) {
            return cat(m.text(1), counted_words(unit.words, *count, {}, {}));
        }
        if (const auto c = numeral_case_before(context)) return cat(m.text(1), words_in(unit.words, WordNumber::plural, *c));
    }
    if (unit.spelled_alone) return cat(m.text(1), kept, spell_letters(m.text(6)));
    const Case c = context_case(context, unit_gender(unit.words));
    return cat(m.text(1), kept, kept.empty() ? spoken(words_in(unit.words, WordNumber::singular, c))
                                              : words_in(unit.words, WordNumber::singular, c));
}

// Every abbreviation holds a capital "О" or "Б", rare letters whose last bytes (9E, 91) no
// common letter shares: each one the text holds is compared with the abbreviations around it.
constexpr char kCapitalOLast = '\x9E';
constexpr char kCapitalBeLast = '\x91';

struct KeyLetter {
    std::string_view key;
    std::size_t offset;  // of the letter's first byte in the key
};

const Lazy<std::vector<KeyLetter>> KEY_LETTERS{[] {
    std::vector<KeyLetter> around;
    for (const auto& [key, unit] : *MILITARY_UNITS) {
        for (const std::string_view letter : {std::string_view("О"), std::string_view("Б")}) {
            if (const std::size_t at = key.find(letter); at != std::string_view::npos) around.push_back({key, at});
        }
    }
    return around;
}};

// What stands around the capital in every abbreviation: "О" before a capital ("ОМБр", "ОК") or
// after "Тр" ("ТрО"); "Б" before "р", "п" or "Т" ("ОМБр", "БпЛА", "БТГр"). Words that merely begin
// with the letter ("Олег", "Біля") go no further.
bool may_continue_key(std::string_view text, std::size_t letter, char last) {
    const std::string_view next = text.substr(letter + 2);
    if (last == kCapitalOLast) {
        return (next.size() >= 2 && next[0] == '\xD0' && static_cast<unsigned char>(next[1]) >= 0x90 &&
                static_cast<unsigned char>(next[1]) <= 0xAF) ||
               text.substr(0, letter).ends_with("Тр");
    }
    return next.starts_with("р") || next.starts_with("п") || next.starts_with("Т");
}

}  // namespace

bool may_hold_military_unit(std::string_view text) {
    const auto& around = *KEY_LETTERS;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto candidate = [&](std::size_t at) {
        if (at == 0 || bytes[at - 1] != 0xD0) return false;
        const char last = text[at];
        const std::size_t letter = at - 1;
        if (!may_continue_key(text, letter, last)) return false;
        for (const KeyLetter& a : around) {
            if (a.key[a.offset + 1] != last || letter < a.offset) continue;
            const std::size_t start = letter - a.offset;
            const std::size_t end = start + a.key.size();
            // The whole word: no Ukrainian letter glued to it ("ОК" of "РОКУ" is none).
            if (text.substr(start, a.key.size()) == a.key && (start == 0 || !is_cyrillic_letter(decode_utf8_before(text, start))) &&
                (end >= text.size() || !is_cyrillic_letter(decode_utf8_at(text, end).code))) {
                return true;
            }
        }
        return false;
    };
    for (const char last : {kCapitalOLast, kCapitalBeLast}) {
        for (std::size_t at = text.find(last, 1); at != std::string_view::npos; at = text.find(last, at + 1)) {
            if (candidate(at)) return true;
        }
    }
    return false;
}

std::string read_military_units(std::string_view text) { return replace_all(kMilitaryUnit, text, read_unit); }

}  // namespace kelpir
