// A verb's places and the case of a number after it: whether the verb takes an object (its
// passive participle in the lexicon, `transitive_verb`), whether the words before it fill its
// subject's or its object's place, and so whether the number is its object, in the accusative,
// or its subject, in the nominative:
//
//   "Окупанти втратили за добу 1 150 осіб" -> "тисячу сто п'ятдесят осіб" (the object)
//   "Субсидію отримали 1 100"             -> "тисяча сто" (the subject: the object stands before)
//   "Проти виступають 21,7 %"             -> "двадцять одна ціла" (a verb that takes no object)

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "kelpir/grammar/governing_rows.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/text.h"

namespace kelpir::governing {

bool time_noun(std::string_view lemma) {
    static constexpr std::string_view kTimes[] = {"секунда", "хвилина", "година", "доба", "день", "ніч", "тиждень",
                                                  "місяць", "квартал", "рік", "півроку", "півріччя", "період"};
    return std::ranges::find(kTimes, lemma) != std::end(kTimes);
}

namespace {

// The readings a verb's object takes the accusative in: an amount with its unit, money, a decimal.
bool object_reading(ContextReading reading) {
    return reading == ContextReading::quantity || reading == ContextReading::money ||
           reading == ContextReading::amount || reading == ContextReading::decimal;
}

// Whether a stem row "nom" of the table keeps `reading` after `word` in the nominative: the
// verbs of being, passing and remaining, whose number is their subject ("минула одна година").
bool stem_keeps_nominative(std::string_view word, ContextReading reading) {
    return std::ranges::any_of(*STEM_ROWS, [&](const auto& stem_rows) {
        return word.starts_with(stem_rows.first) && std::ranges::any_of(*stem_rows.second, [reading](const GoverningRow& row) {
                   return row.nominative && (row.readings & bit(reading)) != 0;
               });
    });
}

// Whether a stem row of the table gives `word` a case other than the accusative for some reading:
// a verb of another case ("володіє"), whose object a reading the row does not name leaves alone.
bool stem_governs_other_case(std::string_view word) {
    return std::ranges::any_of(*STEM_ROWS, [&](const auto& stem_rows) {
        return word.starts_with(stem_rows.first) && std::ranges::any_of(*stem_rows.second, [](const GoverningRow& row) {
                   return row.governed && row.governed != Case::accusative;
               });
    });
}

// A reflexive verb form: "залишилось", "виявилася". Its number is its subject.
bool reflexive(std::string_view word) { return word.ends_with("ся") || word.ends_with("сь"); }

// Whether the noun `lemma` names people: a count of them after a verb is as often its subject as
// its object ("проголосували тисяча двісті виборців", "консультації отримали дві тисячі осіб").
bool names_people(std::string_view lemma) {
    static constexpr std::string_view kPeople[] = {
        "особа", "людина", "дитина", "чоловік", "жінка", "депутат", "кандидат", "солдат", "член",
        "пацієнт", "учень", "волонтер", "ветеран", "пенсіонер", "фермер", "лікар", "автор", "юнак",
        "дівчина", "військовий", "абонент", "клієнт", "студент", "респондент", "громадянин",
        // Of the nouns in "-ар", "-яр" only these: "долар", "гектар" count no one.
        "пекар", "секретар", "воротар", "бондар", "гончар", "кобзар", "школяр", "столяр", "маляр", "тесляр"};
    static constexpr std::string_view kPersonEndings[] = {
        "ець", "ач", "ник", "ист", "іст", "ент", "ант", "янин", "анин", "тель", "иця", "иня"};
    return std::ranges::find(kPeople, lemma) != std::end(kPeople) ||
           std::ranges::any_of(kPersonEndings, [lemma](std::string_view ending) { return lemma.ends_with(ending); });
}

// Whether the first noun of `after`, past the numbers and adjectives before it (" 247 виборців",
// " американських військовослужбовців"), names people.
bool counts_people(std::string_view after) {
    int words = 0;
    constexpr std::size_t kWindow = 64;
    const std::size_t end = after.size() > kWindow ? next_char_boundary(after, kWindow) : after.size();
    for (const std::string_view piece : split_at_spaces(after.substr(0, end))) {
        if (piece.empty() || is_ascii_digit(piece.front())) continue;
        if (++words > 3) break;
        const std::string word = first_word_lowercase(piece);
        if (word.empty()) break;
        const auto forms = analyses(word);
        if (std::ranges::any_of(forms, [](const WordAnalysis& form) {
                return form.part_of_speech == PartOfSpeech::noun && names_people(form.lemma);
            })) {
            return true;
        }
        // A numeral or an adjective before the noun: "247 виборців", "тисяча українських громадян".
        if (std::ranges::none_of(forms, [](const WordAnalysis& form) {
                return form.part_of_speech == PartOfSpeech::numeral || form.part_of_speech == PartOfSpeech::adjective;
            })) {
            break;
        }
    }
    return false;
}

// Whether `word`, a verb form, is the impersonal form in "-но", "-то" of a passive participle
// ("знищено", "вбито"): its amount is its object whatever it counts ("затримано трьох").
bool impersonal_form(std::string_view word, const std::vector<WordAnalysis>& forms) {
    return (word.ends_with("но") || word.ends_with("то")) &&
           std::ranges::any_of(forms, [word](const WordAnalysis& form) { return form.lemma == word; });
}

// Whether one of `forms` is a verb that takes a direct object (see `transitive_verb`).
bool transitive_reading(const std::vector<WordAnalysis>& forms) {
    return std::ranges::any_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::verb && transitive_verb(form.lemma);
    });
}

