// UUIDs, hash digests, ISBN, ISSN, VIN, SWIFT/BIC codes and IBANs: a spoken label, then the
// code character by character.
//
//   "sha256: e3b0...b855" -> "ес ейч ей двісті п'ятдесят шість хеш і три бі нуль ... бі вісім п'ять п'ять"
//
// ISBNs and digests that fail their checks were masked before this pass runs, so the ISBN and
// hash rules share the masking's patterns. An IBAN is read only when its checksum holds: the
// general shape (two letters, two digits, a dozen letters and digits) also fits plain English
// ("on 12 December 2023").

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/masking/masking.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

constexpr auto kCi = PatternCase::ascii_insensitive;

// Blanks around an optional sign are written "\s*(?:[:№#]\s*)?": the same matches as
// "\s*[:№#]?\s*", which would try every split of a long run of blanks between its two runs.
const LazyPattern kUuid{
    R"(\b([0-9A-Fa-f]{8})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{12})\b)"};
const LazyPattern kUuidCompact{R"(\bUUID\s*(?:[:=]\s*)?([0-9A-Fa-f]{32})\b)", kCi};
const LazyPattern kIssn{R"(\b(ISSN(?:-L)?)\s*(?:[:№#]\s*)?(\d{4})[ -]?(\d{3}[\dXx])\b)", kCi};
const LazyPattern kVin{R"(\b(VIN)\s*(?:[:№#]\s*)?([A-HJ-NPR-Z0-9]{17})\b)", kCi};
const LazyPattern kSwift{R"(\b((?:SWIFT|BIC))\s*(?:[:№#]\s*)?([A-Z]{4}[A-Z]{2}[A-Z0-9]{2}(?:[A-Z0-9]{3})?)\b)", kCi};
// The label "IBAN" in front is part of the match: the reading says "айбан" itself.
const LazyPattern kUaIban{R"(\b(?:IBAN\s*(?:[:№#]\s*)?)?(UA\s*\d{2}(?:\s*\d{4}){6}\s*\d)\b)", kCi};
const LazyPattern kIban{R"(\b(?:IBAN\s*(?:[:№#]\s*)?)?([A-Z]{2})[ -]?(\d{2})((?:[ -]?[A-Z0-9]){11,30})\b)", kCi};

std::string uuid_words(const std::vector<std::string_view>& groups) {
    std::string out = "ю у ай ді";
    for (std::size_t i = 0; i < groups.size(); ++i) out += cat(i == 0 ? " " : " дефіс ", spell_code(groups[i]));
    return out;
}

// Letters by their names, numbers as numbers: "SHA3-512" -> "ес ейч ей три п'ятсот дванадцять".
std::string algorithm_name_words(std::string_view name) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t end = i;
        const bool digits = name[i] >= '0' && name[i] <= '9';
        while (end < name.size() && (name[end] >= '0' && name[end] <= '9') == digits && name[end] != '-') ++end;
        if (end == i) {
            ++i;  // the hyphen is not said
            continue;
        }
        const std::string_view run = name.substr(i, end - i);
        words.push_back(digits ? integer_text_words(run) : spell_letters(run));
        i = end;
    }
    std::vector<std::string_view> views(words.begin(), words.end());
    return join_words(views);
}

}  // namespace

std::string read_uuid(std::string text) {
    return replace_all(kUuid, std::move(text), [](const MatchGroups& m) {
        return uuid_words({m.text(1), m.text(2), m.text(3), m.text(4), m.text(5)});
    });
}

std::string read_uuid_compact(std::string text) {
    return replace_all(kUuidCompact, std::move(text), [](const MatchGroups& m) {
        const std::string_view hex = m.text(1);
        return uuid_words({hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4), hex.substr(20)});
    });
}

std::string read_hash_digest(std::string text) {
    return replace_all(HASH_PATTERN, std::move(text), [](const MatchGroups& m) {
        if (!hash_valid(m.text(1), m.text(2))) return std::string(m.text(0));
        return cat(algorithm_name_words(m.text(1)), " хеш ", spell_code(m.text(2)));
    });
}

// The "-10" or "-13" of the label is not said, nor are the number's hyphens and spaces.
std::string read_isbn(std::string text) {
    return replace_all(ISBN_PATTERN, std::move(text), [](const MatchGroups& m) {
        return cat("ай ес бі ен ", spell_code(keep_ascii_alnum(m.text(1))));
    });
}

std::string read_issn(std::string text) {
    return replace_all(kIssn, std::move(text), [](const MatchGroups& m) {
        const std::string_view label = contains_text(lowercase_text(m.text(1)), "-l") ? "ай ес ес ен ел " : "ай ес ес ен ";
        return cat(label, digits_one_by_one(m.text(2)), " ", spell_code(m.text(3)));
    });
}

std::string read_vin(std::string text) {
    return replace_all(kVin, std::move(text), [](const MatchGroups& m) { return cat("він номер ", spell_code(m.text(2))); });
}

std::string read_swift_code(std::string text) {
    return replace_all(kSwift, std::move(text), [](const MatchGroups& m) { return cat("свіфт код ", spell_code(m.text(2))); });
}

std::string read_ua_iban(std::string text) {
    return replace_all(kUaIban, std::move(text), [](const MatchGroups& m) {
        const std::string_view code = m.text(1);
        if (!iban_valid(code)) return std::string(m.text(0));
        return cat("айбан ", spell_letters("UA"), " ", digits_one_by_one(code));
    });
}

std::string read_iban(std::string text) {
    return replace_all(kIban, std::move(text), [](const MatchGroups& m) {
        if (!iban_valid(m.subject().substr(m.start(1), m.end(0) - m.start(1)))) return std::string(m.text(0));
        return cat("айбан ", spell_letters(m.text(1)), " ", digits_one_by_one(m.text(2)), " ",
                   spell_code(keep_ascii_alnum(m.text(3))));
    });
}

}  // namespace kelpir
