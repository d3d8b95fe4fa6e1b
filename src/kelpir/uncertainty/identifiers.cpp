// Written identifiers: ISBN, ISSN, IBAN, VIN, payment-card numbers, UUIDs and hash digests
// whose check fails, every identifier-like token (whose reading depends on the domain), and
// e-mail-like and URL-like tokens that are cut off or have no usable domain.
//
//   "ISBN 978-0-306-40615-8"      -> "invalid ISBN checksum or length" over the whole text
//   "GB82 WEST 1234 5698 7654 32" -> "structured identifier (domain-specific reading may vary)"
//   "пишіть на info@ зараз"       -> "malformed email-like contact" over "info@ "
//
// The checks run before the structured-identifier note, so an invalid identifier keeps its
// error where the note covers the same range. A full stop after a whole address ends the
// sentence, not the domain: "info@x.ua." is a good address, while "info@x." (a host without a
// dot, whatever follows it) is not. A web span takes the white space that closes it.

#include "kelpir/masking/masking.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"
#include "kelpir/validation.h"

namespace kelpir {

namespace {

constexpr std::string_view kInvalidIsbn = "invalid ISBN checksum or length";
constexpr std::string_view kInvalidIssn = "invalid ISSN checksum";
constexpr std::string_view kInvalidIban = "invalid IBAN checksum or length";
constexpr std::string_view kInvalidVin = "invalid VIN checksum";
constexpr std::string_view kInvalidCard = "invalid payment-card checksum";
constexpr std::string_view kInvalidUuid = "invalid UUID version or variant";
constexpr std::string_view kInvalidHash = "hash length does not match its algorithm";
constexpr std::string_view kStructuredIdentifier = "structured identifier (domain-specific reading may vary)";
constexpr std::string_view kMalformedEmail = "malformed email-like contact";
constexpr std::string_view kMalformedUrl = "malformed URL-like token";

// Blanks around an optional sign are written "\s*(?:[:№#]\s*)?": the same matches as
// "\s*[:№#]?\s*", which would try every split of a long run of blanks between its two runs.
// ISBN_PATTERN and HASH_PATTERN are the masking layer's: a look-alike is flagged where it is masked.
const LazyPattern kIssn{R"(\bISSN(?:-L)?\s*(?:[:№#]\s*)?(\d{4}[ -]?\d{3}[\dXx])\b)", PatternCase::ascii_insensitive};
// Any IBAN-shaped token, with or without a label.
const LazyPattern kIban{R"(\b[A-Z]{2}[ -]?\d{2}(?:[ -]?[A-Z0-9]){11,30}\b)", PatternCase::ascii_insensitive};
const LazyPattern kVin{R"(\bVIN\s*(?:[:№#]\s*)?([A-HJ-NPR-Z0-9]{17})\b)", PatternCase::ascii_insensitive};
// The character in front (group 1), the card word and the number (group 2), the digits (group 3).
const LazyPattern kCardNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:номер\s+картки|картка|картку|картки|карта|карту)\s+(\d(?:[ -]?\d){11,18}))(?!\d))",
    PatternCase::ascii_insensitive};
// A hyphenated UUID (group 1), or the label and 32 hex digits (group 2).
const LazyPattern kUuid{
    R"(\b(?:([0-9A-Fa-f]{8}(?:-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12})|UUID\s*(?:[:=]\s*)?([0-9A-Fa-f]{32}))\b)",
    PatternCase::ascii_insensitive};

const LazyPattern STRUCTURED_IDENTIFIER_PATTERN{
    "(?:"
    R"(№\s*[A-Za-zА-Яа-яЄєІіЇїҐґ0-9]+(?:[-/][A-Za-zА-Яа-яЄєІіЇїҐґ0-9]+)+)"
    R"(|(?:ЄДРПОУ|РНОКПП|ІПН|ЄРДР)\.?\s*(?:[:№#]\s*)?\d{6,20})"
    R"(|паспорт\s+[A-Za-zА-Яа-яЄєІіЇїҐґ]{2}\s*\d{6,9})"
    R"(|(?:номер\s+картки|картка|картку|картки|карта|карту)\s*\d(?:[ -]?\d){11,18})"
    R"(|\b[A-Z]{2}[ -]?\d{2}(?:[ -]?[A-Z0-9]){11,30}\b)"
    R"(|\b(?:UUID\s*(?:[:=]\s*)?)?(?:[0-9A-Fa-f]{8}(?:-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}|[0-9A-Fa-f]{32})\b)"
    R"(|\b(?:SHA-?(?:1|224|256|384|512)|SHA3-?(?:256|512)|BLAKE2[bs]|MD5)\s*(?:[:=]\s*)?[0-9A-Fa-f]{1,128}\b)"
    R"(|\b(?:ISBN|ISSN(?:-L)?|VIN|SWIFT|BIC)\b\s*(?:[:№#]\s*)?[A-Z0-9 -]{8,32})"
    ")",
    PatternCase::ascii_insensitive};

