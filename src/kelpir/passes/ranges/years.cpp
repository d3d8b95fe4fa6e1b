// Year and decade ranges, read as ordinals: "у 1990-1995 рр.", "1960-70-х роках", "1995-97 рр.",
// "2014-2016 роки".
//
//   "У 1990-1995 роках" -> "У період від тисяча дев'ятсот дев'яностого до тисяча дев'ятсот
//   дев'яносто п'ятого року"; "у 1960-70-х роках" -> "у тисяча дев'ятсот шістдесятих–сімдесятих роках"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// The words that set a span of years in a time: "у", "в" (the table's rows of the role "in").
const Lazy<std::string> kInWords{[] { return span_words_pattern({SpanRole::in}); }};

// Two years joined by a dash and a year noun after the second, from `digits` each: groups the
// first year, then the second.
std::string years_joined(std::string_view digits, std::string_view nouns) {
    return cat("(", digits, R"()\s*(?:-|−|–|—)\s*()", digits, R"()\s*(?:)", nouns, ")");
}
constexpr std::string_view kYearDigits = R"(\d{3,4})";
// A year of one or two digits is a year only before the era ("у 98–117 рр. до н. е."): without
// it "5–10 рр." counts years. Those rules run only where the era is written.
constexpr std::string_view kEraYearDigits = R"(\d{1,4})";
const Lazy<std::string> kEraAhead{[] { return cat(R"((?=\s*)", ERA, ")"); }};
constexpr std::string_view kPrepYearNouns = R"(рр?\.?|роки|роках|року|років|році)";

std::string year_range_prep(std::string_view digits) {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", *kInWords, R"()\s+)", years_joined(digits, kPrepYearNouns));
}

// "у" or "в" before two years joined by a dash, a year noun after the second: "у 2014-2015 роках",
// "у 1990–1991 р.".
const LazyPattern kYearRangePrep{[] { return cat(year_range_prep(kYearDigits), R"((?![\dа-яіїєґ]))"); }};
const LazyPattern kEraYearRangePrep{[] { return cat(year_range_prep(kEraYearDigits), *kEraAhead); }};
// "у" or "в" before two four-digit years joined by a dash, no noun: "у 2014-2015".
const LazyPattern kFullYearRangePrep{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", *kInWords, R"()\s+(\d{4})\s*(?:-|−|–|—)\s*(\d{4})(?![\dа-яіїєґ]))");
}};
// A span of decades, the second written with its last two digits or in full, with the
// ending of the decade ("-ті", "-ві", "-і", "-х", "-тих", "-ми") and an optional year noun.
// Groups: 1 the first year, 2 the second, 3 the ending, 4 the noun.
const LazyPattern kDecadeRange{
    R"(\b((?:1\d|20)\d0)\s*(?:-|−|–|—)\s*(\d0|(?:1\d|20)\d0)(?:-|–|—)?(ті|ві|і|ї|тих|их|х|тими|ими|ми))"
    R"((?:\s+(роках|років|роки|роками|рр\.?))?(?![\dА-Яа-яЄєІіЇїҐґ]))"};
// "у" or "в" before a full year, a dash and the second year's last two digits, then a year
// noun: "у 2014-15 рр.".
const LazyPattern kShortYearRangePrep{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])()", *kInWords,
               R"()\s+((?:19|20)\d{2})\s*(?:-|–|—)\s*(\d{2})\s*(?:рр?\.?|роки|роках|року|років|році)(?![\dа-яіїєґ]))");
}};
// A full year, a dash and the second year's last two digits before a year noun: "2014-15 рр.".
const LazyPattern kShortYearRange{
    R"(\b((?:19|20)\d{2})\s*(?:-|–|—)\s*(\d{2})\s*(?:рр?\.?|роки|роках|року|років)(?![\dа-яіїєґ]))"};
