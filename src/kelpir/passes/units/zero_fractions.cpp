// A decimal part of zeros tells a listener nothing: it is dropped before any reading, so that the
// number and its noun agree as for the whole number.
//
//   "Площа 27,00 га." -> "Площа 27 га." (later "двадцять сім гектарів"), "78,0" -> "78"
//
// In a list of measured values the zeros are significant: where decimals written with the same
// number of digits after the comma stand side by side, parted only by white space, or by a list
// separator (",", ";", "/", "|", or "±" before a tolerance) with at most one word beside a
// conjunction (the unit: "2,50 м, 2,00 м і 1,75 м"), and one of them has a fraction that is not
// zero, every one of them keeps its zeros ("одна ціла і нуль сотих"). A list of round values only
// ("2,0; 3,0") is read round.
//
// A word written after the decimal agrees with it in the genitive singular ("27,00 гектара", "5,0
// бала"): a unit, scale word or counted noun of the tables takes the form the whole number asks
// for ("27 гектарів", "5 балів", "924,0 тисяч" "924 тисячі"); after any other word that may be a genitive singular the zeros stay, so
// that the reading still agrees with what is written.
//
// Only a comma marks a decimal here: "2.0" is as often a version ("Web 2.0") or a clock time
// ("12.00"), and three zeros after a comma as often a thousands group ("1,000") as a fraction.

#include <string>
#include <string_view>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/passes/units/number_readings.h"
#include "kelpir/re.h"
#include "kelpir/text.h"
#include "kelpir/grammar/word_forms.h"

namespace kelpir {

namespace {

// Digits, a comma and digits, not part of a longer run of numbers and separators ("1,00,5").
const LazyPattern kCommaDecimal{R"((?<![\d.,])(\d+),(\d+)(?!\d|[.,]\d))"};

struct CommaDecimal {
    std::size_t start;  // the first digit
    std::size_t comma;
    std::size_t end;  // just after the last digit of the fraction
};

bool all_zeros(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

bool is_list_separator(char c) { return c == ',' || c == ';' || c == '/' || c == '|'; }

bool is_conjunction(std::string_view word) {
    return word == "і" || word == "й" || word == "та" || word == "або" || word == "чи";
}

// The text between two decimals makes them neighbours in one list: white space alone, or a list
// separator with at most one word besides the conjunctions.
bool joins_list(std::string_view gap) {
    if (gap.empty()) return false;
    bool separator = false;
    bool conjunction = false;
    int words = 0;
    for (std::size_t i = 0; i < gap.size();) {
        if (is_ascii_space(gap[i]) || is_list_separator(gap[i])) {
            separator = separator || is_list_separator(gap[i]);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < gap.size() && !is_ascii_space(gap[end]) && !is_list_separator(gap[end])) ++end;
        const std::string_view token = gap.substr(i, end - i);
        if (token == "±" || token == "+-") {
            // A value and its tolerance: "(5,0 ± 0,2) ммоль/л" is measured to the tenth.
            separator = true;
        } else if (is_conjunction(token)) {
            conjunction = true;
        } else {
            ++words;
        }
        i = end;
    }
    if (!separator) return words == 0 && !conjunction;
    return words <= 1;
}

// Every form of a unit or scale word written out ("гектара", "тисяч"), to its row: the noun is
// put in the form the whole number asks for.
const Lazy<std::unordered_map<std::string_view, const UnitForms*>> UNITS_BY_FORM{[] {
    std::unordered_map<std::string_view, const UnitForms*> units;
    const auto add = [&units](const UnitForms& row) {
        for (const std::string_view form : {row.one, row.few, row.many, row.decimal}) {
            if (form != row.key) units.emplace(form, &row);
        }
    };
    for (const UnitForms& row : *UNIT_TABLE) add(row);
    for (const auto& [key, row] : *SCALE_WORDS) add(row);
    return units;
}};

// What becomes of the word after a dropped fraction.
struct FollowingWord {
    bool keep_zeros = false;
    std::string_view replacement;  // the noun for the whole number, when the word is to change
};

FollowingWord following_word(std::string_view word, std::uint64_t whole) {
    if (word.empty()) return {};
    if (const auto unit = UNITS_BY_FORM->find(word); unit != UNITS_BY_FORM->end()) {
        const UnitForms& u = *unit->second;
        return {false, counted_form(whole, u)};
    }
    bool genitive_singular = false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech == PartOfSpeech::verb || a.grammatical_case != Case::genitive ||
            a.number != WordNumber::singular) {
            continue;
        }
        genitive_singular = true;
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        if (const auto noun = COUNTED_NOUN_MAP->find(a.lemma); noun != COUNTED_NOUN_MAP->end()) {
            const CountedNoun& n = *noun->second;
            return {false, counted_form(whole, n)};
        }
    }
    return {genitive_singular, {}};
}

// The Cyrillic word after white space at `at`, or nothing.
std::string_view word_at(std::string_view text, std::size_t at) {
    const std::size_t start = skip_ascii_spaces(text, at);
    if (start == at) return {};
    std::size_t end = start;
    while (end < text.size()) {
        const DecodedChar c = decode_utf8_at(text, end);
        if (!is_cyrillic_letter(c.code) && !is_apostrophe(c.code)) break;
        end += c.length;
    }
    return text.substr(start, end - start);
}

}  // namespace

std::string drop_zero_fractions(std::string text) {
    std::vector<CommaDecimal> decimals;
    bool any_zeros = false;
    for_each_match(kCommaDecimal, text, [&](const MatchGroups& m) {
        decimals.push_back({m.start(1), m.end(1), m.end(2)});
        const std::string_view fraction = m.text(2);
        if (fraction.size() <= 2 && all_zeros(fraction)) any_zeros = true;
    });
    if (!any_zeros) return text;

    const std::string_view view = text;
    const auto fraction_of = [&view](const CommaDecimal& d) { return view.substr(d.comma + 1, d.end - d.comma - 1); };
    // Runs of neighbours in one list, each as [first, last); a run whose fractions are not all
    // zeros keeps them.
    std::vector<bool> keep(decimals.size(), false);
    for (std::size_t first = 0; first < decimals.size();) {
        std::size_t last = first + 1;
        bool significant = !all_zeros(fraction_of(decimals[first]));
        while (last < decimals.size() &&
               fraction_of(decimals[last]).size() == fraction_of(decimals[last - 1]).size() &&
               joins_list(view.substr(decimals[last - 1].end, decimals[last].start - decimals[last - 1].end))) {
            significant = significant || !all_zeros(fraction_of(decimals[last]));
            ++last;
        }
        if (last - first > 1 && significant) {
            for (std::size_t i = first; i < last; ++i) keep[i] = true;
        }
        first = last;
    }

    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        const std::string_view fraction = fraction_of(decimals[i]);
        if (keep[i] || fraction.size() > 2 || !all_zeros(fraction)) continue;
        const auto whole = parse_u64(view.substr(decimals[i].start, decimals[i].comma - decimals[i].start));
        if (!whole) continue;
        const std::string_view word = word_at(view, decimals[i].end);
        const FollowingWord next = following_word(word, *whole);
        if (next.keep_zeros) continue;
        out.append(view.substr(copied, decimals[i].comma - copied));
        copied = decimals[i].end;
        if (!next.replacement.empty()) {
            out.append(view.substr(copied, word.data() - view.data() - copied));
            out.append(next.replacement);
            copied = word.data() - view.data() + word.size();
        }
    }
    if (copied == 0) return text;
    out.append(view.substr(copied));
    return out;
}

}  // namespace kelpir
