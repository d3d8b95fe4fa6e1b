// Numbers whose full stops are not decimal points, the full stop said as "крапка": versions
// and sections ("версія 2.1.3" -> "версія два крапка один крапка три", "Ubuntu 22.04"), a
// letter with a number ("A.5" -> "ей крапка п'ять"), a number with a Latin suffix ("2.0rc")
// and chains of three or more groups ("1.2.3"). A lone "3.14" is left to the decimal reading.
//
// The rules run from the strongest context (a keyword in front) to the weakest (the shape of
// the number alone).

#include <string>
#include <string_view>

#include "kelpir/letter_names.h"
#include "kelpir/readings/amount_nouns.h"
#include "kelpir/passes/units/number_passes.h"
#include "kelpir/re.h"
#include "kelpir/readers.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups and queues of a schedule of power cuts are numbered so too ("група 2.1", "черга 3.2").
const LazyPattern kKeywordDottedNumber{
    R"((^|[\s(\[{:,;])((?:(?:В|в)ерсі(?:я|ї|ю|єю)|(?:Р|р)еліз(?:у|ом)?|(?:П|п)рошивк(?:а|и|у|ою|і)|(?:О|о)новлення|(?:В|в)ипуск(?:у|ом)?|(?:П|п)ункт(?:у|ом|і|а)?|(?:Р|р)озділ(?:у|ом|і|а)?|)"
    R"((?:Г|г)руп(?:а|и|у|ою|і)|(?:Ч|ч|Підч|підч)ерг(?:а|и|у|ою)|(?:Ч|ч|Підч|підч)ерзі)\s+)(\d+(?:\.\d+)+)\b)"};

const LazyPattern kWordDottedNumber{R"(\b([A-Za-z][A-Za-z0-9_\-]*\s+)(\d+(?:\.\d+)+)\b)"};

const LazyPattern kVersionNumber{R"(\b([vV])(\d+(?:\.\d+)+)\b)"};

const LazyPattern kLetterDotNumber{R"(\b([A-Za-z])\.(\d{1,6})\b)"};

const LazyPattern kDottedNumberWithLetters{R"(\b(\d+)\.(\d+)([A-Za-z]{1,6})\b)"};

// A protocol or a format and its version after a slash: "HTTP/2", "HTTP/1.1".
const LazyPattern kSlashedVersion{R"(\b([A-Z][A-Za-z]{1,9})/(\d{1,2}(?:\.\d{1,2})?)\b(?![/.,]\d))"};

const LazyPattern kMultiDottedNumber{R"(\b\d+(?:\.\d+){2,}\b)"};

}  // namespace

std::string read_keyword_dotted_numbers(std::string text) {
    return replace_all(kKeywordDottedNumber, std::move(text), [](const MatchGroups& m) {
        // A group or a queue may be so large: "група 2.5 т" is an amount; so may an update
        // ("оновлення 1.5 ГБ").
        const bool group = contains_any_text(m.text(2), {"руп", "ерг", "ерз", "новлення"});
        if (group && amount_noun_follows(m.subject().substr(m.end(0)))) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), read_dotted_number(m.text(3)));
    });
}

// A product or program name keeps its spelling: "iOS 17.1" -> "iOS сімнадцять крапка один".
std::string read_word_dotted_numbers(std::string text) {
    return replace_all(kWordDottedNumber, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), read_dotted_number(m.text(2)));
    });
}

std::string read_version_numbers(std::string text) {
    return replace_all(kVersionNumber, std::move(text), [](const MatchGroups& m) {
        return cat(spell_letters(m.text(1)), " ", read_dotted_number(m.text(2)));
    });
}

// The digits after the full stop are a part of a designation, not a fraction, so a leading
// zero is said: "A.05" -> "ей крапка нуль п'ять".
std::string read_letter_dot_numbers(std::string text) {
    return replace_all(kLetterDotNumber, std::move(text), [](const MatchGroups& m) {
        return cat(spell_letters(m.text(1)), " крапка ", read_dotted_number(m.text(2)));
    });
}

// "2.0rc" -> "два крапка нуль ар сі"; "1.05b" keeps its zero: "один крапка нуль п'ять бі".
std::string read_dotted_numbers_with_letters(std::string text) {
    return replace_all(kDottedNumberWithLetters, std::move(text), [](const MatchGroups& m) {
        return cat(read_dotted_number(m.text(1)), " крапка ", read_dotted_number(m.text(2)), " ",
                   spell_letters(m.text(3)));
    });
}

// The slash is not said: "HTTP/2" -> "HTTP два", "HTTP/1.1" -> "HTTP один крапка один".
std::string read_slashed_versions(std::string text) {
    return replace_all(kSlashedVersion, std::move(text), [](const MatchGroups& m) {
        return cat(m.text(1), " ", read_dotted_number(m.text(2)));
    });
}

std::string read_multi_dotted_numbers(std::string text) {
    return replace_all(kMultiDottedNumber, std::move(text),
                       [](const MatchGroups& m) { return read_dotted_number(m.text(0)); });
}

std::string expand_dotted_numbers(std::string text) {
    // Every rule but the slashed version needs a full stop right before a digit; the keyword rule
    // also needs its word.
    const auto dotted = [](std::string_view t) { return precedes_digit(t, {"."}); };
    std::string out = std::move(text);
    if (precedes_digit(out, {"/"})) out = read_slashed_versions(std::move(out));
    if (dotted(out) && contains_any_text(out, {"ерсі", "еліз", "ипуск", "ункт", "озділ", "руп", "ерг", "ерз", "рошивк", "новлення"})) {
        out = read_keyword_dotted_numbers(std::move(out));
    }
    if (dotted(out)) out = read_word_dotted_numbers(std::move(out));
    if (dotted(out)) out = read_version_numbers(std::move(out));
    if (dotted(out)) out = read_letter_dot_numbers(std::move(out));
    if (dotted(out)) out = read_dotted_numbers_with_letters(std::move(out));
    if (dotted(out)) out = read_multi_dotted_numbers(std::move(out));
    return out;
}

}  // namespace kelpir
