"""Throughput of normalize() from several Python threads at once, against one thread.

    python bench/threads.py [corpus file] [max threads] [--chunks K,...] [--reuse]

Each thread normalizes every n-th piece of the corpus; the figure is the MB/s of the whole corpus
and its ratio to one thread (ideal: the number of threads, up to the machine's cores). A piece is
one line (K = 1) or K lines joined by line feeds: short lines mean many calls of a few µs each,
and every call retakes the interpreter lock once, so comparing the two granularities tells the
cost of that lock from the cost of the work. The default compares lines with 4-line chunks.
Every run normalizes new str objects, as a program reading a file does: a str that has been
through a call before may keep its UTF-8 form, which makes the next call cheaper than it would be
(--reuse measures that case).
"""

import argparse
import os
import pathlib
import threading
import time

import morvane

ROOT = pathlib.Path(__file__).resolve().parents[1]


def run(pieces, threads, reuse):
    if not reuse:
        pieces = [(piece + "\n")[:-1] for piece in pieces]  # equal, but new objects
    barrier = threading.Barrier(threads + 1)

    def work(offset):
        barrier.wait()
        for piece in pieces[offset::threads]:
            morvane.normalize(piece)

    workers = [threading.Thread(target=work, args=(t,)) for t in range(threads)]
    for worker in workers:
        worker.start()
    barrier.wait()
    start = time.perf_counter()
    for worker in workers:
        worker.join()
    return time.perf_counter() - start


def chunked(lines, size):
    return ["\n".join(lines[i:i + size]) for i in range(0, len(lines), size)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus", nargs="?", default=str(ROOT.parent / "shared/corpus/uk-real.txt"))
    parser.add_argument("most", nargs="?", type=int, default=os.cpu_count() or 1, help="most threads")
    parser.add_argument("--chunks", default="1,4", help="lines per call, comma-separated (default 1,4)")
    parser.add_argument("--reuse", action="store_true", help="normalize the same str objects in every run")
    arguments = parser.parse_args()
    lines = pathlib.Path(arguments.corpus).read_text(encoding="utf-8").splitlines()
    megabytes = sum(len(line.encode()) for line in lines) / 1e6
    for line in lines:
        morvane.normalize(line)  # every pattern built before timing
    for size in (int(k) for k in arguments.chunks.split(",")):
        pieces = chunked(lines, size) if size > 1 else lines
        label = "lines" if size == 1 else f"{size}-line chunks"
        average = sum(len(p.encode()) for p in pieces) / max(len(pieces), 1)
        print(f"{label} ({len(pieces)} calls of {average:.0f} bytes on average)")
        single = None
        threads = 1
        while threads <= arguments.most:
            best = min(run(pieces, threads, arguments.reuse) for _ in range(3))
            single = single or best
            print(f"  {threads:2} threads: {megabytes / best:6.1f} MB/s, {single / best:4.2f} x one thread "
                  f"({single / best / threads:4.2f} per thread)")
            threads *= 2


if __name__ == "__main__":
    main()
