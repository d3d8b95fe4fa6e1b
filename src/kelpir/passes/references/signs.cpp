// The gate of the reference pass and its order of rules. One scan over the full stops and
// slashes of a text names the abbreviations that stand before its stops; only the rule groups
// those call for run.
//
//   "Київ, 2011. 608 с."         -> kPageCountSign
//   "Ф. 26, оп. 5, спр. 112"     -> kArchiveSign
//   "Deep learning // Nature."   -> kDoubleSlashSign
//   "Він прибіг за 5 с."         -> kPageCountSign, and the entry test then finds no entry

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/passes/references/references.h"
#include "kelpir/text.h"

namespace kelpir {
namespace references {
namespace {

// The archive's parts: a fonds, an inventory, a file and a sheet, each before its number.
enum ArchivePart : unsigned { kFonds = 1, kInventory = 2, kFile = 4, kSheet = 8 };

struct StopWord {
    std::string_view word;
    unsigned sign;
    bool after_number;  // the word counts only right after a number ("5 с.", "3 ч.")
    unsigned archive_part;
};

constexpr StopWord kStopWords[] = {
    {"с", kPageCountSign, true, 0},          {"С", kPageCountSign, true, 0},        {"p", kPageCountSign, true, 0},
    {"pp", kPageCountSign, true, 0},         {"кн", kPartSetSign, false, 0},        {"Кн", kPartSetSign, false, 0},
    {"ч", kPartSetSign, true, 0},            {"вип", kPartSetSign, true, 0},        {"стер", kEditionNoteSign, false, 0},
    {"перероб", kEditionNoteSign, false, 0}, {"доп", kEditionNoteSign, false, 0},   {"випр", kEditionNoteSign, false, 0},
    {"розшир", kEditionNoteSign, false, 0},  {"ed", kEditorSign, false, 0},         {"eds", kEditorSign, false, 0},
    {"Ed", kEditorSign, false, 0},           {"Eds", kEditorSign, false, 0},        {"edn", kEditorSign, false, 0},
    {"Ibid", kLatinWordSign, false, 0},      {"ibid", kLatinWordSign, false, 0},    {"Ibidem", kLatinWordSign, false, 0},
    {"al", kLatinWordSign, false, 0},        {"cit", kLatinWordSign, false, 0},     {"т", kVolumeCountSign, true, 0},
    {"арк", kSheetCountSign, true, kSheet},  {"ф", 0, false, kFonds},               {"Ф", 0, false, kFonds},
    {"оп", 0, false, kInventory},            {"Оп", 0, false, kInventory},          {"спр", 0, false, kFile},
    {"Спр", 0, false, kFile},                {"арк", 0, false, kSheet},             {"Арк", 0, false, kSheet},
};

// The longest word of the list, in bytes ("перероб").
constexpr std::size_t kLongestStopWordBytes = 14;

// The last bytes of the words of the list: a stop after any other byte needs no closer look. Most
// stops of running text end a word in "а", "и", "і", "в", "у", "я", "о", which pass no further.
constexpr std::array<bool, 256> kLastBytes = [] {
    std::array<bool, 256> last{};
    for (const StopWord& stop : kStopWords) last[static_cast<unsigned char>(stop.word.back())] = true;
    return last;
}();

// A letter of two bytes: a Ukrainian or Russian letter (lead byte D0 to D2).
bool is_two_byte_letter(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead >= 0xD0 && lead <= 0xD2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80;
}

// The word right before the stop at `dot`: ASCII or Cyrillic letters, and no letter before it.
std::string_view word_before(std::string_view text, std::size_t dot) {
    if (dot == 0 || !kLastBytes[static_cast<unsigned char>(text[dot - 1])]) return {};
    std::size_t start = dot;
    while (dot - start <= kLongestStopWordBytes) {
        if (start >= 1 && is_ascii_letter(static_cast<unsigned char>(text[start - 1]))) {
            --start;
        } else if (start >= 2 && is_two_byte_letter(text, start - 2)) {
            start -= 2;
        } else {
            break;
        }
    }
    if (start == dot || dot - start > kLongestStopWordBytes || (start > 0 && text[start - 1] == '\'')) return {};
    return text.substr(start, dot - start);
}

bool number_before(std::string_view text, std::size_t word_start) {
    const std::size_t end = skip_ascii_spaces_back(text, word_start);
    return end > 0 && is_ascii_digit(text[end - 1]);
}

// A fonds may be numbered with a letter first ("Ф. Р-1").
bool number_after(std::string_view text, std::size_t dot) {
    const std::size_t at = skip_ascii_spaces(text, dot + 1);
    if (at < text.size() && is_ascii_digit(text[at])) return true;
    return text.substr(at).starts_with("Р-") || text.substr(at).starts_with("P-");
}

unsigned stop_signs(std::string_view text, unsigned& archive_parts) {
    unsigned signs = 0;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        const std::string_view word = word_before(text, dot);
        if (word.empty()) continue;
        for (const StopWord& stop : kStopWords) {
            if (stop.word != word) continue;
            if (stop.after_number && !number_before(text, dot - word.size())) continue;
            // A part of an archive's holdings has its number after it; the sheets of a file may be
            // counted before theirs ("32 арк.").
            if (stop.archive_part != 0 && (stop.after_number || number_after(text, dot))) {
                archive_parts |= stop.archive_part;
            }
            if (stop.sign == 0) continue;
            // "al." counts only after "et".
            if (word == "al" && !text.substr(0, dot - word.size()).ends_with("et ")) continue;
            signs |= stop.sign;
        }
    }
    return signs;
}

// A capital or an opening quote, after white space.
bool opens_title(std::string_view text, std::size_t from) {
    const std::size_t at = skip_ascii_spaces(text, from);
    if (at >= text.size()) return false;
    const char32_t c = decode_utf8_at(text, at).code;
    return is_capital_letter(c) || c == U'«' || c == U'"' || c == U'“';
}

unsigned slash_signs(std::string_view text) {
    unsigned signs = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
        if (slash + 1 < text.size() && text[slash + 1] == '/') {
            // Not the "//" of a scheme ("https://"), nor one at the start of a line or before a
            // comment in small letters: the title of a journal follows.
            const std::size_t end = skip_ascii_spaces_back(text, slash);
            if (end > 0 && text[end - 1] != ':' && text[end - 1] != '/' && opens_title(text, slash + 2)) {
                signs |= kDoubleSlashSign;
            }
            ++slash;
            continue;
        }
        if (slash > 0 && text[slash - 1] == ' ' && slash + 1 < text.size() && text[slash + 1] == ' ') {
            signs |= kSpacedSlashSign;
        }
    }
    return signs;
}

// A volume written against its issue or pages with no word between: "5(2)," or ";393:". Each sign
// is looked for on its own (a search for one byte is much quicker than for either of two).
unsigned journal_number_signs(std::string_view text) {
    for (std::size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1)) {
        if (at > 0 && is_ascii_digit(text[at - 1]) && at + 1 < text.size() && is_ascii_digit(text[at + 1])) {
            return kJournalNumbersSign;
        }
    }
    for (std::size_t at = text.find(';'); at != std::string_view::npos; at = text.find(';', at + 1)) {
        if (at == 0 || !is_ascii_digit(text[at - 1])) continue;
        std::size_t end = at + 1;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        if (end > at + 1 && end < text.size() && (text[end] == ':' || text[end] == '(')) return kJournalNumbersSign;
    }
    return 0;
}

}  // namespace

