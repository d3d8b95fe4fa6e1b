"""Grouped numbers, phone numbers, web addresses, address and section abbreviations and symbols
as `normalize` reads them: the rows of the text-shape pipeline table, and the options that turn
the readings off."""

import pytest

import cases
import morvane
from morvane import NormalizeOptions

def options(**values):
    result = NormalizeOptions()
    for name, value in values.items():
        setattr(result, name, value)
    return result


@pytest.mark.parametrize(
    ("text", "expected"),
    cases.params_of_files(
        ("text_shape_pipeline.tsv", "text_shape_signs.tsv", "text_shape_section_numbers.tsv"), "input", "expected"
    ),
)
def test_normalize_reads_text_shapes(text, expected):
    assert morvane.normalize(text) == expected


def test_phone_style_digit_by_digit_reads_every_digit():
    chosen = options(phone_style="digit_by_digit")
    assert morvane.normalize_with("044 123 45 67", chosen) == (
        "нуль чотири чотири один два три чотири п'ять шість сім")
    assert morvane.normalize_with("+380 44 123 45 67", chosen) == (
        "плюс три вісім нуль чотири чотири один два три чотири п'ять шість сім")


def test_symbol_style_preserve_keeps_symbols():
    chosen = options(symbol_style="preserve")
    assert morvane.normalize_with("а ≤ б", chosen) == "а ≤ б"


def test_homoglyphs_are_repaired_only_when_asked():
    mixed = "м\u006Fл\u006Fк\u006F"
    assert morvane.normalize(mixed) == "молоко"
    assert morvane.normalize_with(mixed, options(repair_homoglyphs=False, transliterate_latin=False)) == mixed


def test_thousand_separators_only_with_the_option():
    assert morvane.normalize("1,234,567") == "один мільйон двісті тридцять чотири тисячі п'ятсот шістдесят сім"
    kept = morvane.normalize_with("1,234,567", options(parse_thousand_separators=False))
    assert "мільйон" not in kept


@pytest.mark.parametrize("piece", ["1 ", "1.", "a@", "#1 ", "м. Київ "])
def test_long_hostile_lines_come_back_whole(piece):
    text = piece * 20000
    result = morvane.normalize(text)
    assert isinstance(result, str) and result
