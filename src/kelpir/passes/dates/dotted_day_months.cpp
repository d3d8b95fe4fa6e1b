// A day and a month written "dd.mm" without a year, where the words around say it is a date: after
// з, із, від, до, по, joined to another by a dash, before a time of the day ("15.06 о 10:00"), or
// in a clause about a birthday, a date or a term ("ДР у Олі 12.05", "Термін: 15.06"), or after "ніч на"
// ("в ніч на 24.02"), or in a message that tells what happens on the day ("Альбом виходить 21.03",
// "Вечір 22.08: гроза", "Самовивіз: 15.06": see the part on messages below).
//
//   "з 15.06 по 20.06" -> "з п'ятнадцятого червня по двадцяте червня"
//   "15.06–20.06"      -> "п'ятнадцятого–двадцятого червня"
//
// The month has two digits, the day is one the month has, and no unit, "%" or counted noun
// follows: "15.06 %" and "від 1.10 до 1.20 мм" are decimals.

#include <algorithm>
#include <span>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/masking/masking.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/dates/dates.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/readings/clock_words.h"
#include "kelpir/readings/list_members.h"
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

// One after a clock time of its day: "на 06:00 24.02", "о 18:30 12.05". Groups: 1 the time, 2 its
// hours, 3 the spaces after it, 4-5 the day and the month.
const LazyPattern DOTTED_DAY_MONTH_AFTER_TIME_PATTERN{
    R"((?<![\d.,:])((\d{1,2}):[0-5]\d)(?![\d:])(\s+)(\d{1,2})\.(\d{2})(?!\d|[.,]\d))"};
// One before a comma and a clock time: "Виліт 12.05, 18:30". Groups: 1-2 the day and the month.
const LazyPattern DOTTED_DAY_MONTH_BEFORE_COMMA_TIME_PATTERN{
    R"((?<![\d.,])(\d{1,2})\.(\d{2})(?=,\s+(?:[01]?\d|2[0-4]):[0-5]\d(?![\d:])))"};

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
// a semicolon, "!" or "?".
bool closes_clause(std::string_view following) {
    if (following.empty()) return true;
    const char next = following.front();
    if (next == ',' || next == ';' || next == '!' || next == '?') return true;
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

namespace {
bool names_a_value_in_clause(std::string_view before);
}  // namespace

// The day a clock time falls on, written after it: in the genitive, as the day something
// happens on ("Підйом на 06:00 24.02" -> "на 06:00 двадцять четвертого лютого"), with no unit or
// counted noun after it and no word of a value in its clause ("Курс о 10:00 27.10" is a rate).
std::string read_dotted_day_months_after_time(std::string text) {
    if (text.find(':') == std::string::npos) return text;
    enum Group : std::size_t { kTime = 1, kHours, kSpaces, kDay, kMonth };
    PrecedingText preceding;
    return replace_all(DOTTED_DAY_MONTH_AFTER_TIME_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view following = m.subject().substr(m.end(0));
        if (leading_i32(m.text(kHours)) > 24 || !is_day_and_month(m.text(kDay), m.text(kMonth)) ||
            amount_follows_pair(following) || counted_noun_follows(following) ||
            names_a_value_in_clause(preceding.before(m))) {
            return std::string(m.text(0));
        }
        return cat(m.text(kTime), m.text(kSpaces), date_ordinal(m.text(kDay), OrdinalForm::gen), " ",
                   month_genitive_of(m.text(kMonth)));
    });
}

