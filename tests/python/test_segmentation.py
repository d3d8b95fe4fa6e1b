"""tokenize, split_sentences and the Span class: the shared case files, offsets and the binding contract."""

import gc
import threading

import pytest

import cases
import morvane

def segment_cases(name):
    """The input and its expected segments, listed with " | " between them."""
    return [pytest.param(row.cells[0], cases.split_list(row.cells[1]), id=row.id) for row in cases.load(name)]


def assert_offsets(text, spans):
    """Each span is the input's UTF-8 bytes from start to stop; spans are in order, apart, non-empty."""
    data = text.encode("utf-8")
    previous_stop = 0
    for span in spans:
        assert previous_stop <= span.start < span.stop <= len(data)
        assert data[span.start:span.stop].decode("utf-8") == span.text
        previous_stop = span.stop


@pytest.mark.parametrize(("text", "expected"), segment_cases("tokens.tsv"))
def test_tokens(text, expected):
    spans = morvane.tokenize(text)
    assert [span.text for span in spans] == expected
    assert_offsets(text, spans)


@pytest.mark.parametrize(("text", "expected"), segment_cases("sentences.tsv"))
def test_sentences(text, expected):
    spans = morvane.split_sentences(text)
    assert [span.text for span in spans] == expected
    assert_offsets(text, spans)


def test_offsets_are_utf8_bytes():
    assert [(s.start, s.stop) for s in morvane.tokenize("абв гд")] == [(0, 6), (7, 11)]
    assert [(s.start, s.stop) for s in morvane.split_sentences("Так. Ні.")] == [(0, 7), (8, 13)]
    ascii_text = "Yes. No, never!"
    assert [(s.start, s.text) for s in morvane.tokenize(ascii_text)] == [
        (ascii_text.index(word), word) for word in ["Yes", ".", "No", ",", "never", "!"]
    ]


@pytest.mark.parametrize(
    "text",
    [
        "слово" * (1 << 21),  # ten megabytes without a space
        "?!.,;:()" * 50000,
        "\U0001F600\u200d\U0001F469" * 50000,
        "\u0301" * 100000 + "а\u0301",
        "а. б. в. " * 50000,
        "a-" * 200000,
        " \t\n\u00a0\u2009\u202f" * 10000,
    ],
    ids=["no_space", "punctuation", "emoji", "combining_marks", "letters_with_full_stops", "hyphenated", "spaces"],
)
def test_hostile_text_keeps_offsets(text):
    for segment in (morvane.tokenize, morvane.split_sentences):
        assert_offsets(text, segment(text))


@pytest.mark.parametrize(
    ("text", "expected"),
    [
        ("Рядок\nдругий", 'Span(start=0, stop=23, text="Рядок\\nдругий")'),
        ("ми\u0301р", 'Span(start=0, stop=8, text="ми\\u{301}р")'),
        ('"так"\t\\', 'Span(start=0, stop=10, text="\\"так\\"\\t\\\\")'),
        ("1\u00a0000", 'Span(start=0, stop=6, text="1\\u{a0}000")'),
    ],
    ids=["line_feed", "stress_mark", "quotes_tab_backslash", "no_break_space"],
)
def test_span_representation(text, expected):
    (span,) = morvane.split_sentences(text)
    assert repr(span) == expected


def test_span_class_facts():
    assert morvane.Span.__module__ == "morvane"
    assert morvane.Span.__qualname__ == "Span"
    assert morvane.Span.__doc__.splitlines()[0] == "A sentence or token with UTF-8 byte offsets into the input."
    span = morvane.tokenize("слово")[0]
    assert (type(span.start), type(span.stop), type(span.text)) == (int, int, str)
    assert not hasattr(span, "__dict__")
    # Compared by value, so that a span that came back from another process equals the original.
    assert span == morvane.tokenize("слово")[0] and span != morvane.tokenize("слова")[0]


@pytest.mark.parametrize("arguments", [(), (0, 5, "x")], ids=["no_arguments", "fields"])
def test_span_cannot_be_created(arguments):
    with pytest.raises(TypeError, match=r"^cannot create 'morvane\.Span' instances$"):
        morvane.Span(*arguments)


def test_span_cannot_be_subclassed():
    with pytest.raises(TypeError):
        type("Derived", (morvane.Span,), {})


