"""What the module says when a call is refused: the type and the text of each error, in its own
words, and the note naming the parameter at fault."""

import pickle
import sys

import pytest

import morvane
from morvane import NormalizeOptions

RANGE = "must be from 0 to 18446744073709551615"


def options_assigned(name, value):
    options = NormalizeOptions()
    setattr(options, name, value)


def unpickled_with_state(state):
    rebuild, arguments, _ = NormalizeOptions().__reduce__()
    options = rebuild(*arguments)
    options.__setstate__(state)


class ReducedAs:
    def __init__(self, *reduced):
        self.reduced = reduced

    def __reduce__(self):
        return self.reduced


# call, exception type, message, parameter named in the note (None: no note)
MESSAGES = [
    (lambda: morvane.number_to_words(-5), OverflowError, f"number {RANGE}", "number"),
    (lambda: morvane.number_to_words(2**64), OverflowError, f"number {RANGE}", "number"),
    (lambda: morvane.number_to_words_case(-1, "genitive"), OverflowError, f"number {RANGE}", "number"),
    (lambda: morvane.number_to_ordinal_words(10**30, "nom_m"), OverflowError, f"number {RANGE}", "number"),
    (lambda: pickle.loads(pickle.dumps(ReducedAs(morvane._restore_span, (-1, 2, "x")))), OverflowError,
     f"start {RANGE}", "start"),
    (lambda: morvane._restore_uncertain_span(0, 2**64, "x", "r", "web", "info"), OverflowError,
     f"stop {RANGE}", "stop"),
    (lambda: options_assigned("asr_vocabulary", b"abc"), TypeError, "expected a list of str, not bytes",
     "asr_vocabulary"),
    (lambda: options_assigned("asr_vocabulary", bytearray(b"abc")), TypeError,
     "expected a list of str, not bytearray", "asr_vocabulary"),
    (lambda: options_assigned("vocabulary", {"WI FI": "вайфай"}), ValueError,
     'vocabulary key "WI FI": latin must be one ASCII Latin word', "vocabulary"),
    (lambda: options_assigned("vocabulary", {"": "порожньо"}), ValueError,
     'vocabulary key "": latin must be one ASCII Latin word', "vocabulary"),
    (lambda: options_assigned("vocabulary", {"Київ": "кий"}), ValueError,
     'vocabulary key "Київ": latin must be one ASCII Latin word', "vocabulary"),
    (lambda: options_assigned("vocabulary", {"wifi": " вайфай"}), ValueError,
     'vocabulary key "wifi": cyrillic must be nonempty without surrounding whitespace', "vocabulary"),
    (lambda: options_assigned("vocabulary", {"WiFi": "вайфай", "wifi": "вай-фай"}), ValueError,
     'vocabulary key "wifi": duplicate latin word', "vocabulary"),
    (lambda: options_assigned("vocabulary", {"wifi": "вай\nфай"}), ValueError,
     'vocabulary key "wifi": cyrillic must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF',
     "vocabulary"),
    (lambda: options_assigned("vocabulary", {"wifi": "вай\tфай"}), ValueError,
     'vocabulary key "wifi": cyrillic must hold no tab, line break, NUL or private-use character U+E000 to U+F8FF',
     "vocabulary"),
    (lambda: options_assigned("vocabulary", {"wifi": 5}), TypeError,
     "vocabulary key \"wifi\": 'int' object is not an instance of 'str'", "vocabulary"),
    (lambda: options_assigned("asr_vocabulary", ["", "слово"]), ValueError,
     'asr_vocabulary item 0 "": word must be nonempty without surrounding whitespace', "asr_vocabulary"),
    (lambda: options_assigned("asr_vocabulary", ["Нова\nпошта"]), ValueError,
     'asr_vocabulary item 0 "Нова\\nпошта": word must hold no tab, line break, NUL or private-use character '
     "U+E000 to U+F8FF", "asr_vocabulary"),
    (lambda: options_assigned("asr_vocabulary", ("слово", None)), TypeError,
     "asr_vocabulary item 1: 'None' is not an instance of 'str'", "asr_vocabulary"),
    (lambda: delattr(NormalizeOptions(), "quote_style"), AttributeError,
     "property 'quote_style' of 'NormalizeOptions' object has no deleter", None),
    (lambda: unpickled_with_state((None, {1: 2})), TypeError,
     "NormalizeOptions state must name each property by a str: 'int' object is not an instance of 'str'", None),
    (lambda: morvane._restore_span(5, 1, "a"), ValueError, "span start 5 is after its stop 1", None),
    (lambda: morvane._restore_span(0, 2, "a"), ValueError,
     "span from 0 to 2 holds 2 bytes, but its text is 1 byte long in UTF-8", None),
    (lambda: morvane._restore_uncertain_span(3, 4, "ж", "r", "bare_number", "info"), ValueError,
     "span from 3 to 4 holds 1 byte, but its text is 2 bytes long in UTF-8", None),
    (lambda: morvane.normalize(**{"te\ud800xt": "a"}), TypeError,
     "normalize() got an unexpected keyword argument 'te\\ud800xt'", None),
    (lambda: morvane.normalize(**{"ж" * 90: "a"}), TypeError,
     "normalize() got an unexpected keyword argument '" + "ж" * 80 + "'\u2026 (90 characters)", None),
    (lambda: morvane.normalize("a", "b"), TypeError, "normalize() takes 1 positional argument but 2 were given", None),
    (lambda: morvane.number_to_words(1, 2), TypeError,
     "number_to_words() takes 1 positional argument but 2 were given", None),
    (lambda: morvane.normalize_preset("a", "b", "c"), TypeError,
     "normalize_preset() takes 2 positional arguments but 3 were given", None),
    (lambda: morvane.number_to_ordinal_words(1, "nom_m", 3), TypeError,
     "number_to_ordinal_words() takes from 1 to 2 positional arguments but 3 were given", None),
    (lambda: unpickled_with_state({"range_style": "from_to"}), TypeError,
     "NormalizeOptions state must be (None, dict of property values) as __reduce__ gives it, not dict", None),
    (lambda: unpickled_with_state((None, [("range_style", "from_to")])), TypeError,
     "NormalizeOptions state must be (None, dict of property values) as __reduce__ gives it, not (None, list)", None),
    (lambda: unpickled_with_state((None, {"bogus": 1})), ValueError,
     'NormalizeOptions state names an unknown property "bogus"', None),
    (lambda: unpickled_with_state((None, {"range_style": "from_to", "quote_style": 5})), TypeError,
     "'int' object is not an instance of 'str'", "quote_style"),
    (lambda: NormalizeOptions().__init__("bogus"), ValueError,
     'invalid preset "bogus"; expected one of: default, tts_friendly, conservative, search_indexing', None),
    (lambda: NormalizeOptions().__init__("default", "x"), TypeError,
     "NormalizeOptions.__init__() takes from 0 to 1 positional arguments but 2 were given", None),
]


