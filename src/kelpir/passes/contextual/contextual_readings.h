// Numbers read in the form their context asks for, before the general readings turn every
// remaining digit run into a nominative cardinal:
//
//   "до 5 км."            -> "до п'яти кілометрів."
//   "з 27 країн"          -> "з двадцяти семи країн"
//   "о 10 годині"         -> "о десятій годині"
//   "понад 21 заявка"     -> "понад двадцять одну заявку"
//   "21 день"             -> "двадцять один день"
//   "учні 5 класу"        -> "учні п'ятого класу"
//   "5-річний"            -> "п'ятирічний"
//   "замість 10 днів"     -> "замість десяти днів"
//
// The rules take no options and run inside the pipeline's digit branch in three groups: the
// counted nouns after prepositions (after the temperatures), the numbers after prepositions,
// simple and compound (after the scale words), and the numbers before nouns and the compounds
// (after the clock times). Each rule sees the text the one before it produced, and a rule that leaves a match
// unchanged leaves its digits to the rules after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/compound_numerals.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/readings/position_nouns.h"

namespace kelpir {

// ---------------------------------------------------------------------------
// What the rules of this pass share

// Every key of COUNTED_NOUN_TABLE (one, few and many forms), longest first.
extern const Lazy<std::string> COUNTED_NOUN_ALTERNATION;

// The amounts of the money reading: a number (no leading zero, at most 18 digits) before a
// written currency unit or a currency sign or code. The money reading takes such a number
// together with the preposition in front of it, so the rules here leave it alone.
inline constexpr std::string_view MONEY_AMOUNT_NUMBER{R"([1-9]\d{0,17}|0)"};

// A negative look-ahead put before a number: not a money amount, which the money reading reads
// with its noun in the gender of the unit and the case of the preposition.
std::string not_money_amount();
// Negative look-aheads put after a number: no scale abbreviation follows ("тис", "млн"), nor a
// unit key, each as a whole word.
std::string no_scale_abbreviation_ahead();
std::string no_unit_ahead();

// The gender that 1, 21, 31 ... take in the genitive before `noun`: the table's for a counted
// noun, else the feminine for a genitive singular in -и, -і, -ї ("однієї таблетки"), else the
// masculine, whose genitive is also the neuter's ("одного дня", "одного міста").
Gender genitive_count_gender(std::string_view noun);

// The value of a digit run, or nothing when it does not fit 64 bits (such a run is left to
// the digit-by-digit reading of the general passes).
std::optional<std::uint64_t> count_value(std::string_view digits);

// ---------------------------------------------------------------------------
// Numbers after prepositions and quantifiers

// Whether "понад" at the end of `before` ends a row of two words that governs the genitive ("з
// понад 100 країн"), not the accusative of "понад" alone.
bool over_in_genitive_phrase(std::string_view before);
// Bare hours of the clock after "з ... до", "між ... та", "до", "після", where a part of the day,
// the hour's noun or a word of schedules says so: "Працюємо з 9 до 18" -> "з дев'ятої до
// вісімнадцятої", "після 8 вечора" -> "після восьмої вечора".
std::string read_clock_hours(std::string_view text);
std::string read_over_number(std::string_view text);               // понад + number
std::string read_from_number_genitive(std::string_view text);      // з + number + genitive plural
std::string read_more_less_than_number(std::string_view text);     // до більш ніж + number
std::string read_with_number_instrumental(std::string_view text);  // з + number + -ами
std::string read_in_number_adjective(std::string_view text);       // у + number + -их
std::string read_preposition_ordinal_noun(std::string text);  // після + number + класу
std::string read_preposition_number(std::string_view text);        // до + number [+ unit]
std::string read_in_number_noun_case(std::string text);       // у + number + файлах
std::string read_compound_preposition_number(std::string_view text);  // у межах + number
std::string read_verbal_noun_number(std::string_view text);  // подолання + number + unit
std::string read_joined_number(std::string_view text);       // між п'ятьма і + number
std::string read_amount_object_one(std::string_view text);   // становила + одна тисяча, over words

// ---------------------------------------------------------------------------
// Counted nouns

std::string read_over_counted_noun(std::string_view text);         // понад + number + noun
std::string read_preposition_counted_noun(std::string_view text);  // від + number + noun
std::string read_counted_noun(std::string_view text);              // number + noun
// A count before an acronym takes the gender and animacy of the noun the acronym stands for, and
// the case of the words before it: "помітили 2 ДРГ" -> "дві", "прихистив 3 ВПО" -> "трьох", "з 1
// РСЗВ" -> "з однієї"; read before the acronym is spelled.
bool has_count_before_capitals(std::string_view text);
std::string read_acronym_counts(std::string_view text);
// ---------------------------------------------------------------------------
// Ordinals before nouns and number-hyphen compounds

std::string read_grade_ordinal(std::string_view text);  // number + класу
std::string read_noun_ordinal(std::string_view text);   // number + місце, група ...
std::string read_number_hyphen_compounds(std::string_view text);
// A percentage or millimetres before the noun they describe: "30 % розчин" -> "тридцятивідсотковий
// розчин", "5 мм світлофільтр" -> "п'ятиміліметровий світлофільтр".
std::string read_measure_adjectives(std::string_view text);

}  // namespace kelpir
