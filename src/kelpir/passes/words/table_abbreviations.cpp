// The abbreviations of the abbreviation table, written out in full:
//   "Див. також сторінку 5, і т.д." -> "Дивись також сторінку 5, і так далі."
//
// A key's space matches any number of ASCII spaces (none included), a key's dot may have spaces
// before and after it, and letters compare without case. Earlier rows of the table win, which
// puts "див. також" before "див.". A capital at the start of the abbreviation capitalises the
// expansion. A key's dot that also ends the sentence stays (at the end of the text or a line,
// and before a capital after the keys that end a phrase, such as "грн." and "і т. д."); a word
// glued to a key's dot gets a space.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kelpir/lexicon.h"
#include "kelpir/grammar/governing_case.h"
#include "kelpir/readings/noun_cases.h"
#include "kelpir/passes/words.h"
#include "kelpir/re.h"
#include "kelpir/sentence_stops.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

// Cyrillic letters, apostrophes, ASCII letters and digits: what a key must not touch.
bool is_abbreviation_word_char(char32_t c) {
    return is_cyrillic_letter(c) || is_apostrophe(c) || is_ascii_digit(c) || is_ascii_letter(c);
}

std::size_t skip_spaces(std::string_view text, std::size_t q) {
    while (q < text.size() && text[q] == ' ') ++q;
    return q;
}

// The end of the key's match when the key can be walked over the text from `p`, or npos.
std::size_t walk_key(std::string_view key, std::string_view text, std::size_t p) {
    std::size_t q = p;
    for (std::size_t k = 0; k < key.size();) {
        const DecodedChar kc = decode_utf8_at(key, k);
        k += kc.length;
        if (kc.code == U' ') {
            q = skip_spaces(text, q);
        } else if (kc.code == U'.') {
            q = skip_spaces(text, q);
            if (q >= text.size() || text[q] != '.') return std::string_view::npos;
            ++q;
            if (k < key.size()) q = skip_spaces(text, q);
        } else {
            if (q >= text.size()) return std::string_view::npos;
            const DecodedChar tc = decode_utf8_at(text, q);
            if (lowercase_char(tc.code) != lowercase_char(kc.code)) return std::string_view::npos;
            q += tc.length;
        }
    }
    return q;
}

// Every key starts with a Cyrillic letter (U+0400 to U+04FF), and its first word has at most six
// letters ("редкол."), twelve bytes.
constexpr std::size_t kLongestFirstWordBytes = 12;
constexpr char32_t kFirstLetterBase = 0x400;

struct AbbreviationRows {
    // Row indexes by the lowercase first letter of their key, less U+0400, and by the bytes of a
    // first word written before a sign or a space that the row may start at, in table order.
    std::array<std::array<std::vector<std::size_t>, kLongestFirstWordBytes + 1>, 256> by_first_letter;
    // By row: the bytes before its first space or sign. A first word that ends with a sign is
    // written whole; one that ends with a space may run on into the next ("дон.е.").
    std::vector<std::size_t> first_word_bytes;
    std::vector<bool> first_word_joins;

    // The sign after the first word: a hyphen or a slash stands right after it as written
    // ("в/в" is passed over at the word "в" before a space).
    std::vector<char> first_word_signs;

    bool may_start(std::size_t row, std::size_t word_bytes, char after_word) const {
        if (first_word_joins[row]) return word_bytes >= first_word_bytes[row];
        const char sign = first_word_signs[row];
        return word_bytes == first_word_bytes[row] && (sign == '.' || sign == after_word);
    }
    std::unordered_map<std::string, std::string_view> expansions;  // ABBREVIATION_MAP

    const std::vector<std::size_t>* rows_for(char32_t c, std::size_t word_bytes) const {
        const char32_t lower = lowercase_char(c);
        if (lower < kFirstLetterBase || lower >= kFirstLetterBase + 256 || word_bytes > kLongestFirstWordBytes) {
            return nullptr;
        }
        const auto& rows = by_first_letter[lower - kFirstLetterBase][word_bytes];
        return rows.empty() ? nullptr : &rows;
    }
};

