"""The four number functions: words for every kind of number, and their argument contract."""

import inspect
import sys
import threading

import pytest

import morvane

LARGEST_U64 = 2**64 - 1
ORDINAL_FORMS = (
    "nom_m, nom_n, nom_f, nom_pl, gen, dat, prep, loc, pl, loc_pl, acc_f, gen_f, ins, ins_f, "
    "ins_pl, loc_f"
)
CASES = "genitive, dative, instrumental, prepositional"


@pytest.mark.parametrize(
    "number, expected",
    [
        (0, "нуль"),
        (11, "одинадцять"),
        (15, "п'ятнадцять"),
        (19, "дев'ятнадцять"),
        (305, "триста п'ять"),
        (1000, "тисяча"),
        (1001, "тисяча один"),
        (2000, "дві тисячі"),
        (5000, "п'ять тисяч"),
        (21000, "двадцять одна тисяча"),
        (1000000, "один мільйон"),
        (2000000000, "два мільярди"),
        # The first int of two internal digits, and the largest and smallest past a signed long long.
        (2**30, "один мільярд сімдесят три мільйони сімсот сорок одна тисяча вісімсот двадцять чотири"),
        (2**63 - 1, "дев'ять два два три три сім два нуль три шість вісім п'ять чотири сім сім п'ять вісім нуль сім"),
        (2**63, "дев'ять два два три три сім два нуль три шість вісім п'ять чотири сім сім п'ять вісім нуль вісім"),
        (
            999999999999999999,
            "дев'ятсот дев'яносто дев'ять квадрильйонів дев'ятсот дев'яносто дев'ять трильйонів "
            "дев'ятсот дев'яносто дев'ять мільярдів дев'ятсот дев'яносто дев'ять мільйонів "
            "дев'ятсот дев'яносто дев'ять тисяч дев'ятсот дев'яносто дев'ять",
        ),
        (10**18, " ".join(["один"] + ["нуль"] * 18)),
        (
            LARGEST_U64,
            "один вісім чотири чотири шість сім чотири чотири нуль сім три сім нуль дев'ять "
            "п'ять п'ять один шість один п'ять",
        ),
        (True, "один"),
        (False, "нуль"),
    ],
    ids=lambda value: str(value)[:24],
)
def test_number_to_words(number, expected):
    assert morvane.number_to_words(number) == expected


# From 10**18 up a number is read digit by digit, an ordinal's last digit in its form, a case's
# every digit in the case; each docstring says so. The function, its arguments, the words.
PAST_SPELLED = [
    (morvane.number_to_words, (10**18,), "один" + " нуль" * 18),
    (morvane.number_to_ordinal_words, (10**18,), "один" + " нуль" * 17 + " нульовий"),
    (morvane.number_to_ordinal_words, (10**18 + 3, "gen_f"), "один" + " нуль" * 17 + " третьої"),
    (morvane.number_to_words_case, (10**18, "genitive"), "одного" + " нуля" * 18),
]


@pytest.mark.parametrize("function, args, words", PAST_SPELLED)
def test_numbers_past_the_spelled_ones_read_as_the_docstring_says(function, args, words):
    assert function(*args) == words
    assert "A number from 10**18 up (above MAX_SPELLED_NUMBER) is read digit by digit" in " ".join(
        function.__doc__.split())


def test_largest_spelled_number_is_exported():
    assert morvane.MAX_SPELLED_NUMBER == 10**18 - 1
    assert "квадрильйон" in morvane.number_to_words(morvane.MAX_SPELLED_NUMBER)
    assert "квадрильйон" not in morvane.number_to_words(morvane.MAX_SPELLED_NUMBER + 1)


@pytest.mark.parametrize(
    "number, case, expected",
    [
        (1, "genitive", "одного"),
        (40, "instrumental", "сорока"),
        (2000, "genitive", "двох тисяч"),
        (21000, "instrumental", "двадцятьма однією тисячею"),
        (1000000, "prepositional", "одному мільйоні"),
        (2000000000, "genitive", "двох мільярдів"),
        (3000000000000, "dative", "трьом трильйонам"),
        (0, "dative", "нулю"),
    ],
    ids=lambda value: str(value)[:24],
)
def test_number_to_words_case(number, case, expected):
    assert morvane.number_to_words_case(number, case) == expected
    assert morvane.number_to_words_case(case=case, number=number) == expected


