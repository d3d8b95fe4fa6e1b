// Number words: Ukrainian cardinals in every case and gender, ordinals in sixteen
// forms, and the decimal, fraction and count readings built on them.
//
//   cardinal_words(2024)            -> "дві тисячі двадцять чотири"
//   ordinal_words(2024, gen)        -> "дві тисячі двадцять четвертого"
//   read_number("2,5", gen, m)      -> "двох цілих і п'яти десятих"
//
// Every word is a view of a constant table, so spelling a number allocates only the
// text it returns. Lists of words are kept as views until they are joined; the *_list and
// *_pieces functions hand those views to a caller that builds its own text from them (the
// module builds a str straight from them) and allocate nothing at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelpir {

// The largest number spelled with words; larger numbers are read digit by digit.
inline constexpr std::uint64_t MAX_SPELLED_NUMBER = 999'999'999'999'999'999ULL;

// ---------------------------------------------------------------------------
// Enumerations. Each code is the position of its name in the names array.

enum class Gender : std::uint8_t { m = 0, f = 1, n = 2 };
inline constexpr std::array<std::string_view, 3> GENDER_LETTERS{"m", "f", "n"};

// The grammatical case a context asks of a reading: the one answer to "which case here" that every
// reading, the number words and the noun tables share. The short tags and the oblique cases of
// `cardinal_in_case` below are the names the readers pass on.
enum class Case : std::uint8_t { nominative, genitive, dative, accusative, instrumental, locative };

// The short case names passed between readers; only `gen` changes a counted reading.
enum class CaseTag : std::uint8_t { nom = 0, gen = 1, dat = 2, instr = 3, prep = 4 };
inline constexpr std::array<std::string_view, 5> CASE_TAG_NAMES{"nom", "gen", "dat", "instr",
                                                                "prep"};

// The oblique cases of `cardinal_in_case`; prepositional takes the locative forms.
enum class GrammaticalCase : std::uint8_t {
    genitive = 0,
    dative = 1,
    instrumental = 2,
    prepositional = 3,
};
inline constexpr std::array<std::string_view, 4> GRAMMATICAL_CASE_NAMES{
    "genitive", "dative", "instrumental", "prepositional"};
inline constexpr std::string_view GRAMMATICAL_CASE_LIST =
    "genitive, dative, instrumental, prepositional";

// The short tag and the oblique case of a `Case`: the one place both are derived from it. The
// nominative and the accusative, which a cardinal spells alike but for a feminine "одна", are
// the tag `nom` and have no oblique case.
constexpr CaseTag case_tag_of(Case c) {
    switch (c) {
        case Case::genitive: return CaseTag::gen;
        case Case::dative: return CaseTag::dat;
        case Case::instrumental: return CaseTag::instr;
        case Case::locative: return CaseTag::prep;
        case Case::nominative:
        case Case::accusative: break;
    }
    return CaseTag::nom;
}
constexpr std::optional<GrammaticalCase> oblique_case_of(Case c) {
    switch (c) {
        case Case::genitive: return GrammaticalCase::genitive;
        case Case::dative: return GrammaticalCase::dative;
        case Case::instrumental: return GrammaticalCase::instrumental;
        case Case::locative: return GrammaticalCase::prepositional;
        case Case::nominative:
        case Case::accusative: break;
    }
    return std::nullopt;
}

// The noun form that goes with a number; `decimal` (the genitive singular) goes with
// fractional amounts and is chosen by the callers, never by `plural_form`.
enum class PluralForm : std::uint8_t { one = 0, few = 1, many = 2, decimal = 3 };
inline constexpr std::array<std::string_view, 4> PLURAL_FORM_NAMES{"one", "few", "many",
                                                                   "decimal"};

enum class OrdinalForm : std::uint8_t {
    nom_m = 0,   // nominative masculine, the dictionary form
    nom_n = 1,   // nominative neuter
    nom_f = 2,   // nominative feminine
    nom_pl = 3,  // nominative plural
    gen = 4,     // genitive masculine and neuter
    dat = 5,     // dative masculine and neuter
    prep = 6,    // prepositional masculine and neuter
    loc = 7,     // locative masculine and neuter
    pl = 8,      // genitive plural
    loc_pl = 9,  // locative plural
    acc_f = 10,  // accusative feminine
    gen_f = 11,  // genitive feminine
    ins = 12,    // instrumental masculine and neuter
    ins_f = 13,  // instrumental feminine
    ins_pl = 14, // instrumental plural
    loc_f = 15,  // locative feminine
};
inline constexpr std::array<std::string_view, 16> ORDINAL_FORM_NAMES{
    "nom_m", "nom_n", "nom_f", "nom_pl", "gen",   "dat",   "prep",   "loc",
    "pl",    "loc_pl", "acc_f", "gen_f", "ins",   "ins_f", "ins_pl", "loc_f"};
