#!/usr/bin/env bash
# A PostgreSQL cluster of the project's own, in a folder of its own, on a local port.
#   scripts/pg-kume.sh baslat KLASOR PORT [--hizli]
#                                           creates the cluster when the folder is new, starts it;
#                                           --hizli skips flushing to disk (throwaway test clusters)
#   scripts/pg-kume.sh durdur KLASOR        stops it (fast shutdown)
# The cluster listens on 127.0.0.1 only and trusts local connections: it is for the demo and
# the tests on this machine. PostgreSQL refuses to run as root, so as root the cluster belongs
# to the postgres user. The superuser of the cluster is "b2b_yonetici".
# pg_stat_statements is loaded in every cluster so that the server's own time per statement
# and the statements each operation sends can be read (CREATE EXTENSION in the database).
set -euo pipefail

islem="${1:?baslat|durdur}"
klasor="$(realpath -m "${2:?klasör}")"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -n "$bin" ] || { echo "PostgreSQL kurulu değil (scripts/setup.sh)" >&2; exit 1; }

calistir=()
if [ "$(id -u)" -eq 0 ]; then calistir=(runuser -u postgres --); fi

case "$islem" in
  baslat)
    port="${3:?port}"
    hiz=""
    [ "${4:-}" = "--hizli" ] && hiz="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    if [ ! -f "$klasor/PG_VERSION" ]; then
      mkdir -p "$klasor"
      [ "$(id -u)" -eq 0 ] && chown postgres: "$klasor"
      "${calistir[@]}" "$bin/initdb" -D "$klasor" -U b2b_yonetici --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
    fi
    # A cluster that is already running (a second workstation of the demo) is used as it is.
    if "${calistir[@]}" "$bin/pg_ctl" -D "$klasor" status >/dev/null 2>&1; then exit 0; fi
    "${calistir[@]}" "$bin/pg_ctl" -D "$klasor" -l "$klasor/sunucu.log" -w \
      -o "-p $port -k $klasor -c listen_addresses=127.0.0.1 -c max_connections=200 \
         -c shared_preload_libraries=pg_stat_statements -c pg_stat_statements.track_planning=on $hiz" start >/dev/null
    ;;
  durdur)
    if [ -f "$klasor/postmaster.pid" ]; then
      "${calistir[@]}" "$bin/pg_ctl" -D "$klasor" -m fast -w stop >/dev/null
    fi
    ;;
  *) echo "Bilinmeyen işlem: $islem" >&2; exit 2 ;;
esac
