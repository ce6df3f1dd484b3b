# Shared helpers for the end-to-end tests: a private X server, windows found
# by title, screenshots and pixel reads. Source it; call start_x first.
set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=
cleanup_e2e() {
    local pids
    pids=$(jobs -p || true)
    [ -n "$pids" ] && kill $pids 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup_e2e EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
    exec 5> "$E2E_TMP/display"
    # -noreset: the server resets when its last client leaves, and refuses
    # the next program's connection meanwhile.
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Waits for the n-th (default 1st) visible window titled "Untitled"; prints its id.
wait_window() {
    local want=${1:-1} ids
    for _ in $(seq 200); do
        ids=$(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null || true)
        if [ "$(echo "$ids" | grep -c . || true)" -ge "$want" ]; then
            echo "$ids" | sed -n "${want}p"
            return 0
        fi
        sleep 0.05
    done
    fail "no window titled Untitled"
}

# Prints "W H" of a window.
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# Waits until the window has the given size.
wait_size() {
    local id=$1 want="$2 $3"
    for _ in $(seq 200); do
        [ "$(window_size "$id")" = "$want" ] && return 0
        sleep 0.05
    done
    fail "window $id is $(window_size "$id"), expected $want"
}

# Saves the window's pixels as a text dump of "x,y: (r,g,b)" lines.
screenshot() {
    import -window "$1" "$E2E_TMP/shot.png" 2>/dev/null
    convert "$E2E_TMP/shot.png" -depth 8 txt:- > "$E2E_TMP/shot.txt"
}

# Prints the colour at x y of the last screenshot as "r,g,b".
pixel() {
    grep -m1 "^$1,$2:" "$E2E_TMP/shot.txt" | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Types text into a window: keys go to the focused window.
type_into() {
    local id=$1; shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool type --delay 40 "$@"
}

key_into() {
    local id=$1; shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 40 "$@"
}

# Waits for a process started by this shell to end; sets EXIT_STATUS and
# prints it. Call it in this shell (not inside $(...), where the process is
# no child and its status is lost), e.g. `wait_exit "$pid" >/dev/null`.
EXIT_STATUS=
wait_exit() {
    local pid=$1 limit=${2:-100}
    for _ in $(seq "$limit"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            echo "$EXIT_STATUS"
            return 0
        fi
        sleep 0.1
    done
    fail "process $pid did not end"
}
