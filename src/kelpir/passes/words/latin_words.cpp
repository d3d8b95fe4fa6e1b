// Latin words read as a Ukrainian speaker says them:
//   "Docker, NASA, startup і SMS" -> "докер, наса, стартап і ес ем ес"
//
// Two rules. Every Latin word is looked up in the caller's vocabulary, then in the built-in
// map, the acronyms said as a word and the English words read by their sound (with the asr
// tolerance, also the nearest entry of the built-in map); then every capital word that none
// knows is spelled with the names of its letters. A word glued to a digit ("mp3") is not a
// word here: the alphanumeric tokens read those.
// - The English words are not read in a phrase of another language: "Comisión Ejecutiva
//   Regional" is Spanish, and its "Regional" is read by the Spanish rules like its neighbours.
// - A capital word of six letters or more that no table knows, with two vowels, is a word in
//   capitals ("BEETHOVEN"), not an acronym: it is left to the readings by language.
// - A short capital word that the pronunciation table knows is that word beside a longer
//   capital word the table reads: "THE CRIMINAL" -> "зе кримінал", while "IT", "PR" alone are
//   acronyms; so is a capitalised word of two letters beside a longer English word: "No
//   Smoking" -> "ноу смокінг", while "No 5" and "As Roma" keep theirs.
// - "Heaven's" reads its word and the "s": "хевенс".
// - Three element symbols or more joined by colons are a fertiliser's notation, read as the
//   symbols of a formula: "N:P:K" -> "ен пе ка".

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/bytes16.h"
#include "kelpir/embedded_tables.h"
#include "kelpir/fuzzy_match.h"
#include "kelpir/letter_names.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

const LazyPattern LATIN_WORD_PATTERN{R"(\b[A-Za-z][A-Za-z'’-]*\b)"};
const LazyPattern CAPITAL_LATIN_WORD_PATTERN{R"(\b[A-Z]+\b)"};
const LazyPattern COLON_NOTATION_PATTERN{R"((?<![A-Za-z0-9:])[A-Z][a-z]?(?::[A-Z][a-z]?){2,}(?![A-Za-z0-9:]))"};

bool all_capitals(std::string_view word) {
    for (const char c : word) {
        if (c >= 'a' && c <= 'z') return false;
    }
    return true;
}

// A short capital word is an acronym even where an English word is spelled alike ("IT", "US",
// "AM"); from four letters on, a capital word the pronunciation table knows is that word
// written in capitals ("FAKE NEWS"). A capitalised word of two letters is more often an
// abbreviation ("As", "No 10") than an English word, which it is only in lowercase ("as", "no").
constexpr std::size_t kShortestCapitalWord = 4;
constexpr std::size_t kShortestCapitalisedWord = 3;

// Where a word stands: whether its phrase is English at all, and whether a longer word that the
// pronunciation table reads stands beside it, in capitals beside one in capitals.
struct WordPlace {
    bool english = true;
    bool beside_english_word = false;
    bool name = false;  // a phrase of names, which only its common English words share
    bool person = false;  // a name of two words or more, or of words joined ("Eric Kayser", "EricKayser")
};

// The word before or after a word, across blanks: capitals only, or any ASCII letters.
std::string_view word_before(std::string_view text, std::size_t start, bool capitals) {
    const auto letter = [capitals](char c) { return capitals ? is_ascii_capital(c) : is_ascii_letter(c); };
    std::size_t end = start;
    while (end > 0 && is_space_or_tab(text[end - 1])) --end;
    if (end == start) return {};
    std::size_t begin = end;
    while (begin > 0 && letter(text[begin - 1])) --begin;
    if (begin > 0 && is_ascii_letter(text[begin - 1])) return {};
    return text.substr(begin, end - begin);
}

std::string_view word_after(std::string_view text, std::size_t end, bool capitals) {
    const auto letter = [capitals](char c) { return capitals ? is_ascii_capital(c) : is_ascii_letter(c); };
    std::size_t begin = end;
    while (begin < text.size() && is_space_or_tab(text[begin])) ++begin;
    if (begin == end) return {};
    std::size_t stop = begin;
    while (stop < text.size() && letter(text[stop])) ++stop;
    if (stop < text.size() && is_ascii_letter(text[stop])) return {};
    return text.substr(begin, stop - begin);
}

