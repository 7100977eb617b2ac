#!/usr/bin/env bash
# Benchmark (not a test): the release build under an X server with a window manager (a virtual one, Xvfb and
# openbox, unless DISPLAY is given), each figure beside the bare Qt MDI window of bench_startup in the same run:
#  - the start-up to the first frame (whole processes in turn, the ratio taken pair by pair; at most 1.2 times);
#  - REPAINTS full repaints of the maximised main window once the web page has its browser and its page, every
#    native window in it (its own, its native widgets', the browser's) exposed in full as when the whole screen is
#    uncovered, against the same repaints of the bare window, a raster window (wall and processor time of every
#    thread, pair by pair; at most 1.2 times), with the native windows and widgets painted a repaint, and whether
#    the main window is still the window first mapped, and maximised.
# Each figure is the median of RUNS pairs. Without a GPU (as under Xvfb) OpenGL is drawn by the processor, so a
# window composited through OpenGL shows here as it does on a virtual machine or a remote desktop.
# usage: bench/x_frames.sh [BUILD_DIR] [RUNS] [REPAINTS]   (defaults: build-release, 11, 20)
set -euo pipefail
build="${1:-build-release}"
runs="${2:-11}"
repaints="${3:-20}"
program="$build/bench/bench_startup"
out="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$out"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    for tool in Xvfb openbox xprop; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh installs it)"; exit 1; }
    done
    exec 3>"$out/display"
    Xvfb -displayfd 3 -screen 0 "${XFRAMES_SCREEN:-1920x1080x24}" -nolisten tcp >"$out/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for ((i = 0; i < 50; ++i)); do [ -s "$out/display" ] && break; sleep 0.2; done
    [ -s "$out/display" ] || { echo "the X server did not start"; exit 1; }
    export DISPLAY=":$(head -n1 "$out/display")"
    openbox --sm-disable >"$out/wm.log" 2>&1 &
    pids+=($!)
    for ((i = 0; i < 50; ++i)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.2
    done
fi
export QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1 XDG_RUNTIME_DIR="$out/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# Each run starts as a first run does: no program lock or settings left from the run before.
export HOME="$out/home"
mkdir -p "$HOME"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"


# report LABEL FILE: the median ratio in FILE against the 1.2 budget, and every pair's.
report() {
    awk -v m="$(median < "$2")" -v l="$1" \
        'BEGIN { printf "%-52s median %6.3f x    budget 1.200 x    (%s)\n", l, m, (m <= 1.2 ? "within" : "OVER") }'
    printf '%-52s pairs: %s\n' "" "$(sort -g "$2" | tr '\n' ' ')"
}

: > "$out/start"
for ((i = 0; i < runs; ++i)); do
    a=$(wall "$program" --exit)
    b=$(wall "$program" --bare --exit)
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f\n", a / b }' >> "$out/start"
    echo "$a $b" >> "$out/start_ns"
done
report "program to its first frame / bare window" "$out/start"
awk '{ print $1 / 1e6 }' "$out/start_ns" | median | awk '{ printf "%-52s median %6.1f ms", "", $1 }'
awk '{ print $2 / 1e6 }' "$out/start_ns" | median | awk '{ printf " against %6.1f ms\n", $1 }'

# The repaints' wall and processor milliseconds, then what bench_startup says of the windows repainted.
repaint() {
    "$program" --repaints "$repaints" "$@" 2>/dev/null |
        sed -n 's/.*(\([^)]*\)) in \([0-9.]*\) ms wall, \([0-9.]*\) ms CPU; \(.*\)$/\2 \3 \1; \4/p'
}
: > "$out/wall"
: > "$out/cpu"
for ((i = 0; i < runs; ++i)); do
    read -r pw pc state < <(repaint) || { echo "the program printed no repaints"; exit 1; }
    read -r bw bc bstate < <(repaint --bare) || { echo "the bare window printed no repaints"; exit 1; }
    echo "$bstate" >> "$out/bare_states"
    echo "$state" >> "$out/states"
    echo "$pw $bw $pc $bc" >> "$out/ms"
    awk -v a="$pw" -v b="$bw" 'BEGIN { printf "%.3f\n", a / b }' >> "$out/wall"
    awk -v a="$pc" -v b="$bc" 'BEGIN { printf "%.3f\n", a / b }' >> "$out/cpu"
done
report "$repaints main-window repaints / bare window, wall" "$out/wall"
report "$repaints main-window repaints / bare window, CPU" "$out/cpu"
for column in 1 2 3 4; do awk -v c="$column" '{ print $c }' "$out/ms" | median > "$out/m$column"; done
printf '%-52s median %.1f ms wall, %.1f ms CPU against %.1f ms wall, %.1f ms CPU\n' "" \
    "$(cat "$out/m1")" "$(cat "$out/m3")" "$(cat "$out/m2")" "$(cat "$out/m4")"
sort "$out/states" | uniq -c | awk '{ n = $1; $1 = ""; printf "%-52s %d of the runs:%s\n", "main window at the repaints", n, $0 }'
sort "$out/bare_states" | uniq -c | awk '{ n = $1; $1 = ""; printf "%-52s %d of the runs:%s\n", "bare window at the repaints", n, $0 }'
