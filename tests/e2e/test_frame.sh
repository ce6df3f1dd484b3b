#!/usr/bin/env bash
# The process frame in a real window: keys reach the program, the close
# button and Ctrl with Break, Pause or Scroll Lock end it with status 0, Pause
# holds it until the next key, and the two redirect files go when empty.
source "$(dirname "$0")/lib.sh"
BIN=$1
XWIN="/usr/bin/python3 $(cd "$(dirname "$0")/../../tools" && pwd)/xwin.py"
start_x

# The probe runs from a folder of its own: its stdout.txt and stderr.txt
# go there, away from any other program of the bin folder.
DIR="$E2E_TMP/probe"
mkdir -p "$DIR"
cp "$BIN/frame_probe" "$DIR/"
LOG="$E2E_TMP/log"

PID=
start_probe() {
    rm -f "$LOG"
    (cd "$DIR" && exec ./frame_probe "$@" "$LOG") &
    PID=$!
    WIN=$(wait_window)
    wait_size "$WIN" 640 400
}

# Ends the probe with the given way and checks status 0 and the files.
expect_end() {
    local what=$1 rc
    wait_exit "$PID" > "$E2E_TMP/rc"
    rc=$(cat "$E2E_TMP/rc")
    [ "$rc" = 0 ] || fail "$what: exit status $rc"
    [ ! -e "$DIR/stdout.txt" ] || fail "$what: empty stdout.txt left behind"
    [ ! -e "$DIR/stderr.txt" ] || fail "$what: empty stderr.txt left behind"
    echo "ok: $what ends with status 0, no empty stdout.txt/stderr.txt left"
}

log_lines() {
    if [ -e "$LOG" ]; then grep -c "$1" "$LOG" || true; else echo 0; fi
}

# Waits until the log has at least n lines matching a pattern.
wait_log() {
    for _ in $(seq 100); do
        [ "$(log_lines "$1")" -ge "$2" ] && return 0
        sleep 0.05
    done
    fail "log has $(log_lines "$1") lines of '$1', expected $2: $(tail -n5 "$LOG" 2>/dev/null)"
}

# 1. Keys reach the program as key values, and the window shows its answer.
start_probe keys
sleep 0.3
screenshot "$WIN"
before=$(pixel 320 300)
key_into "$WIN" a shift+a ctrl+a Up F12 Delete Return Escape eacute
wait_log . 9
want=$'97\n65\n1\n0 72\n0 134\n0 83\n13\n27\n130'
[ "$(cat "$LOG")" = "$want" ] || fail "key values: $(tr '\n' ',' < "$LOG")"
echo "ok: keys arrive as key values (letters, Shift, Ctrl, extended, Enter, Esc, code page 437)"
sleep 0.2
screenshot "$WIN"
after=$(pixel 320 300)
[ "$before" = "0,0,170" ] || fail "start colour $before"
[ "$after" = "170,0,0" ] || fail "colour after nine keys $after"
echo "ok: the window shows the program's answer ($before -> $after)"
$XWIN close "$WIN"
expect_end "close button (WM_DELETE_WINDOW)"

# 2. Ctrl with Break, Pause or Scroll Lock, from a key poll, a line input
# and a timed wait.
for mode in keys input sleep; do
    for combo in ctrl+Break ctrl+Pause ctrl+Scroll_Lock; do
        start_probe "$mode"
        sleep 0.2
        key_into "$WIN" "$combo"
        expect_end "$combo in $mode"
    done
done
start_probe input
$XWIN close "$WIN"
expect_end "close button in line input"

# 3. Pause holds the program until the next key, which it does not see.
start_probe count
wait_log count 5
key_into "$WIN" Pause
sleep 0.3
held=$(log_lines count)
sleep 1
[ "$(log_lines count)" = "$held" ] || fail "counting went on while paused ($held -> $(log_lines count))"
echo "ok: Pause holds the program ($held counts, none for 1 s)"
key_into "$WIN" x
wait_log count $((held + 5))
[ "$(log_lines key)" = 0 ] || fail "the key that ended the pause reached the program: $(grep key "$LOG")"
key_into "$WIN" y
wait_log "key 121" 1
echo "ok: the next key resumes it and is consumed; later keys arrive"
key_into "$WIN" ctrl+Break
expect_end "ctrl+Break after a pause"

# 4. The end-of-program prompt: the next key ends it with status 0.
start_probe end
sleep 0.3
kill -0 "$PID" || fail "the prompt did not wait"
key_into "$WIN" space
expect_end "a key at the end-of-program prompt"

# 5. A redirect file that is not empty stays.
start_probe stdout
sleep 0.2
key_into "$WIN" ctrl+Break
wait_exit "$PID" > "$E2E_TMP/rc"
[ "$(cat "$E2E_TMP/rc")" = 0 ] || fail "stdout probe: exit status $(cat "$E2E_TMP/rc")"
[ "$(cat "$DIR/stdout.txt" 2>/dev/null)" = "frame probe" ] || fail "stdout.txt with output was not kept"
[ ! -e "$DIR/stderr.txt" ] || fail "empty stderr.txt left beside a used stdout.txt"
echo "ok: stdout.txt with output kept, empty stderr.txt deleted"
# 6. A sound device that cannot be opened ends the process with 10001
# (a parent sees its low 8 bits, 17) at the first beep; the files still go.
rm -f "$DIR/stdout.txt" "$DIR/stderr.txt"
(cd "$DIR" && SDL_AUDIODRIVER=no_such_driver exec ./frame_probe beep) &
PID=$!
wait_exit "$PID" > "$E2E_TMP/rc"
[ "$(cat "$E2E_TMP/rc")" = 17 ] || fail "no sound device: exit status $(cat "$E2E_TMP/rc"), expected 10001 & 255"
[ ! -e "$DIR/stdout.txt" ] || fail "no sound device: empty stdout.txt left behind"
[ ! -e "$DIR/stderr.txt" ] || [ -s "$DIR/stderr.txt" ] || fail "no sound device: empty stderr.txt left behind"
echo "ok: no sound device ends with 10001 (status 17)"
echo "PASS"
