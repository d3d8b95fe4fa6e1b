// Passport numbers, payment card numbers (masked, grouped and plain) and vehicle registration
// plates: the keyword stays, letters are named and digits read one by one.
//
//   "картка 1234 **** **** 5678" -> "картка один два три чотири зірочки зірочки п'ять шість сім вісім"
//   "АА 1234 ВВ"                 -> "номерний знак а а один два три чотири ве ве"
//   "дійсна до 01/27"            -> "дійсна до нуль один двадцять сім"
//   "карткою *7788"              -> "карткою сім сім вісім вісім"
//   "картка, що закінчується на 4321" -> "... на чотири три два один"

#include <algorithm>
#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/passes/identifiers/identifiers.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

constexpr auto kCi = PatternCase::ascii_insensitive;

const LazyPattern kPassport{R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])(паспорт\s+)([^\s\d]+)\s*(\d{6,9})(?!\d))", kCi};
const LazyPattern kMaskedCard{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:[Кк]артка|[Кк]артку|[Кк]арта|[Кк]арту)\s+)(\d{4})[\s-]+(?:\*{4}|xxxx|XXXX)[\s-]+)"
    R"((?:\*{4}|xxxx|XXXX)[\s-]+(\d{4})(?!\d))",
    kCi};
const LazyPattern kCardGroups{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:[Кк]артка|[Кк]артку|[Кк]арта|[Кк]арту)\s+)(\d{4})[\s-]+(\d{4})[\s-]+(\d{4})[\s-]+(\d{4})(?!\d))",
    kCi};
const LazyPattern kCardNumber{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:[Нн]омер\s+картки|[Кк]артка|[Кк]артку|[Кк]артки|[Кк]арта|[Кк]арту)\s+)(\d(?:[ -]?\d){11,18})(?!\d))",
    kCi};
// Digits a bank shows of a card or an account, the rest hidden by stars: "*7788", "**** 1234",
// "4149****0021", "***456", "5375 41** **** 1234". One token of digits and stars, or digit groups
// beside it; the stars are silent. The words of a card or an account elsewhere in the text gate it.
const LazyPattern kStarMaskedDigits{
    R"((?<![\w*.,/])((?:\d{2,6}[ -])?[0-9]*\*+[0-9*]*(?:[ -][0-9]*\*+[0-9*]*)*(?:[ -]\d{2,6})?)(?![\w*]|[.,]\d))"};
// The last digits of a card or an account named in words: "закінчується на 0021", "з останніми
// цифрами 5678", "останні чотири цифри картки: 7788".
const LazyPattern kCardEnding{
    R"(((?:закінчу(?:є|ю)ться\s+на|[Оо]станн(?:і|іми|іх)\s+(?:[а-яєіїґ']+\s+)?цифр(?:и|ами|ах)?))"
    R"((?:\s+(?:картки|карти|рахунку))?\s*:?\s+)(\d{2,6})(?![\d.,]\d|\d))"};
// A card's term as printed on it, month and year ("Термін дії: 01/25", "дійсна до 12/27"): the two
// groups as written, never a fraction. Groups: 2 the words and signs before, 3 the month, 4 the
// year.
const LazyPattern kCardExpiry{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])((?:[Тт]ермін(?:у)?\s+дії|[Дд]ійсн(?:а|ий|е|і)\s+(?:до|по)|EXP|[Ee]xp\.?|MM/YY|ММ/РР)\s*:?\s*))"
    R"((0[1-9]|1[0-2])/(\d{2})(?![\d/]|[.,]\d))"};
// The twelve Cyrillic capitals that plates share with the Latin alphabet.
const LazyPattern kVehiclePlate{
    R"((^|[\s,.;:!?()])((?:А|В|Е|І|К|М|Н|О|Р|С|Т|Х){2})\s*(\d{4})\s*((?:А|В|Е|І|К|М|Н|О|Р|С|Т|Х){2}))"
    R"((?![А-Яа-яЄєІіЇїҐґ]))"};

}  // namespace

