#!/bin/bash
# Measures Tonarium's delay from a key press to its tone's first sample in
# the mixer's output, with an idle tone queue, after the first tone (which
# waits for the lead-in silence on purpose and is left out).
#
#   tools/measure_tone_latency.sh [BIN_DIR] [PRESSES]
#
# BIN_DIR holds the built tonarium_latency_probe (default build/bin).
#
# How: tonarium_latency_probe runs Tonarium's own routine on the real
# platform in a window on a private Xvfb, with SDL's audio driver from
# $SDL_AUDIODRIVER (default "dummy", which asks for a buffer each buffer's
# length of time, as a sound card does). tools/xtest_keys.py presses letter
# keys through XTest 150 to 250 ms apart (a tone lasts 55 ms, so the queue
# is idle at every press) and logs each press on the monotonic clock; a
# watcher thread in the probe logs on the same clock when the window took
# each key in and when the mixer wrote each tone's first sample.
# tools/tone_latency_report.py pairs them up and prints the percentiles; it
# exits 1 when the median is 30 ms or more.
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/window_helpers.sh"
BIN=$(cd "${1:-$HERE/../build/bin}" && pwd)
PRESSES=${2:-200}
PROBE=$BIN/tonarium_latency_probe
[ -x "$PROBE" ] || { echo "no $PROBE: build the project first" >&2; exit 2; }

start_x
echo "audio driver: $SDL_AUDIODRIVER"

LOG=$SCRATCH/probe.log
start_in "$SCRATCH" "$PROBE" "$LOG"
probe=$PID
win=$(wait_window)
wait_size "$win" 640 400
xdotool windowfocus --sync "$win"

# The first key opens the sound device; then every letter of the keyboard in turn.
letters=sqxrzbadfghjklwetuioycvnm
keys=s
for ((i = 0; i < PRESSES; i++)); do keys+=${letters:i % ${#letters}:1}; done
"$PYTHON" "$TOOLS_DIR/xtest_keys.py" --first-pause 1000 --gap 150 250 "$keys" > "$SCRATCH/presses.txt"
# What the probe saw of these presses alone, before the keys that end it:
# each press taken in, and its tone's first sample (after the silence queued first).
presses=${#keys}
all_seen() {
    local taken sounded
    taken=$(grep -c '^key ' "$LOG" || true)
    sounded=$(grep -c '^sound ' "$LOG" || true)
    WHY="$taken keys and $sounded sounds so far"
    [ "$taken" -ge "$presses" ] && [ "$sounded" -ge $((presses + 1)) ]
}
wait_for 30 "the probe to log $presses keys and $((presses + 1)) sounds" all_seen
cp "$LOG" "$SCRATCH/seen.log"

# End it the way a user would: Esc, then any key.
esc_then_key "$win" a
wait_exit "$probe"
[ "$EXIT_STATUS" = 0 ] || echo "warning: the probe ended with status $EXIT_STATUS" >&2

"$PYTHON" "$TOOLS_DIR/tone_latency_report.py" "$SCRATCH/presses.txt" "$SCRATCH/seen.log"
