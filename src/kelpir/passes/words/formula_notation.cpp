// Chemical notation written with subscripts and superscripts, brought to what the formula
// readings know, the acidity "pH", and chemical equations read whole:
//   "H₂SO₄"  -> "H2SO4"            (read later "аш два ес о чотири")
//   "Н₂О"    -> "H2O"              (Cyrillic look-alikes of a formula's symbols)
//   "SO₄²⁻"  -> "SO4 два мінус"    (an ion's charge)
//   "pH 7"   -> "пе аш 7"
//   "²³⁵U"   -> "уран-двісті тридцять п'ять" (an isotope; "ізотопу ²³⁵U" -> "ізотопу урану-...")
//   "Cl-апатит" -> "хлор-апатит"          (an element naming a mineral's kind)
//   "2Na + Cl₂ → 2NaCl" -> "два натрій плюс хлор два дає два натрій хлор"
//
// Every formula of an equation is read by its element symbols, as a chemistry lesson reads them
// (data/chemical_elements.tsv): H, C, N, O, S, P and K by the names of their letters (аш, це, ен,
// о, ес, пе, ка), every other symbol by its element's name, with the Latin names school keeps
// (ферум, купрум, аргентум, аурум, плюмбум ...). An arrow between the sides is "дає", "=" is
// "дорівнює". Only formulas stand on both sides, and one of them at least is a compound ("NaCl",
// "H2O"), so that "P = UI" or "N → S" is no equation.
//
// A subscript digit counts the atoms of the symbol before it, so it is read as that digit; a
// superscript after a formula with a plus or a minus is a charge. A superscript alone after a
// letter is a unit's power ("м²") and stays for the units.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/embedded_tables.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/numbers.h"
#include "kelpir/readings/list_members.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// U+2080 to U+2089, all E2 82 80 to E2 82 89.
std::optional<char> subscript_digit(char32_t c) {
    if (c >= U'\u2080' && c <= U'\u2089') return static_cast<char>('0' + (c - U'\u2080'));
    return std::nullopt;
}

std::optional<char> superscript_digit(char32_t c) {
    switch (c) {
        case U'⁰': return '0';
        case U'¹': return '1';
        case U'²': return '2';
        case U'³': return '3';
        default: break;
    }
    if (c >= U'⁴' && c <= U'⁹') return static_cast<char>('4' + (c - U'⁴'));
    return std::nullopt;
}

// The Latin symbol a Cyrillic capital or small letter of a formula stands for ("Н₂О"), or none.
std::optional<char> latin_lookalike(char32_t c) {
    constexpr std::u32string_view kCyrillic = U"АВСЕНКМОРТХаеорсх";
    constexpr std::string_view kLatin = "ABCEHKMOPTXaeopcx";
    const std::size_t at = kCyrillic.find(c);
    return at == std::u32string_view::npos ? std::nullopt : std::optional<char>(kLatin[at]);
}

bool is_formula_char(char32_t c) {
    return is_ascii_alnum(c) || subscript_digit(c) || latin_lookalike(c) || c == U'(' || c == U')' || c == U'[' ||
           c == U']';
}

// One formula token: letters of the look-alike set, Latin letters, digits, subscripts and brackets,
// with at least one subscript. Its Cyrillic look-alikes become Latin and its subscripts digits:
// "Н₂О" -> "H2O". A token with another Cyrillic letter is a word with an index, and one that makes
// no chemical formula a letter with an index ("x₁", "A₂"), read as a variable: both stay.
std::string formula_token(std::string_view token) {
    for (std::size_t at = 0; at < token.size();) {
        const DecodedChar c = decode_utf8_at(token, at);
        if (is_cyrillic_letter(c.code) && !latin_lookalike(c.code)) return {};
        at += c.length;
    }
    std::string out;
    out.reserve(token.size());
    for (std::size_t at = 0; at < token.size();) {
        const DecodedChar c = decode_utf8_at(token, at);
        if (const auto digit = subscript_digit(c.code)) {
            out.push_back(*digit);
        } else if (const auto latin = latin_lookalike(c.code)) {
            out.push_back(*latin);
        } else {
            out.append(token.substr(at, c.length));
        }
        at += c.length;
    }
    std::string bare;
    for (const char c : out) {
        if (c != '(' && c != ')' && c != '[' && c != ']') bare.push_back(c);
    }
    // The halogens' molecules are formulas only where written with a subscript ("I2" may be a
    // code), read here by their names.
    if (bare == "I2" || bare == "Br2") return *read_element_symbols(bare);
    if (!is_chemical_formula(bare)) return {};
    return out;
}

