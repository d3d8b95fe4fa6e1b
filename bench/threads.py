"""Throughput of normalize() from several Python threads at once, against one thread.

    python bench/threads.py [corpus file] [max threads]

Each thread normalizes every n-th line of the corpus; the figure is the MB/s of the whole corpus
and its ratio to one thread (ideal: the number of threads, up to the machine's cores).
"""

import os
import pathlib
import sys
import threading
import time

import morvane

ROOT = pathlib.Path(__file__).resolve().parents[1]


def run(lines, threads):
    barrier = threading.Barrier(threads + 1)

    def work(offset):
        barrier.wait()
        for line in lines[offset::threads]:
            morvane.normalize(line)

    workers = [threading.Thread(target=work, args=(t,)) for t in range(threads)]
    for worker in workers:
        worker.start()
    barrier.wait()
    start = time.perf_counter()
    for worker in workers:
        worker.join()
    return time.perf_counter() - start


def main():
    corpus = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT.parent / "shared/corpus/uk-real.txt"
    most = int(sys.argv[2]) if len(sys.argv) > 2 else (os.cpu_count() or 1)
    lines = corpus.read_text(encoding="utf-8").splitlines()
    megabytes = sum(len(line.encode()) for line in lines) / 1e6
    for line in lines:
        morvane.normalize(line)  # every pattern built before timing
    single = None
    threads = 1
    while threads <= most:
        best = min(run(lines, threads) for _ in range(3))
        single = single or best
        print(f"{threads:2} threads: {megabytes / best:6.1f} MB/s, {single / best:4.2f} x one thread "
              f"({single / best / threads:4.2f} per thread)")
        threads *= 2


if __name__ == "__main__":
    main()
