#!/usr/bin/env bash
# The error box in a real window: drawn over the screen after the failing
# statement, answered by N, Y or a click on Yes, and holding the program
# while the window is being closed.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
start_x

source "$TOOLS_DIR/frame_probe_helpers.sh"
FACE="240,240,240"    # the box's face
BUTTON="224,224,224"  # its buttons, Yes first
SCREEN="0,0,170"      # the probe's screen once it goes on

start_error_probe() { start_probe error; }

# Waits until the pixel at the window's centre shows a colour.
wait_centre() { wait_for 30 "$2" pixel_is "$WIN" 320 200 "$1"; }

# Yes goes on: the probe floods its screen and takes keys again.
expect_going_on() {
    wait_centre "$SCREEN" "the probe's screen after $1"
    key_into "$WIN" a
    wait_for 30 "the key after $1 to reach the program" logged_a
    echo "ok: $1 closes the box and the program goes on"
    key_into "$WIN" ctrl+Break
    expect_exit "$PID" 0 "ctrl+Break after $1"
    echo "ok: ctrl+Break after $1 ends with status 0"
}
logged_a() {
    WHY="the log holds: $(tr '\n' ' ' < "$LOG" 2>/dev/null)"
    [ "$(cat "$LOG" 2>/dev/null)" = 97 ]
}

start_error_probe
wait_centre "$FACE" "the box"
echo "ok: the box is drawn over the screen"
key_into "$WIN" n
expect_exit "$PID" 0 "N in the error box"
echo "ok: N in the error box ends with status 0"

start_error_probe
wait_centre "$FACE" "the box"
key_into "$WIN" y
expect_going_on "Y in the error box"

start_error_probe
wait_centre "$FACE" "the box"
yes_at=$(first_pixel_of "$BUTTON")
[ -n "$yes_at" ] || fail "no button in the box"
xdotool mousemove --window "$WIN" $((${yes_at%,*} + 8)) $((${yes_at#*,} + 8)) click 1
expect_going_on "a click on Yes"

start_error_probe
wait_centre "$FACE" "the box"
close_window "$WIN"
stays_alive "$PID" 1 "closing the window did not wait for the box"
echo "ok: the box holds the program while the window is being closed"
key_into "$WIN" y
expect_exit "$PID" 0 "Y after the close button"
echo "ok: Y after the close button ends with status 0"
echo "PASS"