@pytest.mark.parametrize(
    "number, form, expected",
    [
        (0, "nom_m", "нульовий"),
        (1, "nom_f", "перша"),
        (2, "gen_f", "другої"),
        (3, "nom_n", "третє"),
        (3, "ins_pl", "третіми"),
        (21, "nom_m", "двадцять перший"),
        (100, "ins", "сотим"),
        (1990, "gen", "тисяча дев'ятсот дев'яностого"),
        (2000, "nom_m", "двохтисячний"),
        (2024, "gen", "дві тисячі двадцять четвертого"),
        (3000, "gen_f", "трьохтисячної"),
        (9000, "pl", "дев'ятитисячних"),
        (10000, "nom_m", "десятитисячний"),
        (25000, "nom_m", "двадцятип'ятитисячний"),
        (100000, "nom_m", "стотисячний"),
        (1000000, "nom_m", "мільйонний"),
        (2000000, "nom_m", "двомільйонний"),
    ],
    ids=lambda value: str(value)[:24],
)
def test_number_to_ordinal_words(number, form, expected):
    assert morvane.number_to_ordinal_words(number, form) == expected
    assert morvane.number_to_ordinal_words(number=number, form=form) == expected


@pytest.mark.parametrize("call", ["positional", "keyword", "explicit"])
def test_ordinal_form_defaults_to_nominative_masculine(call):
    result = {
        "positional": lambda: morvane.number_to_ordinal_words(21),
        "keyword": lambda: morvane.number_to_ordinal_words(number=21),
        "explicit": lambda: morvane.number_to_ordinal_words(21, "nom_m"),
    }[call]()
    assert result == "двадцять перший"


@pytest.mark.parametrize(
    "digits, expected",
    [
        ("12-3", "один два три"),
        ("007", "нуль нуль сім"),
        ("", ""),
        ("abc", ""),
        ("\u0663\uff11", ""),  # Arabic-Indic and full-width digits are not read
    ],
    ids=repr,
)
def test_number_to_words_digit_by_digit(digits, expected):
    assert morvane.number_to_words_digit_by_digit(digits) == expected


