#include "console/input/keys.h"

#include <SDL_keysym.h>

#include "console/screen/cp437.h"

namespace zc {
namespace {

// PC extended codes of keys without a character code.
std::optional<uint8_t> extended_code(int sym) {
    switch (sym) {
        case SDLK_F1: return 59;
        case SDLK_F2: return 60;
        case SDLK_F3: return 61;
        case SDLK_F4: return 62;
        case SDLK_F5: return 63;
        case SDLK_F6: return 64;
        case SDLK_F7: return 65;
        case SDLK_F8: return 66;
        case SDLK_F9: return 67;
        case SDLK_F10: return 68;
        case SDLK_F11: return 133;
        case SDLK_F12: return 134;
        case SDLK_HOME: return 71;
        case SDLK_UP: return 72;
        case SDLK_PAGEUP: return 73;
        case SDLK_LEFT: return 75;
        case SDLK_RIGHT: return 77;
        case SDLK_END: return 79;
        case SDLK_DOWN: return 80;
        case SDLK_PAGEDOWN: return 81;
        case SDLK_INSERT: return 82;
        case SDLK_DELETE: return 83;
        default: return std::nullopt;
    }
}

bool is_modifier(int sym) {
    return sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE;
}

// The keypad's keys with Num Lock off move the cursor like the keys beside it.
std::optional<uint8_t> keypad_code(int sym) {
    switch (sym) {
        case SDLK_KP7: return 71;
        case SDLK_KP8: return 72;
        case SDLK_KP9: return 73;
        case SDLK_KP4: return 75;
        case SDLK_KP6: return 77;
        case SDLK_KP1: return 79;
        case SDLK_KP2: return 80;
        case SDLK_KP3: return 81;
        case SDLK_KP0: return 82;
        case SDLK_KP_PERIOD: return 83;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> key_value(const KeyPress& press) {
    if (auto code = extended_code(press.sym)) return std::string{'\0', static_cast<char>(*code)};
    if (press.unicode == 0)
        if (auto code = keypad_code(press.sym)) return std::string{'\0', static_cast<char>(*code)};
    if (is_modifier(press.sym)) return std::nullopt;
    uint32_t u = press.unicode;
    if (u == 0) {
        // Keys whose character the window may not report.
        switch (press.sym) {
            case SDLK_RETURN: case SDLK_KP_ENTER: u = 13; break;
            case SDLK_ESCAPE: u = 27; break;
            case SDLK_BACKSPACE: u = 8; break;
            case SDLK_TAB: u = 9; break;
            default: return std::nullopt;
        }
    }
    auto byte = unicode_to_cp437(u);
    if (!byte) return std::nullopt;
    return std::string(1, static_cast<char>(*byte));
}

KeyPress press_for_byte(uint8_t byte) {
    KeyPress press;
    press.unicode = cp437_to_unicode(byte);
    if (byte < 32 || byte == 127) press.unicode = byte;
    switch (byte) {
        case 13: press.sym = SDLK_RETURN; break;
        case 27: press.sym = SDLK_ESCAPE; break;
        case 8: press.sym = SDLK_BACKSPACE; break;
        case 9: press.sym = SDLK_TAB; break;
        default:
            if (byte >= 'A' && byte <= 'Z') {
                press.sym = byte - 'A' + 'a';
                press.mod = KMOD_LSHIFT;
            } else if (byte >= 1 && byte <= 26) {
                press.sym = byte - 1 + 'a';
                press.mod = KMOD_LCTRL;
            } else if (byte < 127) {
                press.sym = byte;
            } else {
                press.sym = SDLK_WORLD_0;  // a character beyond the plain keyboard
            }
    }
    return press;
}

}  // namespace zc
