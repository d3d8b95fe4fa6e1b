// Number words: cardinals, their cases and genders, ordinals, and the decimal, fraction
// and count readings. 2024 -> "дві тисячі двадцять чотири"; in the genitive ordinal
// "дві тисячі двадцять четвертого".
#include "kelpir/numbers.h"

#include <unordered_map>

#include "kelpir/text.h"

namespace kelpir {
namespace {

using std::string_view;

// ---------------------------------------------------------------------------
// Word tables. Index = the value (or the value div 10, div 100).

constexpr std::array<string_view, 10> DIGIT_NAMES{
    "нуль", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"};
// Indexed by the value minus ten, so 13 reads TEENS[3], as append_hundreds and accusative lookups
// expect.
constexpr std::array<string_view, 10> TEENS{
    "десять",      "одинадцять",   "дванадцять",   "тринадцять",   "чотирнадцять",
    "п'ятнадцять", "шістнадцять", "сімнадцять",  "вісімнадцять", "дев'ятнадцять"};
// Indexed by the tens digit. Entries 0 and 1 stay empty because append_hundreds reaches this table
// only for 20 and above, and cardinal_vocabulary skips empty entries.
constexpr std::array<string_view, 10> TENS{
    "", "", "двадцять", "тридцять", "сорок", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят",
    "дев'яносто"};
// Indexed by the hundreds digit. The empty entry 0 is never pushed, because append_hundreds reads
// this table only when the value is at least 100.
constexpr std::array<string_view, 10> HUNDREDS{
    "", "сто", "двісті", "триста", "чотириста", "п'ятсот", "шістсот", "сімсот", "вісімсот",
    "дев'ятсот"};

// The same positions as masculine nominative ordinals ("третій" is the one soft one).
constexpr std::array<string_view, 10> UNIT_ORDINALS{
    "нульовий", "перший", "другий", "третій", "четвертий", "п'ятий", "шостий", "сьомий",
    "восьмий",  "дев'ятий"};
// Indexed by the last two digits minus ten: 13 gives "тринадцятий".
constexpr std::array<string_view, 10> TEEN_ORDINALS{
    "десятий",      "одинадцятий",   "дванадцятий",   "тринадцятий",   "чотирнадцятий",
    "п'ятнадцятий", "шістнадцятий", "сімнадцятий",  "вісімнадцятий", "дев'ятнадцятий"};
// Read only for round tens from 20 up ("сороковий" for 40). Entries 0 and 1 are never reached.
constexpr std::array<string_view, 10> TEN_ORDINALS{
    "", "", "двадцятий", "тридцятий", "сороковий", "п'ятдесятий", "шістдесятий", "сімдесятий",
    "вісімдесятий", "дев'яностий"};
// Indexed by the hundreds digit of the last group. It is reached only when the last two digits are
// zero, and such a number is never a multiple of 1000 there, so entry 0 is not read.
constexpr std::array<string_view, 10> HUNDRED_ORDINALS{
    "", "сотий", "двохсотий", "трьохсотий", "чотирьохсотий", "п'ятисотий", "шестисотий",
    "семисотий", "восьмисотий", "дев'ятисотий"};

// One scale word and its forms. The three nouns follow a group that counts one, a few or many
// ("тисяча", "тисячі", "тисяч"). `feminine` makes the group's last numeral feminine, drops the
// "one" in front of a bare single thousand, and picks the genitive stems in a one-word ordinal.
struct Scale {
    std::uint64_t divisor;
    string_view one, few, many;
    string_view ordinal;  // the last word of a round ordinal: 5000 -> "п'ятитисячний"
    bool feminine;
};
// Ordered from the largest divisor down. cardinal_list walks it in this order so the words come
// out high to low. add_ordinal scans it from the back, the thousand, upwards.
constexpr std::array<Scale, 5> SCALES{{
    {1'000'000'000'000'000ULL, "квадрильйон", "квадрильйони", "квадрильйонів", "квадрильйонний",
     false},
    {1'000'000'000'000ULL, "трильйон", "трильйони", "трильйонів", "трильйонний", false},
    {1'000'000'000ULL, "мільярд", "мільярди", "мільярдів", "мільярдний", false},
    {1'000'000ULL, "мільйон", "мільйони", "мільйонів", "мільйонний", false},
    {1'000ULL, "тисяча", "тисячі", "тисяч", "тисячний", true},
}};

// In a one-word ordinal the numeral before "тисячний" stands in the genitive
// ("п'ятитисячний", "двохсоттисячний"), except сто and дев'яносто, which keep their
// combining form ("стотисячний"). Before the larger scale words usage prefers the
// short stems of two to four ("двомільйонний", "тримільйонний"), while the year-like
// "двохтисячний" keeps the genitive.
constexpr std::array<string_view, 10> UNIT_STEMS_THOUSAND{
    "", "одно", "двох", "трьох", "чотирьох", "п'яти", "шести", "семи", "восьми", "дев'яти"};
// Stems before the masculine scales (million and up): 2 000 000 glues "дво" to "мільйонний".
constexpr std::array<string_view, 10> UNIT_STEMS_MILLION{
    "", "одно", "дво", "три", "чотири", "п'яти", "шести", "семи", "восьми", "дев'яти"};
// Indexed by the group's last two digits minus ten. A teen is a single stem, with no unit after
// it.
constexpr std::array<string_view, 10> TEEN_STEMS{
    "десяти",      "одинадцяти",   "дванадцяти",   "тринадцяти",   "чотирнадцяти",
    "п'ятнадцяти", "шістнадцяти", "сімнадцяти",  "вісімнадцяти", "дев'ятнадцяти"};
// Indexed by the tens digit of the group. Entries 0 and 1 are empty so that a group under 20 adds
// nothing here.
constexpr std::array<string_view, 10> TEN_STEMS{
    "", "", "двадцяти", "тридцяти", "сорока", "п'ятдесяти", "шістдесяти", "сімдесяти",
    "вісімдесяти", "дев'яносто"};
// Indexed by the group divided by 100. The empty entry 0 lets a group under 100 add an empty
// piece, which changes nothing in the built text.
constexpr std::array<string_view, 10> HUNDRED_STEMS{
    "", "сто", "двохсот", "трьохсот", "чотирьохсот", "п'ятисот", "шестисот", "семисот",
    "восьмисот", "дев'ятисот"};

// The words make_feminine and make_neuter put in, one view each (see cardinal_vocabulary).
constexpr string_view FEMININE_ONE = "одна";
constexpr string_view FEMININE_TWO = "дві";
constexpr string_view NEUTER_ONE = "одне";

// One row of the declension table, looked up by its nominative through CardinalCaseForms::find.
// Each nominative must appear once, since the map built from the rows keeps only the first of
// duplicate keys.
struct CaseRow {
    string_view nominative;
    CardinalCaseForms::Forms forms;  // genitive, dative, instrumental, locative
};
// The scale nouns take the case like any other word: "трьом трильйонам", not
// "трьом трильйони". The neuter "одне" declines like "один" ("одного відра").
constexpr CaseRow CASE_ROWS[] = {
    {"нуль", {"нуля", "нулю", "нулем", "нулі"}},
    {"один", {"одного", "одному", "одним", "одному"}},
    {"одна", {"однієї", "одній", "однією", "одній"}},
    {"одне", {"одного", "одному", "одним", "одному"}},
    {"два", {"двох", "двом", "двома", "двох"}},
    {"дві", {"двох", "двом", "двома", "двох"}},
    {"три", {"трьох", "трьом", "трьома", "трьох"}},
    {"чотири", {"чотирьох", "чотирьом", "чотирма", "чотирьох"}},
    {"п'ять", {"п'яти", "п'яти", "п'ятьма", "п'яти"}},
    {"шість", {"шести", "шести", "шістьма", "шести"}},
    {"сім", {"семи", "семи", "сьома", "семи"}},
    {"вісім", {"восьми", "восьми", "вісьмома", "восьми"}},
    {"дев'ять", {"дев'яти", "дев'яти", "дев'ятьма", "дев'яти"}},
    {"десять", {"десяти", "десяти", "десятьма", "десяти"}},
    {"одинадцять", {"одинадцяти", "одинадцяти", "одинадцятьма", "одинадцяти"}},
    {"дванадцять", {"дванадцяти", "дванадцяти", "дванадцятьма", "дванадцяти"}},
    {"тринадцять", {"тринадцяти", "тринадцяти", "тринадцятьма", "тринадцяти"}},
    {"чотирнадцять", {"чотирнадцяти", "чотирнадцяти", "чотирнадцятьма", "чотирнадцяти"}},
    {"п'ятнадцять", {"п'ятнадцяти", "п'ятнадцяти", "п'ятнадцятьма", "п'ятнадцяти"}},
    {"шістнадцять", {"шістнадцяти", "шістнадцяти", "шістнадцятьма", "шістнадцяти"}},
    {"сімнадцять", {"сімнадцяти", "сімнадцяти", "сімнадцятьма", "сімнадцяти"}},
    {"вісімнадцять", {"вісімнадцяти", "вісімнадцяти", "вісімнадцятьма", "вісімнадцяти"}},
    {"дев'ятнадцять", {"дев'ятнадцяти", "дев'ятнадцяти", "дев'ятнадцятьма", "дев'ятнадцяти"}},
    {"двадцять", {"двадцяти", "двадцяти", "двадцятьма", "двадцяти"}},
    {"тридцять", {"тридцяти", "тридцяти", "тридцятьма", "тридцяти"}},
    {"сорок", {"сорока", "сорока", "сорока", "сорока"}},
    {"п'ятдесят", {"п'ятдесяти", "п'ятдесяти", "п'ятдесятьма", "п'ятдесяти"}},
    {"шістдесят", {"шістдесяти", "шістдесяти", "шістдесятьма", "шістдесяти"}},
    {"сімдесят", {"сімдесяти", "сімдесяти", "сімдесятьма", "сімдесяти"}},
    {"вісімдесят", {"вісімдесяти", "вісімдесяти", "вісімдесятьма", "вісімдесяти"}},
    {"дев'яносто", {"дев'яноста", "дев'яноста", "дев'яноста", "дев'яноста"}},
    {"сто", {"ста", "ста", "ста", "ста"}},
    {"двісті", {"двохсот", "двомстам", "двомастами", "двохстах"}},
    {"триста", {"трьохсот", "трьомстам", "трьомастами", "трьохстах"}},
    {"чотириста", {"чотирьохсот", "чотирьомстам", "чотирмастами", "чотирьохстах"}},
    {"п'ятсот", {"п'ятисот", "п'ятистам", "п'ятьмастами", "п'ятистах"}},
    {"шістсот", {"шестисот", "шестистам", "шістьмастами", "шестистах"}},
    {"сімсот", {"семисот", "семистам", "сьомастами", "семистах"}},
    {"вісімсот", {"восьмисот", "восьмистам", "вісьмомастами", "восьмистах"}},
    {"дев'ятсот", {"дев'ятисот", "дев'ятистам", "дев'ятьмастами", "дев'ятистах"}},
    {"тисяча", {"тисячі", "тисячі", "тисячею", "тисячі"}},
    {"тисячі", {"тисяч", "тисячам", "тисячами", "тисячах"}},
    {"тисяч", {"тисяч", "тисячам", "тисячами", "тисячах"}},
    {"мільйон", {"мільйона", "мільйону", "мільйоном", "мільйоні"}},
    {"мільйони", {"мільйонів", "мільйонам", "мільйонами", "мільйонах"}},
    {"мільйонів", {"мільйонів", "мільйонам", "мільйонами", "мільйонах"}},
    {"мільярд", {"мільярда", "мільярду", "мільярдом", "мільярді"}},
    {"мільярди", {"мільярдів", "мільярдам", "мільярдами", "мільярдах"}},
    {"мільярдів", {"мільярдів", "мільярдам", "мільярдами", "мільярдах"}},
    {"трильйон", {"трильйона", "трильйону", "трильйоном", "трильйоні"}},
    {"трильйони", {"трильйонів", "трильйонам", "трильйонами", "трильйонах"}},
    {"трильйонів", {"трильйонів", "трильйонам", "трильйонами", "трильйонах"}},
    {"квадрильйон", {"квадрильйона", "квадрильйону", "квадрильйоном", "квадрильйоні"}},
    {"квадрильйони", {"квадрильйонів", "квадрильйонам", "квадрильйонами", "квадрильйонах"}},
    {"квадрильйонів", {"квадрильйонів", "квадрильйонам", "квадрильйонами", "квадрильйонах"}},
};

// Ordinal endings by OrdinalForm code. A soft stem (третій) takes the soft ending where
// the form has one and the hard ending otherwise (nom_pl "треті", loc_f "третій").
constexpr std::array<string_view, 16> ORDINAL_HARD_ENDINGS{
    "", "е", "а", "і", "ого", "ому", "ому", "ому", "их", "их", "у", "ої", "им", "ою", "ими", "ій"};
// Aligned with ORDINAL_HARD_ENDINGS by OrdinalForm code. An empty entry means "use the hard
// ending". Entry 0 is never read because add_inflected returns the masculine nominative unchanged.
// Example: "третій" with the ending "ього" gives "третього".
constexpr std::array<string_view, 16> ORDINAL_SOFT_ENDINGS{
    "", "є", "я", "", "ього", "ьому", "ьому", "ьому", "іх", "іх", "ю", "ьої", "ім", "ьою", "іми",
    ""};

// Decimal denominators by the number of fraction digits (1 to 6).
constexpr std::array<string_view, 7> DENOMINATOR_ONE{
    "", "десята", "сота", "тисячна", "десятитисячна", "стотисячна", "мільйонна"};
// Serves the plural in the nominative reading and also in the genitive reading of read_number,
// which uses the same word. Entry 0 is empty because every caller rejects an empty fraction.
constexpr std::array<string_view, 7> DENOMINATOR_PLURAL{
    "", "десятих", "сотих", "тисячних", "десятитисячних", "стотисячних", "мільйонних"};
// The singular genitive after a numerator that takes the "one" form, as in "однієї десятої".
constexpr std::array<string_view, 7> DENOMINATOR_GENITIVE_ONE{
    "", "десятої", "сотої", "тисячної", "десятитисячної", "стотисячної", "мільйонної"};

// The names of the ASCII digits of any text, space-separated, appended to `out`.
void append_digit_names(std::string& out, string_view text) {
    // `first` puts a space only between names. Non-digits are skipped entirely, so "1-2" appends
    // "один два", and text without digits appends nothing.
    bool first = true;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        if (!first) out.push_back(' ');
        out.append(DIGIT_NAMES[static_cast<std::size_t>(c - '0')]);
        first = false;
    }
}

// True for 1, 21 and 101 but not 11, following plural_form. Callers use it to pick "ціла" over
// "цілих" and the singular denominator.
bool takes_one_form(std::uint64_t n) { return plural_form(n) == PluralForm::one; }

// Spells only the last three digits: hundreds, then tens from 20, then a teen or a unit. 317 gives
// "триста" "сімнадцять", 40 gives "сорок", and 0 adds nothing, so an empty group contributes no
// words.
void append_hundreds(NumberWords& words, std::uint64_t n) {
    n %= 1000;
    if (n >= 100) {
        words.push_back(HUNDREDS[n / 100]);
        n %= 100;
    }
    if (n >= 20) {
        words.push_back(TENS[n / 10]);
        n %= 10;
    }
    // 10 to 19 are single words, so a teen takes the place of both the tens and the unit word.
    if (n >= 10) {
        words.push_back(TEENS[n - 10]);
    } else if (n > 0) {
        words.push_back(DIGIT_NAMES[n]);
    }
}

// Above MAX_SPELLED_NUMBER every decimal digit is named.
void append_digit_words(NumberWords& words, std::uint64_t n) {
    // Twenty slots are enough for every decimal digit of a 64-bit value. The digits are collected
    // lowest first and pushed back in reverse, so 907 reads "дев'ять нуль сім".
    std::array<char, 20> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>(n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) words.push_back(DIGIT_NAMES[static_cast<std::size_t>(digits[--count])]);
}

// A zero group adds nothing, so 1 000 005 has no thousand word. For the thousand, a group of 1 is
// the bare "тисяча", while 21 becomes "двадцять одна тисяча" and 2 becomes "дві" before the noun.
// counted_form(group, scale) supplies the noun after the numeral.
void append_scale_group(NumberWords& words, std::uint64_t group, const Scale& scale) {
    if (group == 0) return;
    if (scale.feminine) {
        // One thousand is the bare "тисяча"; 21 thousand keeps its "одна".
        if (group != 1) {
            append_hundreds(words, group);
            make_feminine(words);
        }
    } else {
        append_hundreds(words, group);
    }
    words.push_back(counted_form(group, scale));
}

// Zero is the single word "нуль", and numbers past MAX_SPELLED_NUMBER are read digit by digit.
// Otherwise each scale the number reaches adds its group, and the last three digits follow: 2024
// gives "дві" "тисячі" "двадцять" "чотири". The list never comes back empty. Its words are views
// into the static tables.
NumberWords cardinal_list(std::uint64_t n) {
    NumberWords words;
    if (n == 0) {
        words.push_back(DIGIT_NAMES[0]);
    } else if (n > MAX_SPELLED_NUMBER) {
        append_digit_words(words, n);
    } else {
        for (const Scale& scale : SCALES) {
            // `% 1000` keeps only this scale's three digits. The `n >= divisor` test leaves out
            // the scales the number does not reach.
            if (n >= scale.divisor) append_scale_group(words, (n / scale.divisor) % 1000, scale);
        }
        append_hundreds(words, n % 1000);
    }
    return words;
}

// The masculine nominative ordinal of the last word of a number that does not end in a
// round scale group (or is read digit by digit).
string_view last_word_ordinal(std::uint64_t n) {
    // A number read by digits, or under ten, takes the ordinal of its last digit, matching the
    // last word cardinal_list gave it: 7 gives "сьомий".
    if (n > MAX_SPELLED_NUMBER || n < 10) return UNIT_ORDINALS[n % 10];
    const std::uint64_t rest = n % 100;
    if (rest >= 10 && rest < 20) return TEEN_ORDINALS[rest - 10];
    // Only the last word changes: in 23 the cardinal "двадцять" stays and "три" becomes "третій".
    if (rest % 10 != 0) return UNIT_ORDINALS[rest % 10];
    if (rest != 0) return TEN_ORDINALS[rest / 10];
    // Reached when the last two digits are zero, as in 300, which gives "трьохсотий".
    return HUNDRED_ORDINALS[(n % 1000) / 100];
}

// Puts `word` into the form as a stem and an ending, without building a string.
void add_inflected(TextPieces& out, string_view word, OrdinalForm form) {
    // The stem and the ending go in as separate views into `word` and the ending tables. `word`
    // must therefore live until the pieces are built.
    const auto code = static_cast<std::size_t>(form);
    // The masculine nominative is the word as given, so it needs no stem split.
    if (form == OrdinalForm::nom_m) {
        out.add(word);
        return;
    }
    string_view ending = ORDINAL_HARD_ENDINGS[code];
    string_view stem = word;
    // A soft "-ій" word takes the soft ending where the form has one: "третій" in the genitive
    // gives "трет" plus "ього". A word with neither ending gets the ending appended whole.
    if (word.ends_with("ій")) {
        stem.remove_suffix(string_view("ій").size());
        if (!ORDINAL_SOFT_ENDINGS[code].empty()) ending = ORDINAL_SOFT_ENDINGS[code];
    } else if (word.ends_with("ий")) {
        stem.remove_suffix(string_view("ий").size());
    }
    out.add(stem);
    out.add(ending);
}

// The combining stems of a scale group before its ordinal: 25 -> "двадцяти" "п'яти".
void add_group_stems(TextPieces& out, std::uint64_t group, bool thousands) {
    // One thousand or one million glues nothing before the scale ordinal.
    if (group == 1) return;  // "тисячний", "мільйонний"
    out.add(HUNDRED_STEMS[group / 100]);
    const std::uint64_t rest = group % 100;
    // 15 thousand gives the single stem "п'ятнадцяти", so no tens or unit stem is added.
    if (rest >= 10 && rest < 20) {
        out.add(TEEN_STEMS[rest - 10]);
        return;
    }
    out.add(TEN_STEMS[rest / 10]);
    // The thousand takes genitive unit stems and the larger scales take the short ones: 2000 gives
    // "двох" plus "тисячний", and 2 000 000 gives "дво" plus "мільйонний". Empty stems add empty
    // pieces.
    out.add(thousands ? UNIT_STEMS_THOUSAND[rest % 10] : UNIT_STEMS_MILLION[rest % 10]);
}

// A number ending in 000 (and spelled out) becomes one glued ordinal word. Any other number keeps
// every cardinal word but the last, then a space, then the inflected ordinal of the last word.
// Example: 2024 in the genitive gives "дві тисячі двадцять" plus "четвертого". `size() - 1` is
// safe because cardinal_list never returns an empty list.
void add_ordinal(TextPieces& out, std::uint64_t n, OrdinalForm form) {
    const bool round_scale = n != 0 && n % 1000 == 0 && n <= MAX_SPELLED_NUMBER;
    if (!round_scale) {
        const NumberWords words = cardinal_list(n);
        out.add_words(std::span(words.begin(), words.size() - 1));
        if (words.size() > 1) out.add(" ");
        add_inflected(out, last_word_ordinal(n), form);
        return;
    }
    // A round number of a scale is one word: the smallest non-zero group glued to the
    // scale's ordinal ("двадцятип'ятитисячний"); the larger groups stay cardinal
    // ("один мільйон п'ятисоттисячний").
    std::size_t index = SCALES.size() - 1;
    while ((n / SCALES[index].divisor) % 1000 == 0) --index;
    // The loop above stops at the smallest scale whose group is non-zero, checking the thousand
    // first.
    const Scale& scale = SCALES[index];
    const std::uint64_t group = (n / scale.divisor) % 1000;
    // With every lower group zero, `higher` holds only the larger scales. For 1 500 000 the group
    // is 500 at the thousand and `higher` is 1 000 000, read "один мільйон".
    const std::uint64_t higher = n - group * scale.divisor;
    // A round number with a single group, such as 5000, has no cardinal words, only
    // "п'ятитисячний".
    const NumberWords words = higher == 0 ? NumberWords{} : cardinal_list(higher);
    out.add_words(words);
    if (!words.empty()) out.add(" ");
    // The scale's feminine flag stands for the thousand here, choosing the genitive unit stems.
    add_group_stems(out, group, scale.feminine);
    add_inflected(out, scale.ordinal, form);
}

// Only the last word changes gender: 21 feminine gives "двадцять одна". A masculine request leaves
// the list as cardinal_list built it.
void add_gendered(TextPieces& out, std::uint64_t n, Gender gender) {
    NumberWords words = cardinal_list(n);
    if (gender == Gender::f) make_feminine(words);
    if (gender == Gender::n) make_neuter(words);
    out.add_words(words);
}

}  // namespace

// ---------------------------------------------------------------------------
// Enumerations.

Gender gender_from_letter(std::string_view letter) {
    // Any letter other than "f" or "n", including an empty one, gives the masculine.
    if (letter == "f") return Gender::f;
    if (letter == "n") return Gender::n;
    return Gender::m;
}

// The position in GRAMMATICAL_CASE_NAMES is the enum value. Only an exact, case-sensitive match
// counts, and an unknown name gives nullopt.
std::optional<GrammaticalCase> parse_grammatical_case(std::string_view name) {
    for (std::size_t i = 0; i < GRAMMATICAL_CASE_NAMES.size(); ++i) {
        if (GRAMMATICAL_CASE_NAMES[i] == name) return static_cast<GrammaticalCase>(i);
    }
    return std::nullopt;
}

// Same lookup over ORDINAL_FORM_NAMES. The index becomes the OrdinalForm code that also indexes
// the ending tables.
std::optional<OrdinalForm> parse_ordinal_form(std::string_view name) {
    for (std::size_t i = 0; i < ORDINAL_FORM_NAMES.size(); ++i) {
        if (ORDINAL_FORM_NAMES[i] == name) return static_cast<OrdinalForm>(i);
    }
    return std::nullopt;
}

// The first call copies all inline_capacity inline slots into spilled_, then appends, so the
// pieces keep their order. Every later call only appends.
void TextPieces::spill(std::string_view piece) {
    if (spilled_.empty()) {
        spilled_.reserve(2 * inline_capacity);
        spilled_.assign(inline_.data(), inline_.data() + inline_capacity);
    }
    spilled_.push_back(piece);
}

// Summed so that build can reserve the whole string once.
std::size_t TextPieces::byte_size() const {
    std::size_t total = 0;
    for (const string_view piece : pieces()) total += piece.size();
    return total;
}

std::string TextPieces::build() const {
    std::string out;
    out.reserve(byte_size());
    for (const string_view piece : pieces()) out.append(piece);
    return out;
}

// The space count plus the word lengths gives the exact size to reserve. An empty span gives an
// empty string.
std::string join_words(std::span<const std::string_view> words) {
    std::size_t total = words.empty() ? 0 : words.size() - 1;
    for (std::string_view word : words) total += word.size();
    std::string out;
    out.reserve(total);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out.push_back(' ');
        out.append(words[i]);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Cardinals.

PluralForm plural_form(std::uint64_t n) {
    // 1, 21 and 101 are "one"; 2 to 4 and 22 are "few"; 11, 12 to 14, 0 and 5 to 20 are "many".
    const std::uint64_t unit = n % 10;
    const std::uint64_t last_two = n % 100;
    if (unit == 1 && last_two != 11) return PluralForm::one;
    if (unit >= 2 && unit <= 4 && (last_two < 12 || last_two > 14)) return PluralForm::few;
    return PluralForm::many;
}

// Unlike cardinal_list, zero gives an empty list, and anything above 999 reads only its last three
// digits.
NumberWords hundreds_words(std::uint64_t n) {
    NumberWords words;
    append_hundreds(words, n);
    return words;
}

std::string cardinal_words(std::uint64_t n) { return join_words(cardinal_list(n)); }

NumberWords cardinal_word_list(std::uint64_t n) { return cardinal_list(n); }

// Only the last word is checked, so 21 becomes "двадцять одна" while 11 is unaffected. The
// replacement views point at the static constants, not at the list's own words. An empty list is
// left unchanged.
void make_feminine(NumberWords& words) {
    if (words.empty()) return;
    if (words.back() == "один") words.back() = FEMININE_ONE;
    else if (words.back() == "два") words.back() = FEMININE_TWO;
}

// Only "один" has a neuter form here. "два" stays as it is.
void make_neuter(NumberWords& words) {
    if (!words.empty() && words.back() == "один") words.back() = NEUTER_ONE;
}

std::string cardinal_gender(std::uint64_t n, Gender gender) {
    TextPieces out;
    add_gendered(out, n, gender);
    return out.build();
}

// Works on the joined text's ending, so "двадцять один" becomes "двадцять одного". Text not ending
// in "один" comes back unchanged.
std::string animate_one(std::string words) {
    if (words.ends_with("один")) words.replace(words.size() - std::string_view("один").size(), std::string::npos, "одного");
    return words;
}

// Splits on single spaces. "одна", "тисяча" and the word after "одна" take the feminine
// accusative, and every other word is copied: "двадцять одна тисяча" gives "двадцять одну тисячу".
// `start <= size()` makes an empty input yield one empty word and so an empty result.
std::string accusative_cardinal(std::string_view words) {
    std::string out;
    out.reserve(words.size() + 2);
    string_view previous;
    for (std::size_t start = 0; start <= words.size();) {
        std::size_t end = words.find(' ', start);
        if (end == string_view::npos) end = words.size();
        const string_view word = words.substr(start, end - start);
        if (start != 0) out.push_back(' ');
        if (word == "одна" || word == "тисяча" || previous == "одна") {
            append_feminine_accusative(out, word);
        } else {
            out.append(word);
        }
        previous = word;
        start = end + 1;
    }
    return out;
}

// Built once on first use and kept for the life of the process. It holds every non-empty cardinal
// word, scale noun, gendered form and case form, and duplicates such as "двох" stay. The CASE_ROWS
// nominatives are not added again because each one already comes from the other tables.
std::span<const std::string_view> cardinal_vocabulary() {
    static const auto* const words = [] {
        auto* built = new std::vector<string_view>();
        const auto add = [&](std::span<const string_view> table) {
            for (const string_view word : table) {
                if (!word.empty()) built->push_back(word);
            }
        };
        add(DIGIT_NAMES);
        add(TEENS);
        add(TENS);
        add(HUNDREDS);
        for (const Scale& scale : SCALES) add(std::array{scale.one, scale.few, scale.many});
        add(std::array{FEMININE_ONE, FEMININE_TWO, NEUTER_ONE});
        for (const CaseRow& row : CASE_ROWS) add(row.forms);
        return built;
    }();
    return *words;
}

// The map is built once from CASE_ROWS and points into that static table. A word without a row,
// such as an already inflected one, gives nullptr.
const CardinalCaseForms::Forms* CardinalCaseForms::find(std::string_view nominative) const {
    static const auto* const map = [] {
        auto* built = new std::unordered_map<std::string_view, const Forms*>();
        built->reserve(std::size(CASE_ROWS));
        for (const CaseRow& row : CASE_ROWS) built->emplace(row.nominative, &row.forms);
        return built;
    }();
    const auto found = map->find(nominative);
    return found == map->end() ? nullptr : found->second;
}

// The GrammaticalCase value is the column, so the enum's order must match the forms' order
// (genitive, dative, instrumental, locative). Words without a row are left as they are: 3000 in
// the dative gives "трьом тисячам".
void inflect_words(NumberWords& words, GrammaticalCase grammatical_case) {
    const auto column = static_cast<std::size_t>(grammatical_case);
    for (std::string_view& word : words) {
        if (const auto* forms = CARDINAL_CASE_FORMS.find(word)) word = (*forms)[column];
    }
}

// "а" and "я" are two bytes each in UTF-8, so dropping two bytes removes the letter: "тисяча"
// gives "тисячу", "одна" gives "одну", and other words are copied unchanged.
void append_feminine_accusative(std::string& out, std::string_view word) {
    // Each ending is one two-byte letter.
    if (word.ends_with("а")) {
        out.append(word.substr(0, word.size() - 2)).append("у");
    } else if (word.ends_with("я")) {
        out.append(word.substr(0, word.size() - 2)).append("ю");
    } else {
        out.append(word);
    }
}

std::string feminine_accusative(std::string_view word) {
    std::string out;
    append_feminine_accusative(out, word);
    return out;
}

// Unlike accusative_cardinal, this changes every word: "одна година" gives "одну годину". With no
// space left, `npos - start` makes substr take the rest. An empty input gives an empty result.
std::string feminine_accusative_words(std::string_view words) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t space = words.find(' ', start);
        append_feminine_accusative(out, words.substr(start, space - start));
        if (space == string_view::npos) break;
        out.push_back(' ');
        start = space + 1;
    }
    return out;
}

std::string cardinal_in_case(std::uint64_t n, GrammaticalCase grammatical_case) {
    return join_words(cardinal_in_case_word_list(n, grammatical_case));
}

NumberWords cardinal_in_case_word_list(std::uint64_t n, GrammaticalCase grammatical_case) {
    NumberWords words = cardinal_list(n);
    inflect_words(words, grammatical_case);
    return words;
}

// The gender goes in first because the genitive row of "одна" ("однієї") exists only for the
// feminine word. Inflecting first would leave "одного", which make_feminine does not recognise.
// Any tag other than the genitive leaves the nominative.
NumberWords cardinal_words_case(std::uint64_t n, CaseTag tag, Gender gender) {
    NumberWords words = cardinal_list(n);
    if (gender == Gender::f) make_feminine(words);
    if (gender == Gender::n) make_neuter(words);
    if (tag == CaseTag::gen) inflect_words(words, GrammaticalCase::genitive);
    return words;
}

// The first pass counts the digits so the vector is reserved exactly once.
std::vector<std::string_view> digit_words(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (c >= '0' && c <= '9') ? 1 : 0;
    std::vector<std::string_view> words;
    words.reserve(count);
    for (char c : text) {
        if (c >= '0' && c <= '9') words.push_back(DIGIT_NAMES[static_cast<std::size_t>(c - '0')]);
    }
    return words;
}

// Each digit name is its own piece, with no space piece between them.
TextPieces digit_name_list(std::string_view text) {
    TextPieces out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') out.add(DIGIT_NAMES[static_cast<std::size_t>(c - '0')]);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Ordinals.

std::string ordinal_words(std::uint64_t n, OrdinalForm form) { return ordinal_pieces(n, form).build(); }

// Non-digit bytes are copied as they are, and each run of digits becomes an ordinal: "1-3" gives
// the first and third ordinals around "-". A run that is zero, above `largest` or unreadable by
// parse_u64 makes the whole list nullopt.
std::optional<std::string> ordinals_in_list(std::string_view list, OrdinalForm form, std::uint64_t largest) {
    std::string out;
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] < '0' || list[at] > '9') {
            out.push_back(list[at++]);
            continue;
        }
        std::size_t end = at;
        while (end < list.size() && list[end] >= '0' && list[end] <= '9') ++end;
        const auto value = parse_u64(list.substr(at, end - at));
        if (!value || *value == 0 || *value > largest) return std::nullopt;
        out.append(ordinal_words(*value, form));
        at = end;
    }
    return out;
}

