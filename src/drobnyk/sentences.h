#pragma once
// The sentence splitter: a full stop, question or exclamation mark, ellipsis, semicolon, closing
// quote or bracket, or an emoticon ends a sentence unless the words around it say otherwise
// (abbreviations, initials, list markers, numbers, a lowercase continuation, dialogue dashes,
// a citation in brackets). Whether the stop of an abbreviation, an initial or a Roman numeral ends
// the sentence, and whether a sentence starts against a mark with no space ("Петренко.Тож"), is
// asked of kelpir/sentence_stops.h, whose answers the normalizer's readings of the same stops
// give as well, with the table data/stop_abbreviations.tsv behind them.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "drobnyk/segment.h"

namespace drobnyk {

// The sentences of any UTF-8 text, in order, each without surrounding white space; none for
// empty or white-space-only text. Linear in the length of the text.
std::vector<Segment> segment_sentences(std::string_view text);
// The same sentences handed over one at a time as their byte offsets [start, stop), with nothing
// kept for the whole text.
void for_each_sentence(std::string_view text, const std::function<void(std::size_t start, std::size_t stop)>& visit);

}  // namespace drobnyk
