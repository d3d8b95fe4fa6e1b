// Address abbreviations written out, in the case the preposition or adjective before them asks
// for: "на вул. Шевченка, буд. 7" -> "на вулиці Шевченка, будинок 7", "з м.Одеси" ->
// "з міста Одеси".
//
// "м.", "с." and "корп." are read only before a capital or a digit, and "м." and "с." not
// after a number, where they are metres and seconds for the unit readings; "с." before a
// digit is a page. "кв. м" after a number is a square metre; "кв.", "пр." and "пов." after a
// number are no address. "к." is read only before a number after a house's number: a building
// ("15, к. 2" корпус) or, with three digits and more, a room ("60, к. 305" кімната).
//
// The name of a place after "м.", "с." or "смт" stands in the case of its noun: where nothing
// before decides, a name the lexicon knows only in one case, or in the genitive among others,
// gives the noun that case ("службовців м. Тернополя" -> "службовців міста Тернополя"). "п."
// before a surname the lexicon knows in a case other than the nominative is "пан" in that case
// ("пропонувати п. Стасюку" -> "пропонувати пану Стасюку"). "обл." and "р-н" are read at the end
// of a line and before a comma or a bracket as well ("в Київській обл." -> "в Київській
// області"), and so is "губ." after its adjective ("Херсонської губ." -> "Херсонської губернії");
// their stop stays where it also ends the sentence. "ст." before a name is a station ("на ст.
// Козятин" -> "на станцію Козятин").

#include <bit>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/grammar/month_names.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern ADDRESS_ABBREVIATION_PATTERN{
    R"(((?:смт|просп|пров|корп|каб|буд|вул|наб|бул|оф|кв|обл|губ|під|пов|р-н|пр|пл|м|ст|с|п|б(?!\.п)|к))\.)"
    R"((?=\s*[A-Za-zА-Яа-яЄєІіЇїҐґ0-9]|(?<=обл\.|губ\.|р-н\.|кв\.)(?:[ \t]*(?:\n|$)|[,;:)\]])))",
    PatternCase::ascii_insensitive};

// "смт" is also written without a stop before the name: "у смт Ворзель".
const LazyPattern kSettlementWithoutStop{R"((?<![А-Яа-яЄєІіЇїҐґA-Za-z0-9'’])(смт)(?=[ \t]+[А-ЯЄІЇҐ]))"};

// "50 кв. м", "50 кв.м", "10 кв. км": the unit readings know the square units as "м²", "км²".
const LazyPattern SQUARE_METRE_PATTERN{[] { return cat(R"((\d\s*)кв\.\s*([ксд]?м)(?!²))", NO_LETTER_AHEAD); }};

// "кв. м", "кв. км", "кв. метрів": a square unit of length right after the stop.
const LazyPattern kSquareUnitAhead{
    [] { return cat("^(?:[ксд]?м", NO_UKRAINIAN_LETTER_AHEAD, "|(?:кіло|санти|мілі|деци)?метр)"); }};

const Lazy<std::unordered_map<std::string_view, std::string_view>> ADDRESS_ABBREVIATIONS{[] {
    return std::unordered_map<std::string_view, std::string_view>{
        {"м", "місто"},     {"с", "село"},       {"смт", "селище міського типу"},
        {"вул", "вулиця"},  {"просп", "проспект"}, {"пр", "проспект"},
        {"пров", "провулок"}, {"пл", "площа"},   {"бул", "бульвар"},
        {"наб", "набережна"}, {"буд", "будинок"}, {"б", "будинок"},
        {"кв", "квартира"}, {"оф", "офіс"},      {"корп", "корпус"},
        {"під", "під'їзд"}, {"пов", "поверх"},   {"обл", "область"}, {"губ", "губернія"},
        {"р-н", "район"},   {"п", "пан"},        {"каб", "кабінет"},  {"ст", "станція"},
    };
}};

// The last character before `before`'s trailing white space.
char32_t last_char_after_trimming(std::string_view before) {
    const std::string_view trimmed = trim_white_space_end(before);
    return trimmed.empty() ? U'\0' : decode_utf8_before(trimmed, trimmed.size());
}

