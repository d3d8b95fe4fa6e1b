#!/usr/bin/env bash
# Runs every test: the C++ tests through CTest, then the Python tests against the installed module.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVANE_TESTS=ON -DMORVANE_PYTHON=OFF >/dev/null
cmake --build build/tests -j"$jobs"
ctest --test-dir build/tests --output-on-failure -j"$jobs"

"$morvane_python" -m pip install -q --no-build-isolation .
"$morvane_python" -m pytest -q tests/python