DIGIT_NAMES = ["нуль", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"]


@pytest.mark.parametrize(
    "digits",
    [
        "0123456789" * 30,  # longer than any number's words: built off the stack
        "9" * 70000,  # longer than a str keeps its UTF-8 form for
        "ґ1ї2€3😀4" * 200,  # other characters between the digits are skipped
    ],
    ids=lambda digits: f"{digits[:10]}... ({len(digits)})",
)
def test_number_to_words_digit_by_digit_of_long_texts(digits):
    expected = " ".join(DIGIT_NAMES[int(c)] for c in digits if c in "0123456789")
    assert morvane.number_to_words_digit_by_digit(digits) == expected


class Index:
    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


def test_number_goes_through_the_index_protocol():
    assert morvane.number_to_words(Index(21)) == "двадцять один"


ERROR_CASES = [
    ("number_to_words_case", (5, "Genitive"), {}, ValueError,
     f'invalid grammatical case "Genitive"; expected one of: {CASES}'),
    ("number_to_words_case", (5, "gen"), {}, ValueError,
     f'invalid grammatical case "gen"; expected one of: {CASES}'),
    ("number_to_words_case", (5, " genitive"), {}, ValueError,
     f'invalid grammatical case " genitive"; expected one of: {CASES}'),
    ("number_to_ordinal_words", (5, "nom"), {}, ValueError,
     f'invalid ordinal form "nom"; expected one of: {ORDINAL_FORMS}'),
    ("number_to_ordinal_words", (5, "a\tb\u0301"), {}, ValueError,
     f'invalid ordinal form "a\\tb\\u{{301}}"; expected one of: {ORDINAL_FORMS}'),
    ("number_to_words_case", (5, "genitive\u00a0"), {}, ValueError,
     f'invalid grammatical case "genitive\\u{{a0}}"; expected one of: {CASES}'),
    # A spacing mark that extends a grapheme (Grantha AA) is escaped like a combining mark.
    ("number_to_words_case", (5, "a\U0001133e"), {}, ValueError,
     f'invalid grammatical case "a\\u{{1133e}}"; expected one of: {CASES}'),
    ("number_to_words", (-1,), {}, OverflowError, None),
    ("number_to_words", (-(2**63) - 1,), {}, OverflowError, None),
    ("number_to_words", (Index(-1),), {}, OverflowError, None),
    ("number_to_words", (2**64,), {}, OverflowError, None),
    ("number_to_ordinal_words", (-1,), {}, OverflowError, None),
    # The number is converted before the case is looked at.
    ("number_to_words_case", (-1, "bogus"), {}, OverflowError, None),
    ("number_to_words", (2.0,), {}, TypeError, None),
    ("number_to_words", ("5",), {}, TypeError, None),
    ("number_to_words", (), {}, TypeError,
     "number_to_words() missing 1 required positional argument: 'number'"),
    ("number_to_words_case", (), {}, TypeError,
     "number_to_words_case() missing 2 required positional arguments: 'number' and 'case'"),
    ("number_to_words", (1, 2), {}, TypeError,
     "number_to_words() takes 1 positional argument but 2 were given"),
    ("number_to_ordinal_words", (1, "nom_m", 3), {}, TypeError,
     "number_to_ordinal_words() takes from 1 to 2 positional arguments but 3 were given"),
    ("number_to_words", (1,), {"number": 1}, TypeError,
     "number_to_words() got multiple values for argument 'number'"),
    ("number_to_words", (), {"n": 1}, TypeError,
     "number_to_words() got an unexpected keyword argument 'n'"),
    ("number_to_ordinal_words", (1, None), {}, TypeError,
     "'None' is not an instance of 'str'"),
    ("number_to_words_case", (1, b"genitive"), {}, TypeError,
     "'bytes' object is not an instance of 'str'"),
    ("number_to_words_digit_by_digit", (123,), {}, TypeError,
     "'int' object is not an instance of 'str'"),
    ("number_to_words_digit_by_digit", ("\ud800",), {}, UnicodeEncodeError, None),
]


@pytest.mark.parametrize(
    "function, args, kwargs, error, message",
    ERROR_CASES,
    ids=[f"{case[0]}{case[1]!r}{case[2] or ''}" for case in ERROR_CASES],
)
def test_argument_errors(function, args, kwargs, error, message):
    with pytest.raises(error) as raised:
        getattr(morvane, function)(*args, **kwargs)
    assert raised.type is error
    if message is not None:
        assert str(raised.value) == message


@pytest.mark.skipif(sys.version_info < (3, 11),
                    reason="needs Python 3.11 or newer: run with PYTHON=python3.11 or newer")
@pytest.mark.parametrize(
    "function, args, parameter",
    [
        ("number_to_words", (-1,), "number"),
        ("number_to_words", (2.0,), "number"),
        ("number_to_ordinal_words", (1, None), "form"),
        ("number_to_words_digit_by_digit", (None,), "digits"),
    ],
    ids=lambda value: str(value)[:24],
)
def test_conversion_errors_name_the_parameter(function, args, parameter):
    with pytest.raises(Exception) as raised:
        getattr(morvane, function)(*args)
    assert raised.value.__notes__ == [f"while processing '{parameter}'"]


@pytest.mark.parametrize(
    "function, signature, summary",
    [
        ("number_to_words", "(number)", "Spell an integer in Ukrainian words."),
        ("number_to_words_digit_by_digit", "(digits)", "Read every ASCII digit separately."),
        ("number_to_ordinal_words", "(number, form='nom_m')",
         "Spell an integer as an ordinal in the requested form."),
        ("number_to_words_case", "(number, case)", "Spell an integer in a grammatical case."),
    ],
    ids=lambda value: str(value)[:24],
)
def test_signature_and_docstring(function, signature, summary):
    value = getattr(morvane, function)
    assert str(inspect.signature(value)) == signature
    assert value.__doc__.splitlines()[0] == summary


def test_number_functions_are_registered_in_table_order():
    names = list(morvane.__all__)
    order = ["number_to_words", "number_to_words_digit_by_digit", "number_to_ordinal_words",
             "number_to_words_case"]
    positions = [names.index(name) for name in order]
    assert positions == list(range(positions[0], positions[0] + 4))


def test_threads_get_the_same_words():
    numbers = list(range(0, 100000, 997))
    expected = [morvane.number_to_ordinal_words(n, "gen") for n in numbers]
    results = [None] * 8

    def spell(slot):
        results[slot] = [morvane.number_to_ordinal_words(n, "gen") for n in numbers]

    threads = [threading.Thread(target=spell, args=(slot,)) for slot in range(8)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == [expected] * 8