AbbreviationRows build_abbreviation_rows() {
    AbbreviationRows rows;
    const auto& table = *ABBREVIATION_TABLE;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string_view key = table[i].first;
        const char32_t first = lowercase_char(decode_utf8_at(key, 0).code);
        if (first < kFirstLetterBase || first >= kFirstLetterBase + 256 ||
            key.find_first_of(" .-/") > kLongestFirstWordBytes) {
            throw BrokenInvariant("an abbreviation key does not start with a short Cyrillic word");
        }
        rows.first_word_bytes.push_back(key.find_first_of(" .-/"));
        rows.first_word_joins.push_back(key[rows.first_word_bytes.back()] == ' ');
        // A first word that joins the next may be written run on into it: any longer word.
        const std::size_t last = rows.first_word_joins.back() ? kLongestFirstWordBytes : rows.first_word_bytes.back();
        for (std::size_t bytes = rows.first_word_bytes.back(); bytes <= last; ++bytes) {
            rows.by_first_letter[first - kFirstLetterBase][bytes].push_back(i);
        }
        rows.first_word_signs.push_back(key[rows.first_word_bytes.back()]);
        rows.expansions.emplace(abbreviation_key(table[i].first), table[i].second);
    }
    return rows;
}

constinit const Lazy<AbbreviationRows> ABBREVIATION_ROWS{build_abbreviation_rows};

// A key that names a currency unit ("грн.", "коп.", "дол."): the currency table's abbreviations.
bool is_currency_key(std::string_view key) {
    if (!key.ends_with('.')) return false;
    key.remove_suffix(1);
    for (const CurrencyAbbreviation& abbreviation : *CURRENCY_ABBREVIATIONS) {
        if (abbreviation.word == key) return true;
    }
    return false;
}

// Keys that end the phrase they stand in ("5 грн.", "і т. д."): before a capital their dot is
// also the sentence's stop. The others stand before what they name ("проф. Петренко").
constexpr std::string_view kPhraseFinalKeys[] = {"до н. е.", "і т. д.",      "і т. ін.",     "пн. ш.",
                                                 "пд. ш.",   "сх. д.",       "зх. д.",       "н. е.",
                                                 "рр.",      "та ін.",       "і ін.",        "і т. п.",
                                                 "і под.",   "випр. і доп.", "випр. та доп.",
                                                 "й т. д.",  "й т. ін.",     "й т. п.",
                                                 "навч. посіб.", "навч.-метод. посіб.",
                                                 "для студ. вищ. навч. закл.", "вища шк.",
                                                 "ст. ст.", "н. ст."};

bool is_phrase_final(std::string_view key) {
    for (const std::string_view final_key : kPhraseFinalKeys) {
        if (key == final_key) return true;
    }
    return is_currency_key(key);
}

// A dot that also ends the sentence: the line ends after it, or, after a phrase-final key, a new
// sentence starts, unless the key closes a phrase that is all the sentence holds ("У 1996-2006
// рр. Товариство"). The key's dot is the text's byte before `q`.
bool ends_sentence(std::string_view key, std::string_view text, std::size_t q) {
    const std::string_view rest = text.substr(q);
    if (!is_phrase_final(key)) return stop_ends_line(rest);
    std::size_t word = key.size() - 1;  // the letters of the key's last word, before its dot
    while (word > 0 && is_letter(decode_utf8_before(key, word))) {
        word -= decode_utf8_before(key, word) < 0x80 ? 1 : 2;
    }
    const std::string_view last_word = key.substr(word, key.size() - 1 - word);
    return abbreviation_stop_ends_sentence(text, q - 1 - last_word.size(), last_word, rest);
}