inline constexpr std::string_view ORDINAL_FORM_LIST =
    "nom_m, nom_n, nom_f, nom_pl, gen, dat, prep, loc, pl, loc_pl, acc_f, gen_f, ins, ins_f, "
    "ins_pl, loc_f";

constexpr std::string_view name_of(Gender g) { return GENDER_LETTERS[static_cast<std::size_t>(g)]; }
constexpr std::string_view name_of(CaseTag t) { return CASE_TAG_NAMES[static_cast<std::size_t>(t)]; }
constexpr std::string_view name_of(GrammaticalCase c) {
    return GRAMMATICAL_CASE_NAMES[static_cast<std::size_t>(c)];
}
constexpr std::string_view name_of(PluralForm p) {
    return PLURAL_FORM_NAMES[static_cast<std::size_t>(p)];
}
constexpr std::string_view name_of(OrdinalForm f) {
    return ORDINAL_FORM_NAMES[static_cast<std::size_t>(f)];
}

// The form of an ordinal that agrees with a noun of `gender` in `c`: the one place where the
// case of a context becomes an ordinal's form ("у п'ятій частині", "до п'ятого розділу").
OrdinalForm ordinal_form_for(Case c, Gender gender);

// "f" is feminine, "n" neuter, any other letter masculine (as the lexicon tables write it).
Gender gender_from_letter(std::string_view letter);

// Exact, case-sensitive matches of the names above; anything else gives nothing.
std::optional<GrammaticalCase> parse_grammatical_case(std::string_view name);
std::optional<OrdinalForm> parse_ordinal_form(std::string_view name);

// ---------------------------------------------------------------------------
// Word lists. A number has at most 23 words (five scale groups of four words and a
// last group of three) or 20 digit names, so its words fit a fixed array of views.

// Room for `N` views, left unset until written: a std::string_view array would set every view
// to empty first, which for a hundred views costs more than spelling a short number.
template <std::size_t N>
class ViewSlots {
public:
    void set(std::size_t i, std::string_view view) {
        ::new (static_cast<void*>(bytes_ + i * sizeof(std::string_view))) std::string_view(view);
    }
    std::string_view* data() { return std::launder(reinterpret_cast<std::string_view*>(bytes_)); }
    const std::string_view* data() const {
        return std::launder(reinterpret_cast<const std::string_view*>(bytes_));
    }

private:
    alignas(std::string_view) unsigned char bytes_[N * sizeof(std::string_view)];
};

class NumberWords {
public:
    static constexpr std::size_t capacity = 24;

    void push_back(std::string_view word) { words_.set(size_++, word); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view& operator[](std::size_t i) { return words_.data()[i]; }
    std::string_view operator[](std::size_t i) const { return words_.data()[i]; }
    std::string_view& back() { return words_.data()[size_ - 1]; }
    std::string_view* begin() { return words_.data(); }
    std::string_view* end() { return words_.data() + size_; }
    const std::string_view* begin() const { return words_.data(); }
    const std::string_view* end() const { return words_.data() + size_; }

private:
    ViewSlots<capacity> words_;  // the first `size_` are set
    std::size_t size_ = 0;
};

// The words joined with single spaces, in one allocation.
std::string join_words(std::span<const std::string_view> words);

// Views of constant tables in order: the words of a reading, or its pieces (words, the spaces
// between them, stems and endings) that concatenated are the reading. Collecting them allocates
// nothing up to `inline_capacity` views, more than any number's reading takes; a longer list
// (the digit names of a long text) moves to the heap.
class TextPieces {
public:
    static constexpr std::size_t inline_capacity = 128;

