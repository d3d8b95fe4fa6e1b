// The resolver of a number's case: the words around the number (words_around.cpp) read against the
// table of governing words (governing_words.cpp), then the cases the table leaves to the lexicon
// (a verb's object, verb_places.cpp; a verbal noun in the locative, a noun's genitive attribute
// between), and the other questions the readings ask of the words before a number.

#include "kelpir/grammar/governing_case.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "kelpir/grammar/governing_rows.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/numbers.h"
#include "kelpir/text.h"

namespace kelpir {

using namespace governing;

namespace {

// The readings a noun of an action governs the genitive of, as the rows of the verbal nouns' endings
// name them: a count, a range, a quantity, a decimal; not money, which is as often its value
// ("оплата сто гривень").
bool action_reading(ContextReading reading) {
    return reading == ContextReading::number || reading == ContextReading::range ||
           reading == ContextReading::quantity || reading == ContextReading::decimal;
}

bool governs_for(std::string_view word, ContextReading reading, bool by_ending_only) {
    if (action_reading(reading) && noun_of_action(word)) return true;
    const auto* rows = by_ending_only ? nullptr : rows_of(word);
    if (rows == nullptr) rows = ending_rows(word);
    return rows != nullptr && std::ranges::any_of(*rows, [reading](const GoverningRow& row) {
        return row.governed && (row.readings & bit(reading)) != 0;
    });
}

// The word of `words`, stripped of a final period unless the table knows it with one.
std::string_view table_word(std::string_view word) {
    if (word.ends_with(".") && !GOVERNING_TABLE->contains(word)) word.remove_suffix(1);
    return word;
}

// The case a verb's stem row gives `word` ("досягає" from "досяга-").
std::optional<Case> stem_case(std::string_view word, ContextReading reading) {
    for (const auto& [stem, rows] : *STEM_ROWS) {
        if (!word.starts_with(stem)) continue;
        // A participle's stem in "-ен", "-ан" before "н" or "ь" is its verb's noun: "визначення",
        // "встановлень".
        if ((stem.ends_with("ен") || stem.ends_with("ан")) &&
            (word.substr(stem.size()).starts_with("н") || word.substr(stem.size()).starts_with("ь"))) {
            continue;
        }
        for (const GoverningRow& row : *rows) {
            if (row.governed && (row.readings & bit(reading)) != 0) return row.governed;
        }
    }
    return std::nullopt;
}

// A verbal noun in the locative, which the table's endings leave out ("останні" is an adjective):
// the lexicon tells it, and its nominative answers ("при проходженні" as "проходження").
// `at` is the word's place among `words`.
std::optional<Case> verbal_noun_locative_case(std::string_view word, const WordsAround& words, std::size_t at,
                                              ContextReading reading) {
    // A quantity after one may be the subject of a verb before it: "звернулися за допомогою у
    // працевлаштуванні дев'яносто три тисячі мешканців".
    if (reading != ContextReading::number && reading != ContextReading::range) return std::nullopt;
    if (!word.ends_with("нні") && !word.ends_with("тті")) return std::nullopt;
    for (const WordAnalysis& form : words.before_analyses(at)) {
        if (form.part_of_speech != PartOfSpeech::noun || form.grammatical_case != Case::locative) continue;
        if (form.lemma.ends_with("ння") || form.lemma.ends_with("ття")) return governed_case(form.lemma, reading);
    }
    return std::nullopt;
}

// A noun in the locative or dative singular, as the word after a preposition of place shows it:
// "з'їзді", "пункті", "частині".
bool locative_singular(std::string_view word) {
    return word.size() >= 8 && (word.ends_with("і") || word.ends_with("ї"));
}

// A noun in the locative plural: "кварталах", "класах".
bool locative_plural(std::string_view word) {
    return word.size() >= 10 && (word.ends_with("ах") || word.ends_with("ях"));
}

// The case a verb before an ellipsis gives the amount after it: words left out between a verb and
// its object do not change its case ("стягнути … одну цілу і п'ятнадцять сотих мільйона").
// `words` are those before the ellipsis.
std::optional<Case> object_across_ellipsis(const WordsAround& words, ContextReading reading) {
    if (words.before_count() == 0 || GOVERNING_TABLE->contains(words.before_word(0))) return std::nullopt;
    if (const auto governed = stem_case(words.before_word(0), reading)) return governed;
    return verb_object_case(words, 0, reading, words.imperative_before());
}

}  // namespace

// The case a row of two words of the genitive gives a count or quantity past a noun in the
// genitive, its attribute, between them: "на рівні видиху п'ятдесяти відсотків". `at` is the
// noun's place among `words`.
std::optional<Case> past_genitive_attribute(const WordsAround& words, std::size_t at, ContextReading reading,
                                            std::optional<std::uint64_t> number) {
    if ((reading != ContextReading::number && reading != ContextReading::quantity) || at + 2 >= words.before_count()) {
        return std::nullopt;
    }
    const std::string pair = cat(table_word(words.before_word(at + 2)), " ", table_word(words.before_word(at + 1)));
    if (!GOVERNING_TABLE->contains(pair) || GOVERNING_TABLE->contains(words.before_word(at))) return std::nullopt;
    const auto governed = governed_case(pair, reading, {}, number);
    if (governed != Case::genitive) return std::nullopt;
    const auto& forms = words.before_analyses(at);
    const bool genitive_noun = !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun;
    }) && std::ranges::any_of(forms, [](const WordAnalysis& form) { return form.grammatical_case == Case::genitive; });
    return genitive_noun ? governed : std::nullopt;
}