// The text that follows an expansion whose key ends with a dot, written up to `q`: the dot again
// where it also ends the sentence, a space where a word follows at once ("вул.Січова" ->
// "вулиця Січова").
std::string_view after_expansion(std::string_view key, std::string_view text, std::size_t q) {
    const std::string_view rest = text.substr(q);
    if (ends_sentence(key, text, q)) return ".";
    if (!rest.empty() && is_abbreviation_word_char(decode_utf8_at(rest, 0).code)) return " ";
    return "";
}

// The byte length of the word character at `p`, or 0 when the character there is none. Looks
// at the bytes directly: the pass asks this of every character of every text.
std::size_t word_char_length(std::string_view text, std::size_t p) {
    const auto b = static_cast<unsigned char>(text[p]);
    if (b < 0x80) return is_abbreviation_word_char(b) ? 1 : 0;
    if ((b == 0xD0 || b == 0xD1 || b == 0xD2) && p + 1 < text.size()) {
        const char32_t code = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[p + 1]) & 0x3F);
        return is_cyrillic_letter(code) ? 2 : 0;
    }
    return text.substr(p, 3) == "’" ? 3 : 0;
}

bool is_key_sign(char c) { return c == '.' || c == '-' || c == '/'; }

// Every key holds a full stop, a hyphen or a slash, and the word written right before its first
// one (spaces aside) is the key's head, kept with that sign: "див." of "див. також", "т." or "іт."
// of "і т. д.", "грн.", "б/" of "б/у" ("б." is no head: a word before a full stop is common).
std::unordered_set<std::string> build_key_heads() {
    std::unordered_set<std::string> heads;
    for (const LexiconPair& row : *ABBREVIATION_TABLE) {
        const std::size_t sign_at = row.first.find_first_of(".-/");
        const std::string_view head = row.first.substr(0, sign_at);
        const char sign = row.first[sign_at];
        const std::size_t last_space = head.rfind(' ');
        if (last_space != std::string_view::npos) heads.insert(cat(lowercase_text(head.substr(last_space + 1)), std::string_view(&sign, 1)));
        std::string joined;
        for (const char c : head) {
            if (c != ' ') joined += c;
        }
        heads.insert(cat(lowercase_text(joined), std::string_view(&sign, 1)));
    }
    return heads;
}

constinit const Lazy<std::unordered_set<std::string>> KEY_HEADS{build_key_heads};

// Whether some sign of the text has a key's head right before it: a cheap test that spares
// the scan of every word in the many texts without an abbreviation.
bool may_hold_abbreviation(std::string_view text) {
    const auto& heads = *KEY_HEADS;
    for (std::size_t sign = 1; sign < text.size(); ++sign) {
        if (!is_key_sign(text[sign])) continue;
        std::size_t end = sign;
        while (end > 0 && text[end - 1] == ' ') --end;
        std::size_t start = end;
        while (start > 0 && end - start <= kLongestFirstWordBytes) {
            const std::size_t before = previous_char_start(text, start);
            if (word_char_length(text, before) == 0) break;
            start = before;
        }
        if (start < end && end - start <= kLongestFirstWordBytes &&
            heads.contains(cat(lowercase_text(text.substr(start, end - start)), text.substr(sign, 1)))) {
            return true;
        }
    }
    return false;
}

// A currency key right after an amount ("2 грн.", "5 дол.") is left to the money reading, and a
// key that is also a unit ("3 міс.", "2 ст. л.") to the unit reading, which make the noun agree
// with the number ("дві гривні", "три місяці"); the table has one form only.
bool is_unit_after_amount(std::string_view key, std::string_view text, std::size_t p) {
    if (!is_currency_key(key) && find_unit(key) == nullptr) return false;
    std::size_t end = p;
    while (end > 0 && text[end - 1] == ' ') --end;
    return end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9';
}

// "табл." before a number is a reference to a table, left to the section references, which read
// the noun in the case of its context and the number as its ordinal ("у табл. 2" -> "у таблиці
// другій").
bool is_table_reference(std::string_view key, std::string_view text, std::size_t q) {
    if (key != "табл.") return false;
    while (q < text.size() && text[q] == ' ') ++q;
    return q < text.size() && text[q] >= '0' && text[q] <= '9';
}

