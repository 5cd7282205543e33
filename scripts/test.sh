#!/usr/bin/env bash
# Sets everything up, builds and runs every test with CTest on the offscreen platform: the
# whole suite on the embedded engine, and the database tests and journeys a second time on a
# throwaway PostgreSQL cluster that lives as long as this script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
source scripts/test-kumesi.sh

ctest --preset default -j "$(nproc)"