// The day in the form of the date style, or of the preposition or the verb before it: "п'ятнадцяте
// червня о десятій", "до п'ятнадцятого червня о десятій", "приїду п'ятнадцятого червня о десятій".
std::string read_dotted_day_months_before_time(std::string text, const DateOptions& options) {
    const auto read_day = [&options](PrecedingText& preceding, bool after_comma) {
        return [&options, &preceding, after_comma](const MatchGroups& m) {
            const std::string_view before = preceding.before(m);
            if (!is_day_and_month(m.text(1), m.text(2)) || (after_comma && names_a_value_in_clause(before))) {
                return std::string(m.text(0));
            }
            // The day and the time of what the words before name ("Виліт 12.05, 18:30") is the day
            // it happens on; after a label's colon or alone it is named as the style names dates.
            const std::string_view trimmed = trim_white_space_end(before);
            const bool after_word = after_comma && !trimmed.empty() && is_cyrillic_letter(decode_utf8_before(trimmed, trimmed.size()));
            const bool told = after_word || tells_its_day(verb_before_pair(before), m.subject().substr(m.end(0)));
            const OrdinalForm form = day_form_after_preposition(before).value_or(
                options.date_style == DateStyle::formal && !told ? OrdinalForm::nom_n : OrdinalForm::gen);
            return cat(date_ordinal(m.text(1), form), " ", month_genitive_of(m.text(2)));
        };
    };
    // "Виліт 12.05, 18:30": the day and the time of it after a comma.
    if (text.find(", ") != std::string::npos && text.find(':') != std::string::npos) {
        PrecedingText preceding;
        text = replace_all(DOTTED_DAY_MONTH_BEFORE_COMMA_TIME_PATTERN, std::move(text), read_day(preceding, true));
    }
    if (!precedes_spaced_digit(text, governing_word_pieces(ContextReading::clock, Case::locative))) return text;
    PrecedingText preceding;
    return replace_all(DOTTED_DAY_MONTH_BEFORE_TIME_PATTERN, std::move(text), read_day(preceding, false));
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

// ---- A day and a month in a message, a notice or a forecast -----------------------------------
//
// A pair with a day of two digits is a date wherever the words before it say what happens on it,
// with no unit or noun after it that a decimal would count:
//   a verb the lexicon knows, right before it or a few words back: "Альбом виходить 21.03",
//     "Посилку відправлено 04.06", "Посилка прибуде орієнтовно 08.10", "буде готове 02.03";
//   a part of the day, a day of the week, a word of the day (the table's date rows and cues):
//     "Вечір 22.08: гроза", "в п'ятницю 09.05", "завтра 15.06";
//   a label's colon or dash: "Самовивіз: 15.06 з 9 до 18", "Кінець прийому — 10.06";
//   a noun, where the pair closes its clause: "Планове відключення води 26.07.";
//   another such date it is listed with: "24.08 та 25.08".
// A verb of a value, amount or change ("становить", "зросла"), or a word of a value or a
// designation in the clause (data/value_words.tsv: "Курс: 27.10", "Середній бал 10.12.",
// "Версія 10.12") keeps the decimal.

// The rows of data/value_words.tsv; a stem written with "$" is a whole word.
struct ValueStem {
    std::string_view stem;
    bool designation = false;
};

const Lazy<std::vector<ValueStem>> VALUE_STEMS{[] {
    std::vector<ValueStem> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("value_words"), "stem\tkind")) {
        stems.push_back({row[0], row[1] == "designation"});
    }
    return stems;
}};

bool matches_value_stem(std::string_view lowered, bool designation) {
    return std::ranges::any_of(*VALUE_STEMS, [lowered, designation](const ValueStem& row) {
        if (row.designation != designation) return false;
        if (row.stem.ends_with('$')) return lowered == row.stem.substr(0, row.stem.size() - 1);
        return lowered.starts_with(row.stem);
    });
}

bool names_a_value(std::string_view lowered) { return matches_value_stem(lowered, false); }
bool names_a_designation(std::string_view lowered) { return matches_value_stem(lowered, true); }

// A word of a value that may be the subject of its clause: the lexicon reads it in the
// nominative, or does not know it ("Індекс склав 10.05"; not the object "Зарплату перерахують").
bool value_subject(std::string_view lowered) {
    if (!names_a_value(lowered)) return false;
    const std::vector<WordAnalysis> forms = analyses(lowered);
    return forms.empty() || std::ranges::any_of(forms, [](const WordAnalysis& a) {
        return a.part_of_speech != PartOfSpeech::verb && a.grammatical_case == Case::nominative;
    });
}

