# Prepares what building and testing need, inside this checkout, and installs only what is
# missing, so that a second run is quick:
#   - Debian packages: a C++ compiler, PCRE2, pkg-config, python3 when there is none, and the
#     Python headers and venv module when the interpreter lacks them (apt-get, as root or through
#     sudo, without the packages they merely recommend);
#   - a virtual environment in .venv with scikit-build-core, and CMake (3.26 or newer) and Ninja
#     from the package index when the system's are missing or too old.
# A script that runs the tests sets `morvane_setup_for=tests` before sourcing this file: then
# GoogleTest (Debian) and pytest, Dask, distributed and tokenize-uk (into .venv) are installed too.
# Sourced by the other scripts from the checkout's root. Sets `morvane_python` and puts .venv/bin
# first on PATH. Each phase prints one line; its output goes to build/logs/. On a terminal, and
# not under CI, a long phase also shows its progress on a line of its own, rewritten in place;
# never while a command may read the terminal: sudo asks for its password once, before anything
# is installed, and the commands themselves read nothing. Ctrl-C ends a run with one line.
# The library is built once, in build/tests, for all that uses it: the module (installed into
# .venv by pip from that folder), the C++ tests and the benchmark program that prints the trace.
# build/wheel is the folder of a `pip install .` of the user's own (pyproject.toml), and neither
# touches the other's.

morvane_root=$(pwd -P)
morvane_logs=build/logs
morvane_build=build/tests
morvane_jobs=${MORVANE_JOBS:-$(nproc)}

# A phase's line; one longer than 79 columns (a long list of packages, a long path) goes on
# under it, indented, broken at a space.
morvane_step() { echo "== $*" | fold -s -w 76 | sed '2,$s/^/   /'; }

# Run as root in a checkout that another user owns (`sudo bash scripts/test.sh`), the files the run
# writes go back to that user when it ends, however it ends: their next run finds build/ and .venv
# theirs again.
morvane_owner=
if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u .)" -ne 0 ]; then
    morvane_owner=$(stat -c %u:%g .)
    morvane_owner_name=$(stat -c %U .)
    [ "$morvane_owner_name" != UNKNOWN ] || morvane_owner_name="user ${morvane_owner%:*}"
    morvane_step "As root${SUDO_USER:+ (sudo)} in $morvane_owner_name's checkout: what this run writes goes back to $morvane_owner_name"
fi
morvane_hand_back() {
    [ -n "$morvane_owner" ] || return 0
    find "$morvane_root" -xdev -user 0 -exec chown -h "$morvane_owner" {} + 2>/dev/null || true
}
trap morvane_hand_back EXIT

morvane_progress=
if [ -t 1 ] && [ -z "${CI:-}" ]; then morvane_progress=1; fi
morvane_watcher=
morvane_background=

# Ctrl-C: the command in the foreground has ended on it too; the progress line and the jobs in
# the background (started with morvane_background_job) go with them. Each step resumes where it
# was on the next run, so nothing of their output is shown.
morvane_interrupted() {
    local job
    trap - INT
    morvane_unwatch
    [ ! -t 2 ] || printf '\r\033[K' >&2
    for job in $morvane_background; do kill -TERM -- "-$job" 2>/dev/null || true; done
    echo "Interrupted. Run the command again to go on from here." >&2
    exit 130
}
trap morvane_interrupted INT

# Starts "$@" in the background in a process group of its own, whose id is added to
# morvane_background and left in morvane_job: Ctrl-C reaches only the foreground, and
# morvane_interrupted ends the group.
morvane_background_job() {
    set -m
    "$@" &
    morvane_job=$!
    set +m
    morvane_background+=" $morvane_job"
}

