#include "kelpir/grammar/word_forms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "kelpir/embedded_tables.h"
#include "kelpir/lexicon.h"
#include "kelpir/text.h"

// The table's bytes, linked in as they are committed (CMake passes its path).
__asm__(".section .rodata\n"
        ".balign 16\n"
        ".global kelpir_ukrainian_lexicon_begin\n"
        ".hidden kelpir_ukrainian_lexicon_begin\n"
        "kelpir_ukrainian_lexicon_begin:\n"
        ".incbin \"" MORVANE_UKRAINIAN_LEXICON "\"\n"
        ".global kelpir_ukrainian_lexicon_end\n"
        ".hidden kelpir_ukrainian_lexicon_end\n"
        "kelpir_ukrainian_lexicon_end:\n"
        ".previous\n");
extern "C" const char kelpir_ukrainian_lexicon_begin[];
extern "C" const char kelpir_ukrainian_lexicon_end[];

namespace kelpir {
namespace {

// The slots of a form's tags: a noun or numeral form singular or plural, an adjective form
// masculine, feminine, neuter or plural, a verb form.
enum Slot : std::uint8_t { kSingular, kPlural, kMasculine, kFeminine, kNeuter, kVerb, kSlots };

struct FormRule {
    std::string_view strip;  // taken off the lemma's end
    std::string_view add;    // put in its place
    std::uint16_t paradigm = 0;
    std::array<std::uint8_t, kSlots> cases{};  // bit i: `Case` i
};

struct Paradigm {
    PartOfSpeech part_of_speech = PartOfSpeech::noun;
    WordGender gender = WordGender::none;
    std::uint32_t first_rule = 0;  // its rules, one after another in `Lexicon::rules`
    std::uint32_t rule_count = 0;
};

struct LemmaEntry {
    std::uint32_t offset = 0;  // into `Lexicon::lemmas`
    std::uint32_t size = 0;
    std::uint32_t first_paradigm = 0;  // into `Lexicon::paradigm_ids`
    std::uint32_t paradigm_count = 0;
};

struct Lexicon {
    std::vector<Paradigm> paradigms;
    std::vector<FormRule> rules;
    std::string lemmas;                      // every lemma, one after another, in byte order
    std::vector<LemmaEntry> entries;         // in byte order of the lemmas
    std::vector<std::uint16_t> paradigm_ids;
    // Each ending a form may have -> the different ends a lemma of such a form may have: every
    // lemma to try for a word.
    std::unordered_map<std::string_view, std::vector<std::string_view>> lemma_ends_by_ending;
    std::size_t longest_ending = 0;
    // An open-addressed hash table over `entries`: each slot holds an entry's index plus one, or
    // 0 when empty.
    std::vector<std::uint32_t> slots;
    std::size_t slot_mask = 0;

