// A bibliographic entry and the readings that only an entry gives its signs.
//
//   "Франко І. Зібрання творів : у 50 т. Київ : Наук. думка, 1980. 421 с."
//       -> "... 1980. чотириста двадцять одна сторінка."       ("с." is seconds elsewhere)
//   "Іванов П. Фізика : навч. посіб. / за ред. О. Петренка."
//       -> "Іванов П. Фізика : навч. посіб., за ред. О. Петренка."
//   "LeCun Y. Deep learning // Nature. 2015."  -> "LeCun Y. Deep learning. Nature. 2015."
//   "Smith J. (ed.) Handbook. London, 2001. 300 p."
//       -> "Smith J. (редактор) Handbook. London, 2001. триста сторінок."
//
// A text is an entry when it holds a "//" before the journal, or a "/" before the names of
// those responsible for the work, or a year of publication closing a part where the text starts
// with an author's surname and initials or names the publisher between a colon and the year. Anywhere else a number before "с." counts seconds and "/" stays for the
// word-slash reading.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir::references {
namespace {

// The author opens the entry: a surname, then one or two initials ("Франко І.", "LeCun Y.",
// "Шевченко Т. Г.,").
const LazyPattern kAuthorAtStart{
    R"(^\s*[А-ЯЄІЇҐA-Z][А-Яа-яЄєІіЇїҐґA-Za-z'’-]+,?\s+[А-ЯЄІЇҐA-Z]\.(?:\s?[А-ЯЄІЇҐA-Z]\.)?(?=[\s,]))"};

// The years of publication: one, or the first and last of a set of volumes ("1970–1980").
constexpr std::string_view kPublicationYears = R"((?:1[5-9]|20)\d{2}(?:\s*[-–—]\s*(?:1[5-9]|20)\d{2})?)";

// A year of publication that closes a part: ", 1980.", ": 2005.", ". 2015.", ", 1970–1980.".
const LazyPattern kPublicationYear{[] { return cat(R"([,.:]\s*)", kPublicationYears, R"(\.(?!\S))"); }};

// The place, a colon, the publisher and the year: "Київ : Наук. думка, 1980.".
const LazyPattern kPublisherBeforeYear{[] {
    return cat(R"((?:^|[\s.])[А-ЯЄІЇҐA-Z][а-яєіїґa-z'’-]+\s*:\s*[^:,;/]{2,60}?,\s*)", kPublicationYears, R"(\.(?!\S))");
}};

// The place and year of publication with the page count right after them: "Київ, 2016. 16 с.",
// "Львів, 2001. – 96 с.".
const LazyPattern kPagesAfterYear{
    [] { return cat(R"([,:]\s*)", kPublicationYears, R"(\.\s*(?:[-–—]\s*)?\d+\s*(?:с|С|p)\.)"); }};

// A work in several volumes, books or parts: "у 12 т.", "в 2 кн.", "у 3 ч.".
const LazyPattern kSetOfVolumes{R"((?:^|[\s:])[УуВв]\s+\d+\s+(?:т|кн|ч)\.)"};

// A slash before those responsible: an editor, a compiler, a translator, or a name with its
// initials ("/ за ред. О. Петренка", "/ упоряд.", "/ І. Франко").
const LazyPattern kResponsibilitySlash{
    R"(\s/\s+(?:[Зз]а\s+(?:ред|заг|наук)|ред\.|редкол|упоряд|уклад|вступ\.|пер\.|відп\.|авт\.|наук\.\s*ред|гол\.\s*ред|)"
    R"([А-ЯЄІЇҐA-Z]\.\s?(?:[А-ЯЄІЇҐA-Z]\.\s?)?[А-ЯЄІЇҐA-Z]|ed\.|eds\.|edited\s))"};

// "//" between two parts, before the title of the journal. Group 1 the character before it, which
// a scheme's colon never is.
const LazyPattern kDoubleSlash{R"(([^\s:/])[ \t]*//[ \t]*(?=[«"“А-ЯЄІЇҐA-Z]))"};

// " / " between two parts. Group 1 the character before it.
const LazyPattern kSpacedSlash{R"(([^\s/])[ \t]+/[ \t]+(?=\S))"};

// The page count that closes the entry or comes before its series or ISBN (a masked one, when its
// checksum fails, is a placeholder that starts with U+E000), perhaps after the pages of the front
// matter in Roman numerals ("XII, 340 с.", "xii, 300 p."): groups 1 the start or the stop, comma or semicolon
// before it, 2 the Roman pages, 3 the count, 4 the abbreviation: pages, or the volumes, books or
// parts of a set ("2 т.", "3 кн.", "2 ч.").
const LazyPattern kEntryPageCount{
    R"((^|[.,;]\s+)(?:([IVXLC]{1,7}|[ivxlc]{1,7}),\s*)?(\d+)\s*(с|С|pp?|т|кн|ч)\.(?=\s*(?:$|[;:(\[]|ISBN|\x{E000}|[-–—]\s)))"};

// The number of an edition: "2nd ed.", "3rd edn." Groups: 1 the character before, 2 the number.
const LazyPattern kEditionNumber{R"((^|[\s(,;])(\d+)(?:st|nd|rd|th)\s+(?:[Ee]dn?)\.)"};

