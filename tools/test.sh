#!/bin/sh
# Sets up everything and runs every test: the unit and end-to-end tests in an optimised build
# (warnings are errors, benchmarks built) and the checks of what it installs and of its Debian
# package, the tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the start-up's
# tests under ThreadSanitizer, the Windows build under Wine, then each fuzzer for a bounded time
# (the zip reader's for 30 s).
set -eu
cd "$(dirname "$0")/.."
fuzz_seconds="${ZR9_FUZZ_SECONDS:-60}"
zip_fuzz_seconds="${ZR9_ZIP_FUZZ_SECONDS:-30}"

tools/install-deps.sh all

cmake --preset ci
cmake --build --preset ci
ctest --preset ci
tools/check-install.sh build/ci
# Each benchmark briefly: they must run, and each ratio is printed beside its goal. A timing
# on a shared machine cannot fail the build; a ratio over its goal is marked. The desktop
# program's windows are drawn on Qt's offscreen platform, without a display.
for bench in bench_block_file bench_startup bench_save bench_install bench_game_search \
    bench_window; do
    QT_QPA_PLATFORM=offscreen "build/ci/bench/$bench" --benchmark_min_time=0.1 \
        --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true | grep -E '^(ratio|peak|time)'
done

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

# The start-up's and the career update's tests under ThreadSanitizer: the scans read their files
# and a save plans its careers on several threads.
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

# The Windows build under Wine; it compares its output with the optimised Linux build's above.
cmake --preset windows
cmake --build --preset windows
ctest --preset windows

tools/fuzz.sh "$fuzz_seconds" "$zip_fuzz_seconds"
