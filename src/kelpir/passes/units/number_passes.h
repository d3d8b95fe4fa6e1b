// Number readings of the units passes that stand on the number words alone or on the
// readers: clock times and colon pairs, percentages, temperatures with the medical readings
// written next to them, and dotted numbers.
//
//   expand_clock_times("о 7:30", ColonStyle::contextual) -> "о сьомій годині тридцять хвилин"
//   expand_percentages("після 5%")                      -> "після п'яти відсотків"
//   expand_temperatures("до 40 °C")                     -> "до сорока градусів Цельсія"
//   expand_dotted_numbers("версія 2.1.3")               -> "версія два крапка один крапка три"
//
// Each pass is a fixed list of rules, each rule one pattern applied over the output of the
// rule before it; whatever a rule cannot read it leaves exactly as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/core_options.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/clock_words.h"
#include "kelpir/readings/inch_marks.h"

namespace kelpir {

// ---- Clock times and colon pairs (clock_times.cpp) ------------------------------------------

// True when the last word of `before` followed by `prefix` is "о" or "об" in any case.
bool preceded_by_o(std::string_view before, std::string_view prefix);
// The same last word chooses the case: the locative after "о" or "об", the genitive after до,
// після, від, з, із, близько, біля, около or протягом (in any case), otherwise the nominative.
Case clock_case_before(std::string_view before, std::string_view prefix);

// The rules of `expand_clock_times`, in the order it runs them.
std::string read_colon_letter_pairs(std::string text);
std::string read_twelve_hour_times(std::string text);
std::string read_utc_times(std::string text);
std::string read_offset_times(std::string text);
std::string read_zone_times(std::string text);
std::string read_times_with_seconds(std::string text);
std::string read_o_ordinal_hours(std::string text);
std::string read_day_part_times(std::string text);
std::string read_dotted_clock_times(std::string text);
// What `read_dotted_clock_times` needs: a dot before a digit, and a word of the time table or "у",
// "в" before a number, a part of the day or "год" after one, or a pair "7.30" right after a word of
// about or a noun of an event's time (`dotted_pair_after_time_word`).
bool may_hold_dotted_time(std::string_view text);
bool dotted_pair_after_time_word(std::string_view text);
std::string read_map_scales(std::string text);
std::string read_scores(std::string text);
std::string read_dash_scores(std::string text);
std::string read_clock_pairs(std::string text, ColonStyle colon_style);
std::string read_colon_pairs(std::string text, ColonStyle colon_style);

// Times with a.m./p.m., UTC and offsets, zone names and day parts, times with seconds, "о 7-й",
// times written with a dot after "о" or before a part of the day ("о 19.30"), then bare pairs
// read as times or as ratios ("3:2" -> "три до двох") by the colon style.
std::string expand_clock_times(std::string text, ColonStyle colon_style);

// ---- Percentages (percentages.cpp) ----------------------------------------------------------

std::string read_bracketed_percent(std::string text);
std::string read_percent_after_preposition(std::string text);
std::string read_signed_percent(std::string text);
std::string read_plain_percent(std::string text);

// "до 2%" -> "до двох відсотків", "+5%" -> " плюс п'ять відсотків", "21%" -> "двадцять один
// відсоток", "(4,1 ± 0,6) %" -> "(чотири цілих і одна десята плюс мінус нуль цілих і шість
// десятих) відсотка".
std::string expand_percentages(std::string text);

// ---- Temperatures and medical readings (temperatures.cpp, medical_readings.cpp, angles.cpp) --

// "23° 27′" -> "двадцять три градуси двадцять сім хвилин": degrees with minutes and seconds.
std::string read_angles(std::string text);
// "27′" -> "двадцять сім хвилин", "2″" -> "дві секунди": a prime after a bare number.
std::string read_primes(std::string text);
// A straight double quote glued to a number next to a word of screens, wheels or pipes: the inch.
std::string read_quote_inches(std::string text);
// A straight double quote right after a digit: the gate of `read_quote_inches`.
bool has_quote_after_digit(std::string_view text);

// slash_pairs.cpp: "24/7" -> "двадцять чотири на сім", "2023/24 навчальний рік", "будинок 5/2",
// "на 5/9 поверсі" -> "на п'ятому поверсі з дев'яти"; and a school year written with a dash,
// "2020–2021 н. р.".
std::string read_slash_pairs(std::string text);
// "н. р." or "навчальн...": what a school year written with a dash needs besides its slash.
bool names_school_year(std::string_view text);

// medical_readings.cpp
// "раз", "рази" or "разів": the noun of a count of times ("три рази на добу").
std::string_view times_noun(std::uint64_t count);
std::string read_dosages(std::string text);
std::string read_named_blood_pressure(std::string text);
std::string read_blood_pressure(std::string text);
std::string read_intake_frequencies(std::string text);
std::string read_numero_signs(std::string text);

std::string read_temperature_tolerances(std::string text);
std::string read_prepositional_temperatures(std::string text);
std::string read_plain_temperatures(std::string text);

// Angles ("23° 27′"), dosages ("5 мг/мл"), blood pressure ("120/80 мм рт. ст."), temperatures with a tolerance,
// after a preposition or plain ("-5°C", "300 K"), intake frequencies ("2 р. на день") and
// numbers after the numero sign ("№ 5").
std::string expand_temperatures(std::string text);

// ---- Dotted numbers (dotted_numbers.cpp) ----------------------------------------------------

std::string read_keyword_dotted_numbers(std::string text);
std::string read_word_dotted_numbers(std::string text);
std::string read_version_numbers(std::string text);
std::string read_letter_dot_numbers(std::string text);
std::string read_dotted_numbers_with_letters(std::string text);
std::string read_slashed_versions(std::string text);
std::string read_multi_dotted_numbers(std::string text);

// Versions, sections and other numbers whose full stops are said as "крапка" ("пункт 4.2",
// "v1.0", "A.5", "2.0rc", "1.2.3"); a lone "3.14" is left for the decimal reading.
std::string expand_dotted_numbers(std::string text);

}  // namespace kelpir
