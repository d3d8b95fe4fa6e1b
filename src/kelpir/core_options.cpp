/*
 * Builds the options of one normalization call in two directions. It maps a preset code to its
 * CoreOptions row, turns the caller's string record into CoreOptions, and turns a preset name back
 * into such a record. In to_core_options, SettingParser parses the nine enumeration strings in a
 * fixed order and keeps only the first error. After that the eight flags are copied through the
 * OptionFlags base, followed by the vocabularies. normalize_options_from_preset writes each
 * enumeration as option_name gives it, and parse_option matches those same names exactly, so the
 * record it returns always converts back.
 */
#include "kelpir/core_options.h"

#include <utility>

namespace kelpir {

CoreOptions preset_options(Preset preset) {
    CoreOptions options;  // the `default` row: every flag on, every enumeration at its first value
    switch (preset) {
        case Preset::tts_friendly:
            options.range_style = RangeStyle::from_to;
            options.phone_style = PhoneStyle::digit_by_digit;
            options.date_style = DateStyle::spoken;
            options.quote_style = QuoteStyle::strip;
            break;
        // Turns off five flags and leaves validate_dates, parse_thousand_separators and
        // normalize_network_addresses on.
        case Preset::conservative:
            options.expand_known_acronyms = false;
            options.spell_unknown_acronyms = false;
            options.normalize_english_words = false;
            options.transliterate_latin = false;
            options.repair_homoglyphs = false;
            options.symbol_style = SymbolStyle::preserve;
            break;
        case Preset::search_indexing:
            options.spell_unknown_acronyms = false;
            options.normalize_english_words = false;
            options.transliterate_latin = false;
            options.symbol_style = SymbolStyle::preserve;
            options.quote_style = QuoteStyle::straight;
            break;
        // default_preset, and any other code, keeps the default row unchanged.
        default:
            break;
    }
    return options;
}

namespace {

// Parses one setting into its field; the first failure is kept and later ones are not tried.
class SettingParser {
public:
    // On failure the field keeps its old value. Once any error is held, later calls do nothing, so
    // their fields stay at their defaults.
    template <class E>
    void parse(const std::string& name, E& field) {
        if (error_) return;
        OptionResult<E> result = parse_option<E>(name);
        if (auto* value = std::get_if<E>(&result)) {
            field = *value;
        } else {
            error_ = std::get<OptionError>(std::move(result));
        }
    }
    std::optional<OptionError>& error() { return error_; }

private:
    std::optional<OptionError> error_;
};

}  // namespace

OptionResult<CoreOptions> to_core_options(const NormalizeOptionsRecord& record) {
    // This starts from defaults, not from a preset, and all nine enumerations are then set from
    // the record's strings.
    CoreOptions options;
    SettingParser parser;
    parser.parse(record.quote_style, options.quote_style);
    parser.parse(record.range_style, options.range_style);
    parser.parse(record.phone_style, options.phone_style);
    parser.parse(record.symbol_style, options.symbol_style);
    parser.parse(record.date_style, options.date_style);
    parser.parse(record.colon_style, options.colon_style);
    parser.parse(record.numeric_date_order, options.numeric_date_order);
    parser.parse(record.currency_symbol_policy, options.currency_symbol_policy);
    parser.parse(record.input_tolerance, options.input_tolerance);
    // Only the first bad setting is reported, because the ones after it were never checked.
    if (parser.error()) return std::move(*parser.error());
    // This assignment copies exactly the eight switches of the base and none of the record's
    // strings.
    static_cast<OptionFlags&>(options) = record;
    options.asr_vocabulary = record.asr_vocabulary;
    options.vocabulary = record.vocabulary;
    return options;
}

OptionResult<NormalizeOptionsRecord> normalize_options_from_preset(std::string_view preset_name) {
    OptionResult<Preset> preset = parse_preset(preset_name);
    // An unknown preset name comes back as an error with option "preset".
    if (auto* error = std::get_if<OptionError>(&preset)) return std::move(*error);
    CoreOptions options = preset_options(std::get<Preset>(preset));
    NormalizeOptionsRecord record;
    record.quote_style = option_name(options.quote_style);
    record.range_style = option_name(options.range_style);
    record.phone_style = option_name(options.phone_style);
    record.symbol_style = option_name(options.symbol_style);
    record.date_style = option_name(options.date_style);
    record.colon_style = option_name(options.colon_style);
    record.numeric_date_order = option_name(options.numeric_date_order);
    record.currency_symbol_policy = option_name(options.currency_symbol_policy);
    record.input_tolerance = option_name(options.input_tolerance);
    record.asr_vocabulary = std::move(options.asr_vocabulary);
    record.vocabulary = std::move(options.vocabulary);
    // The flags are copied last; the earlier moves touch only the vocabularies, so this order
    // loses nothing.
    static_cast<OptionFlags&>(record) = options;
    return record;
}

}  // namespace kelpir
