// Plain number ranges, the last rules of the pass: what no specific rule took. A counted noun
// right after the range gives the ends its gender and agrees with the second end.
//
//   "до 5-10 років" -> "до п'яти–десяти років"; "2-3 години" (compact) -> "дві–три години";
//   "2-3 роки" (from_to) -> "від двох до трьох років"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir::ranges {
namespace {

// Groups 4 and 5: the space and a known noun that agrees with the range, when one follows; or
// the "р." of a count of times before its period ("1-2 р. на день", "2-3 р/добу"), which is
// "раз".
std::string noun_after_range() {
    return cat(R"((?:(\s+)((?:)", *RANGE_NOUN_ALTERNATION, R"()(?![А-Яа-яЄєІіЇїҐґ'’])|р\.?(?=\s+(?:на|за)\s+|\s*/\s*)",
               TIMES_PERIOD, R"()))?)");
}

// The noun a range counts, as written after it: "р." stands for "раз".
const RangeNoun* written_range_noun(std::string_view written) {
    if (written.empty()) return nullptr;
    return find_range_noun(written == "р" || written == "р." ? std::string_view("раз") : written);
}

// Bare numbers write nothing after them; a counted noun may follow the whole range.
constexpr std::string_view NO_MARK = "";

// "від ... до ..." with bare numbers, and a counted noun after them if one follows: "від 5 до 10".
const LazyPattern kNumberFromTo{[] {
    return range_from_to(NO_MARK, cat(RANGE_RIGHT_GUARD, NO_MIXED_FRACTION_AHEAD, *RANGE_MONTH_GUARD, noun_after_range()));
}};
// "від" before two bare numbers joined by a dash: "від 5-10".
const LazyPattern kNumberFromDash{
    [] { return range_from_dash(NO_MARK, cat(RANGE_RIGHT_GUARD, NO_MIXED_FRACTION_AHEAD, noun_after_range())); }};
// Two bare numbers joined by a dash: "5-10".
const LazyPattern kNumberDash{[] {
    return range_dash(NO_MARK, cat(RANGE_RIGHT_GUARD, NO_MIXED_FRACTION_AHEAD, *RANGE_MONTH_GUARD, noun_after_range()));
}};

// The word at the start of the text, after its spaces.
std::string_view first_word(std::string_view text) {
    text = after_spaces(text);
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ',' && text[end] != '.') ++end;
    return text.substr(0, end);
}

// "статтею 255-1", "рахунок 5-3": a larger whole number before a smaller one written with a dash
// is a numbered item or a score, not a range.
bool descending(std::string_view first, std::string_view second) {
    const auto a = parse_u64(first);
    const auto b = parse_u64(second);
    return a && b && *b < *a;
}

bool is_ascii_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1990-95" is a span of years that the year rules did not take; it stays as written.
bool looks_like_short_year_span(std::string_view first, std::string_view second) {
    if (first.size() != 4 || !is_ascii_digits(first) || second.size() > 2) return false;
    const std::uint64_t year = leading_u64(first);
    return year >= 1000 && year <= 2999;
}

// In the genitive the noun takes the genitive that agrees with the second end; in the nominative
// it stays as written, since the word in front may govern a case of its own ("впродовж 3-4
// днів"); a scale abbreviation is spelled out in the form of the second end. As written, too,
// where the genitive singular is unknown.
std::string_view agreeing_noun(const RangeNoun& noun, std::string_view written, std::string_view second,
                               CaseTag tag) {
    const bool full_word = written == noun.one || written == noun.few || written == noun.many;
    if (tag != CaseTag::gen && full_word) return written;
    return agreeing_form(noun_form_after(second, tag), noun.one, noun.few, noun.many,
                         noun.genitive_one.empty() ? written : noun.genitive_one);
}

// A noun in the locative plural right after the range, or after an adjective in "-их" there:
// "поверхах", "областях", "нових книжках".
bool locative_plural_ahead(std::string_view following) {
    std::string word = first_word_lowercase(following);
    constexpr std::size_t kShortest = 8;  // a stem of two letters and the ending "-ах"
    if (word.size() >= kShortest && (word.ends_with("их") || word.ends_with("іх"))) {
        following = after_spaces(following);
        following.remove_prefix(kelpir::first_word(following).size());
        if (!following.starts_with(' ')) return false;
        word = first_word_lowercase(following);
    }
    return word.size() >= kShortest && (word.ends_with("ах") || word.ends_with("ях"));
}

// The last hour of a day: a range before the hour noun names hours of the clock up to it.
constexpr std::uint64_t kLastHour = 24;

// The ordinal form of the hours of the clock that a range before a form of "година" names,
// where the form cannot be what the range counts: "до 16-17 години" (a count would take
// "годин"), "о 16-17 годині", "на 16-17 годину". After a second end of 1, 21 the noun agrees
// with it as a count ("до 20-21 години" may be either): none.
std::optional<OrdinalForm> clock_hour_form(std::string_view noun, PrepositionCode code, std::uint64_t second) {
    if (second > kLastHour || plural_form(second) == PluralForm::one) return std::nullopt;
    const bool genitive = code == PrepositionCode::from || code == PrepositionCode::to ||
                          code == PrepositionCode::about || code == PrepositionCode::since ||
                          code == PrepositionCode::genitive;
    if (noun == "години" && genitive) return OrdinalForm::gen_f;
    if (noun == "годині" && (code == PrepositionCode::locative || code == PrepositionCode::in)) return OrdinalForm::loc_f;
    if (noun == "годину" && (code == PrepositionCode::on || code == PrepositionCode::through)) return OrdinalForm::acc_f;
    return std::nullopt;
}

