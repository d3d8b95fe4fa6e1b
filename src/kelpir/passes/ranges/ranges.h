// Written ranges read aloud under the caller's range style: two numbers joined by a dash or
// written with "від" and "до", with what they count, and the ranges of articles and items of
// legal texts.
//
//   expand_ranges("до 5-10 років", compact)      -> "до п'яти–десяти років"
//   expand_ranges("2-3 роки", from_to)           -> "від двох до трьох років"
//   expand_article_ranges("ст. 5-7", from_to)    -> "від п'ятої до сьомої статті"
//
// Each pass is a fixed list of rules, the specific kinds first (temperatures, years, clock
// times, fractions, units, money, percentages, paragraphs, classes) and plain numbers last, so
// the plain rules only see what the specific ones left as digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/readings/range_joins.h"

namespace kelpir {

// The code of the last word of `preceding` followed by `left` (the match's left context);
// none when the range's own pattern spells "від" (`from_source`).
PrepositionCode preceding_preposition(std::string_view preceding, std::string_view left,
                                      bool from_source);

// The two spelled ends joined as the word in front asks: "п'яти–десяти" after до, з and the
// others, "від п'яти до десяти" under from_to or when the pattern spelled "від", "п'ять–десять"
// otherwise.
std::string join_range_endpoints(RangeStyle style, std::string_view preceding, std::string_view left,
                                 std::string_view first, std::string_view second, bool from_source);

// The rules of the range pass, in their order. The pass takes the text over (callers move it in).
std::string expand_ranges(std::string text, RangeStyle style);

// Articles, parts, items, paragraphs, sections, tables and figures: "п. 3-4", "пп. 1.2-1.5".
std::string expand_article_ranges(std::string text, RangeStyle style);
// "ст. 58-1", "статті 185¹": an inserted article, part or item, "прим" between
// its two numbers; run before the powers could take the superscript.
std::string read_inserted_article_numbers(std::string text);

}  // namespace kelpir
