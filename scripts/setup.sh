#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Orvex needs on Debian 12; with --test,
# also what the test command needs; with --bench, also what the comparison
# with another client under Xvfb needs (bench/flood/compare.sh; CI does not
# run it, so the test list stays without them). Idempotent: packages already present are
# not touched, and apt is not called at all when nothing is missing.
set -eu

# The compiler, CMake and the libraries the program is built on; Qt's
# translation tools (lupdate, lrelease and their CMake functions) and Qt's
# own translated texts, which the program loads beside its own.
RUN_PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev
  libsqlite3-dev libsodium-dev
  qtkeychain-qt6-dev libsecret-1-0
  fonts-dejavu-core
"

# The test and benchmark libraries, clang's libFuzzer, the IRC servers, a
# SOCKS5 proxy (Dante) for the connections through one, the openssl command that makes the TLS tests' certificates, the private D-Bus
# of the tests with a real keyring on it, the checkers of the desktop files,
# the locales (the German window's test runs in de_DE.UTF-8), and what
# builds and checks the Debian package.
TEST_PACKAGES="
  googletest libgtest-dev libgmock-dev libbenchmark-dev locales
  clang libclang-rt-14-dev
  ngircd inspircd znc dante-server openssl dbus-daemon gnome-keyring sqlite3
  desktop-file-utils appstream groff-base
  debhelper dpkg-dev lintian
"

# The X server, the client compared with, and xwininfo to see the shown tab.
BENCH_PACKAGES="
  xvfb hexchat x11-utils
"

packages="$RUN_PACKAGES"
case "${1:-}" in
  --test) packages="$RUN_PACKAGES $TEST_PACKAGES" ;;
  --bench) packages="$RUN_PACKAGES $BENCH_PACKAGES" ;;
esac

missing=""
for p in $packages; do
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

# The German window's test runs with LANG=de_DE.UTF-8; the C library knows
# that locale only once it is made.
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if [ "$(id -u)" -eq 0 ]; then
    sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
  else
    echo "setup: the locale de_DE.UTF-8 is not made (run as root to make it)" >&2
  fi
fi

# The server packages start system daemons (on port 6667, Dante on 1080);
# the tests start their own servers on free ports and do not need them.
if [ "${1:-}" = "--test" ] && command -v systemctl >/dev/null 2>&1; then
  systemctl disable --now ngircd >/dev/null 2>&1 || true
  systemctl disable --now inspircd >/dev/null 2>&1 || true
  systemctl disable --now danted >/dev/null 2>&1 || true
fi

# One test reaches a server on the IPv6 loopback by a name that has no IPv4
# address. Debian's default /etc/hosts has such a name; where the file lacks
# it (some containers write their own), that one line of Debian's is added.
if [ "${1:-}" = "--test" ] && ! getent hosts ip6-localhost >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "::1 ip6-localhost ip6-loopback" >>/etc/hosts
  else
    echo "setup: /etc/hosts names no ip6-localhost (run as root to add Debian's line)" >&2
  fi
fi
