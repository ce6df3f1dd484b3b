// The shell's main routine: the screen, the greeting, and the prompt loop
// with its chain of command words.
#include "shell/shell.h"

namespace zelshell {

// Program variables: cleared each time SUB_MAIN starts, then kept across passes of the prompt
// loop.
Text Z;
Text DISP;
Text FONAME;

void SUB_MAIN() {
    Z.clear();
    DISP.clear();
    FONAME.clear();

    sub_screen(9);
    after_statement();
    // Colours 15 and 1 hold from here on; SUB_ERROR also draws its outlines in 15.
    sub_color(15, 1);
    after_statement();
    sub_print("Welcome to ZelvoraOs!", LINE_END);
    after_statement();
    sub_print("", LINE_END);
    after_statement();

    for (;;) {
        // NO_LINE_END keeps the typed answer on the prompt's own row.
        sub_print("Z:>", NO_LINE_END, NO_FIT);
        sub_input(Z);
        after_statement();

        // Each word is compared with the whole typed line, and only one branch runs a pass; a line
        // matching none of them, an empty one included, goes to SUB_ERROR.
        if (test(Z == "cls")) {
            sub_cls();
            after_statement();
        } else if (test(Z == "time")) {
            sub_print(func_time(), LINE_END);
            after_statement();
        } else if (test(Z == "date")) {
            sub_print(func_date(), LINE_END);
            after_statement();
        } else if (test(Z == "text")) {
            SUB_TEXT();
            after_statement();
        } else if (test(Z == "folder")) {
            SUB_FOLDER();
            after_statement();
        } else if (test(Z == "calc")) {
            SUB_CALC();
            after_statement();
        } else if (test(Z == "disp")) {
            // Echoes the answer between two blank lines.
            sub_print("Display: ", NO_LINE_END, NO_FIT);
            sub_input(DISP);
            after_statement();
            sub_print("", LINE_END);
            after_statement();
            sub_print(DISP, LINE_END);
            after_statement();
            sub_print("", LINE_END);
            after_statement();
        } else if (test(Z == "player")) {
            SUB_PLAYER();
            after_statement();
        } else if (test(Z == "picture")) {
            SUB_PICTURE();
            after_statement();
        } else if (test(Z == "help")) {
            // help hands a batch file to the command interpreter directly instead of going through
            // a launcher routine.
            sub_shell("Manual.bat");
            after_statement();
        } else if (test(Z == "open")) {
            // The typed name goes to the command interpreter as it stands; its extension is not
            // checked here.
            sub_print(" File name(.exe/.bat/.com): ", NO_LINE_END, NO_FIT);
            sub_input(FONAME);
            after_statement();
            sub_shell(FONAME);
            after_statement();
        } else if (test(Z == "jv")) {
            SUB_JV();
            after_statement();
        } else if (test(Z == "tonarium")) {
            SUB_TONARIUM();
            after_statement();
        } else if (test(Z == "dolmex")) {
            SUB_DOLMEX();
            after_statement();
        } else if (test(Z == "quibbet")) {
            SUB_QUIBBET();
            after_statement();
        } else if (test(Z == "exit")) {
            // No branch breaks out of the loop; quit is the only way to end it.
            quit();
        } else {
            // Returns only after Enter, with the screen cleared, before the prompt shows again.
            SUB_ERROR();
            after_statement();
        }
    }
}

}  // namespace zelshell