    std::string_view lemma(const LemmaEntry& entry) const {
        return std::string_view(lemmas).substr(entry.offset, entry.size);
    }
};

std::string_view table_text() {
    return std::string_view(kelpir_ukrainian_lexicon_begin,
                            static_cast<std::size_t>(kelpir_ukrainian_lexicon_end -
                                                     kelpir_ukrainian_lexicon_begin));
}

int case_bit(char letter) {
    switch (letter) {
        case 'n': return static_cast<int>(Case::nominative);
        case 'g': return static_cast<int>(Case::genitive);
        case 'd': return static_cast<int>(Case::dative);
        case 'a': return static_cast<int>(Case::accusative);
        case 'i': return static_cast<int>(Case::instrumental);
        case 'l': return static_cast<int>(Case::locative);
        default: return -1;  // the vocative is left out
    }
}

int slot_of(char letter) {
    switch (letter) {
        case 's': return kSingular;
        case 'p': return kPlural;
        case 'm': return kMasculine;
        case 'f': return kFeminine;
        case 'n': return kNeuter;
        case 'v': return kVerb;
        default: return -1;
    }
}

WordGender gender_of(char letter) {
    switch (letter) {
        case 'm': return WordGender::masculine;
        case 'f': return WordGender::feminine;
        case 'n': return WordGender::neuter;
        case 'c': return WordGender::common;
        case 'p': return WordGender::plural_only;
        default: return WordGender::none;
    }
}

PartOfSpeech part_of_speech_of(char letter) {
    switch (letter) {
        case 'a': return PartOfSpeech::adjective;
        case 'u': return PartOfSpeech::numeral;
        case 'v': return PartOfSpeech::verb;
        default: return PartOfSpeech::noun;
    }
}

// "=nf |:sna а|и:pna,sg ..." -> one paradigm and its form rules.
void read_paradigm(Lexicon& lexicon, std::string_view line) {
    Paradigm paradigm;
    paradigm.part_of_speech = part_of_speech_of(line.size() > 1 ? line[1] : 'n');
    paradigm.gender = gender_of(line.size() > 2 ? line[2] : '-');
    const auto index = static_cast<std::uint16_t>(lexicon.paradigms.size());
    paradigm.first_rule = static_cast<std::uint32_t>(lexicon.rules.size());
    lexicon.paradigms.push_back(paradigm);
    std::size_t pos = line.find(' ');
    while (pos != std::string_view::npos) {
        const std::size_t start = pos + 1;
        pos = line.find(' ', start);
        const std::string_view rule_text = line.substr(start, pos == std::string_view::npos
                                                                  ? std::string_view::npos
                                                                  : pos - start);
        const std::size_t bar = rule_text.find('|');
        const std::size_t colon = rule_text.find(':', bar == std::string_view::npos ? 0 : bar);
        if (bar == std::string_view::npos || colon == std::string_view::npos) continue;
        FormRule rule;
        rule.strip = rule_text.substr(0, bar);
        rule.add = rule_text.substr(bar + 1, colon - bar - 1);
        rule.paradigm = index;
        int slot = -1;
        for (const char c : rule_text.substr(colon + 1)) {
            if (c == ',') {
                slot = -1;
            } else if (slot < 0) {
                slot = slot_of(c);
                if (slot == kVerb) rule.cases[kVerb] = 1;
            } else if (const int bit = case_bit(c); bit >= 0) {
                rule.cases[static_cast<std::size_t>(slot)] |= static_cast<std::uint8_t>(1u << bit);
            }
        }
        lexicon.rules.push_back(rule);
        ++lexicon.paradigms.back().rule_count;
    }
}

Lexicon build_lexicon() {
    Lexicon lexicon;
    const std::string_view text = table_text();
    // A lemma line is some 15 bytes; its lemma, whole, some 20.
    lexicon.lemmas.reserve(text.size() * 4 / 3);
    lexicon.entries.reserve(text.size() / 14);
    lexicon.paradigm_ids.reserve(text.size() / 12);
    std::size_t previous_offset = 0;
    std::size_t previous_size = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '=') {
            read_paradigm(lexicon, line);
            continue;
        }
        // "<shared bytes><rest>\t<paradigm>[,<paradigm>...]"
        std::size_t shared = 0;
        const char* digits_end = line.data();
        std::from_chars(line.data(), line.data() + line.size(), shared);
        while (digits_end < line.data() + line.size() && is_ascii_digit(*digits_end)) ++digits_end;
        const std::size_t rest_start = static_cast<std::size_t>(digits_end - line.data());
        const std::size_t tab = line.find('\t', rest_start);
        if (tab == std::string_view::npos || shared > previous_size) continue;
        LemmaEntry entry;
        entry.offset = static_cast<std::uint32_t>(lexicon.lemmas.size());
        entry.first_paradigm = static_cast<std::uint32_t>(lexicon.paradigm_ids.size());
        // The shared start is copied from the lemma before, which this buffer already holds.
        lexicon.lemmas.append(lexicon.lemmas, previous_offset, shared);
        lexicon.lemmas.append(line.substr(rest_start, tab - rest_start));
        entry.size = static_cast<std::uint32_t>(lexicon.lemmas.size()) - entry.offset;
        previous_offset = entry.offset;
        previous_size = entry.size;
        std::string_view ids = line.substr(tab + 1);
        while (!ids.empty()) {
            unsigned id = 0;
            const auto [next, error] = std::from_chars(ids.data(), ids.data() + ids.size(), id);
            if (error != std::errc() || id >= lexicon.paradigms.size()) break;
            lexicon.paradigm_ids.push_back(static_cast<std::uint16_t>(id));
            ids.remove_prefix(static_cast<std::size_t>(next - ids.data()));
            if (!ids.empty() && ids[0] == ',') ids.remove_prefix(1);
        }
        entry.paradigm_count =
            static_cast<std::uint32_t>(lexicon.paradigm_ids.size()) - entry.first_paradigm;
        lexicon.entries.push_back(entry);
    }
    std::size_t slot_count = 1;
    while (slot_count < lexicon.entries.size() * 2) slot_count *= 2;
    lexicon.slots.assign(slot_count, 0);
    lexicon.slot_mask = slot_count - 1;
    for (std::uint32_t i = 0; i < lexicon.entries.size(); ++i) {
        std::size_t slot = std::hash<std::string_view>{}(lexicon.lemma(lexicon.entries[i])) & lexicon.slot_mask;
        while (lexicon.slots[slot] != 0) slot = (slot + 1) & lexicon.slot_mask;
        lexicon.slots[slot] = i + 1;
    }
    for (const FormRule& rule : lexicon.rules) {
        std::vector<std::string_view>& ends = lexicon.lemma_ends_by_ending[rule.add];
        if (std::find(ends.begin(), ends.end(), rule.strip) == ends.end()) ends.push_back(rule.strip);
        lexicon.longest_ending = std::max(lexicon.longest_ending, rule.add.size());
    }
    return lexicon;
}

