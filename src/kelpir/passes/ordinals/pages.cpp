// The page and volume notes of references and citations.
//
//   "у 3 т. / за ред."          -> "у трьох томах / за ред."
//   "Київ, 2005. — 250 с."      -> "Київ, 2005. — двісті п'ятдесят сторінок."
//   "Час — 30 с."               -> "Час — 30 с." (seconds, read later)
//   "с. 12–15" (compact)        -> "сторінки дванадцять – п'ятнадцять"
//   "Т. 2, с. 15"               -> "том два, сторінка п'ятнадцять"
//   "Книга має 320 с., 45 іл."  -> "Книга має триста двадцять сторінок, сорок п'ять ілюстрацій"
//
// Places of publication first (publication_notes.cpp), then volumes in a set, page counts,
// page ranges, single pages, volume and issue numbers, and the counts of illustrations, tables
// and figures last, in that order; a later rule sees the words of an earlier one, which hold no
// abbreviation any more.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// "у 3 т. / за ред.", "у 11 т., 12 кн.", "Твори: у 12 т. Т. 5": the number of volumes before what
// follows it in an entry: the slash of the publisher's note, a comma, semicolon or colon, a
// dash, the number of one volume, or the end of the text; there, only with its full stop, as
// tonnes are written without one and without "у" ("5 т").
// Groups: 1 the start or the character before, 2 the preposition, 3 the number, 4 the full stop,
// 5 the spaces before the slash. The full stop is written back where it also ends the sentence.
const LazyPattern VOLUME_PATTERN{
    R"((^|[\s,:;])(У|у|В|в)\s+(\d+)\s+(?:т|Т)(?:т|Т)?(\.?)(?:([ \t]*)(?=/)|(?<=\.)(?=\s*[,;:—–]|\s*(?:Т|т)\.\s*\d|\s*$)))"};

// "— 250 с.", "2015. – 256 с." closing a bibliographic entry: only a colon, semicolon, dash,
// "ISBN" or the end of the text may follow. Groups: 1 the start or the dash and its spaces, 2 the
// count.
const LazyPattern PAGE_COUNT_PATTERN{R"((^|(?:-|–|—)\s+)(\d+)\s+(?:с|С)\.(?=\s*(?::|;|-|–|—|ISBN|$)))",
                                     PatternCase::ascii_insensitive};

// Words of a span of time before the dash make the count seconds: "Час — 30 с.", "Результат –
// 12 с.".
bool time_word_before(std::string_view text) {
    const std::string word = last_word_lowercase(text);
    for (const std::string_view time_word : {"час", "часу", "тривалість", "результат", "рекорд", "хвилина", "пауза",
                                             "інтервал", "затримка", "витримка", "експозиція", "таймер"}) {
        if (word == time_word) return true;
    }
    return false;
}

const LazyPattern PAGE_RANGE_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(?:стор\.|Стор\.|СТОР\.|с\.|С\.|pp?\.)\s*(\d+)\s*(?:-|−|–|—)\s*(\d+)(?!\d))",
    PatternCase::ascii_insensitive};

const LazyPattern SINGLE_PAGE_PATTERN{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(?:стор|Стор|СТОР|с|С|pp?)\.\s*(\d+)(?!\d))",
                                      PatternCase::ascii_insensitive};

// "Книга має 320 с., 45 іл.", "обсягом 96 с.", "320 с., 18 друк. арк.": the pages of a book where
// the words before say its size or a note of illustrations or printed sheets follows. "с." after
// a number anywhere else is seconds ("за 5 с.", "Зачекайте 5 с."). Groups: 1 the word of size and
// what follows it, 2 the page count, 3 an illustration or sheet note after the pages.
const LazyPattern DESCRIBED_PAGE_COUNT_PATTERN{
    R"(((?:^|(?<![А-Яа-яЄєІіЇїҐґ']))(?:має|містить|налічує|обсягом|Обсяг|обсяг)[\s:—–-]*)?(\d+)\s*(?:с|С)\.)"
    R"((?=(\s*[,:;]?\s*(?:\d+(?:[.,]\d+)?\s*)?(?:іл|табл|рис|(?:(?:ум|умовн|друк|авт|обл\.-вид)\.\s*)*арк)\.)?))"};

// "Т. 2", "Vol. 521": the number of one volume, read as its label after the noun. After a
// number "т." is tonnes ("5 т. 2 машини").
const LazyPattern VOLUME_NUMBER_PATTERN{R"((^|(?<![\d])[^А-Яа-яЄєІіЇїҐґA-Za-z\d])(?:т|Т|[Vv]ol)\.\s*(\d+)(?!\d))"};

