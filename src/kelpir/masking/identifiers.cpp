// ISBNs, hash digests and ISO 8601 durations that fail validation. A valid one stays for the
// identifier and duration passes; an invalid one is masked whole, label included, so that its
// digits are never read as numbers.
//
//   "ISBN 978-0-306-40615-8"  ->  "\uE000\uE100\uE001"      (wrong check digit)
//   "ISBN 978-0-306-40615-7"  ->  unchanged

#include "kelpir/masking/masking.h"
#include "kelpir/validation.h"

namespace kelpir {

// Blanks around an optional sign are written "\s*(?:[:№#]\s*)?": the same matches as
// "\s*[:№#]?\s*", which would try every split of a long run of blanks between its two runs.
// The label, an optional "-10"/"-13", an optional ":", "№" or "#", and group 1: an optional
// 978/979 prefix, then 9 to 13 digits or X with single spaces or hyphens between them.
const LazyPattern ISBN_PATTERN{R"(\bISBN(?:-1[03])?\s*(?:[:№#]\s*)?((?:97[89][ -]?)?[0-9Xx](?:[ -]?[0-9Xx]){8,12})\b)",
                               PatternCase::ascii_insensitive};

// Group 1 the algorithm's name, group 2 its digest.
const LazyPattern HASH_PATTERN{
    R"(\b((?:SHA-?(?:1|224|256|384|512)|SHA3-?(?:256|512)|BLAKE2[bs]|MD5))\s*(?:[:=]\s*)?([0-9A-Fa-f]{1,128})\b)",
    PatternCase::ascii_insensitive};

namespace {

// A "P" directly followed by a digit, or by "T" and a digit (a decimal mark may come first),
// then the characters a duration is written with.
const LazyPattern kDurationCandidate{R"(\bP(?=\d|T(?:\d|[.,]\d))[0-9YMWDTHS.,]+\b)",
                                     PatternCase::ascii_insensitive};

// The whole of a duration: years, months, weeks, days, then after "T" hours, minutes, seconds;
// each optional, in this order, each a number with an optional decimal part.
const LazyPattern kDurationForm{
    R"(^P(?:(\d+(?:[.,]\d+)?)Y)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)W)?(?:(\d+(?:[.,]\d+)?)D)?)"
    R"((?:T(?:(\d+(?:[.,]\d+)?)H)?(?:(\d+(?:[.,]\d+)?)M)?(?:(\d+(?:[.,]\d+)?)S)?)?$)",
    PatternCase::ascii_insensitive};

bool is_duration(std::string_view candidate) {
    const std::optional<Match> form = first_match(kDurationForm, candidate);
    if (!form) return false;
    bool has_component = false;
    for (std::size_t group = 1; group <= 7; ++group) {
        if (!form->has(group)) continue;
        has_component = true;
        const std::string_view number = form->text(group);
        const auto whole = parse_u64(number.substr(0, number.find_first_of(".,")));
        if (!whole || *whole > LARGEST_DURATION_COMPONENT) return false;
    }
    // A time designator must be followed by a time component: "P1DT" is cut short.
    const char last = candidate.back();
    return has_component && last != 'T' && last != 't';
}

// "P30" (a phone model) or "p7167148" (a page of a web address) has no designator after its
// number: no look-alike of a duration, so it is left to be read as a word.
bool has_designator(std::string_view candidate) {
    return candidate.substr(1).find_first_not_of("0123456789.,") != std::string_view::npos;
}

}  // namespace

std::string protect_invalid_isbns(std::string text, ProtectedSpans& spans) {
    return replace_all(ISBN_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        return isbn_valid(m.text(1)) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

std::string protect_invalid_hashes(std::string text, ProtectedSpans& spans) {
    return replace_all(HASH_PATTERN, std::move(text), [&spans](const MatchGroups& m) {
        return hash_valid(m.text(1), m.text(2)) ? std::string(m.text(0)) : spans.protect(m.text(0));
    });
}

std::string protect_invalid_durations(std::string text, ProtectedSpans& spans) {
    return replace_all(kDurationCandidate, std::move(text), [&spans](const MatchGroups& m) {
        if (!has_designator(m.text(0)) || is_duration(m.text(0))) return std::string(m.text(0));
        return spans.protect(m.text(0));
    });
}

}  // namespace kelpir
