# Prepares what building and testing need, inside this checkout, and installs only what is
# missing, so that a second run is quick:
#   - Debian packages: a C++ compiler, PCRE2, GoogleTest, pkg-config, and the Python headers and
#     venv module when the interpreter lacks them (apt-get, as root or through sudo, without the
#     packages they merely recommend);
#   - a virtual environment in .venv with scikit-build-core and pytest, and CMake (3.26 or newer)
#     and Ninja from the package index when the system's are missing or too old.
# Sourced by the other scripts from the checkout's root. Sets `morvane_python` and puts .venv/bin
# first on PATH. Each phase prints one line; its output goes to build/logs/.

morvane_logs=build/logs
mkdir -p "$morvane_logs"

morvane_step() { echo "== $*"; }

# Runs a command with its output in a log; on failure shows the log's end and stops.
morvane_logged() {
    local log="$morvane_logs/$1.log"
    shift
    if ! "$@" >"$log" 2>&1; then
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

morvane_missing_debs=()
for package in g++ libpcre2-dev libgtest-dev pkg-config; do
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

morvane_missing_pips=()
"$morvane_python" -c 'import scikit_build_core' >/dev/null 2>&1 || morvane_missing_pips+=("scikit-build-core>=0.10")
"$morvane_python" -c 'import pytest' >/dev/null 2>&1 || morvane_missing_pips+=(pytest)
morvane_cmake_version=$( (cmake --version 2>/dev/null || true) | sed -n '1s/.* \([0-9][0-9.]*\).*/\1/p')
if [ -z "$morvane_cmake_version" ] || ! morvane_at_least "$morvane_cmake_version" 3.26; then
    morvane_missing_pips+=("cmake>=3.26")
fi
command -v ninja >/dev/null 2>&1 || morvane_missing_pips+=(ninja)
if [ ${#morvane_missing_pips[@]} -gt 0 ]; then
    morvane_step "Installing into .venv: ${morvane_missing_pips[*]}"
    morvane_logged pip-tools "$morvane_python" -m pip install -q "${morvane_missing_pips[@]}"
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
    morvane_logged module "$morvane_python" -m pip install --no-build-isolation .
    touch "$stamp"
}
