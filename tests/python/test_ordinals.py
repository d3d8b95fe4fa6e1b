"""Centuries, Roman numerals, quarters, digit ordinals, pages and volumes as `normalize` reads
them, over the same case table as the C++ pipeline test."""

import pytest

import cases
import morvane

@pytest.mark.parametrize(("text", "expected"), cases.params("ordinals_normalize.tsv", "input", "expected"))
def test_normalize_reads_ordinals(text, expected):
    assert morvane.normalize(text) == expected


def test_from_to_reads_page_ranges_as_ordinals():
    options = morvane.NormalizeOptions()
    options.range_style = "from_to"
    assert morvane.normalize_with("Див. с. 12–15.", options) == "Дивись від дванадцятої до п'ятнадцятої сторінки."
