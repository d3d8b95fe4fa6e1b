"""The four vocabulary functions: results, parse errors, file errors and argument errors."""

import os
import pathlib
import subprocess
import sys

import pytest

import morvane

LATIN = "latin\tcyrillic\n"
CR_ONLY = "; the lines of this file end in CR alone: save it with LF or CR LF line ends"
REPEATED = "header repeated: the header stands once, before the rows"


@pytest.mark.parametrize(
    ("source", "expected"),
    [
        (LATIN + "Docker\tдокер\nrock'n'roll\tрок-н-рол\n", {"docker": "докер", "rock'n'roll": "рок-н-рол"}),
        ("\ufeff" + "latin\tcyrillic\r\n# brands\r\n\r\nZoom\tзум\r\n", {"zoom": "зум"}),
        (LATIN, {}),
        (LATIN + "git\tgit lab\n", {"git": "git lab"}),
    ],
    ids=["plain", "bom_crlf_comments", "header_only", "latin_reading"],
)
def test_parse_vocabulary(source, expected):
    assert morvane.parse_vocabulary(source) == expected


@pytest.mark.parametrize(
    ("source", "message"),
    [
        ("", "vocabulary file is missing latin<TAB>cyrillic header"),
        ("# a\n# b\n", "vocabulary file is missing latin<TAB>cyrillic header"),
        ("# a\n\nLatin\tCyrillic\n", "vocabulary line 3: expected latin<TAB>cyrillic header"),
        (LATIN + "git\tгіт\t\n", "vocabulary line 2: expected two columns"),
        (LATIN + "x1\tікс\n", "vocabulary line 2: latin must be one ASCII Latin word"),
        (LATIN + "\ufeffgit\tгіт\n", "vocabulary line 2: latin must be one ASCII Latin word"),
        (LATIN + "git\tгіт \n", "vocabulary line 2: cyrillic must be nonempty without surrounding whitespace"),
        (LATIN + "Docker\tдокер\n\ndocker\tдокер\n", "vocabulary line 4: duplicate latin word"),
        ("latin\tcyrillic\rgit\tгіт\r", f"vocabulary line 1: expected latin<TAB>cyrillic header{CR_ONLY}"),
        ("# brands\rlatin\tcyrillic\rgit\tгіт\r", f"vocabulary file is missing latin<TAB>cyrillic header{CR_ONLY}"),
        (LATIN + "git\tгіт\n" + LATIN, f"vocabulary line 3: latin<TAB>cyrillic {REPEATED}"),
    ],
    ids=["empty", "comments_only", "capital_header", "three_columns", "digit", "bom_on_row",
         "trailing_space", "duplicate", "cr_only", "cr_only_comment", "repeated_header"],
)
def test_parse_vocabulary_errors(source, message):
    with pytest.raises(ValueError) as error:
        morvane.parse_vocabulary(source)
    assert str(error.value) == message


@pytest.mark.parametrize(
    ("source", "expected"),
    [
        ("word\nПриватБанк\nприватбанк\nПриватБанк\nНова пошта\n",
         ["ПриватБанк", "приватбанк", "ПриватБанк", "Нова пошта"]),
        ("\ufeffword\r\n# c\r\n\r\nДія\r\n", ["Дія"]),
        ("word\n", []),
    ],
    ids=["duplicates_kept", "bom_crlf_comments", "header_only"],
)
def test_parse_asr_vocabulary(source, expected):
    assert morvane.parse_asr_vocabulary(source) == expected


@pytest.mark.parametrize(
    ("source", "message"),
    [
        ("", "vocabulary file is missing a `word` header"),
        ("\nWord\n", "vocabulary line 2: expected a `word` header"),
        ("word\nДія\tдія\n", "vocabulary line 2: expected a single column"),
        ("word\n   \n", "vocabulary line 2: word must be nonempty without surrounding whitespace"),
        ("word\rДія\r", f"vocabulary line 1: expected a `word` header{CR_ONLY}"),
        ("word\nДія\nword\nЦНАП\n", f"vocabulary line 3: `word` {REPEATED}"),
    ],
    ids=["empty", "capital_header", "two_columns", "spaces", "cr_only", "repeated_header"],
)
def test_parse_asr_vocabulary_errors(source, message):
    with pytest.raises(ValueError) as error:
        morvane.parse_asr_vocabulary(source)
    assert str(error.value) == message


NOT_PLAIN = "must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF"
BLANKS = "must be nonempty without surrounding whitespace"


