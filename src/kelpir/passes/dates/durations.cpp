// ISO 8601 durations, the first rule of the dates pass, so that no date or number rule sees their
// digits.
//
//   "P1Y2M10DT2H30M" -> "один рік два місяці десять днів дві години тридцять хвилин"
//
// "M" before "T" is months and after it minutes. Hours, minutes and seconds are feminine; a
// fraction takes the genitive singular ("одна ціла і п'ять десятих години").

#include <array>

#include "kelpir/masking/masking.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern DURATION_PATTERN{
    R"(\bP(?:(\d+(?:[.,]\d+)?)Y)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)W)?(?:(\d+(?:[.,]\d+)?)D)?)"
    R"((?:T(?:(\d+(?:[.,]\d+)?)H)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)S)?)?\b)",
    PatternCase::ascii_insensitive};

struct DurationUnit {
    Gender gender;
    std::string_view one;
    std::string_view few;
    std::string_view many;
    std::string_view after_fraction;
};

// One row per capture group, in group order.
constexpr std::array<DurationUnit, 7> DURATION_UNITS{{
    {Gender::m, "рік", "роки", "років", "року"},
    {Gender::m, "місяць", "місяці", "місяців", "місяця"},
    {Gender::m, "тиждень", "тижні", "тижнів", "тижня"},
    {Gender::m, "день", "дні", "днів", "дня"},
    {Gender::f, "година", "години", "годин", "години"},
    {Gender::f, "хвилина", "хвилини", "хвилин", "хвилини"},
    {Gender::f, "секунда", "секунди", "секунд", "секунди"},
}};

bool is_readable_component(std::string_view number) {
    const auto whole = parse_u64(number.substr(0, number.find_first_of(".,")));
    return whole && *whole <= LARGEST_DURATION_COMPONENT;
}

std::string duration_piece(std::string_view number, const DurationUnit& unit) {
    const std::size_t separator = number.find_first_of(".,");
    if (separator != std::string_view::npos) {
        const auto words = decimal_words(number.substr(0, separator), number.substr(separator + 1));
        return cat(words.value_or(""), " ", unit.after_fraction);
    }
    const std::uint64_t n = leading_u64(number);
    const PluralForm form = plural_form(n);
    const std::string_view noun = form == PluralForm::one ? unit.one : form == PluralForm::few ? unit.few : unit.many;
    return cat(cardinal_gender(n, unit.gender), " ", noun);
}

}  // namespace

// A bare "P" or "PT" has no component and stays as written, and so does a duration with a
// component beyond 2147483647.
std::string read_iso_duration(std::string text) {
    return replace_all(DURATION_PATTERN, std::move(text), [](const MatchGroups& m) {
        std::string out;
        for (std::size_t group = 1; group <= DURATION_UNITS.size(); ++group) {
            if (!m.has(group)) continue;
            if (!is_readable_component(m.text(group))) return std::string(m.text(0));
            if (!out.empty()) out.push_back(' ');
            out.append(duration_piece(m.text(group), DURATION_UNITS[group - 1]));
        }
        return out.empty() ? std::string(m.text(0)) : out;
    });
}

}  // namespace kelpir
