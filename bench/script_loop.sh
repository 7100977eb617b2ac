#!/usr/bin/env bash
# Benchmark (not a test): the script engine's loops beside the same loops in CPython, built and run from the release
# build; each loop's figures are medians of paired runs.
# usage: bench/script_loop.sh [BUILD_DIR] [PAIRED_RUNS]   (defaults: build-release, 11)
set -euo pipefail
build="${1:-build-release}"
runs="${2:-11}"
cmake --build "$build" -j 4 --target bench_script_loop > /dev/null
"$build/bench/bench_script_loop" "$runs"
