#pragma once
// The full stop of an abbreviation ("грн.", "р.", "млрд.", "ст.", "хв.") may also end the
// sentence. A reading that swallows the abbreviation gives the stop back only then; inside the
// sentence the stop belongs to the abbreviation alone and goes with it. What each abbreviation's
// stop does before a capital is the table data/stop_abbreviations.tsv, which the sentence
// splitter reads as well.
//
//   "7 млрд. Наступного року"  -> the stop stays: "сім мільярдів. Наступного року"
//   "«40 грн.» Далі"          -> the stop stays before the quote: "«сорок гривень.» Далі"
//   "у 1905 р. за проєктом"   -> the stop goes: "у тисяча дев'ятсот п'ятому році за проєктом"
//   "У 1926 р. Академія"      -> the stop goes: only the phrase "У 1926 р." stands before it
//   "29 млн грн. (Нині"       -> the stop stays before a bracket that opens a new sentence
//
// The sentence splitter asks the same questions of the abbreviations, initials and Roman numerals
// it meets, so that a stop the normalizer keeps is one the splitter cuts at, and one it drops is
// one the splitter reads through. What decides is what follows the stop: a small letter, a digit,
// "№", an acronym or a unit keeps the sentence going; a capitalised word ends it unless the words
// before make the abbreviation part of a phrase the sentence goes on from (a year or a century
// that opens it, "ст." of a station or "р." of a river before a name, initials).
//
// `rest` is always the text right after the stop (or after the match that took it).

#include <cstdint>
#include <string_view>

#include "kelpir/re.h"

