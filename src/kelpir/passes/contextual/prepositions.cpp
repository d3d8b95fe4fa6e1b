// Numbers after prepositions and quantifiers take the case the preposition governs:
// "до 5 км." -> "до п'яти кілометрів.", "з 10 учасниками" -> "з десятьма учасниками",
// "о 7 ранку" -> "о сьомій ранку". Each rule leaves what it does not read to the next one.
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/readings/currency_units.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

// Genitive singular forms of the nouns before which a number is a position: after a
// preposition "до 21 століття" is "до двадцять першого століття", not a count.
std::optional<OrdinalForm> ordinal_genitive_form(std::string_view noun) {
    const auto found = PREPOSITION_ORDINAL_NOUN_FORMS->find(noun);
    if (found == PREPOSITION_ORDINAL_NOUN_FORMS->end()) return std::nullopt;
    return found->second;
}

// Locative singular forms of the same nouns, and of хвилина, after "у", "в", "на": a singular
// noun after a number names a position there too ("у 5 класі" -> "у п'ятому класі", "на 90
// хвилині" -> "на дев'яностій хвилині").
std::optional<OrdinalForm> ordinal_locative_form(std::string_view noun) {
    const auto found = IN_ORDINAL_NOUN_FORMS->find(noun);
    if (found == IN_ORDINAL_NOUN_FORMS->end()) return std::nullopt;
    return found->second;
}

bool mentions_any(std::string_view text, const OrdinalNounForms& forms) {
    return std::ranges::any_of(forms, [text](const auto& entry) { return contains_text(text, entry.first); });
}

std::string number_in_case(std::uint64_t n, GrammaticalCase grammatical_case, Gender gender) {
    NumberWords words = cardinal_words_case(n, CaseTag::nom, gender);
    inflect_words(words, grammatical_case);
    return join_words(words);
}

std::string genitive_words(std::uint64_t n, Gender gender) {
    return number_in_case(n, GrammaticalCase::genitive, gender);
}

// A scale abbreviation after a number read in a case: the number times the scale, so that
// both words take the case ("з 70 тис." -> "з сімдесятьма тисячами"). Only a count below a
// thousand is a written group of the scale; трлн has no case forms.
std::optional<std::uint64_t> scaled_value(std::uint64_t n, std::string_view abbreviation) {
    if (n >= 1000) return std::nullopt;
    if (abbreviation == "тис") return n * 1'000;
    if (abbreviation == "млн") return n * 1'000'000;
    if (abbreviation == "млрд") return n * 1'000'000'000;
    return std::nullopt;
}

// A genitive plural after "з" makes it "from, out of": the many form of a counted noun
// ("з 27 країн"), a masculine plural in -ів/-їв ("з 10 учасників") or an adjective in -их, whose
// instrumental would end in -ими ("з 188 населених пунктів"); after 1, 21, 31 ... the genitive
// singular of a feminine or neuter noun, which is its few form ("з 21 країни"). "з 10 до 12"
// and "з 1 по 5" name where a span starts, also in the genitive.
std::optional<Gender> genitive_noun_gender(std::string_view word, std::uint64_t n) {
    const std::string key = lowercase_text(word);
    if (const CountedNoun* row = find_counted_noun(key)) {
        if (key == row->many) return row->gender;
        if (plural_form(n) == PluralForm::one && row->gender != Gender::m && key == row->few &&
            row->few != row->one) {
            return row->gender;
        }
    }
    if (key.ends_with("ів") || key.ends_with("їв") || key.ends_with("их")) return Gender::m;
    if (key == "до" || key == "по") return Gender::m;
    // A noun the lexicon knows only in the genitive (or the accusative of a person, which "з" never
    // asks): "з 5 осіб", "з 3 гривень"; in the singular after 1, 21 ... ("з 21 країни").
    const auto forms = analyses(key);
    const bool singular = plural_form(n) == PluralForm::one;
    bool genitive = false;
    std::optional<Gender> gender;
    for (const WordAnalysis& form : forms) {
        if (form.part_of_speech != PartOfSpeech::noun ||
            (form.grammatical_case != Case::genitive && form.grammatical_case != Case::accusative)) {
            return std::nullopt;
        }
        if (form.grammatical_case == Case::genitive && (form.number == WordNumber::singular) == singular) {
            genitive = true;
            gender = form.gender == WordGender::feminine ? Gender::f
                     : form.gender == WordGender::neuter ? Gender::n
                                                         : Gender::m;
        }
    }
    return genitive ? gender : std::nullopt;
}

// "години" after a count that asks for "годин" is the hour of the clock: "з 16 години".
constexpr std::uint64_t kLastClockHour = 24;

bool clock_hour_noun(std::string_view word, std::uint64_t n) {
    return n <= kLastClockHour && plural_form(n) != PluralForm::one && lowercase_text(word) == "години";
}

