#!/usr/bin/env bash
# Prints, for each text, the steps that changed it, the rules that worked in each (function, file
# and line) and the text before and after:
#   bash scripts/trace.sh "понад 21 заявка" ["another text" ...]
# The trace is a mode of the benchmark program, which this builds first in build/bench: a Release
# build of the library of its own (the module's is inside the Python extension), once in full and
# afterwards only for what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
    echo "usage: bash scripts/trace.sh \"text\" [\"text\" ...]" >&2
    exit 2
fi
source scripts/setup.sh
morvane_drop_stale_build build/bench
if [ -x build/bench/morvane_bench ]; then
    morvane_step "Bringing the benchmark program up to date (log: $morvane_logs/trace-build.log)"
else
    morvane_step "First run: building the benchmark program, which prints the trace, in build/bench (a minute or two; log: $morvane_logs/trace-build.log)"
fi
morvane_logged trace-configure cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BENCH=ON -DMORVANE_PYTHON=OFF
morvane_logged trace-build cmake --build build/bench -j"${MORVANE_JOBS:-4}" --target morvane_bench
./build/bench/morvane_bench trace "$@"
