// Credit ratings: a grade of the agencies' scales by the English names of its letters, joined as
// one word, its plus or minus said after it. Before the Roman numerals, which would hear "CCC" as
// "трьохсотий", and the acronyms, which would spell "BB" as two words.
//
//   "Рейтинг знижено з BB до CCC"   -> "Рейтинг знижено з бі-бі до сі-сі-сі"
//   "рейтинг України до B-"         -> "рейтинг України до бі мінус"
//   "Moody's підтвердило рейтинг Baa1" -> "... рейтинг бі-ей-ей один"
//
// A grade counts only in a text that names a rating, and in the clause after a word of a rating or
// an agency ("рейтинг", "агентство", "Fitch", "S&P", "Moody's"): "Людовик XIV" and "CD диск" keep
// their readings.

#include <algorithm>
#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A rating's or an agency's word and the rest of its clause, up to a stop, a semicolon or a line's
// end.
const LazyPattern kRatingClause{
    R"((?:[Рр]ейтинг|[Аа]гентств|Fitch|S&P|Moody['’]s)[^.!?;\n]{0,160})"};

// A grade of the scales of S&P and Fitch (AAA to D, RD, SD) or of Moody's (Aaa to C, Aa to Caa with
// 1 to 3), and its sign; a hyphen before a word or a number joins a name ("A-League"), no sign.
// Groups: 1 Moody's letters and 2 number, or 3 the letters alone; 4 the sign.
const LazyPattern kGrade{
    R"((?<![A-Za-z0-9&'’_-])(?:(Aa|A|Baa|Ba|B|Caa)([1-3])|(AAA|AA|A|BBB|BB|B|CCC|CC|C|RD|SD|D|Aaa|Ca)))"
    R"((\+|[-−](?![A-Za-z0-9]))?(?![A-Za-z0-9&_+]|[-−][A-Za-z0-9]))"};

std::string grade_words(const MatchGroups& m) {
    std::string out;
    for (const char letter : m.has(1) ? m.text(1) : m.text(3)) {
        if (!out.empty()) out += '-';
        out += *latin_letter_name(static_cast<unsigned char>(letter));
    }
    if (m.has(2)) out += cat(" ", m.text(2) == "1" ? "один" : m.text(2) == "2" ? "два" : "три");
    if (m.has(4)) out += m.text(4) == "+" ? " плюс" : " мінус";
    return out;
}

}  // namespace

// A grade is read in a text that names a rating: an agency's action on a grade names it too ("Fitch
// підвищило рейтинг до B-"), so one jump to the word, and only then a look for a Latin letter.
bool may_hold_credit_rating(std::string_view text) {
    return contains_text(text, "ейтинг") && has_ascii_letter(text);
}

std::string read_credit_ratings(std::string text) {
    return replace_all(kRatingClause, std::move(text), [](const MatchGroups& m) {
        return replace_all(kGrade, m.text(0), [](const MatchGroups& grade) { return grade_words(grade); });
    });
}

}  // namespace kelpir
