#pragma once
// The options record of one normalization call, its enumerations with their fixed names, the
// four presets, and the conversion from the caller's string settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kelpir/vocabulary.h"

namespace kelpir {

// Each enumeration is one byte, its code the position of its name in its list.
enum class RangeStyle : std::uint8_t { compact, from_to };
enum class PhoneStyle : std::uint8_t { grouped, digit_by_digit };
enum class SymbolStyle : std::uint8_t { expand, preserve };
enum class DateStyle : std::uint8_t { formal, spoken };
enum class CurrencySymbolPolicy : std::uint8_t { assume_common, preserve_ambiguous };
enum class InputTolerance : std::uint8_t { strict, asr };
enum class ColonStyle : std::uint8_t { contextual, clock, ratio };
enum class NumericDateOrder : std::uint8_t { day_month_year, month_day_year, preserve_ambiguous };
enum class QuoteStyle : std::uint8_t { keep, guillemets, straight, strip };
enum class Preset : std::uint8_t { default_preset, tts_friendly, conservative, search_indexing };

// The eight switches, held alike by the options record and by the caller's settings.
struct OptionFlags {
    bool expand_known_acronyms = true;
    bool spell_unknown_acronyms = true;
    bool normalize_english_words = true;
    bool transliterate_latin = true;
    bool repair_homoglyphs = true;
    bool validate_dates = true;
    bool parse_thousand_separators = true;
    bool normalize_network_addresses = true;

    bool operator==(const OptionFlags&) const = default;
};

struct CoreOptions : OptionFlags {
    AsrVocabulary asr_vocabulary;
    Vocabulary vocabulary;
    RangeStyle range_style = RangeStyle::compact;
    PhoneStyle phone_style = PhoneStyle::grouped;
    SymbolStyle symbol_style = SymbolStyle::expand;
    DateStyle date_style = DateStyle::formal;
    CurrencySymbolPolicy currency_symbol_policy = CurrencySymbolPolicy::assume_common;
    InputTolerance input_tolerance = InputTolerance::strict;
    ColonStyle colon_style = ColonStyle::contextual;
    NumericDateOrder numeric_date_order = NumericDateOrder::day_month_year;
    QuoteStyle quote_style = QuoteStyle::keep;

    bool operator==(const CoreOptions&) const = default;
};

// The caller's settings as the Python class holds them: the nine enumerations as the strings the
// caller set (checked only by `to_core_options`), the vocabularies and the eight flags.
struct NormalizeOptionsRecord : OptionFlags {
    std::string quote_style;
    std::string range_style;
    std::string phone_style;
    std::string symbol_style;
    std::string date_style;
    std::string colon_style;
    std::string numeric_date_order;
    std::string currency_symbol_policy;
    std::string input_tolerance;
    AsrVocabulary asr_vocabulary;
    Vocabulary vocabulary;
};

// A rejected name: "invalid {option} {quoted value}; expected one of: {choices}". The boundary
// writes the message, with its own quoted form of the value.
struct OptionError {
    std::string_view option;   // "quote_style", ..., or "preset"
    std::string value;         // the rejected text as given
    std::string_view choices;  // "keep, guillemets, straight, strip"
};

template <class T>
using OptionResult = std::variant<T, OptionError>;

// The names of each enumeration, in code order, and the option name used in messages.
template <class E>
struct OptionNames;

#define KELPIR_OPTION_NAMES(Enum, option_name, choice_list, ...)                \
    template <>                                                                 \
    struct OptionNames<Enum> {                                                  \
        static constexpr std::string_view option = option_name;                 \
        static constexpr std::string_view choices = choice_list;                \
        static constexpr std::array<std::string_view, std::size({__VA_ARGS__})> \
            names{__VA_ARGS__};                                                 \
    };

KELPIR_OPTION_NAMES(RangeStyle, "range_style", "compact, from_to", "compact", "from_to")
KELPIR_OPTION_NAMES(PhoneStyle, "phone_style", "grouped, digit_by_digit", "grouped", "digit_by_digit")
KELPIR_OPTION_NAMES(SymbolStyle, "symbol_style", "expand, preserve", "expand", "preserve")
KELPIR_OPTION_NAMES(DateStyle, "date_style", "formal, spoken", "formal", "spoken")
KELPIR_OPTION_NAMES(CurrencySymbolPolicy, "currency_symbol_policy", "assume_common, preserve_ambiguous",
                    "assume_common", "preserve_ambiguous")
KELPIR_OPTION_NAMES(InputTolerance, "input_tolerance", "strict, asr", "strict", "asr")
KELPIR_OPTION_NAMES(ColonStyle, "colon_style", "contextual, clock, ratio", "contextual", "clock", "ratio")
KELPIR_OPTION_NAMES(NumericDateOrder, "numeric_date_order", "day_month_year, month_day_year, preserve_ambiguous",
                    "day_month_year", "month_day_year", "preserve_ambiguous")
KELPIR_OPTION_NAMES(QuoteStyle, "quote_style", "keep, guillemets, straight, strip", "keep", "guillemets",
                    "straight", "strip")
KELPIR_OPTION_NAMES(Preset, "preset", "default, tts_friendly, conservative, search_indexing", "default",
                    "tts_friendly", "conservative", "search_indexing")

#undef KELPIR_OPTION_NAMES

template <class E>
constexpr std::string_view option_name(E value) {
    return OptionNames<E>::names[static_cast<std::size_t>(value)];
}

// Exact, case-sensitive match of a name.
template <class E>
OptionResult<E> parse_option(std::string_view name) {
    const auto& names = OptionNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return OptionError{OptionNames<E>::option, std::string(name), OptionNames<E>::choices};
}

inline OptionResult<Preset> parse_preset(std::string_view name) { return parse_option<Preset>(name); }

// The preset's row; any code but tts_friendly, conservative and search_indexing is `default`.
CoreOptions preset_options(Preset preset);

// Parses the nine settings in the order quote_style, range_style, phone_style, symbol_style,
// date_style, colon_style, numeric_date_order, currency_symbol_policy, input_tolerance; the first
// bad one is the only one reported.
OptionResult<CoreOptions> to_core_options(const NormalizeOptionsRecord& record);

// A record holding the preset's settings as names, the flags and empty vocabularies.
OptionResult<NormalizeOptionsRecord> normalize_options_from_preset(std::string_view preset_name);

}  // namespace kelpir