bool is_long_english_word(std::string_view word) {
    return word.size() >= kShortestCapitalWord && find_english_word(lowercase_text(word));
}

// A phrase in another language is not read by the English dictionary: "Comisión Ejecutiva
// Regional" is Spanish and "Bologna ragazzi" Italian (their words are read by their own rules
// later), while "Young spółka Corporate Finance" is English beside a Polish word.
WordPlace place_of(std::string_view text, std::size_t start, std::size_t end, PhraseLanguage& phrase) {
    WordPlace place;
    const std::string_view word = text.substr(start, end - start);
    if (start < phrase.begin || end > phrase.stop || phrase.stop == 0) {
        phrase = phrase_language(text, start, end, &phrase);
    }
    const LatinLanguage language = word_language(word, phrase);
    place.english = !has_own_rules(language) || language == LatinLanguage::en;
    place.name = phrase.name;
    place.person = phrase.name && text.substr(phrase.begin, phrase.stop - phrase.begin).find(' ') != std::string_view::npos;
    const bool capitals = all_capitals(word);
    const bool short_word = capitals ? word.size() < kShortestCapitalWord
                                     : word.size() < kShortestCapitalisedWord && is_ascii_capital(word[0]);
    if (place.english && short_word) {
        place.beside_english_word = is_long_english_word(word_before(text, start, capitals)) ||
                                    is_long_english_word(word_after(text, end, capitals));
    }
    return place;
}

bool has_capital_after(std::string_view word, std::size_t from) {
    return std::any_of(word.begin() + static_cast<std::ptrdiff_t>(from), word.end(), [](char c) { return is_ascii_capital(c); });
}


// A capitalised word ("Bunny", not "BUNNY") is taken for a name, which keeps its double consonants.
bool is_capitalised(std::string_view word) {
    return word.size() >= 2 && is_ascii_capital(word[0]) && !is_ascii_capital(word[1]);
}

// A word of five letters or more in a single "s" after a letter that English doubles no "s" after.
bool is_plural_shape(std::string_view lowered) {
    constexpr std::size_t kShortestPlural = 5;
    if (lowered.size() < kShortestPlural || lowered.back() != 's') return false;
    const char before = lowered[lowered.size() - 2];
    return before != 's' && before != '\'' && before != 'u' && before != 'i';
}

bool ends_voiceless(std::string_view cyrillic) {
    for (const std::string_view consonant : {"п", "т", "к", "ф", "с", "ш", "ч", "х", "ц"}) {
        if (cyrillic.ends_with(consonant)) return true;
    }
    return false;
}

std::optional<std::string> find_built_in_reading(std::string_view word, std::string_view lowered,
                                                 WordPlace place = {}) {
    if (const auto reading = find_latin_word(lowered)) return std::string(*reading);
    if (const auto reading = find_latin_acronym(lowered)) return std::string(*reading);
    if (!place.english) return std::nullopt;
    if (all_capitals(word) && word.size() < kShortestCapitalWord && !place.beside_english_word) return std::nullopt;
    if (word != lowered && word.size() < kShortestCapitalisedWord && !place.beside_english_word) return std::nullopt;
    if (has_inner_capital(word)) return std::nullopt;  // "aNN" of "OsтaNNя" is no word
    auto reading = find_english_word(lowered);
    // "Thrones": a plural that the dictionary lacks, of a common word, is that word and the
    // ending's sound ("Halles" is no plural of the name "Halle").
    const bool plural = !reading && !all_capitals(word) && is_plural_shape(lowered);
    if (plural) {
        reading = find_english_word(lowered.substr(0, lowered.size() - 1));
        if (reading && !is_common_english_word(*reading)) return std::nullopt;
    }
    if (!reading) return std::nullopt;
    // A word in capitals that the dictionary knows is that word ("SAFER"), a name or not.
    // A name's word is read so only where its spelling is English too ("Things", "Abbey",
    // "Taylor", "Gates"; not "Cyclamen", a Latin "yc"): "Anna", "Franco", "Ivan" are names of other
    // languages as often.
    if (place.name && !all_capitals(word) && !is_common_english_word(*reading) &&
        english_spelling_weight(word) < kEnglishNameSpelling &&
        !(is_english_name_spelling(*reading) && foreign_spelling_weight(word) < kEnglishNameSpelling)) {
        return std::nullopt;
    }
    std::string out = english_word_reading(*reading, is_capitalised(word), place.person && is_capitalised(word));
    if (plural) out += ends_voiceless(out) ? "с" : "з";
    return out;
}

