// The console platform as the programs see it: every operation a program
// may call, and nothing else. Programs include this header only.
//
// How a program is written on this platform
// -----------------------------------------
// A program is one main routine, SUB_MAIN, run on the program thread; it
// never returns. Its statements run one after another, and every statement
// ends with the check, after_statement():
//
//     sub_print("Welcome", zc::LINE_END);
//     after_statement();
//
// The check is where the program pauses (the Pause key), waits for its tone
// to start, ends when the window is being closed, and shows the error box
// for an error the statement recorded. Leaving it out changes behaviour:
// the error box comes a statement late, and a stop is not seen until a wait.
//
// - A prompt printed before a line input is one statement with it: print
//   the prompt, call sub_input, then the check once.
// - A test (IF, ELSEIF, a loop's end test) is a statement of its own: write
//   `if (test(condition))`, which runs the check after evaluating it.
// - A program's own "exit" is quit(): the close request, then end().
//
// The operations (sub_* act, func_* give a value) stay in the global
// namespace; everything else a program uses lives in namespace zc.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zc {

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

// The check after every statement: pause, waiting for a tone to start,
// being stopped, then the error box for an error recorded meanwhile.
void after_statement();

// A test is a statement: the check follows its evaluation, then the program
// acts on its result.
inline bool test(bool condition) {
    after_statement();
    return condition;
}

// The error box for the recorded error: Yes clears it and returns, No
// raises the close request and ends.
void fix_error();
// Ends the program thread once the shutdown has begun.
[[noreturn]] void end();
// A program's own quit: raises the close request (`close_program`), then end().
[[noreturn]] void quit();

// Runs a program: opens its window and starts `sub_main` on the program
// thread; returns the process's exit code when the program has ended.
int run_program(std::function<void()> sub_main, int argc, char** argv);

}  // namespace zc

void sub_screen(int mode);
void sub_color(std::optional<uint32_t> foreground, std::optional<uint32_t> background);
void sub_cls();
void sub_locate(int row, int column);
void sub_print(const zc::Text& text, zc::LineEnd line_end, zc::Fit fit = zc::FIT);
void sub_line(zc::Single x1, zc::Single y1, zc::Single x2, zc::Single y2, std::optional<uint32_t> colour,
              zc::LineForm form = zc::LINE);

void sub_input(zc::Text& variable);
void sub_input(zc::Single& variable);

zc::Text func_inkey();
zc::Text func_chr(int code);
// Nearest integer, ties to even; 2^63 and beyond, infinities and NaN give -2^63.
int64_t func_round(zc::Single value);

void sub_sound(double frequency, double ticks);
void sub_beep();
void sub_sleep(int seconds);

zc::Text func_time();
zc::Text func_date();
void sub_shell(const zc::Text& command);

void sub_end();
