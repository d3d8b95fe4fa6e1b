#!/usr/bin/env bash
# Runs every test: the C++ tests through CTest, then the Python tests against the module
# installed in .venv. What it installs first: see scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs=$(nproc)

morvane_step "Building the C++ tests (log: $morvane_logs/cpp-build.log)"
morvane_logged cpp-configure cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVANE_TESTS=ON -DMORVANE_PYTHON=OFF
morvane_logged cpp-build cmake --build build/tests -j"$jobs"

morvane_step "Running the C++ tests (log: $morvane_logs/cpp-tests.log)"
if ctest --test-dir build/tests --output-on-failure -j"$jobs" >"$morvane_logs/cpp-tests.log" 2>&1; then
    grep -E "tests passed" "$morvane_logs/cpp-tests.log"
else
    grep -E -A200 "tests passed|The following tests FAILED" "$morvane_logs/cpp-tests.log" >&2
    echo "(whole output: $morvane_logs/cpp-tests.log)" >&2
    exit 1
fi

morvane_install_module
morvane_step "Running the Python tests"
"$morvane_python" -m pytest -q tests/python
