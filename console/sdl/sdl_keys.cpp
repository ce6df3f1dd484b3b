/*
 * Turns SDL key events into the platform's KeyPress and keeps track of the keys held down.
 * key_press combines key_of, modifiers_of and the event's character. HeldKeys is fed by the main
 * thread's event handler: down says whether a key was already held, up and clear release keys, and
 * repeating lets the main loop wake in time for SDL's next repeat.
 */
#include "console/sdl/sdl_keys.h"

namespace zc {
namespace {

Key key_of(SDLKey sym) {
    // SDL names the keys that type ASCII by that character, unshifted.
    if (sym >= SDLK_SPACE && sym <= 126) return char_key(static_cast<char>(sym));
    // This relies on the Key values from F1 and Keypad0 running in the same order as SDL's:
    // SDLK_F3 is two past SDLK_F1, so it becomes Key::F1 + 2.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    if (sym >= SDLK_KP0 && sym <= SDLK_KP9) return static_cast<Key>(static_cast<int>(Key::Keypad0) + (sym - SDLK_KP0));
    switch (sym) {
    case SDLK_RETURN: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_KP_PERIOD: return Key::KeypadPeriod;
    case SDLK_KP_DIVIDE: return Key::KeypadDivide;
    case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_KP_EQUALS: return Key::KeypadEquals;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_BREAK: return Key::Break;
    case SDLK_SCROLLOCK: return Key::ScrollLock;
    // Left and right modifiers fold into one Key, so which side was pressed is lost.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_MODE: return Key::AltGr;
    case SDLK_LMETA:
    case SDLK_RMETA:
    case SDLK_LSUPER:
    case SDLK_RSUPER: return Key::Super;
    case SDLK_COMPOSE: return Key::Compose;
    case SDLK_CAPSLOCK: return Key::CapsLock;
    case SDLK_NUMLOCK: return Key::NumLock;
    // Every key not listed above becomes Key::Other.
    default: return Key::Other;
    }
}

uint8_t modifiers_of(SDLMod mod) {
    uint8_t mods = 0;
    if (mod & KMOD_SHIFT) mods |= MOD_SHIFT;
    if (mod & KMOD_CTRL) mods |= MOD_CTRL;
    // AltGr (KMOD_MODE) only picks another character; it is not Alt.
    if (mod & KMOD_ALT) mods |= MOD_ALT;
    return mods;
}

}  // namespace

KeyPress key_press(const SDL_keysym& keysym) {
    KeyPress press;
    press.key = key_of(keysym.sym);
    press.mods = modifiers_of(keysym.mod);
    // SDL fills this character because UNICODE translation is turned on at startup.
    press.character = keysym.unicode;
    return press;
}

bool HeldKeys::down(SDLKey sym) {
    // Unknown or out-of-range syms are never stored, so they always count as new presses.
    if (sym <= SDLK_UNKNOWN || sym >= SDLK_LAST) return false;
    const bool repeat = held_.test(sym);
    held_.set(sym);
    return repeat;
}

bool HeldKeys::repeating() const {
    // The mask is built once, so a lone held Shift or Caps Lock does not make the main loop wake
    // for repeats.
    static const std::bitset<SDLK_LAST> modifiers = [] {
        std::bitset<SDLK_LAST> m;
        for (int sym = 0; sym < SDLK_LAST; ++sym) m.set(sym, is_modifier(sym));
        return m;
    }();
    return (held_ & ~modifiers).any();
}

void HeldKeys::up(SDLKey sym) {
    // Out-of-range syms are skipped here too, the same as in down.
    if (sym > SDLK_UNKNOWN && sym < SDLK_LAST) held_.reset(sym);
}

}  // namespace zc
