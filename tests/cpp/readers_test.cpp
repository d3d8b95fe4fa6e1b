/*
 * Tests the Ukrainian readers that turn written numbers into words: 64-bit digit parsing,
 * quantities with unit nouns from the lexicon, amounts with caller-supplied noun forms, dotted
 * numbers, temperatures in the nominative or genitive, and phone numbers. Each reader has a
 * parameterised table whose rows pair one input with its exact expected text, and row comments
 * state the rule each group checks. In the rows shown, the noun agrees with the numeral's last
 * digits: 1 and 21 take the singular, 22 takes the few form, 5 and 11 take the many form, and
 * decimals take the genitive singular.
 */
#include "kelpir/readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "kelpir/lexicon.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Looks a scale up by using its enum value as an index into TEMPERATURE_SCALES, so the table must
// list the scales in enum order.
const TemperatureScale& scale_of(TemperatureScaleKind kind) {
    return TEMPERATURE_SCALES[static_cast<std::size_t>(kind)];
}

// Twenty-five digits, more than the twenty a 64-bit value can hold, so the readers fall back to
// naming each digit, as kDigits25Read spells out.
constexpr std::string_view kDigits25 = "1234567890123456789012345";
constexpr std::string_view kDigits25Read =
    "один два три чотири п'ять шість сім вісім дев'ять нуль один два три чотири п'ять шість "
    "сім вісім дев'ять нуль один два три чотири п'ять";

// ---------------------------------------------------------------------------
// digits_value

struct DigitsCase {
    std::string_view digits;
    std::optional<std::uint64_t> expected;
    friend std::ostream& operator<<(std::ostream& os, const DigitsCase& c) {
        return os << '"' << c.digits << '"';
    }
};

class ParseU64Test : public testing::TestWithParam<DigitsCase> {};

TEST_P(ParseU64Test, ParsesDigitRunsThatFit64Bits) {
    // parse_u64 accepts only a non-empty run of ASCII digits whose value fits. Leading zeros are
    // allowed, while a sign, a space or 2^64 itself give nullopt.
    EXPECT_EQ(parse_u64(GetParam().digits), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ParseU64Test,
    testing::Values(DigitsCase{"0", 0}, DigitsCase{"007", 7},
                    DigitsCase{"18446744073709551615", 18'446'744'073'709'551'615ULL},
                    DigitsCase{"18446744073709551616", std::nullopt},
                    DigitsCase{"", std::nullopt}, DigitsCase{"-1", std::nullopt},
                    DigitsCase{"1 000", std::nullopt}));

// ---------------------------------------------------------------------------
// read_quantity

struct QuantityCase {
    std::string_view number;
    std::string_view unit_key;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const QuantityCase& c) {
        return os << c.number << ' ' << c.unit_key;
    }
};

class ReadQuantityTest : public testing::TestWithParam<QuantityCase> {};

// read_quantity returns the numeral and the unit noun as one string, and takes the numeral's
// gender from the unit.
TEST_P(ReadQuantityTest, ReadsNumberAndAgreeingNoun) {
    // A null result means the key is not in the lexicon; the ASSERT stops the test before the
    // dereference below.
    const UnitForms* unit = find_unit(GetParam().unit_key);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(read_quantity(GetParam().number, *unit), GetParam().expected);
}

// A seven-digit fraction is read as "кома" followed by single digits instead of "цілих і ...
// десятих". The 20-digit row is read digit by digit, yet its noun still follows the final "01" and
// stays singular.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReadQuantityTest,
    testing::Values(
        // A feminine unit takes the feminine numeral.
        QuantityCase{"1", "т", "одна тонна"}, QuantityCase{"2", "т", "дві тонни"},
        QuantityCase{"21", "т", "двадцять одна тонна"}, QuantityCase{"5", "т", "п'ять тонн"},
        QuantityCase{"11", "т", "одинадцять тонн"},
        QuantityCase{"22", "км", "двадцять два кілометри"},
        QuantityCase{"1000", "км", "тисяча кілометрів"},
        QuantityCase{"007", "км", "сім кілометрів"},
        // Signs, the minus sign and both dashes.
        QuantityCase{"-3", "км", "мінус три кілометри"},
        QuantityCase{"\u22123", "км", "мінус три кілометри"},
        QuantityCase{"\u20143", "км", "мінус три кілометри"},
        QuantityCase{"+1", "км", "плюс один кілометр"},
        QuantityCase{"\u22120,5", "км", "мінус нуль цілих і п'ять десятих кілометра"},
        // Decimals take the genitive singular.
        QuantityCase{"2,5", "кг", "дві цілих і п'ять десятих кілограма"},
        QuantityCase{"1.25", "т", "одна ціла і двадцять п'ять сотих тонни"},
        QuantityCase{".5", "км", "нуль цілих і п'ять десятих кілометра"},
        QuantityCase{"3,1415926", "км", "три кома один чотири один п'ять дев'ять два шість кілометра"},
        // Beyond 64 bits, digit by digit with the many form; within, spelled.
        QuantityCase{"18446744073709551601", "км",
                     "один вісім чотири чотири шість сім чотири чотири нуль сім три сім нуль "
                     "дев'ять п'ять п'ять один шість нуль один кілометр"},
        // Not a number: its digits one by one, the many form, and no stray spaces.
        QuantityCase{"1a2", "км", "один два кілометрів"},
        QuantityCase{"", "км", "кілометрів"}, QuantityCase{"-", "км", "мінус кілометрів"},
        QuantityCase{"5.", "км", "п'ять кома кілометра"}));