// Two years joined by a dash before "рр." or "роки": "2014-2015 рр.", "98–117 рр. до н. е.".
constexpr std::string_view kPluralYearNouns = R"(рр\.?|роки)";
const LazyPattern kYearRange{[] { return cat(R"(\b)", years_joined(kYearDigits, kPluralYearNouns), R"((?![а-яіїєґ]))"); }};
const LazyPattern kEraYearRange{[] { return cat(R"(\b)", years_joined(kEraYearDigits, kPluralYearNouns), *kEraAhead); }};

// Two full years before a year noun in another case, with no preposition of their own
// ("протягом 2014-2015 років", "у 1921-1923 роках" after a comma, "1995–1996 року", "2000–2001
// р. народження", "порівняно з 2019-2020 роками"): ordinals in the noun's case; "р." is "року",
// "р. н." "року народження".
const LazyPattern kYearRangeNoun{
    R"(\b([12]\d{3})\s*(?:-|−|–|—)\s*([12]\d{3})\s*(?:\s(років|року|роках|році|роками|роком)|(р\.(?:\s*н\.)?))(?![а-яіїєґ]))"};

// Years of a life or of a period, alone in their brackets, one span or a list of spans:
// "Грушевський (1866–1934)", "в інституті (1924-1932, 1934-1941)"; a year that is not known for
// sure says so ("(близько 1550–1620)", "(1550 – близько 1620)", as the table reads "бл.").
// Groups: 1 the word of an approximate first year, 2 the spans.
constexpr std::string_view kApproximately = R"((?:близько|приблизно)\s+)";
const LazyPattern kBracketedYearSpans{[] {
    return cat(R"(\(()", kApproximately, R"()?(\d{3,4}\s*(?:-|−|–|—)\s*(?:)", kApproximately,
               R"()?\d{3,4}(?:,\s*\d{3,4}\s*(?:-|−|–|—)\s*\d{3,4})*)\))");
}};
// Groups: 1 the first year, 2 the word of an approximate second year, 3 the second year.
const LazyPattern kYearSpanInList{[] { return cat(R"((\d{3,4})\s*(?:-|−|–|—)\s*()", kApproximately, R"()?(\d{3,4}))"); }};

std::uint64_t second_year(std::uint64_t first, std::uint64_t two_digits) {
    std::uint64_t second = first / 100 * 100 + two_digits;
    if (second < first) second += 100;
    return second;
}

std::string period_of_years(const RangeContext& c, std::uint64_t first, std::uint64_t second) {
    return cat(c.group(1), c.group(2), " період від ", ordinal_words(first, OrdinalForm::gen), " до ",
               ordinal_words(second, OrdinalForm::gen), " року", sentence_stop(c.m));
}

// The case a span of years takes from the words before it: "протягом 2014-2015 рр." the
// genitive, "за 2014-2015 рр." the accusative, "події 2014-2015 рр." the genitive of an
// attribute. A noun written in a case of its own ("сезону 2017-18 років") keeps it.
Case years_case(std::string_view before, std::string_view written) {
    if (written.ends_with("років") || written.ends_with("року")) return Case::genitive;
    if (written.ends_with("роках")) return Case::locative;
    return time_ordinal_case(before, {});
}

// Years without a preposition of their own. The ends are joined as for other spans, and "рр."
// or a plural written noun after two years joined by a dash is the plural in the case of the
// context: "протягом дві тисячі чотирнадцятого–дві тисячі п'ятнадцятого років", "дві тисячі
// чотирнадцятий–... роки". A span read "від ... до ..." ends in "року", as its last year does.
// `joined` keeps the dash after a word that would join the ends by "до": "з 2014-2015 рр.".
std::string year_span(RangeStyle style, std::string_view before, std::string_view written, std::uint64_t first,
                      std::uint64_t second, bool joined = false) {
    const SpanJoin join = span_join(style, last_word_lowercase(before));
    if (join.genitive && !joined && join.between != "–") {
        return cat(apply_join(join, ordinal_words(first, OrdinalForm::gen), ordinal_words(second, OrdinalForm::gen)),
                   " року");
    }
    const Case c = join.genitive ? Case::genitive : years_case(before, written);
    const OrdinalForm form = ordinal_form_for(c, Gender::m);
    return cat(ordinal_words(first, form), "–", ordinal_words(second, form), " ", year_noun(c, true));
}

