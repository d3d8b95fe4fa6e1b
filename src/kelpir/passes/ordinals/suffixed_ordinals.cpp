// Digits with a written ordinal ending: the ending names the case, gender and number of the
// ordinal, and the words replace digits, dash and ending together. The few endings of the
// cardinal's genitive ("18-ти") are read here too, as they are written the same way.
//
//   "до 18-ї години", "у 1990-х роках" -> "до вісімнадцятої години", "у тисяча дев'ятсот
//   дев'яностих роках"
//
// Only the last number word becomes an ordinal, so the hundreds and thousands before it stay
// cardinal. An ending followed by another letter is part of a longer word and is not read.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// The endings of a noun named after a number ("8-ка" вісімка, "до 20-ки" до двадцятки) and the
// noun's stem for each number (data/number_nouns.tsv).
constexpr std::string_view kNumberNounEndings[] = {"ка", "ки", "ці", "ку", "кою", "кам", "ками", "ках"};

bool is_number_noun_ending(std::string_view ending) {
    for (const std::string_view e : kNumberNounEndings) {
        if (e == ending) return true;
    }
    return false;
}

const Lazy<std::unordered_map<std::uint64_t, std::string_view>> NUMBER_NOUN_STEMS{[] {
    std::unordered_map<std::uint64_t, std::string_view> stems;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("number_nouns"), "number\tstem")) {
        const auto n = parse_u64(row[0]);
        if (!n) throw BrokenInvariant(cat("number_nouns: not a number \"", row[0], "\""));
        stems.emplace(*n, row[1]);
    }
    return stems;
}};

// "8-ка" -> "вісімка"; the text as written for a number no noun is named after ("41-ка").
std::string number_noun(const MatchGroups& m, std::string_view ending) {
    const auto n = parse_u64(m.text(2));
    if (m.has(1) || !n) return std::string(m.text(0));
    const auto stem = NUMBER_NOUN_STEMS->find(*n);
    if (stem == NUMBER_NOUN_STEMS->end()) return std::string(m.text(0));
    return cat(stem->second, ending);
}

// "2-х", "3-х", "24-х" are the cardinal's genitive ("двох", "трьох", "двадцяти чотирьох"), whose
// last letter the ending repeats; from five on the cardinal ends in "-и" and "5-х" is "п'ятих".
bool reads_as_cardinal_genitive(std::uint64_t n) { return plural_form(n) == PluralForm::few; }

// A feminine noun in the dative or locative right after "-й" ("в 11-й школі", "120-й річниці")
// makes the ending the feminine one, "одинадцятій".
bool feminine_locative_follows(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    following.remove_prefix(1);
    std::size_t letters = 0;
    std::size_t end = 0;
    char32_t last = 0;
    while (end < following.size()) {
        const DecodedChar c = decode_utf8_at(following, end);
        if (!is_cyrillic_letter(c.code) && !is_apostrophe(c.code)) break;
        if (letters == 0 && lowercase_char(c.code) != c.code) return false;
        last = c.code;
        ++letters;
        end += c.length;
    }
    return letters >= 3 && last == U'і';
}

// "-ма" before a noun in the instrumental plural is the cardinal's instrumental: "з 12-ма томами",
// "з 7-ма дітьми" -> "з дванадцятьма томами", "з сімома дітьми".
bool instrumental_plural_follows(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    const std::string_view word = first_word(following);
    return word.size() > std::string_view("ами").size() &&
           (word.ends_with("ами") || word.ends_with("ями") || word.ends_with("ьми"));
}

// Whether the word after is a noun the lexicon reads as the dative plural only ("дітям").
bool dative_plural_follows(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    const std::vector<WordAnalysis> readings = analyses(first_word(following));
    if (readings.empty()) return false;
    for (const WordAnalysis& reading : readings) {
        if (reading.part_of_speech != PartOfSpeech::noun || reading.number != WordNumber::plural ||
            reading.grammatical_case != Case::dative) {
            return false;
        }
    }
    return true;
}

