// Numbers of headings, figures and tables, said part by part as the section references say
// them, never as decimals:
//   "2.1. Мета роботи"       -> "два крапка один. Мета роботи"
//   "Таблиця 4.1 – Дані"     -> "Таблиця чотири крапка один – Дані"
//   "на рисунку 2.3 видно"   -> "на рисунку два крапка три видно"
//   "статтею 5.2 Кодексу"    -> "статтею п'ять крапка два Кодексу"
//
// A heading's number stands at the start of a line before a capitalised word, or with a full
// stop of its own before any word ("2.1. взаємна робота") or alone on its line ("6.3."): a decimal
// is never written so. No
// reading takes such a number for a time or a date ("10.30 Відкриття", "7.10. Доопрацювати"),
// and as a decimal its value would be another, so it is said part by part too.

#include <string>
#include <string_view>

#include "kelpir/readings/amount_nouns.h"
#include "kelpir/passes/text_shape.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Group 1: the noun and the space after it; group 2: the dotted number.
const LazyPattern kNumberedPart{
    R"((?<![А-Яа-яЄєІіЇїҐґA-Za-z])((?:[Рр]исун(?:ок|ка|ку|ком)|[Мм]алюн(?:ок|ка|ку|ком)|[Тт]аблиц(?:я|і|ю|ею))"
    R"(|[Сс]хем(?:а|и|і|у|ою)|[Дд]одат(?:ок|ка|ку|ком)|[Пп]ідрозділ(?:у|і|ом|а)?|[Пп]ідпункт(?:у|і|ом|а)?)"
    R"(|[Сс]тат(?:тя|ті|тю|тею)|[Чч]астин(?:а|и|і|у|ою)|[Гг]лав(?:а|и|і|у|ою)|[Пп]араграф(?:у|і|ом|а)?)"
    R"(|[Тт]ем(?:а|и|і|у|ою)|[Зз]адач(?:а|і|у|ею)|[Вв]прав(?:а|и|і|у|ою))[ \t]+))"
    R"((\d{1,3}(?:\.\d{1,3})+)(?![\d,]|\.\d))"};

// Group 1: the start of the line; group 2 the spaces after it; group 3: the number of two or
// more parts. A number with its full stop that is the whole line is a heading too ("6.3."): the
// heading's text follows on the next line.
const LazyPattern kHeadingNumber{
    R"((^|\n)([ \t]*)(\d{1,3}(?:\.\d{1,3})+)(?=\.?[ \t]+[А-ЯЄІЇҐA-Z]|\.[ \t]+[а-яєіїґ]|\.[ \t]*(?:\n|$)))"};

// The nouns of the textbook's and the law's parts above, after which a dotted number is looked for
// only where the text has one ("стаття 5.2", "задача 1.5").
bool has_part_noun_before_dotted_number(std::string_view text) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        if (dot > 0 && dot + 1 < text.size() && is_ascii_digit(text[dot - 1]) && is_ascii_digit(text[dot + 1])) {
            return contains_any_text(text, {"ідпункт", "татт", "таті", "астин", "лав", "араграф", "Тем", "тем",
                                            "адач", "прав"});
        }
    }
    return false;
}

// Whether some line of the text starts with a digit, after spaces or tabs: the heading pattern
// cannot match elsewhere.
bool starts_a_line_with_digit(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t i = skip_spaces_and_tabs(text, start);
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') return true;
        const std::size_t line_end = text.find('\n', i);
        if (line_end == std::string_view::npos) return false;
        start = line_end + 1;
    }
    return false;
}

}  // namespace

std::string read_section_numbers(std::string_view text) {
    // The nouns' pattern may start at any Cyrillic letter: it runs only where one of them is.
    std::string out = contains_any_text(text, {"исун", "алюн", "аблиц", "схем", "Схем", "додат", "Додат", "ідрозділ"}) ||
                              has_part_noun_before_dotted_number(text)
                          ? replace_all(kNumberedPart, text, [](const MatchGroups& m) {
                                // "Вправа 2.5 кг": an amount, not a part.
                                if (amount_noun_follows(m.subject().substr(m.end(0)))) return std::string(m.text(0));
                                return cat(m.text(1), read_dotted_number(m.text(2)));
                            })
                          : std::string(text);
    if (!starts_a_line_with_digit(out)) return out;
    return replace_all(kHeadingNumber, std::move(out), [](const MatchGroups& m) {
        return cat(m.text(1), m.text(2), read_dotted_number(m.text(3)));
    });
}

}  // namespace kelpir
