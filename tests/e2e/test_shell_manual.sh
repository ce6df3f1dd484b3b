# Manual.bat, the help that "help" runs, on desktops without xmessage: it
# hands a text file with the sixteen command words to xdg-open, and does
# nothing where neither exists. (Its xmessage window: test_shell_waits.sh.)
source "$(dirname "$0")/../../tools/window_helpers.sh"
BIN=$(cd "$1" && pwd)
MANUAL="$BIN/Manual.bat"
[ -x "$MANUAL" ] || fail "$MANUAL is missing or not executable"

WORDS="cls time date text folder calc disp player picture help open jv tonarium dolmex quibbet exit"

# A PATH with the few tools the script may use, and $1 as xdg-open when given.
make_path() {
    local dir="$SCRATCH/$2"
    mkdir -p "$dir"
    for tool in cat mktemp; do ln -sf "$(command -v "$tool")" "$dir/$tool"; done
    if [ -n "$1" ]; then
        printf '#!/bin/sh\n/bin/cp "$1" "%s/opened.txt"\necho "$1" > "%s/opened-name"\n' "$SCRATCH" "$SCRATCH" > "$dir/xdg-open"
        chmod +x "$dir/xdg-open"
    fi
    echo "$dir"
}

# As the shell runs it: /bin/sh -c, standard files on /dev/null.
run_manual() {
    local path=$1 runtime=$2
    (cd "$(dirname "$MANUAL")" && env -i PATH="$path" HOME="$SCRATCH" ${runtime:+XDG_RUNTIME_DIR="$runtime"} \
        /bin/sh -c ./Manual.bat </dev/null >"$SCRATCH/out" 2>&1)
}

# 1. xdg-open gets a text file that lists every command word.
for runtime in "$SCRATCH/runtime" ""; do
    rm -f "$SCRATCH/opened.txt" "$SCRATCH/opened-name"
    [ -n "$runtime" ] && mkdir -p "$runtime" && chmod 700 "$runtime"
    run_manual "$(make_path xdg-open with-xdg)" "$runtime" || fail "Manual.bat failed"
    [ -s "$SCRATCH/opened.txt" ] || fail "xdg-open was not given the help text (runtime dir '${runtime}')"
    for w in $WORDS; do
        grep -Eq "^ +$w +" "$SCRATCH/opened.txt" || fail "the help text lacks \"$w\""
    done
    name=$(cat "$SCRATCH/opened-name")
    case "$name" in *.txt) ;; *) fail "the help file $name is not a .txt file" ;; esac
    if [ -n "$runtime" ]; then
        [ "$(dirname "$name")" = "$runtime" ] || fail "help file $name is not in the private runtime folder"
    else
        rm -f "$name"
    fi
    [ -s "$SCRATCH/out" ] && fail "Manual.bat printed: $(cat "$SCRATCH/out")"
done
echo "ok: xdg-open gets the sixteen command words in a text file"

# 2. Neither xmessage nor xdg-open: nothing happens, successfully.
run_manual "$(make_path "" bare)" "" || fail "Manual.bat failed without a viewer"
[ -s "$SCRATCH/out" ] && fail "Manual.bat printed: $(cat "$SCRATCH/out")"
echo "ok: no viewer, nothing shown"
