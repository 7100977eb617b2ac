#!/usr/bin/env bash
# Benchmark (not a test): the peak resident memory of one pagedump run of the release build that opens every
# contents position and every subject and leaves them open, beside a run that opens only the main window, against
# the 200 MB budget.
# usage: bench/every_window_rss.sh [BUILD_DIR]   (default: build-release)
set -euo pipefail
build="${1:-build-release}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
peak() { /usr/bin/time -f '%M' -o "$out/rss" env QT_QPA_PLATFORM=offscreen "$build/tools/pagedump/pagedump" \
             --out "$out/dump" "$@" > /dev/null; echo $(( $(cat "$out/rss") / 1024 )); }
subjects=()
for n in $(seq 0 93); do subjects+=("subject:$n"); done
all="$(peak 9-958 "${subjects[@]}")"
shell="$(peak shell)"
echo "every window open: ${all} MiB peak resident (main window only: ${shell} MiB; budget 200 MB)"
