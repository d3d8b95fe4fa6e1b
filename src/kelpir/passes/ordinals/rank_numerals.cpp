// A single Roman letter before a noun of a rank, a grade or a period is an ordinal in the noun's
// case and gender (the nouns are the table data/rank_nouns.tsv):
//
//   "Працівник I категорії" -> "Працівник першої категорії"
//   "Студент V курсу"        -> "Студент п'ятого курсу"
//   "У I півріччі"           -> "У першому півріччі"
//
// Elsewhere a lone I, V or X is most often a letter, a pronoun or an initial, and stays for the
// rules of bare numerals.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/passes/text_shape/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// One letter, Latin or the Cyrillic look-alike І, Х, a word of its own, then a lowercase word.
// Groups: 1 the letter, 2 the word.
const LazyPattern kLetterBeforeWord{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ0-9_'’.\-])([IVXІХ])\s+([а-яєіїґ]+)(?![А-Яа-яЄєІіЇїҐґ'’\-]))"};

// A form of a rank noun: its gender and the cases it may be in (bit 1 << Case).
struct RankForm {
    Gender gender;
    std::uint8_t cases;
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

}  // namespace

// At the start of a sentence a Cyrillic "І" before a noun that may be in the nominative is the
// conjunction: "І місце знайшлося".
std::string read_rank_numerals(std::string text) {
    PrecedingText preceding;
    return replace_all(kLetterBeforeWord, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const auto found = RANK_FORMS->find(m.text(2));
        if (found == RANK_FORMS->end()) return std::string(m.text(0));
        const RankForm& form = found->second;
        if (m.text(1) == "І" && may_be(form, Case::nominative) && starts_sentence(m.subject().substr(0, m.start(0)))) {
            return std::string(m.text(0));
        }
        const auto value = roman_numeral_value(m.text(1));
        if (!value) return std::string(m.text(0));
        const Case c = rank_case(form, before, m.text(2));
        return cat(ordinal_words(*value, ordinal_form_for(c, form.gender)), " ", m.text(2));
    });
}

}  // namespace kelpir