// The end of a span of hours of the clock after the number: " до 18 години", or as an earlier
// reading wrote it, " до вісімнадцятої години" (group 1 then takes no part).
const LazyPattern kHourSpanEndAhead{
    R"(^\s+(?:до|по)\s+(?:(\d{1,2})|(?:двадцять\s+)?[а-яєіїґ']+ої)\s+години(?![А-Яа-яЄєІіЇїҐґ']))"};

// The number that "з" after it takes a part of, right before it ("1 з 4", "10 з 10 опитаних"),
// or nothing.
std::optional<std::uint64_t> part_before_from(std::string_view before) {
    const std::size_t end = before.find_last_not_of(" \t");
    if (end == std::string_view::npos || !is_ascii_digit(before[end])) return std::nullopt;
    std::size_t start = end;
    while (start > 0 && is_ascii_digit(before[start - 1])) --start;
    if (start > 0 && before[start - 1] != ' ' && before[start - 1] != '\t' && before[start - 1] != '(') return std::nullopt;
    return count_value(before.substr(start, end + 1 - start));
}

// A decimal right before "з" that is a score out of the whole after it ("4,8 з 5"): digits, a
// comma or a full stop, digits, no more than the whole.
bool score_before_from(std::string_view before, std::uint64_t whole) {
    const std::size_t end = before.find_last_not_of(" \t");
    if (end == std::string_view::npos || !is_ascii_digit(before[end])) return false;
    std::size_t mark = end;
    while (mark > 0 && is_ascii_digit(before[mark - 1])) --mark;
    if (mark < 2 || (before[mark - 1] != ',' && before[mark - 1] != '.') || !is_ascii_digit(before[mark - 2])) return false;
    std::size_t start = mark - 1;
    while (start > 0 && is_ascii_digit(before[start - 1])) --start;
    if (start > 0 && before[start - 1] != ' ' && before[start - 1] != '\t' && before[start - 1] != '(') return false;
    const auto units = count_value(before.substr(start, mark - 1 - start));
    return units && *units <= whole;
}

// A form of "поверх" (the floor of a house).
bool is_floor_noun(std::string_view word) {
    const std::string lower = lowercase_text(word);
    return lower == "поверх" || lower == "поверху" || lower == "поверсі" || lower == "поверхом";
}

// The text before an ordinal written with its ending ("на 5-му"), without the ending; any other
// text as it is.
std::string_view without_ordinal_ending(std::string_view before) {
    const std::size_t end = before.find_last_not_of(" \t");
    if (end == std::string_view::npos) return before;
    const std::size_t hyphen = before.rfind('-', end);
    if (hyphen == std::string_view::npos || hyphen == 0 || !is_ascii_digit(before[hyphen - 1])) return before;
    const std::string_view ending = before.substr(hyphen + 1, end + 1 - hyphen - 1);
    constexpr std::size_t kLongestEnding = 6;  // three Cyrillic letters: "-ому"
    if (ending.empty() || ending.size() > kLongestEnding || ending.find_first_of(" \t") != std::string_view::npos ||
        !is_cyrillic_letter(decode_utf8_at(ending, 0).code)) {
        return before;
    }
    return before.substr(0, hyphen);
}

// A count and its noun right before "з", no more than the whole after it: "5 учнів з 30" says
// five pupils out of thirty; so a floor before the floors of its house ("на 5-му поверсі з 9").
bool counted_part_before_from(std::string_view before, std::uint64_t whole) {
    const std::size_t end = before.find_last_not_of(" \t");
    if (end == std::string_view::npos) return false;
    const std::size_t space = before.find_last_of(" \t", end);
    if (space == std::string_view::npos) return false;
    const std::string_view word = before.substr(space + 1, end + 1 - space - 1);
    if (word.empty() || is_ascii_digit(word.front())) return false;
    const std::string_view counted = before.substr(0, space + 1);
    if (is_floor_noun(word)) {
        // "на 5-му поверсі з 9": the floor, written with its ordinal ending or without, of the
        // floors of the house. A rule before this one may have read the floor already ("на
        // п'ятому поверсі з 9"), and an adjective says the same ("на останньому поверсі з 9").
        const auto floor = part_before_from(without_ordinal_ending(counted));
        if (floor) return *floor > 0 && *floor <= whole;
        const std::string adjective = last_word_lowercase(counted);
        return std::ranges::any_of(std::initializer_list<std::string_view>{"ому", "ий", "ого", "ім"},
                                   [&adjective](std::string_view ending) { return adjective.ends_with(ending); });
    }
    const auto part = part_before_from(counted);
    // "4,5 бала з 5": a score and its noun.
    if (!part && score_before_from(counted, whole)) {
        const auto forms = analyses(word);
        return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::noun;
        });
    }
    if (!part || *part > whole) return false;
    // "3 бали з 10", "3 відповіді з 10": after 2, 3 and 4 the noun's plural may share its form
    // with a singular case, so one plural reading of it is enough there.
    const auto forms = analyses(word);
    const bool paucal = plural_form(*part) == PluralForm::few;
    const auto is_plural = [](const WordAnalysis& form) { return form.number == WordNumber::plural; };
    return !forms.empty() &&
           std::ranges::all_of(forms, [paucal](const WordAnalysis& form) {
               return form.part_of_speech == PartOfSpeech::noun && (paucal || form.number == WordNumber::plural);
           }) &&
           std::ranges::any_of(forms, is_plural);
}

