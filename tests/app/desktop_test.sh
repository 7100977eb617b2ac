#!/usr/bin/env bash
# The real program on a real desktop: a virtual X server with a small window manager, driven with the mouse and
# checked through the window system. Usage: desktop_test.sh PROGRAM
set -u

PROGRAM="$1"
for tool in Xvfb openbox xdotool xprop xwininfo xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$WORK/program.log" ] && tail -n 30 "$WORK/program.log"
    [ -n "${DISPLAY:-}" ] && command -v import >/dev/null && import -window root "$WORK/failed.png" 2>/dev/null &&
        cp "$WORK/failed.png" "${DESKTOP_TEST_SHOT:-/tmp/voltarune-desktop-failed.png}" &&
        echo "screenshot: ${DESKTOP_TEST_SHOT:-/tmp/voltarune-desktop-failed.png}"
    exit 1
}

# Polls a condition every 0.2 s for at most $1 seconds.
wait_for() {
    local seconds="$1"; shift
    local tries=$((seconds * 5))
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

# The X server picks a free display and tells us its number.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
exec 3>&-
wait_for 10 test -s "$WORK/display" || fail "the X server did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"

openbox --sm-disable >"$WORK/wm.log" 2>&1 &
PIDS+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
export VOLTARUNE_WIDGET_MAP="$WORK/widgets"
"$PROGRAM" >"$WORK/program.log" 2>&1 &
PIDS+=($!)

# The program writes where its controls stand: "name left top width height" in screen pixels.
where() {
    awk -v n="$1" '{ name = $0; sub(/ -?[0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+$/, "", name); if (name == n) { print $(NF-3), $(NF-2), $(NF-1), $NF; exit } }' \
        "$VOLTARUNE_WIDGET_MAP" 2>/dev/null
}
shown() { [ -n "$(where "$1")" ]; }
centre_of() { where "$1" | awk '{print int($1 + $3 / 2), int($2 + $4 / 2)}'; }
click() {
    local xy; xy="$(centre_of "$1")"; [ -n "$xy" ] || fail "no $1 on the screen"
    # shellcheck disable=SC2086
    xdotool mousemove $xy sleep 0.2 click --repeat "${2:-1}" --delay 120 1
}
window_named() {
    local w
    w="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
    [ -n "$w" ] && echo "$w"
}
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# True when window $2 is stacked above window $1.
above() {
    local order i=0 a=-1 b=-1
    order="$(stacking)"
    for id in $order; do
        [ "$((id))" -eq "$(($1))" ] && a=$i
        [ "$((id))" -eq "$(($2))" ] && b=$i
        i=$((i + 1))
    done
    [ "$a" -ge 0 ] && [ "$b" -gt "$a" ]
}

# 1. The main window opens maximised, with the program's own icon.
wait_for 90 window_named "^Voltarune V10 : FREE" || fail "the main window did not appear"
# The program's main window is the largest window of that title (the toolkit may map a small one of its own first).
MAIN="$(for w in $(xdotool search --onlyvisible --name "^Voltarune V10 : FREE"); do
    xwininfo -id "$w" | awk -v w="$w" '/Width:/ {x=$2} /Height:/ {y=$2} END {print x * y, w}'
done | sort -n | tail -n1 | awk '{print $2}')"
[ -n "$MAIN" ] || fail "no main window"
# Maximised: the window manager says so, or the window covers the screen's width and nearly all its height.
maximised() {
    xprop -id "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT && return 0
    local sw sh w h
    read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    read -r w h < <(xwininfo -id "$MAIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    [ "$w" -ge "$sw" ] && [ $((h * 10)) -ge $((sh * 9)) ]
}
wait_for 40 maximised || fail "the main window is not maximised"
xprop -id "$MAIN" _NET_WM_ICON | grep -q "Icon (" || fail "the main window has no icon"
# The splash closes itself after five seconds.
wait_for 20 sh -c "! xdotool search --onlyvisible --name '^Voltarune\$' >/dev/null" || fail "the splash stayed up"

# 2. A topic from the contents tree, with real mouse clicks; the Contents menu brings the contents to the front.
wait_for 10 shown "menu:Contents" || fail "no Contents menu"
click "menu:Contents"
wait_for 10 shown "node:Electronics" || fail "the contents tree is not on the screen"
sleep 0.5
click "node:Electronics" 2
wait_for 10 shown "node:Ohm's Law" || fail "the Electronics section did not open"
click "node:Ohm's Law" 2
wait_for 10 shown "node:Ohm's Law: Current" || fail "the Ohm's law group did not open"
click "node:Ohm's Law: Current"
wait_for 10 shown "action:Button(5)" || fail "the topic did not open with its graph button"
wait_for 5 shown "OhmsLaw" || fail "no Ohm's law window"
TOPIC_BEFORE="$(where OhmsLaw)"

# 3. Notes and graph, from the toolbar.
click "action:Button(3)"
wait_for 10 shown "Theorylabel" || fail "the notes did not open"
THEORY="$(xdotool search --onlyvisible --name "^Ohm" | while read -r w; do xprop -id "$w" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$MAIN")" && echo "$w"; done | head -n1)"
click "action:Button(5)"
wait_for 10 shown "MSChart1" || fail "the graph did not open"

# 4. The shared windows are owned by the main window and stay above it when it is clicked.
TOOLBAR="$(where MenuBar)"
read -r tx ty tw th <<<"$TOOLBAR"
xdotool mousemove $((tx + tw - 20)) $((ty + th / 2)) sleep 0.2 click 1
sleep 0.5
OWNED=0
for w in $(xdotool search --onlyvisible --name "^Ohm"); do
    xprop -id "$w" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$MAIN")" || continue
    OWNED=$((OWNED + 1))
    above "$MAIN" "$w" || fail "a shared window dropped behind the main window"
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q UTILITY ||
        fail "a shared window has a task-bar entry"
done
[ "$OWNED" -ge 1 ] || fail "no shared window is owned by the main window"
: "${THEORY:=}"

# 5. The topic window keeps its size when its corner is dragged.
read -r x y w h <<<"$TOPIC_BEFORE"
xdotool mousemove $((x + w + 2)) $((y + h + 2)) mousedown 1 mousemove $((x + w + 80)) $((y + h + 60)) mouseup 1
sleep 0.5
[ "$(where OhmsLaw | awk '{print $3, $4}')" = "$(echo "$TOPIC_BEFORE" | awk '{print $3, $4}')" ] ||
    fail "the topic window changed size: $TOPIC_BEFORE -> $(where OhmsLaw)"

# 6. Copy puts the topic picture on the clipboard.
click "OhmsLaw"
click "action:Button(2)"
wait_for 10 sh -c "timeout 5 xclip -selection clipboard -t TARGETS -o | grep -q image/png" || fail "Copy put no picture on the clipboard"
timeout 5 xclip -selection clipboard -t image/png -o >"$WORK/copied.png"
PICTURE="$(where Picture1 | awk '{print $3 "x" $4}')"
file "$WORK/copied.png" 2>/dev/null | grep -q PNG || head -c 8 "$WORK/copied.png" | grep -q PNG || fail "the clipboard holds no PNG"
echo "PASS: maximised main window, fixed topic window, owned shared windows, picture copied ($PICTURE)"
