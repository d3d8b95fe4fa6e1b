// The words around a number that the resolver reads: the last words before it, past a list of
// values or of a verb's objects that the number closes, an aside, a value in brackets or an
// ellipsis; and the first word and the noun after it.

#include "kelpir/grammar/governing_rows.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "kelpir/grammar/acronym_heads.h"
#include "kelpir/text.h"

namespace kelpir::governing {

// Apostrophes and the final period of "див." are not needed by any governing word that can stand
// before a number.
std::size_t letters_start(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (!is_letter(c)) break;
        start -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return start;
}

// Letters, apostrophes ("з'їзді") and hyphens between letters ("з-поміж"); `end` where no letter
// ends there.
std::size_t word_start(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (c == U'-' && start < end && start > 1 && is_letter(decode_utf8_before(text, start - 1))) {
            --start;
            continue;
        }
        if (!is_letter(c) && !is_apostrophe(c)) break;
        start -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return start;
}

// Whether the lexicon knows `word` as a verb form only, not also a noun or an adjective ("мати",
// "стали"), which would not govern the number after it as a verb does.
// Whether `word` (its last letters in lower case) ends as an imperative does ("купи", "купіть",
// "додай", "додайте", "всипте", "купімо"), or as an infinitive ("купити").
bool imperative_or_infinitive_ending(std::string_view word) {
    for (const std::string_view ending : {"іть", "їть", "йте", "імо", "ймо", "й"}) {
        if (word.ends_with(ending)) return true;
    }
    // "-и" after any letter but the "л" of a past plural ("купили"), the infinitive's "-ти"
    // included; "-те" after a consonant, not the "-ите", "-ете" of the present ("купите").
    const auto stem_before = [word](std::string_view ending) { return word.substr(0, word.size() - ending.size()); };
    if (word.ends_with("и")) return !stem_before("и").ends_with("л");
    if (!word.ends_with("те")) return false;
    const std::string_view stem = stem_before("те");
    return std::ranges::none_of(std::initializer_list<std::string_view>{"а", "е", "є", "и", "і", "ї", "о", "у", "ю", "я"},
                                [stem](std::string_view vowel) { return stem.ends_with(vowel); });
}

// Whether `word`, a form the lexicon reads as a verb among `forms`, is by its ending an imperative
// or an infinitive: a verb whose objects a list may name before the amount ("Купи хліб і 1,5 кг
// цукру").
bool imperative_or_infinitive(std::string_view word, const std::vector<WordAnalysis>& forms) {
    if (!imperative_or_infinitive_ending(word)) return false;
    return has_reading(forms, PartOfSpeech::verb);
}

// The number words of every case, and the accusatives and collectives an earlier reading writes
// ("сорок одну заявку", "тисячу двісті", "троє дітей").
constinit const Lazy<std::unordered_set<std::string_view>> CARDINAL_WORDS{[] {
    const auto words = cardinal_vocabulary();
    std::unordered_set<std::string_view> set(words.begin(), words.end());
    set.insert({"одну", "тисячу", "двоє", "троє", "четверо"});
    return set;
}};

}  // namespace kelpir::governing

