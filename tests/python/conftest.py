"""Short, readable names for table rows: a long text is cut to its first characters, so that a
failing row is still found by its name without a line of hundreds of characters."""

LABEL_LENGTH = 24


def pytest_make_parametrize_id(config, val, argname):
    if isinstance(val, bytes):
        return repr(val)[:LABEL_LENGTH]
    if isinstance(val, str) and len(val) > LABEL_LENGTH:
        return val[:LABEL_LENGTH].replace("\n", "\\n") + "…"
    return None
