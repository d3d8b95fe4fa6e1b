"""Spans that leave the normalizer exactly as written: markup, code, link targets and look-alikes
that fail validation (codes, durations, times, offsets, zones, addresses, coordinates, dates)."""

import pytest

import cases
import morvane
from morvane import NormalizeOptions

OPEN, CLOSE = "⟦", "⟧"


def outer_spans(shown):
    """The outermost ⟦masked⟧ spans of an expected text, inner marks removed."""
    spans, depth, start = [], 0, 0
    for i, ch in enumerate(shown):
        if ch == OPEN:
            if depth == 0:
                start = i
            depth += 1
        elif ch == CLOSE:
            depth -= 1
            if depth == 0:
                spans.append(shown[start + 1:i].replace(OPEN, "").replace(CLOSE, ""))
    return spans


def masked_rows():
    rows = []
    for row in cases.load("masking.tsv"):
        spans = outer_spans(row["expected"])
        if spans:
            rows.append(pytest.param(row["input"], spans, id=row.id))
    return rows


@pytest.mark.parametrize("text, spans", masked_rows())
def test_masked_spans_come_back_byte_for_byte(text, spans):
    out = morvane.normalize(text)
    for span in spans:
        assert span in out


def options(**values):
    result = NormalizeOptions()
    for name, value in values.items():
        setattr(result, name, value)
    return result


@pytest.mark.parametrize(
    "text, settings, kept",
    [
        ("до 13.12.2024", {"numeric_date_order": "month_day_year"}, "13.12.2024"),
        ("до 12.13.2024", {}, "12.13.2024"),
        ("05.06.2024 і 5/6/24", {"numeric_date_order": "preserve_ambiguous"}, "05.06.2024"),
        ("05.06.2024 і 5/6/24", {"numeric_date_order": "preserve_ambiguous", "validate_dates": False}, "5/6/24"),
        ("о 25:00", {"validate_dates": False}, "25:00"),
    ],
    ids=["month first", "day first", "ambiguous", "ambiguous unchecked", "time unchecked dates"],
)
def test_date_options_choose_what_is_kept(text, settings, kept):
    assert kept in morvane.normalize_with(text, options(**settings))


def test_ten_thousand_masked_spans_round_trip():
    text = " ".join(f"`{i}` 25:{60 + i % 40} 256.1.1.{i % 10} ISBN 978-0-306-40615-8" for i in range(2500))
    assert morvane.normalize(text) == text


def test_an_unclosed_fence_loses_nothing_after_it():
    # The fence's unpaired third backquote is ordinary text, which the spacing pass drops; "<"
    # is read as a symbol, and what follows the comment's opening is masked.
    tail = " ".join(["`x` 25:00"] * 2000)
    assert morvane.normalize("```\n<!-- без кінця\n" + tail).endswith("!-- без кінця\n" + tail)


@pytest.mark.parametrize(
    "text",
    [
        "<code>a <code>b</code> 25:00</code> `c`",
        "\ue000\ue100\ue001 `x` 25:00",
        "`\ue000\ue100\ue001` о 25:00 \ue001",
        "256.1.1.1\ue000\ue101\ue001 \ue000\ue100\ue001256.1.1.1",
    ],
    ids=["nested code", "placeholder", "placeholder in code", "placeholders around masks"],
)
def test_bad_markup_and_placeholder_characters_lose_nothing(text):
    assert morvane.normalize(text) == text


def test_a_private_use_character_after_a_document_number_survives():
    # Found by the fuzz target: the number after "№" took the masked character with it.
    out = morvane.normalize("Закону № 135\ue100\u202fwww")
    assert "\ue100" in out and out.startswith("Закону номер сто тридцять п'ять")
