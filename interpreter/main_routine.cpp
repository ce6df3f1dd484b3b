// The interpreter's main routine. One pass: the prompt, the chain of
// "display", "color", "screen" and "exit", the nine screen-mode tests, the
// "beep" test and the "oline" test, each test on its own.
#include "interpreter/interpreter.h"

namespace zelang {

Text A;
Text DISP;
Single C1;
Single C2;
Text S_TEXT;
Single X1;
Single Y2;
Single X3;
Single Y3;
Single C;
Single S_SINGLE;

namespace {

// A prompt and its line input form one statement; `variable` is a Text or a Single.
template <typename Variable>
void ask(const Text& prompt, Variable& variable) {
    sub_print(prompt, NO_LINE_END, NO_FIT);
    sub_input(variable);
    after_statement();
}

// A colour passes as the low 32 bits of its rounded value, so -1 arrives
// as 4294967295 and lies outside every range.
uint32_t colour_number(Single value) { return static_cast<uint32_t>(static_cast<uint64_t>(func_round(value))); }

void select_screen(int mode) {
    sub_screen(mode);
    after_statement();
}

}  // namespace

void SUB_MAIN() {
    A.clear();
    DISP.clear();
    S_TEXT.clear();
    C1 = C2 = X1 = Y2 = X3 = Y3 = C = S_SINGLE = 0;

    sub_print("Basic Zelvora Language", LINE_END);
    after_statement();
    sub_print("", LINE_END);
    after_statement();

    for (;;) {
        ask(": ", A);

        if (test(A == "display")) {
            ask("(text): ", DISP);
            sub_print(DISP, LINE_END);
            after_statement();
        } else if (test(A == "color")) {
            ask("Color1: ", C1);
            ask("Color2: ", C2);
            sub_color(colour_number(C1), colour_number(C2));
            after_statement();
        } else if (test(A == "screen")) {
            ask("(0,1,2,7,8,9,11,12,13)", S_TEXT);
        } else if (test(A == "exit")) {
            quit();
        }

        if (test(S_TEXT == "0")) select_screen(0);
        if (test(S_TEXT == "1")) select_screen(1);
        if (test(S_TEXT == "2")) select_screen(2);
        if (test(S_TEXT == "7")) select_screen(7);
        if (test(S_TEXT == "8")) select_screen(8);
        if (test(S_TEXT == "9")) select_screen(9);
        if (test(S_TEXT == "11")) select_screen(11);
        if (test(S_TEXT == "12")) select_screen(12);
        if (test(S_TEXT == "13")) select_screen(13);

        if (test(A == "beep")) {
            sub_beep();
            after_statement();
        }

        if (test(A == "oline")) {
            ask("Start axis x: ", X1);
            ask("Start axis y: ", Y2);
            ask("Ending axis x: ", X3);
            ask("Ending axis y: ", Y3);
            ask("Color: ", C);
            // "Prewive" is the prompt as users know it: keep the spelling.
            ask("Prewive time in sec: ", S_SINGLE);
            sub_cls();
            after_statement();
            // In the current foreground; the colour and preview answers are kept only.
            sub_line(X1, Y2, X3, Y3, std::nullopt, LINE);
            after_statement();
        }
    }
}

}  // namespace zelang
