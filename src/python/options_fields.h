#pragma once
// The settings of `NormalizeOptions` by name, in the record's declared order: the property table,
// the representation and pickling all walk these lists, so a setting added to one reaches all.

#include <string>

#include "kelpir/core_options.h"

namespace morvane_py {

struct FlagField {
    const char* name;
    bool kelpir::NormalizeOptionsRecord::*field;
};

struct TextField {
    const char* name;
    std::string kelpir::NormalizeOptionsRecord::*field;
};

inline constexpr FlagField kFlagFields[] = {
    {"expand_known_acronyms", &kelpir::NormalizeOptionsRecord::expand_known_acronyms},
    {"spell_unknown_acronyms", &kelpir::NormalizeOptionsRecord::spell_unknown_acronyms},
    {"normalize_english_words", &kelpir::NormalizeOptionsRecord::normalize_english_words},
    {"transliterate_latin", &kelpir::NormalizeOptionsRecord::transliterate_latin},
    {"repair_homoglyphs", &kelpir::NormalizeOptionsRecord::repair_homoglyphs},
    {"validate_dates", &kelpir::NormalizeOptionsRecord::validate_dates},
    {"parse_thousand_separators", &kelpir::NormalizeOptionsRecord::parse_thousand_separators},
    {"normalize_network_addresses", &kelpir::NormalizeOptionsRecord::normalize_network_addresses},
};

inline constexpr TextField kTextFields[] = {
    {"quote_style", &kelpir::NormalizeOptionsRecord::quote_style},
    {"range_style", &kelpir::NormalizeOptionsRecord::range_style},
    {"phone_style", &kelpir::NormalizeOptionsRecord::phone_style},
    {"symbol_style", &kelpir::NormalizeOptionsRecord::symbol_style},
    {"date_style", &kelpir::NormalizeOptionsRecord::date_style},
    {"colon_style", &kelpir::NormalizeOptionsRecord::colon_style},
    {"numeric_date_order", &kelpir::NormalizeOptionsRecord::numeric_date_order},
    {"currency_symbol_policy", &kelpir::NormalizeOptionsRecord::currency_symbol_policy},
    {"input_tolerance", &kelpir::NormalizeOptionsRecord::input_tolerance},
};

// "NormalizeOptions(preset="tts_friendly", range_style="wide", vocabulary={"wifi": "вайфай"})":
// the preset the object was made from, then every setting whose value differs from that
// preset's, in declared order, texts in their quoted form and the vocabulary's keys sorted. Two
// objects print alike only when they hold the same settings and came from the same preset.
std::string options_representation(kelpir::Preset preset, const kelpir::NormalizeOptionsRecord& record);

}  // namespace morvane_py
