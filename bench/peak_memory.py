"""Peak memory of tokenize, split_sentences, normalize and flag_uncertain on a large text of short
sentences, against the text's size.

    python bench/peak_memory.py [megabytes] [corpus file]

The text is the corpus's sentences of 20 to 100 characters, one a line, repeated up to the size
(default 20 MB of UTF-8). Each function runs once, each in a process of its own, on the whole
text. Printed as multiples of the text's UTF-8 size: how much the resident peak grew during the
call; how much of that the result still holds once the call has returned (for tokenize and
split_sentences the spans with the text they share); and the rest, what the call needed beyond
its result.
"""

import ctypes
import gc
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
FUNCTIONS = ["tokenize", "split_sentences", "normalize", "flag_uncertain"]


def status_bytes(field):
    for line in pathlib.Path("/proc/self/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) * 1024
    raise RuntimeError(field)


def short_sentences(corpus, megabytes):
    import morvane

    sentences = []
    for line in corpus.read_text(encoding="utf-8").splitlines():
        sentences.extend(s.text for s in morvane.split_sentences(line) if 20 <= len(s.text) <= 100)
    block = "\n".join(sentences) + "\n"
    size = int(megabytes * 1e6)
    encoded = block.encode()
    text = (encoded * (size // len(encoded) + 1))[:size].decode("utf-8", "ignore")
    return text[: text.rfind("\n") + 1]


def measure(name, megabytes, corpus):
    import morvane

    text = short_sentences(corpus, megabytes)
    size = len(text.encode())
    function = getattr(morvane, name)
    gc.collect()
    ctypes.CDLL(None).malloc_trim(0)
    # Writing 5 to clear_refs resets the peak resident size (Linux).
    pathlib.Path("/proc/self/clear_refs").write_text("5")
    before = status_bytes("VmRSS")
    result = function(text)
    peak = status_bytes("VmHWM")
    # What the call freed goes back to the system, so that only what the result holds stays.
    gc.collect()
    ctypes.CDLL(None).malloc_trim(0)
    after = status_bytes("VmRSS")
    print(f"{name:16} {(peak - before) / size:5.1f} x the text at the peak, {(after - before) / size:5.1f} x held "
          f"by the result ({len(result)} items or characters), {(peak - after) / size:5.1f} x beyond it")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--inside":
        measure(sys.argv[2], float(sys.argv[3]), pathlib.Path(sys.argv[4]))
        return
    megabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    corpus = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT.parent / "shared/corpus/uk-real.txt"
    print(f"{megabytes:g} MB of the short sentences of {corpus.name}, one function a process:")
    for name in FUNCTIONS:
        subprocess.run([sys.executable, __file__, "--inside", name, str(megabytes), str(corpus)], check=True)


if __name__ == "__main__":
    main()
