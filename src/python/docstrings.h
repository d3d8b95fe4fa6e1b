/*
 * Holds every user-visible docstring as a constant char array that the binding code passes to the
 * interpreter, so changing help text never touches the binding logic. Each array is `inline
 * constexpr`, so every translation unit that includes this header shares one definition without a
 * separate source file. The arrays for callables open with a "name(parameters)\n--\n\n" header,
 * while the two class arrays for Span and UncertainSpan have none, so those two types get no text
 * signature. Each text is a promise about behaviour implemented elsewhere, and the examples are
 * checked by doctest. A change in behaviour therefore has to be made here as well, or the doctests
 * fail.
 */
#pragma once
// The docstrings of the module's functions, classes and methods, in the order of registration.
// A callable's docstring opens with its text signature, a "--" line and an empty line, which the
// interpreter turns into `__text_signature__` and drops from `__doc__`; then come the summary
// line, what it returns, the accepted values of each text argument, what it raises, and one
// example. The examples are run as doctests by tests/python/test_docstrings.py.

namespace morvane_py::docstrings {

// ---- The module -----------------------------------------------------------------------------

// What `help(morvane)` opens with: what the module does, its main functions, where the options
// are described. Its example runs as a doctest in tests/python/test_module.py.
inline constexpr char kModule[] =
    "Text normalizer for written Ukrainian: what a reader sees becomes what a speaker says.\n"
    "\n"
    "Numbers are spelled in the right case, gender and number; units, percentages, money,\n"
    "dates and times, ranges, ordinals, identifiers, web addresses, phone numbers,\n"
    "abbreviations, acronyms and Latin words are read aloud. The output is meant for speech\n"
    "synthesis, speech recognition and search indexing.\n"
    "\n"
    "Main functions (each has its own help, with its arguments, errors and an example):\n"
    "    normalize(text)                  the text as spoken, with the default options\n"
    "    normalize_preset(text, preset)   the same with a preset: \"default\", \"tts_friendly\",\n"
    "                                     \"conservative\" or \"search_indexing\"\n"
    "    normalize_with(text, options)    the same with a NormalizeOptions object\n"
    "    flag_uncertain(text)             the places whose reading may be wrong (UncertainSpan)\n"
    "    split_sentences(text)            sentences, as Span objects\n"
    "    tokenize(text)                   tokens, as Span objects\n"
    "    number_to_words(number)          a number in words; number_to_words_case and\n"
    "                                     number_to_ordinal_words give other forms\n"
    "\n"
    "The options (nine styles and eight flags, with every value they accept) are described in\n"
    "help(morvane.NormalizeOptions). Span and UncertainSpan give UTF-8 byte offsets: slice\n"
    "text.encode() with them, not the str.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.normalize(\"До 2 осіб, о 7:30\")\n"
    "    'До двох осіб, о сьомій годині тридцять хвилин'";

// ---- Functions ------------------------------------------------------------------------------

inline constexpr char kNormalize[] =
    "normalize(text)\n--\n\n"
    "Normalize Ukrainian text with the default options.\n"
    "\n"
    "Returns a new str: the text as it is read aloud, with numbers, dates, times, units,\n"
    "money, abbreviations, symbols and other written forms spelled out in Ukrainian words.\n"
    "The default options are those of the preset \"default\".\n"
    "\n"
    "text: any str (\"\" gives \"\").\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.normalize(\"Мені 25 років.\")\n"
    "    \"Мені двадцять п'ять років.\"";

// The expected output is in double quotes because Python's repr picks double quotes for a str that
// holds an apostrophe and no double quote, as "п'яти" does. Doctest compares that repr text
// exactly, so writing it with single quotes would fail. The preset descriptions here are repeated
// in NormalizeOptions and from_preset and must change together with them.
inline constexpr char kNormalizePreset[] =
    "normalize_preset(text, preset)\n--\n\n"
    "Normalize text using a named preset.\n"
    "\n"
    "Returns a new str: the text normalized as `normalize` does, with the options of the preset.\n"
    "\n"
    "text: any str.\n"
    "preset: exactly one of \"default\" (what `normalize` uses), \"tts_friendly\" (ranges read\n"
    "    \"від ... до ...\", phone numbers digit by digit, dates spoken, quotes stripped),\n"
    "    \"conservative\" (acronyms, English words, Latin letters and look-alike letters left as\n"
    "    written, symbols preserved), \"search_indexing\" (straight quotes, symbols preserved,\n"
    "    unknown acronyms, English words and Latin letters left as written).\n"
    "\n"
    "Raises TypeError if text or preset is not a str, ValueError for any other preset name\n"
    "(\"invalid preset ...; expected one of: ...\"); nothing is normalized then.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.normalize_preset(\"5-7 років\", \"tts_friendly\")\n"
    "    \"від п'яти до семи років\"";

// The example reaches the same result as the normalize_preset example by a different route. It
// sets only range_style to "from_to" on a default object, which shows that this one style is
// enough to produce the "від ... до ..." reading. If the default preset ever changes how ranges
// are read, both examples and their expected text have to be checked again.
inline constexpr char kNormalizeWith[] =
    "normalize_with(text, options)\n--\n\n"
    "Normalize text using a mutable `NormalizeOptions` object.\n"
    "\n"
    "Returns a new str: the text normalized as `normalize` does, with the options the object\n"
    "holds when the call starts; later changes to the object do not reach the call.\n"
    "\n"
    "text: any str.\n"
    "options: a NormalizeOptions; its style values are checked now (see NormalizeOptions).\n"
    "\n"
    "Raises TypeError if text is not a str or options is not a NormalizeOptions, ValueError if\n"
    "a style option of options holds a value outside its list (the first in the order of the\n"
    "class's properties is named).\n"
    "\n"
    "Example:\n"
    "    >>> options = morvane.NormalizeOptions()\n"
    "    >>> options.range_style = \"from_to\"\n"
    "    >>> morvane.normalize_with(\"5-7 років\", options)\n"
    "    \"від п'яти до семи років\"";

// The offsets in the example are UTF-8 byte counts. "Привіт." is six two-byte Cyrillic letters
// plus one dot, so it spans 0 to 13. The space at byte 13 is left out, so the next span starts at
// 14. "Як справи?" is 2×2 + 1 + 6×2 + 1 = 18 bytes, giving 14 to 32. Any edit to the example text
// must recompute these numbers.
inline constexpr char kSplitSentences[] =
    "split_sentences(text)\n--\n\n"
    "Split text into sentences and return their text and byte offsets.\n"
    "\n"
    "Returns a new list of Span, one per sentence in order, each without the spaces around it;\n"
    "start and stop are offsets into the UTF-8 encoding of text, not character indices. A text\n"
    "without a sentence (such as \"\") gives an empty list. Abbreviations, initials, list\n"
    "markers, quotes, dialogue dashes and emoticons do not end a sentence.\n"
    "\n"
    "text: any str.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.split_sentences(\"Привіт. Як справи?\")\n"
    "    [Span(start=0, stop=13, text=\"Привіт.\"), Span(start=14, stop=32, text=\"Як справи?\")]";

// The example prints only each token's text and not the whole Span. This keeps the expected output
// free of byte offsets, so it does not depend on the byte length of each Cyrillic letter. It also
// shows that "грн." gives two tokens, the unit and the full stop, rather than one abbreviation
// token.
inline constexpr char kTokenize[] =
    "tokenize(text)\n--\n\n"
    "Split text into tokens and return their text and byte offsets.\n"
    "\n"
    "Returns a new list of Span, one per token in order: words, numbers and punctuation marks,\n"
    "with web and e-mail addresses, handles, hashtags, emoticons, hyphenated words, decimal\n"
    "numbers and a number glued to its unit each kept as one token. start and stop are offsets\n"
    "into the UTF-8 encoding of text, not character indices; \"\" gives an empty list.\n"
    "\n"
    "text: any str.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> [token.text for token in morvane.tokenize(\"Ціна 5 грн.\")]\n"
    "    ['Ціна', '5', 'грн', '.']";

// The example input is shared with the flag_uncertain_with docstring. Here it yields two spans
// because no option settles the date. There, a default NormalizeOptions leaves only '25:00'. The
// pair of doctests thus pins the claim that this result can be longer than the option-based one,
// and both must be edited together.
inline constexpr char kFlagUncertain[] =
    "flag_uncertain(text)\n--\n\n"
    "Report ambiguous spans using the default options.\n"
    "\n"
    "Returns a new list of UncertainSpan: the places of text whose reading is ambiguous (a\n"
    "numeric date, a bare number, an unknown abbreviation) or whose content fails a check (an\n"
    "invalid date, identifier or address). No option is applied, so every detector whose\n"
    "question an option could settle still reports: the result can be longer than\n"
    "flag_uncertain_with(text, NormalizeOptions()) gives. An empty list when nothing is found.\n"
    "\n"
    "text: any str; it is read as written, not as normalized.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> [(span.text, span.category) for span in morvane.flag_uncertain(\"Зустріч 03/04/2024 о 25:00\")]\n"
    "    [('03/04/2024', 'date'), ('25:00', 'time')]";

// The expected ['25:00'] depends on a default-constructed NormalizeOptions settling the reading of
// "03/04/2024". Only the time span is left, while flag_uncertain on the same text also reports the
// date. If the default numeric_date_order were changed to "preserve_ambiguous", the date would
// reappear and this doctest would change.
inline constexpr char kFlagUncertainWith[] =
    "flag_uncertain_with(text, options)\n--\n\n"
    "Report ambiguous spans after applying explicit option choices.\n"
    "\n"
    "Returns a new list of UncertainSpan, as `flag_uncertain` does, leaving out what the\n"
    "options settle (a numeric date is read in the order of numeric_date_order, for one).\n"
    "\n"
    "text: any str; it is read as written, not as normalized.\n"
    "options: a NormalizeOptions; its style values are checked now (see NormalizeOptions).\n"
    "\n"
    "Raises TypeError if text is not a str or options is not a NormalizeOptions, ValueError if\n"
    "a style option of options holds a value outside its list.\n"
    "\n"
    "Example:\n"
    "    >>> options = morvane.NormalizeOptions()\n"
    "    >>> [span.text for span in morvane.flag_uncertain_with(\"Зустріч 03/04/2024 о 25:00\", options)]\n"
    "    ['25:00']";

// The accepted range 0 to 2**64 - 1 is exactly the range of std::uint64_t that number_argument in
// binding.h produces, so negative values and 2**64 surface as OverflowError. In the second
// example, 10**18 + 21 has nineteen digits, 1 followed by 0…021. Read digit by digit, its last
// three words are "нуль", "два" and "один".
inline constexpr char kNumberToWords[] =
    "number_to_words(number)\n--\n\n"
    "Spell an integer in Ukrainian words.\n"
    "\n"
    "Returns a new str: the cardinal number in the nominative, its words joined by single\n"
    "spaces. A number from 10**18 up (above MAX_SPELLED_NUMBER) is read digit by digit, each\n"
    "digit a word: 10**18 gives \"один\" and eighteen times \"нуль\".\n"
    "\n"
    "number: an int from 0 to 2**64 - 1 (True and False count as 1 and 0), or an object with\n"
    "    __index__.\n"
    "\n"
    "Raises TypeError if number is not an integer (a float included), OverflowError if it is\n"
    "negative or 2**64 or more.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.number_to_words(21)\n"
    "    'двадцять один'\n"
    "    >>> morvane.number_to_words(10**18 + 21).split()[-3:]\n"
    "    ['нуль', 'два', 'один']";

// In the example "0-12", only the ASCII digits 0, 1 and 2 are read, in order, and the hyphen is
// skipped. This gives three words joined by single spaces, and "12" is not read as "дванадцять".
// The TypeError for an int is stated because the parameter takes text, unlike the number
// functions.
inline constexpr char kNumberToWordsDigitByDigit[] =
    "number_to_words_digit_by_digit(digits)\n--\n\n"
    "Read every ASCII digit separately.\n"
    "\n"
    "Returns a new str: the word of each ASCII digit 0 to 9 of digits, in order, joined by\n"
    "single spaces; every other character, other scripts' digits included, is skipped, so a\n"
    "text without an ASCII digit gives \"\".\n"
    "\n"
    "digits: any str.\n"
    "\n"
    "Raises TypeError if digits is not a str (an int included), UnicodeEncodeError if it holds\n"
    "a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.number_to_words_digit_by_digit(\"0-12\")\n"
    "    'нуль один два'";

// The header gives form the default "nom_m", so the interpreter's text signature shows the default
// to inspect and help. That header, the "the default" wording and the real default of the binding
// must agree. In the digit-by-digit example, 10**18 + 21 ends in the digits 0, 2, 1. Only the last
// one takes the ordinal form, so "один" becomes "перша".
inline constexpr char kNumberToOrdinalWords[] =
    "number_to_ordinal_words(number, form=\"nom_m\")\n--\n\n"
    "Spell an integer as an ordinal in the requested form.\n"
    "\n"
    "Returns a new str: the ordinal number (третій, двадцять перша) in the given case, gender\n"
    "and number. A number from 10**18 up (above MAX_SPELLED_NUMBER) is read digit by digit,\n"
    "each digit a cardinal word but the last, which is the ordinal in the form: 10**18 gives\n"
    "\"один\", seventeen times \"нуль\" and \"нульовий\".\n"
    "\n"
    "number: an int from 0 to 2**64 - 1, or an object with __index__.\n"
    "form: exactly one of \"nom_m\" (nominative masculine, the default), \"nom_n\" (nominative\n"
    "    neuter), \"nom_f\" (nominative feminine), \"nom_pl\" (nominative plural), \"gen\", \"dat\",\n"
    "    \"prep\", \"loc\", \"ins\" (genitive, dative, prepositional, locative, instrumental\n"
    "    masculine and neuter), \"acc_f\", \"gen_f\", \"ins_f\", \"loc_f\" (accusative,\n"
    "    genitive, instrumental, locative feminine), \"pl\" (genitive plural), \"ins_pl\",\n"
    "    \"loc_pl\" (instrumental and locative plural).\n"
    "\n"
    "Raises TypeError if number is not an integer or form is not a str (None included),\n"
    "OverflowError if number is negative or 2**64 or more, ValueError for any other form name.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.number_to_ordinal_words(3, \"nom_f\")\n"
    "    'третя'\n"
    "    >>> morvane.number_to_ordinal_words(10**18 + 21, \"nom_f\").split()[-3:]\n"
    "    ['нуль', 'два', 'перша']";

// The case names here are full English words ("genitive"), while number_to_ordinal_words takes
// short codes ("gen"). The two lists are independent and must not be merged when editing. In the
// example, 10**18 + 21 read in the instrumental ends with "нулем", "двома" and "одним": every
// digit word, not only the last, is in the case.
inline constexpr char kNumberToWordsCase[] =
    "number_to_words_case(number, case)\n--\n\n"
    "Spell an integer in a grammatical case.\n"
    "\n"
    "Returns a new str: the cardinal number with every word in the case (masculine where a\n"
    "word has a gender); `number_to_words` gives the nominative. A number from 10**18 up (above\n"
    "MAX_SPELLED_NUMBER) is read digit by digit, each digit a word in the case: 10**18 in the\n"
    "genitive gives \"одного\" and eighteen times \"нуля\".\n"
    "\n"
    "number: an int from 0 to 2**64 - 1, or an object with __index__.\n"
    "case: exactly one of \"genitive\", \"dative\", \"instrumental\", \"prepositional\".\n"
    "\n"
    "Raises TypeError if number is not an integer or case is not a str, OverflowError if\n"
    "number is negative or 2**64 or more, ValueError for any other case name (capitals\n"
    "included).\n"
    "\n"
    "Example:\n"
    "    >>> morvane.number_to_words_case(21, \"genitive\")\n"
    "    'двадцяти одного'\n"
    "    >>> morvane.number_to_words_case(10**18 + 21, \"instrumental\").split()[-3:]\n"
    "    ['нулем', 'двома', 'одним']";

// The example checks two points at once. "Див." at the start of the sentence keeps its capital and
// becomes "Дивись", and the hyphenated "р-н" becomes "район". Every other word is left untouched,
// which supports the statement that only the abbreviation step runs.
inline constexpr char kNormalizeAbbreviations[] =
    "normalize_abbreviations(text)\n--\n\n"
    "Normalize common abbreviations.\n"
    "\n"
    "Returns a new str: the text with the written abbreviations of the built-in table (див.,\n"
    "і т. д., до н. е., р-н, б/в, канд. and others) replaced by their full words, whatever the\n"
    "spaces around their dots and their letter case; a capital at the start is kept. Only\n"
    "this step runs: nothing else of the text changes.\n"
    "\n"
    "text: any str.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.normalize_abbreviations(\"Див. також р-н\")\n"
    "    'Дивись також район'";

// The example contrasts the two kinds of acronym. МВС has no vowel, so it is spelled as letter
// names ("ем ве ес"). ЗСУ is read as a word and stays in capitals. If the letter-name table or the
// vowel rule changes, this expected output changes with it.
inline constexpr char kExpandAbbreviations[] =
    "expand_abbreviations(text)\n--\n\n"
    "Expand uppercase Ukrainian acronyms letter by letter.\n"
    "\n"
    "Returns a new str: the text with every acronym in Ukrainian capitals that is read letter\n"
    "by letter (one without a vowel, such as МВС) replaced by the names of its letters; one\n"
    "that is read as a word (ЗСУ, ТОВ) stays. Only this step runs: nothing else changes.\n"
    "\n"
    "text: any str.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.expand_abbreviations(\"Директор МВС і ЗСУ\")\n"
    "    'Директор ем ве ес і ЗСУ'";

// The example shows the lowercasing: the capital K of "Kyiv" comes out as a lowercase "к". It also
// shows the one-to-one letter table mapping the four letters to "київ". A longer letter group such
// as "sh" or "sch" would exercise the longest-group-first rule instead.
inline constexpr char kTransliterateToCyrillic[] =
    "transliterate_to_cyrillic(text)\n--\n\n"
    "Transliterate Latin text to Cyrillic.\n"
    "\n"
    "Returns a new str: the text with every Latin letter rewritten as a lowercase Cyrillic one\n"
    "by a fixed letter table, the longest known letter group first (three letters, then two,\n"
    "then one), accented letters as the nearest Cyrillic letter; every other character stays.\n"
    "\n"
    "text: any str.\n"
    "\n"
    "Raises TypeError if text is not a str, UnicodeEncodeError if it holds a lone surrogate.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.transliterate_to_cyrillic(\"Kyiv\")\n"
    "    'київ'";

// The example source uses "\\t" and "\\n" so that __doc__ holds the characters backslash-t and
// backslash-n, which doctest then reads as Python escapes. A real tab in the docstring would be
// expanded to spaces by doctest before the example runs. The key 'wifi' shows the lowercasing of
// "WiFi".
inline constexpr char kParseVocabulary[] =
    "parse_vocabulary(source)\n--\n\n"
    "Parse a two-column normalization vocabulary from TSV text.\n"
    "\n"
    "Returns a new dict from each Latin word, in lower case, to its Cyrillic reading, ready to\n"
    "assign to NormalizeOptions.vocabulary. Its key order is not the order of the lines.\n"
    "\n"
    "source: tab-separated text whose first line that is neither empty nor a \"#\" comment is\n"
    "    the header latin<TAB>cyrillic; then one pair a line: one ASCII Latin word (each at\n"
    "    most once, whatever its case), a tab, and a non-empty reading without surrounding\n"
    "    spaces, line breaks, NUL or private-use characters U+E000 to U+F8FF: a reading is put\n"
    "    into the output as written. Empty lines and \"#\" lines are skipped; a byte-order mark\n"
    "    is removed.\n"
    "\n"
    "Raises TypeError if source is not a str, ValueError \"vocabulary line N: ...\" naming the\n"
    "first bad line, or \"vocabulary file is missing latin<TAB>cyrillic header\".\n"
    "\n"
    "Example:\n"
    "    >>> morvane.parse_vocabulary(\"latin\\tcyrillic\\nWiFi\\tвайфай\\n\")\n"
    "    {'wifi': 'вайфай'}";

// The 128 MiB limit and the errors listed here are repeated word for word in the
// load_asr_vocabulary_tsv docstring and must be kept in step with it. The example presumes a file
// named vocabulary.tsv holding the two lines it describes.
inline constexpr char kLoadVocabularyTsv[] =
    "load_vocabulary_tsv(path)\n--\n\n"
    "Load a two-column normalization vocabulary from a TSV file.\n"
    "\n"
    "Returns a new dict from each Latin word, in lower case, to its Cyrillic reading: the\n"
    "file's whole text parsed as `parse_vocabulary` parses its source.\n"
    "\n"
    "path: the file's name as a str (not a path object nor bytes), relative to the current\n"
    "    directory unless absolute; the file holds UTF-8 text of at most 128 MiB. It is read\n"
    "    with the interpreter lock released: other threads run while it waits (a FIFO, a slow\n"
    "    disk), and Ctrl-C stops the wait.\n"
    "\n"
    "Raises TypeError if path is not a str, OSError (FileNotFoundError, PermissionError, ...)\n"
    "naming the path if the file cannot be read or is larger than 128 MiB, UnicodeDecodeError\n"
    "naming its line and the path if it is not UTF-8, ValueError as `parse_vocabulary` for a\n"
    "malformed text.\n"
    "\n"
    "Example (vocabulary.tsv holding the lines latin<TAB>cyrillic and WiFi<TAB>вайфай):\n"
    "    >>> morvane.load_vocabulary_tsv(\"vocabulary.tsv\")\n"
    "    {'wifi': 'вайфай'}";

// As in the parse_vocabulary example, the C escapes "\\n" keep a backslash-n in __doc__ for
// doctest to turn into a line break. The expected list shows that the mixed-case word is kept as
// written, unlike vocabulary keys, which are lowercased.
inline constexpr char kParseAsrVocabulary[] =
    "parse_asr_vocabulary(source)\n--\n\n"
    "Parse a one-column ASR vocabulary from TSV text.\n"
    "\n"
    "Returns a new list of the words in their order, duplicates kept, ready to assign to\n"
    "NormalizeOptions.asr_vocabulary.\n"
    "\n"
    "source: text whose first line that is neither empty nor a \"#\" comment is the header\n"
    "    word; then one non-empty word a line, without surrounding spaces, tabs, line breaks,\n"
    "    NUL or private-use characters U+E000 to U+F8FF. Empty lines and \"#\" lines are\n"
    "    skipped; a byte-order mark is removed.\n"
    "\n"
    "Raises TypeError if source is not a str, ValueError \"vocabulary line N: ...\" naming the\n"
    "first bad line, or \"vocabulary file is missing a `word` header\".\n"
    "\n"
    "Example:\n"
    "    >>> morvane.parse_asr_vocabulary(\"word\\nПриватБанк\\n\")\n"
    "    ['ПриватБанк']";

// Mirrors load_vocabulary_tsv except for the parser it refers to and the header it expects. Edits
// to the path rules, the size limit or the list of exceptions belong in both texts.
inline constexpr char kLoadAsrVocabularyTsv[] =
    "load_asr_vocabulary_tsv(path)\n--\n\n"
    "Load a one-column ASR vocabulary from a TSV file.\n"
    "\n"
    "Returns a new list of the words in their order: the file's whole text parsed as\n"
    "`parse_asr_vocabulary` parses its source.\n"
    "\n"
    "path: the file's name as a str (not a path object nor bytes), relative to the current\n"
    "    directory unless absolute; the file holds UTF-8 text of at most 128 MiB. It is read\n"
    "    with the interpreter lock released: other threads run while it waits (a FIFO, a slow\n"
    "    disk), and Ctrl-C stops the wait.\n"
    "\n"
    "Raises TypeError if path is not a str, OSError (FileNotFoundError, PermissionError, ...)\n"
    "naming the path if the file cannot be read or is larger than 128 MiB, UnicodeDecodeError\n"
    "naming its line and the path if it is not UTF-8, ValueError as `parse_asr_vocabulary` for a\n"
    "malformed text.\n"
    "\n"
    "Example (words.tsv holding the lines word and ПриватБанк):\n"
    "    >>> morvane.load_asr_vocabulary_tsv(\"words.tsv\")\n"
    "    ['ПриватБанк']";

// ---- Classes and methods --------------------------------------------------------------------

inline constexpr char kNormalizeOptions[] =
    "NormalizeOptions(preset=\"default\")\n--\n\n"
    "Configuration for `normalize_with` and `flag_uncertain_with`.\n"
    "\n"
    "A new object holds the options of the preset and can be changed property by property.\n"
    "Eight bool flags: expand_known_acronyms, spell_unknown_acronyms, normalize_english_words,\n"
    "transliterate_latin, repair_homoglyphs, validate_dates, parse_thousand_separators,\n"
    "normalize_network_addresses. Nine style options, each a str from its list:\n"
    "    quote_style: \"keep\", \"guillemets\", \"straight\", \"strip\"\n"
    "    range_style: \"compact\", \"from_to\"\n"
    "    phone_style: \"grouped\", \"digit_by_digit\"\n"
    "    symbol_style: \"expand\", \"preserve\"\n"
    "    date_style: \"formal\", \"spoken\"\n"
    "    colon_style: \"contextual\", \"clock\", \"ratio\"\n"
    "    numeric_date_order: \"day_month_year\", \"month_day_year\", \"preserve_ambiguous\"\n"
    "    currency_symbol_policy: \"assume_common\", \"preserve_ambiguous\"\n"
    "    input_tolerance: \"strict\", \"asr\"\n"
    "and asr_vocabulary (a list of str, each word as `parse_asr_vocabulary` requires; any\n"
    "sequence of str but a str or bytes may be assigned) and vocabulary (a dict of str to str,\n"
    "each key one ASCII Latin word, stored in lowercase, each reading as `parse_vocabulary`\n"
    "requires), both empty in every preset. A reading of the vocabulary is put into the output\n"
    "as written. Reading a list or dict gives a new copy. Calling __init__ again\n"
    "gives an object its preset's values again. A style value is stored as assigned and checked\n"
    "only when the object is passed to `normalize_with` or `flag_uncertain_with`. The\n"
    "representation names the preset and every setting changed from it. Objects pickle and copy\n"
    "(also with `copy.copy` and `copy.deepcopy`) with every value as stored, so they can be sent\n"
    "to worker processes.\n"
    "\n"
    "preset: exactly one of \"default\", \"tts_friendly\", \"conservative\", \"search_indexing\"\n"
    "    (see `normalize_preset`).\n"
    "\n"
    "Raises TypeError if preset is not a str, ValueError for any other preset name. Assigning\n"
    "a value of the wrong type to a property raises TypeError (a flag takes only a bool, not\n"
    "0 or 1) and leaves it unchanged, as does a vocabulary entry or word that `parse_vocabulary`\n"
    "or `parse_asr_vocabulary` would refuse (ValueError); deleting one raises AttributeError.\n"
    "\n"
    "Example:\n"
    "    >>> options = morvane.NormalizeOptions(\"tts_friendly\")\n"
    "    >>> options.date_style = \"formal\"\n"
    "    >>> options\n"
    "    NormalizeOptions(preset=\"tts_friendly\", date_style=\"formal\")";

// The header has no "$self", so inspect shows only preset as a parameter. The example's 'preserve'
// matches the description of "conservative" in normalize_preset, where symbols are preserved. If
// that preset's symbol_style changes, both texts and this doctest change.
inline constexpr char kFromPreset[] =
    "from_preset(preset)\n--\n\n"
    "Return a new NormalizeOptions holding the options of the preset.\n"
    "\n"
    "The same as NormalizeOptions(preset), but preset is required.\n"
    "\n"
    "preset: exactly one of \"default\", \"tts_friendly\", \"conservative\", \"search_indexing\".\n"
    "\n"
    "Raises TypeError if preset is missing or not a str, ValueError for any other name.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.NormalizeOptions.from_preset(\"conservative\").symbol_style\n"
    "    'preserve'";

// "$self" in the header marks the bound receiver, which the interpreter leaves out of the
// signature it shows. The example relies on the default preset's quote_style being "keep".
// Assigning "strip" to the copy leaves the original at "keep", which is what the tuple output
// checks.
inline constexpr char kCopy[] =
    "copy($self)\n--\n\n"
    "Return a new, independent NormalizeOptions with the same values.\n"
    "\n"
    "Changes to the copy do not reach this object, nor the other way round.\n"
    "\n"
    "Raises RuntimeError only if another thread is assigning to the object at that moment.\n"
    "\n"
    "Example:\n"
    "    >>> options = morvane.NormalizeOptions()\n"
    "    >>> copied = options.copy()\n"
    "    >>> copied.quote_style = \"strip\"\n"
    "    >>> options.quote_style, copied.quote_style\n"
    "    ('keep', 'strip')";

// This text has no example, so doctest runs nothing for it. Its claims are covered by the pickling
// and copying promises in the NormalizeOptions docstring.
inline constexpr char kReduce[] =
    "__reduce__($self)\n--\n\n"
    "Return what pickle and copy need to rebuild the object with the same values.";

// The "/" in the header marks state as positional-only. The text fixes the state's shape as a
// two-item tuple, None followed by a dict keyed by property name, which must match what __reduce__
// returns. The all-or-nothing rule means a refused value or an unknown name leaves the object
// exactly as it was.
inline constexpr char kSetState[] =
    "__setstate__($self, state, /)\n--\n\n"
    "Assign the values that __reduce__ gave, (None, a dict of property values); pickle and\n"
    "copy call it. All or nothing: a state with a value a property refuses (TypeError,\n"
    "ValueError) or a name that is no property (ValueError) changes nothing.";

// The parameter order start, stop, text matches the order of Span's properties. The leading
// underscore keeps the function out of the public list. As module_attribute in binding.h notes,
// pickle looks up these rebuilding functions in the module `morvane`.
inline constexpr char kRestoreSpan[] =
    "_restore_span(start, stop, text)\n--\n\n"
    "Rebuild a Span from its fields; pickle calls it.";

// The six parameters follow the order in which the UncertainSpan docstring lists its properties,
// including reason, which the representation leaves out. A pickle made with this order can only be
// loaded by a function that keeps it.
inline constexpr char kRestoreUncertainSpan[] =
    "_restore_uncertain_span(start, stop, text, reason, category, severity)\n--\n\n"
    "Rebuild an UncertainSpan from its fields; pickle calls it.";

// Has no "--" signature header, so the type gets no text signature. In the example, "Ціна" is four
// two-byte letters (8 bytes), and the space makes 9, so the token '5' spans bytes 9 to 10. Slicing
// the encoded bytes, not the str, recovers it.
inline constexpr char kSpan[] =
    "A sentence or token with UTF-8 byte offsets into the input.\n"
    "\n"
    "Made by `split_sentences` and `tokenize`, never directly (calling the class raises\n"
    "TypeError), and read-only (assigning raises AttributeError). Properties:\n"
    "    start: int, the offset of the first byte in the UTF-8 encoding of the input\n"
    "    stop: int, the offset just after the last byte\n"
    "    text: str, the input between the two offsets\n"
    "so the offsets count bytes, not characters: a Cyrillic letter takes two. The spans of one\n"
    "call share the input's text, and `text` is made from it each time it is read: a span that\n"
    "is kept keeps that text alive. Spans with equal fields compare equal and hash alike, and\n"
    "they pickle, so they can come back from a worker process.\n"
    "\n"
    "Example:\n"
    "    >>> text = \"Ціна 5 грн\"\n"
    "    >>> span = morvane.tokenize(text)[1]\n"
    "    >>> span.start, span.stop, text.encode()[span.start:span.stop].decode()\n"
    "    (9, 10, '5')";

// The expected representation omits reason, as the property list says. Its offsets follow from the
// UTF-8 byte count: "Зустріч" is 7×2 = 14 bytes, plus a space, gives 15, and the ten ASCII bytes
// of "03/04/2024" end at 25. Adding a category or severity value means extending these lists.
inline constexpr char kUncertainSpan[] =
    "An input span whose spoken interpretation may be ambiguous.\n"
    "\n"
    "Made by `flag_uncertain` and `flag_uncertain_with`, never directly (calling the class\n"
    "raises TypeError), and read-only (assigning raises AttributeError). Properties:\n"
    "    start, stop: int, UTF-8 byte offsets of the span in the input, as in Span\n"
    "    text: str, the input between the two offsets\n"
    "    reason: str, why the span was reported, in English (not in the representation)\n"
    "    category: str, one of \"ambiguous_abbreviation\", \"bare_number\", \"currency\", \"date\",\n"
    "        \"identifier\", \"foreign_word\", \"mixed_script\", \"roman_numeral\", \"unit\", \"web\",\n"
    "        \"invalid_date\", \"ambiguous_number_grouping\", \"agreement\", \"time\", \"fraction\",\n"
    "        \"network\", \"scientific\", \"coordinate\", \"approximate_match\"\n"
    "    severity: str, one of \"info\", \"warning\", \"error\"\n"
    "Like Span, it compares and hashes by its fields and pickles.\n"
    "\n"
    "Example:\n"
    "    >>> morvane.flag_uncertain(\"Зустріч 03/04/2024\")[0]\n"
    "    UncertainSpan(start=15, stop=25, text=\"03/04/2024\", category=\"date\", severity=\"warning\")";

}  // namespace morvane_py::docstrings