TextPieces ordinal_pieces(std::uint64_t n, OrdinalForm form) {
    TextPieces out;
    add_ordinal(out, n, form);
    return out;
}

// An unknown form name falls back to the masculine nominative.
std::string ordinal_words(std::uint64_t n, std::string_view form_name) {
    return ordinal_words(n, parse_ordinal_form(form_name).value_or(OrdinalForm::nom_m));
}

std::string inflect_ordinal(std::string_view word, OrdinalForm form) {
    TextPieces out;
    add_inflected(out, word, form);
    return out.build();
}

// ---------------------------------------------------------------------------
// Decimal, fraction and count readings.

std::optional<std::string> decimal_words(std::string_view integer_digits,
                                         std::string_view fraction_digits) {
    // Only one to six fraction digits have a denominator word. Leading zeros count toward it, so
    // "0" and "05" give "нуль цілих і п'ять сотих", and "2" and "5" give "дві цілих і п'ять
    // десятих".
    if (fraction_digits.empty() || fraction_digits.size() > 6) return std::nullopt;
    const auto integer = parse_u64(integer_digits);
    const auto fraction = parse_u64(fraction_digits);
    if (!integer || !fraction) return std::nullopt;

    // "ціла" is feminine, and so are the numerator's fractions: одна ціла, одна десята.
    NumberWords integer_words = cardinal_list(*integer);
    make_feminine(integer_words);
    NumberWords fraction_words = cardinal_list(*fraction);
    make_feminine(fraction_words);

    TextPieces out;
    out.add_words(integer_words);
    out.add(takes_one_form(*integer) ? " ціла" : " цілих");
    out.add(" і ");
    out.add_words(fraction_words);
    out.add(" ");
    out.add(takes_one_form(*fraction) ? DENOMINATOR_ONE[fraction_digits.size()]
                                      : DENOMINATOR_PLURAL[fraction_digits.size()]);
    return out.build();
}

