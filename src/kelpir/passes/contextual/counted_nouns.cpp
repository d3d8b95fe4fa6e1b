// A number before a counted noun agrees with the noun's gender, and the noun takes the form
// the number asks for: "21 заявка" -> "двадцять одна заявка", "5 дні" -> "п'ять днів",
// "від 5 учасників" -> "від п'яти учасників", "понад 21 заявка" -> "понад двадцять одну заявку".
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/passes/contextual/contextual_readings.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {

namespace {

std::string build_counted_noun_alternation() {
    std::vector<std::string_view> keys;
    keys.reserve(COUNTED_NOUN_TABLE->size());
    for (const CountedNoun& row : *COUNTED_NOUN_TABLE) keys.push_back(row.key);
    return build_alternation(keys);
}

OrdinalForm nominative_ordinal_form(Gender gender) {
    switch (gender) {
        case Gender::f: return OrdinalForm::nom_f;
        case Gender::n: return OrdinalForm::nom_n;
        default: return OrdinalForm::nom_m;
    }
}

// "години" after a count that asks for "годин" is the hour of the clock in the genitive:
// "не пізніше 20 години" -> "не пізніше двадцятої години", "до 12 години".
constexpr std::uint64_t kLastHour = 24;

bool is_clock_hour(const CountedNoun& row, std::string_view written, std::uint64_t n) {
    return row.one == "година" && written == row.few && n <= kLastHour &&
           plural_form(n) != PluralForm::one;
}

// "понад" governs the accusative; only a feminine noun in its one form changes there
// ("понад двадцять одну заявку"), the others read like the nominative.
std::string accusative_noun(const CountedNoun& row, std::uint64_t n) {
    const std::string_view form = counted_form(n, row);
    if (row.gender != Gender::f || plural_form(n) != PluralForm::one) return std::string(form);
    return feminine_accusative(form);
}

// The accusative of a feminine noun after 1, 21 ... ("1 таблетку", "21 особу"): its one form
// with -а/-я turned to -у/-ю, for every feminine noun of the table whose accusative is no other
// key of it.
const Lazy<std::unordered_map<std::string, const CountedNoun*>> FEMININE_ACCUSATIVES{[] {
    std::unordered_map<std::string, const CountedNoun*> forms;
    for (const CountedNoun& row : *COUNTED_NOUN_TABLE) {
        if (row.gender != Gender::f || row.key != row.one) continue;
        std::string accusative = accusative_noun(row, 1);
        if (accusative != row.one && !find_counted_noun(accusative)) forms.emplace(std::move(accusative), &row);
    }
    return forms;
}};

std::string build_feminine_accusative_alternation() {
    std::vector<std::string_view> forms;
    forms.reserve(FEMININE_ACCUSATIVES->size());
    for (const auto& entry : *FEMININE_ACCUSATIVES) forms.push_back(entry.first);
    return build_alternation(forms);
}

// Not "з-понад", which governs the genitive.
const LazyPattern kOverCountedNoun{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ\d-])(Понад|понад)\s+([1-9]\d{0,5})\s+()",
               COUNTED_NOUN_ALTERNATION(), "|", build_feminine_accusative_alternation(), R"()(?![А-Яа-яЄєІіЇїҐґ]))");
}};

const LazyPattern kPrepositionCountedNoun{[] {
    return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ\d])()", governing_words_pattern(ContextReading::number, Case::genitive),
               R"()\s+((?:-|−)?[1-9]\d{0,5})\s+()", COUNTED_NOUN_ALTERNATION(),
               R"()(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// A noun the table does not know, whose ending tells its gender in one of the forms that
// follow a number (data/counted_noun_endings.tsv).
struct GenderEnding {
    std::string_view ending;
    PluralForm form;
    Gender gender;
};

