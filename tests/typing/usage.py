"""Type-checked (mypy --strict), never run: every function, class, property and constant of the
module as a caller uses it, with the types the stubs must give. The lines marked `type: ignore`
are misuses that the stubs must reject; strict mode reports an ignore that is not needed, so
each of them fails the check if its error disappears."""

import copy
from typing import Literal

from typing_extensions import assert_type

import morvane
from morvane import NormalizeOptions, Span, UncertainSpan


def calls() -> None:
    assert_type(morvane.normalize("Мені 25 років."), str)
    assert_type(morvane.normalize_preset("5-7 років", "tts_friendly"), str)
    assert_type(morvane.normalize_preset(text="5-7 років", preset="search_indexing"), str)
    options = NormalizeOptions()
    assert_type(morvane.normalize_with("5-7 років", options), str)
    assert_type(morvane.split_sentences("Так. Ні."), list[Span])
    assert_type(morvane.tokenize("Так"), list[Span])
    assert_type(morvane.flag_uncertain("03/04/2024"), list[UncertainSpan])
    assert_type(morvane.flag_uncertain_with("03/04/2024", options), list[UncertainSpan])
    assert_type(morvane.number_to_words(21), str)
    assert_type(morvane.number_to_words(True), str)
    assert_type(morvane.number_to_words_digit_by_digit("0-12"), str)
    assert_type(morvane.number_to_ordinal_words(3), str)
    assert_type(morvane.number_to_ordinal_words(3, "nom_f"), str)
    assert_type(morvane.number_to_ordinal_words(number=3, form="ins_pl"), str)
    assert_type(morvane.number_to_words_case(21, "genitive"), str)
    assert_type(morvane.normalize_abbreviations("див. також"), str)
    assert_type(morvane.expand_abbreviations("МВС"), str)
    assert_type(morvane.transliterate_to_cyrillic("Kyiv"), str)
    assert_type(morvane.parse_vocabulary("latin\tcyrillic\nWiFi\tвайфай\n"), dict[str, str])
    assert_type(morvane.load_vocabulary_tsv("vocabulary.tsv"), dict[str, str])
    assert_type(morvane.parse_asr_vocabulary("word\nпривіт\n"), list[str])
    assert_type(morvane.load_asr_vocabulary_tsv("words.tsv"), list[str])
    largest: int = morvane.MAX_SPELLED_NUMBER
    assert_type(morvane.__version__, str)
    names: list[str] = morvane.__all__


def options() -> None:
    options = NormalizeOptions("conservative")
    assert_type(NormalizeOptions(preset="default"), NormalizeOptions)
    assert_type(NormalizeOptions.from_preset("tts_friendly"), NormalizeOptions)
    assert_type(options.copy(), NormalizeOptions)
    flag: bool = options.expand_known_acronyms
    options.spell_unknown_acronyms = flag
    options.normalize_english_words = False
    options.transliterate_latin = False
    options.repair_homoglyphs = False
    options.validate_dates = True
    options.parse_thousand_separators = True
    options.normalize_network_addresses = True
    options.quote_style = "guillemets"
    options.range_style = "from_to"
    options.phone_style = "digit_by_digit"
    options.symbol_style = "preserve"
    options.date_style = "spoken"
    options.colon_style = "ratio"
    options.numeric_date_order = "month_day_year"
    options.currency_symbol_policy = "preserve_ambiguous"
    options.input_tolerance = "asr"
    assert_type(options.copy().range_style, Literal["compact", "from_to"])
    options.asr_vocabulary = ("ПриватБанк", "Укрзалізниця")
    assert_type(options.asr_vocabulary, list[str])
    options.vocabulary = {"wifi": "вайфай"}
    assert_type(options.vocabulary, dict[str, str])


def spans(span: Span, flagged: UncertainSpan) -> None:
    assert_type(span.start, int)
    assert_type(span.stop, int)
    assert_type(span.text, str)
    assert_type(flagged.start, int)
    assert_type(flagged.stop, int)
    assert_type(flagged.text, str)
    assert_type(flagged.reason, str)
    if flagged.category == "date" and flagged.severity != "info":
        assert_type(flagged.severity, Literal["warning", "error"])


def travelling(options: NormalizeOptions, span: Span, flagged: UncertainSpan) -> None:
    assert_type(copy.copy(options), NormalizeOptions)
    assert_type(copy.deepcopy(options), NormalizeOptions)
    rebuild_options, (preset,), (_, state) = options.__reduce__()
    assert_type(rebuild_options(preset), NormalizeOptions)
    assert_type(state, dict[str, object])
    rebuild_span, span_fields = span.__reduce__()
    assert_type(rebuild_span(*span_fields), Span)
    rebuild_flagged, flagged_fields = flagged.__reduce__()
    assert_type(rebuild_flagged(*flagged_fields), UncertainSpan)
    assert_type(span == span, bool)
    seen: set[Span | UncertainSpan] = {span, flagged}


def misuses(options: NormalizeOptions, span: Span) -> None:
    morvane.normalize(b"bytes")  # type: ignore[arg-type]
    morvane.normalize_preset("текст", "Default")  # type: ignore[arg-type]
    morvane.normalize_with("текст", {"range_style": "from_to"})  # type: ignore[arg-type]
    morvane.number_to_words(2.0)  # type: ignore[arg-type]
    morvane.number_to_words("21")  # type: ignore[arg-type]
    morvane.number_to_ordinal_words(3, "nom")  # type: ignore[arg-type]
    morvane.number_to_words_case(5, "nominative")  # type: ignore[arg-type]
    morvane.load_vocabulary_tsv(b"vocabulary.tsv")  # type: ignore[arg-type]
    NormalizeOptions("fast")  # type: ignore[arg-type]
    NormalizeOptions.from_preset()  # type: ignore[call-arg]
    options.range_style = "wide"  # type: ignore[assignment]
    options.validate_dates = "yes"  # type: ignore[assignment]
    options.asr_vocabulary = [1, 2]  # type: ignore[list-item]
    options.other = 1  # type: ignore[attr-defined]
    span.start = 1  # type: ignore[misc]
    class Derived(Span):  # type: ignore[misc]
        pass
    morvane.tokenize(txt="x")  # type: ignore[call-arg]
