// A day and a month written "dd.mm" without a year, where the words around say it is a date: after
// з, із, від, до, по, joined to another by a dash, before a time of the day ("15.06 о 10:00"), or
// in a clause about a birthday, a date or a term ("ДР у Олі 12.05", "Термін: 15.06"), or after "ніч на"
// ("в ніч на 24.02").
//
//   "з 15.06 по 20.06" -> "з п'ятнадцятого червня по двадцяте червня"
//   "15.06–20.06"      -> "п'ятнадцятого–двадцятого червня"
//
// The month has two digits, the day is one the month has, and no unit, "%" or counted noun
// follows: "15.06 %" and "від 1.10 до 1.20 мм" are decimals.

#include <algorithm>

#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Every pattern starts at the digits, so that a scan skips to them; the words before are read by
// the callbacks. Groups: 1-2 the first day and month, 3-4 the second. Each day has two digits:
// "1.05–1.10" is a range of decimals.
const LazyPattern DOTTED_DAY_MONTH_RANGE_PATTERN{
    R"((?<![\d.,])(\d{2})\.(\d{2})\s*(?:-|−|–|—)\s*(\d{2})\.(\d{2})(?!\d|[.,]\d))"};
// One after "з", "із", "від", "до" or "по" (the word before): groups 1-2 the day and the month; a
// day of two digits, as "до 1.10" is more often a decimal. A day of one digit only after "ніч на"
// ("у ніч на 4.03") or in a clause about a birthday, a date or a term ("ДР у Олі 4.05").
const LazyPattern DOTTED_DAY_MONTH_PATTERN{R"((?<![\d.,])(\d{1,2})\.(\d{2})(?!\d|[.,]\d))"};
// Two of them joined by words after "з", "із" or "від": "з 15.06 по 20.06", "від 01.09 до 31.12",
// "з 1.06 по 5.06" (after "по" even a day of one digit). Groups: 1-2 the first day and month, 3
// the second preposition, 4-5 the second day and month.
const LazyPattern DOTTED_DAY_MONTH_SPAN_PATTERN{[] {
    return cat(R"((?<![\d.,])(\d{1,2})\.(\d{2})\s+()", governing_words_pattern(ContextReading::span_to),
               R"()\s+(\d{1,2})\.(\d{2})(?!\d|[.,]\d))");
}};
// A dotted number joined by "до" or "по" after the match, or by "з", "від" before it: the pair is
// read whole by the span rule or not at all.
const LazyPattern kDottedNumberAhead{
    [] { return cat(R"(^\s+(?:)", governing_words_pattern(ContextReading::span_to), R"()\s+\d{1,2}\.\d)"); }};

// One before a time of that day: "15.06 о 10:00", "5.05 о 18:00". Groups: 1-2 the day and the
// month. "о", "об": the words of the table that put a clock time in the locative.
const LazyPattern DOTTED_DAY_MONTH_BEFORE_TIME_PATTERN{[] {
    return cat(R"((?<![\d.,])(\d{1,2})\.(\d{2})(?=\s+(?:)", governing_words_pattern(ContextReading::clock, Case::locative),
               R"()\s+\d{1,2}[:.]\d{2}(?!\d)))");
}};

