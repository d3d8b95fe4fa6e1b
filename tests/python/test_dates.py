"""Dates, years and periods through `normalize` and `normalize_with`, under the date options each
case of tests/cases/dates_pipeline.tsv names (the C++ tests read the same file)."""

import itertools

import pytest

import cases
import morvane
from morvane import NormalizeOptions

CHOICES = {
    "date_style": ["formal", "spoken"],
    "range_style": ["compact", "from_to"],
    "numeric_date_order": ["day_month_year", "month_day_year", "preserve_ambiguous"],
}
ANY = {"any_style": "date_style", "any_range": "range_style", "any_order": "numeric_date_order"}


def option_sets(words):
    """Every combination of settings that the option words of a case name."""
    values = {name: [choices[0]] for name, choices in CHOICES.items()}
    validate = True
    for word in words.split():
        if word == "-":
            continue
        if word == "no_validation":
            validate = False
        elif word == "all":
            values = {name: list(choices) for name, choices in CHOICES.items()}
        elif word in ANY:
            values[ANY[word]] = list(CHOICES[ANY[word]])
        else:
            name = next(name for name, choices in CHOICES.items() if word in choices)
            values[name] = [word]
    for combination in itertools.product(*values.values()):
        yield dict(zip(values, combination), validate_dates=validate)


def option_cases():
    rows = []
    for row in cases.load("dates_pipeline.tsv"):
        for settings in option_sets(row["options"]):
            label = " ".join(str(v) for v in settings.values())
            rows.append(pytest.param(row["input"], settings, row["expected"], id=f"{row.id} [{label}]"))
    return rows


@pytest.mark.parametrize("text, settings, expected", option_cases())
def test_dates_under_their_options(text, settings, expected):
    options = NormalizeOptions()
    for name, value in settings.items():
        setattr(options, name, value)
    assert morvane.normalize_with(text, options) == expected


def test_default_options_read_dates_as_formal():
    # A date right after a word is the genitive of time whatever the style; after a colon the
    # style names it.
    assert morvane.normalize("Дата народження: 21.09.2017.") == (
        "Дата народження: двадцять перше вересня дві тисячі сімнадцятого року.")
