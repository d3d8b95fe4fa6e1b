// Register and tax codes, postal indexes and postal codes before a town, document numbers after "№" and numbers of the
// pre-trial investigation register.
//
//   "за № 21-40-4046"          -> "за номер двадцять один сорок чотири тисячі сорок шість"
//   "код ЄДРПОУ 12345678" -> "код Єдиного державного реєстру підприємств та організацій України
//                             один два три чотири п'ять шість сім вісім"
//   "Закон України № 2341-III" -> "Закон України номер дві тисячі триста сорок один дефіс третій"
//   "№ 12/2021"                -> "номер дванадцять дріб дві тисячі двадцять один"
//
// The register's name takes the case its context asks for: the genitive after "код" or "номер",
// the instrumental after "за" and "згідно з", the locative after "у"/"в".

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/contextual/governing_case.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

constexpr auto kCi = PatternCase::ascii_insensitive;

// Blanks around an optional sign are written "\s*(?:[:№#]\s*)?": the same matches as
// "\s*[:№#]?\s*", which would try every split of a long run of blanks between its two runs.
const LazyPattern kEdrpou{R"((ЄДРПОУ|ЄДР)\s*(?:[:№#]\s*)?(\d{8})\b)", kCi};
const LazyPattern TAX_NUMBER_PATTERN{R"((РНОКПП|ІПН|податковий\s+номер)\s*(?:[:№#]\s*)?(\d{10})\b)", kCi};
const LazyPattern POSTAL_INDEX_PATTERN{R"((індекс|поштовий\s+індекс)\s*(?:[:№#]\s*)?(\d{5})\b)", kCi};
// A postal code written before its town in an address: "79000, м. Львів" (by now "79000, місто
// Львів"), "81500, смт Гірник", "03150, Київ, вул. ...". A town without its noun counts only
// between two commas, as an address writes it.
const LazyPattern kPostalCodeBeforeTown{
    R"((?<![\d.,/\-])(\d{5})(?=,?\s+(?:м\.|місто|смт\.?|селище|с\.|село)\s*[А-ЯЄІЇҐ]|)"
    R"(,\s+[А-ЯЄІЇҐ][а-яєіїґ'\-]+,))"};
// The number stops before a masked span's placeholder (private-use characters), which must come
// back whole.
const LazyPattern kDocumentNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:справа|Справа|справі|Справі|справу|Справу|провадження|Провадження|закон|)"
    R"(Закон|закону|Закону|наказ|Наказ|постанова|Постанова|розпорядження|Розпорядження|рішення|Рішення|ухвала|)"
    R"(Ухвала|договір|Договір|контракт|Контракт|рахунок|Рахунок|замовлення|Замовлення|акт|Акт|лист|Лист))"
    R"((?:\s+[^№\s]+)?\s*)№\s*([^\s,.;:!?()\x{E000}-\x{F8FF}]+))"};
// A number with a slash after "№" and no keyword before it ("№ 12/2021"): a document's number,
// never a fraction.
const LazyPattern kSlashedNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d+(?:/[0-9A-Za-zА-Яа-яЄєІіЇїҐґ]+)+(?:-[0-9A-Za-zА-Яа-яЄєІіЇїҐґ]+)*)(?![\d/]))"};
// A register number in three or more hyphenated groups after "№" and no keyword ("за № 21-40-4046"):
// its groups are read as numbers in order. Two groups may be a range of numbers ("№ 5-7").
const LazyPattern kHyphenatedNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d{1,6}(?:-\d{1,6}){2,})(?![\d\-–/]|[.,]\d))"};
// A law's number and the convocation that passed it after "№" and no keyword ("№ 484-VIII"),
// read as the numbers after a keyword are: "номер чотириста вісімдесят чотири дефіс восьмий".
const LazyPattern kConvocationNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d{1,6}-[IVXLC]{1,6})(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9\-/]))"};
// A code after the word that names it is no amount: "Пароль 12345678", "PIN-код 4821", "код
// підтвердження 482910", "трек-номер 59001234567890", "номер замовлення 123456". Its digits are
// read one by one, in the writer's groups ("1234 5678"). Groups: 2 the keyword and what stands
// between it and the number, 3 the number. A bare "код" wants four digits at least: "код 404" is
// the number of a web server's answer.
constexpr int kCodeKeyword = 2;
constexpr int kCodeNumber = 3;
const LazyPattern kKeywordCode{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ'’\-])((?:[Пп]арол(?:ь|я|ю|ем)|PIN(?:-код(?:у|ом)?)?|ПІН(?:-код(?:у|ом)?)?|)"
    R"([Пп]ін-код(?:у|ом)?|[Кк]од(?:у|ом)?(?:\s+(?:підтвердження|доступу|активації|безпеки|перевірки|)"
    R"(з\s+(?:SMS|СМС|смс)))?|[Тт]рек-номер(?:у|ом|а)?|ТТН|[Нн]омер(?:у|ом|а)?\s+(?:рахунку|картки|)"
    R"(замовлення|посилки|накладної|відправлення)|[Іі]ндекс(?:у|ом)?))"
    R"(\s*(?:[:№#\-–—]\s*)?)(\d+(?:[ \-]\d+)*)(?![\d.,]\d|[\d\-/]|\s*%))"};

