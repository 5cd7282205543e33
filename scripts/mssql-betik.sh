#!/usr/bin/env bash
# The database administrator's SQL Server script in one command, from a fresh clone:
#
#   scripts/mssql-betik.sh [FILE] [--veritabani NAME]
#
# installs what the build needs, builds the provisioning tool and writes FILE (default
# b2b-mssql.sql): one GO-separated script for sqlcmd that creates the program's objects in the
# company database and the OEM catalogue, or upgrades them from the version they are at. The
# database and login names are the build's built-in values (the demo's, unless the build was
# configured with -DB2B_DEGERLER_GIRDI=FILE); --veritabani names the company database instead.
set -euo pipefail
cd "$(dirname "$0")/.."
cikti=b2b-mssql.sql
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  cikti=$1
  shift
fi
bash scripts/build.sh b2b-provision yerlesik >/dev/null
build/tools/b2b-provision veritabani --degerler build/generated/degerler.ini --motor mssql --betik "$cikti" "$@"
