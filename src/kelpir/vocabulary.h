#pragma once
// The two user vocabularies a caller can hand to one normalization call.

#include <string>
#include <unordered_map>
#include <vector>

namespace kelpir {

// A Latin word (lower case) and its Cyrillic reading.
using Vocabulary = std::unordered_map<std::string, std::string>;

// Words that ASR vocabulary correction steers towards, in file order.
using AsrVocabulary = std::vector<std::string>;

}  // namespace kelpir