// "р/р" before an account's number ("р/р 2600...", "р/р UA21...", "р/р №") names the account, not
// a change "рік до року".
bool names_account(std::string_view key, std::string_view text, std::size_t q) {
    if (key != "р/р") return false;
    const std::string_view rest = text.substr(skip_spaces(text, q));
    return !rest.empty() && (is_ascii_digit(rest.front()) || rest.starts_with("UA") || rest.starts_with("№"));
}

// "м/м", "к/к" are a change over a month or a quarter after a share ("0,8 % м/м"); right after a
// bare number they are a unit's quotient ("3 м/м") and stay for the units. So are the routes of a
// prescription, whose dose stands before its unit ("1 мл в/м"), never right before the route:
// "5 В/м" is volts per metre.
bool is_quotient_after_number(std::string_view key, std::string_view text, std::size_t p) {
    static constexpr std::string_view kQuotientShapes[] = {"м/м", "к/к", "в/в", "в/м", "в/ш", "п/ш", "п/к", "с/л"};
    if (std::find(std::begin(kQuotientShapes), std::end(kQuotientShapes), key) == std::end(kQuotientShapes)) {
        return false;
    }
    const std::size_t end = skip_ascii_spaces_back(text, p);
    return end > 0 && is_ascii_digit(text[end - 1]);
}

// "р-н" of a prescription is a solution: before a dose ("р-н 0,9 %"), a solvent ("р-н д/ін"), the
// genitive of a substance ("Р-н глюкози", "р-н натрію хлориду", "р-н Рінгера"), or after a share
// ("5 % р-н"); a district follows its adjective ("Бучанський р-н") and stands before a name.
bool names_solution(std::string_view key, std::string_view text, std::size_t p, std::size_t q) {
    if (key != "р-н") return false;
    const std::size_t end = skip_ascii_spaces_back(text, p);
    if (end > 0 && (text[end - 1] == '%' || is_ascii_digit(text[end - 1]))) return true;
    const std::string_view rest = text.substr(skip_spaces(text, q));
    if (rest.empty()) return false;
    if (is_ascii_digit(rest.front()) || rest.starts_with("д/ін") || rest.starts_with("для ") ||
        rest.starts_with("Рінгер")) {
        return true;
    }
    const std::string_view word = first_word(rest);
    if (word.empty() || is_cyrillic_capital(decode_utf8_at(word, 0).code)) return false;
    for (const std::string_view ending : {"ози", "оди", "ину", "іну", "їну", "олу", "ату", "иду", "іду", "ію", "ілу"}) {
        if (word.ends_with(ending)) return true;
    }
    return false;
}

// "ст. ст." before a number lists articles ("ст. ст. 15, 16 ЦК"), left to the section references;
// elsewhere it is the old style of a date.
bool lists_articles(std::string_view key, std::string_view text, std::size_t q) {
    if (!key.ends_with("ст. ст.")) return false;
    const std::size_t next = skip_spaces(text, q);
    return next < text.size() && is_ascii_digit(text[next]);
}

// "бл." after the number of a house is its block ("вул. Шевченка, 5, бл. 2"), not "близько".
bool names_block(std::string_view key, std::string_view text, std::size_t p) {
    if (key != "бл.") return false;
    std::size_t end = skip_ascii_spaces_back(text, p);
    if (end == 0 || text[end - 1] != ',') return false;
    end = skip_ascii_spaces_back(text, end - 1);
    if (end > 0 && !is_ascii_digit(text[end - 1])) end = previous_char_start(text, end);  // "5а, бл. 2"
    return end > 0 && is_ascii_digit(text[end - 1]);
}

