// The driver and its step table: the one place that says what runs, when, and on what gate.

#include "kelpir/pipeline.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <utility>

#include "kelpir/masking/masking.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/passes/money/money.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/passes/ranges/ranges.h"
#include "kelpir/passes/references/references.h"
#include "kelpir/passes/structural.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/passes/units/units.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

bool as_above(std::string_view, const CoreOptions&) { return false; }

namespace {

using Text = std::string_view;
using Owned = std::string&&;  // the working text, handed to a pass
using Options = const CoreOptions&;
using Context = const StepContext&;

constexpr StepGate always = nullptr;

constexpr StepBranch every = StepBranch::every_call;
constexpr StepBranch digits = StepBranch::number_block_digits;
constexpr StepBranch no_digits = StepBranch::number_block_no_digits;
constexpr StepBranch leftover = StepBranch::leftover_numbers;

// ---- Text tests of the gates: plain scans, far cheaper than any rule's pattern search --------

bool has_byte(Text t, bool (*test)(char)) { return std::any_of(t.begin(), t.end(), test); }

// Many gates ask for a digit, and a text without one is read to its end each time.
bool has_digit(Text t) { return find_ascii_digit(t) != Text::npos; }

// For rules whose every pattern needs an ASCII digit: a text without one cannot match, so the
// gate only saves the scan.
bool needs_digit(Text t, Options) { return has_digit(t); }
// A byte of the text (a plain memchr).
bool has_char(Text t, char c) { return t.find(c) != Text::npos; }
// A full stop right before an ASCII digit ("2.1").
bool has_dot_before_digit(Text t) {
    for (std::size_t dot = t.find('.'); dot != Text::npos; dot = t.find('.', dot + 1)) {
        if (dot + 1 < t.size() && t[dot + 1] >= '0' && t[dot + 1] <= '9') return true;
    }
    return false;
}
// A comma or a full stop between two ASCII digits ("41,50", "2.1"), found from the digits: a
// text has far fewer of them than of commas and stops.
bool has_decimal_mark(Text t) {
    for (std::size_t at = find_ascii_digit(t); at != Text::npos && at + 2 < t.size(); at = find_ascii_digit(t, at + 1)) {
        if ((t[at + 1] == ',' || t[at + 1] == '.') && is_ascii_digit(t[at + 2])) return true;
    }
    return false;
}
// A "0" that starts a run of three digits or more.
bool has_leading_zero_run(Text t) {
    for (std::size_t zero = t.find('0'); zero != Text::npos; zero = t.find('0', zero + 1)) {
        if ((zero == 0 || !is_ascii_digit(t[zero - 1])) && zero + 2 < t.size() && is_ascii_digit(t[zero + 1]) &&
            is_ascii_digit(t[zero + 2])) {
            return true;
        }
    }
    return false;
}
// The words (lower case, without the full stop) that name an article, a part, an item or a
// paragraph before its number.
constexpr Text kSectionNouns[] = {"ст",       "стаття",   "статті",   "статтю",    "статтею",  "статтях", "статтям",
                                  "статтями", "ч",        "частина",  "частини",   "частині",  "частину", "частиною",
                                  "п",        "пп",       "пункт",    "пункту",    "пункті",   "пунктом", "пункти",
                                  "пунктах",  "підпункт", "підпункту", "підпункті", "підпунктом", "підпункти",
                                  "абз",      "абзац",    "абзацу",   "абзаці",    "абзацом"};
// A hyphen between two digits whose number follows one of them ("ст. 58-1", "статті 297-4").
bool hyphen_after_section_number(Text t) {
    for (std::size_t at = t.find('-'); at != Text::npos; at = t.find('-', at + 1)) {
        if (at == 0 || at + 1 >= t.size() || !is_ascii_digit(t[at - 1]) || !is_ascii_digit(t[at + 1])) continue;
        std::size_t start = at - 1;
        while (start > 0 && is_ascii_digit(t[start - 1])) --start;
        Text before = t.substr(0, start);
        while (!before.empty() && (before.back() == ' ' || before.back() == '.')) before.remove_suffix(1);
        // The word may follow a quotation mark or a bracket: "«Стаття 14-1".
        const std::string word = short_last_word_lowercase(before, 24);
        for (const Text noun : kSectionNouns) {
            if (!Text(word).ends_with(noun)) continue;
            const std::size_t lead = word.size() - noun.size();
            if (lead == 0 || (lead >= 2 && !is_cyrillic_letter(decode_utf8_at(word, lead - 2).code) &&
                              !is_ascii_letter(word[lead - 1]))) {
                return true;
            }
        }
    }
    return false;
}
// "¹", "²" or "³" (C2 B9, C2 B2, C2 B3): found by their lead byte, as B2 and B3 end "в" and "г".
bool has_small_superscript(Text t) {
    for (std::size_t at = t.find('\xC2'); at != Text::npos && at + 1 < t.size(); at = t.find('\xC2', at + 1)) {
        const char next = t[at + 1];
        if (next == '\xB9' || next == '\xB2' || next == '\xB3') return true;
    }
    return false;
}
bool has_roman_letter_byte(Text t) {
    return has_byte(t, [](char c) {
        return c == 'M' || c == 'D' || c == 'C' || c == 'L' || c == 'X' || c == 'V' || c == 'I';
    });
}
// A plain find stops at every lead byte of a Cyrillic letter; contains_text does not.
bool contains(Text t, Text piece) { return contains_text(t, piece); }
bool contains_one_of(Text t, std::initializer_list<Text> pieces) {
    for (const Text piece : pieces) {
        if (contains(t, piece)) return true;
    }
    return false;
}

constexpr Text kVulgarFractions = "½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒";
constexpr Text kFractionGate = "/½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒";

bool mentions_scale_word(Text t) { return contains_one_of(t, {"тис", "млн", "млрд", "трлн"}); }
// The abbreviations and the scale nouns written out ("мільйонів").
bool mentions_scale_word_or_noun(Text t) {
    return mentions_scale_word(t) || contains_one_of(t, {"мільйон", "мільярд", "трильйон"});
}

// A colon or a dash of the time rules, or a dot with a word that makes a dotted pair a time
// ("о 19.30", "близько 15.00", "5.33 ранку", "19.30 год").
bool mentions_clock_time(Text t) {
    if (contains_one_of(t, {":", "-", "–", "—"})) return true;
    return may_hold_dotted_time(t);
}

// A degree sign, a temperature character (U+212A is the Kelvin sign) or a word of the readings
// ("2 р. на день" counts times).
bool mentions_temperature(Text t) {
    return contains_one_of(t, {"/", "°", "№", "℃", "℉", "\u212A"}) ||
           contains_one_of(t, {"мм рт", "раз", "р. на", "р. за", "тиск", "градус", "град.", "K", "К", "кельвін"});
}

// The web gate: a sign of mail, tags or mentions; a Latin letter with a dot; or a web marker
// ("http://", "https://", "ftp://", "www.", ".com", ".ua", ".org", ".net", ".info", ".io",
// ".edu", ".gov", ".укр"). Every marker but ".укр" holds a Latin letter, and those without a
// "." are the three schemes.
bool mentions_web_address(Text t) {
    if (t.find('@') != Text::npos || t.find('#') != Text::npos) return true;
    if (!has_ascii_letter(t)) return contains(t, ".укр");
    return t.find('.') != Text::npos || contains_one_of(t, {"http://", "https://", "ftp://"});
}

// Spaces and tabs before , . ; : ! ? (what is inside masked spans is not yet back, so it keeps
// its spaces). A match starts only at the first blank of a run: any later start would fail
// exactly where the first one failed, and trying each would make a long run quadratic.
const LazyPattern kSpaceBeforePunctuation{R"((?<![ \t])[ \t]+([,.;:!?]))"};

// The gate of that rule: a space or a tab right before one of those signs. A long text of words
// has a space every few bytes, where the engine would stop each time for nothing.
bool has_blank_before_punctuation(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        switch (text[i]) {
            case ',': case '.': case ';': case ':': case '!': case '?':
                if (text[i - 1] == ' ' || text[i - 1] == '\t') return true;
                break;
            default:
                break;
        }
    }
    return false;
}