bool noun_of_action(std::string_view word) {
    // The forms of the nouns in "-ата", "-івля", before the lexicon is asked.
    static constexpr std::string_view kEndings[] = {"ата", "ати", "аті", "ату",  "атою",  "ат",
                                                    "івля", "івлі", "івлю", "івлею", "івель", "ація",
                                                    "ації", "ацію", "ацією"};
    if (std::ranges::none_of(kEndings, [word](std::string_view ending) { return word.ends_with(ending); })) return false;
    const std::vector<WordAnalysis> forms = analyses(word);
    // The plural names the payments or expenses themselves, whose amount follows: "Витрати сім
    // мільярдів", "Проведено виплати вісімдесят сім відсотків одержувачам".
    if (std::ranges::any_of(forms, [](const WordAnalysis& form) { return form.number == WordNumber::plural; })) {
        return false;
    }
    return std::ranges::any_of(forms, [](const WordAnalysis& form) {
        if (form.part_of_speech != PartOfSpeech::noun) return false;
        const std::string_view lemma = form.lemma;
        // "плата" names a fee, the value after it; the nouns of the action have a prefix: "виплата".
        if (lemma.ends_with("ата") && lemma.size() > std::string_view("плата").size()) {
            return transitive_verb(cat(lemma.substr(0, lemma.size() - std::string_view("а").size()), "ити"));
        }
        if (lemma.ends_with("івля")) {
            return transitive_verb(cat(lemma.substr(0, lemma.size() - std::string_view("івля").size()), "ити"));
        }
        // "мобілізація" of "мобілізувати", "евакуація" of "евакуювати".
        if (lemma.ends_with("ація")) {
            const std::string_view stem = lemma.substr(0, lemma.size() - std::string_view("ація").size());
            return transitive_verb(cat(stem, stem.ends_with("у") ? "ювати" : "увати"));
        }
        return false;
    });
}

namespace {

// A personal pronoun that may stand between a verb and its object, with a preposition or
// without: "дасть їй", "дасть для неї", "заплатив за нього".
bool object_pronoun(std::string_view word) {
    static constexpr std::string_view kPronouns[] = {
        "мені", "тобі", "йому", "їй", "нам", "вам", "їм", "собі", "мене", "тебе", "його", "її", "нас", "вас",
        "їх", "себе", "нього", "неї", "них", "ньому", "ній", "нім", "нами", "вами", "ними", "нею", "ним"};
    return std::ranges::find(kPronouns, word) != std::end(kPronouns);
}

// The place among `words` of the verb before a pronoun at `at` (and a preposition before the
// pronoun), or nothing where the pronoun stands after no word.
std::optional<std::size_t> verb_past_pronoun(const WordsAround& words, std::size_t at) {
    if (!object_pronoun(words.before_word(at))) return std::nullopt;
    std::size_t verb = at + 1;
    if (verb < words.before_count() && GOVERNING_TABLE->contains(words.before_word(verb))) ++verb;
    if (verb >= words.before_count() || GOVERNING_TABLE->contains(words.before_word(verb))) return std::nullopt;
    return verb;
}

// The place among `words` of an imperative or an infinitive whose object stands past a noun at
// `at`: a noun after a preposition, of where it goes or when ("Налийте в каструлю 1,5 л",
// "Прийміть після їжі 0,5 таблетки"), or one of whom it is for in the dative ("Дайте дитині 1/4
// таблетки").
std::optional<std::size_t> verb_past_place(const WordsAround& words, std::size_t at) {
    if (at + 1 >= words.before_count()) return std::nullopt;
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    const auto noun_in = [&forms](std::initializer_list<Case> cases) {
        return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::noun;
        }) && std::ranges::any_of(forms, [cases](const WordAnalysis& form) {
            return std::ranges::find(cases, form.grammatical_case) != cases.end();
        });
    };
    std::size_t verb = at + 1;
    const std::string_view preposition = words.before_word(verb);
    static constexpr std::string_view kPrepositions[] = {"в", "у", "на", "до", "після", "для", "з", "із", "зі", "за"};
    if (std::ranges::find(kPrepositions, preposition) != std::end(kPrepositions)) {
        if (!noun_in({Case::genitive, Case::accusative, Case::instrumental, Case::locative})) return std::nullopt;
        ++verb;
    } else if (!noun_in({Case::dative})) {
        return std::nullopt;
    }
    if (verb >= words.before_count()) return std::nullopt;
    const std::string_view word = words.before_word(verb);
    // Any verb before "за" and a stretch of time: "втратили за добу тисячу сто п'ятдесят осіб".
    const bool time = preposition == "за" && std::ranges::any_of(forms, [](const WordAnalysis& form) {
        return form.grammatical_case == Case::accusative && time_noun(form.lemma);
    });
    if (!time && !imperative_or_infinitive(word, words.before_analyses(verb))) return std::nullopt;
    return verb;
}