// "міс.", "тиж." after a slash are the period of a rate ("грн/міс.", "1 р/тиж."), which the units
// and the counts of times read with their stop.
bool is_rate_period(std::string_view key, std::string_view text, std::size_t p) {
    return (key == "міс." || key == "тиж.") && p > 0 && text[p - 1] == '/';
}

// "п/п" is "по порядку" only in a table's head after "№" ("№ п/п"); elsewhere it may be a
// signature ("п/п Іваненко"), and stays.
bool is_unnumbered_row_mark(std::string_view key, std::string_view text, std::size_t p) {
    if (key != "п/п") return false;
    std::size_t end = p;
    while (end > 0 && text[end - 1] == ' ') --end;
    return !text.substr(0, end).ends_with("№");
}

// "пров. н. с." is a research fellow's rank, which the context abbreviations read in its case.
bool is_rank(std::string_view key, std::string_view text, std::size_t q) {
    if (key != "пров.") return false;
    const std::string_view rest = text.substr(skip_spaces(text, q));
    return rest.starts_with("н. с.") || rest.starts_with("н.с.");
}

// "Н. Е. Петренко": a key of one-letter words ("н. е.", "т. б.") written all in capitals is a
// person's initials.
bool written_as_initials(std::string_view key, std::string_view written) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < key.size();) {
        const DecodedChar d = decode_utf8_at(key, i);
        i += d.length;
        if (!is_letter(d.code)) continue;
        if (i < key.size() && is_letter(decode_utf8_at(key, i).code)) return false;  // a longer word
        ++letters;
    }
    if (letters < 2) return false;
    for (std::size_t i = 0; i < written.size();) {
        const DecodedChar d = decode_utf8_at(written, i);
        i += d.length;
        if (is_letter(d.code) && !is_capital_letter(d.code)) return false;
    }
    return true;
}

// "рр." after a decade written with "-х" ("70-х рр.") names its years in the case the words
// before the decade ask for: "у 70-х рр." -> "роках", "з 1990-х рр." -> "років". Nothing
// after anything else.
std::optional<std::string_view> years_after_decade(std::string_view before) {
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    bool decade = false;
    for (const std::string_view ending : {"-х", "-их", "-тих"}) {
        if (before.ends_with(ending)) {
            before.remove_suffix(ending.size());
            decade = true;
            break;
        }
    }
    if (!decade || before.empty() || !is_ascii_digit(before.back())) return std::nullopt;
    while (!before.empty() && is_ascii_digit(before.back())) before.remove_suffix(1);
    switch (resolve_case(before, {}, ContextReading::ordinal).value_or(Case::accusative)) {
        case Case::genitive: return "років";
        case Case::locative: return "роках";
        case Case::instrumental: return "роками";
        default: return std::nullopt;
    }
}

// The abbreviation that starts at `p`, written out: its end in the text and the text put in
// its place; nothing when no row matches there.
// "та ін.", "і ін." after the last word of a list take its case, where that word shows one:
// "з Іваненком, Петренком та ін." -> "та іншими", "представники Польщі, Литви та ін." -> "та
// інших". A name the lexicon does not know, in -а or -я after a noun, is that noun's genitive
// attribute ("зі шкалою Штоффлера та ін." -> "та інших"). A word in small letters counts only
// alone after a comma ("грушами, сливами та ін.").
std::optional<std::string_view> others_in_case(std::string_view before) {
    const auto [start, end] = last_word_span(before);
    if (start == end) return std::nullopt;
    const std::string_view written = before.substr(start, end - start);
    const bool name = is_cyrillic_capital(decode_utf8_at(written, 0).code);
    // A word in small letters is a member of the list only where it stands alone after a comma:
    // in "умови для відпочинку та ін." the others are more "умови", not more "відпочинку".
    if (!name) {
        const std::string_view head = trim_white_space_end(before.substr(0, start));
        if (head.empty() || (head.back() != ',' && head.back() != ';')) return std::nullopt;
    }
    const std::string word = lowercase_text(written);
    if (word.size() > 8) {  // four letters at least
        for (const std::string_view ending : {"ом", "ем", "єм", "ою", "ею", "єю", "ами", "ями"}) {
            if (word.ends_with(ending)) return "іншими";
        }
    }
    bool known = false;
    bool nominative = false;
    bool genitive = false;
    bool dative = false;
    for (const WordAnalysis& a : analyses(word)) {
        if (a.part_of_speech != PartOfSpeech::noun) continue;
        known = true;
        nominative = nominative || a.grammatical_case == Case::nominative;
        genitive = genitive || a.grammatical_case == Case::genitive || a.grammatical_case == Case::locative;
        dative = dative || a.grammatical_case == Case::dative;
    }
    if (known) {
        if (nominative) return std::nullopt;
        if (genitive) return "інших";
        if (dative) return "іншим";
        return std::nullopt;
    }
    if (name && (word.ends_with("а") || word.ends_with("я")) && noun_before(before.substr(0, start))) {
        return "інших";
    }
    return std::nullopt;
}

