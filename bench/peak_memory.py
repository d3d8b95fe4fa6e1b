"""Peak memory of tokenize, split_sentences, normalize and flag_uncertain on a large text of short
sentences, against the text's size; and of normalize on hostile shapes, against the bound the
README states.

    python bench/peak_memory.py [megabytes] [corpus file]

The text is the corpus's sentences of 20 to 100 characters, one a line, repeated up to the size
(default 20 MB of UTF-8). Each function runs once, each in a process of its own, on the whole
text. Printed as multiples of the text's UTF-8 size: how much the resident peak grew during the
call; how much of that the result still holds once the call has returned (for tokenize and
split_sentences the spans with the text they share); and the rest, what the call needed beyond
its result.

Then normalize runs on each hostile shape, repeated up to the same size, in a process of its own
after a first call on a piece of it (which builds the tables the shape needs: they stay with the
process, whatever it reads later). Printed: the peak and the result as multiples of the text, and
whether the peak keeps within the bound: 12 times the text, plus 3 times the result, plus 32 MiB.
"""

import ctypes
import gc
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
FUNCTIONS = ["tokenize", "split_sentences", "normalize", "flag_uncertain"]

# The bound of the README: at the peak of one normalize call, at most this many times the text's
# UTF-8 size, plus this many times the result's, plus what the pattern engine may take for one
# long match (its interpreter's memory and its JIT stack).
TEXT_TIMES, RESULT_TIMES, ENGINE_BYTES = 12, 3, 32 * 2**20

# What holds the most at once, each repeated up to the size: a mask a few characters long again
# and again (code, the caller's own private-use characters, a dangling exponent), many web
# addresses, numbers each read as words, long digit runs read in pairs, Latin words, a phone
# number's groups after "00". The text of the shape, as an expression.
HOSTILE = {
    "code spans": '"`x` "',
    "private-use characters": '"\\ue000 "',
    "dangling exponents": '"1e "',
    "web addresses": '"https://example.com/page "',
    "web addresses, short": '"http://a.b/c "',
    "numbers": '"5 "',
    "numbers led by zeros": '"007 "',
    "a run of digits": '"9"',
    "Latin letters": '"W "',
    "digit groups after 00": '"00" + "7 "',
}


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


def measure_shape(name, megabytes, corpus):
    import morvane

    size = int(megabytes * 1e6)
    if name == "real text":
        text = corpus.read_text(encoding="utf-8")
        text = (text * (size // len(text.encode()) + 1)).encode()[:size].decode("utf-8", "ignore")
    else:
        shape = HOSTILE[name]
        head, _, unit = shape.rpartition(" + ") if " + " in shape else ("", "", shape)
        head, unit = eval(head) if head else "", eval(unit)
        text = head + unit * ((size - len(head.encode())) // len(unit.encode()))
    morvane.normalize(text[:2000])
    size = len(text.encode())
    gc.collect()
    ctypes.CDLL(None).malloc_trim(0)
    pathlib.Path("/proc/self/clear_refs").write_text("5")
    before = status_bytes("VmRSS")
    result = morvane.normalize(text)
    peak = status_bytes("VmHWM") - before
    result_size = len(result.encode())
    bound = TEXT_TIMES * size + RESULT_TIMES * result_size + ENGINE_BYTES
    verdict = "within the bound" if peak <= bound else "OVER THE BOUND"
    print(f"{name:24} {peak / size:5.1f} x the text at the peak, result {result_size / size:5.1f} x the text: "
          f"{verdict} ({bound / size:5.1f} x)")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--inside":
        measure(sys.argv[2], float(sys.argv[3]), pathlib.Path(sys.argv[4]))
        return
    if len(sys.argv) > 1 and sys.argv[1] == "--shape":
        measure_shape(sys.argv[2], float(sys.argv[3]), pathlib.Path(sys.argv[4]))
        return
    megabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    corpus = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT.parent / "shared/corpus/uk-real.txt"
    print(f"{megabytes:g} MB of the short sentences of {corpus.name}, one function a process:")
    for name in FUNCTIONS:
        subprocess.run([sys.executable, __file__, "--inside", name, str(megabytes), str(corpus)], check=True)
    print(f"normalize on {megabytes:g} MB of each shape, and of {corpus.name} as it stands, one a process:")
    for name in ["real text", *HOSTILE]:
        subprocess.run([sys.executable, __file__, "--shape", name, str(megabytes), str(corpus)], check=True)


if __name__ == "__main__":
    main()