// A number written with a leading zero, three digits or more, is a code, never an amount: "з
// 03150" -> "з нуль три один п'ять нуль". Neither a decimal, a date, a time nor a part of a
// longer code: no digit, separator or letter touches it.
const LazyPattern kLeadingZeroCode{
    R"((?<![\dA-Za-z.,:/\-–])(0\d{2,})(?![\d.,:/\-–]\d|\d|[A-Za-z]))"};

const LazyPattern kErdrNumber{R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])(ЄРДР\.?\s*)№?\s*(\d{8,20})(?!\d))", kCi};

// The register's name in the case of its context; the last words are a genitive and stay.
std::string_view edrpou_name(std::string_view before) {
    const std::string word = last_word_lowercase(before);
    if (word == "за") return "Єдиним державним реєстром";
    if (word == "з" || word == "із" || word == "зі") {
        const std::string_view rest = before.substr(0, last_word_span(before).first);
        if (last_word_lowercase(rest) == "згідно") return "Єдиним державним реєстром";
        return "Єдиного державного реєстру";
    }
    if (word == "у" || word == "в") return "Єдиному державному реєстрі";
    if (word.starts_with("код") || word.starts_with("номер") || word == "до" || word == "від" || word == "для" ||
        word == "без" || word == "щодо") {
        return "Єдиного державного реєстру";
    }
    return "єдиний державний реєстр";
}

std::string read_keyword_digits(const CompiledPattern& pattern, std::string text, const std::source_location& where = std::source_location::current()) {
    return replace_all(pattern, std::move(text), [](const MatchGroups& m) {
        return cat(lowercase_text(m.text(1)), " ", digits_one_by_one(m.text(2)));
    }, where);
}

// A convocation written with the Cyrillic look-alikes І and Х ("№ 145-ІХ") is a Roman numeral
// all the same: two or more of them that make one are read as its ordinal, not as "і ха". A
// single letter stays a letter ("№ 5-Х" may be a series).
std::optional<std::string> roman_look_alike_ordinal(std::string_view run) {
    std::string latin;
    for (std::size_t i = 0; i < run.size();) {
        const DecodedChar c = decode_utf8_at(run, i);
        i += c.length;
        if (c.code == U'І') {
            latin += 'I';
        } else if (c.code == U'Х') {
            latin += 'X';
        } else {
            return std::nullopt;
        }
    }
    if (latin.size() < 2) return std::nullopt;
    return roman_ordinal(latin);
}

// A run of digits and code letters: short numbers as numbers, Roman numerals as ordinals, other
// letters by their names.
std::string read_document_segment(std::string_view segment) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < segment.size();) {
        std::size_t end = i;
        if (segment[i] >= '0' && segment[i] <= '9') {
            while (end < segment.size() && segment[end] >= '0' && segment[end] <= '9') ++end;
            const std::string_view run = segment.substr(i, end - i);
            const bool as_number = run.size() == 1 || (run.size() <= 4 && run.front() != '0');
            words.push_back(as_number ? cardinal_words(leading_u64(run)) : digits_one_by_one(run));
        } else {
            while (end < segment.size() && !(segment[end] >= '0' && segment[end] <= '9')) {
                end += decode_utf8_at(segment, end).length;
            }
            const std::string_view run = segment.substr(i, end - i);
            std::string reading = roman_ordinal(run).value_or(roman_look_alike_ordinal(run).value_or(spell_letters(run)));
            if (!reading.empty()) words.push_back(std::move(reading));
        }
        i = end;
    }
    std::vector<std::string_view> views(words.begin(), words.end());
    return join_words(views);
}

}  // namespace

std::optional<std::string> roman_ordinal(std::string_view letters) {
    if (letters.empty()) return std::nullopt;
    std::string upper;
    for (const char c : letters) {
        const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        if (std::string_view("IVXLCDM").find(u) == std::string_view::npos) return std::nullopt;
        upper += u;
    }
    if (!matches_anywhere(ROMAN_PATTERN, upper)) return std::nullopt;
    return ordinal_words(roman_value(upper), OrdinalForm::nom_m);
}