bool ends_in_vowel(std::string_view word) {
    for (const std::string_view vowel : {"а", "е", "є", "и", "і", "ї", "о", "у", "ю", "я"}) {
        if (word.ends_with(vowel)) return true;
    }
    return false;
}

// "з" between the part and the whole, "із" between two consonants: "один із чотирьох", "три з
// чотирьох".
std::string_view from_between(std::string_view written, std::uint64_t part, std::string_view whole) {
    if (written != "з") return written;
    const std::string part_words = cardinal_words(part);
    const bool consonants = !ends_in_vowel(part_words) && !whole.starts_with("о") && !whole.starts_with("в") &&
                            !whole.starts_with("у") && !whole.starts_with("і");
    return consonants ? "із" : written;
}

// The feminine noun тисяча written out after the number (group kThousandWord of the rules
// that look for it) makes the number feminine: "понад 2 тисячі" -> "понад дві тисячі".
constexpr std::string_view kThousandAhead{R"((?=\s+(тисяч)|))"};


const LazyPattern kOverNumber{[] {
    // A decimal, a fraction, a percentage, a time, a range, a scale word or a unit after the
    // number belong to the passes that read them with their noun. "з-понад" is another word,
    // of the genitive.
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-]))", R"((Понад|понад)\s+)", not_money_amount(),
               R"((\d+)(?!\d)(?![.,]\d)(?!\s*%)(?![:/–—-]))", no_scale_abbreviation_ahead(), no_unit_ahead(),
               kThousandAhead);
}};

// A bracket between the number and its noun is an aside: "з 25 (80 %) учасників".
// A minus sign may be glued to the number: "з -5 до 5".
const LazyPattern kFromNumberGenitive{R"((^|[\s(\[{:;,.!?])((?:З|з|Із|із|Зі|зі))\s+((?:-|−|\+)?\d+)(\s+\([^()\n]{1,40}\))?\s+([^\s,.;:!?]+))"};

// A decimal, a percentage, a time, a range, a scale word or a unit after the number belong to
// the passes that read them with their noun ("до більш ніж 10,5" keeps its value).
const LazyPattern kMoreLessThanNumber{[] {
    return cat(START_OR_NON_UKRAINIAN_LETTER, R"((Після|після|До|до|Від|від|Без|без)\s+(більш|менш)\s+ніж\s+)",
               not_money_amount(), R"((\d+)(?!\d)(?![.,]\d)(?!\s*%)(?![:/–—-]))", no_scale_abbreviation_ahead(),
               no_unit_ahead());
}};

// "з", and the other words that govern the instrumental where the noun after is in it ("за 88
// робітничими професіями"), from the table; an adjective in -ими, -іми stands for its noun.
const LazyPattern kWithNumberInstrumental{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ])(З|з|Із|із|Зі|зі|)", governing_words_pattern(ContextReading::sign, Case::instrumental),
               R"()\s+(\d+)\s+([а-яєіїґ']{3,}(?:ами|ями|ма|ими|іми))(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// Group 5, looked at but not taken, is the word after the adjective when it is long enough to
// be a noun rather than a conjunction or a preposition ("у 5 нових і 3 старих").
const LazyPattern kInNumberAdjective{
    R"((^|[\s(\[{:;,.!?])(У|у|В|в|На|на)\s+(\d+)\s+([^\s,.;:!?]+)(?=\s+([^\s,.;:!?]{4,})|))"};

const LazyPattern kPrepositionOrdinalNoun{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-])()", governing_words_pattern(ContextReading::number, Case::genitive),
               R"(|З|з)\s+(\d{1,4})\s+()", ordinal_nouns_pattern(*PREPOSITION_ORDINAL_NOUN_FORMS),
               R"()(?![А-Яа-яЄєІіЇїҐґ]))");
}};

const LazyPattern kInNumberOrdinalNoun{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ-])(У|у|В|в|На|на)\s+(\d{1,4})\s+()",
               ordinal_nouns_pattern(*IN_ORDINAL_NOUN_FORMS), R"()(?![А-Яа-яЄєІіЇїҐґ']))");
}};

