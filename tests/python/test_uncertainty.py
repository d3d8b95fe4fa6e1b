"""flag_uncertain, flag_uncertain_with and the UncertainSpan class: the shared case files, offsets
over a real corpus, argument errors and the binding contract."""

import sys
import threading
from pathlib import Path

import pytest

import cases
import morvane
from morvane import NormalizeOptions

ROOT = Path(__file__).resolve().parents[1]
CASE_FILES = sorted((ROOT / "cases").glob("uncertainty*.tsv"))
CORPUS = ROOT.parent.parent / "shared" / "corpus" / "uk-real.txt"

CATEGORIES = {
    "ambiguous_abbreviation", "bare_number", "currency", "date", "identifier", "foreign_word", "mixed_script",
    "roman_numeral", "unit", "web", "invalid_date", "ambiguous_number_grouping", "agreement", "time", "fraction",
    "network", "scientific", "coordinate", "approximate_match",
}
SEVERITIES = {"info", "warning", "error"}


def options_from(settings):
    """A fresh NormalizeOptions with "name=value" settings; "vocabulary=word" adds the word."""
    options = NormalizeOptions()
    vocabulary = {}
    for setting in settings.split():
        if setting == "default":
            continue
        name, _, value = setting.partition("=")
        if name == "vocabulary":
            vocabulary[value] = "x"
        else:
            setattr(options, name, value)
    options.vocabulary = vocabulary
    return options


def read_cases():
    rows = []
    for path in CASE_FILES:
        for row in cases.load(path.name):
            rows.append(pytest.param(row["input"], row["spans"], row.get("options"), id=f"{path.stem}:{row.line}"))
    return rows


def render(spans):
    return " | ".join(f"⟦{s.text}⟧ {s.category}/{s.severity}: {s.reason}" for s in spans)


def assert_offsets(text, spans):
    """Each span is the input's UTF-8 bytes from start to stop; spans are sorted by start, then stop."""
    data = text.encode("utf-8")
    for span in spans:
        assert 0 <= span.start <= span.stop <= len(data)
        assert data[span.start:span.stop].decode("utf-8") == span.text
        assert span.category in CATEGORIES
        assert span.severity in SEVERITIES
    keys = [(span.start, span.stop) for span in spans]
    assert keys == sorted(set(keys))


@pytest.mark.parametrize(("text", "expected", "settings"), read_cases())
def test_cases(text, expected, settings):
    if settings is None:
        spans = morvane.flag_uncertain(text)
    else:
        spans = morvane.flag_uncertain_with(text, options_from(settings))
    assert render(spans) == expected
    assert_offsets(text, spans)


def test_every_span_of_the_corpus_slices_its_line():
    if not CORPUS.exists():
        pytest.skip(f"no {CORPUS} (real text kept outside the repository)")
    reported = 0
    for line in CORPUS.read_text(encoding="utf-8").split("\n"):
        spans = morvane.flag_uncertain(line)
        assert_offsets(line, spans)
        reported += len(spans)
    assert reported > 0


def test_offsets_are_utf8_bytes():
    (span,) = morvane.flag_uncertain("Сон 12:30")
    assert (span.start, span.stop, span.text) == (7, 12, "12:30")
    ascii_text = "at 12:30 and 1,234"
    assert [(s.start, s.text) for s in morvane.flag_uncertain(ascii_text)] == [
        (ascii_text.index(part), part) for part in ["at", "12:30", "and", "1,234"]
    ]


def test_no_options_differ_from_fresh_options():
    assert [s.category for s in morvane.flag_uncertain("$5")] == ["currency", "bare_number"]
    assert [s.category for s in morvane.flag_uncertain_with("$5", NormalizeOptions())] == ["bare_number"]
    assert morvane.flag_uncertain("") == []


def test_options_are_read_only_during_the_call():
    options = options_from("colon_style=clock")
    assert morvane.flag_uncertain_with("12:30", options) == []
    options.colon_style = "contextual"
    assert [s.text for s in morvane.flag_uncertain_with("12:30", options)] == ["12:30"]


# ---- UncertainSpan ----------------------------------------------------------------------------


def test_representation_leaves_out_the_reason():
    (span,) = morvane.flag_uncertain("Cлово")
    assert repr(span) == 'UncertainSpan(start=0, stop=9, text="Cлово", category="mixed_script", severity="error")'
    assert span.reason == "mixed-script word (possible typo or spoofing)"
    (span,) = [s for s in morvane.flag_uncertain("пишіть на a@\tдалі") if s.category == "web"]
    assert repr(span) == 'UncertainSpan(start=18, stop=21, text="a@\\t", category="web", severity="warning")'


def test_class_facts():
    assert morvane.UncertainSpan.__module__ == "morvane"
    assert morvane.UncertainSpan.__qualname__ == "UncertainSpan"
    assert morvane.UncertainSpan.__doc__.splitlines()[0] == "An input span whose spoken interpretation may be ambiguous."
    names = [name for name in vars(morvane.UncertainSpan) if not name.startswith("__")]
    assert names == ["start", "stop", "text", "reason", "category", "severity"]
    (span,) = morvane.flag_uncertain("12:30")
    assert (type(span.start), type(span.stop), type(span.text), type(span.reason)) == (int, int, str, str)
    assert not hasattr(span, "__dict__")
    (again,) = morvane.flag_uncertain("12:30")
    assert span == again and span != morvane.flag_uncertain("12:31")[0]


