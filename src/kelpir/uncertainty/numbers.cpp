// Numbers whose spoken form the normalizer has to guess: a number before a unit it does not
// know, a four-digit number that may be a year, a bare number whose case and cardinal or
// ordinal reading is open, and a preposition-number-noun phrase whose noun no lexicon holds.
//
//   "5 квт"         -> "unknown unit or unsupported unit spelling" over 5 квт
//   "купив 5 яблук" -> "bare number (case / cardinal-vs-ordinal undetermined)" over 5
//
// The abbreviations a number is written with that are no units are read as well as units:
// scale words ("5 млн", "20 тис"), hryvnias and kopecks ("100 грн") and pieces ("3 шт") are
// not reported as unknown units.

#include <array>
#include <cctype>
#include <unordered_set>

#include "kelpir/lexicon.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/uncertainty/detectors.h"

namespace kelpir {

namespace {

constexpr std::string_view kUnknownUnit = "unknown unit or unsupported unit spelling";
constexpr std::string_view kFourDigitNumber = "four-digit number (year or cardinal?)";
constexpr std::string_view kBareNumber = "bare number (case / cardinal-vs-ordinal undetermined)";
constexpr std::string_view kUnverifiedAgreement = "number-noun agreement not verified (noun outside lexicon)";

// Group 1 the start or one ASCII character that is no letter, digit, ".", "," or ":"; group 2
// the number; group 3 one to six ASCII or Cyrillic-block letters that no such letter follows.
const LazyPattern UNIT_CANDIDATE_PATTERN{
    R"((^|[^\d.,:A-Za-z\u{0080}-\u{10FFFF}])(\d+(?:[.,]\d+)?)\s*([A-Za-z\u{0400}-\u{04FF}]{1,6})(?![A-Za-z\u{0400}-\u{04FF}]))"};
const LazyPattern FOUR_DIGIT_PATTERN{R"((^|[^\d.,])(\d{4})(?!\d|[.,]\d))"};
const LazyPattern YEAR_WORD_PATTERN{R"(^\s*(?:рік|року|році|р\.|рр\.|ст\.))"};
const LazyPattern BARE_NUMBER_PATTERN{R"((^|[^\d.,:%\-])(\d{1,4})(?![\d.,:%/\-]))"};
// What may follow a bare number besides a unit key and a dash: "%", the currency abbreviations
// ("грн", "коп"), a year word or a scale word.
const Lazy<std::vector<std::string>> NUMBER_FOLLOWER_WORDS{[] {
    std::vector<std::string> words{"%"};
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) words.emplace_back(abbreviation.word);
    for (const std::string_view word : {"рік", "року", "році", "роки", "років", "тис", "млн", "млрд"}) {
        words.emplace_back(word);
    }
    return words;
}};

// A unit key, "%", money, a year word or a scale word as a whole word ("ц" is a unit, "це"
// is not), or a dash, after the number.
const LazyPattern BARE_NUMBER_FOLLOWERS_PATTERN{
    [] {
        std::string words;
        for (const std::string& word : *NUMBER_FOLLOWER_WORDS) words += cat("|", escape_regex_word(word));
        return cat(R"(^\s*(?:(?:)", UNIT_ALTERNATION(), words, R"()(?![A-Za-zА-Яа-яЄєІіЇїҐґ'])|[-–—]))");
    },
    PatternCase::ascii_insensitive};
// The prepositions after which a count's noun is checked against the tables, lower case.
const Lazy<std::vector<std::string_view>> AGREEMENT_PREPOSITIONS{
    [] { return governing_words(ContextReading::agreement); }};
const LazyPattern AGREEMENT_PATTERN{
    [] {
        return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-])()", build_alternation(*AGREEMENT_PREPOSITIONS),
                   R"()\s+(\d{1,6})\s+([^\s\d,.;:!?()]{3,}))");
    },
    PatternCase::ascii_insensitive};