namespace kelpir {

using namespace governing;

namespace {

// Whether a word after `text` is the first of its sentence: nothing stands before it, or a full
// stop, an exclamation or a question mark does.
bool opens_sentence(std::string_view text) {
    const std::size_t end = skip_spaces_back(text, text.size());
    if (end == 0) return true;
    const char last = text[end - 1];
    return last == '.' || last == '!' || last == '?' || text.substr(0, end).ends_with("…");
}

// The words at the end of `before`, last first, lower case, each separated from the next by white
// space only: a mark between two words ends the phrase ("в, межах" holds no preposition). A final
// period stays with its word ("див."); a hyphen between letters joins one word ("з-поміж").
struct WordsBefore {
    static constexpr std::size_t capacity = WordsAround::kCapacity;
    std::string words[capacity];
    std::size_t size = 0;
};

WordsBefore words_before(std::string_view before) {
    WordsBefore out;
    std::size_t end = before.size();
    while (out.size < WordsBefore::capacity) {
        const std::size_t word_end = skip_spaces_back(before, end);
        if (out.size > 0 && word_end == end) break;  // no white space before the word after
        std::size_t letters_end = word_end;
        if (letters_end > 0 && before[letters_end - 1] == '.') --letters_end;
        const std::size_t start = word_start(before, letters_end);
        if (start == letters_end) break;
        // A word after a hyphen is part of a longer one ("5-до"); a word in capitals is a
        // heading's, which the patterns of the readings do not take either.
        if (start > 0 && before[start - 1] == '-') break;
        const std::string_view written = before.substr(start, word_end - start);
        const std::string lowered = lowercase_text(written);
        if (written.size() > 2 && written.substr(2) != std::string_view(lowered).substr(2)) break;
        out.words[out.size++] = lowered;
        end = start;
    }
    return out;
}

// The noun after a value, past the second end of a span the value opens: "кварталах" of
// "-III кварталах".
std::string noun_after(std::string_view after) {
    std::size_t at = 0;
    while (at < after.size() && is_pattern_space(after[at])) ++at;
    const std::size_t dash_start = at;
    if (after.substr(at).starts_with("-")) {
        ++at;
    } else if (after.substr(at).starts_with("–") || after.substr(at).starts_with("—")) {
        at += std::string_view("–").size();
    }
    if (at == dash_start) return first_word_lowercase(after);
    while (at < after.size() && is_pattern_space(after[at])) ++at;
    const std::size_t value = at;
    while (at < after.size() &&
           (is_ascii_digit(after[at]) || std::string_view("IVXLCDM").find(after[at]) != std::string_view::npos)) {
        ++at;
    }
    if (at == value || at == after.size() || !is_pattern_space(after[at])) return {};
    return first_word_lowercase(after.substr(at));
}

std::size_t value_before_noun(std::string_view text, std::size_t noun_start, std::size_t noun_end);

bool is_ascii_digit_or_mark(char c) { return is_ascii_digit(c) || c == ',' || c == '.'; }

// The words that stand after a number as a part of its value, as written or as an earlier reading
// spelled them: a unit ("км", "кілометрів"), a scale ("млн", "тис"), a percent ("відсотків"). A
// list of such values shares the case of its first whatever governs it ("до 5 км і 7 км").
const Lazy<std::unordered_set<std::string_view>> VALUE_WORDS{[] {
    std::unordered_set<std::string_view> words{"тис", "млн", "млрд", "трлн"};
    for (const auto& [key, row] : *UNIT_MAP) {
        for (const std::string_view form : {key, row->one, row->few, row->many, row->decimal}) {
            if (form.find(' ') == std::string_view::npos) words.insert(form);
        }
    }
    return words;
}};

// Where the value ends whose unit, scale or percent word ends at `end` ("5 км", "п'яти
// відсотків", "2 млн"), its period included ("тис."), or nothing.
std::optional<std::size_t> before_value_word(std::string_view text, std::size_t end) {
    const std::size_t word_end = end > 0 && text[end - 1] == '.' ? end - 1 : end;
    const std::size_t word = word_start(text, word_end);
    if (word == word_end) return std::nullopt;
    const std::string_view written = text.substr(word, word_end - word);
    if (!written.starts_with("відсот") && !VALUE_WORDS->contains(written)) return std::nullopt;
    const std::size_t value_end = skip_spaces_back(text, word);
    if (value_end == word) return std::nullopt;
    return value_end;
}

// Where the value that ends at `end` starts: digits with a decimal mark and perhaps a percent
// sign, a unit or a scale ("5", "2,5 %", "5 км", "2 млн"), or number words ("п'ятьма", "п'яти
// відсотків"), perhaps with another noun ("5 учнів") where `with_noun`; `end` itself where none
// ends there.
std::size_t value_start(std::string_view text, std::size_t end, bool with_noun) {
    std::size_t at = end;
    if (at > 0 && text[at - 1] == '%') {
        at = skip_spaces_back(text, at - 1);
    } else if (const auto value_end = before_value_word(text, end)) {
        at = *value_end;
        with_noun = false;
    }
    // A fraction character after a whole part, "між 1½ і ": ½ ¼ ¾ (C2 BC to C2 BE) or one of
    // U+2150 to U+215E (E2 85 90 to E2 85 9E).
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (at >= 3 && byte(at - 3) == 0xE2 && byte(at - 2) == 0x85 && byte(at - 1) >= 0x90 && byte(at - 1) <= 0x9E) {
        at -= 3;
    } else if (at >= 2 && byte(at - 2) == 0xC2 && byte(at - 1) >= 0xBC && byte(at - 1) <= 0xBE) {
        at -= 2;
    }
    std::size_t start = at;
    while (start > 0 && is_ascii_digit_or_mark(text[start - 1])) --start;
    // A common fraction, and the whole part of a mixed number a space before it: "між 1 1/2 і ".
    if (start > 1 && start < at && text[start - 1] == '/' && is_ascii_digit(text[start - 2])) {
        --start;
        while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        if (start > 1 && text[start - 1] == ' ' && is_ascii_digit(text[start - 2])) {
            --start;
            while (start > 0 && is_ascii_digit(text[start - 1])) --start;
        }
    }
    if (start < at && is_ascii_digit(text[start])) {
        // A minus glued to the number: "між -5 і ".
        if (start > 0 && text[start - 1] == '-') {
            --start;
        } else if (text.substr(0, start).ends_with("\u2212")) {
            start -= std::string_view("\u2212").size();
        }
        return start == 0 || is_pattern_space(text[start - 1]) ? start : end;
    }
    start = end;
    for (std::size_t word_end = at;;) {
        const std::size_t word = word_start(text, word_end);
        if (word == word_end || !CARDINAL_WORDS->contains(text.substr(word, word_end - word))) {
            if (start == end && with_noun && word < word_end) return value_before_noun(text, word, word_end);
            // The sign said before the number words: "між мінус п'ятьма і ".
            if (start != end && word < word_end) {
                const std::string_view sign = text.substr(word, word_end - word);
                if (sign == "мінус" || sign == "плюс") start = word;
            }
            break;
        }
        start = word;
        word_end = skip_spaces_back(text, word);
        if (word_end == word) break;
    }
    return start;
}

// Where the value before the noun at [`noun_start`, `noun_end`) starts, or `noun_end` where no
// value stands before it or the word is no noun.
std::size_t value_before_noun(std::string_view text, std::size_t noun_start, std::size_t noun_end) {
    const std::size_t value_end = skip_spaces_back(text, noun_start);
    if (value_end == noun_start) return noun_end;
    const std::size_t value = value_start(text, value_end, false);
    if (value == value_end) return noun_end;
    const auto forms = analyses(text.substr(noun_start, noun_end - noun_start));
    const bool noun = std::ranges::any_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::noun;
    });
    return noun ? value : noun_end;
}