// A local part and "@", then nothing, or a host without a dot (a sentence's full stop may
// follow it), up to white space or the end of the text.
const LazyPattern kMalformedEmailContact{R"(\b[A-Za-z0-9._%+\-]+@[^\s@.]*\.?(?:\s|$))"};
const LazyPattern kMalformedUrlToken{R"(\bhttps?://(?:\s|$)|\bwww\.(?:\s|$))", PatternCase::ascii_insensitive};

// Whether the text holds `count` ASCII digits in a row.
bool has_digit_run(std::string_view text, std::size_t count) {
    std::size_t run = 0;
    for (const char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run >= count) return true;
    }
    return false;
}

// A branch of the structured-identifier pattern needs a Latin letter (IBAN, labels, hash names,
// hex digits), a sign or word of its own, or eight digits in a row (a UUID written in digits).
bool could_hold_structured_identifier(std::string_view text) {
    return has_ascii_letter(text) || contains_any_text(text, {"№", "ЄДРПОУ", "РНОКПП", "ІПН", "ЄРДР", "паспорт", "карт"}) ||
           has_digit_run(text, 8);
}

void push_invalid(UncertainSpanCollector& spans, std::size_t start, std::size_t stop, std::string_view reason) {
    spans.push(start, stop, reason, UncertaintyCategory::identifier, UncertaintySeverity::error);
}

}  // namespace

void detect_invalid_isbn(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_ascii_ci(text, "isbn")) return;
    for_each_match(ISBN_PATTERN, text, [&](const MatchGroups& m) {
        if (!isbn_valid(m.text(1))) push_invalid(spans, m.start(0), m.end(0), kInvalidIsbn);
    });
}

void detect_invalid_issn(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_ascii_ci(text, "issn")) return;
    for_each_match(kIssn, text, [&](const MatchGroups& m) {
        if (!issn_valid(m.text(1))) push_invalid(spans, m.start(0), m.end(0), kInvalidIssn);
    });
}

void detect_invalid_iban(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_ascii_digit(text) || !has_ascii_letter(text)) return;
    for_each_match(kIban, text, [&](const MatchGroups& m) {
        if (!iban_valid(m.text(0))) push_invalid(spans, m.start(0), m.end(0), kInvalidIban);
    });
}

void detect_invalid_vin(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_ascii_ci(text, "vin")) return;
    for_each_match(kVin, text, [&](const MatchGroups& m) {
        if (!vin_valid(m.text(1))) push_invalid(spans, m.start(0), m.end(0), kInvalidVin);
    });
}

void detect_invalid_card_numbers(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "карт")) return;
    for_each_match(kCardNumber, text, [&](const MatchGroups& m) {
        if (!luhn_valid(m.text(3))) push_invalid(spans, m.start(2), m.end(2), kInvalidCard);
    });
}

void detect_invalid_uuids(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "-") && !contains_ascii_ci(text, "uuid")) return;
    for_each_match(kUuid, text, [&](const MatchGroups& m) {
        if (!uuid_valid(m.has(1) ? m.text(1) : m.text(2))) push_invalid(spans, m.start(0), m.end(0), kInvalidUuid);
    });
}

void detect_invalid_hashes(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_ascii_ci(text, "sha") && !contains_ascii_ci(text, "md5") && !contains_ascii_ci(text, "blake2")) {
        return;
    }
    for_each_match(HASH_PATTERN, text, [&](const MatchGroups& m) {
        if (!hash_valid(m.text(1), m.text(2))) push_invalid(spans, m.start(0), m.end(0), kInvalidHash);
    });
}

void detect_structured_identifiers(std::string_view text, UncertainSpanCollector& spans) {
    if (!could_hold_structured_identifier(text)) return;
    for_each_match(STRUCTURED_IDENTIFIER_PATTERN, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kStructuredIdentifier, UncertaintyCategory::identifier,
                   UncertaintySeverity::info);
    });
}

void detect_malformed_emails(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "@")) return;
    for_each_match(kMalformedEmailContact, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kMalformedEmail, UncertaintyCategory::web, UncertaintySeverity::warning);
    });
}

void detect_malformed_urls(std::string_view text, UncertainSpanCollector& spans) {
    if (!contains_text(text, "://") && !contains_ascii_ci(text, "www.")) return;
    for_each_match(kMalformedUrlToken, text, [&](const MatchGroups& m) {
        spans.push(m.start(0), m.end(0), kMalformedUrl, UncertaintyCategory::web, UncertaintySeverity::warning);
    });
}

}  // namespace kelpir
