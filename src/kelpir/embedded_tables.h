#pragma once
// The lexicon tables of data/, embedded into the library at build time.

#include <string_view>

namespace kelpir {

// The bytes of data/<stem>.tsv exactly as committed; empty for an unknown stem.
std::string_view embedded_table(std::string_view stem);

}  // namespace kelpir
