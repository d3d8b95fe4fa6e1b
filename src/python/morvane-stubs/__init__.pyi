# Type stubs of the extension module `morvane`, installed as the stub-only package
# `morvane-stubs` beside it, where type checkers look for the types of a single-file module.
# Option, preset, case and form names are `Literal`s: a misspelt name is a type error rather
# than a ValueError at run time. Checked against the built module by `mypy.stubtest`.

from collections.abc import Callable, Sequence
from typing import Final, Literal, SupportsIndex, final

__all__ = [
    "NormalizeOptions",
    "Span",
    "UncertainSpan",
    "normalize",
    "normalize_preset",
    "normalize_with",
    "split_sentences",
    "tokenize",
    "flag_uncertain",
    "flag_uncertain_with",
    "number_to_words",
    "number_to_words_digit_by_digit",
    "number_to_ordinal_words",
    "number_to_words_case",
    "normalize_abbreviations",
    "expand_abbreviations",
    "transliterate_to_cyrillic",
    "parse_vocabulary",
    "load_vocabulary_tsv",
    "parse_asr_vocabulary",
    "load_asr_vocabulary_tsv",
    "MAX_SPELLED_NUMBER",
    "__version__",
]

_Preset = Literal["default", "tts_friendly", "conservative", "search_indexing"]
_GrammaticalCase = Literal["genitive", "dative", "instrumental", "prepositional"]
_OrdinalForm = Literal[
    "nom_m", "nom_n", "nom_f", "nom_pl", "gen", "dat", "prep", "loc",
    "pl", "loc_pl", "acc_f", "gen_f", "ins", "ins_f", "ins_pl", "loc_f",
]

_QuoteStyle = Literal["keep", "guillemets", "straight", "strip"]
_RangeStyle = Literal["compact", "from_to"]
_PhoneStyle = Literal["grouped", "digit_by_digit"]
_SymbolStyle = Literal["expand", "preserve"]
_DateStyle = Literal["formal", "spoken"]
_ColonStyle = Literal["contextual", "clock", "ratio"]
_NumericDateOrder = Literal["day_month_year", "month_day_year", "preserve_ambiguous"]
_CurrencySymbolPolicy = Literal["assume_common", "preserve_ambiguous"]
_InputTolerance = Literal["strict", "asr"]

_UncertaintyCategory = Literal[
    "ambiguous_abbreviation", "bare_number", "currency", "date", "identifier", "foreign_word",
    "mixed_script", "roman_numeral", "unit", "web", "invalid_date", "ambiguous_number_grouping",
    "agreement", "time", "fraction", "network", "scientific", "coordinate", "approximate_match",
]
_UncertaintySeverity = Literal["info", "warning", "error"]

@final
class NormalizeOptions:
    def __new__(cls, preset: _Preset = "default") -> NormalizeOptions: ...
    # Called again on an object, gives it the preset's values again.
    def __init__(self, preset: _Preset = "default") -> None: ...
    @staticmethod
    def from_preset(preset: _Preset) -> NormalizeOptions: ...
    def copy(self) -> NormalizeOptions: ...
    # Pickling and copy.copy/copy.deepcopy: the class, its preset, and every setting as state.
    def __reduce__(self) -> tuple[type[NormalizeOptions], tuple[_Preset], tuple[None, dict[str, object]]]: ...
    def __setstate__(self, state: tuple[None, dict[str, object]], /) -> None: ...
    expand_known_acronyms: bool
    spell_unknown_acronyms: bool
    normalize_english_words: bool
    transliterate_latin: bool
    repair_homoglyphs: bool
    validate_dates: bool
    parse_thousand_separators: bool
    normalize_network_addresses: bool
    quote_style: _QuoteStyle
    range_style: _RangeStyle
    phone_style: _PhoneStyle
    symbol_style: _SymbolStyle
    date_style: _DateStyle
    colon_style: _ColonStyle
    numeric_date_order: _NumericDateOrder
    currency_symbol_policy: _CurrencySymbolPolicy
    input_tolerance: _InputTolerance
    # Read as a new list each time; any sequence of str may be assigned (a str or bytes itself is
    # refused).
    @property
    def asr_vocabulary(self) -> list[str]: ...
    @asr_vocabulary.setter
    def asr_vocabulary(self, value: Sequence[str]) -> None: ...
    vocabulary: dict[str, str]

# Spans compare and hash by value and pickle through a function of the module.
@final
class Span:
    def __eq__(self, value: object, /) -> bool: ...
    def __hash__(self) -> int: ...
    def __reduce__(self) -> tuple[Callable[[int, int, str], Span], tuple[int, int, str]]: ...
    @property
    def start(self) -> int: ...
    @property
    def stop(self) -> int: ...
    @property
    def text(self) -> str: ...

@final
class UncertainSpan:
    def __eq__(self, value: object, /) -> bool: ...
    def __hash__(self) -> int: ...
    def __reduce__(
        self,
    ) -> tuple[Callable[[int, int, str, str, str, str], UncertainSpan], tuple[int, int, str, str, str, str]]: ...
    @property
    def start(self) -> int: ...
    @property
    def stop(self) -> int: ...
    @property
    def text(self) -> str: ...
    @property
    def reason(self) -> str: ...
    @property
    def category(self) -> _UncertaintyCategory: ...
    @property
    def severity(self) -> _UncertaintySeverity: ...

def normalize(text: str) -> str: ...
def normalize_preset(text: str, preset: _Preset) -> str: ...
def normalize_with(text: str, options: NormalizeOptions) -> str: ...
def split_sentences(text: str) -> list[Span]: ...
def tokenize(text: str) -> list[Span]: ...
def flag_uncertain(text: str) -> list[UncertainSpan]: ...
def flag_uncertain_with(text: str, options: NormalizeOptions) -> list[UncertainSpan]: ...
def number_to_words(number: SupportsIndex) -> str: ...
def number_to_words_digit_by_digit(digits: str) -> str: ...
def number_to_ordinal_words(number: SupportsIndex, form: _OrdinalForm = "nom_m") -> str: ...
def number_to_words_case(number: SupportsIndex, case: _GrammaticalCase) -> str: ...
def normalize_abbreviations(text: str) -> str: ...
def expand_abbreviations(text: str) -> str: ...
def transliterate_to_cyrillic(text: str) -> str: ...
def parse_vocabulary(source: str) -> dict[str, str]: ...
def load_vocabulary_tsv(path: str) -> dict[str, str]: ...
def parse_asr_vocabulary(source: str) -> list[str]: ...
def load_asr_vocabulary_tsv(path: str) -> list[str]: ...

MAX_SPELLED_NUMBER: Final = 999999999999999999
__version__: Final[str]
