#!/bin/bash
# Tonarium in a real window with SDL's disk audio driver: "sdf" paints three
# cells in their backgrounds and sounds 2000, 4000 and 5000 Hz in turn after
# the lead-in silence; Esc and a key end it with status 0. Then, with a sound
# driver that cannot open, the first tone ends the process with 10001, which
# a parent sees as 17.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
start_x

# The disk driver writes what the mixer makes to a file, sleeping this many
# milliseconds between buffers (150 unless told); 10 keeps it near real time.
CAPTURE=$SCRATCH/out.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$CAPTURE SDL_DISKAUDIODELAY=10 start_in "$SCRATCH" "$BIN/Tonarium"
pid=$PID
win=$(wait_window)
wait_size "$win" 640 400

type_into "$win" sdf

# Row 2, columns 1 to 4: pixels 0..31 across, 16..31 down. A space shows
# only its cell's background: 2 green, 4 red, 5 magenta, then the empty
# screen's black. The cells follow the tones, so give them a few seconds.
CELLS=("0,170,0 background 2" "170,0,0 background 4" "170,0,170 background 5" "0,0,0 no cell")
cells_shown() {
    local col x y want got
    screenshot "$win" || return 1
    for col in 1 2 3 4; do
        want=${CELLS[col - 1]%% *}
        for x in $(( (col - 1) * 8 )) $(( (col - 1) * 8 + 4 )) $(( col * 8 - 1 )); do
            for y in 16 24 31; do
                got=$(pixel "$x" "$y")
                [ "$got" = "$want" ] || { WHY="row 2 column $col: pixel $x,$y is $got, expected $want (${CELLS[col - 1]#* })"; return 1; }
            done
        done
    done
}
wait_for 30 "the cells of s, d and f" cells_shown
echo "ok: row 2 columns 1-4 show backgrounds 2, 4, 5 (green, red, magenta), then black"

esc_then_key "$win" a
expect_exit "$pid" 0 "Esc and a key"
echo "ok: Esc and a key end Tonarium with status 0"

# The capture, now complete: silence first, then the three tones in order.
[ -s "$CAPTURE" ] || fail "the disk audio driver wrote nothing to $CAPTURE"
"$PYTHON" "$TOOLS_DIR/audio_tones.py" "$CAPTURE" > "$SCRATCH/tones.txt" || fail "audio_tones.py failed"
echo "tones heard (start ms, length ms, Hz):"
sed 's/^/  /' "$SCRATCH/tones.txt"
awk '
    function near(f, want) { return f > want * 0.99 && f < want * 1.01 }
    NR == 1 && $1 < 360 { print "first tone at " $1 " ms, before the lead-in ended"; bad = 1 }
    NR == 1 && !near($3, 2000) { print "first tone " $3 " Hz, expected 2000"; bad = 1 }
    NR == 2 && !near($3, 4000) { print "second tone " $3 " Hz, expected 4000"; bad = 1 }
    NR == 3 && !near($3, 5000) { print "third tone " $3 " Hz, expected 5000"; bad = 1 }
    NR <= 3 && ($2 < 50 || $2 > 56) { print "tone " NR " lasts " $2 " ms, expected one tick"; bad = 1 }
    END { if (NR != 3) { print NR " tones heard, expected 3"; bad = 1 } exit bad }
' "$SCRATCH/tones.txt" || fail "the captured sound is not s, d, f's tones"
echo "ok: the capture holds 2000, 4000 and 5000 Hz in that order after the lead-in"

# A sound device that cannot be opened: the first tone ends the process.
SDL_AUDIODRIVER=nonexistent start_in "$SCRATCH" "$BIN/Tonarium"
pid=$PID
win=$(wait_window)
wait_size "$win" 640 400
type_into "$win" s
expect_exit "$pid" 17 "no sound device (10001 & 255)"
echo "ok: without a sound device the first tone ends Tonarium with 10001 (status 17)"