// The ending of a written decade names its case: "-ті", "-ві", "-і" the nominative
// ("двадцяті"), "-х" the genitive or locative ("двадцятих"), "-ми" the instrumental.
OrdinalForm decade_form(std::string_view ending) {
    if (ending.ends_with("х")) return OrdinalForm::pl;
    if (ending.ends_with("ми")) return OrdinalForm::ins_pl;
    return OrdinalForm::nom_pl;
}

// The year noun after a decade span agrees with the ending: "роки", "роками", and after "-х" the
// locative or genitive as written, or, for "рр." or a nominative that does not agree, as the
// words before ask ("у 1920-30-х рр." -> "роках", "з 1920-30-х рр." -> "років").
std::string_view decade_noun(OrdinalForm form, std::string_view written, std::string_view before) {
    if (form == OrdinalForm::nom_pl) return "роки";
    if (form == OrdinalForm::ins_pl) return "роками";
    if (written == "роках" || written == "років") return written;
    // "на 1920-30-х рр." is the locative of a time as well.
    const Case c = span_role(last_word_lowercase(before)) == SpanRole::on ? Case::locative
                                                                          : time_ordinal_case(before, {});
    return year_noun(c == Case::locative ? Case::locative : Case::genitive, true);
}

// Both decades in the case of the ending, the first a whole year, the second by its last two
// digits within the same century: "1960-70-х роках" -> "тисяча дев'ятсот шістдесятих–сімдесятих
// роках". A year noun after them agrees with the ending; none is added.
std::optional<std::string> read_decade_range(const RangeContext& c) {
    const std::uint64_t first = leading_u64(c.group(1));
    const bool short_second = c.group(2).size() == 2;
    const std::uint64_t second = short_second ? second_year(first, leading_u64(c.group(2))) : leading_u64(c.group(2));
    if (second <= first || second - first > 100) return std::nullopt;
    if (short_second && first / 100 != second / 100) return std::nullopt;
    const OrdinalForm form = decade_form(c.group(3));
    const std::string second_words =
        first / 100 == second / 100 ? ordinal_words(second % 100, form) : ordinal_words(second, form);
    std::string out = cat(ordinal_words(first, form), "–", second_words);
    if (!c.m.has(4)) return out;
    return cat(out, " ", decade_noun(form, c.group(4), c.preceding),
               sentence_stop(c.m));
}

// A span of a life or an era: the second year later than the first by two centuries at most, and
// neither beyond this century ("(1000–2000)" is no one's dates).
bool is_span_of_years(std::uint64_t first, std::uint64_t second) {
    return first >= 100 && second > first && second <= 2100 && second - first <= 200;
}

// Each span a pair of nominative ordinals, "(тисяча вісімсот шістдесят шостий – тисяча дев'ятсот
// тридцять четвертий)", under both range styles: the years name the span, no range is read. After
// "близько" a year is its genitive, and the span after a first year so given as well ("(близько
// тисяча п'ятсот п'ятдесятого – тисяча шістсот двадцятого)").
std::string read_bracketed_year_spans(std::string text) {
    return replace_all(kBracketedYearSpans, std::move(text), [](const MatchGroups& m) {
        std::string spans;
        bool all_years = true;
        const OrdinalForm form = m.has(1) ? OrdinalForm::gen : OrdinalForm::nom_m;
        for_each_match(kYearSpanInList, m.text(2), [&](const MatchGroups& span) {
            const std::uint64_t first = leading_u64(span.text(1));
            const std::uint64_t second = leading_u64(span.text(3));
            all_years = all_years && is_span_of_years(first, second);
            if (!spans.empty()) spans += ", ";
            spans += cat(ordinal_words(first, form), " – ", span.text(2),
                         ordinal_words(second, span.has(2) ? OrdinalForm::gen : form));
        });
        return all_years ? cat("(", m.text(1), spans, ")") : std::string(m.text(0));
    });
}

}  // namespace

