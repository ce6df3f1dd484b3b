# The frame probe (tests/fixtures/frame_probe.cpp) in a real window, for the
# scripts that drive it. Source it after window_helpers.sh and start_x, with
# BIN set to the folder of the built binaries.

# The probe runs from a folder of its own: its stdout.txt and stderr.txt go
# there, away from any other program of the bin folder. It logs what it saw
# to LOG, one line each.
DIR="$SCRATCH/probe"
mkdir -p "$DIR"
cp "$BIN/frame_probe" "$DIR/"
LOG="$SCRATCH/log"
BLUE=0,0,170  # background 1, which the probe floods its screen with first

# start_probe MODE: starts the probe in MODE and waits for its window; sets PID and WIN.
start_probe() {
    rm -f "$LOG"
    start_in "$DIR" ./frame_probe "$@" "$LOG"
    WIN=$(wait_window)
    wait_size "$WIN" 640 400
}

# wait_ready MODE: waits until the probe is in its mode: the key poll and
# the timed wait show a blue screen, line input its "> ".
wait_ready() {
    case $1 in
        input) wait_for 30 "line input's prompt" input_prompt_shown ;;
        *) wait_for 30 "the probe's blue screen" pixel_is "$WIN" 320 300 "$BLUE" ;;
    esac
}
input_prompt_shown() {
    screenshot "$WIN" || return 1
    [ "$(colours_in 16 16 0 0)" -gt 1 ]
}