// Whether `word`, the word after an amount (empty where a unit or a mark ended it), leaves the
// amount the extent of a verb that takes no object: a unit read already ("пролетів тисячу двісті
// кілометрів"), a noun of time or distance ("чекали одну–дві хвилини"); not a count of what the
// verb's subject is ("виступають двадцять одна ціла відсотка опитаних").
bool measure_extent(std::string_view word) {
    if (word.empty() || UNIT_MAP->contains(word)) return true;
    static constexpr std::string_view kDistances[] = {"кілометр", "метр", "крок"};
    return std::ranges::any_of(analyses(word), [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun &&
               (time_noun(form.lemma) || std::ranges::find(kDistances, form.lemma) != std::end(kDistances));
    });
}

// A past form of the singular neuter ("надійшло", "зібрало"), which agrees with an amount for
// its subject: "надійшло тисяча двісті звернень".
bool neuter_past(std::string_view word) { return word.ends_with("ло"); }

// Whether the verb form `word` is plural by its ending ("отримали", "підтримують", "кричать"), or
// singular ("отримав", "отримала", "отримує"); the lexicon tells no verb's number.
bool plural_verb(std::string_view word) {
    for (const std::string_view ending : {"ли", "ють", "ять", "уть", "ать", "муть", "имо", "емо", "ете", "ите"}) {
        if (word.ends_with(ending)) return true;
    }
    return false;
}

// A past form of the singular masculine ("втратив", "зміг"): it agrees with no amount but one of
// a masculine noun, so an amount of more after it is its object.
bool masculine_past(std::string_view word) { return word.ends_with("в") || word.ends_with("г"); }

}  // namespace

