"""NormalizeOptions and the three normalization functions: construction, properties, conversion
errors with their messages, and calls from several threads."""

import subprocess
import sys
import threading
from pathlib import Path

import pytest

import cases
import morvane
from morvane import NormalizeOptions

CORPORA = [Path(__file__).resolve().parents[2].parent / "shared" / "corpus" / name for name in ("uk-real.txt", "uk-digits.txt")]

PRESETS = "default, tts_friendly, conservative, search_indexing"
FLAGS = [
    "expand_known_acronyms", "spell_unknown_acronyms", "normalize_english_words", "transliterate_latin",
    "repair_homoglyphs", "validate_dates", "parse_thousand_separators", "normalize_network_addresses",
]
STYLES = {
    "quote_style": "keep, guillemets, straight, strip",
    "range_style": "compact, from_to",
    "phone_style": "grouped, digit_by_digit",
    "symbol_style": "expand, preserve",
    "date_style": "formal, spoken",
    "colon_style": "contextual, clock, ratio",
    "numeric_date_order": "day_month_year, month_day_year, preserve_ambiguous",
    "currency_symbol_policy": "assume_common, preserve_ambiguous",
    "input_tolerance": "strict, asr",
}


def fields(options):
    return {name: getattr(options, name) for name in FLAGS + list(STYLES) + ["asr_vocabulary", "vocabulary"]}


def notes(error):
    return getattr(error.value, "__notes__", [])


def note_for(parameter):
    """The note a conversion failure carries, where the interpreter has notes."""
    return [f"while processing '{parameter}'"] if sys.version_info >= (3, 11) else []


# ---- Construction ---------------------------------------------------------------------------

PRESET_FIELDS = {
    "default": {},
    "tts_friendly": {"range_style": "from_to", "phone_style": "digit_by_digit", "date_style": "spoken",
                     "quote_style": "strip"},
    "conservative": {"expand_known_acronyms": False, "spell_unknown_acronyms": False,
                     "normalize_english_words": False, "transliterate_latin": False, "repair_homoglyphs": False,
                     "symbol_style": "preserve"},
    "search_indexing": {"spell_unknown_acronyms": False, "normalize_english_words": False,
                        "transliterate_latin": False, "symbol_style": "preserve", "quote_style": "straight"},
}


@pytest.mark.parametrize("preset", list(PRESET_FIELDS))
def test_presets_fill_every_field(preset):
    expected = {name: True for name in FLAGS}
    expected.update({name: choices.split(", ")[0] for name, choices in STYLES.items()})
    expected.update(asr_vocabulary=[], vocabulary={})
    expected.update(PRESET_FIELDS[preset])
    assert fields(NormalizeOptions(preset)) == expected
    assert fields(NormalizeOptions.from_preset(preset=preset)) == expected
    assert fields(NormalizeOptions().from_preset(preset)) == expected


def with_values(preset="default", **values):
    options = NormalizeOptions(preset)
    for name, value in values.items():
        setattr(options, name, value)
    return options


def test_default_construction_and_representation():
    options = NormalizeOptions()
    assert fields(options) == fields(NormalizeOptions.from_preset("default"))
    assert repr(options) == 'NormalizeOptions(preset="default")'
    assert options != NormalizeOptions() and options == options
    assert hash(options) == hash(options)


def test_class_facts():
    assert NormalizeOptions.__module__ == "morvane"
    assert NormalizeOptions.__qualname__ == "NormalizeOptions"
    assert NormalizeOptions.__doc__.splitlines()[0] == "Configuration for `normalize_with` and `flag_uncertain_with`."
    assert NormalizeOptions.__text_signature__ == '(preset="default")'
    assert NormalizeOptions.from_preset.__doc__.startswith("Return a new NormalizeOptions")
    assert NormalizeOptions.from_preset.__text_signature__ == "(preset)"
    assert NormalizeOptions.copy.__text_signature__ == "($self)"
    properties = [name for name, value in vars(NormalizeOptions).items()
                  if type(value).__name__ == "getset_descriptor" and not name.startswith("__")]
    assert properties == FLAGS + list(STYLES) + ["asr_vocabulary", "vocabulary"]
    with pytest.raises(TypeError):
        type("Sub", (NormalizeOptions,), {})
    with pytest.raises(AttributeError):
        NormalizeOptions().other = 1
    assert not hasattr(NormalizeOptions(), "__dict__")


