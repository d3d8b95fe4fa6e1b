// A Roman numeral, or a list or a span of them, before a noun of a rank, a grade or a period is
// an ordinal in the noun's case and gender (the nouns are the table data/rank_nouns.tsv); before
// one of their plurals a list or a span numbers one each:
//
//   "Працівник I категорії"   -> "Працівник першої категорії"
//   "Студент II курсу"         -> "Студент другого курсу"
//   "I та II група"            -> "перша та друга група"
//   "у V–VI класах"            -> "у п'ятому–шостому класах"
//   "у III класах"             -> "у третіх класах"
//
// Elsewhere a lone I, V or X is most often a letter, a pronoun or an initial, and stays for the
// rules of bare numerals.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <optional>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// What joins two numerals of a list: a dash, a comma or a conjunction.
constexpr std::string_view kNumeralJoin = R"((?:\s*[–—-]\s*|,\s*|\s+(?:та|і|й|або|чи)\s+))";

// Numerals (Latin letters or the Cyrillic look-alikes І, Х), each a word of its own, joined by
// dashes, commas or conjunctions, then a lowercase word. A list with no such word after it is
// matched whole too, so that the scan passes it once instead of trying it again from each of its
// numerals ("X–X–X–..."). Groups: 1 the numerals, 2 the word (absent there).
const LazyPattern kNumeralsBeforeWord{[] {
    return cat(R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.\-])([IVXLCDMІХ]{1,7}(?:)", kNumeralJoin,
               R"([IVXLCDMІХ]{1,7})*)(?:\s+([а-яєіїґ]+)(?![А-Яа-яЄєІіЇїҐґ'’\-]))?)");
}};
// A rank noun, then numerals of I, V and X (C, D, L and M after these nouns are most often
// letters: "категорії C та D"), a word of their own. Groups: 1 the noun, 2 the numerals.
const LazyPattern kWordBeforeNumerals{[] {
    return cat(R"((?<![А-Яа-яЄєІіЇїҐґ'’\-])([а-яєіїґ]+)\s+([IVXІХ]{1,6}(?:)", kNumeralJoin,
               R"([IVXІХ]{1,6})*)(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’]|\s*[–—-]?\s*[IVXLCDMІХ]))");
}};
// One numeral of the list and what joins it to the next. Groups: 1 the numeral, 2 the join.
const LazyPattern kListedNumeral{[] { return cat(R"(([IVXLCDMІХ]{1,7})()", kNumeralJoin, R"(|$))"); }};

// A form of a rank noun: its gender and the cases it may be in (bit 1 << Case).
struct RankForm {
    Gender gender;
    std::uint8_t cases;
    bool plural = false;
};

using RankForms = std::unordered_map<std::string_view, RankForm>;

constexpr std::uint8_t case_bit(Case c) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(c)); }

const Lazy<RankForms> RANK_FORMS{[] {
    RankForms forms;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("rank_nouns"),
                             "nominative\tgenitive\tdative\taccusative\tinstrumental\tlocative\tgender")) {
        const Gender gender = lexicon_gender(row[6]);
        for (std::size_t c = 0; c < 6; ++c) {
            RankForm& form = forms.try_emplace(row[c], RankForm{gender, 0}).first->second;
            form.cases |= case_bit(static_cast<Case>(c));
        }
    }
    return forms;
}};

bool may_be(const RankForm& form, Case c) { return (form.cases & case_bit(c)) != 0; }

// The rank noun the word is a form of: a singular form of the table, or a plural form the lexicon
// knows of one of its nouns ("класах", "кварталів").
std::optional<RankForm> rank_form(std::string_view word) {
    if (const auto found = RANK_FORMS->find(word); found != RANK_FORMS->end()) return found->second;
    std::optional<RankForm> plural;
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech != PartOfSpeech::noun || analysis.number != WordNumber::plural) continue;
        const auto lemma = RANK_FORMS->find(analysis.lemma);
        if (lemma == RANK_FORMS->end() || !may_be(lemma->second, Case::nominative)) continue;
        if (!plural) plural = RankForm{lemma->second.gender, 0, true};
        plural->cases |= case_bit(analysis.grammatical_case);
    }
    return plural;
}