@pytest.mark.parametrize("name", ["start", "stop", "text", "other"])
def test_span_is_read_only(name):
    span = morvane.tokenize("слово")[0]
    with pytest.raises(AttributeError):
        setattr(span, name, 1)
    with pytest.raises(AttributeError):
        delattr(span, name)


@pytest.mark.parametrize(
    ("name", "summary"),
    [
        ("split_sentences", "Split text into sentences and return their text and byte offsets."),
        ("tokenize", "Split text into tokens and return their text and byte offsets."),
    ],
)
def test_function_signatures(name, summary):
    function = getattr(morvane, name)
    assert function.__text_signature__ == "(text)"
    assert function.__doc__.splitlines()[0] == summary
    assert [s.text for s in function(text="Так. Ні.")] == [s.text for s in function("Так. Ні.")]


class Text(str):
    pass


@pytest.mark.parametrize("name", ["split_sentences", "tokenize"])
@pytest.mark.parametrize(
    ("args", "kwargs", "error", "message", "noted"),
    [
        ((), {}, TypeError, "{}() missing 1 required positional argument: 'text'", False),
        (("a", "b"), {}, TypeError, "{}() takes 1 positional argument but 2 were given", False),
        ((), {"txt": "a"}, TypeError, "{}() got an unexpected keyword argument 'txt'", False),
        (("a",), {"text": "a"}, TypeError, "{}() got multiple values for argument 'text'", False),
        ((b"a",), {}, TypeError, "'bytes' object is not an instance of 'str'", True),
        ((None,), {}, TypeError, "'None' is not an instance of 'str'", True),
        ((5,), {}, TypeError, "'int' object is not an instance of 'str'", True),
        (("\ud800",), {}, UnicodeEncodeError, None, True),
    ],
    ids=["missing", "surplus", "unknown_keyword", "repeated", "bytes", "none", "int", "lone_surrogate"],
)
def test_argument_errors(name, args, kwargs, error, message, noted):
    with pytest.raises(error) as caught:
        getattr(morvane, name)(*args, **kwargs)
    if message is not None:
        assert str(caught.value) == message.format(name)
    if hasattr(caught.value, "add_note"):
        assert getattr(caught.value, "__notes__", []) == (["while processing 'text'"] if noted else [])


@pytest.mark.parametrize("name", ["split_sentences", "tokenize"])
def test_accepts_str_subclasses_and_empty_text(name):
    function = getattr(morvane, name)
    assert function("") == []
    text = "Так. Ні, 5км."
    assert [(s.start, s.stop, s.text) for s in function(Text(text))] == [
        (s.start, s.stop, s.text) for s in function(text)
    ]


# A span reads its text from the input's UTF-8 form, which the spans of one call share: a short
# str keeps that form itself, a long one (past 65,536 characters) and a subclass's instance are
# encoded into a buffer of their own.
LAZY_TEXT_SENTENCE = "Він живе у м. Київ, пам’ять — 15\u00a0000 грн. Так :)\nДалі \U0001F600 слово. "


@pytest.mark.parametrize("segment", [morvane.tokenize, morvane.split_sentences], ids=["tokenize", "split_sentences"])
@pytest.mark.parametrize(
    "make",
    [lambda: LAZY_TEXT_SENTENCE * 3, lambda: LAZY_TEXT_SENTENCE * 2000, lambda: Text(LAZY_TEXT_SENTENCE * 3)],
    ids=["short", "long", "str_subclass"],
)
def test_spans_read_their_text_after_the_input_is_gone(segment, make):
    text = make()
    data = text.encode()
    spans = segment(text)
    del text
    gc.collect()
    assert [(s.start, s.stop, s.text) for s in spans] == [
        (s.start, s.stop, data[s.start:s.stop].decode()) for s in spans
    ]
    again = segment(data.decode())
    assert spans == again and [hash(s) for s in spans] == [hash(s) for s in again]
    assert [repr(s) for s in spans] == [repr(s) for s in again]


def test_threads_share_the_segmenter():
    text = "Він живе у м. Київ. Довжина 5 м. Далі йде текст, «так»! " * 2000
    expected = ([s.text for s in morvane.tokenize(text)], [s.text for s in morvane.split_sentences(text)])
    results = []

    def work():
        for _ in range(5):
            results.append(([s.text for s in morvane.tokenize(text)], [s.text for s in morvane.split_sentences(text)]))

    threads = [threading.Thread(target=work) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert len(results) == 20
    assert all(result == expected for result in results)
