// The nouns counted after a number, and what after a number makes it an amount.
//
// The nouns that may follow a plain range and agree with it are the counted nouns of the lexicon
// and a few that ranges count most (years, thousands, lines), with their genitive singular:
//   find_range_noun("роки") -> рік / роки / років, genitive singular "року", masculine

#include "kelpir/readings/amount_nouns.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kelpir/grammar/word_forms.h"
#include "kelpir/pattern_pieces.h"
#include "kelpir/re.h"
#include "kelpir/readings/currency_units.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

struct ExtraNoun {
    std::string_view one, few, many, genitive_one;
    Gender gender;
};

// Nouns the counted-noun table does not hold.
constexpr ExtraNoun kExtraNouns[] = {
    {"рік", "роки", "років", "року", Gender::m},
    {"тисяча", "тисячі", "тисяч", "тисячі", Gender::f},
    {"мільйон", "мільйони", "мільйонів", "мільйона", Gender::m},
    {"мільярд", "мільярди", "мільярдів", "мільярда", Gender::m},
    {"лінія", "лінії", "ліній", "лінії", Gender::f},
    {"раз", "рази", "разів", "разу", Gender::m},
    {"гривня", "гривні", "гривень", "гривні", Gender::f},
    {"копійка", "копійки", "копійок", "копійки", Gender::f},
    {"група", "групи", "груп", "групи", Gender::f},
    {"трильйон", "трильйони", "трильйонів", "трильйона", Gender::m},
};

// The scale abbreviations, with and without their full stop, stand for the scale nouns.
constexpr std::pair<std::string_view, std::string_view> kScaleAbbreviations[] = {
    {"тис.", "тисяча"}, {"тис", "тисяча"},  {"млн.", "мільйон"}, {"млн", "мільйон"},
    {"млрд.", "мільярд"}, {"млрд", "мільярд"}, {"трлн.", "трильйон"}, {"трлн", "трильйон"},
};

// The genitive singular of the masculine counted nouns ranges count most; for feminine and
// neuter nouns it is the form after 2, 3, 4 (години, міста).
constexpr std::pair<std::string_view, std::string_view> kMasculineGenitive[] = {
    {"день", "дня"},         {"тиждень", "тижня"},         {"місяць", "місяця"},
    {"учасник", "учасника"}, {"користувач", "користувача"}, {"студент", "студента"},
    {"учень", "учня"},       {"чоловік", "чоловіка"},       {"пацієнт", "пацієнта"},
    {"працівник", "працівника"}, {"клієнт", "клієнта"},     {"документ", "документа"},
    {"файл", "файлу"},       {"товар", "товару"},           {"літак", "літака"},
};

std::string_view masculine_genitive(std::string_view one) {
    for (const auto& [nominative, genitive] : kMasculineGenitive) {
        if (nominative == one) return genitive;
    }
    return {};
}

struct NounIndex {
    std::vector<RangeNoun> nouns;
    std::unordered_map<std::string_view, std::size_t> by_form;
};

const Lazy<NounIndex> kNounIndex{[] {
    NounIndex index;
    const auto add = [&index](const RangeNoun& noun) {
        index.nouns.push_back(noun);
        for (const std::string_view form : {noun.one, noun.few, noun.many}) {
            index.by_form.emplace(form, index.nouns.size() - 1);
        }
    };
    index.nouns.reserve(std::size(kExtraNouns) + COUNTED_NOUN_TABLE->size());
    for (const ExtraNoun& e : kExtraNouns) add({e.one, e.few, e.many, e.genitive_one, e.gender});
    for (const auto& [abbreviation, noun] : kScaleAbbreviations) {
        index.by_form.emplace(abbreviation, index.by_form.at(noun));
    }
    for (const CountedNoun& row : *COUNTED_NOUN_TABLE) {
        if (index.by_form.contains(row.one)) continue;
        std::string_view genitive_one;
        genitive_one = row.gender != Gender::m ? row.few : masculine_genitive(row.one);
        add({row.one, row.few, row.many, genitive_one, row.gender});
    }
    return index;
}};

}  // namespace

const RangeNoun* find_range_noun(std::string_view word) {
    const NounIndex& index = *kNounIndex;
    const auto it = index.by_form.find(word);
    return it == index.by_form.end() ? nullptr : &index.nouns[it->second];
}