// A noun right before "у", "в" that names a whole the count measures, not a place: "клас у
// тридцять учнів", "навантаження у дві тисячі пацієнтів" (but "у школі у п'яти учнів").
bool measure_noun_before(const WordsAround& words, std::size_t at) {
    if (at >= words.before_count()) return false;
    const std::vector<WordAnalysis>& forms = words.before_analyses(at);
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun && form.grammatical_case != Case::locative;
    });
}

}  // namespace

std::optional<Case> resolve_case(std::string_view before, std::string_view after, ContextReading reading,
                                     std::optional<std::uint64_t> number) {
    return resolve_case(WordsAround(before, after), reading, number);
}

std::optional<Case> resolve_case(const WordsAround& words, ContextReading reading, std::optional<std::uint64_t> number) {
    if (words.across_ellipsis()) return object_across_ellipsis(words, reading);
    std::size_t at = 0;
    while (at < words.before_count() && stands_between(words.before_word(at))) ++at;
    if (at == words.before_count()) return std::nullopt;
    const std::string_view word = table_word(words.before_word(at));
    const std::string_view cue = at + 1 < words.before_count() ? table_word(words.before_word(at + 1)) : std::string_view{};
    // A row of two words before its last word alone: "на глибині", "не менше".
    if (!cue.empty()) {
        const std::string pair = cat(cue, " ", word);
        if (GOVERNING_TABLE->contains(pair)) {
            const std::string_view earlier =
                at + 2 < words.before_count() ? table_word(words.before_word(at + 2)) : std::string_view{};
            return governed_case(pair, reading, earlier, number);
        }
    }
    // "у", "в" before a count of people in the genitive plural say whose: "у п'ятнадцяти учнів",
    // "у двадцяти трьох (дванадцяти відсотків) респондентів".
    if ((reading == ContextReading::number || reading == ContextReading::quantity) && span_role(word) == SpanRole::in &&
        people_genitive_plural(words.after_word()) && !measure_noun_before(words, at + 1)) {
        return Case::genitive;
    }
    // A preposition of place before a noun in the locative: the value takes the noun's case,
    // whether it stands after the noun ("у пункті III") or before it ("на IV з'їзді").
    if (reading == ContextReading::ordinal) {
        const bool place_before = governed_case(word, ContextReading::address) == Case::locative;
        if (place_before && locative_singular(words.after_word())) return Case::locative;
        // A span before a noun in the locative plural: "у II-III кварталах".
        if (place_before && locative_plural(words.noun_after())) return Case::locative;
        if (!GOVERNING_TABLE->contains(word) && locative_singular(word) &&
            governed_case(cue, ContextReading::address) == Case::locative) {
            return Case::locative;
        }
    }
    if (const auto governed = governed_case(word, reading, cue, number)) return governed;
    if (action_reading(reading) && (cues_of(cue) & kMeasure) == 0 && noun_of_action(word)) return Case::genitive;
    if (const auto verb = verb_past_pronoun(words, at)) {
        return verb_object_case(words, *verb, reading);
    }
    if (GOVERNING_TABLE->contains(word)) return std::nullopt;
    if (const auto verb = verb_past_place(words, at)) {
        // A verb of the table ("покладіть") answers by its row.
        if (GOVERNING_TABLE->contains(words.before_word(*verb))) return governed_case(words.before_word(*verb), reading);
        return verb_object_case(words, *verb, reading,
                                imperative_or_infinitive(words.before_word(*verb), words.before_analyses(*verb)));
    }
    if (const auto governed = past_genitive_attribute(words, at, reading, number)) return governed;
    if (const auto governed = stem_case(word, reading)) return governed;
    if (const auto governed = verbal_noun_locative_case(word, words, at, reading)) return governed;
    return verb_object_case(words, at, reading, at == 0 && words.imperative_before());
}
bool object_of_verb(const WordsAround& words) {
    std::size_t at = 0;
    while (at < words.before_count() && stands_between(words.before_word(at))) ++at;
    if (at == words.before_count()) return false;
    const std::string_view word = words.before_word(at);
    return !GOVERNING_TABLE->contains(word) && !stem_case(word, ContextReading::quantity) &&
           verb_object_case(words, at, ContextReading::quantity, at == 0 && words.imperative_before()).has_value();
}