// Every written form of every currency, lowercased: codes, main and minor unit names.
const Lazy<std::unordered_set<std::string>> CURRENCY_WORD_FORMS{[] {
    std::unordered_set<std::string> forms;
    for (const CurrencyRecord& currency : *CURRENCY_TABLE) {
        for (const std::string_view form : {currency.code, currency.main_one, currency.main_few, currency.main_many,
                                            currency.sub_one, currency.sub_few, currency.sub_many}) {
            forms.insert(lowercase_text(form));
        }
    }
    return forms;
}};

// Abbreviations written after numbers that are not units: scale words, pieces and units ("шт",
// "од"), and the currency
// abbreviations ("грн", "коп").
const Lazy<std::vector<std::string_view>> NUMBER_ABBREVIATIONS{[] {
    std::vector<std::string_view> words{"тис", "млн", "млрд", "трлн", "шт", "од"};
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) words.push_back(abbreviation.word);
    return words;
}};

bool is_small_ukrainian_letter(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'є' || c == U'і' || c == U'ї' || c == U'ґ';
}

bool all_small_ukrainian_letters(std::string_view word, std::size_t& characters) {
    characters = 0;
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar d = decode_utf8_at(word, i);
        if (!is_small_ukrainian_letter(d.code)) return false;
        ++characters;
        i += d.length;
    }
    return true;
}

bool is_ascii_capitals(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return is_ascii_capital(c); });
}

bool is_unit_key(std::string_view key) { return UNIT_MAP->contains(key); }

// Ukrainian letters of which the first two and the last are capitals: "ПКУ", "НМДГ", "КУпАП".
// A unit ends in a small letter ("ГПа", "МВт").
bool is_cyrillic_acronym(std::string_view word) {
    std::size_t letters = 0;
    bool last_capital = false;
    for (std::size_t i = 0; i < word.size(); ++letters) {
        const DecodedChar d = decode_utf8_at(word, i);
        last_capital = is_cyrillic_capital(d.code);
        if (letters < 2 ? !last_capital : !last_capital && !is_small_ukrainian_letter(d.code)) return false;
        i += d.length;
    }
    return letters >= 2 && last_capital;
}

// A capital and at least four small Ukrainian letters: a name or a word opening a sentence
// ("Закону", "Форми"); no unit is written so.
bool is_capitalised_word(std::string_view word) {
    if (word.empty()) return false;
    const DecodedChar first = decode_utf8_at(word, 0);
    std::size_t characters = 0;
    return is_cyrillic_capital(first.code) && all_small_ukrainian_letters(word.substr(first.length), characters) &&
           characters >= 4;
}

// ". м" after "кв": the square metre that the unit readings know as "м²".
bool is_square_metre_after(std::string_view text, std::size_t end) {
    if (end >= text.size() || text[end] != '.') return false;
    std::size_t at = end + 1;
    while (at < text.size() && text[at] == ' ') ++at;
    if (text.substr(at, std::string_view("м").size()) != "м") return false;
    at += std::string_view("м").size();
    return at == text.size() || !is_letter(decode_utf8_at(text, at).code);
}

// An apostrophe and a letter after the candidate: it is the start of a longer word ("сім'ї").
bool continues_past_apostrophe(std::string_view text, std::size_t end) {
    if (end >= text.size()) return false;
    const DecodedChar mark = decode_utf8_at(text, end);
    return is_apostrophe(mark.code) && end + mark.length < text.size() &&
           is_letter(decode_utf8_at(text, end + mark.length).code);
}

// "км/год", "Мбіт/с" written with a Latin c: the unit and a slash suffix of up to four letters.
bool is_slashed_unit(std::string_view text, std::string_view unit, std::size_t unit_end) {
    std::size_t end = unit_end + 1;
    for (int letters = 0; letters < 4 && end < text.size(); ++letters) {
        const DecodedChar d = decode_utf8_at(text, end);
        if (!is_letter(d.code)) break;
        end += d.length;
    }
    const std::string compound = cat(unit, text.substr(unit_end, end - unit_end));
    if (is_unit_key(compound) || is_unit_key(lowercase_text(compound))) return true;
    const std::string_view view = compound;
    return view.ends_with("/c") && is_unit_key(cat(view.substr(0, view.size() - 2), "/с"));
}