const Lazy<Lexicon> LEXICON{build_lexicon};

const Lazy<std::unordered_set<std::string_view>> FUNCTION_WORDS{[] {
    std::unordered_set<std::string_view> words;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("function_words"), "word\tkind")) {
        words.insert(row[0]);
    }
    return words;
}};

const LemmaEntry* find_lemma(const Lexicon& lexicon, std::string_view lemma) {
    for (std::size_t slot = std::hash<std::string_view>{}(lemma) & lexicon.slot_mask; lexicon.slots[slot] != 0;
         slot = (slot + 1) & lexicon.slot_mask) {
        const LemmaEntry& entry = lexicon.entries[lexicon.slots[slot] - 1];
        if (lexicon.lemma(entry) == lemma) return &entry;
    }
    return nullptr;
}

// Lower-cased, with the apostrophes of the text read as the dictionary's '.
std::string lexicon_key(std::string_view word) {
    std::string key = lowercase_text(word);
    for (const std::string_view apostrophe : {std::string_view("\u2019"), std::string_view("\u02BC"),
                                              std::string_view("`")}) {
        for (std::size_t at = key.find(apostrophe); at != std::string::npos;
             at = key.find(apostrophe, at + 1)) {
            key.replace(at, apostrophe.size(), "'");
        }
    }
    return key;
}

void add_once(std::vector<WordAnalysis>& out, const WordAnalysis& analysis) {
    if (std::find(out.begin(), out.end(), analysis) == out.end()) out.push_back(analysis);
}

void append_analyses(std::vector<WordAnalysis>& out, const Paradigm& paradigm,
                     const FormRule& rule, std::string_view lemma) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const std::uint8_t cases = rule.cases[slot];
        if (cases == 0) continue;
        WordAnalysis analysis;
        analysis.lemma = lemma;
        analysis.part_of_speech = paradigm.part_of_speech;
        if (slot == kVerb) {
            add_once(out, analysis);
            continue;
        }
        const bool noun = paradigm.part_of_speech == PartOfSpeech::noun;
        analysis.number = slot == kPlural ? WordNumber::plural : WordNumber::singular;
        analysis.gender = noun             ? paradigm.gender
                          : slot == kMasculine ? WordGender::masculine
                          : slot == kFeminine  ? WordGender::feminine
                          : slot == kNeuter    ? WordGender::neuter
                                               : WordGender::none;
        for (int bit = 0; bit < 6; ++bit) {
            if ((cases >> bit) & 1u) {
                analysis.grammatical_case = static_cast<Case>(bit);
                add_once(out, analysis);
            }
        }
    }
}

}  // namespace