// "²⁻", "⁺": an ion's charge, said with its number: " два мінус", " плюс".
std::optional<std::string> charge_words(std::string_view charge) {
    std::string digits;
    std::string_view sign;
    for (std::size_t at = 0; at < charge.size();) {
        const DecodedChar c = decode_utf8_at(charge, at);
        at += c.length;
        if (const auto digit = superscript_digit(c.code)) {
            if (!sign.empty()) return std::nullopt;
            digits.push_back(*digit);
        } else if (c.code == U'⁺' && sign.empty()) {
            sign = "плюс";
        } else if (c.code == U'⁻' && sign.empty()) {
            sign = "мінус";
        } else {
            return std::nullopt;
        }
    }
    if (sign.empty() || digits.size() > 1) return std::nullopt;
    return digits.empty() ? cat(" ", sign) : cat(" ", cardinal_words(static_cast<std::uint64_t>(digits[0] - '0')), " ", sign);
}

// A charge after a formula's symbol, count or bracket: "Fe³⁺", "SO₄²⁻", "Na⁺", "e⁻". Group 1: the
// formula of the ion, where it starts with a capital; group 2 the charge. No superscript digit may
// follow, which would make it a power ("10⁻³").
const LazyPattern kCharge{
    R"((?:(?<![A-Za-z0-9])([A-Z][A-Za-z0-9]*))?(?<=[A-Za-z0-9)\]₀-₉])([⁰¹²³⁴-⁹]?[⁺⁻])(?![⁰¹²³⁴-⁹]))"};

// A formula with a bracketed group and the group's count, "Ca(OH)2", "Al2(SO4)3" (its subscripts
// already digits): a capital first, every bracket closed before the next opens, a count after
// each, and the letters inside one at least; a coefficient may stand first ("2Fe(OH)3").
bool is_bracketed_formula(std::string_view token) {
    while (!token.empty() && is_ascii_digit(token[0])) token.remove_prefix(1);
    if (token.empty() || !is_ascii_capital(token[0])) return false;
    bool open = false;
    std::size_t opened = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '(') {
            if (open || i + 1 >= token.size() || !is_ascii_capital(token[i + 1])) return false;
            open = true;
            opened = i;
        } else if (token[i] == ')') {
            if (!open || i - opened < 3 || i + 1 >= token.size() || !is_ascii_digit(token[i + 1])) return false;
            open = false;
        }
    }
    return !open && opened > 0;
}

// Whether a closing bracket with a count after it closes a group: "(OH)2", "(SO4)3".
bool closes_counted_group(std::string_view text, std::size_t at) {
    return at >= 2 && at + 1 < text.size() && is_ascii_digit(text[at + 1]) && is_ascii_alnum(text[at - 1]);
}

bool is_bracketed_formula_char(char c) { return is_ascii_alnum(c) || c == '(' || c == ')'; }

