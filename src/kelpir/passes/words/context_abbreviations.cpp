// Abbreviations whose full word takes the case that the text around them asks for:
//   "на поч. року"          -> "на початку року"
//   "через р. Рось"         -> "через річку Рось"
//   "від грец. слова"       -> "від грецького слова"
//   "до III тис. до н. е."  -> "до третього тисячоліття до н. е."
//   "о десятій годині год." -> "о десятій годині."   (drop_hour_after_hour_word)
//
// The case of a noun comes from the preposition or the adjective before it, the same reading
// as the address and section abbreviations; with nothing before it the noun is nominative.
// "мал." and "дод." before a number are references to a figure or an appendix and stay for the
// section references; "вид." is an edition only beside its number ("вид. 2-ге") and "прим." a
// note only where no number counts copies with it; "тис." is a millennium only after a Roman numeral or an ordinal, and "р."
// a river only before a capitalised name and not after a number (a year); "ред.", "авт." and
// "пер." only sign a note ("(прим. ред.)" примітка редакції, "(... — Ред.)" Редакція), "за ред."
// is "за редакцією" and "пер. з" "переклад з"; "п.м." after a number in a text about a payment
// is the subsistence minimum ("прож. мін."). Posts and ranks ("акад.", "зав.", "заст.")
// take the case of the word before them; "упоряд." before another note of an entry is the
// compiling ("упоряд., вступ. ст. І. Дзюби" упорядкування), not the compiler.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/readings/number_case.h"
#include "kelpir/readings/ordinal_forms.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"
#include "kelpir/validation.h"