std::string_view trimmed(std::string_view before) {
    std::size_t end = before.size();
    while (end > 0 && (before[end - 1] == ' ' || before[end - 1] == '\t')) --end;
    return before.substr(0, end);
}

// "п.м." (a running metre), "т.ч.": an abbreviation glued to a letter and its period is part
// of a longer abbreviation.
bool continues_abbreviation(std::string_view before) {
    return before.ends_with(".") && is_letter(decode_utf8_before(before, before.size() - 1));
}

// "т. б." (that is) holds no building, nor "т. п." (and the like) a person: a standalone "т."
// right before the letter.
bool follows_standalone_t(std::string_view before) {
    const std::string_view head = trimmed(before);
    if (!head.ends_with("т.") && !head.ends_with("Т.")) return false;
    const char32_t c = decode_utf8_before(head, head.size() - std::string_view("т.").size());
    return !is_letter(c);
}

// "грішила б.", "не сталося б.": after a verb in the past tense or the infinitive "б." is the
// particle of the conditional mood, not a building. A masculine past in "-в" ("зробив") is taken
// for a verb only where no number follows: "Київ б. 5", "років б. 5" are no verbs.
bool follows_verb(std::string_view before, char32_t next) {
    const std::string_view head = trimmed(before);
    if (head.size() == before.size()) return false;
    const std::string word = lowercase_text(head.substr(trailing_run_start(head, is_letter)));
    if (word.size() < 3 * 2) return false;  // three letters at least
    for (const std::string_view ending : {"ла", "ло", "ли", "ти", "лася", "лося", "лися", "лась", "лось", "лись",
                                          "тися", "тись", "вся", "всь"}) {
        if (word.ends_with(ending)) return true;
    }
    if (is_ascii_digit(next) || !word.ends_with("в")) return false;
    const char32_t vowel = decode_utf8_before(word, word.size() - std::string_view("в").size());
    return std::u32string_view(U"аеиіїоуя").find(vowel) != std::u32string_view::npos;
}

// Whether the word before ends as an adjective the lexicon knows ("Київській обл.").
bool ends_with_adjective(std::string_view before) {
    const std::string word = last_word_lowercase(before);
    if (word.empty()) return false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech == PartOfSpeech::adjective) return true;
    }
    return false;
}

bool is_small_letter(char32_t c) { return is_letter(c) && !is_capital_letter(c); }

// "ст. IV", "ст. ХІ": an article's or a chapter's number in Roman capitals.
bool roman_numeral_ahead(std::string_view after) {
    const std::string_view word = first_word(after);
    if (word.empty()) return false;
    for (std::size_t i = 0; i < word.size();) {
        const DecodedChar c = decode_utf8_at(word, i);
        if (std::u32string_view(U"IVXLCDMІХ").find(c.code) == std::u32string_view::npos) return false;
        i += c.length;
    }
    return true;
}

constexpr unsigned case_bit(Case c) { return 1u << static_cast<unsigned>(c); }

// The cases the capitalised word that opens `after` shows as a name: its readings as a noun or
// an adjective ("Кривого Рогу"), in the singular or the plural ("Чернівців"). A place is
// inanimate, and so a masculine accusative in the form of the genitive is no reading of its
// name. No case for a word the lexicon does not know.
unsigned name_cases(std::string_view after) {
    const std::string_view name = first_word(after);
    if (name.empty() || !is_capital_letter(decode_utf8_at(name, 0).code)) return 0;
    unsigned cases = 0;
    for (const WordAnalysis& a : analyses(name)) {
        if (a.part_of_speech != PartOfSpeech::noun && a.part_of_speech != PartOfSpeech::adjective) continue;
        if (a.grammatical_case == Case::accusative &&
            (a.gender == WordGender::masculine || a.gender == WordGender::common)) {
            continue;
        }
        cases |= case_bit(a.grammatical_case);
    }
    return cases;
}