# The width of the terminal, read from the terminal itself: a job in the background has no
# terminal on its standard input and output.
morvane_columns() {
    local size
    size=$(stty size </dev/tty 2>/dev/null) || size=
    size=${size#* }
    [ "${size:-0}" -ge 20 ] 2>/dev/null || size=${morvane_width:-80}
    echo "$size"
}

# The log's latest line without its colours: the build tool's "[n/N] what" line where there is
# one, without CMake's folder of the target. The log's last bytes may begin inside a character:
# grep reads them as text all the same (-a).
morvane_log_status() {
    local tail line
    tail=$(tail -c 4000 "$1" 2>/dev/null | tr '\r' '\n' | sed 's/\x1b\[[0-9;]*[A-Za-z]//g')
    line=$(grep -a -E '^[[:space:]]*\[[0-9]+/[0-9]+\] ' <<<"$tail" | tail -n 1)
    [ -n "$line" ] || line=$(grep -a -v '^[[:space:]]*$' <<<"$tail" | tail -n 1)
    line=${line/CMakeFiles\/*.dir\//}
    echo "${line#"${line%%[![:space:]]*}"}"
}

# Every 2 seconds until stopped (or until the script, process $1, is gone): the time so far and
# what the command in the other arguments prints, on one line rewritten in place, cut to the
# terminal's width. Runs in the background: a grep that finds nothing must not end it under
# `set -e`.
morvane_show_progress() {
    set +e
    local script=$1 start=$SECONDS width line
    shift
    while sleep 2 && kill -0 "$script" 2>/dev/null; do
        width=$(morvane_columns)
        line=$("$@")
        line="   $((SECONDS - start)) s${line:+: $line}"
        # Room is left for the "^C" that the terminal echoes: a wrapped line would not be cleared.
        printf '\r\033[K%s' "${line:0:width-3}"
    done
}

# Shows the progress of log $1 while the script goes on (on a terminal, not under CI); with more
# arguments, what that command prints instead of the log's latest line.
morvane_watch() {
    [ -n "$morvane_progress" ] || return 0
    morvane_width=$(tput cols 2>/dev/null) || morvane_width=
    if [ $# -gt 1 ]; then
        morvane_show_progress $$ "${@:2}" &
    else
        morvane_show_progress $$ morvane_log_status "$1" &
    fi
    morvane_watcher=$!
}

morvane_unwatch() {
    [ -n "$morvane_watcher" ] || return 0
    kill "$morvane_watcher" 2>/dev/null || true
    wait "$morvane_watcher" 2>/dev/null || true
    morvane_watcher=
    printf '\r\033[K'
}

# Stops with one line when build/ or .venv, or something inside them that the scripts write, is
# not writable by this user, as after a run under sudo that could not give them back: what, whose,
# and the command that fixes it. Checked once, before the first thing the run writes: a run that
# writes nothing (a demo with everything in place) is not stopped.
morvane_writable_checked=
morvane_need_writable() {
    [ -z "$morvane_writable_checked" ] || return 0
    morvane_writable_checked=1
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
        echo "$blocked is yours but not writable. Make it writable with:" >&2
        echo "  chmod -R u+w $morvane_root/$place" >&2
    elif [ "$blocked" = "$morvane_root" ]; then
        echo "This checkout belongs to $owner, and $me cannot write in it." >&2
        echo "Run the command as $owner, or in a clone of your own." >&2
    else
        place=
        for folder in build .venv; do [ ! -e "$folder" ] || place+=" $morvane_root/$folder"; done
        echo "Something in build/ or .venv/ belongs to $owner, not to $me:" >&2
        echo "  $blocked" >&2
        echo "(left by a run as $owner, or under sudo?). Take them back with:" >&2
        echo "  sudo chown -R $me:$place" >&2
    fi
    exit 1
}

# Runs a command with its output in the log build/logs/$1.log and nothing to read from the
# terminal; on failure shows the log's end and stops.
morvane_logged() {
    local log="$morvane_logs/$1.log" status=0
    shift
    morvane_need_writable
    mkdir -p "$morvane_logs"
    # The log starts with the command, so that it can be run again by hand.
    printf '$ %s\n' "$*" >"$log"
    morvane_watch "$log"
    "$@" </dev/null >>"$log" 2>&1 || status=$?
    morvane_unwatch
    if [ "$status" -ne 0 ]; then
        echo "That step failed. The end of its log, $log:" >&2
        tail -n 40 "$log" >&2
        echo "(whole log, with the command at its top: $log)" >&2
        exit 1
    fi
}

# Removes the build folder $1 when its CMake cache points at another place or at a tool that is
# gone: the checkout was moved or copied, or the CMake, Ninja, compiler or Python it was
# configured with was removed (a pip build environment, an old .venv). CMake would stop on such a
# cache, or go on calling what is gone.
morvane_drop_stale_build() {
    local dir=$1 line key value place= tool=
    [ -f "$dir/CMakeCache.txt" ] || return 0
    while IFS= read -r line; do
        key=${line%%:*} value=${line#*=}
        case $key in
        CMAKE_HOME_DIRECTORY) [ "$value" = "$morvane_root" ] || place=$value ;;
        CMAKE_COMMAND | CMAKE_MAKE_PROGRAM | CMAKE_CXX_COMPILER | Python_EXECUTABLE)
            [ -n "$tool" ] || [ "${value:0:1}" != / ] || [ -e "$value" ] || tool=$value ;;
        esac
    done <"$dir/CMakeCache.txt"
    [ -n "$place$tool" ] || return 0
    morvane_need_writable
    # The place first: in a moved checkout the tools of its old .venv are gone too.
    if [ -n "$place" ] && [ -e "$place" ]; then
        morvane_step "$dir was configured in another folder: building it anew"
    elif [ -n "$place" ]; then
        morvane_step "$dir was configured in a folder now gone: building it anew"
    else
        morvane_step "$dir was configured with a $(basename "$tool") now gone: building it anew"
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

# How a hint names a command that needs root: through sudo for anyone else.
morvane_as_root=
[ "$(id -u)" -eq 0 ] || morvane_as_root="sudo "

# The interpreter: the one of .venv while it works and PYTHON asks for no other, else PYTHON or
# python3; a .venv made with another than the one PYTHON names is made anew. Where there is no
# python3 at all and PYTHON names none, Debian's is installed with the other packages below, and
# checked afterwards.
morvane_venv_base=
[ ! -x .venv/bin/python ] || morvane_venv_base=$(morvane_base_of .venv/bin/python) || morvane_venv_base=
morvane_make_venv=
morvane_install_python=
morvane_choose_python() {
    local version
    if [ -n "${PYTHON:-}" ]; then
        morvane_choose="Set PYTHON to one that is 3.10 or newer, or unset it to use python3."
    else
        morvane_choose="Install Python 3.10 or newer (on Debian: ${morvane_as_root}apt-get install python3),
or set PYTHON to one that is."
    fi
    if ! command -v "$morvane_base_python" >/dev/null 2>&1; then
        printf '%s\n' "No $morvane_asked on PATH." "Pythons found: $(morvane_pythons_found)." "$morvane_choose" >&2
        exit 1
    fi
    if ! version=$("$morvane_base_python" -c 'import platform; print(platform.python_version())' 2>/dev/null); then
        printf '%s\n' "$morvane_asked does not run." "Pythons found: $(morvane_pythons_found)." "$morvane_choose" >&2
        exit 1
    fi
    if ! morvane_at_least "$version" 3.10; then
        printf '%s\n' "$morvane_asked is Python $version, older than 3.10." "Pythons found: $(morvane_pythons_found)." \
            "$morvane_choose" >&2
        exit 1
    fi
    if [ -z "$morvane_venv_base" ]; then
        morvane_make_venv="Creating the virtual environment .venv"
        [ ! -e .venv ] || morvane_make_venv+=" anew: the one there does not run"
    elif [ "$(morvane_base_of "$morvane_base_python")" != "$morvane_venv_base" ]; then
        morvane_make_venv="Creating .venv anew with $morvane_asked: it was made with another Python"
    fi
}
if [ -n "$morvane_venv_base" ] && [ -z "${PYTHON:-}" ]; then
    morvane_base_python=$morvane_venv_base
else
    morvane_base_python=${PYTHON:-python3}
    morvane_asked=$morvane_base_python${PYTHON:+ (asked for by PYTHON)}
    if [ -z "${PYTHON:-}" ] && ! command -v python3 >/dev/null 2>&1; then
        morvane_install_python=1
    else
        morvane_choose_python
    fi
fi

morvane_debs=(g++ libpcre2-dev pkg-config)
[ "${morvane_setup_for:-}" != tests ] || morvane_debs+=(libgtest-dev)
morvane_missing_debs=()
if [ -n "$morvane_install_python" ]; then
    morvane_missing_debs+=(python3 python3-dev python3-venv)
fi
for package in "${morvane_debs[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || morvane_missing_debs+=("$package")
done
if [ -z "$morvane_install_python" ]; then
    if [ ! -f "$("$morvane_base_python" -c 'import sysconfig; print(sysconfig.get_paths()["include"])')/Python.h" ]; then
        morvane_missing_debs+=(python3-dev)
    fi
    if [ -n "$morvane_make_venv" ] && ! "$morvane_base_python" -c 'import ensurepip, venv' >/dev/null 2>&1; then
        morvane_missing_debs+=(python3-venv)
    fi
fi
if [ ${#morvane_missing_debs[@]} -gt 0 ]; then
    morvane_need_writable
    morvane_step "Installing Debian packages: ${morvane_missing_debs[*]}"
    morvane_sudo=()
    morvane_apt_progress=$morvane_progress
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Debian packages are missing, and there is no sudo: run this once as root." >&2
            exit 1
        fi
        # Asked here, in the foreground and before any progress line, so that the password prompt
        # is seen; apt-get then runs under `sudo -n`, which never asks. Where sudo keeps no
        # password between calls, each call asks again, with no progress line over its prompt.
        if ! sudo -n true 2>/dev/null && ! sudo -v -p "[sudo] password for %p, to install them: "; then
            echo "sudo failed. Install the packages as root, then run the command again:" >&2
            echo "  apt-get install --no-install-recommends \\" >&2
            echo "    ${morvane_missing_debs[*]}" >&2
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
[ -z "$morvane_install_python" ] || morvane_choose_python

# A .venv moved or copied with its checkout still runs, but its programs (pip, cmake, pytest)
# start the Python of the place it was made in: .venv/morvane-root names that place. One without
# pip was left unfinished (an interrupted run) or made without it.
if [ -z "$morvane_make_venv" ] && [ -f .venv/morvane-root ] && [ "$(<.venv/morvane-root)" != "$morvane_root" ]; then
    morvane_make_venv="Creating .venv anew: it was made for this checkout in another folder"
fi
if [ -z "$morvane_make_venv" ] && [ ! -e .venv/bin/pip ]; then
    morvane_make_venv="Creating .venv anew: the one there has no pip"
fi
if [ -n "$morvane_make_venv" ]; then
    morvane_need_writable
    morvane_step "$morvane_make_venv"
    rm -rf .venv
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
    morvane_need_writable
    morvane_step "Installing into .venv: ${morvane_missing_pips[*]}"
    morvane_logged pip-tools "$morvane_python" -m pip install "${morvane_missing_pips[@]}"
fi

# Configures build/tests, the one build of the library and of all that uses it, with the options
# "$@" on top of those every run needs (-DMORVANE_TESTS=ON for the tests); those a run does not
# name stay as an earlier run left them. Configured only when the folder is new or lacks one of
# them: afterwards the build itself runs CMake again when a CMake file changed.
morvane_configure() {
    local options=(-DCMAKE_BUILD_TYPE=Release -DMORVANE_PYTHON=ON "$@") option missing= old
    morvane_drop_stale_build "$morvane_build"
    if [ -f "$morvane_build/build.ninja" ]; then
        for option in "${options[@]}"; do
            option=${option#-D}
            grep -q -x -F -e "${option%%=*}:BOOL=${option#*=}" -e "${option%%=*}:STRING=${option#*=}" \
                "$morvane_build/CMakeCache.txt" || missing=1
        done
        [ -n "$missing" ] || return 0
    fi
    # The module and the benchmark program had folders of their own before they were built here.
    for old in build/module build/bench; do
        if [ -d "$old" ]; then
            morvane_need_writable
            morvane_step "Removing $old: everything builds in $morvane_build now"
            rm -rf "$old"
        fi
    done
    morvane_need_writable
    morvane_step "Configuring the build in $morvane_build (log: $morvane_logs/configure.log)"
    morvane_logged configure cmake -S . -B "$morvane_build" -G Ninja -DPython_EXECUTABLE="$morvane_python" "${options[@]}"
}

# Builds the targets "$@" of build/tests (configured first, see morvane_configure) on every core
# or on MORVANE_JOBS of them.
morvane_build_targets() {
    morvane_logged build cmake --build "$morvane_build" -j"$morvane_jobs" --target "$@"
}

# Installs the module into .venv, unless it is installed and no source changed since: pip builds
# it in build/tests (only what changed since that folder's last build) and installs it as any
# package, so that pip lists it and can remove it. A `pip install .` of the user's own uses
# build/wheel instead.
morvane_install_module() {
    local stamp=.venv/morvane-installed
    if [ -f "$stamp" ] && "$morvane_python" -c 'import morvane' >/dev/null 2>&1 &&
        [ -z "$(find src data cmake CMakeLists.txt pyproject.toml -newer "$stamp" -print -quit)" ]; then
        morvane_step "The module morvane in .venv is up to date"
        return
    fi
    morvane_need_writable
    morvane_configure
    morvane_step "Building the module morvane into .venv (log: $morvane_logs/module.log)"
    CMAKE_BUILD_PARALLEL_LEVEL=$morvane_jobs morvane_logged module "$morvane_python" -m pip install --verbose \
        --no-build-isolation --config-settings=build-dir="$morvane_root/$morvane_build" \
        --config-settings=build.targets=morvane .
    touch "$stamp"
}
