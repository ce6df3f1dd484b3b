#!/bin/bash
# Measures Zelshell's resident memory while its error notice waits for Enter:
# the key loop polls without pause, and its memory must stay flat.
# Usage: tools/measure_notice_memory.sh [bin-dir] [seconds]
# Exits non-zero when the resident size grew by more than 1 MiB.
source "$(dirname "$0")/../tests/e2e/lib.sh"
BIN=${1:-$(dirname "$0")/../build/bin}
SECONDS_TO_WAIT=${2:-60}
LIMIT_KB=1024

[ -x "$BIN/Zelshell" ] || fail "$BIN/Zelshell is missing"
WORK="$E2E_TMP/work"
mkdir -p "$WORK"
cp "$BIN/Zelshell" "$WORK/"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

start_x
cd "$WORK"
./Zelshell &
PID=$!
cd - >/dev/null
WIN=$(wait_window 1)
wait_size "$WIN" 640 350

type_into "$WIN" "bad"
key_into "$WIN" Return
sleep 3  # the beep, two one-second waits, then the key loop

start_kb=$(rss_kb "$PID")
start_cpu=$(cpu_ticks "$PID")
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
growth=$((end_kb - start_kb))
cpu_share=$(awk -v c=$((end_cpu - start_cpu)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_TO_WAIT" \
    'BEGIN { printf "%.0f", 100 * c / hz / s }')
echo "VmRSS after $SECONDS_TO_WAIT s: $end_kb kB; growth: $growth kB (limit $LIMIT_KB kB)"
echo "processor time meanwhile: $cpu_share% of one core"

key_into "$WIN" Return
type_into "$WIN" "exit"
key_into "$WIN" Return
wait_exit "$PID" > "$E2E_TMP/status"
[ "$(cat "$E2E_TMP/status")" = "0" ] || fail "exit status $(cat "$E2E_TMP/status")"

[ "$growth" -le "$LIMIT_KB" ] || fail "resident size grew by $growth kB"
echo "ok: memory flat"
