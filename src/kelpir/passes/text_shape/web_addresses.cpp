// What is written on the web, read aloud: DOI identifiers, e-mail addresses, URLs and domain
// names, the bare ".ua" and ".укр", hashtags and @-mentions:
//   "пишіть на info@kmu.gov.ua." -> "пишіть на info равлик kmu крапка gov крапка ю ей."
//
// Digits and Latin words inside an address stay for the number and Latin-word passes. The
// punctuation that ends a sentence right after an address is not part of it and stays after
// the reading.

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr PatternCase ci = PatternCase::ascii_insensitive;

const LazyPattern DOI_PATTERN{R"(\bdoi\s*:\s*(10\.\d{4,9}/[-._;()/:A-Za-z0-9]*[A-Za-z0-9]))", ci};
const LazyPattern EMAIL_PATTERN{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9._%+\-])([A-Za-zА-Яа-яЄєІіЇїҐґ0-9._%+\-]+@[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\-]+)"
    R"((?:\.[A-Za-zА-Яа-яЄєІіЇїҐґ0-9\-]+)+))"};
// A run of labels that holds no domain holds none from any later start either: the last
// branch skips the rest of the run, so "a.a.a.a..." costs its length, not its length squared.
// It stops before "-www.", where an address may start inside a label ("a-www.x").
const LazyPattern URL_PATTERN{
    R"(\b(?:(?:https?|ftp)://|www\.)\S+|\b(?:[A-Za-zА-Яа-яЄєІіЇїҐґ0-9-]+\.)+[A-Za-zА-Яа-яЄєІіЇїҐґ]{2,63}(?:[/?#]\S*)?)"
    R"(|\b(?:(?:[A-Za-zА-Яа-яЄєІіЇїҐґ0-9]|-(?!www\.))+\.)++(*SKIP)(*FAIL))",
    ci};
const LazyPattern BARE_TLD_PATTERN{R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9])\.(ua|укр)(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9]))", ci};
const LazyPattern HASHTAG_PATTERN{R"(#([A-Za-zА-Яа-яЄєІіЇїҐґ0-9_]+))"};
const LazyPattern MENTION_PATTERN{R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9._%+-])@([A-Za-z][A-Za-z0-9_]{1,30}))"};
const LazyPattern ADDRESS_TLD_PATTERN{R"(\.(ua|укр)(?=$|[/?#]))", ci};

struct AddressSymbol {
    char symbol;
    std::string_view word;
};

// In the order they are replaced; no word holds any of the characters.
constexpr AddressSymbol ADDRESS_SYMBOL_WORDS[] = {
    {'@', " равлик "},  {'.', " крапка "},       {'/', " слеш "},          {':', " двокрапка "},
    {'-', " дефіс "},   {'_', " підкреслення "}, {'?', " знак питання "}, {'=', " дорівнює "},
    {'&', " амперсанд "}, {'#', " решітка "},   {'+', " плюс "},
};

bool is_sentence_punctuation(char c) { return c == ',' || c == '.' || c == '!' || c == '?'; }

// The length of the address without the ",", ".", "!" and "?" that end it.
std::size_t without_trailing_punctuation(std::string_view address) {
    std::size_t end = address.size();
    while (end > 0 && is_sentence_punctuation(address[end - 1])) --end;
    return end;
}

// The spoken address, then the punctuation that followed it, as written.
std::string read_address_keeping_punctuation(std::string_view address) {
    const std::size_t end = without_trailing_punctuation(address);
    return cat(read_address_text(address.substr(0, end)), address.substr(end));
}

bool is_all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string read_doi(const MatchGroups& m) { return cat("ді оу ай ", read_address_text(m.text(1))); }

std::string read_email_address(const MatchGroups& m) {
    return cat(m.text(1), read_address_keeping_punctuation(m.text(2)));
}

std::string read_url(const MatchGroups& m) { return read_address_keeping_punctuation(m.text(0)); }

std::string read_bare_tld(const MatchGroups& m) {
    return cat(m.text(1), lowercase_text(m.text(2)) == "ua" ? "крапка ю ей" : "крапка укр");
}

// A hashtag read in pieces: its digits as a number of their own, apart from the letters
// around them ("весна2025" -> "весна дві тисячі двадцять п'ять"), so that no letter sticks to a
// number word and no reading of the text around takes the tag's number for its own.
std::string read_tag_name(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 32);
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = at;
        while (end < name.size() && is_ascii_digit(name[end])) ++end;
        if (end == at) {
            const DecodedChar c = decode_utf8_at(name, at);
            if (is_ascii_digit(decode_utf8_before(name, at)) && c.code != U'_') out += ' ';
            out.append(name.substr(at, c.length));
            at += c.length;
            continue;
        }
        const char32_t before = decode_utf8_before(name, at);
        if (at > 0 && before != U'_') out += ' ';
        out += token_number_words(name.substr(at, end - at));
        at = end;
    }
    return out;
}