// "Heaven's" -> "хевенс": the word before the possessive ending, when a table reads it.
std::optional<std::string> read_possessive(std::string_view word, WordPlace place) {
    for (const std::string_view ending : {std::string_view("'s"), std::string_view("’s")}) {
        if (!word.ends_with(ending) || word.size() <= ending.size() + 1) continue;
        const std::string_view stem = word.substr(0, word.size() - ending.size());
        if (all_capitals(stem)) return std::nullopt;  // "NASA's", "USB's" stay as written
        if (const auto reading = find_built_in_reading(stem, lowercase_text(stem), place)) return cat(*reading, "с");
    }
    return std::nullopt;
}

bool is_vowel(char c) { return std::string_view("AEIOUYaeiouy").find(c) != std::string_view::npos; }

// "BEETHOVEN", "AQUAMAN": six capitals or more with two vowels are a word; so are four or five
// where vowels and consonants take turns ("DITIB", "NATO"), said as a word, not spelled.
bool is_capital_word(std::string_view word) {
    constexpr std::size_t kShortestTurnTaking = 4;
    std::size_t vowels = 0;
    bool turns = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
        vowels += is_vowel(word[i]) ? 1 : 0;
        turns = turns && (i == 0 || is_vowel(word[i]) != is_vowel(word[i - 1]));
    }
    return vowels >= 2 && (word.size() >= 6 || (turns && word.size() >= kShortestTurnTaking));
}

// "Cs", "Cb", "Ns": a capital and a small consonant, standing alone, are a symbol (of a cloud, an
// element) said by the names of its letters; not the abbreviations of titles and places that
// English writes so ("Mr", "Dr", "St").
bool is_consonant_symbol(std::string_view word) {
    if (word.size() != 2 || !is_ascii_capital(word[0]) || word[1] < 'a' || word[1] > 'z') return false;
    if (is_vowel(word[0]) || is_vowel(word[1])) return false;
    for (const std::string_view title : {"Mr", "Dr", "St", "Jr", "Sr", "Mt", "Ms", "Nr"}) {
        if (word == title) return false;
    }
    return true;
}

std::string spell_symbol(std::string_view word) {
    return cat(*latin_math_letter_name(static_cast<unsigned char>(word[0])), " ",
               *latin_math_letter_name(static_cast<unsigned char>(word[1])));
}

// "pdf", "html", "sql": a small word of three or four letters with no vowel letter, standing
// alone, is an acronym spelled in lowercase. A doubled letter ("hmm", "brr") or the "h" of a Ukrainian name's
// digraph ("shch") marks no acronym.
bool is_lowercase_acronym(std::string_view word) {
    if (word.size() < 3 || word.size() > 4) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c < 'a' || c > 'z' || is_vowel(c)) return false;
        if (i > 0 && (c == word[i - 1] || (c == 'h' && std::string_view("sczk").find(word[i - 1]) != std::string_view::npos))) {
            return false;
        }
    }
    return true;
}

// A word between blanks, brackets, quotes or sentence marks: not part of a name in code ("std::",
// ".pdf", "/usr").
bool stands_alone(std::string_view text, std::size_t start, std::size_t end) {
    constexpr std::string_view kGlue = ":./\\_@#=+";
    const bool stop_ends_sentence = end < text.size() && text[end] == '.' &&
                                    (end + 1 == text.size() || !is_ascii_letter(text[end + 1]));
    return (start == 0 || kGlue.find(text[start - 1]) == std::string_view::npos) &&
           (end == text.size() || stop_ends_sentence || kGlue.find(text[end]) == std::string_view::npos);
}