# A reading or a word that a vocabulary refuses is refused alike wherever it comes in: the parser
# and the file loader name its line, the property its entry, and the rest of the message is the
# parser's. The text, its quoted form in messages, and the message.
@pytest.mark.parametrize(
    ("kind", "text", "quoted", "message"),
    [
        ("latin", "вай\rфай", '"вай\\rфай"', f"cyrillic {NOT_PLAIN}"),
        ("latin", "вай\u2028фай", '"вай\\u{2028}фай"', f"cyrillic {NOT_PLAIN}"),
        ("latin", "вай\x00фай", '"вай\\0фай"', f"cyrillic {NOT_PLAIN}"),
        ("latin", "\ue000\ue100\ue001", '"\\u{e000}\\u{e100}\\u{e001}"', f"cyrillic {NOT_PLAIN}"),
        ("latin", "вай\uf8ff", '"вай\\u{f8ff}"', f"cyrillic {NOT_PLAIN}"),
        ("latin", "вайфай ", '"вайфай "', f"cyrillic {BLANKS}"),
        ("word", "Нова\x85пошта", '"Нова\\u{85}пошта"', f"word {NOT_PLAIN}"),
        ("word", "Дія\x00", '"Дія\\0"', f"word {NOT_PLAIN}"),
        ("word", "\ue000\ue100\ue001", '"\\u{e000}\\u{e100}\\u{e001}"', f"word {NOT_PLAIN}"),
        ("word", " Дія", '" Дія"', f"word {BLANKS}"),
    ],
    ids=["cr", "line-separator", "nul", "placeholder", "private-use-end", "trailing-space",
         "next-line", "word-nul", "word-placeholder", "word-leading-space"],
)
def test_every_entry_refuses_alike(kind, text, quoted, message, tmp_path):
    if kind == "latin":
        source, parse, load = LATIN + "wifi\t" + text + "\n", morvane.parse_vocabulary, morvane.load_vocabulary_tsv
        name, value, entry = "vocabulary", {"wifi": text}, 'vocabulary key "wifi"'
    else:
        source, parse, load = "word\n" + text + "\n", morvane.parse_asr_vocabulary, morvane.load_asr_vocabulary_tsv
        name, value, entry = "asr_vocabulary", ["Дія", text], f"asr_vocabulary item 1 {quoted}"
    (tmp_path / "vocabulary.tsv").write_bytes(source.encode())
    for call in (lambda: parse(source), lambda: load(str(tmp_path / "vocabulary.tsv"))):
        with pytest.raises(ValueError) as error:
            call()
        assert str(error.value) == f"vocabulary line 2: {message}"
    options = morvane.NormalizeOptions()
    with pytest.raises(ValueError) as error:
        setattr(options, name, value)
    assert str(error.value) == f"{entry}: {message}"
    assert getattr(options, name) == ({} if kind == "latin" else [])


def test_load_reads_whole_files(tmp_path, monkeypatch):
    (tmp_path / "latin.tsv").write_bytes(("\ufeff" + LATIN + "Slack\tслак\n").encode())
    (tmp_path / "words.tsv").write_bytes("word\r\nДія\r\n".encode())
    assert morvane.load_vocabulary_tsv(str(tmp_path / "latin.tsv")) == {"slack": "слак"}
    monkeypatch.chdir(tmp_path)
    assert morvane.load_asr_vocabulary_tsv("words.tsv") == ["Дія"]
    assert morvane.load_asr_vocabulary_tsv(path="words.tsv") == ["Дія"]


def test_load_large_file(tmp_path):
    line = "слово" * 200
    path = tmp_path / "large.tsv"
    path.write_text("word\n" + (line + "\n") * 26_000, encoding="utf-8")
    assert path.stat().st_size > 50_000_000
    words = morvane.load_asr_vocabulary_tsv(str(path))
    assert len(words) == 26_000 and words[-1] == line


@pytest.mark.parametrize("load", [morvane.load_vocabulary_tsv, morvane.load_asr_vocabulary_tsv])
def test_load_failures_name_the_file(load, tmp_path):
    # The system's failures are the OSError of their number, as open() raises them; a file that is
    # not UTF-8 gives the decoder's error, its position counted in the whole file, with the line.
    missing = str(tmp_path / "missing.tsv")
    with pytest.raises(FileNotFoundError) as error:
        load(missing)
    assert str(error.value) == f"[Errno 2] No such file or directory: {missing!r}"
    assert (error.value.errno, error.value.filename) == (2, missing)
    assert getattr(error.value, "__notes__", ["while processing 'path'"]) == ["while processing 'path'"]

    with pytest.raises(IsADirectoryError) as error:
        load(str(tmp_path))
    assert str(error.value) == f"[Errno 21] Is a directory: {str(tmp_path)!r}"

    latin1 = str(tmp_path / "latin1.tsv")
    (tmp_path / "latin1.tsv").write_bytes(b"word\ncaf\xe9\n")
    with pytest.raises(UnicodeDecodeError) as error:
        load(latin1)
    assert str(error.value) == (f"'utf-8' codec can't decode byte 0xe9 in position 8: invalid continuation byte "
                                f"in line 2 of {latin1!r}")
    assert (error.value.start, error.value.end, error.value.object) == (8, 9, b"word\ncaf\xe9\n")
    assert getattr(error.value, "__notes__", ["while processing 'path'"]) == ["while processing 'path'"]

    with pytest.raises(OSError) as error:
        load(missing + "\0x")
    assert str(error.value) == f"file name contained an unexpected NUL byte: {missing + chr(0) + 'x'!r}"


