#!/usr/bin/env bash
# Benchmark (not a test): the script engine's loops beside the same loops in CPython, built and run from the release
# build; the text loop's figures are medians of paired runs.
# usage: bench/script_loop.sh [BUILD_DIR] [PAIRED_RUNS]   (defaults: build-release, 5)
set -euo pipefail
build="${1:-build-release}"
runs="${2:-5}"
cmake --build "$build" -j 4 --target bench_script_loop > /dev/null
"$build/bench/bench_script_loop" "$runs"
