// Years marked as years: by a preposition with "р." or "рік", by "роках", by a case form of
// "рік", by a written ending, or by "р." alone. The last rules of the dates pass.
//
//   "у 2022 р."    -> "у дві тисячі двадцять другому році"
//   "з 1990 р."    -> "з тисяча дев'ятсот дев'яностого року"
//   "1990-го"      -> "тисяча дев'ятсот дев'яностого"
//   "на 2024 р."   -> "на дві тисячі двадцять четвертий рік"
//   "«Пісні крові» (1918)" -> "«Пісні крові» (тисяча дев'ятсот вісімнадцятий)"
//
// A rule that consumes "р." gives the sentence its full stop back when the abbreviation ended it.

#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// A year of birth or of make: "1959 р. н.", "1980 р.н.", "2018 р. в." (року випуску; not "р. в.
// о.", before an acting officer). Group 1 the year, 2 the letter. The second year of a span
// ("2000–2001 р. н.") is left to the span readings.
const LazyPattern YEAR_OF_BIRTH_PATTERN{
    R"((?<![\d.,]|[-–—]|[-–—]\s)(\d{4})\s*р\.\s?(н|в)\.(?![А-Яа-яЄєІіЇїҐґ])(?!\s?о\.))"};
// A year alone in its brackets after a title or an event: "«Пісні крові» (1918)", "Українська
// революція (1917)". Group 1 the year. The pattern starts at the bracket, so that a scan skips
// to it; the word before is read by the callback.
const LazyPattern BRACKETED_YEAR_PATTERN{R"(\((1[4-9]\d{2}|20\d{2})\))"};
const LazyPattern kWordOrQuoteBefore{R"([А-Яа-яЄєІіЇїҐґ'’»"”] $)"};

// The digits of a year, one group: three or four, or one or two before "р." and the era ("у 63
// р. до н. е."); without the era "15 р." counts years.
std::string year_digits() { return cat(R"((\d{3,4}|\d{1,2}(?=\s*р\.\s*)", ERA, "))"); }

// A year after a word that governs an ordinal: "у 2022 р.", "з 1990 р.", "на початку 2000 р.",
// "за 2023 рік"; the word, from the table, gives the case.
const LazyPattern PREPOSITION_YEAR_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", governing_words_pattern(ContextReading::ordinal), R"()\s+)",
               year_digits(), R"(\s*(?:р\.|рік)(?![а-яіїєґ]))");
}};
// Two years or more joined by commas or a conjunction before one plural noun: groups 1 the first
// year, 2 the rest of the list, 3 the noun ("роки" as the abbreviations pass writes "рр.").
const LazyPattern YEAR_LIST_PATTERN{
    R"((?<![\d,.])(\d{4})((?:\s*,\s*\d{4})*(?:\s*,?\s+(?:та|і|й)\s+|\s*,\s*)\d{4})\s+(роках|років|роками|роки|рр\.)(?![А-Яа-яЄєІіЇїҐґ]))"};
// A year before "роках" after a word of the locative ("у", "в"): the decade it begins.
const LazyPattern PLURAL_YEARS_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", governing_words_pattern(ContextReading::ordinal, Case::locative),
               R"()\s+(\d{4})\s+роках(?![А-Яа-яЄєІіЇїҐґ]))");
}};
// The empty group 1 stands for the character before the year, which the look-behind leaves in
// place: the scan can then start only at digits.
const LazyPattern YEAR_NOUN_PATTERN{R"((?<![0-9])()(\d{3,4})\s+(році|року|роком|рік)(?![А-Яа-яЄєІіЇїҐґ]))"};
const LazyPattern YEAR_SUFFIX_PATTERN{
    [] { return cat(R"((?<![0-9])()(\d{3,4})[-–—](го|му|й|м))", NO_UKRAINIAN_LETTER_AHEAD); }};
const LazyPattern YEAR_ABBREVIATION_PATTERN{[] { return cat(R"(\b)", year_digits(), R"(\s*р\.(?![а-яіїєґ]))"); }};
const LazyPattern kEraAhead{[] { return cat(R"(^\s*)", ERA); }};
// A count of years, one or two digits before "р." that no date runs into: an age or a length of
// time ("Пацієнтці 45 р.", "Дитині 3 р. 2 міс.", "15 р. тому"), or a span of them ("Дітям 3–5 р.").
// Groups: 1 the count, or the span, whose second end 2 counts. A dash after a word is no span
// ("Вік пацієнта — 34 р.").
const LazyPattern kCountedYears{
    R"((?<![\d.,/:])(?<!\d[–—-])(?<!\d\s[–—-])(?<!\d[–—-]\s)(?<!\d\s[–—-]\s))"
    R"(((?:\d{1,2}\s*[–—-]\s*)?(\d{1,2}))\s*р\.(?![А-Яа-яЄєІіЇїҐґ]))"};
