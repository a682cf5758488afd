#!/bin/sh
# Installs what is missing, builds Orvex and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
sh scripts/build.sh
BUILD_DIR="${ORVEX_BUILD_DIR:-build}"
if [ -x "$BUILD_DIR/shell/orvex" ]; then
  exec "$BUILD_DIR/shell/orvex" "$@"
fi
echo "Built (no program to start yet):"
find "$BUILD_DIR" -maxdepth 3 -name 'liborvex_*.a' -o -maxdepth 3 -type f -name '*_test' | sort
