#!/usr/bin/env bash
# The real program on a real desktop: a virtual X server with a small window manager, driven with the mouse and
# checked through the window system. Usage: desktop_test.sh PROGRAM [FIRST_FRAME], FIRST_FRAME the X client that
# reads the main window the moment it is first mapped.
set -u

PROGRAM="$1"
FIRST_FRAME="${2:-}"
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
    if [ -n "${DISPLAY:-}" ]; then
        echo "main window: ${MAIN:-none}; managed windows:"
        for w in $(managed 2>/dev/null); do echo "  $w owner=$(owner_of "$w") \"$(title_of "$w")\""; done
    fi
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
# A fresh home folder without a Documents folder: the first print to a file must still find a place.
export HOME="$WORK/home"
mkdir -p "$HOME"
# Under the sanitizers the web engine's own code frees memory with a size its allocation did not have, and
# leaves its caches to the end of the process; both are the library's. This test is about the window system; the
# program's own memory is checked by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}new_delete_type_mismatch=0:detect_leaks=0"
# The first frame is read the moment the main window is mapped, so the watcher starts before the program.
if [ -n "$FIRST_FRAME" ]; then
    "$FIRST_FRAME" "Voltarune V10 : FREE" 90 >"$WORK/first-frame" 2>&1 &
    PIDS+=($!)
fi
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
# The windows the window manager manages, and the one a window is owned by (empty when it has no owner).
managed() { xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'; }
owner_of() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}'; }
same_window() { [ -n "$1" ] && [ -n "$2" ] && [ "$(($1))" -eq "$(($2))" ]; }
title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
# The program's main window: the managed top-level window with the program's title that no other window owns.
find_main() {
    local w
    for w in $(managed); do
        title_of "$w" | grep -q "^Voltarune V10 : FREE" || continue
        [ -z "$(owner_of "$w")" ] && { echo "$w"; return 0; }
    done
    return 1
}
# The managed windows the main window owns: the shared windows.
owned_windows() {
    local w
    for w in $(managed); do same_window "$(owner_of "$w")" "$MAIN" && echo "$w"; done
}
owned_count() { [ "$(owned_windows | wc -l)" -ge "$1" ]; }
active_is() { same_window "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')" "$1"; }
# Waits until the program has written its control map again, after whatever was just done.
map_refreshed() {
    touch "$WORK/mark"
    wait_for 5 test "$VOLTARUNE_WIDGET_MAP" -nt "$WORK/mark" && wait_for 5 test "$VOLTARUNE_WIDGET_MAP" -nt "$WORK/mark"
}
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