bool is_aside(std::string_view words) {
    const auto* rows = rows_of(words);
    return rows != nullptr && std::ranges::any_of(*rows, [](const GoverningRow& row) { return row.aside; });
}

// The text before an aside set off by commas that ends `before` ("Купіть, будь ласка, " ->
// "Купіть"), or nothing.
std::optional<std::string_view> before_aside(std::string_view before) {
    const std::size_t close = skip_spaces_back(before, before.size());
    if (close < 2 || before[close - 1] != ',') return std::nullopt;
    constexpr std::size_t kLongestAside = 32;  // bytes, the commas included: "як мінімум"
    const std::size_t open = before.rfind(',', close - 2);
    if (open == std::string_view::npos || close - open > kLongestAside) return std::nullopt;
    const std::string_view aside = trim_white_space_end(trim_white_space_start(before.substr(open + 1, close - 2 - open)));
    if (aside.empty() || !is_aside(lowercase_text(aside))) return std::nullopt;
    return before.substr(0, open);
}

// The text that ends with the verb whose object the value after `before` may be, past the asides
// between them ("Купи, будь ласка, " -> "Купи"), or nothing: any verb form, or with `imperative`
// an imperative or an infinitive only, which the lexicon knows as a verb only or which opens its
// sentence ("Купи", also heaps, but "рівень води"). `whole` says that `before` starts where the
// text does.
std::optional<std::string_view> through_asides_to_verb(std::string_view before, bool whole, bool imperative) {
    while (const auto earlier = before_aside(before)) before = *earlier;
    const std::size_t end = skip_spaces_back(before, before.size());
    const std::size_t start = word_start(before, end);
    if (start == end) return std::nullopt;
    const std::string_view word = before.substr(start, end - start);
    // The ending first, the lexicon only where it may be one.
    if (imperative && !imperative_or_infinitive_ending(word)) return std::nullopt;
    const std::vector<WordAnalysis> forms = analyses(word);
    if (!has_reading(forms, PartOfSpeech::verb)) return std::nullopt;
    if (imperative) {
        const std::string lowered = lowercase_text(word);
        if (!imperative_or_infinitive(lowered, forms) ||
            !(only_verb_form(forms) || (whole && opens_sentence(before.substr(0, start))))) {
            return std::nullopt;
        }
    }
    return before.substr(0, end);
}

// A member of a list that names an object, not an amount: a noun the lexicon knows, perhaps after
// an adjective ("свіжий хліб"), after white space; it follows the imperative or infinitive that
// governs the list (`verb`, the text that ends with it) or a comma before an earlier member. The
// words before it are looked at first, the lexicon only where one of them may be such.
struct ObjectMember {
    std::size_t start = 0;
    std::optional<std::string_view> verb;
};