std::optional<std::string> read_whole(std::string_view word, std::string_view lowered,
                                      const CallerVocabulary& vocabulary, bool asr, WordPlace place);

// "SmokeDrop" смоук дроп, "VoiceOver", "BankID" банк ID, "iGov" ай гов: words joined, each from a
// capital, read as those words when every one is known: a word of three letters or more that the
// tables read (any English word of the dictionary, a name's or not) or a common English word of
// two ("UpSide" ап сайд), or a run of capitals of four at most (an acronym, spelled later). A small "i" before a capital is said as the letter.
std::optional<std::string> read_joined_words(std::string_view word, const CallerVocabulary& vocabulary) {
    constexpr std::size_t kShortestPart = 3;
    constexpr std::size_t kLongestAcronymPart = 4;
    std::string out;
    for (std::size_t begin = 0; begin < word.size();) {
        std::size_t end = begin + 1;
        while (end < word.size() && !(is_ascii_capital(word[end]) && word[end - 1] >= 'a' && word[end - 1] <= 'z')) {
            ++end;
        }
        const std::string_view part = word.substr(begin, end - begin);
        if (!out.empty()) out += ' ';
        if (begin == 0 && part == "i") {
            out += "ай";
        } else if (all_capitals(part)) {
            if (part.size() > kLongestAcronymPart) return std::nullopt;
            out += part;
        } else {
            // A word from its capital on ("Drop"), or the first one in lowercase ("theMonth"); one
            // of two letters only if it is a common English word ("UpSide", "GoGlobal").
            const bool word_shape = (begin == 0 || is_ascii_capital(part[0])) && !has_capital_after(part, 1);
            if (!word_shape || part.size() < kShortestPart - 1) return std::nullopt;
            if (part.size() < kShortestPart) {
                const auto stored = find_english_word(lowercase_text(part));
                if (!stored || !is_common_english_word(*stored)) return std::nullopt;
            }
            WordPlace place;
            place.beside_english_word = true;
            place.person = true;
            const auto reading = read_whole(part, lowercase_text(part), vocabulary, false, place);
            if (!reading) return std::nullopt;
            out += *reading;
        }
        begin = end;
    }
    return out;
}

// The reading of `word` as a whole (`lowered` is its lowercase form), or none.
std::optional<std::string> read_whole(std::string_view word, std::string_view lowered,
                                      const CallerVocabulary& vocabulary, bool asr, WordPlace place) {
    if (auto reading = vocabulary.reading(lowered)) return reading;
    if (auto reading = find_built_in_reading(word, lowered, place)) return reading;
    if (auto reading = read_possessive(word, place)) return reading;
    if (asr) {
        const FuzzyMatch match = fuzzy_lookup(lowered, *LATIN_WORD_MAP);
        if (match.kind != FuzzyMatchKind::none) return std::string(match.value);
    }
    if (has_inner_capital(word)) return read_joined_words(word, vocabulary);
    return std::nullopt;
}

std::size_t longest_key(const LatinWordMap& map) {
    std::size_t longest = 0;
    for (const auto& entry : map) longest = std::max(longest, entry.first.size());
    return longest;
}

constinit const Lazy<std::size_t> LONGEST_BUILT_IN_KEY{
    [] { return std::max({longest_key(*LATIN_WORD_MAP), longest_key(*LATIN_ACRONYM_MAP), longest_english_word()}); }};

// Room beyond the longest key for a possessive ending ("’s") and the edits of the fuzzy look-up.
constexpr std::size_t kKeySlack = 8;

// How long a rest of a compound can be and still be read whole: the longest key of the tables
// and of the caller's vocabulary, found once a call needs it.
class CompoundReach {
public:
    explicit CompoundReach(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}

