// The numerals and hemisphere phrases of the coordinate readings: a coordinate read with or
// without its sign, tested against its limit, and the genitive phrase of its hemisphere.
//
//   coordinate_number_words("-50.45") -> "п'ятдесят цілих і сорок п'ять сотих"
//   hemisphere_phrase("пд. ш.")       -> "південної широти"

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr std::string_view kMinusSign = "\u2212";

}  // namespace

// Strips at most one leading sign: the three-byte Unicode minus, a hyphen or a plus. "--5" keeps
// "-5".
std::string_view strip_sign(std::string_view text) {
    if (text.starts_with(kMinusSign)) return text.substr(kMinusSign.size());
    if (text.starts_with("-") || text.starts_with("+")) return text.substr(1);
    return text;
}

// Says a coordinate without its sign, splitting at the first comma or stop. "-50.45" gives whole
// "50" and fraction "45" for decimal_or_digit_words. Without a separator, the leading digits are
// read as a cardinal.
std::string coordinate_number_words(std::string_view text) {
    const std::string_view rest = strip_sign(text);
    const std::size_t separator = rest.find_first_of(",.");
    if (separator != std::string_view::npos) {
        return decimal_or_digit_words(rest.substr(0, separator), rest.substr(separator + 1));
    }
    return cardinal_words(leading_u64(rest));
}

std::string signed_number_words(std::string_view text) {
    std::string_view prefix;
    // The hyphen or Unicode minus becomes "мінус" and "+" becomes "плюс". coordinate_number_words
    // then drops the sign itself, so it is not read twice.
    if (text.starts_with("-") || text.starts_with(kMinusSign)) prefix = "мінус ";
    if (text.starts_with("+")) prefix = "плюс ";
    return cat(prefix, coordinate_number_words(text));
}

// A whole part above the limit exceeds it. At the limit, only a fraction with a nonzero digit
// does: with limit 90, "90.00" passes and "90.01" is rejected.
bool coordinate_exceeds(std::string_view text, int limit) {
    const std::string_view rest = strip_sign(text);
    const std::size_t separator = rest.find_first_of(",.");
    if (separator == std::string_view::npos) return leading_i32(rest) > limit;
    const std::int32_t whole = leading_i32(rest.substr(0, separator));
    const std::string_view fraction = rest.substr(separator + 1);
    return whole > limit || (whole == limit && fraction.find_first_not_of('0') != std::string_view::npos);
}

std::string hemisphere_phrase(std::string_view designator) {
    // Lowercasing and removing spaces lets "Пд. ш." match the "пд" prefix. A single Latin letter
    // must match exactly. An unknown designator comes back in that lowercased, spaceless form.
    std::string key = lowercase_text(designator);
    std::erase(key, ' ');
    if (key == "n") return "північної широти";
    if (key == "s") return "південної широти";
    if (key == "e") return "східної довготи";
    if (key == "w") return "західної довготи";
    if (key.starts_with("пн") || contains_text(key, "північ")) return "північної широти";
    if (key.starts_with("пд") || contains_text(key, "півден")) return "південної широти";
    if (key.starts_with("сх") || contains_text(key, "схід")) return "східної довготи";
    if (key.starts_with("зх") || contains_text(key, "зах")) return "західної довготи";
    return key;
}

}  // namespace kelpir