    void add(std::string_view piece) {
        if (size_ < inline_capacity) {
            inline_.set(size_, piece);
        } else {
            spill(piece);
        }
        ++size_;
    }
    // The words with single spaces between them (and none around), as pieces.
    void add_words(std::span<const std::string_view> words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) add(" ");
            add(words[i]);
        }
    }
    bool empty() const { return size_ == 0; }
    std::span<const std::string_view> pieces() const {
        if (size_ <= inline_capacity) return {inline_.data(), size_};
        return spilled_;
    }
    // The length of the concatenated pieces in bytes.
    std::size_t byte_size() const;
    // The pieces concatenated, in one allocation.
    std::string build() const;

private:
    void spill(std::string_view piece);

    ViewSlots<inline_capacity> inline_;  // the first `size_` are set, while they fit
    std::vector<std::string_view> spilled_;  // every piece, once there are more than fit inline
    std::size_t size_ = 0;
};

// ---------------------------------------------------------------------------
// Cardinal numbers.

// one: last digit 1 but not 11; few: last digit 2-4 but not 12-14; many otherwise.
PluralForm plural_form(std::uint64_t n);

// The noun form a count takes: "одна година", "дві години", "п'ять годин", "двадцять одна година".
inline std::string_view counted_form(std::uint64_t n, std::string_view one, std::string_view few,
                                     std::string_view many) {
    switch (plural_form(n)) {
        case PluralForm::one: return one;
        case PluralForm::few: return few;
        default: return many;
    }
}
// The same from a table row with the three forms as `one`, `few` and `many`.
template <class Forms>
std::string_view counted_form(std::uint64_t n, const Forms& forms) {
    return counted_form(n, forms.one, forms.few, forms.many);
}
// The noun form for a form already chosen; `decimal` is the one after a fraction.
inline std::string_view agreeing_form(PluralForm form, std::string_view one, std::string_view few,
                                      std::string_view many, std::string_view decimal) {
    switch (form) {
        case PluralForm::one: return one;
        case PluralForm::few: return few;
        case PluralForm::many: return many;
        case PluralForm::decimal: break;
    }
    return decimal;
}

// Masculine nominative words of 0..999 (only the last three digits are read); 0 gives none.
NumberWords hundreds_words(std::uint64_t n);

// Masculine nominative: 0 is "нуль", one thousand the bare "тисяча"; above
// MAX_SPELLED_NUMBER the digit names.
std::string cardinal_words(std::uint64_t n);
// Its words, unjoined.
NumberWords cardinal_word_list(std::uint64_t n);

// Change only the last word: "один" -> "одна" / "одне", "два" -> "дві" (feminine only).
void make_feminine(NumberWords& words);
void make_neuter(NumberWords& words);

std::string cardinal_gender(std::uint64_t n, Gender gender);

// Nominative number words, with the noun that follows them, put into the accusative that
// "понад" governs. Only feminine singulars change: "одна" and the word after it
// ("двадцять одна тисяча" -> "двадцять одну тисячу", "одна ціла і одна десята" -> "одну цілу
// і одну десяту"), and the noun тисяча ("тисячу п'ятсот").
std::string accusative_cardinal(std::string_view words);
// The masculine "один" at the end of cardinal words in the animate accusative: "двадцять один"
// -> "двадцять одного" (an object of a verb or of "на" that counts people); other words as they are.
std::string animate_one(std::string words);

// The accusative of a feminine word in -а or -я, appended to `out`: "ціла" -> "цілу", "гривня" ->
// "гривню"; any other word as it is.
void append_feminine_accusative(std::string& out, std::string_view word);
std::string feminine_accusative(std::string_view word);
// The same for each word between single spaces: "нігерійська найра" -> "нігерійську найру".
std::string feminine_accusative_words(std::string_view words);

// Each word in the case, the scale nouns included: 3000000000000 in the dative is
// "трьом трильйонам".
std::string cardinal_in_case(std::uint64_t n, GrammaticalCase grammatical_case);
NumberWords cardinal_in_case_word_list(std::uint64_t n, GrammaticalCase grammatical_case);

// Replaces each word that has case forms by its form in the case; other words stay.
void inflect_words(NumberWords& words, GrammaticalCase grammatical_case);

// The words with the gender set on the last word; only the tag `gen` changes the case.
NumberWords cardinal_words_case(std::uint64_t n, CaseTag tag, Gender gender);

