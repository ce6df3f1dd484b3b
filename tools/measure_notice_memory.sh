#!/bin/bash
# Measures Zelshell's resident memory while its error notice waits for Enter:
# the key loop polls without pause, and its memory must stay flat.
# Usage: tools/measure_notice_memory.sh [bin-dir] [seconds]
# Exits non-zero when the resident size grew by more than 1 MiB.
source "$(dirname "$0")/window_helpers.sh"
BIN=$(cd "${1:-$TOOLS_DIR/../build/bin}" && pwd)
SECONDS_TO_WAIT=${2:-60}
LIMIT_KB=1024

[ -x "$BIN/Zelshell" ] || fail "$BIN/Zelshell is missing"
WORK="$SCRATCH/work"
mkdir -p "$WORK"
cp "$BIN/Zelshell" "$WORK/"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

start_x
start_in "$WORK" ./Zelshell
WIN=$(wait_window 1)
wait_size "$WIN" 640 350

# After the beep and two one-second waits the notice prints its last line,
# "Press enter to continue" on row 14 from column 16, and polls for keys.
type_into "$WIN" "bad"
key_into "$WIN" Return
last_line_shown() {
    screenshot "$WIN" || return 1
    [ "$(colours_in 184 14 120 182)" -gt 1 ]
}
wait_for 30 "the notice's last line" last_line_shown

start_kb=$(rss_kb "$PID")
start_cpu=$(cpu_ticks "$PID")
clock_us start_us
echo "notice waiting for Enter; VmRSS at start: $start_kb kB"
for ((t = 0; t < SECONDS_TO_WAIT; )); do
    step=$((SECONDS_TO_WAIT - t < 10 ? SECONDS_TO_WAIT - t : 10))
    sleep "$step"
    t=$((t + step))
    kill -0 "$PID" 2>/dev/null || fail "Zelshell ended during the wait"
    echo "  after $t s: $(rss_kb "$PID") kB"
done
end_kb=$(rss_kb "$PID")
end_cpu=$(cpu_ticks "$PID")
clock_us end_us
growth=$((end_kb - start_kb))
cpu_share=$(awk -v c=$((end_cpu - start_cpu)) -v hz="$(getconf CLK_TCK)" -v us=$((end_us - start_us)) \
    'BEGIN { printf "%.0f", 100 * c / hz / (us / 1e6) }')
echo "VmRSS after $SECONDS_TO_WAIT s: $end_kb kB; growth: $growth kB (limit $LIMIT_KB kB)"
echo "processor time meanwhile: $cpu_share% of one core"

key_into "$WIN" Return
type_into "$WIN" "exit"
key_into "$WIN" Return
expect_exit "$PID" 0 "exit after the notice"

[ "$growth" -le "$LIMIT_KB" ] || fail "resident size grew by $growth kB"
echo "ok: memory flat"
