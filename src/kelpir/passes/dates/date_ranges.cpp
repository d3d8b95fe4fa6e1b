// Ranges of dates, read as one phrase before the single-date rules could take their ends apart:
// days with month words (with a dash, or with з/від and по/до) and numeric and ISO dates.
//
//   "5–7 травня 2024 р." (from_to) -> "від п'ятого до сьомого травня дві тисячі двадцять
//                                       четвертого року"
//   "з 1 по 5 травня"              -> "з першого по п'яте травня"
//
// The ends are joined under the range style (`join_date_range`); the days are genitive, except
// the accusative after "по".

#include "kelpir/masking/masking.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern DAY_MONTH_RANGE_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\s+()", DATE_MONTH_WORDS, R"()\s*(?:-|−|–|—)\s*(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()(?:\s+(\d{4}))?(?![\dА-Яа-яЄєІіЇїҐґ]))");
}};

const LazyPattern DAY_RANGE_YEAR_PATTERN{[] {
    return cat(R"(\b(\d{1,2})\s*(?:-|−|–|—)\s*(\d{1,2})\s+()", DATE_MONTH_WORDS,
               R"()\s+(\d{3,4})(?:\s+року(?![А-Яа-яЄєІіЇїҐґ])|\s*р\.(?![а-яіїєґ]))?)");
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
               R"()(?![А-Яа-яЄєІіЇїҐґ])(?:\s+(\d{3,4})(?!\d)(?:\s+року(?![А-Яа-яЄєІіЇїҐґ])|\s*р\.(?![а-яіїєґ]))?|(?!\s+\d)))");
}};

const LazyPattern DOTTED_DATE_RANGE_PATTERN{
    R"(\b(\d{1,2})\.(\d{1,2})\.(\d{4})\s*(?:-|−|–|—)\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\b)"};

const LazyPattern ISO_DATE_RANGE_PATTERN{R"(\b(\d{4})-(\d{2})-(\d{2})\s*(?:-|−|–|—)\s*(\d{4})-(\d{2})-(\d{2})\b)"};

std::string day_words(const MatchGroups& m, std::size_t group, OrdinalForm form) {
    return ordinal_words(leading_u64(m.text(group)), form);
}

// The days of a range with month words are genitive; under compact, where the range is not
// rewritten as a span, after "на" and "по" they are accusative ("на сімнадцяте–двадцять третє").
OrdinalForm range_day_form(const DateOptions& options, std::string_view preceding) {
    if (options.range_style == RangeStyle::from_to) return OrdinalForm::gen;
    return day_form_after_preposition(preceding).value_or(OrdinalForm::gen);
}

// The days of a range of numeric dates: genitive where the join makes them so ("від першого
// березня ... до п'ятого березня ..."), else in the case of the word before, else (nothing) as
// the date style says.
std::optional<OrdinalForm> numeric_range_day_form(const DateOptions& options, std::string_view preceding) {
    if (ranges::span_join(options.range_style, last_word_lowercase(preceding)).genitive) return OrdinalForm::gen;
    return day_form_after_preposition(preceding);
}

bool is_day_of_month(std::uint64_t day) { return day >= 1 && day <= 31; }

bool is_iso_date(std::int32_t year, std::int32_t month, std::int32_t day) {
    return day >= 1 && day <= days_in_month(month, year);
}

std::string iso_date_words(const MatchGroups& m, std::size_t first_group, OrdinalForm day_form) {
    const std::int32_t month = leading_i32(m.text(first_group + 1));
    return cat(day_words(m, first_group + 2, day_form), " ", MONTHS[static_cast<std::size_t>(month - 1)].genitive, " ",
               day_words(m, first_group, OrdinalForm::gen), " року");
}

}  // namespace

std::string read_day_month_range(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DAY_MONTH_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const OrdinalForm form = range_day_form(options, before);
        const std::string first = cat(day_words(m, 1, form), " ", month_genitive(m.text(2)));
        const std::string second = cat(day_words(m, 3, form), " ", month_genitive(m.text(4)));
        std::string out = join_date_range(options, before, first, second);
        if (m.has(5)) out.append(cat(" ", day_words(m, 5, OrdinalForm::gen), " року"));
        return out;
    });
}

std::string read_day_range_with_year(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DAY_RANGE_YEAR_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const OrdinalForm form = range_day_form(options, before);
        const std::string days = join_date_range(options, before, day_words(m, 1, form), day_words(m, 2, form));
        return cat(days, " ", month_genitive(m.text(3)), " ", day_words(m, 4, OrdinalForm::gen), " року",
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
        if (m.has(kYear)) out.append(cat(" ", day_words(m, kYear, OrdinalForm::gen), " року", year_abbreviation_stop(m)));
        return out;
    });
}

// Both dates read as the numeric-date order says; under from_to the days are genitive and the
// word before the range chooses the join, as for the days with month words.
std::string read_dotted_date_range(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DOTTED_DATE_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::optional<OrdinalForm> form = numeric_range_day_form(options, before);
        const bool month_first = options.numeric_date_order == NumericDateOrder::month_day_year;
        const std::size_t day = month_first ? 2 : 1;
        const std::size_t month = month_first ? 1 : 2;
        const auto first = format_numeric_date(options, m.text(day), m.text(month), m.text(3), form);
        const auto second = format_numeric_date(options, m.text(day + 3), m.text(month + 3), m.text(6), form);
        if (!first || !second) return std::string(m.text(0));
        return join_date_range(options, before, *first, *second);
    });
}

std::string read_iso_date_range(std::string text, const DateOptions& options) {
    enum Group : std::size_t { kFirstYear = 1, kFirstMonth, kFirstDay, kSecondYear, kSecondMonth, kSecondDay };
    PrecedingText preceding;
    return replace_all(ISO_DATE_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::int32_t first_month = leading_i32(m.text(kFirstMonth));
        const std::int32_t second_month = leading_i32(m.text(kSecondMonth));
        if (first_month < 1 || first_month > 12 || second_month < 1 || second_month > 12) {
            return std::string(m.text(0));
        }
        if (options.validate_dates &&
            (!is_iso_date(leading_i32(m.text(kFirstYear)), first_month, leading_i32(m.text(kFirstDay))) ||
             !is_iso_date(leading_i32(m.text(kSecondYear)), second_month, leading_i32(m.text(kSecondDay))))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = numeric_range_day_form(options, before)
                                     .value_or(options.date_style == DateStyle::formal ? OrdinalForm::nom_n : OrdinalForm::gen);
        return join_date_range(options, before, iso_date_words(m, kFirstYear, form), iso_date_words(m, kSecondYear, form));
    });
}

}  // namespace kelpir
