#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (the test tools too), builds Orvex with its tests
# and benchmarks, warnings as errors, and runs every test with CTest. Then
# three more passes: the fuzz targets of the line reader and parser and of
# the window's handlers for a bounded time (clang's libFuzzer, build-fuzz/),
# the suites without widgets built with ThreadSanitizer (build-tsan/), and the
# whole test suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), and the Debian package built
# and checked as distributions do (build-deb/). Each pass
# runs even when an earlier one failed; the command fails if any did.
set -eu
cd "$(dirname "$0")/.."
ROOT="$(pwd)"
sh scripts/setup.sh --test
sh scripts/build.sh -DBUILD_TESTING=ON -DORVEX_BUILD_BENCH=ON -DORVEX_WERROR=ON
BUILD_DIR="${ORVEX_BUILD_DIR:-build}"
FUZZ_SECONDS="${ORVEX_FUZZ_SECONDS:-60}"
status=0

ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300 || status=1

# Leaks inside system libraries only; a leak in Orvex's own code still fails.
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

# The libraries get coverage instrumentation too, so the fuzzer can steer by
# what they do. Two targets share the time: the line reader and parser alone,
# and the same lines on through the real window's handlers, which is slower
# per input and gets two thirds. New inputs go to build-fuzz/corpus-<target>,
# crashes to build-fuzz/artifacts: a crash input belongs in
# fuzz/corpus/regress-* once fixed.
build_fuzzers() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
        -DORVEX_SANITIZE=ON -DORVEX_BUILD_FUZZ=ON -DBUILD_TESTING=OFF -DORVEX_BUILD_BENCH=OFF >/dev/null &&
        cmake --build build-fuzz --parallel "$(nproc)" \
            --target irc_server_input_fuzzer window_input_fuzzer
}
# fuzz TARGET SECONDS
fuzz() {
    mkdir -p "build-fuzz/corpus-$1" build-fuzz/artifacts
    if QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$1" -max_total_time="$2" \
        -max_len=12000 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$1-" "build-fuzz/corpus-$1" fuzz/corpus \
        >"build-fuzz/$1.log" 2>&1; then
        grep -e '^Done' -e '^stat::' "build-fuzz/$1.log"
    else
        echo "test: the fuzz pass of $1 failed; the end of build-fuzz/$1.log:" >&2
        grep -v '^QStandardPaths' "build-fuzz/$1.log" 2>/dev/null | tail -n 60 >&2 || true
        status=1
    fi
}
if build_fuzzers; then
    fuzz irc_server_input_fuzzer $((FUZZ_SECONDS / 3))
    fuzz window_input_fuzzer $((FUZZ_SECONDS - FUZZ_SECONDS / 3))
else
    echo "test: the fuzz targets did not build" >&2
    status=1
fi

# ThreadSanitizer over the suites that need no widgets, the network side and
# the store (build-tsan/, only their targets). Qt is not instrumented, so what
# is checked is Orvex's own threads and locks. The tests against a live server
# stay out: the connection has no thread of ours, and what TSan reports there
# is Qt handing host and proxy lookups between its own threads under mutexes
# it cannot see. Without address randomization TSan's memory layout fits
# whatever the kernel's mmap entropy.
TSAN_TARGETS="irc_unit_tests platform_net_tests platform_store_tests settings_tests"
TSAN_LABELS="^($(echo $TSAN_TARGETS | tr ' ' '|'))\$"
NO_ASLR=""
if setarch "$(uname -m)" -R true 2>/dev/null; then
    NO_ASLR="setarch $(uname -m) -R"
fi
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_SANITIZE=thread \
    -DBUILD_TESTING=ON -DORVEX_WERROR=OFF -DORVEX_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-tsan --parallel "$(nproc)" --target $TSAN_TARGETS &&
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $NO_ASLR \
        ctest --test-dir build-tsan --output-on-failure --parallel "$(nproc)" --timeout 300 \
        --label-regex "$TSAN_LABELS" ||
    status=1

# Warnings stay errors in the main build; under the sanitizers GCC also warns
# falsely (array bounds inside Qt's headers), so here they are only shown.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_SANITIZE=ON \
    -DBUILD_TESTING=ON -DORVEX_WERROR=OFF -DORVEX_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-asan --parallel "$(nproc)" &&
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 300 ||
    status=1

# The package a distribution would build: its Depends must name every library
# the program loads, and lintian must find no error.
sh scripts/check-package.sh || status=1

exit "$status"
