// The books, parts and issues of a work: how many it has, and which one is cited.
//
//   "Історія України : у 2 кн. Кн. 1."  -> "Історія України : у двох книгах. Книга перша."
//   "в 1 кн."                           -> "в одній книзі"
//   "Збірник : у 3 ч. / за ред."        -> "Збірник : у трьох частинах / за ред."
//   "у 2 вип."                          -> "у двох випусках"
//   "в 11 т., 12 кн."                   -> "в 11 т., дванадцяти книгах"
//   "у кн. 2"                           -> "у книзі другій"
//
// A book is numbered by an ordinal, as its title page says ("Книга перша"), in the case the
// word before asks of the noun. The number of a part ("Ч. 2") is read by the section
// references, that of an issue ("Вип. 12") and of a volume ("Т. 27") by the page references.
// "кн." before a name is a prince ("кн. Ольга") and stays.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::references {
namespace {

struct PartNoun {
    std::string_view abbreviation;  // as written, in lower case
    std::string_view noun;          // a row of data/abbreviated_nouns.tsv
    std::string_view locative_plural;
};

constexpr PartNoun kPartNouns[] = {
    {"кн", "книга", "книгах"},
    {"ч", "частина", "частинах"},
    {"вип", "випуск", "випусках"},
};

// "у 2 кн." before what follows the count in an entry: a comma, semicolon, colon, slash or
// dash, the end of the text, or a capitalised word (the number of one book, the place). The
// books of a work in volumes follow its volumes, under the same preposition: "в 11 т., 12 кн.".
// Groups: 1 the start or the character before, 2 the preposition, 3 the volumes and their
// comma, or nothing, 4 the count, 5 the abbreviation.
const LazyPattern kPartSet{
    R"((^|[\s,:;(])(У|у|В|в)\s+((?:\d+\s+(?:т|Т)(?:т|Т)?\.\s*,\s*)?)(\d+)\s+(кн|ч|вип)\.)"
    R"((?=\s*(?:[,;:/—–)]|$)|\s+[А-ЯЄІЇҐ]))"};

// "у 50 т. Київ": the volumes of a work before the place. Groups: 1 the start or the character
// before, 2 the preposition, 3 the count.
const LazyPattern kVolumesBeforeCapital{R"((^|[\s,:;(])(У|у|В|в)\s+(\d+)\s+т\.(?=\s+[А-ЯЄІЇҐ]))"};

// Groups: 1 the start or the character before, 2 "Кн" or "кн", 3 the number.
const LazyPattern kBookNumber{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’])(Кн|кн)\.\s*(\d{1,3})(?!\d))"};

// The count in the locative, in the noun's gender: "двох", "одній", "двадцяти одному".
std::string locative_count(std::uint64_t n, Gender gender) {
    NumberWords words = cardinal_word_list(n);
    if (gender == Gender::f) make_feminine(words);
    inflect_words(words, GrammaticalCase::prepositional);
    return join_words(words);
}

}  // namespace

std::string read_numbered_parts(std::string text) {
    text = replace_all(kPartSet, std::move(text), [](const MatchGroups& m) {
        const PartNoun* part = find_abbreviation(kPartNouns, m.text(5));
        const auto n = parse_u64(m.text(4));
        const NounForms* forms = part == nullptr ? nullptr : find_noun_forms(part->noun);
        if (forms == nullptr || !n) return std::string(m.text(0));
        const std::string_view noun =
            plural_form(*n) == PluralForm::one ? forms->in(Case::locative) : part->locative_plural;
        return cat(m.text(1), m.text(2), " ", m.text(3), locative_count(*n, forms->gender), " ", noun, sentence_stop(m));
    });
    if (!contains_any_text(text, {"кн.", "Кн."})) return text;
    return replace_all(kBookNumber, std::move(text), [](const MatchGroups& m) {
        const NounForms& book = *find_noun_forms("книга");
        const Case c = case_from_word_before(m.subject().substr(0, m.start(2)), Gender::f, WithPreposition::from)
                           .value_or(Case::nominative);
        const std::string noun(book.in(c));
        return cat(m.text(1), m.text(2) == "Кн" ? capitalize_first(noun) : noun, " ",
                   ordinal_words(leading_u64(m.text(3)), ordinal_form_for(c, Gender::f)));
    });
}

std::string read_entry_volume_sets(std::string text) {
    return replace_all(kVolumesBeforeCapital, std::move(text), [](const MatchGroups& m) {
        const auto n = parse_u64(m.text(3));
        if (!n) return std::string(m.text(0));
        const std::string_view noun = plural_form(*n) == PluralForm::one ? "томі" : "томах";
        return cat(m.text(1), m.text(2), " ", locative_count(*n, Gender::m), " ", noun, sentence_stop(m));
    });
}

}  // namespace kelpir::references
