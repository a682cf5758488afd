#!/bin/sh
# Installs what is missing, builds Orvex and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
sh scripts/build.sh
exec "${ORVEX_BUILD_DIR:-build}/shell/orvex" "$@"
