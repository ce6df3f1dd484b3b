// The tone keyboard's main routine: the exit hint, then an endless key poll.
// Every pass makes all 26 tests (they are not a chain); each key runs its
// own actions in its own order, which decides whether its cell shows before
// or after its tone has started.
#include "tonekeys/tonekeys.h"

namespace tonarium {

Text A;

namespace {

// The three actions a key can take, each one statement.
void tone(double frequency) {
    sub_sound(frequency, 1);
    after_statement();
}

void colour(uint32_t background) {
    sub_color(1, background);
    after_statement();
}

void paint() {
    sub_print(" ", NO_LINE_END);
    after_statement();
}

}  // namespace

void SUB_MAIN() {
    A.clear();

    // "Ecs" is how the users know this hint: keep the spelling.
    sub_print("To exit press Ecs", LINE_END);
    after_statement();

    for (;;) {
        A = func_inkey();
        after_statement();

        // One key a line, as a table: its code, then its actions in order.
        // clang-format off
        if (test(A == func_chr(115))) { tone(2000); colour(2); paint(); }   // s
        if (test(A == func_chr(97))) { colour(3); paint(); tone(3000); }    // a
        if (test(A == func_chr(100))) { colour(4); paint(); tone(4000); }   // d
        if (test(A == func_chr(102))) { colour(5); paint(); tone(5000); }   // f
        if (test(A == func_chr(103))) { colour(6); paint(); tone(6000); }   // g
        if (test(A == func_chr(104))) { colour(7); paint(); tone(7000); }   // h
        if (test(A == func_chr(106))) { colour(8); paint(); tone(8000); }   // j
        if (test(A == func_chr(107))) { colour(9); paint(); tone(9000); }   // k
        if (test(A == func_chr(108))) { colour(3); paint(); tone(10000); }  // l
        if (test(A == func_chr(113))) { tone(1000); colour(14); paint(); }  // q
        if (test(A == func_chr(119))) { colour(9); paint(); tone(3250); }   // w
        if (test(A == func_chr(101))) { colour(7); paint(); tone(2346); }   // e
        if (test(A == func_chr(114))) { colour(5); tone(8976); paint(); }   // r
        if (test(A == func_chr(116))) { colour(14); paint(); tone(5550); }  // t
        if (test(A == func_chr(117))) { tone(350); colour(4); }             // u: no cell
        if (test(A == func_chr(105))) { colour(9); paint(); tone(400); }    // i
        if (test(A == func_chr(111))) { colour(2); paint(); tone(3000); }   // o
        if (test(A == func_chr(121))) { colour(3); paint(); tone(3525); }   // y
        if (test(A == func_chr(122))) { colour(12); tone(1243); paint(); }  // z
        if (test(A == func_chr(120))) { tone(6444); colour(15); paint(); }  // x
        if (test(A == func_chr(99))) { colour(12); paint(); tone(1660); }   // c
        if (test(A == func_chr(118))) { colour(6); paint(); tone(9999); }   // v
        if (test(A == func_chr(98))) { colour(15); tone(3535); paint(); }   // b
        if (test(A == func_chr(110))) { colour(9); paint(); tone(75); }     // n
        if (test(A == func_chr(109))) { colour(3); paint(); tone(90); }     // m
        if (test(A == func_chr(27))) {                                      // Esc
            sub_end();
            after_statement();
        }
        // clang-format on
    }
}

}  // namespace tonarium
