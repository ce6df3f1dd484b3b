// The launchers: each hands one fixed command text to the system command
// interpreter and returns once it has ended. Finding the program is the
// command interpreter's job; nothing passes back.
#include "shell/shell.h"

namespace zelshell {

void SUB_TEXT() {
    sub_shell("Scribbo.exe");
    after_statement();
}

void SUB_FOLDER() {
    sub_shell("Filvo.exe");
    after_statement();
}

void SUB_CALC() {
    sub_shell("Numbrix.exe");
    after_statement();
}

void SUB_PLAYER() {
    sub_shell("Melodrix.exe");
    after_statement();
}

// The only program named without an extension.
void SUB_PICTURE() {
    sub_shell("Vistello");
    after_statement();
}

void SUB_JV() {
    sub_shell("JVK1.exe");
    after_statement();
}

// The tone keyboard, found by its file name in the current folder.
void SUB_TONARIUM() {
    sub_shell("TONARIUM.exe");
    after_statement();
}

void SUB_DOLMEX() {
    sub_shell("Dolmex.exe");
    after_statement();
}

void SUB_QUIBBET() {
    sub_shell("Quibbet.exe");
    after_statement();
}

}  // namespace zelshell
