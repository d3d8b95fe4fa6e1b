#!/usr/bin/env bash
# Builds and runs the benchmark: bash scripts/bench.sh [workload] [text file] [lines|whole]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
morvane_need_writable
morvane_configure -DMORVANE_BENCH=ON
morvane_step "Building the benchmark program in $morvane_build (log: $morvane_logs/build.log)"
morvane_build_targets morvane_bench
"./$morvane_build/morvane_bench" "${1:-all}" "${2:-../shared/corpus/uk-real.txt}" "${3:-lines}"
