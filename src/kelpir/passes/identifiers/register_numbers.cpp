// Register and tax codes, postal indexes and postal codes before a town, document numbers after "№" and numbers of the
// pre-trial investigation register.
//
//   "за № 21-40-4046"          -> "за номером двадцять один – сорок – чотири тисячі сорок шість"
//   "код ЄДРПОУ 12345678" -> "код Єдиного державного реєстру підприємств та організацій України
//                             один два три чотири п'ять шість сім вісім"
//   "Закон України № 2341-III" -> "Закон України номер дві тисячі триста сорок один – третій"
//   "№ 12/2021", "№ 1-р/2019"  -> "номер дванадцять дріб дві тисячі двадцять один", "номер один ер
//                                 дріб дві тисячі дев'ятнадцять"
//
// A document's number keeps the writer's groups: two numbers a hyphen joins are said with a pause
// between them (the dash), a number and its letters without one, and a slash is "дріб".
//
// The register's name takes the case its context asks for: the genitive after "код" or "номер",
// the instrumental after "за" and "згідно з", the locative after "у"/"в".

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/letter_names.h"
#include "kelpir/masking/masking.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/readings/currency_tokens.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

constexpr auto kCi = PatternCase::ascii_insensitive;

// Blanks around an optional sign are written "\s*(?:[:№#]\s*)?": the same matches as
// "\s*[:№#]?\s*", which would try every split of a long run of blanks between its two runs.
const LazyPattern kEdrpou{R"((ЄДРПОУ|ЄДР)\s*(?:[:№#]\s*)?(\d{8})\b)", kCi};
const LazyPattern TAX_NUMBER_PATTERN{
    R"((РНОКПП|ІПН|податковий\s+номер|платника\s+податків)\s*(?:[:№#]\s*)?(\d{10})\b)", kCi};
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
    R"((?:\s+[^№\s]+)?\s*)№\s*((?:[^\s,.;:!?()\x{E000}-\x{F8FF}]|\.(?=\d))+))"};
// A number with a slash, or a number and letters joined by a hyphen, after "№" and no keyword
// before it ("№ 12/2021", "№ 01-06/1389/15", "№ 1-р/2019", "№ 312-к"): a document's number,
// never a fraction or a range. Its groups may be joined by dots before a digit ("№ 33.01.01/2109").
constexpr std::string_view kSlashedDocumentNumber =
    R"(\d+(?:[-.]\d+)*(?:-[а-яєіїґ]{1,3})?(?:/[0-9A-Za-zА-Яа-яЄєІіЇїҐґ]+(?:[-.][0-9A-Za-zА-Яа-яЄєІіЇїҐґ]+)*)+)";
// The members of a list that such a number opens are numbers of the same kind, each read as the
// first is ("№ 1234/05, 4321/05", "№ 12/2021 та 13/2021"), never a fraction: group 3.
const LazyPattern kSlashedNumber{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*()", kSlashedDocumentNumber, R"(|)",
               R"(\d+(?:[-.]\d+)*-[а-яєіїґ]{1,3}(?![А-Яа-яЄєІіЇїҐґ])))", R"((?![\d/]|[.\-]\d))",
               R"(((?:(?:\s*[,;]\s*|\s+(?:і|й|та|або)\s+)(?:№\s*)?)", kSlashedDocumentNumber,
               R"((?![\d/]|[.\-]\d))*))");
}};
// One member of that list, with its own "№" (group 1) where it has one.
const LazyPattern kListedSlashedNumber{[] { return cat(R"((№\s*)?()", kSlashedDocumentNumber, ")"); }};
// Three numbers joined by slashes and no "№" before them, the first or the second of three digits
// or more ("справа 910/1234/23", "522/12345/21-ц"): a case number, read as one after "№" is. A date
// written so ("12/03/1985") stays for the dates.
const LazyPattern kSlashedTriple{
    R"((?<![\d/.,\-A-Za-zА-Яа-яЄєІіЇїҐґ№])(\d{1,6})/(\d{1,6})/(\d{1,4})(?:-[а-яєіїґ]{1,3})?)"
    R"((?![\d/]|[.,]\d|[A-Za-zА-Яа-яЄєІіЇїҐґ]))"};