// The form of one numeral before a plural noun in `c` ("у III класах" -> "третіх"); nothing for
// the dative, which has no form of its own here.
std::optional<OrdinalForm> plural_ordinal_form(Case c) {
    switch (c) {
        case Case::nominative:
        case Case::accusative: return OrdinalForm::nom_pl;
        case Case::genitive: return OrdinalForm::pl;
        case Case::instrumental: return OrdinalForm::ins_pl;
        case Case::locative: return OrdinalForm::loc_pl;
        case Case::dative: return std::nullopt;
    }
    return std::nullopt;
}

bool nominative_plural(std::string_view word) {
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech == PartOfSpeech::noun && analysis.number == WordNumber::plural &&
            analysis.grammatical_case == Case::nominative) {
            return true;
        }
    }
    return false;
}

// The case of the noun: the one its governing word asks where the form can be it ("у I
// півріччі"); else the nominative, but after a noun whose attribute it is ("звіт I півріччя");
// else the genitive ("Студент I курсу"); else the form's first case.
Case rank_case(const RankForm& form, std::string_view before, std::string_view noun) {
    if (const auto governed = resolve_case(before, noun, ContextReading::ordinal); governed && may_be(form, *governed)) {
        return *governed;
    }
    if (may_be(form, Case::nominative) && (!may_be(form, Case::genitive) || !noun_before(before))) {
        return Case::nominative;
    }
    if (may_be(form, Case::genitive)) return Case::genitive;
    for (const Case c : {Case::dative, Case::accusative, Case::instrumental, Case::locative}) {
        if (may_be(form, c)) return c;
    }
    return Case::nominative;
}

// The text before ends a sentence or a line, or is empty: there a Cyrillic "І" may be the
// conjunction "and".
bool starts_sentence(std::string_view before) {
    std::size_t end = before.size();
    while (end > 0 && (before[end - 1] == ' ' || before[end - 1] == '\t')) --end;
    if (end == 0) return true;
    const char last = before[end - 1];
    return last == '\n' || last == '.' || last == '!' || last == '?' || before.substr(0, end).ends_with("…");
}

using ListedNumerals = std::vector<std::pair<std::uint64_t, std::string_view>>;

// The numerals of a list with the join after each; empty unless every one is a numeral.
ListedNumerals listed_numerals(std::string_view list) {
    ListedNumerals members;
    for (std::size_t from = 0; from < list.size();) {
        const auto member = first_match(kListedNumeral, list, from);
        if (!member || member->start(0) != from) return {};
        const auto value = roman_numeral_value(member->text(1));
        if (!value) return {};
        members.emplace_back(*value, member->text(2));
        from = member->end(0);
    }
    return members;
}

std::string spoken_numerals(const ListedNumerals& members, OrdinalForm form) {
    std::string out;
    for (const auto& [value, join] : members) out += cat(ordinal_words(value, form), join);
    return out;
}

// A small Cyrillic letter of the rank nouns' pattern ([а-яєіїґ]) in its two bytes at `at`.
bool small_cyrillic_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (lead == 0xD0) return next >= 0xB0 && next <= 0xBF;
    if (lead == 0xD1) return (next >= 0x80 && next <= 0x8F) || next == 0x94 || next == 0x96 || next == 0x97;
    return lead == 0xD2 && next == 0x91;
}

