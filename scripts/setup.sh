# Prepares what building and testing need, inside this checkout, and installs only what is
# missing, so that a second run is quick:
#   - Debian packages: a C++ compiler, PCRE2, pkg-config, and the Python headers and venv module
#     when the interpreter lacks them (apt-get, as root or through sudo, without the packages they
#     merely recommend);
#   - a virtual environment in .venv with scikit-build-core, and CMake (3.26 or newer) and Ninja
#     from the package index when the system's are missing or too old.
# A script that runs the tests sets `morvane_setup_for=tests` before sourcing this file: then
# GoogleTest (Debian) and pytest, Dask, distributed and tokenize-uk (into .venv) are installed too.
# Sourced by the other scripts from the checkout's root. Sets `morvane_python` and puts .venv/bin
# first on PATH. Each phase prints one line; its output goes to build/logs/. On a terminal, and
# not under CI, a long phase also shows its progress on a line of its own, rewritten in place;
# never while a command may read the terminal: sudo asks for its password once, before anything
# is installed, and the commands themselves read nothing.
# The scripts build in build/module (the module), build/tests and build/bench; build/wheel is the
# folder of a `pip install .` of the user's own (pyproject.toml), and neither touches the other's.

morvane_root=$(pwd -P)
morvane_logs=$morvane_root/build/logs

morvane_step() { echo "== $*"; }

# Stops with one line when build/ or .venv, or something inside them that the scripts write, is
# not writable by this user, as after a run under sudo: what, whose, and the command that fixes it.
morvane_check_writable() {
    [ "$(id -u)" -ne 0 ] || return 0
    local place folder blocked= owner me
    for place in build .venv; do
        if [ -e "$place" ]; then
            blocked=$(find "$place" -path build/wheel -prune -o ! -type l ! -writable -print -quit 2>/dev/null)
        elif [ ! -w . ]; then
            blocked=.
        fi
        [ -z "$blocked" ] || break
    done
    [ -n "$blocked" ] || return 0
    me=$(id -un)
    owner=$(stat -c %U "$blocked")
    blocked=$(cd "$(dirname "$blocked")" && pwd -P)/$(basename "$blocked")
    blocked=${blocked%/.}
    if [ "$owner" = "$me" ]; then
        echo "$blocked is not writable, though yours: make it writable with: chmod -R u+w $morvane_root/$place" >&2
    elif [ "$blocked" = "$morvane_root" ]; then
        echo "$blocked is owned by $owner and not writable by $me: run the command as $owner, or in a clone of your own" >&2
    else
        place=
        for folder in build .venv; do [ ! -e "$folder" ] || place+=" $morvane_root/$folder"; done
        echo "$blocked is owned by $owner and not writable by $me (an earlier run as $owner, under sudo?): give it back with: sudo chown -R $me:$place" >&2
    fi
    exit 1
}
morvane_check_writable
mkdir -p "$morvane_logs"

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

# Runs a command with its output in a log and nothing to read from the terminal; on failure shows
# the log's end and stops.
morvane_logged() {
    local log="$morvane_logs/$1.log" status=0
    shift
    : >"$log"
    morvane_watch "$log"
    "$@" </dev/null >"$log" 2>&1 || status=$?
    morvane_unwatch
    if [ "$status" -ne 0 ]; then
        echo "failed: $*" >&2
        tail -n 40 "$log" >&2
        echo "(whole output: $log)" >&2
        exit 1
    fi
}

