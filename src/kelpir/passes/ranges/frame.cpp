// The range pass: its rules in their order, each run only where the text holds the signs its
// pattern cannot match without, and the case and joining that the readings share.
//
//   expand_ranges("на 5-10 км", from_to) -> "на п'ять–десять кілометрів"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/readings/number_case.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/date_pieces.h"
#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir {
namespace ranges {

namespace {


// A dash with a number after it, perhaps after a sign, a currency or a unit of a few characters.
const LazyPattern kDashBeforeNumber{R"((?:-|−|‐|‑|‒|–|—|…|\.\.\.)\s*(?:\S{1,4}\s*)?[.,]?\d)"};
// The words of a range written "від ... до ...", in lower case, from the table: a span's opening
// and closing words ("від", "до").
const Lazy<std::string> kFromWord{[] { return span_words_pattern({SpanRole::from}); }};
const Lazy<std::string> kToWord{[] { return span_words_pattern({SpanRole::to}, true); }};

const LazyPattern kFromBeforeNumber{[] { return cat("(?:", *kFromWord, R"()\s+(?:\S{1,4}\s*)?[.,]?\d)"); }};

const LazyPattern kCompoundUnitAhead{[] { return cat(R"(^\s*(?:)", *UNIT_ALTERNATION, R"()[/·])"); }};

// The signs of the currency table, which may stand without a space before a number: those of
// the currency-sign block U+20A0..U+20BF share their first two bytes, so one search finds them.
const Lazy<std::vector<std::string>> kCurrencySymbolPieces{[] {
    std::vector<std::string> pieces{"\xE2\x82"};
    for (const CurrencyRecord& row : *CURRENCY_TABLE) {
        if (row.symbol.empty() || row.symbol.starts_with("\xE2\x82")) continue;
        if (std::find(pieces.begin(), pieces.end(), row.symbol) == pieces.end()) pieces.emplace_back(row.symbol);
    }
    return pieces;
}};

// Three capital Latin letters in a row, as every currency code is written.
bool has_capital_triple(std::string_view t) {
    std::size_t run = 0;
    for (const char c : t) {
        run = c >= 'A' && c <= 'Z' ? run + 1 : 0;
        if (run == 3) return true;
    }
    return false;
}

// A number with a year's three digits or more, a dash and two digits or more: what every
// year and decade rule needs, but for the years of an era, which "нашої ери" marks.
const LazyPattern kYearlikeDash{R"(\d{3}\s*(?:-|−|–|—)\s*\d{2})"};

// A number with the first character of a temperature unit after it; a bare small "с" is never
// one in a range.
const LazyPattern kTemperatureUnitAhead{
    R"(\d\s*(?:°|℃|℉|\x{212A}|K|К|[кК]ельвін|КЕЛЬВІН|[гГ]рад|ГРАД|C|c|С|F|f))"};

}  // namespace

bool mentions_currency_token(std::string_view t) {
    if (has_capital_triple(t)) return true;
    // An abbreviation counts as a word of its own: "дол" stands inside many words ("подолати").
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) {
        if (!abbreviation.main) continue;
        const std::string_view word = abbreviation.word;
        for (std::size_t at = find_text(t, word); at != std::string_view::npos; at = find_text(t, word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !is_letter(decode_utf8_before(t, at))) &&
                (end == t.size() || !is_letter(decode_utf8_at(t, end).code))) {
                return true;
            }
        }
    }
    for (const std::string& piece : *kCurrencySymbolPieces) {
        if (contains_text(t, piece)) return true;
    }
    return false;
}

bool compound_unit_ahead(std::string_view following) { return matches_anywhere(kCompoundUnitAhead, following); }

