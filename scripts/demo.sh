#!/usr/bin/env bash
# Sets everything up and starts the program on the embedded demo database.
#   scripts/demo.sh              a customer workstation (terminal 1)
#   scripts/demo.sh --plasiyer   a salesman workstation (salesmen and office users)
#   scripts/demo.sh --terminal 3 a customer workstation with terminal number 3
# Each kind of workstation is its own installation folder under build/istasyon/, with the
# program and its Ayarlar.ini, so a customer and a salesman workstation can run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."

giris_sekli=1
terminal=1
while [ $# -gt 0 ]; do
  case "$1" in
    --plasiyer) giris_sekli=0 ;;
    --terminal) terminal="$2"; shift ;;
    *) echo "Bilinmeyen seçenek: $1" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/build.sh b2b-siparis b2b-provision

if [ "$giris_sekli" = 0 ]; then klasor=build/istasyon/plasiyer; else klasor=build/istasyon/musteri-$terminal; fi
mkdir -p "$klasor"
cp -f build/src/app/b2b-siparis "$klasor/"
degerler=build/generated/degerler.ini
build/tools/b2b-provision ayarlar --degerler "$degerler" --klasor "$klasor" \
  --giris-sekli "$giris_sekli" --terminal "$terminal"
build/tools/b2b-provision veritabani --degerler "$degerler"
exec "$klasor/b2b-siparis"
