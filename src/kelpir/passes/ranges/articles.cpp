// Ranges of numbered parts of legal and technical texts: articles, parts, items, sub-items,
// paragraphs, sections, chapters, tables and figures, and dotted sub-item ranges.
//
//   "ст. 5-7" -> "статті п'ять–сім" (compact), "від п'ятої до сьомої статті" (from_to)
//   "пп. 1.2-1.5" -> "підпункти один крапка два–один крапка п'ять" (compact)
//   "ст. 58-1"    -> "ст. 58 прим один" (an article inserted after article 58, not a range)

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kelpir/passes/ranges/range_rules.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/readers.h"

namespace kelpir {
namespace {

using ranges::RangeContext;
using ranges::replace_ranges;

struct ArticleNoun {
    std::string_view plural;
    std::string_view genitive_singular;
    OrdinalForm form;  // of the numbers under from_to
};

const Lazy<std::unordered_map<std::string_view, ArticleNoun>> ARTICLE_ABBREVIATIONS{[] {
    return std::unordered_map<std::string_view, ArticleNoun>{
        {"ст", {"статті", "статті", OrdinalForm::gen_f}},
        {"статті", {"статті", "статті", OrdinalForm::gen_f}},
        {"ч", {"частини", "частини", OrdinalForm::gen_f}},
        {"частини", {"частини", "частини", OrdinalForm::gen_f}},
        {"п", {"пункти", "пункту", OrdinalForm::gen}},
        {"пункти", {"пункти", "пункту", OrdinalForm::gen}},
        {"пп", {"підпункти", "підпункту", OrdinalForm::gen}},
        {"підпункти", {"підпункти", "підпункту", OrdinalForm::gen}},
        {"абз", {"абзаци", "абзацу", OrdinalForm::gen}},
        {"розд", {"розділи", "розділу", OrdinalForm::gen}},
        {"гл", {"глави", "глави", OrdinalForm::gen_f}},
        {"табл", {"таблиці", "таблиці", OrdinalForm::gen_f}},
        {"рис", {"рисунки", "рисунка", OrdinalForm::gen}},
    };
}};

// Dotted numbers of sub-items or items in a range: "пп. 1.2-1.5", "п.п. 167.2 – 167.6", "п. 3.1–3.4",
// "пунктами 3.1–3.4". Group 2 the abbreviation or the noun as written.
const LazyPattern kSubitemRange{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])([Пп]\.\s?п|[Пп]п|[Пп]|[Пп]ідпункт(?:и|ів|ам|ами|ах)|[Пп]ункт(?:и|ів|ам|ами|ах))\.?\s*)"
    R"((\d+(?:\.\d+)+)\s*(?:-|−|–|—)\s*(\d+(?:\.\d+)+)(?!\d|\.\d))"};

const LazyPattern kArticleRange{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z])(ст|статті|ч|частини|пп|підпункти|п|пункти|абз|розд|гл|табл|рис)\.?\s*(\d+)\s*(?:-|−|–|—)\s*(\d+)(?!\d))",
    PatternCase::ascii_insensitive};

// Whether some number has one of the abbreviations or words right before it (after an optional
// full stop and spaces): a plain scan, far cheaper than the rules' patterns.
bool abbreviation_before_number(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || (text[i - 1] >= '0' && text[i - 1] <= '9')) continue;
        std::size_t end = i;
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
        if (end > 0 && text[end - 1] == '.') --end;
        const std::string_view before = text.substr(0, end);
        for (const std::string_view key : {"ст", "ч", "п", "абз", "розд", "гл", "табл", "рис", "статті", "частини",
                                           "пункти", "підпункти", "пунктів", "пунктам", "пунктами", "пунктах"}) {
            if (before.ends_with(key)) return true;
        }
    }
    return false;
}