// A register number in hyphenated groups after "№" and no keyword ("за № 21-40-4046", "№ 1234-56"):
// its groups are read as numbers in order. Two groups that rise are a range of numbers ("№ 5-7").
const LazyPattern kHyphenatedNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d{1,6}(?:-\d{1,6})+)(?![\d\-–/]|[.,]\d))"};
// A run of five digits or more after "№" and no keyword ("Посилка № 1234567890") is an
// identifier, read digit by digit as a document's long groups are, never as an amount.
const LazyPattern kLongNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d{5,})(?![\d\-–/]|[.,]\d|[A-Za-zА-Яа-яЄєІіЇїҐґ]))"};
// A law's number and the convocation that passed it after "№" and no keyword ("№ 484-VIII"),
// read as the numbers after a keyword are: "номер чотириста вісімдесят чотири дефіс восьмий".
const LazyPattern kConvocationNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9№])№\s*(\d{1,6}-[IVXLC]{1,6})(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9\-/]))"};
// A code after the word that names it is no amount: "Пароль 12345678", "PIN-код 4821", "код
// підтвердження 482910", "трек-номер 59001234567890", "номер замовлення 123456". Its digits are
// read one by one, in the writer's groups ("1234 5678"). A password may name what it opens first
// ("пароль від Wi-Fi 12345678"). Groups: 2 the keyword and what stands
// between it and the number, 3 the number. "код", alone or before a noun in the genitive ("код
// товару", "код підтвердження"), wants four digits at least or a leading zero: "кодом 200" is
// the number of a web server's answer. A year is no code ("Кодом 2011 року"). The scan starts at
// the keyword: group 1 is empty.
constexpr int kCodeKeyword = 2;
constexpr int kCodeNumber = 3;
const LazyPattern kKeywordCode{
    R"(()(?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\-])((?:[Пп]арол(?:ь|я|ю|ем)(?:\s+(?:від|до|для)\s+[^\s\d]{1,24})?|PIN(?:-код(?:у|ом)?)?|ПІН(?:-код(?:у|ом)?)?|)"
    R"([Пп]ін-код(?:у|ом)?|[Кк]од(?:у|ом)?(?:\s+(?:з\s+(?:SMS|СМС|смс)|[а-яєіїґ'’]{2,}(?:ння|[уюаяіи])))?|)"
    R"([Тт]рек-номер(?:у|ом|а)?|ТТН|[Нн]омер(?:у|ом|а)?\s+(?:рахунку|картки|)"
    R"(замовлення|посилки|накладної|відправлення)|[Іі]ндекс(?:у|ом)?))"
    R"(\s*(?:[:№#\-–—]\s*)?)(\d+(?:[ \-]\d+)*)(?![\d.,]\d|[\d\-/]|\s*%|\s+(?:року|рік|р\.)))"};

// The same for the labels of goods and bank accounts, a pattern of its own so that the keyword
// pattern keeps its rare first letters: "штрихкод 4823063112345", "артикул 12345-678", "р/р
// 26001234567890" (which the abbreviations have written out as "розрахунковий рахунок").
const LazyPattern kLabelCode{
    R"(()(?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\-])((?:[Шш]трих-?код(?:у|ом)?|[Аа]ртикул(?:у|ом)?|[Рр]/[Рр]|)"
    R"((?:[Рр]озрахунковий|[Пп]оточний)\s+рахунок))"
    R"(\s*(?:[:№#\-–—]\s*)?)(\d+(?:[ \-]\d+)*)(?![\d.,]\d|[\d\-/]|\s*%|\s+(?:року|рік|р\.)))"};

// A service code dialled on a phone: a star, digits (more stars between groups), a hash.
const LazyPattern kDialledCode{R"((?<![\w*#])\*\d{1,4}(?:\*\d{1,16})*#(?![\w*#]))"};

// A number written with a leading zero, three digits or more, is a code, never an amount: "з
// 03150" -> "з нуль три один п'ять нуль". Neither a decimal, a date, a time nor a part of a
// longer code: no digit, separator or letter touches it.
const LazyPattern kLeadingZeroCode{
    R"((?<![\dA-Za-z.,:/\-–])(0\d{2,})(?![\d.,:/\-–]\d|\d|[A-Za-z]))"};

// A register number in three or more hyphenated groups with no "№" before it ("21-40-4046"),
// where no date, telephone number or range can be: its groups in order, a pause between them.
const LazyPattern kBareHyphenatedNumber{
    R"((?<![\dA-Za-zА-Яа-яЄєІіЇїҐґ.,/\-–№])(\d{1,6}(?:-\d{1,6}){2,})(?![\d\-–/]|[.,]\d|[A-Za-zА-Яа-яЄєІіЇїҐґ]))"};