// Groups: 1 boundary, 2 preposition, 3 a word that stands between ("майже"), 4 number, with a
// sign glued to it ("до -25", "до −25", "до +4"), 5 unit, 6 the unit's period, 7 scale
// abbreviation, 8 its full stop, 9 a written тисяч. A number before a compound unit ("нмоль/л",
// "грн/га") is left to the compound-unit readings, the whole part of a mixed number ("до 1 1/2
// склянки", "до 1½ склянки") to the fraction readings.
const LazyPattern kPrepositionNumber{[] {
    return cat(
        R"((^|[^А-Яа-яЄєІіЇїҐґ-])()", governing_words_pattern(ContextReading::number), R"()\s+)",
        R"((?:()", between_words_pattern(), R"()\s+)?)", not_money_amount(),
        R"(((?:-|−|\+)?\d+))", NO_MIXED_FRACTION_AHEAD, R"((?!\s*[^\s\d/]{1,12}\s*/\s*[A-Za-zА-Яа-яЄєІіЇїҐґ(])(?:\s*()",
        UNIT_ALTERNATION(),
        R"()(\.?)|\s*(тис|млн|млрд|трлн)(\.)?(?![а-яіїєґ]))?)",
        R"((?!\s*%)(?!\d|[.,:/]\d|[%–—-]))", NO_LETTER_AHEAD, kThousandAhead);
}};

// Any noun in the locative plural after "у", "в", "на" puts the number in the locative too:
// "в 37 пунктах" -> "в тридцяти семи пунктах", as for the known forms of the rule above; so is a
// count in brackets between them (group 4): "у 2 (5) випадках" -> "у двох (п'яти) випадках".
const LazyPattern kInNumberLocativePlural{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])(У|у|В|в|На|на)\s+(\d+)(\s*\(\d+\))?\s+([а-яєіїґ']{2,}[ая]х)(?![А-Яа-яЄєІіЇїҐґ']))"};

// "у", "в" before a count of people in the genitive plural say whose: "У 15 учнів виявили грип"
// -> "У п'ятнадцяти учнів". A bracket between the count and its noun (group 4) passes the case on
// ("У 23 (12 %) респондентів" -> "У двадцяти трьох (...) респондентів").
const LazyPattern kInNumberPossessor{
    R"((^|[^А-Яа-яЄєІіЇїҐґ])(У|у|В|в)\s+(\d+)(\s*\([^()\n]{1,60}\))?\s+([а-яєіїґ']{2,}(?:ів|їв|ей|ян|их))(?![А-Яа-яЄєІіЇїҐґ'])(?!\s+[а-яєіїґ']{2,}[ая]х(?![А-Яа-яЄєІіЇїҐґ'])))"};

const LazyPattern kInNumberNounCase{
    [] {
        std::vector<std::string_view> forms;
        forms.reserve(NOUN_CASE_MAP->size());
        for (const auto& [form, tag] : *NOUN_CASE_MAP) forms.push_back(form);
        return cat(START_OR_NON_UKRAINIAN_LETTER, R"((У|у|В|в|На|на)\s+(\d+)\s+()", build_alternation(forms), ")",
                   NO_UKRAINIAN_LETTER_AHEAD);
    },
    PatternCase::ascii_insensitive};

// A number joined to the one before it ("між 5 і 10", "до 5, 7 та 10"): groups 1 the joining
// word with the white space before it, or a comma, 2 the number. A decimal, a percentage, a range, a scale word or a unit
// after it belong to the passes that read them with their noun, and so does a mixed number ("і 2 1/2").
const LazyPattern kJoinedNumber{[] {
    return cat(R"(((?:^|\s)(?:і|й|та|або|чи)|,)\s+)", not_money_amount(), R"((\d+))", NO_MIXED_FRACTION_AHEAD, R"((?!\d|[.,:/]\d|\s*%|[%–—-]))",
               no_scale_abbreviation_ahead(), no_unit_ahead(), NO_LETTER_AHEAD);
}};

// The locative rules need "у", "в" or "на" right before the white space in front of the number.
bool in_on_before_number(std::string_view text) {
    return precedes_spaced_digit(text, {"у", "У", "в", "В", "на", "На"});
}

// After a plural adjective the locative needs a locative noun (-ах, -ях) or another adjective
// (-их) after it, or no noun; "на 300 штатних одиниць" is the accusative with a genitive plural.
bool locative_phrase_follows(const MatchGroups& m) {
    return !m.has(5) || lowercase_text(m.text(5)).ends_with("х");
}

// The gender of the dative noun after a number, from its ending: "по одній сотці", "по одному
// кілограму", "завдяки одному учасникові"; masculine when no word follows.
Gender dative_gender_ahead(std::string_view following) {
    const std::string word = first_word_lowercase(following);
    if (word.ends_with("ові") || word.ends_with("еві") || word.ends_with("єві")) return Gender::m;
    if (word.ends_with("і")) return Gender::f;
    return Gender::m;
}