    bool within(std::size_t size) {
        if (size <= *LONGEST_BUILT_IN_KEY + kKeySlack) return true;
        if (!vocabulary_longest_) {
            std::size_t longest = 0;
            for (const auto& entry : vocabulary_) longest = std::max(longest, entry.first.size());
            vocabulary_longest_ = longest;
        }
        return size <= *vocabulary_longest_ + kKeySlack;
    }

private:
    const Vocabulary& vocabulary_;
    std::optional<std::size_t> vocabulary_longest_;
};

// A compound that no table holds whole reads part by part, each rest after a part again whole
// first ("pay-for-performance"). A rest longer than every key is not looked up, so a long chain
// of parts costs its length, not its length squared.
std::string map_latin_word(std::string_view word, const CallerVocabulary& vocabulary, bool asr, WordPlace place,
                           CompoundReach& reach) {
    const std::string lowered_word = lowercase_text(word);
    const std::string_view lowered(lowered_word);
    std::string out;
    for (std::size_t begin = 0;;) {
        const std::string_view rest = word.substr(begin);
        const std::size_t hyphen = rest.find('-');
        if (begin == 0 || hyphen == std::string_view::npos || reach.within(rest.size())) {
            if (auto reading = read_whole(rest, lowered.substr(begin), vocabulary, asr, place)) {
                return out.empty() ? std::move(*reading) : out.append(*reading);
            }
        }
        if (hyphen == std::string_view::npos) return out.append(rest);
        const std::string_view part = rest.substr(0, hyphen);
        const auto reading = read_whole(part, lowered.substr(begin, hyphen), vocabulary, asr, place);
        out.append(reading ? std::string_view(*reading) : part).append("-");
        begin += hyphen + 1;
    }
}

// "Württemberg": ASCII letters glued to an accented one are part of a longer word, which the
// readings by language take whole.
bool touches_accented_letter(std::string_view text, std::size_t start, std::size_t end) {
    const auto accented = [](char32_t c) { return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7; };
    return (start > 0 && accented(decode_utf8_before(text, start))) ||
           (end < text.size() && accented(decode_utf8_at(text, end).code));
}

std::string spell_uppercase_latin(const MatchGroups& m, const CallerVocabulary& vocabulary) {
    const std::string_view word = m.text(0);
    if (touches_accented_letter(m.subject(), m.start(0), m.end(0))) return std::string(word);
    const std::string lowered = lowercase_text(word);
    if (vocabulary.contains(std::string_view(lowered)) || find_built_in_reading(word, lowered) || is_capital_word(word)) {
        return std::string(word);
    }
    return spell_latin(lowered);
}

// "N:P:K", "N:P:K:S": the symbols by their readings in a formula; letters that are not all element
// symbols ("A:B:C") stay.
bool has_colon_before_capital(std::string_view text) {
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        if (at > 0 && at + 1 < text.size() && is_ascii_letter(text[at - 1]) && is_ascii_capital(text[at + 1])) return true;
    }
    return false;
}

std::string read_colon_notations(std::string text) {
    if (!has_colon_before_capital(text)) return text;
    return replace_all(COLON_NOTATION_PATTERN, std::move(text), [](const MatchGroups& m) {
        std::string out;
        for (std::string_view rest = m.text(0); !rest.empty();) {
            const std::size_t colon = rest.find(':');
            const auto reading = find_chemical_element(rest.substr(0, colon));
            if (!reading) return std::string(m.text(0));
            out += cat(out.empty() ? "" : " ", *reading);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        return out;
    });
}

// "UA:" before the name of a channel of the public broadcaster ("UA:Перший", "UA: Культура") is
// said by the Ukrainian names of its letters, without the colon: "у а Перший".
std::string read_channel_prefixes(std::string text) {
    constexpr std::string_view kPrefix = "UA:";
    std::size_t at = text.find(kPrefix);
    if (at == std::string::npos) return text;
    std::string out;
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find(kPrefix, at + kPrefix.size())) {
        const std::size_t name = skip_spaces_and_tabs(text, at + kPrefix.size());
        if ((at > 0 && is_ascii_word_char(text[at - 1])) || name >= text.size() ||
            !is_cyrillic_capital(decode_utf8_at(text, name).code)) {
            continue;
        }
        out.append(text, copied, at - copied);
        out += "у а ";
        copied = name;
    }
    if (copied == 0) return text;
    out.append(text, copied);
    return out;
}

