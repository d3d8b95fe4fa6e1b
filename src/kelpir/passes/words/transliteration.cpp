// Latin letters written in Cyrillic, the longest letter group the table knows first:
//   "Shevchenko, Kyiv, Mykolaiv, café" -> "шевченко, київ, миколаїв, кафе"
//
// Groups of three, two and one letters are tried in that order, greedily from the left; accented
// letters take the nearest Cyrillic letter. Case is not kept. Seven contexts change a group:
// "yi" after a consonant is и and ї ("Kyiv"), "i" after a vowel is ї ("Mykolaiv"), a final
// "a" after "i" is я ("Sofia", as "Mariia" марія), "iu" after a consonant is ю ("Protsiuk"), "c" before "e", "i" or "y" is ц
// ("Celan", "Cyclamen"), and "y" or "j" after a vowel and before none is й ("Andriy"). An "l" before a
// consonant is ль ("Katapult"), but for an English word ("Elton") or one the Ukrainian lexicon knows
// with л ("Poltava"). Ukrainian names never write "c", "qu", "ph", "th" or "ck": those are
// read as the European names that hold them are ("Quintet" квінтет, "phos" фос, "Othman" отман,
// "Christopher" крістофер), and so is the silent "h" of "ohn" ("Johnson" джонсон).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelpir/bytes16.h"
#include "kelpir/grammar/word_forms.h"
#include "kelpir/lexicon.h"
#include "kelpir/passes/words.h"
#include "kelpir/text.h"