// A code of a classifier or a bank after the classifier's name: "КВЕД 62.01", "КВЕД: 62.01,
// 62.02 та 63.11", "КПКВК 3511030", "МФО 305299". Group 1 the codes and what joins them. A
// dotted code is read group by group with "крапка", a long run of digits digit by digit; a
// short run ("КЕКВ 2240") stays for the readings of numbers.
const LazyPattern kRegisterCode{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ])(?:КВЕД|КПКВК|КПКВ|КЕКВ|КФКВ|КОАТУУ|КАТОТТГ|МФО|ДКПП|КОПФГ)(?:-20\d\d)?)"
    R"((?![A-Za-zА-Яа-яЄєІіЇїҐґ\-])\s*(?:[:№#]\s*)?)"
    R"((\d{1,2}\.\d{1,2}(?:\.\d{1,2})*(?:(?:,\s*|\s+(?:та|і|й|або)\s+)\d{1,2}\.\d{1,2}(?:\.\d{1,2})*)*|\d{5,}))"
    R"((?![\d.,]\d|\d))"};

// A land plot's cadastral number: ten digits, then two, three and four after colons
// ("3222486200:03:001:0123"), each group digit by digit, "двокрапка" between them.
const LazyPattern kCadastralNumber{R"((?<![\d:])(\d{10}):(\d{2}):(\d{3}):(\d{4})(?![\d:]))"};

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
// letters by their names. Whether it starts and ends with a number tells how it joins the groups
// beside it.
struct DocumentSegment {
    std::string words;
    bool starts_with_number = false;
    bool ends_with_number = false;
};

DocumentSegment read_document_segment(std::string_view segment) {
    DocumentSegment read;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < segment.size();) {
        std::size_t end = i;
        if (segment[i] >= '0' && segment[i] <= '9') {
            while (end < segment.size() && segment[end] >= '0' && segment[end] <= '9') ++end;
            const std::string_view run = segment.substr(i, end - i);
            const bool as_number = run.size() == 1 || (run.size() <= 4 && run.front() != '0');
            words.push_back(as_number ? cardinal_words(leading_u64(run)) : digits_one_by_one(run));
            read.starts_with_number = read.starts_with_number || i == 0;
            read.ends_with_number = end == segment.size();
        } else {
            while (end < segment.size() && !(segment[end] >= '0' && segment[end] <= '9')) {
                end += decode_utf8_at(segment, end).length;
            }
            const std::string_view run = segment.substr(i, end - i);
            std::optional<std::string> ordinal = roman_ordinal(run);
            if (!ordinal) ordinal = roman_look_alike_ordinal(run);
            read.starts_with_number = read.starts_with_number || (i == 0 && ordinal);
            read.ends_with_number = end == segment.size() && ordinal;
            std::string reading = ordinal ? std::move(*ordinal) : spell_letters(run);
            if (!reading.empty()) words.push_back(std::move(reading));
        }
        i = end;
    }
    std::vector<std::string_view> views(words.begin(), words.end());
    read.words = join_words(views);
    return read;
}

// The groups of a number that only hyphens join, each read as a document's segment.
std::string hyphenated_groups_words(std::string_view number) {
    std::string words;
    for (std::size_t start = 0; start <= number.size();) {
        const std::size_t end = std::min(number.find('-', start), number.size());
        if (!words.empty()) words += " – ";
        words += read_document_segment(number.substr(start, end - start)).words;
        start = end + 1;
    }
    return words;
}

