#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's sources (src/, tools/,
# demo/) and the tests (tests/, with the exceptions of tests/.clang-tidy), and fails on any
# finding.
# It reads the compile commands of the asan build: that build has no precompiled headers,
# whose GCC format clang cannot read. After scripts/sanitizer.sh the build below has nothing
# left to do; on its own it builds the preset first, for the generated headers the sources
# include.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
durum=0
run-clang-tidy-19 -quiet -p build-asan -j "$(nproc)" "^$PWD/(src|tools|demo|tests)/.*\.cpp$" >"$log" 2>&1 || durum=$?
# The findings only: run-clang-tidy also echoes every command it starts.
grep -v '^clang-tidy-19 \|^\[ *[0-9]*/[0-9]*\]\|warnings* generated\|^Suppressed \|^Use -header-filter' "$log" || true
[ "$durum" -eq 0 ] && echo "clang-tidy: no findings"
exit "$durum"