namespace kelpir {
namespace {

// The abbreviated languages and the stems of their adjectives, lower case.
const Lazy<std::unordered_map<std::string_view, std::string_view>> LANGUAGE_STEMS{[] {
    std::unordered_map<std::string_view, std::string_view> stems;
    for (const LexiconRow& row :
         parse_lexicon_table(embedded_table("language_abbreviations"), "abbreviation\tstem")) {
        stems.emplace(row[0], row[1]);
    }
    return stems;
}};

// Posts and ranks, read in the case of the word before them: "з акад. Патоном" -> "з академіком
// Патоном".
const Lazy<std::unordered_map<std::string_view, std::string_view>> POSTS{[] {
    return std::unordered_map<std::string_view, std::string_view>{
        {"акад", "академік"},  {"зав", "завідувач"},       {"заст", "заступник"},
        {"викл", "викладач"},  {"співроб", "співробітник"}, {"упоряд", "упорядник"},
    };
}};

// Every abbreviation but the river's "р." (which is told by its place), in lower case and with a
// capital.
const Lazy<std::vector<std::string>> ABBREVIATION_WORDS{[] {
    std::vector<std::string> words;
    for (const std::string_view word : {"мал", "дод", "поч", "кін", "сер", "реєстр", "ауд", "вид", "прим", "ред", "авт",
                                        "пер", "акад", "зав", "заст", "викл", "співроб", "упоряд", "підруч", "журн", "зб"}) {
        words.emplace_back(word);
        words.push_back(capitalize_first(word));
    }
    for (const auto& [abbreviation, stem] : *LANGUAGE_STEMS) {
        words.emplace_back(abbreviation);
        words.push_back(capitalize_first(abbreviation));
    }
    return words;
}};

const Lazy<std::unordered_set<std::string_view>> ABBREVIATION_WORD_SET{
    [] { return std::unordered_set<std::string_view>(ABBREVIATION_WORDS->begin(), ABBREVIATION_WORDS->end()); }};
constexpr std::size_t kLongestAbbreviationWordBytes = 14;

// What the words before the text's full stops call for: the readings of this file (one of the
// abbreviations stands before a stop) and those of expand_phrase_abbreviations.
struct WordsBeforeStops {
    bool abbreviation = false;
    unsigned phrase_kinds = 0;
};

WordsBeforeStops words_before_stops(std::string_view text) {
    WordsBeforeStops found;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        const std::string_view word = word_before_stop(text, dot, kLongestAbbreviationWordBytes);
        if (word.empty()) continue;
        found.abbreviation = found.abbreviation || ABBREVIATION_WORD_SET->contains(word);
        found.phrase_kinds |= phrase_kind_of(word);
    }
    found.phrase_kinds = complete_phrase_kinds(found.phrase_kinds, text);
    return found;
}

// Group 1: the character before; group 2: the abbreviation, without its full stop.
const LazyPattern kContextAbbreviation{[] {
    std::vector<std::string_view> words(ABBREVIATION_WORDS->begin(), ABBREVIATION_WORDS->end());
    words.emplace_back("р");
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z0-9'’])()", build_alternation(std::move(words)), R"()\.)");
}};

// Group 1: the character before; group 2: a Roman numeral (or two joined by a dash); group 3:
// the last numeral. Cyrillic І and Х stand for I and X as often as not.
// Two millennia may be joined by a dash, by a word that closes a span (the table's "до", "по")
// or by a conjunction: "IV–III тис.", "від I до III тис.", "II і I тис.".
const LazyPattern kRomanMillennium{[] {
    return cat(R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ0-9])((?:[IVXLCDMІХ]{1,6}(?:\s*[-–—]\s*|\s+(?:)",
               span_words_pattern({SpanRole::to, SpanRole::until}), R"(|і|й|та|або|чи)\s+))?([IVXLCDMІХ]{1,6}))\s+тис\.)");
}};

// Group 1: a digit ordinal with its ending ("3-го"); group 2: the ending.
const LazyPattern kOrdinalMillennium{R"((\b\d{1,2}\s*-\s*(го|ого|му|ому|м|им|е|є|й|ий))\s+тис\.)"};

// An hour word, then "год" again (the reading of a clock time before it).
const LazyPattern kHourAfterHourWord{R"((?<![А-Яа-яЄєІіЇїҐґ])(годині|години)\s+год(\.?)(?=(\s*)(\S?)))"};

Case context_case(std::string_view before, Gender gender) {
    return case_from_word_before(before, gender, WithPreposition::from).value_or(Case::nominative);
}

std::string noun_in_case(std::string_view nominative, std::string_view before) {
    const NounForms* forms = find_noun_forms(nominative);
    return std::string(forms->in(context_case(before, forms->gender)));
}

// A river after a noun is its genitive ("до заплави р. Десна", "басейну р. Дніпро"): with no
// preposition or adjective to decide, a word before it that ends as a noun's genitive does.
Case river_case(std::string_view before) {
    if (const auto c = case_from_word_before(before, Gender::f, WithPreposition::from)) return *c;
    const auto [start, end] = last_word_span(before);
    if (start == end || end + 1 != before.size() || before[end] != ' ') return Case::nominative;
    const std::string word = lowercase_text(before.substr(start, end - start));
    for (const std::string_view ending : {"и", "і", "у", "ю", "а", "я", "ів", "їв", "ах", "ях"}) {
        if (word.size() > ending.size() + 2 && word.ends_with(ending)) return Case::genitive;
    }
    return Case::nominative;
}

// "реєстр." is the adjective of a masculine noun ("реєстр. № 6489", "за реєстр. номером").
std::string registration_adjective(std::string_view before) {
    switch (context_case(before, Gender::m)) {
        case Case::genitive: return "реєстраційного";
        case Case::dative:
        case Case::locative: return "реєстраційному";
        case Case::instrumental: return "реєстраційним";
        default: return "реєстраційний";
    }
}

// A language adjective agrees with the noun after it when that is "мова", "назва" or "слово";
// otherwise "від" asks for the word it came from ("від грец." -> "від грецького"), "з" for the
// language ("з англ." -> "з англійської"), and alone it says in which language
// ("(лат. nucleus)" -> "(латинською nucleus)").
struct AgreeingEnding {
    std::string_view noun_ending;
    std::string_view adjective_ending;
};

constexpr AgreeingEnding kFeminineEndings[] = {{"а", "а"}, {"и", "ої"}, {"і", "ій"}, {"у", "у"}, {"ою", "ою"}};
constexpr AgreeingEnding kNeuterEndings[] = {{"о", "е"}, {"а", "ого"}, {"у", "ому"}, {"ом", "им"}, {"і", "ому"}};

std::optional<std::string> agreeing_adjective(std::string_view stem, std::string_view next) {
    const auto agree = [&](std::string_view noun_stem, const auto& endings) -> std::optional<std::string> {
        if (!next.starts_with(noun_stem)) return std::nullopt;
        const std::string_view ending = next.substr(noun_stem.size());
        for (const AgreeingEnding& e : endings) {
            if (e.noun_ending == ending) return cat(stem, e.adjective_ending);
        }
        return std::nullopt;
    };
    if (auto a = agree("мов", kFeminineEndings)) return a;
    if (auto a = agree("назв", kFeminineEndings)) return a;
    return agree("слов", kNeuterEndings);
}

// "від пол. słowo", "фр. назва": a word in Latin letters (after a quote or a bracket) or the
// noun that the adjective agrees with follows. "пол." and "фр." shorten other words elsewhere.
bool before_language_word(std::string_view stem, std::string_view after) {
    std::size_t at = 0;
    while (at < after.size()) {
        const DecodedChar c = decode_utf8_at(after, at);
        if (c.code != ' ' && c.code != '\t' && c.code != '(' && c.code != '"' && c.code != U'«' && c.code != U'„' &&
            c.code != U'“') {
            break;
        }
        at += c.length;
    }
    if (at < after.size() && is_ascii_letter(after[at])) return true;
    if (at + 1 < after.size() && static_cast<unsigned char>(after[at]) >= 0xC3 &&
        static_cast<unsigned char>(after[at]) <= 0xC9) {
        return true;  // an accented Latin letter: "фр. été"
    }
    return agreeing_adjective(stem, first_word(after)).has_value();
}

std::string language_adjective(std::string_view stem, std::string_view before, std::string_view after) {
    if (auto agreeing = agreeing_adjective(stem, first_word(after))) return *agreeing;
    const std::string word = last_word_lowercase(before);
    if (word == "від") return cat(stem, "ого");
    if (word == "з" || word == "із" || word == "зі") return cat(stem, "ої");
    // Before another noun or adjective the lexicon knows, it agrees with that word ("Укр.
    // народні казки" -> "Українські народні казки").
    const std::string_view next = first_word(after);
    if (!next.empty() && !is_capital_letter(decode_utf8_at(next, 0).code)) {
        if (const auto ending = adjective_ending_before(lowercase_text(next), before)) return cat(stem, *ending);
    }
    return cat(stem, "ою");
}

bool ends_with_number(std::string_view before) {
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    return !before.empty() && before.back() >= '0' && before.back() <= '9';
}

// "тис. прим.", "млн прим.": a count of copies after a scale word.
bool ends_with_scale_word(std::string_view before) {
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t' || before.back() == '.')) {
        before.remove_suffix(1);
    }
    const std::string word = last_word_lowercase(before);
    return word == "тис" || word == "млн" || word == "млрд";
}

bool starts_with_digit(std::string_view after) {
    const std::size_t start = std::min(after.size(), after.find_first_not_of(" \t"));
    return start < after.size() && after[start] >= '0' && after[start] <= '9';
}

// Who signed a note: after "прим." the genitive ("прим. ред." примітка редакції, "прим. пер."
// примітка перекладача); after a dash that closes a note in brackets, the nominative ("— Ред.)"
// Редакція, "– Авт.)" Автор). Nothing elsewhere: "ред." is also an editor, "пер." a lane.
std::optional<std::string_view> note_signature(std::string_view key, std::string_view before, std::string_view after) {
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
    const bool after_note = before.ends_with(".") && last_word_lowercase(before.substr(0, before.size() - 1)) == "прим";
    if (after_note || last_word_lowercase(before) == "примітка") {
        if (key == "ред") return "редакції";
        if (key == "авт") return "автора";
        return "перекладача";
    }
    const std::size_t close = after.find_first_not_of(" \t");
    if (close == std::string_view::npos || after[close] != ')' || before.empty()) return std::nullopt;
    if (!is_dash(decode_utf8_before(before, before.size()))) return std::nullopt;
    if (key == "ред") return "редакція";
    if (key == "авт") return "автор";
    return std::nullopt;
}

// Another note of an entry follows, after a comma or a conjunction: "упоряд., вступ. ст. І.
// Дзюби", "упоряд. і прим.".
bool joins_another_note(std::string_view after) {
    const std::string_view rest = after.substr(skip_spaces_and_tabs(after));
    return rest.starts_with(",") || rest.starts_with("і ") || rest.starts_with("та ");
}

// A century or a year after "сер.": a Roman numeral (in either script), a number, or a month.
const LazyPattern kPeriodAhead{R"(^\s*(?:[IVXLCDMІХ]+(?![A-Za-zА-Яа-яЄєІіЇїҐґ])|\d|[а-яєіїґ']+(?:ня|ого)(?![а-яєіїґ'])))"};
bool names_period(std::string_view after) { return matches_anywhere(kPeriodAhead, after); }

// A digit ordinal with its ending right before ("2-ге ", "3-тє ").
const LazyPattern kOrdinalAtEnd{R"(\d\s*[-–](?:ге|тє|те|е|є)\s*$)"};
bool ends_with_ordinal(std::string_view before) { return matches_anywhere(kOrdinalAtEnd, before); }

std::string expand_abbreviation(const MatchGroups& m) {
    const std::string_view subject = m.subject();
    const std::string_view before = near_end(subject.substr(0, m.start(2)));
    const std::string_view after = subject.substr(m.end(0));
    const std::string key = lowercase_text(m.text(2));
    const bool capital = starts_with_cyrillic_capital(m.text(2));
    std::string word;
    if (key == "мал" || key == "дод") {
        const std::string_view rest = after.substr(std::min(after.size(), after.find_first_not_of(" \t")));
        if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') return std::string(m.text(0));
        word = noun_in_case(key == "мал" ? "малюнок" : "додаток", before);
    } else if (key == "поч") {
        word = noun_in_case("початок", before);
    } else if (key == "кін") {
        word = noun_in_case("кінець", before);
    } else if (key == "сер") {
        // The middle of a period only before its century or year ("у сер. XVII ст.", "сер. 1990-х");
        // before letters it is a series ("сер. АА № 123456").
        if (!names_period(after)) return std::string(m.text(0));
        word = noun_in_case("середина", before);
    } else if (key == "журн") {
        word = noun_in_case("журнал", before);
    } else if (key == "зб") {
        // A collection before its title or the words of it ("у зб. «Молода муза»", "зб. праць"); a
        // team before its country ("зб. України").
        const std::string_view rest = trim_white_space_start(after);
        if (rest.empty() || starts_with_cyrillic_capital(rest)) return std::string(m.text(0));
        word = noun_in_case("збірник", before);
    } else if (key == "упоряд" && joins_another_note(after)) {
        word = "упорядкування";  // "упоряд., вступ. ст. І. Дзюби": the work of compiling, by the name after the notes
    } else if (const auto post = POSTS->find(key); post != POSTS->end()) {
        // "з акад. Патоном": before a person "з" is "with".
        const NounForms* forms = find_noun_forms(post->second);
        word = forms->in(case_from_word_before(before, forms->gender, WithPreposition::with).value_or(Case::nominative));
    } else if (key == "пер" && (first_word_lowercase(after) == "з" || first_word_lowercase(after) == "із")) {
        word = "переклад";  // "пер. з англ.": translated from
    } else if (key == "ауд") {
        word = noun_in_case("аудиторія", before);
    } else if (key == "підруч") {
        // The kind of a book in an entry ("Історія : підруч. Київ"), whose stop may close its title.
        word = cat(noun_in_case("підручник", before), sentence_stop(m));
    } else if (key == "вид") {
        // "вид. 2-ге", "2-ге вид.": an edition only beside its number; elsewhere "вид" is a word.
        if (!starts_with_digit(after) && !ends_with_ordinal(before)) return std::string(m.text(0));
        word = noun_in_case("видання", before);
    } else if (key == "прим") {
        // After a number "прим." counts copies (the units read it); elsewhere it is a note.
        if (ends_with_number(before) || ends_with_scale_word(before)) return std::string(m.text(0));
        word = noun_in_case("примітка", before);
    } else if (key == "ред" && last_word_lowercase(before) == "за") {
        word = "редакцією";  // "за ред. І. Франка": edited by
    } else if (key == "ред" || key == "авт" || key == "пер") {
        const auto signature = note_signature(key, before, after);
        if (!signature) return std::string(m.text(0));
        word = *signature;
        // The stop of a signature also ends the sentence where nothing or a capital follows it.
        const std::size_t next = after.find_first_not_of(" \t");
        if (next == std::string_view::npos || starts_with_cyrillic_capital(after.substr(next))) word += '.';
    } else if (key == "р") {
        if (ends_with_number(before) || !starts_with_cyrillic_capital(first_word(after))) return std::string(m.text(0));
        word = std::string(find_noun_forms("річка")->in(river_case(before)));
    } else if (key == "реєстр") {
        word = registration_adjective(before);
    } else {
        const auto language = LANGUAGE_STEMS->find(key);
        if (language == LANGUAGE_STEMS->end()) return std::string(m.text(0));
        if ((key == "пол" || key == "фр") && !before_language_word(language->second, after)) return std::string(m.text(0));
        word = language_adjective(language->second, before, after);
    }
    if (capital) word = capitalize_first(word);
    // "з лат.emovere": the word after the stop keeps a space from the expansion.
    const bool glued = !after.empty() && is_letter(decode_utf8_at(after, 0).code);
    return cat(m.text(1), word, glued ? " " : "");
}

// "III" or "ІІІ" as a Roman numeral's value; nothing for letters that make none.
std::optional<std::uint64_t> roman_numeral_value(std::string_view letters) {
    std::string latin;
    for (std::size_t i = 0; i < letters.size();) {
        const DecodedChar d = decode_utf8_at(letters, i);
        i += d.length;
        latin += d.code == U'І' ? 'I' : d.code == U'Х' ? 'X' : static_cast<char>(d.code);
    }
    if (!matches_anywhere(ROMAN_PATTERN, latin)) return std::nullopt;
    return roman_value(latin);
}

// The gender of a noun in a dictionary entry before the "р." at `r`: "ч. р." (чоловічого роду),
// "ж. р.", "с. р."; where that stands, its first letter's position and the words.
struct GenderNote {
    std::size_t letter = 0;
    std::string_view words;
};

std::optional<GenderNote> gender_note_before(std::string_view text, std::size_t r) {
    std::size_t dot = r;
    if (dot > 0 && text[dot - 1] == ' ') --dot;
    if (dot < 3 || text[dot - 1] != '.') return std::nullopt;
    const std::size_t letter = dot - 3;  // a Cyrillic letter is two bytes
    if (letter > 0 && is_letter(decode_utf8_before(text, letter))) return std::nullopt;
    const char32_t gender = lowercase_char(decode_utf8_at(text, letter).code);
    if (gender == U'ч') return GenderNote{letter, "чоловічого роду"};
    if (gender == U'ж') return GenderNote{letter, "жіночого роду"};
    if (gender == U'с') return GenderNote{letter, "середнього роду"};
    return std::nullopt;
}

// Where "р." with no letter before it stands: before a capital, the only place a river can be
// named ("2020 р." after a year, the commonest "р.", is not); after "ч. ", "ж. ", "с. ", a gender.
struct RiverOrGender {
    bool river = false;
    bool gender = false;
};

RiverOrGender find_river_or_gender(std::string_view text) {
    constexpr std::string_view kR = "р";
    RiverOrGender found;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot < kR.size() || text.substr(dot - kR.size(), kR.size()) != kR) continue;
        const std::size_t r = dot - kR.size();
        if (r > 0 && is_letter(decode_utf8_before(text, r))) continue;
        found.gender = found.gender || gender_note_before(text, r).has_value();
        std::size_t next = dot + 1;
        while (next < text.size() && text[next] == ' ') ++next;
        found.river = found.river || (next < text.size() && starts_with_cyrillic_capital(text.substr(next)));
    }
    return found;
}