// The acidity: "pH" (or "рН" in Cyrillic) as a word of its own.
const LazyPattern kAcidity{R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d])(?:pH|рН|рH)(?![A-Za-zА-Яа-яЄєІіЇїҐґ'’]))"};

// U+2080 to U+2089 (E2 82 8x) or a superscript plus or minus (E2 81 BA, E2 81 BB).
bool has_index_or_charge(std::string_view text) {
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 2 >= text.size()) break;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (second == 0x82 && third >= 0x80 && third <= 0x89) return true;
        if (second == 0x81 && (third == 0xBA || third == 0xBB)) return true;
    }
    return false;
}

std::string read_subscripts(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedChar c = decode_utf8_at(text, at);
        if (!subscript_digit(c.code)) {
            at += c.length;
            continue;
        }
        // The token around the subscript.
        std::size_t start = at;
        while (start > copied && is_formula_char(decode_utf8_before(text, start))) start = previous_char_start(text, start);
        std::size_t end = at;
        while (end < text.size() && is_formula_char(decode_utf8_at(text, end).code)) end += decode_utf8_at(text, end).length;
        const std::string token = formula_token(text.substr(start, end - start));
        if (!token.empty()) {
            out.append(text.substr(copied, start - copied));
            out += token;
            copied = end;
        }
        at = end;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// An isotope: a mass number in superscripts before an element's symbol, "²³⁵U", "¹³⁷Cs", "¹⁴C".
// A superscript after a letter or a digit is a power ("м²", "10²"). Groups: 1 the mass number, 2
// the symbol.
const LazyPattern kIsotope{
    R"((?<![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d⁰¹²³⁴-⁹])([⁰¹²³⁴-⁹]{1,3})([A-Z][a-z]?)(?![A-Za-zА-Яа-яЄєІіЇїҐґ'’\d]))"};

// The elements named otherwise than their formula reading (data/element_names.tsv).
const Lazy<std::unordered_map<std::string_view, std::string_view>> ELEMENT_NAMES{[] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const LexiconRow& row : parse_lexicon_table(embedded_table("element_names"), "symbol\tname")) {
        names.emplace(row[0], row[1]);
    }
    return names;
}};

// The Ukrainian name of the element of `symbol`, or none.
std::optional<std::string_view> element_name(std::string_view symbol) {
    if (const auto found = ELEMENT_NAMES->find(symbol); found != ELEMENT_NAMES->end()) return found->second;
    return find_chemical_element(symbol);
}

// The words that name the kind of an isotope: "ізотоп ²³⁵U" puts the element beside it in the
// nominative, and any other form of a noun before it asks its genitive ("ізотопу урану-235",
// "розпад цезію-137").
bool names_isotope_kind(std::string_view lemma) {
    return lemma == "ізотоп" || lemma == "нуклід" || lemma == "радіонуклід" || lemma == "елемент";
}

// Longer words before an element are not looked up.
constexpr std::size_t kLongestWordBefore = 40;

// The case of an element's name read from a symbol, from the words before it: a preposition's or
// an adjective's ("в ²³⁵U", "радіоактивного ¹³⁷Cs"), the genitive after a noun, the nominative
// elsewhere.
Case element_case(std::string_view before, std::string_view name) {
    Gender gender = Gender::m;
    for (const WordAnalysis& form : analyses(name)) {
        if (form.part_of_speech != PartOfSpeech::noun) continue;
        gender = form.gender == WordGender::feminine ? Gender::f : form.gender == WordGender::neuter ? Gender::n : Gender::m;
        break;
    }
    if (const auto governed = case_from_word_before(before, gender, WithPreposition::from)) return *governed;
    const std::string word = short_last_word_lowercase(before, kLongestWordBefore);
    if (word.empty() || is_verb_form(word)) return Case::nominative;
    bool noun = false;
    for (const WordAnalysis& form : analyses(word)) {
        if (form.part_of_speech != PartOfSpeech::noun) continue;
        if (names_isotope_kind(form.lemma) && form.grammatical_case == Case::nominative) return Case::nominative;
        noun = true;
    }
    return noun ? Case::genitive : Case::nominative;
}

