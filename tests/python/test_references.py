"""References through normalize: bibliographic entries, archive citations and the Latin words of
reference lists."""

import pytest

import cases
import morvane


@pytest.mark.parametrize(
    ("text", "expected"),
    cases.params_of_files(
        ("references_entries.tsv", "references_archives.tsv", "references_latin.tsv"), "input", "expected"
    ),
)
def test_normalize_reads_references(text, expected):
    assert morvane.normalize(text) == expected