// The hour after "о"/"об" is an ordinal in the locative, as clock times are read:
// "о 10 годині" -> "о десятій годині", "о 7 ранку" -> "о сьомій ранку", "о 10 год." ->
// "о десятій годині".
constexpr std::uint64_t kLastHour = 24;

// The full stop of an abbreviated unit ("хв.", "год.", "км.") is kept only where it also ends
// the sentence: "до 5 хв. тому" -> "до п'яти хвилин тому", "до 5 хв. Потім" -> "... хвилин. Потім".
std::string_view unit_stop(const MatchGroups& m) {
    return sentence_stop(m.has(6) && !m.text(6).empty() ? m.text(6) : m.text(5), m.subject().substr(m.end(0)));
}

}  // namespace

std::optional<std::uint64_t> count_value(std::string_view digits) {
    const std::uint64_t value = leading_u64(digits);
    if (value == 0 && digits.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    return value;
}

bool over_in_genitive_phrase(std::string_view before) {
    return resolve_case(before, {}, ContextReading::quantity) == Case::genitive;
}

std::string read_over_number(std::string_view text) {
    if (!contains_text(text, "онад")) return std::string(text);  // Понад, понад
    return replace_all(kOverNumber, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(3));
        if (!n) return std::string(m.text(0));
        // "з понад 21 країни": the noun after it stays as written.
        if (over_in_genitive_phrase(m.subject().substr(0, m.end(2)))) {
            const Gender gender = m.has(4) ? Gender::f : genitive_count_gender(first_word_lowercase(m.subject().substr(m.end(0))));
            return cat(m.text(1), m.text(2), " ", genitive_words(*n, gender));
        }
        const Gender gender = m.has(4) ? Gender::f : Gender::m;
        return cat(m.text(1), m.text(2), " ", accusative_cardinal(cardinal_gender(*n, gender)));
    });
}

std::string read_from_number_genitive(std::string_view text) {
    if (!precedes_spaced_digit(text, {"з", "З"}) && !contains_any_text(text, {"з -", "з \u2212", "З -", "З \u2212", "з +", "З +"})) {
        return std::string(text);
    }
    return replace_all(kFromNumberGenitive, text, [](const MatchGroups& m) {
        // A plus is said as a word before the number: "з +5 до −12" -> "з плюс п'яти до".
        const bool plus = m.text(3).starts_with('+');
        const auto [minus_sign, digits] = split_minus(plus ? m.text(3).substr(1) : m.text(3));
        const std::string minus = plus ? std::string("плюс ") : std::string(minus_sign);
        const auto n = count_value(digits);
        if (!n) return std::string(m.text(0));
        if (!minus.empty()) {
            // A signed number is an amount: it is the start of a span or a part of a whole.
            const auto gender = genitive_noun_gender(m.text(5), *n);
            if (!gender) return std::string(m.text(0));
            return cat(m.text(1), m.text(2), " ", minus, genitive_words(*n, *gender), m.text(4), " ", m.text(5));
        }
        // The hours of the clock: "з 16 години", "з 9 до 18 години".
        bool hour = false;
        if (!m.has(4) && *n <= kLastClockHour) {
            if (clock_hour_noun(m.text(5), *n)) {
                hour = true;
            } else if (const auto end = first_match(kHourSpanEndAhead, m.subject().substr(m.end(3)))) {
                hour = !end->has(1) || clock_hour_noun("години", leading_u64(end->text(1)));
            }
        }
        if (hour) return cat(m.text(1), m.text(2), " ", ordinal_words(*n, OrdinalForm::gen_f), " ", m.text(5));
        // "з 25 прим.": a unit with its stop, which the measurement reading reads with its number.
        if (m.subject().substr(m.end(5)).starts_with('.') && find_unit(cat(m.text(5), ".")) != nullptr) {
            return std::string(m.text(0));
        }
        const auto gender = genitive_noun_gender(m.text(5), *n);
        if (!gender) return std::string(m.text(0));
        const std::string words = genitive_words(*n, *gender);
        const auto part = part_before_from(m.subject().substr(0, m.start(2)));
        return cat(m.text(1), part ? from_between(m.text(2), *part, words) : m.text(2), " ", words, m.text(4), " ",
                   m.text(5));
    });
}

std::string read_more_less_than_number(std::string_view text) {
    if (!contains_text(text, "ніж")) return std::string(text);
    return replace_all(kMoreLessThanNumber, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(4));
        if (!n) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", m.text(3), " ніж ",
                   cardinal_in_case(*n, GrammaticalCase::genitive));
    });
}

std::string read_with_number_instrumental(std::string_view text) {
    if (!precedes_spaced_digit(text, {"з", "З"}) &&
        !precedes_spaced_digit(text, governing_word_pieces(ContextReading::sign, Case::instrumental))) {
        return std::string(text);
    }
    return replace_all(kWithNumberInstrumental, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(3));
        if (!n) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", cardinal_in_case(*n, GrammaticalCase::instrumental),
                   " ", m.text(4));
    });
}