namespace kelpir {

// What an abbreviation's full stop does before a word with a capital (the table's column
// before_capital).
enum class StopBeforeCapital : std::uint8_t {
    continues,  // a name or a title follows: never ends the sentence ("м. Київ")
    ends,       // ends it before a capitalised word ("5 грн. Далі")
    number,     // ends it after a number, continues elsewhere ("2024 р. Він", "р. Десна")
    initial,    // read like an initial ("Дж. Роулінг")
    place,      // ends it unless the place's name, an adjective, follows ("р-н. Центральний")
};

struct StopAbbreviation {
    StopBeforeCapital before_capital;
    // After a number it closes a phrase of time or amount ("У 1926 р."): the sentence does not
    // end after that phrase alone nor before initials.
    bool closes_phrase;
    // The phrase is a year's or a century's, which the sentence goes on from into its subject
    // where no verb stands before ("24 серпня 1991 р. Верховна Рада ухвалила").
    bool closes_time;
};

// The row of `key` (lower case, without its last full stop: "р", "чл.-кор"), or none.
const StopAbbreviation* find_stop_abbreviation(std::string_view key);

// Spaces or tabs and then a line break or the end of the text.
bool stop_ends_line(std::string_view rest);

// The stop also ends the sentence: the line ends after it, or white space (or nothing, before
// a capitalised word of two letters or more: "р.Тоді") and a word that starts with a capital
// follow it, perhaps after closing quotes or brackets, or after an opening
// bracket, quote or dash ("грн. (Нині"). A run of capitals does not open a sentence: it is an
// acronym or a Roman numeral that the abbreviation names ("млн дол. США", "XX ст. XXI ст."), nor
// does a unit of the unit table written with a capital ("10 тис. Мт"). A
// small letter, a digit, a comma or a dash before a small letter keeps the sentence going. A
// stop that opens an ellipsis is kept.
bool stop_ends_sentence(std::string_view rest);

// Initials follow the stop: white space, a capital and its own full stop ("р. Ф. А. Кекуле").
bool initials_follow(std::string_view rest);

// Whether a name stands first after white space in `rest`: a capitalised noun or adjective the
// lexicon knows (it holds place names in small letters, and many a station is a common word:
// "Фастів", "Дарниця", "Вокзальна"), a Roman numeral or a quoted name. What "ст." of a station or
// an article and "р." of a river name ("ст. Фастів", "ст. IV", "ст. «Одеська»", "р. Десна"); a
// function word, a verb or a word of no dictionary is none ("Наш ст. Далі").
bool name_follows(std::string_view rest);

// "№" and then a digit after white space: a numbered document or entry that the word before
// names ("у Держреєстр. № 123", "реєстр. № 6489"). The sentence never ends before it.
bool numbered_sign_follows(std::string_view rest);

// Whether the sentence, up to `end` in `text`, holds nothing but a phrase of time or amount that
// an abbreviation after `end` closes: a capitalised preposition of a date or an amount, then
// numbers (Arabic or Roman, joined by dashes), months and more such prepositions ("У 1926",
// "З грудня 2014", "У 1996-2006", "У XIX"). The sentence starts after the last line break or
// sentence mark with white space after it.
bool only_phrase_before(std::string_view text, std::size_t end);

// Whether the sentence goes on after a year, a century or an amount that closes its start at
// byte `end` of `text`, `rest` being the text after the stop: no verb form stands before it, and
// the word after the stop can open a subject, a noun or an adjective in the nominative ("24
// серпня 1991 р. Верховна Рада ухвалила"). After a verb it ends ("Він помер у 1926 р. Його
// поховали"), and so it does before any other word ("у 2022 р. Наступного дня"). A sentence whose
// start lies too far back is taken to have its verb.
bool sentence_goes_on_without_verb(std::string_view text, std::size_t end, std::string_view rest);

// How the abbreviation before a stop is known.
enum class AbbreviationSense : std::uint8_t {
    // As the text writes it (the sentence splitter): the table's column before_capital decides
    // as well, so that "м. Київ" and "р. Десна" never end a sentence.
    written,
    // As a reading took it, which has told its sense already ("ш." of a latitude, not of a
    // highway): of the table only the phrase column speaks.
    read,
};

// The stop of the abbreviation `key`, written at `abbreviation` in `text` and followed by
// `rest`, also ends the sentence: `stop_ends_sentence`, except that an abbreviation the table
// says closes a phrase keeps the sentence going after that phrase alone, before initials, and
// before a quote or a dash, which name what the phrase is about ("1923 р. «Народна змова»"),
// nor, after a year or a century, where no verb starts the sentence before it
// (`sentence_goes_on_without_verb`); a function word or a verb after it opens a sentence of its
// own all the same ("Кінець ХІХ – початок ХХ ст. Це час модерну"). With no number or
// numeral before it, such an abbreviation names what follows and goes on into a name
// (`name_follows`: "ст. Фастів"); after one or two digits "р." counts years of age ("Дитині 5 р.
// Вага"), a unit like any other. Roman numerals count in Cyrillic look-alike capitals too ("У
// ХІХ ст. Україна").
bool abbreviation_stop_ends_sentence(std::string_view text, std::size_t abbreviation, std::string_view key,
                                     std::string_view rest, AbbreviationSense sense = AbbreviationSense::read);

// The stop after a single capital at byte `letter` of `text` (an initial, a Roman numeral of a
// name, a scale's or a unit's letter), followed by `rest`, ends the sentence: after "°" the letter
// is a scale's ("37 °C. Потім"); after a capitalised word a Latin I, V or X is the number of a monarch
// ("Карл I. Далі"), after a number it is a unit's ("0 К. Нижче"), and so is a Cyrillic І or Х
// before a word no name or title starts with (a
// function word, a word that is only a verb, or a word the lexicon does not know: "Лжедмитрій
// І. Потім"), where before a name or a title it is an initial ("Франко І. Твори"). Never before
// initials.
bool letter_stop_ends_sentence(std::string_view text, std::size_t letter, std::string_view rest);

// The full stop, "!" or "?" at byte `mark` of `text` is written against a capitalised word with
// no space, and a new sentence starts there: after "!" or "?" always ("увагу!Наступне"), after a
// full stop when the word before is in small letters ("години.Ніхто") or, after a capitalised
// word, which may make one name with the next ("Крим.Реалії", "Дія.Бізнес"), when the next word
// is a function word or a verb ("Петренко.Тож", "Домовились.Побачимось"). An abbreviation's stop
// is judged as with a space ("1990 р.Тоді"); initials, "м.Київ", numbers and addresses never.
bool glued_mark_ends_sentence(std::string_view text, std::size_t mark);

// "." when `written` ends with a full stop that also ends the sentence, else "".
std::string_view sentence_stop(std::string_view written, std::string_view rest);

// The same for a whole match: "." when its text ends with a full stop that also ends the
// sentence, judged by the abbreviation before the stop, the text before it in the sentence and
// the text after the match.
std::string_view sentence_stop(const MatchGroups& m);

// "." when the match's group `group` took a full stop (the group ends with one) that also ends
// the sentence.
std::string_view sentence_stop(const MatchGroups& m, std::size_t group);

}  // namespace kelpir
