#!/usr/bin/env bash
# Prints, for each text, the steps that changed it, the rules that worked in each (function, file
# and line) and the text before and after:
#   bash scripts/trace.sh "понад 21 заявка" ["another text" ...]
# The trace is a mode of the benchmark program, which this builds first in build/tests, beside the
# module and the C++ tests and from the same build of the library (see scripts/setup.sh): in full
# only where nothing is built there yet, afterwards only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
    echo "usage: bash scripts/trace.sh \"text\" [\"text\" ...]" >&2
    exit 2
fi
source scripts/setup.sh
morvane_need_writable
morvane_configure -DMORVANE_BENCH=ON
morvane_step "Building the program that prints the trace (log: $morvane_logs/build.log)"
morvane_build_targets morvane_bench
"./$morvane_build/morvane_bench" trace "$@"