std::string read_in_number_adjective(std::string_view text) {
    if (!in_on_before_number(text)) return std::string(text);
    return replace_all(kInNumberAdjective, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(3));
        if (!n) return std::string(m.text(0));
        // A plural adjective goes with every count, a singular one only with 1, 21, 31 ..., whose
        // one takes the adjective's gender ("в одному новому", "у двадцяти одній новій");
        // "на 6 серій" is a noun in -ій, not an adjective.
        const std::string word = lowercase_text(m.text(4));
        const bool singular = plural_form(*n) == PluralForm::one;
        Gender gender = Gender::m;
        if (singular && word.ends_with("ій")) {
            gender = Gender::f;
        } else if (!(singular && word.ends_with("ому")) &&
                   !(*n != 1 && word.ends_with("их") && locative_phrase_follows(m))) {
            return std::string(m.text(0));
        }
        return cat(m.text(1), m.text(2), " ",
                   number_in_case(*n, GrammaticalCase::prepositional, gender), " ", m.text(4));
    });
}

std::string read_preposition_ordinal_noun(std::string text) {
    const auto read_with = [](auto noun_form) {
        return [noun_form](const MatchGroups& m) {
            const std::uint64_t n = leading_u64(m.text(3));
            const auto form = noun_form(m.text(4));
            if (n == 0 || !form) return std::string(m.text(0));
            return cat(m.text(1), m.text(2), " ", ordinal_words(n, *form), " ", m.text(4));
        };
    };
    std::string out = std::move(text);
    if (mentions_any(out, *PREPOSITION_ORDINAL_NOUN_FORMS)) {
        out = replace_all(kPrepositionOrdinalNoun, std::move(out), read_with(ordinal_genitive_form));
    }
    if (in_on_before_number(out) && mentions_any(out, *IN_ORDINAL_NOUN_FORMS)) {
        out = replace_all(kInNumberOrdinalNoun, std::move(out), read_with(ordinal_locative_form));
    }
    return out;
}

namespace {

// The gender of a noun in the instrumental singular after 1, 21, 31 ... ("учнем", "країною"), or
// nothing for a word that is not one.
std::optional<Gender> instrumental_singular_gender(std::string_view word) {
    constexpr std::size_t kShortest = 8;  // a stem of two letters and the ending
    if (word.size() < kShortest) return std::nullopt;
    for (const std::string_view ending : {"ою", "ею", "єю"}) {
        if (word.ends_with(ending)) return Gender::f;
    }
    for (const std::string_view ending : {"ом", "ем", "єм"}) {
        if (word.ends_with(ending)) return Gender::m;
    }
    return std::nullopt;
}

}  // namespace

