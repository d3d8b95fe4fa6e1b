"""The four vocabulary functions: results, parse errors, file errors and argument errors."""

import pathlib

import pytest

import morvane

LATIN = "latin\tcyrillic\n"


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
    ],
    ids=["empty", "comments_only", "capital_header", "three_columns", "digit", "bom_on_row",
         "trailing_space", "duplicate"],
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
    ],
    ids=["empty", "capital_header", "two_columns", "spaces"],
)
def test_parse_asr_vocabulary_errors(source, message):
    with pytest.raises(ValueError) as error:
        morvane.parse_asr_vocabulary(source)
    assert str(error.value) == message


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

    with pytest.raises(OSError):
        load(missing + "\0x")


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