// The words of an entry's notes that name no count: the series of a journal ("Сер. : Філологія")
// and the illustrations after the pages ("236 с. : іл."). Groups: 1 the character before, 2 the word.
const LazyPattern kEntryNoteWord{R"((^|[\s:])(Сер\.(?=\s*:)|іл\.(?=\s*(?:$|[;(]|ISBN|[-–—]\s))))"};

// Groups: 1 the character before, 2 the word, 3 " by" after it.
const LazyPattern kEditorWord{R"((^|[\s(,;])(ed|eds|Ed|Eds)\.(\s+by(?![A-Za-z]))?)"};

struct CountedPart {
    std::string_view abbreviation;
    Gender gender;
    std::string_view one, few, many;
};

constexpr CountedPart kCountedParts[] = {
    {"т", Gender::m, "том", "томи", "томів"},
    {"кн", Gender::f, "книга", "книги", "книг"},
    {"ч", Gender::f, "частина", "частини", "частин"},
};

}  // namespace

bool is_reference_entry(std::string_view text, unsigned signs) {
    if ((signs & kDoubleSlashSign) != 0) return true;
    if ((signs & kSpacedSlashSign) != 0 && matches_anywhere(kResponsibilitySlash, text)) return true;
    if (!matches_anywhere(kPublicationYear, text)) return false;
    return matches_anywhere(kAuthorAtStart, text) || matches_anywhere(kPublisherBeforeYear, text) ||
           matches_anywhere(kPagesAfterYear, text) || matches_anywhere(kSetOfVolumes, text);
}

std::string read_entry_pauses(std::string text, unsigned signs) {
    // After a sentence's own mark the pause is there already.
    if ((signs & kDoubleSlashSign) != 0) {
        text = replace_all(kDoubleSlash, std::move(text), [](const MatchGroups& m) {
            const std::string_view before = m.text(1);
            const bool marked = before == "." || before == "!" || before == "?";
            return cat(before, marked ? " " : ". ");
        });
    }
    if ((signs & kSpacedSlashSign) != 0) {
        text = replace_all(kSpacedSlash, std::move(text), [](const MatchGroups& m) {
            const std::string_view before = m.text(1);
            const bool marked = before == "," || before == ";" || before == ":";
            return cat(before, marked ? " " : ", ");
        });
    }
    return text;
}

std::string read_entry_page_counts(std::string text) {
    return replace_all(kEntryPageCount, std::move(text), [](const MatchGroups& m) {
        const auto n = parse_u64(m.text(3));
        if (!n) return std::string(m.text(0));
        if (const CountedPart* part = find_abbreviation(kCountedParts, m.text(4))) {
            if (m.has(2)) return std::string(m.text(0));
            return cat(m.text(1), cardinal_gender(*n, part->gender), " ", counted_form(*n, part->one, part->few, part->many),
                       sentence_stop(m));
        }
        // The front matter's pages are counted as the others are: "дванадцять, триста сорок сторінок".
        std::string roman(m.text(2));
        for (char& c : roman) c = static_cast<char>(c & ~0x20);  // "xii" -> "XII"
        const std::uint64_t front = roman_value(roman);
        return cat(m.text(1), front == 0 ? std::string() : cat(cardinal_gender(front, Gender::f), ", "),
                   cardinal_gender(*n, Gender::f), " ", counted_form(*n, "сторінка", "сторінки", "сторінок"),
                   sentence_stop(m));
    });
}

std::string read_entry_note_words(std::string text) {
    if (!contains_any_text(text, {"Сер.", "іл."})) return text;
    return replace_all(kEntryNoteWord, std::move(text), [](const MatchGroups& m) {
        if (m.text(2).starts_with("Сер")) return cat(m.text(1), "Серія");
        return cat(m.text(1), "ілюстрації", sentence_stop(m));
    });
}

std::string read_editors(std::string text, bool in_entry) {
    // "2nd ed." numbers the edition: "друге видання".
    text = replace_all(kEditionNumber, std::move(text), [](const MatchGroups& m) {
        const auto n = parse_u64(m.text(2));
        if (!n) return std::string(m.text(0));
        return cat(m.text(1), ordinal_words(*n, OrdinalForm::nom_n), " видання", sentence_stop(m));
    });
    return replace_all(kEditorWord, std::move(text), [in_entry](const MatchGroups& m) {
        if (!in_entry && m.text(1) != "(") return std::string(m.text(0));
        const bool capital = is_ascii_capital(static_cast<unsigned char>(m.text(2).front()));
        if (m.has(3)) return cat(m.text(1), capital ? "За редакцією" : "за редакцією");
        const bool plural = m.text(2).size() == 3;
        const std::string_view word = plural ? "редактори" : "редактор";
        // In brackets the stop ends nothing: "(ed.) Handbook".
        // In brackets or before the initials of the editors the stop ends nothing: "(ed.) Handbook",
        // "eds. A. Black".
        const std::string_view rest = m.subject().substr(m.end(0));
        const std::size_t at = skip_ascii_spaces(rest, 0);
        const bool initial_follows = at > 0 && at + 1 < rest.size() &&
                                     is_ascii_capital(static_cast<unsigned char>(rest[at])) && rest[at + 1] == '.';
        const bool keeps_no_stop = rest.starts_with(")") || initial_follows;
        return cat(m.text(1), capital ? capitalize_first(word) : std::string(word), keeps_no_stop ? "" : sentence_stop(m));
    });
}

}  // namespace kelpir::references