// A series without a letter name ("№") adds no word: the digits follow the keyword.
std::string read_passport(std::string text) {
    return replace_all(kPassport, std::move(text), [](const MatchGroups& m) {
        const std::string series = spell_letters(m.text(3));
        return cat(m.text(1), m.text(2), series, series.empty() ? "" : " ", digits_one_by_one(m.text(4)));
    });
}

std::string read_masked_card(std::string text) {
    return replace_all(kMaskedCard, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), digits_one_by_one(m.text(3)), " зірочки зірочки ",
                   digits_one_by_one(m.text(4)));
    });
}

std::string read_card_groups(std::string text) {
    return replace_all(kCardGroups, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), digits_one_by_one(m.text(3)), " ", digits_one_by_one(m.text(4)), " ",
                   digits_one_by_one(m.text(5)), " ", digits_one_by_one(m.text(6)));
    });
}

std::string read_card_number(std::string text) {
    return replace_all(kCardNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), digits_one_by_one(keep_ascii_digits(m.text(3))));
    });
}

std::string read_star_masked_digits(std::string text) {
    return replace_all(kStarMaskedDigits, std::move(text), [](const MatchGroups& m) {
        const std::string_view token = m.text(1);
        const auto digits = std::ranges::count_if(token, [](char c) { return is_ascii_digit(c); });
        // A mask shows the last digits: a footnote's or a rating's star after a number ("ціна 199*",
        // "5*") is no mask.
        if (digits < 3 || !is_ascii_digit(token.back())) return std::string(m.text(0));
        return digits_one_by_one(token);
    });
}

std::string read_card_ending(std::string text) {
    return replace_all(kCardEnding, std::move(text),
                       [](const MatchGroups& m) { return cat(m.text(1), digits_one_by_one(m.text(2))); });
}

std::string read_card_expiry(std::string text) {
    return replace_all(kCardExpiry, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), phone_group_words(m.text(3)), " ", phone_group_words(m.text(4)));
    });
}

namespace {

// Whether the words right before a plate (a colon or a dash between allowed) already name it:
// "Номерний знак КА 5678 АВ", "Держномер АІ 1234 КВ", "з номером АА 1234 ВВ".
bool names_plate(std::string_view before) {
    constexpr std::string_view kPlateWords[] = {
        "знак",  "знака",  "знаком",  "знаку",   "знаки",   "держномер", "держномера", "держномером",
        "держномеру", "номер", "номера", "номером", "номері", "номеру",   "номери",     "номерами",   "номерах",
        "авто",  "автомобіля", "машини"};
    while (!before.empty() && (is_white_space(decode_utf8_before(before, before.size())) ||
                               is_dash(decode_utf8_before(before, before.size())) || before.back() == ':')) {
        before.remove_suffix(before.size() - previous_char_start(before, before.size()));
    }
    const std::string word = short_last_word_lowercase(before, 24);
    if (std::ranges::find(kPlateWords, word) == std::end(kPlateWords)) return false;
    // "авто", "знак" name a plate only after "номер", "номерний", "держномер" or "знак": "номер авто",
    // "номерний знак", "Номерний знак авто", "Держномер автомобіля".
    if (word.starts_with("номер") || word.starts_with("держномер")) return true;
    const std::string_view rest = before.substr(0, short_last_word_span(before, 24).first);
    const std::string previous = short_last_word_lowercase(rest, 24);
    return previous.starts_with("номер") || previous.starts_with("держномер") || previous.starts_with("знак");
}

}  // namespace

std::string read_vehicle_plate(std::string text) {
    PrecedingText preceding;
    return replace_all(kVehiclePlate, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view noun = names_plate(preceding.before(m, 2)) ? "" : "номерний знак ";
        return cat(m.text(1), noun, spell_letters(m.text(2)), " ", digits_one_by_one(m.text(3)), " ",
                   spell_letters(m.text(4)));
    });
}

}  // namespace kelpir
