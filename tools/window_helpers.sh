# Helpers for the scripts that drive real programs in real windows: the
# end-to-end tests (tests/e2e) and the measurements (tools/measure_*). Source
# it, then call start_x.
#
# CI machines are shared and busy, and tools start slowly, so nothing here
# trusts a fixed pause: every helper waits for what it needs (a file, a
# window, its pixels, an exit) against a generous deadline.
set -eEuo pipefail

TOOLS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The interpreter set-up installs; the python3 first on PATH may be a slow wrapper.
PYTHON=/usr/bin/python3
SCRATCH=$(mktemp -d)
XVFB_PID=
# A command that fails outside any check ends the script; say which.
trap 'err_status=$?; [ -e "$SCRATCH/failed" ] || echo "FAIL: \"$BASH_COMMAND\" failed with status $err_status (${BASH_SOURCE[0]##*/} line $LINENO)" >&2' ERR

cleanup_session() {
    local pids
    pids=$(jobs -p || true)
    [ -n "$pids" ] && kill $pids 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$SCRATCH"
}
trap cleanup_session EXIT

# Also from inside $(...): the mark keeps the failed command from being reported again.
fail() {
    echo "FAIL: $*" >&2
    touch "$SCRATCH/failed"
    exit 1
}

# Fails unless every named tool is there: a missing tool is a broken set-up,
# not a reason to check less.
need() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh installs it)"
    done
}

# The wall clock in microseconds, into the named variable (no subshell).
clock_us() { local t=$EPOCHREALTIME; printf -v "$1" '%s' "${t/[.,]/}"; }

# Seconds from one clock_us reading to another, with one decimal.
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }

# wait_for SECONDS WHAT COMMAND [ARGS...]
# Runs COMMAND until it succeeds, for at most SECONDS; then fails, naming
# WHAT and the last $WHY that COMMAND left.
WHY=
wait_for() {
    local limit=$1 what=$2 now deadline
    shift 2
    clock_us now
    deadline=$((now + limit * 1000000))
    WHY=
    until "$@"; do
        clock_us now
        [ "$now" -lt "$deadline" ] || fail "waited $limit s for $what${WHY:+: $WHY}"
        sleep 0.05
    done
}

# wait_exit PID [SECONDS]: waits for a process this shell started to end and
# sets EXIT_STATUS. Call it in this shell, not inside $(...), where the
# process is no child and its status is lost.
EXIT_STATUS=
wait_exit() {
    local pid=$1
    wait_for "${2:-60}" "process $pid to end" process_gone "$pid"
    EXIT_STATUS=0
    wait "$pid" || EXIT_STATUS=$?
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# expect_exit PID STATUS WHAT: waits for the process and checks its status.
expect_exit() {
    wait_exit "$1"
    [ "$EXIT_STATUS" = "$2" ] || fail "$3: exit status $EXIT_STATUS, expected $2"
}

# stays_alive PID SECONDS WHAT: watches the process for SECONDS from now and
# fails as soon as it has ended. The span starts after whatever the caller
# did last, so a slow tool before it cannot eat into it.
stays_alive() {
    local pid=$1 span=$2 what=$3 start now
    clock_us start
    while clock_us now && [ $((now - start)) -lt $((span * 1000000)) ]; do
        kill -0 "$pid" 2>/dev/null || fail "$what: the process ended $(seconds_between "$start" "$now") s into the watch"
        sleep 0.05
    done
}

# start_in DIR PROGRAM [ARGS...]: starts PROGRAM in the work folder DIR
# (where it may write files of its own) and sets PID to it. Variables for
# it go before the call: `SDL_AUDIODRIVER=disk start_in ...`.
PID=
start_in() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") &
    PID=$!
}

# start_own PROGRAM WIDTH HEIGHT: copies PROGRAM from $BIN into a folder of
# its own (where its stdout.txt and stderr.txt go), starts it there and
# waits for its window at that size; sets PID and WIN.
start_own() {
    mkdir -p "$SCRATCH/$1"
    cp "$BIN/$1" "$SCRATCH/$1/"
    start_in "$SCRATCH/$1" "./$1"
    WIN=$(wait_window)
    wait_size "$WIN" "$2" "$3"
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
    need Xvfb xdpyinfo xdotool xwininfo import convert
    # -noreset: the server resets when its last client leaves, and refuses
    # the next program's connection meanwhile.
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$SCRATCH/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    wait_for 30 "Xvfb to choose a display" xvfb_chose
    export DISPLAY=":$(head -n1 "$SCRATCH/display")"
    wait_for 30 "the X server to answer" xdpyinfo_ok
    # xdotool would give a key that the map lacks a code for each press and
    # take it back after: round trips between press and release that, on a
    # busy machine, can outlast the programs' key repeat delay.
    "$PYTHON" "$TOOLS_DIR/xwin.py" bind eacute
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}
xvfb_chose() {
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended at start"
    [ -s "$SCRATCH/display" ]
}
xdpyinfo_ok() { xdpyinfo >/dev/null 2>&1; }