Gender number_gender(WordGender gender) {
    switch (gender) {
        case WordGender::feminine: return Gender::f;
        case WordGender::neuter: return Gender::n;
        default: return Gender::m;
    }
}

std::vector<WordAnalysis> analyses(std::string_view word) {
    std::vector<WordAnalysis> out;
    if (word.empty()) return out;
    const Lexicon& lexicon = *LEXICON;
    const std::string key = lexicon_key(word);
    std::string lemma;
    const std::size_t longest = std::min(lexicon.longest_ending, key.size());
    for (std::size_t ending_size = 0; ending_size <= longest; ++ending_size) {
        const std::size_t stem_size = key.size() - ending_size;
        if (stem_size < key.size() && (static_cast<unsigned char>(key[stem_size]) & 0xC0) == 0x80) {
            continue;  // not at a character's start
        }
        const std::string_view ending = std::string_view(key).substr(stem_size);
        const auto found = lexicon.lemma_ends_by_ending.find(ending);
        if (found == lexicon.lemma_ends_by_ending.end()) continue;
        for (const std::string_view lemma_end : found->second) {
            lemma.assign(key, 0, stem_size);
            lemma.append(lemma_end);
            const LemmaEntry* entry = find_lemma(lexicon, lemma);
            if (entry == nullptr) continue;
            // The lemma's paradigms that make this form of it.
            for (std::uint32_t i = 0; i < entry->paradigm_count; ++i) {
                const Paradigm& paradigm = lexicon.paradigms[lexicon.paradigm_ids[entry->first_paradigm + i]];
                for (std::uint32_t r = 0; r < paradigm.rule_count; ++r) {
                    const FormRule& rule = lexicon.rules[paradigm.first_rule + r];
                    if (rule.add == ending && rule.strip == lemma_end) {
                        append_analyses(out, paradigm, rule, lexicon.lemma(*entry));
                    }
                }
            }
        }
    }
    return out;
}

std::string_view hard_adjective_ending(AdjectiveSlot slot, Case c) {
    static constexpr std::array<std::array<std::string_view, 6>, 4> kEndings{{
        {"ий", "ого", "ому", "ий", "им", "ому"},
        {"а", "ої", "ій", "у", "ою", "ій"},
        {"е", "ого", "ому", "е", "им", "ому"},
        {"і", "их", "им", "і", "ими", "их"},
    }};
    return kEndings[static_cast<std::size_t>(slot)][static_cast<std::size_t>(c)];
}

std::string inflect_noun(std::string_view lemma, WordNumber number, Case grammatical_case) {
    const Lexicon& lexicon = *LEXICON;
    const LemmaEntry* entry = find_lemma(lexicon, lemma);
    if (entry == nullptr || number == WordNumber::none) return {};
    const std::size_t slot = number == WordNumber::plural ? kPlural : kSingular;
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(grammatical_case));
    for (std::uint32_t i = 0; i < entry->paradigm_count; ++i) {
        const std::uint16_t id = lexicon.paradigm_ids[entry->first_paradigm + i];
        const Paradigm& paradigm = lexicon.paradigms[id];
        if (paradigm.part_of_speech != PartOfSpeech::noun &&
            paradigm.part_of_speech != PartOfSpeech::numeral) {
            continue;
        }
        for (std::uint32_t r = 0; r < paradigm.rule_count; ++r) {
            const FormRule& rule = lexicon.rules[paradigm.first_rule + r];
            if ((rule.cases[slot] & bit) == 0 || !lemma.ends_with(rule.strip)) continue;
            return cat(lemma.substr(0, lemma.size() - rule.strip.size()), rule.add);
        }
    }
    return {};
}

bool is_verb_form(std::string_view word) {
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech == PartOfSpeech::verb) return true;
    }
    return false;
}