// clang-format off
constexpr PipelineStep kSteps[] = {
    // ---- Masking phase: every span masked here comes back at step 77 -------------------------
    {1, "strip_reference_tails", every, [](Text t, Options) { return contains(t, ".:"); },
     [](Owned t, Context) { return strip_reference_tails(std::move(t)); }},
    {2, "display-formula blocks", every, always,
     [](Owned t, Context c) { return protect_display_formulas(t, c.spans); }},
    {3, "phonetic brackets", every, always,
     [](Owned t, Context c) { return protect_phonetic_brackets(t, c.spans); }},
    // Markup and code before link targets: a code span may hold what looks like a link.
    {4, "protect_matches with the markup pattern", every, always,
     [](Owned t, Context c) { return protect_matches(std::move(t), MARKUP_PATTERN, c.spans); }},
    {5, "link targets", every, always,
     [](Owned t, Context c) { return protect_link_targets(t, c.spans); }},
    {6, "protect_link_reference_urls", every, always,
     [](Owned t, Context c) { return protect_link_reference_urls(std::move(t), c.spans); }},
    {7, "protect_dangling_exponents", every, needs_digit,
     [](Owned t, Context c) { return protect_dangling_exponents(std::move(t), c.spans); }},
    {8, "protect_invalid_isbns", every, always, [](Owned t, Context c) { return protect_invalid_isbns(std::move(t), c.spans); }},
    {9, "protect_invalid_hashes", every, always, [](Owned t, Context c) { return protect_invalid_hashes(std::move(t), c.spans); }},
    {10, "protect_invalid_durations", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_durations(std::move(t), c.spans); }},
    {11, "normalize_scripture_references", every, [](Text t, Options) { return contains(t, ":"); },
     [](Owned t, Context) { return normalize_scripture_references(std::move(t)); }},
    // Impossible times first: the zoned-time rule then meets only possible ones.
    {12, "protect_invalid_clock_times", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_clock_times(std::move(t), c.spans); }},
    {13, "protect_invalid_zoned_times", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_zoned_times(std::move(t), c.spans); }},
    {14, "protect_invalid_utc_offsets with offset pattern A", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_utc_offsets(std::move(t), UTC_OFFSET_PATTERN, c.spans); }},
    {14, "protect_invalid_utc_offsets with offset pattern B", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_utc_offsets(std::move(t), CLOCK_OFFSET_PATTERN, c.spans); }},
    {15, "protect_invalid_ipv4", every, needs_digit, [](Owned t, Context c) { return protect_invalid_ipv4(std::move(t), c.spans); }},
    {16, "protect_invalid_ipv6_ports", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_ipv6_ports(std::move(t), c.spans); }},
    {17, "protect_invalid_ipv6_prefixes", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_ipv6_prefixes(std::move(t), c.spans); }},
    {18, "protect_invalid_geo_uris", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_geo_uris(std::move(t), c.spans); }},
    {19, "protect_invalid_lat_lon", every, needs_digit,
     [](Owned t, Context c) { return protect_invalid_lat_lon(std::move(t), c.spans); }},
    {20, "protect_invalid_dms", every, needs_digit, [](Owned t, Context c) { return protect_invalid_dms(std::move(t), c.spans); }},
    {21, "protect_invalid_numeric_dates", every, [](Text t, Options o) { return o.validate_dates && has_digit(t); },
     [](Owned t, Context c) { return protect_invalid_numeric_dates(std::move(t), c.options.numeric_date_order, c.spans); }},
    {21, "protect_invalid_iso_dates", every, as_above,
     [](Owned t, Context c) { return protect_invalid_iso_dates(std::move(t), c.spans); }},
    {21, "protect_invalid_week_dates", every, as_above,
     [](Owned t, Context c) { return protect_invalid_week_dates(std::move(t), c.spans); }},
    {21, "protect_invalid_ordinal_dates", every, as_above,
     [](Owned t, Context c) { return protect_invalid_ordinal_dates(std::move(t), c.spans); }},
    {22, "protect_unknown_time_zones", every, needs_digit,
     [](Owned t, Context c) { return protect_unknown_time_zones(std::move(t), c.spans); }},
    // Before step 29: a sign masked here keeps its prefixed form ("US$") verbatim.
    {23, "dollar and yen signs", every,
     [](Text, Options o) { return o.currency_symbol_policy == CurrencySymbolPolicy::preserve_ambiguous; },
     [](Owned t, Context c) { return protect_ambiguous_currency_signs(t, c.spans); }},
    {24, "protect_matches with the ambiguous-date pattern", every,
     [](Text, Options o) { return o.numeric_date_order == NumericDateOrder::preserve_ambiguous; },
     [](Owned t, Context c) { return protect_matches(std::move(t), AMBIGUOUS_DATE_PATTERN, c.spans); }},

    // ---- Characters, markup, web addresses and abbreviations ---------------------------------
    {25, "normalize_characters", every, always,
     [](Owned t, Context c) { return normalize_characters(t, c.options.quote_style).value_or(std::move(t)); }},
    // Before the spacing, which joins "Handbook / ed." and "Київ : Наука" that tell an entry, and
    // before the page references and every reading of abbreviations: in an entry "с." counts
    // pages, not seconds, and "/" is a pause, not a word.
    {25, "read_references", every, [](Text t, Options) { return may_hold_reference(t); },
     [](Owned t, Context) { return read_references(std::move(t)); }},
    {26, "normalize_spacing", every, always, [](Owned t, Context) { return normalize_spacing_owned(std::move(t)); }},
    // Before every reading that takes an abbreviation with its stop: "1990 р.Тоді" is a year.
    {26, "space_glued_marks", every, [](Text t, Options) { return glued_marks_ahead(t); },
     [](Owned t, Context) { return space_glued_marks(std::move(t)); }},
    {27, "correct_asr_vocabulary", every, [](Text, Options o) { return o.input_tolerance == InputTolerance::asr; },
     [](Owned t, Context c) { return correct_asr_vocabulary(t, true, c.options.asr_vocabulary); }},
    {28, "Greek letter phrases", every, always, [](Owned t, Context) { return read_greek_letter_phrases(std::move(t)); }},
    // Before the number block is chosen: the counts of "H₂O" become its digits.
    {28, "read_formula_notation", every, [](Text t, Options) { return may_hold_formula_notation(t); },
     [](Owned t, Context) { return read_formula_notation(t); }},
    // After the subscripts: the formulas of an equation with the signs between them.
    {28, "read_chemical_equations", every, [](Text t, Options) { return may_hold_chemical_equation(t); },
     [](Owned t, Context) { return read_chemical_equations(t); }},
    {28, "read_bracketed_formulas", every, [](Text t, Options) { return may_hold_bracketed_formula(t); },
     [](Owned t, Context) { return read_bracketed_formulas(t); }},
    {29, "replace_prefixed_currency_symbols", every, [](Text t, Options) { return contains_one_of(t, {"$", "¥"}); },
     [](Owned t, Context) { return replace_prefixed_currency_symbols(std::move(t)); }},
    {30, "heading lines", every, [](Text t, Options) { return contains(t, "=="); },
     [](Owned t, Context) { return strip_heading_marks(t); }},
    {31, "read_network_addresses", every,
     [](Text t, Options o) { return o.normalize_network_addresses && contains_one_of(t, {".", ":", "-"}); },
     [](Owned t, Context) { return read_network_addresses(std::move(t)); }},
    {32, "expand_page_references", every, [](Text t, Options) { return has_digit(t); },
     [](Owned t, Context c) { return expand_page_references(std::move(t), c.options.range_style); }},
    // Before the web addresses and the Latin words, which would read "1080p" as a token.
    {33, "read_resolution_quality", every,
     [](Text t, Options o) { return o.normalize_english_words && has_digit(t) && has_ascii_letter(t); },
     [](Owned t, Context) { return read_resolution_quality(std::move(t)); }},
    {33, "read_resolutions", every, as_above, [](Owned t, Context) { return read_resolutions(std::move(t)); }},
    // Before the Latin letters, ranges, temperatures and tickers, which would read "i7-13700K" as
    // a product, a range and kelvins.
    // Before the ranges, which would read "737-800" as one.
    {33, "read_aircraft_series", every, [](Text t, Options) { return may_hold_aircraft_series(t); },
     [](Owned t, Context) { return read_aircraft_series(std::move(t)); }},
    {33, "read_model_names", every, [](Text t, Options) { return has_digit(t) && has_ascii_letter(t); },
     [](Owned t, Context) { return read_model_names(std::move(t)); }},
    // Before the Roman numerals and the acronyms, which would read "CCC" as "трьохсотий".
    {33, "read_credit_ratings", every, [](Text t, Options) { return may_hold_credit_rating(t); },
     [](Owned t, Context) { return read_credit_ratings(std::move(t)); }},
    // Before the homoglyph repair, which would take "XІ" for a word, and before every Roman rule.
    {34, "latinize_roman_lookalikes", every, always,
     [](Owned t, Context) { return latinize_roman_lookalikes(std::move(t)); }},
    {34, "repair_mixed_script_words", every, [](Text t, Options o) { return o.repair_homoglyphs && has_ascii_letter(t); },
     [](Owned t, Context) { return repair_mixed_script_words(t); }},
    // A Roman month ("4/III 1928 р.") made a word before the web addresses take "12.IV" apart.
    {34, "read_roman_month_dates", digits, [](Text t, Options) { return may_hold_roman_month_date(t); },
     [](Owned t, Context) { return read_roman_month_dates(std::move(t)); }},
    {35, "read_latin_numero_signs", digits, [](Text t, Options) { return t.find("No") != Text::npos; },
     [](Owned t, Context) { return read_latin_numero_signs(t); }},
    // Before the web addresses, which would take the "#" of "C#" for a tag.
    {35, "read_language_names", every, [](Text t, Options) { return has_char(t, '#') || t.find("++") != Text::npos; },
     [](Owned t, Context) { return read_language_names(t); }},
    {35, "read_web_addresses", every, [](Text t, Options) { return mentions_web_address(t); },
     [](Owned t, Context) { return read_web_addresses(std::move(t)); }},
    {36, "expand_quarters", every,
     [](Text t, Options) { return contains_one_of(t, {"кв.", "квартал"}) || has_roman_letter_byte(t); },
     [](Owned t, Context) { return expand_quarters(std::move(t)); }},
    // Address abbreviations before the table: they read the case from the preposition.
    {37, "expand_address_abbreviations", every,
     [](Text t, Options) { return contains(t, ".") || contains(t, "смт"); },
     [](Owned t, Context) { return expand_address_abbreviations(std::move(t)); }},
    {38, "expand_table_abbreviations", every, always, [](Owned t, Context) { return expand_table_abbreviations(std::move(t)); }},
    // Before the abbreviated adjectives, which would read the "ср." of a list of days as "середній".
    {38, "read_weekday_abbreviations", every, always,
     [](Owned t, Context) { return read_weekday_abbreviations(std::move(t)); }},
    {38, "expand_context_abbreviations", every, [](Text t, Options) { return has_char(t, '.'); },
     [](Owned t, Context) { return expand_context_abbreviations(t); }},
    // After the table, whose phrases ("та ін.") hold some of these abbreviations.
    {38, "expand_adjective_abbreviations", every, [](Text t, Options) { return has_char(t, '.') || has_char(t, '/'); },
     [](Owned t, Context) { return expand_adjective_abbreviations(t); }},
    // Before the number block: the number before a formation is its ordinal, not a count.
    {38, "read_military_units", every, [](Text t, Options) { return may_hold_military_unit(t); },
     [](Owned t, Context) { return read_military_units(t); }},
    // Before the number block, which would take the number of "ОСОБА_1" with the amount after it.
    {38, "read_placeholder_numbers", every, [](Text t, Options) { return has_char(t, '_'); },
     [](Owned t, Context) { return read_placeholder_numbers(t); }},
    // After the abbreviations and units with a slash that the steps above read ("с/г").
    {38, "read_word_slashes", every,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && has_char(t, '/'); },
     [](Owned t, Context) { return read_word_slashes(t); }},
    // Before the numbers and the letters the signs belong to: "3*" is a class, "A+++" a grade and
    // "√16" asks the genitive of its number.
    {39, "read_rating_signs", every, [](Text t, Options) { return may_hold_rating_sign(t); },
     [](Owned t, Context) { return read_rating_signs(std::move(t)); }},
    {39, "read_root_signs", every, [](Text t, Options) { return may_hold_root_sign(t); },
     [](Owned t, Context) { return read_root_signs(t); }},
    // Before the Latin terms and the lone letters, which would read "ln" and the "x" of "ln x" as
    // their own; after the roots, whose number "√2" asks the genitive of. It shares their gate:
    // the text's Latin letters are looked for once.
    {39, "read_math_functions", every,
     [](Text t, Options o) { return o.normalize_english_words && has_ascii_letter(t); },
     [](Owned t, Context) { return may_hold_math_function(t) ? read_math_functions(t) : std::move(t); }},
    // Before the lone letters and the function calls take "a priori" and "A(II)" apart.
    {39, "read_latin_terms", every, as_above, [](Owned t, Context) { return read_latin_terms(t); }},
    // While the signs around a variable are still written; after the web addresses, whose
    // letters are theirs. The Latin terms above leave no Latin letter only where they read every one.
    {39, "read_lone_latin_letters", every, as_above,
     [](Owned t, Context c) { return read_lone_latin_letters(std::move(t), c.options.vocabulary, &c.spans); }},
    // Before the currency pairs and every reading of an amount: the number of a rate is hryvnias
    // ("USD/UAH 41,50", "Курс: USD 41,50"), not a decimal nor dollars. A rate is quoted to its
    // kopecks: a text with no decimal number is passed over before its words are looked for.
    {39, "read_exchange_rates", every, [](Text t, Options) { return has_decimal_mark(t) && may_hold_exchange_rate(t); },
     [](Owned t, Context) { return read_exchange_rates(std::move(t)); }},
    {39, "normalize_crypto_and_pairs", every, [](Text t, Options) { return mentions_crypto_ticker(t); },
     [](Owned t, Context) { return normalize_crypto_and_pairs(std::move(t), false); }},
    // Before the number block, whose unit readings would take "с" of "5 с⁻¹" for seconds.
    {39, "read_negative_unit_powers", every, [](Text t, Options) { return contains(t, "⁻"); },
     [](Owned t, Context) { return read_negative_unit_powers(t); }},
    {39, "read_bracketed_unit_rates", every, [](Text t, Options) { return has_char(t, '(') && has_char(t, '/'); },
     [](Owned t, Context) { return read_bracketed_unit_rates(t); }},
    // After the abbreviations, which take their own stops, and before the numbers, whose years
    // and amounts take "р." and "грн." with theirs.
    {39, "drop_stops_before_numero_signs", digits, [](Text t, Options) { return may_hold_stop_before_numero_sign(t); },
     [](Owned t, Context) { return drop_stops_before_numero_signs(std::move(t)); }},
    // Before any number reading takes the "1" of "1) паспорт" for an amount.
    {39, "read_list_markers", every, [](Text t, Options) { return has_char(t, ')'); },
     [](Owned t, Context) { return read_list_markers(std::move(t)); }},

    // ---- Number block, digit branch: chosen once, here; no row tests for digits again -------
    // Before every reading of a number, which takes the case "<" and ">" ask of it.
    {40, "read_comparison_signs", digits,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && (has_char(t, '<') || has_char(t, '>')); },
     [](Owned t, Context) { return read_comparison_signs(t); }},
    // Before every reading of a number: "27,00 га" agrees as "27 га" does.
    {40, "drop_zero_fractions", digits, [](Text t, Options) { return contains(t, ",0"); },
     [](Owned t, Context) { return drop_zero_fractions(std::move(t)); }},
    // Before the money, kelvins and letter-digit tokens, which would read "20K грн" or "1M" as
    // a code or a unit.
    {40, "read_scale_letter_amounts", digits, always,
     [](Owned t, Context) { return read_scale_letter_amounts(std::move(t)); }},
    {40, "normalize_currency", digits, [](Text t, Options) { return has_grouped_currency_amount(t); },
     [](Owned t, Context) { return normalize_currency(std::move(t)); }},
    {41, "normalize_digit_grouping", digits, always,
     [](Owned t, Context c) { return normalize_digit_grouping(std::move(t), c.options.parse_thousand_separators); }},
    // Before the dates, the blood pressures and the fractions, which would read "24/7",
    // "2023/24" or "5/9" as a date or a part of a whole.
    {41, "read_slash_pairs", digits, [](Text t, Options) { return has_char(t, '/') || names_school_year(t); },
     [](Owned t, Context) { return read_slash_pairs(std::move(t)); }},
    {42, "read_identifier_codes", digits, always, [](Owned t, Context) { return read_identifier_codes(std::move(t)); }},
    {42, "read_classification_codes", digits, [](Text t, Options) { return has_dot_before_digit(t); },
     [](Owned t, Context) { return read_classification_codes(std::move(t)); }},
    // Before the units, which would take the "W" of "5W-30" for watts, and the alphanumeric tokens.
    {43, "read_letter_codes", digits, [](Text t, Options) { return has_ascii_letter(t) && may_hold_letter_codes(t); },
     [](Owned t, Context) { return read_letter_codes(std::move(t)); }},
    // Before the dotted numbers, which would say the stop of "H.264".
    {43, "read_dotted_letter_codes", digits, [](Text t, Options) { return has_dotted_letter_code(t); },
     [](Owned t, Context) { return read_dotted_letter_codes(std::move(t)); }},
    // Before the mixed tokens, which would take "М8" of "М8×1,25" apart from its pitch.
    {43, "read_thread_sizes", digits, [](Text t, Options) { return may_hold_thread_size(t); },
     [](Owned t, Context) { return read_thread_sizes(std::move(t)); }},
    {43, "read_mixed_cyrillic_tokens", digits, always, [](Owned t, Context) { return read_mixed_cyrillic_tokens(std::move(t)); }},
    // Before the powers: "статті 185¹" is an inserted article, not a power.
    {44, "read_inserted_article_numbers", digits, [](Text t, Options) { return hyphen_after_section_number(t) || has_small_superscript(t); },
     [](Owned t, Context) { return read_inserted_article_numbers(std::move(t)); }},
    {44, "read_phone_numbers", digits, always,
     [](Owned t, Context c) { return read_phone_numbers(std::move(t), c.options.phone_style); }},
    {45, "expand_scientific_notation", digits, always,
     [](Owned t, Context c) { return expand_scientific_notation(std::move(t), c.options.range_style); }},
    {46, "normalize_dates", digits, always,
     [](Owned t, Context c) {
         return normalize_dates(std::move(t), c.options.date_style, c.options.validate_dates, c.options.range_style,
                                c.options.numeric_date_order);
     }},
    // Once the telephone numbers and the dates have read theirs, and before any reading of an
    // amount: "з 03150" is a code.
    // Once the telephone numbers have read theirs: "380501234567" is a telephone, not a code.
    {46, "read_code_digit_runs", digits, [](Text t, Options) { return has_code_digit_run(t); },
     [](Owned t, Context) { return read_code_digit_runs(std::move(t)); }},
    {46, "read_leading_zero_codes", digits, [](Text t, Options) { return has_leading_zero_run(t); },
     [](Owned t, Context) { return read_leading_zero_codes(std::move(t)); }},
    // Article ranges before the other ranges: "ст. 5-7" is not a plain range.
    {47, "expand_article_ranges", digits, always,
     [](Owned t, Context c) { return expand_article_ranges(std::move(t), c.options.range_style); }},
    {48, "expand_ranges", digits, always,
     [](Owned t, Context c) { return expand_ranges(std::move(t), c.options.range_style); }},
    // Right after the ranges: the figure dash of step 41 marks a range of amounts for them alone.
    {48, "restore_range_dashes", digits, [](Text t, Options) { return contains(t, "\u2012"); },
     [](Owned t, Context) { return restore_range_dashes(std::move(t)); }},
    {49, "normalize_periods", digits, always, [](Owned t, Context) { return normalize_periods(std::move(t)); }},
    {50, "read_geo_coordinates", digits, always, [](Owned t, Context) { return read_geo_coordinates(std::move(t)); }},
    {51, "expand_temperatures", digits, [](Text t, Options) { return mentions_temperature(t); },
     [](Owned t, Context) { return expand_temperatures(std::move(t)); }},
    // Before the counted nouns, which would read the second count of "5 × 5 хвилин" with its noun.
    {51, "read_repeated_counts", digits, [](Text t, Options) { return has_product_after_digit(t); },
     [](Owned t, Context) { return read_repeated_counts(std::move(t)); }},
    // Before the percentages and the units, which would count what these describe.
    {51, "read_measure_adjectives", digits, [](Text t, Options) { return contains_one_of(t, {"%", "мм"}); },
     [](Owned t, Context) { return read_measure_adjectives(t); }},
    // Hours of the clock before the counted nouns could take a part of the day for one ("до 2 ночі").
    {52, "read_clock_hours", digits, always,
     [](Owned t, Context) { return read_clock_hours(t); }},
    {52, "read_over_counted_noun", digits, always, [](Owned t, Context) { return read_over_counted_noun(t); }},
    {52, "read_preposition_counted_noun", digits, always,
     [](Owned t, Context) { return read_preposition_counted_noun(t); }},
    {53, "expand_percentages", digits, [](Text t, Options) { return contains(t, "%"); },
     [](Owned t, Context) { return expand_percentages(std::move(t)); }},
    {54, "read_prepositional_scale_amounts", digits, [](Text t, Options) { return mentions_scale_word(t); },
     [](Owned t, Context) { return read_prepositional_scale_amounts(t); }},
    // The preposition decides the case, so these run before any bare number is read.
    {55, "read_over_number", digits, always, [](Owned t, Context) { return read_over_number(t); }},
    {55, "read_from_number_genitive", digits, always, [](Owned t, Context) { return read_from_number_genitive(t); }},
    {55, "read_more_less_than_number", digits, always, [](Owned t, Context) { return read_more_less_than_number(t); }},
    {55, "read_with_number_instrumental", digits, always,
     [](Owned t, Context) { return read_with_number_instrumental(t); }},
    {55, "read_in_number_adjective", digits, always, [](Owned t, Context) { return read_in_number_adjective(t); }},
    // A position noun after the preposition ("після 9 класу") makes the number an ordinal.
    {55, "read_preposition_ordinal_noun", digits, always,
     [](Owned t, Context) { return read_preposition_ordinal_noun(std::move(t)); }},
    {55, "read_preposition_number", digits, always, [](Owned t, Context) { return read_preposition_number(t); }},
    {55, "read_verbal_noun_number", digits, always, [](Owned t, Context) { return read_verbal_noun_number(t); }},
    {55, "read_in_number_noun_case", digits, always, [](Owned t, Context) { return read_in_number_noun_case(std::move(t)); }},
    {55, "read_compound_preposition_number", digits, always,
     [](Owned t, Context) { return read_compound_preposition_number(t); }},
    // After the readings above: the first value of a pair is read, and its governing word decides.
    {55, "read_joined_number", digits, always, [](Owned t, Context) { return read_joined_number(t); }},
    {56, "read_section_numbers", digits, [](Text t, Options) { return has_dot_before_digit(t); },
     [](Owned t, Context) { return read_section_numbers(t); }},
    {56, "expand_section_references", digits,
     [](Text t, Options) { return contains(t, ".") || has_roman_letter_byte(t); },
     [](Owned t, Context) { return expand_section_references(t); }},
    {57, "expand_clock_times", digits, [](Text t, Options) { return mentions_clock_time(t); },
     [](Owned t, Context c) { return expand_clock_times(std::move(t), c.options.colon_style); }},
    {58, "read_counted_noun", digits, always, [](Owned t, Context) { return read_counted_noun(t); }},
    {58, "read_acronym_counts", digits, [](Text t, Options) { return has_count_before_capitals(t); },
     [](Owned t, Context) { return read_acronym_counts(t); }},
    {58, "read_grade_ordinal", digits, always, [](Owned t, Context) { return read_grade_ordinal(t); }},
    {58, "read_noun_ordinal", digits, always, [](Owned t, Context) { return read_noun_ordinal(t); }},
    {59, "read_number_hyphen_compounds", digits, [](Text t, Options) { return contains_one_of(t, {"-", "–", "—"}); },
     [](Owned t, Context) { return read_number_hyphen_compounds(t); }},
    {60, "expand_ordinals", digits, always, [](Owned t, Context) { return expand_ordinals(std::move(t)); }},
    {61, "expand_fractions", digits, [](Text t, Options) { return contains_any_char(t, kFractionGate); },
     [](Owned t, Context) { return expand_fractions(std::move(t)); }},
    // Every rule of the pass needs a currency sign, code or "грн" as written and a scale word: a
    // stricter and cheaper test than `mentions_money`.
    {62, "normalize_scaled_currency", digits,
     [](Text t, Options) { return contains_currency_token(t) && mentions_scale_word_or_noun(t); },
     [](Owned t, Context) { return normalize_scaled_currency(std::move(t)); }},
    {63, "expand_scale_abbreviations", digits, [](Text t, Options) { return mentions_scale_word(t); },
     [](Owned t, Context) { return expand_scale_abbreviations(std::move(t), false); }},
    {64, "expand_measurement_units", digits, always, [](Owned t, Context) { return expand_measurement_units(std::move(t)); }},
    // After the clock times and the units, which read "год." as the hour word.
    {64, "drop_hour_after_hour_word", digits, [](Text t, Options) { return contains(t, "год"); },
     [](Owned t, Context) { return drop_hour_after_hour_word(t); }},

    // ---- Number block, no-digit branch: only Roman numerals can be left to read --------------
    // Cyrillic look-alike numerals too: "ХХ ст.", "ХІХ ст.", "ІІІ ст.", the valence "купрум(І)",
    // a monarch's "Петро І".
    {60, "expand_ordinals", no_digits,
     [](Text t, Options) {
         return has_roman_letter_byte(t) ||
                contains_one_of(t, {"ХХ", "ХІ", "ІХ", "ІІ", "(І)", " І ", " І,", " І.", " Х ", " Х,", " Х."});
     },
     [](Owned t, Context) { return expand_ordinals(std::move(t)); }},

    // ---- Late money, acronyms, symbols, leftover numbers and Latin words ---------------------
    // A second chance for vulgar fractions in a text that never had a digit.
    {65, "expand_fractions", every,
     [](Text t, Options) { return !has_digit(t) && contains_any_char(t, kVulgarFractions); },
     [](Owned t, Context) { return expand_fractions(std::move(t)); }},
    // The amounts take the case of the preposition before them, which the step-55 readings leave
    // here for them.
    {66, "normalize_currency", every, [](Text t, Options) { return has_digit(t) && mentions_money(t); },
     [](Owned t, Context) { return normalize_currency(std::move(t)); }},
    {66, "read_comma_amounts", every, as_above, [](Owned t, Context) { return read_comma_amounts(t); }},
    {67, "normalize_crypto_and_pairs", every, always, [](Owned t, Context) { return normalize_crypto_and_pairs(std::move(t), true); }},
    // Known acronyms before spelling, which would read them letter by letter.
    {68, "expand_acronym_matches", every, [](Text, Options o) { return o.expand_known_acronyms; },
     [](Owned t, Context) { return expand_acronym_matches(t); }},
    {69, "spell_acronyms", every, [](Text, Options o) { return o.spell_unknown_acronyms; },
     [](Owned t, Context) { return spell_acronyms(t, AcronymSpelling::as_spoken); }},
    {70, "read_plus_between_digits", every,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && contains(t, "+") && has_digit(t); },
     [](Owned t, Context) { return read_plus_between_digits(t); }},
    {70, "read_minus_sign_between_operands", every,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && contains_text(t, "\u2212"); },
     [](Owned t, Context) { return read_minus_sign_between_operands(t); }},
    // After the units, which read "μm" and "Ω" after a number as theirs.
    {70, "read_greek_letters", every, always, [](Owned t, Context) { return read_greek_letters(t); }},
    {70, "expand_symbols", every,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && contains_symbol(t); },
     [](Owned t, Context) { return expand_symbols(std::move(t)); }},
    // Step 71 tests for a digit once, then each operation tests the text as the one before left it.
    {71, "expand_dotted_numbers", leftover, [](Text t, Options) { return contains_one_of(t, {".", "/"}); },
     [](Owned t, Context) { return expand_dotted_numbers(std::move(t)); }},
    {71, "read_decimals", leftover, [](Text t, Options) { return contains_one_of(t, {",", "."}); },
     [](Owned t, Context) { return read_decimals(t); }},
    {71, "read_phone_numbers", leftover, always,
     [](Owned t, Context c) { return read_phone_numbers(std::move(t), c.options.phone_style); }},
    // Every sign the rule reads as "мінус": hyphen-minus, minus sign, en dash and em dash.
    {71, "read_leading_minus", leftover, [](Text t, Options) { return contains_one_of(t, {"-", "\u2212", "\u2013", "\u2014"}); },
     [](Owned t, Context) { return read_leading_minus(t); }},
    {71, "read_remaining_integers", leftover, always, [](Owned t, Context) { return read_remaining_integers(t); }},
    // The "одна" every reading above wrote, after a verb of amount: "становила одну тисячу".
    {72, "read_amount_object_one", every, [](Text t, Options) { return contains(t, "одна"); },
     [](Owned t, Context) { return read_amount_object_one(t); }},
    {72, "read_alphanumeric_tokens", every, [](Text t, Options) { return has_ascii_letter(t) && has_digit(t); },
     [](Owned t, Context) { return read_alphanumeric_tokens(std::move(t)); }},
    {73, "read_latin_words", every,
     [](Text t, Options o) { return o.normalize_english_words && has_ascii_letter(t); },
     [](Owned t, Context c) {
         return read_latin_words(std::move(t), c.options.vocabulary, c.options.input_tolerance == InputTolerance::asr,
                                 &c.spans);
     }},
    // The words that no table read, by their language's rules; the letters left, one by one.
    {74, "read_foreign_words", every, [](Text t, Options o) { return o.transliterate_latin && has_ascii_letter(t); },
     [](Owned t, Context) { return read_foreign_words(t); }},
    {74, "transliterate_latin_text", every, [](Text, Options o) { return o.transliterate_latin; },
     [](Owned t, Context) { return transliterate_latin_text(std::move(t)); }},

    // ---- Clean-up, and the masked spans back last so that their spaces stay as written -------
    // Every number is in words by now, whichever reading spelled it.
    {75, "read_plus_signs", every,
     [](Text t, Options o) { return o.symbol_style == SymbolStyle::expand && has_char(t, '+'); },
     [](Owned t, Context) { return read_plus_signs(t); }},
    {75, "collapse_spaces", every, always, [](Owned t, Context) { return collapse_spaces_owned(std::move(t)); }},
    {76, "spaces before punctuation", every, [](Text t, Options) { return has_blank_before_punctuation(t); },
     [](Owned t, Context) { return replace_with_group1(kSpaceBeforePunctuation, std::move(t)); }},
    {77, "restore_protected", every, always, [](Owned t, Context c) { return c.spans.restore_owned(std::move(t)); }},
};
// clang-format on

