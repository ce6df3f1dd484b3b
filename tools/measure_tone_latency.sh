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
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../build/bin}
PRESSES=${2:-200}
PROBE=$BIN/tonarium_latency_probe
[ -x "$PROBE" ] || { echo "no $PROBE: build the project first" >&2; exit 2; }

. "$HERE/../tests/e2e/lib.sh"
# Waits for process $1 to end and sets STATUS to its exit status.
await_exit() { wait_exit "$1" >/dev/null; STATUS=$EXIT_STATUS; }

start_x
echo "audio driver: $SDL_AUDIODRIVER"

LOG=$E2E_TMP/probe.log
"$PROBE" "$LOG" &
probe=$!
win=$(wait_window)
wait_size "$win" 640 400
xdotool windowfocus --sync "$win"

# The first key opens the sound device; then every letter of the keyboard in turn.
letters=sqxrzbadfghjklwetuioycvnm
keys=s
for ((i = 0; i < PRESSES; i++)); do keys+=${letters:i % ${#letters}:1}; done
python3 "$HERE/xtest_keys.py" --first-pause 1000 --gap 150 250 "$keys" > "$E2E_TMP/presses.txt"
sleep 0.5
# What the probe saw of these presses alone, before the keys that end it.
cp "$LOG" "$E2E_TMP/seen.log"

# End it the way a user would: Esc, then any key.
xdotool key Escape
sleep 0.3
xdotool key a
await_exit "$probe"
[ "$STATUS" = 0 ] || echo "warning: the probe ended with status $STATUS" >&2

python3 "$HERE/tone_latency_report.py" "$E2E_TMP/presses.txt" "$E2E_TMP/seen.log"