namespace {

// Whether the lexicon holds `lemma` as the lemma of an adjective (a participle is one).
bool adjective_lemma(std::string_view lemma) {
    const Lexicon& lexicon = *LEXICON;
    const LemmaEntry* entry = find_lemma(lexicon, lemma);
    if (entry == nullptr) return false;
    for (std::uint32_t i = 0; i < entry->paradigm_count; ++i) {
        const Paradigm& paradigm = lexicon.paradigms[lexicon.paradigm_ids[entry->first_paradigm + i]];
        if (paradigm.part_of_speech == PartOfSpeech::adjective) return true;
    }
    return false;
}

// The passive participles the infinitive `lemma` may form, by its stem's last sound: "-ати" and
// "-яти" give "-аний", "-ятий" ("зібраний", "взятий"), and an imperfective's "-ати" the
// perfective's "-ений" ("втрачати": "втрачений"); "-увати" "-ований"; "-ити", "-іти" give
// "-ений" after the stem's consonant changed ("втратити": "втрачений", "пошкодити":
// "пошкоджений", "купити": "куплений") or "-итий" ("вбити"); "-нути" "-нутий"; "-йти" "-йдений";
// a consonant stem "-ений" ("принести", "зберегти": "збережений", "вкрасти": "вкрадений").
std::vector<std::string> participle_candidates(std::string_view lemma) {
    std::vector<std::string> out;
    std::string stem;
    if (lemma.ends_with("ти")) {
        stem = lemma.substr(0, lemma.size() - std::string_view("ти").size());
    } else if (lemma.ends_with("чи")) {
        stem = cat(lemma.substr(0, lemma.size() - std::string_view("чи").size()), "к");  // "пекти", "печи"
    } else {
        return out;
    }
    const auto drop = [](std::string_view text, std::string_view ending) {
        return text.substr(0, text.size() - ending.size());
    };
    if (stem.ends_with("ува") || stem.ends_with("юва")) {
        // "фінансувати": "фінансований"; an imperfective, its perfective's: "виконувати":
        // "виконаний", "охоплювати": "охоплений".
        const std::string_view root = drop(stem, "ува");
        out.push_back(cat(root, stem.ends_with("ува") ? "ова" : "йова", "ний"));
        out.push_back(cat(root, "аний"));
        out.push_back(cat(root, "ений"));
    }
    if (stem.ends_with("а") || stem.ends_with("я")) {
        out.push_back(cat(stem, "ний"));
        out.push_back(cat(stem, "тий"));
        out.push_back(cat(drop(stem, "а"), "ений"));
    } else if (stem.ends_with("и") || stem.ends_with("і")) {
        const std::string_view consonant = drop(stem, "и");
        out.push_back(cat(stem, "тий"));
        out.push_back(cat(consonant, "ений"));
        static constexpr std::pair<std::string_view, std::string_view> kChanges[] = {
            {"ст", "щ"}, {"зд", "ждж"}, {"т", "ч"}, {"д", "дж"}, {"з", "ж"}, {"с", "ш"}};
        for (const auto& [from, to] : kChanges) {
            if (consonant.ends_with(from)) {
                out.push_back(cat(drop(consonant, from), to, "ений"));
                break;
            }
        }
        // An imperfective of "нести", "везти", "вести" has its perfective's participle:
        // "вносити": "внесений", "перевозити": "перевезений", "проводити": "проведений".
        for (const std::string_view root : {"нос", "воз", "вод"}) {
            if (consonant.ends_with(root)) {
                const std::string_view before = drop(consonant, root);
                out.push_back(cat(before, root.substr(0, root.size() - std::string_view("ос").size()), "е",
                                  root.substr(root.size() - std::string_view("с").size()), "ений"));
            }
        }
        for (const std::string_view labial : {"б", "п", "в", "м", "ф"}) {
            if (consonant.ends_with(labial)) out.push_back(cat(consonant, "лений"));
        }
    } else if (stem.ends_with("ї")) {
        out.push_back(cat(drop(stem, "ї"), "єний"));  // "гоїти": "гоєний"
    } else if (stem.ends_with("у") || stem.ends_with("о") || stem.ends_with("е")) {
        out.push_back(cat(stem, "тий"));
    } else if (stem.ends_with("й")) {
        out.push_back(cat(stem, "дений"));
    } else {
        out.push_back(cat(stem, "ений"));
        out.push_back(cat(stem, "тий"));
        static constexpr std::pair<std::string_view, std::string_view> kChanges[] = {
            {"г", "ж"}, {"к", "ч"}, {"с", "д"}, {"с", "т"}};
        for (const auto& [from, to] : kChanges) {
            if (stem.ends_with(from)) out.push_back(cat(drop(stem, from), to, "ений"));
        }
    }
    return out;
}

// The verbs whose participle does not tell: transitive ones that form none ("мати", "містити",
// "становити"), and ones that form one but whose number after them is not their object.
const Lazy<std::unordered_map<std::string_view, bool>> VERB_TRANSITIVITY{[] {
    std::unordered_map<std::string_view, bool> verbs;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("verb_transitivity"), "verb\ttransitive")) {
        verbs.emplace(row[0], lexicon_flag(row[1]));
    }
    return verbs;
}};

}  // namespace

