// The identifier passes over their case files, alone and as a whole call of the normalizer, and
// the small readers they share.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "case_files.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/pipeline.h"

namespace kelpir {
namespace {

using testing_cases::CaseLine;

// Each suite feeds the first cell of every row in its case file to one pass and compares the
// result with the row's expected text. The last suite runs the whole normalizer with default
// options instead.
class NetworkAddressCases : public ::testing::TestWithParam<CaseLine> {};
TEST_P(NetworkAddressCases, ReadNetworkAddresses) {
    EXPECT_EQ(read_network_addresses(GetParam().cells[0]), GetParam().expected());
}
INSTANTIATE_TEST_SUITE_P(Cases, NetworkAddressCases,
                         ::testing::ValuesIn(testing_cases::load_cases("identifiers_network.tsv")),
                         testing_cases::case_name);

class GeoCoordinateCases : public ::testing::TestWithParam<CaseLine> {};
TEST_P(GeoCoordinateCases, ReadGeoCoordinates) {
    EXPECT_EQ(read_geo_coordinates(GetParam().cells[0]), GetParam().expected());
}
INSTANTIATE_TEST_SUITE_P(Cases, GeoCoordinateCases,
                         ::testing::ValuesIn(testing_cases::load_cases("identifiers_geo.tsv")),
                         testing_cases::case_name);

class IdentifierCodeCases : public ::testing::TestWithParam<CaseLine> {};
TEST_P(IdentifierCodeCases, ReadIdentifierCodes) {
    EXPECT_EQ(read_identifier_codes(GetParam().cells[0]), GetParam().expected());
}
INSTANTIATE_TEST_SUITE_P(Cases, IdentifierCodeCases,
                         ::testing::ValuesIn(testing_cases::load_cases("identifiers_codes.tsv")),
                         testing_cases::case_name);

class IdentifiersThroughPipeline : public ::testing::TestWithParam<CaseLine> {};
TEST_P(IdentifiersThroughPipeline, NormalizeDefault) {
    EXPECT_EQ(normalize_default(GetParam().cells[0]), GetParam().expected());
}
INSTANTIATE_TEST_SUITE_P(Cases, IdentifiersThroughPipeline,
                         ::testing::ValuesIn(testing_cases::load_cases("identifiers_pipeline.tsv")),
                         testing_cases::case_name);

TEST(Identifiers, NetworkAddressesNeedTheOption) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.normalize_network_addresses = false;
    // Only the absence of the spoken address prefix is checked, so the test does not depend on
    // what other passes make of the text.
    EXPECT_EQ(run_pipeline("Шлюз fe80::1/64", options).find("ай пі"), std::string::npos);
}

TEST(Identifiers, Ipv6Words) {
    // A "::" reads as the compression phrase in its place, with "двокрапка" between the groups
    // around it.
    EXPECT_EQ(ipv6_words("::"), "ай пі версії шість скорочення нулів");
    EXPECT_EQ(ipv6_words("::1"), "ай пі версії шість скорочення нулів двокрапка один");
    EXPECT_EQ(ipv6_words("1::"), "ай пі версії шість один двокрапка скорочення нулів");
    // Rejected in turn: a triple colon, two "::", eight groups plus "::", seven groups without
    // "::", and a group of five hex digits.
    for (const std::string_view bad : {":::", "1::2::3", "1:2:3:4::5:6:7:8", "1:2:3:4:5:6:7", "12345::1"}) {
        EXPECT_EQ(ipv6_words(bad), std::nullopt) << bad;
    }
    // Counts only the groups that are written, not the ones "::" stands for. A non-hex group gives
    // nothing.
    EXPECT_EQ(count_ipv6_groups("a::b"), 2u);
    EXPECT_EQ(count_ipv6_groups("::"), 0u);
    EXPECT_EQ(count_ipv6_groups("g::1"), std::nullopt);
    // Reads each hex digit separately in either case and keeps leading zeros, so "0A" gives two
    // words.
    EXPECT_EQ(ipv6_group_words("0A"), "нуль ей");
    EXPECT_EQ(ipv6_group_words("0a"), "нуль ей");
    EXPECT_EQ(ipv6_group_words("ff00"), "еф еф нуль нуль");
}

TEST(Identifiers, CoordinateNumerals) {
    // Removes one leading sign only, so "--5" keeps a minus. U+2212 alone counts as a sign and
    // leaves an empty string.
    EXPECT_EQ(strip_sign("--5"), "-5");
    EXPECT_EQ(strip_sign("\u2212"), "");
    // The sign is dropped and the fraction is read as hundredths or tenths, after either a dot or
    // a comma. The seven-digit fraction is read digit by digit after "кома" instead.
    EXPECT_EQ(coordinate_number_words("-50.45"), "п'ятдесят цілих і сорок п'ять сотих");
    EXPECT_EQ(coordinate_number_words("+7"), "сім");
    EXPECT_EQ(coordinate_number_words("30,5"), "тридцять цілих і п'ять десятих");
    EXPECT_EQ(coordinate_number_words("1.1234567"), "один кома один два три чотири п'ять шість сім");
    // Keeps the sign as a word; "плюс" appears only when the plus is written.
    EXPECT_EQ(signed_number_words("-5"), "мінус п'ять");
    EXPECT_EQ(signed_number_words("+120"), "плюс сто двадцять");
    EXPECT_EQ(signed_number_words("120"), "сто двадцять");
    // Compares the magnitude with the limit, which is itself allowed: "90,000" reads as 90 with a
    // comma decimal, and a U+2212 minus is ignored like any sign.
    for (const std::string_view inside : {"90", "90.0", "90,000", "\u221290"}) {
        EXPECT_FALSE(coordinate_exceeds(inside, 90)) << inside;
    }
    for (const std::string_view beyond : {"90.01", "-90.5", "91"}) EXPECT_TRUE(coordinate_exceeds(beyond, 90)) << beyond;
    EXPECT_FALSE(coordinate_exceeds("180", 180));
    EXPECT_TRUE(coordinate_exceeds("180.5", 180));
}

TEST(Identifiers, HemispherePhrases) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"N", "північної широти"},         {"w", "західної довготи"},
        {"пн. ш.", "північної широти"},     {"пд.ш", "південної широти"},
        {"сх. д.", "східної довготи"},      {"зх д", "західної довготи"},
        {"Північна широта", "північної широти"}, {"західна довгота", "західної довготи"},
        {"пн. д.", "північної широти"},     {"Q Z", "qz"},
    };
    // Latin letters in either case, Ukrainian abbreviations with or without dots and spaces, and
    // full nominative phrases all give the genitive phrase. "пн. д." gives the northern-latitude
    // phrase, so the north abbreviation decides. An unknown designator comes back lowercased with
    // its space removed.
    for (const auto& [designator, phrase] : cases) EXPECT_EQ(hemisphere_phrase(designator), phrase) << designator;
}

