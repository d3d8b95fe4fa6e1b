// The page and volume notes of references and citations.
//
//   "у 3 т. / за ред."          -> "у трьох томах / за ред."
//   "Київ, 2005. — 250 с."      -> "Київ, 2005. — двісті п'ятдесят сторінок."
//   "с. 12–15" (compact)        -> "сторінки дванадцять – п'ятнадцять"
//   "Т. 2, с. 15"               -> "том два, сторінка п'ятнадцять"
//
// Volumes in a set, page counts, page ranges, single pages and volume numbers, in that order;
// a later rule sees the words of an earlier one, which hold no abbreviation any more.

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// "у 3 т. /": the number of volumes, always before the slash of the publisher's note.
const LazyPattern VOLUME_PATTERN{R"((^|[\s,:;])(У|у|В|в)\s+(\d+)\s+(?:т|Т)(?:т|Т)?\.?([ \t]*)(?=/))"};

// "— 250 с." closing a bibliographic entry: only a colon, semicolon, dash, "ISBN" or the end
// of the text may follow.
const LazyPattern PAGE_COUNT_PATTERN{R"((^|(?:-|—)\s+)(\d+)\s+(?:с|С)\.(?=\s*(?::|;|-|—|ISBN|$)))",
                                     PatternCase::ascii_insensitive};

const LazyPattern PAGE_RANGE_PATTERN{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(?:стор\.|Стор\.|СТОР\.|с\.|С\.|pp?\.)\s*(\d+)\s*(?:-|−|–|—)\s*(\d+)(?!\d))",
    PatternCase::ascii_insensitive};

const LazyPattern SINGLE_PAGE_PATTERN{R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(?:стор|Стор|СТОР|с|С|pp?)\.\s*(\d+)(?!\d))",
                                      PatternCase::ascii_insensitive};

// "Т. 2": the number of one volume. After a number "т." is tonnes ("5 т. 2 машини").
const LazyPattern VOLUME_NUMBER_PATTERN{R"((^|(?<![\d])[^А-Яа-яЄєІіЇїҐґA-Za-z\d])(?:т|Т)\.\s*(\d+)(?!\d))"};

// The locative after "у"/"в": "в одному томі", "у двадцяти одному томі", "у трьох томах".
std::string_view volume_noun(std::uint64_t n) { return plural_form(n) == PluralForm::one ? " томі" : " томах"; }

std::string_view page_noun(std::uint64_t n) {
    switch (plural_form(n)) {
        case PluralForm::one: return "сторінка";
        case PluralForm::few: return "сторінки";
        default: return "сторінок";
    }
}

// Every rule needs a number: the page and volume numbers come right after an abbreviation's full
// stop (and white space), a page count right before " с.". One scan over the digits finds either.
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
        if (next > after && (text.substr(next).starts_with("с.") || text.substr(next).starts_with("С."))) return true;
    }
    return false;
}

std::string read_volume_sets(std::string text) {
    if (!contains_text(text, "/") || !contains_any_text(text, {"т", "Т"})) return text;
    return replace_all(VOLUME_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t n = leading_u64(m.text(3));
        return cat(m.text(1), m.text(2), " ", cardinal_in_case(n, GrammaticalCase::prepositional), volume_noun(n),
                   m.text(4));
    });
}

// The abbreviation's full stop also ends the entry when nothing but white space follows, so the
// reading writes it back.
std::string read_page_counts(std::string text) {
    return replace_all(PAGE_COUNT_PATTERN, std::move(text), [](const MatchGroups& m) {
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
bool follows_see(const MatchGroups& m) {
    const std::string word = last_word_before(m.subject().substr(0, m.start(0) + m.text(1).size()));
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
    if (!contains_any_text(text, {"т.", "Т."})) return text;
    return replace_all(VOLUME_NUMBER_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view noun = m.text(0).substr(m.text(1).size()).starts_with("Т") ? "Том " : "том ";
        return cat(m.text(1), noun, cardinal_words(leading_u64(m.text(2))));
    });
}

}  // namespace

std::string expand_page_references(std::string text, RangeStyle range_style) {
    if (!number_after_stop_or_before_pages(text) && !contains_text(text, "/")) return text;
    text = read_volume_sets(std::move(text));
    text = read_page_counts(std::move(text));
    text = read_page_ranges(std::move(text), range_style);
    text = read_single_pages(std::move(text));
    return read_volume_numbers(std::move(text));
}

}  // namespace kelpir
