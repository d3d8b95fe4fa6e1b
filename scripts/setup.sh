# Installs what building and testing need and a fresh machine may lack. Sourced by the other
# scripts; safe to run again (it installs only what is missing).

morvane_missing_debs=()
for package in libpcre2-dev libgtest-dev pkg-config g++; do
    dpkg -s "$package" >/dev/null 2>&1 || morvane_missing_debs+=("$package")
done
if [ ${#morvane_missing_debs[@]} -gt 0 ]; then
    morvane_sudo=""
    [ "$(id -u)" -ne 0 ] && morvane_sudo="sudo"
    $morvane_sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $morvane_sudo apt-get install -y -qq "${morvane_missing_debs[@]}" >/dev/null
fi

morvane_python=${PYTHON:-python3}
morvane_missing_pips=()
command -v cmake >/dev/null 2>&1 || morvane_missing_pips+=(cmake)
command -v ninja >/dev/null 2>&1 || morvane_missing_pips+=(ninja)
"$morvane_python" -c "import scikit_build_core" >/dev/null 2>&1 || morvane_missing_pips+=(scikit-build-core)
"$morvane_python" -c "import pytest" >/dev/null 2>&1 || morvane_missing_pips+=(pytest)
if [ ${#morvane_missing_pips[@]} -gt 0 ]; then
    "$morvane_python" -m pip install -q "${morvane_missing_pips[@]}"
fi
