// The platform's own words for the keyboard: which key went down, the
// modifier keys held with it and the character it typed, and the key value
// a PC gives for that. The front ends translate their window's key events
// into these words; nothing here knows a window system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zc {

// A key of the keyboard. Keys that type a printable ASCII character have no
// name of their own: they are the character they type without Shift or Caps
// Lock (char_key('a'), char_key('1'), char_key('-')), values 32 to 126.
enum class Key : uint16_t {
    Space = ' ',
    Other = 256,  // a key without a name here; the character it types still counts
    Enter,
    Escape,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    Pause,
    Break,
    ScrollLock,
    // Modifier and lock keys: alone they give no key value.
    Shift,
    Ctrl,
    Alt,
    AltGr,
    Super,
    Compose,
    CapsLock,
    NumLock,
};

// The key that types `c` (a printable ASCII character; letters in either case).
constexpr Key char_key(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return static_cast<Key>(static_cast<unsigned char>(c));
}

// The modifier keys held with a press, as bits. AltGr is not Alt: it only
// changes the character a key types.
inline constexpr uint8_t MOD_SHIFT = 1;
inline constexpr uint8_t MOD_CTRL = 2;
inline constexpr uint8_t MOD_ALT = 4;

// One key press.
struct KeyPress {
    Key key = Key::Other;
    uint8_t mods = 0;
    char32_t character = 0;  // the Unicode character it typed; 0 when none
    // The window's key repeat: the key went down again without being released.
    bool repeat = false;
};

// The key value of a press: one character for a key with a character code,
// NUL and the PC extended code for a key without one, nothing for keys that
// give no value (Shift, Ctrl, Alt alone, characters code page 437 lacks).
std::optional<std::string> key_value(const KeyPress& press);

// The press that types one byte (as a key of a PC keyboard would).
KeyPress press_for_byte(uint8_t byte);

}  // namespace zc