// Every row runs a pass: the driver calls it unchecked.
static_assert(std::none_of(std::begin(kSteps), std::end(kSteps), [](const PipelineStep& s) { return s.pass == nullptr; }));

// Collects the rules' work of the step that runs; a step that leaves the text as it was drops it.
class StepRecorder final : public RuleTraceSink {
public:
    void replaced(const std::source_location& where, std::string_view matched, std::string_view replacement) override {
        rules_.push_back({where.function_name(), where.file_name(), where.line(), std::string(matched),
                          std::string(replacement), false});
    }
    void visited(const std::source_location& where, std::string_view matched) override {
        rules_.push_back({where.function_name(), where.file_name(), where.line(), std::string(matched), {}, true});
    }
    std::vector<RuleChange> take() { return std::exchange(rules_, {}); }

private:
    std::vector<RuleChange> rules_;
};

// One step's pass over the text; where traced, what it changed is recorded.
std::string run_traced(const PipelineStep& step, std::string&& text, const StepContext& context, StepTrace& trace,
                       StepRecorder& recorder) {
    std::string before = text;
    const std::size_t masked_before = context.spans.size();
    std::string after = step.pass(std::move(text), context);
    std::vector<RuleChange> rules = recorder.take();
    if (after == before && context.spans.size() == masked_before) return after;
    StepChange change{&step, std::move(before), after, std::move(rules), masked_before, {}};
    for (std::size_t i = masked_before; i < context.spans.size(); ++i) change.masked.push_back(context.spans[i].masked_text);
    trace.push_back(std::move(change));
    return after;
}

