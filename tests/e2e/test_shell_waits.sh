# While Zelshell waits for a command it takes no window events: neither the
# close button nor Ctrl+Break stops it during the wait; both are still
# queued and take effect once the command has ended. "help" runs Manual.bat,
# which shows the command words in a window and is waited for.
source "$(dirname "$0")/lib.sh"
BIN=$1
XWIN="$(cd "$(dirname "$0")/../../tools" && pwd)/xwin.py"

# Sets rc to the exit status of process $1.
reap() { wait_exit "$@" >/dev/null; rc=$EXIT_STATUS; }

WORK="$E2E_TMP/work"
mkdir -p "$WORK"
for f in Zelshell Manual.bat; do
    [ -x "$BIN/$f" ] || fail "$BIN/$f is missing"
    cp "$BIN/$f" "$WORK/"
done

start_x

start_shell() {
    cd "$WORK"
    ./Zelshell &
    SHELL_PID=$!
    cd - >/dev/null
    SHELL_WIN=$(wait_window 1)
    wait_size "$SHELL_WIN" 640 350
}

# Asks the window to close, as its close button does (WM_DELETE_WINDOW).
request_close() { python3 "$XWIN" close "$1"; }

alive() { kill -0 "$SHELL_PID" 2>/dev/null; }

# 1. The close request works at the prompt (so the checks below mean something).
start_shell
request_close "$SHELL_WIN"
reap "$SHELL_PID" 50
[ "$rc" = "0" ] || fail "close at the prompt: exit status $rc"
echo "ok: the close request ends the shell at the prompt"

# 2. Close while "open" runs "sleep 3": the shell lives on until the command has ended.
start_shell
type_into "$SHELL_WIN" "open"
key_into "$SHELL_WIN" Return
type_into "$SHELL_WIN" "sleep 3"
key_into "$SHELL_WIN" Return
started=$(date +%s.%N)
sleep 0.3
request_close "$SHELL_WIN"
sleep 1.2
alive || fail "the shell ended 1.5 s into the wait"
sleep 1
alive || fail "the shell ended 2.5 s into the wait"
reap "$SHELL_PID" 60
ended=$(date +%s.%N)
[ "$rc" = "0" ] || fail "exit status $rc after the wait"
awk -v s="$started" -v e="$ended" 'BEGIN { exit !(e - s >= 3) }' || fail "the shell ended before the command did"
echo "ok: close during the command is taken after it ($(awk -v s="$started" -v e="$ended" 'BEGIN { printf "%.1f", e - s }') s), exit status 0"

# 3. "help" shows Manual.bat's window and waits for it; Ctrl+Break meanwhile does not stop the shell.
if command -v xmessage >/dev/null; then
    start_shell
    type_into "$SHELL_WIN" "help"
    key_into "$SHELL_WIN" Return
    HELP_WIN=
    for _ in $(seq 100); do
        HELP_WIN=$(xdotool search --onlyvisible --name '^Zelshell help$' 2>/dev/null | head -n1 || true)
        [ -n "$HELP_WIN" ] && break
        sleep 0.05
    done
    [ -n "$HELP_WIN" ] || fail "help showed no window"
    echo "ok: help opened its window"
    key_into "$SHELL_WIN" ctrl+Break
    sleep 1
    alive || fail "Ctrl+Break stopped the shell while help was open"
    xdotool windowkill "$HELP_WIN"
    reap "$SHELL_PID" 50
    [ "$rc" = "0" ] || fail "exit status $rc after help"
    echo "ok: Ctrl+Break during help is taken after it, exit status 0"
else
    echo "skip: no xmessage, so Manual.bat shows nothing here"
fi