# Removes the build folder $1 when its CMake cache points at a place that is gone or elsewhere:
# the checkout was moved or copied, or the CMake, Ninja, compiler or Python it was configured with
# was removed (a pip build environment, an old .venv). CMake would stop on such a cache, or go on
# calling what is gone.
morvane_drop_stale_build() {
    local dir=$1 line key value why=
    [ -f "$dir/CMakeCache.txt" ] || return 0
    while IFS= read -r line; do
        key=${line%%:*} value=${line#*=}
        case $key in
        CMAKE_HOME_DIRECTORY) [ "$value" = "$morvane_root" ] || why="in $value" ;;
        CMAKE_CACHEFILE_DIR) [ "$value" = "$morvane_root/$dir" ] || why="in $value" ;;
        CMAKE_COMMAND | CMAKE_MAKE_PROGRAM | CMAKE_CXX_COMPILER | Python_EXECUTABLE)
            [ "${value:0:1}" != / ] || [ -e "$value" ] || why="with $value" ;;
        esac
        [ -z "$why" ] || break
    done <"$dir/CMakeCache.txt"
    [ -n "$why" ] || return 0
    if [ "${why#in }" != "$why" ] && [ -e "${why#in }" ]; then
        morvane_step "$dir was configured $why, not here: building it anew"
    else
        morvane_step "$dir was configured $why, which is gone: building it anew"
    fi
    rm -rf "$dir"
}

# Whether version $1 is at least $2 (dotted numbers).
morvane_at_least() { [ "$(printf '%s\n%s\n' "$2" "$1" | sort -V | head -n 1)" = "$2" ]; }

# The Python interpreters on PATH and their versions, as "python3 (3.11.2), python3.11 (3.11.2)".
morvane_pythons_found() {
    local name version found=
    while read -r name; do
        version=$("$name" -c 'import platform; print(platform.python_version())' 2>/dev/null) || continue
        found+="${found:+, }$name ($version)"
    done < <(compgen -c python | grep -E '^python[0-9.]*$' | sort -u -V)
    echo "${found:-none}"
}

# The interpreter a Python was made from (its own for a system Python, the base one for a virtual
# environment's), with symbolic links resolved: two Pythons with the same one are the same.
morvane_base_of() {
    "$1" -c 'import os, sys; print(os.path.realpath(getattr(sys, "_base_executable", sys.executable)))' 2>/dev/null
}

# The interpreter: the one of .venv while it works and PYTHON asks for no other, else PYTHON or
# python3; a .venv made with another than the one PYTHON names is made anew.
morvane_venv_base=
[ ! -x .venv/bin/python ] || morvane_venv_base=$(morvane_base_of .venv/bin/python) || morvane_venv_base=
morvane_make_venv=
if [ -n "$morvane_venv_base" ] && [ -z "${PYTHON:-}" ]; then
    morvane_base_python=$morvane_venv_base
else
    morvane_base_python=${PYTHON:-python3}
    morvane_asked=$morvane_base_python${PYTHON:+ (asked for by PYTHON)}
    if [ -n "${PYTHON:-}" ]; then
        morvane_choose="set PYTHON to one of them that is 3.10 or newer, or unset it to use python3"
    else
        morvane_choose="install Python 3.10 or newer (on Debian: apt-get install python3), or set PYTHON to one of them"
    fi
    if ! command -v "$morvane_base_python" >/dev/null 2>&1; then
        echo "no $morvane_asked on PATH; found: $(morvane_pythons_found): $morvane_choose" >&2
        exit 1
    fi
    if ! morvane_version=$("$morvane_base_python" -c 'import platform; print(platform.python_version())' 2>/dev/null); then
        echo "$morvane_asked does not run; found: $(morvane_pythons_found): $morvane_choose" >&2
        exit 1
    fi
    if ! morvane_at_least "$morvane_version" 3.10; then
        echo "$morvane_asked is Python $morvane_version, older than 3.10; found: $(morvane_pythons_found): $morvane_choose" >&2
        exit 1
    fi
    if [ -z "$morvane_venv_base" ]; then
        morvane_make_venv="Creating the virtual environment .venv"
        [ ! -e .venv ] || morvane_make_venv+=" anew: the one there does not run"
    elif [ "$(morvane_base_of "$morvane_base_python")" != "$morvane_venv_base" ]; then
        morvane_make_venv="Creating .venv anew with $morvane_asked: it was made with $morvane_venv_base"
    fi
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
if [ -n "$morvane_make_venv" ] && ! "$morvane_base_python" -c 'import ensurepip, venv' >/dev/null 2>&1; then
    morvane_missing_debs+=(python3-venv)