// "Іменник ч. р., однина" -> "Іменник чоловічого роду, однина". The stop stays where it also ends
// the sentence.
std::string read_grammatical_genders(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t r = find_text(text, "р."); r != std::string_view::npos; r = find_text(text, "р.", r + 1)) {
        if (r > 0 && is_letter(decode_utf8_before(text, r))) continue;
        const auto note = gender_note_before(text, r);
        if (!note || note->letter < copied) continue;
        const std::size_t end = r + std::string_view("р.").size();
        out.append(text.substr(copied, note->letter - copied));
        out += note->words;
        out += sentence_stop("р.", text.substr(end));
        copied = end;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// "тисячоліття" in the plural, in the order of Case.
constexpr std::array<std::string_view, 6> kMillenniaPlural{"тисячоліття", "тисячоліть", "тисячоліттям",
                                                           "тисячоліття", "тисячоліттями", "тисячоліттях"};

// One millennium, or two: joined by a dash or a conjunction both take the case of the context
// and the noun is the plural ("в четвертому–третьому тисячоліттях"); after a word that closes a
// span the second takes its case ("від першого до третього тисячоліття").
std::string read_roman_millennia(std::string_view text) {
    return replace_all(kRomanMillennium, text, [](const MatchGroups& m) {
        const std::string_view numerals = m.text(2);
        const std::string_view first = numerals.substr(0, numerals.find_first_of(" \t-–—"));
        const auto last = roman_numeral_value(m.text(3));
        const auto start = first.size() == numerals.size() ? last : roman_numeral_value(first);
        if (!last || !start) return std::string(m.text(0));
        const std::string_view before = m.subject().substr(0, m.start(2));
        Case c = context_case(before, Gender::n);
        // A verb or a word of the table governs it as it does a century: "датується третім тисячоліттям".
        if (c == Case::nominative) c = case_from_words_before(before);
        const OrdinalForm form = ordinal_form_for(c, Gender::n);
        const NounForms& noun = *find_noun_forms("тисячоліття");
        if (first.size() == numerals.size()) {
            return cat(m.text(1), ordinal_words(*last, form), " ", noun.in(c));
        }
        std::string_view join = numerals.substr(first.size(), numerals.size() - first.size() - m.text(3).size());
        while (!join.empty() && (join.front() == ' ' || join.front() == '\t')) join.remove_prefix(1);
        while (!join.empty() && (join.back() == ' ' || join.back() == '\t')) join.remove_suffix(1);
        const SpanRole role = span_role(lowercase_text(join));
        if (role == SpanRole::to || role == SpanRole::until) {
            const Case closing = role == SpanRole::to ? Case::genitive : Case::accusative;
            return cat(m.text(1), ordinal_words(*start, form), " ", join, " ",
                       ordinal_words(*last, ordinal_form_for(closing, Gender::n)), " ", noun.in(closing));
        }
        const std::string between = !join.empty() && is_dash(decode_utf8_at(join, 0).code) ? "–" : cat(" ", join, " ");
        const std::string plural(kMillenniaPlural[static_cast<std::size_t>(c)]);
        return cat(m.text(1), ordinal_words(*start, form), between, ordinal_words(*last, form), " ", plural);
    });
}

std::string read_ordinal_millennia(std::string_view text) {
    return replace_all(kOrdinalMillennium, text, [](const MatchGroups& m) {
        const std::string_view ending = m.text(2);
        Case c = Case::nominative;
        if (ending == "го" || ending == "ого") c = Case::genitive;
        if (ending == "му" || ending == "ому") c = Case::locative;
        if (ending == "м" || ending == "им") c = Case::instrumental;
        return cat(m.text(1), " ", find_noun_forms("тисячоліття")->in(c));
    });
}

// "п.м." after a number in a text about a payment ("допомога в розмірі 500 п.м.") is the
// subsistence minimum, not a running metre: written as its longer abbreviation for the units.
const LazyPattern kSubsistenceMinimum{R"((\d\s*)п\.\s?м\.)"};

bool names_payment(std::string_view text) {
    return contains_any_text(text, {"прожитков", "розмір", "допомог", "виплат"});
}

}  // namespace

