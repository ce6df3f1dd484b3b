// The console platform as the programs see it: every operation a program
// may call, and nothing else. Programs include this header only.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

// A text: bytes with an explicit length; any byte allowed, compared exactly.
using Text = std::string;
// The interpreter's numeric variables.
using Single = float;

// sub_print: whether a line end follows the text, and whether the text is
// first moved to a new row when it would run past the last column.
enum LineEnd { NO_LINE_END = 0, LINE_END = 1 };
enum Fit { NO_FIT = 0, FIT = 1 };

// sub_line: a plain line, or the four edges of the box its corners span.
enum LineForm { LINE = 0, BOX = 1 };

// Raised by a program's own quit command, then followed by end().
extern std::atomic<int> close_program;

// The check after every statement: pause, waiting for a tone to start,
// being stopped, then the error box for an error recorded meanwhile.
void after_statement();

// A test (IF, ELSEIF, a loop's end test) is a statement of its own: the
// check follows its evaluation, then the program acts on its result.
inline bool test(bool condition) {
    after_statement();
    return condition;
}

void sub_screen(int mode);
void sub_color(std::optional<uint32_t> foreground, std::optional<uint32_t> background);
void sub_cls();
void sub_locate(int row, int column);
void sub_print(const Text& text, LineEnd line_end, Fit fit = FIT);
void sub_line(Single x1, Single y1, Single x2, Single y2,
              std::optional<uint32_t> colour, LineForm form = LINE);

void sub_input(Text& variable);
void sub_input(Single& variable);

Text func_inkey();
Text func_chr(int code);
int64_t func_round(Single value);

void sub_sound(double frequency, double ticks);
void sub_beep();
void sub_sleep(int seconds);

Text func_time();
Text func_date();
void sub_shell(const Text& command);

void sub_end();
void fix_error();
[[noreturn]] void end();

// Runs a program: opens its window and starts `sub_main` on the program
// thread; returns the process's exit code when the program has ended.
int run_program(void (*sub_main)(), int argc, char** argv);
