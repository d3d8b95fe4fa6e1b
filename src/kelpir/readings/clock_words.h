// A time of the clock spoken in the case the words before it ask for:
//
//   read_clock_time(7, 30, false, 0, Case::nominative)  -> "сім годин тридцять хвилин"
//   read_clock_time(7, 30, false, 0, Case::locative)    -> "сьомій годині тридцять хвилин" ("о 7:30")
//   read_clock_time(24, 0, false, 0, Case::nominative)  -> "опівночі"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kelpir/numbers.h"

namespace kelpir {

// Midnight, 0:00 and 24:00 without seconds: an adverb, which takes no preposition of a time.
inline constexpr std::string_view kMidnight = "опівночі";
// The hour noun of the instrumental ("між десятою годиною").
inline constexpr std::string_view kHourInstrumental = " годиною";

// Whether `lowered` is a noun of an event's time, which a time of the clock right after it gives
// ("Початок 18.30", "Виліт: 12.05", "Сеанс 19.40"): початок, відкриття, закриття, сеанс,
// відправлення, прибуття, виліт, старт, закінчення, завершення.
bool names_event_time(std::string_view lowered);

// "тридцять хвилин", "одна хвилина": the minutes of a time in the nominative.
std::string minutes_words(std::uint64_t minutes);

// The spoken time: "сім годин тридцять хвилин", with `locative` "сьомій годині тридцять
// хвилин"; 0:00 and 24:00 without seconds are "опівночі". Seconds of 0 are not said. In the
// case chosen by the word right before it: the nominative; the locative after "о", "об"
// ("сьомій годині тридцять хвилин"); the genitive after "до", "після", "з" ("сьомої години
// тридцяти хвилин"); the accusative after "на" ("сьому годину тридцять хвилин").
std::string read_clock_time(std::uint64_t hours, std::uint64_t minutes, bool has_seconds,
                            std::uint64_t seconds, bool locative);
std::string read_clock_time(std::uint64_t hours, std::uint64_t minutes, bool has_seconds,
                            std::uint64_t seconds, Case hour_case);

}  // namespace kelpir