// Runs rows of the table over one text, each on its gate and its branch.
std::string run_rows(std::string&& text, std::span<const PipelineStep> rows, const StepContext& context,
                     StepTrace* trace, StepRecorder& recorder) {
    std::optional<bool> number_block_has_digit;
    std::optional<bool> leftover_has_digit;
    bool open = false;
    for (const PipelineStep& step : rows) {
        switch (step.branch) {
            case StepBranch::every_call:
                break;
            case StepBranch::number_block_digits:
            case StepBranch::number_block_no_digits:
                if (!number_block_has_digit) number_block_has_digit = has_digit(text);
                if (*number_block_has_digit != (step.branch == StepBranch::number_block_digits)) continue;
                break;
            case StepBranch::leftover_numbers:
                if (!leftover_has_digit) leftover_has_digit = has_digit(text);
                if (!*leftover_has_digit) continue;
                break;
        }
        if (step.gate != as_above) open = step.gate == nullptr || step.gate(text, context.options);
        if (!open) continue;
        if (trace == nullptr) {
            text = step.pass(std::move(text), context);
        } else {
            text = run_traced(step, std::move(text), context, *trace, recorder);
        }
    }
    return text;
}

// The steps that read run over each line on its own: a line break is a hard boundary of every
// reading, and a text reads as its lines read. The masking steps before them see the whole text,
// since what they mask (a block of code, a link target) may hold line breaks; a masked span
// stands as one placeholder in its line.
constexpr int kFirstLineStep = 25;
constexpr int kRestoreStep = 77;

