"""Options and results that travel between processes: NormalizeOptions, Span and UncertainSpan
through pickle and copy, and normalize_with mapped over a process pool with its options."""

import copy
import multiprocessing
import pickle
from concurrent.futures import ProcessPoolExecutor

import pytest

import morvane
from morvane import NormalizeOptions

FLAGS = ["expand_known_acronyms", "spell_unknown_acronyms", "normalize_english_words", "transliterate_latin",
         "repair_homoglyphs", "validate_dates", "parse_thousand_separators", "normalize_network_addresses"]
STYLES = ["quote_style", "range_style", "phone_style", "symbol_style", "date_style", "colon_style",
          "numeric_date_order", "currency_symbol_policy", "input_tolerance"]
NAMES = FLAGS + STYLES + ["asr_vocabulary", "vocabulary"]


def fields(options):
    return {name: getattr(options, name) for name in NAMES}


def options_with(preset, **values):
    options = NormalizeOptions(preset)
    for name, value in values.items():
        setattr(options, name, value)
    return options


def pickled(value):
    return pickle.loads(pickle.dumps(value, protocol=pickle.HIGHEST_PROTOCOL))


ROUND_TRIPS = [pickled, copy.deepcopy, copy.copy, lambda value: pickle.loads(pickle.dumps(value, protocol=0))]
ROUND_TRIP_IDS = ["pickle", "deepcopy", "copy", "pickle protocol 0"]

# Values stored unchecked must come back exactly: an invalid style, an empty one, text with a tab,
# a NUL and a combining mark; words with duplicates and inner spaces as given; vocabulary words as
# stored, in lowercase.
OPTIONS = [
    options_with("default"),
    options_with("tts_friendly", date_style="formal", validate_dates=False, asr_vocabulary=["ПриватБанк"]),
    options_with("conservative", range_style="wide", quote_style="", phone_style="a\tb\0c\u0301",
                 asr_vocabulary=("Укрзалізниця", "укрзалізниця", "Укрзалізниця", "Нова пошта"), vocabulary={"Wi-Fi": "вай-фай", "EU": "є ес"}),
    options_with("search_indexing", input_tolerance="asr", expand_known_acronyms=False,
                 vocabulary={"wifi": "вайфай"}),
]


@pytest.mark.parametrize("round_trip", ROUND_TRIPS, ids=ROUND_TRIP_IDS)
@pytest.mark.parametrize("options", OPTIONS, ids=["default", "tts_friendly", "unchecked", "search_indexing"])
def test_options_come_back_with_every_setting(options, round_trip):
    restored = round_trip(options)
    assert type(restored) is NormalizeOptions and restored is not options
    assert fields(restored) == fields(options)
    assert repr(restored) == repr(options)
    before = fields(options)
    restored.asr_vocabulary = ["інше"]
    restored.quote_style = "інше"
    assert fields(options) == before


def test_restored_options_fail_and_work_as_the_original():
    options = options_with("tts_friendly", range_style="wide")
    with pytest.raises(ValueError, match='^invalid range_style "wide"; '):
        morvane.normalize_with("5-7 років", pickled(options))
    options.range_style = "from_to"
    assert morvane.normalize_with("5-7 років", pickled(options)) == morvane.normalize_with("5-7 років", options)


def test_unpickling_checks_what_assignment_checks():
    (rebuild, arguments, state) = NormalizeOptions().__reduce__()
    assert (rebuild, arguments) == (NormalizeOptions, ("default",))
    state[1]["validate_dates"] = 1
    with pytest.raises(TypeError, match="'int' object is not an instance of 'bool'"):
        pickle.loads(pickle.dumps(ReducedAs(rebuild, arguments, state)))
    with pytest.raises(ValueError, match='^invalid preset "fast"'):
        pickle.loads(pickle.dumps(ReducedAs(rebuild, ("fast",), None)))