// What makes "р." no count of years: the era (a year), "н." (a year of birth), or the period of a
// count of times ("2 р. на день", "3 р/добу"), which the medical readings read.
const LazyPattern kNoYearCountAhead{[] {
    return cat(R"(^\s*(?:)", ERA, R"(|н\.|(?:на|за)\s+)", TIMES_PERIOD, ")");
}};

// A year is masculine ("рік"); its locative is written "-ому" ("двадцять другому році").
OrdinalForm year_form(Case c) { return c == Case::locative ? OrdinalForm::prep : ordinal_form_for(c, Gender::m); }

// A year of four digits from 1000 to 2999, as the range pass reads them.
bool is_full_year(std::string_view digits) { return digits.size() == 4 && (digits[0] == '1' || digits[0] == '2'); }

// Whether `year`, after `before`, ends a span of two full years joined by a dash ("1995–1996
// року"): the range pass reads the two together, in the noun's case.
bool ends_year_span(std::string_view before, std::string_view year) {
    if (!is_full_year(year)) return false;
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    bool dash = false;
    for (const std::string_view sign : {"-", "–", "—", "−"}) {
        if (before.ends_with(sign)) {
            before.remove_suffix(sign.size());
            dash = true;
            break;
        }
    }
    if (!dash) return false;
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < before.size() && is_ascii_digit(before[before.size() - 1 - digits])) ++digits;
    if (digits != 4 || (digits < before.size() && is_ascii_digit(before[before.size() - 1 - digits]))) return false;
    return is_full_year(before.substr(before.size() - digits));
}

}  // namespace

bool era_follows(std::string_view rest) { return matches_anywhere(kEraAhead, rest); }

std::string read_year_after_preposition(std::string text) {
    return replace_all(PREPOSITION_YEAR_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view subject = m.subject();
        const auto governed =
            resolve_case(subject.substr(0, m.start(3)), subject.substr(m.end(0)), ContextReading::ordinal);
        if (!governed || governed == Case::dative) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", date_ordinal(m.text(3), year_form(*governed)), " ",
                   year_noun(*governed, false), year_abbreviation_stop(m));
    });
}

// Every year of the list takes the noun's case, each a singular ordinal: "у 1991, 1994 та 1998
// роках" -> "у ... дев'яносто першому, ... четвертому та ... восьмому роках". "рр." is the plural
// in the case of the context: "роках" after "у", "років" after "з", "роки" as a subject.
std::string read_year_lists(std::string text) {
    if (!contains_text(text, "рок") && !contains_text(text, "рр.")) return text;
    PrecedingText preceding;
    return replace_all(YEAR_LIST_PATTERN, std::move(text), [&](const MatchGroups& m) {
        std::string_view noun = m.text(3);
        if (noun == "рр." || noun == "роки") {
            const Case c = time_ordinal_case(preceding.before(m), {});
            noun = year_noun(c == Case::dative ? Case::genitive : c, true);
        }
        const OrdinalForm form = noun == "роках"    ? OrdinalForm::prep
                                 : noun == "роками" ? OrdinalForm::ins
                                 : noun == "роки"   ? OrdinalForm::nom_m
                                                    : OrdinalForm::gen;
        std::string out = ordinal_words(leading_u64(m.text(1)), form);
        const std::string_view rest = m.text(2);
        for (std::size_t i = 0; i < rest.size();) {
            if (rest[i] >= '0' && rest[i] <= '9') {
                out += ordinal_words(leading_u64(rest.substr(i, 4)), form);
                i += 4;
            } else {
                out += rest[i++];
            }
        }
        return cat(out, " ", noun, m.text(3) == "рр." ? year_abbreviation_stop(m) : "");
    });
}

std::string read_plural_years(std::string text) {
    return replace_all(PLURAL_YEARS_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), " ", date_ordinal(m.text(3), OrdinalForm::loc_pl), " роках");
    });
}

// The noun stays and chooses the form of the year.
std::string read_year_with_noun(std::string text) {
    return replace_all(YEAR_NOUN_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (ends_year_span(m.subject().substr(0, m.start(2)), m.text(2))) return std::string(m.text(0));
        const std::string_view noun = m.text(3);
        const OrdinalForm form = noun == "року"   ? OrdinalForm::gen
                                 : noun == "році" ? OrdinalForm::prep
                                 : noun == "рік"  ? OrdinalForm::nom_m
                                                  : OrdinalForm::ins;
        return cat(m.text(1), date_ordinal(m.text(2), form), " ", noun);
    });
}