const Lazy<std::vector<GenderEnding>> GENDER_ENDINGS{[] {
    std::vector<GenderEnding> endings;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("counted_noun_endings"), "ending\tform\tgender")) {
        if (row[1] != "one" && row[1] != "few") {
            throw BrokenInvariant(cat("counted_noun_endings: unknown form \"", row[1], "\""));
        }
        endings.push_back({row[0], row[1] == "one" ? PluralForm::one : PluralForm::few, lexicon_gender(row[2])});
    }
    return endings;
}};

std::string build_gender_ending_alternation() {
    std::vector<std::string_view> endings;
    for (const GenderEnding& row : *GENDER_ENDINGS) endings.push_back(row.ending);
    return build_alternation(endings);
}

// The gender that the ending of a noun neither table nor lexicon knows gives in the form the
// number asks for: "1 донатування" -> "одне донатування". A word the lexicon knows is left to the
// reading of the remaining numbers, which asks it; so is a noun before which a number is a
// position ("21 століття", "рішення 2 сесії"), and a preposition ("1 замість 2").
std::optional<Gender> gender_by_ending(std::string_view word, PluralForm form) {
    if (ORDINAL_NOUN_FORMS->contains(word)) return std::nullopt;
    const auto row = std::find_if(GENDER_ENDINGS->begin(), GENDER_ENDINGS->end(), [&](const GenderEnding& ending) {
        return ending.form == form && word.ends_with(ending.ending);
    });
    if (row == GENDER_ENDINGS->end() || !analyses(word).empty() || is_listed_function_word(word)) return std::nullopt;
    const std::vector<std::string_view> prepositions = governing_words(ContextReading::number);
    if (std::ranges::find(prepositions, word) != prepositions.end()) return std::nullopt;
    return row->gender;
}

// The number is not the fraction of a decimal ("4,2 секунди") nor the end of a range
// ("10-15 хвилин"): those are read by their own passes. A noun of the table comes first; an
// unknown one takes part when its ending tells its gender, with three letters at least before it
// ("гість" is masculine, "прості" an adjective).
const LazyPattern kCountedNoun{
    [] {
        return cat(R"((^|[^А-Яа-яЄєІіЇїҐґ\d/])(?<!\d[.,]|\d[-–—])([1-9]\d{0,5})\s+()",
                   COUNTED_NOUN_ALTERNATION(), "|", build_feminine_accusative_alternation(),
                   R"(|[а-яєіїґ']{3,}(?:)", build_gender_ending_alternation(),
                   R"())(?![А-Яа-яЄєІіЇїҐґ']))");
    },
    PatternCase::ascii_insensitive};

}  // namespace

constinit const Lazy<std::string> COUNTED_NOUN_ALTERNATION{build_counted_noun_alternation};

std::string read_over_counted_noun(std::string_view text) {
    if (!contains_text(text, "онад")) return std::string(text);  // Понад, понад
    return replace_all(kOverCountedNoun, text, [](const MatchGroups& m) {
        // "з понад 100 країн": the number is read in the genitive later, the noun as written.
        if (over_in_genitive_phrase(m.subject().substr(0, m.end(2)))) return std::string(m.text(0));
        const std::string written = lowercase_text(m.text(4));
        const CountedNoun* row = find_counted_noun(written);
        if (const auto found = FEMININE_ACCUSATIVES->find(written); !row && found != FEMININE_ACCUSATIVES->end()) {
            row = found->second;
        }
        if (!row) return std::string(m.text(0));
        const std::uint64_t n = leading_u64(m.text(3));
        return cat(m.text(1), m.text(2), " ", accusative_cardinal(cardinal_gender(n, row->gender)),
                   " ", accusative_noun(*row, n));
    });
}

