// The last readings of numbers, after every specialised pass: whatever digits are left are
// read in the nominative. "2+2" -> "2 плюс 2", "3,5" -> "три цілих і п'ять десятих",
// "-5" -> "мінус 5", "007" -> "нуль нуль сім", "1,500 грн" -> "один кома п'ять нуль нуль грн".
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "kelpir/masking/masking.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/readings/position_nouns.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

const LazyPattern kPlusBetweenDigits{R"((\d)\s*\+\s*(?=\d))"};

// The minus sign between two operands, which the character pass keeps only there: "2 − 3".
const LazyPattern kMinusSignBetweenOperands{" \u2212 "};

// A decimal with its minus, read together: "−2,5" -> "мінус дві цілих і п'ять десятих"; and
// the word in small letters after it, which is said in the genitive singular where it is the
// noun the decimal measures ("2,5 місяці" -> "місяця").
const LazyPattern kDecimal{[] {
    return cat("(", LEADING_MINUS, R"()?\b(\d+)[,.](\d+)\b(?:([ \t\x{a0}]+)([а-яєіїґ'’]+)(?![А-Яа-яЄєІіЇїҐґ'’\d-]))?)");
}};
constexpr int kDecimalSign = 1;
constexpr int kDecimalInteger = 2;
constexpr int kDecimalFraction = 3;
constexpr int kDecimalSpace = 4;
constexpr int kDecimalNoun = 5;

// Hyphen-minus, minus sign, en dash and em dash all stand for a minus before a number, at the
// start of the text or after white space or an opening bracket.
const LazyPattern kLeadingMinus{R"((^|[\s(\[])(?:-|−|–|—)(\d))"};
// A number between two hyphens is a mark, not a negative number: "(позначка -0-)".
const LazyPattern kHyphenedMark{R"((^|[\s(\[])-(\d{1,3})-(?=$|[\s)\],.;:]))"};

// Group 1 is set when the noun тисяча follows in words: the number agrees with it
// ("2 тисячі" -> "дві тисячі", not "два"), in the accusative before тисячу ("1 тисячу" ->
// "одну тисячу"), in the genitive before a singular тисячі ("1 тисячі" -> "однієї тисячі");
// group 2 is set for that accusative.
// Otherwise groups 3 and 4 take the white space and the word in small letters after it, which
// the lexicon of word forms may know: the number agrees with it, or is an ordinal before it.
const LazyPattern kRemainingInteger{
    R"(\b\d+\b(?:(?=\s+(тисяч(у(?![А-Яа-яЄєІіЇїҐґ']))?(?:і(?![А-Яа-яЄєІіЇїҐґ']))?))|([ \t\x{a0}]+)([а-яєіїґ'’]+)(?![А-Яа-яЄєІіЇїҐґ'’\d-])|))"};
constexpr int kSpaceAfter = 3;
constexpr int kWordAfter = 4;

// A comma followed by three or more digits before a currency is a thousands separator or a
// long fraction the writer meant; the digits after it are named one by one.
const LazyPattern kCommaAmount{
    R"(\b(\d+),(\d{3,})(?=\s*(?:грн|UAH|USD|EUR|GBP|[$€£₴]|долар|євро|фунт)))",
    PatternCase::ascii_insensitive};

std::string spelled_digits(std::string_view digits) { return join_words(digit_words(digits)); }

// A letter that no reading took stays glued to the digits ("2017р", "5й"); the number words never
// swallow it: a space parts them.
std::string_view space_before_glued_letter(const MatchGroups& m) {
    const std::string_view subject = m.subject();
    return m.end(0) < subject.size() && is_cyrillic_letter(decode_utf8_at(subject, m.end(0)).code) ? " " : "";
}

// A dash and a number right after a decimal, in digits or as another reading wrote it with its
// unit: the first end of a range ("0,21-0,28 мг/м³"), which stays in the case of the second.
const LazyPattern kRangeDashAhead{R"(^(?:-|–|—)(?:\d|[а-яєіїґ]))"};

}  // namespace

std::string read_plus_between_digits(std::string_view text) {
    return replace_all(kPlusBetweenDigits, text,
                       [](const MatchGroups& m) { return cat(m.text(1), " плюс "); });
}

std::string read_minus_sign_between_operands(std::string_view text) {
    return replace_all(kMinusSignBetweenOperands, text, [](const MatchGroups&) { return std::string(" мінус "); });
}

