// What the rule groups of the range pass share: the pattern pieces, the context a reading gets
// for one match, the case and joining of the two ends, and the nouns that follow a range.
//
//   RangeContext for "до 5-10 років": left " ", preceding "до", code to -> genitive ends
#pragma once

#include <cstddef>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/ranges/ranges.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir::ranges {

// ---- Pattern pieces (frame.cpp) ---------------------------------------------------------------

// An optional sign, then digits with an optional decimal part, or a decimal part alone.
inline constexpr std::string_view RANGE_NUMBER = SIGNED_DECIMAL_NUMBER;
// Hyphen-minus, hyphen, non-breaking hyphen, figure dash, en dash, em dash, and an ellipsis, as
// one character or three full stops ("-5...+3 °C"). The minus sign is no dash: the character pass
// makes it a hyphen-minus everywhere but between two spaced operands, where it subtracts ("2 − 3").
inline constexpr std::string_view RANGE_DASH = R"((?:-|‐|‑|‒|–|—|…|\.\.\.))";
// Group 1: the start, one space, separator or opening quote, or a dash with spaces after it.
inline constexpr std::string_view RANGE_LEFT = R"((^|[\s(\[{:;,.!?=«„“"]|(?:[-–—]\s+)))";
// No digit, colon, slash, plus or dash after the range, nor a decimal part.
inline constexpr std::string_view RANGE_RIGHT_GUARD = R"((?![\d:/+\-−–—])(?![.,]\d))";
inline constexpr std::string_view RANGE_LETTER_GUARD = NO_LETTER_AHEAD;
// Not followed by white space, a month word, and white space or the end.
extern const Lazy<std::string> RANGE_MONTH_GUARD;

// What a range writes after a number: a noun of an alternation, taken as a group (a unit, a
// currency, a degree sign), or a sign that needs none ("%"); a range of bare numbers writes
// nothing ("").
std::string noun_mark(std::string_view alternation);  // "\s*(alternation)"
std::string sign_mark(std::string_view sign);         // "\s*sign"

// Whether "від 5% до10%" may have "до" right against the second number.
enum class SpaceAfterTo { required, optional };

// The shapes of a range, given what is written after a number (the mark) and what must follow
// the whole range (the tail). Groups: 1 the left boundary, then the numbers and the marks' groups
// in the order written.
std::string range_dash_both(std::string_view mark, std::string_view tail);  // "5 км - 10 км"
std::string range_from_to_both(std::string_view mark, std::string_view tail,
                               SpaceAfterTo space = SpaceAfterTo::required);  // "від 5 км до 10 км"
std::string range_from_to(std::string_view mark, std::string_view tail);      // "від 5 до 10 км"
std::string range_from_dash(std::string_view mark, std::string_view tail);    // "від 5-10 км"
std::string range_dash(std::string_view mark, std::string_view tail);         // "5-10 км"

// ---- One match ----------------------------------------------------------------------------

struct RangeContext {
    const MatchGroups& m;
    std::string_view preceding;  // since the end of the rule's previous match
    std::string_view following;  // the rest of the text after the match
    RangeStyle style;

    std::string_view left() const { return m.text(1); }
    std::string_view group(std::size_t n) const { return m.text(n); }
};

using RangeReading = std::optional<std::string> (*)(const RangeContext&);

// Whether the text holds "від", the word that opens a range, in small letters or with a capital:
// the cheap test before the rules of ranges written with it.
inline bool has_from_word(std::string_view text) { return contains_text(text, "від") || contains_text(text, "Від"); }

// A range that opens a sentence with its word ("Від 2 до 3 разів") starts the reading with a
// capital too: the readings write their words in lower case.
void keep_opening_capital(std::string& words, const MatchGroups& m);

// Runs one rule: every match of the pattern replaced by the reading, or left as written when
// the reading gives none. A text handed over (an rvalue std::string) comes back moved where
// nothing matched.
template <class Text, class Reading>
std::string replace_ranges(const CompiledPattern& pattern, Text&& text, RangeStyle style, Reading&& read,
                           const std::source_location& where = std::source_location::current()) {
    PrecedingText preceding;
    return replace_all(
        pattern, std::forward<Text>(text),
        [&](const MatchGroups& m) -> std::string {
            const RangeContext context{m, preceding.before(m), m.subject().substr(m.end(0)), style};
            std::optional<std::string> words = read(context);
            if (!words) return std::string(m.text(0));
            keep_opening_capital(*words, m);
            return std::move(*words);
        },
        where);
}

// ---- Case and joining (frame.cpp) -----------------------------------------------------------

