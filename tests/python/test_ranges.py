"""Ranges through the module's normalize functions under both range styles: the case a preposition
in front asks for, the gender and agreement of the noun after the range, and a preposition in
front that the range does not say twice."""

import pytest

import morvane
from morvane import NormalizeOptions

CASES = [
    # input, compact (the default), from_to
    ("Діти до 5-10 років.", "Діти до п'яти–десяти років.", "Діти до п'яти–десяти років."),
    ("Тривалість 2-3 години.", "Тривалість дві–три години.", "Тривалість від двох до трьох годин."),
    ("Працюємо з 9:00-18:00.", "Працюємо з дев'ятої години до вісімнадцятої години.",
     "Працюємо з дев'ятої години до вісімнадцятої години."),
    ("Вода 2-3°C.", "Вода два–три градуси Цельсія.", "Вода від двох до трьох градусів Цельсія."),
    ("Знижка 2-3%.", "Знижка два–три відсотки.", "Знижка від двох до трьох відсотків."),
    ("Ціна 2-3 грн.", "Ціна дві–три гривні.", "Ціна від двох до трьох гривень."),
    ("Бюджет $2-3 млрд.", "Бюджет два–три мільярди доларів.", "Бюджет від двох до трьох мільярдів доларів."),
    ("Див. ст. 5-7.", "Дивись статті п'ять–сім.", "Дивись від п'ятої до сьомої статті."),
]


@pytest.mark.parametrize("text, compact, from_to", CASES)
def test_ranges_read_under_both_styles(text, compact, from_to):
    assert morvane.normalize(text) == compact
    options = NormalizeOptions()
    options.range_style = "from_to"
    assert morvane.normalize_with(text, options) == from_to
