// Error numbers with the messages the error box shows, and the exit codes
// of the process: one place for each, shared by every layer.
#pragma once

#include <string_view>

namespace zc {

// The number a failing operation records for the error box (0: none).
inline constexpr int ERR_NONE = 0;
inline constexpr int ERR_ILLEGAL_FUNCTION_CALL = 5;
inline constexpr int ERR_OVERFLOW = 6;
inline constexpr int ERR_OUT_OF_MEMORY = 7;

// The message the error box shows for an error number.
constexpr std::string_view error_message(int number) {
    switch (number) {
    case ERR_ILLEGAL_FUNCTION_CALL: return "Illegal function call";
    case ERR_OVERFLOW: return "Overflow";
    case ERR_OUT_OF_MEMORY: return "Out of memory";
    default: return "Unprintable error";
    }
}

// Every ordinary end: the program's own quit, the end-of-program prompt,
// No in the error box, the close button, the break keys.
inline constexpr int EXIT_OK = 0;
// After the "Out of memory" box: a failure, not 0.
inline constexpr int EXIT_OUT_OF_MEMORY = 3;
// The sound device cannot be opened (a parent sees the low 8 bits: 17).
inline constexpr int EXIT_NO_SOUND = 10001;
// No window can be opened, or its X display went away.
inline constexpr int EXIT_NO_WINDOW = 1;
// The program thread cannot be started.
inline constexpr int EXIT_NO_THREAD = 2;

}  // namespace zc