bool has_capital_latin(std::string_view text) {
    for (const char c : text) {
        if (is_ascii_capital(c)) return true;
    }
    return false;
}

// A symbol of two letters, "Fe", "Cu", is its element's name where a word of chemistry stands
// before it ("сплав Cu", "метали Fe, Cu") or another such symbol beside it in a list ("Cu і Zn").
bool is_two_letter_symbol(std::string_view word) {
    return word.size() == 2 && is_ascii_capital(word[0]) && word[1] >= 'a' && word[1] <= 'z' &&
           find_chemical_element(word).has_value();
}

constexpr std::string_view kListJoints[] = {"і", "й", "та", "або"};

// The text before a list's joint (a comma, "і", "й", "та", "або" and blanks), or none where no
// joint ends it.
std::optional<std::string_view> before_list_joint(std::string_view before) {
    const auto trim = [&before] {
        while (!before.empty() && (is_space_or_tab(before.back()) || before.back() == ',')) before.remove_suffix(1);
    };
    std::string_view blank_free = before;
    while (!blank_free.empty() && is_space_or_tab(blank_free.back())) blank_free.remove_suffix(1);
    const bool comma = blank_free.ends_with(",");
    trim();
    for (const std::string_view word : kListJoints) {
        if (before.ends_with(word) && before.size() > word.size() && is_space_or_tab(before[before.size() - word.size() - 1])) {
            before.remove_suffix(word.size());
            trim();
            return before;
        }
    }
    return comma ? std::optional(before) : std::nullopt;
}

// The text after a list's joint, or none.
std::optional<std::string_view> after_list_joint(std::string_view after) {
    const auto trim = [&after] {
        while (!after.empty() && (is_space_or_tab(after.front()) || after.front() == ',')) after.remove_prefix(1);
    };
    const std::size_t first = after.find_first_not_of(" \t");
    const bool comma = first != std::string_view::npos && after[first] == ',';
    trim();
    for (const std::string_view word : kListJoints) {
        if (after.starts_with(word) && after.size() > word.size() && is_space_or_tab(after[word.size()])) {
            after.remove_prefix(word.size());
            trim();
            return after;
        }
    }
    return comma ? std::optional(after) : std::nullopt;
}

// The words of chemistry after which a symbol names its element.
bool names_elements(std::string_view word) {
    constexpr std::string_view kStems[] = {"метал", "сплав", "елемент", "іон", "атом", "катіон", "аніон"};
    return std::any_of(std::begin(kStems), std::end(kStems), [&](std::string_view stem) { return word.starts_with(stem); });
}

bool reads_as_element(std::string_view text, std::size_t start, std::size_t end) {
    if (!is_two_letter_symbol(text.substr(start, end - start))) return false;
    if (const auto before = before_list_joint(text.substr(0, start))) {
        if (before->size() >= 2 && is_two_letter_symbol(before->substr(before->size() - 2)) &&
            (before->size() == 2 || !is_ascii_letter((*before)[before->size() - 3]))) {
            return true;
        }
    }
    if (const auto after = after_list_joint(text.substr(end))) {
        if (after->size() >= 2 && is_two_letter_symbol(after->substr(0, 2)) &&
            (after->size() == 2 || !is_ascii_letter((*after)[2]))) {
            return true;
        }
    }
    std::string_view before = text.substr(0, start);
    while (!before.empty() && (is_space_or_tab(before.back()) || before.back() == ':')) before.remove_suffix(1);
    constexpr std::size_t kLongestWord = 24;
    return before.size() < start && names_elements(short_last_word_lowercase(before, kLongestWord));
}

}  // namespace