class ReducedAs:
    """Pickles as the given reduction, so that a test can write a pickle the module would not."""

    def __init__(self, *reduction):
        self.reduction = reduction

    def __reduce__(self):
        return self.reduction


def spans_of_every_kind():
    text = "Зустріч 03/04/2024 о 25:61. Ціна 5\u00a0грн!\nДалі."
    return morvane.tokenize(text) + morvane.split_sentences(text) + morvane.flag_uncertain(text)


@pytest.mark.parametrize("round_trip", ROUND_TRIPS, ids=ROUND_TRIP_IDS)
def test_spans_come_back_equal(round_trip):
    spans = spans_of_every_kind()
    assert {type(span).__name__ for span in spans} == {"Span", "UncertainSpan"}
    for span in spans:
        restored = round_trip(span)
        assert type(restored) is type(span)
        assert restored == span and not restored != span and hash(restored) == hash(span)
        assert repr(restored) == repr(span) and getattr(restored, "reason", None) == getattr(span, "reason", None)


def test_spans_compare_by_every_field():
    (token,) = morvane.tokenize("слово")
    assert token == morvane.tokenize("слово")[0]
    assert token != morvane.tokenize(" слово")[0]  # the same text at another offset
    flagged = morvane.flag_uncertain("Cлово")[0]
    assert flagged == morvane.flag_uncertain("Cлово")[0]
    assert flagged != token and token != flagged
    assert len({token, morvane.tokenize("слово")[0], flagged}) == 2
    with pytest.raises(TypeError):
        token < token  # noqa: B015 - no ordering


@pytest.mark.parametrize(
    "rebuild, arguments, error, message",
    [
        ("_restore_span", (0, 4, "слово"), ValueError, "span from 0 to 4 holds 4 bytes, but its text is 10 bytes long in UTF-8"),
        ("_restore_span", (5, 4, ""), ValueError, "span start 5 is after its stop 4"),
        ("_restore_span", (-1, 0, ""), OverflowError, ""),
        ("_restore_span", (0, 1, b"x"), TypeError, "'bytes' object is not an instance of 'str'"),
        ("_restore_uncertain_span", (0, 1, "5", "r", "guess", "info"), ValueError,
         'invalid category "guess"; expected one of: ambiguous_abbreviation, bare_number,'),
        ("_restore_uncertain_span", (0, 1, "5", "r", "bare_number", "fatal"), ValueError,
         'invalid severity "fatal"; expected one of: info, warning, error'),
        ("_restore_uncertain_span", (0, 1, "5"), TypeError, "missing 3 required positional arguments"),
    ],
    ids=["short offsets", "reversed", "negative", "bytes", "category", "severity", "missing"],
)
def test_a_span_is_rebuilt_only_from_fields_it_could_have(rebuild, arguments, error, message):
    with pytest.raises(error) as raised:
        getattr(morvane, rebuild)(*arguments)
    assert message in str(raised.value)


def test_rebuilding_functions_are_not_public():
    assert not any(name.startswith("_restore") for name in morvane.__all__)


def test_normalize_with_in_a_process_pool_matches_the_calls_in_process():
    options = options_with("tts_friendly", quote_style="guillemets", vocabulary={"wifi": "вайфай"})
    texts = ["Ціна 5-7 грн за \"WiFi\" 03/04/2024.", "Наказ № 58 видано о 12:30.", "МВС і 3 кг", ""]
    # A fresh interpreter per worker: the options reach it only by pickling.
    with ProcessPoolExecutor(max_workers=2, mp_context=multiprocessing.get_context("spawn")) as pool:
        normalized = list(pool.map(morvane.normalize_with, texts, [options] * len(texts)))
        flagged = list(pool.map(morvane.flag_uncertain_with, texts, [options] * len(texts)))
    assert normalized == [morvane.normalize_with(text, options) for text in texts]
    assert normalized[0] != morvane.normalize(texts[0])
    assert flagged == [morvane.flag_uncertain_with(text, options) for text in texts]
    assert any(flagged)