TEST(ReadQuantityTest, NeuterUnitTakesNeuterNumeral) {
    // A unit built in place instead of taken from the lexicon: an empty key, the noun forms and
    // neuter gender. Neuter turns one into "одне", while two stays "два".
    const UnitForms unit{"", "відро", "відра", "відер", "відра", Gender::n};
    EXPECT_EQ(read_quantity("1", unit), "одне відро");
    EXPECT_EQ(read_quantity("2", unit), "два відра");
}

// ---------------------------------------------------------------------------
// read_amount

struct AmountCase {
    std::string_view amount;
    bool feminine;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const AmountCase& c) {
        return os << c.amount << (c.feminine ? " f" : " m");
    }
};

class ReadAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(ReadAmountTest, ReadsAmountWithCallerForms) {
    const auto& c = GetParam();
    // The noun forms are fixed and only the gender flag varies. So "1" with the flag off reads
    // "один монета": the flag alone picks the numeral's gender, whatever the noun.
    EXPECT_EQ(read_amount(c.amount, "монета", "монети", "монет", "монети", c.feminine),
              c.expected);
}

// Spaces may separate digit groups, as in "1 000 000". Unlike read_quantity on ".5", an amount
// with no integer part reads "нуль кома" followed by its digits.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReadAmountTest,
    testing::Values(
        AmountCase{"1", true, "одна монета"}, AmountCase{"1", false, "один монета"},
        AmountCase{"22", true, "двадцять дві монети"},
        AmountCase{"1 000 000", false, "один мільйон монет"},
        AmountCase{"2,5", true, "дві цілих і п'ять десятих монети"},
        // An empty integer part reads as zero through the digit fallback.
        AmountCase{",5", true, "нуль кома п'ять монети"},
        // No leading digit reads as zero; text after the digit run is ignored.
        AmountCase{"abc", false, "нуль монет"}, AmountCase{"", false, "нуль монет"},
        AmountCase{"12abc", false, "дванадцять монет"},
        // A no-break space is not removed and ends the digit run.
        AmountCase{"1\u00A0000", false, "один монета"}));

// Both readers name each of the 25 digits in turn and then add the many form of the noun.
TEST(ReadAmountTest, LongNumbersAreReadDigitByDigit) {
    EXPECT_EQ(read_amount(kDigits25, "монета", "монети", "монет", "монети", false),
              cat(kDigits25Read, " монет"));
    EXPECT_EQ(read_quantity(kDigits25, *find_unit("км")), cat(kDigits25Read, " кілометрів"));
}

// ---------------------------------------------------------------------------
// read_dotted_number

struct TextCase {
    std::string_view input;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.input; }
};

class ReadDottedNumberTest : public testing::TestWithParam<TextCase> {};

