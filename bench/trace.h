#pragma once
// The step trace for developers: which step and which rule made each word of an output.

#include <ostream>
#include <string_view>

namespace morvane_bench {

// Normalizes `text` with the default options and writes every step that changed it: its number
// and name, each rule that worked in it (function, file and line, what it matched and wrote),
// the text before and after, and the spans it masked; then the output.
void write_trace(std::string_view text, std::ostream& out);

}  // namespace morvane_bench