// A decimal in the oblique case the words before it ask ("до 5,7" -> "до п'яти цілих і семи
// десятих", "при 2,5" -> "при двох цілих і п'яти десятих"), and after the prepositions that put it in the accusative ("на 1,5", "в
// 1,5 раза" -> "на одну цілу і п'ять десятих"). "з" governs either case and is left alone unless
// a change or a span starts there (`means_from`), and so
// is a number with a dot, which is as often a time or a version as a decimal (but not after
// "понад", which puts whatever number follows in the accusative).
std::string read_decimals(std::string_view text) {
    PrecedingText preceding;
    return replace_all(kDecimal, text, [&preceding](const MatchGroups& m) {
        const std::string_view before = preceding.before(m);
        const std::string preposition = last_word_lowercase(before);
        const std::string_view sign = m.has(kDecimalSign) ? "мінус " : "";
        const std::string_view integer = m.text(kDecimalInteger);
        const std::string_view fraction = m.text(kDecimalFraction);
        const bool comma = m.subject()[m.end(kDecimalInteger)] == ',';
        // The word after the number, as written, or a space before a letter glued to it.
        const std::string written_tail = m.has(kDecimalNoun) ? cat(m.text(kDecimalSpace), m.text(kDecimalNoun))
                                                             : std::string(space_before_glued_letter(m));
        // A code with a full stop is no decimal: after a field of study's word ("за спеціальністю
        // 8.0203020201"), or with a long tail led by a zero, as no measured value is written.
        if (!comma && sign.empty() &&
            ((fraction.size() >= 6 && fraction.front() == '0' && integer != "0") || is_specialty_code_context(before))) {
            return cat(read_dotted_number(m.subject().substr(m.start(kDecimalInteger),
                                                             m.end(kDecimalFraction) - m.start(kDecimalInteger))),
                       written_tail);
        }
        // The noun the decimal measures is said in the genitive singular; where it is written in the
        // dative, instrumental or locative alone, the decimal takes that case ("з 2,5 кілограмами").
        std::optional<NounAfterFraction> noun;
        if (m.has(kDecimalNoun)) noun = noun_after_fraction(m.text(kDecimalNoun));
        const std::string tail = noun ? cat(m.text(kDecimalSpace), noun->genitive_singular) : written_tail;
        // The genitive, dative, instrumental or locative the words before ask: "до 5,7", "при
        // двох цілих", "завдяки одній цілій і п'яти десятим"; "з" is left alone.
        // "з" is "from" where a change or a span starts there ("зросла з 1,5", "з 1,5 до 2").
        const std::string_view after = m.subject().substr(m.end(kDecimalFraction));
        std::optional<Case> governed = noun ? noun->amount_case : std::nullopt;
        if (!governed && comma && !matches_anywhere(kRangeDashAhead, after)) {
            const std::string_view whole_before = m.subject().substr(0, m.start(0));
            if (span_role(preposition) != SpanRole::since) {
                // The words that govern a decimal alone answer where those of a number do not:
                // "бракує нуля цілих і трьох десятих".
                const WordsAround words(whole_before, after);
                governed = resolve_case(words, ContextReading::number);
                if (!governed) governed = resolve_case(words, ContextReading::decimal);
            } else if (means_from(whole_before, after)) {
                governed = Case::genitive;
            }
        }
        if (governed && oblique_case_of(*governed)) {
            const std::string_view number = m.subject().substr(m.start(kDecimalInteger),
                                                               m.end(kDecimalFraction) - m.start(kDecimalInteger));
            // A singular noun in the case of the words before stays so: "при 1,5 дозі".
            const std::string_view noun_words = noun && noun->singular_in(*governed) ? std::string_view(written_tail)
                                                                                      : std::string_view(tail);
            if (auto words = read_number_in_case(number, *governed, Gender::f)) return cat(sign, *words, noun_words);
        }
        // The accusative of a preposition, or of a verb whose object the decimal is ("Додайте сіль і
        // 1,5 склянки": "одну цілу"); a number with a dot before "раза" counts times, a decimal
        // however written ("в 1.25 раза": "в одну цілу").
        const std::string words = decimal_or_digit_words(integer, fraction);
        const std::string next = comma ? std::string() : first_word_lowercase(after);
        const bool times = next == "раза" || next == "рази" || next == "разів";
        if ((comma || times || preposition == "понад") &&
            (governed == Case::accusative || governed_case(preposition, ContextReading::decimal) == Case::accusative)) {
            return cat(sign, accusative_cardinal(words), tail);
        }
        return cat(sign, words, tail);
    });
}