std::string run_steps(std::string&& input, const CoreOptions& options, StepTrace* trace) {
    // Every pass reads its text as UTF-8; bytes that are not come back as they are.
    if (!is_valid_utf8(input)) return std::move(input);
    ProtectedSpans spans;
    // Only the working text lives through the call: the input is moved into it.
    std::string text = spans.escape_owned_input(std::move(input));
    const StepContext context{options, spans};
    StepRecorder recorder;
    std::optional<ScopedRuleTrace> tracing;
    if (trace != nullptr) tracing.emplace(recorder);
    const std::span<const PipelineStep> rows(kSteps);
    const auto line_rows_begin = std::find_if(rows.begin(), rows.end(), [](const PipelineStep& s) { return s.number >= kFirstLineStep; });
    const auto restore_begin = std::find_if(rows.begin(), rows.end(), [](const PipelineStep& s) { return s.number >= kRestoreStep; });
    const std::span<const PipelineStep> masking_rows(rows.begin(), line_rows_begin);
    const std::span<const PipelineStep> line_rows(line_rows_begin, restore_begin);
    const std::span<const PipelineStep> restore_rows(restore_begin, rows.end());
    text = run_rows(std::move(text), masking_rows, context, trace, recorder);
    if (text.find('\n') == std::string::npos) {
        text = run_rows(std::move(text), line_rows, context, trace, recorder);
    } else {
        std::string out;
        out.reserve(text.size() + text.size() / 4 + 64);
        for (std::size_t start = 0;;) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start) out += run_rows(text.substr(start, end - start), line_rows, context, trace, recorder);
            if (end == text.size()) break;
            out += '\n';
            start = end + 1;
        }
        text = std::move(out);
    }
    return run_rows(std::move(text), restore_rows, context, trace, recorder);
}

}  // namespace

std::span<const PipelineStep> pipeline_steps() { return kSteps; }

std::string run_pipeline(std::string_view text, const CoreOptions& options) {
    return run_steps(std::string(text), options, nullptr);
}

std::string run_pipeline(std::string_view text, const CoreOptions& options, StepTrace& trace) {
    return run_steps(std::string(text), options, &trace);
}

std::string run_pipeline_consuming(std::string&& text, const CoreOptions& options) {
    return run_steps(std::move(text), options, nullptr);
}

std::string normalize_default(std::string_view text) { return run_pipeline(text, default_options()); }

std::string normalize_with_preset(std::string_view text, Preset preset) {
    return run_pipeline(text, preset_options(preset));
}

const CoreOptions& default_options() {
    static const CoreOptions kDefault = preset_options(Preset::default_preset);
    return kDefault;
}

}  // namespace kelpir
