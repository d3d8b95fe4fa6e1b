#pragma once
// Word passes: speech-recognition repairs, the abbreviation table, acronyms, Latin words and
// the tokens that mix letters and digits.
//
//   correct_asr_vocabulary("педеве", true, {})     -> "ПДВ"
//   expand_table_abbreviations("і т. д.")          -> "і так далі."
//   read_mixed_cyrillic_tokens("Ту-154")           -> "Ту сто п'ятдесят чотири"
//   expand_acronym_matches("без ПДВ")              -> "без податку на додану вартість"
//   spell_acronyms("МВС")                          -> "ем ве ес"
//   read_alphanumeric_tokens("5G")                 -> "п'ять джі"
//   read_latin_words("Docker", {}, false)          -> "докер"
//   read_foreign_words("Bologna ragazzi")          -> "болонья рагацці"
//   transliterate_latin_text("Kyiv")               -> "київ"
//
// Each pass takes the working text and returns the new one; what a pass cannot read stays
// exactly as written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelpir/protected_spans.h"
#include "kelpir/readings/chemical_formulas.h"
#include "kelpir/readings/code_numbers.h"
#include "kelpir/readings/letter_digit_tokens.h"
#include "kelpir/vocabulary.h"

namespace kelpir {

// ---- The caller's vocabulary as the Latin readings use it (latin_words.cpp) -----------------

// A caller's reading is final: it is put into the text masked in `spans`, so that it comes out
// exactly as the caller wrote it and no later step reads it again ({"a": "ЕЙ"} stays "ЕЙ", never
// spelled as an acronym). Without spans (a pass run on its own) it is put in as written.
class CallerVocabulary {
public:
    CallerVocabulary(const Vocabulary& words, ProtectedSpans* spans) : words_(words), spans_(spans) {}

