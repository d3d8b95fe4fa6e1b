"""The module's import contract: constants, docstring, __all__ order, function objects."""

import doctest
import re

import morvane


def test_constants():
    assert morvane.__version__ == "0.6.0"
    assert morvane.MAX_SPELLED_NUMBER == 999999999999999999
    assert type(morvane.MAX_SPELLED_NUMBER) is int


def test_module_docstring_names_only_real_functions_and_its_example_runs():
    doc = morvane.__doc__
    assert doc.splitlines()[0].startswith("Text normalizer for written Ukrainian")
    named = set(re.findall(r"(?<![.\w])([a-z_]+)\(", doc)) - {"help"}
    assert "normalize" in named
    assert named <= set(morvane.__all__)
    assert "help(morvane.NormalizeOptions)" in doc
    test = doctest.DocTestParser().get_doctest(doc, {"morvane": morvane}, "morvane", None, 0)
    assert test.examples
    runner = doctest.DocTestRunner()
    failures = []
    runner.run(test, out=failures.append)
    assert runner.failures == 0, "".join(failures)


def test_all_lists_every_public_name_in_registration_order():
    names = list(morvane.__all__)
    assert names[-2:] == ["MAX_SPELLED_NUMBER", "__version__"]
    assert all(isinstance(name, str) and hasattr(morvane, name) for name in names)
    expected_order = [
        "NormalizeOptions", "Span", "UncertainSpan",
        "normalize", "normalize_preset", "normalize_with", "split_sentences", "tokenize",
        "flag_uncertain", "flag_uncertain_with", "number_to_words", "number_to_words_digit_by_digit",
        "number_to_ordinal_words", "number_to_words_case", "normalize_abbreviations",
        "expand_abbreviations", "transliterate_to_cyrillic", "parse_vocabulary", "load_vocabulary_tsv",
        "parse_asr_vocabulary", "load_asr_vocabulary_tsv", "MAX_SPELLED_NUMBER", "__version__",
    ]
    present = [name for name in expected_order if name in names]
    assert names == present


def test_functions_are_builtins_of_this_module():
    for name in morvane.__all__:
        value = getattr(morvane, name)
        if callable(value) and not isinstance(value, type):
            assert type(value).__name__ == "builtin_function_or_method"
            assert value.__module__ == "morvane"
