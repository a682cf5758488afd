#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Orvex needs (nothing of the tests),
# builds the program and starts it; arguments go to the program.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
sh scripts/build.sh -DBUILD_TESTING=OFF -DORVEX_BUILD_BENCH=OFF
exec "${ORVEX_BUILD_DIR:-build}/shell/orvex" "$@"