# Waits for the n-th (default 1st) visible window titled "Untitled"; prints
# its id. Gives up at once when the program last started ($PID) has ended.
wait_window() {
    wait_for 30 "window ${1:-1} titled Untitled" nth_window "${1:-1}"
    echo "$FOUND"
}
FOUND=
nth_window() {
    [ -z "$PID" ] || kill -0 "$PID" 2>/dev/null || fail "the program ended before its window opened"
    FOUND=$(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null | sed -n "${1}p" || true)
    [ -n "$FOUND" ]
}

# Prints "W H" of a window.
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# Waits until the window has the given size.
wait_size() {
    wait_for 30 "window $1 to be $2x$3" size_is "$@"
}
size_is() {
    local got
    got=$(window_size "$1" 2>/dev/null || true)
    WHY="it is ${got:-gone}"
    [ "$got" = "$2 $3" ]
}

# Saves the window's pixels to $SCRATCH/shot.png, and as raw RGB bytes for pixel.
SHOT_WIDTH=
SHOT_HEIGHT=
screenshot() {
    local size
    import -window "$1" "$SCRATCH/shot.png" 2>/dev/null || return 1
    size=$(convert "$SCRATCH/shot.png" -depth 8 -write "rgb:$SCRATCH/shot.rgb" -format '%w %h' info:)
    SHOT_WIDTH=${size% *}
    SHOT_HEIGHT=${size#* }
}

# Prints the colour at x y of the last screenshot as "r,g,b".
pixel() {
    od -An -tu1 -v -j $((($2 * SHOT_WIDTH + $1) * 3)) -N3 "$SCRATCH/shot.rgb" | awk '{ print $1 "," $2 "," $3 }'
}

# Prints "x,y" of the first pixel (row by row) of the last screenshot that has the colour "r,g,b".
first_pixel_of() {
    # Reads to the end: a reader that stops early would fail the pipe.
    convert "$SCRATCH/shot.png" -depth 8 txt:- | awk -v c="($1)" '!n && index($0, c) { n = split($0, a, ":"); print a[1] }'
}

# Prints how many colours the rectangle W H X Y of the last screenshot holds.
colours_in() {
    convert "$SCRATCH/shot.png" -crop "$1x$2+$3+$4" +repage -format %k info:
}

# pixel_is WIN X Y COLOUR: takes a screenshot and compares one pixel (for wait_for).
pixel_is() {
    screenshot "$1" || { WHY="no screenshot"; return 1; }
    local got
    got=$(pixel "$2" "$3")
    WHY="pixel $2,$3 is $got, expected $4"
    [ "$got" = "$4" ]
}

# Types text into a window: keys go to the focused window.
type_into() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool type --delay 40 "$@"
}

# Presses keys ("a", "ctrl+Break", "Return") in a window.
key_into() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 40 "$@"
}

# Asks the window to close, as its close button does (WM_DELETE_WINDOW);
# returns once the X server has the request.
close_window() { "$PYTHON" "$TOOLS_DIR/xwin.py" close "$1"; }

# The end-of-program prompt: a program's text screen shows it on its bottom
# row (16 pixels high), then discards the keys already waiting and takes the
# next one. A key is sent only once the prompt is on the screen, or it may
# be among the discarded.

# esc_then_key WIN KEY: Esc, then KEY once the prompt has changed the bottom row.
esc_then_key() {
    screenshot "$1" || fail "no screenshot of window $1"
    ROW_BEFORE=$(bottom_row)
    key_into "$1" Escape
    wait_for 30 "the end-of-program prompt after Esc" bottom_row_changed "$1"
    key_into "$1" "$2"
}
bottom_row_changed() {
    screenshot "$1" || return 1
    [ "$(bottom_row)" != "$ROW_BEFORE" ]
}

# wait_end_prompt WIN: waits for the prompt on a screen that was black.
wait_end_prompt() { wait_for 30 "the end-of-program prompt" bottom_row_used "$1"; }
bottom_row_used() {
    screenshot "$1" || return 1
    [ "$(colours_in "$SHOT_WIDTH" 16 0 $((SHOT_HEIGHT - 16)))" -gt 1 ] || [ "$(pixel 0 $((SHOT_HEIGHT - 1)))" != 0,0,0 ]
}

# A digest of the bottom 16 pixel rows of the last screenshot.
bottom_row() {
    convert "$SCRATCH/shot.png" -depth 8 -crop "${SHOT_WIDTH}x16+0+$((SHOT_HEIGHT - 16))" +repage -format %# info:
}