@pytest.mark.parametrize("arguments", [(), (0, 5, "x")], ids=["no_arguments", "fields"])
def test_cannot_be_created(arguments):
    with pytest.raises(TypeError, match=r"^cannot create 'morvane\.UncertainSpan' instances$"):
        morvane.UncertainSpan(*arguments)


def test_cannot_be_subclassed():
    with pytest.raises(TypeError):
        type("Derived", (morvane.UncertainSpan,), {})


@pytest.mark.parametrize("name", ["start", "stop", "text", "reason", "category", "severity", "other"])
def test_is_read_only(name):
    (span,) = morvane.flag_uncertain("12:30")
    with pytest.raises(AttributeError):
        setattr(span, name, 1)
    with pytest.raises(AttributeError):
        delattr(span, name)


# ---- Arguments --------------------------------------------------------------------------------


def with_values(**values):
    options = NormalizeOptions()
    for name, value in values.items():
        setattr(options, name, value)
    return options


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: morvane.flag_uncertain(None), TypeError, "'None' is not an instance of 'str'"),
        (lambda: morvane.flag_uncertain(b"12:30"), TypeError, "'bytes' object is not an instance of 'str'"),
        (lambda: morvane.flag_uncertain(), TypeError, "flag_uncertain() missing 1 required positional argument: 'text'"),
        (lambda: morvane.flag_uncertain("x", "y"), TypeError,
         "flag_uncertain() takes 1 positional argument but 2 were given"),
        (lambda: morvane.flag_uncertain(txt="x"), TypeError,
         "flag_uncertain() got an unexpected keyword argument 'txt'"),
        (lambda: morvane.flag_uncertain_with("x"), TypeError,
         "flag_uncertain_with() missing 1 required positional argument: 'options'"),
        (lambda: morvane.flag_uncertain_with("x", {}), TypeError,
         "'dict' object is not an instance of 'NormalizeOptions'"),
        (lambda: morvane.flag_uncertain_with(5, {}), TypeError, "'int' object is not an instance of 'str'"),
        (lambda: morvane.flag_uncertain_with("x", with_values(colon_style="wide")), ValueError,
         'invalid colon_style "wide"; expected one of: contextual, clock, ratio'),
        (lambda: morvane.flag_uncertain_with("x", with_values(quote_style="a\tb", input_tolerance="ASR")), ValueError,
         'invalid quote_style "a\\tb"; expected one of: keep, guillemets, straight, strip'),
        (lambda: morvane.flag_uncertain_with("x", NormalizeOptions(), options=NormalizeOptions()), TypeError,
         "flag_uncertain_with() got multiple values for argument 'options'"),
    ],
    ids=["None text", "bytes text", "missing text", "surplus argument", "unknown keyword", "missing options",
         "dict options", "text before options", "bad option value", "first bad option wins", "repeated argument"],
)
def test_call_errors(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize(
    "call, parameter",
    [
        (lambda: morvane.flag_uncertain_with("x", {}), "options"),
        (lambda: morvane.flag_uncertain_with(5, NormalizeOptions()), "text"),
        (lambda: morvane.flag_uncertain("\ud800"), "text"),
    ],
    ids=["options", "text", "lone surrogate"],
)
def test_conversion_errors_name_their_parameter(call, parameter):
    with pytest.raises((TypeError, UnicodeEncodeError)) as raised:
        call()
    notes = getattr(raised.value, "__notes__", [])
    assert notes == ([f"while processing '{parameter}'"] if sys.version_info >= (3, 11) else [])


def test_keywords_and_signatures():
    assert [s.text for s in morvane.flag_uncertain(text="12:30")] == ["12:30"]
    spans = morvane.flag_uncertain_with(options=with_values(colon_style="clock"), text="12:30")
    assert spans == []
    assert morvane.flag_uncertain.__text_signature__ == "(text)"
    assert morvane.flag_uncertain.__doc__.splitlines()[0] == "Report ambiguous spans using the default options."
    assert morvane.flag_uncertain_with.__text_signature__ == "(text, options)"
    assert morvane.flag_uncertain_with.__doc__.splitlines()[0] == "Report ambiguous spans after applying explicit option choices."


# ---- Hostile input and threads ----------------------------------------------------------------


@pytest.mark.parametrize(
    "text",
    ["12:30 " * 100000, "1.2.3.4." * 50000, "a." * 100000 + "@", "::" * 100000, "@ " * 100000, "Сон\u0301 5 " * 50000],
    ids=["times", "dotted_numbers", "long_local_part", "colons", "at_signs", "stress_marks"],
)
def test_hostile_text_keeps_offsets(text):
    assert_offsets(text, morvane.flag_uncertain(text))


def test_two_threads_at_once_get_their_own_results():
    texts = {"none": "купив 5 яблук о 12:30, $5 " * 200, "options": "Gogle 01.01.2024 " * 200}
    options = with_values(input_tolerance="asr", numeric_date_order="preserve_ambiguous")
    expected = {"none": render(morvane.flag_uncertain(texts["none"])),
                "options": render(morvane.flag_uncertain_with(texts["options"], options))}
    results = {name: [] for name in texts}

    def run(name):
        for _ in range(50):
            if name == "none":
                results[name].append(render(morvane.flag_uncertain(texts[name])))
            else:
                results[name].append(render(morvane.flag_uncertain_with(texts[name], options)))

    threads = [threading.Thread(target=run, args=(name,)) for name in texts]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name in texts:
        assert results[name] == [expected[name]] * 50
