#!/usr/bin/env bash
# Benchmark (not a test): every contents position opened once, in one pagedump run of the release build; prints
# the median and the worst opening against the one-frame budget of 16.7 ms, and the slowest positions.
# usage: bench/first_openings.sh [BUILD_DIR] [RANGE]   (defaults: build-release, 9-958)
set -euo pipefail
build="${1:-build-release}"
range="${2:-9-958}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tools/pagedump/pagedump" --out "$out" "$range" > "$out/times"
# Each line: position, window, milliseconds to open and draw (first openings of a window included).
sort -k3 -n "$out/times" | awk -v budget=16.7 '
    { ms[NR] = $3; line[NR] = $0; if ($3 > budget) over++ }
    END {
        printf "positions %d, median %.0f ms, worst %d ms (%s), over one frame (16.7 ms): %d\n",
               NR, ms[int((NR + 1) / 2)], ms[NR], line[NR], over
    }'
echo "slowest:"
sort -k3 -n -r "$out/times" | head -10