std::string read_year_ordinal_suffix(std::string text) {
    return replace_all(YEAR_SUFFIX_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view ending = m.text(3);
        OrdinalForm form = OrdinalForm::prep;  // "у 1990-м"
        // The noun after decides where it allows one of the ending's forms: "120-й річниці" ->
        // "сто двадцятій".
        if (const auto agreeing = ordinal_form_agreeing_with_ending(leading_u64(m.text(2)), ending,
                                                                    m.subject().substr(m.end(0)))) {
            form = *agreeing;
        } else if (ending == "й") {
            form = OrdinalForm::nom_m;
        } else if (ending == "го") {
            form = OrdinalForm::gen;
        } else if (ending == "му") {
            form = OrdinalForm::dat;
        } else if (instrumental_ordinal_ending(m.subject().substr(0, m.start(0)))) {
            form = OrdinalForm::ins;  // "між 1900-м і 1910-м"
        }
        return cat(m.text(1), date_ordinal(m.text(2), form));
    });
}

// "р." alone is "року" ("1985 р. народження"), except where the words before ask for the
// accusative or the instrumental: "за 2023 р." -> "за дві тисячі двадцять третій рік", "датується
// 1432 р." -> "датується тисяча чотириста тридцять другим роком".
std::string read_year_abbreviation(std::string text) {
    PrecedingText preceding;
    return replace_all(YEAR_ABBREVIATION_PATTERN, std::move(text), [&](const MatchGroups& m) {
        if (ends_year_span(m.subject().substr(0, m.start(1)), m.text(1))) return std::string(m.text(0));
        Case c = resolve_case(preceding.before(m), {}, ContextReading::ordinal).value_or(Case::genitive);
        if (c != Case::accusative && c != Case::instrumental) c = Case::genitive;
        return cat(date_ordinal(m.text(1), year_form(c)), " ", year_noun(c, false), year_abbreviation_stop(m));
    });
}

// The noun of a count of years written out for the number readings, in the form its count and
// the word before ask for: "45 р." -> "45 років", "Дитині 3 р." -> "3 роки", "до 3 р." -> "до 3
// років". The stop stays where it also ends the sentence ("Пацієнтці 45 р. Скарги").
std::string read_counted_years(std::string text) {
    return replace_all(kCountedYears, std::move(text), [](const MatchGroups& m) {
        const std::string_view rest = m.subject().substr(m.end(0));
        if (matches_anywhere(kNoYearCountAhead, rest)) return std::string(m.text(0));
        const std::uint64_t count = leading_u64(m.text(2));
        const std::string_view before = m.subject().substr(0, m.start(1));
        std::string_view noun = counted_form(count, "рік", "роки", "років");
        if (resolve_case(before, "років", ContextReading::number) == Case::genitive) {
            noun = plural_form(count) == PluralForm::one ? "року" : "років";
        }
        return cat(m.text(1), " ", noun, sentence_stop("р.", rest));
    });
}

// The year names the time, a nominative ordinal as in the spans of a life: "(тисяча дев'ятсот
// вісімнадцятий)", never a count.
std::string read_bracketed_year(std::string text) {
    if (!contains_text(text, "(")) return text;
    return replace_all(BRACKETED_YEAR_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string_view before = m.subject().substr(0, m.start(0));
        constexpr std::size_t kLookBack = 8;  // a letter or a quote of up to four bytes, and a space
        const std::size_t from = before.size() > kLookBack ? next_char_boundary(before, before.size() - kLookBack) : 0;
        if (!matches_anywhere(kWordOrQuoteBefore, before.substr(from))) {
            return std::string(m.text(0));
        }
        return cat("(", ordinal_words(leading_u64(m.text(1)), OrdinalForm::nom_m), ")");
    });
}

// "1959 р. н." -> "тисяча дев'ятсот п'ятдесят дев'ятого року народження", "2018 р. в." -> "дві
// тисячі вісімнадцятого року випуску".
std::string read_year_of_birth(std::string text) {
    if (!contains_text(text, "н.") && !contains_text(text, "в.")) return text;
    return replace_all(YEAR_OF_BIRTH_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat(ordinal_words(leading_u64(m.text(1)), OrdinalForm::gen),
                   m.text(2) == "н" ? " року народження" : " року випуску", sentence_stop(m));
    });
}

}  // namespace kelpir