    bool contains(std::string_view lowered) const { return words_.contains(lowered); }
    // The text that stands for the caller's reading of a lowercase word, or none.
    std::optional<std::string> reading(std::string_view lowered) const;

private:
    const Vocabulary& words_;
    ProtectedSpans* spans_;
};

// ---- ASR vocabulary correction (asr_vocabulary.cpp) -----------------------------------------

// Cyrillic words and runs of words that speech recognition spelled by ear, brought back to the
// caller's list or the built-in vocabulary (Latin-word readings, known acronyms, spelled-out
// acronyms). A copy of the text when `asr` is false.
std::string correct_asr_vocabulary(std::string_view text, bool asr, const AsrVocabulary& asr_vocabulary);

// ---- Table abbreviations (table_abbreviations.cpp) ------------------------------------------

// The abbreviations of ABBREVIATION_TABLE, tolerant of spaces around their dots and of case;
// a capital at the start stays a capital.
std::string expand_table_abbreviations(std::string_view text);
// The same, taking over the text, which comes back moved where it holds no abbreviation.
std::string expand_table_abbreviations(std::string&& text);

// ---- Military units and weapons (military_units.cpp) ----------------------------------------

// "47-ї ОМБр" -> "сорок сьомої окремої механізованої бригади", "35 БпЛА" -> "35 безпілотників",
// "бригади ТрО" -> "бригади територіальної оборони", "ОК «Південь»" -> "оперативне командування
// «Південь»" (data/military_units.tsv). `may_hold_military_unit`: a piece every one of them holds.
bool may_hold_military_unit(std::string_view text);
std::string read_military_units(std::string_view text);

// ---- Abbreviations read in their context (context_abbreviations.cpp) -----------------------

// мал., дод., поч., р. (a river), реєстр., ауд., вид. (beside its number), прим. (a note; after
// a number the units read copies), the languages грец., лат., англ., нім., франц., укр., and
// "тис." after a Roman numeral or an ordinal (a millennium), in the case their context asks for.
std::string expand_context_abbreviations(std::string_view text);

// "т. зв." agreeing with the word after it, "в. о.", "о." (a priest before a name, an island
// before the name of one), "ч.", "ст." and "дес." before a form of "ложка", "ст." after the
// number of a century or before a station's name, the ranks "ст. н. с." and "ст. викл.", and
// "р. н." after a year: each in the form its context asks for.
// expand_context_abbreviations reads these first.
// `kinds` says which readings the text may need: the phrase_kind_of the words before its full
// stops, joined and then completed by complete_phrase_kinds; 0 when it needs none.
unsigned phrase_kind_of(std::string_view word);
unsigned complete_phrase_kinds(unsigned kinds, std::string_view text);
std::string expand_phrase_abbreviations(std::string_view text, unsigned kinds);

// The run of Cyrillic letters right before the full stop at `dot`, of at most `longest` bytes
// and with no other letter before it ("вул" of "на вул."); empty where there is none.
std::string_view word_before_stop(std::string_view text, std::size_t dot, std::size_t longest);

// The ending of a hard adjective standing before `word` (lower case), a noun or an adjective the
// lexicon knows, with `before` the text in front of the adjective: "ий", "ої", "ими" ... Where
// the word's form names more than one case the word before decides, else the nominative; nothing
// for a word the lexicon does not know as a noun or an adjective.
std::optional<std::string_view> adjective_ending_before(std::string_view word, std::string_view before);

// ---- Formula notation (formula_notation.cpp) ------------------------------------------------

// Subscript counts of a chemical formula as digits (its Cyrillic look-alikes as Latin symbols),
// an ion's superscript charge in words, the acidity "pH", isotopes and the elements that name a
// mineral's kind: "Н₂SO₄" -> "H2SO4", "SO₄²⁻" -> "SO4 два мінус", "pH" -> "пе аш", "²³⁵U" ->
// "уран-двісті тридцять п'ять", "Cl-апатит" -> "хлор-апатит".
std::string read_formula_notation(std::string_view text);
// The gate of the step: a subscript digit, a superscript plus or minus, a superscript digit, the
// letters of "pH", or a Latin letter joined by a hyphen to a Cyrillic word.
bool may_hold_formula_notation(std::string_view text);
// A chemical equation, its formulas joined by "+" and its sides by an arrow or "=":
// "2Na + Cl₂ → 2NaCl" -> "два натрій плюс хлор два дає два натрій хлор".
std::string read_chemical_equations(std::string_view text);
// The gate: an arrow of a reaction (→ ⟶ ⇌ ⇄), or "=" in a text with "+".
bool may_hold_chemical_equation(std::string_view text);
// A formula with a counted group in brackets, "Ca(OH)2", read by its symbols; and its gate.
std::string read_bracketed_formulas(std::string_view text);
bool may_hold_bracketed_formula(std::string_view text);

// ---- Codes of letters and digits (letter_codes.cpp) ------------------------------------------

// Codes whose Latin letters Ukrainians name the Ukrainian way, read before the units take a letter
// for a unit: an oil's viscosity grade ("5W-30" -> "п'ять ве тридцять") and an error or socket
// code after its noun ("Помилка E27" -> "Помилка е двадцять сім", "цоколь E14").
std::string read_letter_codes(std::string text);
// The gate of the step: a "W" after a digit, or a noun of an error, a code or a socket.
bool may_hold_letter_codes(std::string_view text);
// A recommendation's code with its stop, "H.264" -> "аш двісті шістдесят чотири", "X.509" -> "ікс
// п'ятсот дев'ять": read as the code written without the stop.
std::string read_dotted_letter_codes(std::string text);
// Its gate: a capital, a stop and three digits.
bool has_dotted_letter_code(std::string_view text);

// ---- Greek letters (greek_letters.cpp) ------------------------------------------------------

// A Greek letter alone by its name ("Δt" -> "дельта t"), a Greek word in Ukrainian letters
// ("μίμημα" -> "мімема").
std::string read_greek_letters(std::string_view text);

// ---- Abbreviated adjectives (adjective_abbreviations.cpp) -----------------------------------

// The adjectives of data/adjective_abbreviations.tsv before a word in small letters, with the
// ending it asks for: "міжнар. перевезенні" -> "міжнародному перевезенні".
std::string expand_adjective_abbreviations(std::string_view text);

// "годині год." and "години год.": the hour word already says it; a stop that ends the sentence
// stays.
std::string drop_hour_after_hour_word(std::string_view text);

// ---- Mixed Cyrillic tokens (mixed_tokens.cpp) -----------------------------------------------

// Tokens of Cyrillic letters, digits and separators that hold a capital or a multiplication
// "х", read piece by piece.
std::string read_mixed_cyrillic_tokens(std::string text);


// ---- Acronyms (acronyms.cpp, acronym_cases.cpp) ---------------------------------------------

// The names of the text's capitals that have one, in order ("ЗСУ" -> зе, ес, у).
std::vector<std::string_view> collect_letter_names(std::string_view text);

// Which runs of capitals the speller spells: those without a vowel, or also the acronyms with a
// vowel that speakers spell ("США", "ОТГ", "ТОВ"; not "НАТО", "ЗМІ" or a word in capitals).
enum class AcronymSpelling : std::uint8_t { without_vowel, as_spoken };

// Runs of two or more Ukrainian capitals spelled by their letter names: "МВС" -> "ем ве ес".
std::string spell_acronyms(std::string_view text, AcronymSpelling which = AcronymSpelling::without_vowel);

// Known acronyms replaced by their expansions where the case is known: at the start of a
// sentence in the nominative (capitalised), after a preposition in the case it governs.
std::string expand_acronym_matches(std::string_view text);

// ---- Alphanumeric tokens (alphanumeric_tokens.cpp) ------------------------------------------

// "IPv6", "5G", "3D", "x86", "21st" and any other token of ASCII letters and digits.
std::string read_alphanumeric_tokens(std::string text);


// ---- Model names (model_names.cpp) ----------------------------------------------------------

// "i7-13700K", "Ryzen 5 5600X", "RTX 4090" -> "ай сім тринадцять тисяч сімсот кей", "Ryzen 5 п'ять
// тисяч шістсот екс", "RTX сорок дев'яносто": a model number is a name, never a range, a
// temperature or a unit.
std::string read_model_names(std::string text);
// A digit joined to a digit by a hyphen, the shape of an aircraft's series ("737-800", "Ан-124-100").
bool may_hold_aircraft_series(std::string_view text);
// "Airbus A320-200", "Boeing 737-800", "Ан-124-100" -> "... а триста двадцять – двісті", "...
// сімсот тридцять сім – вісімсот", "Ан сто двадцять чотири – сто": a type and its series, never a
// range or one number.
std::string read_aircraft_series(std::string text);

// ---- Credit ratings (credit_ratings.cpp) ----------------------------------------------------

// Whether the text names a rating or an agency, and so may hold a grade such as "BB-".
bool may_hold_credit_rating(std::string_view text);
// "Рейтинг знижено з BB до CCC" -> "... з бі-бі до сі-сі-сі": a grade by its letters, never a
// Roman numeral; "B-" is "бі мінус", Moody's "Baa1" "бі-ей-ей один".
std::string read_credit_ratings(std::string text);

// ---- Functions of school mathematics (math_functions.cpp) -----------------------------------

bool may_hold_math_function(std::string_view text);
// "sin 45°" -> "синус 45°", "ln x" -> "натуральний логарифм ікс", "log₂ 8" -> "логарифм восьми за
// основою два".
std::string read_math_functions(std::string_view text);

// ---- Latin words (latin_words.cpp) ----------------------------------------------------------

// Whether a capital follows a small letter in the word: words joined ("VoiceOver"), a name written
// so ("iPhone").
bool has_inner_capital(std::string_view word);

// Latin words read from the caller's vocabulary, then the built-in map, the acronyms said as a
// word and the English words by their sound (and, with `asr`, the built-in map's nearest entry);
// capital words that none knows spelled letter by letter. The caller's readings are masked in
// `spans` where the pipeline gives them (see CallerVocabulary).
std::string read_latin_words(std::string text, const Vocabulary& vocabulary, bool asr,
                             ProtectedSpans* spans = nullptr);

// The Latin terms said as Ukrainian says them, before any reading of their words or letters: the
// phrases of data/latin_terms.tsv ("de jure" -> "де-юре", "in absentia" -> "ін абсенція"), the Rh
// factor with its sign ("Rh+" -> "резус плюс") and a blood group ("A(II)" -> "друга").
std::string read_latin_terms(std::string_view text);

// ---- Words in no table, by their language (foreign_words.cpp) -------------------------------

enum class LatinLanguage : unsigned char { none, en, de, it, fr, es, pl, la, uk };

// The phrase of Latin words around a word (blanks, hyphens and apostrophes join them) and the
// language its spellings point to; `none` where nothing does.
struct PhraseLanguage {
    std::size_t begin = 0;
    std::size_t stop = 0;
    LatinLanguage language = LatinLanguage::none;
    // Every word is capitalised, and none is a common English word: a name ("Anna", "Franco
    // Nero"), whose words the dictionary does not read.
    bool name = false;
    // A language's name stands before the phrase ("(лат. nucleus)"): its language holds for every
    // word.
    bool labelled = false;
    // The run of phrases joined by dashes that `name` was told over; empty where no dash joins it.
    std::size_t run_begin = 0;
    std::size_t run_stop = 0;
};
// `before` is the phrase found last in the same text, or null: a phrase of the same run of phrases
// joined by dashes takes its `name` as it is, and a long run is looked over once, not once a phrase.
PhraseLanguage phrase_language(std::string_view text, std::size_t start, std::size_t end,
                               const PhraseLanguage* before = nullptr);

// The language of one word of a phrase: the phrase's, unless its own letters belong to one
// language alone ("spółka" Polish beside English words), it is a small word of another language
// ("de" of "Tour de France") or a Ukrainian name ("Kyiv").
LatinLanguage word_language(std::string_view word, const PhraseLanguage& phrase);

// Whether a language has letter rules of its own (Ukrainian names are transliterated).
bool has_own_rules(LatinLanguage language);

// How much a word's spelling weighs for English (data/language_marks.tsv): "Things" 2.5 (th,
// ing), "Anna" 0.
double english_spelling_weight(std::string_view word);
// How much a word's spelling weighs for the language other than English and Ukrainian that it
// points to most: "Vivaldi" 0.6, "Elton" 0.
double foreign_spelling_weight(std::string_view word);
// A name's word of the English dictionary, not a common word, is read as English only with English
// spellings of this weight at least ("Abbey", not "Anna" or "Chopin").
inline constexpr double kEnglishNameSpelling = 1;

// A word read by the letter rules of a language: ("Bologna", it) -> "болонья".
std::string read_by_language(std::string_view word, LatinLanguage language);

// The Latin words that no table read, by the rules of their phrase's language; what has no
// language is left for the transliteration.
std::string read_foreign_words(std::string_view text);

// ---- Lone Latin letters (latin_letters.cpp) ------------------------------------------------

// A Latin letter, a hyphen and a Cyrillic letter ("Cl-апатит", "T-клітини"): the gate of the
// readings of an element or a letter before a hyphenated word.
bool has_latin_letter_before_hyphenated_word(std::string_view text);

// A Latin letter of a formula read by its name in mathematics, or by the caller's vocabulary: a
// lowercase letter standing alone ("n = 30", "(p < 0,01)"), a capital beside a sign or after a
// word such as "точка", a function call ("f(x)" -> "еф від ікс") and a number's multiplied
// letter ("2x + 1"). Units after numbers, Ukrainian one-letter words typed with a Latin
// look-alike and letters of Latin phrases stay. The caller's readings are masked in `spans` where
// the pipeline gives them (see CallerVocabulary).
std::string read_lone_latin_letters(std::string_view text, const Vocabulary& vocabulary,
                                    ProtectedSpans* spans = nullptr);
// The same, taking over the text, which comes back moved where it holds no such letter.
std::string read_lone_latin_letters(std::string&& text, const Vocabulary& vocabulary,
                                    ProtectedSpans* spans = nullptr);

// ---- Transliteration (transliteration.cpp) --------------------------------------------------

// Every Latin letter written in lowercase Cyrillic.
std::string transliterate_latin_text(std::string_view text);
// The same, taking over the text, which comes back moved where it holds nothing to transliterate.
std::string transliterate_latin_text(std::string&& text);

}  // namespace kelpir
