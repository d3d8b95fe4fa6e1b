// Letter name tables and letter-by-letter spelling.
#include "kelpir/letter_names.h"

#include "kelpir/text.h"

namespace kelpir {

// Indexed by the letter minus 'A', so the order must stay A to Z: index 22, W, is "дабл ю".
const std::array<std::string_view, 26> LATIN_LETTER_NAMES{
    "ей", "бі", "сі",   "ді", "і",  "еф", "джі", "ейч",    "ай",  "джей", "кей", "ел",  "ем",
    "ен", "оу", "пі",   "к'ю", "ар", "ес", "ті",  "ю",      "ві",  "дабл ю", "екс", "вай", "зед",
};

// Indexed the same way as the table above, so both must keep 26 entries in A-to-Z order; index 24,
// Y, reads "ігрек".
const std::array<std::string_view, 26> LATIN_MATH_LETTER_NAMES{
    "а",  "бе", "це", "де", "е",  "еф", "ге", "аш", "і",  "йот", "ка",        "ел",  "ем",
    "ен", "о",  "пе", "ку", "ер", "ес", "те", "у",  "ве", "дубль-ве", "ікс", "ігрек", "зет",
};

namespace {

// А to Я (U+0410 to U+042F) in code point order; Ъ, Ы and Э, which Ukrainian does not
// use, have no name.
constexpr std::array<std::string_view, 32> kBasicCyrillicNames{
    "а",  "бе", "ве", "ге", "де", "е",  "же", "зе", "и",  "йот", "ка",
    "ел", "ем", "ен", "о",  "пе", "ер", "ес", "те", "у",  "еф",  "ха",
    "це", "че", "ша", "ща", "",   "",   "м'який знак", "", "ю", "я",
};

}  // namespace

std::optional<std::string_view> latin_letter_name(char32_t letter) {
    // An ASCII small letter is 32 code points above its capital, so 'q' becomes 'Q'; any other
    // value is left for the range check to reject.
    if (letter >= U'a' && letter <= U'z') letter -= 32;
    if (letter < U'A' || letter > U'Z') return std::nullopt;
    // 'Q' gives index 16, "к'ю".
    return LATIN_LETTER_NAMES[letter - U'A'];
}

std::optional<std::string_view> latin_math_letter_name(char32_t letter) {
    if (letter >= U'a' && letter <= U'z') letter -= 32;
    if (letter < U'A' || letter > U'Z') return std::nullopt;
    return LATIN_MATH_LETTER_NAMES[letter - U'A'];
}

std::string join_latin_letter_names(std::string_view letters, std::optional<std::string_view> (*name_of)(char32_t)) {
    std::string out;
    for (const char c : letters) {
        // The cast through unsigned char keeps bytes from 0x80 up positive, so each byte of a
        // multi-byte UTF-8 character falls outside A to Z and is skipped.
        const auto name = name_of(static_cast<unsigned char>(c));
        // A skipped character adds nothing, not even a space, so "U-S" gives "ю ес".
        if (!name) continue;
        if (!out.empty()) out += ' ';
        out += *name;
    }
    return out;
}

std::optional<std::string_view> cyrillic_letter_name(char32_t capital) {
    switch (capital) {
        // Є, І, Ї and Ґ lie outside the block А to Я, so they are matched before the range test.
        case U'Є': return "є";
        case U'І': return "і";
        case U'Ї': return "ї";
        case U'Ґ': return "ґе";
        default: break;
    }
    if (capital < U'А' || capital > U'Я') return std::nullopt;
    // Ь (U+042C) minus А (U+0410) gives 28, "м'який знак"; the empty entries for Ъ, Ы and Э come
    // back as no name.
    std::string_view name = kBasicCyrillicNames[capital - U'А'];
    if (name.empty()) return std::nullopt;
    return name;
}

std::string spell_letters(std::string_view word) {
    std::string out;
    std::size_t pos = 0;
    while (pos < word.size()) {
        auto [c, length] = decode_utf8_at(word, pos);
        pos += length;
        std::optional<std::string_view> name = latin_letter_name(c);
        if (!name) {
            // Each small letter from а to я is 32 above its capital, so "з" becomes "З"; Latin
            // letters were already named above.
            if (c >= U'а' && c <= U'я') c -= 32;
            // The four Ukrainian small letters outside that block are mapped to their capitals one
            // by one, since cyrillic_letter_name names only capitals.
            switch (c) {
                case U'є': c = U'Є'; break;
                case U'і': c = U'І'; break;
                case U'ї': c = U'Ї'; break;
                case U'ґ': c = U'Ґ'; break;
                default: break;
            }
            name = cyrillic_letter_name(c);
        }
        if (!name) continue;
        if (!out.empty()) out += ' ';
        out += *name;
    }
    return out;
}

}  // namespace kelpir