// Whether a form of the table, in small letters, stands right before white space and a numeral
// letter (I, V, X, І, Х): the rule after rank nouns reads nothing anywhere else, and its pattern,
// tried at every word, costs more than this look at each numeral letter.
bool rank_noun_before_numeral(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char c = text[at];
        const bool cyrillic = (c == '\x86' || c == '\xA5') && text[at - 1] == '\xD0';
        if (c != 'I' && c != 'V' && c != 'X' && !cyrillic) continue;
        const std::size_t numeral = cyrillic ? at - 1 : at;
        const std::size_t end = skip_ascii_spaces_back(text, numeral);
        if (end == numeral) continue;
        std::size_t start = end;
        while (start >= 2 && small_cyrillic_at(text, start - 2)) start -= 2;
        if (start < end && RANK_FORMS->contains(text.substr(start, end - start))) return true;
    }
    return false;
}

// "група I та II" -> "група перша та друга", "учасників II курсу" is left to the rule below: the
// numerals after a rank noun agree with it, in the case its own context gives it.
std::string read_numerals_after_rank_nouns(std::string text) {
    if (!rank_noun_before_numeral(text)) return text;
    PrecedingText preceding;
    return replace_all(kWordBeforeNumerals, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto found = RANK_FORMS->find(m.text(1));
        if (found == RANK_FORMS->end()) return std::string(m.text(0));
        // A word after the numerals that is no conjunction and no verb is theirs: "на рівні XVI
        // століття".
        const std::string_view next = first_word(m.subject().substr(m.end(0)));
        if (!next.empty() && is_cyrillic_letter(decode_utf8_at(next, 0).code) &&
            !is_capital_letter(decode_utf8_at(next, 0).code) && !is_verb_form(next) &&
            next != "і" && next != "та" && next != "й" && next != "або" && next != "чи" && next != "а") {
            return std::string(m.text(0));
        }
        const auto members = listed_numerals(m.text(2));
        if (members.empty()) return std::string(m.text(0));
        const Case c = rank_case(found->second, before, m.text(1));
        return cat(m.text(1), " ", spoken_numerals(members, ordinal_form_for(c, found->second.gender)));
    });
}

}  // namespace

// At the start of a sentence a Cyrillic "І" before a noun that may be in the nominative is the
// conjunction: "І місце знайшлося".
std::string read_rank_numerals(std::string text) {
    text = read_numerals_after_rank_nouns(std::move(text));
    PrecedingText preceding;
    return replace_all(kNumeralsBeforeWord, std::move(text), [&preceding](const MatchGroups& m) {
        if (!m.has(2)) return std::string(m.text(0));
        const std::string_view before = preceding.before(m);
        const auto form = rank_form(m.text(2));
        if (!form) return std::string(m.text(0));
        if (m.text(1) == "І" && may_be(*form, Case::nominative) && starts_sentence(m.subject().substr(0, m.start(0)))) {
            return std::string(m.text(0));
        }
        const auto members = listed_numerals(m.text(1));
        if (members.empty()) return std::string(m.text(0));
        Case c = rank_case(*form, before, m.text(2));
        // A list joined by conjunctions before a word that may also be a nominative plural, with a
        // verb right before or after and nothing governing it, is a verb's subject or object:
        // "II і III місця посіли", "посіли II і III місця" (after a noun, "учасники I та II
        // групи", the genitive stays).
        if (members.size() > 1 && c == Case::genitive && !form->plural && !noun_before(before) &&
            m.text(1).find_first_of("-\xE2") == std::string_view::npos &&
            !resolve_case(before, m.text(2), ContextReading::ordinal) && nominative_plural(m.text(2)) &&
            (is_verb_form(last_word_lowercase(before)) ||
             is_verb_form(first_word(m.subject().substr(m.end(0)))))) {
            c = Case::nominative;
        }
        // Before a plural a list numbers one each ("у V–VI класах" -> "у п'ятому–шостому"), and one
        // numeral takes the plural ("у III класах" -> "у третіх").
        std::optional<OrdinalForm> ordinal = ordinal_form_for(c, form->gender);
        if (form->plural && members.size() == 1) ordinal = plural_ordinal_form(c);
        if (!ordinal) return std::string(m.text(0));
        return cat(spoken_numerals(members, *ordinal), " ", m.text(2));
    });
}

}  // namespace kelpir