bool transitive_verb(std::string_view lemma) {
    if (lemma.ends_with("ся") || lemma.ends_with("сь")) return false;
    if (const auto found = VERB_TRANSITIVITY->find(lemma); found != VERB_TRANSITIVITY->end()) return found->second;
    return std::ranges::any_of(participle_candidates(lemma), adjective_lemma);
}

bool names_people(std::string_view lemma) {
    static constexpr std::string_view kPeople[] = {
        "дитина", "людина", "особа",   "учень",  "школяр",   "член",    "громадянин", "чоловік", "жінка",
        "дівчина", "юнак",  "пенсіонер", "волонтер", "ветеран", "фермер", "лікар",      "пасажир", "водій"};
    if (std::ranges::find(kPeople, lemma) != std::end(kPeople)) return true;
    for (const std::string_view suffix : {"ник", "ець", "іст", "ист", "ант", "ент", "єнт", "тель", "ач"}) {
        if (!lemma.ends_with(suffix)) continue;
        for (const WordAnalysis& analysis : analyses(lemma)) {
            if (analysis.part_of_speech == PartOfSpeech::noun && analysis.lemma == lemma &&
                analysis.gender == WordGender::masculine) {
                return true;
            }
        }
    }
    return false;
}

bool people_genitive_plural(std::string_view word) {
    if (word.empty()) return false;
    const std::vector<WordAnalysis> forms = analyses(word);
    // An adjective that stands for people: "у п'ятнадцяти хворих", "у чотирьох постраждалих".
    static constexpr std::string_view kPeopleAdjectives[] = {
        "хворий",    "постраждалий", "опитаний",     "поранений", "загиблий",       "інфікований",
        "обстежений", "затриманий",  "ув'язнений",  "померлий",  "госпіталізований", "вакцинований",
        "підозрюваний", "обвинувачений", "засуджений", "полонений", "зниклий", "потерпілий"};
    if (word.ends_with("их") && std::ranges::any_of(forms, [](const WordAnalysis& form) {
            return form.part_of_speech == PartOfSpeech::adjective && form.number == WordNumber::plural &&
                   form.grammatical_case == Case::genitive &&
                   std::ranges::find(kPeopleAdjectives, form.lemma) != std::end(kPeopleAdjectives);
        })) {
        return true;
    }
    return std::ranges::all_of(forms, [](const WordAnalysis& form) {
               return form.part_of_speech != PartOfSpeech::noun ||
                      (form.number == WordNumber::plural &&
                       (form.grammatical_case == Case::genitive || form.grammatical_case == Case::accusative));
           }) &&
           std::ranges::any_of(forms, [](const WordAnalysis& form) {
               return form.part_of_speech == PartOfSpeech::noun && form.grammatical_case == Case::genitive &&
                      names_people(form.lemma);
           });
}

bool only_verb_form(const std::vector<WordAnalysis>& forms) {
    return !forms.empty() && std::ranges::all_of(forms, [](const WordAnalysis& form) {
        return form.part_of_speech == PartOfSpeech::verb;
    });
}

bool has_reading(const std::vector<WordAnalysis>& forms, PartOfSpeech part) {
    return std::ranges::any_of(forms, [part](const WordAnalysis& form) { return form.part_of_speech == part; });
}

