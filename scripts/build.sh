#!/usr/bin/env bash
# Installs what is missing, then configures and builds with the default preset.
# Arguments name the targets to build (all of them when none is given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset default --target "$@"
else
  cmake --build --preset default
fi