// Whether a bare hyphenated number may be something other readings take whole: a date in either
// order of day and month ("12-05-2021", "2021-05-12"), a telephone number, or a card number in
// groups of four.
bool may_be_date_or_phone(const MatchGroups& m) {
    const std::string_view number = m.text(1);
    const std::vector<std::string_view> groups = [&number] {
        std::vector<std::string_view> out;
        for (std::size_t start = 0; start <= number.size();) {
            const std::size_t end = std::min(number.find('-', start), number.size());
            out.push_back(number.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }();
    const std::string digits = keep_ascii_digits(number);
    if ((digits.size() == 10 && digits.front() == '0') || follows_phone_word(m.subject().substr(0, m.start(1)))) {
        return true;
    }
    if (digits.size() >= 12 && std::all_of(groups.begin(), groups.end(), [](std::string_view g) { return g.size() == 4; })) {
        return true;
    }
    if (groups.size() != 3) return false;
    const std::uint64_t first = leading_u64(groups[0]);
    const std::uint64_t second = leading_u64(groups[1]);
    const std::uint64_t third = leading_u64(groups[2]);
    if (groups[0].size() == 4) return second <= 12 || third <= 12;
    return groups[0].size() <= 2 && groups[1].size() <= 2 && (groups[2].size() == 2 || groups[2].size() == 4) &&
           (first <= 12 || second <= 12);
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
    std::string out;
    std::size_t segment_start = 0;
    // The sign met since the last segment: a hyphen, a slash, a dot or nothing said.
    enum class Joint { none, hyphen, slash, dot } joint = Joint::none;
    bool previous_ends_with_number = false;
    const auto flush = [&](std::size_t end) {
        if (end <= segment_start) return;
        DocumentSegment segment = read_document_segment(number.substr(segment_start, end - segment_start));
        if (segment.words.empty()) return;
        if (!out.empty()) {
            // Two numbers a hyphen joins are two groups, with a pause between them; a number and
            // its letters ("1-р", "312-к") are said together.
            if (joint == Joint::slash) {
                out += " дріб ";
            } else if (joint == Joint::dot) {
                out += " крапка ";
            } else if (joint == Joint::hyphen && previous_ends_with_number && segment.starts_with_number) {
                out += " – ";
            } else {
                out += ' ';
            }
        }
        out += segment.words;
        previous_ends_with_number = segment.ends_with_number;
        joint = Joint::none;
    };
    for (std::size_t i = 0; i < number.size();) {
        const DecodedChar c = decode_utf8_at(number, i);
        if ((c.code >= U'0' && c.code <= U'9') || is_code_letter(c.code)) {
            i += c.length;
            continue;
        }
        flush(i);
        if (c.code == U'-' || c.code == 0x2011 || c.code == 0x2013 || c.code == 0x2014) {
            if (joint == Joint::none) joint = Joint::hyphen;
        } else if (c.code == U'/') {
            joint = Joint::slash;
        } else if (c.code == U'.') {
            joint = Joint::dot;
        }
        i += c.length;
        segment_start = i;
    }
    flush(number.size());
    return out;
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

namespace {

// The part after the last slash: "05" of "1234/05".
std::string_view last_slash_part(std::string_view number) { return number.substr(number.rfind('/') + 1); }

// The members of a list after a slashed number `first` (`tail`: separators and numbers), each a
// number of the same kind where its last part is as long as the first's ("1234/05, 4321/05"); from
// the first that is not (a fraction: "№ 12/2021 і 3/4 склянки") the rest stays as written.
std::string listed_document_numbers(std::string_view first, std::string_view tail, std::string_view noun) {
    std::string out;
    std::size_t copied = 0;
    bool listing = true;
    for_each_match(kListedSlashedNumber, tail, [&](const MatchGroups& member) {
        const std::string_view number = member.text(2);
        listing = listing && last_slash_part(number).size() == last_slash_part(first).size() &&
                  !amount_noun_follows(tail.substr(member.end(0)));
        if (!listing) return;
        out += tail.substr(copied, member.start(0) - copied);
        if (member.has(1)) out += cat(noun, " ");
        out += read_document_number(number);
        copied = member.end(0);
    });
    out += tail.substr(copied);
    return out;
}

}  // namespace

std::string read_document_numbers(std::string text) {
    std::string out = replace_all(kDocumentNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), numero_noun(m.text(2)), " ", read_document_number(m.text(3)));
    });
    if (!contains_text(out, "№")) return out;
    PrecedingText preceding_slashed;
    out = replace_all(kSlashedNumber, std::move(out), [&preceding_slashed](const MatchGroups& m) {
        const std::string_view noun = numero_noun(preceding_slashed.before(m, 1));
        return cat(m.text(1), noun, " ", read_document_number(m.text(2)), listed_document_numbers(m.text(2), m.text(3), noun));
    });
    if (!contains_text(out, "№")) return out;
    PrecedingText preceding_convocation;
    out = replace_all(kConvocationNumber, std::move(out), [&preceding_convocation](const MatchGroups& m) {
        return cat(m.text(1), numero_noun(preceding_convocation.before(m, 1)), " ", read_document_number(m.text(2)));
    });
    PrecedingText preceding_hyphenated;
    return replace_all(kHyphenatedNumber, std::move(out), [&preceding_hyphenated](const MatchGroups& m) {
        const std::string_view number = m.text(2);
        const std::size_t hyphen = number.find('-');
        if (number.find('-', hyphen + 1) == std::string_view::npos &&
            leading_u64(number.substr(hyphen + 1)) > leading_u64(number)) {
            // A range of numbers: "№ 5-7" -> "номер п'ять–сім".
            return cat(m.text(1), numero_noun(preceding_hyphenated.before(m, 1)), " ",
                       cardinal_words(leading_u64(number)), "–", cardinal_words(leading_u64(number.substr(hyphen + 1))));
        }
        return cat(m.text(1), numero_noun(preceding_hyphenated.before(m, 1)), " ", hyphenated_groups_words(m.text(2)));
    });
}

