# Zelshell starts the tone keyboard as "TONARIUM.exe" from its working
# folder, waits until it has ended, then prompts again on the row below.
source "$(dirname "$0")/lib.sh"
BIN=$1

# Sets rc to the exit status of process $1.
reap() { wait_exit "$@" >/dev/null; rc=$EXIT_STATUS; }

WORK="$E2E_TMP/work"
mkdir -p "$WORK"
for f in Zelshell Tonarium TONARIUM.exe Manual.bat; do
    [ -x "$BIN/$f" ] || fail "$BIN/$f is missing"
    cp "$BIN/$f" "$WORK/"
done

start_x
cd "$WORK"
./Zelshell &
SHELL_PID=$!
cd - >/dev/null

SHELL_WIN=$(wait_window 1)
wait_size "$SHELL_WIN" 640 350

# Crops a 24 x 14 block (the three cells of "Z:>") of text row $1 from the last screenshot.
prompt_cells() {
    convert "$E2E_TMP/shot.png" -crop "24x14+0+$((14 * ($1 - 1)))" +repage "$E2E_TMP/row$1.png"
}
colours() { convert "$1" -format %k info:; }

# The typed text must have reached the screen before the window freezes for the command.
type_into "$SHELL_WIN" "tonarium"
sleep 0.5
screenshot "$SHELL_WIN"
prompt_cells 3
prompt_cells 4
[ "$(colours "$E2E_TMP/row3.png")" -ge 2 ] || fail "no prompt on row 3"
[ "$(colours "$E2E_TMP/row4.png")" -eq 1 ] || fail "row 4 is not empty before the command"
echo "ok: prompt on row 3, row 4 empty"

key_into "$SHELL_WIN" Return

# The tone keyboard's own window: the one that is not the shell's.
TONE_WIN=
for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null || true); do
        [ "$id" != "$SHELL_WIN" ] && TONE_WIN=$id
    done
    [ -n "$TONE_WIN" ] && break
    sleep 0.05
done
[ -n "$TONE_WIN" ] || fail "the tone keyboard's window did not open"
wait_size "$TONE_WIN" 640 400
echo "ok: tone keyboard window 640x400"
kill -0 "$SHELL_PID" 2>/dev/null || fail "the shell ended while the tone keyboard runs"

# Esc brings the end-of-program prompt, which takes the next key.
key_into "$TONE_WIN" Escape
sleep 0.5
closed=
for _ in $(seq 20); do
    if ! xdotool search --onlyvisible --name '^Untitled$' 2>/dev/null | grep -qx "$TONE_WIN"; then
        closed=1
        break
    fi
    key_into "$TONE_WIN" a 2>/dev/null || true
    sleep 0.3
done
[ -n "$closed" ] || fail "the tone keyboard did not close after Esc and a key"
echo "ok: tone keyboard closed"

# The shell prompts again on the row below the typed command.
for _ in $(seq 40); do
    sleep 0.1
    screenshot "$SHELL_WIN"
    prompt_cells 3
    prompt_cells 4
    [ "$(compare -metric AE "$E2E_TMP/row3.png" "$E2E_TMP/row4.png" null: 2>&1)" = "0" ] && break
done
diff=$(compare -metric AE "$E2E_TMP/row3.png" "$E2E_TMP/row4.png" null: 2>&1 || true)
[ "$diff" = "0" ] || fail "row 4 does not show the prompt ($diff pixels differ from row 3's)"
echo "ok: Z:> again on row 4"

type_into "$SHELL_WIN" "exit"
key_into "$SHELL_WIN" Return
reap "$SHELL_PID"
[ "$rc" = "0" ] || fail "exit status $rc"
echo "ok: exit status 0"
