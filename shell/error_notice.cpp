// The notice for a line that is no command: a beep, three nested outlines a
// second apart, four lines of text, and a wait for Enter that ends with a
// cleared screen.
#include "shell/shell.h"

namespace zelshell {

void SUB_ERROR() {
    Text PRESSED;

    sub_beep();
    after_statement();
    sub_line(100, 100, 395, 210, 15, BOX);
    after_statement();
    sub_sleep(1);
    after_statement();
    sub_line(105, 105, 390, 205, 15, BOX);
    after_statement();
    sub_sleep(1);
    after_statement();
    sub_line(110, 110, 385, 200, 15, BOX);
    after_statement();

    sub_locate(10, 16);
    after_statement();
    sub_print("Error!", LINE_END);
    after_statement();
    sub_locate(12, 16);
    after_statement();
    // Lower case here, unlike the greeting's "ZelvoraOs": keep both as they are.
    sub_print("Invalid zelvoraos command", LINE_END);
    after_statement();
    sub_locate(13, 16);
    after_statement();
    sub_print("For more info read Manual", LINE_END);
    after_statement();
    sub_locate(14, 16);
    after_statement();
    sub_print("Press enter to continue", LINE_END);
    after_statement();

    // Polls without pause; any key but Enter is read and dropped.
    do {
        PRESSED = func_inkey();
        after_statement();
        if (test(PRESSED == func_chr(13))) {
            sub_cls();
            after_statement();
        }
    } while (!test(PRESSED == func_chr(13)));
}

}  // namespace zelshell
