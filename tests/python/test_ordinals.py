"""Centuries, Roman numerals, quarters, digit ordinals, pages and volumes as `normalize` reads
them, over the same case table as the C++ pipeline test."""

import pathlib
import re

import pytest

import morvane

CASES = pathlib.Path(__file__).resolve().parents[1] / "cases" / "ordinals_normalize.tsv"


def unescape(cell):
    """The escapes of the C++ case reader: \\t, \\n, \\\\ and \\uXXXX."""
    return re.sub(
        r"\\(u[0-9A-Fa-f]{4}|.)",
        lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1).startswith("u") and len(m.group(1)) == 5
        else {"t": "\t", "n": "\n"}.get(m.group(1), m.group(1)),
        cell,
    )


def rows():
    cases = []
    for line in CASES.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        text, expected = line.split("\t")[:2]
        cases.append(pytest.param(unescape(text), unescape(expected), id=text))
    return cases


@pytest.mark.parametrize(("text", "expected"), rows())
def test_normalize_reads_ordinals(text, expected):
    assert morvane.normalize(text) == expected


def test_from_to_reads_page_ranges_as_ordinals():
    options = morvane.NormalizeOptions()
    options.range_style = "from_to"
    assert morvane.normalize_with("Див. с. 12–15.", options) == "Дивись від дванадцятої до п'ятнадцятої сторінки."
