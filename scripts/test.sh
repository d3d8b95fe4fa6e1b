#!/usr/bin/env bash
# Runs every test: the C++ tests through CTest, one entry per test suite, and at the same time the
# Python tests against the module installed in .venv. What it installs first: see scripts/setup.sh.
# Prints one line per phase, the failing cases if any, which tests were skipped and why, and last a
# short line: passed or failed.
set -euo pipefail
cd "$(dirname "$0")/.."
morvane_setup_for=tests
source scripts/setup.sh
jobs=${MORVANE_JOBS:-$(nproc)}
cpp_results=$morvane_root/build/tests/results
python_results=$morvane_logs/pytest.xml

morvane_drop_stale_build build/tests
morvane_step "Building the C++ tests (log: $morvane_logs/cpp-build.log)"
# Configured once: afterwards the build itself runs CMake again when a CMake file changed.
if [ ! -f build/tests/build.ninja ]; then
    morvane_logged cpp-configure cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMORVANE_TESTS=ON -DMORVANE_PYTHON=OFF
fi
morvane_logged cpp-build cmake --build build/tests -j"$jobs"

morvane_install_module

# The C++ tests run in the background while pytest runs: the longest C++ suites take one core
# each for a while, which leaves the others free. pytest writes a dot a test, and a test that starts
# worker processes on a busy machine can keep it silent for a while: its output goes to a log,
# shown as a progress line while it runs and whole afterwards.
morvane_step "Running the C++ tests and the Python tests (logs: $morvane_logs/cpp-tests.log, pytest.log)"
rm -rf "$cpp_results" "$python_results"
# The files a C++ test writes go to a folder of this checkout, not to /tmp, where another user's
# or another checkout's run may hold the same names.
mkdir -p build/tests/tmp
TEST_TMPDIR=$morvane_root/build/tests/tmp ctest --test-dir build/tests --output-on-failure -j"$jobs" \
    </dev/null >"$morvane_logs/cpp-tests.log" 2>&1 &
cpp_pid=$!
python_status=0
python_color=no
[ ! -t 1 ] || python_color=yes
morvane_watch "$morvane_logs/pytest.log"
"$morvane_python" -m pytest -q --color="$python_color" --junitxml="$python_results" tests/python \
    </dev/null >"$morvane_logs/pytest.log" 2>&1 || python_status=$?
morvane_unwatch
cat "$morvane_logs/pytest.log"
cpp_status=0
morvane_watch "$morvane_logs/cpp-tests.log"
wait "$cpp_pid" || cpp_status=$?
morvane_unwatch

if [ "$cpp_status" -ne 0 ]; then
    grep -E -A200 "The following tests FAILED" "$morvane_logs/cpp-tests.log" >&2 ||
        tail -n 40 "$morvane_logs/cpp-tests.log" >&2
    "$morvane_python" scripts/test_report.py failures "$cpp_results" "$morvane_logs/cpp-tests.log"
    echo "(whole output: $morvane_logs/cpp-tests.log)" >&2
fi
"$morvane_python" scripts/test_report.py summary "$cpp_results" "$python_results" "$cpp_status" "$python_status"
[ "$cpp_status" -eq 0 ] && [ "$python_status" -eq 0 ]
