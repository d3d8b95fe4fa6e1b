// The noun an acronym stands for, which a number before the acronym agrees with in gender and
// animacy even where the acronym is read letter by letter:
//
//   acronym_head("ДРГ")  -> група, feminine: "2 ДРГ" дві
//   acronym_head("ВПО")  -> особа, feminine, a person: "прихистив 3 ВПО" трьох
//   acronym_head("РСЗВ") -> система, feminine: "знищили 2 РСЗВ" дві, not двох
//   acronym_head("ХЗВ")  -> nothing
//
// The noun of data/acronym_heads.tsv, for an acronym data/acronyms.tsv does not expand or one
// speakers treat as another noun ("ФОП", said as a masculine noun); else the first noun of the
// expansion in data/acronyms.tsv, as the lexicon reads it.
#pragma once

#include <optional>
#include <string_view>

#include "kelpir/grammar/word_forms.h"

namespace kelpir {

struct AcronymHead {
    std::string_view lemma;  // the noun in the nominative, lower case
    WordGender gender = WordGender::none;
    WordNumber number = WordNumber::singular;  // "збройні сили" of ЗСУ is plural
    bool people = false;                       // a person or persons ("особа", "учасник")
};

// The noun `acronym` (as written, in capitals) stands for, or nothing.
std::optional<AcronymHead> acronym_head(std::string_view acronym);

}  // namespace kelpir