// A hyphen, minus sign, en dash or em dash is read as minus, once. The word keeps its trailing
// space so it can be prepended directly.
MinusSplit split_minus(std::string_view number) {
    for (const std::string_view minus : {"-", "\u2212", "\u2013", "\u2014"}) {
        if (number.starts_with(minus)) return {"мінус ", number.substr(minus.size())};
    }
    return {"", number};
}

std::optional<std::string> read_number(std::string_view number, CaseTag tag, Gender gender) {
    auto [sign, digits] = split_minus(number);
    number = digits;
    // "+" is checked only when there was no minus.
    if (sign.empty() && number.starts_with("+")) {
        sign = "плюс ";
        number.remove_prefix(1);
    }

    // The first comma or point splits the integer part from the fraction.
    const std::size_t separator = number.find_first_of(",.");
    TextPieces out;
    out.add(sign);
    if (separator == std::string_view::npos) {
        const auto value = parse_u64(number);
        if (!value) return std::nullopt;
        out.add_words(cardinal_words_case(*value, tag, gender));
        return out.build();
    }

    const std::string_view integer_digits = number.substr(0, separator);
    const std::string_view fraction_digits = number.substr(separator + 1);
    // Outside the genitive the decimal reading is always feminine, whatever `gender` says.
    if (tag != CaseTag::gen) {
        auto words = decimal_words(integer_digits, fraction_digits);
        if (!words) return std::nullopt;
        out.add(*words);
        return out.build();
    }
    // The genitive reading allows ",5" as a zero integer part ("нуля цілих і п'яти десятих").
    const auto integer = integer_digits.empty() ? std::optional<std::uint64_t>(0)
                                                : parse_u64(integer_digits);
    const auto fraction = parse_u64(fraction_digits);
    if (!integer || !fraction || fraction_digits.size() > 6) return std::nullopt;
    // "2,5" in the genitive gives "двох цілих і п'яти десятих": the feminine "дві" is declined and
    // the plural denominator follows.
    out.add_words(cardinal_words_case(*integer, CaseTag::gen, Gender::f));
    out.add(takes_one_form(*integer) ? " цілої і " : " цілих і ");
    out.add_words(cardinal_words_case(*fraction, CaseTag::gen, Gender::f));
    out.add(" ");
    out.add(takes_one_form(*fraction) ? DENOMINATOR_GENITIVE_ONE[fraction_digits.size()]
                                      : DENOMINATOR_PLURAL[fraction_digits.size()]);
    return out.build();
}

