// Before certain nouns a number names a position, not a quantity: "учні 5 класу" ->
// "учні п'ятого класу", "3 місце" -> "третє місце", "2 група" -> "друга група".
#include <algorithm>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// Neither rule reads the fraction of a decimal or dotted number ("167.5 ст.") as an ordinal.
const LazyPattern kGradeOrdinal{
    R"((^|[^\dА-Яа-яЄєІіЇїҐґ])(?<!\d[.,])(\d{1,2})\s+(класу)(?![А-Яа-яЄєІіЇїҐґ]))",
    PatternCase::ascii_insensitive};

const LazyPattern kNounOrdinal{
    [] {
        return cat(R"((^|[^\d])(?<!\d[.,])(\d{1,4})\s+()", ordinal_nouns_pattern(*ORDINAL_NOUN_FORMS),
                   R"()(?![А-Яа-яЄєІіЇїҐґ']))");
    },
    PatternCase::ascii_insensitive};

// A unit key at the start of the text: "ст. л." is a spoon, whatever "ст." alone may be.
const LazyPattern kUnitAtStart{[] { return cat(R"(^(?:)", UNIT_ALTERNATION(), ")", NO_LETTER_AHEAD); }};

// An abbreviated noun that begins a longer unit ("2 ст. л." is two spoons): the number counts.
bool starts_longer_unit(const MatchGroups& m, std::size_t noun) {
    const std::string_view rest = m.subject().substr(m.start(noun));
    if (!rest.substr(m.end(noun) - m.start(noun)).starts_with('.')) return false;
    const auto unit = first_match(kUnitAtStart, rest);
    return unit && unit->end(0) > m.end(noun) - m.start(noun) + 1;
}

// The stems of words that book, buy, sell or leave a place: the place after them is one of the
// seats ("Забронюйте 1 місце у вагоні", "Залишилось 1 місце").
constexpr std::string_view kSeatStems[] = {"брон", "заброн", "резерв", "зарезерв", "купи", "купу", "прода",
                                           "вільн", "залиш", "лишил", "лишає", "доступн", "звільн"};

// "Ручна поклажа — 1 місце до 8 кг", "2 місця багажу", "1 місце для валізи": places of baggage, of
// luggage or of storage are counted, not ranked ("посів 1 місце" is a rank); so are seats booked,
// bought or left.
bool counts_places(const MatchGroups& m) {
    constexpr std::size_t kClauseWindow = 48;
    const std::string_view subject = m.subject();
    const std::size_t from = next_char_boundary(subject, m.start(2) > kClauseWindow ? m.start(2) - kClauseWindow : 0);
    std::string_view clause = subject.substr(from, m.start(2) - from);
    if (const std::size_t stop = clause.find_last_of(".!?;"); stop != std::string_view::npos) clause.remove_prefix(stop + 1);
    const std::string next = first_word_lowercase(subject.substr(m.end(3)));
    const std::string word = last_word_lowercase(clause);
    if (std::ranges::any_of(kSeatStems, [&word](std::string_view stem) { return word.starts_with(stem); })) return true;
    return next == "для" || next == "багажу" || next == "поклажі" ||
           contains_any_text(clause, {"поклаж", "Поклаж", "багаж", "Багаж"});
}

}  // namespace

std::string read_grade_ordinal(std::string_view text) {
    if (!contains_text(text, "класу")) return std::string(text);
    return replace_all(kGradeOrdinal, text, [](const MatchGroups& m) {
        const std::uint64_t n = leading_u64(m.text(2));
        if (n == 0) return std::string(m.text(0));
        return cat(m.text(1), ordinal_words(n, OrdinalForm::gen), " ", m.text(3));
    });
}

std::string read_noun_ordinal(std::string_view text) {
    return replace_all(kNounOrdinal, text, [](const MatchGroups& m) {
        const std::string noun = lowercase_text(m.text(3));
        const auto form = ORDINAL_NOUN_FORMS->find(noun);
        if (form == ORDINAL_NOUN_FORMS->end()) return std::string(m.text(0));
        OrdinalForm ordinal = form->second;
        if (noun == "сесії" && !noun_before(m.subject().substr(0, m.start(2)))) return std::string(m.text(0));
        if (starts_longer_unit(m, 3) || (noun == "місце" && counts_places(m))) return std::string(m.text(0));
        // A period or a term after a noun is its genitive attribute: "культура 17 століття".
        if (ordinal == OrdinalForm::nom_n && noun != "місце" && noun != "село" && noun != "місто" &&
            noun_before(m.subject().substr(0, m.start(2)))) {
            ordinal = OrdinalForm::gen;
        }
        // "століття" is the nominative and the genitive alike: the words before a century tell
        // which ("наприкінці 18 століття" -> "вісімнадцятого").
        if (ordinal == OrdinalForm::nom_n && (noun == "століття" || noun == "сторіччя")) {
            const Case c = time_ordinal_case(m.subject().substr(0, m.start(2)), m.subject().substr(m.end(3)));
            if (c == Case::genitive) ordinal = OrdinalForm::gen;
        }
        return cat(m.text(1), ordinal_words(leading_u64(m.text(2)), ordinal), " ", m.text(3));
    });
}

}  // namespace kelpir