std::optional<std::string> read_subitem_range(const RangeContext& c) {
    const std::string first = read_dotted_number(c.group(3));
    const std::string second = read_dotted_number(c.group(4));
    const std::string_view noun = c.group(2);
    // A noun written in full keeps its form: "пунктами три крапка один–три крапка чотири".
    if (noun.size() > 4 && noun.find('.') == std::string_view::npos) return cat(c.left(), noun, " ", first, "–", second);
    const bool items = lowercase_text(noun) == "п";
    if (c.style == RangeStyle::compact) {
        // The plural in the case of the word before: "у підпунктах", "згідно з пунктами".
        const std::string before = cat(c.preceding, c.left());
        const Case governed = case_from_word_before(before, Gender::m, WithPreposition::with).value_or(Case::nominative);
        std::string_view ending = "и";
        switch (governed) {
            case Case::genitive: ending = "ів"; break;
            case Case::dative: ending = "ам"; break;
            case Case::instrumental: ending = "ами"; break;
            case Case::locative: ending = "ах"; break;
            default: break;
        }
        return cat(c.left(), items ? "пункт" : "підпункт", ending, " ", first, "–", second);
    }
    return cat(c.left(), items ? "від пункту " : "від підпункту ", first, items ? " до пункту " : " до підпункту ", second);
}

std::optional<std::string> read_article_range(const RangeContext& c) {
    const auto first = parse_u64(c.group(3));
    const auto second = parse_u64(c.group(4));
    // "ст. 58-1" numbers one article inserted after article 58; it is not a range.
    if (!first || !second || *second < *first) return std::nullopt;
    const auto it = ARTICLE_ABBREVIATIONS->find(lowercase_text(c.group(2)));
    if (it == ARTICLE_ABBREVIATIONS->end()) return std::nullopt;
    const ArticleNoun& noun = it->second;
    if (c.style == RangeStyle::compact) {
        return cat(c.left(), noun.plural, " ", cardinal_words(*first), "–", cardinal_words(*second));
    }
    // After "з" or "від" the range does not say "від" again.
    const PrepositionCode code = preposition_code_of(last_word_lowercase(c.preceding, c.left()));
    const bool has_from = code == PrepositionCode::from || code == PrepositionCode::since;
    return cat(c.left(), has_from ? "" : "від ", ordinal_words(*first, noun.form), " до ",
               ordinal_words(*second, noun.form), " ", noun.genitive_singular);
}

// An article, part or item inserted after another keeps its number and the number of its
// insertion, written as a superscript or after a hyphen, smaller than the number before it ("ст.
// 58-1", "статті 185¹"): "прим" joins them, as lawyers say it. Groups: 2 the noun and what
// follows it, 3 the number, 4 the hyphen and 5 the insertion's number, or 6 its superscript.
const LazyPattern kInsertedNumber{
    R"((^|[^А-Яа-яЄєІіЇїҐґA-Za-z'])((?:[Сс]т|[Сс]татт(?:я|і|ю|ею|ях|ям|ями)|[Чч]|[Чч]астин(?:а|и|і|у|ою)|[Пп]п?|)"
    R"([Пп]ункт(?:у|і|ом|и|ах)?|[Пп]ідпункт(?:у|і|ом|и|ах)?|[Аа]бз|[Аа]бзац(?:у|і|ом)?)\.?\s*)(\d{1,4})(?:(-)(\d{1,2})|([¹²³])))"
    R"((?![\d¹²³]|[.,\-–]\d|[А-Яа-яЄєІіЇїҐґA-Za-z]))"};

}  // namespace

std::string read_inserted_article_numbers(std::string text) {
    return replace_all(kInsertedNumber, std::move(text), [](const MatchGroups& m) {
        const std::uint64_t number = leading_u64(m.text(3));
        const std::string_view superscript = m.text(6);
        const std::uint64_t inserted = superscript.empty() ? leading_u64(m.text(5))
                                       : superscript == "¹"  ? 1
                                       : superscript == "²"  ? 2
                                                             : 3;
        if (superscript.empty() && (inserted == 0 || inserted >= number)) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), m.text(3), " прим ", cardinal_words(inserted));
    });
}

std::string expand_article_ranges(std::string text, RangeStyle style) {
    if (!ranges::has_dash_before_number(text) || !abbreviation_before_number(text)) return text;
    if (contains_text(text, "п")) text = replace_ranges(kSubitemRange, std::move(text), style, read_subitem_range);
    return replace_ranges(kArticleRange, std::move(text), style, read_article_range);
}

}  // namespace kelpir