// Each part between points is read on its own and the parts are joined by "крапка". An empty part
// between two points leaves two spaces, and a part starting with zero is read digit by digit, as
// "05" and "007" show.
TEST_P(ReadDottedNumberTest, ReadsPartsJoinedByPoint) {
    EXPECT_EQ(read_dotted_number(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReadDottedNumberTest,
    testing::Values(TextCase{"1.05", "один крапка нуль п'ять"},
                    TextCase{"2.0", "два крапка нуль"},
                    TextCase{"1..2", "один крапка  крапка два"},
                    TextCase{"10.2.15", "десять крапка два крапка п'ятнадцять"},
                    TextCase{"42", "сорок два"}, TextCase{"", ""},
                    TextCase{"1.007", "один крапка нуль нуль сім"}));

// ---------------------------------------------------------------------------
// read_temperature and temperature_genitive_form

struct TemperatureCase {
    std::string_view number;
    TemperatureScaleKind kind;
    CaseTag tag;
    std::optional<std::string_view> expected;
    friend std::ostream& operator<<(std::ostream& os, const TemperatureCase& c) {
        return os << c.number << ' ' << static_cast<int>(c.kind) << ' ' << name_of(c.tag);
    }
};

class ReadTemperatureTest : public testing::TestWithParam<TemperatureCase> {};

TEST_P(ReadTemperatureTest, ReadsNumberDegreeNounAndScale) {
    const auto& c = GetParam();
    // read_temperature returns nullopt when the text cannot be read as a number. Otherwise it
    // returns the numeral, the degree noun and, for every scale except kelvins, the scale name.
    const auto got = read_temperature(c.number, scale_of(c.kind), c.tag);
    if (c.expected) {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, *c.expected);
    } else {
        EXPECT_FALSE(got.has_value()) << *got;
    }
}

using K = TemperatureScaleKind;
// In the genitive the numeral is declined as well: "21" becomes "двадцяти одного" with the
// singular noun, while "11" and "5" take "градусів". A lone sign, a trailing letter, empty text,
// 2^64 and a seven-digit fraction all give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReadTemperatureTest,
    testing::Values(
        TemperatureCase{"1", K::celsius, CaseTag::nom, "один градус Цельсія"},
        TemperatureCase{"23", K::celsius, CaseTag::nom, "двадцять три градуси Цельсія"},
        TemperatureCase{"25", K::fahrenheit, CaseTag::nom, "двадцять п'ять градусів Фаренгейта"},
        TemperatureCase{"-5", K::celsius, CaseTag::nom, "мінус п'ять градусів Цельсія"},
        TemperatureCase{"\u22125", K::celsius, CaseTag::nom, "мінус п'ять градусів Цельсія"},
        TemperatureCase{"+21", K::celsius, CaseTag::nom, "плюс двадцять один градус Цельсія"},
        TemperatureCase{"36,6", K::celsius, CaseTag::nom,
                        "тридцять шість цілих і шість десятих градуса Цельсія"},
        // Kelvins have no scale name and no trailing space.
        TemperatureCase{"300", K::kelvin, CaseTag::nom, "триста кельвінів"},
        TemperatureCase{"1", K::kelvin, CaseTag::nom, "один кельвін"},
        // After a preposition: the genitive singular after one, the plural otherwise.
        TemperatureCase{"1", K::celsius, CaseTag::gen, "одного градуса Цельсія"},
        TemperatureCase{"21", K::celsius, CaseTag::gen, "двадцяти одного градуса Цельсія"},
        TemperatureCase{"11", K::celsius, CaseTag::gen, "одинадцяти градусів Цельсія"},
        TemperatureCase{"5", K::celsius, CaseTag::gen, "п'яти градусів Цельсія"},
        TemperatureCase{"-1", K::kelvin, CaseTag::gen, "мінус одного кельвіна"},
        TemperatureCase{"2,5", K::celsius, CaseTag::gen,
                        "двох цілих і п'яти десятих градуса Цельсія"},
        // Other case tags read the nominative.
        TemperatureCase{"2", K::romer, CaseTag::dat, "два градуси Ремера"},
        // What cannot be read gives none.
        TemperatureCase{"-", K::celsius, CaseTag::nom, std::nullopt},
        TemperatureCase{"5a", K::celsius, CaseTag::nom, std::nullopt},
        TemperatureCase{"", K::celsius, CaseTag::nom, std::nullopt},
        TemperatureCase{"18446744073709551616", K::celsius, CaseTag::nom, std::nullopt},
        TemperatureCase{"1,1234567", K::celsius, CaseTag::nom, std::nullopt}));

struct GenitiveFormCase {
    std::string_view number;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const GenitiveFormCase& c) {
        return os << c.number;
    }
};

class TemperatureGenitiveFormTest : public testing::TestWithParam<GenitiveFormCase> {};

