"""Network addresses, identifier codes and coordinates as normalize reads them: the shared case
table of whole calls, and the option that switches the network addresses off."""

import pytest

import cases
import morvane

@pytest.mark.parametrize(("text", "expected"), cases.params("identifiers_pipeline.tsv", "input", "expected"))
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
