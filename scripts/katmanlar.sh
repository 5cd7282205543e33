#!/usr/bin/env bash
# Fails when a module includes or links a module above it in the order of the top
# CMakeLists.txt (the dependency order of the design), or includes one it does not link.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v python3 >/dev/null || bash scripts/setup.sh
python3 scripts/katmanlar.py