bool has_inner_capital(std::string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (is_ascii_capital(word[i]) && word[i - 1] >= 'a' && word[i - 1] <= 'z') return true;
    }
    return false;
}

std::optional<std::string> CallerVocabulary::reading(std::string_view lowered) const {
    const auto it = words_.find(lowered);
    if (it == words_.end()) return std::nullopt;
    return spans_ != nullptr ? spans_->protect(it->second) : it->second;
}

namespace {

// The Latin phrases of data/latin_phrases.tsv by their first word: the words after it and the
// reading, the longest phrase first.
struct LatinPhrase {
    std::vector<std::string_view> rest;
    std::string_view reading;
};

const Lazy<std::unordered_map<std::string_view, std::vector<LatinPhrase>>> LATIN_PHRASES{[] {
    std::unordered_map<std::string_view, std::vector<LatinPhrase>> phrases;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("latin_phrases"), "latin\tcyrillic")) {
        const std::vector<std::string_view> words = split_at_spaces(row[0]);
        phrases[words.front()].push_back({std::vector<std::string_view>(words.begin() + 1, words.end()), row[1]});
    }
    for (auto& [first, list] : phrases) {
        std::stable_sort(list.begin(), list.end(),
                         [](const LatinPhrase& a, const LatinPhrase& b) { return a.rest.size() > b.rest.size(); });
    }
    return phrases;
}};

// The Rh factor with its sign: "Rh+", "Rh(-)". A hyphen before a word joins it ("Rh-фактор").
// Groups: 1 the sign in brackets, 2 the sign.
const LazyPattern kRhesusSign{
    R"((?<![A-Za-z0-9])Rh\s*(?:\(\s*([+−-])\s*\)|([+−-])(?![A-Za-zА-Яа-яЄєІіЇїҐґ0-9-])))"};

// A blood group, its letters and its Roman number, which agree: "0(I)", "A(II)", "B(III)",
// "AB(IV)". Groups: 1 the letters, 2 the number.
const LazyPattern kBloodGroup{R"((?<![A-Za-z0-9])(0|O|AB|A|B)\s*\((I|II|III|IV)\)(?![A-Za-z0-9]))"};

// The position of the next ASCII letter or "0" (of the blood group "0(I)") at or after `from`, or
// the size of the text: sixteen bytes at a time, as most of a Ukrainian text holds neither.
std::size_t next_latin_letter_or_zero(std::string_view text, std::size_t from) {
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        for (; i + 16 <= text.size(); i += 16) {
            const Bytes16 block = load16(bytes + i);
            const Bytes16 letters = reinterpret_cast<Bytes16>(static_cast<Bytes16>((block | 0x20) - 'a') < 26);
            const Bytes16 zeros = reinterpret_cast<Bytes16>(block == '0');
            const std::size_t lane = first_lane(letters | zeros);
            if (lane < 16) return i + lane;
        }
    }
    for (; i < text.size(); ++i) {
        if (is_ascii_letter(text[i]) || text[i] == '0') return i;
    }
    return text.size();
}

bool joins_latin_word(char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '\'' || c == '-'; }

// The end of the phrase's other words after its first, which ends at `at`, each after blanks and
// in any case; npos where they do not follow.
std::size_t phrase_end(std::string_view text, std::size_t at, const LatinPhrase& phrase) {
    for (const std::string_view word : phrase.rest) {
        const std::size_t start = skip_spaces_and_tabs(text, at);
        if (start == at || text.size() - start < word.size()) return std::string_view::npos;
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (lowercase_char(static_cast<unsigned char>(text[start + k])) != static_cast<unsigned char>(word[k])) {
                return std::string_view::npos;
            }
        }
        at = start + word.size();
    }
    return at < text.size() && (joins_latin_word(text[at]) || text.substr(at).starts_with("’")) ? std::string_view::npos : at;
}

}  // namespace

