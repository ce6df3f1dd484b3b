#!/bin/bash
# Zelang in a real window: the window follows the "screen" answers (640x400
# at the start, 13 -> 320x200, 9 -> 640x350, 12 -> 640x480), no key is lost
# while the window changes size, "oline" draws
# its line in the foreground (entry 15, white) on screen 12, "beep" sounds
# 783.99 Hz for 0.2 s through SDL's disk audio driver, and "exit" ends the
# program with status 0.
BIN=$1
HERE=$(cd "$(dirname "$0")" && pwd)
TOOLS=$HERE/../../tools
. "$HERE/lib.sh"

start_x

CAPTURE=$E2E_TMP/out.raw
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$CAPTURE SDL_DISKAUDIODELAY=10 "$BIN/Zelang" &
pid=$!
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
    want=${SIZES[i % 5]}
    for _ in $(seq 200); do
        [ "$(window_size "$win")" = "$want" ] && break
        sleep 0.05
    done
    [ "$(window_size "$win")" = "$want" ] ||
        fail "mode change $((i + 1)) of 40 (answer $m): the window is $(window_size "$win"), expected $want: a key was lost"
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
    screenshot "$win"
    for x in 100 101 150 199 200 250 299 300; do
        got=$(pixel "$x" 200)
        [ "$got" = "$WHITE" ] || { wrong="pixel $x,200 is $got, expected $WHITE"; return 1; }
    done
    for p in "99 200" "301 200" "200 199" "200 201" "100 199" "300 201" "320 240"; do
        set -- $p
        got=$(pixel "$1" "$2")
        [ "$got" = "$BLACK" ] || { wrong="pixel $1,$2 is $got, expected $BLACK"; return 1; }
    done
}
for _ in $(seq 50); do
    line_shown && break
    sleep 0.1
done
line_shown || fail "oline on screen 12: $wrong"
echo "ok: oline draws row 200 from x 100 to 300 in white, nothing beside it"

answer beep
sleep 0.6
answer exit
# Waited for in this shell: a subshell cannot learn its sibling's status.
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "\"exit\": Zelang is still running after 10 s"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "\"exit\": exit status $status, expected 0"
echo "ok: \"exit\" ends Zelang with status 0"

[ -s "$CAPTURE" ] || fail "the disk audio driver wrote nothing to $CAPTURE"
python3 "$TOOLS/audio_tones.py" "$CAPTURE" > "$E2E_TMP/tones.txt" || fail "audio_tones.py failed"
echo "tones heard (start ms, length ms, Hz):"
sed 's/^/  /' "$E2E_TMP/tones.txt"
awk '
    NR == 1 && ($3 < 776 || $3 > 792) { print "beep at " $3 " Hz, expected 783.99"; bad = 1 }
    NR == 1 && ($2 < 190 || $2 > 201) { print "beep lasts " $2 " ms, expected 200"; bad = 1 }
    END { if (NR != 1) { print NR " tones heard, expected 1"; bad = 1 } exit bad }
' "$E2E_TMP/tones.txt" || fail "the captured sound is not one beep"
echo "ok: \"beep\" sounds 783.99 Hz for 0.2 s"
