"""Normalizes a text file with the default options and prints the result."""

import sys

import morvane


def main(path: str) -> None:
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    if hasattr(morvane, "normalize"):
        print(morvane.normalize(text))
        return
    print(f"morvane {morvane.__version__}: the normalizer is not built yet; available: {', '.join(morvane.__all__)}")
    for name in ("number_to_words", "tokenize"):
        if hasattr(morvane, name):
            print(name, "->", getattr(morvane, name)(2026 if name == "number_to_words" else text))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.txt")