std::optional<ObjectMember> object_member(std::string_view before, std::size_t end, bool whole) {
    const auto spaced_word = [before](std::size_t word_end) {
        const std::size_t start = word_start(before, word_end);
        return start == word_end || start == 0 || !is_pattern_space(before[start - 1]) ? word_end : start;
    };
    const auto is = [before](std::size_t start, std::size_t stop, PartOfSpeech part) {
        return has_reading(analyses(before.substr(start, stop - start)), part);
    };
    const auto after_comma = [before](std::size_t start) {
        const std::size_t comma_end = skip_spaces_back(before, start);
        return comma_end > 0 && before[comma_end - 1] == ',';
    };
    const std::size_t noun = spaced_word(end);
    if (noun == end) return std::nullopt;
    if (const auto verb = through_asides_to_verb(before.substr(0, noun), whole, true); verb || after_comma(noun)) {
        if (!is(noun, end, PartOfSpeech::noun)) return std::nullopt;
        return ObjectMember{noun, verb};
    }
    const std::size_t adjective_end = skip_spaces_back(before, noun);
    const std::size_t adjective = spaced_word(adjective_end);
    if (adjective == adjective_end) return std::nullopt;
    const auto verb = through_asides_to_verb(before.substr(0, adjective), whole, true);
    if ((!verb && !after_comma(adjective)) || !is(noun, end, PartOfSpeech::noun) ||
        !is(adjective, adjective_end, PartOfSpeech::adjective)) {
        return std::nullopt;
    }
    return ObjectMember{adjective, verb};
}

// A value in brackets right after another ("у 23 (12 %) респондентів", "до 5 (7) учнів") stands
// where the first does: the text before the first value, and the text after the closing bracket,
// or nothing.
struct OutsideBracket {
    std::string_view before;
    std::string_view after;
};

std::optional<OutsideBracket> outside_bracket(std::string_view before, std::string_view after) {
    const std::size_t open = skip_spaces_back(before, before.size());
    if (open == 0 || before[open - 1] != '(') return std::nullopt;
    const std::size_t close = skip_ascii_spaces(after);
    if (close == after.size() || after[close] != ')') return std::nullopt;
    const std::size_t value_end = skip_spaces_back(before, open - 1);
    const std::size_t value = value_start(before, value_end, false);
    if (value == value_end) return std::nullopt;
    return OutsideBracket{before.substr(0, value), after.substr(close + 1)};
}

// Whether `earlier` ends in a floor and the "з" of its house's floors: "на п'ятому поверсі з ",
// "дев'ятий поверх з ", "Поверх 5 з ".
bool whole_of_floor_before(std::string_view earlier) {
    const std::size_t end = skip_spaces_back(earlier, earlier.size());
    const std::size_t from = letters_start(earlier, end);
    const std::string_view from_word = earlier.substr(from, end - from);
    if (from_word != "з" && from_word != "із") return false;
    std::size_t word_end = skip_spaces_back(earlier, from);
    for (int words = 0; words < 2 && word_end > 0; ++words) {
        // A word or, between the noun and "з", the floor in digits ("Поверх 5 з ").
        const std::size_t space = earlier.find_last_of(" \t", word_end - 1);
        const std::size_t word_start = space == std::string_view::npos ? 0 : space + 1;
        if (word_start == word_end) return false;
        const std::string word = lowercase_text(earlier.substr(word_start, word_end - word_start));
        if (word == "поверх" || word == "поверсі" || word == "поверху") return true;
        word_end = skip_spaces_back(earlier, word_start);
    }
    return false;
}

// The text before the first member of a list that the value closes, the value standing in the
// case of the first, or nothing. The members are joined by commas and a last joining word ("і",
// "й", "та"):
//   values, perhaps with their unit or percent, whatever governs the first ("між 5 і ", "у 1994,
//     1997 і ", "до 5, ", "до 5 км і "); a value with another noun only before a comma ("до п'яти
//     учнів, 10 "), or before the joining word after a verb whose objects the list names
//     ("знищили 2 танки і "): after a preposition "до 44 років і 67 %" may start a new phrase;
//   nouns, perhaps after an adjective, after an imperative or an infinitive whose objects they are
//     ("Купи хліб і ", "купити хліб, 2 батони та ", "Купи, будь ласка, свіжий хліб і "), the text
//     then ending with the verb; a comma before the joining word starts a new clause there ("хліб,
//     і ").
// `whole` says that `before` starts where the text does.
struct ListStart {
    std::string_view before;
    bool past_objects = false;  // nouns that an imperative or an infinitive governs stood between
};

