"""Instructions that normalize spends on real text, counted by callgrind: repeatable to the
instruction for one build and input, whatever else the machine is doing.

    python bench/instruction_counts.py [--lines N] [--preset NAME] [corpus ...]

Run it with the interpreter whose `morvane` is to be measured (another commit's module: the
python of its own virtual environment). For each corpus, the first N lines (default 3,000) are
normalized one by one twice in one process, the first pass warming every lazily built pattern and
table; a second process makes only the warm-up pass, and the difference between the two is the
cost of one steady pass, without the import, the start-up or the first uses.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

DEFAULT_CORPORA = [Path(__file__).resolve().parents[2] / "shared" / "corpus" / name
                   for name in ("uk-real.txt", "uk-digits.txt")]


def read_passes(corpus, lines, preset, passes):
    import morvane

    options = morvane.NormalizeOptions.from_preset(preset)
    text = Path(corpus).read_text(encoding="utf-8").splitlines()[:lines]
    for _ in range(passes):
        for line in text:
            morvane.normalize_with(line, options)


def counted(corpus, lines, preset, passes):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "callgrind.out"
        subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", sys.executable, __file__,
             "--inside", str(passes), "--lines", str(lines), "--preset", preset, str(corpus)],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "PYTHONHASHSEED": "0"})
        summary = re.search(r"^summary:\s*(\d+)", out.read_text(errors="replace"), re.MULTILINE)
        return int(summary.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpora", nargs="*", type=Path, default=DEFAULT_CORPORA)
    parser.add_argument("--lines", type=int, default=3000)
    parser.add_argument("--preset", default="default")
    parser.add_argument("--inside", type=int, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside is not None:
        read_passes(args.corpora[0], args.lines, args.preset, args.inside)
        return
    for corpus in args.corpora:
        steady = counted(corpus, args.lines, args.preset, 2) - counted(corpus, args.lines, args.preset, 1)
        print(f"{corpus.name:<16} {args.lines} lines  {steady / 1e6:10.1f} M instructions", flush=True)


if __name__ == "__main__":
    main()