// The case a name in apposition gives its noun, where the words before give none: a name that
// may be a nominative decides nothing ("мешканці с. Турці"); a genitive among other cases is
// the genitive, which a noun most often takes from the noun before it; a form of the dative
// and the locative alike is the dative, the locative standing only after a preposition.
std::optional<Case> apposition_case(unsigned cases) {
    if (cases == 0 || (cases & case_bit(Case::nominative)) != 0) return std::nullopt;
    if ((cases & case_bit(Case::genitive)) != 0) return Case::genitive;
    if (cases == (case_bit(Case::dative) | case_bit(Case::locative))) return Case::dative;
    if ((cases & (cases - 1)) == 0) return static_cast<Case>(std::countr_zero(cases));
    return std::nullopt;
}

// Whether a noun the lexicon knows, and no other word, stands right before, in small letters or
// opening the sentence ("мешканці", "Голова"); not a noun of a date or time ("року", "дня"),
// which a place after it does not belong to.
bool follows_attributed_noun(std::string_view before) {
    const std::string_view head = trimmed(before);
    if (head.size() == before.size() || head.empty() || !is_letter(decode_utf8_before(head, head.size()))) return false;
    const std::string word = last_word_lowercase(head);
    if (word.size() < 2 * 3) return false;
    const auto readings = analyses(word);
    if (readings.empty()) return false;
    for (const WordAnalysis& a : readings) {
        if (a.part_of_speech != PartOfSpeech::noun) return false;
        for (const std::string_view time : {"рік", "день", "місяць", "тиждень", "число", "час", "ранок", "вечір", "ніч"}) {
            if (a.lemma == time) return false;
        }
    }
    for (const MonthWords& month : MONTHS) {
        if (word == month.genitive || word == month.nominative) return false;
    }
    return !is_listed_function_word(word);
}

// The noun of the abbreviation in the case the words before it ask for, or else, for a place or
// a person, the case the name after it is in.
std::string noun_in_case(std::string_view key, std::string_view nominative, std::string_view before,
                         std::string_view after) {
    if (key == "п") {
        // A surname the lexicon knows, in a case other than the nominative: "пану Стасюку".
        const auto c = apposition_case(name_cases(after));
        if (!c) return {};
        for (const WordAnalysis& a : analyses(first_word(after))) {
            if (a.part_of_speech != PartOfSpeech::noun || a.gender != WordGender::masculine) return {};
        }
        return inflect_noun(nominative, WordNumber::singular, *c);
    }
    const NounForms* forms = find_noun_forms(nominative);
    if (forms == nullptr) return std::string(nominative);
    if (const auto c = case_from_word_before(before, forms->gender, WithPreposition::from)) {
        return std::string(forms->in(*c));
    }
    if (key == "м" || key == "с" || key == "смт") {
        if (const auto c = apposition_case(name_cases(after))) return std::string(forms->in(*c));
        // "Жителі с. Старе Село": a name that may be the nominative stays so, and a noun right
        // before makes the place its genitive attribute.
        const std::string_view name = first_word(after);
        if (!name.empty() && is_capital_letter(decode_utf8_at(name, 0).code) && follows_attributed_noun(before)) return std::string(forms->in(Case::genitive));
    }
    return std::string(nominative);
}

// "Продам 2-к. кв.", "Здаю кв. подобово": in an ad the flat is the object of the verb in the first
// person that offers or seeks it, past the number of rooms; a reflexive verb ("Продається") has
// it for its subject.
const LazyPattern kRoomsAtEnd{R"(\s*\d+\s*-\s*(?:(?:х|ох|ьох)\s+)?(?:к|кімн|кімнатн[а-яєії]{0,3})\.?\s*$)"};

bool follows_rooms(std::string_view before) { return matches_anywhere(kRoomsAtEnd, before); }

bool offered_in_ad(std::string_view before) {
    if (const auto rooms = first_match(kRoomsAtEnd, before)) {
        before = before.substr(0, rooms->start(0));
    } else if (trimmed(before).size() == before.size()) {
        return false;
    }
    const std::string word = last_word_lowercase(trimmed(before));
    if (word.size() < 2 * 4) return false;
    for (const std::string_view ending : {"ю", "у", "м", "мо"}) {
        if (word.ends_with(ending)) return is_verb_form(word);
    }
    return false;
}

