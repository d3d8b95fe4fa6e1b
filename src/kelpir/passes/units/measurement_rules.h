// The rule groups of `expand_measurement_units`, each in its own file, in the order the step
// runs them (measurements.cpp holds the step and its plain and tolerance rules).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"

namespace kelpir {

// A quantity in the case the words before it ask for, or nothing for the nominative: the
// accusative after "на", "за", "понад", "через"; the genitive after "до", "від", "близько" ...;
// the locative after "при" and a part-of "у". `before` is the text in front of the number,
// `after` the text after the unit.
std::optional<std::string> quantity_in_context(std::string_view number, const UnitForms& unit,
                                               std::string_view before, std::string_view after);

// A quantity in the dative or the instrumental, the unit's form from the lexicon ("над п'ятьма
// метрами", "завдяки одному градусу"; a zero with the genitive plural, "над нулем градусів"), or
// nothing where the unit has two words or the lexicon lacks its form. `number` has no sign.
std::optional<std::string> oblique_quantity(std::string_view number, const UnitForms& unit, Case c);

// ---- Compound units (compound_units.cpp) -----------------------------------------------------

// "5 Вт/(м·К)" -> "п'ять ват на метр-кельвін".
std::string read_units_per_product(std::string text);
// "2 кг/10 м²" -> "два кілограми на десять квадратних метрів": a unit per a quantity of another.
std::string read_units_per_quantity(std::string text);
// "20/хв." -> "двадцять за хвилину": a number per a span of time, with no unit before the slash.
std::string read_numbers_per_time(std::string text);
// "2 л/га" -> "два літри на гектар", "3 Н·м/с" -> "три ньютон-метри на секунду".
std::string read_compound_units(std::string text);
// "тисяч т/рік" -> "тисяч тонн на рік": a compound unit after a written scale noun.
std::string read_scale_noun_compounds(std::string text);
// "грн/га" -> "грн за гектар": the amount before it is left to the money readings.
std::string read_currency_per_unit(std::string text);
std::string read_currency_per_currency(std::string text);
// "особи/км²" -> "особи на квадратний кілометр": a counted noun per a unit.
std::string read_nouns_per_unit(std::string text);

// ---- Sizes (sizes.cpp) -----------------------------------------------------------------------

// "20×30 см" -> "двадцять на тридцять сантиметрів", "3 помножити на 4 м" -> "три на чотири метри".
std::string read_sizes(std::string text);
// "1920×1080" -> "тисяча дев'ятсот двадцять на тисячу вісімдесят": a size with no unit; a sign
// of arithmetic next to it ("2 × 3 = 6") leaves it a product.
std::string read_bare_sizes(std::string text);
// "2∙3" -> "2 помножити на 3": a dot sign between numbers that no other rule read.
std::string read_dot_products(std::string text);

// ---- Area and volume (area_volume.cpp) -------------------------------------------------------

// "тисяч куб. метрів" -> "тисяч кубічних метрів": the adjective agrees with the noun after it.
std::string read_cubic_noun_phrases(std::string text);
// "за куб. м" -> "за кубічний метр": a square or cubic unit that no number took.
std::string read_bare_area_volume_units(std::string text);

}  // namespace kelpir