// The cardinal a written ending names where the ordinal cannot end in it: "-ма" on a number whose
// feminine ordinal ends otherwise is the cardinal's instrumental ("з 2-ма" з двома, "40-ма"
// сорока, but "7-ма" сьома), and "-ми" on seven and eight their genitive ("до 7-ми років" до
// семи, "8-ми годинний" восьми), unless a noun in the instrumental plural follows ("7-ми
// класами" сьомими).
std::optional<GrammaticalCase> cardinal_for_ending(std::uint64_t n, std::string_view ending, std::string_view following) {
    if (ending == "ма") {
        if (instrumental_plural_follows(following) || !ordinal_words(n, OrdinalForm::nom_f).ends_with("ма")) {
            return GrammaticalCase::instrumental;
        }
        return std::nullopt;
    }
    // "2-м дітям" -> "двом дітям", "5-м дітям" -> "п'ятьом дітям": a cardinal that counts a plural
    // in the dative before a noun that can only be the dative plural (before a singular noun "2-м"
    // is the ordinal: "2-м номером").
    if (ending == "м" && plural_form(n) != PluralForm::one && dative_plural_follows(following)) {
        return GrammaticalCase::dative;
    }
    if (ending == "ми" && !instrumental_plural_follows(following) &&
        cardinal_in_case(n, GrammaticalCase::genitive).ends_with("ми")) {
        return GrammaticalCase::genitive;
    }
    return std::nullopt;
}

// The rows of data/predicative_verbs.tsv: a stem written with a final "-" matches every word it
// starts, the other rows whole words.
const Lazy<std::vector<std::string_view>> PREDICATIVE_VERBS{[] {
    std::vector<std::string_view> verbs;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("predicative_verbs"), "stem")) verbs.push_back(row[0]);
    return verbs;
}};

// Whether the word right before an ordinal is a verb of a predicative instrumental ("фінішував
// 2-м", "стала 3-ю").
bool after_predicative_verb(std::string_view before) {
    const std::string_view trimmed = trim_white_space_end(before);
    const std::string word = last_word_lowercase(trimmed);
    if (word.empty() || before.size() == trimmed.size()) return false;
    return std::ranges::any_of(*PREDICATIVE_VERBS, [&word](std::string_view row) {
        return row.ends_with('-') ? word.starts_with(row.substr(0, row.size() - 1)) : word == row;
    });
}

// Whether a noun or an adjective the ordinal would agree with follows ("фінішував 2-м у забігу",
// "визнали 1-м серед рівних" have none).
bool noun_may_follow(std::string_view following) {
    if (!following.starts_with(' ')) return false;
    const std::string word = first_word_lowercase(following);
    // A preposition ("серед" is no genitive of "середа" here).
    if (is_listed_function_word(word) || governed_case(word, ContextReading::number)) return false;
    return std::ranges::any_of(analyses(word), [](const WordAnalysis& a) {
        return a.part_of_speech == PartOfSpeech::noun || a.part_of_speech == PartOfSpeech::adjective;
    });
}

// "-м" after a preposition of the instrumental is "за 1-м" -> "за першим", not the locative; "-м"
// and "-ю" after a verb of a predicative instrumental are its instrumental ("став 1-м" ->
// "став першим", "стала 3-ю" -> "стала третьою").
OrdinalForm form_in_context(std::uint64_t n, OrdinalForm form, std::string_view ending, const MatchGroups& m) {
    const std::string_view following = m.subject().substr(m.end(0));
    if (following.starts_with(' ')) {
        if (const auto agreeing = ordinal_form_agreeing_with_ending(n, ending, following)) return *agreeing;
    }
    const std::string_view before = m.subject().substr(0, m.start(0));
    if ((ending == "м" || ending == "ю") && after_predicative_verb(before) && !noun_may_follow(following)) {
        return ending == "м" ? OrdinalForm::ins : OrdinalForm::ins_f;
    }
    if (ending == "м" && instrumental_ordinal_ending(before)) return OrdinalForm::ins;
    if (ending == "й" && analyses(first_word(following)).empty() && feminine_locative_follows(following)) {
        return OrdinalForm::loc_f;
    }
    return form;
}

std::string uppercase_text(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = decode_utf8_at(text, i);
        append_utf8(out, uppercase_char(c.code));
        i += c.length;
    }
    return out;
}

