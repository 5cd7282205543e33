#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: when everything is already installed it prints nothing and asks no registry.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-l10n-tools
  libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql unixodbc-dev tdsodbc
  libsqlite3-dev libssl-dev openssl libcurl4-openssl-dev libxlsxwriter-dev
  qtkeychain-qt6-dev libgl-dev
  postgresql postgresql-contrib libpq-dev
  clang-format-19 clang-tidy-19
  python3 python3-aiosmtpd libpoppler-qt6-dev sqlfluff
  qt6-charts-dev libqt6opengl6-dev
  fonts-dejavu-core
  libzip-dev qt6-5compat-dev
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