// The name in `c`, as the lexicon gives its singular; the name itself where it has none.
std::string element_name_in(std::string_view name, Case c) {
    if (c == Case::nominative) return std::string(name);
    std::string form = inflect_noun(name, WordNumber::singular, c);
    return form.empty() ? std::string(name) : form;
}

// The element's name and its mass number joined by a hyphen, as "уран-235" is written, the name
// in the case of its place and the number a name's, in the nominative: "уран-двісті тридцять
// п'ять", "ізотопу урану-двісті тридцять п'ять". The members of a list take the first one's case
// ("розпад ¹³⁷Cs і ⁹⁰Sr").
std::string read_isotopes(std::string text) {
    ListMembers<Case> isotopes;
    return replace_all(kIsotope, std::move(text), [&](const MatchGroups& m) {
        const auto name = element_name(m.text(2));
        std::string digits;
        for (std::size_t at = 0; at < m.text(1).size();) {
            const DecodedChar c = decode_utf8_at(m.text(1), at);
            digits.push_back(*superscript_digit(c.code));
            at += c.length;
        }
        if (!name || digits.front() == '0') return std::string(m.text(0));
        const std::string_view subject = m.subject();
        const std::optional<Case> listed = isotopes.joined(subject, m.start(0));
        const Case c = listed ? *listed : element_case(near_end(subject.substr(0, m.start(0))), *name);
        isotopes.read(m.end(0), c);
        return cat(element_name_in(*name, c), "-", cardinal_words(leading_u64(digits)));
    });
}

// ---- Elements that name a mineral's kind ----------------------------------------------------

// Whether a word (lower case) is a mineral's name: a stem in "-ит" or "-іт" with a noun's ending
// ("апатит", "кальцитом", "доломіти"); a cell's "-оцит" is none ("лімфоцит").
bool names_mineral(std::string_view word) {
    constexpr std::string_view kEndings[] = {"", "а", "у", "ом", "і", "и", "ів", "ам", "ами", "ах", "ові"};
    for (const std::string_view ending : kEndings) {
        if (!word.ends_with(ending)) continue;
        const std::string_view stem = word.substr(0, word.size() - ending.size());
        if ((stem.ends_with("ит") || stem.ends_with("іт")) && !stem.ends_with("оцит")) return true;
    }
    return false;
}

// Where the element's symbol before the hyphen at `hyphen` starts, or npos: one capital and at
// most one small letter, with no letter, digit, stop or hyphen before it.
std::size_t symbol_start(std::string_view text, std::size_t hyphen) {
    std::size_t start = hyphen;
    if (start > 0 && text[start - 1] >= 'a' && text[start - 1] <= 'z') --start;
    if (start == 0 || !is_ascii_capital(text[start - 1])) return std::string_view::npos;
    --start;
    if (start > 0) {
        const char32_t c = decode_utf8_before(text, start);
        if (is_letter(c) || is_ascii_digit(c) || c == U'.' || c == U'-' || c == U'_') return std::string_view::npos;
    }
    return start;
}

// The Cyrillic letters after a hyphen, lower-cased; empty where none follows.
std::string word_after(std::string_view text, std::size_t from) {
    return lowercase_text(text.substr(from, leading_run_end(text, from, is_cyrillic_letter) - from));
}