std::string read_preposition_counted_noun(std::string_view text) {
    if (!governing_word_before_number(text, ContextReading::number)) return std::string(text);
    return replace_all(kPrepositionCountedNoun, text, [](const MatchGroups& m) {
        const CountedNoun* row = find_counted_noun(lowercase_text(m.text(4)));
        if (!row) return std::string(m.text(0));
        // A minus sign glued to the number: "до -25 градусів" -> "до мінус двадцяти п'яти градусів".
        const auto [minus, digits] = split_minus(m.text(3));
        const std::uint64_t n = leading_u64(digits);
        const std::string written = lowercase_text(m.text(4));
        if (is_clock_hour(*row, written, n)) {
            if (!minus.empty()) return std::string(m.text(0));
            return cat(m.text(1), m.text(2), " ", ordinal_words(n, OrdinalForm::gen_f), " ", m.text(4));
        }
        const std::string number = cat(minus, join_words(cardinal_words_case(n, CaseTag::gen, row->gender)));
        // 1, 21 ... and 2-4 are followed by a noun the writer put in the genitive already
        // ("до 1 заявки", "від 2 учасників"); the number agrees with it and it stays.
        if (plural_form(n) != PluralForm::many) {
            return cat(m.text(1), m.text(2), " ", number, " ", m.text(4));
        }
        return cat(m.text(1), m.text(2), " ", number, " ", row->many);
    });
}

std::string read_counted_noun(std::string_view text) {
    PrecedingText preceding;
    return replace_all(kCountedNoun, text, [&preceding](const MatchGroups& m) {
        const std::string_view gap = preceding.before(m);
        const std::string written = lowercase_text(m.text(3));
        const CountedNoun* row = find_counted_noun(written);
        if (introduces_article_reference(gap)) return std::string(m.text(0));
        const std::uint64_t n = leading_u64(m.text(2));
        const PluralForm form = plural_form(n);
        // After a route's noun the number is its name; a noun after it that does not agree with it
        // in the nominative is no count of it ("Рейс 9101 компанії").
        const bool route = names_a_route(gap);
        if (route && (!row || written != counted_form(n, *row))) return std::string(m.text(0));
        if (!row) {
            // A feminine noun in the accusative after 1, 21 ... : "одну таблетку".
            if (const auto found = FEMININE_ACCUSATIVES->find(written); found != FEMININE_ACCUSATIVES->end()) {
                if (form != PluralForm::one) return std::string(m.text(0));
                return cat(m.text(1), accusative_cardinal(cardinal_gender(n, Gender::f)), " ", m.text(3));
            }
            const std::optional<Gender> gender = gender_by_ending(written, form);
            if (!gender) return std::string(m.text(0));
            return cat(m.text(1), cardinal_gender(n, *gender), " ", m.text(3));
        }
        if (is_clock_hour(*row, written, n) && form == PluralForm::many) {
            return cat(m.text(1), ordinal_words(n, OrdinalForm::gen_f), " ", m.text(3));
        }
        if (written == row->one && row->one != row->few && form != PluralForm::one) {
            // "чоловік" is also the counting form after a number: "тридцять чоловік".
            if (row->one == "чоловік") {
                return cat(m.text(1), cardinal_words(n), " ", m.text(3));
            }
            // A noun in its one form after a number that does not take that form names a
            // position: "5 курс" -> "п'ятий курс", "7 школа" -> "сьома школа".
            return cat(m.text(1), ordinal_words(n, nominative_ordinal_form(row->gender)), " ",
                       m.text(3));
        }
        // A genitive plural after 2-4 shows a genitive context ("для 2 осіб"), and so does the
        // few form of a feminine or neuter noun after 1, 21 ..., its genitive singular ("для 1
        // особи", "для 21 міста"): the number follows it and the noun stays.
        const bool genitive_plural = written == row->many && form == PluralForm::few;
        const bool genitive_singular = written == row->few && row->few != row->one &&
                                       row->gender != Gender::m && form == PluralForm::one;
        // People counted with nothing that governs a case before them, nor a noun whose attribute
        // they are, take the collective numeral: "У родині 3 дітей" -> "троє дітей".
        if (genitive_plural && n <= 4 && names_people(row->one) &&
            counts_people_collectively(m.subject().substr(0, m.start(2)))) {
            static constexpr std::string_view kCollectives[] = {"", "", "двоє", "троє", "четверо"};
            return cat(m.text(1), kCollectives[n], " ", m.text(3));
        }
        if (genitive_plural || genitive_singular) {
            return cat(m.text(1), join_words(cardinal_words_case(n, CaseTag::gen, row->gender)),
                       " ", m.text(3));
        }
        // The case question reads the whole text before, where an earlier member of a list is still
        // in digits ("прочитати 2 книги і 1000 сторінок").
        std::string count = thousand_in_context(cardinal_gender(n, row->gender), m.subject().substr(0, m.start(2)),
                                                m.subject().substr(m.start(3)));
        // A feminine whose accusative is its nominative ("область", "ніч") shows no case: as the
        // object of a verb its count is "одну" ("охоплює двадцять одну область").
        if (row->gender == Gender::f && form == PluralForm::one && !row->one.ends_with("а") && !row->one.ends_with("я") &&
            resolve_case(m.subject().substr(0, m.start(2)), m.subject().substr(m.start(3)), ContextReading::quantity) ==
                Case::accusative) {
            count = accusative_cardinal(count);
        }
        return cat(m.text(1), count, " ", counted_form(n, *row));
    });
}