namespace kelpir {
namespace {

using TransliterationMap = std::unordered_map<std::string_view, std::string_view>;

TransliterationMap build_transliteration_map() {
    return {
        {"a", "а"},  {"b", "б"},  {"c", "к"},  {"d", "д"},  {"e", "е"},  {"f", "ф"},   {"g", "г"},
        {"h", "г"},  {"i", "і"},  {"j", "дж"}, {"k", "к"},  {"l", "л"},  {"m", "м"},   {"n", "н"},
        {"o", "о"},  {"p", "п"},  {"q", "к"},  {"r", "р"},  {"s", "с"},  {"t", "т"},   {"u", "у"},
        {"v", "в"},  {"w", "в"},  {"x", "кс"}, {"y", "и"},  {"z", "з"},  {"sh", "ш"},  {"ch", "ч"},
        {"zh", "ж"}, {"kh", "х"}, {"ts", "ц"}, {"yu", "ю"}, {"ya", "я"}, {"ye", "є"},  {"yi", "ї"},  {"yo", "йо"},  {"iu", "ю"},
        {"oo", "у"}, {"ee", "і"}, {"sch", "щ"}, {"chr", "кр"}, {"ohn", "он"}, {"iia", "ія"}, {"qu", "кв"}, {"ph", "ф"}, {"th", "т"},
        {"ck", "к"},
    };
}

using DiacriticsMap = std::unordered_map<char32_t, std::string_view>;

DiacriticsMap build_diacritics_map() {
    DiacriticsMap map;
    const auto add = [&map](std::u32string_view letters, std::string_view cyrillic) {
        for (const char32_t c : letters) map.emplace(c, cyrillic);
    };
    add(U"áàâãåāăąÁÀÂÃÅĀĂĄ", "а");
    add(U"äÄéèêëēėęÉÈÊËĒĖĘ", "е");
    add(U"íìîïīÍÌÎÏĪ", "і");
    add(U"óòôõöōÓÒÔÕÖŌ", "о");
    add(U"úùûūÚÙÛŪ", "у");
    add(U"üÜ", "ю");
    add(U"çÇ", "с");
    add(U"ñÑ", "нь");
    add(U"ß", "сс");
    add(U"łŁ", "л");
    add(U"ýÿÝŸ", "и");
    // The letters with a caron, an acute or a cedilla of the Central European and Turkish
    // alphabets: "Škoda" шкода, "Dvořák" дворжак, "Łódź" лодзь.
    add(U"šŠşŞ", "ш");
    add(U"čČćĆ", "ч");
    add(U"žŽżŻ", "ж");
    add(U"źŹ", "зь");
    add(U"řŘ", "рж");
    add(U"ńŃňŇ", "нь");
    add(U"śŚ", "сь");
    add(U"ďĎ", "дь");
    add(U"ťŤ", "ть");
    add(U"ěĚ", "є");
    add(U"ůŮ", "у");
    add(U"őŐ", "о");
    add(U"űŰ", "ю");
    add(U"ğĞ", "г");
    add(U"ıİ", "і");
    add(U"øØæÆ", "е");
    add(U"đĐ", "дж");
    return map;
}

constinit const Lazy<TransliterationMap> TRANSLITERATION_MAP{build_transliteration_map};
constinit const Lazy<DiacriticsMap> DIACRITICS_MAP{build_diacritics_map};


bool is_latin_vowel(char c) {
    switch (c | 0x20) {
        case 'a': case 'e': case 'i': case 'o': case 'u': case 'y': return true;
        default: return false;
    }
}

// The Cyrillic of the group, changed by the Latin letter written before it and the character
// after it (0 for none).
std::string_view group_in_context(std::string_view group, std::string_view cyrillic, char before, char after) {
    const bool word_end = !is_ascii_letter(after);
    const bool after_consonant = is_ascii_letter(before) && !is_latin_vowel(before);
    const bool after_vowel = is_ascii_letter(before) && is_latin_vowel(before);
    if (group == "yi" && after_consonant) return "иї";
    if (group == "i" && after_vowel) return "ї";
    if (group == "a" && (before | 0x20) == 'i' && word_end) return "я";
    // Ukrainian names write ю after a consonant as "iu" ("Protsiuk" процюк, "Liudmyla"), not the
    // Latin "-ius", "-ium" ("Julius").
    if (group == "iu") return after_consonant && (after | 0x20) != 's' && (after | 0x20) != 'm' ? "ю" : "іу";
    if (group == "c" && ((after | 0x20) == 'e' || (after | 0x20) == 'i' || (after | 0x20) == 'y')) return "ц";
    // A "y" or "j" after a vowel and before none is й: "Andriy" андрій, "Kayser" кайсер, "Joryj".
    if ((group == "y" || group == "j") && after_vowel && !(is_ascii_letter(after) && is_latin_vowel(after))) {
        return "й";
    }
    return cyrillic;
}

bool may_transliterate(unsigned char b) {
    return static_cast<unsigned char>((b | 0x20) - 'a') < 26 || static_cast<unsigned char>(b - 0xC3) < 3;
}

// The first byte at or after `from` that is an ASCII letter or a lead byte of U+00C0 to U+017F,
// where every accented letter of the table lies (the text's size when there is none). Every
// text is asked, and what lies before that byte is copied as it is, so sixteen bytes are tested
// at a time.
std::size_t next_candidate(std::string_view text, std::size_t from) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = from;
    for (; i + 16 <= text.size(); i += 16) {
        const Bytes16 block = load16(bytes + i);
        const auto letter = reinterpret_cast<Bytes16>(static_cast<Bytes16>((block | 0x20) - 'a') < 26);
        const auto accented = reinterpret_cast<Bytes16>(static_cast<Bytes16>(block - 0xC3) < 3);
        if (any_lane(letter | accented)) break;
    }
    for (; i < text.size(); ++i) {
        if (may_transliterate(bytes[i])) return i;
    }
    return text.size();
}

// The table's entry for the `n` bytes at `p` when they are all ASCII letters, case ignored.
const TransliterationMap::value_type* find_group(const TransliterationMap& groups, std::string_view text,
                                                 std::size_t p, std::size_t n) {
    char lower[3];
    for (std::size_t k = 0; k < n; ++k) {
        const char c = text[p + k];
        if (!is_ascii_letter(c)) return nullptr;
        lower[k] = static_cast<char>(c | 0x20);
    }
    const auto it = groups.find(std::string_view(lower, n));
    return it == groups.end() ? nullptr : &*it;
}

// An "l" before another consonant than "l", after none: "Helmut", "Vivaldi", "Melnyk".
bool is_l_before_consonant(std::string_view word, std::size_t at) {
    return (word[at] | 0x20) == 'l' && at + 1 < word.size() && !is_latin_vowel(word[at + 1]) &&
           (word[at + 1] | 0x20) != 'l' && (at == 0 || (word[at - 1] | 0x20) != 'l');
}

// Whether the "l" before a consonant of a word is soft, as in the names of every language but
// English ("Vivaldi" вівальді, "Katapult" катапульт, "Melnyk" мельник): not in a word of the
// English dictionary without marks of another language ("Elton", "Westworld").
bool softens_l(std::string_view word) {
    bool any = false;
    for (std::size_t i = 0; i < word.size() && !any; ++i) any = is_l_before_consonant(word, i);
    if (!any) return false;
    return !find_english_word(lowercase_text(word)) || foreign_spelling_weight(word) > 0;
}

// A word written with a soft l that the Ukrainian lexicon knows only with a hard one is written so:
// "Poltava" полтава.
void harden_known_word(std::string& out, std::size_t word_start, const std::vector<std::size_t>& soft_signs) {
    if (soft_signs.empty()) return;
    std::string hard = out.substr(word_start);
    for (auto it = soft_signs.rbegin(); it != soft_signs.rend(); ++it) hard.erase(*it - word_start, 2);
    if (!analyses(hard).empty() && analyses(std::string_view(out).substr(word_start)).empty()) {
        out.resize(word_start);
        out += hard;
    }
}

}  // namespace