std::optional<ListStart> before_list_members(std::string_view before, bool whole) {
    const std::size_t end = skip_spaces_back(before, before.size());
    if (end == 0 || end == before.size()) return std::nullopt;
    std::size_t member_end = 0;
    bool comma = before[end - 1] == ',';
    bool comma_before_joiner = false;
    if (comma) {
        member_end = skip_spaces_back(before, end - 1);
    } else {
        const std::size_t start = letters_start(before, end);
        if (start == end || !joins_values(before.substr(start, end - start))) return std::nullopt;
        member_end = skip_spaces_back(before, start);
        if (member_end == start) return std::nullopt;
        // "5, та 7": a comma before the joining word.
        if (member_end > 0 && before[member_end - 1] == ',') {
            member_end = skip_spaces_back(before, member_end - 1);
            comma_before_joiner = true;
        }
    }
    enum class Needs : std::uint8_t { nothing, verb, imperative };
    Needs needs = Needs::nothing;
    constexpr int kLongestList = 8;
    for (int members = 0; members < kLongestList; ++members) {
        std::size_t member_start = value_start(before, member_end, comma);
        if (member_start == member_end && !comma) {
            member_start = value_start(before, member_end, true);
            if (member_start != member_end) needs = std::max(needs, Needs::verb);
        }
        if (member_start == member_end) {
            if (members == 0 && comma_before_joiner) return std::nullopt;
            const auto member = object_member(before, member_end, whole);
            if (!member) return std::nullopt;
            if (member->verb) return ListStart{*member->verb, true};
            member_start = member->start;
            needs = Needs::imperative;
        }
        const std::size_t comma_end = skip_spaces_back(before, member_start);
        if (comma_end == 0 || before[comma_end - 1] != ',') {
            const std::string_view earlier = before.substr(0, member_start);
            // A comma alone after the floors of a house ends them: "на п'ятому поверсі з дев'яти,
            // 54 м²" names the area, no second whole.
            if (comma && whole_of_floor_before(earlier)) return std::nullopt;
            if (needs == Needs::nothing) return ListStart{earlier};
            const auto verb = through_asides_to_verb(earlier, whole, needs == Needs::imperative);
            if (!verb) return std::nullopt;
            return ListStart{*verb, needs == Needs::imperative};
        }
        member_end = skip_spaces_back(before, comma_end - 1);
        comma = true;
    }
    return std::nullopt;
}

// The text before an ellipsis that ends `before` ("стягнути … "), where words were left out, or
// nothing.
std::optional<std::string_view> before_ellipsis(std::string_view before) {
    const std::size_t end = skip_spaces_back(before, before.size());
    const std::string_view text = before.substr(0, end);
    for (const std::string_view ellipsis : {std::string_view("…"), std::string_view("...")}) {
        if (text.ends_with(ellipsis) && end < before.size()) return text.substr(0, text.size() - ellipsis.size());
    }
    return std::nullopt;
}

}  // namespace

namespace {

// Where the word of letters, apostrophes and hyphens between letters that starts at `start` ends.
std::size_t word_end(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size()) {
        const DecodedChar c = decode_utf8_at(text, end);
        if (c.code == U'-' && end > start && end + 1 < text.size() &&
            is_letter(decode_utf8_at(text, end + 1).code)) {
            ++end;
            continue;
        }
        if (!is_letter(c.code) && !is_apostrophe(c.code)) break;
        end += c.length;
    }
    return end;
}

// The noun form a number ends with, as an earlier reading wrote it: "одну" and "одного" ask for
// the singular, "двох", "три" the plural of two to four, the rest that of five and more.
PluralForm form_of_number_word(std::string_view word) {
    if (word.starts_with("одн") || word == "один") return PluralForm::one;
    for (const std::string_view few : {"два", "дві", "двох", "двом", "двома", "три", "трьох", "трьом", "трьома",
                                       "чотири", "чотирьох", "чотирьом", "чотирма", "двоє", "троє", "четверо"}) {
        if (word == few) return PluralForm::few;
    }
    return PluralForm::many;
}

// The end of a value at `start`: digits, perhaps with a decimal part, or number words; `start`
// where none starts there.
struct ValueEnd {
    std::size_t end;
    PluralForm form = PluralForm::many;
    std::optional<std::uint64_t> value;
};