PlacesBefore places_before(const WordsAround& words, std::size_t at, std::string_view verb) {
    PlacesBefore places;
    if (at >= words.before_count()) return places;
    const std::string_view word = words.before_word(at);
    static constexpr std::string_view kObjectPronouns[] = {"його", "її", "їх", "нас", "вас", "мене", "тебе"};
    if (std::ranges::find(kObjectPronouns, word) != std::end(kObjectPronouns)) {
        places.object = true;
        return places;
    }
    // The lexicon may read a pronoun as some noun's form ("вона").
    static constexpr std::string_view kSubjectPronouns[] = {"я", "ти", "він", "вона", "воно", "ми", "ви", "вони",
                                                            "хто", "який", "яка", "яке", "які", "котрий", "котра"};
    if (std::ranges::find(kSubjectPronouns, word) != std::end(kSubjectPronouns)) {
        places.subject = true;
        return places;
    }
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    if (std::ranges::any_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::verb || form.part_of_speech == PartOfSpeech::numeral;
        })) {
        return places;
    }
    // A noun after a preposition is neither ("за Романа проголосували").
    if (at + 1 < words.before_count() && may_govern(words.before_word(at + 1))) return places;
    // A word of no noun's case between: an adverb, an instrumental ("він першим вносить").
    const bool between = std::ranges::none_of(forms, [](const WordAnalysis& form) {
        return form.grammatical_case == Case::nominative || form.grammatical_case == Case::accusative;
    });
    if (between) return at + 1 >= words.before_count() ? places : places_before(words, at + 1, verb);
    // The lexicon tells no animacy: the accusative plural of people is their genitive's form
    // ("окупанти" is a nominative only); nor does a feminine in "-а", "-я" share its accusative.
    // Nor does it tell an inanimate masculine's genitive, which it may read as an accusative too
    // ("об'єкта").
    const auto accusative_form = [word, &forms](const WordAnalysis& form) {
        if (form.part_of_speech != PartOfSpeech::noun) return true;
        if (form.number == WordNumber::plural) return !names_people(form.lemma);
        if (form.gender == WordGender::masculine && !names_people(form.lemma)) {
            return std::ranges::none_of(forms, [&form](const WordAnalysis& other) {
                return other.lemma == form.lemma && other.number == WordNumber::singular &&
                       other.grammatical_case == Case::genitive;
            });
        }
        return !(form.gender == WordGender::feminine && (word.ends_with("а") || word.ends_with("я")));
    };
    bool nominative = false;
    bool accusative = false;
    bool agrees = false;
    const bool plural = plural_verb(verb);
    // A past singular agrees in gender too: "Іспит склала" is no subject and its verb.
    const std::optional<WordGender> past_gender = plural                    ? std::nullopt
                                                  : verb.ends_with("ла")    ? std::optional(WordGender::feminine)
                                                  : verb.ends_with("ло")    ? std::optional(WordGender::neuter)
                                                  : masculine_past(verb)    ? std::optional(WordGender::masculine)
                                                                            : std::nullopt;
    for (const WordAnalysis& form : forms) {
        if (form.part_of_speech != PartOfSpeech::noun && form.part_of_speech != PartOfSpeech::adjective) continue;
        if (form.grammatical_case == Case::nominative) {
            nominative = true;
            // The lexicon reads some neuters in "-о" as masculines ("місто"): only the feminine is told apart.
            const bool gender_agrees = !past_gender || form.part_of_speech != PartOfSpeech::noun ||
                                       form.gender == WordGender::common ||
                                       (form.gender == WordGender::feminine) == (*past_gender == WordGender::feminine);
            // A neuter in "-я" is the same in both numbers, and the lexicon lists its singular only
            // ("запозичення становили").
            const bool either_number = form.gender == WordGender::neuter && word.ends_with("я");
            agrees = agrees || ((either_number || (form.number == WordNumber::plural) == plural) && gender_agrees);
        }
        if (form.grammatical_case == Case::accusative && accusative_form(form)) accusative = true;
    }
    if (nominative && accusative) {
        // Both: a noun the verb does not agree with is its object, and a singular that it agrees
        // with its subject; a form of other cases too is neither ("Служба порятунку області
        // нараховує").
        const bool oblique = std::ranges::any_of(forms, [](const WordAnalysis& form) {
            return form.grammatical_case != Case::nominative && form.grammatical_case != Case::accusative;
        });
        if (oblique) return places;
        places.object = !agrees;
        places.subject = agrees && !plural;
        return places;
    }
    places.subject = nominative;
    places.object = accusative;
    return places;
}

std::optional<Case> verb_object_case(const WordsAround& words, std::size_t at, ContextReading reading, bool imperative) {
    const std::string_view word = words.before_word(at);
    if (!object_reading(reading) || reflexive(word) || stem_keeps_nominative(word, reading) ||
        stem_governs_other_case(word)) {
        return std::nullopt;
    }
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    if (!imperative && !only_verb_form(forms)) return std::nullopt;
    if (impersonal_form(word, forms)) return Case::accusative;
    if (!transitive_reading(forms)) {
        // People are never a measure: "проголосували одна тисяча двісті сорок сім виборців".
        const bool extent = !neuter_past(word) && measure_extent(words.after_word()) && !counts_people(words.after_text());
        return extent ? std::optional(Case::accusative) : std::nullopt;
    }
    const PlacesBefore places = places_before(words, at + 1, word);
    if (places.object) return std::nullopt;
    if (places.subject || imperative_or_infinitive_ending(word) || masculine_past(word)) return Case::accusative;
    if (neuter_past(word) && at + 1 >= words.before_count()) return std::nullopt;
    // A verb of what a whole makes up or numbers has its amount for object whatever it counts:
    // "втрати склали тисячу десять військовослужбовців", "служба нараховує тисячу вісімсот
    // співробітників".
    const bool makes_up = word.starts_with("станов") || word.starts_with("склад") || word.starts_with("склал") ||
                          word.starts_with("нарахову") || word.starts_with("налічу");
    if (!makes_up && counts_people(words.after_text())) return std::nullopt;
    return Case::accusative;
}

}  // namespace kelpir::governing

namespace kelpir {

using namespace governing;

bool object_before_verb(std::string_view before) {
    const WordsAround words(before, {});
    return words.before_count() > 1 && places_before(words, 1, words.before_word(0)).object;
}

}  // namespace kelpir
