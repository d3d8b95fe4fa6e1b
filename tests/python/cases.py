"""The one reader of tests/cases/*.tsv for the Python tests (the format is described in
tests/cases/README.md): "#" comment lines, a header row naming the columns, then one case a line
with TAB-separated cells that write a TAB as \\t, a line break as \\n, a backslash as \\\\ and any
character as \\uXXXX or \\u{X...}."""

import pathlib
import re

import pytest

CASES_DIR = pathlib.Path(__file__).resolve().parents[1] / "cases"
ESCAPE = re.compile(r"\\(?:([tn\\])|u\{([0-9A-Fa-f]{1,6})\}|u([0-9A-Fa-f]{4})|(.?))")
NAMED = {"t": "\t", "n": "\n", "\\": "\\"}


class CaseFileError(ValueError):
    """A case file that does not keep to the format."""


def unescape(cell, where=""):
    """The text of one cell with its escapes replaced.

    >>> unescape(r"a\\tb\\u00A0c\\u{1F600}\\\\")
    'a\\tb\\xa0c😀\\\\'
    """

    def replace(match):
        named, braced, four, other = match.groups()
        if other is not None:
            raise CaseFileError(f"{where}: a bad escape \\{other}")
        if named:
            return NAMED[named]
        return chr(int(braced or four, 16))

    return ESCAPE.sub(replace, cell)


class Row:
    """One case: its file, its line number and its cells by column name (trailing columns the row
    leaves out are absent)."""

    def __init__(self, file, line, columns, cells):
        self.file = file
        self.line = line
        self.cells = cells
        self.values = dict(zip(columns, cells))

    def __getitem__(self, column):
        return self.values[column]

    def get(self, column, default=None):
        return self.values.get(column, default)

    @property
    def id(self):
        return f"line{self.line}"


def load(name):
    """The rows of tests/cases/<name>; a file that does not keep to the format raises CaseFileError."""
    path = CASES_DIR / name
    columns = None
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if not line or line.startswith("#"):
            continue
        raw = line.split("\t")
        if columns is None:
            if len(raw) < 2:
                raise CaseFileError(f"{name}:{number}: a header of fewer than two columns")
            columns = raw
            continue
        if not 2 <= len(raw) <= len(columns):
            raise CaseFileError(f"{name}:{number}: a row that does not fit the header")
        rows.append(Row(name, number, columns, [unescape(cell, f"{name}:{number}") for cell in raw]))
    if not rows:
        raise CaseFileError(f"{name}: no cases")
    return rows


def params(name, *columns):
    """pytest parameters from the named columns of every row, each named by its line number."""
    return [pytest.param(*(row[column] for column in columns), id=row.id) for row in load(name)]


def params_of_files(names, *columns):
    """pytest parameters from the named columns of every row of several files, each named by its
    file and line number."""
    return [
        pytest.param(*(row[column] for column in columns), id=f"{name.removesuffix('.tsv')}:{row.id}")
        for name in names
        for row in load(name)
    ]


def split_list(cell):
    """The texts of a cell that lists them with " | " between them; an empty cell lists none."""
    return cell.split(" | ") if cell else []