// "Вип. 12": the number of an issue.
const LazyPattern ISSUE_NUMBER_PATTERN{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(вип|Вип)\.\s*(\d+)(?![\d.,]\d))"};

// The locative after "у"/"в": "в одному томі", "у двадцяти одному томі", "у трьох томах".
std::string_view volume_noun(std::uint64_t n) { return plural_form(n) == PluralForm::one ? " томі" : " томах"; }

std::string_view page_noun(std::uint64_t n) { return counted_form(n, "сторінка", "сторінки", "сторінок"); }

// Every rule needs a number: the page, volume and issue numbers come right after an
// abbreviation's full stop (and white space), a count right before " с.", " т.", " іл.", " табл."
// or " рис.". One scan over the digits finds either.
bool number_after_stop_or_before_pages(std::string_view text) {
    const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_ascii_digit(text[i]) || (i > 0 && is_ascii_digit(text[i - 1]))) continue;
        std::size_t before = i;
        while (before > 0 && is_space(text[before - 1])) --before;
        if (before > 0 && text[before - 1] == '.') return true;
        std::size_t after = i;
        while (after < text.size() && is_ascii_digit(text[after])) ++after;
        std::size_t next = after;
        while (next < text.size() && is_space(text[next])) ++next;
        const std::string_view rest = text.substr(next);
        for (const std::string_view note : {"с.", "С.", "т.", "Т.", "тт.", "ТТ.", "т /", "т/", "іл.", "табл.", "рис."}) {
            if (rest.starts_with(note)) return true;
        }
    }
    return false;
}

std::string read_volume_sets(std::string text) {
    if (!contains_any_text(text, {" т", " Т"})) return text;
    return replace_all(VOLUME_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t n = leading_u64(m.text(3));
        return cat(m.text(1), m.text(2), " ", cardinal_in_case(n, GrammaticalCase::prepositional), volume_noun(n),
                   m.text(5), sentence_stop(m, 4));
    });
}

// The abbreviation's full stop also ends the entry when nothing but white space follows, so the
// reading writes it back.
std::string read_page_counts(std::string text) {
    return replace_all(PAGE_COUNT_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (time_word_before(m.subject().substr(0, m.start(0)))) return std::string(m.text(0));
        const std::uint64_t n = leading_u64(m.text(2));
        return cat(m.text(1), cardinal_gender(n, Gender::f), " ", page_noun(n), sentence_stop(m));
    });
}

std::string read_described_page_counts(std::string text) {
    if (!contains_any_text(text, {"с.", "С."})) return text;
    return replace_all(DESCRIBED_PAGE_COUNT_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (!m.has(1) && !m.has(3)) return std::string(m.text(0));
        const std::uint64_t n = leading_u64(m.text(2));
        return cat(m.text(1), cardinal_gender(n, Gender::f), " ", page_noun(n), sentence_stop(m));
    });
}

// The plural noun of a span of pages in the case the word before asks for: "на сторінках".
std::string_view pages_noun(Case c) {
    switch (c) {
        case Case::genitive: return "сторінок";
        case Case::dative: return "сторінкам";
        case Case::instrumental: return "сторінками";
        case Case::locative: return "сторінках";
        default: return "сторінки";
    }
}

// The noun of one volume in the case the word before asks for: "у томі".
std::string_view volume_noun_in(Case c) {
    switch (c) {
        case Case::genitive:
        case Case::dative: return "тому";
        case Case::locative: return "томі";
        case Case::instrumental: return "томом";
        default: return "том";
    }
}

// The noun of one page in the case the word before asks for: "на сторінці".
std::string_view page_noun_singular(Case c) {
    switch (c) {
        case Case::genitive: return "сторінки";
        case Case::dative:
        case Case::locative: return "сторінці";
        case Case::instrumental: return "сторінкою";
        default: return "сторінка";
    }
}

std::string read_page_ranges(std::string text, RangeStyle range_style) {
    return replace_all(PAGE_RANGE_PATTERN, std::move(text), [range_style](const MatchGroups& m) {
        const auto first = parse_u64(m.text(2));
        const auto last = parse_u64(m.text(3));
        if (!first || !last) return std::string(m.text(0));
        // "на стор. 112–118": the pages in the case of the word before, the span after them.
        const auto governed = resolve_case(m.subject().substr(0, m.end(1)), m.subject().substr(m.end(0)),
                                           ContextReading::address);
        if (governed && *governed != Case::nominative && *governed != Case::accusative) {
            if (range_style == RangeStyle::compact) {
                return cat(m.text(1), pages_noun(*governed), " ", cardinal_words(*first), " – ", cardinal_words(*last));
            }
            return cat(m.text(1), pages_noun(*governed), " від ", ordinal_words(*first, OrdinalForm::gen_f), " до ",
                       ordinal_words(*last, OrdinalForm::gen_f));
        }
        if (range_style == RangeStyle::compact) {
            // The dash stays: two numbers side by side would be heard as one.
            return cat(m.text(1), "сторінки ", cardinal_words(*first), " – ", cardinal_words(*last));
        }
        return cat(m.text(1), "від ", ordinal_words(*first, OrdinalForm::gen_f), " до ",
                   ordinal_words(*last, OrdinalForm::gen_f), " сторінки");
    });
}