// The words of `clause`, lower-cased, last first: Cyrillic letters and apostrophes.
std::vector<std::string> clause_words(std::string_view clause) {
    std::vector<std::string> words;
    std::size_t end = clause.size();
    while (end > 0) {
        std::size_t start = end;
        while (start > 0) {
            const char32_t c = decode_utf8_before(clause, start);
            if (!is_cyrillic_letter(c) && !is_apostrophe(c)) break;
            start = previous_char_start(clause, start);
        }
        if (start < end) words.push_back(lowercase_text(clause.substr(start, end - start)));
        end = start == end ? previous_char_start(clause, end) : start;
    }
    return words;
}

// The clause of a pair: the text before it back to the stop, ";" or line break before, within a
// few words.
constexpr std::size_t kClauseWindow = 72;
std::string_view clause_before(std::string_view before) {
    const std::size_t from = next_char_boundary(before, before.size() > kClauseWindow ? before.size() - kClauseWindow : 0);
    std::string_view clause = before.substr(from);
    if (const std::size_t stop = clause.find_last_of(".!?;\n"); stop != std::string_view::npos) clause.remove_prefix(stop + 1);
    return clause;
}

// Whether a word of the clause before a pair names a value ("Курс о 10:00 27.10").
bool names_a_value_in_clause(std::string_view before) {
    const std::vector<std::string> words = clause_words(clause_before(before));
    return std::ranges::any_of(words, [](const std::string& word) { return names_a_value(word); });
}

// The stems of the table's verbs of an amount or a quantity ("станов-", "отрима-", "досяг-").
const LazyPattern kValueVerbStem{[] {
    return cat("^(?:", verb_stems_pattern(ContextReading::amount), "|", verb_stems_pattern(ContextReading::quantity), ")");
}};

// A verb of a value, an amount or a change: the table gives a number after it a case of its own
// ("становить", "досягла", "отримав"), or raises the cue of a change ("зросла"), or it names a value.
bool verb_of_a_value(std::string_view verb) {
    for (const ContextReading reading : {ContextReading::amount, ContextReading::quantity, ContextReading::number,
                                         ContextReading::money, ContextReading::decimal}) {
        const std::optional<Case> governed = governed_case(verb, reading);
        if (governed && governed != Case::nominative) return true;
    }
    return raises_cue(verb, Cue::change) || names_a_value(verb) || matches_anywhere(kValueVerbStem, verb);
}

// A word that governs a number of its own right before the pair ("на 12.05", "у 3.5 раза"): the
// pair is read as that word asks, not as the day a verb before it tells.
bool preposition_of_a_number(std::string_view word) {
    return analyses(word).empty() &&
           (governed_case(word, ContextReading::decimal) || governed_case(word, ContextReading::quantity) ||
            governed_case(word, ContextReading::number));
}

// A noun the lexicon knows ("збори" is also a verb's form, "самовивіз" no word it knows).
bool is_noun(std::string_view lowered) {
    return std::ranges::any_of(analyses(lowered), [](const WordAnalysis& a) { return a.part_of_speech == PartOfSpeech::noun; });
}

// How many words back from the pair a verb may stand: "надійде у продаж 12.09", "буде готове
// 02.03", "прибуде орієнтовно 08.10".
constexpr std::size_t kVerbReach = 4;

// A noun that can only be the accusative object among `words`: "Пенсію виплатять 14.03" has its
// object, and the pair is no amount of the verb.
bool object_among(std::span<const std::string> words) {
    return std::ranges::any_of(words, [](const std::string& word) {
        bool accusative = false;
        for (const WordAnalysis& a : analyses(word)) {
            if (a.part_of_speech != PartOfSpeech::noun) continue;
            if (a.grammatical_case == Case::nominative) return false;
            accusative = accusative || a.grammatical_case == Case::accusative;
        }
        return accusative;
    });
}