std::string thousand_in_context(std::string words, std::string_view before, std::string_view after) {
    if (!contains_text(words, "тисяча") || resolve_case(before, after, ContextReading::quantity) != Case::accusative) {
        return words;
    }
    return accusative_cardinal(words);
}

bool means_from(std::string_view before, std::string_view after) {
    const auto [start, end] = last_word_span(before);
    if (raises_cue(last_word_lowercase(before.substr(0, start)), Cue::change)) return true;
    // The other end: "до" and a value in digits or in words, which an earlier reading wrote.
    const std::size_t word_start = skip_ascii_spaces(after);
    if (word_start == 0) return false;
    const std::string_view rest = after.substr(word_start);
    const std::string word = first_word_lowercase(rest);
    if (word.empty() || span_role(word) != SpanRole::to) return false;
    const std::size_t value = skip_ascii_spaces(rest, word.size());
    if (value == word.size() || value == rest.size()) return false;
    const std::string_view value_text = rest.substr(value);
    if (is_ascii_digit(value_text.front()) || value_text.starts_with("-") || value_text.starts_with("\u2212")) return true;
    return CARDINAL_WORDS->contains(first_word_lowercase(value_text));
}

bool joins_list_members(std::string_view between) {
    // Piece by piece, as far as the second word: the text between two values read far apart can
    // be long. A piece of more than 32 bytes is no joining word ("і", "й", "та") with its comma.
    constexpr std::size_t kLongestPiece = 32;
    bool comma = false;
    std::string_view word;
    for (std::size_t start = 0; start <= between.size();) {
        const std::size_t space = between.substr(start, kLongestPiece + 1).find(' ');
        if (space == std::string_view::npos && between.size() - start > kLongestPiece) return false;
        std::string_view piece = between.substr(start, space);
        start += piece.size() + 1;
        if (piece.starts_with(",")) {
            if (comma || !word.empty()) return false;
            comma = true;
            piece.remove_prefix(1);
        }
        if (piece.empty()) continue;
        if (!word.empty()) return false;
        word = piece;
    }
    return word.empty() ? comma : joins_values(word);
}

bool governing_word_before_number(std::string_view text, ContextReading reading, bool by_ending_only) {
    for (std::size_t i = find_ascii_digit(text, 1); i != std::string_view::npos; i = find_ascii_digit(text, i + 1)) {
        // A sign glued to the number: "до -25", "до −25", "до +4".
        std::size_t number = i;
        if (text[number - 1] == '-' || text[number - 1] == '+') {
            --number;
        } else if (text.substr(0, number).ends_with("\u2212")) {
            number -= std::string_view("\u2212").size();
        }
        if (number == 0 || !is_pattern_space(text[number - 1])) continue;
        std::size_t end = skip_spaces_back(text, number);
        std::size_t start = letters_start(text, end);
        if (start == end) continue;
        // A word joined by a hyphen: "з-поміж 5".
        if (start > 1 && text[start - 1] == '-') start = word_start(text, end);
        std::string word = lowercase_text(text.substr(start, end - start));
        if (stands_between(word)) {
            end = skip_spaces_back(text, start);
            if (end == start) continue;
            start = letters_start(text, end);
            if (start == end) continue;
            word = lowercase_text(text.substr(start, end - start));
        }
        if (governs_for(word, reading, by_ending_only)) return true;
        // The last word of a row of two: "у межах 5".
        if (by_ending_only || !PHRASE_ENDS->contains(word)) continue;
        end = skip_spaces_back(text, start);
        const std::size_t first = letters_start(text, end);
        if (first == end || end == start) continue;
        if (governs_for(cat(lowercase_text(text.substr(first, end - first)), " ", word), reading, false)) return true;
    }
    return false;
}

