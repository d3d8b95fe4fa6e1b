"""The three text functions over their shared case files, the word readings through normalize,
and the argument contract of the three functions."""

import inspect
import sys
import threading

import pytest

import cases
import morvane

@pytest.mark.parametrize(("text", "expected"), cases.params("words_table_abbreviations.tsv", "input", "expected"))
def test_normalize_abbreviations(text, expected):
    assert morvane.normalize_abbreviations(text) == expected


@pytest.mark.parametrize(("text", "expected"), cases.params("words_acronym_spelling.tsv", "input", "expected"))
def test_expand_abbreviations(text, expected):
    assert morvane.expand_abbreviations(text) == expected


@pytest.mark.parametrize(("text", "expected"), cases.params("words_transliteration.tsv", "input", "expected"))
def test_transliterate_to_cyrillic(text, expected):
    assert morvane.transliterate_to_cyrillic(text) == expected


@pytest.mark.parametrize(
    ("text", "expected"),
    cases.params_of_files(
        (
            "words_pipeline.tsv",
            "words_latin_letters.tsv",
            "words_latin_readings.tsv",
            "words_context_abbreviations.tsv",
            "words_shorthand.tsv",
        ), "input", "expected"
    ),
)
def test_normalize_reads_words(text, expected):
    assert morvane.normalize(text) == expected


@pytest.mark.parametrize(("text", "vocabulary", "expected"),
                         cases.params("words_vocabulary.tsv", "input", "vocabulary", "expected"))
def test_the_callers_readings_are_read_once(text, vocabulary, expected):
    options = morvane.NormalizeOptions()
    options.vocabulary = dict(entry.split("=", 1) for entry in cases.split_list(vocabulary))
    assert morvane.normalize_with(text, options) == expected


def test_the_functions_run_their_pass_alone():
    # No masking and no other step: a known acronym is spelled, not expanded, and the text of a
    # code span is transliterated like any other.
    assert morvane.expand_abbreviations("без ПДВ") == "без пе де ве"
    assert morvane.transliterate_to_cyrillic("`code`") == "`коде`"
    assert morvane.normalize_abbreviations("  і т. д.  ") == "  і так далі.  "


def test_options_switch_the_word_readings():
    options = morvane.NormalizeOptions()
    options.normalize_english_words = False
    options.transliterate_latin = False
    assert morvane.normalize_with("Docker", options) == "Docker"
    options.vocabulary = {"docker": "доккер"}
    options.normalize_english_words = True
    assert morvane.normalize_with("Docker", options) == "доккер"
    options.input_tolerance = "asr"
    options.asr_vocabulary = ["Укренерго"]
    assert morvane.normalize_with("укрнерго", options) == "Укренерго"


@pytest.mark.parametrize(
    ("preset", "expected"),
    [
        ("default", "без податку на додану вартість і ем ве ес, докер і київ"),
        ("conservative", "без ПДВ і МВС, Docker і Kyiv"),
        ("search_indexing", "без податку на додану вартість і МВС, Docker і Kyiv"),
    ],
)
def test_presets_choose_the_word_readings(preset, expected):
    assert morvane.normalize_preset("без ПДВ і МВС, Docker і Kyiv", preset) == expected


FUNCTIONS = ("normalize_abbreviations", "expand_abbreviations", "transliterate_to_cyrillic")


SUMMARIES = {
    "normalize_abbreviations": "Normalize common abbreviations.",
    "expand_abbreviations": "Expand uppercase Ukrainian acronyms letter by letter.",
    "transliterate_to_cyrillic": "Transliterate Latin text to Cyrillic.",
}


@pytest.mark.parametrize("name", FUNCTIONS)
def test_signature_docstring_and_keyword(name):
    function = getattr(morvane, name)
    assert str(inspect.signature(function)) == "(text)"
    assert function.__doc__.splitlines()[0] == SUMMARIES[name]
    assert function(text="") == ""


def test_the_functions_stand_between_the_number_and_vocabulary_functions():
    names = list(morvane.__all__)
    start = names.index("number_to_words_case") + 1
    assert names[start:start + 4] == [*FUNCTIONS, "parse_vocabulary"]


@pytest.mark.parametrize("name", FUNCTIONS)
@pytest.mark.parametrize(
    ("args", "kwargs", "message"),
    [
        ((), {}, "{}() missing 1 required positional argument: 'text'"),
        (("a", "b"), {}, "{}() takes 1 positional argument but 2 were given"),
        ((), {"txt": "a"}, "{}() got an unexpected keyword argument 'txt'"),
        (("a",), {"text": "a"}, "{}() got multiple values for argument 'text'"),
        ((None,), {}, "'None' is not an instance of 'str'"),
        ((b"abc",), {}, "'bytes' object is not an instance of 'str'"),
    ],
)
def test_argument_errors(name, args, kwargs, message):
    with pytest.raises(TypeError) as raised:
        getattr(morvane, name)(*args, **kwargs)
    assert str(raised.value) == message.format(name)


@pytest.mark.skipif(sys.version_info < (3, 11),
                    reason="needs Python 3.11 or newer: run with PYTHON=python3.11 or newer")
@pytest.mark.parametrize("name", FUNCTIONS)
def test_conversion_errors_name_the_parameter(name):
    with pytest.raises(TypeError) as raised:
        getattr(morvane, name)(5)
    assert raised.value.__notes__ == ["while processing 'text'"]
    with pytest.raises(UnicodeEncodeError) as raised:
        getattr(morvane, name)("\ud800")
    assert raised.value.__notes__ == ["while processing 'text'"]


def test_calls_from_several_threads_agree():
    texts = ["без ПДВ і МВС", "Kyiv, Mykolaiv", "і т. д."] * 50
    expected = [morvane.normalize(text) for text in texts]
    results = {}

    def work(index):
        results[index] = [morvane.normalize(text) for text in texts]

    threads = [threading.Thread(target=work, args=(i,)) for i in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert all(result == expected for result in results.values())