@pytest.mark.parametrize("call, error, message, parameter", MESSAGES, ids=[row[2][:60] for row in MESSAGES])
def test_a_refused_call_says_why(call, error, message, parameter):
    with pytest.raises(error) as raised:
        call()
    assert type(raised.value) is error
    assert str(raised.value) == message
    notes = getattr(raised.value, "__notes__", [])
    assert notes == ([f"while processing '{parameter}'"] if parameter and sys.version_info >= (3, 11) else [])


def test_vocabulary_words_are_read_in_any_case():
    options = NormalizeOptions()
    options.vocabulary = {"WIFI": "вайфай", "Zoom": "зум"}
    assert options.vocabulary == {"wifi": "вайфай", "zoom": "зум"}
    assert morvane.normalize_with("WIFI, WiFi і ZOOM", options) == "вайфай, вайфай і зум"


def test_init_again_gives_the_preset_back():
    options = NormalizeOptions()
    options.range_style = "from_to"
    options.vocabulary = {"wifi": "вайфай"}
    options.__init__("tts_friendly")
    assert repr(options) == repr(NormalizeOptions("tts_friendly"))
    assert options.vocabulary == {}
    before = repr(options)
    with pytest.raises(ValueError):
        options.__init__("bogus")
    assert repr(options) == before


# A state that __setstate__ refuses, with good values before and after the bad one: the object keeps
# every value it had. The state, the exception and its message.
REFUSED_STATES = [
    ((None, {"range_style": "from_to", "quote_style": 5}), TypeError, "'int' object is not an instance of 'str'"),
    ((None, {"quote_style": 5, "range_style": "from_to"}), TypeError, "'int' object is not an instance of 'str'"),
    ((None, {"range_style": "from_to", "bogus": 1}), ValueError,
     'NormalizeOptions state names an unknown property "bogus"'),
    ((None, {"__class__": 1, "validate_dates": False}), ValueError,
     'NormalizeOptions state names an unknown property "__class__"'),
    ((None, {"range_style": "from_to", "vocabulary": {"WI FI": "вайфай"}}), ValueError,
     'vocabulary key "WI FI": latin must be one ASCII Latin word'),
    ((None, {"asr_vocabulary": ["Дія"], "validate_dates": 1}), TypeError, "'int' object is not an instance of 'bool'"),
    ((None, {"validate_dates": False, 3: "x"}), TypeError,
     "NormalizeOptions state must name each property by a str: 'int' object is not an instance of 'str'"),
]


@pytest.mark.parametrize("state, error, message", REFUSED_STATES, ids=[row[2][:40] for row in REFUSED_STATES])
def test_a_refused_state_changes_nothing(state, error, message):
    options = NormalizeOptions("tts_friendly")
    options.vocabulary = {"wifi": "вайфай"}
    names = options.__reduce__()[2][1]
    before = {name: getattr(options, name) for name in names}
    with pytest.raises(error) as raised:
        options.__setstate__(state)
    assert str(raised.value) == message
    assert {name: getattr(options, name) for name in names} == before