std::string read_slashed_case_numbers(std::string text) {
    return replace_all(kSlashedTriple, std::move(text), [](const MatchGroups& m) {
        // A list of years ("2023/2024/2025") is no case number either.
        const bool years = m.text(1).size() == 4 && (m.text(1).starts_with("19") || m.text(1).starts_with("20"));
        if ((m.text(1).size() < 3 && m.text(2).size() < 3) || years) return std::string(m.text(0));
        return read_document_number(m.text(0));
    });
}

std::string read_bare_hyphenated_numbers(std::string text) {
    return replace_all(kBareHyphenatedNumber, std::move(text), [](const MatchGroups& m) {
        if (may_be_date_or_phone(m)) return std::string(m.text(0));
        return hyphenated_groups_words(m.text(1));
    });
}

namespace {

std::string keyword_code_reading(const MatchGroups& m) {
    const std::string_view keyword = m.text(kCodeKeyword);
    const std::string_view number = m.text(kCodeNumber);
    const std::size_t digits = keep_ascii_digits(number).size();
    // A postal index has five digits; "код" alone four or more, or a leading zero.
    const bool index = keyword.starts_with("І") || keyword.starts_with("і");
    const bool code = keyword.starts_with("к") || keyword.starts_with("К");
    if (digits < 3 || (index && digits != 5) || (code && digits < 4 && number.front() != '0')) {
        return std::string(m.text(0));
    }
    std::string words;
    for (const std::string_view group : split_at_spaces(number)) {
        if (!words.empty()) words += ' ';
        words += digits_one_by_one(group);
    }
    return cat(m.text(1), m.subject().substr(m.start(kCodeKeyword), m.start(kCodeNumber) - m.start(kCodeKeyword)),
               words);
}

}  // namespace

std::string read_keyword_codes(std::string text) { return replace_all(kKeywordCode, std::move(text), keyword_code_reading); }

std::string read_label_codes(std::string text) { return replace_all(kLabelCode, std::move(text), keyword_code_reading); }

std::string read_long_numbers(std::string text) {
    PrecedingText preceding;
    return replace_all(kLongNumber, std::move(text), [&preceding](const MatchGroups& m) {
        return cat(m.text(1), numero_noun(preceding.before(m, 1)), " ", digits_one_by_one(m.text(2)));
    });
}

std::string read_dialled_codes(std::string text) {
    return replace_all(kDialledCode, std::move(text), [](const MatchGroups& m) {
        std::string out;
        const std::string_view code = m.text(0);
        for (std::size_t i = 0; i < code.size();) {
            if (!out.empty()) out += ' ';
            if (!is_ascii_digit(code[i])) {
                out += code[i] == '*' ? "зірочка" : "решітка";
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < code.size() && is_ascii_digit(code[end])) ++end;
            out += digits_one_by_one(code.substr(i, end - i));
            i = end;
        }
        return out;
    });
}

std::string read_leading_zero_codes(std::string text) {
    return replace_all(kLeadingZeroCode, std::move(text),
                       [](const MatchGroups& m) { return digits_one_by_one(m.text(1)); });
}

