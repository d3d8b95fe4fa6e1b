// The Latin words of references, read as a Ukrainian reader of a reference list says them.
//
//   "Ibid. P. 45."                 -> "Там само. P. 45."
//   "(Iorizzo et al., 2013)"       -> "(Iorizzo та інші, 2013)"
//
// Neither has another sense, so both are read in running text as well. "Vol." and "p." are read
// with the volumes and pages, "No." with the numero signs.

#include <string>
#include <string_view>

#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::references {
namespace {

// Groups: 1 the start or the character before, 2 the word, with its stop where it has one.
const LazyPattern kLatinReferenceWord{R"((^|[^A-Za-z])([Ii]bid(?:em)?\.?|et\s+al\.?)(?![A-Za-z]))"};

}  // namespace

std::string read_latin_reference_words(std::string text) {
    return replace_all(kLatinReferenceWord, std::move(text), [](const MatchGroups& m) {
        const std::string_view word = m.text(2);
        if (word.starts_with("et")) return cat(m.text(1), "та інші", sentence_stop(m));
        return cat(m.text(1), word.starts_with("I") ? "Там само" : "там само", sentence_stop(m));
    });
}

}  // namespace kelpir::references