std::string read_preposition_number(std::string_view text) {
    if (!governing_word_before_number(text, ContextReading::number)) return std::string(text);
    return replace_all(kPrepositionNumber, text, [](const MatchGroups& m) {
        const std::string preposition = collapse_spaces(lowercase_text(m.text(2)));
        // A plus is said as a word before the number, as a minus is: "до +4" -> "до плюс чотирьох".
        const bool plus = m.text(4).starts_with('+');
        const auto [minus_sign, digits] = split_minus(plus ? m.text(4).substr(1) : m.text(4));
        const std::string minus = plus ? std::string("плюс ") : std::string(minus_sign);
        const auto n = count_value(digits);
        if (!n) return std::string(m.text(0));
        auto tag = preposition_case_tag(preposition, minus.empty() ? n : std::nullopt);
        // A signed number is an amount, never a time or a count of things with "з" ("з -5 до 5"):
        // the genitive, or the instrumental of "між", "над", "перед" ("між мінус п'ятьма і").
        if (!minus.empty() && (!tag || (*tag != CaseTag::gen && (*tag != CaseTag::instr || span_role(preposition) == SpanRole::since)))) {
            return std::string(m.text(0));
        }
        if (!tag) return std::string(m.text(0));
        const bool at_o = preposition == "о" || preposition == "об";
        // The words after the number, past the later members of a list it opens, decide its case
        // where their form leaves one, whatever the preposition ("разом із 2 дітьми", "у 2, 3 або
        // 4 містах"), and its gender ("протягом 1, 2 чи 3 діб"). An acronym shows no case: after
        // "з" it is "with" where it names people or a group of them ("бій із 2 ДРГ"), else "from"
        // ("обстріляли з 1 РСЗВ").
        CountAgreement agreement;
        if (!m.has(5) && !m.has(7) && !m.has(9) && minus.empty() && !at_o) {
            agreement = agreement_after(*n, m.subject().substr(m.end(0)), m.subject().substr(0, m.start(4)));
        }
        if (agreement.shown) tag = case_tag_of(*agreement.shown);
        if (agreement.acronym && span_role(preposition) == SpanRole::since) {
            tag = agreement.agent ? CaseTag::instr : CaseTag::gen;
        }
        // "із 21 учнем": a noun in the instrumental singular after "з", "із", "зі" makes it "with".
        std::optional<Gender> with_gender;
        if (span_role(preposition) == SpanRole::since && !m.has(5) && !m.has(7) && !m.has(9) && !agreement.shown &&
            !agreement.acronym && plural_form(*n) == PluralForm::one) {
            with_gender = instrumental_singular_gender(first_word_lowercase(m.subject().substr(m.end(0))));
            if (with_gender) tag = CaseTag::instr;
        }
        // "з" between a part and its whole, or before a noun in the genitive, is "from, out of":
        // "1 з 4" -> "один із чотирьох", "з 3 млрд доларів" -> "з трьох мільярдів доларів".
        std::string_view written = m.text(2);
        // After a word of comparison it stays "with": "порівняно з 3 млрд доларів"; after a word
        // of a change it is "from": "зросла з 5 до 7".
        const std::string word_before = last_word_lowercase(m.subject().substr(0, m.start(2)));
        if (span_role(preposition) == SpanRole::since && *tag == CaseTag::instr && !with_gender && !m.has(3) &&
            !agreement.shown && !agreement.acronym &&
            governed_case(preposition, ContextReading::quantity, word_before) != Case::instrumental) {
            const auto part = part_before_from(m.subject().substr(0, m.start(2)));
            if (part || score_before_from(m.subject().substr(0, m.start(2)), *n) ||
                counted_part_before_from(m.subject().substr(0, m.start(2)), *n) ||
                genitive_noun_gender(first_word_lowercase(past_list_members(m.subject().substr(m.end(0))).after), *n) ||
                raises_cue(word_before, Cue::change)) {
                tag = CaseTag::gen;
                if (part) written = from_between(written, *part, cardinal_in_case(*n, GrammaticalCase::genitive));
            }
        }
        const GrammaticalCase grammatical_case = case_from_tag(*tag);
        const std::string head = m.has(3) ? cat(m.text(1), written, " ", m.text(3), " ", minus)
                                          : cat(m.text(1), written, " ", minus);
        if (m.has(7)) {
            const auto value = scaled_value(*n, m.text(7));
            if (!value) return std::string(m.text(0));
            return cat(head, cardinal_in_case(*value, grammatical_case), sentence_stop(m, 8));
        }
        if (m.has(5)) {
            const UnitForms* unit = find_unit(m.text(5));
            if (!unit) return std::string(m.text(0));
            if (at_o && unit->one == "година" && *n <= kLastHour) {
                return cat(head, ordinal_words(*n, OrdinalForm::loc_f), " годині", unit_stop(m));
            }
            // Any other unit is read here only after a genitive preposition.
            if (*tag != CaseTag::gen) return std::string(m.text(0));
            // 1, 21, 31 ... agree with the unit and take its genitive singular: "до одного
            // кілометра", "протягом однієї години"; every other count the genitive plural.
            const bool singular = plural_form(*n) == PluralForm::one;
            return cat(head, genitive_words(*n, unit->gender), " ",
                       singular ? unit->decimal : unit->many, unit_stop(m));
        }
        if (at_o && *n <= kLastHour) {
            return cat(head, ordinal_words(*n, OrdinalForm::loc_f));
        }
        Gender gender = m.has(9) ? Gender::f : with_gender.value_or(Gender::m);
        if (agreement.gender) {
            gender = *agreement.gender;
        } else if (*tag == CaseTag::dat) {
            gender = dative_gender_ahead(m.subject().substr(m.end(0)));
        } else if (*tag == CaseTag::gen && !m.has(9) && plural_form(*n) == PluralForm::one) {
            gender = genitive_count_gender(first_word_lowercase(m.subject().substr(m.end(0))));
        }
        return cat(head, number_in_case(*n, grammatical_case, gender));
    });
}

