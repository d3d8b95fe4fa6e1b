"""Money amounts as callers see them: the case of the preposition, the gender of the unit, scale
words after signs and codes, asides in parentheses and crypto amounts."""

import pytest

import morvane


@pytest.mark.parametrize(
    ("text", "expected"),
    [
        ("до $2 млрд", "до двох мільярдів доларів"),
        ("69 тис. грн", "шістдесят дев'ять тисяч гривень"),
        ("за 1 євро", "за одне євро"),
        ("1 песо", "одне песо"),
        ("від 1 грн", "від однієї гривні"),
        ("штраф 17 мінімумів (289 грн)", "штраф сімнадцять мінімумів (двісті вісімдесят дев'ять гривень)"),
        ("1,234 BTC", "одна ціла і двісті тридцять чотири тисячних біткоїна"),
        ("€1,5 млн", "одна ціла і п'ять десятих мільйона євро"),
        ("BTC/USD", "біткоїнів до доларів ес ша а"),
    ],
    ids=lambda value: value if isinstance(value, str) else None,
)
def test_money_is_read_in_its_case_and_gender(text, expected):
    assert morvane.normalize(text) == expected