// The rules under which a number and a word after it are not an unknown unit, in order.
bool is_known_after_number(std::string_view text, const MatchGroups& m) {
    const std::string_view number = m.text(2);
    const std::string_view unit = m.text(3);
    const std::string lowered = lowercase_text(unit);
    if (number.size() >= 4 && number.size() <= 6 && number.starts_with("802.")) return true;  // 802.11ac
    if (lowered == "g" && number.size() == 1 && number[0] >= '2' && number[0] <= '6') return true;  // 2G to 6G
    if (is_unit_key(unit) || is_unit_key(lowered) || CURRENCY_WORD_FORMS->contains(lowered) ||
        COUNTED_NOUN_MAP->contains(lowered)) {
        return true;
    }
    if (std::find(NUMBER_ABBREVIATIONS->begin(), NUMBER_ABBREVIATIONS->end(), lowered) != NUMBER_ABBREVIATIONS->end()) {
        return true;
    }
    if (unit.size() >= 2 && unit.size() <= 6 && is_ascii_capitals(unit)) return true;  // an acronym
    if (is_function_word(lowered) || is_month_stem(lowered)) return true;  // "від 16 до 30", "8 лют."
    if (is_cyrillic_acronym(unit) || is_capitalised_word(unit)) return true;  // "167 ПКУ", "4 Закону"
    if (continues_past_apostrophe(text, m.end(3))) return true;  // "32 сім'ї"
    if (lowered == "кв" && is_square_metre_after(text, m.end(3))) return true;  // "650 кв. м"
    // The next link of a reference: "п. 6 ч. 2 ст. 115", where "ч" and "ст" name parts, not units.
    if (is_section_abbreviation(lowered) && named_before_number(text, m.start(2))) return true;
    std::size_t characters = 0;
    const bool small_letters = all_small_ukrainian_letters(unit, characters);
    const int value = leading_i32(number);
    if (number.size() == 4 && m.start(3) > m.end(2) && value >= 1000 && value <= 2099 &&
        is_small_ukrainian_letter(decode_utf8_at(unit, 0).code)) {
        return true;  // a year and a word: "2020 року"
    }
    if (small_letters && characters >= 4) return true;  // an ordinary word: "5 штук"
    return m.end(3) < text.size() && text[m.end(3)] == '/' && is_slashed_unit(text, unit, m.end(3));
}

// The bytes of the longest unit key: a follower is found within that much after the blanks.
const Lazy<std::size_t> LONGEST_UNIT_KEY{[] {
    std::size_t longest = 0;
    for (const UnitForms& unit : *UNIT_TABLE) longest = std::max(longest, unit.key.size());
    return longest;
}};

// The characters a follower can begin with: the first character of every unit key (an ASCII
// letter in either case, as the test ignores its case) and of every other follower word, and
// the three dashes.
const Lazy<std::unordered_set<char32_t>> FOLLOWER_FIRST_CHARACTERS{[] {
    std::unordered_set<char32_t> first{U'-', U'–', U'—'};
    for (const std::string& word : *NUMBER_FOLLOWER_WORDS) first.insert(decode_utf8_at(word, 0).code);
    for (const UnitForms& unit : *UNIT_TABLE) {
        const char32_t c = decode_utf8_at(unit.key, 0).code;
        first.insert(c);
        if (c < 0x80) first.insert(static_cast<char32_t>(std::tolower(static_cast<int>(c))));
        if (c < 0x80) first.insert(static_cast<char32_t>(std::toupper(static_cast<int>(c))));
    }
    return first;
}};

