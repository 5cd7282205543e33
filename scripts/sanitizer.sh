#!/usr/bin/env bash
# Builds the asan preset (AddressSanitizer and UndefinedBehaviorSanitizer, no precompiled
# headers) and runs the whole suite under it, the server-engine runs included, on a throwaway
# PostgreSQL cluster. A memory error, a leak of the program's own or undefined behaviour fails
# the test that hit it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export QT_QPA_PLATFORM=offscreen
source scripts/test-kumesi.sh

# The T-SQL checks read text with Python: the default run has them already.
ctest --preset asan -j "$(nproc)" -LE tsql
