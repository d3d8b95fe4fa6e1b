"""Network addresses, identifier codes and coordinates as normalize reads them: the shared case
table of whole calls, and the option that switches the network addresses off."""

import pathlib
import re

import pytest

import morvane

CASES = pathlib.Path(__file__).resolve().parents[1] / "cases" / "identifiers_pipeline.tsv"
ESCAPE = re.compile(r"\\(u([0-9a-fA-F]{4})|.)")


def unescape(cell):
    def replace(match):
        if match.group(2):
            return chr(int(match.group(2), 16))
        return {"n": "\n", "t": "\t"}.get(match.group(1), match.group(1))

    return ESCAPE.sub(replace, cell)


def read_cases():
    cases = []
    for line in CASES.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        text, expected = (unescape(cell) for cell in line.split("\t")[:2])
        cases.append(pytest.param(text, expected, id=text))
    return cases


@pytest.mark.parametrize(("text", "expected"), read_cases())
def test_normalize_reads_identifiers(text, expected):
    assert morvane.normalize(text) == expected


def test_network_addresses_follow_their_option():
    options = morvane.NormalizeOptions()
    options.normalize_network_addresses = False
    assert "ай пі" not in morvane.normalize_with("Шлюз fe80::1/64", options)
    options.normalize_network_addresses = True
    assert morvane.normalize_with("Шлюз fe80::1/64", options) == (
        "Шлюз ай пі версії шість еф і вісім нуль двокрапка скорочення нулів двокрапка один префікс шістдесят чотири"
    )
