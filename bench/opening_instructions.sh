#!/usr/bin/env bash
# Benchmark (not a test): the instructions of first openings under callgrind, counted from the click to the painted
# window (bench_first_opening, the count switched on in the opening and the paint only), against the budget of
# 20 M instructions. Each target runs in a fresh process.
# usage: bench/opening_instructions.sh [--cold] [BUILD_DIR] TARGET...   (contents positions or window names;
#        default build-release)
# A sweep of every contents position, three at a time:  seq 9 958 | xargs -P 3 -n 1 bench/opening_instructions.sh
set -euo pipefail
cold=()
if [[ "${1:-}" == --cold ]]; then cold=(--cold); shift; fi
build=build-release
if [[ -d "${1:-}" ]]; then build="$1"; shift; fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QTWEBENGINE_DISABLE_SANDBOX=1
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for target in "$@"; do
    # The count is switched on in the bench's one function that opens and paints the target, and nowhere else (a
    # window's show() also runs at start-up, in the main window's).
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect='openAndPaint(*' \
        "$build/bench/bench_first_opening" "${cold[@]}" "$target" > "$out/line" 2> "$out/err" || true
    total=$(sed -n 's/^summary: *//p' "$out/cg")
    awk -v t="$target" -v n="${total:-0}" -v line="$(cat "$out/line")" 'BEGIN {
        printf "%-12s %8.1f M instructions  (%s)  %s\n", t, n / 1e6, (n <= 20e6 ? "within" : "OVER"), line }'
done