bool takes_count_as_object(std::string_view lowered) {
    if (lowered.empty() || lowered == "є" || lowered == "буде") return false;
    for (const std::string_view ending : {"ло", "ся", "сь"}) {
        if (lowered.ends_with(ending)) return false;
    }
    // A verb that takes an object, or the impersonal form of one ("затримано").
    return std::ranges::any_of(analyses(lowered), [lowered](const WordAnalysis& analysis) {
        return analysis.part_of_speech == PartOfSpeech::verb &&
               (analysis.lemma == lowered || transitive_verb(analysis.lemma));
    });
}

bool is_listed_function_word(std::string_view lowered) { return FUNCTION_WORDS->contains(lowered); }

std::vector<WordAnalysis> described_noun_readings(std::string_view word, std::string_view after,
                                                  NounAfterAdjective next_word) {
    std::vector<WordAnalysis> nouns;
    std::vector<WordAnalysis> adjectives;
    for (const WordAnalysis& analysis : analyses(word)) {
        if (analysis.part_of_speech == PartOfSpeech::noun) nouns.push_back(analysis);
        if (analysis.part_of_speech == PartOfSpeech::adjective) adjectives.push_back(analysis);
    }
    if (adjectives.empty()) return nouns;
    // A word that is a noun and an adjective alike ("чайну": also a teahouse) is the adjective
    // where the noun after it agrees with it ("1 чайну ложку"), and decides nothing otherwise.
    const bool also_noun = !nouns.empty();
    const std::string_view next = first_word(after);
    // With no word after it, a word that is also a noun is that noun: "41 тонну.".
    if (next.empty()) {
        if (!also_noun) return nouns;
        return after.empty() || !is_letter(decode_utf8_at(after, 0).code) ? nouns : std::vector<WordAnalysis>{};
    }
    nouns.clear();
    if ((next_word == NounAfterAdjective::lower_case_word || also_noun) && is_capital_letter(decode_utf8_at(next, 0).code)) {
        return nouns;
    }
    // An adjective's singular forms are masculine, feminine or neuter; a singular noun's gender is
    // one of these or common, which a masculine adjective agrees with.
    const auto agrees = [](const WordAnalysis& adjective, const WordAnalysis& noun) {
        return adjective.number == noun.number && adjective.grammatical_case == noun.grammatical_case &&
               (noun.number == WordNumber::plural || adjective.gender == noun.gender ||
                (adjective.gender == WordGender::masculine && noun.gender == WordGender::common));
    };
    bool noun_next = false;
    for (const WordAnalysis& noun : analyses(next)) {
        if (noun.part_of_speech != PartOfSpeech::noun) continue;
        noun_next = true;
        if (std::ranges::any_of(adjectives, [&](const WordAnalysis& adjective) { return agrees(adjective, noun); })) {
            nouns.push_back(noun);
        }
    }
    // A noun after a singular that agrees with none of its adjective's forms is its genitive
    // attribute, and the word the noun it is: "21 тонну зерна". A plural's does not tell: "чотири
    // контрольних марки" counts the adjective's noun.
    if (nouns.empty() && also_noun && noun_next) {
        for (const WordAnalysis& analysis : analyses(word)) {
            if (analysis.part_of_speech == PartOfSpeech::noun && analysis.number == WordNumber::singular &&
                !names_people(analysis.lemma)) {
                nouns.push_back(analysis);
            }
        }
    }
    return nouns;
}