@pytest.mark.parametrize(
    "options, expected",
    [
        (with_values("tts_friendly", date_style="formal"), 'NormalizeOptions(preset="tts_friendly", date_style="formal")'),
        (with_values("conservative", range_style="wide\t", expand_known_acronyms=True, symbol_style="preserve",
                     asr_vocabulary=["б", "а"], vocabulary={"wifi": "вайфай", "API": "ей пі ай"}),
         'NormalizeOptions(preset="conservative", expand_known_acronyms=True, range_style="wide\\t", '
         'asr_vocabulary=["б", "а"], vocabulary={"api": "ей пі ай", "wifi": "вайфай"})'),
        # A quote inside a value is escaped: one word with a quote never prints as two words.
        (with_values("default", asr_vocabulary=['a", "b']), 'NormalizeOptions(preset="default", asr_vocabulary=["a\\", \\"b"])'),
        (with_values("default", asr_vocabulary=["a", "b"]), 'NormalizeOptions(preset="default", asr_vocabulary=["a", "b"])'),
        (with_values("search_indexing", validate_dates=False, vocabulary={"a": "b"}),
         'NormalizeOptions(preset="search_indexing", validate_dates=False, vocabulary={"a": "b"})'),
    ],
    ids=["one change", "every kind", "quote in a word", "two words", "flag and vocabulary"],
)
def test_representation_shows_every_change_from_the_preset(options, expected):
    assert repr(options) == expected
    assert repr(options.copy()) == expected


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: NormalizeOptions("Default"), ValueError, f'invalid preset "Default"; expected one of: {PRESETS}'),
        (lambda: NormalizeOptions.from_preset("tts_friendly "), ValueError,
         f'invalid preset "tts_friendly "; expected one of: {PRESETS}'),
        (lambda: NormalizeOptions(None), TypeError, "'None' is not an instance of 'str'"),
        (lambda: NormalizeOptions(preset=3), TypeError, "'int' object is not an instance of 'str'"),
        (lambda: NormalizeOptions.from_preset(), TypeError,
         "NormalizeOptions.from_preset() missing 1 required positional argument: 'preset'"),
        (lambda: NormalizeOptions("default", "x"), TypeError,
         "NormalizeOptions.__new__() takes from 0 to 1 positional arguments but 2 were given"),
        (lambda: NormalizeOptions(name="default"), TypeError,
         "NormalizeOptions.__new__() got an unexpected keyword argument 'name'"),
    ],
    ids=["capitalised", "trailing space", "None", "int", "from_preset missing", "surplus", "unknown keyword"],
)
def test_construction_errors(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == message


# A mistaken name as long as a file is cut in the message as a mistaken value is; one of 80
# characters is shown whole.
@pytest.mark.parametrize(
    "call, display, name, shown",
    [
        (NormalizeOptions, "NormalizeOptions.__new__()", "x" * 10**6, "'" + "x" * 80 + "'… (1000000 characters)"),
        (morvane.normalize, "normalize()", "ї" * 81, "'" + "ї" * 80 + "'… (81 characters)"),
        (morvane.normalize, "normalize()", "я" * 80, "'" + "я" * 80 + "'"),
    ],
    ids=["constructor, a million", "normalize, 81", "normalize, 80"],
)
def test_long_unknown_keyword_names_are_cut(call, display, name, shown):
    with pytest.raises(TypeError) as raised:
        call(**{name: 1})
    assert str(raised.value) == f"{display} got an unexpected keyword argument {shown}"


# ---- Properties -----------------------------------------------------------------------------

def test_assigned_values_are_stored_as_given():
    # The words of a vocabulary are stored in lowercase, the form the readings look up.
    options = NormalizeOptions()
    options.range_style = "wide"
    options.quote_style = ""
    options.validate_dates = False
    options.asr_vocabulary = ("Нова пошта", "слово")
    options.vocabulary = {"Wi-Fi": "вай-фай", "x": "ікс"}
    assert options.range_style == "wide"
    assert options.quote_style == ""
    assert options.validate_dates is False
    assert options.asr_vocabulary == ["Нова пошта", "слово"]
    assert options.vocabulary == {"wi-fi": "вай-фай", "x": "ікс"}

    words = options.asr_vocabulary
    words.append("інше")
    options.vocabulary["y"] = "у"
    assert options.asr_vocabulary == ["Нова пошта", "слово"]
    assert "y" not in options.vocabulary


@pytest.mark.parametrize(
    "name, value, error, message",
    [
        ("validate_dates", 1, TypeError, "'int' object is not an instance of 'bool'"),
        ("validate_dates", None, TypeError, "'None' is not an instance of 'bool'"),
        ("quote_style", b"keep", TypeError, "'bytes' object is not an instance of 'str'"),
        ("asr_vocabulary", "слово", TypeError, "expected a list of str, not a single str"),
        ("asr_vocabulary", 5, TypeError, "'int' object is not an instance of 'Sequence'"),
        ("asr_vocabulary", ["a", 1], TypeError, "asr_vocabulary item 1: 'int' object is not an instance of 'str'"),
        ("vocabulary", [("a", "б")], TypeError, "'list' object is not an instance of 'dict'"),
        ("vocabulary", {"a": 1}, TypeError, "vocabulary key \"a\": 'int' object is not an instance of 'str'"),
        ("vocabulary", {1: "б"}, TypeError, "vocabulary key: 'int' object is not an instance of 'str'"),
    ],
)
def test_refused_assignments_leave_the_field_unchanged(name, value, error, message):
    options = NormalizeOptions()
    before = getattr(options, name)
    with pytest.raises(error) as raised:
        setattr(options, name, value)
    assert str(raised.value) == message
    assert notes(raised) == note_for(name)
    assert getattr(options, name) == before


def test_numpy_bool_is_a_flag():
    numpy = pytest.importorskip("numpy", reason="numpy is not installed: .venv/bin/python -m pip install numpy")
    options = NormalizeOptions()
    options.repair_homoglyphs = numpy.bool_(False)
    assert options.repair_homoglyphs is False


@pytest.mark.parametrize("name", ["quote_style", "validate_dates", "asr_vocabulary", "vocabulary"])
def test_properties_cannot_be_deleted(name):
    options = NormalizeOptions()
    with pytest.raises(AttributeError) as raised:
        delattr(options, name)
    assert str(raised.value) == f"property '{name}' of 'NormalizeOptions' object has no deleter"


def test_copies_are_independent():
    options = NormalizeOptions("tts_friendly")
    options.vocabulary = {"a": "а"}
    copy = options.copy()
    assert fields(copy) == fields(options) and copy is not options
    copy.range_style = "compact"
    copy.asr_vocabulary = ["слово"]
    options.vocabulary = {}
    assert options.range_style == "from_to" and options.asr_vocabulary == []
    assert copy.vocabulary == {"a": "а"}


# ---- The three functions --------------------------------------------------------------------

def test_normalize_functions_agree_on_the_default_options():
    text = "  Текст  ,  == не заголовок  "
    expected = "Текст, дорівнює дорівнює не заголовок"
    assert morvane.normalize("") == ""
    assert morvane.normalize(text) == expected
    assert morvane.normalize(text=text) == expected
    assert morvane.normalize_preset(text, "default") == expected
    assert morvane.normalize_with(text, NormalizeOptions()) == expected
    assert morvane.normalize_with(options=NormalizeOptions(), text=text) == expected


@pytest.mark.parametrize(
    "text, expected",
    [
        ("Ціна 1 грн.", "Ціна одна гривня."),
        ("2 гривні та 1 коп.", "дві гривні та одна копійка."),
        ("Дивіться 1080p-якість", "Дивіться якість тисяча вісімдесят пі"),
        ("== Історія ==\nтекст", "Історія\nтекст"),
        ("Формула {\\displaystyle x  ,  5} тут .", "Формула {\\displaystyle x  ,  5} тут."),
        ("слово [ʃ ,] .", "слово [ʃ ,]."),
        ("[ʼ`x] y`", "[ʼ`x] y`"),
        ("тут `x {\\displaystyle y` і} там", "тут `x {\\displaystyle y` і} там"),
        ("Ціна [мʼясо 5 кг] тут", "Ціна [м'ясо п'ять кілограмів] тут"),
    ],
    ids=lambda value: value[:24] if isinstance(value, str) and "\n" not in value else None,
)
def test_examples(text, expected):
    assert morvane.normalize(text) == expected


@pytest.mark.parametrize(("text", "expected"), cases.params("sentence_stops.tsv", "input", "expected"))
def test_an_abbreviations_stop_stays_only_where_the_sentence_ends(text, expected):
    assert morvane.normalize(text) == expected


def test_options_reach_the_pipeline():
    options = NormalizeOptions()
    options.currency_symbol_policy = "preserve_ambiguous"
    assert morvane.normalize_with("ціна $ або ¥ .", options) == "ціна $ або ¥."


def invalid(option, value):
    return f"invalid {option} {value}; expected one of: {STYLES[option]}"




@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: morvane.normalize_with("x", with_values(range_style="wide")), ValueError,
         invalid("range_style", '"wide"')),
        (lambda: morvane.normalize_with("x", with_values(range_style="wide", quote_style="fancy")), ValueError,
         invalid("quote_style", '"fancy"')),
        (lambda: morvane.normalize_with("x", with_values(date_style="")), ValueError, invalid("date_style", '""')),
        (lambda: morvane.normalize_with("x", with_values(phone_style="a\tb")), ValueError,
         invalid("phone_style", '"a\\tb"')),
        (lambda: morvane.normalize_with("x", with_values(colon_style="clo\u0301ck")), ValueError,
         invalid("colon_style", '"clo\\u{301}ck"')),
        (lambda: morvane.normalize_with("x", with_values(colon_style="a\U0001133e\u00a0")), ValueError,
         invalid("colon_style", '"a\\u{1133e}\\u{a0}"')),
        (lambda: morvane.normalize_with("x", with_values(input_tolerance="ASR")), ValueError,
         invalid("input_tolerance", '"ASR"')),
        # A long value is cut to its first 80 characters (not bytes) and its length.
        (lambda: morvane.normalize_with("x", with_values(range_style="w" * 1_000_000)), ValueError,
         invalid("range_style", '"' + "w" * 80 + '"… (1000000 characters)')),
        (lambda: morvane.normalize_with("x", with_values(date_style="ч" * 81)), ValueError,
         invalid("date_style", '"' + "ч" * 80 + '"… (81 characters)')),
        (lambda: morvane.normalize_with("x", with_values(date_style="ч" * 80)), ValueError,
         invalid("date_style", '"' + "ч" * 80 + '"')),
        (lambda: morvane.normalize_preset("x", "d" * 100_000), ValueError,
         f'invalid preset "{"d" * 80}"… (100000 characters); expected one of: {PRESETS}'),
        (lambda: morvane.normalize_with("x", {"range_style": "compact"}), TypeError,
         "'dict' object is not an instance of 'NormalizeOptions'"),
        (lambda: morvane.normalize_with("x", None), TypeError, "'None' is not an instance of 'NormalizeOptions'"),
        (lambda: morvane.normalize_preset("x", "Default"), ValueError,
         f'invalid preset "Default"; expected one of: {PRESETS}'),
        (lambda: morvane.normalize_preset(5, "Default"), TypeError, "'int' object is not an instance of 'str'"),
        (lambda: morvane.normalize(None), TypeError, "'None' is not an instance of 'str'"),
        (lambda: morvane.normalize(b"x"), TypeError, "'bytes' object is not an instance of 'str'"),
        (lambda: morvane.normalize(), TypeError, "normalize() missing 1 required positional argument: 'text'"),
        (lambda: morvane.normalize_with("x"), TypeError,
         "normalize_with() missing 1 required positional argument: 'options'"),
        (lambda: morvane.normalize_preset("x", "default", 1), TypeError,
         "normalize_preset() takes 2 positional arguments but 3 were given"),
    ],
    ids=["bad range_style", "first bad option wins", "empty date_style", "tab in value", "combining mark",
         "extending spacing mark", "capital value", "long value cut", "cut by characters", "80 characters whole",
         "long preset cut", "dict options", "None options", "unknown preset", "text before preset", "None text",
         "bytes text", "missing text", "missing options", "surplus argument"],
)
def test_call_errors(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize(
    "call, parameter",
    [
        (lambda: morvane.normalize_with("x", {}), "options"),
        (lambda: morvane.normalize_preset(5, "default"), "text"),
        (lambda: morvane.normalize("\ud800"), "text"),
    ],
    ids=["options", "text", "lone surrogate"],
)
def test_conversion_errors_name_their_parameter(call, parameter):
    with pytest.raises((TypeError, UnicodeEncodeError)) as raised:
        call()
    assert notes(raised) == note_for(parameter)


def test_rejected_options_stay_rejected_until_fixed():
    options = with_values(range_style="wide")
    for _ in range(2):
        with pytest.raises(ValueError):
            morvane.normalize_with("так", options)
    options.range_style = "from_to"
    assert morvane.normalize_with("так", options) == "так"


@pytest.mark.parametrize(
    "text",
    [
        "",
        " " * 1000,
        "\ue000\ue100\ue001 код \ue001",
        "".join(chr(c) for c in range(0xE000, 0xE200)),
        "[незакрита дужка (і `позначка",
        "{\\displaystyle {{ ]( [ʃ",
        "слово " * 50000,
    ],
    ids=["empty", "spaces", "placeholders", "private use range", "unpaired markup", "unbalanced", "large"],
)
def test_any_text_gives_a_text(text):
    result = morvane.normalize(text)
    assert isinstance(result, str)
    if "\ue000" in text:
        assert result == text


@pytest.mark.parametrize(
    "text",
    [
        "\ufeffтекст",  # a leading byte order mark is text, not a mark to drop
        "тест 😀 тест",  # past the two-byte range: a surrogate pair on the way
        "кінець\U00010348",
        "тест\u2014тест",
        "ґ\u0301",
        "текст\x00текст",
        "так" * 30000,  # past the length whose UTF-8 form a str keeps
        "ї" * 600000,  # a result of over a megabyte
        type("Text", (str,), {})("кінець 😀"),  # a subclass of str
    ],
    ids=["byte order mark", "emoji", "gothic letter", "em dash", "combining mark", "nul", "long", "megabyte",
         "str subclass"],
)
def test_text_the_pipeline_keeps_comes_back_whole(text):
    assert morvane.normalize(text) == text
    assert morvane.normalize_preset(text, "default") == text


def test_a_text_longer_than_an_encoding_slice_is_read_across_the_slices():
    # A text of more than a million characters reaches the core a slice of 2**20 characters at a
    # time: the unit after the number starts before the slice boundary and ends after it.
    words = "слово " * 180000
    boundary = 1 << 20
    text = words[: boundary - 5] + "я 5 кг " + words.rstrip()
    assert text[boundary - 1 : boundary + 1] == "кг"
    assert morvane.normalize(text) == text.replace(" 5 кг ", " п'ять кілограмів ")


def test_a_lone_surrogate_past_the_first_slice_is_reported_where_the_caller_wrote_it():
    text = "слово " * 180000 + "\ud800"
    with pytest.raises(UnicodeEncodeError) as raised:
        morvane.normalize(text)
    assert raised.value.start == len(text) - 1


def test_two_threads_at_once_get_their_own_results():
    texts = {
        "default": ("== Розділ ==\nтекст  ,  ось", "Розділ\nтекст, ось"),
        "options": ("ціна $ ,  ¥ ", "ціна $, ¥"),
    }
    options = with_values(currency_symbol_policy="preserve_ambiguous")
    results = {name: [] for name in texts}

    def run(name):
        text, _ = texts[name]
        for _ in range(200):
            if name == "default":
                results[name].append(morvane.normalize(text * 50))
            else:
                results[name].append(morvane.normalize_with(text * 50, options))

    threads = [threading.Thread(target=run, args=(name,)) for name in texts]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name, (text, _) in texts.items():
        expected = morvane.normalize(text * 50) if name == "default" else morvane.normalize_with(text * 50, options)
        assert results[name] == [expected] * 200
    assert morvane.normalize(texts["default"][0]) == texts["default"][1]
    assert morvane.normalize_with(texts["options"][0], options) == texts["options"][1]


class ClaimsAHugeLength:
    """A sequence whose length says 2**62 and whose first item is missing."""

    def __len__(self):
        return 2**62

    def __getitem__(self, index):
        raise IndexError(index)


@pytest.mark.parametrize(
    "value, error",
    [(range(10**11), TypeError), (ClaimsAHugeLength(), IndexError)],
    ids=["range", "claimed-length"],
)
def test_a_huge_sequence_is_refused_without_reserving_its_length(value, error):
    options = NormalizeOptions()
    with pytest.raises(error):
        options.asr_vocabulary = value
    assert options.asr_vocabulary == []


def test_the_options_class_is_immutable():
    with pytest.raises(TypeError):
        NormalizeOptions.colon_style = 1
    assert isinstance(NormalizeOptions.colon_style, type(NormalizeOptions.range_style))


# A long hyphenated word, read on a thread with a small stack, in a process of its own so that a
# stack overflow fails this test and not the run. The word is about 200 KB.
SMALL_STACK_CALL = """
import sys, threading, morvane
piece, reading, preset = sys.argv[1:]
word = piece * (200_000 // len(piece.encode()))
results = {}
def run():
    options = morvane.NormalizeOptions(preset)
    results["normalize"] = morvane.normalize_with(word, options) == reading * (200_000 // len(piece.encode()))
    results["flag_uncertain"] = len(morvane.flag_uncertain(word)) > 0
    results["tokenize"] = len(morvane.tokenize(word)) > 0
threading.stack_size(256 * 1024)
thread = threading.Thread(target=run)
thread.start()
thread.join()
print(results)
"""


@pytest.mark.parametrize(
    "piece, reading, preset",
    [
        ("a-", "а-", "default"),
        ("I-", "ай-", "default"),
        ("Wi-", "ві-", "tts_friendly"),
        ("pay-for-", "пей-фор-", "default"),
        ("X–", "екс–", "default"),
    ],
)
def test_a_long_hyphenated_word_is_read_on_a_small_stack(piece, reading, preset):
    done = subprocess.run([sys.executable, "-c", SMALL_STACK_CALL, piece, reading, preset],
                          capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr[-2000:]
    assert done.stdout.strip() == "{'normalize': True, 'flag_uncertain': True, 'tokenize': True}"


# A line that leaves a link target or a bracket open: the next line reads as it reads alone. The
# text, and what it reads.
LINES_LEFT_OPEN = [
    ("[a](b\n[c](5)", "[а](бе\n[це](5)"),
    ("[a](b\\\n[c](5)", "[а](б\\\n[це](5)"),
    ("[a](b(\n[c](5) і 5", "[а](бе(\n[це](5) і п'ять"),
    ("[x](a) [y](b\nc) [z](5 кг)", "[ікс](a) [ігрек](бе\nце) [зет](5 кг)"),
    ("[a\n[ʃo] 5", "[а\n[ʃo] п'ять"),
]


@pytest.mark.parametrize("text, reading", LINES_LEFT_OPEN)
def test_a_line_left_open_does_not_reach_the_next(text, reading):
    assert morvane.normalize(text) == reading
    assert reading == "\n".join(morvane.normalize(line) for line in text.split("\n"))


@pytest.mark.parametrize("corpus", CORPORA, ids=lambda path: path.name)
def test_a_text_reads_as_its_lines_read(corpus):
    # A line break is a hard boundary of every reading: the whole text normalized is its lines
    # normalized one by one and joined.
    if not corpus.exists():
        pytest.skip(f"no {corpus} (real text kept outside the repository)")
    text = corpus.read_text(encoding="utf-8")
    lines = text.split("\n")
    whole = morvane.normalize(text).split("\n")
    assert len(whole) == len(lines)
    differing = [(line, read) for line, read in zip(lines, whole) if read != morvane.normalize(line)]
    assert differing[:3] == []
