#!/usr/bin/env bash
# Sets everything up and starts the program on the demo database.
#   scripts/demo.sh              a customer workstation (terminal 1) on the embedded database
#   scripts/demo.sh --plasiyer   a salesman workstation (salesmen and office users)
#   scripts/demo.sh --terminal 3 a customer workstation with terminal number 3
#   scripts/demo.sh --sunucu     the same on a PostgreSQL server of the demo's own (combines
#                                with --plasiyer and --terminal)
# Each kind of workstation is its own installation folder under build/istasyon/, with the
# program and its Ayarlar.ini, so a customer and a salesman workstation can run side by side.
#
# The server of --sunucu is a cluster in the user's data folder on port 55480, made on the
# first run and used again (started when stopped, upgraded in place) on the next. It keeps
# running when the program ends, for the other workstations; scripts/pg-kume.sh durdur
# FOLDER stops it.
set -euo pipefail
cd "$(dirname "$0")/.."

giris_sekli=1
terminal=1
sunucu=0
while [ $# -gt 0 ]; do
  case "$1" in
    --plasiyer) giris_sekli=0 ;;
    --terminal) terminal="$2"; shift ;;
    --sunucu) sunucu=1 ;;
    *) echo "Bilinmeyen seçenek: $1" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/build.sh b2b-siparis b2b-provision

if [ "$giris_sekli" = 0 ]; then istasyon=plasiyer; else istasyon=musteri-$terminal; fi
if [ "$sunucu" = 1 ]; then klasor=build/istasyon/sunucu/$istasyon; else klasor=build/istasyon/$istasyon; fi
mkdir -p "$klasor"
cp -f build/src/app/b2b-siparis "$klasor/"
degerler=build/generated/degerler.ini

if [ "$sunucu" = 0 ]; then
  build/tools/b2b-provision ayarlar --degerler "$degerler" --klasor "$klasor" \
    --giris-sekli "$giris_sekli" --terminal "$terminal"
  build/tools/b2b-provision veritabani --degerler "$degerler"
  exec "$klasor/b2b-siparis"
fi

port=55480
veritabani=b2b_demo
kume="${XDG_DATA_HOME:-$HOME/.local/share}/b2b-siparis/pg"
# As root the server runs as the postgres user, who cannot reach a folder under a home
# that only root may enter (/root): the cluster then lives in the system's data folder.
if [ "$(id -u)" -eq 0 ]; then
  ust="$(dirname "$kume")"
  mkdir -p "$ust"
  if ! runuser -u postgres -- test -x "$ust"; then
    kume=/var/lib/b2b-siparis/pg
    echo "postgres kullanıcısı $ust klasörüne erişemiyor; sunucu $kume klasöründe çalışacak."
  fi
fi
mkdir -p "$(dirname "$kume")"
bash scripts/pg-kume.sh baslat "$kume" "$port"
echo "Demo sunucusu: 127.0.0.1:$port ($kume); durdurmak için: scripts/pg-kume.sh durdur $kume"

build/tools/b2b-provision veritabani --degerler "$degerler" --motor postgres --sunucu 127.0.0.1 \
  --port "$port" --veritabani "$veritabani" --yonetici b2b_yonetici
# The cluster loads pg_stat_statements: its view of what each statement costs the server is
# readable in the demo database.
psql -h 127.0.0.1 -p "$port" -U b2b_yonetici -d "$veritabani" -qc "CREATE EXTENSION IF NOT EXISTS pg_stat_statements"
build/tools/b2b-provision ayarlar --degerler "$degerler" --klasor "$klasor" \
  --giris-sekli "$giris_sekli" --terminal "$terminal" --host-local 127.0.0.1 --port "$port" \
  --motor postgres --veritabani "$veritabani"
exec "$klasor/b2b-siparis"