# 1. The main window opens maximised, with the program's own icon, and stays the same window: mapped once, never
# made again (a new X window would be mapped un-maximised by the window manager, and blink).
wait_for 90 find_main || fail "the main window did not appear"
FIRST_MAIN="$(find_main)"
FIRST_MAPPED=$SECONDS
# Maximised: the window manager says so, or the window covers the screen's width and nearly all its height. The
# toolkit may replace the main window's first X window while it starts, so the window is looked up again each time.
maximised() {
    MAIN="$(find_main)" || return 1
    xprop -id "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT && return 0
    local sw sh w h
    read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    read -r w h < <(xwininfo -id "$MAIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    [ "$w" -ge "$sw" ] && [ $((h * 10)) -ge $((sh * 9)) ]
}
wait_for 40 maximised || fail "the main window $MAIN is not maximised: $(xprop -id "$MAIN" _NET_WM_STATE)"
# Its first frame on the screen shows the window's background, not black: "frame W H black PERCENT after MS".
if [ -n "$FIRST_FRAME" ]; then
    wait_for 10 grep -q "^frame " "$WORK/first-frame" || fail "the main window's first frame was not read"
    read -r _ _ _ _ BLACK _ _ <"$WORK/first-frame"
    [ "$BLACK" -lt 10 ] || fail "the main window's first frame is ${BLACK}% black: $(cat "$WORK/first-frame")"
fi
has_icon() { MAIN="$(find_main)" && xprop -id "$MAIN" _NET_WM_ICON | grep -q "Icon ("; }
wait_for 10 has_icon || fail "the main window has no icon"
# The splash closes itself after five seconds.
wait_for 20 sh -c "! xdotool search --onlyvisible --name '^Voltarune\$' >/dev/null" || fail "the splash stayed up"
while [ $((SECONDS - FIRST_MAPPED)) -lt 8 ]; do sleep 0.5; done
same_window "$(find_main)" "$FIRST_MAIN" || fail "the main window $FIRST_MAIN was made again as $(find_main)"
xprop -id "$FIRST_MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    fail "the main window is no longer maximised: $(xprop -id "$FIRST_MAIN" _NET_WM_STATE)"

# 2. A topic from the contents tree, with real mouse clicks; the Contents menu brings the contents to the front.
wait_for 10 shown "menu:Contents" || fail "no Contents menu"
wait_for 10 shown "node:Electronics" || fail "the contents tree is not on the screen"
# Opens a tree node with a double click until its child shows. The web-page window may still come up over the
# contents after the Contents menu was chosen, so each try brings the contents to the front first.
open_node() {
    local try
    for try in 1 2 3; do
        click "menu:Contents"
        map_refreshed
        click "$1" "${3:-2}"
        wait_for 4 shown "$2" && return 0
    done
    return 1
}
open_node "node:Electronics" "node:Ohm's Law" || fail "the Electronics section did not open"
open_node "node:Ohm's Law" "node:Ohm's Law: Current" || fail "the Ohm's law group did not open"
open_node "node:Ohm's Law: Current" "action:Button(5)" 1 || fail "the topic did not open with its graph button"
wait_for 5 shown "OhmsLaw" || fail "no Ohm's law window"
map_refreshed
TOPIC_BEFORE="$(where OhmsLaw)"

# 3. Notes and graph, from the toolbar: two windows the main window owns.
click "action:Button(3)"
wait_for 10 shown "Theorylabel" || fail "the notes did not open"
click "action:Button(5)"
wait_for 10 shown "MSChart1" || fail "the graph did not open"
MAIN="$(find_main)" || fail "the main window went away"
wait_for 10 owned_count 2 || fail "the notes and graph windows are not owned by the main window ($(owned_windows | wc -l) owned)"

# 4. A shared window has a fixed border: the window manager offers no maximise and no resize. (Openbox offers
# minimise on every window of the utility type, whatever the window asks for.)
for w in $(owned_windows); do
    actions="$(xprop -id "$w" _NET_WM_ALLOWED_ACTIONS)"
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        echo "$actions" | grep -q "_NET_WM_ACTION_$action" && fail "the shared window \"$(title_of "$w")\" can $action"
    done
done

# 5. The shared windows stay above the main window when it is clicked, and have no task-bar entries.
read -r tx ty tw th <<<"$(where MenuBar)"
xdotool mousemove $((tx + tw - 20)) $((ty + th / 2)) sleep 0.2 click 1
wait_for 10 active_is "$MAIN" || fail "the click did not activate the main window"
map_refreshed
for w in $(owned_windows); do
    above "$MAIN" "$w" || fail "the shared window \"$(title_of "$w")\" dropped behind the main window"
    xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR || xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q UTILITY ||
        fail "a shared window has a task-bar entry"
done
owned_count 2 || fail "a shared window closed when the main window was clicked"

# 6. The topic window keeps its size when its corner is dragged.
read -r x y w h <<<"$TOPIC_BEFORE"
xdotool mousemove $((x + w + 2)) $((y + h + 2)) sleep 0.2 mousedown 1 mousemove $((x + w + 40)) $((y + h + 30)) \
    sleep 0.2 mousemove $((x + w + 80)) $((y + h + 60)) sleep 0.2 mouseup 1
map_refreshed
[ "$(where OhmsLaw | awk '{print $3, $4}')" = "$(echo "$TOPIC_BEFORE" | awk '{print $3, $4}')" ] ||
    fail "the topic window changed size: $TOPIC_BEFORE -> $(where OhmsLaw)"

# 7. Copy puts the topic picture on the clipboard: an image of the picture's size. The topic window is activated by
# its title bar, clear of the shared windows standing over its middle.
read -r x y w h <<<"$(where OhmsLaw)"
xdotool mousemove $((x + 40)) $((y - 10)) sleep 0.2 click 1
map_refreshed
click "action:Button(2)"
wait_for 10 sh -c "timeout 5 xclip -selection clipboard -t TARGETS -o | grep -q image/png" || fail "Copy put no picture on the clipboard"
timeout 5 xclip -selection clipboard -t image/png -o >"$WORK/copied.png"
head -c 8 "$WORK/copied.png" | grep -q PNG || fail "the clipboard holds no PNG"
# The topic's picture is the largest of the pictures called Picture1 (the graph window's key strip is another).
PICTURE="$(awk '$1 == "Picture1" {print $4 * $5, $4 "x" $5}' "$VOLTARUNE_WIDGET_MAP" | sort -n | tail -n1 | cut -d' ' -f2)"
if command -v identify >/dev/null; then
    COPIED="$(identify -format '%wx%h' "$WORK/copied.png" 2>/dev/null)"
    [ "$COPIED" = "$PICTURE" ] || fail "the copied picture is $COPIED, the topic picture $PICTURE"
fi

# 8. Keyboard only: the contents by its access key, the next topic by the arrow and Enter keys, the graph and the
# notes by their keys, each closed again with Escape, and a print to a PDF file in the fresh home folder.
hidden() { ! shown "$1"; }
main_active() { MAIN="$(find_main)" && active_is "$MAIN"; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
# The program pane's text replaced by the lines given, typed key by key, and a last line FINISH.
type_program() {
    local line
    key ctrl+a
    for line in "$@"; do
        xdotool type --delay 30 "$line"
        key Return
    done
    xdotool type --delay 30 "FINISH"
}
wait_for 10 main_active || { xdotool windowactivate "$(find_main)" 2>/dev/null; wait_for 5 main_active; } ||
    fail "the main window is not active for the keyboard"
key alt+c
map_refreshed
key Down Return
map_refreshed
wait_for 5 shown "action:Button(5)" || fail "the topic chosen with the keyboard shows no graph button"
key ctrl+g
wait_for 10 shown "MSChart1" || fail "Ctrl+G did not open the graph"
# The window manager activates the graph's window a moment after it is shown; on a loaded machine the key would
# otherwise reach the window below it.
owned_active() { local w; for w in $(owned_windows); do active_is "$w" && return 0; done; return 1; }
wait_for 5 owned_active || true
key Escape
wait_for 5 hidden "MSChart1" || fail "Escape did not close the graph"
key ctrl+t
wait_for 10 shown "Theorylabel" || fail "Ctrl+T did not open the notes"
key Escape
wait_for 5 hidden "Theorylabel" || fail "Escape did not close the notes"
wait_for 5 main_active || fail "the main window did not get the keyboard back"
[ ! -e "$HOME/Documents" ] || fail "the home folder has a Documents folder before the print"
key ctrl+p
wait_for 15 window_named "Print" || fail "Ctrl+P did not bring up the print dialog"
sleep 0.5
key Return
wait_for 15 window_named "Printed to a File" || fail "the print did not say where its file went"
PDF="$(ls "$HOME"/*.pdf 2>/dev/null | head -n1)"
[ -n "$PDF" ] && head -c 5 "$PDF" | grep -q "%PDF-" || fail "no PDF was written in the home folder ($(ls -A "$HOME"))"
key Return
wait_for 5 sh -c "! xdotool search --onlyvisible --name 'Printed to a File' >/dev/null" || fail "the print's message stayed up"
# Ctrl+F4 closes the active child window, the topic the keyboard chose.
wait_for 5 main_active || fail "the main window did not get the keyboard back after printing"
shown "OhmsLaw" || fail "the topic window went away before Ctrl+F4"
key ctrl+F4
wait_for 5 hidden "OhmsLaw" || fail "Ctrl+F4 did not close the topic window"

# 9. The BASIC programmer by the keyboard: typed into at once, an endless run stopped with Escape within a second.
key alt+e
sleep 0.5
key b
wait_for 10 shown "Program" || fail "the BASIC programmer did not open"
map_refreshed
type_program "START" "J = 0" "DO UNTIL J = -1" "J = J + 1" "LOOP"
sleep 0.3
click "RunButton"
sleep 1
# While the program runs the window takes no commands: its notes key does nothing.
key ctrl+t
sleep 0.6
shown "Program" || fail "a command ran in the middle of the BASIC run (or the run ended by itself)"
key Escape
sleep 0.2
key ctrl+t
wait_for 1 hidden "Program" || fail "Escape did not stop the BASIC run within a second"
key ctrl+e
wait_for 3 shown "Program" || fail "the program pane did not come back"

# 10. F5 runs the program; the run pane's text, copied with the keys, holds its output.
click "Program"
type_program "START" "PRINT 6 * 7"
key F5
sleep 1
click "RunProg"
key ctrl+a ctrl+c
wait_for 5 sh -c "timeout 5 xclip -selection clipboard -o | grep -qx 42" ||
    fail "F5 did not run the program (the run pane holds: $(timeout 5 xclip -selection clipboard -o | head -c 200))"

# 10b. The main menu's access keys stay the main menu's in the BASIC window: Alt+T opens the Toolbox menu and leaves
# the selected program where it is (the window's Cut once took the key).
click "Program"
key ctrl+a
key alt+t
wait_for 5 shown "ToolboxMenu" || fail "Alt+T in the BASIC window did not open the Toolbox menu"
key Escape
key Escape
wait_for 5 hidden "ToolboxMenu" || fail "Escape did not close the Toolbox menu"
click "Program"
key ctrl+a ctrl+c
wait_for 5 sh -c "timeout 5 xclip -selection clipboard -o | grep -q 'PRINT 6 \* 7'" ||
    fail "Alt+T took the program away (the pane holds: $(timeout 5 xclip -selection clipboard -o | head -c 200))"

# 11. Closing a child window brings back the one used before it: the graph editor, then the equation editor, and
# Ctrl+F4 leaves the graph editor in front, not the next window made.
key alt+e
sleep 0.3
key g
wait_for 10 shown "active:GraphEditor" || fail "the graph editor did not open"
key alt+e
sleep 0.3
key e
wait_for 10 shown "active:EquationEditor" || fail "the equation editor did not open"
map_refreshed
key ctrl+F4
wait_for 5 hidden "EquationEditor" || fail "Ctrl+F4 did not close the equation editor"
map_refreshed
shown "active:GraphEditor" ||
    fail "closing the equation editor left $(awk '$1 ~ /^active:/ {print $1}' "$VOLTARUNE_WIDGET_MAP") active"

# 12. Twelve child windows, moved between with the Window menu, the mouse and Ctrl+Tab: Ctrl+F4 closes the active
# one each time. The child windows stand in the map in the order they were made, as the Window menu numbers them.
children() { awk '$1 ~ /^child:/ {print substr($1, 7)}' "$VOLTARUNE_WIDGET_MAP"; }
# The web-page window has no close button and stays open.
closable() { children | grep -vx SponsorWebSite; }
active_child() { awk '$1 ~ /^active:/ {print substr($1, 8); exit}' "$VOLTARUNE_WIDGET_MAP"; }
closed() {
    # The BASIC window asks about its program first: it is not kept.
    window_named "New Program or Change?" >/dev/null && xdotool key --clearmodifiers alt+n
    map_refreshed
    ! children | grep -qx "$1"
}
key alt+e
sleep 0.3
key s
wait_for 10 shown "active:StatsEditor" || fail "the statistics editor did not open"
key alt+e
sleep 0.3
key l
wait_for 10 shown "active:LogicEditor" || fail "the logic editor did not open"
# The calculators of the Toolbox menu's first part, one after another, until twelve windows are open.
for ((k = 0; k < 12; k++)); do
    map_refreshed
    [ "$(closable | wc -l)" -ge 12 ] && break
    key alt+t
    key Right
    for ((d = 0; d < k; d++)); do key Down; done
    key Return
    sleep 0.5
done
map_refreshed
[ "$(closable | wc -l)" -ge 12 ] || fail "twelve child windows did not open: $(closable | tr '\n' ' ')"
OPENED="$(closable | wc -l)"
round=0
while [ -n "$(closable)" ]; do
    [ "$round" -lt 40 ] || fail "the child windows did not all close: $(closable | tr '\n' ' ')"
    before="$(active_child)"
    way=$((round % 3))
    # The web page keeps Ctrl+Tab for itself: it is left by the Window menu.
    [ "$before" = SponsorWebSite ] && way=0
    case $way in
        0)
            # The Window menu's entry by its number, one of the first nine, of a window that can close.
            count="$(children | wc -l)"
            n=$(((round / 3) % (count < 9 ? count : 9) + 1))
            while [ "$(children | sed -n "${n}p")" = SponsorWebSite ]; do n=$((n % (count < 9 ? count : 9) + 1)); done
            chosen="$(children | sed -n "${n}p")"
            way="the Window menu's entry $n"
            key alt+w
            key "$n"
            wait_for 5 shown "active:$chosen" || fail "$way did not activate $chosen ($(active_child) is active)"
            ;;
        1)
            # A click on the middle of a child's title bar, outside the active window (which stands on top), makes
            # the window shown there active.
            read -r bx by bw bh <<<"$(where "active:$before")"
            count="$(closable | wc -l)"
            px=-1
            for ((i = 0; i < count; i++)); do
                chosen="$(closable | sed -n "$(((round + i) % count + 1))p")"
                [ "$chosen" = "$before" ] && continue
                read -r x y w _ <<<"$(where "child:$chosen")"
                cx=$((x + w / 2)) cy=$((y + 8))
                [ -n "$before" ] && [ "$cx" -ge "$bx" ] && [ "$cx" -lt $((bx + bw)) ] && [ "$cy" -ge "$by" ] &&
                    [ "$cy" -lt $((by + bh)) ] && continue
                px=$cx py=$cy
                break
            done
            if [ "$px" -ge 0 ]; then
                way="a click at $px,$py"
                xdotool mousemove "$px" "$py" sleep 0.2 click 1
                clicked_active() {
                    local a ax ay aw ah
                    a="$(active_child)"
                    [ -n "$a" ] && [ "$a" != "$before" ] || return 1
                    read -r ax ay aw ah <<<"$(where "active:$a")"
                    [ "$px" -ge "$ax" ] && [ "$px" -lt $((ax + aw)) ] && [ "$py" -ge "$ay" ] && [ "$py" -lt $((ay + ah)) ]
                }
                wait_for 5 clicked_active || fail "$way left $(active_child) active"
            else
                way="Ctrl+Tab, no title bar showing beside the active window"
                key ctrl+Tab
            fi
            ;;
        2)
            way="Ctrl+Tab"
            key ctrl+Tab
            moved_on() { [ "$(children | wc -l)" -eq 1 ] || [ "$(active_child)" != "$before" ]; }
            wait_for 5 moved_on || fail "Ctrl+Tab left $before active"
            ;;
    esac
    map_refreshed
    target="$(active_child)"
    [ -n "$target" ] || fail "no child window is active after $way"
    round=$((round + 1))
    [ "$target" = SponsorWebSite ] && continue
    key ctrl+F4
    wait_for 5 closed "$target" || fail "Ctrl+F4 did not close the active window $target (chosen by $way)"
done

echo "PASS: first frame not black, main window mapped once and maximised, fixed topic window, owned fixed shared" \
    "windows, picture copied" \
    "($PICTURE), keyboard topic, notes, graph and print to $(basename "$PDF"), Ctrl+F4 closed the topic, BASIC run" \
    "stopped with Escape, BASIC run with F5, Alt+T opened the Toolbox menu in the BASIC window, the graph editor" \
    "active again after the equation editor closed, $OPENED child windows each closed with Ctrl+F4 in $round rounds"
