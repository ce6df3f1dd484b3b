#!/usr/bin/env bash
# Makes the README's pictures from the real windows under Xvfb: each program
# is started, typed into, and its window saved as a PNG in docs/ once it
# shows what the picture is for. Run it after a change that shows on screen.
# Usage: tools/make_pictures.sh [BIN_DIR]   (default build/bin)
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/window_helpers.sh"
BIN=$(cd "${1:-$HERE/../build/bin}" && pwd)
OUT=$HERE/../docs
mkdir -p "$OUT"
start_x

# save NAME: the window as it is now.
save() {
    import -window "$WIN" "$OUT/$1.png"
    echo "wrote docs/$1.png"
}

# shows COLOUR X Y W H: the rectangle holds the colour "r,g,b" somewhere.
shows() {
    screenshot "$WIN" || return 1
    WHY="no $1 in ${4}x$5+$2+$3 yet"
    # grep -c reads to the end: one that stops early would fail the pipe.
    [ "$(convert "$SCRATCH/shot.png" -crop "${4}x$5+$2+$3" +repage -depth 8 txt:- | grep -c "($1)")" -gt 0 ]
}

# Zelshell: a command it answers itself, then a line it does not know, whose
# framed notice waits for Enter.
start_own Zelshell 640 350
type_into "$WIN" disp
key_into "$WIN" Return
type_into "$WIN" "Hello from Zelvora"
key_into "$WIN" Return
type_into "$WIN" dir
key_into "$WIN" Return
# "Press enter to continue" is the notice's last text: row 14, from column 16.
wait_for 30 "the notice's last line" shows 255,255,255 120 182 184 14
save zelshell
key_into "$WIN" Return
type_into "$WIN" exit
key_into "$WIN" Return
expect_exit "$PID" 0 "Zelshell"

# Tonarium: a run of letters, each a tone and a cell in its own colour.
start_own Tonarium 640 400
# Slower than the tones play, so that no key waits (the queue holds 15).
xdotool windowfocus --sync "$WIN"
xdotool type --delay 150 sdfghklqwertyiozxcvbnm
# The last key's cell ("m", background 3) is the 22nd in row 2.
wait_for 60 "the last key's cell" shows 0,170,170 168 16 8 16
save tonarium
esc_then_key "$WIN" a
expect_exit "$PID" 0 "Tonarium"

# Zelang: screen 12, then a line from the bottom-left to the top-right corner.
start_own Zelang 640 400
type_into "$WIN" screen
key_into "$WIN" Return
type_into "$WIN" 12
key_into "$WIN" Return
wait_size "$WIN" 640 480
type_into "$WIN" oline
key_into "$WIN" Return
for answer in 0 479 639 0 15 0; do
    type_into "$WIN" "$answer"
    key_into "$WIN" Return
done
wait_for 30 "the line's end at the top-right corner" shows 255,255,255 636 0 4 4
type_into "$WIN" display
key_into "$WIN" Return
type_into "$WIN" "A line on screen 12"
key_into "$WIN" Return
wait_for 30 "the echoed text" shows 255,255,255 0 16 150 16
save zelang
type_into "$WIN" exit
key_into "$WIN" Return
expect_exit "$PID" 0 "Zelang"
