#!/usr/bin/env bash
# pagedump's user actions, each run on one target and checked in the text dump it writes.
# Usage: pagedump_actions.sh PAGEDUMP
set -u
PAGEDUMP="$1"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0

# check NAME PATTERN TARGET ACTION...: the dump of TARGET after the actions holds a line matching PATTERN.
check() {
    local name="$1" pattern="$2" target="$3"
    shift 3
    local dir="$OUT/$name"
    mkdir -p "$dir"
    if ! "$PAGEDUMP" --out "$dir" "$target" "$@" >"$dir/log" 2>&1; then
        echo "FAIL $name: pagedump failed"; cat "$dir/log"; failures=$((failures + 1)); return
    fi
    local dump="$dir/${target//:/-}.txt"
    if grep -Eq -- "$pattern" "$dump"; then
        echo "ok   $name"
    else
        echo "FAIL $name: no line matching /$pattern/ in the dump"; cat "$dir/log" "$dump"; failures=$((failures + 1))
    fi
}

