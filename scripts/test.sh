#!/usr/bin/env bash
# Runs every test: the C++ tests through CTest, one entry per test suite, and at the same time the
# Python tests against the module installed in .venv. What it installs first: see scripts/setup.sh.
# Prints one line per phase, the failing cases if any, which tests were skipped and why, and last
# three short lines: how many C++ and Python tests passed, failed and were skipped, and whether all
# passed. Every line it prints is under 80 columns, but for a long path or command.
set -euo pipefail
cd "$(dirname "$0")/.."
morvane_setup_for=tests
source scripts/setup.sh
morvane_need_writable
cpp_results=$morvane_build/results
cpp_log=$morvane_logs/cpp-tests.log
# The Dask tests spend their seconds starting worker processes, not computing: they run in a pytest
# of their own beside the other Python tests.
dask_tests=tests/python/test_dask.py

# One build of the library for the module and the tests: pip then installs the module from it
# without compiling anything again.
morvane_configure -DMORVANE_TESTS=ON
morvane_step "Building the library, module and C++ tests (log: $morvane_logs/build.log)"
morvane_build_targets morvane kelpir_tests
morvane_install_module

# How far the tests are: pytest ends each line of results with "[done/all]", and the line being
# written has a character a test since. CTest runs the C++ tests a suite at a time, and each suite
# writes its results when it ends, with the count of its tests; the binary lists them all.
python_progress() {
    local text last count=0
    text=$(sed 's/\x1b\[[0-9;]*m//g' "$1" 2>/dev/null)
    last=$(grep -o -E '\[ *[0-9]+/[0-9]+\]' <<<"$text" | tail -n 1 | tr -d '[] ')
    if tail -n 1 <<<"$text" | grep -q -x -E '[.sxXFE]+'; then
        count=$(tail -n 1 <<<"$text" | tr -d -c '.sxXFE' | wc -c)
    fi
    if [ -z "$last" ]; then
        echo "$count"
    elif [ $((${last%/*} + count)) -lt "${last#*/}" ]; then
        echo "$((${last%/*} + count))/${last#*/}"
    else
        echo "$last"
    fi
}
cpp_tests_done() {
    cat "$cpp_results"/*.xml 2>/dev/null | grep -o '<testsuites tests="[0-9]*"' | tr -d -c '0-9\n' |
        awk '{ done += $1 } END { print done + 0 }'
}
test_progress() {
    echo "Python tests $(python_progress "$morvane_logs/pytest.log"), Dask tests $(python_progress "$morvane_logs/pytest-dask.log"), C++ tests $(cpp_tests_done)/$cpp_total"
}

# Runs pytest on "$@" with its output in build/logs/$name.log and its results in $name.xml.
run_pytest() {
    local name=$1 color=no
    shift
    [ ! -t 1 ] || color=yes
    "$morvane_python" -m pytest -q -o console_output_style=count --color="$color" \
        --junitxml="$morvane_logs/$name.xml" "$@" </dev/null >"$morvane_logs/$name.log" 2>&1
}

# The C++ tests and the Dask tests run in the background while pytest runs the other Python tests:
# the longest C++ suites take one core each for a while, which leaves the others free. All write
# into logs, shown as one progress line while they run; a log of pytest is shown whole afterwards
# when one of its tests failed.
morvane_step "Running the C++ and the Python tests side by side (logs in $morvane_logs)"
rm -rf "$cpp_results" "$morvane_logs"/pytest*
cpp_total=$("$morvane_build/kelpir_tests" --gtest_list_tests 2>/dev/null | grep -c '^  ') || cpp_total=0
# The files a C++ test writes go to a folder of this checkout, not to /tmp, where another user's
# or another checkout's run may hold the same names.
mkdir -p "$morvane_build/tmp"
morvane_background_job env TEST_TMPDIR="$morvane_root/$morvane_build/tmp" \
    ctest --test-dir "$morvane_build" --output-on-failure -j"$morvane_jobs" </dev/null >"$cpp_log" 2>&1
cpp_job=$morvane_job
morvane_background_job run_pytest pytest-dask "$dask_tests"
dask_job=$morvane_job
morvane_watch "$cpp_log" test_progress
python_status=0
run_pytest pytest --ignore="$dask_tests" tests/python || python_status=$?
dask_status=0
wait "$dask_job" || dask_status=$?
cpp_status=0
wait "$cpp_job" || cpp_status=$?
morvane_background=
morvane_unwatch

[ "$python_status" -eq 0 ] || cat "$morvane_logs/pytest.log"
[ "$dask_status" -eq 0 ] || cat "$morvane_logs/pytest-dask.log"
[ "$python_status" -ne 0 ] || python_status=$dask_status
if [ "$cpp_status" -ne 0 ]; then
    grep -E -A200 "The following tests FAILED" "$cpp_log" >&2 || tail -n 40 "$cpp_log" >&2
    "$morvane_python" scripts/test_report.py failures "$cpp_results" "$cpp_log"
    echo "(whole log: $cpp_log)" >&2
fi
"$morvane_python" scripts/test_report.py summary "$cpp_results" "$cpp_log" "$cpp_status" "$python_status" \
    "$morvane_logs/pytest.xml" "$morvane_logs/pytest-dask.xml"
[ "$cpp_status" -eq 0 ] && [ "$python_status" -eq 0 ]
