#!/usr/bin/env bash
# Builds the benchmark program and prints, for each text, the steps that changed it, the rules
# that worked in each (function, file and line) and the text before and after:
#   bash scripts/trace.sh "понад 21 заявка" ["another text" ...]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
    echo "usage: bash scripts/trace.sh \"text\" [\"text\" ...]" >&2
    exit 2
fi
source scripts/setup.sh
morvane_step "Building the benchmark program (log: $morvane_logs/trace-build.log)"
morvane_logged trace-configure cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BENCH=ON -DMORVANE_PYTHON=OFF
morvane_logged trace-build cmake --build build/bench -j4 --target morvane_bench
./build/bench/morvane_bench trace "$@"
