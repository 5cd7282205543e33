# Sourced by the test scripts: starts a throwaway PostgreSQL cluster on a random local port,
# points the server-engine tests at it (B2B_TEST_PG_HOST/PORT/USER) and removes it when the
# sourcing script exits.
# The cluster is stopped through an absolute path: the sourcing script may change folders.
pg_kume="$(realpath scripts/pg-kume.sh)"
kume="$(mktemp -d /tmp/b2b-test-pg.XXXXXX)"
chmod 755 "$kume"
durdur() {
  bash "$pg_kume" durdur "$kume/veri" || true
  rm -rf "$kume"
}
trap durdur EXIT
# A random port may be taken by another program at that moment: another one is tried, and
# the server's own log is shown when none would do.
for deneme in 1 2 3; do
  port=$((56000 + RANDOM % 4000))
  bash "$pg_kume" baslat "$kume/veri" "$port" --hizli && break
  cat "$kume/veri/sunucu.log" >&2 || true
  [ "$deneme" -lt 3 ] || { echo "Test sunucusu başlatılamadı" >&2; exit 1; }
done
export B2B_TEST_PG_HOST=127.0.0.1 B2B_TEST_PG_PORT="$port" B2B_TEST_PG_USER=b2b_yonetici
# From here on a server-engine run (*_pg) that finds no server fails instead of skipping.
export B2B_TEST_PG_ZORUNLU=1