std::string expand_context_abbreviations(std::string_view text_in) {
    const WordsBeforeStops words = words_before_stops(text_in);
    std::string phrases;
    std::string_view text = text_in;
    if (words.phrase_kinds != 0) {
        phrases = expand_phrase_abbreviations(text_in, words.phrase_kinds);
        text = phrases;
    }
    // The scan starts at every character that is not a letter, so it runs only where one of the
    // abbreviations stands before its full stop (the phrases' readings write none).
    const RiverOrGender river_or_gender = find_river_or_gender(text);
    const bool abbreviation = words.abbreviation || river_or_gender.river;
    std::string out = abbreviation ? replace_all(kContextAbbreviation, text, expand_abbreviation) : std::string(text);
    if (river_or_gender.gender) out = read_grammatical_genders(out);
    if ((contains_text(out, "п.м.") || contains_text(out, "п. м.")) && names_payment(out)) {
        out = replace_all(kSubsistenceMinimum, out, [](const MatchGroups& m) { return cat(m.text(1), "прож. мін."); });
    }
    if (contains_text(out, "тис.")) {
        out = read_roman_millennia(out);
        if (contains_text(out, "тис.")) out = read_ordinal_millennia(out);
    }
    return out;
}

std::string drop_hour_after_hour_word(std::string_view text) {
    return replace_all(kHourAfterHourWord, text, [](const MatchGroups& m) {
        // The stop stays where it ends the sentence: at the end, before a line break or a capital.
        const bool stop = m.has(2) && !m.text(2).empty() &&
                          (m.text(4).empty() || contains_text(m.text(3), "\n") || starts_with_cyrillic_capital(m.text(4)));
        return cat(m.text(1), stop ? "." : "");
    });
}

}  // namespace kelpir