// A birthday in the clause before the pair: the day it falls on, in the genitive ("ДР у Олі
// 12.05" -> "дванадцятого травня").
const LazyPattern kBirthdayBefore{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])(?:ДР|[Дд](?:ень|ня|нем|ні) народження)(?![А-Яа-яЄєІіЇїҐґ'’]))"};
// A noun of a date or a term: right before the pair the pair names it, in the nominative
// ("Дата: 12.05", "Дата народження 01.09"); with words between, the day something falls on
// ("термін подання заяв 15.06").
const LazyPattern kDateNounBefore{
    R"((?:^|[^А-Яа-яЄєІіЇїҐґ'’])([Дд]ат(?:а|и|у|ою|і)|[Тт]ермін(?:у|ом|і)?|[Сс]трок(?:у|ом|и)?|[Дд]едлайн(?:у|ом|і|и)?)(?![А-Яа-яЄєІіЇїҐґ'’])(.*)$)"};
const LazyPattern kOnlySigns{R"(^(?:\s+народження)?[\s:–—-]*$)"};
// How far back such a word is looked for: a few words of the pair's clause.
constexpr std::size_t kDateWordWindow = 48;

// The form of a day named by the words of its clause, or none when they name no date.
std::optional<OrdinalForm> date_clause_form(std::string_view before) {
    const std::size_t from = next_char_boundary(before, before.size() > kDateWordWindow ? before.size() - kDateWordWindow : 0);
    std::string_view clause = before.substr(from);
    if (const std::size_t stop = clause.find_last_of(".!?;\n"); stop != std::string_view::npos) clause = clause.substr(stop + 1);
    std::optional<OrdinalForm> form;
    for_each_match(kDateNounBefore, clause, [&form](const MatchGroups& m) {
        form = matches_anywhere(kOnlySigns, m.text(2)) ? OrdinalForm::nom_n : OrdinalForm::gen;
    });
    if (form != OrdinalForm::nom_n && matches_anywhere(kBirthdayBefore, clause)) return OrdinalForm::gen;
    return form;
}

// A unit, a currency or a counted noun after the pair: it is an amount ("від 1.10 мм"). "номер"
// counts rooms after a number, but after a date it is a document's number ("від 05.01 номер 3").
bool amount_follows_pair(std::string_view following) {
    return amount_noun_follows(following) && first_word(following) != "номер";
}

bool opens_span(std::string_view word) { return governed_case(word, ContextReading::span_from).has_value(); }

// A lone "dd.mm" is a date after a word that opens or closes a span ("з", "до", "по"), unless
// the word also governs a decimal ("на 15.06 одиниці").
bool dates_lone_pair(std::string_view word) {
    if (opens_span(word)) return true;
    return governed_case(word, ContextReading::span_to) && !governed_case(word, ContextReading::decimal);
}

// "1.50 " before "до 1.10": the text ends with digits, a full stop and digits, then spaces.
bool ends_with_dotted_number(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::size_t digits = end;
    while (digits > 0 && is_ascii_digit(text[digits - 1])) --digits;
    return digits < end && digits >= 2 && text[digits - 1] == '.' && is_ascii_digit(text[digits - 2]);
}

}  // namespace

// The days in the genitive (the accusative after "на" and "по" under compact), one month word
// where both days share it: "п'ятнадцятого–двадцятого червня", "від п'ятнадцятого червня до
// третього липня".
std::string read_dotted_day_month_ranges(std::string text, const DateOptions& options) {
    PrecedingText preceding;
    return replace_all(DOTTED_DAY_MONTH_RANGE_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        if (!is_day_and_month(m.text(1), m.text(2)) || !is_day_and_month(m.text(3), m.text(4)) ||
            !in_calendar_order(m.text(1), m.text(2), m.text(3), m.text(4)) ||
            amount_noun_follows(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = options.range_style == RangeStyle::from_to
                                     ? OrdinalForm::gen
                                     : day_form_after_preposition(before).value_or(OrdinalForm::gen);
        const bool one_month = leading_i32(m.text(2)) == leading_i32(m.text(4));
        std::string first = date_ordinal(m.text(1), form);
        if (!one_month) first = cat(first, " ", month_genitive_of(m.text(2)));
        const std::string second = date_ordinal(m.text(3), form);
        const std::string days = options.range_style == RangeStyle::compact
                                     ? cat(first, "–", second)
                                     : join_date_range(options, before, first, second);
        return cat(days, " ", month_genitive_of(m.text(4)));
    });
}

namespace {

// A verb of an event that takes place ("відбудуться"): a word that asks the genitive of a date
// and of no number.
bool tells_an_event(std::string_view word) {
    return governed_case(word, ContextReading::date) == Case::genitive &&
           !governed_case(word, ContextReading::number) && !governed_case(word, ContextReading::quantity);
}

// The pair closes its clause: the end of the text, a full stop that ends the sentence, a comma,
// a semicolon.
bool closes_clause(std::string_view following) {
    if (following.empty()) return true;
    const char next = following.front();
    if (next == ',' || next == ';') return true;
    if (next != '.') return false;
    const std::string_view rest = following.substr(1);
    const std::size_t word = rest.find_first_not_of(" \t\n");
    return word == std::string_view::npos || rest[word] == '\n' || !is_ascii_digit(rest[word]);
}

// The stems of verbs of coming, meeting, waiting, paying, delivering, announcing and scheduling: a
// pair after one, or after "на" after one, is the day it happens on ("Посилка прийде 21.03.",
// "Кошти надійдуть 30.04 на картку", "Іспит перенесено на 2.06."). Their
// objects keep their own readings, which is why they are no rows of the governing table. The nouns
// of a departure or an arrival ("виліт", "відправлення") name its time, and are left to it.
constexpr std::string_view kArrivalStems[] = {
    "прийд",    "приїд",    "приїж",     "прибуд",     "прилеч",    "прилет",   "повернус", "повернем",
    "повернет", "повернут", "виїд",      "виїж",       "чека",      "очіку",    "оплат",    "сплат",
    "оплач",    "сплач",    "достав",    "відправим",  "відправлю", "відправить", "відправлять", "надішл",
    "надійд",   "надійш",   "надход",    "прийшл",     "прийшов",   "приїхал",  "приїхав",  "прибув",
    "прибул",   "повернув", "повернул", "зустрін",  "оголос",   "призначен", "призначи", "перенес", "перенос",
    "заплан",   "поставк",  "поставл",  "відвантаж", "внесем",   "внесу",    "квит"};

bool tells_an_arrival(std::string_view word) {
    return std::ranges::any_of(kArrivalStems, [word](std::string_view stem) { return word.starts_with(stem); });
}

// The nouns among those stems' words: "Доставка 10.05 по місту" may be a price, so after them a
// pair is a date only where it closes its clause.
bool names_a_payment_or_delivery(std::string_view word) {
    return word.starts_with("доставк") || word == "оплата" || word == "оплату" || word == "сплата" || word == "сплату";
}

// The object pronouns that stand between a verb and its day ("Чекаємо вас 20.08", "чекаємо на
// вас 20.08").
constexpr std::string_view kObjectPronouns[] = {"вас", "нас", "тебе", "мене", "його", "її", "їх", "вам", "нам", "тобі", "мені"};

// The word before the last word of the text.
std::string word_before_last(std::string_view text) {
    const std::string_view rest = text.substr(0, short_last_word_span(text, 32).first);
    return short_last_word_lowercase(rest, 32);
}

// The word that tells what happens on the day of a pair: the word right before it, the verb
// before an object pronoun ("чекаємо (на) вас"), or before "на" ("перенесено на").
std::string verb_before_pair(std::string_view before) {
    std::string word = short_last_word_lowercase(before, 32);
    if (word == "на") {
        std::string verb = word_before_last(before);
        return tells_an_arrival(verb) ? verb : word;
    }
    if (!std::ranges::any_of(kObjectPronouns, [&word](std::string_view pronoun) { return word == pronoun; })) return word;
    std::string_view rest = before.substr(0, short_last_word_span(before, 32).first);
    std::string verb = short_last_word_lowercase(rest, 32);
    if (verb == "на") verb = word_before_last(rest);
    return verb;
}

// A noun in the genitive right after the pair: what a decimal counts ("на 12.05 тонни більше").
bool counted_noun_follows(std::string_view following) {
    const std::string_view word = first_word(following);
    if (word.empty()) return false;
    return std::ranges::any_of(analyses(word), [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::noun && a.grammatical_case == Case::genitive;
    });
}

// A verb of an event or of coming before the pair: the day it happens on, in the genitive, wherever
// the pair stands in its clause ("Кошти надійдуть 30.04 на вашу картку") unless a noun it would
// count follows; after a noun of paying or delivering only where the pair closes its clause.
bool tells_its_day(std::string_view verb, std::string_view following) {
    if (!tells_an_event(verb) && !tells_an_arrival(verb)) return false;
    if (closes_clause(following)) return true;
    return !names_a_payment_or_delivery(verb) && !counted_noun_follows(following);
}

// Whether some dotted pair has such a verb right before it.
bool has_pair_after_arrival(std::string_view text) {
    return some_dotted_pair_after(text, [](std::string_view before) { return tells_an_arrival(verb_before_pair(before)); });
}

}  // namespace

// The day in the form of the date style, or of the preposition or the verb before it: "п'ятнадцяте
// червня о десятій", "до п'ятнадцятого червня о десятій", "приїду п'ятнадцятого червня о десятій".
std::string read_dotted_day_months_before_time(std::string text, const DateOptions& options) {
    if (!precedes_spaced_digit(text, governing_word_pieces(ContextReading::clock, Case::locative))) return text;
    PrecedingText preceding;
    return replace_all(DOTTED_DAY_MONTH_BEFORE_TIME_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        if (!is_day_and_month(m.text(1), m.text(2))) return std::string(m.text(0));
        const bool told = tells_its_day(verb_before_pair(before), m.subject().substr(m.end(0)));
        const OrdinalForm form = day_form_after_preposition(before).value_or(
            options.date_style == DateStyle::formal && !told ? OrdinalForm::nom_n : OrdinalForm::gen);
        return cat(date_ordinal(m.text(1), form), " ", month_genitive_of(m.text(2)));
    });
}

namespace {

// A pair whose day is written with a leading zero, "01.09": a decimal is never written so.
bool has_zero_led_pair(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot >= 2 && dot + 2 < text.size() && text[dot - 2] == '0' && is_ascii_digit(text[dot - 1]) &&
            is_ascii_digit(text[dot + 1]) && is_ascii_digit(text[dot + 2])) {
            return true;
        }
    }
    return false;
}

