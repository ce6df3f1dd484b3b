#!/usr/bin/env bash
# When there is no window to be had: no X display, a program thread that
# cannot be started, the X server going away under running programs. Each
# program ends promptly with a non-zero status, says why in one line on the
# terminal it was started from and in stderr.txt, leaves no stdout.txt
# behind, and (in the sanitizer build) trips no sanitizer on the way out.
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
PROGRAMS="Zelshell Tonarium Zelang"

# A folder of its own for each program: its stdout.txt and stderr.txt go there.
for p in $PROGRAMS frame_probe; do
    mkdir -p "$SCRATCH/$p"
    cp "$BIN/$p" "$SCRATCH/$p/"
done

# start PROGRAM [ENV...] [-- ARGS...]: starts the program in its folder with
# the environment changes given (as `env` takes them), its standard error
# (the terminal it was started from) into a file; sets PID.
PID=
start() {
    local p=$1 env_args=() args=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do env_args+=("$1"); shift; done
    [ $# -gt 0 ] && { shift; args=("$@"); }
    rm -f "$SCRATCH/$p/stdout.txt" "$SCRATCH/$p/stderr.txt"
    (cd "$SCRATCH/$p" && exec env "${env_args[@]}" "./$p" "${args[@]}" 2> "$SCRATCH/$p.terminal") &
    PID=$!
}

# expect_failure PROGRAM PID STATUS WHY: waits (generously) for the end, then
# checks the status, the one line in both places and the redirect files.
expect_failure() {
    local p=$1 pid=$2 status=$3 line="$1: $4" dir="$SCRATCH/$1" shown
    wait_exit "$pid" 60
    [ "$EXIT_STATUS" = "$status" ] || fail "$p: exit status $EXIT_STATUS, expected $status: $(cat "$SCRATCH/$p.terminal")"
    shown=$(cat "$SCRATCH/$p.terminal")
    [ "$shown" = "$line" ] || fail "$p: the terminal shows '$shown', expected '$line'"
    shown=$(cat "$dir/stderr.txt" 2>/dev/null || true)
    [ "$shown" = "$line" ] || fail "$p: stderr.txt holds '$shown', expected '$line'"
    [ ! -e "$dir/stdout.txt" ] || fail "$p: stdout.txt left behind"
}

# 1. No X display (as from a text console): no text-art stand-in filling
# stdout.txt, but one line and status 1.
declare -A pids
for p in $PROGRAMS; do
    start "$p" -u DISPLAY -u SDL_VIDEODRIVER
    pids[$p]=$PID
done
for p in $PROGRAMS; do
    expect_failure "$p" "${pids[$p]}" 1 "cannot open a window: no X display (DISPLAY is not set)"
done
echo "ok: without an X display each program says so and ends with status 1"

# 2. A video driver the user chose is used, display or not: the program
# runs (its program thread starts) until SIGTERM, which ends it as the close
# button does.
start Zelang -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
program_thread_running() {
    kill -0 "$PID" 2>/dev/null || fail "Zelang on the dummy driver ended: $(cat "$SCRATCH/Zelang.terminal")"
    WHY="one thread so far"
    [ "$(ls "/proc/$PID/task" 2>/dev/null | wc -l)" -ge 2 ]
}
wait_for 60 "Zelang's program thread" program_thread_running
kill -TERM "$PID"
wait_exit "$PID" 60
[ "$EXIT_STATUS" = 0 ] || fail "Zelang on the dummy driver: exit status $EXIT_STATUS after SIGTERM"
[ ! -e "$SCRATCH/Zelang/stdout.txt" ] && [ ! -e "$SCRATCH/Zelang/stderr.txt" ] || fail "files left behind"
echo "ok: SDL_VIDEODRIVER chosen by the user is used; SIGTERM ends the program with status 0"

start_x

# 3. The program thread cannot be created: the window must not wait for it.
start frame_probe -- nothread
expect_failure frame_probe "$PID" 2 "cannot start the program thread"
echo "ok: a program thread that cannot start is reported, status 2"

# 4. The X server goes away under the three programs, each waiting for keys.
for p in $PROGRAMS; do
    start "$p"
    pids[$p]=$PID
done
wait_window 3 > /dev/null
kill "$XVFB_PID"
XVFB_PID=
for p in $PROGRAMS; do
    expect_failure "$p" "${pids[$p]}" 1 "lost the connection to the X display; the window is gone"
done
echo "ok: when the X server goes away each program says so and ends with status 1"
echo "PASS"
