#!/bin/bash
# Zelang in a real window: the window follows the "screen" answers (640x400
# at the start, 13 -> 320x200, 9 -> 640x350, 12 -> 640x480), no key is lost
# while the window changes size, "oline" draws
# its line in the foreground (entry 15, white) on screen 12, "beep" sounds
# 783.99 Hz for 0.2 s through SDL's disk audio driver, and "exit" ends the
# program with status 0.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
start_x

CAPTURE=$SCRATCH/out.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$CAPTURE SDL_DISKAUDIODELAY=10 start_in "$SCRATCH" "$BIN/Zelang"
pid=$PID
win=$(wait_window)
wait_size "$win" 640 400
echo "ok: the window opens at 640x400 (the text screen)"

# One line typed at the prompt, then Enter.
answer() {
    type_into "$win" "$1"
    key_into "$win" Return
}

for step in "13 320 200" "9 640 350" "12 640 480"; do
    set -- $step
    answer screen
    answer "$1"
    wait_size "$win" "$2" "$3"
    echo "ok: \"screen\" answered $1 makes the window $2x$3"
done

# 40 mode changes, each answer's Enter held about 10 ms and the next line
# typed at once, while the window changes size: no key may be lost. A lost
# key leaves the window at its old size or at another, since each answer
# gives a size other than the one before. One xdotool types each round
# ("key" holds a key for half its delay), so that a slow start cannot come
# between the keys.
MODES=(13 12 9 2 0)
SIZES=("320 200" "640 480" "640 350" "640 200" "640 400")
answer screen
for i in $(seq 0 39); do
    m=${MODES[i % 5]}
    xdotool key --delay 12 $(echo "$m" | sed 's/./& /g') key --delay 20 Return key --delay 12 s c r e e n Return
    wait_for 30 "mode change $((i + 1)) of 40 (answer $m) to size the window ${SIZES[i % 5]/ /x}, which a lost key stops" \
        size_is "$win" ${SIZES[i % 5]}
done
echo "ok: 40 mode changes with the next line typed at once lose no key"
answer 12
wait_size "$win" 640 480

# A line along row 200 from x 100 to 300 on screen 12 (white on black).
answer oline
for a in 100 200 300 200 "" ""; do answer "$a"; done
WHITE=255,255,255
BLACK=0,0,0
line_shown() {
    local x y got
    screenshot "$win" || return 1
    for x in 100 101 150 199 200 250 299 300; do
        got=$(pixel "$x" 200)
        [ "$got" = "$WHITE" ] || { WHY="pixel $x,200 is $got, expected $WHITE"; return 1; }
    done
    for p in "99 200" "301 200" "200 199" "200 201" "100 199" "300 201" "320 240"; do
        set -- $p
        got=$(pixel "$1" "$2")
        [ "$got" = "$BLACK" ] || { WHY="pixel $1,$2 is $got, expected $BLACK"; return 1; }
    done
}
wait_for 30 "oline's line on screen 12" line_shown
echo "ok: oline draws row 200 from x 100 to 300 in white, nothing beside it"

# "exit" ends the program, and the capture with it, at once: it waits until
# the capture holds the beep's end and some silence after it.
answer beep
beep_captured() {
    local frames
    # A capture read in the middle of a write may end in part of a frame.
    "$PYTHON" "$TOOLS_DIR/audio_tones.py" "$CAPTURE" > "$SCRATCH/tones.txt" 2>/dev/null || return 1
    frames=$(($(stat -c %s "$CAPTURE") / 4))
    WHY="tones so far: $(tr '\n' ' ' < "$SCRATCH/tones.txt")"
    awk -v ms="$((frames * 1000 / 22050))" 'END { exit !(NR > 0 && $1 + $2 + 50 <= ms) }' "$SCRATCH/tones.txt"
}
wait_for 30 "the beep in the capture" beep_captured
answer exit
expect_exit "$pid" 0 "\"exit\""
echo "ok: \"exit\" ends Zelang with status 0"

[ -s "$CAPTURE" ] || fail "the disk audio driver wrote nothing to $CAPTURE"
"$PYTHON" "$TOOLS_DIR/audio_tones.py" "$CAPTURE" > "$SCRATCH/tones.txt" || fail "audio_tones.py failed"
echo "tones heard (start ms, length ms, Hz):"
sed 's/^/  /' "$SCRATCH/tones.txt"
awk '
    NR == 1 && ($3 < 776 || $3 > 792) { print "beep at " $3 " Hz, expected 783.99"; bad = 1 }
    NR == 1 && ($2 < 190 || $2 > 201) { print "beep lasts " $2 " ms, expected 200"; bad = 1 }
    END { if (NR != 1) { print NR " tones heard, expected 1"; bad = 1 } exit bad }
' "$SCRATCH/tones.txt" || fail "the captured sound is not one beep"
echo "ok: \"beep\" sounds 783.99 Hz for 0.2 s"
