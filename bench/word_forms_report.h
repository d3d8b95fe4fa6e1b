#pragma once
// What the lexicon of word forms knows, for developers: the readings of single words, and how many
// of the words right after a number in a text it knows.

#include <ostream>
#include <string_view>

namespace morvane_bench {

// One line per reading of `word` (lemma, part of speech, gender, number, case), or "unknown".
void write_analyses(std::string_view word, std::ostream& out);

// Every Cyrillic word that follows a number in `text` (digits, perhaps grouped by spaces or with a
// decimal part, then white space within the line or nothing), looked up in the lexicon: how many
// it knows, all words and without the abbreviations and the words that do not inflect, and the
// unknown words with how often each comes.
void write_coverage(std::string_view text, std::ostream& out);

}  // namespace morvane_bench
