// Archive citations: the fonds, inventory, file and sheets of a document, and the count of a
// file's sheets.
//
//   "ДАЛО. Ф. 26, оп. 5, спр. 112, арк. 3 зв."
//       -> "ДАЛО. Фонд двадцять шість, опис п'ять, справа сто дванадцять, аркуш три зворот."
//   "ЦДАВО України. Ф. Р-1, оп. 2, спр. 45, арк. 14–15."
//       -> "ЦДАВО України. Фонд ер один, опис два, справа сорок п'ять, аркуші чотирнадцять–п'ятнадцять."
//   "Спр. 45. 32 арк."   -> "Справа сорок п'ять. тридцять два аркуші."
//
// A part is read only in a text that holds two of them with their numbers, or the sheets
// (signs.cpp): alone, "Ф." is an initial and "оп." may be an opus. Several sheets, a span of sheets or a list, take
// the plural; "зв." after a sheet's number is its back ("зворот").

#include <algorithm>
#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/references/reference_rules.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::references {
namespace {

struct ArchivePartNoun {
    std::string_view abbreviation;  // in lower case
    std::string_view noun;          // a row of data/abbreviated_nouns.tsv
    std::string_view plural;
};

constexpr ArchivePartNoun kArchiveParts[] = {
    {"ф", "фонд", "фонди"},
    {"оп", "опис", "описи"},
    {"спр", "справа", "справи"},
    {"арк", "аркуш", "аркуші"},
};

// Groups: 1 the start or the character before, 2 the abbreviation, 3 its numbers: one, a span
// or a list, each perhaps with "зв." after it; a fonds may have a letter before its number.
const LazyPattern kArchivePart{[] {
    const std::string_view number = R"((?:[РP]\s*-\s*)?\d+(?:-[А-ЯЄІЇҐ]{1,4}(?![А-Яа-яЄєІіЇїҐґ]))?(?:\s*зв\.)?)";
    const std::string item = cat(number, R"((?:\s*[-–—]\s*)", number, ")?");
    // A number after a comma that counts the sheets of the file is no further item: "спр. 11, 124 арк.".
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’])(Ф|ф|Оп|оп|Спр|спр|Арк|арк)\.\s*()", item, R"((?:\s*,\s*)", item,
               R"((?!\d|\s*арк\.))*)(?![\d\-–—]))");
}};

// Groups: 1 the count of sheets.
const LazyPattern kCountedSheets{R"((?<![\d.,/])(\d+)\s*арк\.)"};

// The numbers of a part in words, the signs between them kept and a hyphen made a dash:
// "14–15" -> "чотирнадцять–п'ятнадцять", "3 зв." -> "три зворот", "Р-1" -> "ер один"; the letters
// after a number stay for the letter names ("75184-ФП" -> "сімдесят п'ять тисяч ... ФП").
std::string numbers_in_words(std::string_view numbers) {
    std::string out;
    for (const std::string_view letter : {std::string_view("Р"), std::string_view("P")}) {
        if (!numbers.starts_with(letter)) continue;
        out = cat(*cyrillic_letter_name(U'Р'), " ");
        numbers.remove_prefix(std::min(numbers.size(), numbers.find_first_not_of(" -", letter.size())));
    }
    constexpr std::string_view kBack = "зв.";
    for (std::size_t at = 0; at < numbers.size();) {
        if (is_ascii_digit(numbers[at])) {
            std::size_t end = at;
            while (end < numbers.size() && is_ascii_digit(numbers[end])) ++end;
            out += cardinal_words(leading_u64(numbers.substr(at, end - at)));
            at = end;
        } else if (numbers.substr(at).starts_with(kBack)) {
            out += "зворот";
            at += kBack.size();
        } else if (numbers[at] == '-' && at + 1 < numbers.size() && !is_ascii_digit(numbers[at + 1]) &&
                   numbers[at + 1] != ' ') {
            out += " ";  // the letters after a file's number: "75184-ФП"
            ++at;
        } else {
            out += numbers[at] == '-' ? "–" : numbers.substr(at, 1);
            ++at;
        }
    }
    return out;
}

bool names_several(std::string_view numbers) {
    std::size_t digit_runs = 0;
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        if (is_ascii_digit(numbers[at]) && (at == 0 || !is_ascii_digit(numbers[at - 1]))) ++digit_runs;
    }
    return digit_runs > 1;
}

}  // namespace

std::string read_archive_citations(std::string text) {
    return replace_all(kArchivePart, std::move(text), [](const MatchGroups& m) {
        const ArchivePartNoun* part = find_abbreviation(kArchiveParts, lowercase_text(m.text(2)));
        const NounForms* forms = part == nullptr ? nullptr : find_noun_forms(part->noun);
        if (forms == nullptr) return std::string(m.text(0));
        const std::string_view numbers = m.text(3);
        std::string noun;
        if (names_several(numbers)) {
            noun = part->plural;
        } else {
            const Case c = case_from_word_before(m.subject().substr(0, m.start(2)), forms->gender, WithPreposition::from)
                               .value_or(Case::nominative);
            noun = forms->in(c);
        }
        if (starts_with_cyrillic_capital(m.text(2))) noun = capitalize_first(noun);
        return cat(m.text(1), noun, " ", numbers_in_words(numbers), numbers.ends_with(".") ? sentence_stop(m) : "");
    });
}

std::string read_sheet_counts(std::string text) {
    return replace_all(kCountedSheets, std::move(text), [](const MatchGroups& m) {
        const auto n = parse_u64(m.text(1));
        if (!n) return std::string(m.text(0));
        return cat(cardinal_words(*n), " ", counted_form(*n, "аркуш", "аркуші", "аркушів"), sentence_stop(m));
    });
}

}  // namespace kelpir::references
