#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as .clang-format says, without
# changing any: a file that is off fails the run with the lines clang-format would change.
# Format a file with `clang-format-19 -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format-19 >/dev/null || bash scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run -Werror
echo "bicim: every C++ file is formatted"
