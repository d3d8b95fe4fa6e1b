// School-class ranges, read as plural ordinals: after "у"/"в" before "класах", and before
// "класів"; ranges of a course of study, read as two singular ordinals in the case of the noun
// wherever they stand; and a range before a singular noun or a noun of position, read as two
// ordinals in the noun's form.
//
//   "у 5-7 класах"    -> "у п'ятих–сьомих класах"
//   "Учні 5-7 класів" -> "Учні п'ятих–сьомих класів"
//   "студенти 3-4 курсів" -> "студенти третього–четвертого курсів"
//   "на 2-3 тиждень"  -> "на другий–третій тиждень", "на 3-4 добу" -> "на третю–четверту добу"

#include <optional>
#include <string>
#include <string_view>

#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/position_nouns.h"
#include "kelpir/passes/ranges/range_rules.h"

namespace kelpir::ranges {
namespace {

// Two small numbers joined by a dash before "класах" or "класів": "5-9 класів".
const LazyPattern kClassRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2})\s*)", RANGE_DASH,
               R"(\s*(\d{1,2})\s+(класах|класів)(?![А-Яа-яЄєІіЇїҐґ]))");
}};

// A course is a year of study: at most six of them.
constexpr std::uint64_t kLastCourse = 6;

const LazyPattern kCourseRange{[] {
    return cat(RANGE_LEFT, R"(([1-6])\s*)", RANGE_DASH, R"(\s*([1-6])\s+(курсів|курсах|курсу)(?![А-Яа-яЄєІіЇїҐґ]))");
}};

std::optional<std::string> read_course_range(const RangeContext& c) {
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (first == 0 || second <= first || second > kLastCourse) return std::nullopt;
    const std::string_view noun = c.group(4);
    const OrdinalForm form = noun == "курсах" ? OrdinalForm::loc : OrdinalForm::gen;
    return cat(c.left(), ordinal_words(first, form), "–", ordinal_words(second, form), " ", noun);
}

// A class's number is its grade: "5-9 класів" are grades wherever they stand.
std::optional<std::string> read_class_range(const RangeContext& c) {
    const std::string word = last_word_lowercase(c.preceding, c.left());
    const std::string_view noun = c.group(4);
    const bool in_classes = noun == "класах" && (word == "у" || word == "в");
    if (!in_classes && noun != "класів") return std::nullopt;
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (first == 0 || second == 0) return std::nullopt;
    return cat(c.left(), ordinal_words(first, OrdinalForm::pl), "–", ordinal_words(second, OrdinalForm::pl), " ",
               noun);
}

// Two small numbers joined by a dash before a word, looked at by the reading: "2-3 тиждень".
const LazyPattern kPositionRange{[] {
    return cat(RANGE_LEFT, R"((\d{1,2})\s*)", RANGE_DASH,
               R"(\s*(\d{1,2})\s+([А-Яа-яЄєІіЇїҐґ']{3,})(?![А-Яа-яЄєІіЇїҐґ']))");
}};

// The ordinal form a range takes before `noun`, or nothing for a noun that it counts: a noun of
// position in any of its table forms ("5-6 клас", "у 2-3 турі"); the nominative singular of a
// counted noun ("2-3 тиждень") and a feminine one's accusative ("3-4 добу"). A plural counts.
std::optional<OrdinalForm> position_range_form(std::string_view noun, std::uint64_t second, std::string_view before) {
    if (const auto found = ORDINAL_NOUN_FORMS->find(noun); found != ORDINAL_NOUN_FORMS->end()) return found->second;
    // The forms that make a number a position only after a preposition: "до 5-6 класу", "у 2-3 турі".
    // A masculine genitive singular in -у, which no count takes (unlike "місця" of "2-3 місця" or
    // "групи"), is a position wherever it stands: "учнів 5-7 класу".
    if (const auto found = PREPOSITION_ORDINAL_NOUN_FORMS->find(noun); found != PREPOSITION_ORDINAL_NOUN_FORMS->end()) {
        if (found->second == OrdinalForm::gen && noun.ends_with("у")) return found->second;
        if (resolve_case(before, {}, ContextReading::ordinal) == Case::genitive) return found->second;
        return std::nullopt;
    }
    for (const OrdinalNounForms* forms : {&*IN_ORDINAL_NOUN_FORMS, &*RANGE_IN_ORDINAL_NOUN_FORMS}) {
        const auto found = forms->find(noun);
        if (found == forms->end()) continue;
        if (resolve_case(before, {}, ContextReading::address) == Case::locative) return found->second;
        return std::nullopt;
    }
    // A singular noun after a second number ending in one agrees with it as a count: "1-21 день".
    if (plural_form(second) == PluralForm::one) return std::nullopt;
    const CountedNoun* counted = find_counted_noun(noun);
    if (counted == nullptr || counted->one != noun) return std::nullopt;
    switch (counted->gender) {
        case Gender::m: return OrdinalForm::nom_m;
        case Gender::n: return OrdinalForm::nom_n;
        case Gender::f: return OrdinalForm::nom_f;
    }
    return std::nullopt;
}

std::optional<std::string> read_position_range(const RangeContext& c) {
    const std::uint64_t first = leading_u64(c.group(2));
    const std::uint64_t second = leading_u64(c.group(3));
    if (first == 0 || second <= first) return std::nullopt;
    const std::string noun = lowercase_text(c.group(4));
    auto form = position_range_form(noun, second, cat(c.preceding, c.left()));
    if (!form && plural_form(second) != PluralForm::one) {
        // "добу": the accusative of a feminine counted noun.
        for (const std::string_view ending : {"у", "ю"}) {
            if (!noun.ends_with(ending)) continue;
            for (const std::string_view nominative_ending : {"а", "я"}) {
                const std::string nominative = cat(noun.substr(0, noun.size() - ending.size()), nominative_ending);
                const CountedNoun* counted = find_counted_noun(nominative);
                if (counted != nullptr && counted->gender == Gender::f && counted->one == nominative &&
                    feminine_accusative(nominative) == noun) {
                    form = OrdinalForm::acc_f;
                }
            }
        }
    }
    if (!form) return std::nullopt;
    return cat(c.left(), ordinal_words(first, *form), "–", ordinal_words(second, *form), " ", c.group(4));
}

}  // namespace

std::string read_position_ranges(std::string text, RangeStyle style) {
    return replace_ranges(kPositionRange, std::move(text), style, read_position_range);
}

std::string read_class_ranges(std::string text, RangeStyle style) {
    if (contains_text(text, "курс")) text = replace_ranges(kCourseRange, std::move(text), style, read_course_range);
    if (!contains_text(text, "клас")) return text;
    return replace_ranges(kClassRange, std::move(text), style, read_class_range);
}

}  // namespace kelpir::ranges