// One digit name per ASCII digit of the text; every other character is skipped.
std::vector<std::string_view> digit_words(std::string_view text);
// The same names in a list that allocates nothing for up to TextPieces::inline_capacity digits.
TextPieces digit_name_list(std::string_view text);

// Every word that cardinal_word_list, cardinal_in_case_word_list and digit_name_list hand out,
// each the very view they hold: a caller may keep another form of each word and find it by the
// view's address (the module keeps each as decoded characters). Built once per process.
std::span<const std::string_view> cardinal_vocabulary();

// The nominative number words with their genitive, dative, instrumental and locative
// forms (the columns of GrammaticalCase), looked up in a table built once per process.
struct CardinalCaseForms {
    using Forms = std::array<std::string_view, 4>;
    // Nothing for a word that has no case forms.
    const Forms* find(std::string_view nominative) const;
};
inline constexpr CardinalCaseForms CARDINAL_CASE_FORMS{};

// ---------------------------------------------------------------------------
// Ordinal numbers: the cardinal words with the last one made an ordinal adjective.
// A round number of thousands, millions and above is one compound word
// ("двохтисячний", "двадцятип'ятитисячний", "мільйонний").

std::string ordinal_words(std::uint64_t n, OrdinalForm form);
// Its pieces, to be concatenated (a round ordinal glues stems to the scale's ordinal).
TextPieces ordinal_pieces(std::uint64_t n, OrdinalForm form);
// By form name; a name that is not one of the sixteen gives the nom_m reading.
std::string ordinal_words(std::uint64_t n, std::string_view form_name);

// Every run of digits of `list` as an ordinal in `form`, the rest as written: the members of a
// list that take the form of the one after them (", 43 та " -> ", сорок третій та "). Nothing
// where a run is 0, does not fit 64 bits or is larger than `largest`.
std::optional<std::string> ordinals_in_list(std::string_view list, OrdinalForm form,
                                            std::uint64_t largest = UINT64_MAX);

// A masculine nominative ordinal adjective ("третій", "сотий") put into the form.
std::string inflect_ordinal(std::string_view word, OrdinalForm form);

// ---------------------------------------------------------------------------
// Decimal, fraction and count readings.

// "три цілих і п'ять десятих"; nothing unless both parts are ASCII digits, the integer
// part is non-empty and fits 64 bits, and the fraction has 1 to 6 digits.
std::optional<std::string> decimal_words(std::string_view integer_digits,
                                         std::string_view fraction_digits);

// Whether a number as written has a decimal part: a comma or a full stop in it.
inline bool has_decimal_separator(std::string_view number) {
    return number.find_first_of(",.") != std::string_view::npos;
}

// A number as written split at its leading minus ("-", U+2212, U+2013 or U+2014): the word
// "мінус " and the digits after the sign, or no word and the whole text when it has none.
struct MinusSplit {
    std::string_view sign;
    std::string_view digits;
};
MinusSplit split_minus(std::string_view number);

// A number as written, with an optional sign ("-", U+2212, U+2013, U+2014 or "+") and an
// optional decimal part after "," or "."; nothing when it cannot be read.
std::optional<std::string> read_number(std::string_view number, CaseTag tag, Gender gender);

// A number as written (a sign, a decimal part) in `grammatical_case`: "2,9" in the genitive "двох
// цілих і дев'яти десятих", "-25" "мінус двадцяти п'яти", "1,5" in the dative "одній цілій і
// п'яти десятим", in the accusative "одну цілу і п'ять десятих". Nothing where it cannot be read.
std::optional<std::string> read_number_in_case(std::string_view number, Case grammatical_case, Gender gender);

// The cardinal of a digit text that fits 64 bits, otherwise its digits one by one.
std::string integer_text_words(std::string_view digits);

// The decimal reading, or when that refuses, the integer, "кома" and the fraction digits.
std::string decimal_or_digit_words(std::string_view integer_digits,
                                   std::string_view fraction_digits);

// "одна година", "дві години", "п'ять годин".
std::string hours_words(std::uint64_t n);

// The feminine cardinal and the noun form for it ("двадцять одна хвилина").
std::string feminine_count_words(std::uint64_t n, std::string_view one, std::string_view few,
                                 std::string_view many);

// "одна третя", "дві п'ятих".
std::string fraction_words(std::uint64_t numerator, std::uint64_t denominator);

}  // namespace kelpir
