#!/usr/bin/env bash
# Sets everything up, builds and runs every test with CTest on the offscreen platform: the
# whole suite on the embedded engine, and the database tests and journeys a second time on a
# throwaway PostgreSQL cluster that lives as long as this script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen

kume="$(mktemp -d /tmp/b2b-test-pg.XXXXXX)"
chmod 755 "$kume"
durdur() {
  bash scripts/pg-kume.sh durdur "$kume/veri" || true
  rm -rf "$kume"
}
trap durdur EXIT
port=$((56000 + RANDOM % 4000))
bash scripts/pg-kume.sh baslat "$kume/veri" "$port" --hizli
export B2B_TEST_PG_HOST=127.0.0.1 B2B_TEST_PG_PORT="$port" B2B_TEST_PG_USER=b2b_yonetici

ctest --preset default -j "$(nproc)"
