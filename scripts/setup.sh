# Prepares what building and testing need, inside this checkout, and installs only what is
# missing, so that a second run is quick:
#   - Debian packages: a C++ compiler, PCRE2, pkg-config, and the Python headers and venv module
#     when the interpreter lacks them (apt-get, as root or through sudo, without the packages they
#     merely recommend);
#   - a virtual environment in .venv with scikit-build-core, and CMake (3.26 or newer) and Ninja
#     from the package index when the system's are missing or too old.
# A script that runs the tests sets `morvane_setup_for=tests` before sourcing this file: then
# GoogleTest (Debian) and pytest, Dask and distributed (into .venv) are installed too.
# Sourced by the other scripts from the checkout's root. Sets `morvane_python` and puts .venv/bin
# first on PATH. Each phase prints one line; its output goes to build/logs/. On a terminal, and
# not under CI, a long phase also shows its progress on a line of its own, rewritten in place.

morvane_logs=build/logs
mkdir -p "$morvane_logs"

morvane_step() { echo "== $*"; }

morvane_progress=
if [ -t 1 ] && [ -z "${CI:-}" ]; then morvane_progress=1; fi
morvane_watcher=

# Every 2 seconds until stopped (or until the script is gone): the time so far and the log's
# latest line without its colours, the build tool's "[n/N] what" line where there is one, on one
# line rewritten in place. Runs in the background: a grep that finds nothing must not end it under
# `set -e`. The log's last bytes may begin inside a character: grep reads them as text all the
# same (-a).
morvane_show_progress() {
    set +e
    local log=$1 script=$2 start=$SECONDS width tail line
    width=$(tput cols 2>/dev/null || true)
    [ "${width:-0}" -ge 20 ] 2>/dev/null || width=80
    while sleep 2 && kill -0 "$script" 2>/dev/null; do
        tail=$(tail -c 4000 "$log" 2>/dev/null | tr '\r' '\n' | sed 's/\x1b\[[0-9;]*[A-Za-z]//g')
        line=$(grep -a -E '^[[:space:]]*\[[0-9]+/[0-9]+\] ' <<<"$tail" | tail -n 1)
        [ -n "$line" ] || line=$(grep -a -v '^[[:space:]]*$' <<<"$tail" | tail -n 1)
        line=${line/CMakeFiles\/*.dir\//}
        line="   $((SECONDS - start)) s${line:+: ${line#"${line%%[![:space:]]*}"}}"
        printf '\r\033[K%s' "${line:0:width-1}"
    done
}

# Shows the progress of log $1 while the script goes on (on a terminal, not under CI).
morvane_watch() {
    [ -n "$morvane_progress" ] || return 0
    morvane_show_progress "$1" $$ &
    morvane_watcher=$!
}

morvane_unwatch() {
    [ -n "$morvane_watcher" ] || return 0
    kill "$morvane_watcher" 2>/dev/null || true
    wait "$morvane_watcher" 2>/dev/null || true
    morvane_watcher=
    printf '\r\033[K'
}

# Runs a command with its output in a log; on failure shows the log's end and stops.
morvane_logged() {
    local log="$morvane_logs/$1.log" status=0
    shift
    : >"$log"
    morvane_watch "$log"
    "$@" >"$log" 2>&1 || status=$?
    morvane_unwatch
    if [ "$status" -ne 0 ]; then
        echo "failed: $*" >&2
        tail -n 40 "$log" >&2
        echo "(whole output: $log)" >&2
        exit 1
    fi
}

# Whether version $1 is at least $2 (dotted numbers).
morvane_at_least() { [ "$(printf '%s\n%s\n' "$2" "$1" | sort -V | head -n 1)" = "$2" ]; }

morvane_base_python=${PYTHON:-python3}
if ! command -v "$morvane_base_python" >/dev/null 2>&1; then
    echo "no $morvane_base_python found: install Python 3.10 or newer" >&2
    exit 1
fi
if ! "$morvane_base_python" -c 'import sys; sys.exit(sys.version_info < (3, 10))'; then
    echo "$morvane_base_python is older than 3.10" >&2
    exit 1
fi

morvane_debs=(g++ libpcre2-dev pkg-config)
[ "${morvane_setup_for:-}" != tests ] || morvane_debs+=(libgtest-dev)
morvane_missing_debs=()
for package in "${morvane_debs[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || morvane_missing_debs+=("$package")
done
if [ ! -f "$("$morvane_base_python" -c 'import sysconfig; print(sysconfig.get_paths()["include"])')/Python.h" ]; then
    morvane_missing_debs+=(python3-dev)
fi
if [ ! -x .venv/bin/python ] && ! "$morvane_base_python" -c 'import ensurepip, venv' >/dev/null 2>&1; then
    morvane_missing_debs+=(python3-venv)
fi
if [ ${#morvane_missing_debs[@]} -gt 0 ]; then
    morvane_step "Installing Debian packages: ${morvane_missing_debs[*]}"
    morvane_sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "missing Debian packages (${morvane_missing_debs[*]}) and no sudo: run as root once" >&2
            exit 1
        fi
        morvane_sudo=(sudo)
    fi
    morvane_logged apt-update "${morvane_sudo[@]}" apt-get update -q
    # Only what the packages depend on: what they recommend (libc-devtools, and through it image
    # codecs, X11 libraries and fonts; manual pages; perl) is not needed to build or test.
    morvane_logged apt-install "${morvane_sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${morvane_missing_debs[@]}"
fi

if [ ! -x .venv/bin/python ] || ! .venv/bin/python -c 'import sys' >/dev/null 2>&1; then
    morvane_step "Creating the virtual environment .venv"
    rm -rf .venv
    morvane_logged venv "$morvane_base_python" -m venv .venv
fi
morvane_python=$PWD/.venv/bin/python
export PATH="$PWD/.venv/bin:$PATH"

# Python modules and what to install for each when it is missing.
morvane_pips=(scikit_build_core "scikit-build-core>=0.10")
[ "${morvane_setup_for:-}" != tests ] || morvane_pips+=(pytest pytest dask dask distributed distributed)
mapfile -t morvane_missing_pips < <("$morvane_python" -c '
import importlib.util, sys
for module, requirement in zip(sys.argv[1::2], sys.argv[2::2]):
    if importlib.util.find_spec(module) is None:
        print(requirement)' "${morvane_pips[@]}")
morvane_cmake_version=$( (cmake --version 2>/dev/null || true) | sed -n '1s/.* \([0-9][0-9.]*\).*/\1/p')
if [ -z "$morvane_cmake_version" ] || ! morvane_at_least "$morvane_cmake_version" 3.26; then
    morvane_missing_pips+=("cmake>=3.26")
fi
command -v ninja >/dev/null 2>&1 || morvane_missing_pips+=(ninja)
if [ ${#morvane_missing_pips[@]} -gt 0 ]; then
    morvane_step "Installing into .venv: ${morvane_missing_pips[*]}"
    morvane_logged pip-tools "$morvane_python" -m pip install "${morvane_missing_pips[@]}"
fi

# Installs the module into .venv, unless it is installed and no source changed since.
morvane_install_module() {
    local stamp=.venv/morvane-installed
    if [ -f "$stamp" ] && "$morvane_python" -c 'import morvane' >/dev/null 2>&1 &&
        [ -z "$(find src data cmake CMakeLists.txt pyproject.toml -newer "$stamp" -print -quit)" ]; then
        morvane_step "The module morvane in .venv is up to date"
        return
    fi
    morvane_step "Building and installing the module morvane into .venv (log: $morvane_logs/module.log)"
    morvane_logged module "$morvane_python" -m pip install --verbose --no-build-isolation .
    touch "$stamp"
}
