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

}  // namespace kelpir
