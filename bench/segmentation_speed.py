"""tokenize and split_sentences against the tokenizer tokenize-uk on the same lines, in one run.

    python bench/segmentation_speed.py [--lines N] [corpus file]

The first N lines (default 3,000) of the corpus (default uk-real.txt) are cut line by line, each
way timed as the best of three passes, and reported in MB/s of the lines' UTF-8 text. tokenize-uk
(PyPI, `pip install tokenize-uk`) is no dependency of morvane: without it only morvane's own
figures are printed. Its word and sentence functions give strings; its `_with_spans` ones also
give offsets, as a Span does.
"""

import argparse
import time
from pathlib import Path

import morvane

DEFAULT_CORPUS = Path(__file__).resolve().parents[2] / "shared" / "corpus" / "uk-real.txt"


def best_seconds(function, lines, passes=3):
    best = float("inf")
    for _ in range(passes):
        start = time.perf_counter()
        for line in lines:
            function(line)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus", nargs="?", type=Path, default=DEFAULT_CORPUS)
    parser.add_argument("--lines", type=int, default=3000)
    args = parser.parse_args()
    lines = args.corpus.read_text(encoding="utf-8").splitlines()[: args.lines]
    megabytes = sum(len(line.encode()) for line in lines) / 1e6

    ways = {"tokenize": morvane.tokenize, "split_sentences": morvane.split_sentences}
    try:
        import tokenize_uk
    except ImportError:
        print("tokenize-uk is not installed (pip install tokenize-uk): morvane's figures alone")
        tokenize_uk = None
    rivals = {}
    if tokenize_uk is not None:
        rivals = {
            "tokenize": [("tokenize_words", tokenize_uk.tokenize_words),
                         ("tokenize_words_with_spans", tokenize_uk.tokenize_words_with_spans)],
            "split_sentences": [("tokenize_sents", tokenize_uk.tokenize_sents),
                                ("tokenize_sents_with_spans", tokenize_uk.tokenize_sents_with_spans)],
        }
    print(f"{len(lines)} lines of {args.corpus.name}, {megabytes:.2f} MB, line by line, best of 3")
    for name, function in ways.items():
        ours = megabytes / best_seconds(function, lines)
        print(f"  morvane.{name:30} {ours:9.2f} MB/s")
        for rival_name, rival in rivals.get(name, []):
            theirs = megabytes / best_seconds(rival, lines)
            print(f"  tokenize_uk.{rival_name:26} {theirs:9.2f} MB/s   morvane is {ours / theirs:6.1f} x as fast")


if __name__ == "__main__":
    main()
