// Compound prepositions: a noun phrase that governs the number after it as a preposition does.
// "у межах 5" -> "у межах п'яти", "на глибині 10" -> "на глибині десяти".
//
// The phrases are rows of two words in the table of governing words, so the unit, percent,
// temperature and scale readings hear them through `resolve_case`; this rule reads the bare
// numbers after the phrases of the genitive.
#include <algorithm>

#include "kelpir/grammar/month_names.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

// Groups: 1 boundary, 2 the compound preposition, 3 the number, 4 the word after it (looked at,
// not taken). A decimal, a range, a time, a percentage, a scale word, a unit or an amount of
// hryvnias after the number belong to the passes that read them with their noun.
const LazyPattern kCompoundPrepositionNumber{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ'-])()", governing_phrases_pattern(ContextReading::number, Case::genitive),
               R"()\s+)",
               not_money_amount(), R"((\d+)(?!\d|[.,:/]\d|\s*%|[–—-]))",
               no_scale_abbreviation_ahead(), no_unit_ahead(), NO_LETTER_AHEAD,
               R"((?=\s+([А-Яа-яЄєІіЇїҐґ']+)|))");
}};

// A noun after the number that makes it a position, read as an ordinal by the rules for
// positions and dates: a month ("замість 1 березня"), an abbreviated year or article ("крім
// 2019 р."), a noun that numbers its items ("щодо 21 століття"), or a genitive singular, which ends in a vowel, after a count that asks for the
// plural ("щодо 5 класу", "замість 2019 року"). A counted genitive plural ends in a consonant
// ("днів", "осіб", "таблеток", "місць").
bool names_position(std::string_view noun, std::uint64_t n) {
    const std::string word = lowercase_text(noun);
    if (std::ranges::any_of(MONTHS, [&word](const MonthWords& month) { return month.genitive == word; })) return true;
    for (const std::string_view abbreviation : {"р", "рр", "ст", "п", "пп", "ч"}) {
        if (word == abbreviation) return true;
    }
    if (PREPOSITION_ORDINAL_NOUN_FORMS->contains(word)) return true;
    if (plural_form(n) == PluralForm::one) return false;
    for (const std::string_view vowel : {"а", "я", "у", "ю", "и", "і", "ї", "о", "е", "є"}) {
        if (word.ends_with(vowel)) return true;
    }
    return false;
}

}  // namespace

Gender genitive_count_gender(std::string_view noun) {
    const std::string key = lowercase_text(noun);
    if (const CountedNoun* row = find_counted_noun(key)) return row->gender;
    for (const std::string_view ending : {"и", "і", "ї"}) {
        if (key.ends_with(ending)) return Gender::f;
    }
    return Gender::m;
}

std::string read_compound_preposition_number(std::string_view text) {
    if (!governing_word_before_number(text, ContextReading::number)) return std::string(text);
    return replace_all(kCompoundPrepositionNumber, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(3));
        if (!n) return std::string(m.text(0));
        if (m.has(4) && names_position(m.text(4), *n)) return std::string(m.text(0));
        const Gender gender = m.has(4) ? genitive_count_gender(m.text(4)) : Gender::m;
        return cat(m.text(1), m.text(2), " ",
                   join_words(cardinal_words_case(*n, CaseTag::gen, gender)));
    });
}

}  // namespace kelpir
