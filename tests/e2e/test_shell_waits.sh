# While Zelshell waits for a command it takes no window events: neither the
# close button nor Ctrl+Break stops it during the wait; both are still
# queued and take effect once the command has ended. "help" runs Manual.bat,
# which shows the command words in a window and is waited for.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
# Manual.bat shows its window with xmessage; without it there is nothing to wait for.
need xmessage

WORK="$SCRATCH/work"
mkdir -p "$WORK"
for f in Zelshell Manual.bat; do
    [ -x "$BIN/$f" ] || fail "$BIN/$f is missing"
    cp "$BIN/$f" "$WORK/"
done

# A command that runs until the test lets it end: it marks that it has
# begun, waits while the file "hold" exists, then marks its end.
cat > "$WORK/hold.sh" <<'EOF'
#!/bin/sh
touch began
while [ -e hold ]; do sleep 0.05; done
touch ended
EOF
chmod +x "$WORK/hold.sh"

start_x

start_shell() {
    start_in "$WORK" ./Zelshell
    SHELL_PID=$PID
    SHELL_WIN=$(wait_window 1)
    wait_size "$SHELL_WIN" 640 350
}

# 1. The close request works at the prompt (so the checks below mean something).
start_shell
close_window "$SHELL_WIN"
expect_exit "$SHELL_PID" 0 "close at the prompt"
echo "ok: the close request ends the shell at the prompt"

# 2. Close while "open" runs a command: the shell lives on until the command
# has ended, then takes the request.
start_shell
touch "$WORK/hold"
type_into "$SHELL_WIN" "open"
key_into "$SHELL_WIN" Return
type_into "$SHELL_WIN" "hold.sh"
key_into "$SHELL_WIN" Return
wait_for 30 "the command to begin" test -e "$WORK/began"
close_window "$SHELL_WIN"
stays_alive "$SHELL_PID" 2 "the close request ended the shell while the command ran"
rm "$WORK/hold"
wait_for 30 "the command to end" test -e "$WORK/ended"
expect_exit "$SHELL_PID" 0 "close after the command"
echo "ok: close during the command is taken after it (alive for 2 s of the command), exit status 0"

# 3. "help" shows Manual.bat's window and waits for it; Ctrl+Break meanwhile does not stop the shell.
start_shell
type_into "$SHELL_WIN" "help"
key_into "$SHELL_WIN" Return
HELP_WIN=
help_shown() {
    HELP_WIN=$(xdotool search --onlyvisible --name '^Zelshell help$' 2>/dev/null | head -n1 || true)
    [ -n "$HELP_WIN" ]
}
wait_for 30 "help's window" help_shown
echo "ok: help opened its window"
key_into "$SHELL_WIN" ctrl+Break
stays_alive "$SHELL_PID" 2 "Ctrl+Break stopped the shell while help was open"
xdotool windowkill "$HELP_WIN"
expect_exit "$SHELL_PID" 0 "Ctrl+Break after help"
echo "ok: Ctrl+Break during help is taken after it, exit status 0"
