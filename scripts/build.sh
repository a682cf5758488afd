#!/bin/sh
# Configures and builds Orvex into build/ (or $ORVEX_BUILD_DIR).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${ORVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