// A noun or adjective that can only be in the instrumental: "грамами", "учасниками", "новими".
bool instrumental_only(std::string_view word) {
    if (find_noun_case(word) == CaseTag::instr) return true;
    const auto forms = analyses(word);
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech != PartOfSpeech::verb && form.grammatical_case == Case::instrumental;
    });
}

// A form of "раз" that counts times: "рази", "разів", "раза".
bool times_noun(std::string_view word) {
    return word == "раз" || word == "рази" || word == "разів" || word == "раза";
}

std::optional<std::string> read_number_range(const RangeContext& c, bool from_source) {
    if (!from_source && (looks_like_short_year_span(c.group(2), c.group(3)) || descending(c.group(2), c.group(3)))) {
        return std::nullopt;
    }
    if (compound_unit_ahead(c.following)) return std::nullopt;
    // "№ 8441-1" is one number of a register; "№№ 9-13" is a range of them.
    if (last_word_lowercase(c.preceding, c.left()) == "№") return std::nullopt;
    PrepositionCode code = context_preposition(c, from_source);
    const std::string_view space = c.group(4);
    const std::string_view written_noun = c.group(5);
    // "у 1,5-2 рази": a number of times after "у", "в" is the accusative, as after "на".
    if (code == PrepositionCode::in && times_noun(written_noun)) code = PrepositionCode::through;
    if (const auto first = parse_u64(c.group(2)), second = parse_u64(c.group(3)); first && second && *first < *second) {
        // A form of "година" has at most 16 bytes: the word after is read no further, so that a
        // long run of text without a space after each range is not walked at each of them.
        const std::string hour_noun =
            lowercase_text(c.group(5).empty() ? first_word(after_spaces(c.following).substr(0, 16)) : c.group(5));
        if (hour_noun.starts_with("годин")) {
            // "о", which asks a time of the clock, not a count, for the locative.
            const bool at = governed_case(last_word_lowercase(c.preceding, c.left()), ContextReading::clock) == Case::locative;
            const PrepositionCode hour_code = code == PrepositionCode::none && at ? PrepositionCode::locative : code;
            if (const auto form = clock_hour_form(hour_noun, hour_code, *second)) {
                return cat(c.left(), ordinal_words(*first, *form), "–", ordinal_words(*second, *form), c.group(4),
                           c.group(5));
            }
        }
    }
    // "у 100-120 класах", "на 5-6 поверхах": before a noun in the locative plural the numbers
    // are in the locative.
    if ((code == PrepositionCode::in || code == PrepositionCode::on) && locative_plural_ahead(c.following)) {
        const auto first = parse_u64(c.group(2));
        const auto second = parse_u64(c.group(3));
        if (first && second) {
            return cat(c.left(), cardinal_in_case(*first, GrammaticalCase::prepositional), "–",
                       cardinal_in_case(*second, GrammaticalCase::prepositional), space, written_noun);
        }
    }
    // "з 5-10 учасниками": with an instrumental noun after it, з means "with".
    if (code == PrepositionCode::since && instrumental_only(first_word_lowercase(c.following))) {
        const auto first = parse_u64(c.group(2));
        const auto second = parse_u64(c.group(3));
        if (!first || !second) return std::nullopt;
        return cat(c.left(), cardinal_in_case(*first, GrammaticalCase::instrumental), "–",
                   cardinal_in_case(*second, GrammaticalCase::instrumental), space, written_noun);
    }
    // The noun after the range decides the case of both ends where its form leaves one, whatever
    // the word before ("2-3 ложками", "5-7 студентам", "дітей 3-4 років"), and their gender.
    std::optional<Gender> agreeing_gender;
    if (!from_source) {
        if (const auto first = parse_u64(c.group(2)), second = parse_u64(c.group(3)); first && second && *first < *second) {
            const CountAgreement agreement =
                agreement_after(*second, c.m.subject().substr(c.m.end(3)), c.m.subject().substr(0, c.m.start(2)));
            // Persons in the genitive may be counted with the collective numeral: left as today.
            if (agreement.shown && !(agreement.shown == Case::genitive && agreement.people)) {
                code = code_of_case(agreement.shown);
            }
            agreeing_gender = agreement.gender;
        }
    }
    const CaseTag tag = endpoint_case(c.style, code, from_source);
    const RangeNoun* noun = written_range_noun(written_noun);
    Gender gender = noun != nullptr ? noun->gender : agreeing_gender.value_or(Gender::m);
    // "2-3 тис." counts thousands, which are feminine.
    if (noun == nullptr && after_spaces(c.following).starts_with("тис")) gender = Gender::f;
    const auto ends = read_endpoints(c.group(2), c.group(3), tag, gender, code);
    if (!ends) return std::nullopt;
    const std::string joined = join_with_code(c.style, code, ends->first, ends->second, from_source);
    if (noun == nullptr) return cat(c.left(), joined);
    return cat(c.left(), joined, space,
               accusative_noun(agreeing_noun(*noun, written_noun, c.group(3), tag), c.group(3), gender, code),
               sentence_stop(written_noun, c.following));
}

}  // namespace

std::string read_from_number_ranges(std::string text, RangeStyle style) {
    const auto read = [](const RangeContext& c) { return read_number_range(c, true); };
    text = replace_ranges(kNumberFromTo, std::move(text), style, read);
    return replace_ranges(kNumberFromDash, std::move(text), style, read);
}

std::string read_dash_number_ranges(std::string text, RangeStyle style) {
    return replace_ranges(kNumberDash, std::move(text), style,
                          [](const RangeContext& c) { return read_number_range(c, false); });
}

}  // namespace kelpir::ranges