// "Cl-апатит" -> "хлор-апатит", "F-апатитом" -> "фтор-апатитом": an element's symbol before a
// mineral's name names the mineral's kind, in the form a compound's first part keeps.
std::string read_element_prefixes(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t hyphen = text.find('-'); hyphen != std::string_view::npos; hyphen = text.find('-', hyphen + 1)) {
        const std::size_t start = symbol_start(text, hyphen);
        if (start == std::string_view::npos || start < copied) continue;
        const auto name = element_name(text.substr(start, hyphen - start));
        if (!name || !names_mineral(word_after(text, hyphen + 1))) continue;
        out.append(text.substr(copied, start - copied));
        out += *name;
        copied = hyphen;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// A superscript digit: "¹", "²", "³" (C2 B9, C2 B2, C2 B3) or U+2070, U+2074 to U+2079 (E2 81 B0,
// E2 81 B4 to E2 81 B9).
bool has_superscript_digit(std::string_view text) {
    for (std::size_t at = text.find('\xC2'); at != std::string_view::npos; at = text.find('\xC2', at + 1)) {
        if (at + 1 < text.size() && (text[at + 1] == '\xB9' || text[at + 1] == '\xB2' || text[at + 1] == '\xB3')) {
            return true;
        }
    }
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 2 >= text.size()) break;
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (text[at + 1] == '\x81' && (third == 0xB0 || (third >= 0xB4 && third <= 0xB9))) return true;
    }
    return false;
}

bool mentions_acidity(std::string_view text) {
    return contains_text(text, "pH") || contains_text(text, "рН") || contains_text(text, "рH");
}

// ---- Equations ----------------------------------------------------------------------------------

// The joints of an equation's sides, and how each is said.
struct EquationJoint {
    std::string_view sign;
    std::string_view words;
};
constexpr EquationJoint kJoints[] = {{"→", "дає"}, {"⟶", "дає"}, {"⇌", "дає"}, {"⇄", "дає"}, {"=", "дорівнює"}};

// One formula of an equation, with its coefficient: where it stands and its reading.
struct EquationTerm {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string reading;
    bool compound = false;  // two symbols or more, with a count or a symbol of two letters
};