std::string read_latin_terms(std::string_view text) {
    // One walk over the runs of Latin letters reads the phrases and notes whether "Rh" or a blood
    // group's letters before a bracket are there for their rules.
    constexpr std::size_t kLongestFirstWord = 8;
    const auto& phrases = *LATIN_PHRASES;
    std::string out;
    std::size_t copied = 0;
    bool rhesus = false;
    bool blood_group = false;
    for (std::size_t i = next_latin_letter_or_zero(text, 0); i < text.size(); i = next_latin_letter_or_zero(text, i)) {
        if (!is_ascii_letter(text[i])) {
            blood_group = blood_group || (i + 1 < text.size() && text[i + 1] == '(');
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_ascii_letter(text[i])) ++i;
        const std::string_view word = text.substr(start, i - start);
        rhesus = rhesus || word == "Rh";
        blood_group = blood_group || (i < text.size() && text[i] == '(' && (word == "A" || word == "B" || word == "AB" || word == "O"));
        if (word.size() > kLongestFirstWord || i >= text.size() || !is_space_or_tab(text[i]) ||
            (start > 0 && joins_latin_word(text[start - 1]))) {
            continue;
        }
        const auto found = phrases.find(lowercase_text(word));
        if (found == phrases.end()) continue;
        for (const LatinPhrase& phrase : found->second) {
            const std::size_t end = phrase_end(text, i, phrase);
            if (end == std::string_view::npos) continue;
            out.append(text.substr(copied, start - copied));
            out += phrase.reading;
            copied = i = end;
            break;
        }
    }
    if (copied > 0) {
        out.append(text.substr(copied));
    } else {
        out = std::string(text);
    }
    if (rhesus) {
        out = replace_all(kRhesusSign, out, [](const MatchGroups& m) {
            const std::string_view sign = m.has(1) ? m.text(1) : m.text(2);
            return cat("резус ", sign == "+" ? "плюс" : "мінус");
        });
    }
    if (blood_group) {
        out = replace_all(kBloodGroup, out, [](const MatchGroups& m) {
            static constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
                {"I", "перша"}, {"II", "друга"}, {"III", "третя"}, {"IV", "четверта"}};
            const std::string_view letters = m.text(1);
            const std::string_view number = m.text(2);
            const std::string_view expected = letters == "AB" ? "IV" : letters == "B" ? "III" : letters == "A" ? "II" : "I";
            if (number != expected) return std::string(m.text(0));
            for (const auto& [roman, ordinal] : kGroups) {
                if (roman == number) return std::string(ordinal);
            }
            return std::string(m.text(0));
        });
    }
    return out;
}

std::string read_latin_words(std::string text, const Vocabulary& words, bool asr, ProtectedSpans* spans) {
    const CallerVocabulary vocabulary(words, spans);
    PhraseLanguage phrase;
    CompoundReach reach(words);
    text = read_channel_prefixes(read_colon_notations(std::move(text)));
    std::string mapped = replace_all(LATIN_WORD_PATTERN, std::move(text), [&](const MatchGroups& m) {
        if (touches_accented_letter(m.subject(), m.start(0), m.end(0))) return std::string(m.text(0));
        if (m.end(0) - m.start(0) == 2 && reads_as_element(m.subject(), m.start(0), m.end(0))) {
            return std::string(*find_chemical_element(m.text(0)));
        }
        const WordPlace place = place_of(m.subject(), m.start(0), m.end(0), phrase);
        std::string reading = map_latin_word(m.text(0), vocabulary, asr, place, reach);
        if (reading == m.text(0)) {
            if (auto formula = read_uncounted_formula(reading)) return std::move(*formula);
        }
        if (reading == m.text(0) && is_lowercase_acronym(reading) && stands_alone(m.subject(), m.start(0), m.end(0))) {
            return spell_latin(reading);
        }
        if (reading == m.text(0) && is_consonant_symbol(reading) && stands_alone(m.subject(), m.start(0), m.end(0))) {
            return spell_symbol(reading);
        }
        return reading;
    });
    if (!has_capital_latin(mapped)) return mapped;
    return replace_all(CAPITAL_LATIN_WORD_PATTERN, std::move(mapped),
                       [&](const MatchGroups& m) { return spell_uppercase_latin(m, vocabulary); });
}

}  // namespace kelpir