std::string read_document_number(std::string_view number) {
    std::vector<std::string> words;
    std::size_t segment_start = 0;
    const auto flush = [&](std::size_t end) {
        if (end > segment_start) {
            std::string reading = read_document_segment(number.substr(segment_start, end - segment_start));
            if (!reading.empty()) words.push_back(std::move(reading));
        }
    };
    for (std::size_t i = 0; i < number.size();) {
        const DecodedChar c = decode_utf8_at(number, i);
        if ((c.code >= U'0' && c.code <= U'9') || is_code_letter(c.code)) {
            i += c.length;
            continue;
        }
        flush(i);
        if (c.code == U'-' || c.code == 0x2011 || c.code == 0x2013 || c.code == 0x2014) words.emplace_back("дефіс");
        // The slash of a document's number is said "дріб".
        if (c.code == U'/') words.emplace_back("дріб");
        i += c.length;
        segment_start = i;
    }
    flush(number.size());
    std::vector<std::string_view> views(words.begin(), words.end());
    return join_words(views);
}

std::string read_edrpou(std::string text) {
    PrecedingText preceding;
    return replace_all(kEdrpou, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        return cat(edrpou_name(before), " підприємств та організацій України ", digits_one_by_one(m.text(2)));
    });
}

std::string read_tax_numbers(std::string text) { return read_keyword_digits(TAX_NUMBER_PATTERN, std::move(text)); }

std::string read_postal_indexes(std::string text) { return read_keyword_digits(POSTAL_INDEX_PATTERN, std::move(text)); }

std::string read_postal_codes_before_towns(std::string text) {
    return replace_all(kPostalCodeBeforeTown, std::move(text),
                       [](const MatchGroups& m) { return digits_one_by_one(m.text(1)); });
}

std::string read_document_numbers(std::string text) {
    std::string out = replace_all(kDocumentNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), numero_noun(m.text(2)), " ", read_document_number(m.text(3)));
    });
    if (!contains_text(out, "№")) return out;
    PrecedingText preceding_slashed;
    out = replace_all(kSlashedNumber, std::move(out), [&preceding_slashed](const MatchGroups& m) {
        return cat(m.text(1), numero_noun(preceding_slashed.before(m, 1)), " ", read_document_number(m.text(2)));
    });
    if (!contains_text(out, "№")) return out;
    PrecedingText preceding_convocation;
    out = replace_all(kConvocationNumber, std::move(out), [&preceding_convocation](const MatchGroups& m) {
        return cat(m.text(1), numero_noun(preceding_convocation.before(m, 1)), " ", read_document_number(m.text(2)));
    });
    PrecedingText preceding_hyphenated;
    return replace_all(kHyphenatedNumber, std::move(out), [&preceding_hyphenated](const MatchGroups& m) {
        std::string words;
        const std::string_view number = m.text(2);
        for (std::size_t start = 0; start <= number.size();) {
            const std::size_t end = std::min(number.find('-', start), number.size());
            if (!words.empty()) words += ' ';
            words += read_document_segment(number.substr(start, end - start));
            start = end + 1;
        }
        return cat(m.text(1), numero_noun(preceding_hyphenated.before(m, 1)), " ", words);
    });
}

std::string read_keyword_codes(std::string text) {
    return replace_all(kKeywordCode, std::move(text), [](const MatchGroups& m) {
        const std::string_view keyword = m.text(kCodeKeyword);
        const std::string_view number = m.text(kCodeNumber);
        const std::size_t digits = keep_ascii_digits(number).size();
        // A postal index has five digits; "код" alone four or more, or a leading zero.
        const bool index = keyword.starts_with("І") || keyword.starts_with("і");
        const bool bare_code = keyword.size() <= 8 && (keyword.starts_with("к") || keyword.starts_with("К"));
        if (digits < 3 || (index && digits != 5) || (bare_code && digits < 4 && number.front() != '0')) {
            return std::string(m.text(0));
        }
        std::string words;
        for (const std::string_view group : split_at_spaces(number)) {
            if (!words.empty()) words += ' ';
            words += digits_one_by_one(group);
        }
        return cat(m.text(1), m.subject().substr(m.start(kCodeKeyword), m.start(kCodeNumber) - m.start(kCodeKeyword)),
                   words);
    });
}

std::string read_leading_zero_codes(std::string text) {
    return replace_all(kLeadingZeroCode, std::move(text),
                       [](const MatchGroups& m) { return digits_one_by_one(m.text(1)); });
}

std::string read_erdr_number(std::string text) {
    return replace_all(kErdrNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), "єдиний реєстр досудових розслідувань номер ", digits_one_by_one(m.text(3)));
    });
}

}  // namespace kelpir