TEST(Identifiers, CodeReadings) {
    // Letters are read by name and digits as words, while hyphens, apostrophes and letters with no
    // name (such as ы) are dropped.
    EXPECT_EQ(spell_code("x-1"), "екс один");
    EXPECT_EQ(spell_code("d'a"), "ді ей");
    EXPECT_EQ(spell_code("Ґ2ы"), "ґе два");
    // Keeps only ASCII letters and digits and leaves their case as it is.
    EXPECT_EQ(keep_ascii_alnum("978-0 Xa!"), "9780Xa");
    EXPECT_EQ(keep_ascii_digits("12-3 4a"), "1234");
    // Accepts lowercase numerals but not the non-canonical "IIII" or Cyrillic lookalikes.
    EXPECT_EQ(roman_ordinal("xiv"), "чотирнадцятий");
    EXPECT_EQ(roman_ordinal("IIII"), std::nullopt);
    EXPECT_EQ(roman_ordinal("\u0406\u0406"), std::nullopt);  // Cyrillic І is no Roman letter
    // The leading zero of "05" is read aloud and the slash becomes "дріб"; a standard number reads
    // both sides of its colon as cardinals.
    EXPECT_EQ(read_document_number("05/12"), "нуль п'ять дріб дванадцять");
    EXPECT_EQ(read_standard_number("9001:2015"), "дев'ять тисяч один двокрапка дві тисячі п'ятнадцять");
}

// Long runs of the characters the address and code patterns are made of must not make a pass
// fail or lose text; the time they take is measured by the benchmark, not here.
TEST(Identifiers, LongRunsComeBackWhole) {
    std::string hex;
    std::string dotted;
    // Each string is 8000 characters long. Neither string holds anything the passes rewrite, so
    // each pass must return its input unchanged.
    for (int i = 0; i < 2000; ++i) {
        hex += "abc:";
        dotted += "1.2.";
    }
    EXPECT_EQ(read_network_addresses(hex), hex);
    EXPECT_EQ(read_identifier_codes(dotted), dotted);
    EXPECT_EQ(read_geo_coordinates(dotted), dotted);
}

}  // namespace
}  // namespace kelpir
