#pragma once
// The rule groups of the reference pass, one file each, and the signs that tell which of them
// can match.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelpir::references {

// The row of a small table whose `abbreviation` is `key`, or null.
template <class Row, std::size_t N>
const Row* find_abbreviation(const Row (&rows)[N], std::string_view key) {
    for (const Row& row : rows) {
        if (row.abbreviation == key) return &row;
    }
    return nullptr;
}

// What one scan over the stops and slashes of a text found (signs.cpp).
enum ReferenceSign : unsigned {
    kDoubleSlashSign = 1u << 0,     // "//" between the parts of an entry, not the "//" of "https://"
    kSpacedSlashSign = 1u << 1,     // " / " before the names of the authors or editors
    kPageCountSign = 1u << 2,       // a number before "с.", "С.", "p." or "pp."
    kEditorSign = 1u << 3,          // "ed.", "eds."
    kPartSetSign = 1u << 4,         // a number before "кн.", "ч." or "вип.", or "кн." before one
    kEditionNoteSign = 1u << 5,     // "стер.", "перероб.", "доп.", "випр.", "розшир."
    kArchiveSign = 1u << 6,         // two of "ф.", "оп.", "спр.", "арк.": an archive citation
    kSheetCountSign = 1u << 7,      // a number before "арк."
    kLatinWordSign = 1u << 8,       // "Ibid.", "et al.", "Op. cit."
    kVolumeCountSign = 1u << 9,     // a number before "т.": volumes in an entry, tonnes elsewhere
    kJournalNumbersSign = 1u << 10, // "5(2), 11", "2020;382(8):727", "2019;393:45": volume, issue, pages
};

unsigned reference_signs_of(std::string_view text);

// ---- entries.cpp: the parts of an entry, read where the text is one ----------------------

// Whether the text is a bibliographic entry: a "//" before the journal, a "/" before the names
// of those responsible, or a year of publication closing a part in a text that starts with an
// author's name and initials or names a publisher before the year.
bool is_reference_entry(std::string_view text, unsigned signs);

// "//" and "/" between the parts of an entry are pauses: a full stop and a comma.
std::string read_entry_pauses(std::string text, unsigned signs);

// The page or volume count that closes an entry without a dash before it: "Київ, 2011. 608 с.",
// "Львів, 2018. 2 т." -> "... два томи."
std::string read_entry_page_counts(std::string text);

// "Сер. : Філологія" -> "Серія: Філологія", "236 с. : іл." -> "... : ілюстрації".
std::string read_entry_note_words(std::string text);

// "ed.", "eds." beside the names of editors: "редактор", "редактори"; "ed. by" "за редакцією";
// after an ordinal the edition: "2nd ed." "друге видання".
// Outside an entry only in brackets: "Smith J. (ed.)".
std::string read_editors(std::string text, bool in_entry);

// ---- numbered_parts.cpp: books, parts and issues --------------------------------------------

// "у 2 кн." -> "у двох книгах", "у 3 ч." -> "у трьох частинах", "у 2 вип." -> "у двох
// випусках"; "Кн. 1" -> "Книга перша".
std::string read_numbered_parts(std::string text);

// In an entry, the volumes of a work before the place or another part that starts with a
// capital: "у 50 т. Київ" -> "у п'ятдесяти томах. Київ" (elsewhere "у 50 т." may be tonnes).
std::string read_entry_volume_sets(std::string text);

// ---- edition_notes.cpp ------------------------------------------------------------------------

// The adjectives of an edition after "вид." or "видання": "Вид. 3-тє, стер." -> "Вид. 3-тє,
// стереотипне".
std::string read_edition_notes(std::string text);

// ---- archive_citations.cpp --------------------------------------------------------------------

// "Ф. 26, оп. 5, спр. 112, арк. 3 зв." -> "Фонд двадцять шість, опис п'ять, справа сто
// дванадцять, аркуш три зворот".
std::string read_archive_citations(std::string text);

// "32 арк." -> "тридцять два аркуші".
std::string read_sheet_counts(std::string text);

// ---- latin_words.cpp ------------------------------------------------------------------------

// "Ibid." -> "Там само", "et al." -> "та інші", "Op. cit." -> "цитована праця".
std::string read_latin_reference_words(std::string text);

// The volume, issue and pages of a journal written as numbers alone, after the year
// (Vancouver: "2020;382(8):727-733") or the journal's name (APA: "Journal, 5(2), 11–20"):
// "том триста вісімдесят два, номер вісім, сторінки сімсот двадцять сім – сімсот тридцять три".
std::string read_journal_numbers(std::string text);

}  // namespace kelpir::references
