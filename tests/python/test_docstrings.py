"""Every public callable documents what it returns, its arguments, what it raises, and one example;
the examples run here as doctests, and the text signatures still give `inspect.signature`."""

import doctest
import inspect

import pytest

import morvane

PARAMETERS = {
    "normalize": ["text"],
    "normalize_preset": ["text", "preset"],
    "normalize_with": ["text", "options"],
    "split_sentences": ["text"],
    "tokenize": ["text"],
    "flag_uncertain": ["text"],
    "flag_uncertain_with": ["text", "options"],
    "number_to_words": ["number"],
    "number_to_words_digit_by_digit": ["digits"],
    "number_to_ordinal_words": ["number", "form"],
    "number_to_words_case": ["number", "case"],
    "normalize_abbreviations": ["text"],
    "expand_abbreviations": ["text"],
    "transliterate_to_cyrillic": ["text"],
    "parse_vocabulary": ["source"],
    "load_vocabulary_tsv": ["path"],
    "parse_asr_vocabulary": ["source"],
    "load_asr_vocabulary_tsv": ["path"],
}

CLASSES = ["NormalizeOptions", "Span", "UncertainSpan"]
METHODS = ["NormalizeOptions.from_preset", "NormalizeOptions.copy"]


def resolve(name):
    value = morvane
    for part in name.split("."):
        value = getattr(value, part)
    return value


def test_every_public_callable_is_covered():
    callables = [name for name in morvane.__all__ if callable(getattr(morvane, name))]
    assert sorted(callables) == sorted(list(PARAMETERS) + CLASSES)


@pytest.mark.parametrize(
    ("name", "summary"),
    [
        ("normalize", "Normalize Ukrainian text with the default options."),
        ("normalize_preset", "Normalize text using a named preset."),
        ("normalize_with", "Normalize text using a mutable `NormalizeOptions` object."),
    ],
)
def test_summary_stays_the_first_line(name, summary):
    assert resolve(name).__doc__.splitlines()[:2] == [summary, ""]


@pytest.mark.parametrize("name", list(PARAMETERS))
def test_function_docstring_names_result_arguments_and_errors(name):
    doc = resolve(name).__doc__
    assert "\nReturns " in doc
    assert "\nRaises " in doc
    for parameter in PARAMETERS[name]:
        assert f"\n{parameter}: " in doc, parameter


@pytest.mark.parametrize("name", list(PARAMETERS))
def test_text_signature_still_gives_the_signature(name):
    signature = inspect.signature(resolve(name))
    assert list(signature.parameters) == PARAMETERS[name]
    kinds = {parameter.kind for parameter in signature.parameters.values()}
    assert kinds == {inspect.Parameter.POSITIONAL_OR_KEYWORD}
    defaults = {p.name: p.default for p in signature.parameters.values() if p.default is not p.empty}
    assert defaults == ({"form": "nom_m"} if name == "number_to_ordinal_words" else {})
    assert not resolve(name).__doc__.startswith(name)


def test_method_and_class_signatures():
    assert str(inspect.signature(morvane.NormalizeOptions)) == "(preset='default')"
    assert str(inspect.signature(morvane.NormalizeOptions.from_preset)) == "(preset)"
    assert str(inspect.signature(morvane.NormalizeOptions().copy)) == "()"


@pytest.mark.parametrize("name", list(PARAMETERS) + CLASSES + METHODS)
def test_example_runs_as_shown(name, tmp_path, monkeypatch):
    (tmp_path / "vocabulary.tsv").write_text("latin\tcyrillic\nWiFi\tвайфай\n", encoding="utf-8")
    (tmp_path / "words.tsv").write_text("word\nПриватБанк\n", encoding="utf-8")
    monkeypatch.chdir(tmp_path)
    doc = resolve(name).__doc__
    assert "\nExample" in doc
    test = doctest.DocTestParser().get_doctest(doc, {"morvane": morvane}, name, None, 0)
    assert test.examples, "no example"
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    failures = []
    runner.run(test, out=failures.append)
    assert runner.failures == 0, "".join(failures)