// The joined number takes the case the word before the first one asked of it, as the rules above
// read the first: "між п'ятьма та 10 учнями" -> "між п'ятьма та десятьма учнями".
std::string read_joined_number(std::string_view text) {
    if (!precedes_spaced_digit(text, {"і", "й", "та", "або", "чи", ","})) return std::string(text);
    return replace_all(kJoinedNumber, text, [](const MatchGroups& m) {
        const auto n = count_value(m.text(2));
        if (!n) return std::string(m.text(0));
        const std::string_view after = m.subject().substr(m.end(0));
        const std::string_view before = m.subject().substr(0, m.start(2));
        // The noun after the last member decides first, as for the first member.
        const CountAgreement agreement = agreement_after(*n, after, before);
        // A count of people in the genitive is left to the reading of the first member, which may
        // take the collective numeral for the whole list ("у родині 2 або 3 дітей").
        if (agreement.shown == Case::genitive && agreement.people) return std::string(m.text(0));
        auto governed = agreement.shown;
        if (!governed) governed = resolve_case(before, after, ContextReading::number, *n);
        // "з" before the first of counts of a genitive noun is "from", as for the first
        // ("з 5, 6 та 7 країн").
        if (governed == Case::instrumental && !agreement.shown &&
            span_role(last_word_lowercase(before_first_member(before))) == SpanRole::since &&
            genitive_noun_gender(first_word_lowercase(past_list_members(after).after), *n)) {
            governed = Case::genitive;
        }
        if (!governed || !oblique_case_of(*governed)) return std::string(m.text(0));
        Gender gender = Gender::m;
        if (agreement.gender) {
            gender = *agreement.gender;
        } else if (*governed == Case::dative) {
            gender = dative_gender_ahead(after);
        } else if (*governed == Case::genitive && plural_form(*n) == PluralForm::one) {
            gender = genitive_count_gender(first_word_lowercase(after));
        }
        return cat(m.text(1), " ", number_in_case(*n, *oblique_case_of(*governed), gender));
    });
}

namespace {

// A bracket between a count and its noun, as written, or with a count alone in it read in the
// count's case: "(7)" -> "(семи)" in "у п'яти (семи) учнів".
std::string bracket_in_case(std::string_view bracket, GrammaticalCase grammatical_case) {
    const std::size_t open = bracket.find('(');
    if (open == std::string_view::npos) return std::string(bracket);
    const std::string_view digits = bracket.substr(open + 1, bracket.size() - open - 2);
    const bool bare_count = !digits.empty() && std::ranges::all_of(digits, [](char c) { return is_ascii_digit(c); });
    const auto inner = bare_count ? count_value(digits) : std::nullopt;
    if (!inner) return std::string(bracket);
    return cat(bracket.substr(0, open + 1), cardinal_in_case(*inner, grammatical_case), ")");
}

}  // namespace

std::string read_in_number_noun_case(std::string text) {
    if (!in_on_before_number(text)) return text;
    std::string known = replace_all(kInNumberNounCase, std::move(text), [](const MatchGroups& m) {
        const auto tag = find_noun_case(lowercase_text(m.text(4)));
        const auto n = count_value(m.text(3));
        if (!tag || !n) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", cardinal_in_case(*n, case_from_tag(*tag)), " ",
                   m.text(4));
    });
    if (!in_on_before_number(known)) return known;
    if (precedes_spaced_digit(known, {"у", "У", "в", "В"}) &&
        contains_any_text(known, {"ів", "їв", "ей", "ян", "их"})) {
        known = replace_all(kInNumberPossessor, std::move(known), [](const MatchGroups& m) {
            const auto n = count_value(m.text(3));
            if (!n || resolve_case(m.subject().substr(0, m.start(3)), m.subject().substr(m.end(m.has(4) ? 4 : 3)),
                                   ContextReading::number, *n) != Case::genitive) {
                return std::string(m.text(0));
            }
            return cat(m.text(1), m.text(2), " ", cardinal_in_case(*n, GrammaticalCase::genitive),
                       bracket_in_case(m.text(4), GrammaticalCase::genitive), " ", m.text(5));
        });
    }
    if (!contains_text(known, "ах") && !contains_text(known, "ях")) return known;
    return replace_all(kInNumberLocativePlural, std::move(known), [](const MatchGroups& m) {
        const auto n = count_value(m.text(3));
        if (!n) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), " ", cardinal_in_case(*n, GrammaticalCase::prepositional),
                   bracket_in_case(m.text(4), GrammaticalCase::prepositional), " ", m.text(5));
    });
}

// Put before a number: not a money amount, which the money reading reads with its noun, in
// the gender of the unit and the case of the same preposition ("від 1 гривні" -> "від однієї
// гривні", "від 1 USD" -> "від одного долара").
std::string not_money_amount() {
    return cat(R"((?!(?:)", MONEY_AMOUNT_NUMBER, R"()\s*(?:)", PRONOUN_AHEAD, "(?:", CURRENCY_WORD_FORMS(),
               R"()(?![А-Яа-яЄєІіЇїҐґ'])|)", CURRENCY_TOKENS(), NO_LETTER_AHEAD, "))");
}

std::string no_scale_abbreviation_ahead() {
    return cat(R"((?!\s*)", SCALE_ABBREVIATIONS, NO_SMALL_UKRAINIAN_LETTER_AHEAD, ")");
}

std::string no_unit_ahead() { return cat(R"((?!\s*(?:)", UNIT_ALTERNATION(), ")", NO_LETTER_AHEAD, ")"); }

}  // namespace kelpir
