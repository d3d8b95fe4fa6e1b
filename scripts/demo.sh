#!/usr/bin/env bash
# Installs the module into .venv (see scripts/setup.sh) and normalizes the sample text, printing
# each line beside what it becomes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
morvane_install_module
morvane_step "Normalizing scripts/sample.txt"
"$morvane_python" scripts/demo.py scripts/sample.txt