// "в ніч на ", "у ніч на ": the night before the day the pair names ("в ніч на 24.02").
bool names_night_before(std::string_view before) {
    if (last_word_lowercase(before) != "на") return false;
    const std::string_view rest = before.substr(0, last_word_span(before).first);
    return last_word_lowercase(rest) == "ніч";
}

// Whether a lone pair is a date: after a word that opens or closes a span, or, with its day
// written with a leading zero, after any word but "о", "об" of a clock time ("о 09.05"; "на 01.06"
// is a date).
bool dates_lone_pair_after(std::string_view word, std::string_view day) {
    if (dates_lone_pair(word)) return true;
    return day.starts_with('0') && governed_case(word, ContextReading::clock) != Case::locative;
}

}  // namespace

// Each day in the case of its preposition: "з п'ятнадцятого червня", "по двадцяте червня"; a day
// written with its leading zero in the nominative without one: "01.09 — День знань" -> "перше
// вересня — День знань".
std::string read_dotted_day_months(std::string text) {
    if (!precedes_spaced_digit(text, governing_word_pieces(ContextReading::span_from)) &&
        !precedes_spaced_digit(text, governing_word_pieces(ContextReading::span_to)) &&
        !precedes_spaced_digit(text, governing_word_pieces(ContextReading::date)) && !has_zero_led_pair(text) &&
        !contains_any_text(text, {"ДР", "народження", "дат", "Дат", "ермін", "трок", "едлайн", "ніч на", "Ніч на"}) &&
        !has_pair_after_arrival(text)) {
        return text;
    }
    enum Group : std::size_t { kFirstDay = 1, kFirstMonth, kTo, kSecondDay, kSecondMonth };
    PrecedingText preceding;
    text = replace_all(DOTTED_DAY_MONTH_SPAN_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string from = last_word_lowercase(preceding.before(m));
        const bool two_digit_days = m.text(kFirstDay).size() == 2 && m.text(kSecondDay).size() == 2;
        const auto closing_case = governed_case(lowercase_text(m.text(kTo)), ContextReading::span_to);
        if (!opens_span(from) || !closing_case || (!two_digit_days && closing_case != Case::accusative) ||
            !is_day_and_month(m.text(kFirstDay), m.text(kFirstMonth)) ||
            !is_day_and_month(m.text(kSecondDay), m.text(kSecondMonth)) ||
            amount_noun_follows(m.subject().substr(m.end(0)))) {
            return std::string(m.text(0));
        }
        const OrdinalForm first_form = day_form(governed_case(from, ContextReading::span_from).value_or(Case::genitive));
        return cat(date_ordinal(m.text(kFirstDay), first_form), " ", month_genitive_of(m.text(kFirstMonth)), " ",
                   m.text(kTo), " ", date_ordinal(m.text(kSecondDay), day_form(*closing_case)), " ",
                   month_genitive_of(m.text(kSecondMonth)));
    });
    PrecedingText preceding_single;
    return replace_all(DOTTED_DAY_MONTH_PATTERN, std::move(text), [&preceding_single](const MatchGroups& m) {
        const std::string_view before = preceding_single.before(m);
        const std::string word = last_word_lowercase(before);
        const std::string_view following = m.subject().substr(m.end(0));
        const bool night = names_night_before(before);
        const std::optional<OrdinalForm> named = date_clause_form(before);
        // A day of one digit only where the words say it is a day: a verb of an event or of coming
        // before the pair ("Приїду 5.04.", "Я повернуся 7.09 і зателефоную").
        const bool told = tells_its_day(verb_before_pair(before), following);
        if (m.text(1).size() == 1 && !night && !named && !told) return std::string(m.text(0));
        if (!named && !told && !dates_lone_pair_after(word, m.text(1)) && !night) return std::string(m.text(0));
        const std::string_view up_to_match = near_end(m.subject().substr(0, m.start(0)));
        if (!is_day_and_month(m.text(1), m.text(2)) || amount_follows_pair(following) ||
            matches_anywhere(kDottedNumberAhead, following) ||
            ends_with_dotted_number(up_to_match.substr(0, last_word_span(up_to_match).first))) {
            return std::string(m.text(0));
        }
        const OrdinalForm form = day_form_after_preposition(before).value_or(
            dates_lone_pair(word) || told ? OrdinalForm::gen : named.value_or(OrdinalForm::nom_n));
        return cat(date_ordinal(m.text(1), form), " ", month_genitive_of(m.text(2)));
    });
}

}  // namespace kelpir