TEST_P(TemperatureGenitiveFormTest, PicksGenitiveSingularOrPlural) {
    // Only the singular-or-plural choice is made here: "1", "-21" and "0,5" take "градуса", while
    // "3", "11", empty text, text starting with a letter and an overlong number take "градусів".
    EXPECT_EQ(temperature_genitive_form(GetParam().number, scale_of(K::celsius)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, TemperatureGenitiveFormTest,
    testing::Values(GenitiveFormCase{"1", "градуса"}, GenitiveFormCase{"-21", "градуса"},
                    GenitiveFormCase{"5", "градусів"}, GenitiveFormCase{"11", "градусів"},
                    GenitiveFormCase{"3", "градусів"}, GenitiveFormCase{"0,5", "градуса"},
                    GenitiveFormCase{"", "градусів"}, GenitiveFormCase{"x1", "градусів"},
                    GenitiveFormCase{"99999999999999999999991", "градусів"}));

// ---------------------------------------------------------------------------
// read_phone

struct PhoneCase {
    std::string_view input;
    PhoneStyle style;
    std::string_view expected;
    friend std::ostream& operator<<(std::ostream& os, const PhoneCase& c) {
        return os << c.input << ' ' << option_name(c.style);
    }
};

class ReadPhoneTest : public testing::TestWithParam<PhoneCase> {};

TEST_P(ReadPhoneTest, ReadsUkrainianAndInternationalNumbers) {
    // read_phone returns the spoken number, or the input unchanged when it is not recognised as a
    // phone number.
    EXPECT_EQ(read_phone(GetParam().input, GetParam().style), GetParam().expected);
}

// The spoken form of +380 50 123 45 67: the country code, the operator code and 123 45 67 each
// read as whole numbers.
constexpr std::string_view kUaPhone =
    "плюс триста вісімдесят п'ятдесят сто двадцять три сорок п'ять шістдесят сім";
// The spoken form of +44 20 7946 0958 with its written groups: "20" reads as a number, while the
// four-digit groups name each digit.
constexpr std::string_view kUkPhone =
    "плюс сорок чотири двадцять сім дев'ять чотири шість нуль дев'ять п'ять вісім";
constexpr PhoneStyle kGrouped = PhoneStyle::grouped;
constexpr PhoneStyle kDigits = PhoneStyle::digit_by_digit;

// Ukrainian numbers with a country code are regrouped whatever the written spacing, and a group
// starting with zero is read digit by digit, as "012" gives "нуль один два". A leading 8, 441
// without a plus, too few digits, sixteen digits and a bracketed plus all come back verbatim.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReadPhoneTest,
    testing::Values(
        // Every written form of one Ukrainian number with its country code, the grouping ignored.
        PhoneCase{"+380 50 123 45 67", kGrouped, kUaPhone},
        PhoneCase{"+38 (050) 123-45-67", kGrouped, kUaPhone},
        PhoneCase{"00 380 50 123 45 67", kGrouped, kUaPhone},
        PhoneCase{"380 50 123 45 67", kGrouped, kUaPhone},
        PhoneCase{"+380 501 234 567", kGrouped, kUaPhone},
        PhoneCase{"+380 50 012 05 67", kGrouped,
                  "плюс триста вісімдесят п'ятдесят нуль один два нуль п'ять шістдесят сім"},
        PhoneCase{"+380 50 123 45 67", kDigits,
                  "плюс три вісім нуль п'ять нуль один два три чотири п'ять шість сім"},
        // Without the country code, as written: the writer's groups, a leading zero heard.
        PhoneCase{"050 123 45 67", kGrouped, "нуль п'ятдесят сто двадцять три сорок п'ять шістдесят сім"},
        PhoneCase{"050 123 45 67", kDigits, "нуль п'ять нуль один два три чотири п'ять шість сім"},
        PhoneCase{"0 800 500 335", kGrouped, "нуль вісімсот п'ятсот триста тридцять п'ять"},
        PhoneCase{"0501234567", kGrouped, "нуль п'ятдесят сто двадцять три сорок п'ять шістдесят сім"},
        PhoneCase{"(0322) 97-13-05", kGrouped, "нуль три два два дев'яносто сім тринадцять нуль п'ять"},
        // International numbers: written groups, or every digit.
        PhoneCase{"+44 20 7946 0958", kGrouped, kUkPhone},
        PhoneCase{"0044 20 7946 0958", kGrouped, kUkPhone},
        PhoneCase{"00 44 20 7946", kGrouped, "плюс сорок чотири двадцять сім дев'ять чотири шість"},
        PhoneCase{"+44 20 7946 0958", kDigits,
                  "плюс чотири чотири два нуль сім дев'ять чотири шість нуль дев'ять п'ять вісім"},
        PhoneCase{"+44207946095", kGrouped,
                  "плюс чотири чотири два нуль сім дев'ять чотири шість нуль дев'ять п'ять"},
        PhoneCase{"+441 23 456 78 90", kGrouped,
                  "плюс чотириста сорок один двадцять три чотириста п'ятдесят шість сімдесят "
                  "вісім дев'яносто"},
        PhoneCase{"+1 234 567", kGrouped, "плюс один двісті тридцять чотири п'ятсот шістдесят сім"},
        PhoneCase{"+1 012 0 567", kGrouped, "плюс один нуль один два нуль п'ятсот шістдесят сім"},
        // Not a phone number: returned exactly as written.
        PhoneCase{"8 050 123 45 67", kGrouped, "8 050 123 45 67"},
        PhoneCase{"441 23 456 78 90", kGrouped, "441 23 456 78 90"},
        PhoneCase{"+12 34 56", kGrouped, "+12 34 56"},
        PhoneCase{"+1234567890123456", kGrouped, "+1234567890123456"},
        PhoneCase{"(+44) 20 7946 0958", kGrouped, "(+44) 20 7946 0958"},
        PhoneCase{"+", kGrouped, "+"}, PhoneCase{"00", kGrouped, "00"},
        PhoneCase{"", kGrouped, ""}));

}  // namespace
}  // namespace kelpir
