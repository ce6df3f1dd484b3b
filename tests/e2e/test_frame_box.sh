#!/usr/bin/env bash
# The error box in a real window: drawn over the screen after the failing
# statement, answered by N, Y or a click on Yes, and holding the program
# while the window is being closed.
source "$(dirname "$0")/lib.sh"
BIN=$1
XWIN="/usr/bin/python3 $(cd "$(dirname "$0")/../../tools" && pwd)/xwin.py"
start_x

DIR="$E2E_TMP/probe"
mkdir -p "$DIR"
cp "$BIN/frame_probe" "$DIR/"
LOG="$E2E_TMP/log"
FACE="240,240,240"    # the box's face
BUTTON="224,224,224"  # its buttons, Yes first
SCREEN="0,0,170"      # the probe's screen once it goes on

PID=
start_error_probe() {
    rm -f "$LOG"
    (cd "$DIR" && exec ./frame_probe error "$LOG") &
    PID=$!
    WIN=$(wait_window)
    wait_size "$WIN" 640 400
}

# Waits until the pixel at the window's centre shows a colour.
wait_centre() {
    local got
    for _ in $(seq 40); do
        screenshot "$WIN"
        got=$(pixel 320 200)
        [ "$got" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: centre shows $got, expected $1"
}

expect_status_zero() {
    wait_exit "$PID" > "$E2E_TMP/rc"
    [ "$(cat "$E2E_TMP/rc")" = 0 ] || fail "$1: exit status $(cat "$E2E_TMP/rc")"
    echo "ok: $1 ends with status 0"
}

# Yes goes on: the probe floods its screen and takes keys again.
expect_going_on() {
    wait_centre "$SCREEN" "$1"
    key_into "$WIN" a
    for _ in $(seq 50); do [ "$(cat "$LOG" 2>/dev/null)" = 97 ] && break; sleep 0.05; done
    [ "$(cat "$LOG" 2>/dev/null)" = 97 ] || fail "$1: the program did not go on"
    echo "ok: $1 closes the box and the program goes on"
    key_into "$WIN" ctrl+Break
    expect_status_zero "ctrl+Break after $1"
}

start_error_probe
wait_centre "$FACE" "box shown"
echo "ok: the box is drawn over the screen"
key_into "$WIN" n
expect_status_zero "N in the error box"

start_error_probe
wait_centre "$FACE" "box shown"
key_into "$WIN" y
expect_going_on "Y in the error box"

start_error_probe
wait_centre "$FACE" "box shown"
yes_at=$(grep -m1 "($BUTTON" "$E2E_TMP/shot.txt" | cut -d: -f1) || true
[ -n "$yes_at" ] || fail "no button in the box"
xdotool mousemove --window "$WIN" $((${yes_at%,*} + 8)) $((${yes_at#*,} + 8)) click 1
expect_going_on "a click on Yes"

start_error_probe
wait_centre "$FACE" "box shown"
$XWIN close "$WIN"
sleep 0.5
kill -0 "$PID" 2>/dev/null || fail "closing the window did not wait for the box"
echo "ok: the box holds the program while the window is being closed"
key_into "$WIN" y
expect_status_zero "Y after the close button"
echo "PASS"