// The formula's characters as ASCII ("Н₂О" -> "H2O"), or nothing for a word with another letter.
std::optional<std::string> ascii_formula(std::string_view written) {
    std::string out;
    for (std::size_t at = 0; at < written.size();) {
        const DecodedChar c = decode_utf8_at(written, at);
        at += c.length;
        if (const auto digit = subscript_digit(c.code)) {
            out.push_back(*digit);
        } else if (const auto latin = latin_lookalike(c.code)) {
            out.push_back(*latin);
        } else if (c.code < 0x80 && (is_ascii_alnum(c.code) || c.code == U'(' || c.code == U')')) {
            out.push_back(static_cast<char>(c.code));
        } else {
            return std::nullopt;
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// The term that ends at `end` (going back) or starts at `start` (going forward), or none.
std::optional<EquationTerm> equation_term(std::string_view text, std::size_t start, std::size_t end) {
    const auto formula = ascii_formula(text.substr(start, end - start));
    if (!formula) return std::nullopt;
    auto reading = read_element_symbols(*formula);
    if (!reading) return std::nullopt;
    std::size_t symbols = 0;
    bool marked = false;  // a count, a coefficient or a small letter: "UI" may be two variables
    for (const char c : *formula) {
        symbols += is_ascii_capital(c) ? 1 : 0;
        marked = marked || is_ascii_digit(c) || (c >= 'a' && c <= 'z');
    }
    return EquationTerm{start, end, std::move(*reading), symbols >= 2 && marked};
}

bool is_term_char(char32_t c) { return is_formula_char(c) && c != U'[' && c != U']'; }

// The formulas joined by "+" on one side of the joint: going back from `from` (the left side) or
// forward (the right side), in the text's order.
// The gas or the precipitate a reaction gives, marked after its formula ("H2↑", "AgCl↓"): the
// equation is said without the mark.
std::size_t state_mark_length(std::string_view rest) {
    return rest.starts_with("↑") || rest.starts_with("↓") ? std::string_view("↑").size() : 0;
}

std::vector<EquationTerm> equation_side(std::string_view text, std::size_t from, bool forward) {
    std::vector<EquationTerm> terms;
    std::size_t at = from;
    while (true) {
        if (forward) {
            const std::size_t start = skip_spaces_and_tabs(text, at);
            const std::size_t end = leading_run_end(text, start, is_term_char);
            auto term = end > start ? equation_term(text, start, end) : std::nullopt;
            if (!term) return {};
            term->end += state_mark_length(text.substr(end));
            terms.push_back(std::move(*term));
            const std::size_t next = skip_spaces_and_tabs(text, terms.back().end);
            if (next >= text.size() || text[next] != '+') break;
            at = next + 1;
        } else {
            std::size_t end = at;
            while (end > 0 && is_space_or_tab(text[end - 1])) --end;
            const std::size_t marked_end = end;
            const std::size_t mark = std::string_view("↑").size();
            if (end >= mark && state_mark_length(text.substr(end - mark)) == mark) end -= mark;
            const std::size_t start = trailing_run_start(text.substr(0, end), is_term_char);
            auto term = end > start ? equation_term(text, start, end) : std::nullopt;
            if (!term) return {};
            term->end = marked_end;
            terms.insert(terms.begin(), std::move(*term));
            std::size_t previous = start;
            while (previous > 0 && is_space_or_tab(text[previous - 1])) --previous;
            if (previous == 0 || text[previous - 1] != '+') break;
            at = previous - 1;
        }
    }
    return terms;
}

}  // namespace

bool may_hold_chemical_equation(std::string_view text) {
    if (text.find('=') != std::string_view::npos && text.find('+') != std::string_view::npos) return true;
    // Every arrow of a joint starts with E2 86, E2 87 or E2 9F; dashes and quotes, with E2 80.
    for (std::size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '\x80') continue;
        const std::string_view rest = text.substr(at);
        for (const EquationJoint& joint : kJoints) {
            if (rest.starts_with(joint.sign)) return true;
        }
        if (at > 0 && is_ascii_alnum(text[at - 1]) && state_mark_length(rest) > 0) return true;
    }
    return false;
}

namespace {

// "AgCl↓", "CO2↑" outside an equation: the formula without its mark of a precipitate or a gas,
// which no voice says. Each formula is the one written before its mark, as the text came: a mark
// dropped does not join the formula before it to the next ("AgCl↓AgCl↓" is two).
std::string drop_state_marks(std::string text) {
    const std::string_view mark = "↑";
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('\xE2'); at != std::string::npos; at = text.find('\xE2', at + 1)) {
        const bool mark_here = state_mark_length(std::string_view(text).substr(at)) > 0;
        // A second mark right after one dropped marks the same formula ("NaCl↓↓").
        if (mark_here && copied > 0 && at == copied) {
            copied = at + mark.size();
            continue;
        }
        if (at == 0 || !is_ascii_alnum(text[at - 1]) || !mark_here) continue;
        const std::size_t start = trailing_run_start(std::string_view(text).substr(0, at), is_term_char);
        if (start > 0 && is_letter(decode_utf8_before(text, start))) continue;
        const auto formula = ascii_formula(std::string_view(text).substr(start, at - start));
        if (!formula || !is_chemical_formula(*formula)) continue;
        out.append(text, copied, at - copied);
        copied = at + mark.size();
    }
    if (copied == 0) return text;
    out.append(text, copied);
    return out;
}

}  // namespace