std::optional<std::string> read_endpoint(std::string_view number, CaseTag tag, Gender gender, PrepositionCode code) {
    // The oblique cases the number words inflect whole, a one in the noun's gender: "над
    // п'ятьма–шістьма", "при тридцяти", "однією–двома ложками".
    if (tag == CaseTag::dat || tag == CaseTag::instr || tag == CaseTag::prep) {
        if (!parse_u64(number)) return std::nullopt;
        const Case c = tag == CaseTag::dat ? Case::dative : tag == CaseTag::instr ? Case::instrumental : Case::locative;
        return read_number_in_case(number, c, gender);
    }
    auto words = read_number(number, tag, gender);
    if (!words) return std::nullopt;
    // The accusative changes a feminine count and every decimal ("на одну цілу і три десятих"),
    // and the thousand of a verb's object ("становить тисячу сто–тисячу двісті"; after "на" a
    // span of years may yet follow).
    const bool object = code == PrepositionCode::object && tag == CaseTag::nom;
    const bool accusative = code == PrepositionCode::on || code == PrepositionCode::through || object;
    if (accusative && (gender == Gender::f || has_decimal_separator(number) || (object && contains_text(*words, "тисяча")))) {
        return accusative_cardinal(*words);
    }
    return words;
}

std::optional<EndpointWords> read_endpoints(std::string_view first, std::string_view second, CaseTag tag,
                                            Gender gender, PrepositionCode code) {
    auto first_words = read_endpoint(first, tag, gender, code);
    auto second_words = read_endpoint(second, tag, gender, code);
    if (!first_words || !second_words) return std::nullopt;
    return EndpointWords{std::move(*first_words), std::move(*second_words)};
}

bool year_then_smaller_number(std::string_view first, std::string_view second) {
    const auto year = parse_u64(first);
    const auto number = parse_u64(second);
    return first.size() == 4 && year && number && *year >= 1000 && *year <= 2999 && *number < *year;
}

std::string accusative_noun(std::string_view noun, std::string_view second, Gender gender,
                            PrepositionCode code) {
    const bool accusative =
        code == PrepositionCode::on || code == PrepositionCode::through || code == PrepositionCode::object;
    const auto value = unsigned_value(second);
    if (!accusative || gender != Gender::f || !value || plural_form(*value) != PluralForm::one) {
        return std::string(noun);
    }
    const std::string words = accusative_cardinal(cat("одна ", noun));
    return words.substr(std::string_view("одну ").size());
}

bool has_dash_before_number(std::string_view t) { return matches_anywhere(kDashBeforeNumber, t); }

bool has_range_dash(std::string_view t) {
    return contains_any_text(t, {"-", "−", "‐", "‑", "‒", "–", "—", "…", "..."});
}

constinit const Lazy<std::string> RANGE_MONTH_GUARD{
    [] { return cat(R"((?!\s+(?:)", DATE_MONTH_WORDS, R"()(?:\s|$)))"); }};

PrepositionCode context_preposition(const RangeContext& c, bool from_source) {
    return preceding_preposition(c.preceding, c.left(), from_source);
}

CaseTag endpoint_case(RangeStyle style, PrepositionCode code, bool from_source) {
    if (from_source) return CaseTag::gen;
    switch (code) {
        case PrepositionCode::from:
        case PrepositionCode::to:
        case PrepositionCode::about:
        case PrepositionCode::since:
        case PrepositionCode::genitive: return CaseTag::gen;
        case PrepositionCode::on:
        case PrepositionCode::in:
        case PrepositionCode::through: return CaseTag::nom;
        case PrepositionCode::dative: return CaseTag::dat;
        case PrepositionCode::instrumental: return CaseTag::instr;
        case PrepositionCode::locative: return CaseTag::prep;
        case PrepositionCode::object:
        case PrepositionCode::none: break;
    }
    return style == RangeStyle::from_to ? CaseTag::gen : CaseTag::nom;
}

PrepositionCode noun_case_code(PrepositionCode code) {
    if (code == PrepositionCode::dative || code == PrepositionCode::instrumental) return PrepositionCode::none;
    return code;
}

std::string join_with_code(RangeStyle style, PrepositionCode code, std::string_view first,
                           std::string_view second, bool from_source) {
    if (code != PrepositionCode::none && code != PrepositionCode::object) return cat(first, "–", second);
    if (from_source || style == RangeStyle::from_to) return cat("від ", first, " до ", second);
    return cat(first, "–", second);
}