namespace {

// The stems of the decimal denominators by the number of fraction digits, and the endings of a
// feminine adjective ("ціла", "десята") in the dative, instrumental and locative, singular and
// plural (the columns of GrammaticalCase from the dative).
constexpr std::array<string_view, 7> DENOMINATOR_STEMS{"", "десят", "сот", "тисячн", "десятитисячн", "стотисячн", "мільйонн"};
// Indexed by the case minus the dative (dative, instrumental, locative): "десят" plus "ій" is the
// singular dative "десятій".
constexpr std::array<string_view, 3> FEMININE_SINGULAR_ENDINGS{"ій", "ою", "ій"};
// The plural endings by the same column: "десят" plus "ими" is the instrumental "десятими".
constexpr std::array<string_view, 3> FEMININE_PLURAL_ENDINGS{"им", "ими", "их"};

// The gender is applied in the nominative before the case is taken, for the reason given at
// cardinal_words_case.
std::string inflected_words(std::uint64_t n, GrammaticalCase grammatical_case, Gender gender) {
    NumberWords words = cardinal_words_case(n, CaseTag::nom, gender);
    inflect_words(words, grammatical_case);
    return join_words(words);
}

}  // namespace

// The nominative and genitive go to read_number. The accusative is rebuilt from the nominative
// words. The dative, instrumental and locative are read here: "1,5" in the dative gives "одній
// цілій і п'яти десятим", and "21" feminine in the accusative gives "двадцять одну".
std::optional<std::string> read_number_in_case(std::string_view number, Case grammatical_case, Gender gender) {
    switch (grammatical_case) {
        case Case::nominative: return read_number(number, CaseTag::nom, gender);
        case Case::genitive: return read_number(number, CaseTag::gen, gender);
        case Case::accusative: {
            const auto words = read_number(number, CaseTag::nom, gender);
            if (!words) return std::nullopt;
            return accusative_cardinal(*words);
        }
        case Case::dative:
        case Case::instrumental:
        case Case::locative: break;
    }
    const auto oblique = *oblique_case_of(grammatical_case);
    const auto [sign, digits] = split_minus(number);
    const std::size_t separator = digits.find_first_of(",.");
    if (separator == std::string_view::npos) {
        const auto value = parse_u64(digits);
        if (!value) return std::nullopt;
        return cat(sign, inflected_words(*value, oblique, gender));
    }
    const std::string_view fraction_digits = digits.substr(separator + 1);
    const auto integer = parse_u64(digits.substr(0, separator));
    const auto fraction = parse_u64(fraction_digits);
    // An empty fraction or one of more than six digits has no denominator stem, so it gives
    // nullopt.
    if (!integer || !fraction || fraction_digits.empty() || fraction_digits.size() > 6) return std::nullopt;
    // This column relies on the dative, instrumental and locative being consecutive values of
    // GrammaticalCase.
    const std::size_t column = static_cast<std::size_t>(oblique) - static_cast<std::size_t>(GrammaticalCase::dative);
    const auto ending = [column](std::uint64_t n) {
        return takes_one_form(n) ? FEMININE_SINGULAR_ENDINGS[column] : FEMININE_PLURAL_ENDINGS[column];
    };
    return cat(sign, inflected_words(*integer, oblique, Gender::f), " ціл", ending(*integer), " і ",
               inflected_words(*fraction, oblique, Gender::f), " ", DENOMINATOR_STEMS[fraction_digits.size()],
               ending(*fraction));
}

