#!/bin/sh
# Zelshell's help file: shows the shell's command words in a window with
# what the desktop offers, and does nothing where there is neither.

help_text() {
    cat <<'TEXT'
Zelshell commands (type them exactly, in lower case):

  cls       clear the screen
  time      show the time
  date      show the date
  disp      show a line you type
  text      start the text editor (Scribbo.exe)
  folder    start the file browser (Filvo.exe)
  calc      start the calculator (Numbrix.exe)
  player    start the music player (Melodrix.exe)
  picture   start the picture viewer (Vistello)
  help      show this list
  open      run a program by its file name
  jv        start JVK1.exe
  tonarium  start the tone keyboard (TONARIUM.exe)
  dolmex    start Dolmex.exe
  quibbet   start Quibbet.exe
  exit      leave Zelshell
TEXT
}

if command -v xmessage >/dev/null 2>&1; then
    # Waits until the window is closed.
    help_text | xmessage -title "Zelshell help" -center -file -
elif command -v xdg-open >/dev/null 2>&1; then
    # The viewer may read the file after xdg-open has returned, so it stays;
    # a private folder where there is one, else a fresh file of our own.
    if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -w "$XDG_RUNTIME_DIR" ]; then
        file="$XDG_RUNTIME_DIR/Zelshell-help.txt"
    else
        file=$(mktemp --suffix=.txt) || exit 0
    fi
    help_text > "$file" && xdg-open "$file"
fi
exit 0