bool owner_noun_before(std::string_view before) {
    before = before_first_member(before);
    const std::size_t end = skip_spaces_back(before, before.size());
    const std::size_t start = word_start(before, end);
    if (start == end || end == before.size()) return false;
    // A name in capitals is no noun of the lexicon's ("у родині Коваленків"), unless it opens
    // the sentence.
    const std::size_t earlier_end = skip_spaces_back(before, start);
    if (is_capital_letter(decode_utf8_at(before, start).code) && earlier_end > 0 &&
        std::string_view(".!?").find(before[earlier_end - 1]) == std::string_view::npos) {
        return false;
    }
    const std::vector<WordAnalysis> forms = analyses(before.substr(start, end - start));
    if (forms.empty() || std::ranges::any_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech != PartOfSpeech::noun;
        })) {
        return false;
    }
    const std::size_t earlier = word_start(before, earlier_end);
    return earlier == earlier_end || earlier_end == start ||
           !may_govern(lowercase_text(before.substr(earlier, earlier_end - earlier)));
}

bool counts_people_collectively(std::string_view before) {
    before = before_first_member(before);
    const std::string word = last_word_lowercase(before);
    if (word.empty()) return true;
    if (governed_case(word, ContextReading::number) || may_govern(word) || owner_noun_before(before)) return false;
    // A verb whose object stands before it has the count for its subject: "Роботу отримали троє
    // працівників".
    if (takes_count_as_object(word)) return object_before_verb(before);
    // A compound preposition governs as its last word does not: "за відсутності двох свідків".
    const auto governed = resolve_case(before, {}, ContextReading::number);
    return !governed || *governed == Case::nominative;
}

bool noun_before(std::string_view before) {
    std::size_t end = skip_spaces_back(before, before.size());
    std::size_t start = letters_start(before, end);
    if (start == end) return false;  // the start of the text, a sentence's stop, a comma, a dash
    std::string word = lowercase_text(before.substr(start, end - start));
    if (stands_between(word)) {
        end = skip_spaces_back(before, start);
        start = letters_start(before, end);
        if (start == end) return false;
        word = lowercase_text(before.substr(start, end - start));
    }
    if (const auto* rows = rows_of(word)) {
        for (const GoverningRow& row : *rows) {
            if (row.governed || row.nominative) return false;  // a preposition, a conjunction
        }
    }
    // A verb in the past or the infinitive, a reflexive verb: "настало XX століття".
    for (const std::string_view ending : {"ло", "ла", "ли", "ть", "ся", "ти"}) {
        if (word.ends_with(ending)) return false;
    }
    // A capital after a stop is the first word of a sentence; any word of a few letters.
    return word.size() > 4;
}

Case time_ordinal_case(std::string_view before, std::string_view after) {
    if (const auto governed = resolve_case(before, after, ContextReading::ordinal)) return *governed;
    // A few words decide; the text before a match can be long.
    constexpr std::size_t kWindow = 96;
    if (before.size() > kWindow) before.remove_prefix(next_char_boundary(before, before.size() - kWindow));
    return noun_before(before) ? Case::genitive : Case::nominative;
}

std::string_view year_noun(Case c, bool plural) {
    switch (c) {
        case Case::genitive: return plural ? "років" : "року";
        case Case::dative: return plural ? "рокам" : "року";
        case Case::instrumental: return plural ? "роками" : "роком";
        case Case::locative: return plural ? "роках" : "році";
        default: return plural ? "роки" : "рік";
    }
}

bool instrumental_ordinal_ending(std::string_view before) {
    std::size_t end = skip_spaces_back(before, before.size());
    std::size_t start = letters_start(before, end);
    std::string word = lowercase_text(before.substr(start, end - start));
    if (word == "і" || word == "й" || word == "та" || word == "або" || word == "чи") {
        // Back over the conjunction and the ordinal it joins: "між 1900-м і ".
        end = skip_spaces_back(before, start);
        if (!before.substr(0, end).ends_with("м")) return false;
        end -= std::string_view("м").size();
        const char32_t dash = decode_utf8_before(before, end);
        if (!is_dash(dash)) return false;
        end -= dash < 0x80 ? 1 : 3;
        const std::size_t digits_end = end;
        while (end > 0 && before[end - 1] >= '0' && before[end - 1] <= '9') --end;
        if (end == digits_end || (end > 0 && !is_pattern_space(before[end - 1]))) return false;
        end = skip_spaces_back(before, end);
        start = letters_start(before, end);
        word = lowercase_text(before.substr(start, end - start));
    }
    return governed_case(word, ContextReading::suffix) == Case::instrumental;
}

}  // namespace kelpir
