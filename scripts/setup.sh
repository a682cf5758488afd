#!/bin/sh
# Installs what building, running and testing Orvex needs on Debian 12.
# Idempotent: packages already present are not touched, and apt is not
# called at all when nothing is missing.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6opengl6-dev
  libgl-dev
  libsqlite3-dev sqlite3 libsodium-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  ngircd dbus-daemon
  clang libclang-rt-14-dev
  fonts-dejavu-core
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages:$missing (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
fi

# ngircd's package starts a system daemon on port 6667; the tests start
# their own servers on free ports and do not need it.
if command -v systemctl >/dev/null 2>&1; then
  systemctl disable --now ngircd >/dev/null 2>&1 || true
fi