ValueEnd value_end(std::string_view text, std::size_t start) {
    std::size_t at = start;
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    if (at > start) {
        const std::optional<std::uint64_t> value = parse_u64(text.substr(start, at - start));
        if (at + 1 < text.size() && (text[at] == ',' || text[at] == '.') && is_ascii_digit(text[at + 1])) {
            ++at;
            while (at < text.size() && is_ascii_digit(text[at])) ++at;
            return {at, PluralForm::many, std::nullopt};
        }
        if (at < text.size() && (is_letter(decode_utf8_at(text, at).code) || text[at] == '-')) return {start};
        return {at, value ? plural_form(*value) : PluralForm::many, value};
    }
    ValueEnd out{start};
    for (std::size_t word = start;;) {
        const std::size_t end = word_end(text, word);
        if (end == word || !CARDINAL_WORDS->contains(text.substr(word, end - word))) break;
        out.end = end;
        out.form = form_of_number_word(text.substr(word, end - word));
        word = skip_ascii_spaces(text, end);
        if (word == end) break;
    }
    return out;
}

}  // namespace

namespace {

// The gender of the first noun among the next few words of the clause (up to a mark), or nothing:
// " та 3 срібні ланцюжки." -> masculine.
std::optional<WordGender> noun_in_clause_ahead(std::string_view rest) {
    constexpr int kWordsAhead = 4;
    std::size_t at = 0;
    for (int words = 0; words < kWordsAhead; ++words) {
        at = skip_ascii_spaces(rest, at);
        if (at == rest.size() || !(is_ascii_digit(rest[at]) || is_letter(decode_utf8_at(rest, at).code))) return std::nullopt;
        std::size_t end = at;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != ',' && rest[end] != '.' && rest[end] != ';' &&
               rest[end] != ':' && rest[end] != '!' && rest[end] != '?') {
            ++end;
        }
        const std::string_view token = rest.substr(at, end - at);
        // Another metal of the list is no noun here ("золоті" is also a form of "золото").
        if (!names_medal(token)) {
            for (const WordAnalysis& form : analyses(token)) {
                if (form.part_of_speech == PartOfSpeech::noun) return form.gender;
            }
        }
        at = end;
    }
    return std::nullopt;
}

}  // namespace

bool names_medal(std::string_view word) {
    // Asked of every word after a count: the stems are compared as written, in both cases of
    // their first letter.
    for (const std::string_view stem : {"золот", "Золот", "срібн", "Срібн", "бронзов", "Бронзов"}) {
        if (word.starts_with(stem)) return true;
    }
    return false;
}

bool is_locative_preposition(std::string_view word) {
    return word == "в" || word == "у" || word == "на" || word == "при" || word == "по" || word == "о" || word == "об";
}

ListEnd past_list_members(std::string_view after) {
    ListEnd out{after};
    std::size_t at = 0;
    constexpr std::size_t kLongestList = 8;
    while (out.members < kLongestList) {
        std::size_t next = skip_ascii_spaces(after, at);
        const bool comma = next < after.size() && after[next] == ',';
        if (comma) next = skip_ascii_spaces(after, next + 1);
        // A joining word, after the comma or white space alone.
        const std::size_t word = word_end(after, next);
        if (word > next && joins_values(after.substr(next, word - next))) {
            if (word == after.size() || !is_ascii_space(after[word])) break;
            next = skip_ascii_spaces(after, word);
        } else if (!comma || next == at + 1) {
            break;  // neither a joining word nor a comma with white space after it
        }
        const ValueEnd value = value_end(after, next);
        if (value.end == next) break;
        at = value.end;
        ++out.members;
        out.after = after.substr(at);
        out.last_form = value.form;
        out.last = value.value;
    }
    return out;
}

std::string_view before_first_member(std::string_view before) {
    constexpr std::size_t kLookBehindBytes = 96;
    if (before.size() > kLookBehindBytes) before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
    while (const auto list = before_list_members(before, false)) before = list->before;
    return before;
}