// "#1" numbers something; only a tag with a letter or "_" in it is a hashtag.
std::string read_hashtag(const MatchGroups& m) {
    if (is_all_digits(m.text(1))) return cat("номер ", m.text(1));
    return cat("хештег ", read_tag_name(m.text(1)));
}

std::string read_mention(const MatchGroups& m) { return cat(m.text(1), "акаунт ", m.text(2)); }

std::string_view read_address_tld(const MatchGroups& m) {
    return lowercase_text(m.text(1)) == "ua" ? " крапка ю ей " : " крапка укр ";
}

bool has_latin_letter(std::string_view text) {
    for (const char c : text) {
        if (is_ascii_letter(c)) return true;
    }
    return false;
}


// A URL needs a scheme, "www." or a label, a "." and a letter ("kmu.gov"); a period between
// sentences has a space after it, so most texts are spared the URL scan.
bool may_hold_url(std::string_view text) {
    if (text.find(':') != std::string_view::npos && contains_text(text, "://")) return true;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot == 0 || dot + 1 == text.size()) continue;
        const auto before = static_cast<unsigned char>(text[dot - 1]);
        const auto after = static_cast<unsigned char>(text[dot + 1]);
        const bool label_before = is_ascii_alnum(before) || before == '-' || before >= 0x80;
        const bool letter_after = is_ascii_letter(after) ||
                                  (after >= 0xD0 && after <= 0xD3);
        if (label_before && (letter_after || before == 'w' || before == 'W')) return true;
    }
    return false;
}

// ".ua" in any case, or ".укр".
bool may_hold_bare_tld(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        const std::string_view rest = text.substr(dot + 1);
        if (rest.starts_with("укр")) return true;
        if (rest.size() >= 2 && (rest[0] | 0x20) == 'u' && (rest[1] | 0x20) == 'a') return true;
    }
    return false;
}

}  // namespace

// The scheme and "www" have no reading as words (they would become "гттпс"): they are spelled
// by letter names, word by word of the spoken address.
std::string spell_scheme_words(std::string_view spoken) {
    std::string out;
    out.reserve(spoken.size() + 64);
    for (std::size_t start = 0; start <= spoken.size();) {
        std::size_t end = spoken.find(' ', start);
        if (end == std::string_view::npos) end = spoken.size();
        const std::string_view word = spoken.substr(start, end - start);
        const std::string lower = lowercase_text(word);
        if (start > 0) out += ' ';
        if (lower == "http" || lower == "https" || lower == "ftp" || lower == "www") {
            out += spell_letters(word);
        } else {
            out += word;
        }
        start = end + 1;
    }
    return out;
}

std::string read_address_text(std::string_view address) {
    address = address.substr(0, without_trailing_punctuation(address));
    const std::string spoken = replace_all(ADDRESS_TLD_PATTERN, address, read_address_tld);
    std::string out;
    out.reserve(spoken.size() * 2);
    for (const char c : spoken) {
        const AddressSymbol* row = nullptr;
        for (const AddressSymbol& r : ADDRESS_SYMBOL_WORDS) {
            if (r.symbol == c) row = &r;
        }
        if (row != nullptr) {
            out.append(row->word);
        } else {
            out.push_back(c);
        }
    }
    return spell_scheme_words(collapse_spaces(out));
}

std::string read_web_addresses(std::string text) {
    const auto has = [](std::string_view t, char c) { return t.find(c) != std::string_view::npos; };
    std::string out = std::move(text);
    if (has(out, ':') && has_latin_letter(out)) out = replace_all(DOI_PATTERN, std::move(out), read_doi);
    if (has(out, '@')) out = replace_all(EMAIL_PATTERN, std::move(out), read_email_address);
    if (may_hold_url(out)) out = replace_all(URL_PATTERN, std::move(out), read_url);
    if (may_hold_bare_tld(out)) out = replace_all(BARE_TLD_PATTERN, std::move(out), read_bare_tld);
    if (has(out, '#')) out = replace_all(HASHTAG_PATTERN, std::move(out), read_hashtag);
    if (has(out, '@')) out = replace_all(MENTION_PATTERN, std::move(out), read_mention);
    return out;
}

}  // namespace kelpir