// When parse_u64 yields nothing, the digits are named one by one instead.
std::string integer_text_words(std::string_view digits) {
    if (const auto value = parse_u64(digits)) return cardinal_words(*value);
    std::string out;
    append_digit_names(out, digits);
    return out;
}

// A fraction decimal_words cannot read falls back to "кома" and the digit names: "3" and "1415926"
// give "три кома один чотири один п'ять дев'ять два шість". An empty integer part is read as
// "нуль".
std::string decimal_or_digit_words(std::string_view integer_digits,
                                   std::string_view fraction_digits) {
    if (auto words = decimal_words(integer_digits, fraction_digits)) return std::move(*words);
    std::string out = integer_text_words(integer_digits.empty() ? "0" : integer_digits);
    out.append(" кома ");
    append_digit_names(out, fraction_digits);
    return out;
}

std::string hours_words(std::uint64_t n) {
    return feminine_count_words(n, "година", "години", "годин");
}

// The number is spelled feminine and counted_form picks the noun from the three given forms, as in
// hours_words.
std::string feminine_count_words(std::uint64_t n, std::string_view one, std::string_view few,
                                 std::string_view many) {
    TextPieces out;
    add_gendered(out, n, Gender::f);
    out.add(" ");
    out.add(counted_form(n, one, few, many));
    return out.build();
}