// "див. с. 15" points to the page: the accusative "сторінку", as after any word that asks it
// of a section.
// The volume or book a page is in stands between them: "див. т. 2, с. 15", "див. книгу першу, с. 34"
// (a book's number is read before the pages).
const LazyPattern kVolumeBeforePage{R"((?:(?:т|Т)\.\s*\d+|книгу\s+[а-яєіїґ']+),\s*$)"};

bool follows_see(const MatchGroups& m) {
    std::string_view before = near_end(m.subject().substr(0, m.start(0) + m.text(1).size()));
    if (before.ends_with(", ")) {
        if (const auto volume = first_match(kVolumeBeforePage, before)) before = before.substr(0, volume->start(0));
    }
    const std::string word = last_word_before(before);
    return governed_case(word, ContextReading::section) == Case::accusative;
}

std::string read_single_pages(std::string text) {
    return replace_all(SINGLE_PAGE_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto governed = resolve_case(m.subject().substr(0, m.end(1)), m.subject().substr(m.end(0)),
                                           ContextReading::address);
        if (governed && *governed != Case::nominative && *governed != Case::accusative) {
            return cat(m.text(1), page_noun_singular(*governed), " ", cardinal_words(leading_u64(m.text(2))));
        }
        return cat(m.text(1), follows_see(m) ? "сторінку " : "сторінка ", cardinal_words(leading_u64(m.text(2))));
    });
}

std::string read_volume_numbers(std::string text) {
    if (!contains_any_text(text, {"т.", "Т.", "ol."})) return text;
    return replace_all(VOLUME_NUMBER_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view written = m.text(0).substr(m.text(1).size());
        const bool latin = written.front() == 'V' || written.front() == 'v';
        const bool capital = latin ? written.front() == 'V' : written.starts_with("Т");
        // A volume is never numbered from zero: "Т. 067 1234567" is a telephone number, read later.
        if (!latin && m.text(2).size() > 1 && m.text(2).front() == '0') {
            return cat(m.text(1), capital ? "Телефон " : "телефон ", m.text(2));
        }
        // "у т. 3" -> "у томі три": the noun in the case the word before asks.
        const auto governed = resolve_case(m.subject().substr(0, m.end(1)), m.subject().substr(m.end(0)),
                                           ContextReading::address);
        // After a comma the volume is a note of its own in a list of them ("у 12 т., т. 3, с. 125").
        const bool listed = skip_ascii_spaces_back(m.subject(), m.end(1)) > 0 &&
                            m.subject()[skip_ascii_spaces_back(m.subject(), m.end(1)) - 1] == ',';
        const std::string_view noun = volume_noun_in(listed ? Case::nominative : governed.value_or(Case::nominative));
        // A capital "Т." opens a part of the entry; a governed volume stands inside a sentence.
        return cat(m.text(1), capital && noun == "том" ? capitalize_first(noun) : std::string(noun), " ",
                   cardinal_words(leading_u64(m.text(2))));
    });
}

std::string read_issue_numbers(std::string text) {
    if (!contains_any_text(text, {"вип.", "Вип."})) return text;
    return replace_all(ISSUE_NUMBER_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2) == "Вип" ? "Випуск " : "випуск ", cardinal_words(leading_u64(m.text(3))));
    });
}

}  // namespace

std::string expand_page_references(std::string text, RangeStyle range_style) {
    text = read_publication_places(std::move(text));
    if (!number_after_stop_or_before_pages(text) && !contains_text(text, "/")) return text;
    text = read_volume_sets(std::move(text));
    text = read_page_counts(std::move(text));
    text = read_described_page_counts(std::move(text));
    text = read_page_ranges(std::move(text), range_style);
    text = read_single_pages(std::move(text));
    text = read_volume_numbers(std::move(text));
    text = read_issue_numbers(std::move(text));
    return read_illustration_counts(std::move(text));
}

}  // namespace kelpir