std::optional<std::uint64_t> unsigned_value(std::string_view number) {
    for (const std::string_view sign : {"+", "-", "−", "–", "—"}) {
        if (number.starts_with(sign)) {
            number.remove_prefix(sign.size());
            break;
        }
    }
    return parse_u64(number);
}

PluralForm noun_form_after(std::string_view second, CaseTag tag) {
    if (has_decimal_separator(second)) return PluralForm::decimal;
    const auto value = unsigned_value(second);
    if (!value) return PluralForm::many;
    const PluralForm form = plural_form(*value);
    if (tag != CaseTag::gen) return form;
    return form == PluralForm::one ? PluralForm::decimal : PluralForm::many;
}

std::string_view after_spaces(std::string_view text) {
    while (!text.empty()) {
        if (text.front() == ' ' || text.front() == '\t') {
            text.remove_prefix(1);
        } else if (text.starts_with("\u00A0")) {
            text.remove_prefix(2);
        } else {
            break;
        }
    }
    return text;
}

bool scale_word_follows(std::string_view following) {
    const std::string_view rest = after_spaces(following);
    for (const std::string_view word : {"тис", "млн", "млрд", "трлн"}) {
        if (rest.starts_with(word)) return true;
    }
    return false;
}

std::string noun_mark(std::string_view alternation) { return cat(R"(\s*()", alternation, ")"); }

std::string sign_mark(std::string_view sign) { return cat(R"(\s*)", sign); }

std::string range_dash_both(std::string_view mark, std::string_view tail) {
    return cat(RANGE_LEFT, "(", RANGE_NUMBER, ")", mark, R"(\s*)", RANGE_DASH, R"(\s*()", RANGE_NUMBER, ")", mark,
               tail);
}

void keep_opening_capital(std::string& words, const MatchGroups& m) {
    const std::size_t at = m.text(1).size();
    const std::string_view written = m.text(0);
    if (at >= written.size() || at >= words.size() || static_cast<unsigned char>(written[at]) < 0x80) return;
    if (!is_capital_letter(decode_utf8_at(written, at).code)) return;
    const DecodedChar first = decode_utf8_at(words, at);
    if (!is_letter(first.code) || is_capital_letter(first.code)) return;
    words.replace(at, first.length, capitalize_first(std::string_view(words).substr(at, first.length)));
}

std::string range_from_to_both(std::string_view mark, std::string_view tail, SpaceAfterTo space) {
    const std::string_view after_to = space == SpaceAfterTo::required ? R"(\s+)" : R"(\s*)";
    return cat(RANGE_LEFT, "(?:", *kFromWord, R"()\s+()", RANGE_NUMBER, ")", mark, R"(\s+(?:)", *kToWord, ")",
               after_to, "(", RANGE_NUMBER, ")", mark, tail);
}

std::string range_from_to(std::string_view mark, std::string_view tail) {
    return cat(RANGE_LEFT, "(?:", *kFromWord, R"()\s+()", RANGE_NUMBER, R"()\s+(?:)", *kToWord, R"()\s+()", RANGE_NUMBER,
               ")", mark, tail);
}

std::string range_from_dash(std::string_view mark, std::string_view tail) {
    return cat(RANGE_LEFT, "(?:", *kFromWord, R"()\s+()", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()", RANGE_NUMBER,
               ")", mark, tail);
}

std::string range_dash(std::string_view mark, std::string_view tail) {
    return cat(RANGE_LEFT, "(", RANGE_NUMBER, R"()\s*)", RANGE_DASH, R"(\s*()", RANGE_NUMBER, ")", mark, tail);
}

}  // namespace ranges

using namespace ranges;

