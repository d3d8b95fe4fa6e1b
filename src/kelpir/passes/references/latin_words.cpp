// The Latin words of references, read as a Ukrainian reader of a reference list says them, and
// the bare numbers of a journal's volume, issue and pages in the English styles.
//
//   "Ibid. P. 45."                 -> "Там само. P. 45."
//   "(Iorizzo et al., 2013)"       -> "(Iorizzo та інші, 2013)"
//   "Op. cit. P. 12."              -> "цитована праця. P. 12."
//   "Lancet. 2019;393(10):45-67"   -> "Lancet. 2019; том 393, номер 10, сторінки 45 – 67" (in words)
//   "Journal, 5(2), 11–20"         -> "Journal, том 5, номер 2, сторінки 11 – 20" (in words)
//
// Neither has another sense, so both are read in running text as well. "Vol." and "p." are read
// with the volumes and pages, "No." with the numero signs.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::references {
namespace {

// Vancouver, where the year opens a part and the volume follows its semicolon at once: groups 1
// the year (and month, day) with the semicolon, 2 the volume, 3 the issue, 4 and 5 the pages. APA:
// groups 6 the comma after the journal, 7 the volume, 8 the issue, 9 and 10 the pages.
const LazyPattern kJournalNumbers{
    R"(((?<=\.\s)(?:1[5-9]|20)\d{2}(?:\s+[A-Z][a-z]{2}(?:\s+\d{1,2})?)?;)(\d+)(?:\((\d+(?:[-–]\d+)?)\))?:)"
    R"((\d+)(?:\s*[-–]\s*(\d+))?(?![\d\w])|)"
    R"((,\s*)(\d+)\s*\((\d+(?:[-–]\d+)?)\),\s*(\d+)(?:\s*[-–]\s*(\d+))?(?![\d\w]))"};

// "5" or "1-2" in words, a span with a dash.
std::string numbers_said(std::string_view numbers) {
    const std::size_t dash = numbers.find_first_of("-–");
    if (dash == std::string_view::npos) return cardinal_words(leading_u64(numbers));
    const std::size_t last = numbers.find_first_of("0123456789", dash);
    return cat(cardinal_words(leading_u64(numbers.substr(0, dash))), " – ",
               cardinal_words(leading_u64(numbers.substr(last == std::string_view::npos ? numbers.size() : last))));
}

// Groups: 1 the start or the character before, 2 the word, with its stop where it has one.
const LazyPattern kLatinReferenceWord{R"((^|[^A-Za-z])([Ii]bid(?:em)?\.?|et\s+al\.?|[Oo]p\.\s*cit\.?)(?![A-Za-z]))"};

}  // namespace

std::string read_journal_numbers(std::string text) {
    return replace_all(kJournalNumbers, std::move(text), [](const MatchGroups& m) {
        const bool vancouver = m.has(2);
        // A volume with one page and no issue may be a clock time after a year: "2020;14:30".
        if (vancouver && !m.has(3) && !m.has(5)) return std::string(m.text(0));
        const std::size_t g = vancouver ? 1 : 6;  // the first group of the style
        std::string out = cat(m.text(g), vancouver ? " том " : "том ", numbers_said(m.text(g + 1)));
        if (m.has(g + 2)) out += cat(", номер ", numbers_said(m.text(g + 2)));
        if (!m.has(g + 4)) return cat(out, ", сторінка ", numbers_said(m.text(g + 3)));
        // The last page may be written by its last digits only: "436-44" is 436 to 444.
        const std::string_view first = m.text(g + 3);
        const std::string_view last = m.text(g + 4);
        const std::string full_last =
            last.size() < first.size() ? cat(first.substr(0, first.size() - last.size()), last) : std::string(last);
        return cat(out, ", сторінки ", numbers_said(first), " – ", numbers_said(full_last));
    });
}

std::string read_latin_reference_words(std::string text) {
    return replace_all(kLatinReferenceWord, std::move(text), [](const MatchGroups& m) {
        const std::string_view word = m.text(2);
        if (word.starts_with("et")) return cat(m.text(1), "та інші", sentence_stop(m));
        if (word.starts_with("O") || word.starts_with("o")) return cat(m.text(1), "цитована праця", sentence_stop(m));
        return cat(m.text(1), word.starts_with("I") ? "Там само" : "там само", sentence_stop(m));
    });
}

}  // namespace kelpir::references
