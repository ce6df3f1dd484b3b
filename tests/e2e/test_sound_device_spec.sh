#!/bin/bash
# A sound device that opens with another rate, format or channel count than
# the platform asks for (22050 Hz, signed 16-bit, stereo): the tones still
# come out at their frequencies and lengths, after the 0.37 s lead-in, and
# the program ends normally (not with 10001). sound_device_probe makes SDL's
# disk audio driver open with each spec below and plays 440 Hz for 0.5 s, a
# 0.25 s rest and 3000 Hz for 0.2 s; the capture is read at that spec.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)

start_x

for spec in "48000 s16le 2" "44100 s16le 2" "44100 u8 1" "48000 s16be 6" "32000 u16le 2"; do
    set -- $spec
    CAPTURE=$SCRATCH/capture-$1-$2-$3.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$CAPTURE SDL_DISKAUDIODELAY=5 \
        "$BIN/sound_device_probe" "$1" "$2" "$3" &
    pid=$!
    wait_exit "$pid" 300
    [ "$EXIT_STATUS" = 0 ] || fail "device at $spec: exit status $EXIT_STATUS, expected 0"
    [ -s "$CAPTURE" ] || fail "device at $spec: the disk audio driver wrote nothing"
    "$PYTHON" "$TOOLS_DIR/audio_tones.py" --rate "$1" --format "$2" --channels "$3" "$CAPTURE" \
        > "$SCRATCH/tones.txt" 2> "$SCRATCH/warnings.txt" || fail "audio_tones.py failed"
    echo "device at $spec: tones heard (start ms, length ms, Hz):"
    sed 's/^/  /' "$SCRATCH/tones.txt"
    [ -s "$SCRATCH/warnings.txt" ] && fail "device at $spec: $(cat "$SCRATCH/warnings.txt")"
    # SDL itself fills the device's first buffers until the platform feeds
    # it, and for unsigned 16-bit it fills them with 0, the lowest level,
    # which reads as a short sound without pitch at the very start: skip it.
    awk -v unsigned16="$([[ $2 == u16* ]] && echo 1)" '
        function near(f, want) { return f > want * 0.99 && f < want * 1.01 }
        unsigned16 && NR == 1 && $1 < 50 && $3 == 0 { next }
        { n++ }
        n == 1 { first_end = $1 + $2 }
        n == 1 && $1 < 365 { print "first tone at " $1 " ms, before the lead-in ended"; bad = 1 }
        n == 1 && !near($3, 440) { print "first tone " $3 " Hz, expected 440"; bad = 1 }
        n == 1 && ($2 < 498 || $2 > 502) { print "first tone lasts " $2 " ms, expected 500"; bad = 1 }
        n == 2 && !near($3, 3000) { print "second tone " $3 " Hz, expected 3000"; bad = 1 }
        n == 2 && ($2 < 198 || $2 > 202) { print "second tone lasts " $2 " ms, expected 200"; bad = 1 }
        n == 2 && ($1 - first_end < 248 || $1 - first_end > 252) {
            print "rest of " $1 - first_end " ms between the tones, expected 250"; bad = 1 }
        END { if (n != 2) { print n + 0 " tones heard, expected 2"; bad = 1 } exit bad }
    ' "$SCRATCH/tones.txt" || fail "device at $spec: the capture is not the probe's tones"
    echo "ok: device at $spec plays 440 Hz for 0.5 s, rests 0.25 s, plays 3000 Hz for 0.2 s"
done