// A verb of the clause that tells what happens on the day: the verb the lexicon knows (and no
// noun's form), within a few words, with no word of a number's own right before the pair; a verb
// of a value only with its object named before it.
bool event_verb_before(const std::vector<std::string>& words) {
    if (words.empty() || preposition_of_a_number(words.front())) return false;
    for (std::size_t i = 0; i < words.size() && i < kVerbReach; ++i) {
        if (!is_verb_form(words[i]) || is_noun(words[i])) continue;
        if (!verb_of_a_value(words[i])) return true;
        // Its object named between it and the pair or before it: "Посилку отримано 12.05",
        // "Ми отримали посилку 12.05".
        return object_among(std::span(words).first(i)) || object_among(std::span(words).subspan(i + 1));
    }
    return false;
}

// "Квитки купив на 22.12": a pair after "на" after such a verb is the day it is for, in the
// accusative.
bool event_verb_before_on(const std::vector<std::string>& words) {
    if (words.size() < 2 || span_role(words.front()) != SpanRole::on) return false;
    return event_verb_before(std::vector<std::string>(words.begin() + 1, words.end())) &&
           is_verb_form(words[1]) && !raises_cue(words[1], Cue::change);
}

// Whether the text before the pair ends with a label's colon or a dash after a word: "Самовивіз: ",
// "Кінець прийому заявок — ".
bool after_label_mark(std::string_view before) {
    std::string_view text = trim_white_space_end(before);
    if (text.ends_with(":")) {
        text.remove_suffix(1);
    } else if (text.size() < before.size() && (text.ends_with("—") || text.ends_with("–"))) {
        text.remove_suffix(std::string_view("—").size());
        if (text.size() == trim_white_space_end(text).size()) return false;
    } else {
        return false;
    }
    text = trim_white_space_end(text);
    if (text.empty() || !is_cyrillic_letter(decode_utf8_before(text, text.size()))) return false;
    return !is_listed_function_word(last_word_lowercase(text));
}

// What may follow a noun's date: the end of its clause, a preposition of a time or a place ("до
// 12:00", "у центрі"), or a word the lexicon knows as no noun ("скасоване").
bool names_no_thing_after(std::string_view following) {
    if (closes_clause(following)) return true;
    const std::string word = first_word_lowercase(following);
    if (word.empty()) return false;
    // Not "о": a date before a clock time is read with it, in the form of the date style.
    constexpr std::string_view kPrepositions[] = {"до", "після", "з", "із", "близько", "між", "у", "в"};
    if (std::ranges::find(kPrepositions, word) != std::end(kPrepositions)) return true;
    const std::vector<WordAnalysis> forms = analyses(word);
    return !forms.empty() && std::ranges::none_of(forms, [](const WordAnalysis& a) { return a.part_of_speech == PartOfSpeech::noun; });
}

