// Ordinals: Roman numerals and centuries, digits with a written ordinal ending, quarters of a
// year, and the page and volume notes of references.
//
//   expand_ordinals("у XIX–XX ст.")         -> "у дев'ятнадцятому–двадцятому століттях"
//   expand_ordinals("до 18-ї години")        -> "до вісімнадцятої години"
//   expand_ordinals("Миколи II")             -> "Миколи другого"
//   expand_quarters("у II кв. 2024 р.")      -> "у другому кварталі дві тисячі двадцять четвертого року"
//   expand_page_references("с. 12–15", compact) -> "сторінки дванадцять п'ятнадцять"
//
// Each pass is a fixed list of rules, each one pattern applied over the output of the rule
// before it; a match that a rule cannot read stays exactly as written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/numbers.h"
#include "kelpir/re.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/sentence_stops.h"

namespace kelpir {

// ---- Shared by the rules that read the words before a numeral (ordinals.cpp) ---------------

// The last word of the text, lowercased: white space trimmed from the end, then what follows
// the last space, tab or line feed, with opening brackets and quotes dropped from its front
// ("(у " gives "у"). Empty when the text is.
std::string last_word_before(std::string_view text);


// Cheap tests that the rules run before their patterns: most texts hold no Roman numeral at all.
// Two Latin Roman capitals side by side ("XX", "IV"):
bool has_latin_roman_pair(std::string_view text);
// A Latin Roman capital anywhere:
bool has_latin_roman_letter(std::string_view text);
// `stem` followed by one of `endings`, right after a Roman capital and optional white space; with
// `lookalikes` the Cyrillic Х, І, С, М count as Roman capitals too.
bool numeral_before_stem(std::string_view text, bool lookalikes, std::string_view stem,
                         std::initializer_list<std::string_view> endings);
// The same for a century word: "ст.", "століт...", "сторіч...".
bool numeral_before_century_word(std::string_view text, bool lookalikes);
// A run of Roman capitals (Latin, or the Cyrillic І and Х) at the start or after white space that
// ends its word.
bool spaced_numeral_ends_word(std::string_view text);
// An ASCII digit followed by a hyphen-minus, en dash or em dash.
bool digit_before_dash(std::string_view text);
// `stem` followed directly by one of `endings`.
bool stem_followed_by(std::string_view text, std::string_view stem, std::initializer_list<std::string_view> endings);

// ---- Ordinals pass (ordinals.cpp and the rule files) ----------------------------------------

// Degrees and levels: "III ступеня" -> "третього ступеня", "ЗОШ І-III ст." -> "ЗОШ першого–третього
// ступенів" (degrees.cpp). Run first, before "ст." is taken for a century.
std::string read_roman_degrees(std::string text);

// Roman numerals before a century word, alone or in a range, in look-alike Cyrillic capitals
// or in Latin ones: "ХХ ст.", "XIX–XX ст." (centuries.cpp).
// Two centuries joined by a word ("з XV до XVII ст.", "між XV і XVII ст.") run before the
// ranges and single centuries, which would read the second alone.
std::string read_lookalike_century_pairs(std::string text);
std::string read_roman_century_pairs(std::string text);
std::string read_lookalike_century_ranges(std::string text);
std::string read_lookalike_centuries(std::string text);
std::string read_century_spans(std::string text);
std::string read_roman_century_ranges(std::string text);
std::string read_roman_centuries(std::string text);

// A number with a written case ending: "5-й" -> "п'ятий", "1990-х" -> "тисяча дев'ятсот дев'яностих" (suffixed_ordinals.cpp).
std::string read_suffixed_ordinals(std::string text);

// "I категорії" -> "першої категорії", "у I півріччі" -> "у першому півріччі": a single letter
// before a noun of a rank, a grade or a period (rank_numerals.cpp).
std::string read_rank_numerals(std::string text);

// Roman numerals before a chapter or group noun, after a monarch's name, and standing alone
// (roman_numerals.cpp).
std::string read_roman_chapter_ranges(std::string text);
std::string read_roman_groups(std::string text);
// "депутат VII скликання" -> "депутат сьомого скликання" (roman_numerals.cpp).
std::string read_roman_terms(std::string text);
std::string read_regnal_numerals(std::string text);
// "силіцій(IV) оксид" -> "силіцій чотири оксид" (roman_numerals.cpp).
std::string read_roman_valences(std::string text);
std::string read_bare_roman_numerals(std::string text);

// "розділ ІІІ" (Cyrillic І) -> "розділ III", where the rules above read it (roman_numerals.cpp).
std::string latinize_roman_lookalikes(std::string text);

// Every rule above, in order.
std::string expand_ordinals(std::string text);

// ---- Quarters (quarters.cpp) ----------------------------------------------------------------

// "другий квартал", with a year "другий квартал дві тисячі двадцять четвертого року", the
// ordinal and the noun in `context`; nothing unless 1 <= n <= 4.
std::optional<std::string> read_quarter(std::uint64_t n, std::optional<std::string_view> year,
                                        Case context = Case::nominative);

std::string expand_quarters(std::string text);

// ---- Pages and volumes (pages.cpp) ----------------------------------------------------------

std::string expand_page_references(std::string text, RangeStyle range_style);

// ---- Notes of a bibliographic entry (publication_notes.cpp) -------------------------------

// "— К., 1976", "— Л.: Каменяр, 1980" -> "— Київ, 1976", "— Львів: Каменяр, 1980".
std::string read_publication_places(std::string text);
// "45 іл., 12 табл." -> "сорок п'ять ілюстрацій, дванадцять таблиць"; "іл." alone -> "ілюстрації".
std::string read_illustration_counts(std::string text);

}  // namespace kelpir
