#!/bin/sh
# Installs what is missing, builds Orvex and runs every test with CTest.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
sh scripts/build.sh
BUILD_DIR="${ORVEX_BUILD_DIR:-build}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
