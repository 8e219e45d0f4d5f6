#!/bin/sh
# Sets up everything and runs every test: the unit and end-to-end tests in an optimised build
# (warnings are errors, benchmarks built), again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the Windows build under Wine, then each fuzzer for a bounded time.
set -eu
cd "$(dirname "$0")/.."
fuzz_seconds="${ZR9_FUZZ_SECONDS:-60}"

tools/install-deps.sh

cmake --preset ci
cmake --build --preset ci
ctest --preset ci
# The save against plain writes of the same files, briefly: it must run; its ratio is printed.
build/ci/bench/bench_save --benchmark_min_time=0.2

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

# The Windows build under Wine; it compares its output with the optimised Linux build's above.
cmake --preset windows
cmake --build --preset windows
ctest --preset windows

tools/fuzz.sh "$fuzz_seconds"