// The form of the day of a pair that the words of its message show to be a date, or none.
// `listed`: the form of a date of the same scan that the pair is listed after.
std::optional<OrdinalForm> message_date_form(std::string_view before, std::string_view day, std::string_view following,
                                             std::optional<OrdinalForm> listed) {
    if (amount_follows_pair(following)) return std::nullopt;
    const bool counted_after = counted_noun_follows(following);
    if (listed) return counted_after ? std::nullopt : listed;
    const std::string_view clause = clause_before(before);
    const std::vector<std::string> words = clause_words(clause);
    const bool value_named = std::ranges::any_of(words, [](const std::string& word) { return names_a_value(word); });
    const bool value_is_subject = std::ranges::any_of(words, [](const std::string& word) { return value_subject(word); });
    // "Виліт 12.05", "Початок: 10.10": the time of the event, which the clock times read; a day
    // past the hours of a day is its date ("Прибуття: 29.09").
    if (!words.empty() && names_event_time(words.front()) && leading_i32(day) <= 23) return std::nullopt;
    // The words of the pair's own part of the clause, after a label's colon or dash ("Нагадуємо:
    // 22.01 — останній день" has no verb of its own).
    std::string_view own_part = clause;
    for (const std::string_view mark : {":", "—"}) {
        if (const std::size_t at = own_part.rfind(mark); at != std::string_view::npos) own_part.remove_prefix(at + mark.size());
    }
    const std::vector<std::string> own_words = own_part.size() == clause.size() ? words : clause_words(own_part);
    const std::string_view trimmed = trim_white_space_end(before);
    const bool right_after_word = !trimmed.empty() && is_cyrillic_letter(decode_utf8_before(trimmed, trimmed.size()));
    // The word before the pair, past a particle ("лише 29.11", "уже 05.04").
    std::size_t last = 0;
    while (last + 1 < own_words.size() && is_listed_function_word(own_words[last])) ++last;
    // "Понеділок, 16.09 — перший робочий день": a day of the week and its date after a comma.
    if (!right_after_word && trimmed.ends_with(',') && !value_named) {
        const std::vector<std::string> before_comma = clause_words(clause_before(trimmed.substr(0, trimmed.size() - 1)));
        if (!before_comma.empty() && is_weekday_word(before_comma.front())) {
            return before_comma.size() > 1 && span_role(before_comma[1]) == SpanRole::in ? OrdinalForm::gen
                                                                                         : OrdinalForm::nom_n;
        }
    }
    if (right_after_word && !own_words.empty() && !value_named) {
        if (raises_cue(own_words[last], Cue::when)) return OrdinalForm::gen;
        // "в п'ятницю 09.05": the day of the week the date falls on; a day named alone names it.
        if (is_weekday_word(own_words[last])) {
            return last + 1 < own_words.size() && span_role(own_words[last + 1]) == SpanRole::in ? OrdinalForm::gen
                                                                                                 : OrdinalForm::nom_n;
        }
    }
    if (counted_after) return std::nullopt;
    // "Версія 10.12", "Оновлення 10.11": the number of what the word right before names.
    if (!own_words.empty() && names_a_designation(own_words[last])) return std::nullopt;
    if (!value_is_subject && event_verb_before_on(own_words)) return OrdinalForm::nom_n;
    // "Погода на 19.02: хмарно", "Меню на 15.09.": the day a heading is for.
    if (!value_named && own_words.size() >= 2 && span_role(own_words.front()) == SpanRole::on &&
        is_noun(own_words[1]) && !raises_cue(own_words[1], Cue::change) &&
        (closes_clause(following) || following.starts_with(":"))) {
        return OrdinalForm::nom_n;
    }
    if (!value_is_subject && event_verb_before(own_words)) return OrdinalForm::gen;
    // A designation in the label or the noun phrase before the pair: "Версія програми 12.04".
    if (value_named || std::ranges::any_of(own_words, [](const std::string& word) { return names_a_designation(word); })) {
        return std::nullopt;
    }
    // A label names the date, or the day of what follows it in the clause ("Самовивіз: 15.06 з 9
    // до 18"); a dash after it makes it the subject of what the dash says ("22.01 — останній день").
    if (after_label_mark(before)) {
        const std::string_view rest = following.substr(skip_spaces_and_tabs(following));
        const bool dash = rest.size() < following.size() && (rest.starts_with("—") || rest.starts_with("–"));
        return closes_clause(following) || dash ? OrdinalForm::nom_n : OrdinalForm::gen;
    }
    // A noun of the event: "Планове відключення води 26.07.", "Виїзд 10.08 до 12:00",
    // "Тренування 13.03 скасоване".
    if (right_after_word && !own_words.empty() && is_noun(own_words[last]) && names_no_thing_after(following)) {
        return OrdinalForm::gen;
    }
    return std::nullopt;
}

// A word of a change of a value before the preposition at the end of `before` ("зріс до ", "зросла
// з "): the number after is the value it changes to or from.
bool change_before_preposition(std::string_view before) {
    const std::string_view rest = before.substr(0, last_word_span(before).first);
    const std::string word = last_word_lowercase(rest);
    return raises_cue(word, Cue::change) && is_verb_form(word);
}

// The day's digits as a message's date needs them: two, as a decimal's one digit before the point
// is its own ("1.05" is a decimal, "15.06" a day).
bool message_day(std::string_view day) { return day.size() == 2 && day != "00"; }

