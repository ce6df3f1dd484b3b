#!/usr/bin/env bash
# The process frame in a real window: keys reach the program, the close
# button and Ctrl with Break, Pause or Scroll Lock end it with status 0, Pause
# holds it until the next key, and the two redirect files go when empty.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
start_x

source "$TOOLS_DIR/frame_probe_helpers.sh"
RED=170,0,0   # background 4, after an odd number of keys

# Waits for the probe to end and checks status 0 and the files.
expect_end() {
    expect_exit "$PID" 0 "$1"
    [ ! -e "$DIR/stdout.txt" ] || fail "$1: empty stdout.txt left behind"
    [ ! -e "$DIR/stderr.txt" ] || fail "$1: empty stderr.txt left behind"
    echo "ok: $1 ends with status 0, no empty stdout.txt/stderr.txt left"
}

log_lines() {
    if [ -e "$LOG" ]; then grep -c "$1" "$LOG" || true; else echo 0; fi
}

# Waits until the log has at least n lines matching a pattern.
wait_log() { wait_for 30 "$2 log lines of '$1'" log_has "$@"; }
log_has() {
    WHY="$(log_lines "$1") so far: $(tail -n5 "$LOG" 2>/dev/null | tr '\n' ' ')"
    [ "$(log_lines "$1")" -ge "$2" ]
}

# When the log was last written, in microseconds of the wall clock.
log_written_us() { stat -c %.6Y "$LOG" | tr -d .; }
no_count_for_a_second() {
    local now
    clock_us now
    WHY="still counting ($(log_lines count) counts)"
    [ $((now - $(log_written_us))) -ge 1000000 ]
}

# 1. Keys reach the program as key values, and the window shows its answer.
start_probe keys
wait_ready keys
key_into "$WIN" a shift+a ctrl+a Up F12 Delete Return Escape eacute
wait_log . 9
want=$'97\n65\n1\n0 72\n0 134\n0 83\n13\n27\n130'
[ "$(cat "$LOG")" = "$want" ] || fail "key values: $(tr '\n' ',' < "$LOG")"
echo "ok: keys arrive as key values (letters, Shift, Ctrl, extended, Enter, Esc, code page 437)"
wait_for 30 "the colour after nine keys" pixel_is "$WIN" 320 300 "$RED"
echo "ok: the window shows the program's answer ($BLUE -> $RED)"
close_window "$WIN"
expect_end "close button (WM_DELETE_WINDOW)"

# 2. Ctrl with Break, Pause or Scroll Lock, from a key poll, a line input
# and a timed wait.
for mode in keys input sleep; do
    for combo in ctrl+Break ctrl+Pause ctrl+Scroll_Lock; do
        start_probe "$mode"
        wait_ready "$mode"
        key_into "$WIN" "$combo"
        expect_end "$combo in $mode"
    done
done
start_probe input
wait_ready input
close_window "$WIN"
expect_end "close button in line input"

# 3. Pause holds the program within 0.3 s until the next key, which it does
# not see. The probe counts every 0.1 s; it is held once a second passes
# without a count, and the last count must lie within 0.3 s of the press.
start_probe count
wait_log count 5
key_into "$WIN" Pause
clock_us pressed  # the press lies before this
wait_for 30 "counting to stop after Pause" no_count_for_a_second
held=$(log_lines count)
last=$(log_written_us)
late=$((last - pressed))
[ "$late" -le 300000 ] || fail "Pause took hold $(seconds_between "$pressed" "$last") s after the key, expected within 0.3 s"
echo "ok: Pause holds the program within 0.3 s of the key (at count $held, none for 1 s)"
key_into "$WIN" x
wait_log count $((held + 5))
[ "$(log_lines key)" = 0 ] || fail "the key that ended the pause reached the program: $(grep key "$LOG")"
key_into "$WIN" y
wait_log "key 121" 1
echo "ok: the next key resumes it and is consumed; later keys arrive"
key_into "$WIN" ctrl+Break
expect_end "ctrl+Break after a pause"

# 4. The end-of-program prompt waits; the next key ends it with status 0.
start_probe end
wait_end_prompt "$WIN"
stays_alive "$PID" 1 "the end-of-program prompt did not wait for a key"
key_into "$WIN" space
expect_end "a key at the end-of-program prompt"

# 5. A redirect file that is not empty stays.
start_probe stdout
wait_ready stdout
key_into "$WIN" ctrl+Break
expect_exit "$PID" 0 "stdout probe"
[ "$(cat "$DIR/stdout.txt" 2>/dev/null)" = "frame probe" ] || fail "stdout.txt with output was not kept"
[ ! -e "$DIR/stderr.txt" ] || fail "empty stderr.txt left beside a used stdout.txt"
echo "ok: stdout.txt with output kept, empty stderr.txt deleted"

# 6. A sound device that cannot be opened ends the process with 10001
# (a parent sees its low 8 bits, 17) at the first beep; the files still go.
rm -f "$DIR/stdout.txt" "$DIR/stderr.txt"
SDL_AUDIODRIVER=no_such_driver start_in "$DIR" ./frame_probe beep
expect_exit "$PID" 17 "no sound device (10001 & 255)"
[ ! -e "$DIR/stdout.txt" ] || fail "no sound device: empty stdout.txt left behind"
[ ! -e "$DIR/stderr.txt" ] || [ -s "$DIR/stderr.txt" ] || fail "no sound device: empty stderr.txt left behind"
echo "ok: no sound device ends with 10001 (status 17)"
echo "PASS"