std::string read_leading_minus(std::string_view text) {
    // The mark needs a hyphen, one to three digits and a hyphen: a scan before the pattern.
    bool marked = false;
    for (std::size_t at = text.find('-'); at != std::string_view::npos && !marked; at = text.find('-', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && end - at <= 3 && is_ascii_digit(text[end])) ++end;
        marked = end > at + 1 && end < text.size() && text[end] == '-';
    }
    const auto minus = [](std::string_view t) {
        return replace_all(kLeadingMinus, t, [](const MatchGroups& m) { return cat(m.text(1), "мінус ", m.text(2)); });
    };
    if (!marked) return minus(text);
    return minus(replace_all(kHyphenedMark, text, [](const MatchGroups& m) { return cat(m.text(1), m.text(2)); }));
}

namespace {

// A form of a noun that numbers a part of a text or a list ("підпункті", "пункту", "абзац"): a
// number next to it is that part's number, read as written.
bool names_reference(std::string_view word) {
    static constexpr std::string_view kReferences[] = {
        "пункт", "підпункт", "абзац", "стаття", "частина", "розділ", "підрозділ", "глава", "параграф",
        "додаток", "рядок", "графа", "таблиця", "рисунок", "номер", "том", "сторінка", "позиція",
        "примітка"};
    // Their forms are Cyrillic words: one of ASCII bytes alone (a number before a number, in a
    // long list of them) is none, without a look into the lexicon.
    if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech != PartOfSpeech::noun) continue;
        for (const std::string_view reference : kReferences) {
            if (analysis.lemma == reference) return true;
        }
    }
    return false;
}

// Nouns of a time of day: "о 5 ранку" is an hour, not a fifth morning.
bool names_time_of_day(std::string_view lemma) {
    return lemma == "ранок" || lemma == "вечір" || lemma == "ніч" || lemma == "день" || lemma == "година";
}

std::string cardinal_for_noun(std::uint64_t n, Gender gender, std::optional<GrammaticalCase> grammatical_case) {
    NumberWords words = cardinal_word_list(n);
    if (gender == Gender::f) make_feminine(words);
    if (gender == Gender::n) make_neuter(words);
    if (grammatical_case) inflect_words(words, *grammatical_case);
    return join_words(words);
}

constexpr std::string_view kCollectives[] = {"", "", "двоє", "троє", "четверо"};

// The reading of the count `n` that the word after it asks for, with that word (changed where
// the count asks another form of it), or nothing when the lexicon does not decide:
//   a noun that can only be dative, instrumental or locative puts the count in that case
//     ("21 військовослужбовцю" -> "двадцять одному військовослужбовцю", "256 голосами");
//   a feminine or neuter noun makes "один" and "два" agree ("2 палички" -> "дві палички",
//     "1 саше" -> "одне саше", "1 особу" -> "одну особу");
//   a plural-only noun after 2-4 takes the collective numeral ("2 двері" -> "двоє дверей");
//   a singular noun that the count cannot count makes it an ordinal ("3 курсу" -> "третього
//     курсу").
struct CountReading {
    std::string count;
    std::string word;
};

// "2 нових книжки", "32 особливі дитини": after two to four an adjective in the nominative or
// genitive plural describes the noun after it (or after another adjective and a conjunction) in
// the nominative plural, or in the genitive
// singular that writers give a noun whose plural is another word ("дитини"); its readings as that
// nominative plural, none where no such noun follows.
std::vector<WordAnalysis> noun_after_plural_adjective(std::string_view word, std::string_view after) {
    std::vector<WordAnalysis> nouns;
    const auto readings = analyses(word);
    const bool plural = std::any_of(readings.begin(), readings.end(), [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::adjective && a.number == WordNumber::plural &&
               (a.grammatical_case == Case::genitive || a.grammatical_case == Case::nominative);
    });
    if (!plural || std::any_of(readings.begin(), readings.end(), [](const WordAnalysis& a) {
            return a.part_of_speech == PartOfSpeech::noun;
        })) {
        return nouns;
    }
    std::string_view next = first_word(after);
    if (next.empty() || is_capital_letter(decode_utf8_at(next, 0).code)) return nouns;
    // "2 оперні й балетна вистави": another adjective joined by a conjunction stands before the
    // noun.
    if (next == "й" || next == "і" || next == "та") {
        const std::string_view rest = after.substr(static_cast<std::size_t>(next.data() - after.data()) + next.size());
        const std::string_view second = first_word(rest);
        const auto second_readings = analyses(second);
        if (second_readings.empty() || !std::all_of(second_readings.begin(), second_readings.end(), [](const WordAnalysis& a) {
                return a.part_of_speech == PartOfSpeech::adjective;
            })) {
            return nouns;
        }
        next = first_word(rest.substr(static_cast<std::size_t>(second.data() - rest.data()) + second.size()));
        if (next.empty() || is_capital_letter(decode_utf8_at(next, 0).code)) return nouns;
    }
    for (WordAnalysis noun : analyses(next)) {
        if (noun.part_of_speech != PartOfSpeech::noun) continue;
        const bool nominative_plural = noun.number == WordNumber::plural &&
                                       (noun.grammatical_case == Case::nominative || noun.grammatical_case == Case::accusative);
        const bool genitive_singular = noun.number == WordNumber::singular && noun.grammatical_case == Case::genitive;
        if (!nominative_plural && !genitive_singular) continue;
        noun.number = WordNumber::plural;
        if (genitive_singular) noun.grammatical_case = Case::nominative;
        nouns.push_back(noun);
    }
    return nouns;
}

