#!/bin/bash
# Measures the resident memory of a program that plays the longest tone,
# 65535 ticks (one hour), from before it is queued to after it has played.
# A tone is made as it plays, so the memory must stay flat: made whole it
# would take 159 MB at 22050 Hz.
#
#   tools/measure_tone_memory.sh [BIN_DIR] [FREQUENCY]
#
# BIN_DIR holds the built long_tone_probe (default build/bin). SDL's disk
# audio driver writes the sound to /dev/null without pausing, so the hour
# plays as fast as the processor makes it. Exits non-zero when the resident
# size grew by more than 1 MiB while the tone was queued and played.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../build/bin}
FREQUENCY=${2:-1000}
LIMIT_KB=1024
PROBE=$BIN/long_tone_probe
[ -x "$PROBE" ] || { echo "no $PROBE: build the project first" >&2; exit 2; }

source "$HERE/window_helpers.sh"
start_x

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

LOG=$SCRATCH/probe.log
: > "$LOG"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0 "$PROBE" "$LOG" "$FREQUENCY" &
pid=$!

# Resident size every 0.1 s while the probe runs: the last one before the
# long tone is queued (the device is open by then) is the baseline, the
# largest one after it the peak.
start=$(date +%s.%N)
baseline= peak=0 samples=0 last=
while kill -0 "$pid" 2>/dev/null; do
    kb=$(rss_kb "$pid")
    [ -n "$kb" ] || break
    if grep -q ready "$LOG"; then
        [ -n "$baseline" ] || baseline=$kb
        (( kb > peak )) && peak=$kb
        samples=$((samples + 1))
        if (( samples % 20 == 1 )); then
            printf "  %5.1f s: %s kB\n" "$(echo "$(date +%s.%N) - $start" | bc)" "$kb"
        fi
    fi
    last=$kb
    grep -q played "$LOG" && break
    sleep 0.1
done
wait_exit "$pid" 600
elapsed=$(echo "$(date +%s.%N) - $start" | bc)

grep -q played "$LOG" || fail "the tone did not play to its end (exit status $EXIT_STATUS)"
[ "$EXIT_STATUS" = 0 ] || fail "the probe ended with status $EXIT_STATUS"
growth=$((peak - baseline))
echo "one-hour tone at $FREQUENCY Hz played in $(printf %.1f "$elapsed") s"
echo "VmRSS before the tone was queued: $baseline kB; peak until it had played: $peak kB; last: $last kB"
echo "growth: $growth kB (limit $LIMIT_KB kB), $samples samples"
[ "$growth" -le "$LIMIT_KB" ] || fail "resident size grew by $growth kB"
echo "ok: memory flat"
