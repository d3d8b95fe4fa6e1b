#pragma once
// The first two passes of every normalization: typographic variants of characters and spaces are
// folded into the plain forms that every later pass expects, e.g.
//   "І\u0308жак ‐ м’ясо , 100 км / год" -> "Їжак – м'ясо, 100 км/год".
//
// Both run on every call, and most texts are already in normal form: each pass therefore
// returns nothing when it would change nothing, and the caller keeps its text without a copy.

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"

namespace kelpir {

// Combining marks composed (І, і + U+0308 -> Ї, ї; И, и + U+0306 -> Й, й), apostrophe look-alikes
// inside words -> "'", hyphen variants -> en dash, minus and fullwidth signs -> ASCII, double and
// angle quotes rewritten by `style`. One pass over the text; nothing when no character changes.
std::optional<std::string> normalize_characters(std::string_view text, QuoteStyle style);

// Special spaces -> " ", doubled "*" and "_" dropped, backticks dropped (between two letters a
// backtick is a typed apostrophe and becomes "'"), U+2019 -> "'", spaces before punctuation
// dropped, unit rates and Latin letters joined across "/", "3 х 4" -> "3 × 4". Nothing when the
// text comes out as it went in.
std::optional<std::string> normalize_spacing(std::string_view text);
// The same over a text the caller hands over, which comes back as it is where nothing changed.
std::string normalize_spacing_owned(std::string text);

// Whether a full stop stands right before a Cyrillic letter: the gate of the step below.
bool glued_marks_ahead(std::string_view text);
// A space after a full stop written against the next sentence ("Петренко.Тож" -> "Петренко.
// Тож") and after an abbreviation's stop written against the next word after a number ("1990
// р.Тоді", "5 км.від"), so that the readings see two words and the stop ends the sentence where
// the splitter cuts it (kelpir/sentence_stops.h); "м.Київ", "Т.Шевченко", "3.5", "Крим.Реалії"
// stay. A "!" or "?" is heard as the end it is with or without the space.
std::string space_glued_marks(std::string text);

// The text without the runs of exactly two `marker` characters; runs of one, three or more stay.
std::string drop_double_runs(std::string_view text, char marker);

}  // namespace kelpir