// Whether a unit, money, a year word, a scale word or a dash follows the number. The pattern
// sees only the blanks after the number and as many bytes as the longest follower, and runs
// only when the first character after the blanks can begin one.
bool has_follower(std::string_view text, std::size_t from) {
    std::size_t end = skip_ascii_spaces(text, from);
    if (end == text.size() || !FOLLOWER_FIRST_CHARACTERS->contains(decode_utf8_at(text, end).code)) return false;
    end = next_char_boundary(text, std::min(text.size(), end + *LONGEST_UNIT_KEY + 4));
    return matches_anywhere(BARE_NUMBER_FOLLOWERS_PATTERN, text.substr(from, end - from));
}

}  // namespace

void detect_unknown_units(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_ascii_digit(text)) return;
    for_each_match(UNIT_CANDIDATE_PATTERN, text, [&](const MatchGroups& m) {
        if (is_known_after_number(text, m)) return;
        spans.push(m.start(2), m.end(3), kUnknownUnit, UncertaintyCategory::unit, UncertaintySeverity::warning);
    });
}

void detect_four_digit_numbers(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_ascii_digit(text)) return;
    for_each_match(FOUR_DIGIT_PATTERN, text, [&](const MatchGroups& m) {
        const int value = leading_i32(m.text(2));
        if (value < 1000 || value > 2099) return;
        // A season or a span ("2022-23"), "2008-го", "№ 1500", "1500 грн": the reading is decided.
        if (joined_after_number(text, m.end(2)) || joined_before_number(text, m.start(2)) ||
            named_before_number(text, m.start(2)) || decides_number_after(text, m.end(2))) {
            return;
        }
        const std::size_t window_end = char_boundary_at_or_before(text, m.end(2) + 16);
        if (matches_anywhere(YEAR_WORD_PATTERN, text.substr(m.end(2), window_end - m.end(2)))) return;
        spans.push(m.start(2), m.end(2), kFourDigitNumber, UncertaintyCategory::bare_number,
                   UncertaintySeverity::warning);
    });
}

void detect_bare_numbers(std::string_view text, UncertainSpanCollector& spans) {
    if (!has_ascii_digit(text)) return;
    for_each_match(BARE_NUMBER_PATTERN, text, [&](const MatchGroups& m) {
        const std::string_view number = m.text(2);
        if (number.size() >= 2 && number[0] == '0') return;
        if (governs_number(text.substr(0, m.start(2))) || named_before_number(text, m.start(2)) ||
            joined_before_number(text, m.start(2)) || joined_after_number(text, m.end(2)) ||
            is_reference_number(text, m.start(2), m.end(2)) || is_thousands_group(text, m.start(2), m.end(2))) {
            return;
        }
        if (has_follower(text, m.end(2)) || decides_number_after(text, m.end(2)) ||
            is_unit_exponent(text, m.start(2), m.end(2))) {
            return;
        }
        spans.push(m.start(2), m.end(2), kBareNumber, UncertaintyCategory::bare_number, UncertaintySeverity::warning);
    });
}

void detect_unverified_agreement(std::string_view text, UncertainSpanCollector& spans) {
    if (!precedes_spaced_digit(text, *AGREEMENT_PREPOSITIONS)) return;
    for_each_match(AGREEMENT_PATTERN, text, [&](const MatchGroups& m) {
        const std::string_view noun = m.text(4);
        const std::string lowered = lowercase_text(noun);
        if (COUNTED_NOUN_MAP->contains(lowered) || is_unit_key(noun) || is_unit_key(lowered) ||
            NOUN_CASE_MAP->contains(lowered) || is_known_noun_form(lowered) || is_month_word(lowered) ||
            std::ranges::find(*NUMBER_FOLLOWER_WORDS, lowered) != NUMBER_FOLLOWER_WORDS->end()) {
            return;
        }
        spans.push(m.start(3), m.end(4), kUnverifiedAgreement, UncertaintyCategory::agreement,
                   UncertaintySeverity::info);
    });
}

}  // namespace kelpir