std::string read_chemical_equations(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '=' && text[at] != '\xE2') continue;  // every arrow starts with E2
        const auto joint = std::find_if(std::begin(kJoints), std::end(kJoints),
                                        [&](const EquationJoint& j) { return text.substr(at).starts_with(j.sign); });
        if (joint == std::end(kJoints)) continue;
        const std::vector<EquationTerm> left = equation_side(text, at, false);
        const std::vector<EquationTerm> right = left.empty() ? std::vector<EquationTerm>{}
                                                             : equation_side(text, at + joint->sign.size(), true);
        const auto compound = [](const EquationTerm& t) { return t.compound; };
        if (right.empty() || left.front().start < copied ||
            (std::none_of(left.begin(), left.end(), compound) && std::none_of(right.begin(), right.end(), compound))) {
            continue;
        }
        // A formula glued to a word is no term: "до=CO2" is no equation.
        if ((left.front().start > 0 && is_letter(decode_utf8_before(text, left.front().start))) ||
            (right.back().end < text.size() && is_letter(decode_utf8_at(text, right.back().end).code))) {
            continue;
        }
        out.append(text.substr(copied, left.front().start - copied));
        const auto say_side = [&out](const std::vector<EquationTerm>& side) {
            for (std::size_t i = 0; i < side.size(); ++i) out += cat(i > 0 ? " плюс " : "", side[i].reading);
        };
        say_side(left);
        out += cat(" ", joint->words, " ");
        say_side(right);
        copied = right.back().end;
        at = copied - 1;
    }
    if (copied == 0) return drop_state_marks(std::string(text));
    out.append(text.substr(copied));
    return drop_state_marks(std::move(out));
}

bool may_hold_bracketed_formula(std::string_view text) {
    for (std::size_t at = text.find(')'); at != std::string_view::npos; at = text.find(')', at + 1)) {
        if (closes_counted_group(text, at)) return true;
    }
    return false;
}

// "Ca(OH)2" -> "кальцій о аш двічі": the whole formula by its symbols, which the readings of
// letters and numbers would take apart at its brackets.
std::string read_bracketed_formulas(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find(')'); at != std::string_view::npos; at = text.find(')', at + 1)) {
        if (at < copied || !closes_counted_group(text, at)) continue;
        // A formula is short: a longer run of its characters is none, and is not walked again at
        // each of its brackets.
        constexpr std::size_t kLongestFormula = 64;
        std::size_t start = at;
        while (start > copied && at - start < kLongestFormula && is_bracketed_formula_char(text[start - 1])) --start;
        std::size_t end = at + 1;
        while (end < text.size() && end - at < kLongestFormula && is_bracketed_formula_char(text[end])) ++end;
        if ((start > copied && is_bracketed_formula_char(text[start - 1])) ||
            (end < text.size() && is_bracketed_formula_char(text[end]))) {
            continue;
        }
        if ((start > 0 && is_letter(decode_utf8_before(text, start))) ||
            (end < text.size() && is_letter(decode_utf8_at(text, end).code))) {
            continue;
        }
        const std::string_view token = text.substr(start, end - start);
        if (!is_bracketed_formula(token)) continue;
        const auto reading = read_element_symbols(token);
        if (!reading) continue;
        out.append(text.substr(copied, start - copied));
        out += *reading;
        copied = end;
        at = end - 1;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

bool may_hold_formula_notation(std::string_view text) {
    return has_index_or_charge(text) || mentions_acidity(text) || has_superscript_digit(text) ||
           has_latin_letter_before_hyphenated_word(text);
}

std::string read_formula_notation(std::string_view text) {
    std::string out;
    if (has_index_or_charge(text)) {
        out = read_subscripts(text);
        out = replace_all(kCharge, std::move(out), [](const MatchGroups& m) {
            const auto charge = charge_words(m.text(2));
            if (!charge) return std::string(m.text(0));
            // The ion's symbols as a formula reads them: "Na⁺" натрій плюс, "OH⁻" о аш мінус.
            const auto ion = m.has(1) ? read_element_symbols(m.text(1)) : std::nullopt;
            return cat(ion ? std::string_view(*ion) : m.text(1), *charge);
        });
    } else {
        out = std::string(text);
    }
    if (has_superscript_digit(out)) out = read_isotopes(std::move(out));
    if (has_latin_letter_before_hyphenated_word(out)) out = read_element_prefixes(out);
    if (mentions_acidity(out)) {
        out = replace_all(kAcidity, std::move(out), [](const MatchGroups&) { return std::string("пе аш"); });
    }
    return out;
}

}  // namespace kelpir
