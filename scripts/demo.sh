#!/usr/bin/env bash
# Installs the package and normalizes the sample text.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
"$morvane_python" -m pip install -q --no-build-isolation .
cd scripts && "$morvane_python" demo.py sample.txt