constinit const Lazy<std::string> RANGE_NOUN_ALTERNATION{[] {
    std::vector<std::string_view> words;
    for (const auto& [form, row] : kNounIndex->by_form) words.push_back(form);
    std::sort(words.begin(), words.end());  // a fixed order before the stable length sort
    return build_alternation(std::move(words));
}};

namespace {

// What makes "у 5000-7000" an amount rather than years: a percent sign, a currency token or
// word (a written "грн." has already become "гривень"), a unit, a scale word or a counted noun
// right after it.
const LazyPattern kAmountNounAhead{[] {
    return cat(R"(^\s*(?:%|)", *CURRENCY_TOKENS, "|(?:", *UNIT_ALTERNATION, "|", *RANGE_NOUN_ALTERNATION, "|",
               *CURRENCY_WORD_FORMS, "|", SCALE_ABBREVIATIONS, ")", NO_LETTER_AHEAD, ")");
}};

}  // namespace

bool amount_noun_follows(std::string_view following) { return matches_anywhere(kAmountNounAhead, following); }

namespace {

// The genitive singular a unit's full name takes after a decimal, from the table of units
// ("бал" -> "бала", "гектар" -> "гектара"), where the lexicon knows another genitive; and the
// counting genitive of "раз", "у 1,5 раза", which the lexicon gives as "разу".
const Lazy<std::unordered_map<std::string_view, std::string_view>> kUnitDecimals{[] {
    std::unordered_map<std::string_view, std::string_view> forms{{"раз", "раза"}};
    for (const UnitForms& row : *UNIT_TABLE) forms.emplace(row.one, row.decimal);
    return forms;
}};

std::string genitive_singular(std::string_view lemma) {
    if (const auto unit = kUnitDecimals->find(lemma); unit != kUnitDecimals->end()) return std::string(unit->second);
    return inflect_noun(lemma, WordNumber::singular, Case::genitive);
}

}  // namespace

std::optional<NounAfterFraction> noun_after_fraction(std::string_view word, bool keep_genitive_plural) {
    std::vector<WordAnalysis> nouns;
    for (const WordAnalysis& form : analyses(word)) {
        if (form.part_of_speech == PartOfSpeech::verb) return std::nullopt;
        if (form.part_of_speech == PartOfSpeech::noun) nouns.push_back(form);
    }
    // A plural-only noun that is also the plural of a noun of one gender is that plural ("гектари").
    if (std::ranges::any_of(nouns, [](const WordAnalysis& a) { return a.gender != WordGender::plural_only; })) {
        std::erase_if(nouns, [](const WordAnalysis& a) { return a.gender == WordGender::plural_only; });
    }
    if (nouns.empty()) return std::nullopt;
    // A plural reading counts where the word is the lexicon's first form of that plural: "поверсі"
    // and "дозі", which it also knows as plurals, are the locative of "поверх" and "доза". A form
    // that is then plural in one reading is that plural: "дні" of "день", not the locative of "дно".
    const std::string lowered = lowercase_text(word);
    std::erase_if(nouns, [&lowered](const WordAnalysis& a) {
        return a.number == WordNumber::plural && inflect_noun(a.lemma, WordNumber::plural, a.grammatical_case) != lowered;
    });
    const bool plural = std::ranges::any_of(nouns, [](const WordAnalysis& a) { return a.number == WordNumber::plural; });
    NounAfterFraction out;
    unsigned cases = 0;
    for (const WordAnalysis& noun : nouns) {
        if (noun.number == WordNumber::singular && noun.grammatical_case == Case::nominative) return std::nullopt;
        if (noun.number == WordNumber::singular) out.singular_cases |= 1u << static_cast<unsigned>(noun.grammatical_case);
        if (plural && noun.number != WordNumber::plural) continue;
        cases |= 1u << static_cast<unsigned>(noun.grammatical_case);
        std::string genitive = plural ? genitive_singular(noun.lemma) : std::string(word);
        if (genitive.empty() || (!out.genitive_singular.empty() && genitive != out.genitive_singular)) return std::nullopt;
        out.genitive_singular = std::move(genitive);
    }
    const auto only = [cases](Case c) { return cases == 1u << static_cast<unsigned>(c); };
    if (!plural && !only(Case::genitive)) return std::nullopt;
    if (plural && keep_genitive_plural && only(Case::genitive)) return std::nullopt;
    for (const Case c : {Case::dative, Case::instrumental, Case::locative}) {
        if (plural && only(c)) out.amount_case = c;
    }
    return out;
}

}  // namespace kelpir
