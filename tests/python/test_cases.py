"""The case-file reader of the Python tests: its one set of escapes and the faults it refuses."""

import pytest

import cases


def test_escapes_stand_for_their_characters():
    assert cases.unescape(r"a\tb\nc\\d") == "a\tb\nc\\d"
    assert cases.unescape(r"\u00A0\u{D}\u{1F600}") == "\xa0\r\U0001F600"


@pytest.mark.parametrize("cell", [r"\d", r"\|", "a\\", r"\u12", r"\u{}"])
def test_other_escapes_are_faults(cell):
    with pytest.raises(cases.CaseFileError):
        cases.unescape(cell, "test")


def test_rows_know_their_columns_and_lines():
    rows = cases.load("dates_pipeline.tsv")
    assert rows[0].line > 1
    assert rows[0]["expected"] == rows[0].cells[2]
    assert rows[0].get("no such column") is None


def test_list_cells():
    assert cases.split_list("") == []
    assert cases.split_list("a | b") == ["a", "b"]