// A town's name in the genitive of a masculine name in -ів, -ов, -ев, -їв ("Києва", "Львова",
// "Харкова"): "м. Львова" is "міста Львова". No nominative of a town ends so.
bool starts_with_town_genitive(std::string_view after) {
    const std::string_view name = first_word(after);
    if (name.size() < 8) return false;  // four letters at least
    return name.ends_with("ова") || name.ends_with("ева") || name.ends_with("єва");
}

// "вул. Шевченка, 15, к. 2", "буд. 15 к. 2": a house's number ends the text before "к.", and a
// street or a house is named shortly before it.
const LazyPattern kHouseNumberAtEnd{R"(\d[А-Яа-яЄєІіЇїҐґ]?\s*,?\s*$)"};

bool ends_address(std::string_view before) {
    // The number ends the text: only the spaces and the comma at its end and a few bytes before
    // them are searched, not the whole text before each "к.".
    const std::size_t blanks = before.size() - trailing_run_start(before, [](char32_t c) {
        return is_white_space(c) || c == U',';
    });
    if (!matches_anywhere(kHouseNumberAtEnd, near_end(before, blanks + 8))) return false;
    const std::string_view window = before.substr(before.size() - std::min<std::size_t>(before.size(), 80));
    return contains_any_text(window, {"вул", "Вул", "просп", "буд.", "пров.", "бул.", "пл.", "пр."});
}

