// Key presses as the window reports them, turned into the platform's key
// values and requests (pause, break). Shared by the SDL and the headless
// front ends so that tests type through the same translation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zc {

// One key press: SDL's key symbol and modifier state and the typed Unicode
// character (0 when none).
struct KeyPress {
    int sym = 0;
    int mod = 0;
    uint32_t unicode = 0;
};

// The key value of a press: one character for a key with a character code,
// NUL and the PC extended code for a key without one, nothing for keys that
// give no value (Shift, Ctrl, Alt alone, characters code page 437 lacks).
std::optional<std::string> key_value(const KeyPress& press);

// The press that types one byte (as a key of a PC keyboard would).
KeyPress press_for_byte(uint8_t byte);

}  // namespace zc
