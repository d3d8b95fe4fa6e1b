"""Throughput of normalize_with() spread over a process pool, against one worker process.

    python bench/process_pool.py [corpus file] [--processes 1,2,4] [--lines N] [--preset P]
                                 [--start-method spawn|forkserver|fork]

The corpus is cut into chunks of N lines (default 200); a ProcessPoolExecutor maps a function
that normalizes each line of a chunk with a NormalizeOptions object over the chunks, as a program
preparing a large file would, so every chunk and its options travel to a worker by pickle and the
normalized lines come back the same way. The pool is started and every worker has normalized the
corpus once before timing (the patterns are built once per process, on first use); the figure is
the best of three passes over the whole corpus: MB/s of input and the speedup over one worker
process. The same work in this process without a pool is shown first: the pool's own cost is the
difference between that line and one worker process.
"""

import argparse
import multiprocessing
import os
import pathlib
import time
from concurrent.futures import ProcessPoolExecutor
from itertools import repeat

import morvane

ROOT = pathlib.Path(__file__).resolve().parents[1]


def normalize_lines(lines, options):
    return [morvane.normalize_with(line, options) for line in lines]


def chunked(lines, size):
    return [lines[i:i + size] for i in range(0, len(lines), size)]


def timed_pass(pool, chunks, options):
    start = time.perf_counter()
    results = list(pool.map(normalize_lines, chunks, repeat(options)))
    return time.perf_counter() - start, results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus", nargs="?", default=str(ROOT.parent / "shared/corpus/uk-real.txt"))
    parser.add_argument("--processes", default="1,2,4", help="worker counts, comma-separated (default 1,2,4)")
    parser.add_argument("--lines", type=int, default=200, help="lines per chunk (default 200)")
    parser.add_argument("--preset", default="tts_friendly", help="preset of the options (default tts_friendly)")
    parser.add_argument("--start-method", default="spawn", choices=multiprocessing.get_all_start_methods())
    arguments = parser.parse_args()

    lines = pathlib.Path(arguments.corpus).read_text(encoding="utf-8").splitlines()
    megabytes = sum(len(line.encode()) for line in lines) / 1e6
    chunks = chunked(lines, arguments.lines)
    options = morvane.NormalizeOptions(arguments.preset)
    print(f"{megabytes:.1f} MB in {len(lines)} lines, {len(chunks)} chunks of {arguments.lines} lines; "
          f"{options!r}; {arguments.start_method}; {os.cpu_count()} cores")

    normalize_lines(lines, options)  # every pattern built before timing
    in_process = None
    for _ in range(3):
        start = time.perf_counter()
        expected = [normalize_lines(chunk, options) for chunk in chunks]
        seconds = time.perf_counter() - start
        in_process = seconds if in_process is None else min(in_process, seconds)
    print(f"  {'no pool':>12}: {megabytes / in_process:6.2f} MB/s (this process)")

    context = multiprocessing.get_context(arguments.start_method)
    single = None
    for processes in (int(n) for n in arguments.processes.split(",")):
        with ProcessPoolExecutor(max_workers=processes, mp_context=context) as pool:
            # Each worker builds its patterns on the chunks it happens to take; a second pass
            # leaves little for any of them to build.
            for _ in range(2):
                timed_pass(pool, chunks, options)
            best = None
            for _ in range(3):
                seconds, results = timed_pass(pool, chunks, options)
                assert results == expected, "a worker's result differs from this process's"
                best = seconds if best is None else min(best, seconds)
        single = single or best
        label = f"{processes} process" + ("es" if processes > 1 else "")
        print(f"  {label:>12}: {megabytes / best:6.2f} MB/s, {single / best:4.2f} x one process "
              f"({single / best / processes:4.2f} per process)")


if __name__ == "__main__":
    main()