std::string expand_match(const MatchGroups& m) {
    const std::string_view text = m.subject();
    const std::string_view before = text.substr(0, m.start(0));
    const std::string_view right_after = text.substr(m.end(0));
    const std::string_view after = trim_white_space_start(right_after);
    const std::string key = lowercase_text(m.text(1));
    const std::string unchanged(m.text(0));

    const char32_t previous = decode_utf8_before(text, m.start(0));
    if (is_letter(previous) || is_ascii_digit(previous) || previous == U'/') return unchanged;
    // "5-пов. будинок": an adjective of the number, which the adjective abbreviations read.
    if (previous == U'-' && m.start(0) >= 2 && is_ascii_digit(text[m.start(0) - 2])) return unchanged;
    if (continues_abbreviation(before)) return unchanged;
    const char32_t next = after.empty() ? U'\0' : decode_utf8_at(after, 0).code;
    if ((key == "м" || key == "с" || key == "корп") && !is_capital_letter(next) && !is_ascii_digit(next)) return unchanged;
    // After a number "м." and "с." are units, and so is "м." after "кв." ("тис./кв. м.").
    if ((key == "м" || key == "с") && is_ascii_digit(last_char_after_trimming(before))) return unchanged;
    // After a number "пр." counts copies and "кв." flats (before a number it is still the flat of
    // an address: "буд. 5 кв. 7"), and "пов." is the floor of that number ("на 3 пов."): the
    // units and the phrase readings read them.
    if ((key == "пр" || key == "пов" || (key == "кв" && !is_ascii_digit(next))) &&
        is_ascii_digit(last_char_after_trimming(before))) {
        return unchanged;
    }
    if (key == "м" && trimmed(before).ends_with("кв.")) return unchanged;
    // The speed of light in a vacuum, not a village.
    if (key == "с" && lowercase_text(before.substr(before.size() > 32 ? before.size() - 32 : 0)).ends_with("вакуумі ")) {
        return unchanged;
    }
    if (key == "б" && (follows_standalone_t(before) || follows_verb(before, next))) return unchanged;
    if (key == "п" && follows_standalone_t(before)) return unchanged;
    // "ст. н. с.", "пров. н. с.": a research fellow's rank, which the abbreviation table reads.
    if (key == "пров" && (after.starts_with("н. с.") || after.starts_with("н.с."))) return unchanged;
    if (key == "с") {
        const std::string_view head = trimmed(before);
        constexpr std::size_t kNStop = std::string_view("н.").size();
        if (head.ends_with("н.") && (head.size() == kNStop || !is_letter(decode_utf8_before(head, head.size() - kNStop)))) {
            return unchanged;
        }
    }
    // "обл. ради", "обл. центр": before a word in small letters, after anything but the adjective
    // of a region, "обл." is the adjective "обласний", which the adjective abbreviations read.
    if (key == "обл" && is_small_letter(next) && !ends_with_adjective(before)) return unchanged;
    // "губ." is a province only after its adjective ("Херсонської губ."); a governor elsewhere.
    if (key == "губ" && !ends_with_adjective(before)) return unchanged;
    // "ст." is a station before its name ("на ст. Козятин"); after a number or a numeral, after
    // the "рт." of a pressure and before anything else it is an article, a century or a column,
    // which other readings take.
    if (key == "ст") {
        const char32_t counted = last_char_after_trimming(before);
        if (is_ascii_digit(counted) || is_capital_letter(counted) || counted == U'.' || !is_letter(next) ||
            roman_numeral_ahead(after) || !name_follows(after)) {
            return unchanged;
        }
    }
    // "кв. м" without a number is not a flat either; it stays for the unit readings.
    if (key == "кв" && matches_anywhere(kSquareUnitAhead, after)) return unchanged;
    // Before a comma or at the end "кв." is a flat only after its rooms ("Продаю 3-к. кв., 72 м²").
    const bool flat_alone = key == "кв" && !is_letter(next) && !is_ascii_digit(next);
    if (flat_alone && !follows_rooms(before)) return unchanged;

    if (key == "к") {
        if (!is_ascii_digit(next) || !ends_address(before)) return unchanged;
        // "15, к. 2" a building of the house, "60, к. 305" a room.
        const std::size_t digits = std::min(after.size(), after.find_first_not_of("0123456789"));
        const std::string expansion = noun_in_case(key, digits < 3 ? "корпус" : "кімната", before, after);
        return cat(expansion, right_after.size() == after.size() ? " " : "");
    }
    const auto row = ADDRESS_ABBREVIATIONS->find(key);
    if (row == ADDRESS_ABBREVIATIONS->end()) return unchanged;
    std::string_view nominative = row->second;
    if (key == "с" && is_ascii_digit(next)) nominative = "сторінка";
    std::string expansion = noun_in_case(key, nominative, before, after);
    if (expansion.empty()) return unchanged;
    if (key == "кв" && expansion == nominative && offered_in_ad(before)) expansion = "квартиру";
    // The flat of an ad, after its rooms, may close the sentence: "Продам 2-к. кв. Дзвоніть."
    const bool ad_flat = key == "кв" && follows_rooms(before);
    if (key == "м" && expansion == nominative && starts_with_town_genitive(after)) expansion = "міста";
    // "м.Київ": the expansion must not be glued to the next word.
    const bool glued = !right_after.empty() && right_after.size() == after.size() &&
                       (is_letter(next) || is_ascii_digit(next));
    // "обл." and "р-н." close the name of a place after its adjective and keep the stop where it
    // also ends the sentence: at the end of a line or before the next sentence's capital; a flat
    // named alone keeps it at the end of a line.
    const bool closes_place = key == "обл" || key == "губ" || key == "р-н";
    const bool line_ends = flat_alone && stop_ends_line(right_after);
    return cat(expansion, glued ? " " : "", closes_place || line_ends || ad_flat ? sentence_stop(m) : "");
}

}  // namespace

std::string expand_address_abbreviations(std::string text) {
    std::string out = std::move(text);
    if (contains_text(out, "кв.")) {
        out = replace_all(SQUARE_METRE_PATTERN, std::move(out),
                          [](const MatchGroups& m) { return cat(m.text(1), m.text(2), "²"); });
    }
    if (contains_text(out, "смт")) out = replace_all(kSettlementWithoutStop, std::move(out), expand_match);
    if (!precedes_period_as_word(out, {"смт", "просп", "пров", "корп", "каб", "буд", "вул", "наб", "бул", "оф", "кв",
                                       "обл", "губ", "під", "пов", "р-н", "пр", "пл", "м", "ст", "с", "п", "б", "к"})) {
        return out;
    }
    return replace_all(ADDRESS_ABBREVIATION_PATTERN, std::move(out), expand_match);
}

}  // namespace kelpir
