#pragma once
// The full stop of an abbreviation ("грн.", "р.", "млрд.", "ст.", "хв.") may also end the
// sentence. A reading that swallows the abbreviation gives the stop back only then; inside the
// sentence the stop belongs to the abbreviation alone and goes with it.
//
//   "7 млрд. Наступного року"  -> the stop stays: "сім мільярдів. Наступного року"
//   "«40 грн.» Далі"          -> the stop stays before the quote: "«сорок гривень.» Далі"
//   "у 1905 р. за проєктом"   -> the stop goes: "у тисяча дев'ятсот п'ятому році за проєктом"
//
// `rest` is always the text right after the stop (or after the match that took it).

#include <string_view>

#include "kelpir/re.h"

namespace kelpir {

// Spaces or tabs and then a line break or the end of the text.
bool stop_ends_line(std::string_view rest);

// The stop also ends the sentence: the line ends after it, or white space and a word that
// starts with a capital follow it, perhaps after closing quotes or brackets. A run of capitals
// does not open a sentence: it is an acronym or a Roman numeral that the abbreviation names
// ("млн дол. США", "XX ст. XXI ст."). A small letter, a digit, a comma, a dash or an opening
// quote after the stop keeps the sentence going. A stop that opens an ellipsis is kept.
bool stop_ends_sentence(std::string_view rest);

// "." when `written` ends with a full stop that also ends the sentence, else "".
std::string_view sentence_stop(std::string_view written, std::string_view rest);

// The same for a whole match: "." when its text ends with a full stop that also ends the
// sentence, judged by the text after the match.
std::string_view sentence_stop(const MatchGroups& m);

// "." when the match's group `group` took a full stop (the group ends with one) that also ends
// the sentence.
std::string_view sentence_stop(const MatchGroups& m, std::size_t group);

}  // namespace kelpir