// A digit run, one hyphen-minus, en dash or em dash with no space around it, an ending that
// ends the word; before it, the first end of a range and its dash ("2-3-х", "5-6-ти"). A heading
// in capitals writes the ending in capitals ("5-Й КЛАС", "3-ТЯ ЧЕРГА"), but a single capital
// other than "Й" and "Х" is a class's or a building's letter ("5-А клас"). The number starts its digit
// run, so that a long run is not tried again from each of its digits. Groups: 1 the first end of a
// range, 2 the number, 3 the ending, 4 a scale abbreviation after it ("30-ти млн."), 5 its stop.
std::string suffixed_ordinal_source() {
    std::vector<std::string_view> endings = ordinal_endings();
    for (const std::string_view ending : CARDINAL_GENITIVE_ENDINGS) endings.push_back(ending);
    for (const std::string_view ending : kNumberNounEndings) endings.push_back(ending);
    std::vector<std::string> capitals;
    capitals.reserve(endings.size());
    for (const std::string_view ending : endings) {
        if (ending.size() > std::string_view("й").size() || ending == "й" || ending == "х") {
            capitals.push_back(uppercase_text(ending));
        }
    }
    endings.insert(endings.end(), capitals.begin(), capitals.end());
    return cat(R"((?:(?<![\d\-–—])(\d+)(?:-|–|—))?(?<!\d)(\d+)(?:-|–|—)()", build_alternation(std::move(endings)), ")",
               NO_UKRAINIAN_LETTER_AHEAD, R"((?:\s*(тис|млн|млрд|трлн)(\.)?(?![а-яіїєґ]))?)");
}

const LazyPattern SUFFIXED_ORDINAL_PATTERN{suffixed_ordinal_source};

// How the number before an ending is read: a cardinal in a case, or an ordinal in a form.
struct EndingReading {
    std::optional<GrammaticalCase> cardinal;
    OrdinalForm ordinal = OrdinalForm::nom_m;
};

std::optional<EndingReading> ending_reading(const MatchGroups& m, std::string_view ending) {
    const auto n = parse_u64(m.text(2));
    if (n) {
        if (const auto grammatical_case = cardinal_for_ending(*n, ending, m.subject().substr(m.end(0)))) {
            return EndingReading{grammatical_case};
        }
    }
    if (is_cardinal_genitive_ending(ending) || (ending == "х" && n && reads_as_cardinal_genitive(*n))) {
        if (!n) return std::nullopt;
        return EndingReading{GrammaticalCase::genitive};
    }
    const auto form = written_ordinal_form(leading_u64(m.text(2)), ending);
    if (!form) return std::nullopt;
    return EndingReading{std::nullopt, form_in_context(leading_u64(m.text(2)), *form, ending, m)};
}

std::string read_with_ending(std::string_view digits, const EndingReading& reading) {
    if (reading.cardinal) return cardinal_in_case(leading_u64(digits), *reading.cardinal);
    return ordinal_words(leading_u64(digits), reading.ordinal);
}

}  // namespace

std::string read_suffixed_ordinals(std::string text) {
    if (!digit_before_dash(text)) return text;
    return replace_all(SUFFIXED_ORDINAL_PATTERN, std::move(text), [](const MatchGroups& m) {
        const std::string ending = lowercase_text(m.text(3));
        const std::string_view scale_written =
            m.has(4) ? m.subject().substr(m.end(3), m.end(0) - m.end(3)) : std::string_view{};
        if (is_number_noun_ending(ending)) {
            std::string noun = number_noun(m, ending);
            return noun == m.text(0) ? noun : cat(noun, scale_written);
        }
        const auto reading = ending_reading(m, ending);
        if (!reading) return std::string(m.text(0));
        // A cardinal's ending before a scale: the scale's noun in the same case, "30-ти млн." ->
        // "тридцяти мільйонів"; an ordinal keeps the abbreviation for the scale readings.
        if (m.has(4) && !m.has(1) && reading->cardinal) {
            const std::string_view scale = m.text(4);
            const std::uint64_t factor = scale == "тис" ? 1000 : scale == "млн" ? 1000000 : scale == "млрд" ? 1000000000 : 1000000000000;
            const std::uint64_t n = leading_u64(m.text(2));
            if (n > 0 && n < 1000) return cat(cardinal_in_case(n * factor, *reading->cardinal), sentence_stop(m, 5));
        }
        // "у 2-3-х кімнатах" у двох–трьох, "3-5-й класи" третій–п'ятий: both ends in the form
        // the ending names for the second.
        if (m.has(1)) {
            return cat(read_with_ending(m.text(1), *reading), "–", read_with_ending(m.text(2), *reading), scale_written);
        }
        return cat(read_with_ending(m.text(2), *reading), scale_written);
    });
}

}  // namespace kelpir
