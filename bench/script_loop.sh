#!/usr/bin/env bash
# Benchmark (not a test): the student loops run in the BASIC programmer beside the same loops in CPython, each at
# two sizes, then the string-building loop at four, built and run from the release build; each loop's figures are
# medians of paired runs.
# usage: bench/script_loop.sh [BUILD_DIR] [PAIRED_RUNS]   (defaults: build-release, 11)
set -euo pipefail
build="${1:-build-release}"
runs="${2:-11}"
cmake --build "$build" -j 4 --target bench_script_loop > /dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/bench_script_loop" "$runs"