// Whether the word before is an impersonal verb form in "-но", "-то" ("зареєстровано", "вбито"),
// whose object is in the accusative.
bool after_impersonal_verb(std::string_view before) {
    const std::string verb = last_word_lowercase(before);
    return (verb.ends_with("но") || verb.ends_with("то")) && is_verb_form(verb);
}

// Whether `word`, an adjective in the genitive plural and nothing else, stands for a noun of
// people ("затримано 2 підозрюваних", "поранено 3 цивільних"): no noun or adjective follows it and
// an impersonal form in "-но", "-то", which takes an object, stands right before the number
// ("прибуло двоє підозрюваних" counts a subject).
bool names_people_after_verb(std::string_view word, std::string_view after, std::string_view before) {
    const auto readings = analyses(word);
    if (readings.empty()) return false;
    for (const WordAnalysis& a : readings) {
        if (a.part_of_speech != PartOfSpeech::adjective || a.number != WordNumber::plural ||
            (a.grammatical_case != Case::genitive && a.grammatical_case != Case::locative)) {
            return false;
        }
    }
    const std::string_view next = first_word(after);
    if (!next.empty()) {
        for (const WordAnalysis& a : analyses(next)) {
            if (a.part_of_speech == PartOfSpeech::noun || a.part_of_speech == PartOfSpeech::adjective) return false;
        }
    }
    return after_impersonal_verb(before);
}

