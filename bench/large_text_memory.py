"""Peak resident memory of one normalize() call over a large text, against the text's size.

    python bench/large_text_memory.py [megabytes] [corpus file]

The text is the corpus repeated up to the size; the figure that matters is the growth of the
peak during the call divided by the text's UTF-8 size.
"""

import pathlib
import sys
import time

import morvane

ROOT = pathlib.Path(__file__).resolve().parents[1]


def status_bytes(field):
    for line in pathlib.Path("/proc/self/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) * 1024
    raise RuntimeError(field)


def reset_peak():
    # Writing 5 to clear_refs resets the peak resident size (Linux).
    pathlib.Path("/proc/self/clear_refs").write_text("5")


def main():
    megabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 50
    corpus = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT.parent / "shared/corpus/uk-real.txt"
    size = int(megabytes * 1e6)
    source = corpus.read_bytes()
    text = (source * (size // len(source) + 1))[:size].decode("utf-8", "ignore")
    del source
    reset_peak()
    before = status_bytes("VmRSS")
    start = time.perf_counter()
    morvane.normalize(text)
    seconds = time.perf_counter() - start
    peak = status_bytes("VmHWM")
    encoded = len(text.encode())
    print(f"{encoded / 1e6:.1f} MB text: resident {before / 1e6:.0f} MB before, {peak / 1e6:.0f} MB at the peak, "
          f"growth {(peak - before) / encoded:.2f} x the text; {encoded / 1e6 / seconds:.2f} MB/s")


if __name__ == "__main__":
    main()
