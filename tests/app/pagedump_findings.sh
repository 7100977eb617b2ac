#!/usr/bin/env bash
# The layout findings of pages, calculators (every option) and subjects whose texts once ran into each other, or
# past the picture's edge, are empty. Usage: pagedump_findings.sh PAGEDUMP
set -u
PAGEDUMP="$1"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
export QT_QPA_PLATFORM=offscreen
TARGETS=(TB_Wheatstone TB_PrefRvalues TB_ParallelR TB_SeriesCap TB_Phasecal subject:9 subject:12 subject:29
         subject:33 subject:34 85 90 113 128 146 163 164 169 172 312 608 654 655 695 StatsEditor GraphEditor)
if ! "$PAGEDUMP" --out "$OUT" "${TARGETS[@]}" >"$OUT/log" 2>&1; then
    echo "FAIL: pagedump failed"; cat "$OUT/log"; exit 1
fi
# Placed so on purpose: the peak's leader dashes cross the dotted marker at the peak, and the root sign over the 6
# stands in the blanks left for it.
PURPOSE='^(crosses: -+ V Peak = |option 2: crosses: 2 × pi ×   6 × C × R \|)'
failures=0
for t in "${TARGETS[@]}"; do
    dump="$OUT/${t//:/-}.txt"
    findings="$(grep -E '^(option [0-9]+: )?(overlap|crosses|outside|below|covered|near|cut|touch|calc past edge): ' "$dump" |
        grep -Ev "$PURPOSE")"
    if [ -n "$findings" ]; then
        echo "FAIL $t:"; echo "$findings"; failures=$((failures + 1))
    else
        echo "ok   $t"
    fi
done
[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