// Whether some pair has a day of two digits from 10 and a month's digits ("15.06", "31.12"),
// with no digit, full stop or comma before it and no digit after it: what a message's date
// needs, by a plain scan.
bool has_message_pair(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot < 2 || dot + 2 >= text.size()) continue;
        const char d1 = text[dot - 2];
        const char m1 = text[dot + 1];
        if (d1 < '1' || d1 > '3' || !is_ascii_digit(text[dot - 1]) || (m1 != '0' && m1 != '1') ||
            !is_ascii_digit(text[dot + 2])) {
            continue;
        }
        if (dot >= 3 && (is_ascii_digit(text[dot - 3]) || text[dot - 3] == '.' || text[dot - 3] == ',')) continue;
        if (dot + 3 < text.size() && is_ascii_digit(text[dot + 3])) continue;
        return true;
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
        !has_pair_after_arrival(text) && !has_message_pair(text)) {
        return text;
    }
    enum Group : std::size_t { kFirstDay = 1, kFirstMonth, kTo, kSecondDay, kSecondMonth };
    PrecedingText preceding;
    text = replace_all(DOTTED_DAY_MONTH_SPAN_PATTERN, std::move(text), [&preceding](const MatchGroups& m) {
        const std::string_view preceding_before_from = preceding.before(m);
        const std::string from = last_word_lowercase(preceding_before_from);
        const bool two_digit_days = m.text(kFirstDay).size() == 2 && m.text(kSecondDay).size() == 2;
        const auto closing_case = governed_case(lowercase_text(m.text(kTo)), ContextReading::span_to);
        if (!opens_span(from) || !closing_case || (!two_digit_days && closing_case != Case::accusative) ||
            change_before_preposition(preceding_before_from) ||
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
    ListMembers<OrdinalForm> message_dates;
    return replace_all(DOTTED_DAY_MONTH_PATTERN, std::move(text), [&](const MatchGroups& m) {
        const std::string_view before = preceding_single.before(m);
        const std::string word = last_word_lowercase(before);
        const std::string_view following = m.subject().substr(m.end(0));
        const bool night = names_night_before(before);
        const std::optional<OrdinalForm> named = date_clause_form(before);
        // A day of one digit only where the words say it is a day: a verb of an event or of coming
        // before the pair ("Приїду 5.04.", "Я повернуся 7.09 і зателефоную").
        const bool told = tells_its_day(verb_before_pair(before), following);
        const std::string_view up_to_match = near_end(m.subject().substr(0, m.start(0)));
        // A date of a message read just before, joined by a comma or "та": this one is listed with
        // it ("24.08 та 25.08"), not the end of a span of decimals ("від 1.50 до 1.10").
        const std::optional<OrdinalForm> listed = message_dates.joined(m.subject(), m.start(0));
        if (!is_day_and_month(m.text(1), m.text(2)) || amount_follows_pair(following) ||
            matches_anywhere(kDottedNumberAhead, following) ||
            (!listed && ends_with_dotted_number(up_to_match.substr(0, last_word_span(up_to_match).first)))) {
            return std::string(m.text(0));
        }
        std::optional<OrdinalForm> message;
        if (!night && !named && !told && !dates_lone_pair(word) && message_day(m.text(1)) &&
            (listed || !is_dotted_number_context(up_to_match))) {
            message = message_date_form(before, m.text(1), following, listed);
        }
        if (m.text(1).size() == 1 && !night && !named && !told) return std::string(m.text(0));
        // After "до", "з" a pair is a date unless a change of a value leads to it or a noun it counts
        // follows: "зріс до 12.04 пункту", "Курс зріс до 30.12" are decimals.
        const bool lone = dates_lone_pair_after(word, m.text(1)) && !change_before_preposition(before) &&
                          (!counted_noun_follows(following) || first_word_lowercase(following) == "року");
        if (!named && !told && !message && !lone && !night) return std::string(m.text(0));
        const OrdinalForm form = day_form_after_preposition(before).value_or(
            dates_lone_pair(word) || told ? OrdinalForm::gen : message ? *message : named.value_or(OrdinalForm::nom_n));
        message_dates.read(m.end(0), form);
        return cat(date_ordinal(m.text(1), form), " ", month_genitive_of(m.text(2)));
    });
}

}  // namespace kelpir
