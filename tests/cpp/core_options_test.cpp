/*
 * Checks how option values given as text become typed options. Preset names must match exactly,
 * with no case folding or trimming. Each preset expands into a record of string fields, and that
 * record must convert back to the same CoreOptions. A failed conversion yields one OptionError
 * that names the option, echoes the rejected value and lists the allowed choices. Results come
 * back as variants, so each test reads whichever alternative it expects.
 */
#include "kelpir/core_options.h"

#include <gtest/gtest.h>

namespace kelpir {
namespace {

// Null when the variant holds the success value, so ASSERT_NE on it both checks that parsing
// failed and guards the dereferences that follow.
const OptionError* error_of(const auto& result) { return std::get_if<OptionError>(&result); }

TEST(CoreOptions, PresetNamesAreExact) {
    EXPECT_EQ(std::get<Preset>(parse_preset("tts_friendly")), Preset::tts_friendly);
    // A case change, a trailing space, the empty string and an unknown word must each fail, and
    // the error must carry the value exactly as given.
    for (const char* bad : {"Default", "TTS_FRIENDLY", "default ", "", "xyz"}) {
        const auto result = parse_preset(bad);
        ASSERT_NE(error_of(result), nullptr) << bad;
        EXPECT_EQ(error_of(result)->option, "preset");
        EXPECT_EQ(error_of(result)->value, bad);
        EXPECT_EQ(error_of(result)->choices, "default, tts_friendly, conservative, search_indexing");
    }
}

TEST(CoreOptions, PreserveAmbiguousHasItsOwnCodeInEachEnumeration) {
    // The same word gets a different numeric code in each enum (1 and 2), so a value of one type
    // cannot stand in for the other.
    EXPECT_EQ(static_cast<int>(std::get<CurrencySymbolPolicy>(parse_option<CurrencySymbolPolicy>("preserve_ambiguous"))), 1);
    EXPECT_EQ(static_cast<int>(std::get<NumericDateOrder>(parse_option<NumericDateOrder>("preserve_ambiguous"))), 2);
}

TEST(CoreOptions, EveryPresetRoundTripsThroughTheStringRecord) {
    for (const char* name : {"default", "tts_friendly", "conservative", "search_indexing"}) {
        const auto record = normalize_options_from_preset(name);
        const auto* fields = std::get_if<NormalizeOptionsRecord>(&record);
        ASSERT_NE(fields, nullptr);
        const auto options = to_core_options(*fields);
        ASSERT_NE(std::get_if<CoreOptions>(&options), nullptr);
        // The record built from a preset must convert back to exactly the typed options of that
        // preset, so the string form and preset_options stay in step.
        EXPECT_EQ(std::get<CoreOptions>(options), preset_options(std::get<Preset>(parse_preset(name)))) << name;
    }
    const auto tts = std::get<NormalizeOptionsRecord>(normalize_options_from_preset("tts_friendly"));
    EXPECT_EQ(tts.range_style, "from_to");
    EXPECT_EQ(tts.phone_style, "digit_by_digit");
    EXPECT_EQ(tts.date_style, "spoken");
    EXPECT_EQ(tts.quote_style, "strip");
    EXPECT_EQ(preset_options(Preset::default_preset), CoreOptions{});
    EXPECT_EQ(preset_options(static_cast<Preset>(7)), CoreOptions{});  // any other code is the default
    EXPECT_FALSE(preset_options(Preset::conservative).repair_homoglyphs);
    EXPECT_TRUE(preset_options(Preset::search_indexing).repair_homoglyphs);
}

TEST(CoreOptions, OnlyTheFirstBadSettingIsReported) {
    auto record = std::get<NormalizeOptionsRecord>(normalize_options_from_preset("default"));
    record.range_style = "wide";
    record.quote_style = "fancy";
    auto result = to_core_options(record);
    ASSERT_NE(error_of(result), nullptr);
    // Both range_style and quote_style hold bad values, yet the error names quote_style, so that
    // field is checked ahead of range_style and checking stops at the first failure.
    EXPECT_EQ(error_of(result)->option, "quote_style");
    EXPECT_EQ(error_of(result)->value, "fancy");

    record = std::get<NormalizeOptionsRecord>(normalize_options_from_preset("default"));
    // An empty value is rejected like any unknown word, and choices lists the allowed spellings
    // separated by a comma and a space.
    record.date_style = "";
    result = to_core_options(record);
    ASSERT_NE(error_of(result), nullptr);
    EXPECT_EQ(error_of(result)->option, "date_style");
    EXPECT_EQ(error_of(result)->choices, "formal, spoken");
}

}  // namespace
}  // namespace kelpir