# A file larger than any vocabulary is refused with its path: one whose size says so before it is
# read, a device that never ends once the reading passes the limit.
@pytest.mark.parametrize("load", [morvane.load_vocabulary_tsv, morvane.load_asr_vocabulary_tsv])
def test_load_refuses_a_file_larger_than_any_vocabulary(load, tmp_path):
    large = tmp_path / "large.tsv"
    with large.open("wb") as file:
        file.write(b"word\n")
        file.truncate(128 * 2**20 + 1)
    for path in (str(large), "/dev/zero"):
        with pytest.raises(OSError) as error:
            load(path)
        assert str(error.value) == f"vocabulary file larger than 128 MiB, more than any vocabulary holds: {path!r}"


# A load from a FIFO waits, with the interpreter lock released, until a writer comes: another
# thread runs meanwhile (here the one that writes), and Ctrl-C ends the wait. Each in a process of
# its own, which the timeout ends should the lock be held.
FIFO_LOAD = """
import os, signal, sys, threading, morvane
fifo = sys.argv[1]
if sys.argv[2] == "thread":
    result = []
    loader = threading.Thread(target=lambda: result.append(morvane.load_vocabulary_tsv(fifo)))
    loader.start()
    squares = sum(i * i for i in range(100_000))
    waiting = loader.is_alive()
    with open(fifo, "w", encoding="utf-8") as writer:
        writer.write("latin\\tcyrillic\\nzoom\\tзум\\n")
    loader.join()
    print(waiting, squares > 0, result)
else:
    # Ctrl-C pressed until the load gives up, as a user would press it again: a press that lands
    # before the load starts to wait finds nothing to cut short. Only the first one interrupts.
    left = threading.Event()
    def interrupt_once(*_):
        if not left.is_set():
            left.set()
            raise KeyboardInterrupt
    signal.signal(signal.SIGINT, interrupt_once)
    def press():
        while not left.wait(0.2):
            os.kill(os.getpid(), signal.SIGINT)
    threading.Thread(target=press, daemon=True).start()
    try:
        morvane.load_vocabulary_tsv(fifo)
    except KeyboardInterrupt:
        print("interrupted")
"""


@pytest.mark.parametrize(
    "scenario, output",
    [("thread", "True True [{'zoom': 'зум'}]"), ("interrupt", "interrupted")],
)
def test_a_load_that_waits_lets_python_run(scenario, output, tmp_path):
    fifo = tmp_path / "vocabulary.fifo"
    os.mkfifo(fifo)
    done = subprocess.run([sys.executable, "-c", FIFO_LOAD, str(fifo), scenario], capture_output=True, text=True,
                          timeout=60)
    assert done.returncode == 0, done.stderr[-2000:]
    assert done.stdout.strip() == output


def test_load_parse_errors_name_the_line(tmp_path):
    (tmp_path / "bad.tsv").write_text("# header below\nlatin\tcyrillic\nx1\tікс\n", encoding="utf-8")
    with pytest.raises(ValueError, match=r"^vocabulary line 3: latin must be one ASCII Latin word$"):
        morvane.load_vocabulary_tsv(str(tmp_path / "bad.tsv"))


@pytest.mark.parametrize(
    ("function", "parameter"),
    [
        (morvane.parse_vocabulary, "source"),
        (morvane.load_vocabulary_tsv, "path"),
        (morvane.parse_asr_vocabulary, "source"),
        (morvane.load_asr_vocabulary_tsv, "path"),
    ],
    ids=lambda value: getattr(value, "__name__", value),
)
def test_arguments(function, parameter):
    name = function.__name__
    assert function.__text_signature__ == f"({parameter})"
    with pytest.raises(TypeError, match=rf"^{name}\(\) missing 1 required positional argument: '{parameter}'$"):
        function()
    with pytest.raises(TypeError, match=rf"^{name}\(\) takes 1 positional argument but 2 were given$"):
        function("a", "b")
    with pytest.raises(TypeError, match=rf"^{name}\(\) got an unexpected keyword argument 'text'$"):
        function(text="a")
    for value, message in [
        (pathlib.Path("v.tsv"), "'PosixPath' object is not an instance of 'str'"),
        (b"word\n", "'bytes' object is not an instance of 'str'"),
        (None, "'None' is not an instance of 'str'"),
    ]:
        with pytest.raises(TypeError) as error:
            function(value)
        assert str(error.value) == message
        if hasattr(error.value, "__notes__"):
            assert error.value.__notes__ == [f"while processing '{parameter}'"]


def test_docstrings():
    assert morvane.parse_vocabulary.__doc__.splitlines()[0] == "Parse a two-column normalization vocabulary from TSV text."
    assert morvane.load_vocabulary_tsv.__doc__.splitlines()[0] == "Load a two-column normalization vocabulary from a TSV file."
    assert morvane.parse_asr_vocabulary.__doc__.splitlines()[0] == "Parse a one-column ASR vocabulary from TSV text."
    assert morvane.load_asr_vocabulary_tsv.__doc__.splitlines()[0] == "Load a one-column ASR vocabulary from a TSV file."
