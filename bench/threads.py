"""Throughput of normalize() from several Python threads at once, against one thread.

    python bench/threads.py [corpus file] [max threads] [--chunks K,...] [--reuse] [--control]

Each thread normalizes every n-th piece of the corpus; the figure is the MB/s of the whole corpus
and its ratio to one thread (ideal: the number of threads, up to the machine's cores). A piece is
one line (K = 1) or K lines joined by line feeds: short lines mean many calls of a few µs each,
and every call retakes the interpreter lock once, so comparing the two granularities tells the
cost of that lock from the cost of the work. The default compares lines with 4-line chunks.
Every run normalizes new str objects, as a program reading a file does: a str that has been
through a call before may keep its UTF-8 form, which makes the next call cheaper than it would be
(--reuse measures that case). --control adds the same measurement for hashlib.sha256 calls that
last as long as normalize() does on each piece and release the lock as it does, with nothing to
convert: what the interpreter lock alone costs at that granularity.
"""

import argparse
import hashlib
import os
import pathlib
import threading
import time

import morvane

ROOT = pathlib.Path(__file__).resolve().parents[1]


def run(pieces, threads, reuse, call=morvane.normalize):
    if not reuse and call is morvane.normalize:
        pieces = [(piece + "\n")[:-1] for piece in pieces]  # equal, but new objects
    barrier = threading.Barrier(threads + 1)

    def work(offset):
        barrier.wait()
        for piece in pieces[offset::threads]:
            call(piece)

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


def control_blobs(pieces, seconds_per_byte):
    """Zero bytes for hashlib, as many as it hashes in the time normalize() takes on each piece
    (at least 2 KB, from where hashlib releases the lock)."""
    start = time.perf_counter()
    hashlib.sha256(bytes(10_000_000))
    hashed_per_second = 10_000_000 / (time.perf_counter() - start)
    return [bytes(max(2048, int(len(p.encode()) * seconds_per_byte * hashed_per_second))) for p in pieces]


def report(label, pieces, most, measure):
    print(label)
    single = None
    threads = 1
    while threads <= most:
        best = min(measure(threads) for _ in range(3))
        single = single or best
        print(f"  {threads:2} threads: {single / best:4.2f} x one thread ({single / best / threads:4.2f} per thread)")
        threads *= 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus", nargs="?", default=str(ROOT.parent / "shared/corpus/uk-real.txt"))
    parser.add_argument("most", nargs="?", type=int, default=os.cpu_count() or 1, help="most threads")
    parser.add_argument("--chunks", default="1,4", help="lines per call, comma-separated (default 1,4)")
    parser.add_argument("--reuse", action="store_true", help="normalize the same str objects in every run")
    parser.add_argument("--control", action="store_true", help="also time hashlib calls of the same lengths")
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
        if arguments.control:
            blobs = control_blobs(pieces, single / megabytes / 1e6)
            report(f"{label}: hashlib control", blobs, arguments.most,
                   lambda threads: run(blobs, threads, True, lambda blob: hashlib.sha256(blob)))


if __name__ == "__main__":
    main()
