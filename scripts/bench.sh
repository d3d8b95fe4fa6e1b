#!/usr/bin/env bash
# Builds and runs the benchmark: bash scripts/bench.sh [workload] [text file] [lines|whole]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
morvane_drop_stale_build build/bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BENCH=ON -DMORVANE_PYTHON=OFF >/dev/null
cmake --build build/bench -j"${MORVANE_JOBS:-$(nproc)}" --target morvane_bench
./build/bench/morvane_bench "${1:-all}" "${2:-../shared/corpus/uk-real.txt}" "${3:-lines}"
