"""The type stubs installed with the module: their `Literal` names are exactly the names the module
accepts, as its ValueError messages list them (stubtest, run by CI, checks the rest: every name,
parameter and default against the built module)."""

import ast
import importlib.metadata
import re

import pytest

import morvane


def installed_stub():
    distribution = importlib.metadata.distribution("morvane")
    (stub,) = [path for path in distribution.files if str(path) == "morvane-stubs/__init__.pyi"]
    return ast.parse(distribution.locate_file(stub).read_text(encoding="utf-8"))


STUB = installed_stub()


def literal_values(alias):
    """The strings of the stub's `alias = Literal[...]`."""
    for node in STUB.body:
        if isinstance(node, ast.Assign) and [t.id for t in node.targets] == [alias]:
            elements = node.value.slice.elts
            return [element.value for element in elements]
    raise AssertionError(f"no alias {alias}")


def property_alias(name):
    """The alias that annotates the property `name` of NormalizeOptions in the stub."""
    (options,) = [n for n in STUB.body if isinstance(n, ast.ClassDef) and n.name == "NormalizeOptions"]
    for node in options.body:
        if isinstance(node, ast.AnnAssign) and node.target.id == name:
            return node.annotation.id
    raise AssertionError(f"no property {name}")


def accepted_names(call):
    with pytest.raises(ValueError) as raised:
        call()
    return re.search(r"expected one of: (.*)$", str(raised.value)).group(1).split(", ")


def test_stub_is_installed_with_the_module():
    assert importlib.metadata.distribution("morvane").read_text("RECORD").count("morvane-stubs/") == 2


def test_all_matches_the_module():
    (names,) = [n.value for n in STUB.body if isinstance(n, ast.Assign) and n.targets[0].id == "__all__"]
    assert [element.value for element in names.elts] == morvane.__all__


@pytest.mark.parametrize(
    ("alias", "call"),
    [
        ("_Preset", lambda: morvane.normalize_preset("", "?")),
        ("_OrdinalForm", lambda: morvane.number_to_ordinal_words(1, "?")),
        ("_GrammaticalCase", lambda: morvane.number_to_words_case(1, "?")),
    ],
    ids=["preset", "ordinal_form", "grammatical_case"],
)
def test_argument_literals_are_the_accepted_names(alias, call):
    assert literal_values(alias) == accepted_names(call)


STYLES = ["quote_style", "range_style", "phone_style", "symbol_style", "date_style", "colon_style",
          "numeric_date_order", "currency_symbol_policy", "input_tolerance"]


@pytest.mark.parametrize("name", STYLES)
def test_style_literals_are_the_accepted_values(name):
    options = morvane.NormalizeOptions()
    setattr(options, name, "?")
    assert literal_values(property_alias(name)) == accepted_names(lambda: morvane.normalize_with("", options))


def test_span_literals_cover_what_the_module_reports():
    categories = set(literal_values("_UncertaintyCategory"))
    severities = set(literal_values("_UncertaintySeverity"))
    assert len(categories) == 19 and severities == {"info", "warning", "error"}
    text = "Зустріч 03/04/2024 о 25:61, ISBN 978-0-00-000000-0, IP 300.1.1.1, МВС, 5 кг."
    spans = morvane.flag_uncertain(text)
    assert spans
    assert all(span.category in categories and span.severity in severities for span in spans)