std::string transliterate_latin_text(std::string&& text) {
    if (next_candidate(text, 0) == text.size()) return std::move(text);
    return transliterate_latin_text(std::string_view(text));
}

std::string transliterate_latin_text(std::string_view text) {
    if (next_candidate(text, 0) == text.size()) return std::string(text);
    const TransliterationMap& groups = *TRANSLITERATION_MAP;
    const DiacriticsMap& diacritics = *DIACRITICS_MAP;
    std::string out;
    out.reserve(text.size() * 2);
    char before = 0;  // the Latin letter the last group ended with
    // The ASCII word being written: where its Cyrillic starts, whether its "l" before a consonant
    // is soft, and where the soft signs of those stand.
    std::size_t word_end = 0, word_start = 0;
    bool soft_l = false;
    std::vector<std::size_t> soft_signs;
    for (std::size_t p = 0; p < text.size();) {
        if (p == word_end && !soft_signs.empty()) {
            harden_known_word(out, word_start, soft_signs);
            soft_signs.clear();
        }
        if (p >= word_end && is_ascii_letter(text[p])) {
            word_end = p;
            while (word_end < text.size() && is_ascii_letter(text[word_end])) ++word_end;
            word_start = out.size();
            soft_l = softens_l(text.substr(p, word_end - p));
        }
        if (!is_ascii_letter(text[p])) {
            // A run of characters that the tables do not hold comes over whole.
            if (const std::size_t next = next_candidate(text, p); next > p) {
                out.append(text, p, next - p);
                before = 0;
                p = next;
                continue;
            }
            const DecodedChar c = decode_utf8_at(text, p);
            if (const auto it = diacritics.find(c.code); it != diacritics.end()) {
                out += it->second;
            } else {
                out.append(text.substr(p, c.length));
            }
            before = 0;
            p += c.length;
            continue;
        }
        for (std::size_t n = 3; n >= 1; --n) {
            // A group of ASCII letters only: any other byte ends the candidate.
            if (p + n > text.size()) continue;
            const auto* entry = find_group(groups, text, p, n);
            if (entry == nullptr) continue;
            // The "c" of a word of two letters is a letter's name or a symbol ("Ci", "Cc" of clouds).
            const bool two_letters = before == 0 && (p + 2 >= text.size() || !is_ascii_letter(text[p + 2]));
            const char after = p + n < text.size() && !two_letters ? text[p + n] : 0;
            out += group_in_context(entry->first, entry->second, before, after);
            if (soft_l && n == 1 && is_l_before_consonant(text.substr(0, word_end), p)) {
                soft_signs.push_back(out.size());
                out += "ь";
            }
            before = entry->first == "qu" ? 'q' : text[p + n - 1];  // the "u" of "qu" is a consonant: "Quintet" квінтет
            p += n;
            break;
        }
    }
    harden_known_word(out, word_start, soft_signs);
    return out;
}

}  // namespace kelpir