PrepositionCode context_preposition(const RangeContext& c, bool from_source);

// Genitive after від, до, близько and з, and for a range the pattern spelled with "від";
// nominative after на, в, у; otherwise nominative under compact, genitive under from_to.
CaseTag endpoint_case(RangeStyle style, PrepositionCode code, bool from_source);

// `code` for a range whose noun has forms in the nominative, genitive and locative only (a unit,
// a temperature): the dative and the instrumental, which it cannot agree with, count as no
// governing word.
PrepositionCode noun_case_code(PrepositionCode code);

std::string join_with_code(RangeStyle style, PrepositionCode code, std::string_view first,
                           std::string_view second, bool from_source);

// The value of a number written with an optional sign, without the sign; none for a decimal
// or a number beyond 64 bits.
std::optional<std::uint64_t> unsigned_value(std::string_view number);

// Which of a noun's forms follows the second end: in the nominative the form of that number
// (`decimal` after a decimal), in the genitive the genitive singular (`decimal`) after a number
// taking the one form or a decimal and the plural `many` otherwise.
PluralForm noun_form_after(std::string_view second, CaseTag tag);

// The text after its leading spaces, tabs and no-break spaces.
std::string_view after_spaces(std::string_view text);

// A unit right ahead that is the first part of a compound ("мг/м³"): the measurement step reads
// the whole compound with its number, so the range leaves it alone.
bool compound_unit_ahead(std::string_view following);

// One end in `tag`: the dative, instrumental and locative inflect every word of an integer
// ("п'ятьма", "тридцяти"); after "на" and the accusative words a feminine count and a decimal
// take the accusative ("одну цілу і три десятих").
std::optional<std::string> read_endpoint(std::string_view number, CaseTag tag, Gender gender, PrepositionCode code);

// The two ends read so ("на одну–дві гривні").
struct EndpointWords {
    std::string first, second;
};
std::optional<EndpointWords> read_endpoints(std::string_view first, std::string_view second, CaseTag tag,
                                            Gender gender, PrepositionCode code);

// "2030 — 35" or "2019 — 400": a year and then a smaller number is a year and what it says,
// not a range.
bool year_then_smaller_number(std::string_view first, std::string_view second);

// The noun after a feminine one in the accusative: "тонна" -> "тонну", "гривня" -> "гривню";
// as written in every other case.
std::string accusative_noun(std::string_view noun, std::string_view second, Gender gender,
                            PrepositionCode code);

// True when a scale word (тис, млн, млрд, трлн) comes next.
bool scale_word_follows(std::string_view following);
bool has_range_dash(std::string_view text);
// A dash with a number right after it (after a sign, a currency or a short unit at most).
bool has_dash_before_number(std::string_view text);
// An abbreviated currency as a word of its own ("грн", "дол"), three capital Latin letters (a
// currency code) or a currency sign.
bool mentions_currency_token(std::string_view text);

// ---- The rule groups, each over the whole text ---------------------------------------------

// Every group takes its text over (callers move it in) and gives it back as it is where no rule
// matched, so that a large text is held at most once besides one rule's output.
std::string read_temperature_ranges(std::string text, RangeStyle style);  // "5-10°C", "від 5°C до 10°C"
std::string read_year_ranges(std::string text, RangeStyle style);         // "у 2014-2015 роках", "1990-2000-х"
std::string read_clock_time_ranges(std::string text, RangeStyle style);   // "9:00-18:00"
std::string read_dotted_time_ranges(std::string text, RangeStyle style);  // "9.00–18.00", "з 9.00 до 18.00"
std::string read_fraction_ranges(std::string text, RangeStyle style);     // "1/4-1/2"
std::string read_unit_ranges(std::string text, RangeStyle style);         // "5-10 км", "від 5 км до 10 км"
std::string read_currency_ranges(std::string text, RangeStyle style);     // "$5-10", "5-10 грн"
std::string read_percent_ranges(std::string text, RangeStyle style);      // "5-10%", "від 5% до 10%"
std::string read_paragraph_ranges(std::string text, RangeStyle style);    // "§ 5-7"
std::string read_class_ranges(std::string text, RangeStyle style);        // "5-9 класів"
std::string read_position_ranges(std::string text, RangeStyle style);     // "на 2-3 тиждень"
std::string read_from_number_ranges(std::string text, RangeStyle style);  // "від 5 до 10", "від 5-10"
std::string read_over_ranges(std::string text);                           // "понад 5-10"
std::string read_dash_number_ranges(std::string text, RangeStyle style);  // "5-10"

}  // namespace kelpir::ranges
