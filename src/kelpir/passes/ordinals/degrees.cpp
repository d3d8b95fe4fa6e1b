// Degrees and levels numbered with Roman numerals: of orders and diplomas, of burns, of schools
// and of accreditation. The ordinal takes the case and number of the noun after it.
//
//   "орден «За заслуги» III ступеня" -> "орден «За заслуги» третього ступеня"
//   "школа І—III ступенів"           -> "школа першого–третього ступенів"
//   "ЗОШ І-III ст."                  -> "ЗОШ першого–третього ступенів"
//
// These run before the centuries: after a school "ст." is "ступенів", not "століття".

#include <string>
#include <string_view>

#include "kelpir/numbers.h"
#include "kelpir/passes/ordinals/ordinals.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Groups: 1 the character before, 2 the numeral, 3 the second numeral of a range, 4 the noun.
const LazyPattern ROMAN_DEGREE_PATTERN{
    R"((^|[^A-Za-zА-Яа-яЄєІіЇїҐґ])([IVXІХ]{1,5})(?:\s*(?:-|–|—)\s*([IVXІХ]{1,5}))?\s+)"
    R"((ступеня|ступенів|ступенем|ступеню|ступінь|рівня|рівнів|рівнем|рівню|рівень)(?![А-Яа-яЄєІіЇїҐґ]))"};

// Groups: 1 the school word, 2 the white space, 3 the numeral, 4 the second numeral.
const LazyPattern SCHOOL_DEGREE_PATTERN{
    R"((?<![А-Яа-яЄєІіЇїҐґ])(ЗОШ|школа|школи|школі|школу)(\s+)([IVXІХ]{1,5})(?:\s*(?:-|–|—)\s*([IVXІХ]{1,5}))?\s*ст\.)"};

OrdinalForm degree_form(std::string_view noun) {
    if (noun == "ступінь" || noun == "рівень") return OrdinalForm::nom_m;
    if (noun == "ступеню" || noun == "рівню") return OrdinalForm::dat;
    if (noun == "ступенем" || noun == "рівнем") return OrdinalForm::ins;
    return OrdinalForm::gen;
}

// One ordinal, or two joined by an en dash; nothing when a numeral does not read.
std::optional<std::string> degree_ordinals(const MatchGroups& m, std::size_t first, std::size_t second,
                                           OrdinalForm form) {
    const auto value = roman_numeral_value(m.text(first));
    if (!value) return std::nullopt;
    std::string words = ordinal_words(*value, form);
    if (m.has(second)) {
        const auto last = roman_numeral_value(m.text(second));
        if (!last) return std::nullopt;
        words.append(cat("–", ordinal_words(*last, form)));
    }
    return words;
}

}  // namespace

std::string read_roman_degrees(std::string text) {
    if (!numeral_before_stem(text, true, "ст", {"уп", "."}) && !numeral_before_stem(text, true, "рів", {"н", "ен"})) {
        return text;
    }
    const bool school = contains_any_text(text, {"ЗОШ", "школ"});
    std::string out = !school ? std::move(text) : replace_all(SCHOOL_DEGREE_PATTERN, std::move(text), [](const MatchGroups& m) {
        const auto words = degree_ordinals(m, 3, 4, OrdinalForm::gen);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), m.text(2), *words, m.has(4) ? " ступенів" : " ступеня", sentence_stop(m));
    });
    return replace_all(ROMAN_DEGREE_PATTERN, std::move(out), [](const MatchGroups& m) {
        // "І рівень росте": the conjunction at the start of a sentence, before a nominative noun.
        const OrdinalForm form = degree_form(m.text(4));
        if (m.text(2) == "І" && !m.has(3) && form == OrdinalForm::nom_m) return std::string(m.text(0));
        const auto words = degree_ordinals(m, 2, 3, form);
        if (!words) return std::string(m.text(0));
        return cat(m.text(1), *words, " ", m.text(4));
    });
}

}  // namespace kelpir
