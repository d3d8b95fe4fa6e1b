#pragma once
// References read aloud: bibliographic entries and archive citations, whose abbreviations mean
// what an entry means by them, not what they mean in running text.
//
//   "Шевченко Т. Кобзар / упоряд. І. Дзюба. Київ, 2011. 608 с."
//       -> "Шевченко Т. Кобзар, упоряд. І. Дзюба. Київ, 2011. шістсот вісім сторінок."
//   "Deep learning // Nature. 2015."      -> "Deep learning. Nature. 2015."
//   "Історія України : у 2 кн. Кн. 1."   -> "Історія України : у двох книгах. Книга перша."
//   "2-ге вид., перероб. і доп."          -> "2-ге вид., перероблене і доповнене"
//   "ДАЛО. Ф. 26, оп. 5, спр. 112, арк. 3 зв."
//       -> "ДАЛО. Фонд двадцять шість, опис п'ять, справа сто дванадцять, аркуш три зворот."
//   "(Iorizzo et al., 2013)", "Ibid. P. 45" -> "(Iorizzo та інші, 2013)", "Там само. P. 45"
//
// The pass runs before the page references and every abbreviation reading, which then meet
// only what it left: the page and volume numbers after "с.", "Т.", "Vol.", and the
// abbreviations that read alike in any text ("за ред.", "навч. посіб.").

#include <string>
#include <string_view>

namespace kelpir {

// A cheap look at the stops and slashes of the text: whether one of the readings of the pass can
// find anything at all.
bool may_hold_reference(std::string_view text);

// Every reading of references that the text's signs call for.
std::string read_references(std::string text);

}  // namespace kelpir