CountAgreement agreement_after(std::uint64_t n, std::string_view after, std::string_view before) {
    CountAgreement out;
    const ListEnd list = past_list_members(after);
    const PluralForm form = list.members > 0 ? list.last_form : plural_form(n);
    const std::optional<std::uint64_t> last = list.members > 0 ? list.last : std::optional<std::uint64_t>(n);
    const std::string_view text = list.after;
    const std::size_t start = skip_ascii_spaces(text);
    if (start == 0 && !text.empty()) return out;
    std::size_t end = word_end(text, start);
    if (end == start) return out;
    std::string_view word = text.substr(start, end - start);
    std::string_view rest = text.substr(end);
    if (is_capital_letter(decode_utf8_at(word, 0).code)) {
        // An acronym, or an acronym and the noun it names joined by a hyphen ("МРТ-апарати").
        const std::size_t hyphen = word.find('-');
        const std::string_view acronym = word.substr(0, hyphen);
        if (hyphen == std::string_view::npos || is_capital_letter(decode_utf8_at(word, hyphen + 1).code)) {
            const auto head = acronym_head(acronym);
            if (!head) return out;
            out.acronym = true;
            out.people = head->people;
            out.military_unit = head->lemma == "бригада" || head->lemma == "полк" || head->lemma == "батальйон" ||
                                head->lemma == "дивізія";
            out.agent = head->people || out.military_unit || head->lemma == "група" || head->lemma == "угруповання";
            if (head->number == WordNumber::singular) out.gender = number_gender(head->gender);
            return out;
        }
        word = word.substr(hyphen + 1);
    }
    // After five and more only a plural of the dative, instrumental or locative decides, and no
    // gender is asked: a word that ends otherwise is not looked up ("5 років").
    if (form == PluralForm::many && plural_form(n) == PluralForm::many && !word.ends_with("м") &&
        !word.ends_with("ми") && !word.ends_with("х")) {
        return out;
    }
    // A medal's metal in the nominative or accusative with no noun after it stands for "медаль",
    // though "золоті" and "золоту" are also forms of "золото": "2 золоті", "1 золоту"; a noun a few
    // words on, in the same clause, names what the list counts ("2 золоті та 3 срібні ланцюжки").
    if (names_medal(word) && (word.ends_with("і") || word.ends_with("у") || word.ends_with("а")) &&
        !std::ranges::any_of(analyses(first_word(rest)), [](const WordAnalysis& a) {
            return a.part_of_speech == PartOfSpeech::noun || a.part_of_speech == PartOfSpeech::adjective;
        })) {
        const std::optional<WordGender> counted_noun = noun_in_clause_ahead(rest);
        if (!counted_noun || *counted_noun == WordGender::feminine) {
            out.gender = Gender::f;
            return out;
        }
    }
    // A hyphenated word the lexicon does not know answers by a part of it: a compound adjective
    // by its last ("науково-дослідним"), a noun and its apposition by either ("країнами-учасницями").
    std::vector<WordAnalysis> nouns = described_noun_readings(word, rest, NounAfterAdjective::lower_case_word);
    bool standing_for_noun = false;
    if (nouns.empty() && word.find('-') != std::string_view::npos && analyses(word).empty()) {
        const std::size_t hyphen = word.rfind('-');
        nouns = described_noun_readings(word.substr(hyphen + 1), rest, NounAfterAdjective::lower_case_word);
        if (nouns.empty()) nouns = described_noun_readings(word.substr(0, word.find('-')), rest, NounAfterAdjective::lower_case_word);
        if (nouns.empty()) word = word.substr(hyphen + 1);
    }
    if (nouns.empty()) {
        // An adjective with no noun after it stands for one: "21 постраждалому", "2 поранених";
        // not one before a comma and another adjective, which describe a noun after them both ("2
        // симфонічних, клавесинний, джазовий концерти"). In the genitive plural only a word of
        // persons stands so.
        std::string_view next = first_word(rest);
        if (const std::size_t mark = skip_ascii_spaces(rest); next.empty() && rest.substr(mark).starts_with(",")) {
            next = first_word(rest.substr(mark + 1));
        }
        if (!next.empty() && std::ranges::any_of(analyses(next), [](const WordAnalysis& a) {
                return a.part_of_speech == PartOfSpeech::noun || a.part_of_speech == PartOfSpeech::adjective;
            })) {
            return out;
        }
        const bool persons = people_genitive_plural(word);
        for (const WordAnalysis& form : analyses(word)) {
            if (form.part_of_speech != PartOfSpeech::adjective) return out;
            if (form.grammatical_case == Case::genitive && !persons) continue;
            nouns.push_back(form);
        }
        standing_for_noun = !nouns.empty();
        out.people = persons;
    }
    // A plural-only noun that is also the plural of a noun of one gender is that plural.
    if (std::ranges::any_of(nouns, [](const WordAnalysis& a) { return a.gender != WordGender::plural_only; })) {
        std::erase_if(nouns, [](const WordAnalysis& a) { return a.gender == WordGender::plural_only; });
    }
    const WordNumber counted = form == PluralForm::one ? WordNumber::singular : WordNumber::plural;
    // Asked only of a word with a reading in the locative.
    const bool locative = std::ranges::any_of(nouns, [](const WordAnalysis& a) { return a.grammatical_case == Case::locative; }) &&
                          is_locative_preposition(last_word_lowercase(before_first_member(before)));
    unsigned cases = 0;
    unsigned genders = 0;
    unsigned any_genders = 0;
    for (const WordAnalysis& noun : nouns) {
        if (!standing_for_noun && noun.part_of_speech == PartOfSpeech::noun && names_people(noun.lemma)) out.people = true;
        const unsigned gender = noun.gender == WordGender::none || noun.gender == WordGender::plural_only
                                    ? 0u
                                    : 1u << static_cast<unsigned>(number_gender(noun.gender));
        any_genders |= gender;
        if (noun.number != counted) continue;
        // The locative stands only after a preposition of it.
        if (noun.grammatical_case == Case::locative && !locative) continue;
        cases |= 1u << static_cast<unsigned>(noun.grammatical_case);
        genders |= gender;
    }
    if (genders == 0) genders = any_genders;
    // A medal's metal standing for it is feminine: "3 золоті та 2 срібні" are medals.
    if (standing_for_noun && (genders == 0 || counted == WordNumber::plural) && names_medal(word)) {
        genders = 1u << static_cast<unsigned>(Gender::f);
    }
    if (genders != 0 && (genders & (genders - 1)) == 0) {
        out.gender = genders == 1u << static_cast<unsigned>(Gender::f)   ? Gender::f
                     : genders == 1u << static_cast<unsigned>(Gender::n) ? Gender::n
                                                                         : Gender::m;
    }
    const auto bit = [](Case c) { return 1u << static_cast<unsigned>(c); };
    if (cases == (bit(Case::dative) | bit(Case::locative))) cases = bit(Case::locative);
    for (const Case c : {Case::dative, Case::instrumental, Case::locative}) {
        if (cases == bit(c)) out.shown = c;
    }
    // The genitive where the count's own form is another: after one, and after two to four
    // (a genitive plural after 22-24, 32-34 ... is a common slip for the plural, left alone),
    // also where it is the accusative of persons.
    const bool genitive = cases == bit(Case::genitive) || cases == (bit(Case::genitive) | bit(Case::accusative));
    if (genitive && (form == PluralForm::one || (form == PluralForm::few && (!last || *last % 100 < 10)))) {
        out.shown = Case::genitive;
    }
    return out;
}

