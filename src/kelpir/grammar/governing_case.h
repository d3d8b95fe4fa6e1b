// The case a governing word asks of the number, ordinal or noun read after it: the one place
// the readings ask "which case here". The words, their cases and the senses that decide between
// them are the table data/governing_words.tsv.
//
//   governed_case("до", ContextReading::number)              -> genitive ("до п'яти")
//   governed_case("на", ContextReading::money)               -> accusative ("на одну гривню")
//   governed_case("на", ContextReading::address)             -> locative ("на вулиці")
//   governed_case("з", ContextReading::ordinal, "порівняно") -> instrumental
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/grammar/word_forms.h"
#include "kelpir/numbers.h"

namespace kelpir {


// The readings that ask; each listens to the rows of the table that name it.
enum class ContextReading : std::uint8_t {
    number,   // cardinals after a preposition
    ordinal,  // Roman numerals, centuries, quarters
    clock,    // clock times
    range,    // the ends of a range
    money,    // money amounts
    address,  // an abbreviated noun of an address: "з" is "from"
    section,  // an abbreviated noun of a document's section: "з" is "with"
    amount,   // the "одна" of an amount after a verb ("становила одну тисячу")
    quantity, // a quantity with its unit, a temperature, a percentage ("на одну тонну")
    decimal,  // a decimal with a comma ("в 1,5 раза" -> "в одну цілу і п'ять десятих раза")
    suffix,   // the ending "-м" of a digit ordinal, instrumental after these ("за 1-м")
    agreement, // the uncertainty report: a count whose noun no table knows may not agree
    sign,     // the noun of the sign "№" ("за № 5" -> "за номером п'ять")
    date,     // a date's day in the case of these; after another word the genitive of time, after a
              // "nom" row the nominative
    span_from, // the word that opens a span of days or hours: "з" of "з 1 по 5 травня"
    span_to,  // the word that closes it: "по", "до"
    period,   // a decade after a noun of a part of a period ("на початку 1990-х")
    season,   // a year after a season, its genitive ("весна 2020" -> "весна ... двадцятого року")
    weekday,  // a day of the week named by its abbreviation ("у пн" -> "у понеділок", "до пт")
};

// The part a word plays in a span of two values, from the rows "span" of the table: it opens
// one ("від", "з"), closes one ("до"; "по", which keeps its own case), or sets where the span
// stands ("близько", "на", "у").
enum class SpanRole : std::uint8_t { none, from, since, to, until, about, on, in };

// The role of `word` (lower case), or none.
SpanRole span_role(std::string_view word);

// The words of `roles`, each in lower case and with a capital: pieces for a pattern's
// alternation (see `span_words_pattern`) or for a gate.
std::vector<std::string> span_words(std::initializer_list<SpanRole> roles);
// The same as an alternation, longest first; `lower_case_only` leaves out the forms with a capital.
std::string span_words_pattern(std::initializer_list<SpanRole> roles, bool lower_case_only = false);

// The case `word` (lower case) governs for `reading`, or nothing when it governs none there.
// `word_before` is the word in front of it (lower case) and `number` the number it governs,
// where known: the cues that choose between its senses ("порівняно з", "по 1" and "по 2").
std::optional<Case> governed_case(std::string_view word, ContextReading reading,
                                      std::string_view word_before = {},
                                      std::optional<std::uint64_t> number = std::nullopt);

// The words around a value that the questions of its case read, taken from the text once per
// match, so that a reading that asks several questions ("which case for a quantity, and for an
// ordinal?") reads the words once:
//   before: the last few words in front of the value, last first, in lower case, as far as white
//     space alone parts them; stepped over are the earlier members of a list the value closes
//     ("між 5 і 10": the words before "5"; "знищили 2 танки і 1 300": "знищили"), the nouns an
//     imperative or an infinitive names before it as its objects ("Купи хліб і 1,5 кг": "купи"),
//     an aside set off by commas ("Купіть, будь ласка, 1,5 кг": "купіть"), and the value a bracket
//     holding this one follows ("у 23 (12 %) респондентів": "у");
//   after: the first word behind it (past the closing bracket, for a value in brackets), and the
//     noun past the second end of a span it opens ("у II-III кварталах": "кварталах");
// each looked up in the lexicon on first use only.
class WordsAround {
public:
    static constexpr std::size_t kCapacity = 4;