namespace {

// A count before a word of two or more Ukrainian capitals: "2 ДРГ", "3 ВПО", "2 МРТ-апарати".
const LazyPattern kAcronymCount{
    R"((^|[^А-Яа-яЄєІіЇїҐґ\d/.,-])([1-9]\d{0,5})(?=\s+[А-ЯЄІЇҐ][А-ЯЄІЇҐ]))"};

}  // namespace

bool has_count_before_capitals(std::string_view text) {
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        if (at == 0 || !is_ascii_digit(text[at - 1])) continue;
        const std::size_t next = skip_ascii_spaces(text, at);
        if (next + 4 <= text.size() && is_cyrillic_capital(decode_utf8_at(text, next).code) &&
            is_cyrillic_capital(decode_utf8_at(text, next + 2).code)) {
            return true;
        }
    }
    return false;
}

std::string read_acronym_counts(std::string_view text) {
    return replace_all(kAcronymCount, text, [](const MatchGroups& m) {
        const std::uint64_t n = leading_u64(m.text(2));
        const std::string_view before = m.subject().substr(0, m.start(2));
        const std::string_view after = m.subject().substr(m.end(2));
        const CountAgreement agreement = agreement_after(n, after, before);
        // An acronym with a known head noun, or one joined to the noun it names ("МРТ-апарати"); a
        // number before a military unit is its name, an ordinal ("47 ОМБр"), read elsewhere.
        if ((!agreement.acronym && !agreement.gender) || agreement.military_unit) return std::string(m.text(0));
        const Gender gender = agreement.gender.value_or(Gender::m);
        const WordsAround words(before, after);
        const auto governed = resolve_case(words, ContextReading::number, n);
        if (governed && oblique_case_of(*governed)) {
            NumberWords number = cardinal_words_case(n, CaseTag::nom, gender);
            inflect_words(number, *oblique_case_of(*governed));
            return cat(m.text(1), join_words(number));
        }
        // A preposition that may ask the accusative does so of an acronym, which shows no case:
        // "влучила в одну ТЕЦ".
        const std::string nominative = cardinal_gender(n, gender);
        if (governed != Case::accusative && resolve_case(words, ContextReading::quantity, n) != Case::accusative &&
            !may_govern(last_word_lowercase(before_first_member(before)), Case::accusative)) {
            return cat(m.text(1), nominative);
        }
        // The accusative: "одну" of a feminine; the genitive's form of persons ("прихистив трьох
        // ВПО", "прийняли двадцять одного УБД"), up to four.
        const PluralForm form = plural_form(n);
        if (agreement.people && form == PluralForm::few && n < 5) {
            return cat(m.text(1), join_words(cardinal_words_case(n, CaseTag::gen, gender)));
        }
        if (agreement.people && form == PluralForm::one && gender == Gender::m) {
            return cat(m.text(1), animate_one(nominative));
        }
        return cat(m.text(1), accusative_cardinal(nominative));
    });
}

}  // namespace kelpir