// `word_bytes` is the length of the word that starts at `p`: a row whose first word cannot be
// written so is passed over without a walk.
std::optional<std::pair<std::size_t, std::string>> expand_at(std::string_view text, std::size_t p,
                                                             std::size_t word_bytes, char32_t first,
                                                             const std::vector<std::size_t>& candidates) {
    const AbbreviationRows& rows = *ABBREVIATION_ROWS;
    const auto& table = *ABBREVIATION_TABLE;
    for (const std::size_t row : candidates) {
        if (!rows.may_start(row, word_bytes, p + word_bytes < text.size() ? text[p + word_bytes] : '\0')) continue;
        const std::string_view key = table[row].first;
        const std::size_t q = walk_key(key, text, p);
        if (q == std::string_view::npos || is_unit_after_amount(key, text, p) || is_table_reference(key, text, q) ||
            is_rank(key, text, q) || is_unnumbered_row_mark(key, text, p) ||
            is_quotient_after_number(key, text, p) || is_rate_period(key, text, p) || lists_articles(key, text, q) ||
            names_block(key, text, p) ||
            written_as_initials(key, text.substr(p, q - p))) {
            continue;
        }
        const char32_t last = decode_utf8_before(key, key.size());
        if (is_abbreviation_word_char(last) && q < text.size() &&
            is_abbreviation_word_char(decode_utf8_at(text, q).code)) {
            continue;
        }
        const auto found = rows.expansions.find(abbreviation_key(text.substr(p, q - p)));
        if (found == rows.expansions.end()) continue;
        std::string_view expansion = found->second;
        if (key == "рр.") expansion = years_after_decade(text.substr(0, p)).value_or(expansion);
        if (names_account(key, text, q)) expansion = "розрахунковий рахунок";
        if (names_solution(key, text, p, q)) expansion = "розчин";
        // "за ст. ст.": the preposition is written already.
        if ((key == "ст. ст." || key == "н. ст.") && last_word_lowercase(near_end(text.substr(0, p))) == "за") {
            expansion = expansion.substr(std::string_view("за ").size());
        }
        std::string agreeing;
        if (expansion == "та інші" || expansion == "і інші") {
            if (const auto others = others_in_case(text.substr(0, p))) {
                agreeing = cat(expansion.substr(0, expansion.find(' ') + 1), *others);
                expansion = agreeing;
            }
        }
        // A noun after a word that asks the instrumental of a label, as "за №" does: "за тел." -> "за
        // телефоном", "за табл. 3" -> "за таблицею".
        if (const NounForms* forms = find_noun_forms(expansion); forms != nullptr) {
            if (resolve_case(text.substr(0, p), {}, ContextReading::sign) == Case::instrumental) {
                expansion = forms->in(Case::instrumental);
            } else if (key.find('/') != std::string_view::npos) {
                // A noun written with a slash takes the case of the word before: "у к/т" -> "у
                // кінотеатрі", "з в/ч" -> "з військової частини".
                if (const auto c = case_from_word_before(text.substr(0, p), forms->gender, WithPreposition::from)) {
                    expansion = forms->in(*c);
                } else if (key == "п/з") {
                    expansion = "у полі зору";  // "лейкоцити 2-4 п/з": where they are counted
                }
            }
        }
        std::string written = is_cyrillic_capital(first) ? capitalize_first(expansion) : std::string(expansion);
        if (last == U'.') written += after_expansion(key, text, q);
        return std::pair{q, std::move(written)};
    }
    return std::nullopt;
}


}  // namespace

