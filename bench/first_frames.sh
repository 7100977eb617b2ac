#!/usr/bin/env bash
# Benchmark (not a test): the first-frame budgets of the release build, each figure beside its reference in one run:
#  - the graph editor's first opening with its paint, against one frame (16.7 ms);
#  - Radio (position 131, its transmitter page) opened first in a fresh process, against 10 ms;
#  (both once the program has done its idle-time work after the first frame, as a user's first click finds it, and
#  again with --cold, the click in the event loop's first turn, for reference);
#  - the start-up, against a bare Qt MDI window with the same menus, toolbar and tree (at most 1.2 times): whole
#    processes run in turn, the ratio taken pair by pair, for `pagedump shell` and for bench_startup's program,
#    each to its first frame.
# Each figure is the median of RUNS fresh processes (or pairs).
# usage: bench/first_frames.sh [BUILD_DIR] [RUNS]   (defaults: build-release, 11)
set -euo pipefail
build="${1:-build-release}"
runs="${2:-11}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QTWEBENGINE_DISABLE_SANDBOX=1
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

# Milliseconds of one first opening, as bench_first_opening prints them.
opening() { "$build/bench/bench_first_opening" "$@" 2>/dev/null | sed -n 's/.* paint \([0-9.]*\) ms .*/\1/p'; }


# first_opening TARGET LABEL BUDGET [--cold]: the median of RUNS first openings against the budget.
first_opening() {
    local target="$1" label="$2" budget="$3" cold="${4:-}" i
    for ((i = 0; i < runs; ++i)); do opening $cold "$target"; done > "$out/$target"
    awk -v m="$(median < "$out/$target")" -v b="$budget" -v l="$label" -v n="$runs" \
        'BEGIN { printf "%-48s median %6.1f ms  budget %5.1f ms  (%s)\n", l, m, b, (m <= b ? "within" : "OVER") }'
    printf '%-48s runs: %s\n' "" "$(sort -g "$out/$target" | tr '\n' ' ')"
}

# The ratio of a command's whole process to the bare window's, pair by pair.
startup_ratio() {
    local label="$1" i a b
    shift
    : > "$out/ratios"
    for ((i = 0; i < runs; ++i)); do
        a=$(wall "$@")
        b=$(wall "$build/bench/bench_startup" --bare --exit)
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f\n", a / b }' >> "$out/ratios"
    done
    awk -v m="$(median < "$out/ratios")" -v l="$label" \
        'BEGIN { printf "%-48s median %6.3f x    budget 1.200 x    (%s)\n", l, m, (m <= 1.2 ? "within" : "OVER") }'
    printf '%-48s pairs: %s\n' "" "$(sort -g "$out/ratios" | tr '\n' ' ')"
}

first_opening GraphEditor "graph editor, first opening with its paint" 16.7
first_opening GraphEditor "  the same, cold (before the idle-time work)" 16.7 --cold
first_opening 131 "Radio (131), first opening in a fresh process" 10
first_opening 131 "  the same, cold (before the idle-time work)" 10 --cold
startup_ratio "pagedump shell / bare window" "$build/tools/pagedump/pagedump" --out "$out/dump" shell
startup_ratio "program to its first frame / bare window" "$build/bench/bench_startup" --exit