namespace {

// Eleven digits pass the hundreds of billions: an amount so large is written with separators or a
// scale word, a run of them without either is a code.
constexpr std::size_t kCodeRunDigits = 11;
// A round run ("1000000000000") is an amount all the same.
constexpr std::size_t kRoundAmountZeros = 6;

// Whether a currency token ends right before `end`, blanks between allowed: "$ 12345678901",
// "USD12345678901", "грн 12345678901".
bool currency_token_before(std::string_view text, std::size_t end) {
    end = skip_ascii_spaces_back(text, end);
    const std::string_view before = text.substr(0, end);
    if (before.empty()) return false;
    // A sign is one character; a code three capitals.
    if (before.ends_with("грн") || currency_token_at(before, previous_char_start(before, end))) return true;
    return end >= 3 && is_ascii_capital(before[end - 3]) && currency_token_at(before, end - 3);
}

// The run of digits [start, end) stands alone: no ASCII letter, "_" or "+" is glued to it, and it is
// no part of a decimal ("0.12345678901").
bool stands_alone(std::string_view text, std::size_t start, std::size_t end) {
    const auto decimal_mark = [](char c) { return c == '.' || c == ','; };
    if (start > 0) {
        const char before = text[start - 1];
        if (is_ascii_word_char(before) || before == '+') return false;
        if (decimal_mark(before) && start > 1 && is_ascii_digit(text[start - 2])) return false;
    }
    if (end < text.size()) {
        const char after = text[end];
        if (is_ascii_word_char(after)) return false;
        if (decimal_mark(after) && end + 1 < text.size() && is_ascii_digit(text[end + 1])) return false;
    }
    return true;
}

}  // namespace

// Every run of eleven digits covers one byte of each eleven in a row: only those bytes are looked at
// until a digit is met, and then the run around it.
bool has_code_digit_run(std::string_view text) {
    for (std::size_t at = kCodeRunDigits - 1; at < text.size(); at += kCodeRunDigits) {
        if (!is_ascii_digit(text[at])) continue;
        std::size_t start = at;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        std::size_t end = at + 1;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        if (end - start >= kCodeRunDigits) return true;
        at = end - 1;  // the next look is ten bytes past this run
    }
    return false;
}

std::string read_code_digit_runs(std::string text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t start = find_ascii_digit(text); start < text.size(); start = find_ascii_digit(text, start)) {
        std::size_t end = start;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        const std::string_view digits = std::string_view(text).substr(start, end - start);
        const std::size_t zeros = digits.size() - std::min(digits.size(), digits.find_last_not_of('0') + 1);
        if (digits.size() >= kCodeRunDigits && zeros < kRoundAmountZeros && stands_alone(text, start, end) &&
            !currency_token_before(text, start) && !amount_noun_follows(std::string_view(text).substr(end))) {
            out.append(text, copied, start - copied);
            out += dictated_digit_groups(digits);
            copied = end;
        }
        start = end;
    }
    if (copied == 0) return text;
    out.append(text, copied);
    return out;
}

std::string read_register_codes(std::string text) {
    return replace_all(kRegisterCode, std::move(text), [](const MatchGroups& m) {
        const std::string_view codes = m.text(1);
        std::string out(m.subject().substr(m.start(0), m.start(1) - m.start(0)));
        for (std::size_t i = 0; i < codes.size();) {
            if (!is_ascii_digit(codes[i])) {
                out += codes[i++];
                continue;
            }
            std::size_t end = i;
            while (end < codes.size() && (is_ascii_digit(codes[end]) || codes[end] == '.')) ++end;
            const std::string_view code = codes.substr(i, end - i);
            if (code.find('.') == std::string_view::npos) {
                out += digits_one_by_one(code);
            } else {
                for (std::size_t start = 0; start < code.size();) {
                    const std::size_t stop = std::min(code.find('.', start), code.size());
                    const std::string_view group = code.substr(start, stop - start);
                    if (start > 0) out += " крапка ";
                    out += group.size() > 1 && group.front() == '0' ? digits_one_by_one(group)
                                                                    : cardinal_words(leading_u64(group));
                    start = stop + 1;
                }
            }
            i = end;
        }
        return out;
    });
}

std::string read_cadastral_numbers(std::string text) {
    return replace_all(kCadastralNumber, std::move(text), [](const MatchGroups& m) {
        return cat(digits_one_by_one(m.text(1)), " двокрапка ", digits_one_by_one(m.text(2)), " двокрапка ",
                   digits_one_by_one(m.text(3)), " двокрапка ", digits_one_by_one(m.text(4)));
    });
}

std::string read_erdr_number(std::string text) {
    return replace_all(kErdrNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), "єдиний реєстр досудових розслідувань номер ", digits_one_by_one(m.text(3)));
    });
}

}  // namespace kelpir