PrepositionCode preceding_preposition(std::string_view preceding, std::string_view left,
                                      bool from_source) {
    if (from_source) return PrepositionCode::none;
    const std::string word = last_word_lowercase(preceding, left);
    if (!stands_between(word)) {
        const PrepositionCode code = preposition_code_of(word);
        const bool since = code == PrepositionCode::since;
        if ((code != PrepositionCode::none && !since) || word.empty()) return code;
        // "на глибині 10-15 м": a compound preposition governs both ends; "порівняно з 10-15 %"
        // is "with", the instrumental.
        constexpr std::size_t kTail = 64;
        const std::size_t from = next_char_boundary(preceding, preceding.size() > kTail ? preceding.size() - kTail : 0);
        const std::string tail = cat(preceding.substr(from), left);
        const WordsAround words(tail, {});
        if (since) {
            const bool with = resolve_case(words, ContextReading::quantity) == Case::instrumental;
            return with ? PrepositionCode::instrumental : code;
        }
        // A verb of amount before the range: "отримав 1-2 тис." is its object, "сягнув 5-6 млн" the genitive.
        const auto governed = resolve_case(words, ContextReading::range);
        if (governed == Case::genitive) return PrepositionCode::genitive;
        if (governed == Case::accusative) return PrepositionCode::object;
        const auto as_quantity = resolve_case(words, ContextReading::quantity);
        // A verb's object in the accusative reads as the range alone would ("чекали 1-21 день"),
        // but for the forms the accusative changes ("коштують п'ятсот–тисячу євро").
        if (as_quantity == Case::accusative && object_of_verb(words)) return PrepositionCode::object;
        if (as_quantity == Case::genitive || as_quantity == Case::accusative) return code_of_case(as_quantity);
        return code;
    }
    // "до майже 5-10": the word in front of "майже" governs.
    std::string joined = cat(preceding, left);
    const auto [start, end] = last_word_span(joined);
    joined.resize(start);
    return preposition_code_of(last_word_lowercase(joined));
}

std::string join_range_endpoints(RangeStyle style, std::string_view preceding, std::string_view left,
                                 std::string_view first, std::string_view second, bool from_source) {
    return join_with_code(style, preceding_preposition(preceding, left, from_source), first, second,
                          from_source);
}

// Every rule needs a digit, which the pipeline has checked, and either a dash with a number
// (or a sign or currency and a number) right after it, or "від" before a number; replacements
// never bring a digit, so what the text lacks at the start it lacks for every rule. Each group
// also needs the sign or word of its kind, tested on the text as the rules before it left it.
std::string expand_ranges(std::string text, RangeStyle style) {
    const bool dashed = matches_anywhere(kDashBeforeNumber, text);
    const bool from = matches_anywhere(kFromBeforeNumber, text);
    // "9.00", "15.06": digits, a full stop and two digits, as dotted clock times are written.
    const bool dotted_pair = has_dotted_pair(text);
    if (!dashed && !from) return dotted_pair ? read_dotted_time_ranges(std::move(text), style) : text;
    if (matches_anywhere(kTemperatureUnitAhead, text)) text = read_temperature_ranges(std::move(text), style);
    // Dotted times before the clock times: after "о" they are written with colons for those rules.
    if (dotted_pair) text = read_dotted_time_ranges(std::move(text), style);
    if (dashed) {
        if (matches_anywhere(kYearlikeDash, text) || contains_text(text, "нашої ери")) {
            text = read_year_ranges(std::move(text), style);
        }
        if (contains_text(text, ":")) text = read_clock_time_ranges(std::move(text), style);
        if (contains_text(text, "/")) text = read_fraction_ranges(std::move(text), style);
    }
    text = read_unit_ranges(std::move(text), style);
    if (mentions_currency_token(text)) text = read_currency_ranges(std::move(text), style);
    if (contains_text(text, "%")) text = read_percent_ranges(std::move(text), style);
    if (dashed) {
        if (contains_text(text, "§")) text = read_paragraph_ranges(std::move(text), style);
        if (contains_text(text, "клас") || contains_text(text, "курс")) text = read_class_ranges(std::move(text), style);
        // A range before a singular noun or a noun of position is two ordinals.
        text = read_position_ranges(std::move(text), style);
    }
    if (from) text = read_from_number_ranges(std::move(text), style);
    if (!dashed) return text;
    if (contains_text(text, "онад")) text = read_over_ranges(std::move(text));
    return read_dash_number_ranges(std::move(text), style);
}

}  // namespace kelpir
