// Ukrainian words known by their grammar: every form of the nouns, adjectives, numerals and
// verbs of data/ukrainian_lexicon.txt (generated from the Hunspell dictionary by
// data/tools/ukrainian_lexicon.py), each with its lemma, part of speech, gender, number and case.
//
//   analyses("дверей")   -> {двері, noun, plural_only, plural, genitive}
//   analyses("банки")    -> {банка, noun, feminine, singular, genitive},
//                           {банка, noun, feminine, plural, nominative},
//                           {банка, noun, feminine, plural, accusative}
//   analyses("олімпійських") -> {олімпійський, adjective, none, plural, genitive}, ... locative
//   analyses("ухвалила") -> {ухвалити, verb, none, none, nominative}
//   analyses("qwerty")   -> {}
//
// The table is read on the first call, once per process, and shared read-only between threads.
// A look-up costs a few hash probes and binary searches: call it for the few words next to a
// number, not for every word of a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/numbers.h"

namespace kelpir {

enum class PartOfSpeech : std::uint8_t { noun, adjective, numeral, verb };

// A noun's own gender, the same for all its forms; for an adjective or numeral form the gender of
// the singular form it is (`none` for a plural form, and for verbs). Nouns of common gender ("суддя", "колега")
// count as masculines do; plural-only nouns ("двері", "ножиці") have no singular.
enum class WordGender : std::uint8_t { masculine, feminine, neuter, common, plural_only, none };

enum class WordNumber : std::uint8_t { singular, plural, none };

struct WordAnalysis {
    std::string_view lemma;  // the dictionary form, lower-cased
    PartOfSpeech part_of_speech = PartOfSpeech::noun;
    WordGender gender = WordGender::none;
    WordNumber number = WordNumber::none;
    Case grammatical_case = Case::nominative;  // nominative and meaningless for verbs

    bool operator==(const WordAnalysis&) const = default;
};

// The gender a number takes from a word's: the masculine for a masculine, common, plural-only
// word or one of no gender.
Gender number_gender(WordGender gender);

// Every reading of `word`: lower-cased here, with ’ ʼ ` read as the apostrophe '. Vocative
// forms are left out. Empty for a word the lexicon does not know.
std::vector<WordAnalysis> analyses(std::string_view word);
// What the readings say of a word: a verb form only (and at least one reading), a reading of `part`.
bool only_verb_form(const std::vector<WordAnalysis>& forms);
bool has_reading(const std::vector<WordAnalysis>& forms, PartOfSpeech part);

// The form of the noun or numeral `lemma` (lower case, as `analyses` gives it) in `number` and
// `grammatical_case`: ("двері", plural, genitive) -> "дверей", ("місто", singular, genitive) ->
// "міста". Empty when the lexicon has no such noun or form.
std::string inflect_noun(std::string_view lemma, WordNumber number, Case grammatical_case);

// The form a hard adjective (-ий) agrees in: the masculine, feminine and neuter singular, and the
// plural.
enum class AdjectiveSlot : std::uint8_t { masculine, feminine, neuter, plural };

// The ending of a hard adjective in `slot` and case `c`: "ого" of the masculine genitive "нового".
std::string_view hard_adjective_ending(AdjectiveSlot slot, Case c);

// Whether `word` is a form of a verb (a finite form, infinitive, participle in -но/-то or
// adverbial participle).
bool is_verb_form(std::string_view word);

// Whether the verb `lemma` (an infinitive, as `analyses` gives it) takes a direct object: only a
// transitive verb forms a passive participle in "-ний", "-тий", so a verb whose participle the
// lexicon holds is one ("втратити": "втрачений", "зібрати": "зібраний"; "виступати", "загинути"
// form none), a reflexive verb never is, and data/verb_transitivity.tsv names the verbs the
// participle misleads on ("мати", "становити").
bool transitive_verb(std::string_view lemma);

// Which word after an adjective may be the noun it describes: any, or none that starts with a
// capital letter (a name the lexicon knows in lower case).
enum class NounAfterAdjective : std::uint8_t { any_word, lower_case_word };

// The readings of the noun that `word`, before it, names or describes: its own readings as a noun;
// where it is only an adjective, the readings as a noun of the first word of `after` that agree
// with one of its readings in number, case and, in the singular, gender ("256 новими голосами",
// "5 мм сонячне затемнення"); for a word that is a noun and an adjective alike ("чайну", also a
// teahouse) only those of a noun in small letters after it ("1 чайну ложку"), none where another
// word follows ("світові війни"), its noun readings where no word does ("41 тонну.").
std::vector<WordAnalysis> described_noun_readings(std::string_view word, std::string_view after,
                                                  NounAfterAdjective next = NounAfterAdjective::any_word);

// Whether the noun `lemma` (as `analyses` gives it) names people, whom two to four count with the
// collective numeral ("троє дітей"): "дитина", "людина", or a masculine of a person's suffix
// ("працівник", "мешканець", "учасник", "студент", "вчитель", "глядач").
bool names_people(std::string_view lemma);

// Whether `word` is the genitive plural of a noun naming people and no form of a place or a
// measure: a count of them after "у", "в" says whose ("у 15 учнів", never "у 5 разів", "у 5 років").
bool people_genitive_plural(std::string_view word);

// Whether `lowered`, the word before a count of people, is a verb form whose object the count is
// ("звільнили 3 заручників" трьох, "затримано 2 підозрюваних" двох): a verb that takes an object
// (`transitive_verb`) or its impersonal form; not one whose subject it is: a verb that takes none
// ("постраждали двоє дітей"), a reflexive, a neuter past ("загинуло", "залишилося") or "є", "буде".
bool takes_count_as_object(std::string_view lowered);

// Whether `lowered` is a word of data/function_words.tsv: a conjunction, pronoun, particle,
// preposition that gives a number no case, or adverb, which the lexicon of word forms leaves out.
bool is_listed_function_word(std::string_view lowered);

// The forms an ordinal standing right before `words` may take to agree with them, as the lexicon
// reads the first word (a noun or an adjective) and, after an adjective, the noun after it; forms
// whose words are the same are one ("-ому" of the dative and the locative is `loc`, "-их" of the
// genitive and locative plural `pl`, "-им" of the dative plural `ins`):
//   " світової війни"      -> {gen_f}
//   " Вселенського Собору" -> {gen}       (the animate accusative is the genitive)
//   " річниці"             -> {gen_f, loc_f, nom_pl}
//   " іграх"               -> {pl}
// With `list_member` the ordinal is one of several before a plural noun and names one of them: it
// is singular, in the noun's gender (" триместрах" -> {loc}). Empty where the first word is no
// noun or adjective the lexicon knows.
std::vector<OrdinalForm> agreeing_ordinal_forms(std::string_view words, bool list_member = false);

}  // namespace kelpir