std::optional<CountReading> count_by_word_after(std::uint64_t n, std::string_view word, std::string_view after,
                                                std::string_view before) {
    // The nouns a count of words reaches: the word's own, or those of the noun after an adjective.
    std::vector<WordAnalysis> nouns = described_noun_readings(word, after, NounAfterAdjective::lower_case_word);
    const PluralForm form = plural_form(n);
    if (nouns.empty() && form == PluralForm::few) {
        nouns = noun_after_plural_adjective(word, after);
        // "затримано 2 підозрюваних": an adjective in the genitive plural with no noun after it
        // names people, the object of the verb before it, the count in the animate accusative.
        if (nouns.empty() && n % 100 < 10 && names_people_after_verb(word, after, before)) {
            return CountReading{cardinal_for_noun(n, Gender::m, GrammaticalCase::genitive), std::string(word)};
        }
    }
    // A plural-only noun that is also the plural of a noun of one gender is that plural
    // ("ручки"); the count then agrees with the noun.
    if (std::any_of(nouns.begin(), nouns.end(), [](const WordAnalysis& a) { return a.gender != WordGender::plural_only; })) {
        std::erase_if(nouns, [](const WordAnalysis& a) { return a.gender == WordGender::plural_only; });
    }
    if (nouns.empty()) return std::nullopt;
    const WordNumber counted = form == PluralForm::one ? WordNumber::singular : WordNumber::plural;
    unsigned cases = 0;         // the cases of the readings in the number the count asks for
    unsigned genders = 0;       // the genders of those readings
    unsigned other_cases = 0;   // the cases of the other number's readings
    bool plural_only = true;
    std::string_view lemma;
    for (const WordAnalysis& noun : nouns) {
        plural_only = plural_only && noun.gender == WordGender::plural_only;
        const unsigned bit = 1u << static_cast<unsigned>(noun.grammatical_case);
        if (noun.number == counted) {
            cases |= bit;
            genders |= 1u << static_cast<unsigned>(number_gender(noun.gender));
            lemma = noun.lemma;
        } else {
            other_cases |= bit;
        }
    }
    const auto case_bit = [](Case c) { return 1u << static_cast<unsigned>(c); };
    const bool one_gender = genders != 0 && (genders & (genders - 1)) == 0;
    const auto gender_bit = [](Gender g) { return 1u << static_cast<unsigned>(g); };
    const Gender gender = genders == gender_bit(Gender::f)   ? Gender::f
                          : genders == gender_bit(Gender::n) ? Gender::n
                                                             : Gender::m;
    // A count that cannot count the word: a singular in the genitive or the locative after a
    // number that asks for the plural.
    if (form != PluralForm::one) {
        const unsigned countable = form == PluralForm::few ? cases
                                                           : cases & ~(case_bit(Case::nominative) |
                                                                       case_bit(Case::accusative));
        if (countable == 0 && n < 10000) {
            for (const Case c : {Case::genitive, Case::locative}) {
                if ((other_cases & case_bit(c)) == 0) continue;
                for (const WordAnalysis& noun : nouns) {
                    if (noun.number != WordNumber::singular || noun.grammatical_case != c) continue;
                    if (names_time_of_day(noun.lemma)) return std::nullopt;
                    // "2 типу": a masculine in "-у", "-ю" that the lexicon reads as the dative and
                    // locative only is as often the genitive it gives to an animate twin ("типа");
                    // no preposition of the locative before, it is that genitive.
                    const bool genitive_in_u = c == Case::locative && noun.gender == WordGender::masculine &&
                                               (word.ends_with("у") || word.ends_with("ю")) &&
                                               !is_locative_preposition(last_word_lowercase(before));
                    if (genitive_in_u) return CountReading{ordinal_words(n, OrdinalForm::gen), std::string(word)};
                    // "2 гірника": the genitive in -а of a masculine is a common slip for the
                    // plural after 2-4, a count still.
                    if (form == PluralForm::few && noun.gender == WordGender::masculine &&
                        (word.ends_with("а") || word.ends_with("я"))) {
                        return std::nullopt;
                    }
                    return CountReading{ordinal_words(n, ordinal_form_for(c, number_gender(noun.gender))),
                                        std::string(word)};
                }
            }
        }
    }
    if (cases == 0) return std::nullopt;
    // A genitive singular after one, 21, 31 ... ("на території 1 району", "ціна 1 літра"): "один"
    // agrees with it, "одного", "однієї"; a noun that numbers a position makes it the ordinal
    // ("студент 1 курсу" -> "першого курсу").
    if (form == PluralForm::one && cases != 0 && (cases & case_bit(Case::nominative)) == 0 &&
        !names_time_of_day(lemma)) {
        // "туру", which the lexicon reads as the dative only (or a form of "тура"), is the genitive
        // too.
        if (const auto position = PREPOSITION_ORDINAL_NOUN_FORMS->find(lowercase_text(word));
            position != PREPOSITION_ORDINAL_NOUN_FORMS->end() && !is_locative_preposition(last_word_lowercase(before))) {
            return CountReading{ordinal_words(n, position->second), std::string(word)};
        }
        if (one_gender && (cases & case_bit(Case::genitive)) != 0) {
            // The object of a verb or of a preposition of the accusative, an animate accusative:
            // only the last word of a compound number changes ("опитали 2741 керівника" -> "дві
            // тисячі сімсот сорок одного", "на 51 учасника" -> "на п'ятдесят одного"). After "у",
            // "в" it is a possessor's genitive ("у 21 учасника").
            const std::string verb = last_word_lowercase(before);
            const bool accusative_preposition = may_govern(verb, Case::accusative) && !may_govern(verb, Case::genitive) &&
                                                span_role(verb) != SpanRole::in;
            if (n > 20 && (cases & case_bit(Case::accusative)) != 0 && !verb.empty() &&
                (accusative_preposition || is_verb_form(verb))) {
                std::string words = cardinal_for_noun(n, gender, std::nullopt);
                if (words.ends_with("один")) return CountReading{animate_one(std::move(words)), std::string(word)};
            }
            return CountReading{cardinal_for_noun(n, gender, GrammaticalCase::genitive), std::string(word)};
        }
    }
    // A genitive plural after 2-4 that no nominative reading shares: the count is in the genitive
    // too, or the animate accusative ("зареєстровано 2 кандидатів" -> "двох кандидатів"). After
    // 22-24, 32-34 ... writers often put the genitive for the plural ("222 графічних творів"): a
    // slip, left as written.
    const bool genitive_plural_only = (cases & case_bit(Case::genitive)) != 0 &&
                                      (cases & (case_bit(Case::nominative) | case_bit(Case::dative) |
                                                case_bit(Case::instrumental) | case_bit(Case::locative))) == 0;
    // People after a compound count that a verb takes for its object: the animate accusative,
    // whose last word alone changes ("повернули 103 захисників" -> "сто трьох", "затримали 22
    // порушників" -> "двадцять двох").
    if (form == PluralForm::few && n > 4 && genitive_plural_only && names_people(lemma)) {
        const std::string verb = last_word_lowercase(before);
        if (takes_count_as_object(verb) && !object_before_verb(before)) {
            return CountReading{cat(cardinal_for_noun(n - n % 10, gender, std::nullopt), " ",
                                    cardinal_for_noun(n % 10, gender, GrammaticalCase::genitive)),
                                std::string(word)};
        }
    }
    if (form == PluralForm::few && n % 100 < 10 && genitive_plural_only) {
        // People counted with no verb before them whose object they are, nor a noun whose
        // attribute they are ("Батьки 3 першокласників" трьох), take the collective numeral ("У
        // родині 3 дітей" -> "троє дітей", "загинуло 2 дітей" -> "двоє").
        if (n <= 4 && names_people(lemma) && counts_people_collectively(before)) {
            return CountReading{std::string(kCollectives[n]), std::string(word)};
        }
        return CountReading{cardinal_for_noun(n, gender, GrammaticalCase::genitive), std::string(word)};
    }
    // A form of the dative and the locative alike ("військовослужбовцю") is the locative only
    // after a preposition of it.
    if (cases == (case_bit(Case::dative) | case_bit(Case::locative))) {
        cases = is_locative_preposition(last_word_lowercase(before)) ? case_bit(Case::locative)
                                                                     : case_bit(Case::dative);
    }
    for (const Case c : {Case::dative, Case::instrumental, Case::locative}) {
        if (cases != case_bit(c) || !one_gender) continue;
        const GrammaticalCase grammatical = c == Case::dative         ? GrammaticalCase::dative
                                            : c == Case::instrumental ? GrammaticalCase::instrumental
                                                                      : GrammaticalCase::prepositional;
        return CountReading{cardinal_for_noun(n, gender, grammatical), std::string(word)};
    }
    if (plural_only && form == PluralForm::few && n <= 4 && (cases & case_bit(Case::nominative))) {
        const std::string genitive = inflect_noun(lemma, WordNumber::plural, Case::genitive);
        if (!genitive.empty()) return CountReading{std::string(kCollectives[n]), genitive};
    }
    if (!one_gender || gender == Gender::m) return std::nullopt;
    if (form == PluralForm::one && cases == case_bit(Case::accusative) && gender == Gender::f) {
        return CountReading{accusative_cardinal(cardinal_for_noun(n, gender, std::nullopt)), std::string(word)};
    }
    if ((cases & case_bit(Case::nominative)) == 0) return std::nullopt;
    if (form == PluralForm::many) return std::nullopt;
    return CountReading{cardinal_for_noun(n, gender, std::nullopt), std::string(word)};
}

