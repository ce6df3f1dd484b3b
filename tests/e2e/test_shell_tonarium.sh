# Zelshell starts the tone keyboard as "TONARIUM.exe" from its working
# folder, waits until it has ended, then prompts again on the row below.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)

WORK="$SCRATCH/work"
mkdir -p "$WORK"
for f in Zelshell Tonarium TONARIUM.exe Manual.bat; do
    [ -x "$BIN/$f" ] || fail "$BIN/$f is missing"
    cp "$BIN/$f" "$WORK/"
done

start_x
start_in "$WORK" ./Zelshell
SHELL_PID=$PID
SHELL_WIN=$(wait_window 1)
wait_size "$SHELL_WIN" 640 350

# Crops a 24 x 14 block (the three cells of "Z:>") of text row $1 from the last screenshot.
prompt_cells() {
    convert "$SCRATCH/shot.png" -crop "24x14+0+$((14 * ($1 - 1)))" +repage "$SCRATCH/row$1.png"
}
colours() { convert "$1" -format %k info:; }

# The typed text must have reached the screen before the window freezes for
# the command: the word's last letter, column 11 of row 3, is drawn (its
# top 10 pixel rows; below them the cursor blinks).
type_into "$SHELL_WIN" "tonarium"
typed_word_shown() {
    screenshot "$SHELL_WIN" || return 1
    [ "$(colours_in 8 10 80 28)" -ge 2 ]
}
wait_for 30 "\"tonarium\" on the screen" typed_word_shown
prompt_cells 3
prompt_cells 4
[ "$(colours "$SCRATCH/row3.png")" -ge 2 ] || fail "no prompt on row 3"
[ "$(colours "$SCRATCH/row4.png")" -eq 1 ] || fail "row 4 is not empty before the command"
echo "ok: prompt on row 3, row 4 empty"

key_into "$SHELL_WIN" Return

# The tone keyboard's own window: the one that is not the shell's.
TONE_WIN=
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null || true); do
        [ "$id" != "$SHELL_WIN" ] && TONE_WIN=$id
    done
    [ -n "$TONE_WIN" ]
}
wait_for 30 "the tone keyboard's window" other_window
wait_size "$TONE_WIN" 640 400
echo "ok: tone keyboard window 640x400"
kill -0 "$SHELL_PID" 2>/dev/null || fail "the shell ended while the tone keyboard runs"

# Esc brings the end-of-program prompt, which takes the next key.
esc_then_key "$TONE_WIN" a
tone_window_gone() { ! xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null | grep -qx "$TONE_WIN"; }
wait_for 30 "the tone keyboard to close after Esc and a key" tone_window_gone
echo "ok: tone keyboard closed"

# The shell prompts again on the row below the typed command.
prompt_again() {
    screenshot "$SHELL_WIN" || return 1
    prompt_cells 3
    prompt_cells 4
    local diff
    diff=$(compare -metric AE "$SCRATCH/row3.png" "$SCRATCH/row4.png" null: 2>&1 || true)
    WHY="$diff pixels of row 4 differ from row 3's prompt"
    [ "$diff" = 0 ]
}
wait_for 30 "Z:> on row 4" prompt_again
echo "ok: Z:> again on row 4"

type_into "$SHELL_WIN" "exit"
key_into "$SHELL_WIN" Return
expect_exit "$SHELL_PID" 0 "exit"
echo "ok: exit status 0"