unsigned reference_signs_of(std::string_view text) {
    unsigned archive_parts = 0;
    unsigned signs = stop_signs(text, archive_parts);
    // A sheet before its number is no initial and no opus: it alone names the place ("Там само.
    // Арк. 5.").
    if (std::popcount(archive_parts) >= 2 || (archive_parts & kSheet) != 0) signs |= kArchiveSign;
    if (text.find('/') != std::string_view::npos) signs |= slash_signs(text);
    signs |= journal_number_signs(text);
    return signs;
}

}  // namespace references

bool may_hold_reference(std::string_view text) { return references::reference_signs_of(text) != 0; }

std::string read_references(std::string text) {
    using namespace references;
    const unsigned signs = reference_signs_of(text);
    if (signs == 0) return text;
    // The entry is told by the text as written, before any rule below reads a part of it.
    constexpr unsigned kEntrySigns =
        kDoubleSlashSign | kSpacedSlashSign | kPageCountSign | kEditorSign | kVolumeCountSign | kPartSetSign;
    const bool entry = (signs & kEntrySigns) != 0 && is_reference_entry(text, signs);
    if ((signs & kArchiveSign) != 0) text = read_archive_citations(std::move(text));
    if ((signs & kSheetCountSign) != 0) text = read_sheet_counts(std::move(text));
    if ((signs & kLatinWordSign) != 0) text = read_latin_reference_words(std::move(text));
    if ((signs & kJournalNumbersSign) != 0) text = read_journal_numbers(std::move(text));
    if ((signs & kEditionNoteSign) != 0) text = read_edition_notes(std::move(text));
    if ((signs & kPartSetSign) != 0) text = read_numbered_parts(std::move(text));
    if ((signs & kEditorSign) != 0) text = read_editors(std::move(text), entry);
    if (!entry) return text;
    if ((signs & kVolumeCountSign) != 0) text = read_entry_volume_sets(std::move(text));
    if ((signs & (kPageCountSign | kVolumeCountSign | kPartSetSign)) != 0) text = read_entry_page_counts(std::move(text));
    text = read_entry_note_words(std::move(text));
    return read_entry_pauses(std::move(text), signs);
}

}  // namespace kelpir