fi
if [ ${#morvane_missing_debs[@]} -gt 0 ]; then
    morvane_step "Installing Debian packages: ${morvane_missing_debs[*]} (logs: $morvane_logs/apt-*.log)"
    morvane_sudo=()
    morvane_apt_progress=$morvane_progress
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "missing Debian packages (${morvane_missing_debs[*]}) and no sudo: run as root once" >&2
            exit 1
        fi
        # Asked here, in the foreground and before any progress line, so that the password prompt
        # is seen; apt-get then runs under `sudo -n`, which never asks. Where sudo keeps no
        # password between calls, each call asks again, with no progress line over its prompt.
        if ! sudo -n true 2>/dev/null && ! sudo -v -p "[sudo] password for %p, to install them: "; then
            echo "sudo failed: install them as root with: apt-get install --no-install-recommends ${morvane_missing_debs[*]}" >&2
            exit 1
        fi
        if sudo -n true 2>/dev/null; then
            morvane_sudo=(sudo -n)
        else
            morvane_sudo=(sudo)
            morvane_progress=
        fi
    fi
    morvane_logged apt-update "${morvane_sudo[@]}" apt-get update -q
    # Only what the packages depend on: what they recommend (libc-devtools, and through it image
    # codecs, X11 libraries and fonts; manual pages; perl) is not needed to build or test.
    morvane_logged apt-install "${morvane_sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${morvane_missing_debs[@]}"
    morvane_progress=$morvane_apt_progress
fi

# A .venv moved or copied with its checkout still runs, but its programs (pip, cmake, pytest)
# start the Python of the place it was made in: .venv/morvane-root names that place.
if [ -z "$morvane_make_venv" ] && [ -f .venv/morvane-root ] && [ "$(<.venv/morvane-root)" != "$morvane_root" ]; then
    morvane_make_venv="Creating .venv anew: it was made in $(<.venv/morvane-root), whose Python its programs start"
fi
if [ -n "$morvane_make_venv" ]; then
    morvane_step "$morvane_make_venv"
    # The module's build folder holds a cache made with the old interpreter.
    rm -rf .venv build/module
    morvane_logged venv "$morvane_base_python" -m venv .venv
fi
[ -f .venv/morvane-root ] || echo "$morvane_root" >.venv/morvane-root
morvane_python=$morvane_root/.venv/bin/python
export PATH="$morvane_root/.venv/bin:$PATH"

# Python modules and what to install for each when it is missing.
morvane_pips=(scikit_build_core "scikit-build-core>=0.10")
[ "${morvane_setup_for:-}" != tests ] || morvane_pips+=(pytest pytest dask dask distributed distributed tokenize_uk tokenize-uk)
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
    morvane_step "Installing into .venv: ${morvane_missing_pips[*]} (log: $morvane_logs/pip-tools.log)"
    morvane_logged pip-tools "$morvane_python" -m pip install "${morvane_missing_pips[@]}"
fi

# Installs the module into .venv, unless it is installed and no source changed since. It builds
# in build/module, a folder of its own: a `pip install .` elsewhere uses build/wheel.
morvane_install_module() {
    local stamp=.venv/morvane-installed
    if [ -f "$stamp" ] && "$morvane_python" -c 'import morvane' >/dev/null 2>&1 &&
        [ -z "$(find src data cmake CMakeLists.txt pyproject.toml -newer "$stamp" -print -quit)" ]; then
        morvane_step "The module morvane in .venv is up to date"
        return
    fi
    morvane_drop_stale_build build/module
    morvane_step "Building and installing the module morvane into .venv (log: $morvane_logs/module.log)"
    morvane_logged module "$morvane_python" -m pip install --verbose --no-build-isolation \
        --config-settings=build-dir="$morvane_root/build/module" .
    touch "$stamp"
}
