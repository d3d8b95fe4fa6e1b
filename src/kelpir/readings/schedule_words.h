// Whether a sentence is about opening hours, schedules or times of the day, by a word of
// data/schedule_words.tsv in it:
//
//   "Працюємо з 9 до 18."       -> "працю": the numbers are hours of the clock
//   "Групи формують з 5 до 10." -> none: they are counts
#pragma once

#include <cstddef>
#include <string_view>

namespace kelpir {

// Whether a word of schedules stands in the sentence around the text [start, end) of `subject`:
// back to the stop before it and on to the stop after it, within a few words.
bool in_schedule_sentence(std::string_view subject, std::size_t start, std::size_t end);

// Whether a verb of an appointment (data/appointment_verbs.tsv: "чекатиму", "буду", "прийду")
// stands a few words before the end of `before`, in its clause: "Чекатиму тебе " before "з 14 до
// 16", "Буду вдома " before "з 10 до 12".
bool after_appointment_verb(std::string_view before);

}  // namespace kelpir
