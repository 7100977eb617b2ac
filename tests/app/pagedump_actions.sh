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

# The menu item "Search   >" steps from the first Ohm's law page to the next.
check menu "^page: 1$" 45 --menu "Search   >"
# The value button opens the dialog; its keypad keys and OK enter 47 volts.
check dialog "^input: 0 V \| 47V$" OhmsLaw:0 --click "SelectButton(0)" --dialog 4 --dialog 7 --dialog OK
# Typed into the contents window's search box.
check text "^label: Text1 \| ohm$" ElectronicsTreeIndex --text Text1=ohm
# The notes button shows the notes window.
check toolbar "^shown: Theory \| " OhmsLaw:0 --toolbar 3
# The print button prints the page into a PDF file in the dump folder, with no dialog to answer.
check print "^shown: Theory \| " OhmsLaw:0 --toolbar 3 --toolbar 1
if [ -s "$OUT/print/print.pdf" ]; then echo "ok   print file"; else echo "FAIL print file: no print.pdf"; failures=$((failures + 1)); fi
# The R1 pointer dropped further along its scale on the triangle page.
check drop "R1 = 140R$" SeriesParallelResistors:5 --drop Picture3=400,100

# refuse NAME PATTERN ARG...: pagedump ends with status 2 and a message matching PATTERN, writing no dump.
refuse() {
    local name="$1" pattern="$2"
    shift 2
    local dir="$OUT/$name"
    mkdir -p "$dir"
    "$PAGEDUMP" --out "$dir" "$@" >"$dir/log" 2>"$dir/err"
    local status=$?
    if [ "$status" -eq 2 ] && grep -Eq -- "$pattern" "$dir/err" && [ -z "$(ls "$dir"/*.txt 2>/dev/null)" ]; then
        echo "ok   $name"
    else
        echo "FAIL $name: status $status"; cat "$dir/err"; failures=$((failures + 1))
    fi
}

# A misspelt option is not taken for a target.
refuse unknown-option "unknown option --clik" 45 --clik "Trigger(0)"
# An action on a control the page lacks.
refuse missing-control "no control Nope" OhmsLaw:0 --click Nope
refuse missing-value-button "no value button 9" OhmsLaw:0 --set 9=4
# Targets that name nothing.
refuse missing-window "unknown target NoSuchWindow" NoSuchWindow
refuse missing-page "no page 99 in OhmsLaw" OhmsLaw:99
refuse missing-position "no contents position 5000" 5000
# The walk refuses what it does not walk: a topic window's name or page, the shell.
refuse walk-window "unknown target OhmsLaw: the walk takes" --walk OhmsLaw
refuse walk-page "unknown target OhmsLaw:0: the walk takes" --walk OhmsLaw:0
refuse walk-shell "unknown target shell: the walk takes" --walk shell
refuse walk-subject "unknown target subject:999: the walk takes" --walk subject:999

# walks NAME PATTERN TARGET: the walk of TARGET alone ends with status 0 and a summary matching PATTERN.
walks() {
    local name="$1" pattern="$2" target="$3"
    local dir="$OUT/$name"
    mkdir -p "$dir"
    "$PAGEDUMP" --out "$dir" --walk "$target" >"$dir/log" 2>"$dir/err"
    local status=$?
    if [ "$status" -eq 0 ] && grep -Eq -- "$pattern" "$dir/log"; then
        echo "ok   $name"
    else
        echo "FAIL $name: status $status"; cat "$dir/log" "$dir/err"; failures=$((failures + 1))
    fi
}

# A calculator, an editor and a subject named alone are walked as their group word walks each of them.
walks walk-calculator "^walk: 3 pages and windows, 54 entries, 0 findings$" TB_OhmsLaw
walks walk-editor "^walk: 1 pages and windows, [1-9][0-9]* entries, 0 findings$" GraphEditor
walks walk-named-subject "^walk: 1 pages and windows, 30 entries, 0 findings$" subject:1

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