// "31 із 35 ракет": a count of a part of the whole counted after it agrees with the noun
// there, and after a verb it is the verb's object in the accusative ("збили тридцять одну із
// тридцяти п'яти ракет").
std::optional<std::string> count_of_part(std::uint64_t n, std::string_view after, std::string_view before) {
    // The whole: its digits, or its words where a reading before took them ("тридцяти п'яти").
    const std::vector<std::string_view> words_after = split_at_spaces(after.substr(0, 120));
    std::string_view noun;
    bool whole = false;
    for (const std::string_view piece : words_after) {
        if (!piece.empty() && is_ascii_digit(piece.front()) &&
            std::all_of(piece.begin(), piece.end(), [](char c) { return is_ascii_digit(c); })) {
            whole = true;
            continue;
        }
        if (piece.empty()) continue;
        const std::vector<WordAnalysis> readings = analyses(piece);
        const bool numeral = std::any_of(readings.begin(), readings.end(), [](const WordAnalysis& a) {
            return a.part_of_speech == PartOfSpeech::numeral;
        });
        if (numeral) {
            whole = true;
            continue;
        }
        noun = first_word(piece);
        break;
    }
    if (!whole || noun.empty()) return std::nullopt;
    unsigned genders = 0;
    for (const WordAnalysis& analysis : analyses(noun)) {
        if (analysis.part_of_speech != PartOfSpeech::noun || analysis.gender == WordGender::plural_only) continue;
        genders |= 1u << static_cast<unsigned>(number_gender(analysis.gender));
    }
    const PluralForm form = plural_form(n);
    const bool feminine = genders == 1u << static_cast<unsigned>(Gender::f);
    const bool neuter = genders == 1u << static_cast<unsigned>(Gender::n);
    // The part takes the case the word before it asks, as the whole would: "для двох із десяти
    // учнів"; after "у", "в" a part of people says whose ("у двох з десяти опитаних"), any other
    // part where ("в одному з десяти випадків").
    const std::string preposition = last_word_lowercase(before);
    const std::optional<Case> governed =
        span_role(preposition) == SpanRole::in ? (people_genitive_plural(noun) ? Case::genitive : Case::locative)
                                               : resolve_case(before, {}, ContextReading::number, n);
    if (governed == Case::genitive || (governed && oblique_case_of(*governed))) {
        const GrammaticalCase grammatical = *governed == Case::genitive ? GrammaticalCase::genitive : *oblique_case_of(*governed);
        return cardinal_for_noun(n, feminine ? Gender::f : neuter ? Gender::n : Gender::m, grammatical);
    }
    if (!(feminine && form != PluralForm::many) && !(neuter && form == PluralForm::one)) return std::nullopt;
    const std::string words = cardinal_for_noun(n, feminine ? Gender::f : Gender::n, std::nullopt);
    const std::string verb = last_word_lowercase(before);
    if (feminine && form == PluralForm::one && !verb.empty() && is_verb_form(verb)) return accusative_cardinal(words);
    return words;
}

