#!/usr/bin/env bash
# Measures the process frame in a real window under Xvfb, with the frame
# probe of the test fixtures:
#   1. idle cost: CPU of the whole process over 10 s while it waits in line
#      input and in a timed wait, no key pressed (limit: 3 % of one core),
#      and how often its threads wake, all together (limit: 130 a second;
#      line input's 10 ms poll alone is 100), also for Zelshell and Zelang
#      at their prompts (a steady block cursor, a blinking text cursor);
#   2. key press to changed window pixels (limit: 30 ms), for a key poll and
#      for line input;
#   3. memory: resident size before and after many keys typed into line
#      input (limit: within 1 MiB).
# Usage: tools/measure_frame.sh [BIN_DIR] [KEYS]   (default build/bin, 100000)
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/window_helpers.sh"
BIN=$(cd "${1:-$HERE/../build/bin}" && pwd)
KEYS=${2:-100000}
XWIN="$PYTHON $TOOLS_DIR/xwin.py"
start_x

source "$TOOLS_DIR/frame_probe_helpers.sh"
HZ=$(getconf CLK_TCK)
VERDICT=0

# Starts the probe and waits until it is past start-up, in its mode.
start_ready() {
    start_probe "$@"
    wait_ready "$1"
}

stop_probe() {
    close_window "$WIN"
    wait_exit "$PID"
}

# Line input logs one line per Return: waits until it has taken in $1 lines.
wait_lines() { wait_for 120 "the probe to take in $1 lines" lines_logged "$1"; }
lines_logged() {
    local n
    n=$(wc -l < "$LOG" 2>/dev/null || echo 0)
    WHY="$n so far"
    [ "$n" -ge "$1" ]
}
# Sends keys through xwin.py and adds the Returns among them to LINES.
LINES=0
send_keys() {
    local out
    out=$($XWIN keys "$WIN" "$1" 12 12)
    LINES=$((LINES + $(sed -E 's/.*, ([0-9]+) lines/\1/' <<< "$out")))
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Times all threads of a process went to sleep of their own accord. Unlike
# CPU time, it does not depend on how busy the machine is.
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n + 0}'; }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

check() {  # check NAME VALUE LIMIT UNIT: VALUE must stay below LIMIT
    if awk -v v="$2" -v l="$3" 'BEGIN {exit !(v < l)}'; then
        echo "  $1: $2 $4 (limit $3) ok"
    else
        echo "  $1: $2 $4 (limit $3) OVER"
        VERDICT=1
    fi
}

echo "1. Idle cost over 10 s (utime+stime of the whole process, $HZ ticks/s)"
for mode in input sleep; do
    start_ready "$mode"
    clock_us w0
    t0=$(cpu_ticks "$PID")
    k0=$(wakeups "$PID")
    sleep 10
    t1=$(cpu_ticks "$PID")
    clock_us w1
    k1=$(wakeups "$PID")
    stop_probe
    check "$mode" "$(awk -v d=$((t1 - t0)) -v hz="$HZ" -v us=$((w1 - w0)) 'BEGIN {printf "%.2f", d / hz / (us / 1e6) * 100}')" 3 "% of one core"
    check "$mode wake-ups" "$(awk -v d=$((k1 - k0)) -v us=$((w1 - w0)) 'BEGIN {printf "%.1f", d / (us / 1e6)}')" 130 "a second"
done
# The programs themselves at their first prompt: Zelshell on its graphics
# screen (a steady block cursor), Zelang on the text screen (a blinking one).
prompt_shown() {
    screenshot "$WIN" || return 1
    WHY="row 3 is still empty"
    [ "$(colours_in 24 14 0 28)" -gt 1 ]
}
for program in Zelshell:640:350 Zelang:640:400; do
    IFS=: read -r name w h <<< "$program"
    start_own "$name" "$w" "$h"
    wait_for 30 "$name's prompt" prompt_shown
    clock_us w0
    k0=$(wakeups "$PID")
    sleep 10
    k1=$(wakeups "$PID")
    clock_us w1
    stop_probe
    check "$name at its prompt, wake-ups" "$(awk -v d=$((k1 - k0)) -v us=$((w1 - w0)) 'BEGIN {printf "%.1f", d / (us / 1e6)}')" 130 "a second"
done

echo "2. Key press to changed window pixels (XTEST key, then 1-read-at-a-time polling of a small rectangle)"
start_ready keys
# Each key floods the whole screen with the other colour.
$XWIN latency "$WIN" a 300 200 40 40 50 120 > "$SCRATCH/lat"
summary=$(tail -n1 "$SCRATCH/lat")
stop_probe
echo "  key poll:   $summary"
check "key poll median" "$(sed -E 's/.*median=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
check "key poll max" "$(sed -E 's/.*max=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
start_ready input
# The typed character appears in the cell after "> " (column 3, row 1); its
# top 13 pixel rows only, below them the cursor blinks. Backspace takes it back.
$XWIN latency "$WIN" M 16 0 8 13 50 120 BackSpace > "$SCRATCH/lat"
summary=$(tail -n1 "$SCRATCH/lat")
stop_probe
echo "  line input: $summary"
check "line input median" "$(sed -E 's/.*median=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
check "line input max" "$(sed -E 's/.*max=([0-9.]+).*/\1/' <<< "$summary")" 30 ms

echo "3. Resident size while $KEYS keys are typed into line input (lines of 40 letters and Return)"
start_ready input
send_keys 5000  # warm up
wait_lines "$LINES"
rss0=$(rss_kib "$PID")
sent=0
step=$((KEYS / 10))
clock_us start
while [ "$sent" -lt "$KEYS" ]; do
    send_keys "$step"
    sent=$((sent + step))
    echo "  after $sent keys: VmRSS $(rss_kib "$PID") KiB"
done
clock_us end
secs=$(seconds_between "$start" "$end")
wait_lines "$LINES"
rss1=$(rss_kib "$PID")
received=$(awk '{n += $1 + 1} END {print n + 0}' "$LOG")
stop_probe
echo "  sent $((sent + 5000)) keys in all ($sent measured, in $secs s); the program received $received (Return included)"
echo "  VmRSS $rss0 KiB -> $rss1 KiB"
check "growth" "$(( (rss1 - rss0) > 0 ? rss1 - rss0 : rss0 - rss1 ))" 1024 KiB

exit $VERDICT