namespace {

// ---- тис., млн, млрд, трлн after a number written in words --------------------------------

// A scale word's forms: after one, after two to four, after five and more (and the genitive
// plural), the genitive singular, and the dative, instrumental and locative plural.
struct ScaleForms {
    std::string_view abbreviation, one, few, many, genitive, dative, instrumental, locative;
};

constexpr ScaleForms kScales[] = {
    {"тис", "тисяча", "тисячі", "тисяч", "тисячі", "тисячам", "тисячами", "тисячах"},
    {"млн", "мільйон", "мільйони", "мільйонів", "мільйона", "мільйонам", "мільйонами", "мільйонах"},
    {"млрд", "мільярд", "мільярди", "мільярдів", "мільярда", "мільярдам", "мільярдами", "мільярдах"},
    {"трлн", "трильйон", "трильйони", "трильйонів", "трильйона", "трильйонам", "трильйонами", "трильйонах"},
};

// Group 1: a number word; group 2: the scale; group 3: its stop ("тис." always has one).
const LazyPattern kScaleAfterNumberWord{
    R"((?<![А-Яа-яЄєІіЇїҐґ'’])([А-Яа-яЄєІіЇїҐґ'’]{3,14})\s+(тис(?=\.)|млн|млрд|трлн)(\.?)(?![А-Яа-яЄєІіЇїҐґA-Za-z]))"};

enum class CountForm : std::uint8_t { none, one, few, many, genitive_singular, genitive, dative, instrumental };

// The form a scale word takes after a number word, or none for a word that is no number.
CountForm count_form_of(std::string_view w) {
    static constexpr std::string_view kMany[] = {
        "п'ять", "шість", "сім", "вісім", "дев'ять", "десять", "двадцять", "тридцять", "сорок", "п'ятдесят",
        "шістдесят", "сімдесят", "вісімдесят", "дев'яносто", "сто", "двісті", "триста", "чотириста", "п'ятсот",
        "шістсот", "сімсот", "вісімсот", "дев'ятсот", "кілька", "декілька", "скільки", "стільки"};
    if (w == "один" || w == "одна") return CountForm::one;
    if (w == "два" || w == "дві" || w == "три" || w == "чотири" || w == "обидва" || w == "обидві") return CountForm::few;
    if (w == "одного" || w == "однієї" || w == "півтора" || w == "півтори" || w == "пів") {
        return CountForm::genitive_singular;
    }
    if (std::find(std::begin(kMany), std::end(kMany), w) != std::end(kMany) || w.ends_with("надцять")) {
        return CountForm::many;
    }
    if (w == "двох" || w == "трьох" || w == "чотирьох" || w == "кількох" || w == "декількох" || w == "сорока" ||
        w == "ста" || w == "дев'яноста" || w.ends_with("надцяти") || w.ends_with("дцяти") || w.ends_with("десяти") ||
        w == "п'яти" || w == "шести" || w == "семи" || w == "восьми" || w == "дев'яти") {
        return CountForm::genitive;
    }
    if (w == "двом" || w == "трьом" || w == "чотирьом" || w == "кільком") return CountForm::dative;
    if (w == "двома" || w == "трьома" || w == "чотирма" || w == "кількома" || w.ends_with("тьма") ||
        w == "сімома" || w == "сьома" || w == "вісьмома") {
        return CountForm::instrumental;
    }
    return CountForm::none;
}

// "близько п'яти млн переглядів" -> "близько п'яти мільйонів": the scale word in the form the
// number word before it asks for; a genitive after a preposition of place is the locative.
std::string read_scales_after_number_words(std::string_view text) {
    return replace_all(kScaleAfterNumberWord, text, [](const MatchGroups& m) {
        const CountForm form = count_form_of(lowercase_text(m.text(1)));
        const auto scale = std::find_if(std::begin(kScales), std::end(kScales),
                                        [&](const ScaleForms& f) { return f.abbreviation == m.text(2); });
        if (form == CountForm::none || scale == std::end(kScales)) return std::string(m.text(0));
        std::string_view word;
        switch (form) {
            case CountForm::one: word = scale->one; break;
            case CountForm::few: word = scale->few; break;
            case CountForm::many: word = scale->many; break;
            case CountForm::genitive_singular: word = scale->genitive; break;
            case CountForm::dative: word = scale->dative; break;
            case CountForm::instrumental: word = scale->instrumental; break;
            default: {
                const std::string before = last_word_lowercase(m.subject().substr(0, m.start(1)));
                const bool place = before == "у" || before == "в" || before == "на" || before == "при" || before == "о";
                word = place ? scale->locative : scale->many;
            }
        }
        return cat(m.text(1), " ", word, sentence_stop(m, 3));
    });
}

// The text with its abbreviations expanded, or nothing where it holds none.
std::optional<std::string> expanded_table_rows(std::string_view text) {
    const AbbreviationRows& rows = *ABBREVIATION_ROWS;
    std::string out;
    std::size_t copied = 0;
    // No key runs over a line break, so only the lines where some sign has a key's head before
    // it are read word by word.
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t line_end = std::min(text.find('\n', line), text.size());
        std::size_t p = line;
        line = line_end + 1;
        if (!may_hold_abbreviation(text.substr(p, line_end - p))) continue;
        while (p < line_end) {
            if (word_char_length(text, p) == 0) {
                p += utf8_sequence_length(static_cast<unsigned char>(text[p]));
                continue;
            }
            // A word starts here: the only place a key can start (every key starts with a letter).
            std::size_t word_end = p;
            for (std::size_t length; word_end < text.size() && (length = word_char_length(text, word_end)) != 0;) {
                word_end += length;
            }
            // The first word of every key is short and followed by a space, a dot, a hyphen or a slash.
            if (word_end - p <= kLongestFirstWordBytes && word_end < text.size() &&
                std::string_view(" .-/").find(text[word_end]) != std::string_view::npos) {
                const DecodedChar c = decode_utf8_at(text, p);
                if (const std::vector<std::size_t>* candidates = rows.rows_for(c.code, word_end - p)) {
                    if (auto expanded = expand_at(text, p, word_end - p, c.code, *candidates)) {
                        // Room for expansions a little longer than what they replace, so that a
                        // large text is not grown by doubling (which holds twice its size in memory).
                        if (out.capacity() < text.size()) out.reserve(text.size() + text.size() / 4 + 64);
                        out.append(text.substr(copied, p - copied));
                        out += expanded->second;
                        copied = p = expanded->first;
                        // A key that ends in a letter is never followed by one, so `p` is no mid-word.
                        continue;
                    }
                }
            }
            p = word_end;
        }
    }
    if (copied == 0) return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

std::string with_scales_after_number_words(std::string out) {
    if (contains_any_text(out, {"тис.", "млн", "млрд", "трлн"})) out = read_scales_after_number_words(out);
    return out;
}

}  // namespace

std::string expand_table_abbreviations(std::string_view text) {
    return with_scales_after_number_words(expanded_table_rows(text).value_or(std::string(text)));
}

std::string expand_table_abbreviations(std::string&& text) {
    std::optional<std::string> expanded = expanded_table_rows(text);
    return with_scales_after_number_words(expanded ? std::move(*expanded) : std::move(text));
}

}  // namespace kelpir