// Whether `count` names `n` as a name may: a cardinal in the nominative of some gender, or an
// ordinal ("автобус двадцять п'ятого маршруту"), not a cardinal in another case.
bool names_by_number(std::uint64_t n, std::string_view count) {
    if (std::ranges::any_of(std::array{Gender::m, Gender::f, Gender::n},
                            [&](Gender gender) { return cardinal_gender(n, gender) == count; })) {
        return true;
    }
    for (std::size_t form = 0; form < ORDINAL_FORM_NAMES.size(); ++form) {
        if (ordinal_words(n, static_cast<OrdinalForm>(form)) == count) return true;
    }
    return false;
}

// The endings of an adjective in an oblique case, which may stand for its noun.
bool stands_for_noun_ending(std::string_view word) {
    for (const std::string_view ending : {"ому", "ій", "им", "ими", "их", "ою", "ім", "іми", "іх"}) {
        if (word.ends_with(ending)) return true;
    }
    return false;
}

// The count in the case and gender the words after it show, past the later members of a list
// it opens ("у 2, 3 або 4 містах" -> "двох", "6 військово-цивільним" -> "шістьом", "21
// постраждалому" -> "двадцяти одному"), or in their gender ("1, 2 або 3 тисячі" -> "одна", after
// a verb "одну"); nothing where they show neither.
std::optional<std::string> count_by_agreement(std::uint64_t n, std::string_view after, std::string_view before) {
    before = before_first_member(before);
    const std::string word_before = last_word_lowercase(before);
    // The members of a list after a noun of a reference name items: "пунктами 1, 2 та 3 частини".
    if (introduces_article_reference(before) || names_reference(word_before)) return std::nullopt;
    const CountAgreement agreement = agreement_after(n, after, before);
    const Gender gender = agreement.gender.value_or(Gender::m);
    if (agreement.shown) {
        // People counted with no verb before them whose object they are, nor a noun whose
        // attribute they are, take the collective numeral ("У родині 2 або 3 дітей").
        if (*agreement.shown == Case::genitive && agreement.people && plural_form(n) == PluralForm::few && n <= 4 &&
            counts_people_collectively(before)) {
            return std::string(kCollectives[n]);
        }
        return cardinal_for_noun(n, gender, oblique_case_of(*agreement.shown));
    }
    if (gender == Gender::m || plural_form(n) == PluralForm::many) return std::nullopt;
    std::string words = cardinal_for_noun(n, gender, std::nullopt);
    if (gender == Gender::f && plural_form(n) == PluralForm::one &&
        resolve_case(before, after, ContextReading::quantity) == Case::accusative) {
        return accusative_cardinal(words);
    }
    return words;
}

}  // namespace