    WordsAround(std::string_view before, std::string_view after);

    std::size_t before_count() const { return before_count_; }
    // The `i`th word before the value, 0 the last; a final period stays with it ("див.").
    std::string_view before_word(std::size_t i) const { return before_[i]; }
    // The readings of that word, without its final period, from the lexicon.
    const std::vector<WordAnalysis>& before_analyses(std::size_t i) const;
    std::string_view after_text() const { return after_; }
    // The first word after the value, lower case; empty where a mark or nothing follows.
    std::string_view after_word() const;
    // The noun after the value or, where the value opens a span, after its second end.
    std::string_view noun_after() const;
    // Whether an ellipsis stands right before the value ("стягнути … 1,15"): the words before are
    // then those before it.
    bool across_ellipsis() const { return across_ellipsis_; }
    // Whether the last word before the value is an imperative or an infinitive that has the value
    // for its object past the words between them: "Купи, будь ласка, хліб і 1,5 кг" ("купи" is
    // also a noun, but it opens the sentence).
    bool imperative_before() const { return imperative_before_; }

private:
    std::string before_[kCapacity];
    std::size_t before_count_ = 0;
    bool across_ellipsis_ = false;
    bool imperative_before_ = false;
    std::string_view after_;
    mutable std::optional<std::vector<WordAnalysis>> before_forms_[kCapacity];
    mutable std::optional<std::string> after_word_;
    mutable std::optional<std::string> noun_after_;
};

// Whether `word` (lower case) is a preposition that may ask the locative of a count and its noun:
// "в", "у", "на", "при", "по", "о", "об".
bool is_locative_preposition(std::string_view word);

// The later members of a list that a value opens, skipped: the members are values in digits or
// in words, joined by commas and a joining word of the table ("і", "та", "або" ...). `after` is
// the text right after the value:
//   ", 3 або 4 містах"   -> " містах", the last member 4, two members skipped
//   " містах"            -> " містах", none skipped
struct ListEnd {
    std::string_view after;               // the text after the last member
    std::size_t members = 0;              // the members skipped
    PluralForm last_form = PluralForm::many;  // the noun form the last member asks for
    std::optional<std::uint64_t> last;    // its value, where written in digits
};
ListEnd past_list_members(std::string_view after);

// The text before the first member of a list of values that `before` ends in ("у 2, 3 або " ->
// "у "), as the resolver steps back over it; `before` itself where it ends in none.
std::string_view before_first_member(std::string_view before);

// What the words after a count (or after the last member of a list the count opens) say of its
// reading, where their forms decide:
//   shown   the one oblique case the noun's form leaves for the number the count asks: "5
//           волонтерам" the dative, "21 постраждалому" the dative of an adjective that stands
//           for its noun, "2-3 ложками" the instrumental, "14 науково-дослідним інститутам" (the
//           adjective's last part), "5 країнами-учасницями"; the genitive only where the count's
//           own form would be another ("3 першокласників", not "5 років"); the locative only
//           after a preposition of it, the last word of `before` (the text before the count)
//           or of the text before the first member of a list that ends there;
//   gender  the noun's one gender, also where it is in the nominative or accusative ("на 1, 2
//           або 3 особи": feminine), and that of the noun an acronym stands for ("2 ДРГ");
//   people  whether it counts persons ("3 ВПО", "2 поранених").
struct CountAgreement {
    std::optional<Case> shown;
    std::optional<Gender> gender;
    bool people = false;
    bool acronym = false;  // the words after are an acronym with a known head noun
    bool agent = false;    // that noun names people or a group of them, whom "з" joins ("з 2 ДРГ")
    bool military_unit = false;  // that noun names a unit, which a number before names ("47 ОМБр")
};
CountAgreement agreement_after(std::uint64_t n, std::string_view after, std::string_view before);

// Whether `word` is an adjective of the metal of a medal, which stands for "медаль" where no noun
// follows it: "2 срібні", "1 золоту", "5 бронзових".
bool names_medal(std::string_view word);

// The case the context around a value asks of `reading`, or nothing when it asks none: the one
// question every reading puts. `before` is the text in front of the value and `after` the text
// behind it. The governing word is the last of `before`, stepping over the words that stand
// between ("до майже сорока"); a row of two words wins over its last word ("на глибині",
// "не менше"); a verb or a verbal noun answers by its stem or ending ("досягає", "сягнувши").
// The word after decides where the word before has senses that differ by it: "на IV з'їзді" is
// the locative and "на 2-3 тиждень" the accusative; "за № 5" is the instrumental.
std::optional<Case> resolve_case(std::string_view before, std::string_view after, ContextReading reading,
                                     std::optional<std::uint64_t> number = std::nullopt);
// The same over the words of a match read once.
std::optional<Case> resolve_case(const WordsAround& words, ContextReading reading,
                                 std::optional<std::uint64_t> number = std::nullopt);

// Whether the accusative `resolve_case` gives an amount after `words` is that of the object of a
// verb the table has no row for ("пролетів 1 200 км"), not that of a preposition or a verb of amount.
bool object_of_verb(const WordsAround& words);

// `words`, a whole amount read in the nominative, with its "тисяча" in the accusative where the
// words before ask that of an amount ("на 1000 населення" -> "на тисячу населення", "за 1000
// років" -> "за тисячу років"); every other form is the nominative's there.
std::string thousand_in_context(std::string words, std::string_view before, std::string_view after);

// What a word next to an amount says of it, as the table's cue rows name the words: `apart`, that
// the amount is not a part of a whole named after it ("у 2 % більше"); `whole`, that the whole
// follows ("у 40 % від загальної кількості"); `change`, before "з", that the amount is where a
// change starts ("зросла з 5"); `when`, that the word names the day of an event, whose date after
// it is in the genitive ("вчора, 12.11.2025, у Києві").
enum class Cue : std::uint8_t { apart, whole, change, when };
bool raises_cue(std::string_view word, Cue cue);

// The noun that reads the sign "№" after `before`: "номером" where the word before asks for the
// instrumental ("за № 17", "під № 5"), else "номер".
std::string_view numero_noun(std::string_view before);

// Whether `word` (lower case) keeps `reading` in the nominative after it: a row "nom" names it
// ("дата 14.03.2022", "це XX століття").
bool keeps_nominative(std::string_view word, ContextReading reading);

// Whether "з" at the end of `before` means "from" before the bare value that `after` follows:
// after a word of a change of amount ("зросла з 1,5"), or before the other end of a span ("з 1,5
// до 2").
bool means_from(std::string_view before, std::string_view after);

// Whether `between`, the text between two values, joins them in a list: a comma, a joining word
// of the table ("і", "й", "та"), or a comma and one, with white space around.
bool joins_list_members(std::string_view between);

// Whether the word before a count is a noun whose genitive attribute the count and its noun are
// ("Батьки 3 першокласників" трьох, "життя 2 дітей" двох): a noun the lexicon knows as nothing
// else, with no preposition before it ("У родині 3 дітей" counts who is there: троє); before the
// first member of a list the count ends ("Батьки 2 або 3 першокласників").
bool owner_noun_before(std::string_view before);

// Whether people counted by two to four after `before` take the collective numeral ("У родині 3
// дітей" троє, "загинуло 2 дітей" двоє): nothing before the count, or before the first member of
// a list it ends, governs it: no word of the table ("для", "на"), no verb whose object it is
// ("затримали 2 або 3 порушників" двох, трьох), no noun whose attribute it is.
bool counts_people_collectively(std::string_view before);

// Whether `word` (lower case) is a form of a noun of an action on what the number after it counts,
// made from a transitive verb (`transitive_verb`) without the verbal noun's "-ння": "закупівля"
// ("закупити"), "виплата" ("виплатити"), "розтрата". It governs the genitive, as the verbal nouns
// do: "про закупівлю тисячі п'ятисот генераторів".
bool noun_of_action(std::string_view word);

// Whether the verb that `before` ends with has its object before it, a noun or pronoun only in the
// accusative or one its number does not agree with ("Іспит склала", "Роботу отримали"): the
// amount after it is then its subject ("Іспит склала одна тисяча учнів").
bool object_before_verb(std::string_view before);

// A word that may stand between a governing word and its number ("до майже двох").
bool stands_between(std::string_view word);

// Whether a row of `word` (lower case, as the table writes it: no ending or stem rows) governs
// `c` for some reading, or any case where `c` is none: "у" the accusative and the locative,
// "протягом" the genitive.
bool may_govern(std::string_view word, std::optional<Case> c = std::nullopt);

// Whether some number in `text` (a digit after white space) has a governing word of `reading`
// before it, perhaps with a word that stands between: the cheap test before a pattern. With
// `by_ending_only` only the rows of endings count (a verbal noun before the number).
bool governing_word_before_number(std::string_view text, ContextReading reading, bool by_ending_only = false);

// Whether the text before an ordinal ends with a noun (not a preposition, a conjunction, a verb,
// nor the start of a sentence): the ordinal of a period or a term after it is the noun's genitive
// attribute ("культура XVII століття" -> "культура сімнадцятого століття").
bool noun_before(std::string_view before);

// The case of an ordinal that names a time (a year, a span of years, a century) from the words
// around it: the governing word's (`resolve_case` for ordinals), else the genitive after a noun
// whose attribute it is ("події 2014–2015 рр." -> "років"), else the nominative.
Case time_ordinal_case(std::string_view before, std::string_view after);

// The noun "рік" in `c`, singular or plural ("році", "роках"); the accusative is the nominative.
std::string_view year_noun(Case c, bool plural);

// Whether the ending "-м" of a digit ordinal after `before` is the instrumental: after a
// preposition of it ("за 1-м", "між 1900-м"), and after a conjunction that joins it to such an
// ordinal ("між 1900-м і 1910-м", "за 1-м та 2-м"). Otherwise it is the locative.
bool instrumental_ordinal_ending(std::string_view before);

// Pattern pieces: the governing words of `reading` (those of the case `only`, where given), and
// the words that stand between, each in lower case and with a capital, a space matching any
// white space, longest first.
std::string governing_words_pattern(ContextReading reading, std::optional<Case> only = std::nullopt);
std::string between_words_pattern();
// The same for the rows of two words only ("у межах", "на глибині").
std::string governing_phrases_pattern(ContextReading reading, std::optional<Case> only = std::nullopt);
// The governing words of `reading` in lower case, as the table writes them (without the rows of
// endings and stems), in no particular order.
std::vector<std::string_view> governing_words(ContextReading reading);
// The governing words of `reading` (those of the case `only`, where given), each in lower case
// and with a capital, and the last word of each row of two ("пізніше" of "не пізніше"): the
// pieces of a cheap test before a pattern (`precedes_spaced_digit`), built once per process.
std::span<const std::string_view> governing_word_pieces(ContextReading reading, std::optional<Case> only = std::nullopt);
// The stems of the verbs that govern `reading` (rows written with a final "-"), lower case and
// with a capital, longest first.
std::string verb_stems_pattern(ContextReading reading);

}  // namespace kelpir
