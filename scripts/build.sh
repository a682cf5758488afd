#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Orvex into build/ (or $ORVEX_BUILD_DIR). Arguments
# are more CMake options: by default only the program is built, as users and
# distributions build it; scripts/test.sh adds the tests, the benchmarks and
# -Werror.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${ORVEX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