std::string read_remaining_integers(std::string_view text) {
    return replace_all(kRemainingInteger, text, [](const MatchGroups& m) {
        const std::string_view digits = m.text(0).substr(0, m.has(kSpaceAfter) ? m.start(kSpaceAfter) - m.start(0)
                                                                                : m.text(0).size());
        // The word after it, where the match took it, stays as it is unless the lexicon reads it.
        const std::string_view word = m.has(kWordAfter) ? m.text(kWordAfter) : std::string_view();
        const std::string_view space = m.has(kWordAfter) ? m.text(kSpaceAfter) : std::string_view();
        // A leading zero makes a code, not a quantity: "007" is read digit by digit.
        if (digits.size() > 1 && digits.front() == '0') {
            return cat(spelled_digits(digits), word.empty() ? space_before_glued_letter(m) : space, word);
        }
        if (m.has(1) && digits.size() <= 18) {
            const std::uint64_t n = leading_u64(digits);
            // "1 тисячі", "21 тисячі": the writer put the genitive singular, which agrees with one
            // only in the genitive ("закупівлі однієї тисячі генераторів").
            if (m.text(1) == "тисячі" && plural_form(n) == PluralForm::one) {
                return join_words(cardinal_words_case(n, CaseTag::gen, Gender::f));
            }
            const std::string words = cardinal_gender(n, Gender::f);
            return m.has(2) ? accusative_cardinal(words) : words;
        }
        const std::string_view before = m.subject().substr(0, m.start(0));
        // A number of its own, not the end of "297-4" or "4/3", nor a reference: "пунктом 1
        // рішення" is item one of the decision, "підпункті 2 пункту 1" item two.
        const auto own = [&](std::uint64_t n) {
            return n != 0 &&
                   (before.empty() || is_white_space(decode_utf8_before(before, before.size())) || before.ends_with("(")) &&
                   !introduces_article_reference(before) && !names_reference(last_word_lowercase(before));
        };
        if (word.empty() && digits.size() <= 18) {
            // A member of a list, or a count before a hyphenated word: the words after it may show
            // its case and gender ("у 2, 3 або 4 містах", "6 військово-цивільним").
            const std::uint64_t n = leading_u64(digits);
            // A list goes on after a comma or white space, a hyphenated or capital word after white
            // space.
            const std::string_view after = m.subject().substr(m.end(0));
            if (own(n) && !after.empty() && (after.front() == ',' || is_ascii_space(after.front()))) {
                if (auto count = count_by_agreement(n, after, before)) return *count;
                // A thousand that opens a list is in the case of the whole list, as the later
                // members are ("отримали тисячу сто, тисячу двісті і тисячу триста").
                if (past_list_members(after).members > 0) return thousand_in_context(integer_text_words(digits), before, after);
            }
        }
        if (!word.empty() && digits.size() <= 18) {
            const std::string_view after = m.subject().substr(m.end(0));
            const std::uint64_t n = leading_u64(digits);
            if (own(n) && !names_reference(word)) {
                // After a route's noun the number is its name: a count of the word after it only
                // where it agrees with it in the nominative ("Рейс 9101 компанії" is no count).
                // After a carrier's code ("рейс PS 9101") it never counts the noun after it.
                const bool route = names_a_route(before);
                const std::string_view code_end = trim_white_space_end(before);
                const bool after_carrier_code = !code_end.empty() && is_ascii_capital(code_end.back());
                // A medal's metal with no noun after it counts medals, not the locative of a metal
                // ("2 золоті" -> "дві золоті", "1 золоту" -> "одну золоту").
                if (!route && names_medal(word)) {
                    if (auto count = count_by_agreement(n, m.subject().substr(m.start(kSpaceAfter)), before)) {
                        // The adjective's accusative is the count's, however far its verb: "та 1 бронзову".
                        if (word.ends_with("у") && plural_form(n) == PluralForm::one) *count = accusative_cardinal(*count);
                        return cat(*count, space, word);
                    }
                }
                if (const auto reading = count_by_word_after(n, word, after, before)) {
                    if (!route || (!after_carrier_code && names_by_number(n, reading->count))) {
                        return cat(reading->count, space, reading->word);
                    }
                    return cat(integer_text_words(digits), space, word);
                }
                if (word == "з" || word == "із" || word == "зі") {
                    if (const auto count = count_of_part(n, after, before)) return cat(*count, space, word);
                }
                // A member of a list, or an adjective of the dative, instrumental or locative that
                // stands for its noun ("21 постраждалому", "2 поранених").
                if (!route && (joins_list_members(word) || stands_for_noun_ending(word))) {
                    if (auto count = count_by_agreement(n, m.subject().substr(m.start(kSpaceAfter)), before)) {
                        return cat(*count, space, word);
                    }
                }
                return cat(thousand_in_context(integer_text_words(digits), before, m.subject().substr(m.start(kSpaceAfter))),
                           space, word);
            }
            return cat(integer_text_words(digits), space, word);
        }
        return cat(integer_text_words(digits), space_before_glued_letter(m));
    });
}

std::string read_comma_amounts(std::string_view text) {
    return replace_all(kCommaAmount, text, [](const MatchGroups& m) {
        return cat(integer_text_words(m.text(1)), " кома ", spelled_digits(m.text(2)));
    });
}

}  // namespace kelpir
