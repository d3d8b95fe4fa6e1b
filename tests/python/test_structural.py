"""Character, quote and spacing normalization as callers see it, under each quote_style."""

import pytest

import morvane

STYLES = ("keep", "guillemets", "straight", "strip")


def normalize_with_quotes(text, quote_style):
    options = morvane.NormalizeOptions()
    options.quote_style = quote_style
    return morvane.normalize_with(text, options)


# Texts that no later step rewrites, with the result expected under every quote_style.
@pytest.mark.parametrize(
    ("text", "expected"),
    [
        # One backtick on a line: two would enclose an inline code span, which stays verbatim.
        ("сім`я і м’ясо", "сім'я і м'ясо"),
        ("м’ясо, п\u2032ять і м\u2018ята", "м'ясо, п'ять і м'ята"),
        ("І\u0308жак и\u0306де", "Їжак йде"),
        ("**жирний** і __курсив__", "жирний і курсив"),
        ("так , ні ?", "так, ні?"),
        ("слово\u00a0\u00a0слово", "слово слово"),
        ("‘так’", "‘так'"),
    ],
    ids=lambda value: value if isinstance(value, str) else None,
)
@pytest.mark.parametrize("quote_style", STYLES)
def test_every_quote_style_folds_characters_and_spaces(text, expected, quote_style):
    assert normalize_with_quotes(text, quote_style) == expected


@pytest.mark.parametrize(
    ("text", "by_style"),
    [
        ('"слово"', ('"слово"', "»слово»", '"слово"', "слово")),
        ("„слово“", ("„слово“", "«слово«", '"слово"', "слово")),
        ("«слово»", ("«слово»", "«слово»", '"слово"', "слово")),
        ('слово"слово', ('слово"слово', "слово»слово", 'слово"слово', "слово слово")),
        # The inch after a screen's size is read under every style; a quote it closes stays one.
        ('Телевізор 55" з підсвіткою', ("Телевізор п'ятдесят п'ять дюймів з підсвіткою",) * 4),
        ('екран "Samsung 55" на складі', ('екран "самсунг п\'ятдесят п\'ять" на складі', "екран »самсунг п'ятдесят п'ять» на складі",
                                        'екран "самсунг п\'ятдесят п\'ять" на складі', "екран самсунг п'ятдесят п'ять на складі")),
    ],
    ids=lambda value: value if isinstance(value, str) else None,
)
def test_quotes_follow_quote_style(text, by_style):
    assert [normalize_with_quotes(text, style) for style in STYLES] == list(by_style)


def test_normalize_keeps_quotes_and_presets_choose_their_style():
    assert morvane.normalize("«слово»") == "«слово»"
    assert morvane.normalize_preset("«слово»", "tts_friendly") == "слово"
    assert morvane.normalize_preset("«слово»", "search_indexing") == '"слово"'