std::string read_year_ranges(std::string out, RangeStyle style) {
    if (contains_text(out, "(")) out = read_bracketed_year_spans(std::move(out));
    const auto period = [](const RangeContext& c) -> std::optional<std::string> {
        return period_of_years(c, leading_u64(c.group(3)), leading_u64(c.group(4)));
    };
    const bool era = contains_text(out, "нашої ери");
    out = replace_ranges(kYearRangePrep, std::move(out), style, period);
    if (era) out = replace_ranges(kEraYearRangePrep, std::move(out), style, period);
    out = replace_ranges(kFullYearRangePrep, std::move(out), style, [&](const RangeContext& c) -> std::optional<std::string> {
        // "1930—1940-ві" is a span of decades; "у 5000-7000 грн" an amount.
        if (c.following.starts_with("-") || c.following.starts_with("–") || c.following.starts_with("—") ||
            amount_noun_follows(c.following)) {
            return std::nullopt;
        }
        return period(c);
    });
    out = replace_ranges(kDecadeRange, std::move(out), style, read_decade_range);
    out = replace_ranges(kShortYearRangePrep, std::move(out), style, [](const RangeContext& c) -> std::optional<std::string> {
        const std::uint64_t first = leading_u64(c.group(3));
        return period_of_years(c, first, second_year(first, leading_u64(c.group(4))));
    });
    // After "з" the two years are joined by a dash: "з 2014-2015 рр." is "since those years", which
    // "з ... до ... року" would make a span that ends in the second.
    out = replace_ranges(kShortYearRange, std::move(out), style, [](const RangeContext& c) -> std::optional<std::string> {
        const std::uint64_t first = leading_u64(c.group(1));
        const bool joined = span_role(last_word_lowercase(c.preceding)) == SpanRole::since;
        return cat(year_span(c.style, c.preceding, c.group(0), first, second_year(first, leading_u64(c.group(2))),
                             joined),
                   sentence_stop(c.m));
    });
    const auto span = [](const RangeContext& c) -> std::optional<std::string> {
        // So after "від": "від 2014-2016 рр." is one span.
        const SpanRole role = span_role(last_word_lowercase(c.preceding));
        const bool joined = role == SpanRole::from || role == SpanRole::since;
        return cat(year_span(c.style, c.preceding, c.group(0), leading_u64(c.group(1)), leading_u64(c.group(2)), joined),
                   sentence_stop(c.m));
    };
    out = replace_ranges(kYearRange, std::move(out), style, span);
    if (era) out = replace_ranges(kEraYearRange, std::move(out), style, span);
    return replace_ranges(kYearRangeNoun, out, style, [](const RangeContext& c) -> std::optional<std::string> {
        const bool abbreviated = c.m.has(4);
        const bool of_birth = abbreviated && c.group(4).ends_with("н.");
        const std::string_view noun = of_birth ? std::string_view("року народження")
                                      : abbreviated ? std::string_view("року")
                                                    : c.group(3);
        const bool locative = noun == "роках" || noun == "році";
        const bool instrumental = noun == "роками" || noun == "роком";
        const OrdinalForm form = locative ? OrdinalForm::loc : instrumental ? OrdinalForm::ins : OrdinalForm::gen;
        return cat(ordinal_words(leading_u64(c.group(1)), form), "–", ordinal_words(leading_u64(c.group(2)), form),
                   " ", noun, abbreviated ? sentence_stop(c.m) : "");
    });
}

}  // namespace kelpir::ranges