// The numerator is feminine. The denominator is the feminine nominative ordinal after a numerator
// taking the "one" form (1, 21), and the plural ordinal otherwise (2/5).
std::string fraction_words(std::uint64_t numerator, std::uint64_t denominator) {
    TextPieces out;
    add_gendered(out, numerator, Gender::f);
    out.add(" ");
    add_ordinal(out, denominator, takes_one_form(numerator) ? OrdinalForm::nom_f : OrdinalForm::pl);
    return out.build();
}

// The neuter has its own form only in the nominative and accusative. In the other cases it shares
// the masculine form. The masculine accusative is the nominative.
OrdinalForm ordinal_form_for(Case c, Gender gender) {
    const bool feminine = gender == Gender::f;
    switch (c) {
        case Case::nominative: return feminine ? OrdinalForm::nom_f : gender == Gender::n ? OrdinalForm::nom_n : OrdinalForm::nom_m;
        case Case::genitive: return feminine ? OrdinalForm::gen_f : OrdinalForm::gen;
        // The feminine dative and locative share their ending ("п'ятій").
        case Case::dative: return feminine ? OrdinalForm::loc_f : OrdinalForm::dat;
        case Case::accusative: return feminine ? OrdinalForm::acc_f : gender == Gender::n ? OrdinalForm::nom_n : OrdinalForm::nom_m;
        case Case::instrumental: return feminine ? OrdinalForm::ins_f : OrdinalForm::ins;
        case Case::locative: return feminine ? OrdinalForm::loc_f : OrdinalForm::loc;
    }
    // Reached only for a value outside the listed cases.
    return OrdinalForm::nom_m;
}

}  // namespace kelpir
