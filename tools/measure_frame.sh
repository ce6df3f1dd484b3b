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
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=$(cd "${1:-$HERE/../build/bin}" && pwd)
KEYS=${2:-100000}
XWIN="/usr/bin/python3 $HERE/xwin.py"
source "$HERE/../tests/e2e/lib.sh"
start_x

DIR="$E2E_TMP/probe"
mkdir -p "$DIR"
cp "$BIN/frame_probe" "$DIR/"
LOG="$E2E_TMP/log"
HZ=$(getconf CLK_TCK)
VERDICT=0

start_probe() {
    rm -f "$LOG"
    (cd "$DIR" && exec ./frame_probe "$@" "$LOG") &
    PID=$!
    WIN=$(wait_window)
    wait_size "$WIN" 640 400
    sleep 1  # past start-up
}

stop_probe() {
    $XWIN close "$WIN"
    wait_exit "$PID" > /dev/null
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
    start_probe "$mode"
    t0=$(cpu_ticks "$PID")
    w0=$(wakeups "$PID")
    sleep 10
    t1=$(cpu_ticks "$PID")
    w1=$(wakeups "$PID")
    stop_probe
    check "$mode" "$(awk -v d=$((t1 - t0)) -v hz="$HZ" 'BEGIN {printf "%.2f", d / hz / 10 * 100}')" 3 "% of one core"
    check "$mode wake-ups" "$(awk -v d=$((w1 - w0)) 'BEGIN {printf "%.1f", d / 10}')" 130 "a second"
done
for program in Zelshell:640:350 Zelang:640:400; do
    IFS=: read -r name w h <<< "$program"
    mkdir -p "$E2E_TMP/$name"
    cp "$BIN/$name" "$E2E_TMP/$name/"
    (cd "$E2E_TMP/$name" && exec "./$name") &
    PID=$!
    WIN=$(wait_window)
    wait_size "$WIN" "$w" "$h"
    sleep 1  # at its prompt
    w0=$(wakeups "$PID")
    sleep 10
    w1=$(wakeups "$PID")
    stop_probe
    check "$name at its prompt, wake-ups" "$(awk -v d=$((w1 - w0)) 'BEGIN {printf "%.1f", d / 10}')" 130 "a second"
done

echo "2. Key press to changed window pixels (XTEST key, then 1-read-at-a-time polling of a small rectangle)"
start_probe keys
# Each key floods the whole screen with the other colour.
$XWIN latency "$WIN" a 300 200 40 40 50 120 > "$E2E_TMP/lat"
summary=$(tail -n1 "$E2E_TMP/lat")
stop_probe
echo "  key poll:   $summary"
check "key poll median" "$(sed -E 's/.*median=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
check "key poll max" "$(sed -E 's/.*max=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
start_probe input
# The typed character appears in the cell after "> " (column 3, row 1); its
# top 13 pixel rows only, below them the cursor blinks. Backspace takes it back.
$XWIN latency "$WIN" M 16 0 8 13 50 120 BackSpace > "$E2E_TMP/lat"
summary=$(tail -n1 "$E2E_TMP/lat")
stop_probe
echo "  line input: $summary"
check "line input median" "$(sed -E 's/.*median=([0-9.]+).*/\1/' <<< "$summary")" 30 ms
check "line input max" "$(sed -E 's/.*max=([0-9.]+).*/\1/' <<< "$summary")" 30 ms

echo "3. Resident size while $KEYS keys are typed into line input (lines of 40 letters and Return)"
start_probe input
$XWIN keys "$WIN" 5000 12 12 > /dev/null  # warm up
sleep 0.5
rss0=$(rss_kib "$PID")
sent=0
step=$((KEYS / 10))
start=$(date +%s.%N)
while [ "$sent" -lt "$KEYS" ]; do
    $XWIN keys "$WIN" "$step" 12 12 > /dev/null
    sent=$((sent + step))
    echo "  after $sent keys: VmRSS $(rss_kib "$PID") KiB"
done
secs=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}')
sleep 0.5
rss1=$(rss_kib "$PID")
received=$(awk '{n += $1 + 1} END {print n + 0}' "$LOG")
stop_probe
echo "  sent $((sent + 5000)) keys in all ($sent measured, in $secs s); the program received $received (Return included)"
echo "  VmRSS $rss0 KiB -> $rss1 KiB"
check "growth" "$(( (rss1 - rss0) > 0 ? rss1 - rss0 : rss0 - rss1 ))" 1024 KiB

exit $VERDICT