WordsAround::WordsAround(std::string_view before, std::string_view after) : after_(after) {
    // A few words decide; the text between two matches can be long. The second value of a pair or
    // a list takes the case of the first: "між п'ятьма і десятьма".
    // So do the members of a list of a verb's objects ("Купи хліб і 1,5 кг"), a value in brackets
    // after another ("у 23 (12 %) респондентів"), and a value after an aside ("Купіть, будь ласка,
    // 1,5 кг").
    constexpr std::size_t kLookBehindBytes = 96;
    bool whole = true;
    bool words_between = false;
    for (;;) {
        if (before.size() > kLookBehindBytes) {
            before.remove_prefix(next_char_boundary(before, before.size() - kLookBehindBytes));
            whole = false;
        }
        if (const auto list = before_list_members(before, whole)) {
            before = list->before;
            words_between = words_between || list->past_objects;
        } else if (const auto outside = outside_bracket(before, after_)) {
            before = outside->before;
            after_ = outside->after;
        } else if (const auto past_aside = before_aside(before)) {
            before = *past_aside;
            words_between = true;
        } else {
            break;
        }
    }
    imperative_before_ = words_between && through_asides_to_verb(before, whole, true).has_value();
    // Words left out between a verb and its object: "стягнути … одну цілу".
    if (const auto cut = before_ellipsis(before)) {
        before = *cut;
        across_ellipsis_ = true;
    }
    WordsBefore words = words_before(before);
    before_count_ = words.size;
    for (std::size_t i = 0; i < words.size; ++i) before_[i] = std::move(words.words[i]);
}

const std::vector<WordAnalysis>& WordsAround::before_analyses(std::size_t i) const {
    if (!before_forms_[i]) {
        std::string_view word = before_[i];
        if (word.ends_with(".")) word.remove_suffix(1);
        before_forms_[i] = analyses(word);
    }
    return *before_forms_[i];
}

std::string_view WordsAround::after_word() const {
    if (!after_word_) after_word_ = first_word_lowercase(after_);
    return *after_word_;
}

std::string_view WordsAround::noun_after() const {
    if (!noun_after_) noun_after_ = kelpir::noun_after(after_);
    return *noun_after_;
}

}  // namespace kelpir
