/*
 * Translates key presses into the byte strings a PC program reads, and one byte back into a press.
 * key_value tries its cases in a fixed order, the first match winning: modifier keys, function
 * keys, cursor and editing keys, Alt combinations, Shift or Ctrl specials, then the typed
 * character in code page 437. Keys with no character code become NUL plus an extended code.
 */
#include "console/input/keys.h"

#include <cstring>

#include "console/screen/cp437.h"

namespace zc {
namespace {

// Brace initialisation keeps the leading NUL; building the string from a C string would stop at it
// and give an empty value.
std::string extended(int code) { return std::string{'\0', static_cast<char>(code)}; }

bool has(const KeyPress& press, uint8_t mod) { return (press.mods & mod) != 0; }

bool is_modifier(Key key) {
    switch (key) {
    case Key::Shift:
    case Key::Ctrl:
    case Key::Alt:
    case Key::AltGr:
    case Key::Super:
    case Key::Compose:
    case Key::CapsLock:
    case Key::NumLock:
    case Key::ScrollLock: return true;
    default: return false;
    }
}

// F1 to F12: the PC gives each its own code with Alt, else Ctrl, else Shift.
std::optional<int> function_key_code(const KeyPress& press) {
    const int k = static_cast<int>(press.key);
    // Relies on F1 to F12 being consecutive in Key. F3 with Ctrl: i = 2, giving 94 + 2 = 96.
    if (k < static_cast<int>(Key::F1) || k > static_cast<int>(Key::F12)) return std::nullopt;
    const int i = k - static_cast<int>(Key::F1);
    if (i < 10) {
        if (has(press, MOD_ALT)) return 104 + i;
        if (has(press, MOD_CTRL)) return 94 + i;
        if (has(press, MOD_SHIFT)) return 84 + i;
        return 59 + i;
    }
    // F11 and F12 have their own block: F11 with Shift gives j = 0 and so 135.
    const int j = i - 10;
    if (has(press, MOD_ALT)) return 139 + j;
    if (has(press, MOD_CTRL)) return 137 + j;
    if (has(press, MOD_SHIFT)) return 135 + j;
    return 133 + j;
}

// The keypad's keys with Num Lock off (no character typed) are the cursor
// and editing keys beside them.
Key keypad_as_cursor(Key key) {
    switch (key) {
    case Key::Keypad7: return Key::Home;
    case Key::Keypad8: return Key::Up;
    case Key::Keypad9: return Key::PageUp;
    case Key::Keypad4: return Key::Left;
    case Key::Keypad6: return Key::Right;
    case Key::Keypad1: return Key::End;
    case Key::Keypad2: return Key::Down;
    case Key::Keypad3: return Key::PageDown;
    case Key::Keypad0: return Key::Insert;
    case Key::KeypadPeriod: return Key::Delete;
    default: return key;
    }
}

// The cursor and editing keys: plain (also with Shift) and with Ctrl.
std::optional<int> cursor_key_code(Key key, bool ctrl) {
    switch (key) {
    case Key::Home: return ctrl ? 119 : 71;
    case Key::Up: return ctrl ? 141 : 72;
    case Key::PageUp: return ctrl ? 132 : 73;
    case Key::Left: return ctrl ? 115 : 75;
    case Key::Right: return ctrl ? 116 : 77;
    case Key::End: return ctrl ? 117 : 79;
    case Key::Down: return ctrl ? 145 : 80;
    case Key::PageDown: return ctrl ? 118 : 81;
    case Key::Insert: return ctrl ? 146 : 82;
    case Key::Delete: return ctrl ? 147 : 83;
    default: return std::nullopt;
    }
}

// Alt with a letter gives the PC's scan code of the letter's key, row by
// row of the keyboard; Alt with a digit, - or = the codes 120 to 131.
std::optional<int> alt_code(Key key) {
    const int k = static_cast<int>(key);
    // Space, control values and the named keys from 256 up have no Alt code. Alt with w is found
    // at place 1 of the top row, giving 16 + 1 = 17; Alt with 0 gives 129.
    if (k <= ' ' || k > '~') return std::nullopt;
    const char c = static_cast<char>(k);
    struct Row {
        const char* letters;
        int first;
    };
    for (const Row& row : {Row{"qwertyuiop", 16}, Row{"asdfghjkl", 30}, Row{"zxcvbnm", 44}})
        if (const char* at = std::strchr(row.letters, c)) return row.first + static_cast<int>(at - row.letters);
    if (c >= '1' && c <= '9') return 120 + (c - '1');
    if (c == '0') return 129;
    if (c == '-') return 130;
    if (c == '=') return 131;
    return std::nullopt;
}

// The character a key types when the window reports none.
char32_t usual_character(Key key) {
    switch (key) {
    case Key::Enter:
    case Key::KeypadEnter: return 13;
    case Key::Escape: return 27;
    case Key::Backspace: return 8;
    case Key::Tab: return 9;
    default: return 0;
    }
}

}  // namespace

std::optional<std::string> key_value(const KeyPress& press) {
    if (is_modifier(press.key)) return std::nullopt;
    const bool shift = has(press, MOD_SHIFT), ctrl = has(press, MOD_CTRL), alt = has(press, MOD_ALT);
    if (auto code = function_key_code(press)) return extended(*code);
    // Keypad keys count as cursor keys only when they typed no character, so with Num Lock on,
    // keypad 7 types its digit.
    const Key cursor = press.character == 0 ? keypad_as_cursor(press.key) : press.key;
    if (auto code = cursor_key_code(cursor, ctrl)) return extended(*code);
    // The Alt code comes from the key, not the character, so Shift and Caps Lock leave it alone;
    // an Alt key without a code falls through to its character.
    if (alt)
        if (auto code = alt_code(press.key)) return extended(*code);
    if (!alt) {
        // These hold only without Alt; Shift with Ctrl and Tab falls through to the typed
        // character.
        if (press.key == Key::Tab && shift && !ctrl) return extended(15);
        if ((press.key == Key::Enter || press.key == Key::KeypadEnter) && ctrl) return std::string(1, '\n');
        if (press.key == Key::Backspace && ctrl) return std::string(1, '\x7f');
    }
    const char32_t c = press.character != 0 ? press.character : usual_character(press.key);
    // A key that types nothing and has no usual character, such as Keypad5 with Num Lock off,
    // gives no value.
    if (c == 0) return std::nullopt;
    auto byte = unicode_to_cp437(c);
    if (!byte) return std::nullopt;
    return std::string(1, static_cast<char>(*byte));
}

KeyPress press_for_byte(uint8_t byte) {
    KeyPress press;
    // Control bytes and 127 are their own character; every other byte is read as code page 437.
    press.character = byte < 32 || byte == 127 ? byte : cp437_to_unicode(byte);
    switch (byte) {
    case 13: press.key = Key::Enter; break;
    case 27: press.key = Key::Escape; break;
    case 8: press.key = Key::Backspace; break;
    case 9: press.key = Key::Tab; break;
    case 127:
        press.key = Key::Backspace;
        press.mods = MOD_CTRL;
        break;
    default:
        // Capital letters are Shift with the letter's key: byte 65 becomes char_key('a') with
        // Shift.
        if (byte >= 'A' && byte <= 'Z') {
            press.key = char_key(static_cast<char>(byte));
            press.mods = MOD_SHIFT;
        } else if (byte >= 1 && byte <= 26) {
            press.key = char_key(static_cast<char>(byte - 1 + 'a'));
            press.mods = MOD_CTRL;
        } else if (byte >= 32 && byte < 127) {
            press.key = char_key(static_cast<char>(byte));
        }  // else a key beyond the plain keyboard: Key::Other
    }
    return press;
}

}  // namespace zc