namespace {

bool is_noun_or_adjective(const WordAnalysis& analysis) {
    return analysis.part_of_speech == PartOfSpeech::noun || analysis.part_of_speech == PartOfSpeech::adjective;
}

// The form of an ordinal agreeing with one reading; `animate` where an accusative reading is the
// genitive's form. Nothing for a plural reading of a list member with no gender.
std::optional<OrdinalForm> ordinal_form_of_reading(const WordAnalysis& reading, bool animate, bool list_member) {
    Case c = reading.grammatical_case;
    if (c == Case::accusative && animate) c = Case::genitive;
    if (reading.number == WordNumber::plural && !list_member) {
        switch (c) {
            case Case::nominative:
            case Case::accusative: return OrdinalForm::nom_pl;
            case Case::genitive:
            case Case::locative: return OrdinalForm::pl;
            case Case::dative:
            case Case::instrumental: return c == Case::dative ? OrdinalForm::ins : OrdinalForm::ins_pl;
        }
    }
    Gender gender = Gender::m;
    switch (reading.gender) {
        case WordGender::feminine: gender = Gender::f; break;
        case WordGender::neuter: gender = Gender::n; break;
        case WordGender::masculine:
        case WordGender::common: break;
        case WordGender::plural_only:
        case WordGender::none:
            if (reading.number == WordNumber::plural) return std::nullopt;
            break;
    }
    const OrdinalForm form = ordinal_form_for(c, gender);
    return form == OrdinalForm::dat || form == OrdinalForm::prep ? OrdinalForm::loc : form;
}

// Whether the accusative `reading` is an animate noun's, the same form as its genitive ("учня"):
// `all` holds that genitive reading too.
bool has_genitive_twin(const WordAnalysis& reading, const std::vector<WordAnalysis>& all) {
    return std::ranges::any_of(all, [&reading](const WordAnalysis& other) {
        return other.lemma == reading.lemma && other.number == reading.number && other.grammatical_case == Case::genitive;
    });
}

void add_form(std::vector<OrdinalForm>& forms, std::optional<OrdinalForm> form) {
    if (form && std::find(forms.begin(), forms.end(), *form) == forms.end()) forms.push_back(*form);
}

}  // namespace

std::vector<OrdinalForm> agreeing_ordinal_forms(std::string_view words, bool list_member) {
    std::vector<OrdinalForm> forms;
    const std::string_view first = first_word(words);
    if (first.empty()) return forms;
    std::vector<WordAnalysis> first_readings = analyses(first);
    std::erase_if(first_readings, [](const WordAnalysis& a) { return !is_noun_or_adjective(a); });
    if (first_readings.empty()) return forms;
    const bool adjective_only = std::ranges::all_of(
        first_readings, [](const WordAnalysis& a) { return a.part_of_speech == PartOfSpeech::adjective; });
    const std::string_view rest = words.substr(static_cast<std::size_t>(first.data() + first.size() - words.data()));
    std::vector<WordAnalysis> readings = rest.starts_with(' ') ? described_noun_readings(first, rest)
                                                               : std::vector<WordAnalysis>{};
    // The noun whose readings these are: the word after an adjective, else the first word itself;
    // an adjective alone ("II світової") or a word that is both answers by its own readings.
    const std::string_view noun = adjective_only && !readings.empty() ? first_word(rest) : first;
    if (readings.empty()) readings = std::move(first_readings);
    bool masculine_dative = false;
    bool genitive = false;
    for (const WordAnalysis& reading : readings) {
        // The table gives a feminine noun in "-а", "-я" its nominative for the accusative too.
        if (reading.part_of_speech == PartOfSpeech::noun && reading.gender == WordGender::feminine &&
            reading.number == WordNumber::singular && reading.grammatical_case == Case::accusative &&
            (noun.ends_with("а") || noun.ends_with("я"))) {
            continue;
        }
        masculine_dative = masculine_dative || (reading.part_of_speech == PartOfSpeech::noun &&
                                                reading.number == WordNumber::singular &&
                                                reading.gender == WordGender::masculine &&
                                                reading.grammatical_case == Case::dative);
        genitive = genitive || reading.grammatical_case == Case::genitive;
        const bool animate = reading.grammatical_case == Case::accusative &&
                             (adjective_only ? first.ends_with("ого") || first.ends_with("ього") ||
                                                   first.ends_with("их") || first.ends_with("іх")
                                             : has_genitive_twin(reading, readings));
        add_form(forms, ordinal_form_of_reading(reading, animate, list_member));
    }
    // A masculine noun in "-у", "-ю" that the table reads as the dative alone is often the
    // genitive it gives to an animate twin only ("типу": the table knows "типа").
    if (masculine_dative && !genitive && (noun.ends_with("у") || noun.ends_with("ю"))) add_form(forms, OrdinalForm::gen);
    return forms;
}

}  // namespace kelpir
