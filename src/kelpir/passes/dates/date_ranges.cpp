// Ranges of days with month words, read as one phrase before the single-date rules could take
// their ends apart: with a dash, or with з/від and по/до.
//
//   "5–7 травня 2024 р." (from_to) -> "від п'ятого до сьомого травня дві тисячі двадцять
//                                       четвертого року"
//   "30 червня - 2 липня 2023 р."  -> "тридцятого червня – другого липня дві тисячі двадцять
//                                       третього року"
//   "з 1 по 5 травня"              -> "з першого по п'яте травня"
//
// The ends are joined under the range style (`join_date_range`), the dash kept under compact; the
// days are genitive, except the accusative after "по". A "р.", "рр." or "року" after the year is
// the "року" the reading says.

#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern DAY_MONTH_RANGE_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\s+()", DATE_MONTH_WORDS, R"()\s*(?:-|−|–|—)\s*(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()(?:\s+(\d{4})(?![\dА-Яа-яЄєІіЇїҐґ]))", DATE_YEAR_WORD,
               R"()?(?![\dА-Яа-яЄєІіЇїҐґ]))");
}};

const LazyPattern DAY_RANGE_YEAR_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\s*(?:-|−|–|—)\s*(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()\s+(\d{3,4}))", DATE_YEAR_WORD);
}};

const LazyPattern DAY_RANGE_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\s*(?:-|−|–|—)\s*(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()(?!\s+\d{2,4})(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// "з 1 по 5 травня", "від 1 до 5 травня 2024 року", "у ніч з 10 на 11 березня": the words of the
// range are written out.
const LazyPattern WORDED_DAY_SPAN_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", governing_words_pattern(ContextReading::span_from), R"()\s+(\d{1,2})\s+()",
               governing_words_pattern(ContextReading::span_to), R"()\s+(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()(?![А-Яа-яЄєІіЇїҐґ])(?:\s+(\d{3,4})(?!\d))", DATE_YEAR_WORD, R"(|(?!\s+\d)))");
}};

// "з 12 по 15.05.2024", "від 3 до 10.06.2024": a bare day opens a span that a full dotted date
// closes. Groups as above, then the closing day, month and year.
const LazyPattern DAY_SPAN_TO_DATE_PATTERN{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", governing_words_pattern(ContextReading::span_from), R"()\s+(\d{1,2})\s+()",
               governing_words_pattern(ContextReading::span_to), R"()\s+(\d{1,2})\.(\d{2})\.(\d{4})(?![\d.,]\d|\d))");
}};

// The days of a range with month words are genitive; under compact, where the range is not
// rewritten as a span, after "на" and "по" they are accusative ("на сімнадцяте–двадцять третє").
OrdinalForm range_day_form(const DateOptions& options, std::string_view preceding) {
    if (options.range_style == RangeStyle::from_to) return OrdinalForm::gen;
    return day_form_after_preposition(preceding).value_or(OrdinalForm::gen);
}

bool is_day_of_month(std::uint64_t day) { return day >= 1 && day <= 31; }

}  // namespace

std::string read_day_month_range(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DAY_MONTH_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const OrdinalForm form = range_day_form(options, before);
        const std::string first = cat(date_ordinal(m.text(1), form), " ", month_genitive(m.text(2)));
        const std::string second = cat(date_ordinal(m.text(3), form), " ", month_genitive(m.text(4)));
        std::string out = join_date_range(options, before, first, second);
        if (m.has(5)) out.append(cat(" ", date_ordinal(m.text(5), OrdinalForm::gen), " року", year_abbreviation_stop(m)));
        return out;
    });
}

std::string read_day_range_with_year(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DAY_RANGE_YEAR_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const OrdinalForm form = range_day_form(options, before);
        const std::string days =
            join_date_range(options, before, date_ordinal(m.text(1), form), date_ordinal(m.text(2), form), RangeEnds::days);
        return cat(days, " ", month_genitive(m.text(3)), " ", date_ordinal(m.text(4), OrdinalForm::gen), " року",
                   year_abbreviation_stop(m));
    });
}

// The days are genitive under both styles ("триватиме п'ятого–сьомого травня"); under compact
// they are joined by a dash, as the one reading of a span of days without a year.
std::string read_day_range(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DAY_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::uint64_t first = leading_u64(m.text(1));
        const std::uint64_t second = leading_u64(m.text(2));
        if (!is_day_of_month(first) || !is_day_of_month(second)) return std::string(m.text(0));
        const OrdinalForm form = range_day_form(options, before);
        const std::string first_words = ordinal_words(first, form);
        const std::string second_words = ordinal_words(second, form);
        const std::string days = options.range_style == RangeStyle::compact
                                     ? cat(first_words, "–", second_words)
                                     : join_date_range(options, before, first_words, second_words);
        return cat(days, " ", month_genitive(m.text(3)));
    });
}

// Each day in the case its word asks (the table's words that open and close a span): the first
// genitive after з, із, від; the second genitive after "до" and accusative after "по" and "на":
// "з першого по п'яте травня", "від першого до п'ятого травня", "з десятого на одинадцяте березня".
std::string read_worded_day_span(std::string text) {
    enum Group : std::size_t { kLead = 1, kPreposition, kFirstDay, kJoiner, kSecondDay, kMonth, kYear };
    return replace_all(WORDED_DAY_SPAN_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(kFirstDay));
        const std::uint64_t second = leading_u64(m.text(kSecondDay));
        if (!is_day_of_month(first) || !is_day_of_month(second)) return std::string(m.text(0));
        const auto first_case = governed_case(lowercase_text(m.text(kPreposition)), ContextReading::span_from);
        const auto second_case = governed_case(lowercase_text(m.text(kJoiner)), ContextReading::span_to);
        if (!first_case || !second_case) return std::string(m.text(0));
        std::string out = cat(m.text(kLead), m.text(kPreposition), " ", ordinal_words(first, day_form(*first_case)), " ",
                              m.text(kJoiner), " ", ordinal_words(second, day_form(*second_case)), " ",
                              month_genitive(m.text(kMonth)));
        if (m.has(kYear)) out.append(cat(" ", date_ordinal(m.text(kYear), OrdinalForm::gen), " року", year_abbreviation_stop(m)));
        return out;
    });
}

// The first day in the case its word asks, in that month: "з дванадцятого по 15.05.2024", the date
// left to the rules of a date after a preposition. The first day comes before the second.
std::string read_day_span_to_date(std::string text) {
    enum Group : std::size_t { kLead = 1, kPreposition, kFirstDay, kJoiner, kSecondDay, kMonth, kYear };
    return replace_all(DAY_SPAN_TO_DATE_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t first = leading_u64(m.text(kFirstDay));
        const std::uint64_t second = leading_u64(m.text(kSecondDay));
        if (first < 1 || first >= second ||
            !is_day_and_month(m.text(kSecondDay), m.text(kMonth), leading_i32(m.text(kYear)))) {
            return std::string(m.text(0));
        }
        const auto first_case = governed_case(lowercase_text(m.text(kPreposition)), ContextReading::span_from);
        if (!first_case || !governed_case(lowercase_text(m.text(kJoiner)), ContextReading::span_to)) {
            return std::string(m.text(0));
        }
        const std::string_view rest = m.subject().substr(m.start(kFirstDay) + m.text(kFirstDay).size(),
                                                         m.end(0) - m.start(kFirstDay) - m.text(kFirstDay).size());
        return cat(m.text(kLead), m.text(kPreposition), " ", ordinal_words(first, day_form(*first_case)), rest);
    });
}

}  // namespace kelpir
